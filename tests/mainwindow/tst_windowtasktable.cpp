/*
 * Feeds one MainWindow with stored tasks and hand-made rows, then works its buttons, actions and
 * selection and compares the table, the lower area, the task menu and the commands meant for the
 * supervisor. The tests share that window and run in the order of their declarations, so row
 * numbers and states carry over from one to the next. Commands are observed by taking the
 * supervisor away with replaceSupervisor: they then wait in the window until takePendingCommands
 * fetches them. A test that does so puts the window's own supervisor back at its end.
 */
#include "tests/support/dorvutest.h"
#include "tests/support/infodialoganswerer.h"
#include "tests/support/recordingsession.h"
#include "core/engine/ekdvumanager.h"
#include "core/supervisor/ekpolicingthread.h"
#include "core/supervisor/ektaskrowdoc.h"
#include "tasks/ektasktable.h"
#include "mainwindow/mainwindow.h"
#include "core/supervisor/ekschedulechecker.h"
#include "core/supervisor/ekscheduledaction.h"
#include "tests/mainwindow/formpart.h"
#include "dialogs/eknewtaskdialog.h"

#include <QAction>
#include <QCommandLinkButton>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QMenu>
#include <QSettings>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QTableWidget>
#include <QWidget>

#include <memory>

namespace {

// Writes the values as DownloadTasks/<id>/<key>, for example DownloadTasks/1000000002/State. Keys
// already stored under the id and not named in the map stay as they are. Tasks stored before the
// window is built are loaded at start-up; for later ones the test adds the row itself.
void storeTask(const QString &id, const QVariantMap &values)
{
    QSettings settings(QStringLiteral("Dorvu"), QStringLiteral("dorvu"));
    settings.beginGroup(QStringLiteral("DownloadTasks/") + id);
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        settings.setValue(it.key(), it.value());
}

// Gives table row numbers in ascending order, not positions on the screen: with rows 1, 3 and 4
// hidden out of five the result is {0, 2}.
QVector<int> shownRows(QTableWidget *table)
{
    QVector<int> rows;
    for (int row = 0; row < table->rowCount(); ++row) {
        if (!table->isRowHidden(row))
            rows << row;
    }
    return rows;
}

} // namespace

// The window's task table as the window drives it: start-up loading, filters, the lower area's
// pages and the selection.
class TestWindowTaskTable : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    // Qt Test runs the slots in this order, not in that of the definitions below.
    // filtersFollowStates changes the states that startUpRowsAndCommands checks, and
    // removeNonexistentTasks moves the rows after the first up by one, so reordering them breaks
    // the fixed row numbers.
    void startUpRowsAndCommands();
    void filtersFollowStates();
    void lowerAreaPages();
    void selectionPreparesThePane();
    void removeNonexistentTasks();
    void actionsAndScheduleReachTheSupervisor();
    void newTaskReachesTableAndSupervisor();
    void taskMenu_data();
    void taskMenu();

private:
    std::unique_ptr<MainWindow> m_window;
    // Directory of the tasks' files. The window finds a row by its full save path, so tests build
    // the same string from this and the file name.
    QString m_saveDir;
};

void TestWindowTaskTable::initTestCase()
{
    QSettings(QStringLiteral("Dorvu"), QStringLiteral("dorvu")).setValue(QStringLiteral("HomeUrl"), QStringLiteral("http://127.0.0.1:9"));
    // A new task brings up the BitTorrent session: on loopback only.
    qputenv("DORVU_TEST_BT_LISTEN_ADDRESS", "127.0.0.1");
    m_saveDir = TestSandbox::instance()->makeDir(QStringLiteral("save"));
    // done.bin has to exist on disk: a completed task whose file is missing shows as state 14
    // after start-up, as gone.bin does.
    QFile done(m_saveDir + QStringLiteral("/done.bin"));
    QVERIFY(done.open(QIODevice::WriteOnly));
    done.close();

    // A task in state 6 counts as fully loaded, 1000 of 1000 bytes; in another state it has 0 of
    // 1000.
    const auto http = [this](const QString &name, int state) {
        return QVariantMap{{"TaskType", 3}, {"URL", "http://127.0.0.1/" + name}, {"SavePathName", m_saveDir + "/" + name},
                           {"State", state}, {"Size", 1000}, {"CompletedSize", state == 6 ? 1000 : 0}};
    };
    // Only completed tasks at start-up: a task to start would bring up a BitTorrent session on every
    // interface. Handing tasks to the supervisor is covered by the task gate's own test.
    storeTask("1000000002", http("done.bin", 6));
    // No file of this name is created, so start-up turns the stored state 6 into 14, "Not exist".
    storeTask("1000000003", http("gone.bin", 6));
    // A record of type 1 with a save path and nothing else. It must get no row, and start-up must
    // delete it from the settings.
    storeTask("1000000006", {{"TaskType", 1}, {"SavePathName", m_saveDir + "/old"}});
    // Built after the three records above, which it loads, and before the ones below, which it
    // must not load.
    m_window = std::make_unique<MainWindow>();

    // Tasks the supervisor would have listed.
    const auto addRow = [this](const QString &id, const QString &name, const QString &type, int state) {
        // Fields not set here keep the defaults of the row type. Rows are added at the end, so
        // these three become rows 2, 3 and 4 behind the two loaded ones.
        EkTaskRowDoc row;
        row.state = state;
        row.name = name;
        row.savePath = m_saveDir + "/" + name;
        row.typeText = type;
        row.taskId = id;
        m_window->addTaskRow(row);
    };
    // The record says state 1 and the row says 0. The table must show what the row carries:
    // startUpRowsAndCommands expects 0 here.
    storeTask("1000000001", http("a.bin", 1));
    addRow("1000000001", "a.bin", "HTTP", 0);
    storeTask("1000000004", {{"TaskType", 2}, {"TorrentInput", QString(40, 'a')}, {"SavePathName", m_saveDir + "/t"},
                             {"TorrentName", "t"}, {"State", 3}, {"Size", 1}});
    addRow("1000000004", "t", "BT", 3);
    storeTask("1000000005", http("b.bin", 4));
    addRow("1000000005", "b.bin", "HTTP", 4);
}

void TestWindowTaskTable::cleanupTestCase()
{
    // Destroys the window while the application object still exists, which widgets need.
    m_window.reset();
}

void TestWindowTaskTable::startUpRowsAndCommands()
{
    QTableWidget *table = formPart<QTableWidget>(m_window.get(), "maindownloads_tableWidget");
    QCOMPARE(table->rowCount(), 5);
    // In row order: done.bin completed, gone.bin with its file missing, then a.bin, the torrent t
    // and b.bin with the states given to addRow.
    const QVector<int> states = {6, 14, 0, 3, 4};
    for (int row = 0; row < states.size(); ++row)
        QCOMPARE(m_window->taskTable()->rowState(row), states.at(row));
    QCOMPARE(table->item(0, 0)->text(), QStringLiteral("Completed"));
    QCOMPARE(table->item(1, 0)->text(), QStringLiteral("Not exist"));
    QVERIFY(m_window->isSavePathInTable(m_saveDir + "/done.bin"));
    QVERIFY(!m_window->isSavePathInTable(m_saveDir + "/old"));

    // Completed tasks are not handed to the supervisor, and need no session.
    QVERIFY(m_window->takePendingCommands().isEmpty());
    QVERIFY(!m_window->downloadManager()->sessionCreated);
    QSettings settings(QStringLiteral("Dorvu"), QStringLiteral("dorvu"));
    // The task whose file is missing keeps its record until the user removes it; the record of
    // type 1 is already gone.
    QVERIFY(settings.contains("DownloadTasks/1000000003/TaskType"));
    QVERIFY(!settings.contains("DownloadTasks/1000000006/TaskType"));
}

// Starts from the states 6, 14, 0, 3, 4 and leaves a.bin completed, the torrent in state 7 and
// b.bin in state 1. Later tests begin with those.
void TestWindowTaskTable::filtersFollowStates()
{
    QTableWidget *table = formPart<QTableWidget>(m_window.get(), "maindownloads_tableWidget");
    formPart<QCommandLinkButton>(m_window.get(), "completed_commandLinkButton")->click();
    QCOMPARE(m_window->toolBox()->currentTaskFilterIndex(), 2);
    QCOMPARE(formPart<QStackedWidget>(m_window.get(), "top_stackedWidget")->currentWidget(), formPart<QWidget>(m_window.get(), "maindownloads_stackedPage"));
    // gone.bin was stored as completed too, but its state is now 14, so the filter leaves it out.
    QCOMPARE(shownRows(table), (QVector<int>{0}));

    formPart<QCommandLinkButton>(m_window.get(), "sharingseeding_commandLinkButton")->click();
    QCOMPARE(shownRows(table), QVector<int>{});

    // The supervisor reports the torrent seeding and the download complete; the filter follows.
    EkTaskRowDoc row;
    row.state = 7;
    // Only column 0 is named for the update, so the empty name and type of this row object do not
    // reach the table. A later test still finds the torrent by its "BT" text.
    m_window->updateMainDownloadsTableRow(m_saveDir + "/t", {0}, row, 7);
    // Runs the current filter again over the changed states; the torrent, now in state 7, joins
    // the empty seeding list.
    m_window->refreshMainDownloadsListings();
    QCOMPARE(shownRows(table), (QVector<int>{3}));
    // No refresh is needed after this, since the click on the filter button below sorts the rows
    // anew.
    m_window->setCompletedDownloadTaskMainDownloadsTableRow(m_saveDir + "/a.bin");
    formPart<QCommandLinkButton>(m_window.get(), "completed_commandLinkButton")->click();
    QCOMPARE(shownRows(table), (QVector<int>{0, 2}));

    formPart<QCommandLinkButton>(m_window.get(), "downloading_commandLinkButton")->click();
    // At this point no row is downloading: two are completed, one has lost its file, one is
    // seeding and b.bin is still in state 4.
    QCOMPARE(shownRows(table), QVector<int>{});
    row.state = 1;
    m_window->updateMainDownloadsTableRow(m_saveDir + "/b.bin", {0}, row, 1);
    m_window->refreshMainDownloadsListings();
    QCOMPARE(shownRows(table), (QVector<int>{4}));

    formPart<QCommandLinkButton>(m_window.get(), "alltasks_commandLinkButton")->click();
    QCOMPARE(m_window->toolBox()->currentTaskFilterIndex(), 0);
    QCOMPARE(shownRows(table), (QVector<int>{0, 1, 2, 3, 4}));
}

// The lower area shows either a side page (search, favorites, library) or the details of a task.
// The tool box remembers the side page as a resource index, 0, 1 or 2 in that order, and
// showDefaultBottomStackedPage returns to it from a detail page.
void TestWindowTaskTable::lowerAreaPages()
{
    MainWindow *w = m_window.get();
    QStackedWidget *area = formPart<QStackedWidget>(w, "bottom_stackedWidget");
    w->toolBox()->setCurrentResourceIndex(0);
    formPart<QCommandLinkButton>(w, "search_commandLinkButton")->setChecked(true);
    area->setCurrentWidget(formPart<QWidget>(w, "search_stackedPage"));

    // Restoring while a side page shows changes nothing.
    w->toolBox()->setCurrentResourceIndex(1);
    w->showDefaultBottomStackedPage();
    QCOMPARE(area->currentWidget(), formPart<QWidget>(w, "search_stackedPage"));
    w->toolBox()->setCurrentResourceIndex(0);

    w->showHttpFtpTaskInfoPage();
    QCOMPARE(area->currentWidget(), formPart<QWidget>(w, "taskinfo_httpftp_stackedPage"));
    // While a task's details show, no side button may look pressed. Qt does not let the checked
    // button of an auto-exclusive group be unchecked, so the exclusiveness has to be lifted for
    // that moment; the second check makes sure it is switched on again.
    for (QCommandLinkButton *button : std::as_const(w->toolBox()->resourceButtons())) {
        QVERIFY(!button->isChecked());
        QVERIFY(button->autoExclusive());
    }
    w->showBtTaskInfoPage();
    QCOMPARE(area->currentWidget(), formPart<QWidget>(w, "taskinfo_bt_stackedPage"));

    w->showDefaultBottomStackedPage();
    QCOMPARE(area->currentWidget(), formPart<QWidget>(w, "search_stackedPage"));
    QVERIFY(formPart<QCommandLinkButton>(w, "search_commandLinkButton")->isChecked());

    // The page of the button pressed last comes back.
    const QList<QPair<QCommandLinkButton *, QWidget *>> pages = {{formPart<QCommandLinkButton>(w, "favorites_commandLinkButton"), formPart<QWidget>(w, "favorites_stackedPage")},
                                                                 {formPart<QCommandLinkButton>(w, "mylibrary_commandLinkButton"), formPart<QWidget>(w, "mylibrary_stackedPage")}};
    for (int i = 0; i < pages.size(); ++i) {
        // Index 0 is the search page, so the pages in the list start at 1: i = 0 stands for
        // favorites, i = 1 for the library. Setting the index does not change the page by itself;
        // the return from the detail page does.
        w->toolBox()->setCurrentResourceIndex(i + 1);
        w->showBtTaskInfoPage();
        QVERIFY(!pages.at(i).first->isChecked());
        w->showDefaultBottomStackedPage();
        QCOMPARE(area->currentWidget(), pages.at(i).second);
        QVERIFY(pages.at(i).first->isChecked());
        QVERIFY(!formPart<QCommandLinkButton>(w, "search_commandLinkButton")->isChecked());
    }
    // Back to the search page, which selectionPreparesThePane expects to see when it clears the
    // selection.
    w->toolBox()->setCurrentResourceIndex(0);
    formPart<QCommandLinkButton>(w, "search_commandLinkButton")->setChecked(true);
    area->setCurrentWidget(formPart<QWidget>(w, "search_stackedPage"));
}

// Selecting a task must mark the tabs of its own kind of pane as not filled, so that they are
// loaded for the new task, and leave the other pane alone. The tabs are marked filled before each
// selection; otherwise a tab that was empty anyway would pass as reset.
void TestWindowTaskTable::selectionPreparesThePane()
{
    MainWindow *w = m_window.get();
    QTableWidget *table = formPart<QTableWidget>(w, "maindownloads_tableWidget");
    // Shows all rows, so that the row numbers selected below belong to visible rows.
    formPart<QCommandLinkButton>(m_window.get(), "alltasks_commandLinkButton")->click();
    const auto setFlags = [w] { w->markPaneTabsFilled(); };
    // Every tab of a pane (BitTorrent four, HTTP/FTP two) filled or not.
    const auto allOf = [w](MainWindow::Pane pane, bool value) {
        // Asking for false is stricter than negating the answer for true: with one of two tabs
        // filled, both questions are answered with false.
        const int tabs = pane == MainWindow::Pane::BitTorrent ? 4 : 2;
        for (int tab = 0; tab < tabs; ++tab) {
            if (w->isPaneTabFilled(pane, tab) != value)
                return false;
        }
        return true;
    };
    using Pane = MainWindow::Pane;

    // A supervisor that is not running: it only collects what the window hands it.
    EkPolicingThread supervisor;
    EkPolicingThread *const running = w->replaceSupervisor(&supervisor); // the window's own, put back below
    setFlags();
    // b.bin, whose selection must also ask the supervisor for the task's details.
    table->selectRow(4); // HTTP
    QVERIFY(supervisor.taskInfoRequested);
    QVERIFY(allOf(Pane::HttpFtp, false));
    QVERIFY(allOf(Pane::BitTorrent, true));
    EkPolicingCommand command;
    command.code = EkPolicingCommand::Pause;
    w->postCommand(command);
    // With a supervisor in place the command goes straight to it, so nothing waits in the window.
    // The same command posted without one stays there, and taking it also empties the queue before
    // the window's own supervisor returns.
    QVERIFY(w->takePendingCommands().isEmpty());
    w->replaceSupervisor(nullptr);
    w->postCommand(command);
    QCOMPARE(w->takePendingCommands().size(), 1);
    w->replaceSupervisor(running);

    setFlags();
    table->selectRow(3); // BitTorrent
    QVERIFY(allOf(Pane::BitTorrent, false));
    QVERIFY(allOf(Pane::HttpFtp, true));

    // Clearing the selection while a detail page shows brings back the side page.
    w->showHttpFtpTaskInfoPage();
    // With no task selected there are no details to show, so the area falls back to resource index
    // 0, the search page set by the test before.
    table->clearSelection();
    QCOMPARE(formPart<QStackedWidget>(w, "bottom_stackedWidget")->currentWidget(), formPart<QWidget>(w, "search_stackedPage"));
    QVERIFY(formPart<QCommandLinkButton>(w, "search_commandLinkButton")->isChecked());
}

// Drops just the row in state 14, together with its record. gone.bin was row 1, so a.bin, the
// torrent and b.bin are rows 1, 2 and 3 from here on, while done.bin keeps row 0 and its record.
void TestWindowTaskTable::removeNonexistentTasks()
{
    QTableWidget *table = formPart<QTableWidget>(m_window.get(), "maindownloads_tableWidget");
    const int before = table->rowCount();
    formPart<QAction>(m_window.get(), "actionRemove_Nonexistent_Tasks")->trigger();
    QCOMPARE(table->rowCount(), before - 1);
    QVERIFY(!m_window->isSavePathInTable(m_saveDir + "/gone.bin"));
    QCOMPARE(m_window->taskTable()->rowTaskId(0), QStringLiteral("1000000002"));
    QVERIFY(!QSettings(QStringLiteral("Dorvu"), QStringLiteral("dorvu")).contains("DownloadTasks/1000000003/TaskType"));
    QVERIFY(QSettings(QStringLiteral("Dorvu"), QStringLiteral("dorvu")).contains("DownloadTasks/1000000002/TaskType"));
}

// The form's actions reach the task commands by name, and a due schedule runs them or stops the
// program's work and ends the session.
// A task the new-task dialog wrote gets its row and the supervisor's start command; its
// properties open read-only from the task menu's entry.
void TestWindowTaskTable::newTaskReachesTableAndSupervisor()
{
    MainWindow *w = m_window.get();
    // Collects the text of message dialogs that come up; an empty list below means the task was
    // accepted without a complaint.
    InfoDialogAnswerer messages;
    EkPolicingThread *const running = w->replaceSupervisor(nullptr); // commands wait for a supervisor
    w->takePendingCommands();

    // Set before the dialog writes the task, so that the new file is meant for the test's
    // directory.
    QSettings(QStringLiteral("Dorvu"), QStringLiteral("dorvu")).setValue(QStringLiteral("Config/General/DownloadedTo"), m_saveDir);
    auto *dialog = w->findChild<EkNewTaskDialog *>();
    dialog->addHttpFtpTaskSilently(QStringLiteral("http://127.0.0.1:9/new.bin"), QStringLiteral("new.bin"), 0);
    QCOMPARE(messages.texts(), QStringList());
    QCOMPARE(dialog->resultFlag, 0);
    const QString id = dialog->taskId;
    QVERIFY(w->handOverNewTask(id));
    QTableWidget *table = formPart<QTableWidget>(w, "maindownloads_tableWidget");
    // Searched by task id, the one thing the dialog hands back. -1 stays when the table has no
    // such row.
    int row = -1;
    for (int r = 0; r < table->rowCount(); ++r)
        if (w->taskTable()->rowTaskId(r) == id)
            row = r;
    QVERIFY(row >= 0);
    const QList<EkPolicingCommand> posted = w->takePendingCommands();
    // Exactly one command: a second one would start the same task twice.
    QCOMPARE(posted.size(), 1);
    QCOMPARE(posted.first().code, int(EkPolicingCommand::StartStoredTask));
    QCOMPARE(posted.first().taskId, id);

    table->clearSelection();
    table->selectRow(row);
    QString shownUrl;
    // Queued before the trigger, which does not return until the dialog is closed. The function
    // runs in the dialog's event loop, reads the address shown there and closes the dialog with
    // cancel, so the task is left unchanged.
    QTimer::singleShot(0, dialog, [&] {
        shownUrl = dialog->findChild<QLineEdit *>(QStringLiteral("httpftptask_url_lineEdit"))->text();
        dialog->findChild<QPushButton *>(QStringLiteral("httpftptask_cancel_pushButton"))->click();
    });
    formPart<QAction>(w, "actionDownload_Task_Properties")->trigger();
    QCOMPARE(shownUrl, QStringLiteral("http://127.0.0.1:9/new.bin"));
    w->replaceSupervisor(running);
    w->takePendingCommands();
}

// Works without a supervisor in the window, so that commands can be read from the waiting list.
// The window's own supervisor keeps running apart from it and is used for the armed schedule in
// the middle part.
void TestWindowTaskTable::actionsAndScheduleReachTheSupervisor()
{
    MainWindow *w = m_window.get();
    formPart<QCommandLinkButton>(w, "alltasks_commandLinkButton")->click();
    EkPolicingThread *const running = w->replaceSupervisor(nullptr); // commands wait for a supervisor
    // What the window posted, gathered from its waiting commands.
    QList<EkPolicingCommand> posted;
    // Taking the commands empties the window's list, so they are added up here. The list grows
    // until clearPosted, and its size can be compared across several calls.
    const auto gather = [w, &posted] {
        posted += w->takePendingCommands();
        return posted;
    };
    const auto clearPosted = [w, &posted] {
        w->takePendingCommands();
        posted.clear();
    };
    // 0 stands for no command so far. Since the list adds up, an action that posts nothing leaves
    // the previous code as the last one, which is why successive checks expect different codes.
    const auto lastCode = [&gather] {
        const QList<EkPolicingCommand> all = gather();
        return all.isEmpty() ? 0 : all.last().code;
    };
    clearPosted();

    formPart<QAction>(w, "actionPause_All")->trigger();
    QCOMPARE(lastCode(), int(EkPolicingCommand::Pause));
    formPart<QAction>(w, "actionStop_All")->trigger();
    QCOMPARE(lastCode(), int(EkPolicingCommand::Stop));
    formPart<QAction>(w, "actionStart_All")->trigger();
    QCOMPARE(lastCode(), int(EkPolicingCommand::Resume));
    QTableWidget *table = formPart<QTableWidget>(w, "maindownloads_tableWidget");
    // Found by its type text and not by a fixed number, as removing the missing task has moved the
    // rows.
    int torrentRow = -1;
    for (int row = 0; row < table->rowCount() && torrentRow < 0; ++row)
        if (table->item(row, EkTaskRowDoc::TypeColumn)->text() == QLatin1String("BT"))
            torrentRow = row;
    QVERIFY(torrentRow >= 0);
    table->selectRow(torrentRow);
    formPart<QAction>(w, "actionMove_Up_Queue")->trigger();
    QCOMPARE(lastCode(), int(EkPolicingCommand::QueueUp));
    clearPosted();

    // Makes the window look as if a schedule were armed. Carrying out the action must undo both
    // signs: hide the label and give the entry its normal text back.
    formPart<QLabel>(w, "scheduleTextLabel")->show();
    formPart<QAction>(w, "actionSchedule_Task")->setText(QStringLiteral("Cancel Schedule"));
    // With 1 as the first argument the second selects the action: 0 power off, 1 log off, 2
    // resume, 3 pause, 4 stop. With 0 as the first, the call further down ends in a power-off
    // although its second argument is 3.
    w->handleScheduleTask(1, 3);
    QCOMPARE(lastCode(), int(EkPolicingCommand::Pause));
    QVERIFY(formPart<QLabel>(w, "scheduleTextLabel")->isHidden());
    QCOMPARE(formPart<QAction>(w, "actionSchedule_Task")->text(), QStringLiteral("Schedule Task"));
    w->handleScheduleTask(1, 4);
    QCOMPARE(lastCode(), int(EkPolicingCommand::Stop));
    w->handleScheduleTask(1, 2);
    QCOMPARE(lastCode(), int(EkPolicingCommand::Resume));
    // Neither an unknown action (7) nor an unknown first argument (5) may post a command. The
    // number is compared because the last code would still read Resume from the call before.
    const qsizetype count = gather().size();
    w->handleScheduleTask(1, 7);
    w->handleScheduleTask(5, 2);
    QCOMPARE(gather().size(), count);

    // An armed schedule goes through the window's own supervisor, which checks it and hands the
    // due action to the window.
    QVERIFY(w->scheduleChecker() && running);
    clearPosted();
    formPart<QLabel>(w, "scheduleTextLabel")->show();
    formPart<QAction>(w, "actionSchedule_Task")->setText(QStringLiteral("Cancel Schedule"));
    // A tick of 1 ms lets the supervisor look at the schedule almost at once. The normal interval
    // is restored below, after the check.
    running->setTickInterval(1);
    // Due immediately with a delay of 0. The supervisor's check leads to handleScheduleTask in the
    // window, whose Pause lands in the waiting list because the window currently has no
    // supervisor. The timed comparison keeps events running for that.
    w->scheduleChecker()->arm(EkScheduleChecker::Timed, EkScheduleChecker::PauseAll, 0);
    QTRY_COMPARE_WITH_TIMEOUT(lastCode(), int(EkPolicingCommand::Pause), 20000);
    QVERIFY(formPart<QLabel>(w, "scheduleTextLabel")->isHidden());
    QCOMPARE(formPart<QAction>(w, "actionSchedule_Task")->text(), QStringLiteral("Schedule Task"));
    QVERIFY(!w->scheduleChecker()->isArmed());
    running->setTickInterval(EkPolicingThread::kTickMs);

    // Power-off and log-off: the window's state is saved, then the session ends after the wait,
    // which runs on a timer: the window keeps serving events meanwhile.
    RecordingSession session;
    // From here a power-off or log-off is counted by this object and does not reach the real
    // system. It must be in place before the first call that ends a session.
    EkSystemSession::setCurrent(&session);
    QVERIFY(w->scheduledAction());
    w->scheduledAction()->setSessionEndDelay(0);
    // Removed first, so that finding the key afterwards proves that the window's state was saved
    // by this call and not by an earlier one.
    QSettings(QStringLiteral("Dorvu"), QStringLiteral("dorvu")).remove(QStringLiteral("UI/MainWindowGeometry"));
    w->handleScheduleTask(0, 3);
    // Even with a delay of 0 the end waits for a timer, so it is still pending right after the
    // call and happens once the comparison below lets events run.
    QVERIFY(w->scheduledAction()->sessionEndPending());
    QTRY_COMPARE(session.powerOffs, 1);
    QVERIFY(QSettings(QStringLiteral("Dorvu"), QStringLiteral("dorvu")).contains(QStringLiteral("UI/MainWindowGeometry")));
    w->handleScheduleTask(1, 0);
    QTRY_COMPARE(session.powerOffs, 2);
    w->handleScheduleTask(1, 1);
    QTRY_COMPARE(session.logOffs, 1);
    // The log-off must not count as a further power-off.
    QCOMPARE(session.powerOffs, 2);
    // The recording session is a local object and must not stay registered when this method ends.
    EkSystemSession::setCurrent(nullptr);
    w->replaceSupervisor(running);
    clearPosted();
}

// The expected menu is written as a list of action object names, with "-" for a separator and the
// title for a submenu. Order and separators count, because the lists are compared as a whole.
void TestWindowTaskTable::taskMenu_data()
{
    QTest::addColumn<QString>("name"); // the row's file; empty: nothing selected
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("state");
    QTest::addColumn<QStringList>("entries");
    // The middle block, shared by the menus of a selected task whatever its type or state. Entries
    // for opening the file come before it, those that control the task after it.
    const QStringList common{"-", "actionShow_Search_Page", "-", "Convert Audio/Video (Express)", "actionConvert_Media",
                             "actionVerify_Hash", "-", "actionRemove_Nonexistent_Tasks"};
    const QStringList deletes{"actionDelete", "actionDelete_Task_Files", "-"};
    QTest::newRow("nothing selected") << "" << "" << 0
                                      << QStringList{"actionOpen_Torrent_File_menu", "actionOpen_Torrent_Url",
                                                     "actionOpen_MagnetUri_InfoHash", "-", "actionWeb_Video_Download",
                                                     "actionHttp_Ftp", "actionWeb_Image_Download"};
    QTest::newRow("completed HTTP with its file")
        << "done.bin" << "HTTP" << 6
        << QStringList{"actionOpen_Task_File_Maindownloadtable", "actionOpen_Task_File_Folder_Maindownloadtable"} + common
               + deletes + QStringList{"actionDownload_Task_Properties"};
    // A failed task can be started again, but there is nothing to pause or stop.
    QTest::newRow("failed HTTP") << "menu-failed.bin" << "HTTP" << 9
                                 << QStringList{"actionOpen_Task_File_Folder_Maindownloadtable"} + common
                                        + QStringList{"actionStart"} + deletes
                                        + QStringList{"actionDownload_Task_Properties"};
    // While a conversion runs, the entry to abort it comes before start, pause and stop.
    QTest::newRow("converting") << "menu-conv.bin" << "HTTP" << 13
                                << QStringList{"actionOpen_Task_File_Folder_Maindownloadtable"} + common
                                       + QStringList{"actionAbort_Conversion", "actionStart", "actionPause", "actionStop"}
                                       + deletes + QStringList{"actionDownload_Task_Properties"};
    // A torrent has additional entries: the export near the top, and the four queue moves and the
    // "Advanced..." submenu before the properties.
    QTest::newRow("downloading BitTorrent")
        << "menu-bt" << "BT" << 1
        << QStringList{"actionOpen_Task_File_Folder_Maindownloadtable", "actionExport_Torrent"} + common
               + QStringList{"actionStart", "actionPause", "actionStop"} + deletes
               + QStringList{"actionMove_To_Top_Of_Queue", "actionMove_Up_Queue", "actionMove_Down_Queue",
                             "actionMove_To_Bottom_Of_Queue", "-", "Advanced...", "actionDownload_Task_Properties"};
}

void TestWindowTaskTable::taskMenu()
{
    QFETCH(QString, name);
    QFETCH(QString, type);
    QFETCH(int, state);
    QFETCH(QStringList, entries);
    MainWindow *w = m_window.get();
    formPart<QCommandLinkButton>(w, "alltasks_commandLinkButton")->click();
    QTableWidget *table = formPart<QTableWidget>(w, "maindownloads_tableWidget");
    // The selection of the previous data row would otherwise remain, and the case with nothing
    // selected would get a task's menu.
    table->clearSelection();
    if (!name.isEmpty()) {
        const QString path = m_saveDir + "/" + name;
        // done.bin has had its row since start-up and is used as it is; the "menu-" names have
        // none yet and are added on first use.
        int row = w->taskTable()->findRow(path);
        if (row < 0) {
            EkTaskRowDoc doc;
            doc.state = state;
            doc.name = name;
            doc.savePath = path;
            doc.typeText = type;
            // The id is made unique by the state: 9 gives 20000009 and 13 gives 200000013. No
            // record is stored under it, so the menu has just the row to go by.
            doc.taskId = QStringLiteral("2000000%1").arg(state);
            row = w->addTaskRow(doc);
        }
        QVERIFY(row >= 0);
        table->selectRow(row);
    }
    // The menu is a child of the table but is owned here. Deleting it at the end of the test takes
    // it out of the table's children, so it is not deleted twice and menus do not pile up over the
    // data rows.
    std::unique_ptr<QMenu> menu(w->buildTaskMenu());
    QCOMPARE(menu->parent(), table);
    QStringList shown;
    // The separator is tested first, then the submenu, whose title is taken from its menu; what
    // remains is named by its object name, which does not depend on the visible text.
    for (QAction *action : menu->actions())
        shown.append(action->isSeparator() ? QStringLiteral("-") : action->menu() ? action->menu()->title() : action->objectName());
    QCOMPARE(shown, entries);
}

DORVU_TEST_WIDGETS_MAIN(TestWindowTaskTable)
#include "tst_windowtasktable.moc"
