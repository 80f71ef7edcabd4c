#include "widgets/ekdesktoputilities.h"

#include <QDesktopServices>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QHash>
#include <QIcon>
#include <QMimeDatabase>
#include <QStringList>
#include <QUrl>

namespace EkUtilities {

namespace {
constexpr int kIconSize = 32;
constexpr qsizetype kMadeIcons = 256;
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
    // One picture per type, shared by every row that shows it: a thousand tasks of one type would
    // otherwise hold a thousand copies.
    static QHash<QString, QPixmap> made;
    // Every file key starts with "."; the folder picture has the empty key.
    const QString key = folder == 1 ? QString() : fileTypeLookupName(suffix);
    const auto found = made.constFind(key);
    if (found != made.cend())
        return *found;
    QPixmap picture;
    if (folder == 1) {
        picture = QPixmap(QStringLiteral(":/icons/folder_files.png"));
    } else {
        // By name only: the file need not exist.
        const QMimeType type = QMimeDatabase().mimeTypeForFile(QStringLiteral("file") + key,
                                                               QMimeDatabase::MatchExtension);
        QIcon icon = QIcon::fromTheme(type.iconName());
        if (icon.isNull())
            icon = QIcon::fromTheme(type.genericIconName());
        if (icon.isNull())
            icon = QFileIconProvider().icon(QAbstractFileIconProvider::File);
        picture = icon.pixmap(kIconSize, kIconSize);
    }
    if (made.size() >= kMadeIcons)
        made.clear();
    made.insert(key, picture);
    return picture;
}

} // namespace EkUtilities
