/*
 * Runs EkTaskLoader over a real settings store and real files, while FakeHost takes the place of
 * the window and the engine and records what they are told. A test stores task records first and
 * then calls loadDownloadTasks(), the start-up path that posts start commands, or addNewTask(),
 * which adds one task and posts none. Results are read from the table rows, the host's records,
 * the store and the disk. init() empties the store and makes new folders before each test function
 * and data row, so no row sees records of another. Two tests reach further: one looks up hashes in
 * a real libtorrent session, and one joins the loader to EkTaskCommands.
 */
#include "tests/support/dorvutest.h"
#include "core/engine/bt/ekbtsession.h"
#include "tests/support/testutil.h"
#include "widgets/ekdesktoputilities.h"
#include "core/engine/tasks/ekpolicingcommand.h"
#include "core/engine/tasks/ektaskstore.h"
#include "core/engine/ekdvumanager.h"
#include "tasks/ektaskcommands.h"
#include "tasks/ektaskloader.h"
#include "core/engine/tasks/ektaskstate.h"
#include "core/supervisor/ekstoredtaskreader.h"
#include "tasks/ektasktable.h"

#include <iterator>
#include <vector>

#include <libtorrent/bencode.hpp>
#include <libtorrent/create_torrent.hpp>
#include <libtorrent/file_storage.hpp>
#include <libtorrent/session.hpp>
#include <libtorrent/settings_pack.hpp>
#include <libtorrent/torrent_info.hpp>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QProgressBar>
#include <QSet>
#include <QSettings>
#include <QTableWidget>

namespace {

// The window and engine side of the gate, recorded.
class FakeHost : public EkTaskLoaderHost
{
public:
    // Repeated calls leave a single "session" event, so its place in events shows when the session
    // was first asked for.
    void createSession() override
    {
        if (!sessionCreated)
            events << QStringLiteral("session");
        sessionCreated = true;
    }
    // Answers false while there is no session, whatever heldHashes holds.
    // duplicateTorrentInSession() depends on this.
    bool sessionHasTorrent(const QByteArray &infoHash) override
    {
        return sessionCreated && heldHashes.contains(infoHash);
    }
    // Commands and the session go into the same list, which makes their relative order testable:
    // code 9 for task 1000000001 is recorded as "post 9 1000000001".
    void postCommand(const EkPolicingCommand &command) override
    {
        commands << command;
        events << QStringLiteral("post %1 %2").arg(command.code).arg(command.taskId);
    }
    void showMessage(const QString &text) override { messages << text; }

    // Tests may also set this directly, which makes a session exist without a "session" event.
    bool sessionCreated = false;
    // Holds raw 20-byte hashes as makeTorrent() returns them, not hex text.
    QSet<QByteArray> heldHashes;
    QList<EkPolicingCommand> commands;
    QStringList events;
    QStringList messages;
};

// A v1 torrent of one file, bencoded; its info hash in *hash.
QByteArray makeTorrent(const QString &name, qint64 size, QByteArray *hash = nullptr)
{
    // Name and size decide the info hash, so two calls with the same values describe the same
    // torrent. That lets a test build a magnet link for a torrent whose bytes it throws away.
    libtorrent::file_storage files;
    files.add_file(name.toStdString(), size);
    libtorrent::create_torrent torrent(files, 16384, libtorrent::create_torrent::v1_only);
    // The create_torrent constructor sets the piece length and count in files, so this loop must
    // follow it. 100000 bytes in pieces of 16384 make 7 pieces. All get the same 20-byte filler
    // hash, as no content is ever checked against it.
    for (libtorrent::piece_index_t i(0); i < files.end_piece(); ++i)
        torrent.set_hash(i, libtorrent::sha1_hash("0123456789abcdefghij"));
    std::vector<char> bytes;
    libtorrent::bencode(std::back_inserter(bytes), torrent.generate());
    const QByteArray out(bytes.data(), qsizetype(bytes.size()));
    if (hash) {
        // The finished bytes are parsed again to get the hash, so it is the one a reader of the
        // file will compute.
        const libtorrent::torrent_info info(libtorrent::span<char const>(bytes.data(), qsizetype(bytes.size())),
                                            libtorrent::from_span);
        const libtorrent::sha1_hash h = info.info_hashes().v1;
        *hash = QByteArray(h.data(), int(h.size()));
    }
    return out;
}

// Creates missing parent folders and replaces an existing file. A short write counts as failure,
// so a truncated input cannot pass unnoticed.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Null images are refused first, because two missing images would otherwise compare as equal. Both
// sides are converted to one format, since QImage treats different formats as different images.
bool sameImage(const QIcon &icon, const QPixmap &expected)
{
    return !icon.isNull() && !expected.isNull()
        && icon.pixmap(expected.size()).toImage().convertToFormat(QImage::Format_ARGB32)
        == expected.toImage().convertToFormat(QImage::Format_ARGB32);
}

// The helpers below and the loader are given the same two names, so they work on the same store.
const QString kOrg = QStringLiteral("Dorvu");
const QString kApp = QStringLiteral("dorvu");

// The old record is removed first, so a key left out of values is really absent and not left over
// from an earlier call. The QSettings object ends with the function and writes its changes out
// before the loader reads.
void storeTask(const QString &id, const QVariantMap &values)
{
    QSettings settings(kOrg, kApp);
    settings.beginGroup(QStringLiteral("DownloadTasks"));
    settings.remove(id);
    settings.beginGroup(id);
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        settings.setValue(it.key(), it.value());
}

// Opens the store anew for each call. A missing key gives an invalid QVariant, which reads as 0 or
// as empty text.
QVariant storedValue(const QString &id, const QString &key)
{
    QSettings settings(kOrg, kApp);
    return settings.value(QStringLiteral("DownloadTasks/") + id + QLatin1Char('/') + key);
}

QStringList storedIds()
{
    QSettings settings(kOrg, kApp);
    settings.beginGroup(QStringLiteral("DownloadTasks"));
    return settings.childGroups();
}

void clearStore()
{
    QSettings settings(kOrg, kApp);
    settings.clear();
}

// One row as the table shows it: texts of columns 0, 1, 2, 4 to 11, the state code, the bar.
struct ShownRow
{
    QString id;
    int state;
    QString status;
    QString name;
    QString size;
    QString type;
    // 0 stands for a busy bar without a percentage; barValue is then not compared.
    int barMaximum;
    int barValue;
};

} // namespace

class TestTaskLoader : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startUpLoadsTheStoredTasks();
    void validation_data();
    void validation();
    void seedingTorrentWithoutStartUpShowsLoading();
    void creationTimeWrittenOnce();
    void duplicateTorrentInSession();
    void sessionLookup();
    void removeTaskDataStaysInItsFolder_data();
    void removeTaskDataStaysInItsFolder();
    void removeNonexistentTasks();
    void heldTaskStartsWhenFolderIsBack();

private:
    QString m_root;
    QString m_dataDir;
    QString m_saveDir;
    QTableWidget *m_table = nullptr;
    EkTaskTable *m_rows = nullptr;
    FakeHost *m_host = nullptr;
    EkTaskLoader *m_loader = nullptr;
};

void TestTaskLoader::init()
{
    clearStore();
    // Static, so the number goes on rising between calls and each test function and data row gets
    // a folder of its own. Files from one validation row cannot make a later row pass.
    static int round = 0;
    m_root = TestSandbox::instance()->makeDir(QStringLiteral("loader%1").arg(++round));
    m_dataDir = m_root + QStringLiteral("/data");
    m_saveDir = m_root + QStringLiteral("/save");
    QVERIFY(QDir().mkpath(m_dataDir + QStringLiteral("/downloads")));
    QVERIFY(QDir().mkpath(m_saveDir));
    m_table = new QTableWidget(0, EkTaskTable::kColumnCount);
    m_rows = new EkTaskTable(m_table, nullptr);
    m_host = new FakeHost;
    m_loader = new EkTaskLoader(m_rows, m_host, kOrg, kApp, m_dataDir);
}

// Runs after a failed check too, as a failing QVERIFY or QCOMPARE just returns from the test
// function. The loader goes first because it was built with pointers to the other objects.
void TestTaskLoader::cleanup()
{
    delete m_loader;
    delete m_host;
    delete m_table;
}

// Stores 19 tasks that cover the kept, changed and refused cases, loads them in one start-up run
// and compares the whole outcome. One run is needed because the order of commands and messages
// across tasks is part of what is checked.
void TestTaskLoader::startUpLoadsTheStoredTasks()
{
    const QString downloads = m_dataDir + QStringLiteral("/downloads/");
    // Gives the two files a task owns in the downloads folder: 1000000006.dvubt for the torrent
    // copy and 1000000006.dvubtr for the resume data.
    const auto copyOf = [&](const QString &id) { return downloads + id + QStringLiteral(".dvubt"); };
    const auto resumeOf = [&](const QString &id) { return downloads + id + QStringLiteral(".dvubtr"); };
    const QString save = m_saveDir + QLatin1Char('/');
    // Not created, so tasks saving below it look like tasks on a disk that is not mounted.
    const QString gone = m_root + QStringLiteral("/unmounted/disk/");

    // A torrent the user opened lies outside the data folder; a rejected task never takes it along.
    const QString usersTorrent = m_root + QStringLiteral("/mine.torrent");
    QVERIFY(writeFile(usersTorrent, makeTorrent(QStringLiteral("mine.bin"), 100000)));
    QByteArray magnetHash;
    // Only the hash is wanted here; the torrent bytes are dropped.
    makeTorrent(QStringLiteral("magnet.bin"), 50000, &magnetHash);

    QVERIFY(writeFile(copyOf("1000000006"), makeTorrent(QStringLiteral("seeded"), 200000)));
    QVERIFY(writeFile(resumeOf("1000000006"), "d4:testi1ee"));
    QVERIFY(writeFile(copyOf("1000000007"), makeTorrent(QStringLiteral("album"), 300000)));
    QVERIFY(writeFile(copyOf("1000000010"), makeTorrent(QStringLiteral("untyped"), 1000)));
    QVERIFY(writeFile(resumeOf("1000000010"), "d4:testi1ee"));
    // This task has resume data but no torrent copy. Its refusal has to remove the file that is
    // there and cope with the one that is not.
    QVERIFY(writeFile(resumeOf("1000000013"), "d4:testi1ee"));
    QVERIFY(writeFile(copyOf("1000000017"), "this is no torrent"));
    QVERIFY(writeFile(copyOf("1000000019"), makeTorrent(QStringLiteral("away"), 1000)));
    // Task 1000000004 finds its finished file here, while the file of 1000000005 is left out on
    // purpose. The album folder below does the same for a completed torrent.
    QVERIFY(writeFile(save + QStringLiteral("done.iso"), QByteArray(5000, 'x')));
    QVERIFY(QDir().mkpath(save + QStringLiteral("album")));

    // Builds a record with TaskType 3. The scheme of the URL decides what the type column shows.
    const auto http = [](const QString &path, int state, qint64 size, qint64 completed, const QString &url) {
        return QVariantMap{{"TaskType", 3}, {"State", state}, {"SavePathName", path}, {"Size", size},
                           {"CompletedSize", completed}, {"URL", url}, {"CreationTime", "Mon Jan 1 10:00:00 2024"}};
    };
    // Builds a torrent record. Type 0 points input at a torrent copy, type 2 at a magnet link or a
    // bare info hash.
    const auto bt = [](int type, const QString &input, const QString &path, const QString &name, int state,
                       qint64 size, qint64 completed) {
        return QVariantMap{{"TaskType", type}, {"State", state}, {"SavePathName", path}, {"TorrentInput", input},
                           {"TorrentName", name}, {"Size", size}, {"CompletedSize", completed},
                           {"CreationTime", "Mon Jan 1 10:00:00 2024"}};
    };
    storeTask("1000000001", http(save + "file.zip", 1, 1000, 0, "http://127.0.0.1/file.zip"));
    storeTask("1000000002", http(save + "half.bin", 3, 1000, 500, "HtTpS://127.0.0.1/half.bin"));
    storeTask("1000000003", http(save + "stopped.tar", 4, 2048, 1024, "ftp://127.0.0.1/stopped.tar"));
    // Size is 0, so the shown size has to come from CompletedSize: 5000 / 1024 gives 4.88 KB.
    storeTask("1000000004", http(save + "done.iso", 6, 0, 5000, "http://127.0.0.1/done.iso"));
    storeTask("1000000005", http(save + "deleted.iso", 6, 5000, 5000, "http://127.0.0.1/deleted.iso"));
    storeTask("1000000006", bt(0, copyOf("1000000006"), save + "seeded", "seeded", 7, 200000, 200000));
    storeTask("1000000007", bt(0, copyOf("1000000007"), save + "album", "album", 6, 300000, 300000));
    storeTask("1000000008",
              bt(2, "magnet:?xt=urn:btih:" + TestUtil::base32(magnetHash) + "&dn=magnet.bin", save + "magnet.bin",
                 "magnet.bin", 1, 1, 0));
    // The input is a bare info hash of 40 hex digits, and the name carries markup that must reach
    // the table as text. Its stored state 9 is kept, yet the task still gets a start command.
    storeTask("1000000009", bt(2, QString::fromLatin1(QByteArray(20, '\x5a').toHex()), save + "hash",
                               "<b>hash</b>", 9, 0, 0));
    // Has neither TaskType nor TorrentName, and its input is the user's own torrent. Refusing it
    // has to delete the copy and resume data under its id, but not mine.torrent.
    storeTask("1000000010", {{"State", 1}, {"SavePathName", save + "untyped"}, {"TorrentInput", usersTorrent}});
    storeTask("1000000011", bt(1, usersTorrent, save + "typeone", "typeone", 3, 1000, 0));
    // Has the save path of task 1000000001 but another URL. It is refused, because the path and
    // not the URL makes a task a duplicate.
    storeTask("1000000012", http(save + "file.zip", 3, 1000, 0, "http://127.0.0.1/again/file.zip"));
    storeTask("1000000013", bt(0, downloads + "1000000013.dvubt", save + "nocopy", "nocopy", 3, 1000, 0));
    storeTask("1000000014", http(save + "gopher.txt", 3, 1000, 0, "gopher://127.0.0.1/x"));
    // The missing folder makes the row Failed, but the record must keep State 1 and its 250000
    // bytes so that the download can go on later.
    storeTask("1000000015", http(gone + "movie.mkv", 1, 1000000, 250000, "http://127.0.0.1/movie.mkv"));
    storeTask("1000000016", bt(2, "magnet:?xt=urn:BTIH:" + QString::fromLatin1(magnetHash.toHex()), save + "caps",
                               "caps", 3, 1, 0));
    storeTask("1000000017", bt(0, copyOf("1000000017"), save + "broken", "broken", 3, 1000, 0));
    // The hash is valid but TorrentName is empty; the task is refused without a message.
    storeTask("1000000018", bt(2, QString::fromLatin1(QByteArray(20, '\x11').toHex()), save + "noname", "", 8, 1, 0));
    storeTask("1000000019", bt(0, copyOf("1000000019"), gone + "away", "away", 7, 1000, 10));

    m_loader->loadDownloadTasks();

    // Lists the 11 tasks that remain of 19, in store order. Shown and stored states differ on
    // purpose: HTTP tasks stored as 1 or 3 show 0, while torrents stored as 7 or 1 come back as 3.
    // The bar of 1000000015 stands at 25, from 250000 of 1000000 bytes.
    const QList<ShownRow> expected = {
        {"1000000001", 0, "Loading", "file.zip", "0.98 KB", "HTTP", 0, 0},
        {"1000000002", 0, "Loading", "half.bin", "0.98 KB", "HTTPS", 100, 50},
        {"1000000003", 4, "Stopped", "stopped.tar", "2.00 KB", "FTP", 100, 50},
        {"1000000004", 6, "Completed", "done.iso", "4.88 KB", "HTTP", 100, 100},
        {"1000000005", 14, "Not exist", "deleted.iso", "4.88 KB", "HTTP", 100, 100},
        {"1000000006", 3, "Paused", "seeded", "195.31 KB", "BT", 100, 100},
        {"1000000007", 6, "Completed", "album", "292.97 KB", "BT", 100, 100},
        {"1000000008", 3, "Paused", "magnet.bin", "0.00 KB", "BT", 100, 0},
        {"1000000009", 9, "Failed", "<b>hash</b>", "0.00 KB", "BT", 100, 0},
        {"1000000015", 9, "Failed", "movie.mkv", "976.56 KB", "HTTP", 100, 25},
        {"1000000019", 9, "Failed", "away", "0.98 KB", "BT", 100, 1},
    };
    QCOMPARE(m_table->rowCount(), expected.size());
    for (int row = 0; row < expected.size(); ++row) {
        const ShownRow &want = expected.at(row);
        // QCOMPARE does not name the table row by itself, so the row and id are passed to the
        // QVERIFY2 checks.
        const QString where = QStringLiteral("row %1 (%2)").arg(row).arg(want.id);
        QVERIFY2(m_rows->rowTaskId(row) == want.id, qPrintable(where));
        QCOMPARE(m_rows->rowState(row), want.state);
        QCOMPARE(m_table->item(row, 0)->text(), want.status);
        QCOMPARE(m_table->item(row, 0)->toolTip(), want.status);
        QString icon;
        QVERIFY(EkTaskTable::stateLook(want.state, nullptr, &icon));
        QVERIFY2(sameImage(m_table->item(row, 0)->icon(), QPixmap(icon)), qPrintable(where));
        QCOMPARE(m_table->item(row, 1)->text(), want.name);
        const QString key = storedValue(want.id, "SavePathName").toString();
        QCOMPARE(m_rows->rowKey(row), QDir::toNativeSeparators(key));
        // A torrent whose path has no suffix, such as "seeded", is expected to have the folder
        // icon. "magnet.bin" is a torrent too but gets the icon for its suffix.
        const bool btFolder = want.type == "BT" && QFileInfo(key).suffix().isEmpty();
        const QString suffix = btFolder ? QString() : QFileInfo(key).suffix();
        QVERIFY2(sameImage(m_table->item(row, 1)->icon(), EkUtilities::fileTypeIcon(suffix, btFolder ? 1 : 0)),
                 qPrintable(where));
        QCOMPARE(m_table->item(row, 2)->text(), want.size);
        const QProgressBar *bar = m_rows->progressBar(row);
        QCOMPARE(bar->maximum(), want.barMaximum);
        // A busy bar has no meaningful value, so the check applies to rows with a maximum.
        if (want.barMaximum)
            QCOMPARE(bar->value(), want.barValue);
        QCOMPARE(m_table->item(row, 4)->text(), QStringLiteral("0 B/s"));
        QCOMPARE(m_table->item(row, 5)->text(), QStringLiteral("0 B/s"));
        QCOMPARE(m_table->item(row, 6)->text(), QStringLiteral("0/0"));
        QCOMPARE(m_table->item(row, 7)->text(), want.type);
        QCOMPARE(m_table->item(row, 8)->text(), QStringLiteral("-"));
        QCOMPARE(m_table->item(row, 9)->text(), QStringLiteral("-"));
        QCOMPARE(m_table->item(row, 10)->text(), QStringLiteral("0 s"));
        QCOMPARE(m_table->item(row, 11)->text(), QStringLiteral("Mon Jan 1 10:00:00 2024"));
    }

    // One start command per task that is neither completed nor waiting for its folder, in the
    // order of the store; the session comes before the first torrent, HTTP/FTP tasks before it.
    QCOMPARE(m_host->events, (QStringList{"post 9 1000000001", "post 9 1000000002", "post 9 1000000003", "session",
                                          "post 9 1000000006", "post 9 1000000008", "post 9 1000000009"}));
    // A start command names its task by taskId, so its keys must stay empty.
    for (const EkPolicingCommand &command : std::as_const(m_host->commands))
        QVERIFY(command.keys.isEmpty());

    // Four of the eight refused tasks report a reason, in store order: 1000000012, 1000000014,
    // 1000000016 and 1000000017. The others, such as the one without a name, go silently.
    QCOMPARE(m_host->messages,
             (QStringList{"A task with the same path already exists. This task cannot be added.",
                          "It is an incorrect URL. Please try another one.",
                          "Invalid Magnet Link. Please try another one.",
                          "It is NOT a valid Torrent file. Please choose another one."}));

    // Rejected tasks are gone with their own files; the tasks kept keep theirs, and nothing outside goes.
    QCOMPARE(storedIds(), (QStringList{"1000000001", "1000000002", "1000000003", "1000000004", "1000000005",
                                       "1000000006", "1000000007", "1000000008", "1000000009", "1000000015",
                                       "1000000019"}));
    // Both files are checked for each id, although 1000000013 had no copy and 1000000017 no resume
    // data.
    for (const char *id : {"1000000010", "1000000013", "1000000017"}) {
        QVERIFY(!QFile::exists(copyOf(id)));
        QVERIFY(!QFile::exists(resumeOf(id)));
    }
    QVERIFY(QFile::exists(usersTorrent));
    QVERIFY(QFile::exists(copyOf("1000000006")));
    QVERIFY(QFile::exists(resumeOf("1000000006")));
    QVERIFY(QFile::exists(copyOf("1000000019")));
    QVERIFY(QFileInfo(m_saveDir).isDir());

    // A seeding torrent comes back paused, and stays so in the store; a kept task keeps its state.
    QCOMPARE(storedValue("1000000006", "State").toInt(), 3);
    // The magnet task was stored as 1, so the pause reaches the store for a downloading torrent as
    // well. The HTTP task below keeps its 1.
    QCOMPARE(storedValue("1000000008", "State").toInt(), 3);
    QCOMPARE(storedValue("1000000001", "State").toInt(), 1);
    QCOMPARE(storedValue("1000000005", "State").toInt(), 6);
    QCOMPARE(storedValue("1000000015", "State").toInt(), 1);
    QCOMPARE(storedValue("1000000015", "CompletedSize").toLongLong(), 250000);

    // Markup in a name stays text.
    QCOMPARE(m_table->item(8, 1)->toolTip().contains(QLatin1String("<b>")), false);
}

// The words SAVE, TORRENT and BROKEN stand for paths that validation() fills in, since the folders
// differ for each row. In refused rows the columns after message are fillers that are not
// compared.
void TestTaskLoader::validation_data()
{
    QTest::addColumn<QVariantMap>("stored");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("size");
    QTest::addColumn<int>("percent");

    // Digits above 9 appear in both cases, so an accepted row shows that either case is read.
    const QString hex = QStringLiteral("0123456789abcdef0123456789ABCDEF01234567");
    // Serves magnet links and bare hashes alike. Size 1 makes accepted rows show 0.00 KB.
    const auto magnet = [](const QString &input) {
        return QVariantMap{{"TaskType", 2}, {"TorrentInput", input}, {"SavePathName", "SAVE/m"},
                           {"TorrentName", "m"}, {"State", 3}, {"Size", 1}};
    };
    // The default state 3 is shown as 0 for HTTP tasks, which is why accepted rows using it expect
    // state 0.
    const auto http = [](const QString &url, int state = 3, qint64 size = 1000, qint64 completed = 0) {
        return QVariantMap{{"TaskType", 3}, {"URL", url}, {"SavePathName", "SAVE/f.bin"}, {"State", state},
                           {"Size", size}, {"CompletedSize", completed}};
    };
    const QString badMagnet = QStringLiteral("Invalid Magnet Link. Please try another one.");
    const QString badUrl = QStringLiteral("It is an incorrect URL. Please try another one.");

    QTest::newRow("magnet, capital scheme") << magnet("MAGNET:?xt=urn:btih:" + hex) << true << "" << 3 << "BT" << "0.00 KB" << 0;
    // The xt parameter may follow others, provided an "&" separates it, and the sha1 prefix is
    // taken like btih.
    QTest::newRow("magnet, sha1 prefix") << magnet("magnet:?dn=x&xt=urn:sha1:" + hex) << true << "" << 3 << "BT" << "0.00 KB" << 0;
    QTest::newRow("magnet, base32") << magnet("magnet:?xt=urn:btih:" + TestUtil::base32(QByteArray(20, 'q'))) << true << "" << 3 << "BT" << "0.00 KB" << 0;
    // Capitals are accepted in the scheme but not in the urn part, although the hash itself is
    // valid.
    QTest::newRow("magnet, capital urn") << magnet("magnet:?xt=urn:BTIH:" + hex) << false << badMagnet << 0 << "" << "" << 0;
    QTest::newRow("magnet, no xt") << magnet("magnet:?dn=something&tr=x") << false << badMagnet << 0 << "" << "" << 0;
    // Here "xt=" is just part of the dn value, since no "&" comes before it. A plain text search
    // would accept the link by mistake.
    QTest::newRow("magnet, xt not first, no &") << magnet("magnet:?dn=somethingxt=urn:btih:" + hex) << false << badMagnet << 0 << "" << "" << 0;
    // The length of 40 is right but "z" is no hex digit, so checking the length alone would not be
    // enough.
    QTest::newRow("magnet, hash not hex") << magnet("magnet:?xt=urn:btih:" + QString(40, 'z')) << false << badMagnet << 0 << "" << "" << 0;
    QTest::newRow("magnet, short base32") << magnet("magnet:?xt=urn:btih:ABCDEFGH") << false << badMagnet << 0 << "" << "" << 0;
    // 32 characters is the right length, but the base32 alphabet has no 0.
    QTest::newRow("magnet, base32 with 0") << magnet("magnet:?xt=urn:btih:" + QString(32, '0')) << false << badMagnet << 0 << "" << "" << 0;
    QTest::newRow("info hash") << magnet(hex) << true << "" << 3 << "BT" << "0.00 KB" << 0;
    // Input is not trimmed: one blank makes 41 characters and the hash is refused.
    QTest::newRow("info hash, trailing blank") << magnet(hex + " ") << false << "This is an invalid Info Hash. Please try another one." << 0 << "" << "" << 0;
    QTest::newRow("info hash, trailing newline") << magnet(hex + "\n") << false << "This is an invalid Info Hash. Please try another one." << 0 << "" << "" << 0;
    // The text stops before the hash and is 19 characters long. It has a message of its own, while
    // 39 hex digits in a later row are reported as an invalid Info Hash.
    QTest::newRow("19 characters") << magnet("magnet:?xt=urn:btih") << false << "It is an invalid Torrent link. Please try another one." << 0 << "" << "" << 0;
    QTest::newRow("http") << http("http://127.0.0.1/f") << true << "" << 0 << "HTTP" << "0.98 KB" << 0;
    // The letter after "http" does not matter: the URL is accepted and shown as HTTP.
    QTest::newRow("http and a letter") << http("httpx://127.0.0.1/f") << true << "" << 0 << "HTTP" << "0.98 KB" << 0;
    // 999 of 1000 bytes is 99.9 percent and is cut to 99, so an unfinished task does not show 100.
    QTest::newRow("https mixed case") << http("hTTpS://127.0.0.1/f", 1, 1000, 999) << true << "" << 0 << "HTTPS" << "0.98 KB" << 99;
    QTest::newRow("ftp") << http("FTP://127.0.0.1/f", 4) << true << "" << 4 << "FTP" << "0.98 KB" << 0;
    QTest::newRow("url of 7 characters") << http("http://") << false << badUrl << 0 << "" << "" << 0;
    QTest::newRow("file url") << http("file:///etc/passwd") << false << badUrl << 0 << "" << "" << 0;
    QTest::newRow("completed, Size 0") << http("http://127.0.0.1/f", 6, 0, 5000) << true << "" << 6 << "HTTP" << "4.88 KB" << 100;
    // 98 of 99 bytes is expected to give 0 and not 98. The size is rounded: 99 / 1024 is 0.097,
    // shown as 0.10 KB.
    QTest::newRow("total of 99 bytes") << http("http://127.0.0.1/f", 9, 99, 98) << true << "" << 9 << "HTTP" << "0.10 KB" << 0;
    QTest::newRow("no save path") << QVariantMap{{"TaskType", 3}, {"URL", "http://127.0.0.1/f"}, {"State", 3}} << false << "" << 0 << "" << "" << 0;
    // A new task with a missing save folder is refused without a message, whereas start-up keeps
    // such a task and shows it as Failed.
    QTest::newRow("save folder missing") << QVariantMap{{"TaskType", 3}, {"URL", "http://127.0.0.1/f"}, {"SavePathName", "SAVE/none/f"}} << false << "" << 0 << "" << "" << 0;
    QTest::newRow("type 1") << QVariantMap{{"TaskType", 1}, {"SavePathName", "SAVE/f"}} << false << "" << 0 << "" << "" << 0;
    // A record without TaskType is not taken for a download just because it has a URL. Without a
    // type but with a torrent copy, as in a later row, it is accepted.
    QTest::newRow("no type") << QVariantMap{{"SavePathName", "SAVE/f"}, {"URL", "http://127.0.0.1/f"}} << false << "" << 0 << "" << "" << 0;
    QTest::newRow("torrent copy missing") << QVariantMap{{"TaskType", 0}, {"TorrentInput", "SAVE/none.dvubt"}, {"SavePathName", "SAVE/t"}, {"TorrentName", "t"}} << false << "" << 0 << "" << "" << 0;
    // Where the gate and the supervisor once read a record by different rules.
    const auto copy = [](const QString &input) {
        return QVariantMap{{"TaskType", 0}, {"TorrentInput", input}, {"SavePathName", "SAVE/t"}, {"TorrentName", "t"},
                           {"State", 3}, {"Size", 5000}};
    };
    QTest::newRow("torrent copy") << copy("TORRENT") << true << "" << 3 << "BT" << "4.88 KB" << 0;
    QTest::newRow("torrent copy, no type") << QVariantMap{{"TorrentInput", "TORRENT"}, {"SavePathName", "SAVE/t"}, {"TorrentName", "t"}, {"State", 3}, {"Size", 5000}} << true << "" << 3 << "BT" << "4.88 KB" << 0;
    QTest::newRow("torrent copy, not a torrent") << copy("BROKEN") << false << "It is NOT a valid Torrent file. Please choose another one." << 0 << "" << "" << 0;
    QTest::newRow("torrent copy, no name") << QVariantMap{{"TaskType", 0}, {"TorrentInput", "TORRENT"}, {"SavePathName", "SAVE/t"}, {"State", 3}} << false << "" << 0 << "" << "" << 0;
    QTest::newRow("torrent copy, save folder missing") << QVariantMap{{"TaskType", 0}, {"TorrentInput", "TORRENT"}, {"SavePathName", "SAVE/none/t"}, {"TorrentName", "t"}} << false << "" << 0 << "" << "" << 0;
    QTest::newRow("magnet, no name") << QVariantMap{{"TaskType", 2}, {"TorrentInput", "magnet:?xt=urn:btih:" + hex}, {"SavePathName", "SAVE/m"}} << false << "" << 0 << "" << "" << 0;
    QTest::newRow("magnet, no save path") << QVariantMap{{"TaskType", 2}, {"TorrentInput", "magnet:?xt=urn:btih:" + hex}, {"TorrentName", "m"}} << false << "" << 0 << "" << "" << 0;
    QTest::newRow("magnet, other urn") << magnet("magnet:?xt=urn:ed2k:" + hex) << false << badMagnet << 0 << "" << "" << 0;
    QTest::newRow("info hash, 39 digits") << magnet(hex.left(39)) << false << "This is an invalid Info Hash. Please try another one." << 0 << "" << "" << 0;
    QTest::newRow("http, no URL") << http("") << false << badUrl << 0 << "" << "" << 0;
}

// Stores one record and puts it to both readers, EkStoredTaskReader and the loader. A row passes
// only if both give the same verdict, so a rule changed on one side has to be changed on the
// other.
void TestTaskLoader::validation()
{
    QFETCH(QVariantMap, stored);
    QFETCH(bool, accepted);
    QFETCH(QString, message);
    QFETCH(int, state);
    QFETCH(QString, type);
    QFETCH(QString, size);
    QFETCH(int, percent);

    const QString torrent = m_dataDir + QStringLiteral("/downloads/1700000000.dvubt");
    QVERIFY(writeFile(torrent, makeTorrent(QStringLiteral("t"), 5000)));
    const QString broken = m_dataDir + QStringLiteral("/downloads/broken.dvubt");
    // Well-formed bencoding whose info dictionary holds nothing but a name, so it has to fail as a
    // torrent and not as unreadable data.
    QVERIFY(writeFile(broken, QByteArrayLiteral("d4:infod4:name1:tee")));
    for (auto it = stored.begin(); it != stored.end(); ++it) {
        // Numbers are left alone so that they are stored with their own type and not as text.
        if (it.value().typeId() != QMetaType::QString)
            continue;
        QString text = it.value().toString();
        text.replace(QLatin1String("SAVE"), m_saveDir);
        text.replace(QLatin1String("TORRENT"), torrent);
        text.replace(QLatin1String("BROKEN"), broken);
        it.value() = text;
    }
    storeTask("1700000000", stored);
    // The supervisor reads the record by the same rules: what the gate refuses never runs, and
    // for the same reason.
    const std::optional<EkStoredTask> record = EkTaskStore(kOrg, kApp).read(QStringLiteral("1700000000"));
    QVERIFY(record);
    const EkStoredTaskReader::Start start = EkStoredTaskReader::read(*record, -1);
    // Run and Register both count as accepted; any other outcome has to match a refusal by the
    // loader.
    QCOMPARE(start.outcome == EkStoredTaskReader::Start::Run || start.outcome == EkStoredTaskReader::Start::Register,
             accepted);
    // Refusals without a message are compared by verdict alone, as their rows give no text for the
    // reason.
    if (!message.isEmpty())
        QCOMPARE(QCoreApplication::translate("MainWindow", start.reason), message);

    QCOMPARE(m_loader->addNewTask("1700000000"), accepted);
    QCOMPARE(m_host->messages, message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(m_table->rowCount(), accepted ? 1 : 0);
    // addNewTask() adds the row but does not start the task, so no command may appear for accepted
    // rows either.
    QVERIFY(m_host->commands.isEmpty());
    if (!accepted)
        return;
    QCOMPARE(m_rows->rowState(0), state);
    QCOMPARE(m_table->item(0, 7)->text(), type);
    QCOMPARE(m_table->item(0, 2)->text(), size);
    // A busy bar is skipped, as for new downloads with nothing completed.
    if (m_rows->progressBar(0)->maximum() != 0)
        QCOMPARE(m_rows->progressBar(0)->value(), percent);
    QCOMPARE(m_rows->rowTaskId(0), QStringLiteral("1700000000"));
    // A new task is started by its entry point; the session is ready unless it is complete already.
    QCOMPARE(m_host->sessionCreated, m_loader->lastValidatedState != 6);
}

// The same kind of record that start-up turns into 3 is added here through addNewTask(). The row
// shows 0, while the store and lastValidatedState keep 7, so a caller can still see how the task
// was stored.
void TestTaskLoader::seedingTorrentWithoutStartUpShowsLoading()
{
    const QString copy = m_dataDir + QStringLiteral("/downloads/1700000001.dvubt");
    QVERIFY(writeFile(copy, makeTorrent(QStringLiteral("s"), 5000)));
    storeTask("1700000001", {{"TaskType", 0}, {"TorrentInput", copy}, {"SavePathName", m_saveDir + "/s"},
                             {"TorrentName", "s"}, {"State", 7}, {"Size", 5000}, {"CompletedSize", 5000}});
    QVERIFY(m_loader->addNewTask("1700000001"));
    QCOMPARE(m_rows->rowState(0), 0);
    QCOMPARE(m_table->item(0, 0)->text(), QStringLiteral("Loading"));
    QCOMPARE(storedValue("1700000001", "State").toInt(), 7);
    QCOMPARE(m_loader->lastValidatedState, 7);
    QVERIFY(m_host->sessionCreated);

    // The same path again: refused with the message, the first row stays alone.
    storeTask("1700000002", {{"TaskType", 3}, {"URL", "http://127.0.0.1/s"}, {"SavePathName", m_saveDir + "/s"}});
    // The second task is an HTTP download and the first a torrent: paths are compared across all
    // types.
    QVERIFY(!m_loader->addNewTask("1700000002"));
    QCOMPARE(m_host->messages,
             QStringList{"A task with the same path already exists. This task cannot be added."});
    QCOMPARE(m_table->rowCount(), 1);
}

// Covers three stored forms: no creation time, "-1", which counts as none, and a text that must be
// kept as it is, even though it is no date.
void TestTaskLoader::creationTimeWrittenOnce()
{
    storeTask("1700000003", {{"TaskType", 3}, {"URL", "http://127.0.0.1/a"}, {"SavePathName", m_saveDir + "/a"}});
    storeTask("1700000004", {{"TaskType", 3}, {"URL", "http://127.0.0.1/b"}, {"SavePathName", m_saveDir + "/b"},
                             {"CreationTime", "-1"}});
    storeTask("1700000005", {{"TaskType", 3}, {"URL", "http://127.0.0.1/c"}, {"SavePathName", m_saveDir + "/c"},
                             {"CreationTime", "stored text"}});
    // Leaves two seconds of slack, because the stored text holds whole seconds and would otherwise
    // read as earlier than the start of the test.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-2);
    // The counters are shared by the whole program and go on counting between tests, so
    // differences are compared and not totals.
    const int reads = EkTaskStore::readCount();
    const int rewrites = EkTaskStore::rewriteCount();
    m_loader->loadDownloadTasks();
    // One read for all the tasks and one rewrite for the creation times they lacked: a thousand
    // tasks cost no more store passes than three.
    QCOMPARE(EkTaskStore::readCount() - reads, 1);
    QCOMPARE(EkTaskStore::rewriteCount() - rewrites, 1);
    QCOMPARE(m_table->rowCount(), 3);
    for (int row = 0; row < 2; ++row) {
        const QString shown = m_table->item(row, 11)->text();
        QCOMPARE(storedValue(m_rows->rowTaskId(row), "CreationTime").toString(), shown);
        // The text is read back in the same format, which proves it is a real time and not just
        // filled.
        const QDateTime when = QDateTime::fromString(shown, Qt::TextDate);
        QVERIFY2(when.isValid() && when >= before && when <= QDateTime::currentDateTime().addSecs(2), qPrintable(shown));
    }
    QCOMPARE(m_table->item(2, 11)->text(), QStringLiteral("stored text"));
    QCOMPARE(storedValue("1700000005", "CreationTime").toString(), QStringLiteral("stored text"));
}

void TestTaskLoader::duplicateTorrentInSession()
{
    QByteArray hash;
    const QString copy = m_dataDir + QStringLiteral("/downloads/1700000006.dvubt");
    QVERIFY(writeFile(copy, makeTorrent(QStringLiteral("dup"), 5000, &hash)));
    const QVariantMap task{{"TaskType", 0}, {"TorrentInput", copy}, {"SavePathName", m_saveDir + "/dup"},
                           {"TorrentName", "dup"}, {"State", 3}};
    // Carries the same info hash as the torrent copy but another save path, so it cannot be
    // refused for its path.
    const QVariantMap magnet{{"TaskType", 2}, {"TorrentInput", QString::fromLatin1(hash.toHex())},
                             {"SavePathName", m_saveDir + "/dup2"}, {"TorrentName", "dup"}, {"State", 3}};
    // The hash is known to the host from the start, but it has no effect until sessionCreated is
    // true.
    m_host->heldHashes.insert(hash);

    // While no session exists, the torrent is not looked for.
    storeTask("1700000006", task);
    QVERIFY(!m_host->sessionCreated);
    int row = -1;
    const std::optional<EkStoredTask> stored = EkTaskStore(kOrg, kApp).read("1700000006");
    QVERIFY(stored);
    // Called directly instead of through addNewTask(), so that the row index it reports can be
    // checked too.
    QVERIFY(m_loader->validateAndAddTask(*stored, &row, false));
    QCOMPARE(row, 0);

    m_host->sessionCreated = true;
    storeTask("1700000007", magnet);
    QVERIFY(!m_loader->addNewTask("1700000007"));
    storeTask("1700000008", task);
    // This record has both the torrent and the save path of the first row. The torrent message is
    // expected, so the session is asked before paths are compared.
    QVERIFY(!m_loader->addNewTask("1700000008"));
    QCOMPARE(m_host->messages, (QStringList{"The same Torrent already exists. Please choose another one.",
                                            "The same Torrent already exists. Please choose another one."}));
    QCOMPARE(m_table->rowCount(), 1);
}

// Uses a real session instead of FakeHost to check the lookup itself. Peer discovery and port
// mapping are off, and it listens on the loopback interface with port 0, where the system picks a
// free port, so tests can run side by side.
void TestTaskLoader::sessionLookup()
{
    libtorrent::settings_pack pack;
    pack.set_bool(libtorrent::settings_pack::enable_dht, false);
    pack.set_bool(libtorrent::settings_pack::enable_lsd, false);
    pack.set_bool(libtorrent::settings_pack::enable_upnp, false);
    pack.set_bool(libtorrent::settings_pack::enable_natpmp, false);
    pack.set_str(libtorrent::settings_pack::listen_interfaces, "127.0.0.1:0");
    libtorrent::session session(pack);

    QByteArray hash;
    const QByteArray bytes = makeTorrent(QStringLiteral("held"), 5000, &hash);
    libtorrent::add_torrent_params params;
    params.ti = std::make_shared<libtorrent::torrent_info>(libtorrent::span<char const>(bytes.constData(), bytes.size()),
                                                           libtorrent::from_span);
    params.save_path = m_saveDir.toStdString();
    params.flags |= libtorrent::torrent_flags::paused;
    // With auto_managed left on, the session's queue could resume the torrent in spite of the
    // paused flag.
    params.flags &= ~libtorrent::torrent_flags::auto_managed;
    // This call blocks until the torrent is added, so the lookup can follow without waiting.
    session.add_torrent(params);

    QVERIFY(EkBtSession::hasTorrent(&session, hash));
    QVERIFY(!EkBtSession::hasTorrent(&session, QByteArray(20, 'x')));
    // Half a hash must not match, even though its bytes agree with the start of the right one.
    QVERIFY(!EkBtSession::hasTorrent(&session, hash.left(10)));
    QVERIFY(!EkBtSession::hasTorrent(nullptr, hash));
}

// Ids are used to build file names, so the rows try ids that would lead to other places. The first
// alone is a proper id and may remove something.
void TestTaskLoader::removeTaskDataStaysInItsFolder_data()
{
    QTest::addColumn<QString>("taskId");
    QTest::addColumn<bool>("removed");

    QTest::newRow("own files") << "1700000009" << true;
    // QSettings::remove() with an empty key drops everything in the current group, so an empty id
    // must be refused before it reaches the store.
    QTest::newRow("empty id") << "" << false;
    QTest::newRow("parent folder") << ".." << false;
    QTest::newRow("path out") << "../../victim" << false;
    QTest::newRow("absolute") << "/tmp/victim" << false;
}

void TestTaskLoader::removeTaskDataStaysInItsFolder()
{
    QFETCH(QString, taskId);
    QFETCH(bool, removed);

    storeTask("1700000009", {{"TaskType", 3}, {"SavePathName", m_saveDir + "/kept"}});
    storeTask("1700000010", {{"TaskType", 3}, {"SavePathName", m_saveDir + "/other"}});
    const QString downloads = m_dataDir + QStringLiteral("/downloads/");
    // The first two belong to the valid id; the rest are places a bad id could reach. From
    // downloads, "../../victim" leads to m_root/victim.dvubt, and ".." with the suffix added names
    // the file "...dvubt" inside downloads.
    const QStringList files = {downloads + "1700000009.dvubt", downloads + "1700000009.dvubtr",
                               downloads + "1700000010.dvubt", m_root + "/victim.dvubt", m_root + "/victim.dvubtr",
                               m_dataDir + "/..dvubt", downloads + "...dvubt"};
    for (const QString &file : files)
        QVERIFY(writeFile(file, "x"));
    // A folder with the name of a torrent copy. The second removeTaskData() call below uses the id
    // that matches it, and the folder must survive.
    QVERIFY(QDir().mkpath(downloads + "folder.dvubt"));

    m_loader->removeTaskData(taskId);
    m_loader->removeTaskData(QStringLiteral("folder"));

    QCOMPARE(storedIds().contains("1700000009"), !removed);
    QVERIFY(storedIds().contains("1700000010"));
    QCOMPARE(QFile::exists(files.at(0)), !removed);
    QCOMPARE(QFile::exists(files.at(1)), !removed);
    // From index 2 on, the files belong to no valid request and must still exist in every row,
    // including the one that removes its own files.
    for (int i = 2; i < files.size(); ++i)
        QVERIFY2(QFile::exists(files.at(i)), qPrintable(files.at(i)));
    QVERIFY(QFileInfo(downloads + "folder.dvubt").isDir());
}

// Tasks 1000000001 and 1000000003 are completed but their files are missing, 1000000002 still has
// its file, and 1000000004 is unfinished. Only the first two may go; a missing file is normal for
// a task that is not completed.
void TestTaskLoader::removeNonexistentTasks()
{
    const QString copy = m_dataDir + QStringLiteral("/downloads/1000000003.dvubt");
    QVERIFY(writeFile(copy, makeTorrent(QStringLiteral("gone"), 5000)));
    QVERIFY(writeFile(m_saveDir + "/here.bin", "x"));
    storeTask("1000000001", {{"TaskType", 3}, {"URL", "http://127.0.0.1/a"}, {"SavePathName", m_saveDir + "/a"}, {"State", 6}});
    storeTask("1000000002", {{"TaskType", 3}, {"URL", "http://127.0.0.1/h"}, {"SavePathName", m_saveDir + "/here.bin"}, {"State", 6}});
    storeTask("1000000003", {{"TaskType", 0}, {"TorrentInput", copy}, {"SavePathName", m_saveDir + "/gone"},
                             {"TorrentName", "gone"}, {"State", 6}});
    storeTask("1000000004", {{"TaskType", 3}, {"URL", "http://127.0.0.1/d"}, {"SavePathName", m_saveDir + "/d"}, {"State", 3}});
    m_loader->loadDownloadTasks();
    QCOMPARE(m_table->rowCount(), 4);
    QCOMPARE(m_rows->rowState(0), 14);
    QCOMPARE(m_rows->rowState(1), 6);
    QCOMPARE(m_rows->rowState(2), 14);
    // The torrent comes before 1000000004 in the store, yet the session is expected after the
    // command for that HTTP task.
    QCOMPARE(m_host->events, (QStringList{"post 9 1000000004", "session"}));

    // The "Completed" filter leaves out tasks whose files are gone.
    m_rows->filterTasksByState(6);
    QVERIFY(m_table->isRowHidden(0));
    QVERIFY(!m_table->isRowHidden(1));

    // The return value is the number of rows removed. The remaining rows move up, so 1000000002 is
    // at row 0 afterwards.
    QCOMPARE(m_loader->removeNonexistentTasks(), 2);
    QCOMPARE(m_table->rowCount(), 2);
    QCOMPARE(m_rows->rowTaskId(0), QStringLiteral("1000000002"));
    QCOMPARE(m_rows->rowTaskId(1), QStringLiteral("1000000004"));
    QCOMPARE(storedIds(), (QStringList{"1000000002", "1000000004"}));
    // Removing the entry leaves the torrent copy in the downloads folder, unlike a refusal at
    // start-up, which deletes the task's files.
    QVERIFY(QFile::exists(copy));
    // Still the one command from loading: removing these tasks posts nothing.
    QCOMPARE(m_host->commands.size(), 1);
}

// A task kept at start-up because its folder was missing has no run in the supervisor: Start
// hands it over once the folder is back, and otherwise says why nothing happens.
void TestTaskLoader::heldTaskStartsWhenFolderIsBack()
{
    // Stands in for the window behind the Start and Pause commands. Questions about held tasks go
    // to the real loader, so commands arrive in two places: host.posted gets those sent by
    // EkTaskCommands, and m_host->commands those sent by the loader.
    class Commands : public EkTaskCommandsHost
    {
    public:
        EkTaskLoader *loader = nullptr;
        QList<EkPolicingCommand> posted;
        QStringList messages;
        void postCommand(const EkPolicingCommand &command) override { posted << command; }
        bool confirm(const QString &) override { return true; }
        bool askTrackerUrl(QString *) override { return false; }
        void showDefaultBottomStackedPage() override {}
        bool isHeldTask(const QString &taskId) override { return loader->isHeldTask(taskId); }
        bool startHeldTask(const QString &taskId, const QString &savePath, int state) override
        {
            return loader->startHeldTask(taskId, savePath, state);
        }
        void showMessage(const QString &text) override { messages << text; }
    } host;
    host.loader = m_loader;
    EkTaskCommands commands(m_rows, &host, kOrg, kApp, m_dataDir);

    const QString folder = m_root + QStringLiteral("/unmounted");
    const QString savePath = folder + QStringLiteral("/f.bin");
    // Both tasks are stored with state 4 and differ in their folder, so the missing folder alone
    // makes this one held.
    storeTask(QStringLiteral("1000000001"), {{"TaskType", 3}, {"URL", "http://127.0.0.1/f"}, {"SavePathName", savePath},
                                             {"State", 4}});
    storeTask(QStringLiteral("1000000002"), {{"TaskType", 3}, {"URL", "http://127.0.0.1/g"},
                                             {"SavePathName", m_saveDir + QStringLiteral("/g.bin")}, {"State", 4}});
    m_loader->loadDownloadTasks();
    QCOMPARE(m_table->rowCount(), 2);
    const int held = m_rows->findRow(QDir::toNativeSeparators(savePath));
    QCOMPARE(m_rows->rowState(held), int(EkTaskState::Failed));
    QVERIFY(m_loader->isHeldTask(QStringLiteral("1000000001")));
    QVERIFY(!m_loader->isHeldTask(QStringLiteral("1000000002")));
    // Drops the start command that loading posted for the second task, so later counts cover what
    // Start causes.
    m_host->commands.clear();

    const QString heldKey = QDir::toNativeSeparators(savePath);
    // Counts how often a save path occurs in the keys of all posted commands. The total would not
    // do, as the list keeps the Resume for the other row.
    const auto postedFor = [&](const QString &key) {
        int count = 0;
        for (const EkPolicingCommand &command : std::as_const(host.posted))
            count += int(command.keys.count(key));
        return count;
    };

    // Still missing: nothing is posted for it, its record stays, the user is told; the other row
    // resumes as usual.
    m_table->selectAll();
    commands.start();
    QCOMPARE(host.messages.size(), 1);
    QCOMPARE(m_rows->rowState(held), int(EkTaskState::Failed));
    // The row shows Failed, but the record keeps 4: being held is not written to the store.
    QCOMPARE(storedValue("1000000001", "State").toInt(), 4);
    QCOMPARE(host.posted.size(), 1);
    QCOMPARE(host.posted.first().code, int(EkPolicingCommand::Resume));
    // Both rows were selected, so the held task's path must have been left out of the keys.
    QCOMPARE(host.posted.first().keys, QStringList{QDir::toNativeSeparators(m_saveDir + QStringLiteral("/g.bin"))});
    QVERIFY(m_host->commands.isEmpty());

    // Pause and Stop have no run to act on.
    m_table->selectRow(held);
    commands.pause();
    QCOMPARE(postedFor(heldKey), 0);
    QCOMPARE(storedValue("1000000001", "State").toInt(), 4);

    // The disk is back: Start hands the task over as start-up does, and it downloads.
    QVERIFY(QDir().mkpath(folder));
    // The save file itself is still missing; the folder is enough to release the task.
    m_table->selectRow(held);
    commands.start();
    // The count is still 1 from the first attempt, so this Start gave no new message.
    QCOMPARE(host.messages.size(), 1);
    QCOMPARE(postedFor(heldKey), 0);
    QCOMPARE(m_host->commands.size(), 1);
    // The task goes out through the loader as a stored task named by its id. A Resume by path
    // would find no run in the supervisor.
    QCOMPARE(m_host->commands.first().code, int(EkPolicingCommand::StartStoredTask));
    QCOMPARE(m_host->commands.first().taskId, QStringLiteral("1000000001"));
    QCOMPARE(storedValue("1000000001", "State").toInt(), int(EkTaskState::Downloading));
    QCOMPARE(m_rows->rowState(held), int(EkTaskState::Downloading));
    // Once handed over, the task must leave the held state, or later commands would keep treating
    // it as one without a run.
    QVERIFY(!m_loader->isHeldTask(QStringLiteral("1000000001")));
}

DORVU_TEST_WIDGETS_MAIN(TestTaskLoader)
#include "tst_taskloader.moc"
