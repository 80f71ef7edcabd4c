/*
 * Runs EkTorrentGenerator::generate on small generated folders and checks the torrent it writes,
 * the result it returns and the state it leaves on disk after a failure. Each test builds its
 * source in the sandbox, fills a create request with shared defaults, changes the fields it cares
 * about and then generates. The written file is read back with libtorrent, both as a raw bencoded
 * tree and as a parsed torrent, and its piece hashes are recomputed from the source files. A last
 * table checks how DHT node entries are split into host and port.
 */
#include "tests/support/dorvutest.h"
#include "tests/support/testutil.h"
#include "core/engine/bt/ektorrentgenerator.h"

#include <unistd.h>

#include <libtorrent/bdecode.hpp>
#include <libtorrent/torrent_info.hpp>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace lt = libtorrent;

// Making a torrent from files: what the written file holds, and every way it can fail cleanly.
class TestTorrentGenerator : public QObject
{
    Q_OBJECT
private slots:
    void writtenTorrentHoldsTheRequest();
    void symbolicLinksStayOut();
    void piecesHashTheFilesBytes_data();
    void piecesHashTheFilesBytes();
    void failures_data();
    void failures();
    void nodes_data();
    void nodes();

private:
    // These helpers stand outside the slots section, so QtTest does not run them as tests.
    QString makeFolder(const QString &name, const QList<QPair<QString, qint64>> &files);
    EkTorrentCreateRequest request(const QString &source, const QString &target) const;
};

// Creates the folder and fills it with files of the given sizes. The names are relative to the
// folder and may contain subfolders. Returns the folder's path, ready to serve as the source of a
// request.
QString TestTorrentGenerator::makeFolder(const QString &name, const QList<QPair<QString, qint64>> &files)
{
    const QString folder = TestSandbox::instance()->makeDir(name);
    quint32 seed = 1;
    for (const auto &file : files) {
        const QString path = folder + QLatin1Char('/') + file.first;
        // A name such as "sub/b.bin" needs its parent folder before the file can be written.
        QDir().mkpath(QFileInfo(path).absolutePath());
        // The seed goes up by one per file, so the files of one folder do not share a seed, while
        // the same call always uses the same seeds again.
        TestUtil::writeGeneratedFile(path, seed++, file.second);
    }
    return folder;
}

// Fills the fields the tests have in common. Trackers, nodes, web seeds and the private flag keep
// their defaults, and a test that needs them sets them on the returned copy.
EkTorrentCreateRequest TestTorrentGenerator::request(const QString &source, const QString &target) const
{
    EkTorrentCreateRequest r;
    r.creator = QStringLiteral("Dorvu/1.3.8");
    r.sourcePath = source;
    r.torrentPath = target;
    // The expected piece counts and the hash loop in piecesHashTheFilesBytes() rely on this 32 KiB
    // length, so change them together.
    r.pieceLength = 32768;
    r.publisher = QStringLiteral("Dorvu");
    r.publisherUrl = QStringLiteral("https://www.dorvu.org");
    r.comment = QStringLiteral("For more downloads, visit https://www.dorvu.org");
    return r;
}

// Generates one torrent with the optional fields in use and follows them into the file. The checks
// go from the progress calls and the returned result to the raw bencoded keys, and then to what
// libtorrent makes of them.
void TestTorrentGenerator::writtenTorrentHoldsTheRequest()
{
    const QString folder = makeFolder(QStringLiteral("three/content"),
                                      {{QStringLiteral("a.bin"), 100000}, {QStringLiteral("sub/b.bin"), 40000},
                                       {QStringLiteral("c.txt"), 7}});
    // The target lies beside the source folder, not in it, so the torrent file can't become part
    // of its own content.
    const QString target = QFileInfo(folder).absolutePath() + QStringLiteral("/content.torrent");
    EkTorrentCreateRequest r = request(folder, target);
    // The blank tracker has to be dropped: three entries go in, and two are expected in the file.
    r.trackers = {QStringLiteral("http://127.0.0.1:1/announce"), QStringLiteral("  "), QStringLiteral("udp://127.0.0.1:2/announce")};
    // One entry of each kind: complete, with a port that is no number, and without a colon. The
    // second is kept with port 0 and the third is left out, as the node list further down shows.
    r.dhtNodes = {QStringLiteral("h:6881"), QStringLiteral("h:x"), QStringLiteral("bad")};
    r.webSeeds = {QStringLiteral("http://127.0.0.1:3/seed/")};
    r.privateFlag = true;

    QList<QPair<int, int>> progress;
    const EkTorrentGenerator::Result result =
        EkTorrentGenerator::generate(r, [&](int piece, int pieces) { progress.append({piece, pieces}); });
    QVERIFY2(result.ok, qPrintable(result.error));

    // 140,007 bytes in 32 KiB pieces: 5 pieces, reported in order.
    QCOMPARE(progress.size(), 5);
    // Progress counts pieces from zero, so the calls are (0, 5) to (4, 5) and the last one does
    // not reach the total.
    for (int i = 0; i < progress.size(); ++i)
        QCOMPARE(progress.at(i), qMakePair(i, 5));
    QCOMPARE(result.pieceCount, 5);
    QCOMPARE(result.totalSize, qint64(140007));
    QCOMPARE(result.name, QStringLiteral("content"));

    QFile file(target);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    lt::error_code ec;
    // The decoded nodes point into the buffer instead of copying it, so bytes must stay alive and
    // unchanged as long as root, info or the section are in use.
    const lt::bdecode_node root = lt::bdecode(lt::span<const char>(bytes.constData(), bytes.size()), ec);
    QVERIFY(!ec);
    QCOMPARE(QByteArray::fromStdString(std::string(root.dict_find_string_value("publisher"))), QByteArray("Dorvu"));
    QCOMPARE(QByteArray::fromStdString(std::string(root.dict_find_string_value("publisher-url"))),
             QByteArray("https://www.dorvu.org"));
    const lt::bdecode_node info = root.dict_find_dict("info");
    QVERIFY(info);
    // Version 1 only: no v2 file tree, so the info hash is the SHA-1 of these very bytes.
    QVERIFY(!info.dict_find("file tree"));
    QVERIFY(!info.dict_find("meta version"));
    QVERIFY(!root.dict_find("piece layers"));
    // This is the info dictionary exactly as it stands in the file. Hashing these bytes, not a
    // re-encoded copy, also catches an encoding that differs from what was hashed for the result.
    const lt::span<const char> section = info.data_section();
    const QByteArray sha1 =
        QCryptographicHash::hash(QByteArray(section.data(), section.size()), QCryptographicHash::Sha1).toHex().toUpper();
    // The result carries the hash as hex in capitals, hence the toUpper() above.
    QCOMPARE(result.infoHash, QString::fromLatin1(sha1));
    QVERIFY(result.magnetLink.startsWith(QStringLiteral("magnet:?xt=urn:btih:")));
    QVERIFY(result.magnetLink.contains(QStringLiteral("dn=content")));

    // From here on the same bytes go through libtorrent's own loader, which shows that a client
    // can read the file.
    const lt::torrent_info parsed(lt::span<const char>(bytes.constData(), bytes.size()), lt::from_span);
    QCOMPARE(int(parsed.trackers().size()), 2);
    // One tier holding both, in order (the loader shuffles a tier, so the file itself is read).
    const lt::bdecode_node tiers = root.dict_find_list("announce-list");
    QCOMPARE(tiers.list_size(), 1);
    QCOMPARE(tiers.list_at(0).list_size(), 2);
    QCOMPARE(QByteArray::fromStdString(std::string(tiers.list_at(0).list_string_value_at(0))),
             QByteArray("http://127.0.0.1:1/announce"));
    QCOMPARE(QByteArray::fromStdString(std::string(tiers.list_at(0).list_string_value_at(1))),
             QByteArray("udp://127.0.0.1:2/announce"));
    QCOMPARE(int(parsed.trackers().at(0).tier), 0);
    QCOMPARE(int(parsed.trackers().at(1).tier), 0);
    // The order follows the request, and port 0 stands for the "x" that could not be read as a
    // number.
    const std::vector<std::pair<std::string, int>> nodes{{"h", 6881}, {"h", 0}};
    QVERIFY(parsed.nodes() == nodes);
    QVERIFY(parsed.priv());
    QCOMPARE(int(parsed.web_seeds().size()), 1);
    QCOMPARE(parsed.creator(), std::string("Dorvu/1.3.8"));
    QCOMPARE(parsed.num_files(), 3);
    // No pad files between the files.
    for (const lt::file_index_t index : parsed.files().file_range())
        QVERIFY(!parsed.files().pad_file_at(index));
}

// Links in a shared folder must neither pull in content from elsewhere nor send the scan round in
// circles. The three links cover a file, a folder and a parent folder.
void TestTorrentGenerator::symbolicLinksStayOut()
{
    const QString outside = makeFolder(QStringLiteral("links/outside"), {{QStringLiteral("secret.bin"), 5000}});
    const QString folder = makeFolder(QStringLiteral("links/shared"), {{QStringLiteral("own.bin"), 6000}});
    QVERIFY(QFile::link(outside + QStringLiteral("/secret.bin"), folder + QStringLiteral("/file-link.bin")));
    QVERIFY(QFile::link(outside, folder + QStringLiteral("/folder-link")));
    // This link leads to the folder that holds "shared" itself, so a scan that followed it would
    // come back to the same link again and again.
    QVERIFY(QFile::link(QFileInfo(folder).absolutePath(), folder + QStringLiteral("/loop")));

    const QString target = QFileInfo(folder).absolutePath() + QStringLiteral("/shared.torrent");
    const EkTorrentGenerator::Result result = EkTorrentGenerator::generate(request(folder, target));
    QVERIFY2(result.ok, qPrintable(result.error));
    // Just own.bin counts. Following the file link alone would already give 11000 bytes.
    QCOMPARE(result.totalSize, qint64(6000));
    const lt::torrent_info parsed(target.toStdString());
    QCOMPARE(parsed.num_files(), 1);
    QCOMPARE(parsed.files().file_path(lt::file_index_t(0)), std::string("shared/own.bin"));
}

void TestTorrentGenerator::piecesHashTheFilesBytes_data()
{
    QTest::addColumn<QString>("typed"); // the source as typed, below the sandbox folder "typed"
    QTest::addColumn<QStringList>("paths"); // in the torrent, in order
    QTest::newRow("folder") << "content" << QStringList{"content/a.bin", "content/c.txt", "content/sub/b.bin"};
    QTest::newRow("folder with a trailing slash") << "content/" << QStringList{"content/a.bin", "content/c.txt", "content/sub/b.bin"};
    // The source path resolves to the content folder, so the torrent must use that name and not
    // "sub" or "..".
    QTest::newRow("folder through a detour") << "content/sub/../" << QStringList{"content/a.bin", "content/c.txt", "content/sub/b.bin"};
    QTest::newRow("one file") << "content/a.bin" << QStringList{"a.bin"};
}

// Every piece of the torrent is the SHA-1 of the files' own bytes, however the source was typed.
void TestTorrentGenerator::piecesHashTheFilesBytes()
{
    // Rebuilds the torrent's byte stream from the source files in the order the torrent lists
    // them, then hashes it piece by piece and compares. The row changes just the way the source
    // path is spelled.
    QFETCH(QString, typed);
    QFETCH(QStringList, paths);
    // Each row works in a folder named after its tag, with dashes for blanks, so no row meets
    // files left by another.
    const QString base = TestSandbox::instance()->makeDir(QStringLiteral("typed/") + QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-'));
    QDir().mkpath(base + QStringLiteral("/content/sub"));
    QVERIFY(TestUtil::writeGeneratedFile(base + QStringLiteral("/content/a.bin"), 71, 100000));
    QVERIFY(TestUtil::writeGeneratedFile(base + QStringLiteral("/content/sub/b.bin"), 72, 40000));
    QVERIFY(TestUtil::writeGeneratedFile(base + QStringLiteral("/content/c.txt"), 73, 7));
    const QString target = base + QStringLiteral("/made.torrent");

    const EkTorrentGenerator::Result result = EkTorrentGenerator::generate(request(base + QLatin1Char('/') + typed, target));
    QVERIFY2(result.ok, qPrintable(result.error));
    const lt::torrent_info parsed(target.toStdString());
    QStringList inTorrent;
    QByteArray bytes;
    // Pieces run across file borders, so the contents must be joined in the torrent's own order.
    // With another order the hashes would not match even if every file were right.
    for (const lt::file_index_t index : parsed.files().file_range()) {
        const QString path = QString::fromStdString(parsed.files().file_path(index));
        inTorrent << path;
        // A torrent of one file lists it as "a.bin" without a folder, so the content folder is
        // added here. For a folder the listed path already starts with "content/".
        QFile file(base + (paths.size() == 1 ? QStringLiteral("/content/") : QStringLiteral("/")) + path);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        bytes += file.readAll();
    }
    // Sorting comes after the bytes are joined, so the name check does not depend on the order in
    // the torrent.
    inTorrent.sort();
    QCOMPARE(inTorrent, paths);
    QCOMPARE(qint64(bytes.size()), result.totalSize);
    // Rounds up: 140007 bytes give 172774 / 32768 = 5 pieces, and the single file of 100000 bytes
    // gives 4.
    QCOMPARE(parsed.num_pieces(), int((bytes.size() + 32767) / 32768));
    for (int piece = 0; piece < parsed.num_pieces(); ++piece) {
        // The last piece is shorter, and mid() simply stops at the end: for 140007 bytes the fifth
        // piece starts at 131072 and holds 8935.
        const QByteArray expected = QCryptographicHash::hash(bytes.mid(qsizetype(piece) * 32768, 32768), QCryptographicHash::Sha1);
        const lt::sha1_hash hash = parsed.hash_for_piece(lt::piece_index_t(piece));
        QVERIFY2(QByteArray(hash.data(), int(hash.size())) == expected, qPrintable(QStringLiteral("piece %1").arg(piece)));
    }
}

void TestTorrentGenerator::failures_data()
{
    // The kind picks the branch in failures() that sets up the obstacle, and it also names the
    // sandbox folder. A new kind needs both a row and a branch, unless the default setup already
    // does the job, as for "empty".
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("expected");
    QTest::newRow("empty folder") << "empty" << "There are no files";
    QTest::newRow("only empty files") << "zero" << "are all empty";
    QTest::newRow("missing source") << "missing" << "does not exist";
    QTest::newRow("unreadable file") << "unreadable" << "Cannot read the files";
    QTest::newRow("read-only target folder") << "readonly" << "Cannot write the torrent file";
    QTest::newRow("target folder missing") << "nofolder" << "Cannot write the torrent file";
    QTest::newRow("target is a folder") << "targetdir" << "Cannot write the torrent file";
    QTest::newRow("bad piece length") << "piece" << "is not valid";
}

// Starts from a request that would work, breaks one thing according to the kind, and expects a
// refusal with the right message and nothing left on disk.
void TestTorrentGenerator::failures()
{
    QFETCH(QString, kind);
    QFETCH(QString, expected);
    const QString base = TestSandbox::instance()->makeDir(QStringLiteral("fail-") + kind);
    QString source = base + QStringLiteral("/src");
    QString target = base + QStringLiteral("/src.torrent");
    QDir().mkpath(source);
    // The other kinds get a readable file with content, so that the obstacle set up below is the
    // one thing that can fail.
    if (kind != QLatin1String("empty") && kind != QLatin1String("zero"))
        QVERIFY(TestUtil::writeGeneratedFile(source + QStringLiteral("/f.bin"), 3, 70000));
    EkTorrentCreateRequest r = request(source, target);

    if (kind == QLatin1String("zero")) {
        QFile empty(source + QStringLiteral("/none.bin"));
        // Opening for writing is enough to create the file, and it stays at zero bytes.
        QVERIFY(empty.open(QIODevice::WriteOnly));
    } else if (kind == QLatin1String("missing")) {
        r.sourcePath = base + QStringLiteral("/gone");
    } else if (kind == QLatin1String("unreadable")) {
        QFile::setPermissions(source + QStringLiteral("/f.bin"), QFileDevice::Permissions());
        // Root can read a file whatever its permissions, and then there is no failure to test.
        if (QFile(source + QStringLiteral("/f.bin")).open(QIODevice::ReadOnly))
            QSKIP("this user reads files without read permission (root)");
    } else if (kind == QLatin1String("readonly")) {
        const QString folder = base + QStringLiteral("/out");
        QDir().mkpath(folder);
        // The folder can still be entered and listed, but no file can be created in it, be it the
        // torrent or a temporary one.
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        if (::access(QFile::encodeName(folder).constData(), W_OK) == 0)
            QSKIP("this user writes into read-only folders (root)");
        r.torrentPath = folder + QStringLiteral("/src.torrent");
    } else if (kind == QLatin1String("nofolder")) {
        r.torrentPath = base + QStringLiteral("/no/such/folder/src.torrent");
    } else if (kind == QLatin1String("targetdir")) {
        // A folder now sits at the very path where the torrent should be written.
        QDir().mkpath(target);
    } else if (kind == QLatin1String("piece")) {
        // 1000 is neither a power of two nor a multiple of 16 KiB.
        r.pieceLength = 1000;
    }

    const EkTorrentGenerator::Result result = EkTorrentGenerator::generate(r);
    QVERIFY(!result.ok);
    QVERIFY2(result.error.contains(expected), qPrintable(result.error));
    QVERIFY(result.infoHash.isEmpty());
    // For "targetdir" the path exists by design, since the test itself made a folder there.
    if (kind != QLatin1String("targetdir"))
        QVERIFY(!QFileInfo::exists(r.torrentPath));
    // No temporary file left beside the target either.
    const QFileInfo targetInfo(r.torrentPath);
    // With "nofolder" there is no folder to look into. Elsewhere the listing takes in hidden
    // files, because a temporary file may start with a dot, but no folders, so "src" does not
    // count.
    if (targetInfo.absoluteDir().exists()) {
        const QStringList left = targetInfo.absoluteDir().entryList(QDir::Files | QDir::Hidden);
        QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char(' '))));
    }
}

void TestTorrentGenerator::nodes_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("port");
    QTest::newRow("host and port") << "h:6881" << "h" << 6881;
    QTest::newRow("port no number") << "h:x" << "h" << 0;
    // An empty host together with port 0 marks an entry that can't be used. Port 0 alone does not,
    // as the row above keeps its host.
    QTest::newRow("no colon") << "bad" << "" << 0;
    QTest::newRow("blanks around") << "  router.example:6881  " << "router.example" << 6881;
    QTest::newRow("empty host") << ":6881" << "" << 0;
    QTest::newRow("blank") << "   " << "" << 0;
}

void TestTorrentGenerator::nodes()
{
    QFETCH(QString, entry);
    QFETCH(QString, host);
    QFETCH(int, port);
    const QPair<QString, int> node = EkTorrentGenerator::parseNode(entry);
    QCOMPARE(node.first, host);
    QCOMPARE(node.second, port);
}

DORVU_TEST_GUILESS_MAIN(TestTorrentGenerator)
#include "tst_torrentgenerator.moc"
