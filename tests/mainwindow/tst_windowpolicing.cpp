#include "tests/support/dorvutest.h"
#include "core/engine/ekdvudownloadtaskthread.h"
#include "core/engine/ekdvumanager.h"
#include "core/supervisor/ekpolicingthread.h"
#include "core/supervisor/ekpolicingwindow.h"
#include "widgets/ekspeedgui.h"
#include "mainwindow/ekspeedguifloating.h"
#include "core/supervisor/ektaskrowdoc.h"
#include "core/engine/tasks/ektaskstate.h"
#include "tasks/ektasktable.h"
#include "core/engine/tasks/ektasktype.h"
#include "mainwindow/mainwindow.h"
#include "tests/mainwindow/formpart.h"
#include "tests/support/testutil.h"

#include <QAction>
#include <QLabel>
#include <QSettings>
#include <QStackedWidget>
#include <QSystemTrayIcon>
#include <QTableWidget>
#include <QWidget>

#include <memory>

// The supervisor's calls as the window carries them out: the detail pane's refresh, the speed
// samples, the tray and status-bar texts.
class TestWindowPolicing : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void paneFollowsTheSelection();
    void inactiveWindowKeepsThePane();
    void paneCatchesUpWhenActiveAgain();
    void httpPaneKeepsItsTextsAcrossALanguageSwitch();
    void speedSamplesAndTexts();

private:
    // Returns the row number the window gave the new row, for use with selectOnly.
    int addRow(const QString &name, const QString &type, int state, const QString &taskId);
    // A negative row leaves nothing selected.
    void selectOnly(int row);
    // The cases compare the page by pointer, so they need no knowledge of its index in the stack.
    QWidget *currentPage() const { return formPart<QStackedWidget>(m_window.get(), "bottom_stackedWidget")->currentWidget(); }

    std::unique_ptr<MainWindow> m_window;
    EkPolicingWindow *m_policing = nullptr; // the window, as the supervisor sees it
    EkPolicingThread m_standIn; // not running: keeps the window's own supervisor out of the way
    // The window's own supervisor, kept so that it can be put back; it is not deleted here.
    EkPolicingThread *m_running = nullptr;
    QString m_saveDir;
};

// Settings come first, then the window, then the exchange of supervisors, and only then is the
// window shown.
void TestWindowPolicing::initTestCase()
{
    QSettings(QStringLiteral("Dorvu"), QStringLiteral("dorvu")).setValue(QStringLiteral("HomeUrl"), QStringLiteral("http://127.0.0.1:9"));
    m_saveDir = TestSandbox::instance()->makeDir(QStringLiteral("save"));
    m_window = std::make_unique<MainWindow>();
    // Read before the exchange, as cleanupTestCase needs the original pointer.
    m_running = m_window->supervisor();
    m_window->replaceSupervisor(&m_standIn);
    m_policing = m_window.get();
    m_window->show();
    m_window->activateWindow();
    // An inactive window leaves its pane alone, so the first case would fail without this wait.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void TestWindowPolicing::cleanupTestCase()
{
    m_window->replaceSupervisor(m_running);
    m_window.reset();
}

int TestWindowPolicing::addRow(const QString &name, const QString &type, int state, const QString &taskId)
{
    EkTaskRowDoc row;
    row.state = state;
    row.name = name;
    // Built the same way as the save path in registerTask: "running.iso" gives the save folder
    // plus "/running.iso" in both places, so the row and the registered task agree on it.
    row.savePath = m_saveDir + QLatin1Char('/') + name;
    row.typeText = type;
    row.taskId = taskId;
    return m_window->addTaskRow(row);
}

void TestWindowPolicing::selectOnly(int row)
{
    QTableWidget *table = formPart<QTableWidget>(m_window.get(), "maindownloads_tableWidget");
    // The old selection is dropped first, so that -1 ends with no row selected at all. Row 0 is a
    // valid row, hence the comparison with >= below.
    table->clearSelection();
    if (row >= 0)
        table->selectRow(row);
}

// Walks one window through completed and running rows of both kinds. The order matters: each step
// starts from the page the last one left, so a page that is wrongly kept shows up as a mismatch.
void TestWindowPolicing::paneFollowsTheSelection()
{
    MainWindow *w = m_window.get();
    const int doneHttp = addRow(QStringLiteral("done.zip"), QStringLiteral("HTTP"), EkTaskState::Completed, QStringLiteral("1800000001"));
    const int doneBt = addRow(QStringLiteral("done-bt"), QStringLiteral("BT"), EkTaskState::Completed, QStringLiteral("1800000002"));
    const int runningBt = addRow(QStringLiteral("running-bt"), QStringLiteral("BT"), EkTaskState::Downloading, QStringLiteral("1800000003"));
    const int runningHttp = addRow(QStringLiteral("running.iso"), QStringLiteral("HTTP"), EkTaskState::Downloading, QStringLiteral("1800000004"));

    // Registered, not started: the records the pane would show.
    const auto registerTask = [this](const QString &name, int kind, const QString &taskId) {
        // The record repeats the id and save path of a row added above. The manager is then asked
        // for the thread by save path, which is the key it is found under.
        EkDownloadTaskDoc record;
        record.taskKind = kind;
        record.taskId = taskId;
        record.savePath = m_saveDir + QLatin1Char('/') + name;
        record.runState = EkTaskState::Downloading;
        m_window->downloadManager()->startTask(record, false);
        return m_window->downloadManager()->taskThread(record.savePath);
    };
    const EkTaskThreadPtr bt = registerTask(QStringLiteral("running-bt"), EkTaskType::KindBitTorrent, QStringLiteral("1800000003"));
    const EkTaskThreadPtr http = registerTask(QStringLiteral("running.iso"), EkTaskType::KindHttp, QStringLiteral("1800000004"));
    // Both pointers are dereferenced further down, so a failed registration has to stop the case
    // here.
    QVERIFY(bt && http);

    QWidget *const httpPage = formPart<QWidget>(w, "taskinfo_httpftp_stackedPage");
    QWidget *const btPage = formPart<QWidget>(w, "taskinfo_bt_stackedPage");

    // Completed HTTP (not registered): the HTTP/FTP pane for its id, filled from its stored group;
    // completed torrent: no pane.
    const QString hash = QStringLiteral("a9993e364706816aba3e25717850c26c9cd0d89d");
    {
        // The group name ends in the id of the "done.zip" row. The block closes the settings
        // object before the pane is asked to read the group.
        QSettings settings(QStringLiteral("Dorvu"), QStringLiteral("dorvu"));
        settings.beginGroup(QStringLiteral("DownloadTasks/1800000001"));
        settings.setValue(QStringLiteral("TaskType"), 3);
        settings.setValue(QStringLiteral("State"), int(EkTaskState::Completed));
        settings.setValue(QStringLiteral("URL"), QStringLiteral("http://www.example.com/done.zip"));
        settings.setValue(QStringLiteral("URLHostIP"), QStringLiteral("93.184.216.34"));
        settings.setValue(QStringLiteral("URLCountryCode"), QStringLiteral("us"));
        settings.setValue(QStringLiteral("FileHash"), hash);
    }
    selectOnly(doneHttp);
    m_policing->displayDownloadTaskInfo();
    QCOMPARE(currentPage(), httpPage);
    // A completed task has no registered record here, so the pane is filled while the record
    // pointer stays null and the key stays empty.
    QVERIFY(!w->shownTaskRecord());
    QVERIFY(m_policing->shownTaskKey().isEmpty());
    QCOMPARE(formPart<QLabel>(w, "taskinfo_httpftp_filename_label")->text(), QStringLiteral("done.zip"));
    QCOMPARE(formPart<QLabel>(w, "taskinfo_httpftp_sha1hash_label")->text(), hash);
    // The host is cut out of the stored URL, without scheme and path, and the stored IP follows it
    // in square brackets.
    QCOMPARE(formPart<QLabel>(w, "taskinfo_httpftp_urlhost_label")->text(),
             QStringLiteral("www.example.com [93.184.216.34]"));
    QVERIFY(!formPart<QWidget>(w, "taskinfo_httpftp_preview_toolButton")->isEnabled());
    selectOnly(doneBt);
    m_policing->displayDownloadTaskInfo();
    QVERIFY(currentPage() != httpPage && currentPage() != btPage);
    // The page left by the completed torrent is neither task page; it serves below as the
    // reference for "no pane".
    QWidget *const defaultPage = currentPage();

    // A torrent without metadata and a download without its file laid out: the default page until
    // they are ready, then their panes with their own records.
    selectOnly(runningBt);
    m_policing->displayDownloadTaskInfo();
    QCOMPARE(currentPage(), defaultPage);
    // No thread runs for this task, so the test sets the flag itself. The selection is unchanged,
    // which makes the flag the sole reason for the new page.
    bt->record.torrentAdded = true;
    m_policing->displayDownloadTaskInfo();
    QCOMPARE(currentPage(), btPage);
    // Compares addresses: the window points at the registered record itself, not at a copy. The
    // key next to it is that record's save path.
    QCOMPARE(w->shownTaskRecord(), &bt->record);
    QCOMPARE(m_policing->shownTaskKey(), bt->record.savePath);

    selectOnly(runningHttp);
    m_policing->displayDownloadTaskInfo();
    // The torrent's page was showing until now, so this also proves that a task which is not ready
    // takes the previous task's page away.
    QCOMPARE(currentPage(), defaultPage);
    // The counterpart of torrentAdded for an HTTP download: once it is set, the next refresh
    // brings up the HTTP/FTP page with this record.
    http->record.fileLaidOut = true;
    m_policing->displayDownloadTaskInfo();
    QCOMPARE(currentPage(), httpPage);
    QCOMPARE(w->shownTaskRecord(), &http->record);
    QCOMPARE(m_policing->shownTaskKey(), http->record.savePath);

    // Nothing selected: the default page again.
    selectOnly(-1);
    m_policing->displayDownloadTaskInfo();
    QCOMPARE(currentPage(), defaultPage);
}

// Makes the same call with the same row selected twice, first with another window active and then
// with this one, so that activation alone explains the different result.
void TestWindowPolicing::inactiveWindowKeepsThePane()
{
    MainWindow *w = m_window.get();
    const int row = addRow(QStringLiteral("other.zip"), QStringLiteral("FTP"), EkTaskState::Completed, QStringLiteral("1800000005"));
    selectOnly(-1);
    m_policing->displayDownloadTaskInfo();
    QWidget *const before = currentPage();
    // Were the HTTP/FTP page already showing, the last comparison of this case would pass without
    // any refresh.
    QVERIFY(before != formPart<QWidget>(w, "taskinfo_httpftp_stackedPage"));

    // It has no parent and is therefore a window of its own that can take the activation away.
    QWidget other;
    other.show();
    other.activateWindow();
    // Activation is granted by the window system some time after the request, so it has to be
    // waited for.
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QVERIFY(!w->isActiveWindow());
    selectOnly(row);
    m_policing->displayDownloadTaskInfo();
    // The row is selected and the refresh was asked for, yet the page must still be the one from
    // before.
    QCOMPARE(currentPage(), before);

    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    m_policing->displayDownloadTaskInfo();
    QCOMPARE(currentPage(), formPart<QWidget>(w, "taskinfo_httpftp_stackedPage"));
}

// A row chosen while another window is active (the dialog of a context menu's entry): the pane is
// left alone meanwhile, and refreshed as soon as the window is active again, not at the next
// periodic refresh, which may be seconds away.
void TestWindowPolicing::paneCatchesUpWhenActiveAgain()
{
    MainWindow *w = m_window.get();
    QWidget *const httpPage = formPart<QWidget>(w, "taskinfo_httpftp_stackedPage");
    const int http = addRow(QStringLiteral("shown.zip"), QStringLiteral("HTTP"), EkTaskState::Completed, QStringLiteral("1800000007"));
    const int bt = addRow(QStringLiteral("chosen-bt"), QStringLiteral("BT"), EkTaskState::Completed, QStringLiteral("1800000008"));
    // Asked for again here, so that the case does not depend on which window the previous one left
    // active.
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    selectOnly(http);
    m_policing->displayDownloadTaskInfo();
    QCOMPARE(currentPage(), httpPage);

    auto other = std::make_unique<QWidget>();
    other->show();
    other->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(other.get()));
    // Selecting and activating above may already have raised the flag; cleared, it can only be
    // raised by the selection that follows.
    m_standIn.taskInfoRequested = false;
    // A right click on the row: the selection moves to it at once.
    formPart<QTableWidget>(w, "maindownloads_tableWidget")->selectRow(bt);
    // The request is made even though the window is inactive; only carrying it out is held back.
    QVERIFY(m_standIn.taskInfoRequested);
    // The supervisor's next tick, while the other window is active: the pane stays as it was.
    m_policing->displayDownloadTaskInfo();
    m_standIn.taskInfoRequested = false;
    QCOMPARE(currentPage(), httpPage);

    other.reset();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    QVERIFY(m_standIn.taskInfoRequested);
    m_policing->displayDownloadTaskInfo();
    // The chosen row is a completed torrent, which has no pane, so leaving the HTTP/FTP page is
    // the sign that the pane caught up.
    QVERIFY(currentPage() != httpPage);
}

// The form's own placeholders must not come back over the shown task's texts with a switch.
void TestWindowPolicing::httpPaneKeepsItsTextsAcrossALanguageSwitch()
{
    MainWindow *w = m_window.get();
    w->setApplicationDir(TestUtil::binDir()); // the compiled translations lie beside the program
    {
        QSettings settings(QStringLiteral("Dorvu"), QStringLiteral("dorvu"));
        settings.beginGroup(QStringLiteral("DownloadTasks/1800000006"));
        settings.setValue(QStringLiteral("TaskType"), 3);
        settings.setValue(QStringLiteral("State"), int(EkTaskState::Completed));
        settings.setValue(QStringLiteral("URL"), QStringLiteral("http://www.example.com/kept.zip"));
        settings.setValue(QStringLiteral("FileHash"), QStringLiteral("a9993e364706816aba3e25717850c26c9cd0d89d"));
    }
    selectOnly(addRow(QStringLiteral("kept.zip"), QStringLiteral("HTTP"), EkTaskState::Completed, QStringLiteral("1800000006")));
    m_policing->displayDownloadTaskInfo();
    QCOMPARE(currentPage(), formPart<QWidget>(w, "taskinfo_httpftp_stackedPage"));
    // Labels whose text comes from the task; they are read before the switches and again after
    // each one.
    const char *const filled[] = {"taskinfo_httpftp_filename_label", "taskinfo_httpftp_savepath_label",
                                  "taskinfo_httpftp_sha1hash_label", "taskinfo_httpftp_urlhost_label"};
    QStringList before;
    for (const char *name : filled)
        before << formPart<QLabel>(w, name)->text();
    // Makes sure that the pane was really filled, as unchanged placeholders would otherwise pass
    // the comparison below.
    QCOMPARE(before.first(), QStringLiteral("kept.zip"));

    const struct
    {
        const char *action;
        // Whichever of the two languages the window starts in, at least one of these switches is a
        // real change.
        const char *exitText; // shows that the language did change
    } switches[] = {{"actionGerman", "Beenden"}, {"actionEnglish", "Exit"}};
    for (const auto &to : switches) {
        formPart<QAction>(w, to.action)->trigger();
        // Delivers the events a switch has queued, so that late text updates are in place before
        // the labels are read.
        QCoreApplication::processEvents();
        QCOMPARE(formPart<QAction>(w, "actionExit")->text(), QLatin1String(to.exitText));
        QStringList after;
        for (const char *name : filled)
            after << formPart<QLabel>(w, name)->text();
        QCOMPARE(after, before);
    }
}

void TestWindowPolicing::speedSamplesAndTexts()
{
    MainWindow *w = m_window.get();
    w->createFloatingWindow();
    // The next line dereferences the result, so a missing floating window must end the case here.
    QVERIFY(desktopWindow<EkSpeedGuiFloating>());
    EkSpeedGuiFloating &floating = *desktopWindow<EkSpeedGuiFloating>();

    // Hidden: the floating window gets nothing; the main graph gets every sample. The window's
    // own floating window may have drawn a sample while it was shown, so only new ones count.
    floating.hide();
    // Starting counts; the checks below look at the difference and not at absolute numbers.
    const qsizetype downloads = floating.downloadSamples().size();
    const qsizetype uploads = floating.uploadSamples().size();
    m_policing->setSpeed(5000, 700);
    QCOMPARE(floating.downloadSamples().size(), downloads);
    QCOMPARE(floating.uploadSamples().size(), uploads);
    // The first argument is the download rate: of 5000 and 700, the graph's last download sample
    // must be 5000.
    QCOMPARE(formPart<EkSpeedGui>(w, "speedGui")->downloadRates().last(), qint64(5000));
    floating.show();
    m_policing->setSpeed(6000, 800);
    // Two calls were made but just one sample was added: the 5000 sent while the window was hidden
    // is not made up for when it is shown.
    QCOMPARE(floating.downloadSamples().size(), downloads + 1);
    QCOMPARE(floating.uploadSamples().size(), uploads + 1);
    QCOMPARE(floating.downloadSamples().last(), qint64(6000));
    QCOMPARE(floating.uploadSamples().last(), qint64(800));
    QCOMPARE(formPart<EkSpeedGui>(w, "speedGui")->downloadRates().last(), qint64(6000));
    floating.hide();

    // The texts arrive ready formatted and must appear unchanged in their labels.
    m_policing->setStatusbarRates(QStringLiteral("12.00 KB/s"), QStringLiteral("3.00 KB/s"));
    QCOMPARE(formPart<QLabel>(w, "downloadRateLabel")->text(), QStringLiteral("12.00 KB/s"));
    QCOMPARE(formPart<QLabel>(w, "uploadRateLabel")->text(), QStringLiteral("3.00 KB/s"));
    m_policing->updateStatusbarScheduleTaskInfo(QStringLiteral("Remaining time: 1:30"));
    QCOMPARE(formPart<QLabel>(w, "scheduleTextLabel")->text(), QStringLiteral("Remaining time: 1:30"));
    // Without a tray icon there is no tooltip to read, so this part is passed over.
    if (w->findChild<QSystemTrayIcon *>()) {
        m_policing->setTrayIconToolTip(QStringLiteral("Dorvu\n50%"));
        QCOMPARE(w->findChild<QSystemTrayIcon *>()->toolTip(), QStringLiteral("Dorvu\n50%"));
    }
}

DORVU_TEST_WIDGETS_MAIN(TestWindowPolicing)
#include "tst_windowpolicing.moc"
