#include "core/base/ekmainwindowsettings.h"

#include "core/base/ekautostart.h"
#include "core/base/ekstoredflag.h"

#include <QSettings>

namespace EkUtilities {

void loadMainWindowSettings(const DorvuDocs::EkInitDoc *doc, DorvuDocs::EkMainWindowSettings *settings,
                            const QRect &primaryScreen)
{
    QSettings store(doc->organizationName, doc->shortName);

    const QString languageKey = QStringLiteral("Language");
    if (store.contains(languageKey)) {
        settings->language = store.value(languageKey).toString();
    } else {
        settings->language = QStringLiteral("null");
        store.setValue(languageKey, settings->language);
    }

    store.beginGroup(QStringLiteral("UI"));
    const QRect geometry = store.value(QStringLiteral("MainWindowGeometry")).toRect();
    settings->geometry = (geometry.left() > geometry.right() || geometry.top() > geometry.bottom()) ? QRect() : geometry;

    settings->splitterSizes = store.value(QStringLiteral("MainSplitterSizes")).toStringList();
    if (settings->splitterSizes.size() < 2)
        settings->splitterSizes << QString() << QString();

    const QString floatingKey = QStringLiteral("FloatingWindowPosition");
    if (store.contains(floatingKey))
        settings->floatingWindowPosition = store.value(floatingKey).toPoint();
    else
        settings->floatingWindowPosition = QPoint(primaryScreen.right() - primaryScreen.left() - 219, 120);
    store.endGroup();

    store.beginGroup(QStringLiteral("Config/General"));
    if (!storedFlagOn(store, QStringLiteral("AutoStartupFlag"))) {
        settings->autoStartup = false;
    } else {
        // Renewed at every start, so a moved program file still starts.
        writeAutostartEntry();
        settings->autoStartup = true;
    }
    settings->autoUpdate = storedFlagOn(store, QStringLiteral("AutoUpdateFlag"));
    settings->minToTray = storedFlagOn(store, QStringLiteral("MinToTrayFlag"));
    settings->monitorClipboard = storedFlagOn(store, QStringLiteral("MonitorClipboardFlag"));
    settings->completionPopup = storedFlagOn(store, QStringLiteral("CompletionPopupDialogFlag"));
    settings->showFloatingWindow = storedFlagOn(store, QStringLiteral("ShowFloatingWindowFlag"));

    const QString typesKey = QStringLiteral("MonitorClipboardFileTypes");
    settings->clipboardFileTypes = store.contains(typesKey) ? store.value(typesKey).toString()
                                                            : QString::fromLatin1(DefaultClipboardFileTypes);

    // Kilobytes of 1000 bytes here, unlike the size texts.
    const QString bandwidthKey = QStringLiteral("SpeedPanelBandwidth");
    settings->speedPanelTopRate = store.contains(bandwidthKey) ? store.value(bandwidthKey).toLongLong() * 1000 : 300000;
    store.endGroup();
}

void saveMainWindowSettings(const DorvuDocs::EkInitDoc *doc, const DorvuDocs::EkMainWindowSettings &settings)
{
    QSettings store(doc->organizationName, doc->shortName);
    store.setValue(QStringLiteral("Language"), settings.language);
    store.beginGroup(QStringLiteral("UI"));
    store.setValue(QStringLiteral("MainWindowGeometry"), settings.geometry);
    store.setValue(QStringLiteral("MainSplitterSizes"), settings.splitterSizes);
    store.setValue(QStringLiteral("FloatingWindowPosition"), settings.floatingWindowPosition);
    store.endGroup();
}

} // namespace EkUtilities
