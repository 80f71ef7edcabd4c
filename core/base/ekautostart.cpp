/*
 * Manages the desktop entry that starts the program at login. Writing and reading mirror each
 * other through two layers: the program path is quoted as an Exec argument and the result escaped
 * as a desktop-entry string, while reading undoes the string escapes before it splits the
 * arguments. Changing the order on one side only would garble paths with backslashes, quotes or
 * dollar signs. No state is kept in memory; each call looks at the file again.
 */
#include "core/base/ekautostart.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace EkUtilities {

namespace {

constexpr char kEntryName[] = "dorvu.desktop";
// EkStartupArgs::parse honours this switch only as the sole argument, so the Exec line carries
// nothing else after the program.
constexpr char kHiddenStartSwitch[] = "/bg";

// Escapes of a desktop-entry string value.
QString escapeValue(const QString &text)
{
    QString out;
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '\\': out += QStringLiteral("\\\\"); break;
        case '\n': out += QStringLiteral("\\n"); break;
        case '\t': out += QStringLiteral("\\t"); break;
        case '\r': out += QStringLiteral("\\r"); break;
        default: out += c;
        }
    }
    return out;
}

QString unescapeValue(const QString &text)
{
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A backslash at the very end has no partner and is kept as it is.
        if (text.at(i) != QLatin1Char('\\') || i + 1 == text.size()) {
            out += text.at(i);
            continue;
        }
        // The pair is consumed together, so an escaped backslash followed by "n" gives a backslash
        // and an n, not a line break.
        const QChar next = text.at(++i);
        switch (next.unicode()) {
        case 's': out += QLatin1Char(' '); break;
        case 'n': out += QLatin1Char('\n'); break;
        case 't': out += QLatin1Char('\t'); break;
        case 'r': out += QLatin1Char('\r'); break;
        default: out += next;
        }
    }
    return out;
}

// One Exec argument in double quotes: the characters the launcher treats specially are escaped,
// and "%" is doubled so that no field code is expanded.
QString quoteArgument(const QString &argument)
{
    QString out = QStringLiteral("\"");
    for (const QChar c : argument) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            out += QLatin1Char('\\');
        out += c;
        if (c == QLatin1Char('%'))
            out += QLatin1Char('%');
    }
    return out + QLatin1Char('"');
}

} // namespace

QString autostartFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/autostart/")
           + QLatin1String(kEntryName);
}

bool hasAutostartEntry()
{
    return QFile::exists(autostartFilePath());
}

QString autostartExecValue(const QString &programPath)
{
    // For /opt/a$b this gives "/opt/a\$b" /bg; escapeValue then doubles the backslash for the
    // file.
    return quoteArgument(programPath) + QLatin1Char(' ') + QLatin1String(kHiddenStartSwitch);
}

QStringList parseExecValue(const QString &value)
{
    QStringList arguments;
    QString current;
    // Kept apart from the text collected so far, so that a quoted empty argument still counts as
    // one.
    bool inArgument = false;
    bool quoted = false;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        if (quoted) {
            if (c == QLatin1Char('\\') && i + 1 < value.size()) {
                current += value.at(++i);
            } else if (c == QLatin1Char('"')) {
                quoted = false;
            } else {
                current += c;
                // Undoes the doubling: the first "%" is already added and the second is skipped,
                // so 50%% reads as 50%.
                if (c == QLatin1Char('%') && i + 1 < value.size() && value.at(i + 1) == QLatin1Char('%'))
                    ++i;
            }
        } else if (c == QLatin1Char(' ') || c == QLatin1Char('\t')) {
            if (inArgument)
                arguments.append(current);
            current.clear();
            inArgument = false;
        } else if (c == QLatin1Char('"')) {
            quoted = true;
            inArgument = true;
        } else {
            current += c;
            inArgument = true;
            if (c == QLatin1Char('%') && i + 1 < value.size() && value.at(i + 1) == QLatin1Char('%'))
                ++i;
        }
    }
    // The last argument has no blank after it that would have ended it.
    if (inArgument)
        arguments.append(current);
    return arguments;
}

bool writeAutostartEntry(const QString &programPath)
{
    const QString path = autostartFilePath();
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    const QString text = QStringLiteral("[Desktop Entry]\n"
                                        "Type=Application\n"
                                        "Name=Dorvu\n"
                                        "Exec=%1\n"
                                        "Terminal=false\n"
                                        "X-GNOME-Autostart-enabled=true\n")
                             .arg(escapeValue(autostartExecValue(programPath)));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // A failed write makes commit return false and leaves an existing entry untouched, so the
    // result is not checked here.
    file.write(text.toUtf8());
    return file.commit();
}

bool writeAutostartEntry()
{
    return writeAutostartEntry(QCoreApplication::applicationFilePath());
}

bool removeAutostartEntry()
{
    const QString path = autostartFilePath();
    // An entry that is already absent counts as removed.
    return !QFile::exists(path) || QFile::remove(path);
}

QStringList autostartEntryArguments()
{
    QFile file(autostartFilePath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Other groups of a desktop entry can carry Exec lines of their own; only the main group's
    // first one counts.
    bool inMainGroup = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            inMainGroup = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        if (inMainGroup && line.startsWith(QLatin1String("Exec=")))
            return parseExecValue(unescapeValue(line.mid(5)));
    }
    return {};
}

} // namespace EkUtilities
