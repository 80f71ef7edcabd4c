/*
 * Tests which file a media preview plays: the download itself, or a copy of its beginning in the
 * previews folder. setUp() gives a test its own application, download and data folders, with a
 * shell script in the player's place that writes down how it was called. Most tests then generate
 * a clip, ask EkMediaPreview to preview it and compare the returned path, the previews folder and
 * the script's record. The file itself is expected above 70 % or from twenty heads downloaded,
 * otherwise a copy of at most eight heads.
 */
#include "tests/support/dorvutest.h"
#include "core/engine/bt/ekbtstoragefiles.h"
#include "core/supervisor/ekmediapreview.h"
#include "tests/support/testutil.h"

#include <libtorrent/add_torrent_params.hpp>
#include <libtorrent/bencode.hpp>
#include <libtorrent/create_torrent.hpp>
#include <libtorrent/session.hpp>
#include <libtorrent/settings_pack.hpp>
#include <libtorrent/torrent_handle.hpp>
#include <libtorrent/torrent_info.hpp>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

using EkUtilities::DorvuDocs::EkInitDoc;

namespace {

// Eight of these heads are 10066328 bytes, the longest copy expected; twenty are 25165820, the
// point from which the file itself plays.
constexpr qint64 kHead = 1258291;

// An application folder with a "falmo" stand-in that records its working folder and arguments.
QString stagePlayer(const QString &name)
{
    // Canonical, because the script records its folder with pwd, which may resolve symbolic links
    // that the sandbox path still contains.
    const QString dir = QDir(TestSandbox::instance()->makeDir(name)).canonicalPath();
    QFile script(dir + QStringLiteral("/falmo"));
    if (!script.open(QIODevice::WriteOnly))
        return QString();
    // The record is written to args.tmp and then renamed, so a test waiting for args.txt never
    // reads it half written. Brackets around each argument keep an empty one visible.
    script.write("#!/bin/sh\nd=\"$(dirname \"$0\")\"\n"
                 "{ pwd; printf '[%s]\\n' \"$@\"; } > \"$d/args.tmp\"; mv \"$d/args.tmp\" \"$d/args.txt\"\n");
    // Closed before it is run: the text must be on disk, and Linux refuses to execute a file that
    // is still open for writing.
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return dir;
}

// The player runs as a process of its own, so its record may appear some time after the preview
// call returns. A timeout gives an empty list, which the comparisons in the tests then reject. A
// record from an earlier play must be deleted first, or it is returned at once.
QStringList playerArguments(const QString &appDir)
{
    QFile args(appDir + QStringLiteral("/args.txt"));
    if (!TestUtil::waitFor([&] { return args.exists(); }, 5000) || !args.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(args.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// EkMediaPreview gets the address of doc, so a test declares its Fixture before the preview and
// the preview is destroyed first.
struct Fixture
{
    QString appDir;
    QString downloads;
    EkInitDoc doc;
    QStringList opened;
};

// The name goes into all three folder names, so each caller passes a different one and finds no
// record or copy of another. False means the player script could not be written.
bool setUp(Fixture &f, const QString &name)
{
    f.appDir = stagePlayer(QStringLiteral("app-") + name);
    f.downloads = TestSandbox::instance()->makeDir(QStringLiteral("dl-") + name);
    f.doc.applicationDir = f.appDir;
    f.doc.dataDir = TestSandbox::instance()->makeDir(QStringLiteral("data-") + name);
    return !f.appDir.isEmpty();
}

// Hidden entries are listed too, so a left-over whose name begins with a dot is noticed. A folder
// that does not exist gives an empty list, just like an empty one.
QStringList previewEntries(const EkInitDoc &doc)
{
    return QDir(doc.dataDir + QStringLiteral("/previews")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

} // namespace

class TestMediaPreview : public QObject
{
    Q_OBJECT
private slots:
    void httpFtp_data();
    void httpFtp();
    void torrentFile();
    void torrentHandle();
    void btFilePath_data();
    void btFilePath();
    void onlyLastCopyKept();
    void copyImpossible();
};

// The qint64 casts are needed because Qt Test checks each value's type against its column, and a
// plain int does not fit a qint64 column.
void TestMediaPreview::httpFtp_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<qint64>("written");    // bytes on disk
    QTest::addColumn<int>("progress");
    QTest::addColumn<qint64>("completed");  // what the record says
    QTest::addColumn<qint64>("copySize");   // -1: the file itself is played

    // Half downloaded: the copy stops at eight heads.
    QTest::newRow("half, copy of eight heads") << "flv" << qint64(12000000) << 50 << qint64(12000000) << 8 * kHead;
    QTest::newRow("30 %, copy up to what was written") << "mov" << qint64(5000000) << 30 << qint64(5000000) << qint64(5000000);
    // The recorded figure decides here, not the disk: 20 * 1258291 = 25165820 completed bytes
    // reach the limit although only 1000 are written.
    QTest::newRow("30 %, twenty heads written") << "flv" << qint64(1000) << 30 << 20 * kHead << qint64(-1);
    // One byte below the limit brings the copy back, and its length follows the 1000 bytes on disk
    // rather than the record.
    QTest::newRow("just under twenty heads") << "flv" << qint64(1000) << 30 << 20 * kHead - 1 << qint64(1000);
    QTest::newRow("70 % still copied") << "3gp" << qint64(3000000) << 70 << qint64(3000000) << qint64(3000000);
    // Same sizes as the row before, so progress alone makes the difference: 70 is the last
    // percentage that copies.
    QTest::newRow("71 % plays the file") << "flv" << qint64(3000000) << 71 << qint64(3000000) << qint64(-1);
    // The player is expected to take the upper-case suffix, and the copy keeps it as written.
    // Nothing downloaded still gives a copy, of zero bytes.
    QTest::newRow("empty file") << "FLV" << qint64(0) << 0 << qint64(0) << qint64(0);
    // Suffixes the player does not take go to the desktop's handler.
    QTest::newRow("avi copy to desktop") << "avi" << qint64(2000000) << 10 << qint64(2000000) << qint64(2000000);
    QTest::newRow("avi file to desktop") << "avi" << qint64(2000000) << 90 << qint64(2000000) << qint64(-1);
}

void TestMediaPreview::httpFtp()
{
    QFETCH(QString, suffix);
    QFETCH(qint64, written);
    QFETCH(int, progress);
    QFETCH(qint64, completed);
    QFETCH(qint64, copySize);

    Fixture f;
    // Static, so it counts on from row to row and each gets folders of its own.
    static int run = 0;
    QVERIFY(setUp(f, QStringLiteral("row") + QString::number(++run)));
    // The space and the # must reach the player unchanged and within a single argument.
    const QString file = f.downloads + QStringLiteral("/clip #1.") + suffix;
    QVERIFY(TestUtil::writeGeneratedFile(file, 7, written));

    EkMediaPreview preview(&f.doc, kHead);
    // Takes the place of the desktop's handler, so nothing is launched and the path can be
    // compared.
    preview.setOpener([&](const QString &path) { f.opened.append(path); });
    const QString played = preview.previewHttpFtpTask(file, progress, completed);

    const bool player = suffix.compare(QStringLiteral("avi"), Qt::CaseInsensitive) != 0;
    if (copySize < 0) {
        QCOMPARE(played, file);
        QVERIFY(previewEntries(f.doc).isEmpty());
    } else {
        QCOMPARE(QFileInfo(played).absolutePath(), f.doc.dataDir + QStringLiteral("/previews"));
        QVERIFY(QFileInfo(played).fileName().endsWith(QLatin1Char('.') + suffix));
        // The copy is named by a number, not after the clip. toLongLong() gives 0 for other text,
        // so such a name fails as well.
        QVERIFY(QFileInfo(played).completeBaseName().toLongLong() > 1500000000);
        QCOMPARE(previewEntries(f.doc), QStringList{QFileInfo(played).fileName()});
        // The clip was generated with the same 7, so this proves that the copy holds the clip's
        // first copySize bytes and no more.
        QVERIFY(TestUtil::fileMatchesGenerated(played, 7, copySize));
    }
    if (player) {
        // The first entry is the working folder, which must be the application's; the rest are the
        // arguments, the last of them empty.
        QCOMPARE(playerArguments(f.appDir), QStringList({f.appDir, QStringLiteral("[/file]"), QLatin1Char('[') + played + QLatin1Char(']'),
                                                         QStringLiteral("[1]"), QStringLiteral("[]")}));
        QVERIFY(f.opened.isEmpty());
    } else {
        QCOMPARE(f.opened, QStringList{played});
        // Gives a player started by mistake time to leave its record; checking at once could miss
        // it.
        QTest::qWait(200);
        QVERIFY(!QFile::exists(f.appDir + QStringLiteral("/args.txt")));
    }
}

void TestMediaPreview::torrentFile()
{
    Fixture f;
    QVERIFY(setUp(f, QStringLiteral("bt")));
    // The task's key is the torrent's folder; its files lie below the folder that holds it.
    const QString key = f.downloads + QStringLiteral("/Show");
    QVERIFY(QDir().mkpath(key + QStringLiteral("/season 1")));
    const QString file = key + QStringLiteral("/season 1/part.flv");
    QVERIFY(TestUtil::writeGeneratedFile(file, 3, 3 * kHead));

    EkMediaPreview preview(&f.doc, kHead);
    // 40 % of 50 heads is twenty heads: the file itself.
    QCOMPARE(preview.previewBtFile(key, QStringLiteral("Show/season 1/part.flv"), 50 * kHead, 40), file);
    // Entry 0 is the working folder, 1 the /file switch and 2 the path. value() gives an empty
    // string for a short list, so a player that never ran fails the comparison without an
    // assertion.
    QCOMPARE(playerArguments(f.appDir).value(2), QLatin1Char('[') + file + QLatin1Char(']'));
    // Without this the next playerArguments() would find the old record and return before the
    // second player has run.
    QFile::remove(f.appDir + QStringLiteral("/args.txt"));

    // 30 % of 50 heads is fifteen: a head copy of what is there.
    const QString copy = preview.previewBtFile(key, QStringLiteral("Show/season 1/part.flv"), 50 * kHead, 30);
    QVERIFY(copy.startsWith(f.doc.dataDir + QStringLiteral("/previews/")));
    QVERIFY(TestUtil::fileMatchesGenerated(copy, 3, 3 * kHead));
    QCOMPARE(playerArguments(f.appDir).value(2), QLatin1Char('[') + copy + QLatin1Char(']'));

    // Has to be set before the call that warns; the test also fails if the warning does not come.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("leaves the task's folder")));
    // The entry is resolved from the folder that holds Show, so two steps up leave it. The result
    // is empty and nothing is played.
    QVERIFY(preview.previewBtFile(key, QStringLiteral("../../outside.flv"), kHead, 10).isEmpty());
}

void TestMediaPreview::torrentHandle()
{
    namespace lt = libtorrent;
    Fixture f;
    QVERIFY(setUp(f, QStringLiteral("handle")));
    const QString key = f.downloads + QStringLiteral("/Show");
    QVERIFY(QDir().mkpath(key + QStringLiteral("/s1")));
    QVERIFY(TestUtil::writeGeneratedFile(key + QStringLiteral("/a.txt"), 1, 100));
    QVERIFY(TestUtil::writeGeneratedFile(key + QStringLiteral("/s1/part.flv"), 2, 40000));

    lt::file_storage files;
    lt::add_files(files, key.toStdString());
    lt::create_torrent torrent(files, 16384, lt::create_torrent::v1_only);
    // Names in the torrent begin with Show/, so the data to hash is looked up from the folder
    // above it.
    lt::set_piece_hashes(torrent, f.downloads.toStdString());
    std::vector<char> bytes;
    lt::bencode(std::back_inserter(bytes), torrent.generate());
    const auto info = std::make_shared<lt::torrent_info>(bytes, lt::from_span);
    // The index is searched by name, so the test does not depend on the order in which add_files()
    // lists the folder.
    int flvIndex = -1;
    for (int i = 0; i < info->num_files(); ++i)
        if (QString::fromStdString(info->files().file_path(lt::file_index_t(i))).endsWith(QStringLiteral("part.flv")))
            flvIndex = i;
    QVERIFY(flvIndex >= 0);

    // The session is here only to supply a real handle: it listens on the local address at a free
    // port, and peer discovery and port mapping are off.
    lt::settings_pack pack;
    pack.set_str(lt::settings_pack::listen_interfaces, "127.0.0.1:0");
    pack.set_bool(lt::settings_pack::enable_dht, false);
    pack.set_bool(lt::settings_pack::enable_lsd, false);
    pack.set_bool(lt::settings_pack::enable_upnp, false);
    pack.set_bool(lt::settings_pack::enable_natpmp, false);
    pack.set_int(lt::settings_pack::alert_mask, 0);
    lt::session session(lt::session_params(std::move(pack)));
    lt::add_torrent_params params;
    params.ti = info;
    params.save_path = f.downloads.toStdString();
    // Assigning replaces the default flags. Paused and without auto_managed, the torrent is not
    // started by libtorrent's queue.
    params.flags = lt::torrent_flags::paused;
    params.flags &= ~lt::torrent_flags::auto_managed;
    const lt::torrent_handle handle = session.add_torrent(std::move(params));

    // Heads of 1000 bytes suit the 40000-byte clip: a copy ends at 8000 bytes, and the file itself
    // plays from 20000.
    EkMediaPreview preview(&f.doc, 1000);
    // What the supervisor does for a torrent's file: look it up through the handle, then preview it.
    const auto previewBtTask = [&](const lt::torrent_handle &of, int index, int progress) {
        QString entryPath;
        qint64 fileSize = 0;
        // The lookup fills path and full size. If it fails, the result is empty and the preview is
        // not asked at all.
        return torrentFileEntry(of, index, &entryPath, &fileSize) ? preview.previewBtFile(key, entryPath, fileSize, progress)
                                                                  : QString();
    };
    // 30 % of 40000 bytes is below twenty heads of 1000: a copy of eight heads.
    const QString copy = previewBtTask(handle, flvIndex, 30);
    QVERIFY(copy.startsWith(f.doc.dataDir + QStringLiteral("/previews/")));
    QVERIFY(copy.endsWith(QStringLiteral(".flv")));
    QVERIFY(TestUtil::fileMatchesGenerated(copy, 2, 8000));
    QCOMPARE(playerArguments(f.appDir).value(2), QLatin1Char('[') + copy + QLatin1Char(']'));
    // 60 % of it is more than twenty heads: the file itself.
    QCOMPARE(previewBtTask(handle, flvIndex, 60), key + QStringLiteral("/s1/part.flv"));

    // Two files make 0 and 1 the valid indexes, so 2 is one past the end and -1 lies before the
    // start.
    QVERIFY(previewBtTask(handle, 2, 10).isEmpty());
    QVERIFY(previewBtTask(handle, -1, 10).isEmpty());
    // A default-constructed handle refers to no torrent, so even index 0 must give nothing.
    QVERIFY(previewBtTask(lt::torrent_handle(), 0, 10).isEmpty());
}

// All rows use the key /d/Show, so entries are resolved from /d. An empty path means that the
// entry is refused.
void TestMediaPreview::btFilePath_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("path");
    QTest::newRow("single file") << "a.flv" << "/d/a.flv";
    QTest::newRow("nested") << "Show/s1/a.flv" << "/d/Show/s1/a.flv";
    // Segments that go up are accepted as long as the cleaned path stays inside: x/.. cancels out
    // and leaves /d/Show/a.flv.
    QTest::newRow("dot segments inside") << "Show/./x/../a.flv" << "/d/Show/a.flv";
    QTest::newRow("parent") << "../a.flv" << "";
    // Enters Show and goes up twice, which ends at /a.flv, outside /d.
    QTest::newRow("deep parent") << "Show/../../a.flv" << "";
    QTest::newRow("absolute") << "/etc/passwd" << "";
    QTest::newRow("the folder itself") << "." << "";
    // Resolves to /dx/a.flv, which begins with the text /d but is not in that folder; a plain
    // prefix comparison would let it through.
    QTest::newRow("sibling prefix") << "../dx/a.flv" << "";
}

void TestMediaPreview::btFilePath()
{
    QFETCH(QString, entry);
    QFETCH(QString, path);
    // Works on the paths alone, so /d does not have to exist.
    QCOMPARE(EkMediaPreview::btFilePath(QStringLiteral("/d/Show"), entry), path);
}

void TestMediaPreview::onlyLastCopyKept()
{
    Fixture f;
    QVERIFY(setUp(f, QStringLiteral("twice")));
    const QString a = f.downloads + QStringLiteral("/a.mov");
    const QString b = f.downloads + QStringLiteral("/b.flv");
    QVERIFY(TestUtil::writeGeneratedFile(a, 1, 4000));
    QVERIFY(TestUtil::writeGeneratedFile(b, 2, 5000));
    QVERIFY(QDir().mkpath(f.doc.dataDir + QStringLiteral("/previews")));
    // A hidden file that no preview in this test made. It has to go too, or the single-entry
    // comparison below fails.
    QVERIFY(TestUtil::writeGeneratedFile(f.doc.dataDir + QStringLiteral("/previews/.left-over"), 9, 10));

    EkMediaPreview preview(&f.doc, kHead);
    const QString first = preview.previewHttpFtpTask(a, 10, 4000);
    QVERIFY(first.endsWith(QStringLiteral(".mov")));
    const QString second = preview.previewHttpFtpTask(b, 10, 5000);
    // The second preview must have cleared both the first copy and the left-over. The 5000 bytes
    // are under eight heads, so the copy is the whole clip.
    QCOMPARE(previewEntries(f.doc), QStringList{QFileInfo(second).fileName()});
    QVERIFY(TestUtil::fileMatchesGenerated(second, 2, 5000));
}

void TestMediaPreview::copyImpossible()
{
    Fixture f;
    QVERIFY(setUp(f, QStringLiteral("nocopy")));
    // A file where the preview folder should be: no copy can be made, the file itself plays.
    QVERIFY(TestUtil::writeGeneratedFile(f.doc.dataDir + QStringLiteral("/previews"), 1, 10));
    const QString file = f.downloads + QStringLiteral("/a.flv");
    QVERIFY(TestUtil::writeGeneratedFile(file, 1, 4000));
    EkMediaPreview preview(&f.doc, kHead);
    QCOMPARE(preview.previewHttpFtpTask(file, 10, 4000), file);
    QCOMPARE(playerArguments(f.appDir).value(2), QLatin1Char('[') + file + QLatin1Char(']'));

    // A file that cannot be read plays as itself too (the player reports what it finds).
    QFile::remove(f.doc.dataDir + QStringLiteral("/previews"));
    QFile::remove(f.appDir + QStringLiteral("/args.txt"));
    const QString missing = f.downloads + QStringLiteral("/gone.flv");
    QCOMPARE(preview.previewHttpFtpTask(missing, 10, 4000), missing);
    // The folder is no longer blocked, so this shows that a source that cannot be read leaves no
    // empty copy behind.
    QVERIFY(previewEntries(f.doc).isEmpty());
}

DORVU_TEST_GUILESS_MAIN(TestMediaPreview)
#include "tst_mediapreview.moc"
