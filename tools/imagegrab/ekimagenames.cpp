/*
 * Judges page and picture addresses and derives file names from them. The functions keep no state
 * between calls; the set of names already given out belongs to the caller. passesTypeFilter
 * searches a text such as typeFilter builds, and distinctFileName takes a name such as
 * imageFileName gives and makes it unique within one folder.
 */
#include "tools/imagegrab/ekimagenames.h"

#include "core/base/ektextutilities.h"

#include <QFileInfo>

namespace Hurno {

namespace EkImageNames {

QString typeFilter(bool jpg, bool gif, bool png, bool jpeg)
{
    QString filter;
    // With jpg and png checked the result is "jpg;png;"; the trailing separator does not matter to
    // a substring search.
    if (jpg)
        filter += QStringLiteral("jpg;");
    if (gif)
        filter += QStringLiteral("gif;");
    if (png)
        filter += QStringLiteral("png;");
    if (jpeg)
        filter += QStringLiteral("jpeg");
    return filter;
}

bool extensionOf(const QString &address, QString *extension)
{
    const qsizetype dot = address.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return false;
    *extension = address.mid(dot + 1);
    return true;
}

bool passesTypeFilter(const QString &address, const QString &filter)
{
    QString extension;
    return extensionOf(address, &extension) && filter.contains(extension, Qt::CaseInsensitive);
}

bool isPageAddress(const QString &text)
{
    return text.left(7).toLower() == QLatin1String("http://") || text.left(8).toLower() == QLatin1String("https://");
}

QUrl pageUrl(const QString &text)
{
    return QUrl::fromUserInput(text);
}

QString imageFileName(const QString &address, qint64 secondsSinceEpoch)
{
    // Without a "/" lastIndexOf gives -1, so mid(0) takes the whole address.
    const QString name = EkUtilities::plainFileName(address.mid(address.lastIndexOf(QLatin1Char('/')) + 1));
    return name.isEmpty() ? QString::number(secondsSinceEpoch) : name;
}

QString distinctFileName(const QString &folder, const QString &name, QSet<QString> *taken)
{
    const auto used = [&](const QString &candidate) {
        return taken->contains(candidate) || QFileInfo::exists(folder + QLatin1Char('/') + candidate);
    };
    QString candidate = name;
    if (used(candidate)) {
        // A dot at position 0 starts no suffix: ".png" is numbered as ".png(1)".
        qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
        // As the reducer does: only a short suffix is worth keeping.
        if (dot > 0 && name.mid(dot).toUtf8().size() > 32)
            dot = -1;
        const QString base = dot > 0 ? name.left(dot) : name;
        const QString suffix = dot > 0 ? name.mid(dot) : QString();
        // Each new candidate is tested again: with "a.png" and "a(1).png" in use the result is
        // "a(2).png".
        for (int counter = 1; used(candidate); ++counter) {
            const QString tail = QLatin1Char('(') + QString::number(counter) + QLatin1Char(')') + suffix;
            // The counter must not push the name past the file system's limit.
            const int room = EkUtilities::kMaxFileNameBytes - int(tail.toUtf8().size());
            candidate = EkUtilities::truncateFileName(base, qMax(room, 1)) + tail;
        }
    }
    // Recorded even though no file exists yet, so the next call with this set avoids the name.
    taken->insert(candidate);
    return candidate;
}

} // namespace EkImageNames

} // namespace Hurno
