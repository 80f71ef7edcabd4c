#include "core/base/ekmainwindowsettings.h"

#include "core/base/ekautostart.h"
#include "core/base/ekutilities.h"

#include <QSettings>

namespace EkUtilities {

namespace DorvuDocs {

const EkSettingValue<QString> EkMainWindowSettings::languageKey("Language");
const EkSettingValue<QRect> EkMainWindowSettings::geometryKey("UI/MainWindowGeometry");
const EkSettingValue<QStringList> EkMainWindowSettings::splitterSizesKey("UI/MainSplitterSizes");
const EkSettingValue<QPoint> EkMainWindowSettings::floatingWindowPositionKey("UI/FloatingWindowPosition");
// The window's switches are on until the user turns them off.
const EkSettingFlag EkMainWindowSettings::autoStartupFlag("Config/General/AutoStartupFlag", EkSettingFlag::OnUnlessZero);
const EkSettingFlag EkMainWindowSettings::autoUpdateFlag("Config/General/AutoUpdateFlag", EkSettingFlag::OnUnlessZero);
const EkSettingFlag EkMainWindowSettings::minToTrayFlag("Config/General/MinToTrayFlag", EkSettingFlag::OnUnlessZero);
const EkSettingFlag EkMainWindowSettings::monitorClipboardFlag("Config/General/MonitorClipboardFlag",
                                                              EkSettingFlag::OnUnlessZero);
const EkSettingFlag EkMainWindowSettings::completionPopupFlag("Config/General/CompletionPopupDialogFlag",
                                                             EkSettingFlag::OnUnlessZero);
const EkSettingFlag EkMainWindowSettings::showFloatingWindowFlag("Config/General/ShowFloatingWindowFlag",
                                                                EkSettingFlag::OnUnlessZero);
const EkSettingFlag EkMainWindowSettings::speedOptimizationFlag("Config/General/SpeedOptimizationFlag",
                                                               EkSettingFlag::OnUnlessZero);
const EkSettingValue<QString> EkMainWindowSettings::clipboardFileTypesKey("Config/General/MonitorClipboardFileTypes");
const EkSettingValue<qint64> EkMainWindowSettings::speedPanelBandwidthKey("Config/General/SpeedPanelBandwidth");
const EkSettingValue<QString> EkMainWindowSettings::downloadedToKey("Config/General/DownloadedTo");
const EkSettingValue<QStringList> EkMainWindowSettings::downloadedToHistoryKey("Config/General/DownloadedToHistory");
const EkSettingValue<int> EkMainWindowSettings::scheduleTaskOptionKey("Config/General/ScheduleTaskOption");
const EkSettingValue<QString> EkMainWindowSettings::selfIpKey("SelfIP");
const EkSettingFlag EkMainWindowSettings::immunetNeverFlag("Others/ImmunetNever", EkSettingFlag::StoredNotZero);

QString EkMainWindowSettings::downloadFolder(const QSettings &store)
{
    const QString folder = downloadedToKey.value(store);
    return folder.isEmpty() ? defaultDownloadDir() : folder;
}

qint64 EkMainWindowSettings::storedSpeedPanelTopRate(const QSettings &store)
{
    // Kilobytes of 1000 bytes here, unlike the size texts.
    return speedPanelBandwidthKey.value(store, 300) * 1000;
}

QString EkMainWindowSettings::storedClipboardFileTypes(const QSettings &store)
{
    return clipboardFileTypesKey.value(store, QString::fromLatin1(DefaultClipboardFileTypes));
}

} // namespace DorvuDocs

using Keys = DorvuDocs::EkMainWindowSettings;

void loadMainWindowSettings(const DorvuDocs::EkInitDoc *doc, DorvuDocs::EkMainWindowSettings *settings,
                            const QRect &primaryScreen)
{
    QSettings store(doc->organizationName, doc->shortName);

    if (Keys::languageKey.isStored(store)) {
        settings->language = Keys::languageKey.value(store);
    } else {
        settings->language = QStringLiteral("null");
        Keys::languageKey.setValue(store, settings->language);
    }

    const QRect geometry = Keys::geometryKey.value(store);
    settings->geometry = (geometry.left() > geometry.right() || geometry.top() > geometry.bottom()) ? QRect() : geometry;

    settings->splitterSizes = Keys::splitterSizesKey.value(store);
    if (settings->splitterSizes.size() < 2)
        settings->splitterSizes << QString() << QString();

    settings->floatingWindowPosition = Keys::floatingWindowPositionKey.value(
        store, QPoint(primaryScreen.right() - primaryScreen.left() - 219, 120));

    if (!Keys::autoStartupFlag.isOn(store)) {
        settings->autoStartup = false;
    } else {
        // Renewed at every start, so a moved program file still starts.
        writeAutostartEntry();
        settings->autoStartup = true;
    }
    settings->autoUpdate = Keys::autoUpdateFlag.isOn(store);
    settings->minToTray = Keys::minToTrayFlag.isOn(store);
    settings->monitorClipboard = Keys::monitorClipboardFlag.isOn(store);
    settings->completionPopup = Keys::completionPopupFlag.isOn(store);
    settings->showFloatingWindow = Keys::showFloatingWindowFlag.isOn(store);
    settings->clipboardFileTypes = Keys::storedClipboardFileTypes(store);
    settings->speedPanelTopRate = Keys::storedSpeedPanelTopRate(store);
}

void saveMainWindowSettings(const DorvuDocs::EkInitDoc *doc, const DorvuDocs::EkMainWindowSettings &settings)
{
    QSettings store(doc->organizationName, doc->shortName);
    Keys::languageKey.setValue(store, settings.language);
    Keys::geometryKey.setValue(store, settings.geometry);
    Keys::splitterSizesKey.setValue(store, settings.splitterSizes);
    Keys::floatingWindowPositionKey.setValue(store, settings.floatingWindowPosition);
}

} // namespace EkUtilities
