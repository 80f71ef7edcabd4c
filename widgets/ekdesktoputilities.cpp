#include "widgets/ekdesktoputilities.h"

#include <QDesktopServices>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QIcon>
#include <QMimeDatabase>
#include <QStringList>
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

bool isRunnableFile(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return false;
    if (info.isExecutable())
        return true;
    // Launchers and programs that the desktop's handler starts although they carry no mode bit.
    static const QStringList runners = {QStringLiteral("desktop"), QStringLiteral("exe"), QStringLiteral("msi"),
                                        QStringLiteral("bat"), QStringLiteral("cmd"), QStringLiteral("com"),
                                        QStringLiteral("jar"), QStringLiteral("appimage")};
    return runners.contains(info.suffix().toLower());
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
