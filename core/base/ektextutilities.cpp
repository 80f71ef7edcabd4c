#include "core/base/ektextutilities.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <QUrl>

namespace EkUtilities {

namespace {

int hexValue(QChar c)
{
    const ushort u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

bool isControl(QChar c)
{
    return c.unicode() < 0x20 || c.unicode() == 0x7f;
}

// The one list of characters no file name keeps: beside the separators, those that FAT and NTFS
// drives refuse and that shells read as their own, and every control character (NUL would cut the
// name short). Each is replaced, not dropped, so that two different names never become one.
QString replaceReservedCharacters(const QString &name, const QString &replacement)
{
    static const QString reserved = QStringLiteral("\\/:*?\"<>|");
    QString out;
    out.reserve(name.size());
    for (const QChar c : name) {
        if (reserved.contains(c) || isControl(c))
            out += replacement;
        else
            out += c;
    }
    return out;
}

// The longest head of text whose UTF-8 form fits in maxBytes, never splitting a surrogate pair.
QString utf8Head(const QString &text, int maxBytes)
{
    int bytes = 0;
    int i = 0;
    while (i < text.size()) {
        const char32_t c = text.at(i).unicode();
        int width = 1;
        int units = 1;
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            width = 4;
            units = 2;
        } else if (c >= 0x800) {
            width = 3;
        } else if (c >= 0x80) {
            width = 2;
        }
        if (bytes + width > maxBytes)
            break;
        bytes += width;
        i += units;
    }
    return text.left(i);
}

} // namespace

QString strCopy(const QString &text, int start, int end)
{
    if (end > text.size())
        end = int(text.size());
    if (start < 0)
        start = 0;
    if (start >= end)
        return QString();
    return text.mid(start, end - start);
}

QString copyBetween(const QString &text, const QString &startMarker, const QString &endMarker)
{
    int p = int(text.indexOf(startMarker));
    if (p < 0)
        return QString();
    p += int(startMarker.size());
    const int q = int(text.indexOf(endMarker, p));
    if (q < 0)
        return QString();
    return strCopy(text, p, q);
}

QString cleanUrl(const QString &url)
{
    const qsizetype percent = url.indexOf(QLatin1Char('%'));
    const qsizetype question = url.indexOf(QLatin1Char('?'));
    if (percent >= 0 && question >= 0 && percent < question)
        return url;

    // One pass: a "%" that an escape produces is text, not the start of another escape, and an
    // escape that would give NUL or is not two hex digits is kept as written.
    QString out;
    out.reserve(url.size());
    for (qsizetype i = 0; i < url.size(); ++i) {
        if (url.at(i) == QLatin1Char('%') && i + 2 < url.size()) {
            const int high = hexValue(url.at(i + 1));
            const int low = hexValue(url.at(i + 2));
            if (high >= 0 && low >= 0 && (high | low) != 0) {
                out += QChar(char16_t(high * 16 + low));
                i += 2;
                continue;
            }
        }
        out += url.at(i);
    }
    return out;
}

QString getToken(const QString &text, const QString &separator, int index)
{
    if (index < 0)
        return QString();
    return text.split(separator, Qt::KeepEmptyParts).value(index);
}

int getTokenCount(const QString &text, const QString &separator)
{
    return int(text.split(separator, Qt::KeepEmptyParts).size());
}

bool isHttpUrl(const QString &url)
{
    return url.startsWith(QLatin1String("http://"));
}

bool isHttpFtpAddress(const QString &text)
{
    return text.startsWith(QLatin1String("http://"), Qt::CaseInsensitive)
           || text.startsWith(QLatin1String("https://"), Qt::CaseInsensitive)
           || text.startsWith(QLatin1String("ftp://"), Qt::CaseInsensitive);
}

bool isRtmpUrl(const QString &url)
{
    return url.startsWith(QLatin1String("rtmp://")) || url.startsWith(QLatin1String("rtmpe://"));
}

bool isValidMediaUrl(const QString &url, bool rtmpAllowed)
{
    if (isHttpUrl(url))
        return QUrl(url).isValid();
    if (rtmpAllowed && isRtmpUrl(url)) {
        QString copy = url;
        if (copy.startsWith(QLatin1String("rtmp://")))
            copy.replace(QLatin1String("rtmp://"), QLatin1String("http://"));
        else
            copy.replace(QLatin1String("rtmpe://"), QLatin1String("http://"));
        return QUrl(copy).isValid();
    }
    return false;
}

QString validFileName(const QString &name, const QString &replacement)
{
    const QString out = replaceReservedCharacters(name, replacement);
    // A name is always given back: what is no name at all ("", ".", "..") becomes underscores.
    const QString plain = plainFileName(out);
    return plain.isEmpty() ? QString(qMax(out.size(), qsizetype(1)), QLatin1Char('_')) : plain;
}

QString uniqueFileName(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return path;
    const QString folder = info.absolutePath();
    const QString base = info.baseName();
    const QString suffix = info.completeSuffix();
    for (int counter = 1;; ++counter) {
        const QString tail = QLatin1Char('(') + QString::number(counter) + QStringLiteral(").") + suffix;
        // The counter must not push the name past the file system's limit.
        const int room = kMaxFileNameBytes - int(tail.toUtf8().size());
        const QString head = room > 0 ? utf8Head(base, room) : QString();
        const QString candidate = QStringLiteral("%1/%2%3").arg(folder, head, tail);
        if (!QFileInfo::exists(candidate))
            return candidate;
    }
}

QString folderOfPath(const QString &path)
{
    return QFileInfo(path).absolutePath();
}

int versionSuffixRank(const QString &word)
{
    const QString lower = word.toLower();
    if (lower == QLatin1String("alpha") || lower == QLatin1String("a"))
        return 1;
    if (lower == QLatin1String("beta") || lower == QLatin1String("b"))
        return 2;
    if (lower == QLatin1String("final") || lower == QLatin1String("f"))
        return 3;
    return 4;
}

QString expandVersionSuffix(const QString &version)
{
    QString text = version;
    text.replace(QLatin1Char('a'), QStringLiteral(" Alpha"));
    text.replace(QLatin1Char('b'), QStringLiteral(" Beta"));
    text.replace(QLatin1Char('f'), QStringLiteral(" Final"));
    return text;
}

int compareVersions(const QString &a, const QString &b)
{
    if (a == b)
        return 0;
    const QString dot = QStringLiteral(".");
    const QString blank = QStringLiteral(" ");
    QString left = a;
    QString right = b;
    left.replace(QLatin1Char(','), QLatin1Char('.'));
    right.replace(QLatin1Char(','), QLatin1Char('.'));
    const int count = qMax(getTokenCount(left, dot), getTokenCount(right, dot));
    left = expandVersionSuffix(left);
    right = expandVersionSuffix(right);

    QString suffixLeft;
    QString suffixRight;
    if (getTokenCount(left, blank) >= 2) {
        suffixLeft = getToken(left, blank, 1);
        left = getToken(left, blank, 0);
    }
    if (getTokenCount(right, blank) >= 2) {
        suffixRight = getToken(right, blank, 1);
        right = getToken(right, blank, 0);
    }

    for (int i = 0; i <= count; ++i) {
        const int x = getToken(left, dot, i).toInt();
        const int y = getToken(right, dot, i).toInt();
        if (x < y)
            return 1;
        if (x > y)
            return -1;
    }
    const int rankLeft = versionSuffixRank(suffixLeft);
    const int rankRight = versionSuffixRank(suffixRight);
    if (rankLeft < rankRight)
        return 1;
    if (rankLeft > rankRight)
        return -1;
    return 0;
}

QString plainFileName(const QString &name)
{
    const QString out = replaceReservedCharacters(name, QStringLiteral("_"));
    if (out == QLatin1String(".") || out == QLatin1String(".."))
        return QString();
    return truncateFileName(out);
}

bool isPlainFileName(const QString &name)
{
    return !name.isEmpty() && plainFileName(name) == name;
}

QString plainFilePath(const QString &path)
{
    QStringList names;
    for (const QString &part : path.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        const QString name = plainFileName(part);
        if (!name.isEmpty())
            names.append(name);
    }
    return names.join(QLatin1Char('/'));
}

bool isSingleEntryName(const QString &name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")
        || name.toUtf8().size() > kMaxFileNameBytes)
        return false;
    for (const QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || isControl(c))
            return false;
    }
    return true;
}

QString torrentContentName(const QString &torrentName)
{
    return isSingleEntryName(torrentName) ? torrentName : plainFileName(torrentName);
}

QString truncateFileName(const QString &name, int maxBytes)
{
    if (name.toUtf8().size() <= maxBytes)
        return name;
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot > 0) {
        const QString suffix = name.mid(dot);
        const int suffixBytes = int(suffix.toUtf8().size());
        // Only a short suffix is worth keeping; a long "suffix" is part of the name.
        if (suffixBytes <= 32 && suffixBytes < maxBytes)
            return utf8Head(name.left(dot), maxBytes - suffixBytes) + suffix;
    }
    return utf8Head(name, maxBytes);
}

bool isOwnPageUrl(const QUrl &url, const QString &homeUrl)
{
    if (!url.isValid())
        return false;
    if (url.scheme() == QLatin1String("qrc"))
        return true;
    const QUrl home(homeUrl);
    return url.scheme() == QLatin1String("https") && home.scheme() == QLatin1String("https") && !home.host().isEmpty()
        && url.host().compare(home.host(), Qt::CaseInsensitive) == 0 && url.port(443) == home.port(443)
        && url.userInfo().isEmpty();
}

QString pathBelow(const QString &folder, const QString &name)
{
    const QString root = QDir(folder).absolutePath();
    return root.endsWith(QLatin1Char('/')) ? root + name : root + QLatin1Char('/') + name;
}

bool isPathInside(const QString &folder, const QString &path)
{
    // No folder holds nothing; the working folder is no stand-in for it.
    if (folder.isEmpty())
        return false;
    const QString root = QDir::cleanPath(QDir(folder).absolutePath());
    const QString target = QDir::cleanPath(path.startsWith(QLatin1Char('/')) ? path : pathBelow(root, path));
    if (root == QLatin1String("/"))
        return target.size() > 1 && target.startsWith(root);
    return target.startsWith(root + QLatin1Char('/'));
}

} // namespace EkUtilities
