/*
 * Runs an engine against a libtorrent seeder over loopback and checks what the supervisor does
 * with torrent tasks. Each test writes a task's settings group and a copy of its torrent, starts
 * the task by id, waits until the torrent has been added and then connects it to the seeder by
 * hand. Results are read from the task's record, the stored settings, the calls the window
 * recorded and the files on disk. The supervisor works in the background, so most conditions are
 * polled with a timeout, and its stop is awaited before the last checks.
 */
#include "tests/support/bttestswarm.h"
#include "core/engine/bt/ekbthandleslot.h"
#include "core/engine/bt/ekbtsession.h"
#include "tests/support/dorvutest.h"
#include "core/engine/bt/ekbtfiles.h"
#include "core/engine/tasks/ektaskstate.h"
#include "tests/core/supervisor/policingengine.h"
#include "tests/support/testutil.h"

#include <libtorrent/read_resume_data.hpp>
#include <libtorrent/session.hpp>
#include <libtorrent/torrent_handle.hpp>

#include <QDir>
#include <QFileInfo>

namespace S = EkTaskState;

// The supervisor's loop with a torrent task: started from its stored group, polled through the
// BitTorrent half, noticed once when it starts seeding, removed with its files.
class TestPolicingTorrent : public QObject
{
    Q_OBJECT
private slots:
    // QtTest finds the tests through the private slots and runs initTestCase before the others; if
    // it fails, they are not run.
    void initTestCase();
    void storedTorrentTask();
    void runningTorrentsSaveResumeData();
    void removeWhileDownloadingWithFiles();
    void removedTorrentWritesNoResumeData();

private:
    // An engine whose session stays on loopback; a stored torrent task of `torrent` saved at
    // `savePath`, started through the supervisor, connected to `seeder`. Returns its task thread.
    EkTaskThreadPtr startTorrent(Engine &engine, const QString &taskId, const BtTest::MadeTorrent &torrent,
                                 const QString &savePath, const BtTest::Seeder &seeder);
    QString m_content;
    // Used by storedTorrentTask only. The other tests make their own torrent and seeder, because
    // they limit the seeder's upload rate and need different content.
    BtTest::MadeTorrent m_torrent;
    // Held by the fixture so that the seeder outlives initTestCase and still serves pieces while
    // the test downloads.
    std::unique_ptr<BtTest::Seeder> m_seeder;
};

void TestPolicingTorrent::initTestCase()
{
    m_content = TestSandbox::instance()->makeDir(QStringLiteral("seed"));
    // The number 21 selects the generated content, and the finished download is compared using the
    // same number. The size is 2097251 bytes, which makes 32 full pieces of 65536 and a last one
    // of 99 bytes, so a short final piece is covered too.
    m_torrent = BtTest::makeSingleFileTorrent(m_content, QStringLiteral("clip.bin"), 21, 2 * 1024 * 1024 + 99, 65536);
    QVERIFY(!m_torrent.bytes.isEmpty());
    m_seeder = std::make_unique<BtTest::Seeder>();
    QVERIFY(m_seeder->seed(m_torrent, m_content));
}

void TestPolicingTorrent::storedTorrentTask()
{
    {
        // The block ends the life of this QSettings, whose destructor writes pending changes,
        // before the engine is built and its session created.
        QSettings store(QStringLiteral("Dorvu"), QStringLiteral("dorvu"));
        for (const char *flag : {"UPnPFlag", "NATPMPFlag", "LSDFlag", "DHTFlag"})
            store.setValue(QStringLiteral("Config/Network/") + QLatin1String(flag), 0);
        store.setValue(QStringLiteral("Config/Network/PortRangeFrom"), 0);
    }
    Engine engine;
    engine.manager->engine.metadataPollInterval = 200;
    // The address has to be set before createSession, while the loopback settings need the session
    // that call creates.
    engine.manager->btListenAddress = QStringLiteral("127.0.0.1");
    engine.manager->createSession();
    BtTest::applyLoopbackSettings(*engine.manager->btSession()->session());

    const QString taskId = QStringLiteral("1700000100");
    QDir().mkpath(btDownloadsDir(engine.initDoc.dataDir));
    const QString copy = torrentCopyPath(engine.initDoc.dataDir, taskId);
    // The stored group below names this copy as its TorrentInput, so the file must exist before
    // the task is started.
    QVERIFY(saveFileAtomically(copy, m_torrent.bytes));
    const QString folder = TestSandbox::instance()->makeDir(QStringLiteral("bt-task"));
    const QString savePath = folder + QStringLiteral("/clip.bin");
    const QString neighbour = folder + QStringLiteral("/neighbour.bin");
    // A file that isn't part of the torrent, placed in the same folder to show that removal
    // deletes no more than the torrent's own file.
    QVERIFY(TestUtil::writeGeneratedFile(neighbour, 3, 100));
    writeTask(taskId, {{QStringLiteral("TaskType"), 0},
                       {QStringLiteral("TorrentInput"), copy},
                       {QStringLiteral("TorrentName"), QStringLiteral("clip.bin")},
                       {QStringLiteral("SavePathName"), savePath},
                       {QStringLiteral("Size"), m_torrent.size},
                       {QStringLiteral("State"), 0}});

    engine.supervisor->setTickInterval(10);
    engine.supervisor->start();
    engine.start(taskId);
    // The task is looked up first because it is missing until the supervisor has taken it up.
    // Waiting for torrentAdded matters as well: connect_peer below needs a handle that refers to a
    // torrent in the session.
    QVERIFY(TestUtil::waitFor([&] { return engine.task(savePath) && engine.task(savePath)->record.torrentAdded; },
                              20000));
    const EkTaskThreadPtr thread = engine.task(savePath);
    // The discovery flags were set to 0 above, so the seeder's address is given directly instead
    // of waiting for the peers to find each other.
    thread->btHandle->get().connect_peer(
        libtorrent::tcp::endpoint(libtorrent::make_address_v4("127.0.0.1"), m_seeder->port()));

    QVERIFY2(TestUtil::waitFor([&] { return !engine.window.notices.isEmpty(); }, 60000),
             qPrintable(thread->record.failureText.get()));
    QCOMPARE(engine.window.notices.first(), qMakePair(savePath, taskId));
    QVERIFY(TestUtil::fileMatchesGenerated(savePath, 21, m_torrent.size));
    // Seeding goes on without a limit; the poll stores it and the notice is not repeated.
    QVERIFY(TestUtil::waitFor([&] { return stored(taskId, QStringLiteral("State")).toInt() == S::Seeding; }, 10000));
    // Compared without a wait, so the completed size must be stored no later than the Seeding
    // state.
    QCOMPARE(stored(taskId, QStringLiteral("CompletedSize")).toLongLong(), m_torrent.size);
    const auto seedingRows = engine.window.rowsFor(savePath);
    QVERIFY(!seedingRows.isEmpty());
    QVERIFY(seedingRows.last().columns.contains(EkTaskRowDoc::UploadColumn));
    QVERIFY(engine.manager->engine.speedToolTip().contains(QStringLiteral(":/icons/bullet_up.png")));
    // Three slow periods, converted from ticks to polls, plus two to spare for the integer
    // division. This gives a repeated notice time to show up before the count is checked.
    QVERIFY(engine.waitForPolls(3 * EkPolicingThread::kSlowTicks / EkPolicingThread::kPollTicks + 2));
    QCOMPARE(engine.window.notices.size(), 1);
    QVERIFY(engine.task(savePath));

    // Removed with its files: the torrent's file goes, its neighbour and folder stay.
    engine.post(EkPolicingCommand::Remove, {savePath}, true);
    QVERIFY(TestUtil::waitFor([&] { return !engine.task(savePath); }, 20000));
    // The task can leave the list before its file is gone, so the two are awaited separately.
    QVERIFY(TestUtil::waitFor([&] { return !QFileInfo::exists(savePath); }, 10000));
    QVERIFY(TestUtil::fileMatchesGenerated(neighbour, 3, 100));
    QVERIFY(QFileInfo(folder).isDir());
    QVERIFY(engine.supervisor->stopAndWait(20000));
    // Read after the supervisor has stopped, when its loop can no longer change the count.
    QCOMPARE(engine.window.wrongThread.loadRelaxed(), 0);
}

// Expects the caller to have started the supervisor, since it waits for the task to appear. It
// returns null on failure because QVERIFY expands to a plain return, which a function with a
// result can't use; callers must check the pointer.
EkTaskThreadPtr TestPolicingTorrent::startTorrent(Engine &engine, const QString &taskId, const BtTest::MadeTorrent &torrent,
                                                  const QString &savePath, const BtTest::Seeder &seeder)
{
    {
        // The engine already exists here, but its session doesn't, so these values are written
        // before createSession.
        QSettings store(QStringLiteral("Dorvu"), QStringLiteral("dorvu"));
        for (const char *flag : {"UPnPFlag", "NATPMPFlag", "LSDFlag", "DHTFlag"})
            store.setValue(QStringLiteral("Config/Network/") + QLatin1String(flag), 0);
        store.setValue(QStringLiteral("Config/Network/PortRangeFrom"), 0);
    }
    engine.manager->btListenAddress = QStringLiteral("127.0.0.1");
    engine.manager->createSession();
    BtTest::applyLoopbackSettings(*engine.manager->btSession()->session());
    QDir().mkpath(btDownloadsDir(engine.initDoc.dataDir));
    const QString copy = torrentCopyPath(engine.initDoc.dataDir, taskId);
    if (!saveFileAtomically(copy, torrent.bytes))
        return {};
    writeTask(taskId, {{QStringLiteral("TaskType"), 0},
                       {QStringLiteral("TorrentInput"), copy},
                       {QStringLiteral("TorrentName"), QStringLiteral("clip.bin")},
                       {QStringLiteral("SavePathName"), savePath},
                       {QStringLiteral("Size"), torrent.size},
                       {QStringLiteral("State"), 0}});
    engine.start(taskId);
    if (!TestUtil::waitFor([&] { return engine.task(savePath) && engine.task(savePath)->record.torrentAdded; }, 20000))
        return {};
    const EkTaskThreadPtr thread = engine.task(savePath);
    thread->btHandle->get().connect_peer(
        libtorrent::tcp::endpoint(libtorrent::make_address_v4("127.0.0.1"), seeder.port()));
    return thread;
}

void TestPolicingTorrent::runningTorrentsSaveResumeData()
{
    // A slow download: the supervisor's periodic save must come while the torrent still runs,
    // with nobody quitting or stopping anything, so that a crash keeps what was verified.
    const QString content = TestSandbox::instance()->makeDir(QStringLiteral("periodic-seed"));
    const qint64 size = 4 * 1024 * 1024;
    const BtTest::MadeTorrent torrent = BtTest::makeSingleFileTorrent(content, QStringLiteral("slow.bin"), 33, size, 65536);
    BtTest::Seeder seeder;
    QVERIFY(seeder.seed(torrent, content));
    // The seeder holds this one torrent, so front() is it. The limit is in bytes per second: 4 MiB
    // at 256 KiB/s takes about 16 seconds, or four pieces a second, which leaves time for several
    // saves.
    seeder.session().get_torrents().front().set_upload_limit(256 * 1024);

    Engine engine;
    engine.manager->engine.metadataPollInterval = 200;
    // The shortest tick: the save every kResumeSavePolls polls comes within seconds.
    engine.supervisor->setTickInterval(1);
    engine.supervisor->start();
    const QString taskId = QStringLiteral("1700000200");
    const QString savePath = TestSandbox::instance()->makeDir(QStringLiteral("periodic")) + QStringLiteral("/slow.bin");
    const EkTaskThreadPtr thread = startTorrent(engine, taskId, torrent, savePath, seeder);
    QVERIFY(thread);
    const QString resumeFile = resumeFilePath(engine.initDoc.dataDir, taskId);
    // QFileInfo gives size 0 for a missing file, so missing and empty both mean keep waiting. A
    // new object each time avoids a cached size.
    QVERIFY(TestUtil::waitFor([&] { return QFileInfo(resumeFile).size() > 0; }, 60000));
    // Saved mid-download: the file names some pieces, not all, and the torrent still runs.
    QVERIFY(thread->record.runState == S::Downloading);
    QByteArray bytes;
    QVERIFY(readFileBytes(resumeFile, bytes, 1 << 24));
    // The overload with an error code reports bad data through ec instead of throwing.
    libtorrent::error_code ec;
    const libtorrent::add_torrent_params params
        = libtorrent::read_resume_data(libtorrent::span<const char>(bytes.constData(), bytes.size()), ec);
    QVERIFY(!ec);
    int have = 0;
    for (const bool piece : params.have_pieces)
        have += piece;
    // 4194304 / 65536 is 64 pieces, so at most 63 may be recorded. Zero would pass here too; the
    // check below demands that the number grows.
    QVERIFY2(have < size / 65536, qPrintable(QString::number(have)));
    // Later saves follow the download.
    QVERIFY(TestUtil::waitFor([&] {
        QByteArray later;
        // An unreadable or unchanged file just means another try. Changed bytes alone aren't
        // enough, as the resume data holds more than pieces, so the piece count has to rise as
        // well.
        if (!readFileBytes(resumeFile, later, 1 << 24) || later == bytes)
            return false;
        const libtorrent::add_torrent_params next
            = libtorrent::read_resume_data(libtorrent::span<const char>(later.constData(), later.size()), ec);
        int count = 0;
        for (const bool piece : next.have_pieces)
            count += piece;
        return !ec && count > have;
    }, 60000));
    QVERIFY(engine.supervisor->stopAndWait(20000));
}

void TestPolicingTorrent::removeWhileDownloadingWithFiles()
{
    const QString content = TestSandbox::instance()->makeDir(QStringLiteral("remove-seed"));
    // Three files, one in a subfolder, so removal has to clear nested folders too. Together they
    // are 3600000 bytes, nearly 14 seconds at the limit set below.
    const BtTest::MadeTorrent torrent = BtTest::makeMultiFileTorrent(
        content, QStringLiteral("pack"),
        {{QStringLiteral("video/a.bin"), 41, 1500000}, {QStringLiteral("b.bin"), 42, 1200000}, {QStringLiteral("c.bin"), 43, 900000}},
        65536);
    BtTest::Seeder seeder;
    QVERIFY(seeder.seed(torrent, content));
    seeder.session().get_torrents().front().set_upload_limit(256 * 1024);

    Engine engine;
    engine.manager->engine.metadataPollInterval = 200;
    engine.supervisor->setTickInterval(10);
    engine.supervisor->start();
    const QString taskId = QStringLiteral("1700000300");
    const QString folder = TestSandbox::instance()->makeDir(QStringLiteral("remove-task"));
    // For this torrent the save path is the folder that holds its files, not a single file, and it
    // also serves as the key for finding the task.
    const QString savePath = folder + QStringLiteral("/pack");
    const QString neighbour = folder + QStringLiteral("/neighbour.bin");
    QVERIFY(TestUtil::writeGeneratedFile(neighbour, 3, 100));
    const EkTaskThreadPtr started = startTorrent(engine, taskId, torrent, savePath, seeder);
    QVERIFY(started);
    // Well under way, files on the disk, far from done.
    QVERIFY(TestUtil::waitFor([&] { return started->record.completedSize >= 300000; }, 60000));
    QVERIFY(started->record.completedSize < torrent.size);
    QCOMPARE(started->record.runState.load(), int(S::Downloading));
    QVERIFY(QFileInfo(savePath).isDir());

    engine.post(EkPolicingCommand::Remove, {savePath}, true);
    QVERIFY(TestUtil::waitFor([&] { return !engine.task(savePath); }, 20000));
    // Every file of the torrent goes, and the folders it made; the neighbour and the chosen folder stay.
    QVERIFY2(TestUtil::waitFor([&] { return !QFileInfo::exists(savePath); }, 20000),
             qPrintable(QDir(savePath).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).join(QLatin1Char(','))));
    // Hidden entries are listed so that a leftover with a leading dot, such as libtorrent's parts
    // file, fails the comparison.
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{"neighbour.bin"});
    QVERIFY(TestUtil::fileMatchesGenerated(neighbour, 3, 100));
    // Nothing is announced. (The window's delete command drops the copy and the settings group.)
    QVERIFY(engine.window.notices.isEmpty());
    QVERIFY(engine.supervisor->stopAndWait(20000));
    QCOMPARE(engine.window.wrongThread.loadRelaxed(), 0);
}

void TestPolicingTorrent::removedTorrentWritesNoResumeData()
{
    const QString content = TestSandbox::instance()->makeDir(QStringLiteral("quit-seed"));
    const BtTest::MadeTorrent torrent
        = BtTest::makeSingleFileTorrent(content, QStringLiteral("quit.bin"), 51, 3 * 1024 * 1024, 65536);
    BtTest::Seeder seeder;
    QVERIFY(seeder.seed(torrent, content));
    seeder.session().get_torrents().front().set_upload_limit(256 * 1024);

    Engine engine;
    engine.manager->engine.metadataPollInterval = 200;
    engine.supervisor->setTickInterval(10);
    engine.supervisor->start();
    const QString taskId = QStringLiteral("1700000400");
    const QString savePath = TestSandbox::instance()->makeDir(QStringLiteral("quit-task")) + QStringLiteral("/quit.bin");
    const EkTaskThreadPtr started = startTorrent(engine, taskId, torrent, savePath, seeder);
    QVERIFY(started);
    // 200000 of 3145728 bytes: data has arrived, but about 11 seconds of download remain, so the
    // removal meets a running torrent.
    QVERIFY(TestUtil::waitFor([&] { return started->record.completedSize >= 200000; }, 60000));

    // Deleted, and the program quits before the task is retired: the delete takes the resume file,
    // and the quit's saves must not write it again.
    const QString resumeFile = resumeFilePath(engine.initDoc.dataDir, taskId);
    // There is deliberately no wait for the task to disappear between the removal and the stop,
    // because that overlap is what is being tested.
    engine.post(EkPolicingCommand::Remove, {savePath}, true);
    // The result is ignored, since no save may have happened yet and the file may not exist.
    QFile::remove(resumeFile);
    QVERIFY(engine.supervisor->stopAndWait(20000));
    // Checked only once the stop has completed, so that saves made while stopping are covered.
    QVERIFY(!QFileInfo::exists(resumeFile));
}

// The class uses Q_OBJECT inside a .cpp file, so the moc output is included below, after the class
// definition it depends on.
DORVU_TEST_GUILESS_MAIN(TestPolicingTorrent)
#include "tst_policingtorrent.moc"
