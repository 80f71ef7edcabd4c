#include "tests/support/bttestswarm.h"
#include "tests/support/dorvutest.h"
#include "core/engine/bt/ekbtfiles.h"
#include "core/engine/bt/ekdvubt.h"
#include "core/engine/tasks/ektaskstate.h"
#include "tests/core/supervisor/policingengine.h"
#include "tests/support/testutil.h"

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
    void initTestCase();
    void storedTorrentTask();

private:
    QString m_content;
    BtTest::MadeTorrent m_torrent;
    std::unique_ptr<BtTest::Seeder> m_seeder;
};

void TestPolicingTorrent::initTestCase()
{
    EkDvuBt::setMetadataPollInterval(200);
    m_content = TestSandbox::instance()->makeDir(QStringLiteral("seed"));
    m_torrent = BtTest::makeSingleFileTorrent(m_content, QStringLiteral("clip.bin"), 21, 2 * 1024 * 1024 + 99, 65536);
    QVERIFY(!m_torrent.bytes.isEmpty());
    m_seeder = std::make_unique<BtTest::Seeder>();
    QVERIFY(m_seeder->seed(m_torrent, m_content));
}

void TestPolicingTorrent::storedTorrentTask()
{
    {
        QSettings store(QStringLiteral("Dorvu"), QStringLiteral("dorvu"));
        for (const char *flag : {"UPnPFlag", "NATPMPFlag", "LSDFlag", "DHTFlag"})
            store.setValue(QStringLiteral("Config/Network/") + QLatin1String(flag), 0);
        store.setValue(QStringLiteral("Config/Network/PortRangeFrom"), 0);
    }
    Engine engine;
    engine.manager->btListenAddress = QStringLiteral("127.0.0.1");
    engine.manager->createSession();
    BtTest::applyLoopbackSettings(*engine.manager->engine.session.load());

    const QString taskId = QStringLiteral("1700000100");
    QDir().mkpath(btDownloadsDir(engine.initDoc.dataDir));
    const QString copy = torrentCopyPath(engine.initDoc.dataDir, taskId);
    QVERIFY(saveFileAtomically(copy, m_torrent.bytes));
    const QString folder = TestSandbox::instance()->makeDir(QStringLiteral("bt-task"));
    const QString savePath = folder + QStringLiteral("/clip.bin");
    const QString neighbour = folder + QStringLiteral("/neighbour.bin");
    QVERIFY(TestUtil::writeGeneratedFile(neighbour, 3, 100));
    writeTask(taskId, {{QStringLiteral("TaskType"), 0},
                       {QStringLiteral("TorrentInput"), copy},
                       {QStringLiteral("SavePathName"), savePath},
                       {QStringLiteral("Size"), m_torrent.size},
                       {QStringLiteral("State"), 0}});

    engine.supervisor->setTickInterval(10);
    engine.supervisor->start();
    engine.start(taskId);
    QVERIFY(TestUtil::waitFor([&] { return engine.task(savePath) && engine.task(savePath)->record.torrentAdded; },
                              20000));
    const EkTaskThreadPtr thread = engine.task(savePath);
    thread->btHandle.get().connect_peer(
        libtorrent::tcp::endpoint(libtorrent::make_address_v4("127.0.0.1"), m_seeder->port()));

    QVERIFY2(TestUtil::waitFor([&] { return !engine.window.notices.isEmpty(); }, 60000),
             qPrintable(thread->record.failureText.get()));
    QCOMPARE(engine.window.notices.first(), qMakePair(savePath, taskId));
    QVERIFY(TestUtil::fileMatchesGenerated(savePath, 21, m_torrent.size));
    // Seeding goes on without a limit; the poll stores it and the notice is not repeated.
    QVERIFY(TestUtil::waitFor([&] { return stored(taskId, QStringLiteral("State")).toInt() == S::Seeding; }, 10000));
    QCOMPARE(stored(taskId, QStringLiteral("CompletedSize")).toLongLong(), m_torrent.size);
    const auto seedingRows = engine.window.rowsFor(savePath);
    QVERIFY(!seedingRows.isEmpty());
    QVERIFY(seedingRows.last().columns.contains(EkTaskRowDoc::UploadColumn));
    QVERIFY(engine.manager->engine.speedToolTip().contains(QStringLiteral(":/icons/bullet_up.png")));
    QTest::qWait(3 * EkPolicingThread::kSlowTicks * 10);
    QCOMPARE(engine.window.notices.size(), 1);
    QVERIFY(engine.task(savePath));

    // Removed with its files: the torrent's file goes, its neighbour and folder stay.
    engine.post(EkPolicingCommand::Remove, {savePath}, true);
    QVERIFY(TestUtil::waitFor([&] { return !engine.task(savePath); }, 20000));
    QVERIFY(TestUtil::waitFor([&] { return !QFileInfo::exists(savePath); }, 10000));
    QVERIFY(TestUtil::fileMatchesGenerated(neighbour, 3, 100));
    QVERIFY(QFileInfo(folder).isDir());
    QVERIFY(engine.supervisor->stopAndWait(20000));
    QCOMPARE(engine.window.wrongThread.loadRelaxed(), 0);
}

DORVU_TEST_GUILESS_MAIN(TestPolicingTorrent)
#include "tst_policingtorrent.moc"
