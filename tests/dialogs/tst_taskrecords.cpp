#include "tests/support/dorvutest.h"
#include "core/engine/bt/ekbtfiles.h"
#include "core/engine/tasks/ektaskidscheme.h"
#include "core/engine/tasks/ektaskrecords.h"
#include "platform/eksecretstore.h"
#include "tests/support/bttestswarm.h"
#include "tests/support/testsandbox.h"
#include "tests/support/testutil.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QtTest>

#include <unistd.h>

namespace {

const QString kOrg = QStringLiteral("Dorvu");
const QString kApp = QStringLiteral("records");

using KeyTable = QList<QPair<QString, QVariant>>;

// The group as the settings file holds it, read back through a reader of its own.
QMap<QString, QString> storedGroup(const QString &taskId)
{
    const QString file = QSettings(kOrg, kApp).fileName();
    QSettings settings(file, QSettings::IniFormat);
    settings.beginGroup(QStringLiteral("DownloadTasks/") + taskId);
    QMap<QString, QString> values;
    for (const QString &key : settings.childKeys()) {
        QVariant value = settings.value(key);
        // Passwords are in the file only protected; the table speaks of what they protect.
        if (key == QLatin1String("URLPassword")) {
            if (!EkSecretStore::isProtected(value.toString()))
                return {};
            value = EkSecretStore::reveal(value.toString());
        } else if (key == QLatin1String("TrackerLoginDetails")) {
            QStringList details = value.toStringList();
            if (details.size() != 2 || !EkSecretStore::isProtected(details.at(1)))
                return {};
            details[1] = EkSecretStore::reveal(details.at(1));
            value = details;
        }
        values.insert(key, value.typeId() == QMetaType::QStringList || !value.isValid()
                               ? value.toStringList().join(QLatin1Char('|'))
                               : value.toString());
    }
    return values;
}

QMap<QString, QString> expected(const KeyTable &table)
{
    QMap<QString, QString> values;
    for (const auto &entry : table)
        values.insert(entry.first, entry.second.typeId() == QMetaType::QStringList
                                       ? entry.second.toStringList().join(QLatin1Char('|'))
                                       : entry.second.toString());
    return values;
}

void storeGroup(const QString &taskId)
{
    QSettings settings(kOrg, kApp);
    settings.setValue(QStringLiteral("DownloadTasks/") + taskId + QStringLiteral("/TaskType"), 3);
}

} // namespace

// New tasks' ids and records: the groups and files that the task gate and the engine read.
class TestTaskRecords : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void idsRiseWithinOneSecond();
    void idNeverNamesStoredData_data();
    void idNeverNamesStoredData();
    void keyTables_data();
    void keyTables();
    void torrentCopyIsByteEqual();
    void torrentFileReadForItsRecord();
    void refusedWriterLeavesNothing_data();
    void refusedWriterLeavesNothing();

private:
    QString m_dataDir;
    QString m_torrent;
};

void TestTaskRecords::initTestCase()
{
    m_dataDir = TestSandbox::instance()->makeDir(QStringLiteral("data"));
    m_torrent = TestSandbox::instance()->makeDir(QStringLiteral("source")) + QStringLiteral("/in.torrent");
    QVERIFY(TestUtil::writeGeneratedFile(m_torrent, 5, 70000));
}

void TestTaskRecords::init()
{
    QSettings(kOrg, kApp).clear();
    QDir(btDownloadsDir(m_dataDir)).removeRecursively();
}

void TestTaskRecords::idsRiseWithinOneSecond()
{
    EkTaskRecords records(kOrg, kApp, m_dataDir);
    const qint64 n = 1800000000;
    records.idScheme().setClock([n] { return n; });
    EkNewHttpFtpTask http;
    http.url = QStringLiteral("http://127.0.0.1/a");
    http.savePathName = QStringLiteral("/tmp/a");
    QCOMPARE(records.addHttpFtpTask(http), QString::number(n));
    QCOMPARE(records.addMagnetTask(QString(40, QLatin1Char('a')), m_dataDir), QString::number(n + 1));
    QCOMPARE(records.addTorrentFileTask(m_torrent, EkNewTorrentFileTask{}), QString::number(n + 2));
    QCOMPARE(records.idScheme().lastTaskId(), n + 2);
    // The clock moves on: the time itself again.
    records.idScheme().setClock([n] { return n + 10; });
    QCOMPARE(records.addHttpFtpTask(http), QString::number(n + 10));
}

void TestTaskRecords::idNeverNamesStoredData_data()
{
    QTest::addColumn<QStringList>("groups");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<qint64>("clock");
    QTest::addColumn<qint64>("id");
    const qint64 n = 1800000000;
    const QString s = QString::number(n);
    QTest::newRow("nothing stored") << QStringList() << QStringList() << n << n;
    QTest::newRow("clock set back, group n stored") << QStringList{s} << QStringList() << n - 3600 << n + 1;
    QTest::newRow("same second, group n stored") << QStringList{s} << QStringList() << n << n + 1;
    QTest::newRow("torrent copy n left behind") << QStringList() << QStringList{s + ".dvubt"} << n << n + 1;
    QTest::newRow("resume file n left behind") << QStringList() << QStringList{s + ".dvubtr"} << n << n + 1;
    QTest::newRow("copies n and n+1 left behind")
        << QStringList() << QStringList{s + ".dvubt", QString::number(n + 1) + ".dvubt"} << n << n + 2;
    QTest::newRow("other names ignored") << QStringList{"abc", "12x"} << QStringList() << n << n;
}

void TestTaskRecords::idNeverNamesStoredData()
{
    QFETCH(QStringList, groups);
    QFETCH(QStringList, files);
    QFETCH(qint64, clock);
    QFETCH(qint64, id);
    for (const QString &group : groups)
        storeGroup(group);
    QDir().mkpath(btDownloadsDir(m_dataDir));
    for (const QString &file : files)
        QVERIFY(TestUtil::writeGeneratedFile(btDownloadsDir(m_dataDir) + QLatin1Char('/') + file, 1, 10));

    EkTaskIdScheme scheme(kOrg, kApp, m_dataDir);
    scheme.setClock([clock] { return clock; });
    QCOMPARE(scheme.next(), QString::number(id));
    // Asking does not issue.
    QCOMPARE(scheme.lastTaskId(), qint64(0));
}

void TestTaskRecords::keyTables_data()
{
    QTest::addColumn<int>("writer");
    QTest::addColumn<int>("variant");
    QTest::newRow("BitTorrent page") << 0 << 0;
    QTest::newRow("BitTorrent page with tracker login") << 0 << 1;
    QTest::newRow("torrent file") << 1 << 0;
    QTest::newRow("torrent file, completed, super-seeding") << 1 << 1;
    QTest::newRow("HTTP/FTP") << 2 << 0;
    QTest::newRow("HTTP/FTP converted to MP4") << 2 << 1;
    QTest::newRow("HTTP/FTP with a login in the address") << 2 << 2;
    QTest::newRow("HTTP/FTP with a login typed apart") << 2 << 3;
    QTest::newRow("magnet") << 3 << 0;
    QTest::newRow("info hash") << 3 << 1;
}

void TestTaskRecords::keyTables()
{
    QFETCH(int, writer);
    QFETCH(int, variant);
    EkTaskRecords records(kOrg, kApp, m_dataDir);
    records.idScheme().setClock([] { return qint64(1800000000); });
    const QString id = QStringLiteral("1800000000");
    const QString copy = btDownloadsDir(m_dataDir) + QStringLiteral("/1800000000.dvubt");
    const QString folder = TestSandbox::instance()->makeDir(QStringLiteral("save-%1-%2").arg(writer).arg(variant));
    KeyTable table;
    QString written;
    if (writer == 0) {
        EkNewBtPageTask task;
        task.size = 12345678901LL;
        task.ignoredFiles = QStringList{"0", "2"};
        task.newSaveFileNames = QStringList{"3:b.avi"};
        task.savePathName = folder + QStringLiteral("/Film");
        task.torrentName = QStringLiteral("Film");
        task.trackerLogin = variant == 1;
        task.trackerLoginDetails = QStringList{"user", "secret"};
        written = records.addBtPageTask(m_torrent, task);
        table = {{"TaskType", 0}, {"Size", 12345678901LL}, {"TorrentInput", copy},
                 {"IgnoredFiles", QStringList{"0", "2"}}, {"NewSaveFileNames", QStringList{"3:b.avi"}},
                 {"SavePathName", task.savePathName}, {"TorrentName", "Film"}, {"TrackerLoginFlag", variant}};
        if (variant == 1)
            table.append({"TrackerLoginDetails", QStringList{"user", "secret"}});
    } else if (writer == 1) {
        EkNewTorrentFileTask task;
        task.size = 70000;
        task.completed = variant == 1;
        task.savePathName = folder + QStringLiteral("/Made");
        task.torrentName = QStringLiteral("Made");
        task.superSeeding = variant;
        written = records.addTorrentFileTask(m_torrent, task);
        table = {{"TaskType", 0}, {"Size", 70000}, {"TorrentInput", copy}, {"IgnoredFiles", QStringList()},
                 {"NewSaveFileNames", QStringList()}, {"SavePathName", task.savePathName}, {"TorrentName", "Made"},
                 {"SuperSeedingFlag", variant}};
        if (variant == 1)
            table.append({"CompletedSize", 70000});
    } else if (writer == 2) {
        EkNewHttpFtpTask task;
        task.url = variant == 2 ? QStringLiteral("https://me:p%40ss@127.0.0.1/file.flv") : QStringLiteral("https://127.0.0.1/file.flv");
        if (variant == 3) {
            task.user = QStringLiteral("me");
            task.password = QStringLiteral("p@ss");
        }
        task.referrer = QStringLiteral("https://127.0.0.1/page");
        task.savePathName = folder + QStringLiteral("/file.flv");
        task.description = QStringLiteral("a film, two lines\nsecond");
        task.mirrorUrls = QStringList{"http://127.0.0.2/file.flv"};
        task.convertType = variant == 1 ? 2 : 0;
        written = records.addHttpFtpTask(task);
        table = {{"TaskType", 3}, {"URL", "https://127.0.0.1/file.flv"}, {"Referer", task.referrer},
                 {"SavePathName", task.savePathName}, {"Description", task.description}, {"MirrorURLs", task.mirrorUrls}};
        if (variant == 1)
            table.append({"ConvertType", 2});
        if (variant >= 2)
            table.append({{"URLUser", "me"}, {"URLPassword", "p@ss"}});
    } else {
        const QString hash = QStringLiteral("0123456789abcdef0123456789ABCDEF01234567");
        const QString link = variant == 0 ? "magnet:?xt=urn:btih:" + hash + "&dn=Some%20Film" : hash;
        const QString name = variant == 0 ? QStringLiteral("Some Film") : id;
        written = records.addMagnetTask(link, folder);
        table = {{"TaskType", 2}, {"Size", 1}, {"TorrentInput", link}, {"IgnoredFiles", QStringList()},
                 {"NewSaveFileNames", QStringList()}, {"SavePathName", folder + QLatin1Char('/') + name},
                 {"TorrentName", name}};
    }
    QCOMPARE(written, id);
    QCOMPARE(storedGroup(id), expected(table));
    QCOMPARE(QFile::exists(copy), writer < 2);
}

void TestTaskRecords::torrentCopyIsByteEqual()
{
    EkTaskRecords records(kOrg, kApp, m_dataDir);
    const QString id = records.addBtPageTask(m_torrent, EkNewBtPageTask{});
    QVERIFY(!id.isEmpty());
    QFile source(m_torrent);
    QFile copy(records.torrentCopyPath(id));
    QVERIFY(source.open(QIODevice::ReadOnly));
    QVERIFY(copy.open(QIODevice::ReadOnly));
    QCOMPARE(copy.readAll(), source.readAll());
}

void TestTaskRecords::torrentFileReadForItsRecord()
{
    const QString seedDir = TestSandbox::instance()->makeDir(QStringLiteral("made"));
    const BtTest::MadeTorrent made = BtTest::makeSingleFileTorrent(seedDir, QStringLiteral("clip.bin"), 3, 100000);
    const QString torrentPath = seedDir + QStringLiteral("/clip.torrent");
    QFile file(torrentPath);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(made.bytes);
    file.close();

    EkTaskRecords records(kOrg, kApp, m_dataDir);
    const QString id = records.addTorrentFile(torrentPath, seedDir, true, 1);
    QVERIFY2(!id.isEmpty(), qPrintable(records.error()));
    const std::optional<EkStoredTask> task = EkTaskStore(kOrg, kApp).read(id);
    QVERIFY(task);
    QCOMPARE(task->taskType, std::optional<int>(0));
    QCOMPARE(task->size, std::optional<qint64>(100000));
    QCOMPARE(task->completedSize, qint64(100000));
    QCOMPARE(task->torrentName, QStringLiteral("clip.bin"));
    QCOMPARE(task->savePath, seedDir + QStringLiteral("/clip.bin"));
    QCOMPARE(task->superSeeding, 1);

    // The library writes a torrent's content under the torrent's own name, characters that names
    // from servers lose included: the save path is where the content lies, here the file seeded.
    const BtTest::MadeTorrent shot = BtTest::makeSingleFileTorrent(seedDir, QStringLiteral("Shot 10:00?.png"), 4, 5000);
    const QString shotTorrent = seedDir + QStringLiteral("/shot.torrent");
    QFile shotFile(shotTorrent);
    QVERIFY(shotFile.open(QIODevice::WriteOnly) && shotFile.write(shot.bytes) == shot.bytes.size());
    shotFile.close();
    const QString shotId = records.addTorrentFile(shotTorrent, seedDir, true, 0);
    QVERIFY2(!shotId.isEmpty(), qPrintable(records.error()));
    const std::optional<EkStoredTask> shotTask = EkTaskStore(kOrg, kApp).read(shotId);
    QVERIFY(shotTask);
    QCOMPARE(shotTask->torrentName, QStringLiteral("Shot 10:00?.png"));
    QCOMPARE(shotTask->savePath, seedDir + QStringLiteral("/Shot 10:00?.png"));
    QVERIFY(QFileInfo(shotTask->savePath).isFile());
    EkTaskStore(kOrg, kApp).remove(shotId);

    // Not a torrent: refused, nothing stored.
    const QString before = records.idScheme().next();
    QVERIFY(records.addTorrentFile(seedDir + QStringLiteral("/clip.bin"), seedDir, false, 0).isEmpty());
    QCOMPARE(EkTaskStore(kOrg, kApp).taskIds(), QStringList{id});
    QCOMPARE(records.idScheme().next(), before);
}

void TestTaskRecords::refusedWriterLeavesNothing_data()
{
    QTest::addColumn<int>("fault");
    QTest::newRow("torrent file missing") << 0;
    QTest::newRow("downloads folder not writable") << 1;
    QTest::newRow("magnet save path leaves the folder") << 2;
}

void TestTaskRecords::refusedWriterLeavesNothing()
{
    QFETCH(int, fault);
    if (fault == 1 && ::geteuid() == 0)
        QSKIP("root writes into read-only folders");
    EkTaskRecords records(kOrg, kApp, m_dataDir);
    records.idScheme().setClock([] { return qint64(1800000000); });
    // An earlier task's copy under the id that comes next must not be named by the refused task.
    QString id;
    if (fault == 0) {
        id = records.addBtPageTask(m_dataDir + QStringLiteral("/missing.torrent"), EkNewBtPageTask{});
    } else if (fault == 1) {
        QDir().mkpath(btDownloadsDir(m_dataDir));
        QFile::setPermissions(btDownloadsDir(m_dataDir), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        id = records.addTorrentFileTask(m_torrent, EkNewTorrentFileTask{});
        QFile::setPermissions(btDownloadsDir(m_dataDir),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    } else {
        id = records.addMagnetTask(QString(40, QLatin1Char('c')), QString());
    }
    QVERIFY(id.isEmpty());
    QVERIFY(!records.error().isEmpty());
    QVERIFY(EkTaskStore(kOrg, kApp).taskIds().isEmpty());
    QCOMPARE(records.idScheme().lastTaskId(), qint64(0));
    QVERIFY(!QFile::exists(records.torrentCopyPath(QStringLiteral("1800000000"))));
}

DORVU_TEST_GUILESS_MAIN(TestTaskRecords)
#include "tst_taskrecords.moc"
