/*
 * Sets schedules through the real dialog and lets the window's own, running supervisor carry them
 * out. A RecordingSession takes the place of the system session, so that a power-off ends up as a
 * count the test can read. The option goes from the dialog into the settings and arms the schedule
 * checker, which stays armed until the action is triggered again or the session end has been
 * carried out. Both cases share one window and one settings store, and the first relies on no
 * schedule having been stored before it.
 */
#include "tests/support/dorvutest.h"
#include "tests/support/recordingsession.h"
#include "tests/support/testhttpserver.h"
#include "tests/support/testutil.h"
#include "core/engine/tasks/ekpolicingcommand.h"
#include "core/engine/tasks/ektaskstate.h"
#include "core/supervisor/ekpolicingthread.h"
#include "core/supervisor/ekschedulechecker.h"
#include "core/supervisor/ekscheduledaction.h"
#include "dialogs/ekscheduletaskdialog.h"
#include "mainwindow/mainwindow.h"
#include "tasks/ektasktable.h"
#include "tests/mainwindow/formpart.h"

#include <QAction>
#include <QFileInfo>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTableWidget>
#include <QTimer>

#include <memory>

// The schedule set in its dialog through the window, carried out by the window's own supervisor.
class TestWindowSchedule : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void cancelledDialogArmsNothing();
    void powerOffAfterTheLastDownload();

private:
    // Opens the schedule dialog through the window's action and answers it.
    void answerScheduleDialog(bool turnOff, bool ok);

    // Declared first and so destroyed last by default, after the session its supervisor may still
    // call; cleanupTestCase therefore resets it explicitly.
    std::unique_ptr<MainWindow> m_window;
    TestHttpServer m_http;
    // Counts power-offs and log-offs; registered by address, so it must stay alive for as long as
    // it is the current session.
    RecordingSession m_session;
};

void TestWindowSchedule::initTestCase()
{
    QVERIFY(m_http.start());
    qputenv("DORVU_TEST_BT_LISTEN_ADDRESS", "127.0.0.1");
    QSettings store(QStringLiteral("Dorvu"), QStringLiteral("dorvu"));
    // The store is prepared and synced before the window is built, so that the window starts with
    // these values.
    TestUtil::keepStoreOnMachine(store);
    store.setValue(QStringLiteral("Config/Network/PortRangeFrom"), 0);
    store.sync();
    m_window = std::make_unique<MainWindow>();
    // In place before any case can arm a schedule, so that no session end reaches the real system.
    EkSystemSession::setCurrent(&m_session);
}

void TestWindowSchedule::cleanupTestCase()
{
    // The window goes first, while the recording session is still current; only then is the
    // session taken out.
    m_window.reset();
    EkSystemSession::setCurrent(nullptr);
}

void TestWindowSchedule::answerScheduleDialog(bool turnOff, bool ok)
{
    // Triggering the action does not return while the modal dialog is open. The answer is
    // therefore queued beforehand and runs inside the dialog's own event loop; its click closes
    // the dialog and lets the trigger below return. Callers can check the outcome straight away.
    QTimer::singleShot(0, m_window.get(), [turnOff, ok] {
        auto *dialog = qobject_cast<EkScheduleTaskDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        // With turnOff false the timed schedule is chosen, with whatever time the dialog starts
        // with.
        formPart<QRadioButton>(dialog, turnOff ? "turnoff_computer_radioButton" : "schedule_timedtask_radioButton")
            ->setChecked(true);
        formPart<QPushButton>(dialog, ok ? "ok_pushButton" : "cancel_pushButton")->click();
    });
    formPart<QAction>(m_window.get(), "actionSchedule_Task")->trigger();
}

void TestWindowSchedule::cancelledDialogArmsNothing()
{
    MainWindow *w = m_window.get();
    QVERIFY(formPart<QAction>(w, "actionSchedule_Task")->isEnabled());
    answerScheduleDialog(false, false);
    QVERIFY(!w->isModalDialogOpen());
    QVERIFY(!w->scheduleChecker()->isArmed());
    QVERIFY(formPart<QLabel>(w, "scheduleTextLabel")->isHidden());
    // The key must not exist at all. Test slots run in the order of their declaration, so the case
    // that stores an option later cannot disturb this.
    QVERIFY(!QSettings(QStringLiteral("Dorvu"), QStringLiteral("dorvu")).contains(QStringLiteral("Config/General/ScheduleTaskOption")));

    // A timed schedule with the dialog's start values, then the same action again cancels it.
    answerScheduleDialog(false, true);
    QVERIFY(w->scheduleChecker()->isArmed());
    // While a schedule is armed the action changes its text and its role: the next trigger
    // cancels.
    QCOMPARE(formPart<QAction>(w, "actionSchedule_Task")->text(), QStringLiteral("Cancel Scheduled Task"));
    QCOMPARE(formPart<QLabel>(w, "scheduleTextLabel")->text(), QStringLiteral("Task Scheduled"));
    QCOMPARE(formPart<QLabel>(w, "scheduleIconLabel")->toolTip(), QStringLiteral("Turn off computer"));
    QCOMPARE(QSettings(QStringLiteral("Dorvu"), QStringLiteral("dorvu")).value(QStringLiteral("Config/General/ScheduleTaskOption")).toInt(), 1);
    // Triggered directly, without a queued answer, because cancelling brings up no dialog.
    formPart<QAction>(w, "actionSchedule_Task")->trigger();
    QVERIFY(!w->scheduleChecker()->isArmed());
    QVERIFY(formPart<QLabel>(w, "scheduleTextLabel")->isHidden());
    QCOMPARE(formPart<QAction>(w, "actionSchedule_Task")->text(), QStringLiteral("Schedule Task"));
}

void TestWindowSchedule::powerOffAfterTheLastDownload()
{
    MainWindow *w = m_window.get();
    // At 200 KiB a second the 900 KiB take about 4.5 seconds, which leaves time to set the
    // schedule while the download still runs.
    constexpr qint64 kSize = 900 * 1024;
    TestHttpServer::Resource slow;
    slow.size = kSize;
    // The same seed is passed to fileMatchesGenerated below, which compares the saved file with
    // the content generated from it.
    slow.seed = 7;
    slow.throttleBytesPerSecond = 200 * 1024;
    m_http.setResource(QStringLiteral("/slow.bin"), slow);
    const QString folder = TestSandbox::instance()->makeDir(QStringLiteral("downloads"));
    const QString savePath = folder + QStringLiteral("/slow.bin");
    const QString taskId = QStringLiteral("1900000001");
    {
        // The task is stored under its id before addNewTask and the start command, as both are
        // given nothing but that id.
        QSettings store(QStringLiteral("Dorvu"), QStringLiteral("dorvu"));
        store.beginGroup(QStringLiteral("DownloadTasks/") + taskId);
        store.setValue(QStringLiteral("TaskType"), 3);
        store.setValue(QStringLiteral("URL"), m_http.url(QStringLiteral("/slow.bin")).toString());
        store.setValue(QStringLiteral("SavePathName"), savePath);
        store.setValue(QStringLiteral("URLHostIP"), QStringLiteral("127.0.0.1"));
    }
    QVERIFY(w->addNewTask(taskId));
    EkPolicingCommand start;
    start.code = EkPolicingCommand::StartStoredTask;
    start.taskId = taskId;
    w->postCommand(start);
    QTableWidget *table = formPart<QTableWidget>(w, "maindownloads_tableWidget");
    // The task just added is the last row.
    const int row = table->rowCount() - 1;
    // The start command is only posted, so the state changes some time later. Going on earlier
    // would set the schedule with no download running.
    QTRY_COMPARE_WITH_TIMEOUT(w->taskTable()->rowState(row), int(EkTaskState::Downloading), 30000);

    // Turn off after all downloads, set while the download runs; checked every few milliseconds.
    w->scheduledAction()->setSessionEndDelay(0);
    w->supervisor()->setTickInterval(1);
    answerScheduleDialog(true, true);
    QVERIFY(w->scheduleChecker()->isArmed());
    QCOMPARE(formPart<QLabel>(w, "scheduleIconLabel")->toolTip(), QStringLiteral("Turn off computer after download finish"));
    // Stored as 0, where the timed schedule in the case before was stored as 1.
    QCOMPARE(QSettings(QStringLiteral("Dorvu"), QStringLiteral("dorvu")).value(QStringLiteral("Config/General/ScheduleTaskOption")).toInt(), 0);

    // Not while the download runs: the session end waits for it.
    bool completeAtPowerOff = false;
    // The file is checked in the same poll that first sees the power-off. Checked after the wait,
    // a download that finished a little too late would go unnoticed.
    QVERIFY2(TestUtil::waitFor(
        [&] {
            if (m_session.powerOffs == 0)
                return false;
            completeAtPowerOff = TestUtil::fileMatchesGenerated(savePath, 7, kSize);
            return true;
        },
        120000), qPrintable(QStringLiteral("no power-off; row state %1").arg(w->taskTable()->rowState(row))));
    const QString seen = QStringLiteral("row state %1, %2 of %3 bytes on disk")
                             .arg(w->taskTable()->rowState(row))
                             .arg(QFileInfo(savePath).size())
                             .arg(kSize);
    QVERIFY2(completeAtPowerOff, qPrintable(seen));
    // The supervisor keeps ticking every millisecond, so a schedule that stayed armed after firing
    // could end the session again; exactly one power-off is expected.
    QCOMPARE(m_session.powerOffs, 1);
    QCOMPARE(m_session.logOffs, 0);
    QVERIFY(!w->scheduleChecker()->isArmed());

    // The stored option opens the next dialog as it was left.
    EkScheduleTaskDialog next(w, QSettings(QStringLiteral("Dorvu"), QStringLiteral("dorvu"))
                                     .value(QStringLiteral("Config/General/ScheduleTaskOption")).toInt());
    // The stored 0 selects the "turn off" button again, although the schedule itself is no longer
    // armed.
    QVERIFY(formPart<QRadioButton>(&next, "turnoff_computer_radioButton")->isChecked());
}

DORVU_TEST_WIDGETS_MAIN(TestWindowSchedule)
#include "tst_windowschedule.moc"
