/*
 * Builds one MainWindow and compares what its constructor leaves behind with tables of expected
 * names, texts, shortcuts, widths and positions. The window is made once, after the settings it
 * reads have been written, and the cases share it, so a case that shows it, turns its pages or
 * swaps its gateway has to put that back. Data rows mostly carry an object name as their tag, and
 * the test body looks the object up by that name. Qt Test runs the private slots in the order they
 * are declared, which matters here: the web view and clipboard cases change the window's state,
 * and the shortcut case comes last. Messages logged during construction are recorded on the side,
 * so that a slot that found no signal can fail a later case.
 */
#include "tests/support/dorvutest.h"
#include "core/base/ekipccommand.h"
#include "core/base/ekipcserver.h"
#include "core/supervisor/ekpolicingthread.h"
#include "tasks/ektasktable.h"
#include "widgets/eksliceprogressbar.h"
#include "widgets/ekspeedgui.h"
#include "widgets/ektbb.h"
#include "widgets/ektbit.h"
#include "widgets/ektbm.h"
#include "widgets/ektbt.h"
#include "widgets/ektoolbarsearch.h"
#include "web/ekwebframetalker.h"
#include "mainwindow/mainwindow.h"
#include "core/engine/tasks/ektaskstore.h"
#include "dialogs/ekopenlinkgui.h"
#include "tests/mainwindow/formpart.h"
#include "tests/support/testutil.h"
#include "web/webview.h"

#include "platform/eksingleinstance.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCheckBox>
#include <QCommandLinkButton>
#include <QDockWidget>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMetaMethod>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QShortcutEvent>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabWidget>
#include <QStyle>
#include <QTableWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWidget>
#include <QWidgetAction>

#include <algorithm>
#include <memory>

namespace {

// Filled only while initTestCase() has the recording handler installed, that is during the
// window's construction; slotsConnectedByName() expects it to be empty.
QStringList g_slotWarnings;
// The handler that was active before the recording one. It is null until qInstallMessageHandler()
// has returned, so a message that arrives in between finds no handler to forward to.
QtMessageHandler g_previousHandler = nullptr;

// Keeps a copy of the messages about automatic slot connection and passes every message on, so the
// usual test output stays complete while the recorder is installed.
void recordSlotWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Either phrase is enough. A message that holds both is still appended once, because this is a
    // single condition.
    if (message.contains(QLatin1String("connectSlotsByName")) || message.contains(QLatin1String("No matching signal")))
        g_slotWarnings.append(message);
    // The null check covers a message logged before the previous handler has been stored in the
    // global.
    if (g_previousHandler)
        g_previousHandler(type, context, message);
}

// Bits that a data row combines into one int: Checkable | Checked is 1 | 2 = 3, and Bold alone is
// 4. Each value must stay a separate power of two, or the masks in actions() would overlap.
enum ActionFlag { Checkable = 1, Checked = 2, Bold = 4 };

// Takes the shortcut events that the window's key handling hands to actions, so that a key finds
// its entry without running the entry's work (file dialogs, the browser, language switches).
class ShortcutCatcher : public QObject
{
public:
    // One shortcut event that was on its way to an action, kept by value so it can be examined
    // after the event itself is gone.
    struct Hit {
        QString action;
        // Qt sets this when more than one enabled shortcut matches the same keys; such an event
        // does not trigger the action.
        bool ambiguous;
    };
    // In order of arrival. One key press must leave exactly one entry: none means that no action
    // was reached, two that the key went to more than one.
    QList<Hit> hits;

protected:
    // Runs before the watched action sees the event. The filter is installed on each action, so
    // the watched object is the action that Qt chose for the key.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Other events, such as an action's change notices, must go through untouched; returning
        // false lets them continue to the action.
        if (event->type() != QEvent::Shortcut)
            return false;
        // The cast is valid because the event type was tested above. The name is read now, as the
        // hit keeps no pointer to the action.
        hits.append({watched->objectName(), static_cast<QShortcutEvent *>(event)->isAmbiguous()});
        // Returning true ends the delivery here, so the action never emits triggered() and its
        // slot does not run.
        return true;
    }
};

} // namespace

// The window's form and its construction: actions, menus, tool bars, tables, panes and the order
// in which the constructor builds them.
class TestMainWindowForm : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test recognises this name and the next one: the first runs before all cases, the second
    // after them. A slot with the suffix _data fills the table for the case of the same name and
    // is not run as a test itself.
    void initTestCase();
    void cleanupTestCase();

    void actions_data();
    void actions();
    void actionOrder();
    void slotsConnectedByName();
    void menus_data();
    void menus();
    void toolBarsAndDocks();
    void dropDownButtons();
    void tableColumns_data();
    void tableColumns();
    void libraryTree();
    void paneCaptions_data();
    void paneCaptions();
    void paneControls();
    void readyWhenConstructed();
    void pendingEntries_data();
    void pendingEntries();
    void pendingToolBoxItems();
    void constructedState();
    void toolBoxTexts();
    void startGeometry_data();
    void startGeometry();
    void commentViewsFollowTheirTabs_data();
    void commentViewsFollowTheirTabs();
    void webViewsAreSafe();
    void bridgeOnlyForOwnPages_data();
    void bridgeOnlyForOwnPages();
    void offlinePageWhenFavoritesFail();
    void clipboardMonitor_data();
    void clipboardMonitor();
    void linkHandOverReachesWindow();
    // Shows the window, which lets the start-up's network answers in: after the unshown cases.
    void shortcutsReachTheirEntries_data();
    void shortcutsReachTheirEntries();

private:
    // Turns a list of actions into names that can be compared with a QStringList, so a failing
    // comparison shows readable entries instead of pointers.
    static QStringList entryNames(const QList<QAction *> &actions);
    // Created in initTestCase() and released in cleanupTestCase(). Every case works on this same
    // object, so a change that is not undone is seen by the cases after it.
    std::unique_ptr<MainWindow> m_window;
};

// The order is essential: settings and environment first, then the message handler, then the
// window, since the constructor reads the settings and connects the slots.
void TestMainWindowForm::initTestCase()
{
    // Pages of the maker's server stay on a closed local port.
    {
        // The inner block ends the life of this object before the window is built. Its destructor
        // writes pending changes out, so the constructor finds the two values in place.
        QSettings store(QStringLiteral("Dorvu"), QStringLiteral("dorvu"));
        store.setValue(QStringLiteral("HomeUrl"), QStringLiteral("http://127.0.0.1:9"));
        // A check at start would hold "Check for Updates" until its notice.
        store.setValue(QStringLiteral("Config/General/AutoUpdateFlag"), 0);
    }
    // A task started by a test announces itself on loopback only.
    qputenv("DORVU_TEST_BT_LISTEN_ADDRESS", "127.0.0.1");
    // Installed as late as possible, so that only messages from building the window are recorded.
    // The return value is the former handler, which the recorder forwards to.
    g_previousHandler = qInstallMessageHandler(recordSlotWarnings);
    m_window = std::make_unique<MainWindow>();
    // From here on messages no longer reach the recorder, so warnings logged by later cases cannot
    // make slotsConnectedByName() fail.
    qInstallMessageHandler(g_previousHandler);
}

void TestMainWindowForm::cleanupTestCase()
{
    // Destroys the window while the application object still exists, which widgets and web views
    // need, instead of leaving it to the destructor of the test object.
    m_window.reset();
}

// Gives one name for each action in the order of the list: a dash for a separator, the menu's
// object name for a submenu, otherwise the action's own object name. A submenu is therefore
// checked by name only; its content has a row of its own in menus_data().
QStringList TestMainWindowForm::entryNames(const QList<QAction *> &actions)
{
    QStringList names;
    for (QAction *action : actions) {
        // Separators are asked first, because they usually carry no object name and would
        // otherwise show up as empty strings that say nothing in a failed comparison.
        if (action->isSeparator())
            names << QStringLiteral("-");
        else if (action->menu())
            names << action->menu()->objectName();
        else
            names << action->objectName();
    }
    return names;
}

// One row for each named action of the form, 121 in all, with the object name as the tag. The rows
// follow the order of creation that actionOrder() samples: actionExit is row 0, actionStart row 12
// and actionSViewPaste row 120. A new action needs a row here and a new count there.
void TestMainWindowForm::actions_data()
{
    // The columns must be declared in the same order in which the row helper streams its values;
    // Qt Test checks the types of a row, but two swapped QString columns would go unnoticed.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shortcut");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QString>("statusTip");
    QTest::addColumn<QString>("iconText"); // empty: not set by the form
    QTest::addColumn<int>("flags");
    // Captions come as QString because many are outside Latin-1, while shortcuts and icon names
    // are plain ASCII and can be passed as literals.
    const auto row = [](const char *name, const QString &text, const char *shortcut, const char *icon, const QString &statusTip,
                        const QString &iconText, int flags) {
        // An empty literal becomes an empty string here, and actions() reads that as a demand for
        // no shortcut or no icon, not as a value to be skipped. Only an empty icon text is
        // skipped.
        QTest::newRow(name) << text << QString::fromLatin1(shortcut) << QString::fromLatin1(icon) << statusTip << iconText << flags;
    };
    row("actionExit", QString::fromUtf8("Exit"), "", "", QString(), QString(), 0);
    row("actionAbout_Dorvu", QString::fromUtf8("About Dorvu"), "", "", QString(), QString(), 0);
    row("actionHelp", QString::fromUtf8("Help"), "", "help.png", QString::fromUtf8("Help"), QString::fromUtf8("Help"), 0);
    row("actionContacts", QString::fromUtf8("Contacts"), "", "", QString(), QString(), 0);
    // The language names are written in their own language and are the same whatever language the
    // window uses. Their shortcuts are checked once more, by pressing them, in
    // shortcutsReachTheirEntries().
    row("actionGerman", QString::fromUtf8("Deutsch"), "Shift+G", "", QString(), QString(), 0);
    row("actionEnglish", QString::fromUtf8("English"), "Shift+E", "", QString(), QString(), 0);
    row("actionSpanish", QString::fromUtf8("Español"), "Shift+S", "", QString(), QString(), 0);
    row("actionFrench", QString::fromUtf8("Français"), "Shift+F", "", QString(), QString(), 0);
    row("actionPortuguese", QString::fromUtf8("Português"), "Shift+P", "", QString(), QString(), 0);
    row("actionChinese", QString::fromUtf8("中文"), "Shift+C", "", QString(), QString(), 0);
    row("actionJapanese", QString::fromUtf8("日本語"), "Shift+J", "", QString(), QString(), 0);
    row("actionKorean", QString::fromUtf8("한국어"), "Shift+K", "", QString(), QString(), 0);
    row("actionStart", QString::fromUtf8("Start"), "F9", "start.png", QString::fromUtf8("Start task"), QString::fromUtf8("Start"), 0);
    row("actionStop", QString::fromUtf8("Stop"), "F10", "stop.png", QString::fromUtf8("Stop task"), QString::fromUtf8("Stop"), 0);
    // The icon text differs from the caption here. Qt would derive "Delete Task Only" from the
    // text if the form set nothing, so this row shows that the shorter word was really set.
    row("actionDelete", QString::fromUtf8("Delete Task Only"), "Del", "", QString::fromUtf8("Delete task"), QString::fromUtf8("Delete"), 0);
    row("actionHome", QString::fromUtf8("Home"), "Home", "home.png", QString::fromUtf8("Home"), QString(), 0);
    row("actionHttp_Ftp", QString::fromUtf8("HTTP/FTP Download"), "Ctrl+H", "", QString(), QString(), 0);
    // A second case of an icon text of its own: "Create Torrent" against the caption "Create New
    // Torrent".
    row("actionCreate_Torrent", QString::fromUtf8("Create New Torrent"), "Ctrl+T", "", QString(), QString::fromUtf8("Create Torrent"), 0);
    row("actionSettings", QString::fromUtf8("Settings"), "", "options.png", QString::fromUtf8("Settings"), QString(), 0);
    row("actionFull_Screen", QString::fromUtf8("Full Screen"), "", "fullscreen.png", QString::fromUtf8("Full Screen"), QString(), 0);
    row("actionCheck_Updates", QString::fromUtf8("Check for Updates"), "", "update.png", QString::fromUtf8("Check for Updates"), QString(), 0);
    row("actionConvert_Media", QString::fromUtf8("Convert Audio/Video"), "", "", QString(), QString(), 0);
    row("actionCapture_Media", QString::fromUtf8("Capture Audio/Video"), "", "", QString(), QString(), 0);
    row("actionPlay_Media", QString::fromUtf8("Play MP4/FLV Video"), "", "", QString(), QString(), 0);
    row("actionOpen_Torrent_File", QString::fromUtf8("Open Torrent File"), "", "open.png", QString::fromUtf8("Open Torrent File"), QString(), 0);
    row("actionOpen_Torrent_Url", QString::fromUtf8("Open Torrent URL"), "Ctrl+U", "", QString(), QString(), 0);
    row("actionOpen_MagnetUri_InfoHash", QString::fromUtf8("Open Magnet Link"), "Ctrl+M", "", QString(), QString(), 0);
    row("actionDownload_Folder", QString::fromUtf8("Download Folder"), "Ctrl+Z", "", QString(), QString(), 0);
    row("actionMove_Up_Queue", QString::fromUtf8("Move Up Queue"), "", "", QString(), QString(), 0);
    row("actionMove_Down_Queue", QString::fromUtf8("Move Down Queue"), "", "", QString(), QString(), 0);
    // The only row with the Checked bit, giving flags of 3: of the checkable search kinds, this
    // one is selected at start.
    row("actionSearch_BT", QString::fromUtf8("Search BT Resources"), "", "", QString(), QString(), Checkable | Checked);
    row("actionSearch_Web_Video", QString::fromUtf8("Search Web Videos"), "", "", QString(), QString(), Checkable);
    row("actionPause", QString::fromUtf8("Pause"), "Pause", "pause.png", QString::fromUtf8("Pause"), QString(), 0);
    row("actionVerify_Hash", QString::fromUtf8("Verify File Integrity"), "", "", QString(), QString(), 0);
    row("actionDownload_Task_Properties", QString::fromUtf8("Properties"), "", "", QString(), QString(), 0);
    row("actionOpen_Task_File_Maindownloadtable", QString::fromUtf8("Open File"), "", "", QString(), QString(), 0);
    row("actionOpen_Task_File_Folder_Maindownloadtable", QString::fromUtf8("Open Containing Folder"), "", "", QString(), QString(), 0);
    row("actionIncrease_BT_File_Download_Priority", QString::fromUtf8("Increase Priority"), "", "", QString(), QString(), 0);
    row("actionDecrease_BT_File_Download_Priority", QString::fromUtf8("Decrease Priority"), "", "", QString(), QString(), 0);
    row("actionLook_up_for_Peer_Location", QString::fromUtf8("Look Up for Location"), "", "", QString(), QString(), 0);
    row("actionBlock_Selected_Peer", QString::fromUtf8("Block Peer"), "", "", QString(), QString(), 0);
    row("actionConfigure_IP_Filter", QString::fromUtf8("IP Filter"), "", "", QString(), QString(), 0);
    row("actionOpen_BT_Task_File", QString::fromUtf8("Open File"), "", "", QString(), QString(), 0);
    row("actionOpen_BT_Task_File_Folder", QString::fromUtf8("Open Containing Folder"), "", "", QString(), QString(), 0);
    row("actionConvert_Media_Filestable", QString::fromUtf8("Convert Audio/Video"), "", "", QString(), QString(), 0);
    row("actionRecheck_Torrent_Files", QString::fromUtf8("Recheck Files"), "", "", QString(), QString(), 0);
    row("actionReannounce_to_Tracker", QString::fromUtf8("Reannounce Tracker"), "", "", QString(), QString(), 0);
    row("actionMove_To_Top_Of_Queue", QString::fromUtf8("Move to Top"), "", "", QString(), QString(), 0);
    row("actionMove_To_Bottom_Of_Queue", QString::fromUtf8("Move to Bottom"), "", "", QString(), QString(), 0);
    row("actionDelete_Task_Files", QString::fromUtf8("Delete Task and Files"), "Ctrl+D", "", QString(), QString(), 0);
    row("actionWeb_Image_Download", QString::fromUtf8("Web Image Download"), "", "", QString(), QString(), 0);
    // Checkable without Checked does not claim that the mark is off. For actions outside the
    // search group actions() leaves the mark alone, and constructedState() tests those that come
    // from the settings.
    row("actionShow_Drop_Window", QString::fromUtf8("Show Floating Window"), "", "", QString(), QString(), Checkable);
    row("actionRun_at_System_Startup", QString::fromUtf8("Run at System Startup"), "", "", QString(), QString(), Checkable);
    row("actionMonitor_Clipboard", QString::fromUtf8("Monitor Clipboard"), "", "", QString(), QString(), Checkable);
    row("actionTell_a_Friend", QString::fromUtf8("Tell a Friend"), "", "", QString(), QString(), 0);
    row("actionLink_to_Us", QString::fromUtf8("Link to Us"), "", "", QString(), QString(), 0);
    row("actionFAQs", QString::fromUtf8("FAQs"), "", "", QString(), QString(), 0);
    // Bold is expected on just two actions, this one and actionShow_Dorvu_2; in every other row a
    // bold font makes the case fail.
    row("actionShow_Dorvu", QString::fromUtf8("Show Dorvu"), "", "", QString(), QString(), Bold);
    row("actionStart_All", QString::fromUtf8("Start All Tasks"), "", "", QString(), QString(), 0);
    row("actionPause_All", QString::fromUtf8("Pause All Tasks"), "", "", QString(), QString(), 0);
    row("actionStop_All", QString::fromUtf8("Stop All Tasks"), "", "", QString(), QString(), 0);
    row("actionBandwidth_Limit_Low", QString::fromUtf8("Low Bandwidth"), "", "", QString(), QString(), Checkable);
    row("actionBandwidth_Limit_Medium", QString::fromUtf8("Medium Bandwidth"), "", "", QString(), QString(), Checkable);
    row("actionBandwidth_Limit_High", QString::fromUtf8("High Bandwidth"), "", "", QString(), QString(), Checkable);
    row("actionBandwidth_Limit_Auto", QString::fromUtf8("Auto Mode"), "", "", QString(), QString(), Checkable);
    row("actionSchedule_Task", QString::fromUtf8("Schedule Task"), "", "", QString(), QString(), 0);
    // Several commands exist twice, and at most one of the pair carries the keys:
    // actionOpen_Torrent_File has none and this one has Ctrl+O. If both had them, Qt would call
    // the shortcut ambiguous and trigger neither.
    row("actionOpen_Torrent_File_menu", QString::fromUtf8("Open Torrent File"), "Ctrl+O", "", QString(), QString(), 0);
    row("actionSettings_menu", QString::fromUtf8("Settings"), "Alt+S", "", QString(), QString(), 0);
    row("actionShow_Dorvu_2", QString::fromUtf8("Show/Hide Dorvu"), "", "", QString(), QString(), Bold);
    row("actionMyRecentDocumentsFolder", QString::fromUtf8("My Recent Documents"), "", "", QString(), QString(), 0);
    row("actionMyDocumentsFolder", QString::fromUtf8("My Documents"), "", "", QString(), QString(), 0);
    row("actionDesktopFolder", QString::fromUtf8("Desktop"), "", "", QString(), QString(), 0);
    row("actionRootFolder", QString::fromUtf8("/"), "", "", QString(), QString(), 0);
    row("actionHomeFolder", QString::fromUtf8("User Home Folder"), "", "", QString(), QString(), 0);
    row("actionCompletion_Popup_Dialog", QString::fromUtf8("Prompt on Task Completion"), "", "", QString(), QString(), Checkable);
    row("actionExport_Torrent", QString::fromUtf8("Export Torrent"), "", "", QString(), QString(), 0);
    // Same pairing: F1 sits on the menu entry, while actionHelp has the icon and the status tip
    // but no keys.
    row("actionHelp_menu", QString::fromUtf8("Help"), "F1", "", QString(), QString(), 0);
    // Here the pair is the other way round: the Home key belongs to actionHome, and the menu entry
    // has no shortcut.
    row("actionHome_menu", QString::fromUtf8("Home"), "", "", QString(), QString(), 0);
    row("actionCheck_Updates_menu", QString::fromUtf8("Check for Updates"), "", "", QString(), QString(), 0);
    row("actionFull_Screen_menu", QString::fromUtf8("Full Screen"), "F11", "", QString(), QString(), 0);
    row("actionOpen_Torrent_File_quickmenu", QString::fromUtf8("Open Torrent File"), "", "", QString(), QString(), 0);
    row("actionOpen_Torrent_Url_quickmenu", QString::fromUtf8("Open Torrent URL"), "", "", QString(), QString(), 0);
    row("actionOpen_MagnetUri_InfoHash_quickmenu", QString::fromUtf8("Open Magnet Link"), "", "", QString(), QString(), 0);
    row("actionHttp_Ftp_quickmenu", QString::fromUtf8("HTTP/FTP Download"), "", "", QString(), QString(), 0);
    row("actionCreate_Torrent_quickmenu", QString::fromUtf8("Create New Torrent"), "", "", QString(), QString(), 0);
    row("actionExit_quickmenu", QString::fromUtf8("Exit"), "", "", QString(), QString(), 0);
    row("actionDownload_Folder_quickmenu", QString::fromUtf8("Download Folder"), "", "", QString(), QString(), 0);
    row("actionReport_Bugs", QString::fromUtf8("Report Bugs"), "", "", QString(), QString::fromUtf8("Report Bugs"), 0);
    row("actionShow_Search_Page", QString::fromUtf8("Search Page"), "F2", "", QString(), QString(), 0);
    row("actionUnblock_All_IP", QString::fromUtf8("Unblock All IP"), "", "", QString(), QString(), 0);
    row("actionPreview_BT_Task_File", QString::fromUtf8("Preview Media File"), "", "", QString(), QString(), 0);
    row("actionRussian", QString::fromUtf8("Русский"), "Shift+R", "", QString(), QString(), 0);
    row("actionArabic", QString::fromUtf8("العربية"), "Shift+A", "", QString(), QString(), 0);
    row("actionSearch_More_Online", QString::fromUtf8("More Searches..."), "", "", QString(), QString(), 0);
    row("actionAdd_Tracker", QString::fromUtf8("Add Tracker"), "", "", QString(), QString(), 0);
    // Ctrl+C, like Ctrl+V in the last row, belongs to an action that constructedState() finds on
    // the search view, so neither key is among the rows of shortcutsReachTheirEntries_data().
    row("actionSViewCopy", QString::fromUtf8("Copy"), "Ctrl+C", "", QString(), QString(), 0);
    row("actionReset", QString::fromUtf8("Reset All"), "", "", QString(), QString(), 0);
    row("actionWeb_Video_Download", QString::fromUtf8("Video Download"), "Alt+V", "", QString(), QString(), 0);
    row("actionConvert_to_MP4", QString::fromUtf8("Convert to MP4"), "", "", QString(), QString(), 0);
    row("actionConvert_to_MP3", QString::fromUtf8("Convert to MP3"), "", "", QString(), QString(), 0);
    row("actionConvert_to_iPhone_iPod_Video", QString::fromUtf8("Convert to iPhone/iPod Video"), "", "", QString(), QString(), 0);
    row("actionAbort_Conversion", QString::fromUtf8("Abort Conversion"), "", "cross_blue.png", QString(), QString(), 0);
    row("actionRemove_Nonexistent_Tasks", QString::fromUtf8("Remove Nonexistent Tasks"), "", "", QString(), QString(), 0);
    row("actionSearch_Music", QString::fromUtf8("Search Music"), "", "", QString(), QString(), Checkable);
    row("actionOpen_File", QString::fromUtf8("Open"), "", "", QString(), QString(), 0);
    row("actionOpen_Folder", QString::fromUtf8("Open Folder"), "", "", QString(), QString(), 0);
    row("actionAdd_File", QString::fromUtf8("Add..."), "", "", QString(), QString(), 0);
    row("actionAdd_Category", QString::fromUtf8("Add Category"), "", "", QString(), QString(), 0);
    row("actionRemove", QString::fromUtf8("Remove"), "", "", QString(), QString(), 0);
    row("actionDutch", QString::fromUtf8("Nederlands"), "Shift+D", "", QString(), QString(), 0);
    row("actionItalian", QString::fromUtf8("italiano"), "Shift+I", "", QString(), QString(), 0);
    // Shift+D already belongs to actionDutch, so this entry has Ctrl as well. The same holds for
    // Finnish beside French, Swedish beside Spanish, Greek beside German, Polish beside Portuguese
    // and Thai beside Turkish.
    row("actionDanish", QString::fromUtf8("danske"), "Ctrl+Shift+D", "", QString(), QString(), 0);
    row("actionFinnish", QString::fromUtf8("suomalainen"), "Ctrl+Shift+F", "", QString(), QString(), 0);
    row("actionNorwegian", QString::fromUtf8("norske"), "Shift+N", "", QString(), QString(), 0);
    row("actionSwedish", QString::fromUtf8("svenska"), "Ctrl+Shift+S", "", QString(), QString(), 0);
    row("actionGreek", QString::fromUtf8("ελληνικά"), "Ctrl+Shift+G", "", QString(), QString(), 0);
    row("actionPolish", QString::fromUtf8("polski"), "Ctrl+Shift+P", "", QString(), QString(), 0);
    row("actionTurkish", QString::fromUtf8("Türk"), "Shift+T", "", QString(), QString(), 0);
    row("actionThai", QString::fromUtf8("ไทย"), "Ctrl+Shift+T", "", QString(), QString(), 0);
    row("actionUkrainian", QString::fromUtf8("Український"), "Shift+U", "", QString(), QString(), 0);
    row("actionSViewPaste", QString::fromUtf8("Paste"), "Ctrl+V", "", QString(), QString(), 0);
}

// Looks the action up by the row's tag and compares each property with the row. The window is not
// shown and nothing is triggered, so this case leaves no trace.
void TestMainWindowForm::actions()
{
    QFETCH(QString, text);
    QFETCH(QString, shortcut);
    QFETCH(QString, icon);
    QFETCH(QString, statusTip);
    QFETCH(QString, iconText);
    QFETCH(int, flags);
    // Only the window's own children count. An action of the same name owned by a nested widget
    // would not be found, and the lookup would return null.
    auto *action = m_window->findChild<QAction *>(QString::fromLatin1(QTest::currentDataTag()), Qt::FindDirectChildrenOnly);
    QVERIFY(action);
    QCOMPARE(action->text(), text);
    // A key sequence made from an empty string is empty, so rows without keys fail as soon as the
    // action has any shortcut at all.
    QCOMPARE(action->shortcut(), QKeySequence(shortcut));
    QCOMPARE(action->statusTip(), statusTip);
    // When no icon text is set, Qt derives one from the caption. There is nothing of the form's
    // own to compare then, so those rows skip the check.
    if (!iconText.isEmpty())
        QCOMPARE(action->iconText(), iconText);
    // The mask gives 0 or 1 and the cast makes it a bool: flags 3 (Checkable | Checked) gives
    // true, flags 4 (Bold) gives false.
    QCOMPARE(action->isCheckable(), bool(flags & Checkable));
    // The other check marks depend on stored settings or on the bandwidth mode, so only the search
    // kinds have a fixed state. actionSearch_More_Online shares the prefix but is not checkable
    // and drops out at the first test.
    if (action->isCheckable() && QByteArray(QTest::currentDataTag()).startsWith("actionSearch"))
        QCOMPARE(action->isChecked(), bool(flags & Checked));
    QCOMPARE(action->font().bold(), bool(flags & Bold));
    // An empty icon name is a claim too: the action must have no icon, so an icon added by
    // accident is noticed.
    if (icon.isEmpty()) {
        QVERIFY(action->icon().isNull());
    } else {
        const QString path = QStringLiteral(":/icons/") + icon;
        // Tested first because a missing file would give an empty picture on both sides of the
        // image comparison, and two empty pictures are equal. The message names the path.
        QVERIFY2(QFile::exists(path), qPrintable(path));
        QVERIFY(!action->icon().isNull());
        // QIcon offers no comparison of its own, so both icons are drawn at 32 pixels and the
        // images are compared.
        QCOMPARE(action->icon().pixmap(32).toImage(), QIcon(path).pixmap(32).toImage());
    }
}

// Samples the creation order at the first, the thirteenth and the last place, together with the
// total. An action inserted, removed or moved across one of these places makes the case fail.
void TestMainWindowForm::actionOrder()
{
    QStringList names;
    // Children are listed in the order in which they were added to the parent, which is what makes
    // the positions below meaningful.
    for (QAction *action : m_window->findChildren<QAction *>(Qt::FindDirectChildrenOnly)) {
        // The window may own further actions, such as those of menus, that do not follow the
        // form's naming; without this filter they would shift the count and the indexes.
        if (action->objectName().startsWith(QLatin1String("action")))
            names << action->objectName();
    }
    QCOMPARE(names.size(), 121);
    QCOMPARE(names.first(), QStringLiteral("actionExit"));
    // Index 12 is the thirteenth name. In actions_data() the same action also has twelve rows
    // before it.
    QCOMPARE(names.at(12), QStringLiteral("actionStart"));
    QCOMPARE(names.last(), QStringLiteral("actionSViewPaste"));
}

// Checks the automatic connection from both sides: each action must have its slot, and each slot
// named in the automatic style must have its object. The recorded warnings are looked at first, as
// they name the slot at fault.
void TestMainWindowForm::slotsConnectedByName()
{
    QVERIFY2(g_slotWarnings.isEmpty(), qPrintable(g_slotWarnings.join(QLatin1Char('\n'))));
    int handled = 0;
    for (QAction *action : m_window->findChildren<QAction *>(Qt::FindDirectChildrenOnly)) {
        const QString name = action->objectName();
        if (!name.startsWith(QLatin1String("action")))
            continue;
        // Builds the name that the automatic connection expects, for example
        // on_actionExit_triggered() for actionExit. It has no parameter list content, as
        // indexOfSlot() needs the exact signature.
        const QByteArray slot = "on_" + name.toLatin1() + "_triggered()";
        // The lookup also covers inherited slots and returns -1 when there is none.
        const bool hasSlot = m_window->metaObject()->indexOfSlot(slot.constData()) >= 0;
        // This action has no slot of the automatic kind, and the test insists on that. It is left
        // out of the count, which is why 121 actions give 120 handled ones.
        if (name == QLatin1String("actionConvert_Media_Filestable")) {
            QVERIFY(!hasSlot);
            continue;
        }
        QVERIFY2(hasSlot, slot.constData());
        // A connection exists when it can be taken down; put it back at once.
        const QByteArray slotSignature = "1" + slot;
        // The digit 1 put in front of the slot is the mark that the SLOT() macro adds; it is
        // written by hand because the name is only known at run time. disconnect() returns false
        // when there was nothing to take down.
        QVERIFY2(QObject::disconnect(action, SIGNAL(triggered()), m_window.get(), slotSignature.constData()), qPrintable(name));
        // Later cases depend on this: clipboardMonitor() triggers an action to switch the monitor
        // on, which would do nothing with the connection left cut.
        QVERIFY(QObject::connect(action, SIGNAL(triggered()), m_window.get(), slotSignature.constData()));
        ++handled;
    }
    // Guards against a loop that silently skips: if the names lost their prefix, no check above
    // would run and the case would still pass without this count.
    QCOMPARE(handled, 120);

    // Every slot named after a form object has found its signal.
    const QMetaObject *meta = m_window->metaObject();
    // Starting at methodOffset() limits the search to methods that MainWindow itself declares and
    // leaves out those of its base classes.
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        const QByteArray name = meta->method(i).name();
        if (!name.startsWith("on_"))
            continue;
        // Cuts the object name out between the leading on_ and the last underscore. In
        // on_actionExit_triggered the last underscore is at index 13, so 13 - 3 = 10 characters
        // from index 3 give actionExit. Taking the last underscore keeps names such as
        // actionHttp_Ftp whole.
        const QByteArray object = name.mid(3, name.lastIndexOf('_') - 3);
        // This search goes through all levels of children, since buttons, sliders and tables sit
        // deep inside the window.
        QVERIFY2(m_window->findChild<QObject *>(QString::fromLatin1(object)), name.constData());
    }
}

// Each row gives a menu's object name and its entries in order. Dashes stand for separators and a
// menu name for a submenu, the notation that entryNames() produces.
void TestMainWindowForm::menus_data()
{
    QTest::addColumn<QStringList>("entries");
    // The menu bar is the one row that is not a menu; menus() treats this tag separately.
    QTest::newRow("menubar") << QStringList{"menuTasks", "menuOptions", "menuUtilities", "menuLanguages", "menuHelp"};
    // The running window adds "Capture Audio/Video" to two menus of the form.
    QTest::newRow("menuTasks") << QStringList{"bttaskActions", "actionHttp_Ftp", "actionWeb_Video_Download", "actionWeb_Image_Download", "-",
                                              "actionCapture_Media", "actionCreate_Torrent", "-", "actionExit"};
    // A submenu has a row of its own, because the row of its parent mentions it only by name.
    QTest::newRow("bttaskActions") << QStringList{"actionOpen_Torrent_File_menu", "actionOpen_Torrent_Url", "actionOpen_MagnetUri_InfoHash"};
    QTest::newRow("menuOptions") << QStringList{"bandwidthlimitActions", "actionSchedule_Task", "-", "actionShow_Drop_Window",
                                                "actionRun_at_System_Startup", "actionMonitor_Clipboard", "actionCompletion_Popup_Dialog", "-",
                                                "actionFull_Screen_menu", "actionShow_Search_Page", "-", "actionSettings_menu"};
    QTest::newRow("bandwidthlimitActions") << QStringList{"actionBandwidth_Limit_Low", "actionBandwidth_Limit_Medium",
                                                          "actionBandwidth_Limit_High", "actionBandwidth_Limit_Auto"};
    QTest::newRow("menuUtilities") << QStringList{"actionCapture_Media", "actionWeb_Image_Download", "actionWeb_Video_Download",
                                                  "actionPlay_Media", "actionVerify_Hash", "actionConvert_Media"};
    // The languages are sorted by their English names, not by the captions that the user reads and
    // not by the order in which the actions were created. A new language has to go in at its
    // alphabetical place.
    QTest::newRow("menuLanguages") << QStringList{"actionArabic", "actionChinese", "actionDanish", "actionDutch", "actionEnglish",
                                                  "actionFinnish", "actionFrench", "actionGerman", "actionGreek", "actionItalian",
                                                  "actionJapanese", "actionKorean", "actionNorwegian", "actionPolish", "actionPortuguese",
                                                  "actionRussian", "actionSpanish", "actionSwedish", "actionThai", "actionTurkish",
                                                  "actionUkrainian"};
    // The help menu uses the entries with the suffix _menu where they exist; their counterparts
    // without it are expected in the main tool bar by toolBarsAndDocks().
    QTest::newRow("menuHelp") << QStringList{"actionHelp_menu", "actionContacts", "-", "actionCheck_Updates_menu", "actionReset", "-",
                                             "actionHome_menu", "actionAbout_Dorvu"};
}

// Compares one menu's entries with its row. The titles further down do not depend on the row and
// are simply compared again each time.
void TestMainWindowForm::menus()
{
    QFETCH(QStringList, entries);
    const QString name = QString::fromLatin1(QTest::currentDataTag());
    // QMenuBar is not a QMenu, so both are handled as QWidget, whose actions() is all that is
    // needed. A misspelt menu name gives null and is caught by the next check.
    QWidget *menu = name == QLatin1String("menubar") ? static_cast<QWidget *>(m_window->menuBar())
                                                      : m_window->findChild<QMenu *>(name);
    QVERIFY(menu);
    QCOMPARE(entryNames(menu->actions()), entries);
    // A menu that can be torn off would show an extra line at its top, so the long language list
    // is held to the plain form.
    QCOMPARE(formPart<QMenu>(m_window.get(), "menuLanguages")->isTearOffEnabled(), false);
    // The ampersand marks the letter for keyboard access and is part of the stored title, so it
    // has to be in the expected text.
    QCOMPARE(formPart<QMenu>(m_window.get(), "menuTasks")->title(), QStringLiteral("&Tasks"));
    QCOMPARE(formPart<QMenu>(m_window.get(), "menuOptions")->title(), QStringLiteral("&Options"));
    QCOMPARE(formPart<QMenu>(m_window.get(), "menuUtilities")->title(), QStringLiteral("&Utility Tools"));
    QCOMPARE(formPart<QMenu>(m_window.get(), "menuLanguages")->title(), QStringLiteral("&Languages"));
    QCOMPARE(formPart<QMenu>(m_window.get(), "menuHelp")->title(), QStringLiteral("&Help"));
    QCOMPARE(formPart<QMenu>(m_window.get(), "bttaskActions")->title(), QStringLiteral("BT Download"));
    QCOMPARE(formPart<QMenu>(m_window.get(), "bandwidthlimitActions")->title(), QStringLiteral("Bandwidth Limit Mode"));
}

// Pairs each key with the action that must receive it. These 38 rows are the 40 shortcuts of
// actions_data() without Ctrl+C and Ctrl+V, which hang on the search view. A new shortcut in the
// window needs a row in both tables.
void TestMainWindowForm::shortcutsReachTheirEntries_data()
{
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QString>("entry");
    // The key text is also the row's tag, so every key may appear only once here for the tags to
    // stay distinct.
    const auto row = [](const char *keys, const char *entry) {
        QTest::newRow(keys) << QKeySequence(QString::fromLatin1(keys)) << QString::fromLatin1(entry);
    };
    // Entries of the menu bar's menus.
    row("F1", "actionHelp_menu");
    row("F2", "actionShow_Search_Page");
    row("F11", "actionFull_Screen_menu");
    row("Ctrl+O", "actionOpen_Torrent_File_menu");
    row("Ctrl+U", "actionOpen_Torrent_Url");
    row("Ctrl+M", "actionOpen_MagnetUri_InfoHash");
    row("Ctrl+H", "actionHttp_Ftp");
    row("Ctrl+T", "actionCreate_Torrent");
    row("Alt+V", "actionWeb_Video_Download");
    row("Alt+S", "actionSettings_menu");
    // Entries of the main tool bar and of its drop-down buttons.
    row("F9", "actionStart");
    row("Pause", "actionPause");
    row("F10", "actionStop");
    row("Home", "actionHome");
    // Del and Home are keys that a table may also use itself. They are pressed with the focus on
    // the task table, so the rows show that the window's entries get them there.
    row("Del", "actionDelete");
    row("Ctrl+D", "actionDelete_Task_Files");
    row("Ctrl+Z", "actionDownload_Folder");
    // The language menu.
    row("Shift+A", "actionArabic");
    row("Shift+C", "actionChinese");
    row("Ctrl+Shift+D", "actionDanish");
    row("Shift+D", "actionDutch");
    row("Shift+E", "actionEnglish");
    row("Ctrl+Shift+F", "actionFinnish");
    row("Shift+F", "actionFrench");
    row("Shift+G", "actionGerman");
    row("Ctrl+Shift+G", "actionGreek");
    row("Shift+I", "actionItalian");
    row("Shift+J", "actionJapanese");
    row("Shift+K", "actionKorean");
    row("Shift+N", "actionNorwegian");
    row("Ctrl+Shift+P", "actionPolish");
    row("Shift+P", "actionPortuguese");
    row("Shift+R", "actionRussian");
    row("Shift+S", "actionSpanish");
    row("Ctrl+Shift+S", "actionSwedish");
    row("Ctrl+Shift+T", "actionThai");
    row("Shift+T", "actionTurkish");
    row("Shift+U", "actionUkrainian");
}

// A key reaches exactly its own entry while the window is active: no twin, hidden menu or second
// entry with the same keys takes it, and none makes it ambiguous (which would trigger nothing).
void TestMainWindowForm::shortcutsReachTheirEntries()
{
    QFETCH(QKeySequence, keys);
    QFETCH(QString, entry);
    MainWindow &w = *m_window;
    // Declared before the scope guard below. Locals are destroyed in reverse order, so the guard
    // still finds a living filter when it takes it off the actions.
    ShortcutCatcher catcher;
    // Searches all levels, so actions owned by menus and nested widgets are watched too and a
    // second taker of the same key cannot stay hidden. The list is kept, so the same actions are
    // released afterwards.
    const QList<QAction *> actions = w.findChildren<QAction *>();
    for (QAction *action : actions)
        action->installEventFilter(&catcher);
    // The other cases look at the window unshown, as it is built.
    const auto restore = qScopeGuard([&] {
        // Runs on every way out, also when a check fails and returns early; otherwise the
        // remaining rows would start with old filters and a visible window.
        for (QAction *action : actions)
            action->removeEventFilter(&catcher);
        w.hide();
    });
    // Shortcuts are matched only for the active window, so an unshown window would let every key
    // go unanswered. The wait after activation is needed because the window system grants it with
    // a delay.
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // Keys go to the task table, where the user's focus is after picking a task.
    QWidget *table = formPart<QTableWidget>(&w, "maindownloads_tableWidget");
    table->setFocus();
    // A QKeySequence can hold several strokes; the rows each have one, so the first is the whole
    // shortcut. It is split into key and modifiers because the click takes them separately, for
    // example Key_D with Ctrl and Shift.
    const QKeyCombination key = keys[0];
    QTest::keyClick(table, key.key(), key.keyboardModifiers());
    // Returns from the case when the count is wrong, so the following lines never read from an
    // empty list.
    QCOMPARE(catcher.hits.size(), 1);
    QCOMPARE(catcher.hits.first().action, entry);
    QVERIFY(!catcher.hits.first().ambiguous);
}

// Covers the three tool bars, the entries of the main one and the two docks on the left.
void TestMainWindowForm::toolBarsAndDocks()
{
    MainWindow &w = *m_window;
    // Only direct children of the window, in the order of their creation, which the list of names
    // below relies on.
    const QList<QToolBar *> bars = w.findChildren<QToolBar *>(Qt::FindDirectChildrenOnly);
    QStringList barNames;
    for (QToolBar *bar : bars)
        barNames << bar->objectName();
    QCOMPARE(barNames, (QStringList{"mainToolBar", "search_toolbar", "speedgui_toolbar"}));
    QCOMPARE(formPart<QToolBar>(&w, "mainToolBar")->windowTitle(), QStringLiteral("Main Toolbar"));
    QCOMPARE(formPart<QToolBar>(&w, "search_toolbar")->windowTitle(), QStringLiteral("Search Bar"));
    QCOMPARE(formPart<QToolBar>(&w, "speedgui_toolbar")->windowTitle(), QStringLiteral("Speed Display Panel"));
    for (QToolBar *bar : bars)
        QCOMPARE(w.toolBarArea(bar), Qt::TopToolBarArea);
    QCOMPARE(formPart<QToolBar>(&w, "mainToolBar")->iconSize(), QSize(28, 28));
    QCOMPARE(formPart<QToolBar>(&w, "search_toolbar")->iconSize(), QSize(16, 16));
    QCOMPARE(formPart<QToolBar>(&w, "mainToolBar")->toolButtonStyle(), Qt::ToolButtonIconOnly);
    // The window's own icon size is a separate value; the main and the search bar each override
    // it, with 28 and 16 pixels.
    QCOMPARE(w.iconSize(), QSize(32, 32));

    // The form's entries, with the drop-down buttons the constructor put between them.
    const QHash<QWidget *, QString> dropDowns{{formPart<QToolButton>(&w, "newTaskButton"), QStringLiteral("newTask")},
                                              {formPart<QToolButton>(&w, "deleteTaskButton"), QStringLiteral("deleteTask")},
                                              {formPart<QToolButton>(&w, "foldersButton"), QStringLiteral("folders")},
                                              {formPart<QToolButton>(&w, "toolsButton"), QStringLiteral("tools")}};
    QStringList entries;
    for (QAction *action : formPart<QToolBar>(&w, "mainToolBar")->actions()) {
        // A tool bar creates a button for plain actions as well, so having a widget says nothing
        // by itself. Only a QWidgetAction marks a widget that was inserted as such. One that is
        // not among the four known buttons is listed as a question mark and fails the comparison.
        if (QWidget *button = formPart<QToolBar>(&w, "mainToolBar")->widgetForAction(action); button && qobject_cast<QWidgetAction *>(action))
            entries << dropDowns.value(button, QStringLiteral("?"));
        else
            entries << entryNames({action});
    }
    // The mixed list proves where the drop-down buttons stand among the form's entries, for
    // example newTask before the first action and deleteTask directly after actionStop.
    QCOMPARE(entries, (QStringList{"newTask", "actionOpen_Torrent_File", "-", "actionStart", "actionPause", "actionStop", "deleteTask",
                                   "-", "folders", "tools", "actionFull_Screen", "actionSettings", "-", "actionHelp",
                                   "actionCheck_Updates", "actionHome"}));

    QCOMPARE(formPart<QDockWidget>(&w, "main_dockWidget")->windowTitle(), QStringLiteral("Tasks"));
    QCOMPARE(formPart<QDockWidget>(&w, "utilities_dockWidget")->windowTitle(), QStringLiteral("Utility Tools"));
    QCOMPARE(w.dockWidgetArea(formPart<QDockWidget>(&w, "main_dockWidget")), Qt::LeftDockWidgetArea);
    QCOMPARE(w.dockWidgetArea(formPart<QDockWidget>(&w, "utilities_dockWidget")), Qt::LeftDockWidgetArea);
    // Movable is the only feature, so the dock offers neither closing nor floating.
    QCOMPARE(formPart<QDockWidget>(&w, "main_dockWidget")->features(), QDockWidget::DockWidgetMovable);
    QCOMPARE(formPart<QDockWidget>(&w, "main_dockWidget")->maximumSize(), QSize(400, 524287));
    // The call lists the other docks that share the tab area and leaves out the one asked for, so
    // two docks tabbed together give a list of one.
    QCOMPARE(w.tabifiedDockWidgets(formPart<QDockWidget>(&w, "main_dockWidget")), QList<QDockWidget *>{formPart<QDockWidget>(&w, "utilities_dockWidget")});
    // With a title bar widget set, Qt does not draw its own. The dock's windowTitle() checked
    // above is still kept and serves as the caption of its tab.
    QCOMPARE(formPart<QDockWidget>(&w, "main_dockWidget")->titleBarWidget(), formPart<QWidget>(&w, "foldtoolbox_tasks_widget"));
    QCOMPARE(formPart<QDockWidget>(&w, "utilities_dockWidget")->titleBarWidget(), formPart<QWidget>(&w, "foldtoolbox_utilities_widget"));
}

// Compares tool tip, way of opening and menu of each drop-down button. The actions are the same
// objects that the menus use, so names are enough to compare them.
void TestMainWindowForm::dropDownButtons()
{
    MainWindow &w = *m_window;
    // The checks inside return only from this lambda. A failure is recorded for the case, yet the
    // calls after it still run, and a null button is never used.
    const auto check = [](QToolButton *button, const QString &toolTip, const QStringList &entries) {
        QVERIFY(button);
        QCOMPARE(button->toolTip(), toolTip);
        // InstantPopup opens the menu with a plain click, so the button needs no action of its
        // own.
        QCOMPARE(button->popupMode(), QToolButton::InstantPopup);
        QCOMPARE(entryNames(button->menu()->actions()), entries);
    };
    const auto button = [&w](const char *name) { return formPart<QToolButton>(&w, name); };
    for (const char *name : {"newTaskButton", "deleteTaskButton", "foldersButton", "toolsButton", "searchKindButton"})
        QVERIFY(!button(name)->icon().isNull());
    check(button("newTaskButton"), "New Task", {"actionOpen_Torrent_File_menu", "actionOpen_Torrent_Url", "actionOpen_MagnetUri_InfoHash", "-",
                                        "actionWeb_Video_Download", "actionHttp_Ftp", "actionWeb_Image_Download", "-", "actionCapture_Media",
                                        "actionCreate_Torrent"});
    check(button("deleteTaskButton"), "Delete Task", {"actionDelete", "actionDelete_Task_Files"});
    check(button("foldersButton"), "Folders", {"actionDownload_Folder", "-", "actionMyRecentDocumentsFolder", "actionMyDocumentsFolder",
                                       "actionDesktopFolder"});
    // The order is not that of menuUtilities: here the video download comes before the image
    // download, there it comes after.
    check(button("toolsButton"), "Utility Tools", {"actionCapture_Media", "actionWeb_Video_Download", "actionWeb_Image_Download",
                                           "actionPlay_Media", "actionVerify_Hash", "actionConvert_Media"});
    check(formPart<QToolButton>(&w, "bandwidthButton"), "Bandwidth Limit Mode", {"actionBandwidth_Limit_Low", "actionBandwidth_Limit_Medium",
                                                      "actionBandwidth_Limit_High", "actionBandwidth_Limit_Auto"});
    // Compared outside the helper, since only the entries of this button are of interest here. The
    // first three are the checkable search kinds, the last one is not checkable.
    QCOMPARE(entryNames(button("searchKindButton")->menu()->actions()),
             (QStringList{"actionSearch_BT", "actionSearch_Web_Video", "actionSearch_Music", "actionSearch_More_Online"}));
    // The button has to be the last item of the search bar. The field it belongs to is the first
    // one, as constructedState() checks.
    QVERIFY(formPart<QToolBar>(&w, "search_toolbar")->widgetForAction(formPart<QToolBar>(&w, "search_toolbar")->actions().last()) == button("searchKindButton"));
}

// Captions and widths belong together by index, so both lists of a row must have the same length.
// The tag is the table's object name.
void TestMainWindowForm::tableColumns_data()
{
    QTest::addColumn<QStringList>("headers");
    QTest::addColumn<QList<int>>("widths");
    // Kept as an int and cast back and forth, so the column needs no registered type for the enum.
    QTest::addColumn<int>("selectionMode");
    // The task table and the connections table allow several selected rows; the file and peer
    // tables allow one.
    QTest::newRow("maindownloads_tableWidget")
        << QStringList{"Status", "Task Name", "Size", "Completion Progress", "Download", "Upload", "Sources", "Type", "Queue",
                       "Time Left", "Time Elapsed", "Creation Time"}
        << QList<int>{95, 190, 70, 160, 90, 90, 70, 60, 50, 90, 90, 160} << int(QAbstractItemView::ExtendedSelection);
    QTest::newRow("taskinfo_bt_files_tableWidget") << QStringList{"Status", "Saved File Name", "Size", "Progress", "Priority", "Preview"}
                                                   << QList<int>{70, 230, 70, 140, 70, 70} << int(QAbstractItemView::SingleSelection);
    QTest::newRow("taskinfo_bt_peers_tableWidget")
        << QStringList{"Peer IP Address", "Peer Status", "Peer Type", "Peer Client", "Peer Source", "Peer Progress", "Download Rate",
                       "Upload Rate", "Downloaded", "Uploaded", "Download Limit", "Upload Limit"}
        << QList<int>{140, 100, 60, 100, 80, 140, 90, 90, 80, 80, 90, 90} << int(QAbstractItemView::SingleSelection);
    QTest::newRow("taskinfo_httpftp_connections_tableWidget") << QStringList{"Status", "Size", "Source URLs", "Download", "Progress"}
                                                              << QList<int>{70, 70, 230, 70, 200}
                                                              << int(QAbstractItemView::ExtendedSelection);
}

// Compares captions, widths and behaviour of one table. The widths are computed partly from the
// font in use, so the case does not depend on one particular font.
void TestMainWindowForm::tableColumns()
{
    QFETCH(QStringList, headers);
    QFETCH(QList<int>, widths);
    QFETCH(int, selectionMode);
    auto *table = m_window->findChild<QTableWidget *>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(table);
    // One column more than captions: the last one has an empty header.
    QCOMPARE(table->columnCount(), headers.size() + 1);
    for (int column = 0; column < headers.size(); ++column)
        QCOMPARE(table->horizontalHeaderItem(column)->text(), headers.at(column));
    // The spare column must have a real header item with an empty text. Without an item Qt would
    // show the column's number as its header.
    QVERIFY(table->horizontalHeaderItem(headers.size()));
    QVERIFY(table->horizontalHeaderItem(headers.size())->text().isEmpty());
    // The given width, unless the header's words need more room than that.
    const QHeaderView *header = table->horizontalHeader();
    // Twice the margin, because the style leaves that space on both sides of the text. The header
    // is passed so that its own style and settings apply.
    const int margins = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    // The task table's state and size columns also grow to their rows' words (judged by the shell's test).
    const bool tasks = table == formPart<QTableWidget>(m_window.get(), "maindownloads_tableWidget");
    for (int column = 0; column < widths.size(); ++column) {
        // The wider of the two wins. A column given 60 pixels whose caption measures 70 with a
        // margin of 4 must be 70 + 8 = 78 wide; with a caption of 40 it stays at 60.
        const int given = std::max(widths.at(column), header->fontMetrics().horizontalAdvance(headers.at(column)) + margins);
        // These two columns may have grown beyond the computed width, so it is only a lower limit
        // for them. All other columns must match exactly.
        if (tasks && (column == EkTaskRowDoc::StatusColumn || column == EkTaskRowDoc::SizeColumn))
            QVERIFY2(table->columnWidth(column) >= given, qPrintable(headers.at(column)));
        else
            QCOMPARE(table->columnWidth(column), given);
    }
    // While the table is unshown its header is not visible either, which is accepted; a visible
    // table without its header is not.
    QVERIFY(table->horizontalHeader()->isVisible() || !table->isVisible());
    // The last column takes up the free space. Since that is the spare one without a caption, the
    // captioned columns keep the widths compared above.
    QVERIFY(table->horizontalHeader()->stretchLastSection());
    QCOMPARE(int(table->selectionMode()), selectionMode);
    QCOMPARE(table->selectionBehavior(), QAbstractItemView::SelectRows);
    // The narrowest width to which a column can be dragged.
    QCOMPARE(table->horizontalHeader()->minimumSectionSize(), 22);
    QCOMPARE(table->verticalHeader()->defaultSectionSize(), 20);
    // The connections table is left out of this check, so the case makes no statement about
    // whether its cells can be edited.
    if (table != formPart<QTableWidget>(m_window.get(), "taskinfo_httpftp_connections_tableWidget"))
        QCOMPARE(table->editTriggers(), QAbstractItemView::NoEditTriggers);
}

// Checks the library's tree and its two buttons, then sends a language change to see that the
// headers come out right again.
void TestMainWindowForm::libraryTree()
{
    QTreeWidget *tree = formPart<QTreeWidget>(m_window.get(), "mylibrary_treeWidget");
    QCOMPARE(tree->columnCount(), 4);
    const QStringList headers{"Category", "Size", "Date Modified", "Description"};
    for (int column = 0; column < 4; ++column)
        QCOMPARE(tree->headerItem()->text(column), headers.at(column));
    QVERIFY(tree->isSortingEnabled());
    // Items can be dropped onto the tree but not dragged out of it.
    QCOMPARE(tree->dragDropMode(), QAbstractItemView::DropOnly);
    // With this policy the tree emits a signal for the context menu and shows none by itself.
    QCOMPARE(tree->contextMenuPolicy(), Qt::CustomContextMenu);
    QCOMPARE(tree->header()->defaultSectionSize(), 150);
    QCOMPARE(formPart<QPushButton>(m_window.get(), "add_library_pushButton")->text(), QStringLiteral("Add"));
    QCOMPARE(formPart<QPushButton>(m_window.get(), "remove_library_pushButton")->text(), QStringLiteral("Remove"));

    // A language change retranslates the headers but keeps "Category".
    QEvent languageChange(QEvent::LanguageChange);
    // sendEvent() delivers at once, so the headers can be read on the next line without running
    // the event loop. The event may live on the stack for the same reason.
    QCoreApplication::sendEvent(m_window.get(), &languageChange);
    QCOMPARE(tree->headerItem()->text(0), QStringLiteral("Category"));
    QCOMPARE(tree->headerItem()->text(3), QStringLiteral("Description"));
}

// Each row names a page, a caption and, where there is one, the label that shows the value.
// Captions repeat within a page: "Downloaded:" occurs three times on the BitTorrent page, alone
// and with two different value labels.
void TestMainWindowForm::paneCaptions_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("value"); // the value label beside it, or empty
    const auto row = [](const char *page, const char *caption, const char *value) {
        // The tag is made of all three parts, because the caption alone, or page and caption,
        // would not be unique.
        const QByteArray tag = QByteArray(page) + ' ' + caption + ' ' + value;
        QTest::newRow(tag.constData()) << QString::fromLatin1(page) << QString::fromUtf8(caption) << QString::fromLatin1(value);
    };
    // An empty third part asks only that the caption exists on its page; no label is looked up for
    // it.
    row("taskinfo_bt_stackedPage", "Downloaded:", "");
    row("taskinfo_bt_stackedPage", "Availability:", "");
    row("taskinfo_bt_stackedPage", "Distributed Copies:", "taskinfo_bt_copies_label");
    row("taskinfo_bt_stackedPage", "Download Limit:", "");
    row("taskinfo_bt_stackedPage", "Upload Limit:", "");
    row("taskinfo_bt_stackedPage", "Share Ratio:", "");
    row("taskinfo_bt_stackedPage", "Save Path:", "taskinfo_bt_savepath_label");
    row("taskinfo_bt_stackedPage", "Page:", "taskinfo_bt_pagenav_totalfilepageno_label");
    row("taskinfo_bt_stackedPage", "State:", "taskinfo_bt_state_label");
    row("taskinfo_bt_stackedPage", "Download Rate:", "taskinfo_bt_downloadrate_label");
    row("taskinfo_bt_stackedPage", "Downloaded:", "taskinfo_bt_downloaded_label");
    row("taskinfo_bt_stackedPage", "Connections:", "taskinfo_bt_numberofconnections_label");
    row("taskinfo_bt_stackedPage", "Active Time:", "taskinfo_bt_activetime_label");
    row("taskinfo_bt_stackedPage", "Backup Trackers:", "taskinfo_bt_backuptrackers_label");
    row("taskinfo_bt_stackedPage", "Total Size:", "taskinfo_bt_totalsize_label");
    row("taskinfo_bt_stackedPage", "Upload Rate:", "taskinfo_bt_uploadrate_label");
    row("taskinfo_bt_stackedPage", "Uploaded:", "taskinfo_bt_uploaded_label");
    row("taskinfo_bt_stackedPage", "Seeds:", "taskinfo_bt_seeds_label");
    row("taskinfo_bt_stackedPage", "Seeding Time:", "taskinfo_bt_seedingtime_label");
    row("taskinfo_bt_stackedPage", "Next Announce:", "taskinfo_bt_nextannounce_label");
    row("taskinfo_bt_stackedPage", "Download Size:", "taskinfo_bt_downloadsize_label");
    row("taskinfo_bt_stackedPage", "Corrupted:", "taskinfo_bt_corrupted_label");
    row("taskinfo_bt_stackedPage", "Wasted:", "taskinfo_bt_wasted_label");
    row("taskinfo_bt_stackedPage", "Peers:", "taskinfo_bt_peers_label");
    row("taskinfo_bt_stackedPage", "Private Torrent:", "taskinfo_bt_privatetorrent_label");
    row("taskinfo_bt_stackedPage", "Current Tracker:", "taskinfo_bt_currenttracker_label");
    // From here on the captions repeat those of the current task, and only the value labels, with
    // global in their names, tell the rows apart.
    row("taskinfo_bt_stackedPage", "Download Rate:", "taskinfo_bt_globaldownloadrate_label");
    row("taskinfo_bt_stackedPage", "Downloaded:", "taskinfo_bt_globaldownloaded_label");
    row("taskinfo_bt_stackedPage", "Listening Port:", "taskinfo_bt_globallisteningport_label");
    row("taskinfo_bt_stackedPage", "Cache Size:", "taskinfo_bt_globalcachesize_label");
    row("taskinfo_bt_stackedPage", "Upload Rate:", "taskinfo_bt_globaluploadrate_label");
    row("taskinfo_bt_stackedPage", "Uploaded:", "taskinfo_bt_globaluploaded_label");
    row("taskinfo_bt_stackedPage", "Active DHT Nodes:", "taskinfo_bt_globalactivedhtnodes_label");
    row("taskinfo_bt_stackedPage", "Read Cache Hits:", "taskinfo_bt_globalreadcachehits_label");
    row("taskinfo_bt_stackedPage", "Corrupted:", "taskinfo_bt_globalcorrupted_label");
    row("taskinfo_bt_stackedPage", "Wasted:", "taskinfo_bt_globalwasted_label");
    row("taskinfo_bt_stackedPage", "Number of Connections:", "taskinfo_bt_globalnumberofconnections_label");
    row("taskinfo_bt_stackedPage", "Write Cache Hits:", "taskinfo_bt_globalwritecachehits_label");
    row("taskinfo_httpftp_stackedPage", "File Name:", "taskinfo_httpftp_filename_label");
    row("taskinfo_httpftp_stackedPage", "Preview:", "");
    row("taskinfo_httpftp_stackedPage", "File SHA-1 Hash:", "taskinfo_httpftp_sha1hash_label");
    row("taskinfo_httpftp_stackedPage", "URL Host Location:", "");
    row("taskinfo_httpftp_stackedPage", "Downloaded:", "");
    row("taskinfo_httpftp_stackedPage", "Save Path:", "taskinfo_httpftp_savepath_label");
    row("loading_stackedPage", "Loading...", "");
}

// Finds all labels with the caption's text on the page and then asks whether the value label has
// one of them as a neighbour.
void TestMainWindowForm::paneCaptions()
{
    QFETCH(QString, page);
    QFETCH(QString, caption);
    QFETCH(QString, value);
    // Captions are found by what they say on their page, not by the names the form gives them.
    QList<QLabel *> captions;
    // All matches are collected, since the first label found may belong to another group with the
    // same caption.
    for (QLabel *label : formPart<QWidget>(m_window.get(), page.toLatin1().constData())->findChildren<QLabel *>())
        if (label->text() == caption)
            captions.append(label);
    QVERIFY2(!captions.isEmpty(), qPrintable(caption));
    // Nothing more to compare; returning here counts as a pass, as the caption was found.
    if (value.isEmpty())
        return;
    auto *valueLabel = formPart<QLabel>(m_window.get(), value.toLatin1().constData());
    // Three dots are the content before a value has been filled in, so this check depends on no
    // task having been shown so far.
    QCOMPARE(valueLabel->text(), QStringLiteral("..."));
    // The colour is read for the active state explicitly. The unshown window is not active, and a
    // lookup for the current state could take another group of the palette.
    QCOMPARE(valueLabel->palette().color(QPalette::Active, QPalette::WindowText), QColor(0, 85, 0));
    // The value sits beside one of the captions that say it.
    const bool beside = std::any_of(captions.cbegin(), captions.cend(), [valueLabel](QLabel *label) {
        // Beside means having the same parent widget. For "Downloaded:" in the statistics, the
        // caption in the group of the current task does not count for the global value, because
        // its parent is another one.
        return label->parentWidget() == valueLabel->parentWidget();
    });
    QVERIFY(beside);
}

// Fixed texts, ranges and start values of the controls in the lower pane and of the buttons in the
// left panel.
void TestMainWindowForm::paneControls()
{
    MainWindow &w = *m_window;
    const QStringList btTabs{"General", "Peers", "User Comments", "Statistics"};
    // The count is compared first, so that the loop covers every tab and a surplus one is noticed.
    QCOMPARE(formPart<QTabWidget>(&w, "taskinfo_bt_tabWidget")->count(), 4);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(formPart<QTabWidget>(&w, "taskinfo_bt_tabWidget")->tabText(i), btTabs.at(i));
    QCOMPARE(formPart<QTabWidget>(&w, "taskinfo_httpftp_tabWidget")->count(), 2);
    QCOMPARE(formPart<QTabWidget>(&w, "taskinfo_httpftp_tabWidget")->tabText(0), QStringLiteral("General"));
    QCOMPARE(formPart<QTabWidget>(&w, "taskinfo_httpftp_tabWidget")->tabText(1), QStringLiteral("User Comments"));
    QCOMPARE(formPart<QTabWidget>(&w, "taskinfo_bt_tabWidget")->tabPosition(), QTabWidget::South);
    QCOMPARE(formPart<QGroupBox>(&w, "taskinfo_bt_currenttaskstat_groupBox")->title(), QStringLiteral("Current Task"));
    QCOMPARE(formPart<QGroupBox>(&w, "taskinfo_bt_globalstat_groupBox")->title(), QStringLiteral("Global Statistics"));

    // Limits start unlimited; the share ratio at its minimum shows the infinity sign.
    for (QSlider *slider : {formPart<QSlider>(&w, "taskinfo_bt_downloadlimit_horizontalSlider"), formPart<QSlider>(&w, "taskinfo_bt_uploadlimit_horizontalSlider")}) {
        // The slider goes from 5 to 1005 in steps of 5, which makes (1005 - 5) / 5 = 200 steps. It
        // starts at the top end, and the labels checked below show that as "Unlimited".
        QCOMPARE(slider->minimum(), 5);
        QCOMPARE(slider->maximum(), 1005);
        QCOMPARE(slider->value(), 1005);
        QCOMPARE(slider->singleStep(), 5);
    }
    QCOMPARE(formPart<QLabel>(&w, "taskinfo_bt_downloadlimitvalue_label")->text(), QStringLiteral("Unlimited"));
    QCOMPARE(formPart<QLabel>(&w, "taskinfo_bt_uploadlimitvalue_label")->text(), QStringLiteral("Unlimited"));
    QCOMPARE(formPart<QSpinBox>(&w, "taskinfo_bt_shareratio_spinBox")->maximum(), 9999);
    QCOMPARE(formPart<QSpinBox>(&w, "taskinfo_bt_shareratio_spinBox")->value(), 0);
    // The sign replaces number and suffix together: a spin box shows its special text when the
    // value equals the minimum, so the value 0 reads as infinity and not as "0%".
    QCOMPARE(formPart<QSpinBox>(&w, "taskinfo_bt_shareratio_spinBox")->text(), QString::fromUtf8("∞"));
    QCOMPARE(formPart<QSpinBox>(&w, "taskinfo_bt_shareratio_spinBox")->suffix(), QStringLiteral("%"));
    QCOMPARE(formPart<QCheckBox>(&w, "taskinfo_bt_superseeding_checkBox")->text(), QStringLiteral("Enable Super Seeding"));
    QCOMPARE(formPart<QCheckBox>(&w, "taskinfo_bt_files_selectall_checkBox")->text(), QStringLiteral("Select All"));

    // Page numbers 1 to 99999.
    const QValidator *validator = formPart<QLineEdit>(&w, "taskinfo_bt_pagenav_pageno_lineEdit")->validator();
    QVERIFY(validator);
    // validate() takes text and position by reference and may change them, so both have to be
    // variables.
    QString text = QStringLiteral("0");
    int pos = 0;
    // Anything but Acceptable will do: a validator may call such text invalid or merely
    // unfinished, and in neither case is it a finished entry.
    QVERIFY(validator->validate(text, pos) != QValidator::Acceptable);
    text = QStringLiteral("99999");
    QCOMPARE(validator->validate(text, pos), QValidator::Acceptable);
    text = QStringLiteral("100000");
    // One digit more than the upper limit. Together with 99999 above this fixes the limit exactly.
    QVERIFY(validator->validate(text, pos) != QValidator::Acceptable);

    // Left-panel buttons: texts, and the constructor's choice of checked buttons.
    const QStringList texts{"All Tasks", "Downloading", "Completed", "Sharing"};
    // Compared before the loop, so that at(i) stays within the list.
    QCOMPARE(w.toolBox()->taskFilterButtons().size(), 4);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(w.toolBox()->taskFilterButtons().at(i)->text(), texts.at(i));
    // Compares the buttons themselves and their order: search, favourites, library.
    QCOMPARE(w.toolBox()->resourceButtons(), (QVector<QCommandLinkButton *>{formPart<QCommandLinkButton>(&w, "search_commandLinkButton"), formPart<QCommandLinkButton>(&w, "favorites_commandLinkButton"),
                                                                formPart<QCommandLinkButton>(&w, "mylibrary_commandLinkButton")}));
    // Two buttons are checked at the same time, one among the task filters and one among the
    // resources; choosing one in the first group leaves the other group as it is.
    QVERIFY(formPart<QCommandLinkButton>(&w, "alltasks_commandLinkButton")->isChecked());
    QVERIFY(formPart<QCommandLinkButton>(&w, "search_commandLinkButton")->isChecked());
    QCOMPARE(formPart<QCommandLinkButton>(&w, "favorites_commandLinkButton")->statusTip(), QStringLiteral("Popular Downloads"));
}

void TestMainWindowForm::readyWhenConstructed()
{
    // What callers rely on once the constructor has returned: the engine, a running supervisor that
    // has every command posted before it existed, the task gate and the link hand-over.
    MainWindow &w = *m_window;
    QVERIFY(w.downloadManager());
    // The supervisor must exist and its thread must already run; the second half is only evaluated
    // when the first holds.
    QVERIFY(w.supervisor() && w.supervisor()->isRunning());
    // The call hands over whatever is still waiting. An empty result shows that nothing was left
    // behind when the supervisor took over.
    QVERIFY(w.takePendingCommands().isEmpty());
    QVERIFY(w.taskTable() && w.taskLoader() && w.taskCommands());
    QCOMPARE(w.taskTable()->table(), formPart<QTableWidget>(&w, "maindownloads_tableWidget"));
    const auto *ipc = w.findChild<EkIpcServer *>();
    // Finding the server is not enough: it has to be listening, or linkHandOverReachesWindow()
    // would have nobody to send to.
    QVERIFY(ipc && ipc->isListening());
    QVERIFY(w.findChild<EkOpenLinkGui *>() && w.taskRecords());
}

// Lists actions that must be enabled right after construction. All rows say true; the column
// exists so that a row with false can demand a disabled action.
void TestMainWindowForm::pendingEntries_data()
{
    QTest::addColumn<bool>("usable");
    // Entries whose work the program has.
    for (const char *name : {"actionStart", "actionPause", "actionStop", "actionDelete", "actionDelete_Task_Files",
                             "actionStart_All", "actionPause_All", "actionStop_All", "actionExit", "actionAbout_Dorvu",
                             "actionFull_Screen", "actionCheck_Updates", "actionDownload_Folder", "actionCapture_Media",
                             "actionWeb_Image_Download", "actionWeb_Video_Download", "actionConvert_Media",
                             "actionRemove_Nonexistent_Tasks", "actionEnglish", "actionShow_Dorvu_2", "actionSettings",
                             "actionSettings_menu", "actionConfigure_IP_Filter", "actionCreate_Torrent",
                             "actionCreate_Torrent_quickmenu", "actionSchedule_Task", "actionOpen_Torrent_Url",
                             "actionOpen_MagnetUri_InfoHash", "actionHttp_Ftp", "actionHttp_Ftp_quickmenu",
                             "actionOpen_Torrent_File", "actionOpen_Torrent_File_menu", "actionOpen_Torrent_File_quickmenu",
                             "actionDownload_Task_Properties", "actionPlay_Media", "actionVerify_Hash", "actionExport_Torrent",
                             "actionConvert_to_MP4", "actionConvert_to_MP3", "actionConvert_to_iPhone_iPod_Video",
                             "actionAbort_Conversion"})
        QTest::newRow(name) << true;
    // The entries for the library's categories and files, held in a loop of their own but with the
    // same expectation.
    for (const char *name : {"actionAdd_Category", "actionAdd_File", "actionRemove", "actionOpen_File", "actionOpen_Folder"})
        QTest::newRow(name) << true;
    // The last two are the search view's copy and paste entries, which have to be usable from its
    // context menu.
    for (const char *name : {"actionShow_Search_Page", "actionSViewCopy", "actionSViewPaste"})
        QTest::newRow(name) << true;
}

void TestMainWindowForm::pendingEntries()
{
    QFETCH(bool, usable);
    // The action is looked up by the row's tag, so a renamed action shows up here as well as in
    // actions().
    auto *action = formPart<QAction>(m_window.get(), QTest::currentDataTag());
    QCOMPARE(action->isEnabled(), usable);
    // Disabled wherever it shows: menus, tool bars, the tray menu.
    for (QObject *widget : action->associatedObjects()) {
        // Of the widgets that show the action only tool buttons have an enabled state that follows
        // it. Menus and bars are skipped, as they stay enabled whatever their entries do.
        if (auto *button = qobject_cast<QToolButton *>(widget))
            QCOMPARE(button->isEnabled(), usable);
    }
}

void TestMainWindowForm::pendingToolBoxItems()
{
    // The tool box's items start the same work as the menu entries.
    MainWindow &w = *m_window;
    // Looks the six items up by name and asks only whether they are enabled; nothing is started.
    // Their captions are the business of toolBoxTexts().
    for (EkTBit *item : {formPart<EkTBit>(&w, "playMediaItem"), formPart<EkTBit>(&w, "verifyHashItem"), formPart<EkTBit>(&w, "captureMediaItem"), formPart<EkTBit>(&w, "downloadWebImagesItem"), formPart<EkTBit>(&w, "downloadWebVideoItem"), formPart<EkTBit>(&w, "convertMediaItem")})
        QVERIFY(item->isEnabled());
}

// A snapshot of the freshly built window: pages, splitter, web views, check marks, status bar,
// addresses and the places of the program's own widgets. It reads and changes nothing, but it
// needs the cases before it to have put their changes back.
void TestMainWindowForm::constructedState()
{
    MainWindow &w = *m_window;
    // Name and version come from the window's own record, so a new version number does not break
    // the case; only the blank between them is fixed.
    QCOMPARE(w.windowTitle(), w.programRecord().applicationName + QStringLiteral(" ") + w.programRecord().version);
    QCOMPARE(w.objectName(), QStringLiteral("MainWindow"));
    QVERIFY(w.acceptDrops());
    QVERIFY(w.downloadManager());
    // With no task chosen, the lower area shows the loading page.
    QCOMPARE(formPart<QStackedWidget>(&w, "bottom_stackedWidget")->currentWidget(), formPart<QWidget>(&w, "loading_stackedPage"));
    QCOMPARE(formPart<QStackedWidget>(&w, "top_stackedWidget")->currentIndex(), 0);
    QCOMPARE(formPart<QTabWidget>(&w, "taskinfo_bt_tabWidget")->currentIndex(), 0);

    // The two stacked areas share a splitter that never collapses a child.
    const QSplitter *splitter = formPart<QSplitter>(&w, "mainSplitter");
    QCOMPARE(splitter->orientation(), Qt::Vertical);
    QCOMPARE(splitter->widget(0), formPart<QStackedWidget>(&w, "top_stackedWidget"));
    QCOMPARE(splitter->widget(1), formPart<QStackedWidget>(&w, "bottom_stackedWidget"));
    QVERIFY(!splitter->childrenCollapsible());
    // The button for unfolding the panel takes no room while the panel is open.
    QCOMPARE(formPart<QToolButton>(&w, "unfoldtoolbox_toolButton")->width(), 0);

    // The web views sit first in their holders.
    WebView *favoritesView = formPart<WebView>(&w, "favorites_webView");
    WebView *searchView = formPart<WebView>(&w, "search_webView");
    // The pair type is spelt out because the two views and the page names must form one list of
    // equal elements for the loop; both views are held as QWidget.
    for (auto [view, page] : {std::pair<QWidget *, const char *>{favoritesView, "favorites_stackedPage"},
                              std::pair<QWidget *, const char *>{searchView, "search_stackedPage"}}) {
        // The view may sit at any depth inside its page, so ancestry is asked and not the direct
        // parent.
        QVERIFY(formPart<QWidget>(&w, page)->isAncestorOf(view));
        // Index 0 is the first place in the holder's layout. A view that is missing from the
        // layout would give -1 and fail as well.
        QCOMPARE(view->parentWidget()->layout()->indexOf(view), 0);
    }
    QCOMPARE(searchView->contextMenuPolicy(), Qt::ActionsContextMenu);
    // With the policy checked above, Qt builds the context menu from exactly these actions, so
    // this list is the menu in its order.
    QCOMPARE(searchView->actions(), (QList<QAction *>{formPart<QAction>(&w, "actionSViewCopy"), formPart<QAction>(&w, "actionSViewPaste")}));
    QCOMPARE(favoritesView->contextMenuPolicy(), Qt::NoContextMenu);

    // Check marks from the stored settings (nothing stored: all on), bandwidth mode automatic.
    QVERIFY(formPart<QAction>(&w, "actionRun_at_System_Startup")->isChecked());
    // True also when nothing is stored, so the case relies on initTestCase() writing no value for
    // these three options.
    QVERIFY(formPart<QAction>(&w, "actionMonitor_Clipboard")->isChecked());
    QVERIFY(formPart<QAction>(&w, "actionCompletion_Popup_Dialog")->isChecked());
    QVERIFY(formPart<QAction>(&w, "actionBandwidth_Limit_Auto")->isChecked());

    // Status bar: message, then the permanent widgets in order.
    QCOMPARE(formPart<QStatusBar>(&w, "statusbar")->currentMessage(), QStringLiteral("Ready"));
    QCOMPARE(formPart<QLabel>(&w, "downloadRateLabel")->text(), QStringLiteral("0 B/s"));
    QCOMPARE(formPart<QLabel>(&w, "uploadRateLabel")->text(), QStringLiteral("0 B/s"));
    QCOMPARE(formPart<QLabel>(&w, "downloadRateIconLabel")->toolTip(), QStringLiteral("Download Rate"));
    // A progress bar whose minimum and maximum are both 0 shows a busy indicator instead of a
    // percentage.
    QCOMPARE(formPart<QProgressBar>(&w, "statusProgressBar")->maximum(), 0);
    const QList<QWidget *> order{formPart<QProgressBar>(&w, "statusProgressBar"), formPart<QLabel>(&w, "encryptionLabel"), formPart<QLabel>(&w, "scheduleIconLabel"), formPart<QLabel>(&w, "scheduleTextLabel"),
                                 formPart<QLabel>(&w, "downloadRateIconLabel"), formPart<QLabel>(&w, "downloadRateLabel"), formPart<QLabel>(&w, "uploadRateIconLabel"), formPart<QLabel>(&w, "uploadRateLabel"),
                                 formPart<QToolButton>(&w, "bandwidthButton")};
    // The status bar's children in the order in which they were added. Other children may stand
    // between the expected ones, so positions are compared and not the whole list.
    const QList<QWidget *> permanent = formPart<QStatusBar>(&w, "statusbar")->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    // Starting at -1 lets the first widget sit at index 0. indexOf() also gives -1 for a widget
    // that is not a direct child, and as -1 is never greater than the last index, a missing widget
    // fails.
    int last = -1;
    for (QWidget *widget : order) {
        const int index = permanent.indexOf(widget);
        // Indexes such as 1, 3, 4 pass, as the order is kept; 1, 4, 3 fails at the third widget.
        QVERIFY(index > last);
        last = index;
    }

    // Search-page addresses under the maker's server and the data folder; the backup is taken first.
    const QString prefix = w.programRecord().homeUrl + QStringLiteral("/dvu/z_dvu_z/dorvu/views_pro_") + QString::number(w.programRecord().versionNumber);
    // The address is put together from the home address and the version number, both taken from
    // the window's record, so only the fixed parts of the path are spelt out.
    QCOMPARE(w.searchPage()->url(), prefix + QStringLiteral("/win/sview.dvur"));
    QCOMPARE(w.favoritesPageUrl(), prefix + QStringLiteral("/win/favorites.html"));
    QCOMPARE(w.commentPageUrl(), prefix + QStringLiteral("/win/comment.html"));
    QCOMPARE(w.searchPage()->path(), w.programRecord().dataDir + QStringLiteral("/views/sview.dvur"));
    // The second place to look, next to the program, while the regular copy lies under the data
    // folder.
    QCOMPARE(w.searchPage()->fallbackPath(), w.programRecord().applicationDir + QStringLiteral("/sview.dvur"));

    QVERIFY(w.findChild<EkIpcServer *>() && w.findChild<EkIpcServer *>()->isListening());

    // The program's own widgets in their holders.
    auto *const speedGraph = formPart<EkSpeedGui>(&w, "speedGui");
    auto *const searchField = formPart<EkToolbarSearch>(&w, "toolbarSearch");
    // Each bar must be the first item of its layout; comparing pointers shows that it is that very
    // widget and not another one of the same type.
    QCOMPARE(formPart<QHBoxLayout>(&w, "taskinfo_bt_downloaded_horizontalLayout")->itemAt(0)->widget(), formPart<EkSliceProgressBar>(&w, "btDownloadedBar"));
    QCOMPARE(formPart<QHBoxLayout>(&w, "taskinfo_bt_availability_horizontalLayout")->itemAt(0)->widget(), formPart<EkSliceProgressBar>(&w, "btAvailabilityBar"));
    QCOMPARE(formPart<QHBoxLayout>(&w, "taskinfo_httpftp_downloaded_horizontalLayout")->itemAt(0)->widget(), formPart<EkSliceProgressBar>(&w, "httpFtpDownloadedBar"));
    QCOMPARE(formPart<EkSliceProgressBar>(&w, "btDownloadedBar")->size(), QSize(652, 26));
    QCOMPARE(formPart<QToolBar>(&w, "speedgui_toolbar")->widgetForAction(formPart<QToolBar>(&w, "speedgui_toolbar")->actions().first()), speedGraph);
    // 5242880 is 5 * 1024 * 1024, the top of the scale at start. The cast matches the type of
    // maxRate(), because QCOMPARE wants the same type on both sides.
    QCOMPARE(speedGraph->maxRate(), qint64(5242880));
    QCOMPARE(formPart<QToolBar>(&w, "search_toolbar")->widgetForAction(formPart<QToolBar>(&w, "search_toolbar")->actions().first()), searchField);
    QVERIFY(!searchField->isEnabled());
    QCOMPARE(searchField->maximumWidth(), 160);
    QVERIFY(formPart<QDockWidget>(&w, "main_dockWidget")->isAncestorOf(formPart<QWidget>(&w, "toolBoxMain")));
    QVERIFY(formPart<QDockWidget>(&w, "utilities_dockWidget")->isAncestorOf(formPart<QWidget>(&w, "toolBoxTools")));
    // Two steps up: the first parent is the holder of the buttons, the second the box itself.
    // Another widget put in between would break this check.
    QCOMPARE(formPart<QCommandLinkButton>(&w, "alltasks_commandLinkButton")->parentWidget()->parentWidget(), formPart<EkTBb>(&w, "tasksBox"));
    QCOMPARE(formPart<QCommandLinkButton>(&w, "mylibrary_commandLinkButton")->parentWidget()->parentWidget(), formPart<EkTBb>(&w, "resourcesBox"));
}

// The captions are read from the action of each item. For the three boxes that is the item in the
// title bar, for the tools the item in the list.
void TestMainWindowForm::toolBoxTexts()
{
    MainWindow &w = *m_window;
    const QList<std::pair<EkTBit *, const char *>> items{
        {formPart<EkTBb>(&w, "tasksBox")->titleBar()->item(), "Tasks"},
        {formPart<EkTBb>(&w, "resourcesBox")->titleBar()->item(), "Resources"},
        {formPart<EkTBb>(&w, "toolsBox")->titleBar()->item(), "Utility Tools"},
        {formPart<EkTBit>(&w, "captureMediaItem"), "Capture Audio/Video"},
        {formPart<EkTBit>(&w, "downloadWebImagesItem"), "Download Web Images"},
        {formPart<EkTBit>(&w, "downloadWebVideoItem"), "Download Video"},
        {formPart<EkTBit>(&w, "playMediaItem"), "Play MP4/FLV Video"},
        {formPart<EkTBit>(&w, "verifyHashItem"), "Verify File Integrity"},
        {formPart<EkTBit>(&w, "convertMediaItem"), "Convert Audio/Video"},
    };
    // The structured binding names both halves of the pair. The texts are plain ASCII, so Latin-1
    // is enough.
    for (const auto &[item, text] : items)
        QCOMPARE(item->action()->text(), QString::fromLatin1(text));
    // The utility items sit in the tools box.
    for (EkTBit *item : {formPart<EkTBit>(&w, "captureMediaItem"), formPart<EkTBit>(&w, "convertMediaItem")})
        QVERIFY(formPart<EkTBb>(&w, "toolsBox")->isAncestorOf(item));
}

// Each row gives the screen, the stored window rectangle and the result. A null rectangle stands
// for nothing stored.
void TestMainWindowForm::startGeometry_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QRect>("stored");
    QTest::addColumn<QRect>("expected");
    // Four fifths of the screen, centred: 1280 * 0.8 = 1024 and 1024 * 0.8 = 819.2, cut to 819.
    // The margins are (1280 - 1024) / 2 = 128 and (1024 - 819) / 2 = 102.5, cut to 102.
    QTest::newRow("first start") << QRect(0, 0, 1280, 1024) << QRect() << QRect(128, 102, 1024, 819);
    // Shows that fractions are cut and not rounded: 1366 * 0.8 = 1092.8 gives 1092, and the left
    // edge follows from that as (1366 - 1092) / 2 = 137.
    QTest::newRow("first start, odd sizes") << QRect(0, 0, 1366, 768) << QRect() << QRect(137, 77, 1092, 614);
    // Four fifths of 600 would be 480, so the lower limit of 550 applies. The window is centred
    // with the raised height: (600 - 550) / 2 = 25.
    QTest::newRow("low screen: at least 550 high") << QRect(0, 0, 800, 600) << QRect() << QRect(80, 25, 640, 550);
    // Just at the limit: 687 * 0.8 = 549.6, which ends up as 550, and (687 - 550) / 2 = 68.5 is
    // cut to 68.
    QTest::newRow("exactly 550") << QRect(0, 0, 1000, 687) << QRect() << QRect(100, 68, 800, 550);
    // The stored size is used as it is, while the stored position 5, 7 is dropped: (1920 - 900) /
    // 2 = 510 and (1080 - 600) / 2 = 240.
    QTest::newRow("stored size, never its place") << QRect(0, 0, 1920, 1080) << QRect(5, 7, 900, 600) << QRect(510, 240, 900, 600);
    // One missing dimension discards the whole stored size. The width of 900 is not used either,
    // and the result is four fifths of the screen again.
    QTest::newRow("stored height 0 counts as none") << QRect(0, 0, 1920, 1080) << QRect(5, 7, 900, 0) << QRect(192, 108, 1536, 864);
    // The screen's own offset is added to the centred position: 1920 + 128 = 2048. Without it the
    // window would open on the neighbouring screen.
    QTest::newRow("screen not at the origin") << QRect(1920, 0, 1280, 1024) << QRect() << QRect(2048, 102, 1024, 819);
}

void TestMainWindowForm::startGeometry()
{
    QFETCH(QRect, screen);
    QFETCH(QRect, stored);
    QFETCH(QRect, expected);
    // A static function of two rectangles, so the case needs neither the window nor a real screen.
    QCOMPARE(MainWindow::startGeometry(screen, stored), expected);
}

// One row for each kind of task. The names lead from the page in the lower area to its tab widget,
// the comment tab and the view that appears in it.
void TestMainWindowForm::commentViewsFollowTheirTabs_data()
{
    QTest::addColumn<QString>("pane");
    QTest::addColumn<QString>("tabs");
    QTest::addColumn<QString>("tab");
    QTest::addColumn<QString>("view");
    QTest::addColumn<int>("commentTaskType");
    QTest::newRow("BitTorrent") << "taskinfo_bt_stackedPage" << "taskinfo_bt_tabWidget" << "taskinfo_bt_comment_tab"
                                << "bt_comment_webView" << int(EkWebFrameTalker::BitTorrentComments);
    QTest::newRow("HTTP/FTP") << "taskinfo_httpftp_stackedPage" << "taskinfo_httpftp_tabWidget" << "taskinfo_httpftp_comment_tab"
                              << "httpftp_comment_webView" << int(EkWebFrameTalker::HttpFtpComments);
}

// Follows a comment view from the moment its tab is first shown. It has to run before any other
// case that makes these views, since it begins by checking that the view does not exist yet.
void TestMainWindowForm::commentViewsFollowTheirTabs()
{
    QFETCH(QString, pane);
    QFETCH(QString, tabs);
    QFETCH(QString, tab);
    QFETCH(QString, view);
    QFETCH(int, commentTaskType);
    MainWindow &w = *m_window;
    // Nobody has looked at the comments yet: no web view is made for them at start.
    QVERIFY(!w.findChild<WebView *>(view));

    auto *bottom = formPart<QStackedWidget>(&w, "bottom_stackedWidget");
    // Remembered because the window is shared; the page is set back at the end.
    QWidget *before = bottom->currentWidget();
    // Page and tab are chosen while the window is still hidden, so that showing it makes the
    // comment tab visible, which is the moment the view is expected to be created.
    bottom->setCurrentWidget(formPart<QWidget>(&w, qPrintable(pane)));
    formPart<QTabWidget>(&w, qPrintable(tabs))->setCurrentWidget(formPart<QWidget>(&w, qPrintable(tab)));
    w.show();
    // Shown with its tab, before the loop runs (which may turn the window to another page).
    auto *shown = w.findChild<WebView *>(view);
    QVERIFY(shown);
    QVERIFY(shown->isVisible());
    // The view is a direct child of the tab and, by the next check, the first item in its layout.
    QCOMPARE(shown->parentWidget(), formPart<QWidget>(&w, qPrintable(tab)));
    QCOMPARE(shown->parentWidget()->layout()->indexOf(shown), 0);
    QCOMPARE(shown->page()->profile(), WebView::pagesProfile());
    QCOMPARE(shown->contextMenuPolicy(), Qt::NoContextMenu);
    // A view that takes no drops leaves them to the window around it, which accepts them.
    QVERIFY(!shown->acceptDrops());
    // The name depends on the kind of task, as each of the two comment views has a talker of its
    // own.
    EkWebFrameTalker *talker = formPart<EkWebFrameTalker>(
        &w, commentTaskType == EkWebFrameTalker::BitTorrentComments ? "btCommentTalker" : "httpFtpCommentTalker");
    QVERIFY(talker);
    QCOMPARE(talker->pageKind(), int(EkWebFrameTalker::CommentPage));
    QCOMPARE(talker->commentTaskType(), commentTaskType);

    // A comment page that cannot be reached gives way to the built-in page.
    shown->load(QUrl(QStringLiteral("http://127.0.0.1:9/comment.html")));
    // The test waits for the address to change and not for a load signal, because the failed
    // attempt and the built-in page each produce load events. Twenty seconds leave room for a slow
    // start of the web engine.
    QVERIFY(TestUtil::waitFor([&] { return shown->url().scheme() == QLatin1String("qrc"); }, 20000));

    // The next row and the later cases expect the window hidden and on the page it had before.
    w.hide();
    bottom->setCurrentWidget(before);
}

// Compares the web settings and profiles of the views and what each talker takes its page for.
// Both comment views are needed here, and they are fetched through the window's own accessors.
void TestMainWindowForm::webViewsAreSafe()
{
    MainWindow &w = *m_window;
    WebView *favoritesView = formPart<WebView>(&w, "favorites_webView");
    WebView *searchView = formPart<WebView>(&w, "search_webView");
    const auto talker = [&w](const char *name) { return formPart<EkWebFrameTalker>(&w, name); };
    // Two profiles and four views. A view that sets nothing itself reports the value of its
    // profile, so each entry shows what is really in force there.
    const QList<QWebEngineSettings *> all{QWebEngineProfile::defaultProfile()->settings(), WebView::pagesProfile()->settings(),
                                          favoritesView->settings(), searchView->settings(),
                                          w.btCommentView()->settings(), w.httpFtpCommentView()->settings()};
    for (QWebEngineSettings *settings : all) {
        // Only the search page, the program's own, asks the search servers from its local address.
        QCOMPARE(settings->testAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls), settings == searchView->settings());
        // None of the six lets local content read files or loads plugins, while scripts are on in
        // all of them, as the pages need them.
        QVERIFY(!settings->testAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls));
        QVERIFY(!settings->testAttribute(QWebEngineSettings::PluginsEnabled));
        QVERIFY(settings->testAttribute(QWebEngineSettings::JavascriptEnabled));
    }
    // The program's pages live in a profile of their own.
    for (WebView *view : {favoritesView, searchView, w.btCommentView(), w.httpFtpCommentView()})
        QCOMPARE(view->page()->profile(), WebView::pagesProfile());
    // The kinds are compared as int, since pageKind() returns one and QCOMPARE does not mix types.
    QCOMPARE(talker("searchTalker")->pageKind(), int(EkWebFrameTalker::SearchPage));
    QCOMPARE(talker("favoritesTalker")->pageKind(), int(EkWebFrameTalker::FavoritesPage));
    QCOMPARE(talker("btCommentTalker")->pageKind(), int(EkWebFrameTalker::CommentPage));
    QCOMPARE(talker("btCommentTalker")->commentTaskType(), int(EkWebFrameTalker::BitTorrentComments));
    QCOMPARE(talker("httpFtpCommentTalker")->commentTaskType(), int(EkWebFrameTalker::HttpFtpComments));
}

// Each row gives an address, the configured home address and whether a page from there may use the
// bridge to the program. Most rows differ from an accepted address in one point only, so a failing
// row names the part of the comparison that has changed.
void TestMainWindowForm::bridgeOnlyForOwnPages_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("home");
    QTest::addColumn<bool>("trusted");
    // A page built into the program needs no match with the home address.
    QTest::newRow("own page") << "qrc:/web/views/offline.html" << "https://www.dorvu.org" << true;
    QTest::newRow("maker's https page") << "https://www.dorvu.org/dvu/x.html" << "https://www.dorvu.org" << true;
    // Host names do not depend on letter case, so this counts as the same host.
    QTest::newRow("host in capitals") << "https://WWW.DORVU.ORG/x" << "https://www.dorvu.org" << true;
    // The host matches but the scheme does not, and that is enough to refuse.
    QTest::newRow("maker's host over http") << "http://www.dorvu.org/x" << "https://www.dorvu.org" << false;
    // A port that differs from the one in the home address makes it another origin, even with the
    // same host.
    QTest::newRow("other port") << "https://www.dorvu.org:8443/x" << "https://www.dorvu.org" << false;
    // The home host is only the beginning of this one. A comparison of the starting characters
    // would accept it, so the whole host has to be equal.
    QTest::newRow("look-alike host") << "https://www.dorvu.org.example.com/x" << "https://www.dorvu.org" << false;
    // The opposite case: the home host is only the end of this one.
    QTest::newRow("sub-domain") << "https://evil.www.dorvu.org/x" << "https://www.dorvu.org" << false;
    // Host and scheme match here, yet an address with a user name in it is refused.
    QTest::newRow("user info") << "https://user@www.dorvu.org/x" << "https://www.dorvu.org" << false;
    QTest::newRow("local file") << "file:///etc/passwd" << "https://www.dorvu.org" << false;
    QTest::newRow("data") << "data:text/html,hi" << "https://www.dorvu.org" << false;
    QTest::newRow("about:blank") << "about:blank" << "https://www.dorvu.org" << false;
    // Host, port and scheme all equal the home address, and still the answer is no, as plain http
    // never gets the bridge. This is also the home address that initTestCase() sets, so in these
    // tests only built-in pages get it.
    QTest::newRow("plain http home gives no web page the bridge") << "http://127.0.0.1:9/x" << "http://127.0.0.1:9" << false;
    QTest::newRow("empty") << "" << "https://www.dorvu.org" << false;
}

void TestMainWindowForm::bridgeOnlyForOwnPages()
{
    QFETCH(QString, url);
    QFETCH(QString, home);
    QFETCH(bool, trusted);
    // The function is static and works on the address alone, so no page has to be loaded.
    QCOMPARE(EkWebFrameTalker::isTrustedUrl(QUrl(url), home), trusted);
}

// Follows the favourites view through a failed load and then away from the built-in page, and
// watches the bridge come and go.
void TestMainWindowForm::offlinePageWhenFavoritesFail()
{
    // The maker's server is a closed port here: the favourites view falls back to the built-in
    // page, which gets the bridge, and does not count as the favourites page loaded.
    MainWindow &w = *m_window;
    WebView *view = formPart<WebView>(&w, "favorites_webView");
    const EkWebFrameTalker *talker = formPart<EkWebFrameTalker>(&w, "favoritesTalker");
    // Checked first, so that a missing resource fails at once and does not use up the wait of
    // twenty seconds below.
    QVERIFY(QFile::exists(QStringLiteral(":/web/views/offline.html")));
    QVERIFY(TestUtil::waitFor([&] { return view->url().scheme() == QLatin1String("qrc"); }, 20000));
    // The bridge is attached some time after the address has changed, so it is waited for
    // separately.
    QVERIFY(TestUtil::waitFor([&] { return talker->isAttached(); }, 10000));
    // The next line claims that something has not happened. Without a short run of the event loop
    // it could pass merely because a late load signal had not arrived yet.
    QTest::qWait(200);
    QVERIFY(!w.isFavoritesLoaded());

    // Navigating away from the program's page takes the bridge away.
    view->load(QUrl(QStringLiteral("http://127.0.0.1:9/elsewhere.html")));
    // The new address also points to the closed port, so nothing is loaded from it; leaving the
    // built-in page is what has to detach the bridge.
    QVERIFY(TestUtil::waitFor([&] { return !talker->isAttached(); }, 10000));
}

// Modes as the rows expect them: 1 for a torrent file's address, 2 for a magnet link, 3 for an
// HTTP or FTP address and -1 when nothing may open. The last column is the text that must arrive.
void TestMainWindowForm::clipboardMonitor_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("dialogShown");
    QTest::addColumn<int>("mode"); // -1: nothing opens
    QTest::addColumn<QString>("handed");
    // The scheme may be in capitals. Blanks and the line break around the address are cut off, but
    // its letters stay as they were copied.
    QTest::newRow("watched type, trimmed") << " HTTP://127.0.0.1/a.zip \n" << false << 3 << "HTTP://127.0.0.1/a.zip";
    // Unlike the scheme, the file type is compared with its letter case, so ZIP does not match a
    // watched zip.
    QTest::newRow("type in capitals") << "http://127.0.0.1/a.ZIP" << false << -1 << "";
    // The text ends in a watched type, but has no dot in front of it or anywhere else after the
    // scheme.
    QTest::newRow("no dot after the scheme") << "http://localhost/zip" << false << -1 << "";
    QTest::newRow("unwatched type") << "http://127.0.0.1/a.xyz" << false << -1 << "";
    // Also a web address, but the torrent type takes precedence over mode 3.
    QTest::newRow("torrent") << "https://127.0.0.1/b.torrent" << false << 1 << "https://127.0.0.1/b.torrent";
    QTest::newRow("magnet") << "magnet:?xt=urn:btih:0123456789abcdef0123456789abcdef01234567" << false << 2
                            << "magnet:?xt=urn:btih:0123456789abcdef0123456789abcdef01234567";
    QTest::newRow("plain text") << "just words" << false << -1 << "";
    // The same kind of address as the first row; only the open dialog keeps it from being offered.
    QTest::newRow("dialog already shown") << "http://127.0.0.1/c.zip" << true << -1 << "";
}

// Puts a text on the clipboard and records what the window passes to its new-task gateway. The
// gateway is replaced for that, so no dialog opens and no task is made.
void TestMainWindowForm::clipboardMonitor()
{
    QFETCH(QString, text);
    QFETCH(bool, dialogShown);
    QFETCH(int, mode);
    QFETCH(QString, handed);
    MainWindow &w = *m_window;
    QList<QPair<int, QString>> opened;
    // Returns the former gateway, which must be put back before this function ends: the
    // replacement refers to the local list by reference.
    const auto gateway = w.replaceNewTaskGateway([&](int m, const QString &t) { opened.append({m, t}); });
    // Triggering toggles the option, so it is done only when the monitor is off. The next check
    // confirms that the trigger arrived.
    if (!w.settingsDoc().monitorClipboard)
        formPart<QAction>(&w, "actionMonitor_Clipboard")->trigger();
    QVERIFY(w.settingsDoc().monitorClipboard);
    auto *openLink = w.findChild<EkOpenLinkGui *>();
    if (dialogShown)
        openLink->show();
    // Setting the text makes the clipboard announce a change, which is what the monitor reacts to.
    // The rows hold different texts, so each one is a real change.
    QApplication::clipboard()->setText(text);
    // Lets a queued announcement reach the window before the result is looked at.
    QCoreApplication::processEvents();
    // Dialog and gateway are reset before the checks, because a failing check returns at once and
    // would leave them changed for the next row.
    openLink->hide();
    w.replaceNewTaskGateway(gateway);
    if (mode < 0) {
        QVERIFY(opened.isEmpty());
    } else {
        // Exactly one hand-over, so a change announced twice would be noticed; it also makes sure
        // that first() has something to return.
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened.first().first, mode);
        QCOMPARE(opened.first().second, handed);
    }
}

// Sends a link the way a second program instance does and follows it to the window, then does the
// same with a link from the command line. The first must reach the gateway, the second must become
// a stored task without it.
void TestMainWindowForm::linkHandOverReachesWindow()
{
    QList<QPair<int, QString>> opened;
    const auto gateway = m_window->replaceNewTaskGateway([&](int m, const QString &t) { opened.append({m, t}); });
    // Set up before anything is sent, so that the signal cannot be missed.
    QSignalSpy arrived(m_window.get(), &MainWindow::linkArrived);
    // The leading blank is there to be trimmed, while the one inside the address has to survive.
    const QByteArray command = EkIpcCommand::encode(QStringLiteral("link-url"), {QStringLiteral(" http://127.0.0.1/a b.zip ")});
    bool sent = false;
    // The sender waits for the reader to close; run the window's loop meanwhile.
    QTimer::singleShot(0, this, [&] { sent = EkSingleInstance::sendCommand(m_window->ipcServerName(), command, 5000); });
    // Waiting runs the event loop, which also fires the timer that sends the command. Nothing is
    // sent before this line.
    QVERIFY(arrived.wait(10000));
    // The signal can arrive while the sender is still busy, so its result is waited for
    // separately. The flag becomes true only if the command was delivered.
    QVERIFY(TestUtil::waitFor([&] { return sent; }, 5000));
    QCOMPARE(arrived.first().first().toString(), QStringLiteral("http://127.0.0.1/a b.zip"));
    // An address goes to the dialog's HTTP/FTP mode, trimmed.
    QCOMPARE(opened, (QList<QPair<int, QString>>{{3, QStringLiteral("http://127.0.0.1/a b.zip")}}));

    // The command-line link takes the same road after 500 ms: a magnet link is stored and started
    // without a window.
    const QString magnet = QStringLiteral("magnet:?xt=urn:btih:0123456789abcdef0123456789abcdef01234567&dn=clip");
    // Taken before the link is handed over, so the last check can ask for one row more, whatever
    // tasks are already in the table.
    const int rows = m_window->taskTable()->table()->rowCount();
    m_window->setStartupLink(QStringLiteral(" ") + magnet);
    // Nothing may arrive within the first 300 ms. If something did, the spy would hold two signals
    // and the second half would be false too. This shows that the link is delayed and not handled
    // at once.
    QVERIFY(!arrived.wait(300) || arrived.size() == 1);
    // The remaining wait covers the rest of the 500 ms with a wide margin.
    QVERIFY(arrived.wait(2000));
    m_window->replaceNewTaskGateway(gateway);
    // Still the one entry from the first link, so the magnet link did not pass through the
    // gateway.
    QCOMPARE(opened.size(), 1);
    // A store opened anew under the same names, so the task is read from what was saved and not
    // from the window's memory.
    EkTaskStore store(QStringLiteral("Dorvu"), QStringLiteral("dorvu"));
    QString stored;
    for (const QString &id : store.taskIds()) {
        // Compared with the link without its leading blank, so a match also proves that it was
        // trimmed before it was stored.
        if (store.read(id)->torrentInput == magnet)
            stored = id;
    }
    QVERIFY(!stored.isEmpty());
    // The name comes from the dn part of the link, which is clip.
    QCOMPARE(store.read(stored)->torrentName, QStringLiteral("clip"));
    QCOMPARE(m_window->taskTable()->table()->rowCount(), rows + 1);
}

// Provides main() for this test program. The class uses Q_OBJECT inside a .cpp file, so the
// generated .moc has to be included below, after the class is complete.
DORVU_TEST_WIDGETS_MAIN(TestMainWindowForm)
#include "tst_mainwindowform.moc"
