/*
 * Drives one real main window through Qt Test and checks what a user would notice: tray,
 * languages, side panel, pages, full screen, reset and closing. Qt Test runs the slots in the
 * order they are declared, so each one starts from the window state and stored settings the
 * earlier ones left behind. Settings are the common ground: the tests write and read them
 * directly, the window works on the same store, and so do the child processes started near the
 * end. Most checks therefore record their results first, put language, overrides or rows back, and
 * assert last, because a failed assertion leaves the slot at once.
 */
#include "tests/support/dorvutest.h"
#include "widgets/ekexlineedit.h"
#include "widgets/ektbb.h"
#include "widgets/ektbit.h"
#include "widgets/ektbt.h"
#include "widgets/ektoolbarsearch.h"
#include "mainwindow/ekspeedguifloating.h"
#include "mainwindow/mainwindow.h"
#include "core/supervisor/ekpolicingthread.h"
#include "tests/mainwindow/formpart.h"
#include "tests/support/testutil.h"
#include "tests/support/textfit.h"
#include "core/base/ekutilities.h"
#include "web/webview.h"
#include "core/engine/tasks/ektaskstate.h"
#include "core/supervisor/ektaskrowdoc.h"
#include "tasks/ektasktable.h"

#include <QAction>
#include <QCommandLinkButton>
#include <QComboBox>
#include <QDockWidget>
#include <QGroupBox>
#include <QHeaderView>
#include <QTabWidget>
#include <QTreeWidget>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QLocalSocket>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStyle>
#include <QTableWidget>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <QWidget>

#include <atomic>
#include <memory>

namespace {

// Each call makes a fresh QSettings, returned without a copy since the class cannot be copied. A
// temporary used for one setValue() is destroyed at the end of the statement, which writes the
// change out, so a child process started afterwards finds it.
QSettings store()
{
    return QSettings(QStringLiteral("Dorvu"), QStringLiteral("dorvu"));
}

// Turns a menu into a list that can be compared in one go. Submenus are not entered, so their
// contents need a call of their own.
QStringList actionNames(const QMenu *menu)
{
    QStringList names;
    // A submenu's entry gives its title, which is translated, while a plain action gives its
    // object name, which is not. Expected lists with submenu titles therefore match in English
    // only.
    for (const QAction *action : menu->actions())
        names << (action->isSeparator() ? QStringLiteral("-") : action->menu() ? action->menu()->title() : action->objectName());
    return names;
}

// Answers the next message box with the given button.
void answerNextMessageBox(QMessageBox::StandardButton button)
{
    // A message box runs its own event loop and blocks the code that opened it, so the answer has
    // to be queued beforehand. The zero timer fires once that loop runs. The button is captured by
    // value because this function has long returned by then.
    QTimer::singleShot(0, [button] {
        const auto retry = [button] {
            for (QWidget *widget : QApplication::topLevelWidgets()) {
                if (auto *box = qobject_cast<QMessageBox *>(widget); box && box->isVisible()) {
                    // The box must offer this standard button, as button() returns null for one it
                    // does not have. Clicking it ends the box's loop and lets the blocked caller
                    // go on.
                    box->button(button)->click();
                    return true;
                }
            }
            return false;
        };
        // If no box turns up in time the test is marked as failed, but the return inside the macro
        // leaves this lambda and not the test slot.
        QVERIFY(TestUtil::waitFor(retry, 5000));
    });
}

// Every text the window shows, keyed by where it is shown: widgets, actions, menus, headers, rows.
QHash<QString, QString> shownTexts(MainWindow &w)
{
    QHash<QString, QString> texts;
    // The object's address makes the key unique even where names repeat, and the class name stands
    // in for a missing object name. A key looks like "5f3a10 actionExit text". Snapshots can be
    // compared as long as the same objects stay alive; a rebuilt menu gets new keys.
    const auto put = [&](const QObject *owner, const QString &what, const QString &text) {
        // Empty texts get no entry, and a later value() on a missing key gives an empty string, so
        // both cases read the same.
        if (!text.isEmpty())
            texts.insert(QStringLiteral("%1 %2 %3")
                             .arg(quintptr(owner), 0, 16)
                             .arg(owner->objectName().isEmpty() ? QString::fromLatin1(owner->metaObject()->className())
                                                                : owner->objectName(),
                                  what),
                         text);
    };
    // findChildren() goes through all levels but leaves out the window itself, whose title counts
    // too.
    QList<QWidget *> widgets = w.findChildren<QWidget *>();
    widgets << &w;
    if (QMenu *trayMenu = w.findChild<QMenu *>(QStringLiteral("trayMenu")))
        widgets << trayMenu << trayMenu->findChildren<QWidget *>();
    // A widget or action reached by more than one way writes the same key again with the same
    // text, so duplicates in the list do no harm.
    for (QWidget *widget : widgets) {
        put(widget, QStringLiteral("tip"), widget->toolTip());
        put(widget, QStringLiteral("title"), widget->windowTitle());
        if (auto *label = qobject_cast<QLabel *>(widget))
            put(label, QStringLiteral("text"), label->text());
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            put(button, QStringLiteral("text"), button->text());
        if (auto *box = qobject_cast<QGroupBox *>(widget))
            put(box, QStringLiteral("group"), box->title());
        if (auto *menu = qobject_cast<QMenu *>(widget))
            put(menu, QStringLiteral("menu"), menu->title());
        if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
            put(edit, QStringLiteral("text"), edit->text());
            put(edit, QStringLiteral("hint"), edit->placeholderText());
        }
        if (auto *combo = qobject_cast<QComboBox *>(widget)) {
            // The index is part of the key, so two items with equal texts stay apart.
            for (int i = 0; i < combo->count(); ++i)
                put(combo, QStringLiteral("item %1").arg(i), combo->itemText(i));
        }
        if (auto *tabs = qobject_cast<QTabWidget *>(widget)) {
            for (int i = 0; i < tabs->count(); ++i)
                put(tabs, QStringLiteral("tab %1").arg(i), tabs->tabText(i));
        }
        if (auto *bar = qobject_cast<QStatusBar *>(widget))
            put(bar, QStringLiteral("message"), bar->currentMessage());
        if (auto *table = qobject_cast<QTableWidget *>(widget)) {
            // Header items and cells exist only where they were set, hence the null checks.
            // noTextOfTheOldLanguageStays() looks for keys ending in "cell row,column", so that
            // form must be kept in step with it.
            for (int c = 0; c < table->columnCount(); ++c) {
                if (const QTableWidgetItem *header = table->horizontalHeaderItem(c))
                    put(table, QStringLiteral("header %1").arg(c), header->text());
                for (int r = 0; r < table->rowCount(); ++r) {
                    if (const QTableWidgetItem *cell = table->item(r, c)) {
                        put(table, QStringLiteral("cell %1,%2").arg(r).arg(c), cell->text());
                        put(table, QStringLiteral("cell tip %1,%2").arg(r).arg(c), cell->toolTip());
                    }
                }
            }
        }
        // Of a tree just the header is taken; its rows are not looked at.
        if (auto *tree = qobject_cast<QTreeWidget *>(widget)) {
            if (const QTreeWidgetItem *header = tree->headerItem()) {
                for (int c = 0; c < header->columnCount(); ++c)
                    put(tree, QStringLiteral("header %1").arg(c), header->text(c));
            }
        }
        // A widget can carry actions that are owned by some other object, so these are gathered as
        // well as the window's own below.
        for (QAction *action : widget->actions()) {
            put(action, QStringLiteral("text"), action->text());
            put(action, QStringLiteral("tip"), action->toolTip());
            put(action, QStringLiteral("status"), action->statusTip());
        }
    }
    for (QAction *action : w.findChildren<QAction *>()) {
        put(action, QStringLiteral("text"), action->text());
        put(action, QStringLiteral("tip"), action->toolTip());
        put(action, QStringLiteral("status"), action->statusTip());
    }
    return texts;
}

} // namespace

// The window shell: tray icon and menu, interface language, left panel, quit, close, reset and
// full screen.
class TestShell : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls initTestCase() before and cleanupTestCase() after all other slots. A slot
    // ending in _data is not a test: it fills the table whose rows the slot of the same name is
    // run with, one run for each row.
    void initTestCase();
    void cleanupTestCase();

    void trayActivation_data();
    void trayActivation();
    void trayMenuEntries();
    void floatingWindowBackOnTop();
    void languageSwitch_data();
    void languageSwitch();
    void noTextOfTheOldLanguageStays_data();
    void noTextOfTheOldLanguageStays();
    void headersHoldTheirTexts_data();
    void headersHoldTheirTexts();
    void stateAndSizeTextsStayWhole_data();
    void stateAndSizeTextsStayWhole();
    void sidePanelStandsWhereLinesStart_data();
    void sidePanelStandsWhereLinesStart();
    void taskFilters();
    void resourcePages();
    void searchPageRetries();
    void docksFoldAndUnfold();
    void fullScreenAndEscape();
    void reset_data();
    void reset();
    void closeWithMinimiseToTray_data();
    void closeWithMinimiseToTray();
    void secondStartShowsWindowWithoutTray();
    void stopWorkerStopsTheSupervisor();
    // Builds a second window, which takes the socket over: keep after the socket tests.
    void startLanguage_data();
    void startLanguage();
    void quitInChildProcess();
    void closeInChildProcess_data();
    void closeInChildProcess();

private:
    void showNormally();
    // The tray icon and its menu, which the window makes anew at times.
    QSystemTrayIcon *trayIcon() const { return m_window->findChild<QSystemTrayIcon *>(); }
    // Looked up by name at each call; a pointer kept across a rebuild of the menu would dangle.
    QMenu *trayMenu() const { return m_window->findChild<QMenu *>(QStringLiteral("trayMenu")); }
    // Shared by all slots. A test that changes language, direction or an override has to put it
    // back, or later ones fail for reasons of their own.
    std::unique_ptr<MainWindow> m_window;
};

void TestShell::initTestCase()
{
    // Stored before the window is built, so the value is there from its first look at the
    // settings. The address is on the loopback interface and keeps requests for it on this
    // machine.
    store().setValue(QStringLiteral("HomeUrl"), QStringLiteral("http://127.0.0.1:9"));
    m_window = std::make_unique<MainWindow>();
    // The compiled translations lie beside the program, not beside the test.
    m_window->setApplicationDir(TestUtil::binDir());
    // Checked here so that a build without translations fails at once with a plain cause, not
    // later as a string of wrong texts.
    QVERIFY(QFileInfo::exists(TestUtil::binDir() + QStringLiteral("/langs/german.dvul")));
}

void TestShell::cleanupTestCase()
{
    // Widgets must be gone before the application object is, so the window is destroyed here and
    // not left to the member's destructor.
    m_window.reset();
}

// Clears minimised, maximised and full-screen states and waits until the window is visible. On a
// timeout the return leaves this helper alone: the test counts as failed, yet the calling slot
// still runs on.
void TestShell::showNormally()
{
    m_window->setWindowState(Qt::WindowNoState);
    m_window->showNormal();
    QVERIFY(TestUtil::waitFor([&] { return m_window->isVisible(); }, 5000));
}

void TestShell::trayActivation_data()
{
    // The expected pattern: a single click toggles the window, a double click brings it up, and
    // every activation but the context one replaces the menu, unless a modal dialog is open, when
    // nothing changes at all.
    QTest::addColumn<int>("reason");
    QTest::addColumn<bool>("modal");
    QTest::addColumn<bool>("tray");
    QTest::addColumn<bool>("visibleBefore");
    QTest::addColumn<bool>("visibleAfter");
    QTest::addColumn<bool>("minimisedAfter");
    QTest::addColumn<bool>("menuRebuilt");

    QTest::newRow("click hides a visible window") << int(QSystemTrayIcon::Trigger) << false << true << true << false << true << true;
    QTest::newRow("click shows a hidden window") << int(QSystemTrayIcon::Trigger) << false << true << false << true << false << true;
    // A minimised window still counts as visible in Qt, so both flags are true here. Without a
    // tray the window must not be hidden, since no icon would be left to bring it back.
    QTest::newRow("click without tray only minimises") << int(QSystemTrayIcon::Trigger) << false << false << true << true << true << true;
    QTest::newRow("click while modal") << int(QSystemTrayIcon::Trigger) << true << true << true << true << false << false;
    QTest::newRow("double click") << int(QSystemTrayIcon::DoubleClick) << false << true << true << true << false << true;
    // Starts hidden and must stay hidden: the middle button rebuilds the menu but does not show
    // the window.
    QTest::newRow("middle click") << int(QSystemTrayIcon::MiddleClick) << false << true << false << false << false << true;
    QTest::newRow("double click while modal") << int(QSystemTrayIcon::DoubleClick) << true << true << true << true << false << false;
    QTest::newRow("unknown") << int(QSystemTrayIcon::Unknown) << false << true << true << true << false << true;
    QTest::newRow("unknown while modal") << int(QSystemTrayIcon::Unknown) << true << true << true << true << false << false;
    // The context activation must keep the menu, which is the one the user is about to open.
    QTest::newRow("context") << int(QSystemTrayIcon::Context) << false << true << true << true << false << false;
}

void TestShell::trayActivation()
{
    QFETCH(int, reason);
    QFETCH(bool, modal);
    QFETCH(bool, tray);
    QFETCH(bool, visibleBefore);
    QFETCH(bool, visibleAfter);
    QFETCH(bool, minimisedAfter);
    QFETCH(bool, menuRebuilt);

    if (visibleBefore)
        showNormally();
    else
        m_window->hide();
    // 1 and 0 stand for a tray being there or not, whatever the desktop has; -1 is the value the
    // tests go back to afterwards.
    m_window->setTrayAvailableOverride(tray ? 1 : 0);
    m_window->setModalDialogOpen(modal);
    // A QPointer turns null when its object is deleted. A null pointer after the activation thus
    // proves the old menu was really destroyed and not just left beside a new one.
    QPointer<QMenu> before = trayMenu();

    m_window->trayIconActivated(QSystemTrayIcon::ActivationReason(reason));
    QCoreApplication::processEvents();

    // Both are put back before the first comparison, because a failing QCOMPARE returns from the
    // slot and the next row would inherit them.
    m_window->setModalDialogOpen(false);
    m_window->setTrayAvailableOverride(-1);
    QCOMPARE(m_window->isVisible(), visibleAfter);
    QCOMPARE(m_window->isMinimized(), minimisedAfter);
    QCOMPARE(before.isNull(), menuRebuilt);
    QVERIFY(trayMenu());
    // After a rebuild the icon must hold the new menu; the old one has been deleted.
    QCOMPARE(trayIcon()->contextMenu(), trayMenu());
    // Closes the menu that a context activation may have opened, so it does not cover the window
    // in the next row.
    if (reason == QSystemTrayIcon::Context)
        trayMenu()->hide();
}

void TestShell::trayMenuEntries()
{
    MainWindow &w = *m_window;
    QCOMPARE(trayIcon()->toolTip(), w.windowTitle());
    QCOMPARE(trayIcon()->toolTip(), QStringLiteral("Dorvu 1.3.8"));
    QVERIFY(trayIcon()->isVisible());
    // Positions count from 0 with separators included: the three submenus are at 8, 13 and 16. A
    // new entry moves these numbers here, and the 8 in languageSwitch() as well.
    const QStringList expected{"actionShow_Dorvu_2", "-", "actionDownload_Folder_quickmenu", "-", "actionStart_All",
                               "actionPause_All", "actionStop_All", "-", "BT Download", "actionHttp_Ftp_quickmenu",
                               "actionWeb_Video_Download", "actionWeb_Image_Download", "actionCreate_Torrent_quickmenu",
                               "Utility Tools", "-", "actionSchedule_Task", "Bandwidth Limit Mode", "-", "actionHome_menu",
                               "actionExit_quickmenu"};
    QCOMPARE(actionNames(trayMenu()), expected);
    const QList<QAction *> entries = trayMenu()->actions();
    // The comparison above has fixed the order, so entries can be taken by position. The extra
    // brackets keep the commas of the braced list from being read as further macro arguments.
    QCOMPARE(actionNames(entries.at(8)->menu()), (QStringList{"actionOpen_Torrent_File_quickmenu", "actionOpen_Torrent_Url_quickmenu",
                                                              "actionOpen_MagnetUri_InfoHash_quickmenu"}));
    QCOMPARE(actionNames(entries.at(13)->menu()), (QStringList{"actionCapture_Media", "actionWeb_Video_Download", "actionWeb_Image_Download",
                                                               "actionPlay_Media", "actionVerify_Hash", "actionConvert_Media"}));
    QCOMPARE(actionNames(entries.at(16)->menu()), (QStringList{"actionBandwidth_Limit_Low", "actionBandwidth_Limit_Medium",
                                                               "actionBandwidth_Limit_High", "actionBandwidth_Limit_Auto"}));

    // The floating window's menu names what its first entry will do.
    showNormally();
    // Filled with the flag set, the menu starts with an action whose text follows the window's
    // visibility. The tray's own menu uses another action, whose text covers both cases. The menus
    // on the stack do not own the window's actions, so these outlive them.
    QMenu floatingMenu;
    w.populateTrayMenu(&floatingMenu, true);
    QCOMPARE(floatingMenu.actions().first(), formPart<QAction>(&w, "actionShow_Dorvu"));
    QCOMPARE(formPart<QAction>(&w, "actionShow_Dorvu")->text(), QStringLiteral("Hide Dorvu"));
    w.hide();
    QMenu hiddenMenu;
    // A second, empty menu is filled now that the window is hidden, because the text is checked as
    // it stands right after filling.
    w.populateTrayMenu(&hiddenMenu, true);
    QCOMPARE(formPart<QAction>(&w, "actionShow_Dorvu")->text(), QStringLiteral("Show Dorvu"));
    QCOMPARE(formPart<QAction>(&w, "actionShow_Dorvu_2")->text(), QStringLiteral("Show/Hide Dorvu"));

    // The update notice enables the check again and shows its text.
    formPart<QAction>(&w, "actionCheck_Updates")->setEnabled(false);
    // The action was disabled just before, so finding it enabled afterwards can only come from
    // this call.
    w.showUpdateNotifyMessage(QStringLiteral("No update"), 0);
    QVERIFY(formPart<QAction>(&w, "actionCheck_Updates")->isEnabled());
    QCOMPARE(formPart<QStatusBar>(&w, "statusbar")->currentMessage(), QStringLiteral("No update"));
}

void TestShell::floatingWindowBackOnTop()
{
    m_window->createFloatingWindow();
    EkSpeedGuiFloating *floating = desktopWindow<EkSpeedGuiFloating>();
    QVERIFY(floating);
    // Something put it behind other windows, as a plain window.
    floating->setWindowFlags(Qt::Window);
    // setWindowFlags() hides a window that is already on screen, so it must be shown again for the
    // activation to find a visible one.
    floating->show();
    showNormally();
    m_window->trayIconActivated(QSystemTrayIcon::DoubleClick);
    // State is copied and the window hidden before anything is asserted, so that a failure does
    // not leave it floating above the later tests.
    const bool visible = floating->isVisible();
    const Qt::WindowFlags flags = floating->windowFlags();
    floating->hide();
    QVERIFY(visible);
    QVERIFY(flags.testFlag(Qt::WindowStaysOnTopHint));
    // Window types share bits: the splash screen type includes those of a dialog. Testing a single
    // flag could pass for the wrong type, so the whole masked value is compared.
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::SplashScreen);
}

void TestShell::languageSwitch_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("exitText");      // the form
    QTest::addColumn<QString>("tasksTitle");    // the tool box
    QTest::addColumn<QString>("trayFirst");     // the tray menu's first entry
    QTest::addColumn<QString>("traySubmenu");   // a tray submenu title
    QTest::addColumn<QString>("searchHint");    // the search field's hint
    QTest::addColumn<bool>("rightToLeft");

    QTest::newRow("german") << "actionGerman" << "german" << "Beenden" << "Aufgaben" << "Dorvu anzeigen/ausblenden"
                            << "BT-Download" << "Suchen..." << false;
    QTest::newRow("french") << "actionFrench" << "french" << "Quitter" << "Tâches" << "Afficher/masquer Dorvu"
                            << "Téléchargement BT" << "Rechercher..." << false;
    QTest::newRow("arabic") << "actionArabic" << "arabic" << QString::fromUtf8("خروج") << QString::fromUtf8("المهام")
                            << QString::fromUtf8("إظهار/إخفاء Dorvu") << QString::fromUtf8("تنزيل BT")
                            << QString::fromUtf8("بحث...") << true;
    // Follows a right-to-left language on purpose: the direction has to turn back as well as the
    // texts.
    QTest::newRow("german after arabic") << "actionGerman" << "german" << "Beenden" << "Aufgaben"
                                         << "Dorvu anzeigen/ausblenden" << "BT-Download" << "Suchen..." << false;
    QTest::newRow("spanish") << "actionSpanish" << "spanish" << "Salir" << "Tareas" << "Mostrar/ocultar Dorvu"
                             << "Descarga BT" << "Buscar..." << false;
    // English comes last because the window keeps the language of the last row, and later tests
    // compare English texts.
    QTest::newRow("english") << "actionEnglish" << "english" << "Exit" << "Tasks" << "Show/Hide Dorvu" << "BT Download"
                             << "Search..." << false;
}

void TestShell::languageSwitch()
{
    QFETCH(QString, action);
    QFETCH(QString, stored);
    QFETCH(QString, exitText);
    QFETCH(QString, tasksTitle);
    QFETCH(QString, trayFirst);
    QFETCH(QString, traySubmenu);
    QFETCH(QString, searchHint);
    QFETCH(bool, rightToLeft);

    MainWindow &w = *m_window;
    w.findChild<QAction *>(action)->trigger();
    // Lets work that the switch has queued finish before any text is read.
    QCoreApplication::processEvents();

    QCOMPARE(formPart<QAction>(&w, "actionExit")->text(), exitText);
    QCOMPARE(formPart<EkTBb>(&w, "tasksBox")->titleBar()->item()->action()->text(), tasksTitle);
    // The menu is asked for afresh because the switch may have replaced it. Entry 8 is the first
    // submenu, as listed in trayMenuEntries().
    QCOMPARE(trayMenu()->actions().first()->text(), trayFirst);
    QCOMPARE(trayMenu()->actions().at(8)->menu()->title(), traySubmenu);
    // The hint is read from text(), so this field shows it as ordinary content and not as a Qt
    // placeholder.
    QCOMPARE(formPart<EkToolbarSearch>(&w, "toolbarSearch")->lineEdit()->text(), searchHint);
    // The direction belongs to the whole application, not to the window, so it affects every
    // widget in this process.
    QCOMPARE(QApplication::layoutDirection(), rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    // The choice must reach both the settings held in memory and the store, where the next start
    // finds it.
    QCOMPARE(w.settingsDoc().language, stored);
    QCOMPARE(store().value(QStringLiteral("Language")).toString(), stored);
}

void TestShell::noTextOfTheOldLanguageStays_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::newRow("german, then english") << "actionGerman" << "actionEnglish";
    QTest::newRow("french, then english") << "actionFrench" << "actionEnglish";
    // Neither language is English here, so the texts must pass straight from one translation to
    // another.
    QTest::newRow("german, then french") << "actionGerman" << "actionFrench";
    QTest::newRow("russian, then japanese") << "actionRussian" << "actionJapanese";
    QTest::newRow("arabic, then english") << "actionArabic" << "actionEnglish";
}

// Every text that the first language changed must change again with the second: a text left in the
// first language shows the same string in both.
void TestShell::noTextOfTheOldLanguageStays()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    MainWindow &w = *m_window;
    // A row of each look, so that the rows' state texts are checked too.
    const int firstRow = w.taskTable()->table()->rowCount();
    // Three rows are appended after whatever the table holds; they are cut off again once the
    // snapshots are taken.
    for (int state : {EkTaskState::Paused, EkTaskState::Completed, EkTaskState::Stopped}) {
        EkTaskRowDoc row;
        row.state = state;
        row.name = QStringLiteral("row.bin");
        w.taskTable()->addTaskRow(row);
    }
    // Switches, lets queued events run and returns a snapshot, so each language is read only after
    // it has settled.
    const auto switchTo = [&](const QString &action) {
        w.findChild<QAction *>(action)->trigger();
        QCoreApplication::processEvents();
        return shownTexts(w);
    };
    // The order matters. English shows which texts get translated at all, the second language is
    // recorded before the first has been on, then the first, then the second again to see what was
    // left behind.
    const QHash<QString, QString> english = switchTo(QStringLiteral("actionEnglish"));
    const QHash<QString, QString> before = switchTo(second);
    const QHash<QString, QString> old = switchTo(first);
    const QHash<QString, QString> after = switchTo(second);
    w.taskTable()->table()->setRowCount(firstRow);
    // Back to English before the first assertion. The snapshots hold copied strings, so removing
    // the rows does not affect them.
    formPart<QAction>(&w, "actionEnglish")->trigger();

    // The first language did change the window: the check below would be empty otherwise.
    QVERIFY(old.value(QStringLiteral("%1 actionExit text").arg(quintptr(formPart<QAction>(&w, "actionExit")), 0, 16))
            != english.value(QStringLiteral("%1 actionExit text").arg(quintptr(formPart<QAction>(&w, "actionExit")), 0, 16)));
    QStringList stayed;
    for (auto it = old.cbegin(); it != old.cend(); ++it) {
        // A text equal to its English form was not changed by the first language and says nothing.
        // A missing key means the object was rebuilt or its text is now empty.
        if (it.value() == english.value(it.key()) || !after.contains(it.key()))
            continue; // not a translated text, or gone
        // With German before English, "Beenden" is listed if the action still shows it afterwards
        // while it read "Exit" at the first visit. A word that both languages share was already
        // the same at the first visit and is passed over.
        if (after.value(it.key()) == it.value() && before.value(it.key()) != it.value())
            stayed << it.key() + QStringLiteral(": ") + it.value();
    }
    // QHash has no fixed order. As a key starts with the object's address, sorting puts the
    // leftovers of one object side by side.
    stayed.sort();
    QVERIFY2(stayed.isEmpty(), qPrintable(stayed.join(u'\n')));
    // The rows' state texts took part.
    const QString stateCell = QStringLiteral(" cell %1,0").arg(firstRow);
    // Guards against a check that passes for want of rows. The first row added is the paused one
    // and column 0 holds its state text, so with an empty table the key sought ends in " cell
    // 0,0". Tip keys have "cell tip" there and do not match.
    bool rowTranslated = false;
    for (auto it = old.cbegin(); it != old.cend(); ++it)
        rowTranslated |= it.key().endsWith(stateCell) && it.value() != english.value(it.key());
    QVERIFY(rowTranslated);
}

void TestShell::headersHoldTheirTexts_data()
{
    QTest::addColumn<QString>("action");
    QTest::newRow("german") << "actionGerman";
    QTest::newRow("french") << "actionFrench";
    QTest::newRow("russian") << "actionRussian";
    QTest::newRow("thai") << "actionThai";
}

// The columns' widths suit the English words; no translated header may be elided.
void TestShell::headersHoldTheirTexts()
{
    QFETCH(QString, action);
    MainWindow &w = *m_window;
    // formPart() takes a plain C string; the temporary byte array behind it lives until the end of
    // this statement.
    formPart<QAction>(&w, action.toLatin1().constData())->trigger();
    QCoreApplication::processEvents();
    QStringList narrow;
    for (QTableWidget *table : w.findChildren<QTableWidget *>()) {
        const QHeaderView *header = table->horizontalHeader();
        // A hidden header is not drawn, so its widths do not matter.
        if (header->isHidden())
            continue;
        // The style draws a header's text inside its margins; whatever is wider is elided.
        const int margins = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        for (int column = 0; column < header->count(); ++column) {
            const QTableWidgetItem *item = table->horizontalHeaderItem(column);
            // A column without a header item has no text of its own to translate, and a hidden
            // column shows none.
            if (!item || header->isSectionHidden(column))
                continue;
            // With a margin of 4 px on either side, a text 70 px wide needs 78 px, so a section of
            // 75 px is listed and one of 78 px passes.
            const int needed = header->fontMetrics().horizontalAdvance(item->text()) + margins;
            if (header->sectionSize(column) < needed)
                narrow << QStringLiteral("%1 \"%2\": %3 of %4 px")
                              .arg(table->objectName(), item->text())
                              .arg(header->sectionSize(column))
                              .arg(needed);
        }
    }
    // All tables are measured and English is restored before the assertion, so a failure names
    // every narrow column at once.
    formPart<QAction>(&w, "actionEnglish")->trigger();
    QVERIFY2(narrow.isEmpty(), qPrintable(narrow.join(u'\n')));
}

void TestShell::stateAndSizeTextsStayWhole_data()
{
    QTest::addColumn<QString>("action");
    QTest::newRow("english") << "actionEnglish";
    QTest::newRow("german") << "actionGerman";
    QTest::newRow("french") << "actionFrench";
    QTest::newRow("russian") << "actionRussian";
    QTest::newRow("arabic") << "actionArabic";
}

// At the first start's size no row's state or size is elided, whatever the language: a state
// cut to "Abgeschl..." or a size to "200.00 ..." tells the user nothing.
void TestShell::stateAndSizeTextsStayWhole()
{
    QFETCH(QString, action);
    MainWindow &w = *m_window;
    showNormally();
    // The widths depend on the window's size, so it is set here and not taken from an earlier
    // test.
    w.resize(1024, 819);
    formPart<QAction>(&w, action.toLatin1().constData())->trigger();
    QCoreApplication::processEvents();
    QTableWidget *table = w.taskTable()->table();
    const int firstRow = table->rowCount();
    // Long texts on purpose, with two decimals each; 1023.99 stays just below the next step of
    // 1024, where the number has its most digits.
    const QStringList sizes = {EkUtilities::formatSize(200.0f * 1024 * 1024, 'f', 2),
                               EkUtilities::formatSize(1023.99f * 1024 * 1024, 'f', 2),
                               EkUtilities::formatSize(888.88f * 1024 * 1024 * 1024, 'f', 2)};
    int rows = 0;
    // Walks through all state numbers up to the last and skips those for which the table has no
    // look, so a gap in the numbering is no error.
    for (int state = 0; state <= EkTaskState::NotExist; ++state) {
        if (!EkTaskTable::stateLook(state, nullptr, nullptr))
            continue;
        EkTaskRowDoc row;
        row.name = QStringLiteral("row.bin");
        row.savePath = QStringLiteral("/nowhere/%1.bin").arg(state);
        // The sizes are dealt out in turn: rows 0, 1, 2 take one each, row 3 starts again with the
        // first, up to row 9.
        row.sizeText = sizes.at(rows++ % sizes.size());
        w.taskTable()->setRowState(w.taskTable()->addTaskRow(row), state);
    }
    QCoreApplication::processEvents();
    // Measured while the rows still exist and the language under test is on; both are undone in
    // the next two statements.
    const QStringList cut = TestUtil::cutCells(table, {EkTaskRowDoc::StatusColumn, EkTaskRowDoc::SizeColumn});
    table->setRowCount(firstRow);
    formPart<QAction>(&w, "actionEnglish")->trigger();
    // Ten states have a look. The count shows that the loop did add rows, and it has to be raised
    // when a state gains a look.
    QCOMPARE(rows, 10);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
}


void TestShell::sidePanelStandsWhereLinesStart_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("rightToLeft");
    QTest::newRow("english") << "actionEnglish" << false;
    QTest::newRow("arabic") << "actionArabic" << true;
    // Shows that the panel comes back to the left after it has been on the right.
    QTest::newRow("german after arabic") << "actionGerman" << false;
}

// A right-to-left reader finds the side panel, and the strip that unfolds it, on the right, as the
// menus, tool bars and tables are mirrored; the tab in front stays in front.
void TestShell::sidePanelStandsWhereLinesStart()
{
    QFETCH(QString, action);
    QFETCH(bool, rightToLeft);
    MainWindow &w = *m_window;
    showNormally();
    w.resize(1024, 819);
    auto *tasks = formPart<QDockWidget>(&w, "main_dockWidget");
    auto *utilities = formPart<QDockWidget>(&w, "utilities_dockWidget");
    auto *central = formPart<QWidget>(&w, "frame");
    auto *unfold = formPart<QToolButton>(&w, "unfoldtoolbox_toolButton");
    utilities->raise();
    // Of two tabbed docks the one behind has an empty visible region, so a region that is not
    // empty means this tab is in front.
    QVERIFY(TestUtil::waitFor([&] { return !utilities->visibleRegion().isEmpty(); }, 5000));
    formPart<QAction>(&w, action.toLatin1().constData())->trigger();
    QCoreApplication::processEvents();

    // Compares the widget's centre with the window's middle, in window coordinates. In a window
    // 1024 px wide, a panel 200 px wide at x 0 has its centre at 99, left of 512; at x 824 it is
    // at 923, on the right.
    const auto onTheRight = [&](const QWidget *widget) {
        const QRect shown(widget->mapTo(&w, QPoint(0, 0)), widget->size());
        return shown.center().x() > w.width() / 2;
    };
    // The tab behind is moved out of sight by the window: the one in front shows where the panel is.
    QVERIFY(TestUtil::waitFor([&] { return !utilities->visibleRegion().isEmpty(); }, 5000));
    // Panel and central area are checked together, for they must change places. The layout may
    // need several rounds of events, hence the waiting.
    QVERIFY(TestUtil::waitFor([&] { return onTheRight(utilities) == rightToLeft && onTheRight(central) != rightToLeft; }, 5000));
    // Both docks must have moved to the same area, the one behind included.
    QCOMPARE(w.dockWidgetArea(tasks), w.dockWidgetArea(utilities));

    // Folded, the panel leaves its strip on its own side, pointing into the window.
    QTest::mousePress(formPart<QLabel>(&w, "foldtoolbox_utilitiesbutton_label"), Qt::LeftButton);
    // The strip is 8 px wide while the panel is folded, which tells that folding is done.
    QVERIFY(TestUtil::waitFor([&] { return unfold->width() == 8; }, 5000));
    QVERIFY(TestUtil::waitFor([&] { return onTheRight(unfold) == rightToLeft; }, 5000));
    const QImage arrow(QStringLiteral(":/icons/unfold_arrow.png"));
    // QImage compares formats as well as pixels, so both sides are brought to one format first.
    // Premultiplying also makes fully transparent pixels equal whatever colour they carry.
    const auto premultiplied = [](const QImage &image) { return image.convertToFormat(QImage::Format_ARGB32_Premultiplied); };
    // The stored arrow suits the left side; on the right it must be its mirror image. Asking for
    // the pixmap at the arrow's own size avoids scaling, which would change pixels.
    const bool pointsIn = premultiplied(unfold->icon().pixmap(arrow.size()).toImage())
        == premultiplied(rightToLeft ? arrow.mirrored(true, false) : arrow);
    // Unfolds before the arrow is judged, so a wrong icon does not leave the panel folded for
    // later tests.
    unfold->click();
    QVERIFY(pointsIn);
    tasks->raise();
    formPart<QAction>(&w, "actionEnglish")->trigger();
    // The end state is checked too: tasks tab in front and panel on the left, as the following
    // tests expect it.
    QVERIFY(TestUtil::waitFor([&] { return !tasks->visibleRegion().isEmpty() && !onTheRight(tasks); }, 5000));
}

void TestShell::startLanguage_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("rightToLeft");
    QTest::newRow("arabic") << "arabic" << true;
    // An unknown name is kept in the settings as it is, while the window comes up in English, left
    // to right.
    QTest::newRow("name outside the table") << "klingon" << false;
}

void TestShell::startLanguage()
{
    QFETCH(QString, stored);
    QFETCH(bool, rightToLeft);
    // Sets a known start, so that a right-to-left result can only come from the new window.
    QApplication::setLayoutDirection(Qt::LeftToRight);
    // Must be stored before the window is constructed, since the language is taken up during
    // construction.
    store().setValue(QStringLiteral("Language"), stored);
    {
        // The inner block ends this window's life before the shared one is used again.
        MainWindow second;
        QCOMPARE(second.settingsDoc().language, stored);
        QCOMPARE(QApplication::layoutDirection(), rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        QCOMPARE(second.dockWidgetArea(formPart<QDockWidget>(&second, "main_dockWidget")),
                 rightToLeft ? Qt::RightDockWidgetArea : Qt::LeftDockWidgetArea);
        // No file for either: the texts stay English.
        QCOMPARE(formPart<QAction>(&second, "actionExit")->text(), QStringLiteral("Exit"));
    }
    // The second window has changed the direction of the whole application; switching the first to
    // English turns it back.
    formPart<QAction>(m_window.get(), "actionEnglish")->trigger();
    QCOMPARE(QApplication::layoutDirection(), Qt::LeftToRight);
}

void TestShell::taskFilters()
{
    MainWindow &w = *m_window;
    QTableWidget *table = formPart<QTableWidget>(&w, "maindownloads_tableWidget");
    // Each row carries one state. Rows 0 and 3 count as downloading, row 1 as completed and row 2
    // as seeding. Row 4 belongs to none of the three and shows up under all tasks alone.
    const int states[] = {1, 6, 7, 1, 3};
    table->setRowCount(0);
    for (int state : states) {
        const int row = table->rowCount();
        table->insertRow(row);
        auto *item = new QTableWidgetItem(QString::number(state));
        item->setData(Qt::UserRole, state);
        // The table takes ownership of the item, so it is deleted along with its row.
        table->setItem(row, 0, item);
    }
    // Filtering hides rows and does not remove them, so row numbers stay the same and the results
    // can be given as fixed lists.
    const auto shownRows = [table] {
        QList<int> rows;
        for (int row = 0; row < table->rowCount(); ++row) {
            if (!table->isRowHidden(row))
                rows << row;
        }
        return rows;
    };

    // Puts some other page in front, so that the click has to bring the task list back and not
    // just filter it.
    formPart<QStackedWidget>(&w, "top_stackedWidget")->setCurrentIndex(formPart<QStackedWidget>(&w, "top_stackedWidget")->count() - 1);
    formPart<QCommandLinkButton>(&w, "completed_commandLinkButton")->click();
    QCOMPARE(shownRows(), (QList<int>{1}));
    QCOMPARE(formPart<QStackedWidget>(&w, "top_stackedWidget")->currentWidget(), formPart<QWidget>(&w, "maindownloads_stackedPage"));
    QCOMPARE(w.toolBox()->currentTaskFilterIndex(), 2);
    formPart<QCommandLinkButton>(&w, "downloading_commandLinkButton")->click();
    QCOMPARE(shownRows(), (QList<int>{0, 3}));
    QCOMPARE(w.toolBox()->currentTaskFilterIndex(), 1);
    formPart<QCommandLinkButton>(&w, "sharingseeding_commandLinkButton")->click();
    QCOMPARE(shownRows(), (QList<int>{2}));
    QCOMPARE(w.toolBox()->currentTaskFilterIndex(), 3);
    formPart<QCommandLinkButton>(&w, "alltasks_commandLinkButton")->click();
    // The rows hidden by the earlier filters must come back, not only stay in the table.
    QCOMPARE(shownRows(), (QList<int>{0, 1, 2, 3, 4}));
    QCOMPARE(w.toolBox()->currentTaskFilterIndex(), 0);
    table->setRowCount(0);
}

void TestShell::resourcePages()
{
    MainWindow &w = *m_window;
    QStackedWidget *bottom = formPart<QStackedWidget>(&w, "bottom_stackedWidget");
    bottom->setCurrentWidget(formPart<QWidget>(&w, "loading_stackedPage"));
    w.searchPage()->setInstalled(false);
    // The web pages wait until a search page is installed; My Library needs none.
    for (QCommandLinkButton *button : w.toolBox()->resourceButtons()) {
        // Skipped for a second reason: the library must still be unread when its first showing is
        // checked further down.
        if (button == formPart<QCommandLinkButton>(&w, "mylibrary_commandLinkButton"))
            continue;
        button->click();
        QCOMPARE(bottom->currentWidget(), formPart<QWidget>(&w, "loading_stackedPage"));
    }

    // With these three flags set, both web pages count as ready and can be shown without loading
    // anything.
    w.searchPage()->setInstalled(true);
    w.searchPage()->setFresh(true);
    w.setFavoritesLoaded(true);
    // Taken before the click and compared after it: a favourites page that is already loaded must
    // not be sent elsewhere.
    const QString url = formPart<WebView>(&w, "favorites_webView")->url().toString();
    formPart<QCommandLinkButton>(&w, "favorites_commandLinkButton")->click();
    QCOMPARE(bottom->currentWidget(), formPart<QWidget>(&w, "favorites_stackedPage"));
    QCOMPARE(w.toolBox()->currentResourceIndex(), 1);
    QCOMPARE(formPart<WebView>(&w, "favorites_webView")->url().toString(), url);
    formPart<QCommandLinkButton>(&w, "search_commandLinkButton")->click();
    QCOMPARE(bottom->currentWidget(), formPart<QWidget>(&w, "search_stackedPage"));
    QCOMPARE(w.toolBox()->currentResourceIndex(), 0);
    // The library is read when its page is first shown.
    QTreeWidget *library = formPart<QTreeWidget>(&w, "mylibrary_treeWidget");
    // Gives the later count its meaning, as it shows that the entries come with the first showing.
    QCOMPARE(library->topLevelItemCount(), 0);
    formPart<QCommandLinkButton>(&w, "mylibrary_commandLinkButton")->click();
    QCOMPARE(bottom->currentWidget(), formPart<QWidget>(&w, "mylibrary_stackedPage"));
    QCOMPARE(w.toolBox()->currentResourceIndex(), 2);
    QVERIFY(library->topLevelItemCount() > 0);

    // The favourites page comes up by itself in English only.
    formPart<QAction>(&w, "actionGerman")->trigger();
    QCOMPARE(w.settingsDoc().language, QStringLiteral("german"));
    // In German the call must change nothing, so the library page from the last click stays in
    // front.
    w.showFavoritesPage();
    QCOMPARE(bottom->currentWidget(), formPart<QWidget>(&w, "mylibrary_stackedPage"));
    formPart<QAction>(&w, "actionEnglish")->trigger();
    QCOMPARE(w.settingsDoc().language, QStringLiteral("english"));
    w.showFavoritesPage();
    QCOMPARE(bottom->currentWidget(), formPart<QWidget>(&w, "favorites_stackedPage"));
    QVERIFY(formPart<QCommandLinkButton>(&w, "favorites_commandLinkButton")->isChecked());
    QCOMPARE(w.toolBox()->currentResourceIndex(), 1);

    // A favourites page that never loaded is asked for again.
    w.setFavoritesLoaded(false);
    formPart<QCommandLinkButton>(&w, "favorites_commandLinkButton")->click();
    // isVisibleTo() asks whether the bar would show within its status bar, so the result does not
    // depend on the window itself being on screen.
    QVERIFY(formPart<QProgressBar>(&w, "statusProgressBar")->isVisibleTo(formPart<QStatusBar>(&w, "statusbar")));
}

void TestShell::searchPageRetries()
{
    MainWindow &w = *m_window;
    w.searchPage()->setFresh(false);
    w.searchPage()->setAttempts(0);
    // Seventeen presses each leave the loading page up and the installed flag cleared, which is
    // why the flag has to be set again before every press.
    for (int press = 1; press <= 17; ++press) {
        w.sviewDownloadErrorMessageCallback(QString()); // the older page is registered again
        formPart<QCommandLinkButton>(&w, "search_commandLinkButton")->click();
        QCOMPARE(formPart<QStackedWidget>(&w, "bottom_stackedWidget")->currentWidget(), formPart<QWidget>(&w, "loading_stackedPage"));
        QVERIFY(!w.searchPage()->isInstalled());
    }
    w.searchPage()->setInstalled(true);
    // The eighteenth press gives up waiting: the page is still not fresh, yet it is shown and
    // stays installed. The counter then reads 18, one for each press.
    formPart<QCommandLinkButton>(&w, "search_commandLinkButton")->click();
    QCOMPARE(formPart<QStackedWidget>(&w, "bottom_stackedWidget")->currentWidget(), formPart<QWidget>(&w, "search_stackedPage"));
    QVERIFY(w.searchPage()->isInstalled());
    QCOMPARE(w.searchPage()->attempts(), 18);
}

void TestShell::docksFoldAndUnfold()
{
    MainWindow &w = *m_window;
    showNormally();
    // Either tab can be the one folded from, and that same tab has to be in front after unfolding.
    const struct {
        QLabel *label;
        QDockWidget *raised; // the dock folded away, which comes back in front
    } cases[] = {{formPart<QLabel>(&w, "foldtoolbox_tasksbutton_label"), formPart<QDockWidget>(&w, "main_dockWidget")},
                 {formPart<QLabel>(&w, "foldtoolbox_utilitiesbutton_label"), formPart<QDockWidget>(&w, "utilities_dockWidget")}};
    for (const auto &c : cases) {
        // The label acts on the press itself; no release is sent.
        QTest::mousePress(c.label, Qt::LeftButton);
        QVERIFY(!formPart<QDockWidget>(&w, "main_dockWidget")->isVisible());
        QVERIFY(!formPart<QDockWidget>(&w, "utilities_dockWidget")->isVisible());
        QCOMPARE(formPart<QToolButton>(&w, "unfoldtoolbox_toolButton")->maximumWidth(), 8);
        formPart<QToolButton>(&w, "unfoldtoolbox_toolButton")->click();
        // A maximum width of 0 takes the strip away without hiding the button, just as 8 brings it
        // out.
        QCOMPARE(formPart<QToolButton>(&w, "unfoldtoolbox_toolButton")->maximumWidth(), 0);
        QVERIFY(formPart<QDockWidget>(&w, "main_dockWidget")->isVisibleTo(&w));
        QVERIFY(formPart<QDockWidget>(&w, "utilities_dockWidget")->isVisibleTo(&w));
        // Both docks count as shown after unfolding, so only the visible region tells which tab is
        // in front.
        QVERIFY(TestUtil::waitFor([&] { return !c.raised->visibleRegion().isEmpty(); }, 3000));
    }

    QEvent enter(QEvent::Enter);
    // sendEvent() delivers at once and does not take the event over, so an object on the stack is
    // enough.
    QApplication::sendEvent(formPart<QLabel>(&w, "foldtoolbox_tasksbutton_label"), &enter);
    // Compared as images because QPixmap has no comparison of its own.
    QCOMPARE(formPart<QLabel>(&w, "foldtoolbox_tasksbutton_label")->pixmap().toImage(), QPixmap(":/icons/foldover.png").toImage());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(formPart<QLabel>(&w, "foldtoolbox_tasksbutton_label"), &leave);
    QCOMPARE(formPart<QLabel>(&w, "foldtoolbox_tasksbutton_label")->pixmap().toImage(), QPixmap(":/icons/fold.png").toImage());
}

void TestShell::fullScreenAndEscape()
{
    MainWindow &w = *m_window;
    showNormally();
    // Outside full screen Escape must do nothing.
    QTest::keyClick(&w, Qt::Key_Escape);
    QCOMPARE(w.windowState(), Qt::WindowNoState);
    formPart<QAction>(&w, "actionFull_Screen_menu")->trigger();
    QVERIFY(w.windowState().testFlag(Qt::WindowFullScreen));
    formPart<QAction>(&w, "actionFull_Screen_menu")->trigger();
    QCOMPARE(w.windowState(), Qt::WindowNoState);
    // Full screen is added to the maximised state and does not replace it, so that leaving it
    // leads back to a maximised window.
    w.setWindowState(Qt::WindowMaximized);
    formPart<QAction>(&w, "actionFull_Screen")->trigger();
    QCOMPARE(w.windowState(), Qt::WindowMaximized | Qt::WindowFullScreen);
    // Escape with a modifier is another key combination and must not end full screen.
    QTest::keyClick(&w, Qt::Key_Escape, Qt::ShiftModifier);
    QVERIFY(w.windowState().testFlag(Qt::WindowFullScreen));
    QTest::keyClick(&w, Qt::Key_Escape);
    QCOMPARE(w.windowState(), Qt::WindowMaximized);
    // Hands a normal window on to the tests that follow.
    w.setWindowState(Qt::WindowNoState);
}

void TestShell::reset_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("no") << false;
    QTest::newRow("yes") << true;
}

void TestShell::reset()
{
    QFETCH(bool, yes);
    {
        // The inner block destroys the object and so writes the values out before the reset is
        // triggered.
        QSettings s = store();
        s.setValue(QStringLiteral("Config/General/MinToTrayFlag"), 1);
        s.setValue(QStringLiteral("MyLibrary/Music/a"), QStringLiteral("/a.mp3"));
        s.setValue(QStringLiteral("Language"), QStringLiteral("german"));
    }
    const QStringList before = store().allKeys();
    // Has to come before the trigger, which does not return until the box is answered.
    answerNextMessageBox(yes ? QMessageBox::Yes : QMessageBox::No);
    formPart<QAction>(m_window.get(), "actionReset")->trigger();
    // Yes must empty the store altogether; No must keep every key. Names are compared here, not
    // values.
    QCOMPARE(store().allKeys(), yes ? QStringList() : before);
    // The reset has wiped the loopback home address too, so it is stored again for the windows and
    // child processes to come.
    store().setValue(QStringLiteral("HomeUrl"), QStringLiteral("http://127.0.0.1:9"));
}

void TestShell::closeWithMinimiseToTray_data()
{
    QTest::addColumn<bool>("tray");
    QTest::addColumn<bool>("visibleAfter");
    QTest::newRow("tray") << true << false;
    QTest::newRow("no tray") << false << true;
}

void TestShell::closeWithMinimiseToTray()
{
    QFETCH(bool, tray);
    QFETCH(bool, visibleAfter);
    MainWindow &w = *m_window;
    showNormally();
    store().setValue(QStringLiteral("Config/General/MinToTrayFlag"), 1);
    // Marks the general group alone as saved, so that applying the options brings the stored flag
    // into the running window.
    MainWindow::SavedOptionGroups general;
    general.general = true;
    w.applyOptions(general);
    QVERIFY(w.settingsDoc().minToTray);
    w.setTrayAvailableOverride(tray ? 1 : 0);
    // close() returns false when the window refuses the close event, which is what minimising in
    // place of quitting amounts to.
    QVERIFY(!w.close());
    w.setTrayAvailableOverride(-1);
    QCOMPARE(w.isVisible(), visibleAfter);
    // Minimised in both cases; what a tray adds is that the window is hidden as well.
    QVERIFY(w.isMinimized());
}

void TestShell::secondStartShowsWindowWithoutTray()
{
    MainWindow &w = *m_window;
    w.hide();
    // No tray is assumed, so showing the window is the one way back to it.
    w.setTrayAvailableOverride(0);
    QLocalSocket socket;
    socket.connectToServer(w.ipcServerName());
    QVERIFY(socket.waitForConnected(3000));
    socket.write("{show-window}");
    // Pushes the message out now. The receiving end lives in this same process and gets its turn
    // while the next line waits.
    socket.flush();
    const bool shown = TestUtil::waitFor([&] { return w.isVisible(); }, 5000);
    w.setTrayAvailableOverride(-1);
    QVERIFY(shown);
    // The close test before this one leaves the window minimised, so becoming visible is not
    // enough: it must be restored too.
    QVERIFY(!w.isMinimized());
}

void TestShell::stopWorkerStopsTheSupervisor()
{
    MainWindow &w = *m_window;
    showNormally();
    // A size of the test's own, so that the saved geometry can be told from one stored earlier.
    w.setGeometry(100, 90, 900, 700);
    QCoreApplication::processEvents();
    // Kept to be put back, as the window works with a local thread object for a while.
    EkPolicingThread *const own = w.supervisor();
    EkPolicingThread supervisor;
    supervisor.setTickInterval(2);
    supervisor.start();
    w.replaceSupervisor(&supervisor);
    QElapsedTimer timer;
    timer.start();
    const bool stopped = w.saveStateAndStopWorker(20000);
    const qint64 elapsed = timer.elapsed();
    // No supervisor: nothing to wait for.
    w.replaceSupervisor(nullptr);
    const bool stoppedWithout = w.saveStateAndStopWorker(20000);
    // Comes before every assertion: the local thread object ends with this slot, and the window
    // must not be left pointing at it.
    w.replaceSupervisor(own);
    QVERIFY(stopped);
    QVERIFY(stoppedWithout);
    // Half the limit handed in: the call returned because the thread ended, not because the
    // waiting ran out.
    QVERIFY(elapsed < 10000);
    QVERIFY(supervisor.isFinished());
    QVERIFY(supervisor.stopRequested());
    QSettings s = store();
    QCOMPARE(s.value(QStringLiteral("UI/MainWindowGeometry")).toRect(), w.geometry());
    const QList<int> sizes = formPart<QSplitter>(&w, "mainSplitter")->sizes();
    // The two pane sizes are stored as strings, so the live numbers are converted before
    // comparing.
    QCOMPARE(s.value(QStringLiteral("UI/MainSplitterSizes")).toStringList(),
             (QStringList{QString::number(sizes.at(0)), QString::number(sizes.at(1))}));
}

namespace {

// Starts the program under test in a process of its own, because quitting would end the test as
// well. The caller owns the process object and has to wait for the start itself.
QProcess *startProgram(const QString &action, QProcess &process)
{
    // Begins with the parent's environment and adds one variable that names what the child's
    // window shall do. It must be set before start() to have an effect.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DORVU_TEST_WINDOW_ACTION"), action);
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    // Error output is dropped and kept out of standard output, which closeInChildProcess()
    // compares byte by byte.
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(TestUtil::binDir() + QStringLiteral("/dorvu"));
    return &process;
}

} // namespace

void TestShell::quitInChildProcess()
{
    // The window of this process holds the single-instance marker of the test, not of the program.
    store().remove(QStringLiteral("UI"));
    QProcess child;
    startProgram(QStringLiteral("quit"), child);
    QVERIFY(child.waitForStarted());
    QVERIFY(child.waitForFinished(60000));
    // A crash can also yield an exit code, so the kind of exit is checked first.
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    QSettings s = store();
    // The UI group was removed before the start, so valid values here were written by the child as
    // it quit.
    QVERIFY(s.value(QStringLiteral("UI/MainWindowGeometry")).toRect().isValid());
    QCOMPARE(s.value(QStringLiteral("UI/MainSplitterSizes")).toStringList().size(), 2);
    QVERIFY(s.contains(QStringLiteral("Language")));
}

void TestShell::closeInChildProcess_data()
{
    QTest::addColumn<int>("minToTray");
    QTest::addColumn<bool>("keepsRunning");
    QTest::newRow("minimise to tray") << 1 << true;
    QTest::newRow("close quits") << 0 << false;
}

void TestShell::closeInChildProcess()
{
    QFETCH(int, minToTray);
    QFETCH(bool, keepsRunning);
    store().setValue(QStringLiteral("Config/General/MinToTrayFlag"), minToTray);
    // Clears old geometry, so that a value found after the child has quit must be its own.
    store().remove(QStringLiteral("UI"));
    QProcess child;
    startProgram(keepsRunning ? QStringLiteral("stdin") : QStringLiteral("close"), child);
    // QProcess buffers what is written while the child is still starting, so the command is not
    // lost.
    if (keepsRunning)
        child.write("close\n");
    QVERIFY(child.waitForStarted());
    if (keepsRunning) {
        QByteArray output;
        // The wait also ends when the child stops, so a crash shows up at once and does not use up
        // the whole minute.
        QVERIFY(TestUtil::waitFor([&] {
            output += child.readAllStandardOutput();
            return child.state() != QProcess::Running || output.contains('\n');
        }, 60000));
        // Closed into the tray: hidden behind its icon, or minimised where the desktop has none.
        const QByteArray expected = QSystemTrayIcon::isSystemTrayAvailable() ? "window: hidden\n" : "window: minimized\n";
        QCOMPARE(output, expected);
        // Still running: a report asked for afterwards is answered.
        QCOMPARE(child.state(), QProcess::Running);
        child.write("report\n");
        QVERIFY(TestUtil::waitFor([&] {
            output += child.readAllStandardOutput();
            // Output adds up across both waits, so the second answer is complete when two line
            // ends have come in.
            return child.state() != QProcess::Running || output.count('\n') >= 2;
        }, 20000));
        // Both lines must be the same: the window has stayed as closing left it.
        QCOMPARE(output, expected + expected);
        // This child would go on running in the tray, so it is ended by force; the wait lets the
        // system clear the process away.
        child.kill();
        child.waitForFinished(5000);
    } else {
        QVERIFY(child.waitForFinished(60000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
        // Quitting by closing the window has to save the geometry just as the quit action does.
        QVERIFY(store().value(QStringLiteral("UI/MainWindowGeometry")).toRect().isValid());
    }
}

// Supplies main(). The moc output is included after it because a class with Q_OBJECT that is
// defined in a source file needs its generated code in the same unit.
DORVU_TEST_WIDGETS_MAIN(TestShell)
#include "tst_shell.moc"
