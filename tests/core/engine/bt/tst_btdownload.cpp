/*
 * Runs the BitTorrent engine against a local seeder and checks what ends up in the task record,
 * the libtorrent session, the settings and on disk. Each case builds an Engine, describes a task
 * with btRecord, starts it, and then drives everything through waitFor, whose ticks stand in for
 * the supervisor's regular work. The single-file torrent and its seeder are shared by the cases
 * and reset before each one, while task ids and save folders keep their stored data apart. Restart
 * cases end one engine or probe process before the next opens the same task data.
 */
#include "tests/support/bttestswarm.h"
#include "core/engine/bt/ekbthandleslot.h"
#include "core/engine/bt/ekbtsession.h"
#include "tests/support/dorvutest.h"
#include "core/engine/bt/ekbtfiles.h"
#include "core/engine/bt/ekbtsupervisor.h"
#include "core/engine/ekdvumanager.h"
#include "core/base/ekinitdoc.h"
#include "core/engine/tasks/ekpolicingcommand.h"
#include "core/engine/tasks/ektaskstate.h"
#include "core/engine/tasks/ektasktype.h"
#include "core/base/ekutilities.h"
#include "tests/support/testsandbox.h"
#include "tests/support/testutil.h"

#include <libtorrent/read_resume_data.hpp>
#include <libtorrent/session.hpp>
#include <libtorrent/torrent_handle.hpp>
#include <libtorrent/torrent_info.hpp>
#include <libtorrent/torrent_status.hpp>

#include <QDir>
#include <QProcess>
#include <QFile>
#include <QSettings>

namespace lt = libtorrent;

namespace {

// The program's engine as the supervisor runs it: a manager with its session on loopback and a
// tick that drains alerts and polls every task.
class Engine
{
public:
    // The order matters: settings are stored first, then the manager is built, then the listen
    // address is set, and only then is the session created. The loopback settings come after that
    // because they are applied to a live session.
    Engine()
    {
        EkUtilities::fillInitDoc(&initDoc);
        QSettings store(initDoc.organizationName, initDoc.shortName);
        // Stored before the manager exists, so that no session here starts with one of these flags
        // on. Peers therefore have to be named by the test, through connectTo or an x.pe entry in
        // a magnet link.
        for (const char *flag : {"UPnPFlag", "NATPMPFlag", "LSDFlag", "DHTFlag"})
            store.setValue(QStringLiteral("Config/Network/") + QLatin1String(flag), 0);
        store.setValue(QStringLiteral("Config/Network/PortRangeFrom"), 0); // the system picks the port
        store.sync();
        manager = std::make_unique<EkDvuManager>(nullptr, &initDoc);
        manager->btListenAddress = QStringLiteral("127.0.0.1");
        // Set before any task starts. The magnet cases wait for a task thread's next metadata
        // check, so a long interval would eat into their time limits.
        manager->engine.metadataPollInterval = 200;
        manager->createSession();
        BtTest::applyLoopbackSettings(*manager->btSession()->session());
        supervisor = std::make_unique<EkBtSupervisor>(manager.get());
    }
    // The supervisor was given a plain pointer to the manager, so it has to go first. A case that
    // restarts a task relies on this running at the end of a scope, before a second Engine opens
    // the same data.
    ~Engine()
    {
        supervisor.reset();
        manager.reset();
    }

    // One round of supervision. Alerts are drained before the tasks are polled, and
    // checkCompletion comes last, on the state the poll left. Its result is dropped here, so a
    // case that wants to see a completion notice itself must reckon with a tick having taken it
    // already.
    void tick()
    {
        supervisor->drainAlerts();
        for (const EkTaskThreadPtr &thread : manager->taskThreads()) {
            supervisor->poll(*thread);
            supervisor->checkCompletion(*thread);
        }
    }
    // A full tick runs before each look at the predicate, on the calling thread, so the engine
    // only moves on while a case is waiting. With a predicate that is always false it serves as a
    // timed run: the engine works for timeoutMs and the result is ignored.
    bool waitFor(const std::function<bool()> &predicate, int timeoutMs)
    {
        return TestUtil::waitFor([&] {
            tick();
            return predicate();
        }, timeoutMs);
    }

    // The manager finds its tasks by save path in native form, not by task id, so the lookup has
    // to use the same form that btRecord stored. Two tasks in one engine therefore need different
    // save paths.
    EkTaskThreadPtr start(const EkDownloadTaskDoc &record)
    {
        manager->startTask(record, true);
        return manager->taskThread(QDir::toNativeSeparators(record.savePath));
    }

    // Declared first and so destroyed last: the manager is handed the address of this member.
    EkUtilities::DorvuDocs::EkInitDoc initDoc;
    std::unique_ptr<EkDvuManager> manager;
    std::unique_ptr<EkBtSupervisor> supervisor;
};

// The stored state is Downloading unless the caller changes it afterwards, as the paused cases do.
// For magnet links the callers pass a size of 1, since the real size is only known once the
// metadata has come.
EkDownloadTaskDoc btRecord(const QString &taskId, int source, const QString &input, const QString &savePath, qint64 size)
{
    EkDownloadTaskDoc r;
    r.taskKind = EkTaskType::KindBitTorrent;
    r.taskId = taskId;
    r.torrentSource = source;
    r.torrentInput = input;
    r.savePath = QDir::toNativeSeparators(savePath);
    r.size = size;
    r.storedState = EkTaskState::Downloading;
    return r;
}

// Does nothing while the task has no valid handle, so call it after torrentAdded is set. The call
// only asks for a connection; whether anything is transferred has to be waited for or checked
// separately.
void connectTo(const EkTaskThreadPtr &thread, quint16 port)
{
    const lt::torrent_handle h = thread->btHandle->get();
    if (h.is_valid())
        h.connect_peer(lt::tcp::endpoint(lt::make_address_v4("127.0.0.1"), port));
}

// Puts the torrent's bytes where the engine keeps its own copy for this task id and returns that
// path, ready to be the record's torrentInput. The folder is made first, since on a fresh data
// directory nothing else here has created it.
QString writeCopy(const EkUtilities::DorvuDocs::EkInitDoc &doc, const QString &taskId, const QByteArray &bytes)
{
    QDir().mkpath(btDownloadsDir(doc.dataDir));
    const QString path = torrentCopyPath(doc.dataDir, taskId);
    saveFileAtomically(path, bytes);
    return path;
}

// The pieces a resume file says were verified.
int piecesInResumeFile(const QString &path)
{
    // The result -1 means there is no usable file (unreadable, empty or not parseable), while 0
    // means valid resume data that names no piece. Callers that wait for a save test for more than
    // 0, which covers both.
    QByteArray bytes;
    if (!readFileBytes(path, bytes, 1 << 24) || bytes.isEmpty())
        return -1;
    lt::error_code ec;
    const lt::add_torrent_params params = lt::read_resume_data(lt::span<const char>(bytes.constData(), bytes.size()), ec);
    if (ec)
        return -1;
    int count = 0;
    // Each set bit adds one. This is a count and not a position: pieces arrive in no fixed order,
    // so 17 does not mean pieces 0 to 16.
    for (const bool have : params.have_pieces)
        count += have;
    return count;
}

// A restarted torrent comes back paused. Before anyone starts it, it must hold the pieces its
// resume file names and the share of the payload they make, without checking the whole payload
// again (a paused torrent without usable resume data waits to be checked and holds nothing).
void checkPausedRestart(Engine &engine, const EkTaskThreadPtr &thread, int piecesSaved, qint64 totalSize)
{
    // The QVERIFY macros here return from this helper only, not from the test that called it.
    // Callers must look at QTest::currentTestFailed() afterwards and leave by themselves.
    QVERIFY(engine.waitFor([&] { return thread->record.torrentAdded.load(); }, 10000));
    bool sawChecking = false;
    lt::torrent_status st;
    // Resume data is taken in by the session in the background, so the piece count is polled. The
    // checking state is remembered over all rounds, because it could be over again by the time the
    // pieces show.
    const bool shown = engine.waitFor([&] {
        st = thread->btHandle->get().status();
        sawChecking = sawChecking || st.state == lt::torrent_status::checking_files;
        return st.num_pieces >= piecesSaved;
    }, 10000);
    QVERIFY2(shown, qPrintable(QStringLiteral("%1 of %2 pieces, state %3").arg(st.num_pieces).arg(piecesSaved).arg(int(st.state))));
    QVERIFY(!sawChecking);
    QVERIFY(st.flags & lt::torrent_flags::paused);
    QCOMPARE(thread->record.runState.load(), int(EkTaskState::Paused));
    // No payload has come from a peer, so the pieces counted above can only stem from the resume
    // data and the files on disk.
    QCOMPARE(st.total_payload_download, 0);
    QCOMPARE(st.total_wanted, totalSize);
    const int percent = int(st.total_wanted_done * 100 / totalSize);
    // One piece is left out of the lower bound because the last piece of a torrent may be short.
    // With 17 pieces saved of 3146505 bytes the bound is 16 * 65536 * 100 / 3146505, which is 33
    // percent.
    QVERIFY2(percent > 0 && percent >= int(qint64(piecesSaved - 1) * 65536 * 100 / totalSize), qPrintable(QString::number(percent)));
}

} // namespace

// The members are filled once in initTestCase and used by most cases; init puts the seeder back
// into a known state before every case and every data row. A case that needs another torrent, such
// as killedMidDownload, brings its own seeder.
class TestBtDownload : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void torrentFileTask();
    void magnetTask();
    void resumeAfterRestart();
    void bannedRange();
    void badTasks_data();
    void badTasks();
    void commands();
    void removedTaskStaysRemoved();
    void killedMidDownload();
    void ignoredFilesAndNewNames();
    void pausedMagnet();
    void startGivenDuringSetUp();

private:
    QString m_content;
    BtTest::MadeTorrent m_torrent;
    std::unique_ptr<BtTest::Seeder> m_seeder;
};

void TestBtDownload::initTestCase()
{
    m_content = TestSandbox::instance()->makeDir(QStringLiteral("seed"));
    // The size is 3146505 bytes: 48 full pieces and a last one of 777 bytes, 49 in all, so the
    // short last piece is covered too. The 42 is the generator's seed, and the later comparisons
    // of downloaded files must use the same number.
    m_torrent = BtTest::makeSingleFileTorrent(m_content, QStringLiteral("clip.mp4"), 42, 3 * 1024 * 1024 + 777, 65536);
    QVERIFY(!m_torrent.bytes.isEmpty());
    m_seeder = std::make_unique<BtTest::Seeder>();
    QVERIFY(m_seeder->seed(m_torrent, m_content));
    QVERIFY(m_seeder->port() != 0);
}

void TestBtDownload::init()
{
    // Forget the peers of an earlier case: a task that ended mid-download would stay the seeder's
    // peer until its connection times out, and keep the next one from the same address out.
    for (lt::torrent_handle handle : m_seeder->session().get_torrents()) {
        // A limit of 0 means unlimited to libtorrent. It undoes the throttle of a case that failed
        // before it could lift it.
        handle.set_upload_limit(0);
        // Pausing drops the open connections, and only then is the peer list cleared. The other
        // way round, a peer still connected would stay known to the torrent.
        handle.pause();
        handle.clear_peers();
        handle.resume();
    }
}

void TestBtDownload::torrentFileTask()
{
    Engine engine;
    const QString save = TestSandbox::instance()->makeDir(QStringLiteral("file-task"));
    const QString copy = writeCopy(engine.initDoc, QStringLiteral("1700000001"), m_torrent.bytes);
    EkTaskThreadPtr thread = engine.start(btRecord(QStringLiteral("1700000001"), EkTaskType::SourceTorrentFile, copy,
                                                   save + QStringLiteral("/clip.mp4"), m_torrent.size));
    QVERIFY(thread);
    QVERIFY(engine.waitFor([&] { return thread->record.torrentAdded.load(); }, 10000));
    // A media file's first pieces come first, for a preview.
    QCOMPARE(thread->record.mediaFiles.get(), QList<bool>{true});
    // Integer division: 1258291 / 65536 gives 19, and one more piece makes 20. The literal has to
    // follow the engine if its preview size changes.
    QCOMPARE(thread->record.previewPieceCount.load(), 1258291 / 65536 + 1);
    connectTo(thread, m_seeder->port());
    // Seeding is only the engine's word for it, so the size and the file's content are compared
    // separately below.
    QVERIFY2(engine.waitFor([&] { return thread->record.runState == EkTaskState::Seeding; }, 60000),
             qPrintable(QString::number(thread->record.runState) + thread->record.failureText.get()));
    QCOMPARE(thread->record.completedSize.load(), m_torrent.size);
    QVERIFY(TestUtil::fileMatchesGenerated(save + QStringLiteral("/clip.mp4"), 42, m_torrent.size));
    // The completion notice is due once, when seeding starts.
    QVERIFY(!engine.supervisor->checkCompletion(*thread));
}

void TestBtDownload::magnetTask()
{
    Engine engine;
    const QString save = TestSandbox::instance()->makeDir(QStringLiteral("magnet-task"));
    const QString taskId = QStringLiteral("1700000002");
    // The x.pe entry names the seeder inside the link, which is why this case never calls
    // connectTo. Without it the link would have no peer to get its metadata from.
    const QString link = QStringLiteral("magnet:?xt=urn:btih:%1&dn=..%2F..%2Fescape&x.pe=127.0.0.1:%2")
                             .arg(m_torrent.infoHash)
                             .arg(m_seeder->port());
    QSettings store(engine.initDoc.organizationName, engine.initDoc.shortName);
    // The entry is given type 2 beforehand so that the later change to 0 proves something. A
    // missing value also reads as 0 through toInt(), and the wait below would then end at once
    // without any copy having been written.
    store.setValue(QStringLiteral("DownloadTasks/%1/TaskType").arg(taskId), 2);
    store.setValue(QStringLiteral("DownloadTasks/%1/TorrentInput").arg(taskId), link);
    store.sync();

    EkTaskThreadPtr thread
        = engine.start(btRecord(taskId, EkTaskType::SourceMagnetLink, link, save + QStringLiteral("/escape"), 1));
    QVERIFY(engine.waitFor([&] { return thread->record.torrentAdded.load(); }, 30000));
    QVERIFY(!thread->record.awaitingMetadata);
    QVERIFY2(engine.waitFor([&] { return thread->record.runState == EkTaskState::Seeding; }, 60000),
             qPrintable(thread->record.failureText.get()));
    // The payload lies under the name from the torrent's metadata, clip.mp4, although the record's
    // save path ended in another name.
    QVERIFY(TestUtil::fileMatchesGenerated(save + QStringLiteral("/clip.mp4"), 42, m_torrent.size));
    QVERIFY(!QFile::exists(QDir(save).absoluteFilePath(QStringLiteral("../escape"))));

    // The copy keeps the original info hash, and only then the task became copy-backed.
    const QString copy = torrentCopyPath(engine.initDoc.dataDir, taskId);
    QByteArray bytes;
    // The task thread writes the copy, then turns the record, at its next metadata check, which a
    // small torrent on a loaded machine can outrun.
    QVERIFY(engine.waitFor([&] {
        QSettings stored(engine.initDoc.organizationName, engine.initDoc.shortName);
        return stored.value(QStringLiteral("DownloadTasks/%1/TaskType").arg(taskId)).toInt() == 0;
    }, 20000));
    // Read only after the wait above. The copy is written before the record is turned, so a type
    // of 0 means that the file is already there.
    QVERIFY(readFileBytes(copy, bytes, 1 << 20));
    // This constructor throws if the bytes are not a valid torrent, so a damaged copy cannot get
    // as far as the comparison. The v1 hash is 20 bytes long, which gives the 40 hex digits
    // compared below.
    const lt::torrent_info info(lt::span<const char>(bytes.constData(), bytes.size()), lt::from_span);
    QCOMPARE(QString::fromLatin1(QByteArray(info.info_hashes().v1.data(), 20).toHex()), m_torrent.infoHash);
    store.sync();
    QCOMPARE(store.value(QStringLiteral("DownloadTasks/%1/TaskType").arg(taskId)).toInt(), 0);
    QCOMPARE(store.value(QStringLiteral("DownloadTasks/%1/TorrentInput").arg(taskId)).toString(), copy);
    QCOMPARE(store.value(QStringLiteral("DownloadTasks/%1/TorrentName").arg(taskId)).toString(), QStringLiteral("clip.mp4"));
}

void TestBtDownload::resumeAfterRestart()
{
    const QString save = TestSandbox::instance()->makeDir(QStringLiteral("resume-task"));
    const QString taskId = QStringLiteral("1700000003");
    QString copy;
    QString resumeFile;
    // The seeder holds a single torrent, so the front one is the one being downloaded. The handle
    // is kept outside the inner scope because its limit is lifted again after the first engine has
    // gone.
    lt::torrent_handle seeding = m_seeder->session().get_torrents().front();
    {
        Engine engine;
        copy = writeCopy(engine.initDoc, taskId, m_torrent.bytes);
        resumeFile = resumeFilePath(engine.initDoc.dataDir, taskId);
        EkTaskThreadPtr thread = engine.start(
            btRecord(taskId, EkTaskType::SourceTorrentFile, copy, save + QStringLiteral("/clip.mp4"), m_torrent.size));
        // At 512 KiB a second the whole torrent takes about six seconds. The wait below ends at a
        // third, 1048835 bytes, after about two, which leaves time to add the second torrent and
        // save while pieces are still missing.
        QVERIFY(engine.waitFor([&] { return thread->record.torrentAdded.load(); }, 10000));
        // Slowly, so that the quit comes in the middle of the download.
        seeding.set_upload_limit(512 * 1024);
        connectTo(thread, m_seeder->port());
        QVERIFY(engine.waitFor([&] { return thread->record.completedSize >= m_torrent.size / 3; }, 60000));
        // A second, paused torrent: its resume data is saved as well.
        const QString pausedId = QStringLiteral("1700000004");
        const BtTest::MadeTorrent other
            = BtTest::makeSingleFileTorrent(TestSandbox::instance()->makeDir(QStringLiteral("other")), QStringLiteral("o.bin"), 5, 70000);
        EkDownloadTaskDoc paused = btRecord(pausedId, EkTaskType::SourceTorrentFile, writeCopy(engine.initDoc, pausedId, other.bytes),
                                            save + QStringLiteral("/o.bin"), other.size);
        paused.storedState = EkTaskState::Paused;
        EkTaskThreadPtr pausedThread = engine.start(paused);
        QVERIFY(engine.waitFor([&] { return pausedThread->record.torrentAdded.load(); }, 10000));
        QCOMPARE(pausedThread->record.runState.load(), int(EkTaskState::Paused));

        // What quit does.
        QCOMPARE(engine.supervisor->saveAllResumeData(10000), 2);
        QVERIFY(QFile::exists(resumeFile));
        QVERIFY(QFile::exists(resumeFilePath(engine.initDoc.dataDir, pausedId)));
    }
    seeding.set_upload_limit(0);
    const int piecesSaved = piecesInResumeFile(resumeFile);
    // Both bounds matter. With no piece saved, or with all 49, the restart below would show
    // nothing about what is kept and what is fetched again.
    QVERIFY2(piecesSaved > 0 && piecesSaved < int((m_torrent.size + 65535) / 65536), qPrintable(QString::number(piecesSaved)));

    // Taken after the first engine has ended, so that the difference at the end belongs to the
    // second run alone.
    const qint64 uploadedBefore = m_seeder->uploaded();
    Engine engine;
    EkDownloadTaskDoc record
        = btRecord(taskId, EkTaskType::SourceTorrentFile, copy, save + QStringLiteral("/clip.mp4"), m_torrent.size);
    record.storedState = EkTaskState::Paused;
    EkTaskThreadPtr thread = engine.start(record);
    checkPausedRestart(engine, thread, piecesSaved, m_torrent.size);
    if (QTest::currentTestFailed())
        return;

    engine.supervisor->command(EkPolicingCommand::Resume, *thread);
    connectTo(thread, m_seeder->port());
    QVERIFY(engine.waitFor([&] { return thread->record.runState == EkTaskState::Seeding; }, 60000));
    QVERIFY(TestUtil::fileMatchesGenerated(save + QStringLiteral("/clip.mp4"), 42, m_torrent.size));
    // Only what was missing came again.
    const qint64 missing = m_torrent.size - qint64(piecesSaved) * 65536;
    // The slack of 8 pieces, 524288 bytes, covers pieces that were under way at the save, as well
    // as a short last piece counted as full. With 17 pieces saved, 2032393 bytes are missing and
    // the limit is 2556681, still well below the 3146505 of a complete new download.
    QVERIFY2(m_seeder->uploaded() - uploadedBefore < missing + 8 * 65536,
             qPrintable(QStringLiteral("%1 sent, %2 missing").arg(m_seeder->uploaded() - uploadedBefore).arg(missing)));
}

void TestBtDownload::bannedRange()
{
    Engine engine;
    const QString save = TestSandbox::instance()->makeDir(QStringLiteral("banned-task"));
    const QString taskId = QStringLiteral("1700000005");
    QSettings store(engine.initDoc.organizationName, engine.initDoc.shortName);
    // Written before beginGroup: inside the group the same key would end up under Config/Config.
    // applySecuritySettings gets the store with the group open, so the names it reads are relative
    // to Config.
    store.setValue(QStringLiteral("Config/Security/BanIPRangeFlag"), 1);
    store.setValue(QStringLiteral("Config/Security/BannedIPRanges"), QStringList{QStringLiteral("127.0.0.0&127.255.255.255")});
    store.beginGroup(QStringLiteral("Config"));
    engine.manager->applySecuritySettings(store);
    store.endGroup();
    QCOMPARE(engine.manager->engine.bannedRangesActive.load(), 1);

    EkTaskThreadPtr thread = engine.start(btRecord(taskId, EkTaskType::SourceTorrentFile,
                                                   writeCopy(engine.initDoc, taskId, m_torrent.bytes),
                                                   save + QStringLiteral("/clip.mp4"), m_torrent.size));
    QVERIFY(engine.waitFor([&] { return thread->record.torrentAdded.load(); }, 10000));
    connectTo(thread, m_seeder->port());
    // Three seconds of plain running, which give a connection the chance to deliver something. The
    // check that follows would mean little if it came straight after connectTo.
    engine.waitFor([] { return false; }, 3000);
    QCOMPARE(thread->btHandle->get().status().total_payload_download, 0);

    // The ban is lifted while the task is running. The same task must then be able to download,
    // without a restart or a new record, once it is pointed at the seeder again.
    store.setValue(QStringLiteral("Config/Security/BanIPRangeFlag"), 0);
    store.beginGroup(QStringLiteral("Config"));
    engine.manager->applySecuritySettings(store);
    store.endGroup();
    QCOMPARE(engine.manager->engine.bannedRangesActive.load(), 0);
    connectTo(thread, m_seeder->port());
    QVERIFY(engine.waitFor([&] { return thread->record.runState == EkTaskState::Seeding; }, 60000));
    QVERIFY(TestUtil::fileMatchesGenerated(save + QStringLiteral("/clip.mp4"), 42, m_torrent.size));
}

void TestBtDownload::badTasks_data()
{
    // Each row gives the source kind, the input, the last part of the save path and a piece of
    // text the failure message must contain. The inputs "missing" and "truncated" are only
    // markers; badTasks turns them into real paths, because these need an engine's data directory.
    QTest::addColumn<int>("source");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("saveName");
    QTest::addColumn<QString>("message");

    QTest::newRow("missing copy") << int(EkTaskType::SourceTorrentFile) << "missing" << "x" << "missing";
    QTest::newRow("truncated copy") << int(EkTaskType::SourceTorrentFile) << "truncated" << "x" << "damaged";
    QTest::newRow("magnet without btih") << int(EkTaskType::SourceMagnetLink) << "magnet:?dn=x" << "x" << "info hash";
    QTest::newRow("urn:sha1 magnet") << int(EkTaskType::SourceMagnetLink)
                                     << "magnet:?xt=urn:sha1:YNCKHTQCWBTRNJIV4WNAE52SJUQCZO5C" << "x" << "urn:sha1";
    // This row has 16 hex digits where 40 are needed. The next has 40 characters that are not hex
    // digits, so length and alphabet are tested separately.
    QTest::newRow("short info hash") << int(EkTaskType::SourceInfoHash) << "0123456789abcdef" << "x" << "Invalid Info Hash";
    QTest::newRow("non-hex info hash") << int(EkTaskType::SourceInfoHash) << QString(40, QLatin1Char('z')) << "x"
                                       << "Invalid Info Hash";
    // The hash has the right form, so the link alone would be accepted. The climb sits in the save
    // name, and that is what must make the task fail.
    QTest::newRow("dn walking out of the folder") << int(EkTaskType::SourceMagnetLink)
                                                  << "magnet:?xt=urn:btih:0123456789abcdef0123456789abcdef01234567"
                                                  << "../../x" << "save folder";
}

void TestBtDownload::badTasks()
{
    QFETCH(int, source);
    QFETCH(QString, input);
    QFETCH(QString, saveName);
    QFETCH(QString, message);

    Engine engine;
    // All rows share one task id, so the folder is told apart by a hash of the input, taken before
    // the markers are replaced.
    const QString save = TestSandbox::instance()->makeDir(QStringLiteral("bad-") + QString::number(qHash(input)));
    const QString taskId = QStringLiteral("1700000100");
    // No case writes a copy for this id, so the path is well formed but has no file behind it.
    if (input == QLatin1String("missing"))
        input = torrentCopyPath(engine.initDoc.dataDir, QStringLiteral("1699999999"));
    else if (input == QLatin1String("truncated"))
        input = writeCopy(engine.initDoc, taskId, m_torrent.bytes.left(m_torrent.bytes.size() / 2));
    EkTaskThreadPtr thread = engine.start(btRecord(taskId, source, input, save + QLatin1Char('/') + saveName, 1));
    QVERIFY(engine.waitFor([&] { return thread->record.runState == EkTaskState::Failed; }, 10000));
    QVERIFY2(thread->record.failureText.get().contains(message), qPrintable(thread->record.failureText.get()));
    // The failure gets its row once, so that it is stored and shown.
    QVERIFY(engine.supervisor->poll(*thread).row);
    // A task that failed in its set-up must not leave a torrent in the session. The two commands
    // below then meet a task without a valid handle, and must leave it Failed instead of setting
    // it running.
    QVERIFY(!thread->btHandle->get().is_valid());
    engine.supervisor->command(EkPolicingCommand::Resume, *thread);
    engine.supervisor->command(EkPolicingCommand::Recheck, *thread);
    QCOMPARE(thread->record.runState.load(), int(EkTaskState::Failed));
}

void TestBtDownload::removedTaskStaysRemoved()
{
    // Removed while it is being set up, and then its set-up fails: the removal stands.
    Engine engine;
    const QString save = TestSandbox::instance()->makeDir(QStringLiteral("removed-bad"));
    EkDownloadTaskDoc record = btRecord(QStringLiteral("1700000101"), EkTaskType::SourceTorrentFile,
                                        torrentCopyPath(engine.initDoc.dataDir, QStringLiteral("1699999998")),
                                        save + QStringLiteral("/x"), 1);
    // Set before the task starts, so the set-up meets the removal on every run and not just when
    // the timing happens to fit.
    record.runState = EkTaskState::RemovingWithFiles;
    EkTaskThreadPtr thread = engine.start(record);
    // Waits for the failure text and not for a state, because the state is just what must not
    // change. The extra tick afterwards gives the supervisor a chance to overwrite it.
    QVERIFY(engine.waitFor([&] { return !thread->record.failureText.get().isEmpty(); }, 10000));
    engine.tick();
    QCOMPARE(thread->record.runState.load(), int(EkTaskState::RemovingWithFiles));
}

void TestBtDownload::commands()
{
    Engine engine;
    const QString save = TestSandbox::instance()->makeDir(QStringLiteral("command-task"));
    const QString taskId = QStringLiteral("1700000006");
    EkTaskThreadPtr thread = engine.start(btRecord(taskId, EkTaskType::SourceTorrentFile,
                                                   writeCopy(engine.initDoc, taskId, m_torrent.bytes),
                                                   save + QStringLiteral("/clip.mp4"), m_torrent.size));
    QVERIFY(engine.waitFor([&] { return thread->record.torrentAdded.load(); }, 10000));
    const lt::torrent_handle h = thread->btHandle->get();

    engine.supervisor->command(EkPolicingCommand::Pause, *thread);
    QCOMPARE(thread->record.runState.load(), int(EkTaskState::Paused));
    // The record's state changes within the command itself, but the session takes up the pause on
    // its own thread, so the flag has to be waited for.
    QVERIFY(engine.waitFor([&] { return bool(h.status().flags & lt::torrent_flags::paused); }, 5000));
    engine.supervisor->command(EkPolicingCommand::Pause, *thread); // paused stays paused
    QCOMPARE(thread->record.runState.load(), int(EkTaskState::Paused));
    engine.supervisor->command(EkPolicingCommand::Stop, *thread);
    QCOMPARE(thread->record.runState.load(), int(EkTaskState::Stopped));
    engine.supervisor->command(EkPolicingCommand::AddTracker, *thread, QStringLiteral("http://127.0.0.1:1/announce"));
    QCOMPARE(int(h.trackers().size()), 1);
    engine.supervisor->command(EkPolicingCommand::Resume, *thread);
    QCOMPARE(thread->record.runState.load(), int(EkTaskState::Downloading));
    connectTo(thread, m_seeder->port());
    QVERIFY(engine.waitFor([&] { return thread->record.runState == EkTaskState::Seeding; }, 60000));

    // Seeding goes on below the share ratio (nothing was uploaded) and without a time limit...
    thread->record.torrentShareRatio = 1.5f;
    thread->record.seedingTimeLimit = -1;
    // Long enough for several ticks, each of which runs checkCompletion. A limit of -1 wrongly
    // taken as already over would end the seeding here.
    engine.waitFor([] { return false; }, 1500);
    QCOMPARE(thread->record.runState.load(), int(EkTaskState::Seeding));
    // ...and ends once the seeding time is over.
    thread->record.seedingTimeLimit = 0;
    QVERIFY(engine.waitFor([&] {
        engine.supervisor->checkCompletion(*thread);
        return thread->record.runState == EkTaskState::Completed;
    }, 10000));

    // Removing with files: the torrent goes from the session and its file from the disk.
    thread->deleteFiles = true;
    // deleteFiles has to be set before this command, as the state checked next is the one for
    // removal with files.
    engine.supervisor->command(EkPolicingCommand::Remove, *thread);
    QCOMPARE(thread->record.runState.load(), int(EkTaskState::RemovingWithFiles));
    // The save path is read before the pointers are dropped. The manager gives up its entry, then
    // both pointers held here are let go, so the case itself no longer keeps the task alive while
    // it waits for the file to vanish. The handle h does not matter for this, since libtorrent
    // handles do not own their torrent.
    EkTaskThreadPtr removed = engine.manager->removeTaskThread(thread->record.savePath);
    thread.reset();
    removed.reset();
    QVERIFY(engine.waitFor([&] { return !QFile::exists(save + QStringLiteral("/clip.mp4")); }, 10000));
}

void TestBtDownload::killedMidDownload()
{
    const QString content = TestSandbox::instance()->makeDir(QStringLiteral("kill-seed"));
    const qint64 size = 8 * 1024 * 1024;
    const BtTest::MadeTorrent torrent = BtTest::makeSingleFileTorrent(content, QStringLiteral("big.bin"), 77, size, 65536);
    BtTest::Seeder seeder;
    QVERIFY(seeder.seed(torrent, content));
    lt::torrent_handle seeding = seeder.session().get_torrents().front();
    // 8 MiB at 1 MiB a second takes about eight seconds. A quarter is reached after about two,
    // which leaves some six for the save request and the kill to fall inside the download.
    seeding.set_upload_limit(1024 * 1024);

    EkUtilities::DorvuDocs::EkInitDoc doc;
    EkUtilities::fillInitDoc(&doc);
    const QString taskId = QStringLiteral("1700000007");
    const QString copy = writeCopy(doc, taskId, torrent.bytes);
    const QString resumeFile = resumeFilePath(doc.dataDir, taskId);
    const QString save = TestSandbox::instance()->makeDir(QStringLiteral("kill-task"));
    const QString file = save + QStringLiteral("/big.bin");
    // The probe has to be built into the same folder as this test. A separate process is needed
    // because SIGKILL would take the test down with it.
    const QString probe = QCoreApplication::applicationDirPath() + QStringLiteral("/btprobe");
    const QStringList args = {taskId, copy, file, QString::number(seeder.port())};

    QProcess first;
    // The probe gets the sandbox's environment, so that it works on the same settings and data
    // directory as this process, where the torrent copy was just written and the resume file is
    // looked for.
    first.setProcessEnvironment(TestSandbox::instance()->environment());
    // Its error output (a sanitizer's report among it) goes into this test's log.
    first.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    first.start(probe, args);
    QVERIFY(first.waitForStarted());
    qint64 reached = 0;
    // Takes whole lines only; a half-received one stays in the buffer for the next call. From
    // "progress 2097152 3" it keeps 2097152, and value() returns an empty entry for a line with
    // too few parts, so odd output does no harm.
    auto readProgress = [&] {
        while (first.canReadLine()) {
            const QList<QByteArray> parts = first.readLine().trimmed().split(' ');
            if (parts.value(0) == "progress")
                reached = parts.value(1).toLongLong();
        }
    };
    QVERIFY(TestUtil::waitFor([&] {
        readProgress();
        return reached >= size / 4;
    }, 60000));
    // The periodic save of a running torrent's resume data, as the supervisor does it now and then.
    first.write("save\n");
    // A missing file and one that cannot be parsed yet both count as -1, so the loop simply goes
    // on until a file naming at least one piece is in place. Reading the progress here also keeps
    // the reached value up to date.
    QVERIFY(TestUtil::waitFor([&] {
        readProgress();
        return piecesInResumeFile(resumeFile) > 0;
    }, 20000));
    first.kill(); // SIGKILL: no resume data at the end, no orderly end
    QVERIFY(first.waitForFinished());
    QVERIFY(reached < size);
    const int piecesSaved = piecesInResumeFile(resumeFile);
    QVERIFY(piecesSaved > 0 && piecesSaved < int((size + 65535) / 65536));

    // A piece the saved data does not name, torn by the crash, must be fetched again, not counted.
    {
        QByteArray bytes;
        QVERIFY(readFileBytes(resumeFile, bytes, 1 << 24));
        lt::error_code ec;
        const lt::add_torrent_params params = lt::read_resume_data(lt::span<const char>(bytes.constData(), bytes.size()), ec);
        int torn = 0;
        // Finds the first piece that is not in the saved data. If pieces 0 to 32 are saved, torn
        // becomes 33 and the damage starts at byte 2162688. The check above made sure that at
        // least one piece is missing, so the offset lies inside the payload.
        while (torn < int(params.have_pieces.size()) && params.have_pieces[lt::piece_index_t(torn)])
            ++torn;
        QFile damaged(file);
        // ReadWrite leaves the existing content in place, whereas WriteOnly on its own would empty
        // the file and destroy the saved pieces too. The file is closed at the end of this block,
        // before the engine opens it.
        QVERIFY(damaged.open(QIODevice::ReadWrite));
        QVERIFY(damaged.seek(qint64(torn) * 65536));
        damaged.write(QByteArray(100, 'X'));
    }

    // Restarted, the torrent is paused and shows what the saved data names, before any start.
    {
        // This engine never connects to the seeder, so the pieces it shows come from the resume
        // data. Its scope ends before the second probe starts, because both work on the same task
        // files.
        Engine engine;
        EkDownloadTaskDoc record = btRecord(taskId, EkTaskType::SourceTorrentFile, copy, file, size);
        record.storedState = EkTaskState::Paused;
        EkTaskThreadPtr thread = engine.start(record);
        checkPausedRestart(engine, thread, piecesSaved, size);
        if (QTest::currentTestFailed())
            return;
    }

    seeding.set_upload_limit(0);
    const qint64 uploadedBefore = seeder.uploaded();
    QProcess second;
    second.setProcessEnvironment(TestSandbox::instance()->environment());
    second.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    second.start(probe, args);
    QVERIFY(second.waitForStarted());
    bool done = false;
    QVERIFY(TestUtil::waitFor([&] {
        while (second.canReadLine())
            done = done || second.readLine().startsWith("done");
        return done;
    }, 60000));
    QVERIFY(second.waitForFinished(20000));
    // A clean end: a sanitizer that found a fault, or a crash on the way out, shows here.
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    // The probe returns 2 when its arguments are wrong and otherwise what its event loop returned,
    // which is 0 after the quit that follows "done".
    QCOMPARE(second.exitCode(), 0);
    QVERIFY(TestUtil::fileMatchesGenerated(file, 77, size));
    // The verified pieces of the first run were kept.
    const qint64 missing = size - qint64(piecesSaved) * 65536;
    // With 33 pieces saved, 6225920 bytes are missing and the limit is 6750208. Starting again
    // from nothing would send at least 8388608 and fail.
    QVERIFY2(seeder.uploaded() - uploadedBefore < missing + 8 * 65536,
             qPrintable(QStringLiteral("%1 sent, %2 missing").arg(seeder.uploaded() - uploadedBefore).arg(missing)));
}

void TestBtDownload::ignoredFilesAndNewNames()
{
    const QString content = TestSandbox::instance()->makeDir(QStringLiteral("multi-seed"));
    const BtTest::MadeTorrent torrent = BtTest::makeMultiFileTorrent(
        content, QStringLiteral("pack"),
        {{QStringLiteral("video/a.mp4"), 11, 300000}, {QStringLiteral("notes.txt"), 12, 200000}, {QStringLiteral("c.bin"), 13, 100000}},
        16384);
    BtTest::Seeder seeder;
    QVERIFY(seeder.seed(torrent, content));

    Engine engine;
    const QString save = TestSandbox::instance()->makeDir(QStringLiteral("multi-task"));
    const QString taskId = QStringLiteral("1700000008");
    const QString copy = writeCopy(engine.initDoc, taskId, torrent.bytes);
    // The library orders files by path: c.bin, notes.txt, video/a.mp4.
    const QByteArray bytes = torrent.bytes;
    const lt::torrent_info info(lt::span<const char>(bytes.constData(), bytes.size()), lt::from_span);
    // Indexes are looked up by path, so the case does not depend on the order in which the files
    // were handed to the torrent maker. The ignored and renamed files below are both given by this
    // index.
    QHash<QString, int> index;
    for (const lt::file_index_t i : info.files().file_range())
        index.insert(QString::fromStdString(info.files().file_path(i)), int(static_cast<std::int32_t>(i)));
    const int media = index.value(QStringLiteral("pack/video/a.mp4"));
    const int notes = index.value(QStringLiteral("pack/notes.txt"));
    const int other = index.value(QStringLiteral("pack/c.bin"));

    EkDownloadTaskDoc record = btRecord(taskId, EkTaskType::SourceTorrentFile, copy, save + QStringLiteral("/pack"), torrent.size);
    record.ignoredFiles = QList<int>{media};
    record.newFileNames = {{notes, QStringLiteral("../../renamed.txt")}};
    record.trackerLogin = true;
    // The login has a user name but no second entry. Setting up the task must cope with the short
    // list and still add the torrent.
    record.trackerLoginDetails = {QStringLiteral("only-a-user")};
    EkTaskThreadPtr thread = engine.start(record);
    QVERIFY(engine.waitFor([&] { return thread->record.torrentAdded.load(); }, 10000));
    const lt::torrent_handle h = thread->btHandle->get();
    // The library hands file priorities to its disk thread and reports them once that is done.
    std::vector<lt::download_priority_t> priorities;
    QVERIFY(engine.waitFor([&] {
        priorities = h.get_file_priorities();
        return priorities.size() > size_t(media) && priorities.at(size_t(media)) == lt::dont_download;
    }, 10000));
    QCOMPARE(priorities.at(size_t(media)), lt::dont_download);
    QCOMPARE(priorities.at(size_t(notes)), lt::default_priority);
    // An ignored media file gets no preview priority either.
    const int firstMediaPiece = thread->record.firstPieces.get().at(media);
    QVERIFY(h.piece_priority(lt::piece_index_t(firstMediaPiece)) != lt::top_priority);
    // Being ignored does not change what the file is: the media flag stays set, and only the
    // priority is left out.
    QCOMPARE(thread->record.mediaFiles.get().at(media), true);

    connectTo(thread, seeder.port());
    // Only the wanted files: the torrent finishes without seeding the whole, and its size shrinks.
    QVERIFY2(engine.waitFor([&] { return thread->record.runState == EkTaskState::Completed; }, 60000),
             qPrintable(QString::number(thread->record.runState)));
    // Wanted size counts whole pieces, so a little of the ignored file is in it.
    QVERIFY(thread->record.size >= 300000 && thread->record.size < torrent.size - 200000);
    // The size has changed since the record was made, so it must still be marked as not stored.
    QVERIFY(!thread->record.sizeStored);
    // A climbing new name keeps only its last name, in the file's own folder.
    QVERIFY(TestUtil::fileMatchesGenerated(save + QStringLiteral("/pack/renamed.txt"), 12, 200000));
    QVERIFY(TestUtil::fileMatchesGenerated(save + QStringLiteral("/pack/c.bin"), 13, 100000));
    QVERIFY(!QFile::exists(save + QStringLiteral("/renamed.txt")));
    Q_UNUSED(other);
}

void TestBtDownload::pausedMagnet()
{
    Engine engine;
    const QString save = TestSandbox::instance()->makeDir(QStringLiteral("paused-magnet"));
    const QString link = QStringLiteral("magnet:?xt=urn:btih:%1&x.pe=127.0.0.1:%2").arg(m_torrent.infoHash).arg(m_seeder->port());
    EkDownloadTaskDoc record = btRecord(QStringLiteral("1700000009"), EkTaskType::SourceMagnetLink, link,
                                        save + QStringLiteral("/clip.mp4"), 1);
    record.storedState = EkTaskState::Paused;
    EkTaskThreadPtr thread = engine.start(record);
    // The handle is out a moment before the stored state is applied to the torrent.
    QVERIFY(engine.waitFor([&] {
        // Both conditions are needed: a valid handle alone could still belong to a torrent that
        // has not been paused yet, and the flags read below would then be wrong.
        return thread->btHandle->get().is_valid() && thread->record.runState == EkTaskState::Paused;
    }, 10000));
    QCOMPARE(thread->record.runState.load(), int(EkTaskState::Paused));
    const lt::torrent_status st = thread->btHandle->get().status();
    QVERIFY(st.flags & lt::torrent_flags::paused);
    // An auto-managed torrent may be started again by the library's own queue. Clearing this flag
    // is what makes the pause last until the user ends it.
    QVERIFY(!(st.flags & lt::torrent_flags::auto_managed));
    // The link names a live seeder, so a torrent that was not really paused could fetch its
    // metadata in this time. The two checks after it show that it did not.
    engine.waitFor([] { return false; }, 1500);
    QVERIFY(!thread->record.torrentAdded);
    QVERIFY(thread->record.awaitingMetadata);

    // Started by the user before any metadata: the link runs, gets its metadata, is set up running
    // rather than paused again by its stored state, and downloads.
    engine.supervisor->command(EkPolicingCommand::Resume, *thread);
    QCOMPARE(thread->record.runState.load(), int(EkTaskState::Downloading));
    QVERIFY(!(thread->btHandle->get().status().flags & lt::torrent_flags::paused));
    QVERIFY(engine.waitFor([&] { return thread->record.torrentAdded.load(); }, 30000));
    QVERIFY(engine.waitFor([&] { return thread->record.runState == EkTaskState::Seeding; }, 60000));
    QVERIFY(TestUtil::fileMatchesGenerated(save + QStringLiteral("/clip.mp4"), 42, m_torrent.size));
}

// A start, pause or stop that comes while the torrent is still being set up is carried out once
// it is, not dropped: the row would say it runs while the torrent stays paused.
void TestBtDownload::startGivenDuringSetUp()
{
    Engine engine;
    const QString save = TestSandbox::instance()->makeDir(QStringLiteral("start-during-setup"));
    const QString taskId = QStringLiteral("1700000010");
    EkDownloadTaskDoc record = btRecord(taskId, EkTaskType::SourceTorrentFile, writeCopy(engine.initDoc, taskId, m_torrent.bytes),
                                        save + QStringLiteral("/clip.mp4"), m_torrent.size);
    record.storedState = EkTaskState::Paused;
    // Registered but not running yet: the state the user's command finds during the set-up.
    engine.manager->startTask(record, false);
    const EkTaskThreadPtr thread = engine.manager->taskThread(QDir::toNativeSeparators(record.savePath));
    QVERIFY(thread);
    QVERIFY(!thread->record.torrentAdded);
    // The command is given before the thread runs, so it falls before the end of the set-up every
    // time. Starting the task first would leave that to chance.
    engine.supervisor->command(EkPolicingCommand::Resume, *thread);
    thread->start();
    QVERIFY(engine.waitFor([&] { return thread->record.torrentAdded.load(); }, 10000));
    // Waited for separately, since torrentAdded can be set a moment before the command that was
    // held back is carried out. The stored state was Paused, so Downloading can only come from
    // that command.
    QVERIFY(engine.waitFor([&] { return thread->record.runState == EkTaskState::Downloading; }, 5000));
    QVERIFY(!(thread->btHandle->get().status().flags & lt::torrent_flags::paused));
    connectTo(thread, m_seeder->port());
    QVERIFY(engine.waitFor([&] { return thread->record.runState == EkTaskState::Seeding; }, 60000));
}

DORVU_TEST_GUILESS_MAIN(TestBtDownload)
#include "tst_btdownload.moc"
