/*
 * Checks the supervisor of the download tasks against a scratch settings store, a recording window
 * and a silent local server. Many cases post commands and then call the supervisor's steps by hand
 * on the test thread: processCommands() registers and steers task threads, refreshTasks() polls
 * them, checkCompletions() retires them. The later cases start the supervisor's own loop with a
 * chosen tick and end it again. As the server never answers, the tests write progress and state
 * into a task's record themselves, once its run has begun.
 */
#include "tests/support/dorvutest.h"
#include "core/engine/ekdvumanager.h"
#include "core/supervisor/ekpolicingthread.h"
#include "core/engine/tasks/ektaskstate.h"
#include "core/engine/tasks/ektaskstore.h"
#include "core/supervisor/ekmediapreview.h"
#include "core/supervisor/ekschedulechecker.h"
#include "core/engine/tasks/ektasktype.h"
#include "core/supervisor/ekupdaternotice.h"
#include "core/base/ekutilities.h"
#include "tests/core/supervisor/policingengine.h"
#include "tests/core/supervisor/recordingwindow.h"
#include "tests/support/bttestswarm.h"
#include "tests/support/testutil.h"

#include <functional>
#include <memory>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSemaphore>
#include <QSet>
#include <QSettings>
#include <QTcpServer>
#include <QTcpSocket>

namespace S = EkTaskState;

namespace {

// A server that takes connections and never answers: a task's connections open and then wait, so the
// task thread leaves the record to the test.
QString g_silent;

// A stored plain download in state 0, which a start runs. The host's address is already in it, so
// the start asks the helper program for no host-ip job; tests that want that job remove URLHostIP
// again.
QVariantMap httpTask(const QString &savePath, const QString &url)
{
    return {{QStringLiteral("TaskType"), 3},
            {QStringLiteral("URL"), url},
            {QStringLiteral("SavePathName"), savePath},
            {QStringLiteral("State"), 0},
            {QStringLiteral("URLHostIP"), QStringLiteral("127.0.0.1")}};
}

// g_silent is read at the time of the call, so initTestCase() must have run; before that the URL
// would name no server.
QVariantMap httpTask(const QString &savePath)
{
    return httpTask(savePath, g_silent + QStringLiteral("/file.bin"));
}

// Waits until the task's run has begun (and with it its first connection), so that what the test
// then sets in the record is not overwritten by the start.
bool settle(const EkTaskThreadPtr &thread)
{
    // isRunning() alone says that the thread is up, not that the run has stamped its start time,
    // so both are asked for. After five seconds without them the result is false.
    return TestUtil::waitFor([&] { return thread->isRunning() && thread->record.startTime.get().isValid(); }, 5000);
}

// Starts the stored task through the supervisor's queue and waits until its thread runs.
bool startRunning(Engine &engine, const QString &taskId, const QString &savePath)
{
    // The thread is looked up after the commands have run, because the start is what registers it.
    // If nothing was registered the result is false without a wait. The one processCommands() call
    // also runs whatever was posted before, which completion() uses to start two tasks together.
    engine.start(taskId);
    engine.supervisor->processCommands();
    const EkTaskThreadPtr thread = engine.task(savePath);
    return thread && settle(thread);
}

// Holds a task thread busy (a stand-in for a run that is slow to end) until released, or for a
// minute at most, so that a test decides by whether something happened while it held.
class TaskThreadHold
{
public:
    // Works by occupying the thread's event loop: an object moved to the thread gets a queued
    // call, and that call blocks on a semaphore. The thread must therefore be running an event
    // loop; if it never gets to the call, waitHeld() gives up after 30 seconds. The call shares
    // ownership of both semaphores, so it may still be running when the hold itself is destroyed.
    explicit TaskThreadHold(QThread *thread)
    {
        auto *guest = new QObject;
        guest->moveToThread(thread);
        QMetaObject::invokeMethod(
            guest,
            [guest, gate = m_gate, held = m_held] {
                // m_held has one permit exactly while the call blocks. It is taken back after the
                // gate opens, so holding() can stay true for a moment after release(). It also
                // turns false after the minute's limit, and a test that asserts holding() then
                // fails instead of passing for the wrong reason.
                held->release();
                gate->tryAcquire(1, 60000);
                held->acquire();
                guest->deleteLater();
            },
            Qt::QueuedConnection);
    }
    // Opens the gate also when a failed check returns from the test early. A hold declared after
    // its Engine is destroyed before it, so the thread is let go before the engine is taken down.
    ~TaskThreadHold() { release(); }
    TaskThreadHold(const TaskThreadHold &) = delete;
    TaskThreadHold &operator=(const TaskThreadHold &) = delete;

    // True once the thread is held, false again once it is let go.
    bool waitHeld() const { return TestUtil::waitFor([&] { return holding(); }, 30000); }
    bool holding() const { return m_held->available() > 0; }
    // May be called twice, by the test and then by the destructor: the blocked call takes one
    // permit and the spare one is never used.
    void release() { m_gate->release(); }

private:
    std::shared_ptr<QSemaphore> m_gate = std::make_shared<QSemaphore>();
    std::shared_ptr<QSemaphore> m_held = std::make_shared<QSemaphore>();
};

// A stand-in helper program in `appDir` that records each run's arguments on a line of its own;
// the lines it has written so far.
std::function<QStringList()> standInHelper(const QString &appDir)
{
    // The script puts a bar after each argument, so a run with the arguments /host-ip,
    // files.example and b leaves the line "/host-ip|files.example|b|". The log lies beside the
    // script, as the script finds its folder from its own path.
    QFile script(appDir + QStringLiteral("/vesko"));
    if (script.open(QIODevice::WriteOnly)) {
        // One write a run, so that two helpers running at once cannot mix their lines.
        script.write("#!/bin/sh\nline=$(printf '%s|' \"$@\")\necho \"$line\" >> \"$(dirname \"$0\")/helper.log\"\n");
        // Closing writes the buffered text out before the file is made executable and can be
        // started.
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    const QString log = appDir + QStringLiteral("/helper.log");
    // Reads the log afresh on each call, so tests can poll it. Until the first helper run there is
    // no log, which counts as no lines.
    return [log] {
        QFile file(log);
        if (!file.open(QIODevice::ReadOnly))
            return QStringList();
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    };
}

} // namespace

// Qt Test runs initTestCase() once, and for a test with rows it calls the _data function before
// init() has made the folder for the first row. A _data function can thus use g_silent but not the
// coming case's m_dir; the torrent rows carry the word COPY instead, and startTorrentTask() puts
// the real path in.
class TestPolicingThread : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void startHttpTask_data();
    void startHttpTask();
    void startTorrentTask_data();
    void startTorrentTask();
    void seedingLimitFollowsProgramRecord();
    void startWithoutStoredGroup_data();
    void startWithoutStoredGroup();
    void helperProgram();
    void manyTasksAtOnce();

    void commands_data();
    void commands();
    void commandsRunInOrder();
    void previewCommand();

    void pollRow();
    void pollWritesNewSizeOnce();
    void pollWithoutTasks();
    void pollNeverRecreatesRemovedGroup();
    void stallFailsAndRetries();
    void connectionFailuresFailTask();

    void completion();
    void completionOnceWhenThreadIsSlow();
    void convertedFileSurvivesLateRetirement();
    void remove_data();
    void remove();
    void removeAllTasks();

    void loopPeriods();
    void pauseWithinOneTick();
    void quitRunsQueuedCommandsThenStops();
    void scheduleChecks_data();
    void scheduleChecks();
    void updateCheckOutcome();
    void postDoesNotWaitForLongCommand();
    void quitWhilePollWaitsForWindow();
    void quitWhileRemovingSlowTask();
    void quitGivesUpOnStuckLoop();

private:
    // A torrent copy in the case's folder, as a new task's record names one.
    QString torrentCopy() const
    {
        // Made at the first call in a case and reused after that. Any failure to write the whole
        // file gives an empty string. Needs init() to have set m_dir.
        const QString path = m_dir + QStringLiteral("/t.dvubt");
        if (!QFile::exists(path)) {
            const BtTest::MadeTorrent made = BtTest::makeSingleFileTorrent(m_dir, QStringLiteral("t.bin"), 7, 500);
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly) || file.write(made.bytes) != made.bytes.size())
                return QString();
        }
        return path;
    }

    // The current case's own folder; init() replaces it before every test function and data row.
    QString m_dir;
    QTcpServer m_silent;
    // Accepted connections, kept without reading or answering. They remain children of the server
    // and so stay open between tests.
    QList<QTcpSocket *> m_held;
};

void TestPolicingThread::initTestCase()
{
    // Port 0 lets the system pick a free port, so test programs can run side by side. The real
    // number is known only after listen() and goes into g_silent below.
    QVERIFY(m_silent.listen(QHostAddress::LocalHost, 0));
    connect(&m_silent, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = m_silent.nextPendingConnection())
            m_held.append(socket);
    });
    g_silent = QStringLiteral("127.0.0.1:%1").arg(m_silent.serverPort());
    g_silent.prepend(QStringLiteral("http://"));
}

void TestPolicingThread::init()
{
    // Leaves no task group or setting of an earlier case in the default store. A test that uses a
    // store under another name is not covered by this.
    QSettings settings(QStringLiteral("Dorvu"), QStringLiteral("dorvu"));
    settings.clear();
    settings.sync();
    // The counter is shared by all cases, so each row gets a folder of its own, case1, case2 and
    // so on, and files left by one cannot meet the next.
    static int n = 0;
    m_dir = TestSandbox::instance()->makeDir(QStringLiteral("case%1").arg(++n));
}

// ---- Starting stored tasks

void TestPolicingThread::startHttpTask_data()
{
    // The extra values are laid over a plain stored task. percentFloor is the progress an earlier
    // run had reached, which the shown percentage must not fall below; runState and running tell
    // what the start makes of the stored state.
    QTest::addColumn<QVariantMap>("extra");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("sourceCount");
    QTest::addColumn<qint64>("percentFloor");
    QTest::addColumn<int>("runState");
    QTest::addColumn<bool>("running");

    using V = QVariantMap;
    const QString url = QStringLiteral("URL");
    QTest::newRow("plain") << V{} << 0 << 1 << qint64(0) << 0 << true;
    // 250 of 1000 bytes stored gives a floor of 25 percent. The next two rows give 0: a size of 99
    // bytes has no floor although 50 bytes were there, and neither has a stored task that was
    // already complete.
    QTest::newRow("floor 25") << V{{"Size", 1000}, {"CompletedSize", 250}} << 0 << 1 << qint64(25) << 0 << true;
    QTest::newRow("size 99") << V{{"Size", 99}, {"CompletedSize", 50}} << 0 << 1 << qint64(0) << 0 << true;
    QTest::newRow("complete") << V{{"Size", 1000}, {"CompletedSize", 1000}} << 0 << 1 << qint64(0) << 0 << true;
    // The sources are the task's own URL and its two mirrors, so three in all.
    QTest::newRow("two mirrors") << V{{"MirrorURLs", QStringList{g_silent + "/a", g_silent + "/b"}}} << 0
                                 << 3 << qint64(0) << 0 << true;
    // The scheme picks the kind, 1 for ftp and 0 for http, and the next row shows that capital
    // letters in the scheme make no difference.
    QTest::newRow("ftp") << V{{url, QString(g_silent).replace("http:", "ftp:") + "/f"}} << 1 << 1 << qint64(0) << 0 << true;
    QTest::newRow("HTTPS capitals") << V{{url, QString(g_silent).replace("http:", "HTTPS:") + "/f"}} << 0 << 1 << qint64(0) << 0 << true;
    // A task stored in state 4 is registered with its record but its thread is not run. State 3,
    // in the next row, does not survive the start: the record begins at 0 and the thread runs.
    QTest::newRow("stored stopped") << V{{"State", 4}} << 0 << 1 << qint64(0) << 4 << false;
    QTest::newRow("stored paused") << V{{"State", 3}} << 0 << 1 << qint64(0) << 0 << true;
}

void TestPolicingThread::startHttpTask()
{
    QFETCH(QVariantMap, extra);
    Engine engine;
    const QString savePath = m_dir + QStringLiteral("/file.bin");
    QVariantMap values = httpTask(savePath);
    // Keys that are already there are replaced, so a row can override the URL or the State of the
    // plain task.
    values.insert(extra);
    writeTask(QStringLiteral("t1"), values);

    engine.start(QStringLiteral("t1"));
    engine.supervisor->processCommands();

    const EkTaskThreadPtr thread = engine.task(savePath);
    QVERIFY(thread);
    const EkDownloadTaskDoc &r = thread->record;
    QCOMPARE(r.taskId, QStringLiteral("t1"));
    QCOMPARE(r.savePath, savePath);
    QTEST(r.taskKind, "kind");
    QTEST(int(r.sourceCount), "sourceCount");
    QTEST(qint64(r.percentFloor), "percentFloor");
    QFETCH(int, runState);
    QFETCH(bool, running);
    // A run that has begun may already have its first connection under way.
    QVERIFY(r.runState == runState || (running && r.runState == S::Downloading));
    // The stored sizes do not go into a plain download's record, not even for the rows that store
    // 1000 and 250: they show up in percentFloor alone. sizeStored is true from the start, so a
    // poll has no size to write until a new one is found.
    QCOMPARE(r.size.load(), qint64(0));
    QCOMPARE(r.completedSize.load(), qint64(0));
    QVERIFY(r.sizeStored);
    QCOMPARE(r.url, values.value(QStringLiteral("URL")).toString());
    QVERIFY(TestUtil::waitFor([&] { return thread->isRunning() == running; }, 2000));
    // For a task that must not run, the wait above succeeds at once. The pause gives a wrongly
    // started thread time to show itself before the second look.
    QTest::qWait(50);
    QCOMPARE(thread->isRunning(), running);
}

void TestPolicingThread::startTorrentTask_data()
{
    QTest::addColumn<QVariantMap>("values");
    QTest::addColumn<QVariant>("maxSeedingTime");
    QTest::addColumn<int>("source");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("awaitingMetadata");
    QTest::addColumn<int>("metadataWatch");
    QTest::addColumn<int>("seedingLimit");
    QTest::addColumn<bool>("notified");

    using V = QVariantMap;
    // Forty hexadecimal digits, the length of a torrent's SHA-1 info hash. The rows use it once
    // inside a magnet link and once bare, and the two give different source values.
    const QString hash = QStringLiteral("0123456789abcdef0123456789abcdef01234567");
    // Without metadata the real size is unknown, and the record carries a size of 1 with
    // awaitingMetadata set. No MaxSeedingTime is stored here, which gives a limit of -1.
    QTest::newRow("magnet") << V{{"TaskType", 2}, {"TorrentInput", "magnet:?xt=urn:btih:" + hash}} << QVariant() << 1
                            << qint64(1) << true << 1 << -1 << false;
    // MaxSeedingTime is stored in minutes and the record holds seconds: 90 becomes 5400, and the 1
    // of the last row becomes 60.
    QTest::newRow("info hash") << V{{"TaskType", 2}, {"TorrentInput", hash}} << QVariant(90) << 2 << qint64(1) << true
                               << 1 << 5400 << false;
    QTest::newRow("copy") << V{{"TaskType", 0}, {"TorrentInput", "COPY"}} << QVariant() << 0 << qint64(0) << false
                          << 0 << -1 << false;
    // All 500 bytes are stored as done, so the record starts with completionNotified set and the
    // finished torrent is not announced a second time. Unlike a plain download, a torrent takes
    // its stored size into the record.
    QTest::newRow("copy complete") << V{{"TaskType", 0}, {"TorrentInput", "COPY"}, {"Size", 500},
                                        {"CompletedSize", 500}}
                                   << QVariant(1) << 0 << qint64(500) << false << 0 << 60 << true;
}

void TestPolicingThread::seedingLimitFollowsProgramRecord()
{
    // Another program record's store: its limit counts, not the one under the default name.
    QSettings(QStringLiteral("Dorvu"), QStringLiteral("dorvu")).setValue(QStringLiteral("Config/Network/MaxSeedingTime"), 7);
    Engine engine;
    engine.initDoc.organizationName = QStringLiteral("DorvuOther");
    engine.initDoc.shortName = QStringLiteral("other");
    {
        // Closed before the supervisor reads this store. The names in initDoc were changed after
        // the engine was built, so the test also needs the supervisor to look them up when it uses
        // them.
        QSettings other(QStringLiteral("DorvuOther"), QStringLiteral("other"));
        other.setValue(QStringLiteral("Config/Network/MaxSeedingTime"), 2);
        other.beginGroup(group(QStringLiteral("bt")));
        other.setValue(QStringLiteral("TaskType"), 0);
        other.setValue(QStringLiteral("TorrentInput"), torrentCopy());
        other.setValue(QStringLiteral("SavePathName"), m_dir + QStringLiteral("/other"));
        other.setValue(QStringLiteral("TorrentName"), QStringLiteral("other"));
    }
    // Two minutes, in seconds. The same number must reach the task's record below, so the start
    // has to use this limit as well.
    QCOMPARE(engine.supervisor->maxSeedingSeconds(), qint64(120));
    engine.start(QStringLiteral("bt"));
    engine.supervisor->processCommands();
    const EkTaskThreadPtr thread = engine.task(m_dir + QStringLiteral("/other"));
    QVERIFY(thread);
    QCOMPARE(int(thread->record.seedingTimeLimit), 120);
    QSettings(QStringLiteral("Dorvu"), QStringLiteral("dorvu")).remove(QStringLiteral("Config/Network/MaxSeedingTime"));
}

void TestPolicingThread::startTorrentTask()
{
    QFETCH(QVariantMap, values);
    QFETCH(QVariant, maxSeedingTime);
    // Rows without a value leave the key out of the store altogether, which is a different case
    // from storing a zero.
    if (maxSeedingTime.isValid()) {
        QSettings settings(QStringLiteral("Dorvu"), QStringLiteral("dorvu"));
        settings.setValue(QStringLiteral("Config/Network/MaxSeedingTime"), maxSeedingTime);
    }
    Engine engine;
    const QString savePath = m_dir + QStringLiteral("/torrent");
    values.insert(QStringLiteral("SavePathName"), savePath);
    values.insert(QStringLiteral("TorrentName"), QStringLiteral("torrent"));
    // A stored copy is checked before the task starts: it must be a torrent.
    if (values.value(QStringLiteral("TorrentInput")) == QLatin1String("COPY"))
        values.insert(QStringLiteral("TorrentInput"), torrentCopy());
    values.insert(QStringLiteral("IgnoredFiles"), QStringList{QStringLiteral("2"), QStringLiteral("5")});
    // Each entry is a file number, a colon and the new name. "3:new.txt" gives file 3 a new name,
    // while "4" has no name and is dropped, so one entry is expected below.
    values.insert(QStringLiteral("NewSaveFileNames"), QStringList{QStringLiteral("3:new.txt"), QStringLiteral("4")});
    values.insert(QStringLiteral("TrackerLoginFlag"), 1);
    values.insert(QStringLiteral("TrackerLoginDetails"), QStringList{QStringLiteral("u"), QStringLiteral("p")});
    writeTask(QStringLiteral("bt"), values);

    engine.start(QStringLiteral("bt"));
    engine.supervisor->processCommands();
    const EkTaskThreadPtr thread = engine.task(savePath);
    QVERIFY(thread);
    const EkDownloadTaskDoc &r = thread->record;
    QCOMPARE(r.taskKind, int(EkTaskType::KindBitTorrent));
    QTEST(r.torrentSource, "source");
    QTEST(qint64(r.size), "size");
    QTEST(bool(r.awaitingMetadata), "awaitingMetadata");
    QTEST(int(r.engine ? thread->manager->metadataWatch.load() : -1), "metadataWatch");
    QTEST(int(r.seedingTimeLimit), "seedingLimit");
    QTEST(bool(r.completionNotified), "notified");
    QVERIFY(r.trackerLogin);
    QCOMPARE(r.trackerLoginDetails, QStringList({QStringLiteral("u"), QStringLiteral("p")}));
    // Ignored and renamed files go by file numbers, and those are taken over only for a stored
    // torrent copy. For a magnet link or an info hash both lists must stay empty, even though the
    // store holds them.
    if (r.torrentSource == EkTaskType::SourceTorrentFile) {
        QCOMPARE(r.ignoredFiles.get(), QList<int>({2, 5}));
        QCOMPARE(r.newFileNames.size(), 1);
        QCOMPARE(r.newFileNames.value(3), QStringLiteral("new.txt"));
    } else {
        QVERIFY(r.ignoredFiles.get().isEmpty());
        QVERIFY(r.newFileNames.isEmpty());
    }
}

void TestPolicingThread::startWithoutStoredGroup_data()
{
    QTest::addColumn<QString>("taskId");
    QTest::addColumn<QVariantMap>("values"); // empty: no group at all
    QTest::addColumn<int>("storedState");    // -1: no group afterwards

    const QString path = QStringLiteral("/nowhere/file");
    // The first three rows store nothing under the id. A slash separates groups in QSettings keys,
    // so the id "a/b" would reach into a nested group, and it must neither start nor leave
    // anything behind.
    QTest::newRow("no group") << QStringLiteral("missing") << QVariantMap() << -1;
    QTest::newRow("empty id") << QString() << QVariantMap() << -1;
    QTest::newRow("id with slash") << QStringLiteral("a/b") << QVariantMap() << -1;
    // The group exists but cannot be started. The refusal is written to the store as state 9 in
    // place of the 0 from before.
    QTest::newRow("empty URL") << QStringLiteral("u") << httpTask(path, QString()) << 9;
    QTest::newRow("other scheme") << QStringLiteral("s") << httpTask(path, QStringLiteral("file:///etc/passwd")) << 9;
    QTest::newRow("no save path") << QStringLiteral("p") << httpTask(QString()) << 9;
    QTest::newRow("torrent without input") << QStringLiteral("b") << QVariantMap{{"TaskType", 2}, {"SavePathName", path}}
                                           << 9;
    // An unknown type starts nothing either, but here the stored state stays at 0.
    QTest::newRow("unknown type") << QStringLiteral("k") << QVariantMap{{"TaskType", 1}, {"SavePathName", path}} << 0;
}

void TestPolicingThread::startWithoutStoredGroup()
{
    QFETCH(QString, taskId);
    QFETCH(QVariantMap, values);
    QFETCH(int, storedState);
    Engine engine;
    // A second, sound task that is never started. It shows that a refused start leaves other
    // groups alone, and that the list of stored ids holds no new group.
    writeTask(QStringLiteral("other"), httpTask(m_dir + QStringLiteral("/other"), QStringLiteral("http://h/x")));
    if (!values.isEmpty())
        writeTask(taskId, values);

    engine.start(taskId);
    engine.supervisor->processCommands();
    QCOMPARE(engine.manager->taskThreadCount(), 0);
    if (storedState < 0) {
        QCOMPARE(storedTaskIds(), QStringList{QStringLiteral("other")});
    } else {
        QCOMPARE(stored(taskId, QStringLiteral("State")).toInt(), storedState);
    }
    QCOMPARE(stored(QStringLiteral("other"), QStringLiteral("State")).toInt(), 0);
}

void TestPolicingThread::helperProgram()
{
    // The engine looks for the helper program in the folder it is given, so this one finds the
    // script and its log can be read.
    const QString appDir = TestSandbox::instance()->makeDir(QStringLiteral("app"));
    const std::function<QStringList()> lines = standInHelper(appDir);

    Engine engine(appDir);
    const QString withIp = m_dir + QStringLiteral("/a.bin");
    const QString withoutIp = m_dir + QStringLiteral("/b.bin");
    writeTask(QStringLiteral("a"), httpTask(withIp));
    // The address is not stored for this task, so the start has to ask for it. The expected job
    // names the host without the port 8080, followed by the task's id; the task with a known
    // address adds no line.
    QVariantMap values = httpTask(withoutIp, QStringLiteral("http://files.example:8080/b.bin"));
    values.remove(QStringLiteral("URLHostIP"));
    writeTask(QStringLiteral("b"), values);
    engine.start(QStringLiteral("a"));
    engine.start(QStringLiteral("b"));
    engine.supervisor->processCommands();
    QVERIFY(TestUtil::waitFor([&] { return lines().size() == 1; }, 5000));
    QCOMPARE(lines(), QStringList{QStringLiteral("/host-ip|files.example|b|")});

    QVERIFY(settle(engine.task(withIp)));
    // Makes the first task look finished, with as many bytes done as its size. The completion
    // check then asks for a hash of the saved file, while the other task has not finished and gets
    // none.
    EkDownloadTaskDoc &r = engine.task(withIp)->record;
    r.size = 1000;
    r.completedSize = 1000;
    r.runState = S::Downloading;
    engine.supervisor->checkCompletions();
    QVERIFY(TestUtil::waitFor([&] { return lines().size() == 2; }, 5000));
    QCOMPARE(lines().at(1), QStringLiteral("/file-sha1|%1|a|").arg(withIp));
}

void TestPolicingThread::manyTasksAtOnce()
{
    // Tasks started and finished together cost one store read, one rewrite and one helper run for
    // all of them, and every task still gets its helper job.
    const QString appDir = TestSandbox::instance()->makeDir(QStringLiteral("app-many"));
    const std::function<QStringList()> lines = standInHelper(appDir);
    Engine engine(appDir);
    constexpr int kTasks = 12;
    // The host jobs are a list because their order is checked; the hash jobs are a set because the
    // finished tasks may be taken in any order.
    QStringList hostJobs;
    QSet<QString> hashJobs;
    for (int i = 0; i < kTasks; ++i) {
        const QString id = QStringLiteral("t%1").arg(i);
        QVariantMap values = httpTask(m_dir + QStringLiteral("/%1.bin").arg(id));
        values.remove(QStringLiteral("URLHostIP"));
        writeTask(id, values);
        hostJobs << QStringLiteral("/host-ip|127.0.0.1|%1|").arg(id);
        hashJobs << QStringLiteral("/file-sha1|%1/%2.bin|%2|").arg(m_dir, id);
    }
    writeTask(QStringLiteral("known"), httpTask(m_dir + QStringLiteral("/known.bin")));

    // The counters run on through the whole program, so the test compares differences. One read
    // must serve all thirteen starts, the twelve tasks and the known one.
    const int reads = EkTaskStore::readCount();
    engine.start(QStringLiteral("known"));
    for (int i = 0; i < kTasks; ++i)
        engine.start(QStringLiteral("t%1").arg(i));
    engine.supervisor->processCommands();
    QCOMPARE(EkTaskStore::readCount() - reads, 1);
    QCOMPARE(engine.manager->taskThreadCount(), kTasks + 1);
    // One run, the jobs in the order of the starts; the task whose address is known has none.
    QVERIFY(TestUtil::waitFor([&] { return lines().size() == 1; }, 5000));
    QCOMPARE(lines().at(0), hostJobs.join(QString()));

    // Every record is made complete before the check runs, so that all thirteen tasks fall into
    // the same round and one rewrite of the store has to be enough.
    const QHash<QString, EkTaskThreadPtr> threads = engine.manager->taskThreads();
    for (const EkTaskThreadPtr &thread : threads) {
        QVERIFY(settle(thread));
        thread->record.size = 1000;
        thread->record.completedSize = 1000;
        thread->record.runState = S::Downloading;
    }
    const int rewrites = EkTaskStore::rewriteCount();
    const int listings = engine.window.listings;
    engine.supervisor->checkCompletions();
    QCOMPARE(EkTaskStore::rewriteCount() - rewrites, 1);
    QCOMPARE(engine.manager->taskThreadCount(), 0);
    QCOMPARE(engine.window.notices.size(), kTasks + 1);
    QCOMPARE(engine.window.completedRows.size(), kTasks + 1);
    // The table's listings are refreshed once for the round.
    QCoreApplication::processEvents();
    QCOMPARE(engine.window.listings - listings, 1);
    for (const QString &id : storedTaskIds()) {
        QCOMPARE(stored(id, QStringLiteral("State")).toInt(), int(S::Completed));
        QCOMPARE(stored(id, QStringLiteral("CompletedSize")).toLongLong(), qint64(1000));
    }
    // Every finished file's hash job in one run, whatever the order.
    QVERIFY(TestUtil::waitFor([&] { return lines().size() == 2; }, 5000));
    hashJobs << QStringLiteral("/file-sha1|%1/known.bin|known|").arg(m_dir);
    const QString line = lines().at(1);
    QSet<QString> got;
    const QStringList parts = line.split(QLatin1Char('|'));
    // A job takes three fields: the switch, the file and the id. Thirteen jobs make 39 fields and
    // an empty one after the last bar, so 40 parts; the loop takes its last job at 36 and leaves
    // the empty part out.
    for (qsizetype i = 0; i + 3 <= parts.size(); i += 3)
        got << parts.mid(i, 3).join(QLatin1Char('|')) + QLatin1Char('|');
    QCOMPARE(got, hashJobs);
}

// ---- Commands

void TestPolicingThread::commands_data()
{
    // Each row is a state before the command, the command and the state after it. Rows where the
    // two states are equal check that a command which does not fit the state is ignored, such as a
    // pause of a stopped task.
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("after");
    QTest::addColumn<bool>("running");    // the task thread runs afterwards
    QTest::addColumn<int>("failureCount");

    using C = EkPolicingCommand;
    QTest::newRow("pause downloading") << int(S::Downloading) << int(C::Pause) << int(S::Paused) << true << 0;
    QTest::newRow("pause paused") << int(S::Paused) << int(C::Pause) << int(S::Paused) << true << 0;
    QTest::newRow("pause stopped") << int(S::Stopped) << int(C::Pause) << int(S::Stopped) << false << 0;
    QTest::newRow("resume paused") << int(S::Paused) << int(C::Resume) << int(S::Downloading) << true << 0;
    QTest::newRow("resume stopped") << int(S::Stopped) << int(C::Resume) << int(S::Stopped) << true << 0;
    // Resuming a failed task starts its run again and sets the failure count to -1, unlike the
    // resume of a stopped task, which leaves it at 0.
    QTest::newRow("resume failed") << int(S::Failed) << int(C::Resume) << int(S::Stopped) << true << -1;
    QTest::newRow("resume downloading") << int(S::Downloading) << int(C::Resume) << int(S::Downloading) << true << 0;
    QTest::newRow("stop downloading") << int(S::Downloading) << int(C::Stop) << int(S::Stopped) << false << 0;
    QTest::newRow("stop paused") << int(S::Paused) << int(C::Stop) << int(S::Stopped) << false << 0;
    QTest::newRow("stop failed") << int(S::Failed) << int(C::Stop) << int(S::Stopped) << false << 0;
    // This command ends the run but keeps the state at Failed, so that a later poll can still see
    // the failure and retry. The next row sends it to a task that is downloading, and nothing
    // changes.
    QTest::newRow("end failed") << int(S::Failed) << int(C::EndFailedTask) << int(S::Failed) << false << 0;
    QTest::newRow("end downloading") << int(S::Downloading) << int(C::EndFailedTask) << int(S::Downloading) << true << 0;
    // The command just marks the record. The thread goes on running, because ending it is left to
    // checkCompletions().
    QTest::newRow("remove") << int(S::Downloading) << int(C::Remove) << int(S::Removing) << true << 0;
    QTest::newRow("recheck (torrents only)") << int(S::Downloading) << int(C::Recheck) << int(S::Downloading) << true
                                             << 0;
}

void TestPolicingThread::commands()
{
    QFETCH(int, before);
    QFETCH(int, code);
    Engine engine;
    const QString savePath = m_dir + QStringLiteral("/file.bin");
    writeTask(QStringLiteral("t"), httpTask(savePath));
    engine.start(QStringLiteral("t"));
    engine.supervisor->processCommands();
    const EkTaskThreadPtr thread = engine.task(savePath);
    QVERIFY(thread);
    QVERIFY(settle(thread));
    // For a stopped task the state alone is not enough: its thread must really have ended, or a
    // resume would not have a run to start again. A true stop is therefore carried out first.
    if (before == S::Stopped) {
        thread->record.runState = S::Downloading;
        engine.post(EkPolicingCommand::Stop, {savePath});
        engine.supervisor->processCommands();
        QVERIFY(thread->isFinished());
    }
    thread->record.runState = before;
    thread->record.fileLaidOut = true;

    // The second key belongs to no registered task. It must be passed over without upsetting the
    // first one, and the thread count at the end shows that it created nothing.
    engine.post(code, {savePath, m_dir + QStringLiteral("/not-registered")});
    engine.supervisor->processCommands();
    QFETCH(int, after);
    // A run started again may already have its first connection under way.
    const bool restarted = code == EkPolicingCommand::Resume && (before == S::Stopped || before == S::Failed);
    QVERIFY2(thread->record.runState == after || (restarted && thread->record.runState == S::Downloading),
             qPrintable(QString::number(thread->record.runState)));
    QTEST(int(thread->record.failureCount), "failureCount");
    QFETCH(bool, running);
    QVERIFY(TestUtil::waitFor([&] { return thread->isRunning() == running; }, 2000));
    // A stop, or the end of a failed run, clears fileLaidOut. Where the command was ignored the
    // flag set above must survive, which is the row where the thread still runs, so the running
    // column serves for both.
    if (code == EkPolicingCommand::Stop || code == EkPolicingCommand::EndFailedTask)
        QCOMPARE(bool(thread->record.fileLaidOut), running);
    QCOMPARE(engine.manager->taskThreadCount(), 1);
}

void TestPolicingThread::commandsRunInOrder()
{
    Engine engine;
    const QString savePath = m_dir + QStringLiteral("/file.bin");
    writeTask(QStringLiteral("t"), httpTask(savePath));
    // Start, pause, resume, pause: posted in one tick, they run in the order posted.
    QVERIFY(startRunning(engine, QStringLiteral("t"), savePath));
    engine.task(savePath)->record.runState = S::Downloading;
    // The order shows in the last state: were the resume to run after both pauses, or the commands
    // to be merged into one, the task would not be left Paused by the same path. All three wait in
    // the queue until the one call below.
    engine.post(EkPolicingCommand::Pause, {savePath});
    engine.post(EkPolicingCommand::Resume, {savePath});
    engine.post(EkPolicingCommand::Pause, {savePath});
    engine.supervisor->processCommands();
    QCOMPARE(int(engine.task(savePath)->record.runState), int(S::Paused));
}

void TestPolicingThread::previewCommand()
{
    Engine engine;
    QStringList opened;
    EkMediaPreview preview(&engine.initDoc, 1000);
    // The opener replaces the opening of the file by a note of its path, so no player is started
    // during the test.
    preview.setOpener([&](const QString &path) { opened << path; });
    engine.supervisor->setMediaPreview(&preview);
    const QString savePath = m_dir + QStringLiteral("/notes.txt");
    QVERIFY(TestUtil::writeGeneratedFile(savePath, 1, 5000));
    writeTask(QStringLiteral("t"), httpTask(savePath));
    QVERIFY(startRunning(engine, QStringLiteral("t"), savePath));
    engine.task(savePath)->record.completedSize = 5000;

    EkPolicingCommand command;
    command.code = EkPolicingCommand::Preview;
    // The second path names neither a task nor a file, and just the first one may reach the
    // opener.
    command.keys = QStringList{savePath, m_dir + QStringLiteral("/second.txt")};
    command.progress = 90; // far enough along: the file itself is played
    engine.supervisor->postCommand(command);
    engine.supervisor->processCommands();
    QCOMPARE(opened, QStringList{savePath});
}

// ---- Polling

void TestPolicingThread::pollRow()
{
    Engine engine;
    // The angle brackets in the name are there for the tool tip, which is rich text: unescaped
    // they would be read as a tag.
    const QString savePath = m_dir + QStringLiteral("/movie <b>.bin");
    QVariantMap values = httpTask(savePath);
    // The earlier run's 250 of 1000 bytes gives the floor of 25 percent that the row must show
    // below. The stored size also differs from the one set in the record later, so a needless
    // write of Size would be seen.
    values.insert(QStringLiteral("Size"), 1000);
    values.insert(QStringLiteral("CompletedSize"), 250);
    writeTask(QStringLiteral("t"), values);
    QVERIFY(startRunning(engine, QStringLiteral("t"), savePath));
    EkDownloadTaskDoc &r = engine.task(savePath)->record;
    r.runState = S::Downloading;
    r.activeConnections = 2;

    // 300000 bytes in one three-second poll: 100000 bytes per second.
    r.size = 3000000;
    // Marks the size as already stored although the store holds 1000. The poll must trust this
    // flag and leave Size alone.
    r.sizeStored = true;
    r.completedSize = 300000;
    engine.supervisor->refreshTasks();
    QCOMPARE(engine.window.rows.size(), 1);
    RecordingWindow::RowCall call = engine.window.rows.last();
    QCOMPARE(call.key, savePath);
    QCOMPARE(call.state, int(S::Downloading));
    using R = EkTaskRowDoc;
    QCOMPARE(call.columns, QVector<int>({R::ProgressColumn, R::StatusColumn, R::DownloadColumn, R::SourcesColumn,
                                         R::ElapsedColumn, R::TimeLeftColumn}));
    QCOMPARE(call.row.percent, 25); // 10 % done, but never below the earlier run's 25 %
    QCOMPARE(call.row.state, int(S::Downloading));
    QCOMPARE(call.row.downloadRate, EkUtilities::formatSpeed(100000, 'f', 2));
    // 2700000 bytes are left at 100000 bytes per second, which makes 27 seconds.
    QCOMPARE(call.row.timeLeft, EkUtilities::formatDuration(27));
    // Two open connections for the task's one source.
    QCOMPARE(call.row.sources, QStringLiteral("2/1"));
    QCOMPARE(stored(QStringLiteral("t"), QStringLiteral("CompletedSize")).toLongLong(), qint64(300000));
    QCOMPARE(stored(QStringLiteral("t"), QStringLiteral("State")).toInt(), int(S::Downloading));
    QCOMPARE(stored(QStringLiteral("t"), QStringLiteral("Size")).toLongLong(), qint64(1000)); // unchanged size

    // The tool tip names the file, escaped, and the status bar gets the totals.
    const QString tip = engine.manager->engine.speedToolTip();
    QVERIFY2(tip.contains(QStringLiteral("[movie &lt;b&gt;.bin] - 25%")), qPrintable(tip));
    QVERIFY(tip.contains(QStringLiteral(":/icons/bullet_down.png")));
    QVERIFY(tip.indexOf(QStringLiteral(":/icons/download.png")) < tip.indexOf(QStringLiteral(":/icons/upload.png")));
    QVERIFY(TestUtil::waitFor([&] { return engine.window.statusbarCalls == 1; }, 2000));
    QCOMPARE(engine.window.statusbar.first, EkUtilities::formatSpeed(100000, 'f', 2));
    QCOMPARE(engine.window.speeds, (QList<QPair<qint64, qint64>>{{100000, 0}}));
    // The tray counts real bytes, 300000 of 3000000, so it says 10 percent where the row keeps to
    // its floor of 25.
    QCOMPARE(engine.window.trayToolTip, QStringLiteral("Total downloads - 10%"));
    QCOMPARE(engine.window.listings, 1); // the state changed from the one shown

    // No bytes since: no rate, no time left, the filter is left alone.
    engine.supervisor->refreshTasks();
    call = engine.window.rows.last();
    // With no rate there is no time left to work out, so the column is left out of the update.
    QVERIFY(!call.columns.contains(R::TimeLeftColumn));
    QCOMPARE(call.row.downloadRate, EkUtilities::formatSpeed(0, 'f', 2));
    QCoreApplication::processEvents();
    QCOMPARE(engine.window.listings, 1);
    QCOMPARE(engine.window.wrongThread.loadRelaxed(), 0);
}

void TestPolicingThread::pollWritesNewSizeOnce()
{
    Engine engine;
    const QString savePath = m_dir + QStringLiteral("/file.bin");
    writeTask(QStringLiteral("t"), httpTask(savePath));
    QVERIFY(startRunning(engine, QStringLiteral("t"), savePath));
    EkDownloadTaskDoc &r = engine.task(savePath)->record;
    r.runState = S::Downloading;
    r.activeConnections = 1;
    r.size = 50000;
    // Stands for a size the run has just learned: the poll writes it to the store, sends it to the
    // window and sets the flag. The second poll finds the flag set and leaves the size column out.
    r.sizeStored = false;
    r.completedSize = 100;
    engine.supervisor->refreshTasks();
    engine.supervisor->refreshTasks();
    QCOMPARE(stored(QStringLiteral("t"), QStringLiteral("Size")).toLongLong(), qint64(50000));
    QVERIFY(r.sizeStored);
    const auto rows = engine.window.rowsFor(savePath);
    QCOMPARE(rows.size(), 2);
    QVERIFY(rows.at(0).columns.contains(EkTaskRowDoc::SizeColumn));
    QCOMPARE(rows.at(0).row.sizeText, EkUtilities::formatSize(50000, 'f', 2));
    QVERIFY(!rows.at(1).columns.contains(EkTaskRowDoc::SizeColumn));
}

void TestPolicingThread::pollWithoutTasks()
{
    Engine engine;
    engine.supervisor->refreshTasks();
    // The poll runs on the test thread, but the window hears of it through the event queue, which
    // the wait keeps going.
    QVERIFY(TestUtil::waitFor([&] { return engine.window.statusbarCalls == 1; }, 2000));
    QCOMPARE(engine.window.statusbar, qMakePair(QStringLiteral("0 B/s"), QStringLiteral("0 B/s")));
    QCOMPARE(engine.manager->engine.speedToolTip(), QStringLiteral("No running task"));
    QCOMPARE(engine.window.trayToolTip, QStringLiteral("Dorvu 1.3.8"));
    QVERIFY(engine.window.rows.isEmpty());
}

void TestPolicingThread::pollNeverRecreatesRemovedGroup()
{
    Engine engine;
    const QString savePath = m_dir + QStringLiteral("/file.bin");
    writeTask(QStringLiteral("t"), httpTask(savePath));
    QVERIFY(startRunning(engine, QStringLiteral("t"), savePath));
    engine.task(savePath)->record.runState = S::Downloading;
    engine.task(savePath)->record.activeConnections = 1;
    {
        // Takes the group away while the task is still registered, as a removal from elsewhere
        // would. The closing brace makes the removal take effect before the poll.
        QSettings settings(QStringLiteral("Dorvu"), QStringLiteral("dorvu"));
        settings.remove(group(QStringLiteral("t")));
    }
    // Both calls write state and progress for registered tasks, and QSettings creates a group for
    // any key written into it. They must therefore find out that the group is gone and write
    // nothing.
    engine.supervisor->refreshTasks();
    engine.supervisor->saveTaskStates();
    QVERIFY(storedTaskIds().isEmpty());
}

void TestPolicingThread::stallFailsAndRetries()
{
    Engine engine;
    const QString savePath = m_dir + QStringLiteral("/file.bin");
    writeTask(QStringLiteral("t"), httpTask(savePath));
    engine.start(QStringLiteral("t"));
    engine.supervisor->processCommands();
    const EkTaskThreadPtr thread = engine.task(savePath);
    EkDownloadTaskDoc &r = thread->record;

    // Four runs are played through: the first three failures each lead to a restart, the fourth
    // ends the loop. Six rounds are allowed so that too many restarts would show in the count and
    // not be cut off at three.
    int restarts = 0;
    for (int run = 0; run < 6; ++run) {
        // A run whose connections never come up.
        QVERIFY(settle(thread));
        r.runState = S::Downloading;
        r.activeConnections = 0;
        // Eight polls in a row without a connection are put up with, and the ninth marks the task
        // as failed. Commands are run after each poll so that a command posted too early would
        // show at once.
        for (int poll = 1; poll <= 8; ++poll) {
            engine.supervisor->refreshTasks();
            engine.supervisor->processCommands();
            QCOMPARE(int(r.runState), int(S::Downloading));
        }
        engine.supervisor->refreshTasks(); // the 9th poll without a connection
        QCOMPARE(int(r.runState), int(S::Failed));
        QCOMPARE(stored(QStringLiteral("t"), QStringLiteral("State")).toInt(), int(S::Failed));
        QCOMPARE(engine.window.rowsFor(savePath).last().state, int(S::Failed));
        engine.supervisor->processCommands(); // command 14 ends the run
        QVERIFY(thread->isFinished());
        QCOMPARE(int(r.runState), int(S::Failed));

        // Retrying takes two steps: the poll posts a command and processCommands() starts the run
        // again. Once the retries are used up the poll posts nothing, the state stays Failed and
        // the loop ends.
        engine.supervisor->refreshTasks(); // the next poll restarts it while retries remain
        engine.supervisor->processCommands();
        if (int(r.runState) == int(S::Failed))
            break;
        ++restarts;
        QCOMPARE(int(r.runState), int(S::Stopped));
        QCOMPARE(int(r.failureCount), -1);
        // The restart leaves -1 here, and the test puts the count to 0 as the run's own connection
        // would, before the next round starts counting polls again.
        r.failureCount = 0; // the single connection of the new run starts
    }
    QCOMPARE(restarts, 3);
    QCOMPARE(int(r.retryCount), 3);
    // Further polls leave it failed.
    engine.supervisor->refreshTasks();
    engine.supervisor->processCommands();
    QCOMPARE(int(r.runState), int(S::Failed));
    QVERIFY(thread->isFinished());
}

void TestPolicingThread::connectionFailuresFailTask()
{
    Engine engine;
    const QString savePath = m_dir + QStringLiteral("/file.bin");
    QVariantMap values = httpTask(savePath);
    // With the task's own URL this makes two sources, and the task fails only when the failures
    // reach that number. One failure leaves it downloading, two fail it and put the count back to
    // 0.
    values.insert(QStringLiteral("MirrorURLs"), QStringList{g_silent + QStringLiteral("/m")});
    writeTask(QStringLiteral("t"), values);
    QVERIFY(startRunning(engine, QStringLiteral("t"), savePath));
    EkDownloadTaskDoc &r = engine.task(savePath)->record;
    r.runState = S::Downloading;
    r.activeConnections = 1;
    r.failureCount = 1; // one of two sources failed: the task goes on
    engine.supervisor->refreshTasks();
    QCOMPARE(int(r.runState), int(S::Downloading));
    r.failureCount = 2;
    engine.supervisor->refreshTasks();
    QCOMPARE(int(r.runState), int(S::Failed));
    QCOMPARE(int(r.failureCount), 0);
}

// ---- Completion and retirement

void TestPolicingThread::completion()
{
    Engine engine;
    const QString savePath = m_dir + QStringLiteral("/file.bin");
    const QString emptyPath = m_dir + QStringLiteral("/empty.bin");
    writeTask(QStringLiteral("t"), httpTask(savePath));
    writeTask(QStringLiteral("e"), httpTask(emptyPath));
    engine.start(QStringLiteral("t"));
    // Posts the start of "e" but waits for the thread of "t": both starts are in the queue and the
    // one processCommands() call inside runs them. The wait for the second thread follows below.
    QVERIFY(startRunning(engine, QStringLiteral("e"), savePath));
    EkDownloadTaskDoc &r = engine.task(savePath)->record;
    r.runState = S::Downloading;
    r.size = 4096;
    r.completedSize = 4096;
    QVERIFY(settle(engine.task(emptyPath)));
    EkDownloadTaskDoc &empty = engine.task(emptyPath)->record;
    empty.runState = S::Downloading; // size 0 never completes
    // The window says that it is showing this task, so the supervisor must send its pane to the
    // default page before the record behind it goes away.
    engine.window.shown = savePath;

    engine.supervisor->checkCompletions();
    QCOMPARE(stored(QStringLiteral("t"), QStringLiteral("State")).toInt(), int(S::Completed));
    QCOMPARE(stored(QStringLiteral("t"), QStringLiteral("CompletedSize")).toLongLong(), qint64(4096));
    QCOMPARE(stored(QStringLiteral("t"), QStringLiteral("Size")).toLongLong(), qint64(4096));
    QCOMPARE(engine.window.completedRows, QStringList{savePath});
    QCOMPARE(engine.window.notices, (QList<QPair<QString, QString>>{{savePath, QStringLiteral("t")}}));
    QCOMPARE(engine.window.defaultPages, 1); // the pane left the task before its record went
    QVERIFY(!engine.task(savePath));
    QVERIFY(engine.task(emptyPath));
    QCOMPARE(stored(QStringLiteral("e"), QStringLiteral("State")).toInt(), 0);

    // A second check must find nothing more to do: the finished task is no longer registered, and
    // the notice and the row are not sent again.
    engine.supervisor->checkCompletions();
    QCOMPARE(engine.window.notices.size(), 1);
    QCOMPARE(engine.window.completedRows.size(), 1);
}

void TestPolicingThread::completionOnceWhenThreadIsSlow()
{
    Engine engine;
    // A tenth of a second, far below the minute for which the thread can be held, so the check has
    // to give up waiting and come back with the task still registered.
    engine.supervisor->setThreadEndTimeout(100);
    const QString savePath = m_dir + QStringLiteral("/file.bin");
    writeTask(QStringLiteral("t"), httpTask(savePath));
    engine.start(QStringLiteral("t"));
    engine.supervisor->processCommands();
    const EkTaskThreadPtr thread = engine.task(savePath);
    QVERIFY(settle(thread));
    EkDownloadTaskDoc &r = thread->record;
    r.runState = S::Downloading;
    r.size = 10;
    r.completedSize = 10;
    // Blocks the thread in its event loop, so it cannot end when the check asks it to.
    TaskThreadHold hold(thread.get());
    QVERIFY(hold.waitHeld());

    engine.supervisor->checkCompletions();
    // The wait for the thread is bounded: the check came back while the thread was still held.
    QVERIFY2(hold.holding(), "the completion check waited for the task's thread");
    QVERIFY(engine.task(savePath)); // still registered, retired on a later check
    QCOMPARE(engine.window.notices.size(), 1);

    // Now the thread can end, and the next check retires the task. It was announced by the first
    // check already, so the count of notices stays at one.
    hold.release();
    QVERIFY(TestUtil::waitFor([&] { return thread->isFinished(); }, 30000));
    engine.supervisor->checkCompletions();
    QVERIFY(!engine.task(savePath));
    QCOMPARE(engine.window.notices.size(), 1);
    QCOMPARE(stored(QStringLiteral("t"), QStringLiteral("State")).toInt(), int(S::Completed));
}

void TestPolicingThread::convertedFileSurvivesLateRetirement()
{
    // The completion notice starts a conversion at once; when the task's thread has to be waited
    // for, the conversion may end before the retirement comes back, and its result must stand.
    Engine engine;
    engine.supervisor->setThreadEndTimeout(100);
    const QString savePath = m_dir + QStringLiteral("/tone.wav");
    const QString converted = m_dir + QStringLiteral("/tone.mp3");
    writeTask(QStringLiteral("t"), httpTask(savePath));
    engine.start(QStringLiteral("t"));
    engine.supervisor->processCommands();
    const EkTaskThreadPtr thread = engine.task(savePath);
    QVERIFY(settle(thread));
    EkDownloadTaskDoc &r = thread->record;
    r.runState = S::Downloading;
    r.size = 50000;
    r.completedSize = 50000;
    TaskThreadHold hold(thread.get());
    QVERIFY(hold.waitHeld());

    engine.supervisor->checkCompletions();
    QVERIFY(engine.task(savePath));
    QCOMPARE(engine.window.notices.size(), 1);
    // Plays the conversion that finishes in between: the group now names the mp3 with 1234 bytes,
    // while the task's record still has the wav with 50000.
    EkTaskStore store(QStringLiteral("Dorvu"), QStringLiteral("dorvu"));
    QVERIFY(store.writeConvertedFile(QStringLiteral("t"), converted, 1234));

    hold.release();
    QVERIFY(TestUtil::waitFor([&] { return thread->isFinished(); }, 30000));
    // The late retirement still holds the old path and sizes in its record. Writing them now would
    // point the group back at the wav file, so the checks below ask for the converted values.
    engine.supervisor->checkCompletions();
    QVERIFY(!engine.task(savePath));
    QCOMPARE(stored(QStringLiteral("t"), QStringLiteral("State")).toInt(), int(S::Completed));
    QCOMPARE(stored(QStringLiteral("t"), QStringLiteral("SavePathName")).toString(), converted);
    QCOMPARE(stored(QStringLiteral("t"), QStringLiteral("Size")).toLongLong(), qint64(1234));
    QCOMPARE(stored(QStringLiteral("t"), QStringLiteral("CompletedSize")).toLongLong(), qint64(1234));
    QCOMPARE(engine.window.notices.size(), 1);
}

void TestPolicingThread::remove_data()
{
    // Removal is tried with and without the files, for a task whose thread has already ended, and
    // for a save path that is a link, where the link must go but not the file it points to.
    QTest::addColumn<bool>("deleteFiles");
    QTest::addColumn<bool>("stoppedFirst");
    QTest::addColumn<bool>("symlink");
    QTest::newRow("keep files") << false << false << false;
    QTest::newRow("with files") << true << false << false;
    QTest::newRow("with files, stopped task") << true << true << false;
    QTest::newRow("with files, save path is a link") << true << false << true;
}

void TestPolicingThread::remove()
{
    QFETCH(bool, deleteFiles);
    QFETCH(bool, stoppedFirst);
    QFETCH(bool, symlink);
    Engine engine;
    const QString savePath = m_dir + QStringLiteral("/file.bin");
    const QString sibling = m_dir + QStringLiteral("/other.bin");
    // Lies in a folder beside the case's own, named after it, as with "outside-case5" for "case5",
    // so that rows do not share a target.
    const QString outside = TestSandbox::instance()->makeDir(QStringLiteral("outside-") + QFileInfo(m_dir).fileName())
                            + QStringLiteral("/target.bin");
    QVERIFY(TestUtil::writeGeneratedFile(sibling, 1, 100));
    QVERIFY(TestUtil::writeGeneratedFile(outside, 2, 100));
    if (symlink)
        QVERIFY(QFile::link(outside, savePath));
    else
        QVERIFY(TestUtil::writeGeneratedFile(savePath, 3, 100));
    writeTask(QStringLiteral("t"), httpTask(savePath));
    engine.start(QStringLiteral("t"));
    engine.supervisor->processCommands();
    // This pointer is kept because the thread and its record are still examined after the manager
    // has let go of the task.
    const EkTaskThreadPtr thread = engine.task(savePath);
    QVERIFY(settle(thread));
    thread->record.runState = S::Downloading;
    if (stoppedFirst) {
        engine.post(EkPolicingCommand::Stop, {savePath});
        engine.supervisor->processCommands();
    }

    engine.post(EkPolicingCommand::Remove, {savePath}, deleteFiles);
    engine.supervisor->processCommands();
    // The command does no more than choose one of two states, and by that state the completion
    // check knows whether the files go too.
    QCOMPARE(int(thread->record.runState), int(deleteFiles ? S::RemovingWithFiles : S::Removing));
    QVERIFY(engine.task(savePath)); // the thread lives until the next completion check
    engine.supervisor->checkCompletions();
    QVERIFY(!engine.task(savePath));
    QVERIFY(thread->isFinished());
    QCOMPARE(bool(thread->deleteFiles), deleteFiles);
    // exists() follows a link and is false when the target is gone, so a dangling link would pass
    // for a deleted one. Asking isSymLink() as well makes sure that the link itself is gone.
    QCOMPARE(QFileInfo(savePath).exists() || QFileInfo(savePath).isSymLink(), !deleteFiles);
    // Neither the neighbour in the same folder nor the file behind the link may be touched, and
    // the folder stays too. A removal is not a completion, so there is no notice.
    QVERIFY(TestUtil::fileMatchesGenerated(sibling, 1, 100));
    QVERIFY(TestUtil::fileMatchesGenerated(outside, 2, 100));
    QVERIFY(QFileInfo(m_dir).isDir());
    QVERIFY(engine.window.notices.isEmpty());
}

void TestPolicingThread::removeAllTasks()
{
    Engine engine;
    const QString downloads = engine.initDoc.dataDir + QStringLiteral("/downloads");
    // The folder is given a file, a link and a subfolder. Removing all tasks clears the files and
    // links that lie directly in it, but does not go down into the subfolder.
    QVERIFY(QDir().mkpath(downloads + QStringLiteral("/sub")));
    QVERIFY(TestUtil::writeGeneratedFile(downloads + QStringLiteral("/a.dvubt"), 1, 10));
    QVERIFY(TestUtil::writeGeneratedFile(downloads + QStringLiteral("/sub/keep"), 1, 10));
    const QString outside = m_dir + QStringLiteral("/outside.bin");
    QVERIFY(TestUtil::writeGeneratedFile(outside, 1, 10));
    QVERIFY(QFile::link(outside, downloads + QStringLiteral("/link")));
    writeTask(QStringLiteral("a"), httpTask(m_dir + QStringLiteral("/a")));
    writeTask(QStringLiteral("b"), httpTask(m_dir + QStringLiteral("/b")));
    {
        QSettings settings(QStringLiteral("Dorvu"), QStringLiteral("dorvu"));
        settings.setValue(QStringLiteral("Config/General/FailureRetryTimes"), 5);
    }

    EkPolicingCommand command;
    command.code = EkPolicingCommand::Remove;
    // Stands in for a list of keys: both tasks are stored but were never started, so there is no
    // thread to name and the command has to work on the store.
    command.allTasks = true;
    engine.supervisor->postCommand(command);
    engine.supervisor->processCommands();
    QVERIFY(storedTaskIds().isEmpty());
    QSettings settings(QStringLiteral("Dorvu"), QStringLiteral("dorvu"));
    // The settings share the store with the task groups, so clearing the whole store would lose
    // them.
    QCOMPARE(settings.value(QStringLiteral("Config/General/FailureRetryTimes")).toInt(), 5);
    // Deleting the link must not reach through it: the file outside the folder is still there at
    // the end.
    QVERIFY(!QFile::exists(downloads + QStringLiteral("/a.dvubt")));
    QVERIFY(!QFileInfo(downloads + QStringLiteral("/link")).isSymLink());
    QVERIFY(QFile::exists(downloads + QStringLiteral("/sub/keep")));
    QVERIFY(QFile::exists(outside));
}

// ---- The loop

void TestPolicingThread::loopPeriods()
{
    Engine engine;
    const int tick = 5;
    engine.supervisor->setTickInterval(tick);
    int geoLoads = 0;
    // Replaces the loading of the database by a counter, which must still be 1 after further
    // cycles.
    engine.manager->setGeoLocationLoader([&](const QString &) { ++geoLoads; });
    engine.window.favoritesReady = true;

    QElapsedTimer clock;
    clock.start();
    engine.supervisor->start();
    // First poll after 30 ticks, the geo-IP database on the second 40-tick cycle.
    QVERIFY(TestUtil::waitFor([&] { return engine.window.statusbarCalls > 0; }, 5000));
    QVERIFY(clock.elapsed() >= 30 * tick);
    QVERIFY(TestUtil::waitFor([&] { return bool(engine.manager->geoDatabaseLoaded); }, 5000));
    QVERIFY(clock.elapsed() >= 80 * tick);
    QCOMPARE(engine.window.paneRefreshes > 0, true);
    // Favourites once, only after the database is in.
    QVERIFY(TestUtil::waitFor([&] { return engine.window.favoritesShown == 1; }, 5000));
    const int panes = engine.window.paneRefreshes;
    // Asks for a refresh of the pane. The loop answers with one more refresh and takes the request
    // back itself.
    engine.supervisor->taskInfoRequested = true;
    QVERIFY(TestUtil::waitFor([&] { return engine.window.paneRefreshes > panes; }, 5000));
    QVERIFY(TestUtil::waitFor([&] { return !engine.supervisor->taskInfoRequested; }, 5000));
    // Waits 400 ms, two more cycles of 40 ticks, in which the database must not be loaded again
    // nor the favourites shown a second time.
    QTest::qWait(40 * 2 * tick);
    QCOMPARE(geoLoads, 1);
    QCOMPARE(engine.window.favoritesShown, 1);
    QVERIFY(engine.supervisor->stopAndWait(5000));
    QCOMPARE(engine.window.wrongThread.loadRelaxed(), 0);
}

void TestPolicingThread::pauseWithinOneTick()
{
    Engine engine;
    // A tick that never comes while the test runs: the command must not wait for it.
    engine.supervisor->setTickInterval(3600 * 1000);
    const QString savePath = m_dir + QStringLiteral("/file.bin");
    writeTask(QStringLiteral("t"), httpTask(savePath));
    engine.supervisor->start();
    engine.start(QStringLiteral("t"));
    QVERIFY(TestUtil::waitFor([&] { return bool(engine.task(savePath)); }, 5000));
    QVERIFY(settle(engine.task(savePath)));
    EkDownloadTaskDoc &r = engine.task(savePath)->record;
    r.runState = S::Downloading;
    r.activeConnections = 1;
    engine.post(EkPolicingCommand::Pause, {savePath});
    QVERIFY(TestUtil::waitFor([&] { return int(r.runState) == int(S::Paused); }, 30000));
    QVERIFY(engine.supervisor->stopAndWait(30000));
    QCOMPARE(stored(QStringLiteral("t"), QStringLiteral("State")).toInt(), int(S::Paused));
}

void TestPolicingThread::quitRunsQueuedCommandsThenStops()
{
    Engine engine;
    engine.supervisor->setTickInterval(5);
    const QString savePath = m_dir + QStringLiteral("/file.bin");
    writeTask(QStringLiteral("t"), httpTask(savePath));
    // Quit first, then a start: the start still runs, and the loop ends without another poll.
    EkPolicingCommand quit;
    quit.code = EkPolicingCommand::SaveAndQuit;
    // Both commands are in the queue before the loop starts, so the order in which they are taken
    // is certain.
    engine.supervisor->postCommand(quit);
    engine.start(QStringLiteral("t"));
    engine.supervisor->start();
    // Waits for the loop to end by itself after the quit command, without a stopAndWait() that
    // would ask for it again.
    QVERIFY(engine.supervisor->wait(5000));
    QVERIFY(engine.task(savePath));
    QVERIFY(engine.supervisor->stopRequested());
    // Calls to the window wait in this thread's event queue, so they are delivered first;
    // otherwise a poll that did happen could go uncounted.
    QCoreApplication::processEvents();
    QCOMPARE(engine.window.statusbarCalls, 0);
}

void TestPolicingThread::scheduleChecks_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("taskState");
    QTest::addColumn<bool>("due");
    QTest::newRow("timed, due") << int(EkScheduleChecker::Timed) << int(S::Downloading) << true;
    QTest::newRow("after downloads, one running") << int(EkScheduleChecker::AfterAllDownloads) << int(S::Downloading)
                                                  << false;
    QTest::newRow("after downloads, all stopped") << int(EkScheduleChecker::AfterAllDownloads) << int(S::Stopped)
                                                  << true;
}

void TestPolicingThread::scheduleChecks()
{
    QFETCH(int, mode);
    QFETCH(int, taskState);
    QFETCH(bool, due);
    Engine engine;
    const QString savePath = m_dir + QStringLiteral("/file.bin");
    writeTask(QStringLiteral("t"), httpTask(savePath));
    QVERIFY(startRunning(engine, QStringLiteral("t"), savePath));
    // The state is set in the record alone, without a stop command: the schedule check goes by the
    // recorded state.
    engine.task(savePath)->record.runState = taskState;
    engine.task(savePath)->record.activeConnections = 1;

    EkScheduleChecker schedule;
    schedule.arm(mode, EkScheduleChecker::PauseAll, 0);
    engine.supervisor->setScheduleChecker(&schedule);
    engine.supervisor->setTickInterval(1);
    engine.supervisor->start();
    // Checked every 200 ticks; the outcome reaches the window thread.
    if (due) {
        // At 1 ms a tick the first check comes after about 200 ms. A schedule that has fired is
        // disarmed, so the later checks before the stop do not fire it again.
        QVERIFY(TestUtil::waitFor([&] { return !engine.window.scheduleActions.isEmpty(); }, 10000));
        // After all downloads the action is always the power-off; the fake window only records it.
        const int action = mode == EkScheduleChecker::Timed ? EkScheduleChecker::PauseAll : EkScheduleChecker::PowerOff;
        QCOMPARE(engine.window.scheduleActions.first(), qMakePair(mode, action));
        QVERIFY(!schedule.isArmed());
    } else {
        // Two texts prove that at least two checks went by without an action. The text counts the
        // one task that has not finished.
        QVERIFY(TestUtil::waitFor([&] { return engine.window.scheduleTexts.size() >= 2; }, 10000));
        QVERIFY(engine.window.scheduleActions.isEmpty());
        QCOMPARE(engine.window.scheduleTexts.first(), EkScheduleChecker::unfinishedText(1));
    }
    QVERIFY(engine.supervisor->stopAndWait(10000));
    QCOMPARE(engine.window.scheduleActions.size(), due ? 1 : 0);
}

void TestPolicingThread::updateCheckOutcome()
{
    // No updater beside the program: the check ends at the first poll, and the window hears it once.
    Engine engine(TestSandbox::instance()->makeDir(QStringLiteral("no-updater")));
    EkUpdaterNotice notice(&engine.initDoc);
    notice.requestCheck(1);
    engine.supervisor->setUpdaterNotice(&notice);
    engine.supervisor->setTickInterval(1);
    engine.supervisor->start();
    QVERIFY(TestUtil::waitFor([&] { return !engine.window.updateNotices.isEmpty(); }, 10000));
    // Six more poll periods at 1 ms a tick, in which the outcome must not be announced again.
    QTest::qWait(3 * EkPolicingThread::kPollTicks * 2);
    QVERIFY(engine.supervisor->stopAndWait(10000));
    QCOMPARE(engine.window.updateNotices.size(), 1);
    QCOMPARE(engine.window.updateNotices.first(),
             qMakePair(EkUpdaterNotice::noticeText(EkUpdaterNotice::CannotConnect), 1));
    QVERIFY(notice.checkDone());
}

void TestPolicingThread::postDoesNotWaitForLongCommand()
{
    Engine engine;
    engine.supervisor->setTickInterval(2);
    const QString savePath = m_dir + QStringLiteral("/file.bin");
    writeTask(QStringLiteral("t"), httpTask(savePath));
    engine.start(QStringLiteral("t"));
    engine.supervisor->processCommands();
    const EkTaskThreadPtr thread = engine.task(savePath);
    QVERIFY(settle(thread));
    thread->record.runState = S::Downloading;
    thread->record.activeConnections = 1;
    // Stopping a run that is busy keeps the supervisor waiting; posting must not wait with it.
    engine.supervisor->setThreadEndTimeout(120000);
    TaskThreadHold hold(thread.get());
    QVERIFY(hold.waitHeld());
    engine.supervisor->start();
    engine.post(EkPolicingCommand::Stop, {savePath});
    // The supervisor is in the stop, waiting for the held run to end.
    QVERIFY(TestUtil::waitFor([&] { return thread->isInterruptionRequested(); }, 30000));
    engine.post(EkPolicingCommand::Resume, {savePath});
    // Reached while the thread is still held and the state is not yet Stopped, so posting the
    // resume returned during the stop. If posting had waited, the hold would have been over by
    // now.
    QVERIFY2(hold.holding() && thread->record.runState != S::Stopped, "posting waited for the stop to end");
    hold.release();
    QVERIFY(engine.supervisor->stopAndWait(30000));
}

void TestPolicingThread::quitWhilePollWaitsForWindow()
{
    Engine engine;
    engine.supervisor->setTickInterval(2);
    QStringList keys;
    for (int i = 0; i < 3; ++i) {
        const QString id = QStringLiteral("t%1").arg(i);
        keys << m_dir + QLatin1Char('/') + id;
        writeTask(id, httpTask(keys.last()));
        engine.start(id);
    }
    engine.supervisor->processCommands();
    for (const QString &key : std::as_const(keys)) {
        QVERIFY(settle(engine.task(key)));
        engine.task(key)->record.runState = S::Downloading;
        engine.task(key)->record.activeConnections = 1;
        // The same number for all three, none of which has been stored yet, so finding it in the
        // store later proves that the quit wrote it.
        engine.task(key)->record.completedSize = 777;
    }
    // One task differs from its neighbours, so a state saved to the wrong group would be noticed.
    engine.task(keys.at(1))->record.runState = S::Paused;
    engine.supervisor->start();
    // The window thread is busy: the first poll's row update waits for it.
    QThread::msleep(400);
    QVERIFY(engine.window.rows.isEmpty());

    // The quit serves the waiting poll instead of waiting for it.
    QVERIFY(engine.supervisor->stopAndWait(30000));
    QVERIFY(!engine.window.rows.isEmpty());
    for (int i = 0; i < 3; ++i) {
        const QString id = QStringLiteral("t%1").arg(i);
        // The poll was cut into by the quit, yet each group has its own state and bytes, and the
        // URL shows that the rest of the group was left whole.
        QCOMPARE(stored(id, QStringLiteral("State")).toInt(), int(i == 1 ? S::Paused : S::Downloading));
        QCOMPARE(stored(id, QStringLiteral("CompletedSize")).toLongLong(), qint64(777));
        QCOMPARE(stored(id, QStringLiteral("URL")).toString(), g_silent + QStringLiteral("/file.bin"));
    }
}

void TestPolicingThread::quitWhileRemovingSlowTask()
{
    Engine engine;
    engine.supervisor->setTickInterval(2);
    // The completion check gives up on the busy thread after 200 ms and comes back to it later, so
    // the loop keeps turning in between.
    engine.supervisor->setThreadEndTimeout(200);
    const QString slow = m_dir + QStringLiteral("/slow.bin");
    const QString kept = m_dir + QStringLiteral("/kept.bin");
    writeTask(QStringLiteral("slow"), httpTask(slow));
    writeTask(QStringLiteral("kept"), httpTask(kept));
    engine.start(QStringLiteral("slow"));
    engine.start(QStringLiteral("kept"));
    engine.supervisor->processCommands();
    const EkTaskThreadPtr slowThread = engine.task(slow);
    QVERIFY(settle(slowThread));
    QVERIFY(settle(engine.task(kept)));
    engine.task(kept)->record.runState = S::Downloading;
    engine.task(kept)->record.activeConnections = 1;
    engine.task(kept)->record.completedSize = 4242;
    TaskThreadHold hold(slowThread.get());
    QVERIFY(hold.waitHeld());

    engine.supervisor->start();
    engine.post(EkPolicingCommand::Remove, {slow}, true);
    // Let the completion check begin retiring the busy thread, then quit: the removal has been
    // taken up, and enough polls went by for a completion check to follow it.
    QVERIFY(TestUtil::waitFor([&] { return slowThread->record.runState == S::RemovingWithFiles; }, 10000));
    // The number of polls that fit between two completion checks, and one more to make up for the
    // rounding down of the division.
    QVERIFY(engine.waitForPolls(EkPolicingThread::kSlowTicks / EkPolicingThread::kPollTicks + 1));
    // The quit does not wait for the busy thread, which is still held when it has ended.
    QVERIFY(engine.supervisor->stopAndWait(30000));
    QVERIFY2(hold.holding(), "the quit waited for the busy task thread");
    QCOMPARE(stored(QStringLiteral("kept"), QStringLiteral("CompletedSize")).toLongLong(), qint64(4242));
    QCOMPARE(stored(QStringLiteral("kept"), QStringLiteral("State")).toInt(), int(S::Downloading));
    // The removal has not been completed, because the thread never ended, and the group of the
    // task being removed is still whole in the store.
    QCOMPARE(stored(QStringLiteral("slow"), QStringLiteral("URL")).toString(),
             g_silent + QStringLiteral("/file.bin"));
    // The engine is taken down at the end of the test, so the thread is released and seen to
    // finish before that.
    hold.release();
    QVERIFY(TestUtil::waitFor([&] { return slowThread->isFinished(); }, 30000));
}

void TestPolicingThread::quitGivesUpOnStuckLoop()
{
    // The loop waits for a run that is slow to end: quit gives up in time and saves the states itself.
    Engine engine;
    engine.supervisor->setTickInterval(2);
    // Makes the loop stay in its stop for much longer than the 300 ms that the quit below is ready
    // to wait.
    engine.supervisor->setThreadEndTimeout(120000);
    const QString busy = m_dir + QStringLiteral("/busy.bin");
    writeTask(QStringLiteral("busy"), httpTask(busy));
    QVERIFY(startRunning(engine, QStringLiteral("busy"), busy));
    const EkTaskThreadPtr thread = engine.task(busy);
    thread->record.runState = S::Downloading;
    thread->record.activeConnections = 1;
    thread->record.completedSize = 4242;
    TaskThreadHold hold(thread.get());
    QVERIFY(hold.waitHeld());
    engine.supervisor->start();
    engine.post(EkPolicingCommand::Stop, {busy});
    // The loop is in the stop, waiting for the held run to end.
    QVERIFY(TestUtil::waitFor([&] { return thread->isInterruptionRequested(); }, 30000));

    QElapsedTimer clock;
    clock.start();
    // False tells the caller that the loop had not ended in time. The lower limit on the elapsed
    // time, a little under 300 ms to allow for timer slack, shows that it did wait and not give up
    // at once.
    QVERIFY(!engine.supervisor->stopAndWait(300));
    QVERIFY(clock.elapsed() >= 250);
    // The loop is still blocked, so these values were written by stopAndWait() itself. The stop is
    // unfinished and the state is therefore saved as Downloading.
    QCOMPARE(stored(QStringLiteral("busy"), QStringLiteral("CompletedSize")).toLongLong(), qint64(4242));
    QCOMPARE(stored(QStringLiteral("busy"), QStringLiteral("State")).toInt(), int(S::Downloading));
    // Once the run has ended, the loop takes its quit command and ends too.
    hold.release();
    QVERIFY(TestUtil::waitFor([&] { return engine.supervisor->isFinished(); }, 30000));
    // After the hold ends the loop finishes the stop and saves once more, and its newer state
    // replaces the one written by the quit.
    QCOMPARE(stored(QStringLiteral("busy"), QStringLiteral("State")).toInt(), int(S::Stopped));
}

DORVU_TEST_GUILESS_MAIN(TestPolicingThread)
#include "tst_policingthread.moc"
