#pragma once

#include <QPixmap>
#include <QString>

// The desktop-facing helpers of EkUtilities; they need a GUI application.
namespace EkUtilities {

// Opens a local file or folder with the desktop's default handler. The path is a path, never
// parsed as a URL: "#" and "?" are part of the name.
void openLocalPath(const QString &path);

// True for a file the desktop's handler would run rather than show: one with the execute bit, or a
// launcher or program by its suffix (".desktop", ".AppImage", ...). Such a file is opened only after asking.
bool isRunnableFile(const QString &path);

// folder 1: the folder picture; otherwise the desktop theme's icon for files with the suffix
// ("mp3" or ".mp3"; an empty suffix asks for the generic file icon). Window thread only: the
// pictures are kept and shared.
QPixmap fileTypeIcon(const QString &suffix, int folder);
// The name the icon is looked up by: the suffix with one leading ".", a lone "." when empty.
QString fileTypeLookupName(const QString &suffix);

} // namespace EkUtilities
