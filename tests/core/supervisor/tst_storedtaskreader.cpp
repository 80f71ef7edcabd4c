#include "tests/support/dorvutest.h"
#include "core/engine/tasks/ekstoredtask.h"
#include "core/engine/tasks/ektaskstate.h"
#include "core/engine/tasks/ektasktype.h"
#include "core/supervisor/ekstoredtaskreader.h"

#include <limits>

#include <QDir>
#include <QtTest>

namespace {

using Start = EkStoredTaskReader::Start;
namespace S = EkTaskState;
namespace T = EkTaskType;

EkStoredTask httpTask(const QString &url)
{
    EkStoredTask task;
    task.taskId = QStringLiteral("1700000000");
    task.taskType = T::StoredHttpFtp;
    task.url = url;
    task.savePath = QStringLiteral("/downloads/file.bin");
    task.urlHostIp = QStringLiteral("10.0.0.1");
    return task;
}

EkStoredTask torrentTask(int type, const QString &input)
{
    EkStoredTask task;
    task.taskId = QStringLiteral("1700000001");
    task.taskType = type;
    task.torrentInput = input;
    task.torrentName = QStringLiteral("film");
    task.savePath = QStringLiteral("/downloads/film");
    return task;
}

// The reader's own rules, apart from the file system: every save folder is there and every torrent
// copy loads (the check's own table test covers the rest).
class EverythingThere : public EkStoredTaskCheck::World
{
public:
    bool saveFolderExists(const QString &) const override { return true; }
    bool isFile(const QString &) const override { return true; }
    QByteArray torrentInfoHash(const QString &) const override { return QByteArray(20, 'h'); }
};

const EverythingThere kWorld;

} // namespace

// A stored task becomes the record the engine runs: each stored value's effect, and what is refused.
class TestStoredTaskReader : public QObject
{
    Q_OBJECT
private slots:
    void httpFtp_data();
    void httpFtp();
    void torrent_data();
    void torrent();
    void refusals_data();
    void refusals();
};

void TestStoredTaskReader::httpFtp_data()
{
    QTest::addColumn<EkStoredTask>("task");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("runState");
    QTest::addColumn<qint64>("percentFloor");
    QTest::addColumn<int>("sourceCount");
    QTest::addColumn<QString>("helperHost");

    const EkStoredTask plain = httpTask(QStringLiteral("http://example.org/file.bin"));
    QTest::newRow("http") << plain << int(Start::Run) << int(T::KindHttp) << int(S::Loading) << qint64(0) << 1 << "";
    EkStoredTask task = httpTask(QStringLiteral("HTTPS://example.org/a"));
    QTest::newRow("https in capitals") << task << int(Start::Run) << int(T::KindHttp) << int(S::Loading) << qint64(0) << 1
                                       << "";
    task = httpTask(QStringLiteral("ftp://example.org/a"));
    QTest::newRow("ftp") << task << int(Start::Run) << int(T::KindFtp) << int(S::Loading) << qint64(0) << 1 << "";
    task = plain;
    task.state = S::Stopped;
    QTest::newRow("stored stopped: registered only") << task << int(Start::Register) << int(T::KindHttp)
                                                     << int(S::Stopped) << qint64(0) << 1 << "";
    task = plain;
    task.state = S::Paused;
    QTest::newRow("stored paused: runs") << task << int(Start::Run) << int(T::KindHttp) << int(S::Loading) << qint64(0)
                                         << 1 << "";
    task = plain;
    task.size = 1000;
    task.completedSize = 250;
    QTest::newRow("progress floor") << task << int(Start::Run) << int(T::KindHttp) << int(S::Loading) << qint64(25) << 1
                                    << "";
    task.size = 99;
    task.completedSize = 50;
    QTest::newRow("size below 100: no floor") << task << int(Start::Run) << int(T::KindHttp) << int(S::Loading)
                                              << qint64(0) << 1 << "";
    task.size = 1000;
    task.completedSize = 1000;
    QTest::newRow("complete: no floor") << task << int(Start::Run) << int(T::KindHttp) << int(S::Loading) << qint64(0)
                                        << 1 << "";
    task = plain;
    task.mirrorUrls = QStringList{QStringLiteral("http://m1/a"), QStringLiteral("http://m2/a")};
    QTest::newRow("two mirrors") << task << int(Start::Run) << int(T::KindHttp) << int(S::Loading) << qint64(0) << 3
                                 << "";
    task = plain;
    task.urlHostIp.clear();
    QTest::newRow("host address unknown") << task << int(Start::Run) << int(T::KindHttp) << int(S::Loading) << qint64(0)
                                          << 1 << "example.org";
}

void TestStoredTaskReader::httpFtp()
{
    QFETCH(EkStoredTask, task);
    const Start start = EkStoredTaskReader::read(task, 5400, kWorld);
    QTEST(int(start.outcome), "outcome");
    QTEST(int(start.record.taskKind), "kind");
    QTEST(int(start.record.runState), "runState");
    QTEST(qint64(start.record.percentFloor), "percentFloor");
    QTEST(int(start.record.sourceCount), "sourceCount");
    QTEST(start.helperHost, "helperHost");
    QCOMPARE(start.record.taskId, task.taskId);
    QCOMPARE(start.record.savePath, QDir::toNativeSeparators(task.savePath));
    QCOMPARE(start.record.url, task.url);
    QCOMPARE(start.record.mirrorUrls, task.mirrorUrls);
    QCOMPARE(int(start.record.storedState), task.state);
    QCOMPARE(qint64(start.record.size), qint64(0));
    QCOMPARE(qint64(start.record.completedSize), qint64(0));
    QVERIFY(start.record.sizeStored);
    QVERIFY(!start.watchMetadata);
}

void TestStoredTaskReader::torrent_data()
{
    QTest::addColumn<EkStoredTask>("task");
    QTest::addColumn<qint64>("maxSeeding");
    QTest::addColumn<int>("source");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("notified");
    QTest::addColumn<bool>("watch");
    QTest::addColumn<int>("seedingLimit");

    const QString hash = QStringLiteral("0123456789abcdef0123456789abcdef01234567");
    EkStoredTask task = torrentTask(T::StoredMagnet, QStringLiteral("magnet:?xt=urn:btih:") + hash);
    QTest::newRow("magnet, no size") << task << qint64(-1) << int(T::SourceMagnetLink) << qint64(1) << false << true
                                     << -1;
    task = torrentTask(T::StoredMagnet, QStringLiteral("MAGNET:?xt=urn:btih:") + hash);
    QTest::newRow("magnet, scheme in capitals") << task << qint64(-1) << int(T::SourceMagnetLink) << qint64(1) << false
                                                << true << -1;
    task = torrentTask(T::StoredMagnet, hash);
    QTest::newRow("info hash") << task << qint64(5400) << int(T::SourceInfoHash) << qint64(1) << false << true << 5400;
    task = torrentTask(T::StoredTorrentCopy, QStringLiteral("/data/downloads/1700000001.dvubt"));
    QTest::newRow("torrent copy, no size") << task << qint64(-1) << int(T::SourceTorrentFile) << qint64(0) << false
                                           << false << -1;
    task.size = 5000;
    task.completedSize = 5000;
    QTest::newRow("torrent copy, complete") << task << qint64(-1) << int(T::SourceTorrentFile) << qint64(5000) << true
                                            << false << -1;
    task.taskType.reset();
    QTest::newRow("no type: torrent copy") << task << qint64(-1) << int(T::SourceTorrentFile) << qint64(5000) << true
                                           << false << -1;
    task.completedSize = 0;
    task.size = 0;
    QTest::newRow("nothing done is not complete") << task << qint64(-1) << int(T::SourceTorrentFile) << qint64(0)
                                                  << false << false << -1;
    QTest::newRow("seeding limit beyond int") << task << (qint64(1) << 40) << int(T::SourceTorrentFile) << qint64(0)
                                              << false << false << std::numeric_limits<int>::max();
}

void TestStoredTaskReader::torrent()
{
    QFETCH(EkStoredTask, task);
    QFETCH(qint64, maxSeeding);
    const Start start = EkStoredTaskReader::read(task, maxSeeding, kWorld);
    QCOMPARE(int(start.outcome), int(Start::Run));
    QCOMPARE(int(start.record.taskKind), int(T::KindBitTorrent));
    QTEST(int(start.record.torrentSource), "source");
    QTEST(qint64(start.record.size), "size");
    QTEST(bool(start.record.completionNotified), "notified");
    QTEST(start.watchMetadata, "watch");
    QTEST(bool(start.record.awaitingMetadata), "watch");
    QTEST(int(start.record.seedingTimeLimit), "seedingLimit");
    QCOMPARE(int(start.record.runState), int(S::Loading));
    QCOMPARE(start.record.torrentInput, task.torrentInput);
    QVERIFY(start.helperHost.isEmpty());
}

void TestStoredTaskReader::refusals_data()
{
    QTest::addColumn<EkStoredTask>("task");
    QTest::addColumn<int>("outcome");

    QTest::newRow("empty URL") << httpTask(QString()) << int(Start::Refuse);
    QTest::newRow("other scheme") << httpTask(QStringLiteral("file:///etc/passwd")) << int(Start::Refuse);
    EkStoredTask task = httpTask(QStringLiteral("http://h/a"));
    task.savePath.clear();
    QTest::newRow("http without save path") << task << int(Start::Refuse);
    QTest::newRow("torrent without input") << torrentTask(T::StoredTorrentCopy, QString()) << int(Start::Refuse);
    task = torrentTask(T::StoredMagnet, QStringLiteral("magnet:?xt=urn:btih:x"));
    task.savePath.clear();
    QTest::newRow("magnet without save path") << task << int(Start::Refuse);
    QTest::newRow("type 1") << torrentTask(1, QStringLiteral("x")) << int(Start::Ignore);
    QTest::newRow("type 7") << torrentTask(7, QStringLiteral("x")) << int(Start::Ignore);
}

void TestStoredTaskReader::refusals()
{
    QFETCH(EkStoredTask, task);
    QTEST(int(EkStoredTaskReader::read(task, -1, kWorld).outcome), "outcome");
}

DORVU_TEST_GUILESS_MAIN(TestStoredTaskReader)
#include "tst_storedtaskreader.moc"
