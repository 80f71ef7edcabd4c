#pragma once

#include "core/base/ekinitdoc.h"

#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

namespace EkUtilities {

// The extensions the clipboard monitor reacts to unless the user chose others.
inline constexpr char DefaultClipboardFileTypes[] =
    ".exe;.bin;.zip;.flv;.swf;.torrent;.tor;.pdf;.zipx;.rar;.gzip;.gz;.bz2;.tar;.7z;.s7z;.deb;.dmg;.rpm;"
    ".tgz;.pkg;.msi;.sfx;.iso;.war;.mp3;.mp4;.mpg;.avi;.mov;.asf;.wmv;.wma;.rm;.rmvb;.wav;.jar;.doc";

namespace DorvuDocs {

// What the main window needs from the settings store before and while it is built.
struct EkMainWindowSettings
{
    QString language;                // a language name, or "null" for the system language
    QRect geometry;                  // null when none is stored
    QStringList splitterSizes;       // pane sizes as texts
    QPoint floatingWindowPosition;
    QString clipboardFileTypes;      // ".ext;.ext;..."
    bool monitorClipboard = true;
    qint64 speedPanelTopRate = 300000; // bytes per second at the top of the speed graphs
    bool showFloatingWindow = true;
    bool autoUpdate = true;
    bool minToTray = true;
    bool autoStartup = true;
    bool completionPopup = true;
};

} // namespace DorvuDocs

// Reads every field. primaryScreen is the primary screen's geometry (the window side knows it):
// a missing floating-window place is worked out from it. Unless the user switched starting with
// the system off, the autostart entry is renewed on the way.
void loadMainWindowSettings(const DorvuDocs::EkInitDoc *doc, DorvuDocs::EkMainWindowSettings *settings,
                            const QRect &primaryScreen);
// Writes the language and the window layout; the Config/General switches are written where they change.
void saveMainWindowSettings(const DorvuDocs::EkInitDoc *doc, const DorvuDocs::EkMainWindowSettings &settings);

} // namespace EkUtilities
