#include "tests/support/dorvutest.h"
#include "tests/support/recordingsession.h"
#include "core/supervisor/ekscheduledaction.h"
#include "core/supervisor/ekschedulechecker.h"
#include "core/supervisor/ekschedulewindow.h"
#include "core/engine/tasks/ektaskstate.h"
#include "tests/support/testutil.h"

#include <QTimer>

namespace {


class RecordingScheduleWindow : public EkScheduleWindow
{
public:
    void hideScheduleInfo() override { calls.append(QStringLiteral("hide")); }
    void saveStateAndStopWorker() override { calls.append(QStringLiteral("save")); }
    void startAllTasks() override { calls.append(QStringLiteral("start")); }
    void pauseAllTasks() override { calls.append(QStringLiteral("pause")); }
    void stopAllTasks() override { calls.append(QStringLiteral("stop")); }
    QStringList calls;
};

// Runs the supervisor's part for `ticks` ticks; returns every outcome that was not Nothing.
QList<EkScheduleChecker::Outcome> runTicks(EkScheduleChecker &checker, int ticks, int unfinished = 0)
{
    QList<EkScheduleChecker::Outcome> out;
    for (int i = 0; i < ticks; ++i) {
        const EkScheduleChecker::Outcome o = checker.tick([unfinished] { return unfinished; });
        if (o.kind != EkScheduleChecker::Outcome::Nothing)
            out.append(o);
    }
    return out;
}

} // namespace

class TestSchedule : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void timedActions_data();
    void timedActions();
    void afterAllDownloads();
    void unfinishedStates_data();
    void unfinishedStates();
    void disarmedBeforeFirstCheck();
    void texts_data();
    void texts();

private:
    RecordingSession m_session;
};

void TestSchedule::init()
{
    m_session = RecordingSession();
    EkSystemSession::setCurrent(&m_session);
}

void TestSchedule::cleanup()
{
    EkSystemSession::setCurrent(nullptr);
}

void TestSchedule::timedActions_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<int>("powerOffs");
    QTest::addColumn<int>("logOffs");
    QTest::newRow("power off") << int(EkScheduleChecker::PowerOff) << QStringList{"hide", "save"} << 1 << 0;
    QTest::newRow("log off") << int(EkScheduleChecker::LogOff) << QStringList{"hide", "save"} << 0 << 1;
    QTest::newRow("start all") << int(EkScheduleChecker::StartAll) << QStringList{"hide", "start"} << 0 << 0;
    QTest::newRow("pause all") << int(EkScheduleChecker::PauseAll) << QStringList{"hide", "pause"} << 0 << 0;
    QTest::newRow("stop all") << int(EkScheduleChecker::StopAll) << QStringList{"hide", "stop"} << 0 << 0;
    QTest::newRow("unknown action") << 9 << QStringList{"hide"} << 0 << 0;
}

void TestSchedule::timedActions()
{
    QFETCH(int, action);
    QFETCH(QStringList, calls);
    QFETCH(int, powerOffs);
    QFETCH(int, logOffs);

    QDateTime now(QDate(2024, 3, 30), QTime(23, 10), Qt::UTC);
    EkScheduleChecker checker([&now] { return now; });
    checker.arm(EkScheduleChecker::Timed, action, 90);

    // Every 200 ticks a check; a status text until the delay has passed.
    QList<EkScheduleChecker::Outcome> outcomes = runTicks(checker, 199);
    QVERIFY(outcomes.isEmpty());
    outcomes = runTicks(checker, 1);
    QCOMPARE(outcomes.size(), 1);
    QCOMPARE(outcomes.first().kind, EkScheduleChecker::Outcome::Status);
    QCOMPARE(outcomes.first().text, QStringLiteral("Remaining time: 1:30"));

    now = now.addSecs(89 * 60 + 59);
    outcomes = runTicks(checker, 200);
    QCOMPARE(outcomes.size(), 1);
    QCOMPARE(outcomes.first().text, QStringLiteral("Remaining time: 0:1"));

    // Due on the first check at or after its time, and only once.
    now = now.addSecs(1);
    outcomes = runTicks(checker, 1000);
    QCOMPARE(outcomes.size(), 1);
    QCOMPARE(outcomes.first().kind, EkScheduleChecker::Outcome::Due);
    QCOMPARE(outcomes.first().mode, int(EkScheduleChecker::Timed));
    QCOMPARE(outcomes.first().action, action);
    QVERIFY(!checker.isArmed());

    RecordingScheduleWindow window;
    EkScheduledAction runner(&window);
    runner.setSessionEndDelay(1500);
    runner.run(outcomes.first().mode, outcomes.first().action);
    // The wait before the session ends never blocks the window thread: the call returns with the
    // session end still to come, and the window serves its events while it waits.
    QCOMPARE(window.calls, calls);
    QCOMPARE(m_session.powerOffs + m_session.logOffs, 0);
    QCOMPARE(runner.sessionEndPending(), powerOffs + logOffs > 0);
    bool windowServed = false;
    bool servedWhilePending = false;
    QTimer::singleShot(0, [&] {
        windowServed = true;
        servedWhilePending = runner.sessionEndPending() && m_session.powerOffs + m_session.logOffs == 0;
    });
    QVERIFY(TestUtil::waitFor([&] { return windowServed; }, 30000));
    QCOMPARE(servedWhilePending, powerOffs + logOffs > 0);
    QVERIFY(TestUtil::waitFor([&] {
        return m_session.powerOffs == powerOffs && m_session.logOffs == logOffs && !runner.sessionEndPending();
    }, 15000));
    // Nothing more follows.
    QTest::qWait(300);
    QCOMPARE(m_session.powerOffs, powerOffs);
    QCOMPARE(m_session.logOffs, logOffs);
    QCOMPARE(window.calls, calls);
}

void TestSchedule::afterAllDownloads()
{
    EkScheduleChecker checker;
    checker.arm(EkScheduleChecker::AfterAllDownloads);
    int unfinished = 2;
    int asked = 0;
    auto count = [&] {
        ++asked;
        return unfinished;
    };
    QList<EkScheduleChecker::Outcome> outcomes;
    for (int i = 0; i < 400; ++i)
        if (const auto o = checker.tick(count); o.kind != EkScheduleChecker::Outcome::Nothing)
            outcomes.append(o);
    QCOMPARE(asked, 2); // only when a check runs
    QCOMPARE(outcomes.size(), 2);
    QCOMPARE(outcomes.at(1).text, QStringLiteral("Unfinished download tasks: 2"));

    unfinished = 0;
    outcomes = runTicks(checker, 600, 0);
    QCOMPARE(outcomes.size(), 1);
    QCOMPARE(outcomes.first().kind, EkScheduleChecker::Outcome::Due);

    RecordingScheduleWindow window;
    EkScheduledAction runner(&window);
    runner.setSessionEndDelay(100);
    runner.run(outcomes.first().mode, outcomes.first().action);
    QVERIFY(runner.sessionEndPending());
    QVERIFY(TestUtil::waitFor([&] { return m_session.powerOffs == 1; }, 15000));
    QTest::qWait(200);
    QCOMPARE(m_session.powerOffs, 1);
    QCOMPARE(m_session.logOffs, 0);
    QCOMPARE(window.calls, QStringList({"hide", "save"}));
}

void TestSchedule::unfinishedStates_data()
{
    using namespace EkTaskState;
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("unfinished");
    QTest::newRow("loading") << int(Loading) << true;
    QTest::newRow("downloading") << int(Downloading) << true;
    QTest::newRow("checking") << int(Checking) << true;
    QTest::newRow("paused") << int(Paused) << false;
    QTest::newRow("stopped") << int(Stopped) << false;
    QTest::newRow("completed") << int(Completed) << false;
    QTest::newRow("seeding") << int(Seeding) << false;
    QTest::newRow("failed") << int(Failed) << false;
    QTest::newRow("removing") << int(Removing) << false;
}

void TestSchedule::unfinishedStates()
{
    QFETCH(int, state);
    QFETCH(bool, unfinished);
    QCOMPARE(EkScheduleChecker::isUnfinishedState(state), unfinished);
}

void TestSchedule::disarmedBeforeFirstCheck()
{
    QDateTime now = QDateTime::currentDateTimeUtc();
    EkScheduleChecker checker([&now] { return now; });
    checker.arm(EkScheduleChecker::Timed, EkScheduleChecker::PowerOff, 1);
    QVERIFY(runTicks(checker, 150).isEmpty());
    checker.disarm();
    now = now.addSecs(3600);
    QVERIFY(runTicks(checker, 1000).isEmpty());
    QCOMPARE(checker.check(0).kind, EkScheduleChecker::Outcome::Nothing);

    // Armed again, it checks a full period later.
    checker.arm(EkScheduleChecker::Timed, EkScheduleChecker::PauseAll, 0);
    QVERIFY(runTicks(checker, 199).isEmpty());
    QCOMPARE(runTicks(checker, 1).value(0).kind, EkScheduleChecker::Outcome::Due);
}

void TestSchedule::texts_data()
{
    QTest::addColumn<int>("minutes");
    QTest::addColumn<QString>("text");
    QTest::newRow("65") << 65 << "Remaining time: 1:5";
    QTest::newRow("1") << 1 << "Remaining time: 0:1";
    QTest::newRow("600") << 600 << "Remaining time: 10:0";
}

void TestSchedule::texts()
{
    QFETCH(int, minutes);
    QFETCH(QString, text);
    QCOMPARE(EkScheduleChecker::remainingText(minutes), text);
}

DORVU_TEST_GUILESS_MAIN(TestSchedule)
#include "tst_schedule.moc"
