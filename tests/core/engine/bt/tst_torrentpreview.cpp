/*
 * Builds torrents in memory with libtorrent, writes them to the sandbox and checks what
 * EkTorrentPreview::load makes of them. The helpers form a chain: torrentEntry makes the tree,
 * encode turns it into bytes, and writeFile puts them on disk for load to read. Tests cover the
 * refusals with their status, files around the size limit, and the fields of one complete torrent.
 * The text form of the creation time is tested directly, without a file.
 */
#include "tests/support/dorvutest.h"
#include "tests/support/testsandbox.h"

#include "core/engine/bt/ektorrentpreview.h"

#include <libtorrent/bencode.hpp>
#include <libtorrent/create_torrent.hpp>
#include <libtorrent/entry.hpp>
#include <libtorrent/file_storage.hpp>

#include <QFile>
#include <QLocale>
#include <QTimeZone>

namespace lt = libtorrent;

namespace {

// A v1 torrent in 16 KiB pieces: one file named `name`, or several in the folder `name`. The
// piece hashes are made up, so no content is needed.
lt::entry torrentEntry(const QList<QPair<QString, qint64>> &files, const QString &name)
{
    lt::file_storage storage;
    // With one file its own path is ignored and `name` becomes the file name. This is why
    // paddedTorrent() yields a file called "padded", not "a.bin".
    if (files.size() == 1) {
        storage.add_file(name.toStdString(), files.first().second);
    } else {
        for (const auto &[path, size] : files)
            storage.add_file((name + QLatin1Char('/') + path).toStdString(), size);
    }
    lt::create_torrent creator(storage, 16384, lt::create_torrent::v1_only);
    // Each piece needs a hash before generate() can build the info dictionary. The text is 20
    // characters long, the size of a SHA-1.
    for (lt::piece_index_t i(0); i < lt::piece_index_t(creator.num_pieces()); ++i)
        creator.set_hash(i, lt::sha1_hash("01234567890123456789"));
    creator.add_tracker("http://127.0.0.1:1/announce");
    creator.add_node({"router.example", 6881});
    creator.add_url_seed("http://127.0.0.1:2/seed/");
    creator.set_comment("a comment");
    creator.set_creator("maker 1.0");
    return creator.generate();
}

QByteArray encode(const lt::entry &entry)
{
    std::vector<char> out;
    lt::bencode(std::back_inserter(out), entry);
    return QByteArray(out.data(), qsizetype(out.size()));
}

// Returns the full path, or an empty string if the file can't be opened or fully written. An
// existing file of that name is overwritten, so the rows of a test can share one name.
QString writeFile(const QString &name, const QByteArray &bytes)
{
    const QString path = TestSandbox::instance()->root() + QLatin1Char('/') + name;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QString();
    return path;
}

// A valid torrent padded with an unknown top-level key to exactly `size` bytes.
QByteArray paddedTorrent(qint64 size)
{
    lt::entry entry = torrentEntry({{QStringLiteral("a.bin"), 40000}}, QStringLiteral("padded"));
    // The base size is taken with the key present but empty, so it already includes the key and
    // the one-digit prefix "0:".
    entry["zz-padding"] = std::string();
    const qint64 base = encode(entry).size();
    // The string's length prefix grows with the length itself: settle it in two steps.
    qint64 fill = size - base;
    // One digit of the prefix is already counted. To add 5000 bytes, the string gets 4997
    // characters and the prefix three more digits.
    fill -= QByteArray::number(fill).size() - 1;
    entry["zz-padding"] = std::string(size_t(fill), 'x');
    QByteArray bytes = encode(entry);
    // Taking the digits off can itself shorten the number. To add 1001 bytes, the first try of 998
    // characters needs one digit less and ends one byte short, so the second try uses 999.
    if (bytes.size() != size) {
        entry["zz-padding"] = std::string(size_t(fill + size - bytes.size()), 'x');
        bytes = encode(entry);
    }
    return bytes;
}

} // namespace

class TestTorrentPreview : public QObject
{
    Q_OBJECT

private slots:
    void refusals_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // The status travels through the table as an int, which QFETCH and QCOMPARE handle without
        // registering the enum as a metatype.
        QTest::addColumn<int>("status");
        QTest::newRow("empty") << QByteArray() << int(EkTorrentPreview::Empty);
        QTest::newRow("junk") << QByteArray("this is not bencoded at all") << int(EkTorrentPreview::NotBencoded);
        // This is valid bencoding, but a torrent must have a dictionary at the top, so it gets the
        // same status as junk.
        QTest::newRow("list, not a dictionary") << QByteArray("l4:spame") << int(EkTorrentPreview::NotBencoded);
        // A dictionary passes the first check and fails later, when it is loaded as a torrent.
        QTest::newRow("dictionary without info") << QByteArray("d3:foo3:bare") << int(EkTorrentPreview::LoadFailed);
        // The torrent is otherwise valid, so its size is the one reason to refuse it. The row
        // "exactly the limit" below tests the other side of the border.
        QTest::newRow("one byte too large") << paddedTorrent(EkTorrentPreview::kMaxFileBytes + 1) << int(EkTorrentPreview::TooLarge);
    }
    void refusals()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, status);
        const QString path = writeFile(QStringLiteral("refused.torrent"), bytes);
        QVERIFY(!path.isEmpty());
        const EkTorrentPreview preview = EkTorrentPreview::load(path);
        QCOMPARE(int(preview.status), status);
        if (status == EkTorrentPreview::LoadFailed)
            QVERIFY(!preview.error.isEmpty());
    }

    // The library refuses files above 10 MB unless told otherwise.
    void largeTorrentsLoad_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("exactly the limit") << paddedTorrent(EkTorrentPreview::kMaxFileBytes);
        // 12 MB of piece hashes: 630,000 pieces of one 10 GB file.
        QTest::newRow("12 MB of pieces") << encode(torrentEntry({{QStringLiteral("big.bin"), qint64(630000) * 16384}},
                                                                QStringLiteral("big.bin")));
    }
    void largeTorrentsLoad()
    {
        QFETCH(QByteArray, bytes);
        // Guards the test itself: a row at or below 10 MiB would load under the library's default
        // limit and prove nothing.
        QVERIFY(bytes.size() > 10 * 1024 * 1024);
        const QString path = writeFile(QStringLiteral("large.torrent"), bytes);
        const EkTorrentPreview preview = EkTorrentPreview::load(path);
        QCOMPARE(int(preview.status), int(EkTorrentPreview::Loaded));
        QVERIFY(preview.pieceCount > 0);
    }

    void fieldsOfATorrent()
    {
        // The blanks around the name are deliberate: the preview's name comes back trimmed, while
        // the file paths keep the folder name as it is in the torrent.
        lt::entry entry = torrentEntry({{QStringLiteral("a.avi"), 1000}, {QStringLiteral("sub/b.txt"), 20000}},
                                       QStringLiteral("  Folder  "));
        // Publisher and link come back exactly as written, with markup and scheme untouched, so
        // escaping and checking them is left to the code that shows them.
        entry["publisher"] = "<b>Pub</b>";
        entry["publisher-url"] = "javascript:alert(1)";
        entry["creation date"] = lt::entry::integer_type(1357394602); // 2013-01-05 14:03:22 UTC
        const EkTorrentPreview preview = EkTorrentPreview::load(writeFile(QStringLiteral("fields.torrent"), encode(entry)));
        QCOMPARE(int(preview.status), int(EkTorrentPreview::Loaded));
        QCOMPARE(preview.name, QStringLiteral("Folder"));
        QCOMPARE(preview.publisher, QStringLiteral("<b>Pub</b>"));
        QCOMPARE(preview.publisherUrl, QStringLiteral("javascript:alert(1)"));
        QCOMPARE(preview.creator, QStringLiteral("maker 1.0"));
        QCOMPARE(preview.files.size(), 2);
        QCOMPARE(preview.files.at(0).path, QStringLiteral("  Folder  /a.avi"));
        QCOMPARE(preview.files.at(1).size, 20000);
        QCOMPARE(preview.totalSize, 21000);
        QCOMPARE(preview.pieceLength, 16384);
        // 21000 bytes in pieces of 16384 need a second, partly filled piece.
        QCOMPARE(preview.pieceCount, 2);
        QCOMPARE(preview.infoHash.size(), 40);
        QCOMPARE(preview.infoHash, preview.infoHash.toUpper());
        QVERIFY(preview.magnetUri.startsWith(QStringLiteral("magnet:?xt=urn:btih:")));
        QCOMPARE(preview.comment, QStringLiteral("a comment"));
        QCOMPARE(preview.trackers, QStringList{QStringLiteral("http://127.0.0.1:1/announce")});
        QCOMPARE(preview.dhtNodes, QStringList{QStringLiteral("router.example:6881")});
        QCOMPARE(preview.webSeeds, QStringList{QStringLiteral("http://127.0.0.1:2/seed/")});
        QCOMPARE(preview.creationDate, 1357394602);
    }

    void creationTime_data()
    {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("none") << qint64(0) << QString();
        // Times before 1981 give an empty text. This one is already 1981 in Tokyo, the zone the
        // test sets, so a year check in local time would let it through.
        QTest::newRow("1980") << qint64(QDateTime(QDate(1980, 12, 31), QTime(23, 0), QTimeZone::utc()).toSecsSinceEpoch()) << QString();
        QTest::newRow("1981") << qint64(QDateTime(QDate(1981, 1, 1), QTime(0, 0), QTimeZone::utc()).toSecsSinceEpoch())
                              << QStringLiteral("1981-Jan-01 00:00:00");
        QTest::newRow("2013") << qint64(1357394602) << QStringLiteral("2013-Jan-05 14:03:22");
    }
    void creationTime()
    {
        QFETCH(qint64, seconds);
        QFETCH(QString, text);
        // Shown in UTC and with English month names whatever the user's zone and language.
        const QByteArray zone = qgetenv("TZ");
        qputenv("TZ", "Asia/Tokyo");
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const QString shown = EkTorrentPreview::creationTimeText(seconds);
        // Locale and zone are put back before the comparison, because a failing QCOMPARE returns
        // at once and would leave them changed for whatever runs next.
        QLocale::setDefault(QLocale::c());
        qputenv("TZ", zone);
        QCOMPARE(shown, text);
    }
};

DORVU_TEST_GUILESS_MAIN(TestTorrentPreview)
#include "tst_torrentpreview.moc"
