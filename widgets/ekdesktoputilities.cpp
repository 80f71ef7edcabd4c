#include "widgets/ekdesktoputilities.h"

#include <QDesktopServices>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QIcon>
#include <QMimeDatabase>
#include <QUrl>

namespace EkUtilities {

namespace {
constexpr int kIconSize = 32;
}

void openLocalPath(const QString &path)
{
    if (path.isEmpty())
        return;
    QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
}

QString fileTypeLookupName(const QString &suffix)
{
    if (suffix.isEmpty())
        return QStringLiteral(".");
    return suffix.startsWith(QLatin1Char('.')) ? suffix : QLatin1Char('.') + suffix;
}

QPixmap fileTypeIcon(const QString &suffix, int folder)
{
    if (folder == 1)
        return QPixmap(QStringLiteral(":/icons/folder_files.png"));
    // By name only: the file need not exist.
    const QMimeType type = QMimeDatabase().mimeTypeForFile(QStringLiteral("file") + fileTypeLookupName(suffix),
                                                           QMimeDatabase::MatchExtension);
    QIcon icon = QIcon::fromTheme(type.iconName());
    if (icon.isNull())
        icon = QIcon::fromTheme(type.genericIconName());
    if (icon.isNull())
        icon = QFileIconProvider().icon(QAbstractFileIconProvider::File);
    return icon.pixmap(kIconSize, kIconSize);
}

} // namespace EkUtilities
