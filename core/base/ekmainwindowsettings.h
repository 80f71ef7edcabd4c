#pragma once

#include "core/base/ekinitdoc.h"
#include "core/base/eksettingvalue.h"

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

// What the main window needs from the settings store before and while it is built, and the one
// owner of the window's keys: the program's language, the layout under "UI", the window's switches
// and folders under "Config/General", and the few single values the window keeps. Each key is
// spelled once, in ekmainwindowsettings.cpp; everyone else reads and writes through these.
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

    static const EkSettingValue<QString> languageKey;          // a language name, or "null"
    static const EkSettingValue<QRect> geometryKey;
    static const EkSettingValue<QStringList> splitterSizesKey;
    static const EkSettingValue<QPoint> floatingWindowPositionKey;
    static const EkSettingFlag autoStartupFlag;
    static const EkSettingFlag autoUpdateFlag;
    static const EkSettingFlag minToTrayFlag;
    static const EkSettingFlag monitorClipboardFlag;
    static const EkSettingFlag completionPopupFlag;
    static const EkSettingFlag showFloatingWindowFlag;
    static const EkSettingFlag speedOptimizationFlag;         // no longer written; a reset removes it
    static const EkSettingValue<QString> clipboardFileTypesKey;
    static const EkSettingValue<qint64> speedPanelBandwidthKey; // kilobytes (of 1000 bytes) per second
    static const EkSettingValue<QString> downloadedToKey;      // the download folder as the user typed it
    static const EkSettingValue<QStringList> downloadedToHistoryKey;
    static const EkSettingValue<int> scheduleTaskOptionKey;
    static const EkSettingValue<QString> selfIpKey;            // this computer's public IPv4 address
    static const EkSettingFlag immunetNeverFlag;               // on: never offer the virus scanner again

    // The download folder: the stored one, or the default folder when none (or an empty one) is stored.
    static QString downloadFolder(const QSettings &store);
    // The speed graphs' top rate in bytes per second, 300000 when none is stored.
    static qint64 storedSpeedPanelTopRate(const QSettings &store);
    // The extensions the clipboard monitor reacts to, the default list when none is stored.
    static QString storedClipboardFileTypes(const QSettings &store);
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
