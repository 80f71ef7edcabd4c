/*
 * Checks how torrent files, magnet links and bare info hashes become libtorrent add parameters,
 * and that names taken from them cannot place a file outside the save folder. Table rows feed most
 * checks: input is built in memory with handMadeTorrent, written to the sandbox where a file is
 * needed, passed to EkBtTorrent, and the result compared with literal expectations. Later tests
 * cover the rewritten torrent copy, resume data and the file helpers. The torrent and save folders
 * made in initTestCase are shared, and tests overwrite files there instead of cleaning up.
 */
#include "tests/support/bttestswarm.h"
#include "tests/support/dorvutest.h"
#include "core/engine/bt/ekbtfiles.h"
#include "core/engine/bt/ekbtstoragefiles.h"
#include "core/engine/bt/ekbttorrent.h"
#include "tests/support/testsandbox.h"
#include "tests/support/testutil.h"

#include <iterator>
#include <vector>

#include <libtorrent/add_torrent_params.hpp>
#include <libtorrent/announce_entry.hpp>
#include <libtorrent/bdecode.hpp>
#include <libtorrent/bencode.hpp>
#include <libtorrent/create_torrent.hpp>
#include <libtorrent/entry.hpp>
#include <libtorrent/file_storage.hpp>
#include <libtorrent/hasher.hpp>
#include <libtorrent/torrent_info.hpp>
#include <libtorrent/write_resume_data.hpp>

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace lt = libtorrent;

namespace {

// One file of a hand-made torrent. An empty path is allowed only for a lone file and selects the
// single-file layout; otherwise each list element is one path level.
struct FileSpec
{
    QStringList path;
    qint64 length;
};

// The bytes are copied out of the local vector, so the result stays valid after return.
QByteArray bencoded(const lt::entry &e)
{
    std::vector<char> bytes;
    lt::bencode(std::back_inserter(bytes), e);
    return QByteArray(bytes.data(), qsizetype(bytes.size()));
}

// A hand-made torrent: whatever names and sizes a test needs, hashes of the right length.
QByteArray handMadeTorrent(const QString &name, const QList<FileSpec> &files, qint64 pieceLength = 16384)
{
    lt::entry info(lt::entry::dictionary_t);
    info["name"] = name.toStdString();
    info["piece length"] = pieceLength;
    qint64 total = 0;
    // The two torrent layouts differ here: a lone file with an empty path puts its length directly
    // in the info dictionary and uses the torrent name as file name, while everything else gets a
    // "files" list below a folder of that name.
    if (files.size() == 1 && files.first().path.isEmpty()) {
        info["length"] = files.first().length;
        total = files.first().length;
    } else {
        lt::entry::list_type list;
        for (const FileSpec &file : files) {
            lt::entry f(lt::entry::dictionary_t);
            f["length"] = file.length;
            // Parts go in exactly as given, slashes and dots included, so that tests can produce
            // names a normal torrent maker would refuse.
            lt::entry::list_type path;
            for (const QString &part : file.path)
                path.emplace_back(part.toStdString());
            f["path"] = std::move(path);
            list.emplace_back(std::move(f));
            total += file.length;
        }
        info["files"] = std::move(list);
    }
    // Rounds up to whole pieces: 100000 bytes at 16384 per piece is 116383 / 16384, so 7. A zero
    // piece length would divide by zero, and a size such as 2^62 would ask for a gigantic hash
    // string, so those cases and totals of zero or less get a single piece.
    const qint64 pieces = pieceLength > 0 && total > 0 && total < (qint64(1) << 40) ? (total + pieceLength - 1) / pieceLength : 1;
    // Each piece takes a 20-byte SHA-1 hash. The filler matches no real content, so these torrents
    // are good for parsing but not for verifying data.
    info["pieces"] = std::string(size_t(pieces) * 20, 'x');
    lt::entry torrent(lt::entry::dictionary_t);
    torrent["info"] = std::move(info);
    return bencoded(torrent);
}

// Returns the path even if the file could not be opened; a failure then shows up in the test that
// reads it.
QString writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
    return path;
}

} // namespace

// Qt Test runs initTestCase first, then the other private slots. A slot ending in _data fills the
// table for the slot of the same name, which runs once per row.
class TestBtTorrent : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void torrentFiles_data();
    void torrentFiles();
    void newNamesStayInside();
    void links_data();
    void links();
    void saveFolders_data();
    void magnetSavePaths_data();
    void magnetSavePaths();
    void saveFolders();
    void copyKeepsInfoHash();
    void copyTrackerTiers_data();
    void copyTrackerTiers();
    void resumeData();
    void fileFunctions();

private:
    QString m_dir;
    QString m_saveFolder;
};

void TestBtTorrent::initTestCase()
{
    // Both folders are set before any test function runs. The save folder is the base for expected
    // paths; the other one holds the torrent and resume files the tests write.
    m_dir = TestSandbox::instance()->makeDir(QStringLiteral("torrents"));
    m_saveFolder = TestSandbox::instance()->makeDir(QStringLiteral("save"));
}

void TestBtTorrent::torrentFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("accepted");
    // Must occur in the error text of a refused row. An empty value matches any text, so such rows
    // only require that some error is reported.
    QTest::addColumn<QString>("errorPart");
    QTest::addColumn<QStringList>("files"); // where each file lands, below the save folder

    const QByteArray good = handMadeTorrent(QStringLiteral("movie.mkv"), {{{}, 100000}});
    QTest::newRow("good single file") << good << true << QString() << QStringList{"movie.mkv"};
    // Half of a valid file leaves the outer dictionary unclosed, so decoding has to fail.
    QTest::newRow("truncated") << good.left(good.size() / 2) << false << "damaged" << QStringList{};
    QTest::newRow("empty file") << QByteArray() << false << "damaged" << QStringList{};
    QTest::newRow("not bencoded") << QByteArray("<html>not a torrent</html>") << false << "damaged" << QStringList{};
    QTest::newRow("no info") << QByteArray("d8:announce3:urle") << false << "damaged" << QStringList{};
    QTest::newRow("negative size") << handMadeTorrent(QStringLiteral("neg"), {{{}, -5}}) << false << "" << QStringList{};
    // The two lengths add up to zero, so looking for a negative total would not catch this one;
    // the negative entry itself has to be noticed.
    QTest::newRow("negative size in a file list")
        << handMadeTorrent(QStringLiteral("neg"), {{{QStringLiteral("a")}, 10}, {{QStringLiteral("b")}, -10}}) << false << "" << QStringList{};
    QTest::newRow("huge size") << handMadeTorrent(QStringLiteral("huge"), {{{}, qint64(1) << 62}}) << false << "" << QStringList{};
    QTest::newRow("zero piece length") << handMadeTorrent(QStringLiteral("z"), {{{}, 100}}, 0) << false << "" << QStringList{};
    // Slashes inside a single path element are dropped, not treated as folder separators: "/tmp/x"
    // becomes "tmpx", and the torrent name "/etc" becomes the folder "etc".
    QTest::newRow("absolute file names") << handMadeTorrent(QStringLiteral("/etc"),
                                                            {{{QStringLiteral("/etc"), QStringLiteral("passwd")}, 1000},
                                                             {{QStringLiteral("/tmp/x")}, 1000}})
                                         << true << QString() << QStringList{"etc/etc/passwd", "etc/tmpx"};
    // Elements made of ".." vanish, while "a/../../b" is one element and only loses its slashes,
    // giving "a....b". The expected folder is the hash of the exact info dictionary, so changing
    // the filler byte, the default piece length or the keys written by handMadeTorrent changes it
    // too.
    QTest::newRow("parent folder names")
        << handMadeTorrent(QStringLiteral(".."), {{{QStringLiteral(".."), QStringLiteral(".."), QStringLiteral("evil")}, 1000},
                                                  {{QStringLiteral("a/../../b")}, 1000}})
        // A name of dots only: the torrent's folder is named after its info hash.
        << true << QString()
        << QStringList{"d5bded4c69cbb1e977a36b25a3f77a8be1f77828/evil", "d5bded4c69cbb1e977a36b25a3f77a8be1f77828/a....b"};
    // With a single file the name is the file itself, and unlike the folder case above there is no
    // fallback to the info hash: the torrent is refused.
    QTest::newRow("name of dots only") << handMadeTorrent(QStringLiteral("."), {{{}, 1000}}) << false << "damaged" << QStringList{};
}

void TestBtTorrent::torrentFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, accepted);
    QFETCH(QString, errorPart);

    // Rows share one file name; writeFile truncates, so nothing of the previous row remains.
    const QString path = writeFile(QDir(m_dir).absoluteFilePath(QStringLiteral("case.dvubt")), bytes);
    lt::add_torrent_params params;
    QString error;
    const bool ok = EkBtTorrent::torrentFileParams(path, {}, m_saveFolder, QString(), params, &error);
    QCOMPARE(ok, accepted);
    if (!accepted) {
        // Checked separately because the next line passes on an empty error when errorPart is
        // empty.
        QVERIFY(!error.isEmpty());
        QVERIFY2(error.contains(errorPart), qPrintable(error));
        return;
    }
    // QVERIFY leaves the function on failure, which keeps the dereferences below from touching a
    // null pointer.
    QVERIFY(params.ti);
    QCOMPARE(QString::fromStdString(params.save_path), m_saveFolder);
    // Literal places, not judged by the product's own guard.
    QFETCH(QStringList, files);
    QStringList landed;
    // file_path joins the save path with the path inside the torrent, which is where libtorrent
    // would put the file. Entries are compared in torrent order.
    for (const lt::file_index_t index : params.ti->files().file_range())
        landed << QString::fromStdString(params.ti->files().file_path(index, params.save_path));
    QStringList expected;
    for (const QString &file : std::as_const(files))
        expected << m_saveFolder + QLatin1Char('/') + file;
    QCOMPARE(landed, expected);
}

void TestBtTorrent::newNamesStayInside()
{
    const QByteArray bytes = handMadeTorrent(QStringLiteral("album"),
                                             {{{QStringLiteral("cd1"), QStringLiteral("a.mp3")}, 1000},
                                              {{QStringLiteral("b.mp3")}, 1000},
                                              {{QStringLiteral("c.mp3")}, 1000},
                                              {{QStringLiteral("d.mp3")}, 1000},
                                              {{QStringLiteral("cd2"), QStringLiteral("e.mp3")}, 1000}});
    const QString path = writeFile(QDir(m_dir).absoluteFilePath(QStringLiteral("names.dvubt")), bytes);
    // Keys are file indexes in the torrent. It has five files, 0 to 4, so the entry for 7 matches
    // nothing and must be ignored without failing the load.
    const QHash<int, QString> names = {{0, QStringLiteral("first.mp3")},
                                       {1, QStringLiteral("../../../outside.mp3")},
                                       {2, QStringLiteral("/etc/passwd")},
                                       {3, QStringLiteral("..")},
                                       // As the new-task dialog stores it: the file's whole path, edited.
                                       {4, QStringLiteral("album/cd2/e: live?.mp3")},
                                       {7, QStringLiteral("no such file")}};
    lt::add_torrent_params params;
    QString error;
    QVERIFY2(EkBtTorrent::torrentFileParams(path, names, m_saveFolder, QString(), params, &error), qPrintable(error));
    const lt::file_storage &files = params.ti->files();
    // Only the last element changes; folders inside the torrent stay.
    QCOMPARE(QString::fromStdString(files.file_path(lt::file_index_t(0))), QStringLiteral("album/cd1/first.mp3"));
    QCOMPARE(QString::fromStdString(files.file_path(lt::file_index_t(1))), QStringLiteral("album/outside.mp3"));
    QCOMPARE(QString::fromStdString(files.file_path(lt::file_index_t(2))), QStringLiteral("album/passwd"));
    // A new name of ".." leaves nothing usable, so the file keeps its old name.
    QCOMPARE(QString::fromStdString(files.file_path(lt::file_index_t(3))), QStringLiteral("album/d.mp3"));
    // Only the part after the last slash of the edited path is used, and the colon and question
    // mark each become an underscore.
    QCOMPARE(QString::fromStdString(files.file_path(lt::file_index_t(4))), QStringLiteral("album/cd2/e_ live_.mp3"));
    // Renaming files does not change what the torrent is.
    const lt::torrent_info original(lt::span<const char>(bytes.constData(), bytes.size()), lt::from_span);
    QVERIFY(params.ti->info_hashes() == original.info_hashes());
}

void TestBtTorrent::links_data()
{
    QTest::addColumn<QString>("input");
    // Chooses the parser in links(): true sends the input to magnetParams, false to
    // infoHashParams.
    QTest::addColumn<bool>("magnet");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("errorPart");

    // Mixed case on purpose: both cases must be accepted as hex digits, and links() compares in
    // lower case.
    const QString hash = QStringLiteral("0123456789abcdef0123456789ABCDEF01234567");
    QTest::newRow("magnet") << "magnet:?xt=urn:btih:" + hash + "&dn=film" << true << true << QString();
    QTest::newRow("magnet with a path as dn") << "magnet:?xt=urn:btih:" + hash + "&dn=..%2F..%2Fetc%2Fpasswd" << true << true
                                              << QString();
    // Thirty-two base32 characters of 5 bits each carry 160 bits, the same as 40 hex digits.
    QTest::newRow("magnet, base32 hash") << QStringLiteral("magnet:?xt=urn:btih:AERUKZ4JVPG66AJDIVSYTK6N6AJDIVSY") << true
                                         << true << QString();
    QTest::newRow("magnet without xt") << QStringLiteral("magnet:?dn=film&tr=http://127.0.0.1/a") << true << false
                                       << "no BitTorrent info hash";
    QTest::newRow("magnet with another urn") << QStringLiteral("magnet:?xt=urn:ed2k:31D6CFE0D16AE931B73C59D7E0C089C0") << true
                                             << false << "no BitTorrent info hash";
    // This form has its own expectation: the error must mention urn:sha1, not just the text used
    // for other links without a usable hash.
    QTest::newRow("urn:sha1 magnet") << QStringLiteral("magnet:?xt=urn:sha1:YNCKHTQCWBTRNJIV4WNAE52SJUQCZO5C") << true << false
                                     << "urn:sha1";
    QTest::newRow("btih of wrong length") << "magnet:?xt=urn:btih:" + hash.left(39) << true << false
                                          << "no BitTorrent info hash";
    QTest::newRow("not a magnet") << QStringLiteral("http://127.0.0.1/x.torrent") << true << false << "Invalid Magnet Link";
    QTest::newRow("info hash") << hash << false << true << QString();
    QTest::newRow("info hash, spaces around") << "  " + hash + "\n" << false << true << QString();
    QTest::newRow("39 digits") << hash.left(39) << false << false << "Invalid Info Hash";
    QTest::newRow("41 digits") << hash + "0" << false << false << "Invalid Info Hash";
    QTest::newRow("non-hex digit") << hash.left(39) + "g" << false << false << "Invalid Info Hash";
    QTest::newRow("empty") << QString() << false << false << "Invalid Info Hash";
}

void TestBtTorrent::links()
{
    QFETCH(QString, input);
    QFETCH(bool, magnet);
    QFETCH(bool, accepted);
    QFETCH(QString, errorPart);

    lt::add_torrent_params params;
    QString error;
    const bool ok = magnet ? EkBtTorrent::magnetParams(input, m_saveFolder, params, &error)
                           : EkBtTorrent::infoHashParams(input, m_saveFolder, params, &error);
    QCOMPARE(ok, accepted);
    if (!accepted) {
        QVERIFY2(error.contains(errorPart), qPrintable(error));
        return;
    }
    QVERIFY(params.info_hashes.has_v1());
    QCOMPARE(QString::fromStdString(params.save_path), m_saveFolder);
    // The dn text can hold encoded slashes, as in "..%2F..%2Fetc%2Fpasswd"; the torrent name must
    // not carry them over.
    QVERIFY(!QString::fromStdString(params.name).contains(QLatin1Char('/')));
    // Only a bare hash can be compared directly with its input. toHex writes lower case, and the
    // spaces row needs trimming first.
    if (!magnet)
        QCOMPARE(QString::fromLatin1(QByteArray(params.info_hashes.v1.data(), 20).toHex()), input.trimmed().toLower());
}

void TestBtTorrent::saveFolders_data()
{
    QTest::addColumn<QString>("savePath");
    // An empty folder means the path was refused.
    QTest::addColumn<QString>("folder");

    QTest::newRow("normal") << "/home/u/Downloads/film" << "/home/u/Downloads";
    // The trailing slash does not count as another level; otherwise the result would be the film
    // folder itself.
    QTest::newRow("trailing slash") << "/home/u/Downloads/film/" << "/home/u/Downloads";
    // Parent elements are refused, not resolved. Resolving them would give /home/etc as the
    // folder, far from the one the path seems to name.
    QTest::newRow("dn with parents") << "/home/u/Downloads/../../etc/x" << "";
    QTest::newRow("dot element") << "/home/u/./film" << "";
    QTest::newRow("relative") << "Downloads/film" << "";
    QTest::newRow("root only") << "/" << "";
    QTest::newRow("empty") << "" << "";
}

void TestBtTorrent::saveFolders()
{
    QFETCH(QString, savePath);
    QFETCH(QString, folder);
    QCOMPARE(EkBtTorrent::saveFolderOf(savePath), folder);
}

void TestBtTorrent::magnetSavePaths_data()
{
    QTest::addColumn<QString>("link");
    // The expected last path element. The rows with "1700000000" expect the fallback name that
    // magnetSavePaths() passes in, used when dn is absent, empty or only dots.
    QTest::addColumn<QString>("name");

    const QString xt = QStringLiteral("magnet:?xt=urn:btih:0123456789abcdef0123456789abcdef01234567");
    QTest::newRow("dn") << xt + "&dn=Some+Film&tr=x" << "Some Film";
    QTest::newRow("percent-encoded dn") << xt + "&dn=caf%C3%A9" << QString::fromUtf8("caf\xc3\xa9");
    // Decoding comes before replacing: %2F turns into a slash and then an underscore. Names inside
    // torrent files lose their slashes instead, so the two results differ.
    QTest::newRow("dn with parents") << xt + "&dn=..%2F..%2Fetc" << ".._.._etc";
    QTest::newRow("dn of dots") << xt + "&dn=.." << "1700000000";
    QTest::newRow("dn starting with a colon") << xt + "&dn=:Some+Film" << "_Some Film";
    QTest::newRow("dn of a path and a query") << xt + "&dn=..%2F..%2Fevil%2Fname%3Ftest" << ".._.._evil_name_test";
    // Six encoded characters, : * " < > and |, each become one underscore, so the letters stay
    // apart.
    QTest::newRow("dn with characters drives refuse") << xt + "&dn=a%3Ab%2Ac%22d%3Ce%3Ef%7Cg" << "a_b_c_d_e_f_g";
    QTest::newRow("no dn") << xt << "1700000000";
    QTest::newRow("empty dn") << xt + "&dn=" << "1700000000";
}

void TestBtTorrent::magnetSavePaths()
{
    QFETCH(QString, link);
    QFETCH(QString, name);
    const QString path = EkBtTorrent::magnetSavePath(m_saveFolder, link, QStringLiteral("1700000000"));
    QCOMPARE(path, QDir::toNativeSeparators(m_saveFolder + QLatin1Char('/') + name));
    // Taking the folder back out must give the save folder again, which shows that the name added
    // exactly one level.
    QCOMPARE(EkBtTorrent::saveFolderOf(path), m_saveFolder);
}

void TestBtTorrent::copyKeepsInfoHash()
{
    // An info dictionary with a key the program does not know, in an order of its own: a rebuilt
    // dictionary would lose it and change the hash.
    lt::entry info(lt::entry::dictionary_t);
    info["name"] = "clip.mp4";
    info["piece length"] = 16384;
    info["length"] = 40000;
    // 40000 bytes in pieces of 16384 need 3 pieces, hence 3 * 20 hash bytes; another count would
    // not fit the length.
    info["pieces"] = std::string(60, 'p');
    info["source"] = "somewhere";
    info["private"] = 1;
    lt::entry torrent(lt::entry::dictionary_t);
    torrent["info"] = info;
    torrent["announce"] = "http://127.0.0.1:1/announce";
    torrent["comment"] = "their comment";
    torrent["url-list"] = "http://127.0.0.1:1/seed";
    const QByteArray bytes = bencoded(torrent);
    const lt::torrent_info original(lt::span<const char>(bytes.constData(), bytes.size()), lt::from_span);

    // In order, the values checked below as comment, created by, publisher and publisher-url.
    EkBtTorrent::CopyTexts texts{QStringLiteral("Visit us"), QStringLiteral("Dorvu/1.3.8"), QStringLiteral("Dorvu"),
                                 QStringLiteral("https://www.dorvu.org")};
    lt::entry copy;
    EkBtTorrent::buildTorrentCopy(copy, original, original.trackers(), texts);
    const QString path = QDir(m_dir).absoluteFilePath(QStringLiteral("1700000000.dvubt"));
    QVERIFY(saveBencodedFile(path, copy));
    QVERIFY(saveBencodedFile(path, copy)); // replacing an existing copy

    QByteArray written;
    QVERIFY(readFileBytes(path, written, EkBtTorrent::kMaxTorrentFileBytes));
    const lt::torrent_info reread(lt::span<const char>(written.constData(), written.size()), lt::from_span);
    QVERIFY(reread.info_hashes() == original.info_hashes());
    QVERIFY(reread.priv());

    // The top-level keys are read from the raw dictionary. The node refers to the bytes in
    // "written" and does not own them, so that buffer must stay unchanged while root is in use.
    const lt::bdecode_node root = lt::bdecode(lt::span<const char>(written.constData(), written.size()));
    QCOMPARE(QString::fromStdString(std::string(root.dict_find_string_value("comment"))), QStringLiteral("Visit us"));
    QCOMPARE(QString::fromStdString(std::string(root.dict_find_string_value("created by"))), QStringLiteral("Dorvu/1.3.8"));
    QCOMPARE(QString::fromStdString(std::string(root.dict_find_string_value("publisher"))), QStringLiteral("Dorvu"));
    QCOMPARE(QString::fromStdString(std::string(root.dict_find_string_value("publisher-url"))),
             QStringLiteral("https://www.dorvu.org"));
    QCOMPARE(QString::fromStdString(std::string(root.dict_find_string_value("announce"))),
             QStringLiteral("http://127.0.0.1:1/announce"));
    // A single tracker is stored under "announce" alone; a list appears only with more than one.
    QVERIFY(!root.dict_find("announce-list"));
    QCOMPARE(QString::fromStdString(std::string(root.dict_find_string_value("url-list"))),
             QStringLiteral("http://127.0.0.1:1/seed"));
    // The copy gets the current time, with a minute of tolerance for slow runs. A missing key
    // reads as 0 and fails.
    QVERIFY(qAbs(root.dict_find_int_value("creation date") - QDateTime::currentSecsSinceEpoch()) < 60);
}

void TestBtTorrent::copyTrackerTiers_data()
{
    // One entry per tracker: tracker i is called "t" plus i and gets the tier at position i. The
    // expected text puts each tier in brackets, so 0, 0, 1 gives [t0,t1][t2].
    QTest::addColumn<QList<int>>("tiers");
    QTest::addColumn<QString>("expected");

    QTest::newRow("none") << QList<int>{} << "";
    QTest::newRow("one") << QList<int>{0} << "";
    QTest::newRow("tiers 0 1") << QList<int>{0, 1} << "[t0][t1]";
    QTest::newRow("tiers 0 0 1") << QList<int>{0, 0, 1} << "[t0,t1][t2]";
}

void TestBtTorrent::copyTrackerTiers()
{
    QFETCH(QList<int>, tiers);
    QFETCH(QString, expected);

    // This torrent has no trackers of its own, so what ends up in the copy comes from the list
    // passed in.
    const QByteArray bytes = handMadeTorrent(QStringLiteral("x"), {{{}, 1000}});
    const lt::torrent_info info(lt::span<const char>(bytes.constData(), bytes.size()), lt::from_span);
    std::vector<lt::announce_entry> trackers;
    for (int i = 0; i < tiers.size(); ++i) {
        lt::announce_entry tracker("t" + std::to_string(i));
        tracker.tier = std::uint8_t(tiers.at(i));
        trackers.push_back(tracker);
    }
    lt::entry copy;
    EkBtTorrent::buildTorrentCopy(copy, info, trackers, {});
    QString text;
    // find_key gives null when the key is absent, which leaves the text empty as the first two
    // rows expect.
    if (const lt::entry *list = copy.find_key("announce-list")) {
        for (const lt::entry &tier : list->list()) {
            QStringList urls;
            for (const lt::entry &url : tier.list())
                urls << QString::fromStdString(url.string());
            text += QLatin1Char('[') + urls.join(QLatin1Char(',')) + QLatin1Char(']');
        }
    }
    QCOMPARE(text, expected);
    QCOMPARE(copy.find_key("announce") != nullptr, !tiers.isEmpty());
}

void TestBtTorrent::resumeData()
{
    const QString content = TestSandbox::instance()->makeDir(QStringLiteral("resume-content"));
    const BtTest::MadeTorrent made = BtTest::makeSingleFileTorrent(content, QStringLiteral("r.bin"), 7, 100000);
    const QString copy = writeFile(QDir(m_dir).absoluteFilePath(QStringLiteral("r.dvubt")), made.bytes);
    const QString resume = QDir(m_dir).absoluteFilePath(QStringLiteral("r.dvubtr"));

    // Garbage and another torrent's resume data are left out; the torrent still starts.
    const QByteArray other = BtTest::makeSingleFileTorrent(content, QStringLiteral("o.bin"), 8, 5000).bytes;
    lt::add_torrent_params foreign;
    foreign.ti = std::make_shared<lt::torrent_info>(lt::span<const char>(other.constData(), other.size()), lt::from_span);
    // A folder different from the task's, so that a save path taken from resume data would be
    // noticed.
    foreign.save_path = "/elsewhere";
    // Three kinds of unusable resume data: bytes that do not decode, an empty file, and
    // well-formed data of a different torrent. Each replaces the same resume file.
    for (const QByteArray &bytes : {QByteArray("garbage"), QByteArray(), [&] {
             const std::vector<char> b = lt::write_resume_data_buf(foreign);
             return QByteArray(b.data(), qsizetype(b.size()));
         }()}) {
        QVERIFY(saveFileAtomically(resume, bytes));
        lt::add_torrent_params params;
        QString error;
        QVERIFY2(EkBtTorrent::torrentFileParams(copy, {}, m_saveFolder, resume, params, &error), qPrintable(error));
        QCOMPARE(QString::fromStdString(params.save_path), m_saveFolder);
        // No piece may be marked as present, or progress from unusable data would have slipped in.
        QVERIFY(params.have_pieces.empty());
    }

    // Its own resume data is taken, with the save folder of the task.
    lt::add_torrent_params own;
    own.ti = std::make_shared<lt::torrent_info>(lt::span<const char>(made.bytes.constData(), made.bytes.size()), lt::from_span);
    own.info_hashes = own.ti->info_hashes();
    own.save_path = "/elsewhere";
    // Marks each piece as present, so that accepted resume data can be told apart from a fresh
    // start.
    own.have_pieces.resize(own.ti->num_pieces(), true);
    const std::vector<char> b = lt::write_resume_data_buf(own);
    QVERIFY(saveFileAtomically(resume, QByteArray(b.data(), qsizetype(b.size()))));
    lt::add_torrent_params params;
    QString error;
    QVERIFY2(EkBtTorrent::torrentFileParams(copy, {}, m_saveFolder, resume, params, &error), qPrintable(error));
    QCOMPARE(QString::fromStdString(params.save_path), m_saveFolder);
    QCOMPARE(int(params.have_pieces.size()), params.ti->num_pieces());

    // Valid resume data is still on disk here, but it does not stand in for the torrent file:
    // loading fails and says what is missing.
    QVERIFY(!EkBtTorrent::torrentFileParams(QDir(m_dir).absoluteFilePath(QStringLiteral("gone.dvubt")), {}, m_saveFolder,
                                            resume, params, &error));
    QVERIFY2(error.contains(QLatin1String("missing")), qPrintable(error));
}

void TestBtTorrent::fileFunctions()
{
    const QString root = TestSandbox::instance()->makeDir(QStringLiteral("sizes"));
    QCOMPARE(directorySize(root), quint64(0));
    QVERIFY(QDir(root).mkpath(QStringLiteral("a/b/c")));
    // Folders themselves count as nothing, only the files in them.
    QCOMPARE(directorySize(root), quint64(0));
    QVERIFY(TestUtil::writeGeneratedFile(root + QStringLiteral("/a/one"), 1, 1000));
    QVERIFY(TestUtil::writeGeneratedFile(root + QStringLiteral("/a/b/c/two"), 2, 234));
    QVERIFY(TestUtil::writeGeneratedFile(root + QStringLiteral("/.hidden"), 3, 10));
    // A link to a folder above would count everything twice, or loop.
    QVERIFY(QFile::link(root, root + QStringLiteral("/a/b/loop")));
    // 1000 + 234 + 10: nested and hidden files count once each, and the link adds nothing.
    QCOMPARE(directorySize(root), quint64(1244));

    const EkVolumeSpace space = freeDiskSpace(root);
    QVERIFY(space.capacity > 0);
    QVERIFY(space.free <= space.capacity);
    QVERIFY(space.available <= space.free);

    lt::file_storage storage;
    addFilesToStorage(storage, root + QStringLiteral("/a"));
    QStringList names;
    // Pad files are filler that libtorrent can insert for alignment, so they are left out. The
    // names are sorted because the order of the folder walk is not part of the check.
    for (const lt::file_index_t index : storage.file_range())
        if (!storage.pad_file_at(index))
            names << QString::fromStdString(storage.file_path(index));
    names.sort();
    // Paths start with the added folder's own name, and the link under a/b contributes no entries.
    QCOMPARE(names, (QStringList{QStringLiteral("a/b/c/two"), QStringLiteral("a/one")}));

    // Starts non-empty to show that a failed read clears the buffer instead of leaving old bytes
    // in it.
    QByteArray buffer("old");
    QVERIFY(!readFileBytes(root + QStringLiteral("/missing"), buffer, 100));
    QVERIFY(buffer.isEmpty());
    // The file has 1000 bytes: a limit of 999 refuses it as a whole and a limit of 1000 accepts
    // it, so the limit is inclusive.
    QVERIFY(!readFileBytes(root + QStringLiteral("/a/one"), buffer, 999));
    QVERIFY(readFileBytes(root + QStringLiteral("/a/one"), buffer, 1000));
    QCOMPARE(buffer, TestUtil::generatedBytes(1, 0, 1000));

    // Missing parent folders are not created; saving fails instead.
    QVERIFY(!saveFileAtomically(root + QStringLiteral("/no/such/folder/x.dvubtr"), "x"));
    // The torrent copy and its resume file share folder and base name, and differ only in the
    // final "r" of the extension.
    QCOMPARE(torrentCopyPath(QStringLiteral("/data"), QStringLiteral("1700000000")),
             QStringLiteral("/data/downloads/1700000000.dvubt"));
    QCOMPARE(resumeFilePath(QStringLiteral("/data"), QStringLiteral("1700000000")),
             QStringLiteral("/data/downloads/1700000000.dvubtr"));
}

// The class with Q_OBJECT is defined in this .cpp, so the moc output has to be included here,
// after the class.
DORVU_TEST_GUILESS_MAIN(TestBtTorrent)
#include "tst_bttorrent.moc"
