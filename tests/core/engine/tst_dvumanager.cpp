/*
 * Checks the download manager and the small types around it with Qt Test: task thread
 * registration, record copying, proxy and port settings, torrent helpers and address parsing. A
 * test that needs a manager builds its own on the stack, so registry and engine state do not carry
 * over. What does carry over is one init document, one scratch directory and one libtorrent
 * session that listens on loopback. The torrent helper adds real torrents to that session, and
 * some tests attach it to their manager, so settings applied there remain for later tests. Tests
 * that write to the settings store remove their keys at the end.
 */
#include "tests/support/dorvutest.h"
#include "core/engine/bt/ekaddressfromstring.h"
#include "core/engine/bt/ekbtsession.h"
#include "core/engine/ekdvumanager.h"
#include "core/base/ekinitdoc.h"
#include "core/engine/tasks/ekpolicingcommand.h"
#include "core/engine/tasks/ektaskstate.h"
#include "core/engine/tasks/ektasktype.h"
#include "core/base/ekutilities.h"
#include "tests/support/testsandbox.h"
#include "tests/support/testutil.h"

#include <atomic>
#include <memory>
#include <random>

#include <libtorrent/add_torrent_params.hpp>
#include <libtorrent/bencode.hpp>
#include <libtorrent/create_torrent.hpp>
#include <libtorrent/session.hpp>
#include <libtorrent/settings_pack.hpp>
#include <libtorrent/torrent_handle.hpp>
#include <libtorrent/torrent_info.hpp>

#include <QDir>
#include <QHostAddress>
#include <QSettings>
#include <QTcpServer>
#include <QThread>

using EkUtilities::DorvuDocs::EkInitDoc;

namespace lt = libtorrent;

// Qt Test runs the private slots in declaration order, with initTestCase first and cleanupTestCase
// last. A slot ending in _data is not a test: it fills the table for the slot of the same name,
// which then runs once per row. The helpers below sit outside the slots section so that they are
// not run as tests.
class TestDvuManager : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void engineDefaults();
    void startTaskRegistersACopy_data();
    void startTaskRegistersACopy();
    void samePathStopsTheOldThread();
    void removedThreadEndsWithItsLastHolder();
    void concurrentRegistrationAndRemoval();
    void proxyIsReadWhole();
    void recordCopiesValues();
    void metadataList();
    void piecePriorities();
    void downloadRateLimit();
    void portRangeAppliesAtOnce();
    void systemProxy_data();
    void systemProxy();
    void geoLocationLoadsOnce();
    void ipRanges_data();
    void ipRanges();
    void addresses_data();
    void addresses();
    void commandDefaults();

private:
    EkDownloadTaskDoc httpRecord(const QString &savePath) const;
    lt::torrent_handle addTorrent(const QString &name, int pieces, quint32 seed);

    // Managers keep a pointer to this document rather than a copy (engineDefaults compares the
    // addresses), so it has to outlive each of them. A test that needs other values changes a
    // copy.
    EkInitDoc m_initDoc;
    // Owned here and only lent to managers through attach(). Since it is shared, the order of
    // tests matters for its settings: downloadRateLimit expects the limit to be still 0 when it
    // starts.
    std::unique_ptr<lt::session> m_session;
    QString m_dir;
};

void TestDvuManager::initTestCase()
{
    EkUtilities::fillInitDoc(&m_initDoc);
    m_dir = TestSandbox::instance()->makeDir(QStringLiteral("manager"));

    // Port 0 lets the system choose a free port, and loopback together with the disabled discovery
    // and port mapping services keeps the session from looking for peers or routers. The alert
    // mask of 0 means that no alert categories are enabled, as nothing here reads them.
    lt::settings_pack pack;
    pack.set_str(lt::settings_pack::listen_interfaces, "127.0.0.1:0");
    pack.set_bool(lt::settings_pack::enable_dht, false);
    pack.set_bool(lt::settings_pack::enable_lsd, false);
    pack.set_bool(lt::settings_pack::enable_upnp, false);
    pack.set_bool(lt::settings_pack::enable_natpmp, false);
    pack.set_int(lt::settings_pack::alert_mask, 0);
    m_session = std::make_unique<lt::session>(lt::session_params(std::move(pack)));
}

void TestDvuManager::cleanupTestCase()
{
    // Destroying the session waits for its shutdown, so this happens while the test object is
    // still whole. The managers it was attached to were locals of their tests and are gone by now.
    m_session.reset();
}

// Builds a record that needs no outside host: both addresses point to port 1 on loopback. Callers
// vary only the path, and adjust the returned value where a test needs another id, limit or state.
EkDownloadTaskDoc TestDvuManager::httpRecord(const QString &savePath) const
{
    EkDownloadTaskDoc record;
    record.taskKind = EkTaskType::KindHttp;
    record.savePath = savePath;
    record.taskId = QStringLiteral("1700000000");
    record.url = QStringLiteral("http://127.0.0.1:1/file.bin");
    record.mirrorUrls = {QStringLiteral("http://127.0.0.1:1/mirror.bin")};
    record.sourceCount = 2;
    // 5 << 30 is 5368709120, more than 32 bits can hold, so a copy that narrows either size would
    // show up in the comparisons. The completed size is one byte less, which keeps the two fields
    // distinguishable and the download unfinished.
    record.size = 5LL << 30;
    record.completedSize = (5LL << 30) - 1;
    return record;
}

// A paused torrent of `pieces` pieces of 16 KiB over a generated file, seeded from that file.
lt::torrent_handle TestDvuManager::addTorrent(const QString &name, int pieces, quint32 seed)
{
    // The file goes directly into m_dir because the torrent stores just its name: hashing and
    // save_path both take the parent directory and join the name to it. A failed write returns an
    // invalid handle, which callers check with is_valid().
    const QString path = m_dir + QLatin1Char('/') + name;
    // The piece count is widened before the multiplication so the size is computed in 64 bits.
    // With 12 pieces the file has 196608 bytes, which gives exactly 12 full pieces and no short
    // last one.
    if (!TestUtil::writeGeneratedFile(path, seed, qint64(pieces) * 16384))
        return {};
    lt::file_storage files;
    lt::add_files(files, path.toStdString());
    lt::create_torrent torrent(files, 16384, lt::create_torrent::v1_only);
    lt::set_piece_hashes(torrent, m_dir.toStdString());
    // The generated torrent is encoded and parsed again, since add_torrent_params needs a
    // torrent_info and create_torrent yields only a bencodable entry.
    std::vector<char> bytes;
    lt::bencode(std::back_inserter(bytes), torrent.generate());
    lt::add_torrent_params params;
    params.ti = std::make_shared<lt::torrent_info>(bytes, lt::from_span);
    params.save_path = m_dir.toStdString();
    // Assigning rather than adding drops the default flags. Auto-managed must stay off as well,
    // because libtorrent's queue could otherwise resume a paused torrent by itself.
    params.flags = lt::torrent_flags::paused;
    params.flags &= ~lt::torrent_flags::auto_managed;
    return m_session->add_torrent(std::move(params));
}

// Pins the state of a manager before any settings are applied or a session is created. A null
// session and a proxy type of 0 are what other tests take as their starting point, so a changed
// default shows here first.
void TestDvuManager::engineDefaults()
{
    EkDvuManager manager(nullptr, &m_initDoc);
    QCOMPARE(manager.engine.userAgent(), QStringLiteral("Dorvu/1.3.8"));
    QCOMPARE(manager.engine.extraConnections.load(), 4);
    QCOMPARE(manager.engine.minSplitSize.load(), 2097152);
    QCOMPARE(manager.engine.blockCount.load(), 200);
    QCOMPARE(manager.engine.failureRetryTimes.load(), 3);
    QCOMPARE(manager.engine.previewHeadBytes.load(), 1258291);
    QCOMPARE(manager.engine.speedToolTip(), QStringLiteral("Dorvu"));
    QCOMPARE(manager.engine.shareRatio.load(), 0.0f);
    QVERIFY(manager.btSession()->session() == nullptr);
    QCOMPARE(manager.engine.proxy().proxyType, 0);
    QVERIFY(!manager.sessionCreated);
    QVERIFY(!manager.geoDatabaseLoaded);
    QCOMPARE(manager.metadataWatch.load(), 0);
    QCOMPARE(manager.taskThreadCount(), 0);
    QCOMPARE(manager.btSession()->metadataReceivedCount(), 0);
    QVERIFY(manager.initDoc == &m_initDoc);
}

void TestDvuManager::startTaskRegistersACopy_data()
{
    QTest::addColumn<bool>("startNow");
    QTest::newRow("started") << true;
    QTest::newRow("registered only (stored as stopped)") << false;
}

void TestDvuManager::startTaskRegistersACopy()
{
    QFETCH(bool, startNow);
    EkDvuManager manager(nullptr, &m_initDoc);
    // Set before startTask because the thread's record takes its share ratio from the engine at
    // registration. The limits below are given real values for the opposite reason: the copy must
    // come out with -1, whatever the caller's record held.
    manager.engine.shareRatio = 1.5f;
    const QString savePath = m_dir + QStringLiteral("/a/file.bin");
    EkDownloadTaskDoc record = httpRecord(savePath);
    record.downloadLimit = 1000;
    record.uploadLimit = 2000;
    if (!startNow)
        record.runState = EkTaskState::Stopped;

    manager.startTask(record, startNow);

    // The registry is keyed by the save path with native separators, so the lookup key is
    // converted in the same way. On Windows the slashes become backslashes; elsewhere the path
    // stays as it is.
    const QString key = QDir::toNativeSeparators(savePath);
    QCOMPARE(manager.taskThreadKeys(), QStringList{key});
    const EkTaskThreadPtr thread = manager.taskThread(key);
    QVERIFY(thread);
    QCOMPARE(thread->isRunning(), startNow);
    QVERIFY(thread->initDoc == &m_initDoc);
    QVERIFY(thread->manager == &manager);
    QVERIFY(!thread->deleteFiles);
    // A reference into the thread object, valid because the shared pointer above keeps that thread
    // alive to the end of the test.
    const EkDownloadTaskDoc &copy = thread->record;
    QVERIFY(copy.ownerThread == thread.get());
    QVERIFY(copy.engine == &manager.engine);
    QCOMPARE(copy.downloadLimit.load(), -1);
    QCOMPARE(copy.uploadLimit.load(), -1);
    QCOMPARE(copy.torrentShareRatio.load(), 1.5f);
    QCOMPARE(copy.url, record.url);
    QCOMPARE(copy.mirrorUrls, record.mirrorUrls);
    QCOMPARE(copy.sourceCount.load(), 2);
    QCOMPARE(copy.size.load(), 5LL << 30);
    QCOMPARE(copy.completedSize.load(), (5LL << 30) - 1);
    QCOMPARE(copy.runState.load(), startNow ? 0 : int(EkTaskState::Stopped));
    // The caller's record is its own: the thread's copy does not write back.
    QVERIFY(record.ownerThread == nullptr);
    // The running thread sets the start time itself, some time after startTask has returned, so it
    // has to be polled for. In the row that is only registered nobody would set it.
    if (startNow)
        QVERIFY(TestUtil::waitFor([&] { return copy.startTime.get().isValid(); }));
    QVERIFY(!manager.taskThread(QStringLiteral("/elsewhere")));
}

void TestDvuManager::samePathStopsTheOldThread()
{
    EkDvuManager manager(nullptr, &m_initDoc);
    const QString savePath = m_dir + QStringLiteral("/same.bin");

    manager.startTask(httpRecord(savePath), true);
    const EkTaskThreadPtr first = manager.taskThread(savePath);
    QVERIFY(first && first->isRunning());
    bool firstDeleted = false;
    connect(first.get(), &QObject::destroyed, this, [&] { firstDeleted = true; });

    // The path is the same and only the task id differs, which shows that the path alone decides
    // what is replaced. The id then tells which record the surviving thread carries.
    EkDownloadTaskDoc again = httpRecord(savePath);
    again.taskId = QStringLiteral("1700000001");
    manager.startTask(again, true);

    // Stopped before the new one ran: never two threads on one file.
    QVERIFY(first->isFinished());
    const EkTaskThreadPtr second = manager.taskThread(savePath);
    QVERIFY(second && second != first);
    QVERIFY(second->isRunning());
    QCOMPARE(second->record.taskId, QStringLiteral("1700000001"));
    QCOMPARE(manager.taskThreadCount(), 1);
    // The replaced thread lives while a reader still holds it.
    QVERIFY(!firstDeleted);

    // A registered but unstarted thread is replaced too, and a later start of the new one works.
    const QString other = m_dir + QStringLiteral("/stopped.bin");
    manager.startTask(httpRecord(other), false);
    const EkTaskThreadPtr idle = manager.taskThread(other);
    manager.startTask(httpRecord(other), true);
    QVERIFY(!idle->isRunning());
    QVERIFY(manager.taskThread(other)->isRunning());
}

void TestDvuManager::removedThreadEndsWithItsLastHolder()
{
    EkDvuManager manager(nullptr, &m_initDoc);
    const QString savePath = m_dir + QStringLiteral("/removed.bin");
    manager.startTask(httpRecord(savePath), true);
    // Declared before the thread pointer so that it outlives it: the lambda writes to it when the
    // thread object is destroyed, also if a check below ends the test early.
    bool deleted = false;
    EkTaskThreadPtr thread = manager.removeTaskThread(savePath);
    QVERIFY(thread);
    connect(thread.get(), &QObject::destroyed, this, [&] { deleted = true; });
    QCOMPARE(manager.taskThreadCount(), 0);
    QVERIFY(!manager.removeTaskThread(savePath));
    // Removing from the registry does not stop it: the caller decides when.
    QVERIFY(thread->isRunning());
    // This is the last reference, and the thread was still running a moment ago. The next check
    // does not wait, so dropping the pointer has to end the thread and delete the object before
    // reset() returns.
    thread.reset();
    QVERIFY(deleted);
}

// Eight callers make 150 random steps each, 1200 in all, on just four keys, so that replacing,
// removing, polling and listing often hit the same task at once. Out of five equally likely
// choices two start a task, one polls, one takes a snapshot and one removes.
void TestDvuManager::concurrentRegistrationAndRemoval()
{
    // Both counters live outside the block because threads are still being destroyed while the
    // manager's destructor runs at its end. They are atomic since callers count at the same time
    // and a thread may be destroyed by whichever caller drops it last.
    std::atomic<int> created{0};
    std::atomic<int> destroyed{0};
    {
        EkDvuManager manager(nullptr, &m_initDoc);
        const QStringList keys{m_dir + QStringLiteral("/c0"), m_dir + QStringLiteral("/c1"),
                               m_dir + QStringLiteral("/c2"), m_dir + QStringLiteral("/c3")};
        QList<QThread *> callers;
        for (int w = 0; w < 8; ++w) {
            // The worker number is captured by value because the loop variable changes before the
            // thread starts. The rest is captured by reference, which holds because the callers
            // are joined inside this block.
            callers.append(QThread::create([&, w] {
                // A fixed seed per worker makes its sequence of steps the same in every run; only
                // the interleaving between workers varies.
                std::mt19937 random(w);
                for (int i = 0; i < 150; ++i) {
                    const QString key = keys.at(int(random() % keys.size()));
                    switch (random() % 5) {
                    case 0:
                    case 1: {
                        manager.startTask(httpRecord(key), random() % 4 != 0);
                        // Another caller may have removed or replaced the task since startTask
                        // returned, so this can be null or a thread that someone else started.
                        if (EkTaskThreadPtr t = manager.taskThread(key)) {
                            // Counts connections, not distinct threads: if two callers fetch the
                            // same thread, both counters later rise by two. The increment comes
                            // before the connect, so destroyed can never run ahead of created and
                            // the final check amounts to equality.
                            ++created;
                            QObject::connect(t.get(), &QObject::destroyed, [&destroyed] { ++destroyed; });
                        }
                        break;
                    }
                    case 2:
                        if (EkTaskThreadPtr t = manager.taskThread(key)) {
                            // What the supervisor does on a poll.
                            t->record.completedSize += 1;
                            t->record.runState = EkTaskState::Downloading;
                            (void)t->record.startTime.get();
                        }
                        break;
                    case 3: {
                        // The list holds shared pointers, so its threads stay alive for the loop
                        // even when another caller removes them from the registry meanwhile.
                        const auto snapshot = manager.taskThreads();
                        for (const EkTaskThreadPtr &t : snapshot)
                            (void)t->record.size.load();
                        break;
                    }
                    default:
                        manager.removeTaskThread(key);
                        break;
                    }
                }
            }));
        }
        for (QThread *caller : callers)
            caller->start();
        for (QThread *caller : callers) {
            QVERIFY(caller->wait(120000));
            delete caller;
        }
    }
    // The manager's end releases what it still held; every thread object is gone.
    QVERIFY(created.load() > 0);
    QVERIFY(TestUtil::waitFor([&] { return destroyed.load() >= created.load(); }));
}

void TestDvuManager::proxyIsReadWhole()
{
    EkDownloadEngineDoc engine;
    std::atomic<bool> stop{false};
    // The writer switches between two complete settings, type 1 with port 1080 and type 2 with
    // port 3128. A read that mixed two writes would, for example, pair type 1 with port 3128 and
    // fail below.
    QThread *writer = QThread::create([&] {
        for (int i = 0; !stop; ++i) {
            const bool odd = i % 2;
            engine.setProxy({odd ? 1 : 2, odd ? QStringLiteral("socks.example") : QStringLiteral("http.example"),
                             odd ? 1080 : 3128, odd ? QStringLiteral("u1") : QStringLiteral("u2"),
                             odd ? QStringLiteral("p1") : QStringLiteral("p2")});
            engine.setSpeedToolTip(QString::number(i));
        }
    });
    writer->start();
    for (int i = 0; i < 20000; ++i) {
        const EkHttpFtpProxy proxy = engine.proxy();
        // Type 0 is the default from before the writer's first call; it matches neither setting,
        // so there is nothing to compare.
        if (proxy.proxyType == 0)
            continue;
        const bool odd = proxy.proxyType == 1;
        QCOMPARE(proxy.proxyHost, odd ? QStringLiteral("socks.example") : QStringLiteral("http.example"));
        QCOMPARE(proxy.proxyPort, odd ? 1080 : 3128);
        QCOMPARE(proxy.proxyPassword, odd ? QStringLiteral("p1") : QStringLiteral("p2"));
        (void)engine.speedToolTip();
    }
    stop = true;
    writer->wait();
    delete writer;
}

// Covers both the copy constructor and assignment. After the copy, changes to a must not reach b,
// neither the plain number nor the list edited in place; after the assignment b has the new size
// and all three list entries.
void TestDvuManager::recordCopiesValues()
{
    EkDownloadTaskDoc a;
    a.size = 6LL << 30;
    a.mediaFiles = QList<bool>{true, false};
    a.startTime = QDateTime::fromSecsSinceEpoch(1700000000);
    EkDownloadTaskDoc b = a;
    a.size = 1;
    a.mediaFiles.update([](QList<bool> &list) { list.append(true); });
    QCOMPARE(b.size.load(), 6LL << 30);
    QCOMPARE(b.mediaFiles.get(), (QList<bool>{true, false}));
    QCOMPARE(b.startTime.get().toSecsSinceEpoch(), 1700000000);
    b = a;
    QCOMPARE(b.size.load(), 1);
    QCOMPARE(b.mediaFiles.get().size(), 3);
    // The operator returns the new value, 1 + 10 = 11, not the one from before the addition.
    QCOMPARE(b.size += 10, 11);
}

void TestDvuManager::metadataList()
{
    EkDvuManager manager(nullptr, &m_initDoc);
    // Different names and seeds give the two torrents different info hashes, so the session treats
    // them as separate and their handles compare unequal.
    const lt::torrent_handle one = addTorrent(QStringLiteral("meta1.bin"), 2, 11);
    const lt::torrent_handle two = addTorrent(QStringLiteral("meta2.bin"), 2, 12);
    QVERIFY(one.is_valid() && two.is_valid() && !(one == two));

    QVERIFY(!manager.btSession()->isMetadataReceived(one));
    manager.btSession()->removeMetadataReceived(one); // not listed: nothing changes
    QCOMPARE(manager.btSession()->metadataReceivedCount(), 0);
    // The list keeps duplicates: after these three calls it holds one, one, two. The first removal
    // leaves two entries with one still listed, and only the second removal makes it unknown.
    manager.btSession()->addMetadataReceived(one);
    manager.btSession()->addMetadataReceived(one);
    manager.btSession()->addMetadataReceived(two);
    QVERIFY(manager.btSession()->isMetadataReceived(one));
    manager.btSession()->removeMetadataReceived(one); // listed twice: one entry goes
    QCOMPARE(manager.btSession()->metadataReceivedCount(), 2);
    QVERIFY(manager.btSession()->isMetadataReceived(one));
    manager.btSession()->removeMetadataReceived(one);
    QVERIFY(!manager.btSession()->isMetadataReceived(one));
    QVERIFY(manager.btSession()->isMetadataReceived(two));
    m_session->remove_torrent(one);
    m_session->remove_torrent(two);
}

void TestDvuManager::piecePriorities()
{
    EkDvuManager manager(nullptr, &m_initDoc);
    const lt::torrent_handle handle = addTorrent(QStringLiteral("pieces.bin"), 12, 13);
    QVERIFY(handle.is_valid());
    QCOMPARE(handle.torrent_file()->num_pieces(), 12);

    // The arguments are a first piece and a count. Pieces 10 to 14 are asked for but the torrent
    // ends at 11, so only 10 and 11 rise to 7, libtorrent's top priority, and the others keep the
    // default 4.
    EkBtSession::setPiecePriorities(handle, 10, 5);
    std::vector<lt::download_priority_t> priorities = handle.get_piece_priorities();
    QCOMPARE(int(priorities.size()), 12);
    for (int i = 0; i < 12; ++i)
        QCOMPARE(int(static_cast<std::uint8_t>(priorities[std::size_t(i)])), i >= 10 ? 7 : 4);

    // The range covers -2, -1 and 0. The part below zero is cut off and not shifted upwards, which
    // is why piece 1 must still have 4.
    EkBtSession::setPiecePriorities(handle, -2, 3); // only piece 0 lies inside
    priorities = handle.get_piece_priorities();
    QCOMPARE(int(static_cast<std::uint8_t>(priorities[0])), 7);
    QCOMPARE(int(static_cast<std::uint8_t>(priorities[1])), 4);

    EkBtSession::setPiecePriorities(lt::torrent_handle(), 0, 5); // an invalid handle is no crash
    m_session->remove_torrent(handle);
    EkBtSession::setPiecePriorities(handle, 0, 5); // nor is a removed torrent
}

// A limit reaches libtorrent only when a session is attached and sessionCreated is set. Each
// condition is left out in turn, and the value 49152 would be visible in the session if a call got
// through too early.
void TestDvuManager::downloadRateLimit()
{
    EkDvuManager manager(nullptr, &m_initDoc);
    manager.setDownloadRateLimit(49152); // no session yet: nothing happens
    manager.btSession()->attach(m_session.get());
    manager.setDownloadRateLimit(49152); // the session is not marked created yet
    QCOMPARE(m_session->get_settings().get_int(lt::settings_pack::download_rate_limit), 0);

    manager.sessionCreated = true;
    manager.setDownloadRateLimit(131072);
    QCOMPARE(m_session->get_settings().get_int(lt::settings_pack::download_rate_limit), 131072);
    // A negative limit means none and must arrive as 0, which is how libtorrent expresses
    // unlimited.
    manager.setDownloadRateLimit(-1);
    QCOMPARE(m_session->get_settings().get_int(lt::settings_pack::download_rate_limit), 0);
}

void TestDvuManager::portRangeAppliesAtOnce()
{
    // The manager is not handed this store before createSession(), so the values have to be under
    // the same organization and application name and written out with sync() to be found. A range
    // starting at 0 leaves the first port to the system.
    QSettings store(m_initDoc.organizationName, m_initDoc.shortName);
    store.beginGroup(QStringLiteral("Config/Network"));
    for (const char *flag : {"UPnPFlag", "NATPMPFlag", "LSDFlag", "DHTFlag"})
        store.setValue(QLatin1String(flag), 0);
    store.setValue(QStringLiteral("PortRangeFrom"), 0);
    store.endGroup();
    store.sync();
    EkDvuManager manager(nullptr, &m_initDoc);
    manager.btListenAddress = QStringLiteral("127.0.0.1");
    manager.createSession();
    // The session opens its sockets in the background, so the port stays 0 for a while after
    // createSession() returns.
    QVERIFY(TestUtil::waitFor([&] { return manager.btListenPort() != 0; }, 10000));

    // A port the system just gave out and took back: free for the session to take.
    QTcpServer probe;
    QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
    const quint16 wanted = probe.serverPort();
    probe.close();
    QVERIFY(wanted != manager.btListenPort());
    store.setValue(QStringLiteral("Config/Network/PortRangeFrom"), wanted);
    store.setValue(QStringLiteral("Config/Network/PortRangeTo"), wanted + 1);
    store.sync();
    // The settings are passed with the group already opened, so keys are looked up relative to
    // Config. The same holds for applyProxySettings in the next test.
    store.beginGroup(QStringLiteral("Config"));
    manager.applySessionSettings(store);
    store.endGroup();
    QVERIFY(TestUtil::waitFor([&] { return manager.btListenPort() == wanted; }, 10000));
    store.remove(QStringLiteral("Config/Network"));
}

void TestDvuManager::systemProxy_data()
{
    QTest::addColumn<QByteArray>("environment"); // http_proxy
    QTest::addColumn<int>("peerProxyType");
    QTest::newRow("none in the system") << QByteArray() << int(lt::settings_pack::none);
    QTest::newRow("an HTTP proxy") << QByteArray("http://127.0.0.1:3128") << int(lt::settings_pack::http_pw);
}

void TestDvuManager::systemProxy()
{
    QFETCH(QByteArray, environment);
    QFETCH(int, peerProxyType);
    // The variable belongs to the whole process, so the old value is kept and put back at the end.
    // A null value there means it was not set, and it is then unset again instead of being written
    // back as empty.
    const QByteArray old = qgetenv("http_proxy");
    if (environment.isEmpty())
        qunsetenv("http_proxy");
    else
        qputenv("http_proxy", environment);
    QSettings store(m_initDoc.organizationName, m_initDoc.shortName);
    store.beginGroup(QStringLiteral("Config"));
    // An explicit peer proxy was in force; then the system's settings are chosen.
    store.setValue(QStringLiteral("Proxy/P2P/Type"), 1);
    store.setValue(QStringLiteral("Proxy/P2P/Host"), QStringLiteral("127.0.0.1"));
    store.setValue(QStringLiteral("Proxy/P2P/Port"), 1080);
    store.setValue(QStringLiteral("Proxy/HTTPFTP/Type"), 2);
    store.setValue(QStringLiteral("Proxy/HTTPFTP/Host"), QStringLiteral("127.0.0.1"));
    // The first call puts a SOCKS proxy into the shared session, so the second has something to
    // replace. In the row without a system proxy the type must go back to none; an ignored change
    // would leave SOCKS in place.
    EkDvuManager manager(nullptr, &m_initDoc);
    manager.btSession()->attach(m_session.get());
    manager.applyProxySettings(store);
    QCOMPARE(m_session->get_settings().get_int(lt::settings_pack::proxy_type), int(lt::settings_pack::socks5_pw));
    QVERIFY(!manager.engine.proxy().system);

    store.setValue(QStringLiteral("Proxy/LoadSystemSettingsFlag"), 1);
    manager.applyProxySettings(store);
    QCOMPARE(m_session->get_settings().get_int(lt::settings_pack::proxy_type), peerProxyType);
    // HTTP/FTP transfers follow the system's configuration, not the stored HTTP proxy.
    QVERIFY(manager.engine.proxy().system);
    store.endGroup();
    store.remove(QStringLiteral("Config/Proxy"));
    if (old.isNull())
        qunsetenv("http_proxy");
    else
        qputenv("http_proxy", old);
}

void TestDvuManager::geoLocationLoadsOnce()
{
    // A changed copy, so the shared document keeps its directory. It is declared before the
    // manager, which points to it.
    EkInitDoc doc = m_initDoc;
    doc.applicationDir = m_dir + QStringLiteral("/app/../app");
    EkDvuManager manager(nullptr, &doc);
    QStringList loads;
    // The loader only notes the path it is given, so no database file is needed. One entry after
    // two loadGeoLocation() calls shows that the second did nothing.
    manager.setGeoLocationLoader([&loads](const QString &path) { loads.append(path); });
    manager.loadGeoLocation();
    QVERIFY(manager.geoDatabaseLoaded);
    manager.loadGeoLocation();
    QCOMPARE(loads, QStringList{QDir(doc.applicationDir).absoluteFilePath(QStringLiteral("ldb.dvuc"))});
}

void TestDvuManager::ipRanges_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<bool>("valid");
    QTest::newRow("range") << "10.0.0.1" << "10.0.0.255" << true;
    QTest::newRow("one address") << "192.168.1.7" << "192.168.1.7" << true;
    QTest::newRow("reversed") << "10.0.1.0" << "10.0.0.255" << false;
    QTest::newRow("compares as unsigned") << "127.0.0.1" << "200.0.0.1" << true;
    QTest::newRow("from not an address") << "ten" << "10.0.0.1" << false;
    QTest::newRow("to not an address") << "10.0.0.1" << "" << false;
    QTest::newRow("ipv6 is no IPv4 range") << "::1" << "::2" << false;
}

void TestDvuManager::ipRanges()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(bool, valid);
    QCOMPARE(EkDvuManager::isValidIpRange(from, to), valid);
}

void TestDvuManager::addresses_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("address");
    QTest::newRow("dotted") << QByteArray("1.2.3.4") << "1.2.3.4";
    QTest::newRow("top") << QByteArray("255.255.255.255") << "255.255.255.255";
    QTest::newRow("word") << QByteArray("peer") << "0.0.0.0";
    QTest::newRow("empty") << QByteArray() << "0.0.0.0";
    QTest::newRow("out of range") << QByteArray("256.1.1.1") << "0.0.0.0";
    QTest::newRow("ipv6") << QByteArray("::1") << "0.0.0.0";
}

void TestDvuManager::addresses()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, address);
    QCOMPARE(QString::fromStdString(addressFromString(text).to_string()), address);
}

void TestDvuManager::commandDefaults()
{
    EkPolicingCommand command;
    QVERIFY(command.keys.isEmpty());
    QVERIFY(command.taskId.isEmpty() && command.text.isEmpty());
    QVERIFY(!command.deleteFiles && !command.allTasks);
    // The copy is checked after the original's keys are cleared, so it must hold its own list.
    // Comparing the code with 4 rather than the enumerator also fixes the numeric value of Remove.
    command.code = EkPolicingCommand::Remove;
    command.keys = QStringList{QStringLiteral("/a")};
    const EkPolicingCommand copy = command;
    command.keys.clear();
    QCOMPARE(copy.code, 4);
    QCOMPARE(copy.keys, QStringList{QStringLiteral("/a")});
}

// The test class is declared in a .cpp file, so the moc output for its Q_OBJECT has to be included
// here, after the class definition.
DORVU_TEST_GUILESS_MAIN(TestDvuManager)
#include "tst_dvumanager.moc"
