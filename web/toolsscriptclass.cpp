/*
 * Gives plug-in scripts a set of global functions for text, URLs and hashes. The constructor runs
 * a small script that creates one global per name in kSignatures; each of them passes its index
 * and its whole argument list to call. There the count is checked against the signature, the
 * arguments are converted as the chosen case needs them, and the work goes to Qt, to EkUtilities
 * or to a helper below. The enum, the table and the switch have to agree, because the index is the
 * only link between a script name and its code.
 */
#include "web/toolsscriptclass.h"

#include "core/base/ektextutilities.h"

#include <QCryptographicHash>
#include <QJSEngine>
#include <QStringList>
#include <QUrl>
#include <QUrlQuery>

namespace {

// The values index kSignatures and are the numbers the installed functions send back, so a new
// function needs its entry at the same place in both lists, before FunctionCount, and its own case
// in call.
enum Function {
    GetUrlHost,
    GetUrlParam,
    CleanUrl,
    CopyBetween,
    GetToken,
    GetTokenCount,
    StrRemove,
    StrCopy,
    StrReplace,
    StrIndexOf,
    StrLastIndexOf,
    StrFormat,
    SplitString,
    TrimString,
    SimplifyString,
    GetMd4,
    GetMd5,
    GetSha1,
    FunctionCount
};

struct Signature
{
    const char *name;
    int fewest;
    int most; // -1: no upper bound
};

const Signature kSignatures[FunctionCount] = {
    {"getUrlHost", 1, 1},     {"getUrlParam", 2, 2},     {"cleanUrl", 1, 1},
    {"copyBetween", 3, 3},    {"getToken", 3, 3},        {"getTokenCount", 2, 2},
    {"strRemove", 3, 3},      {"strCopy", 3, 3},         {"strReplace", 3, -1},
    {"strIndexOf", 2, -1},    {"strLastIndexOf", 2, -1}, {"strFormat", 1, -1},
    {"splitString", 2, -1},   {"trimString", 1, 1},      {"simplifyString", 1, 1},
    {"getMd4", 1, 1},         {"getMd5", 1, 1},          {"getSha1", 1, 1},
};

// Natives cannot see how many arguments a script passed: each global is a script function that
// hands its whole argument list over.
const char kInstaller[] = R"JS(
(function (tools, names, global) {
    names.forEach(function (name, index) {
        global[name] = function () {
            return tools.call(index, Array.prototype.slice.call(arguments));
        };
    });
})
)JS";

// The result is lower-case hexadecimal: 32 digits for MD4 and MD5, 40 for SHA-1.
QString hexDigest(const QString &text, QCryptographicHash::Algorithm algorithm)
{
    // Characters beyond Latin-1 become "?" before hashing.
    return QString::fromLatin1(QCryptographicHash::hash(text.toLatin1(), algorithm).toHex());
}

Qt::CaseSensitivity caseFlag(bool sensitive)
{
    return sensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
}

// A negative position counts from the end: for "abcdef", position -2 and count 1 it becomes 4, and
// "abcdf" is left. A position still outside the text, or a count below 1, changes nothing; a count
// that reaches past the end removes the rest.
QString removed(QString text, int position, int count)
{
    if (position < 0)
        position += int(text.size());
    if (position < 0 || position >= text.size() || count <= 0)
        return text;
    return text.remove(position, count);
}

// For k = 12, arg turns "%%1" into the marker "%12", which stands for values.at(11). Markers
// without a value stay in the text as they are.
QString formatted(QString pattern, const QStringList &values)
{
    // Highest number first, so that %12 is not taken for %1 followed by "2".
    for (qsizetype k = values.size(); k >= 1; --k)
        pattern.replace(QStringLiteral("%%1").arg(k), values.at(k - 1));
    return pattern;
}

} // namespace

ToolsScriptClass::ToolsScriptClass(QJSEngine *engine)
    : QObject(nullptr), m_engine(engine)
{
    // The object has no parent, so the script engine would otherwise take ownership and could
    // delete it during garbage collection while its C++ owner still holds it.
    QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
    const QJSValue installer = engine->evaluate(QString::fromLatin1(kInstaller));
    // The position of a name in this list becomes the index that call receives.
    installer.call({engine->newQObject(this), engine->toScriptValue(functionNames()), engine->globalObject()});
}

QStringList ToolsScriptClass::functionNames()
{
    QStringList names;
    for (const Signature &s : kSignatures)
        names.append(QString::fromLatin1(s.name));
    return names;
}

QJSValue ToolsScriptClass::call(int function, const QJSValue &arguments)
{
    // Keeps the table lookup below within bounds; FunctionCount itself is already outside.
    if (function < 0 || function >= FunctionCount)
        return QJSValue();
    const int count = arguments.property(QStringLiteral("length")).toInt();
    const Signature &signature = kSignatures[function];
    if (count < signature.fewest || (signature.most >= 0 && count > signature.most))
        return QJSValue();

    // Conversion follows script rules and happens only for the positions a case reads, so surplus
    // arguments of the open-ended functions are ignored.
    const auto text = [&arguments](int i) { return arguments.property(quint32(i)).toString(); };
    const auto number = [&arguments](int i) { return arguments.property(quint32(i)).toInt(); };
    const auto flag = [&arguments](int i) { return arguments.property(quint32(i)).toBool(); };

    switch (Function(function)) {
    case GetUrlHost:
        return QUrl(text(0), QUrl::TolerantMode).host();
    case GetUrlParam:
        // Fully decoded means that "%26" in the address comes back as "&"; a parameter that is
        // absent gives an empty string.
        return QUrlQuery(QUrl(text(0), QUrl::TolerantMode)).queryItemValue(text(1), QUrl::FullyDecoded);
    case CleanUrl:
        return EkUtilities::cleanUrl(text(0));
    case CopyBetween:
        return EkUtilities::copyBetween(text(0), text(1), text(2));
    case GetToken:
        return EkUtilities::getToken(text(0), text(1), number(2));
    case GetTokenCount:
        return EkUtilities::getTokenCount(text(0), text(1));
    case StrRemove:
        return removed(text(0), number(1), number(2));
    case StrCopy:
        return EkUtilities::strCopy(text(0), number(1), number(2));
    case StrReplace: {
        // The flag is read only with exactly four arguments; any other accepted count compares
        // case-sensitively.
        const bool sensitive = count == 4 ? flag(3) : true;
        return text(0).replace(text(1), text(2), caseFlag(sensitive));
    }
    case StrIndexOf: {
        const int from = count >= 3 ? number(2) : 0;
        const bool sensitive = count >= 4 ? flag(3) : true;
        return int(text(0).indexOf(text(1), from, caseFlag(sensitive)));
    }
    case StrLastIndexOf: {
        // -1 starts the backward search at the last character, so the whole text is covered by
        // default.
        const int from = count >= 3 ? number(2) : -1;
        const bool sensitive = count >= 4 ? flag(3) : true;
        return int(text(0).lastIndexOf(text(1), from, caseFlag(sensitive)));
    }
    case StrFormat: {
        QStringList values;
        for (int i = 1; i < count; ++i)
            values.append(text(i));
        return formatted(text(0), values);
    }
    case SplitString: {
        // Empty parts go only when a third argument is given and is false: "a,,b" split at ","
        // gives three parts by default and two with false.
        const Qt::SplitBehavior behaviour = count >= 3 && !flag(2) ? Qt::SkipEmptyParts : Qt::KeepEmptyParts;
        const bool sensitive = count == 4 ? flag(3) : true;
        const QStringList parts = text(0).split(text(1), behaviour, caseFlag(sensitive));
        // A script array can only be made by the engine it will live in, which is why m_engine is
        // kept.
        QJSValue array = m_engine->newArray(quint32(parts.size()));
        for (qsizetype i = 0; i < parts.size(); ++i)
            array.setProperty(quint32(i), parts.at(i));
        return array;
    }
    case TrimString:
        return text(0).trimmed();
    case SimplifyString:
        return text(0).simplified();
    case GetMd4:
        return hexDigest(text(0), QCryptographicHash::Md4);
    case GetMd5:
        return hexDigest(text(0), QCryptographicHash::Md5);
    case GetSha1:
        return hexDigest(text(0), QCryptographicHash::Sha1);
    case FunctionCount:
        break;
    }
    return QJSValue();
}
