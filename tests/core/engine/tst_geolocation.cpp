/*
 * Exercises EkGeoLocation, a table of inclusive IPv4 ranges that each carry a country code. The
 * tests write records as text with recordText(), compress them with qCompress() and hand them to
 * loadData() or, through a file, to load(). They then ask findRange() for a row index, or -1 for
 * no match, and countryCode() for the code. Rows keep the order of the text and each load appends,
 * so an expected index is a position in the input. The last two tests compare the shipped table
 * with a plain walk and look addresses up while another thread is loading.
 */
#include "tests/support/dorvutest.h"
#include "core/engine/ekdvumanager.h"
#include "core/engine/ekgeolocation.h"
#include "core/base/ekinitdoc.h"
#include "tests/support/testutil.h"

#include <atomic>
#include <thread>

#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QTemporaryDir>

namespace {

// Joins the records in the given order with nothing between them, neither sorting nor merging, so
// overlapping ranges reach the loader as written.
QByteArray table(const QList<std::tuple<quint32, quint32, QByteArray>> &ranges)
{
    QByteArray text;
    for (const auto &[from, to, code] : ranges)
        text += EkGeoLocation::recordText(from, to, code);
    return text;
}

quint32 ip(const char *text)
{
    return QHostAddress(QString::fromLatin1(text)).toIPv4Address();
}

} // namespace

class TestGeoLocation : public QObject
{
    Q_OBJECT

private slots:
    void lookups_data();
    void lookups();
    void malformedRecords_data();
    void malformedRecords();
    void files();
    void shippedTable();
    void lookupsWhileLoading();
};

void TestGeoLocation::lookups_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<quint32>("address");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("code");

    // 7 lies in both ranges and must give row 0, while 15 lies in the second only. 0 and 21 are
    // the nearest numbers outside the two.
    const QByteArray overlapping = table({{1, 10, "US"}, {5, 20, "DE"}});
    QTest::newRow("overlap: first match wins") << overlapping << 7u << 0 << "US";
    QTest::newRow("overlap: second range") << overlapping << 15u << 1 << "DE";
    QTest::newRow("overlap: beyond both") << overlapping << 21u << -1 << "-1";
    QTest::newRow("overlap: below both") << overlapping << 0u << -1 << "-1";

    // The ranges leave gaps on purpose. Row 3 has the code "-1", the same text a miss gives, so
    // only the index tells a range without a country from a gap.
    const QByteArray ordered = table({{0, 0, "AA"},
                                      {ip("1.0.0.0"), ip("1.0.0.255"), "AU"},
                                      {ip("1.0.1.0"), ip("1.0.3.255"), "CN"},
                                      {ip("10.0.0.0"), ip("10.255.255.255"), "-1"},
                                      {ip("255.255.255.0"), 0xFFFFFFFFu, "ZZ"}});
    QTest::newRow("address 0") << ordered << 0u << 0 << "AA";
    QTest::newRow("first address of a range") << ordered << ip("1.0.0.0") << 1 << "AU";
    QTest::newRow("last address of a range") << ordered << ip("1.0.0.255") << 1 << "AU";
    QTest::newRow("next range starts right after") << ordered << ip("1.0.1.0") << 2 << "CN";
    QTest::newRow("last address of the next") << ordered << ip("1.0.3.255") << 2 << "CN";
    QTest::newRow("in a gap") << ordered << ip("1.0.4.0") << -1 << "-1";
    QTest::newRow("below the first non-zero range") << ordered << 1u << -1 << "-1";
    QTest::newRow("range without a country") << ordered << ip("10.1.2.3") << 3 << "-1";
    // The last range ends at the largest 32-bit number, where a signed comparison or a computed
    // end + 1 would go wrong.
    QTest::newRow("highest address") << ordered << 0xFFFFFFFFu << 4 << "ZZ";
    QTest::newRow("just below the last range") << ordered << ip("255.255.254.255") << -1 << "-1";
    QTest::newRow("empty table") << QByteArray() << ip("8.8.8.8") << -1 << "-1";
}

void TestGeoLocation::lookups()
{
    QFETCH(QByteArray, text);
    QFETCH(quint32, address);
    QFETCH(int, index);
    QFETCH(QString, code);

    EkGeoLocation geo;
    geo.loadData(qCompress(text));
    QCOMPARE(geo.findRange(address), index);
    QCOMPARE(geo.countryCode(address), code);
    // A miss has no row to look at, so the bounds are checked for hits only.
    if (index >= 0) {
        const EkGeoRange range = geo.range(index);
        QVERIFY(range.from <= address && address <= range.to);
    }
}

void TestGeoLocation::malformedRecords_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("count");
    QTest::addColumn<quint32>("firstFrom");
    QTest::addColumn<quint32>("firstTo");

    QTest::newRow("line break makes the second record unreadable")
        << QByteArray("[US:1,10]\n[DE:5,20]") << 1 << 1u << 10u;
    // 4294967296 is 2^32, one more than a quint32 holds. The second number shows that the value is
    // not just cut to 32 bits: that would leave 1215752191 instead of 0.
    QTest::newRow("numbers beyond 32 bits read as 0") << QByteArray("[US:4294967296,99999999999]") << 1 << 0u << 0u;
    QTest::newRow("not a number reads as 0") << QByteArray("[US:abc,12]") << 1 << 0u << 12u;
    // The missing end reads as 0, so the record counts as a row from 17 to 0, which no address can
    // lie in.
    QTest::newRow("no comma") << QByteArray("[US:17]") << 1 << 17u << 0u;
    QTest::newRow("text after the last record ignored") << QByteArray("[US:1,2][DE:3,") << 1 << 1u << 2u;
    // The short record is dropped without a row, and the good one after it becomes row 0.
    QTest::newRow("too short a record") << QByteArray("[U][US:1,2]") << 1 << 1u << 2u;
    QTest::newRow("nothing but garbage") << QByteArray("hello world") << 0 << 0u << 0u;
}

void TestGeoLocation::malformedRecords()
{
    QFETCH(QByteArray, text);
    QFETCH(int, count);
    QFETCH(quint32, firstFrom);
    QFETCH(quint32, firstTo);

    EkGeoLocation geo;
    geo.loadData(qCompress(text));
    QCOMPARE(geo.count(), count);
    if (count > 0) {
        QCOMPARE(geo.range(0).from, firstFrom);
        QCOMPARE(geo.range(0).to, firstTo);
    }
    // Asking for the row one past the end must still give a range, whose code starts with '-'.
    // With the garbage input this is row 0 of an empty table.
    QCOMPARE(geo.range(count).countryCode[0], '-');
}

void TestGeoLocation::files()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QByteArray compressed = qCompress(table({{1, 10, "US"}, {11, 20, "DE"}}));

    EkGeoLocation geo;
    QVERIFY(!geo.load(dir.filePath(QStringLiteral("missing.dvuc"))));
    QCOMPARE(geo.count(), 0);

    // A file cut short, a lying size prefix and a file of another format: loaded, table empty.
    const QList<QByteArray> broken = {compressed.left(compressed.size() / 2), QByteArray("\xff\xff\xff\xff", 4) + compressed.mid(4),
                                      QByteArray("[US:1,10]"), QByteArray()};
    // qCompress() puts the uncompressed length in the first four bytes, which is why the second
    // entry replaces just those. One object takes all the files in turn, so a count of 0 also
    // shows that no earlier file left rows behind.
    for (const QByteArray &bytes : broken) {
        QFile file(dir.filePath(QStringLiteral("broken.dvuc")));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.close();
        QVERIFY(geo.load(file.fileName()));
        QCOMPARE(geo.count(), 0);
        QCOMPARE(geo.findRange(5), -1);
    }

    QFile good(dir.filePath(QStringLiteral("ldb.dvuc")));
    QVERIFY(good.open(QIODevice::WriteOnly));
    good.write(compressed);
    good.close();
    QVERIFY(geo.load(good.fileName()));
    QCOMPARE(geo.count(), 2);
    // Every load appends: the same file twice doubles the table and the first copy is found.
    QVERIFY(geo.load(good.fileName()));
    // The rows are now 1-10, 11-20, 1-10, 11-20. 15 lies in rows 1 and 3 and must give 1, although
    // the table is no longer in ascending order.
    QCOMPARE(geo.count(), 4);
    QCOMPARE(geo.findRange(15), 1);
    QCOMPARE(geo.findRange(21), -1);
}

void TestGeoLocation::shippedTable()
{
    const QString path = QDir(TestUtil::binDir()).absoluteFilePath(QStringLiteral("ldb.dvuc"));
    DORVU_REQUIRE_FIXTURE(QFile::exists(path), "ldb.dvuc (built from tor-geoipdb)");
    EkGeoLocation geo;
    QVERIFY(geo.load(path));
    QVERIFY2(geo.count() > 100000, qPrintable(QString::number(geo.count())));

    // Bisection must agree with the plain first-match walk.
    QList<EkGeoRange> all;
    for (int i = 0; i < geo.count(); ++i)
        all.append(geo.range(i));
    // The reference answer: the lowest row that holds the address, or -1.
    const auto walk = [&all](quint32 address) {
        for (int i = 0; i < all.size(); ++i)
            if (all.at(i).from <= address && address <= all.at(i).to)
                return i;
        return -1;
    };
    for (quint32 address : {0u, 1u, ip("127.0.0.1"), ip("8.8.8.8"), ip("193.0.0.1"), 0xFFFFFFFFu}) {
        QCOMPARE(geo.findRange(address), walk(address));
    }
    // Takes every 997th row, at least 101 of them given the count checked above. Both ends must
    // lead back to the row itself, which holds only if no earlier row covers them.
    for (int i = 0; i < all.size(); i += 997) {
        QCOMPARE(geo.findRange(all.at(i).from), i);
        QCOMPARE(geo.findRange(all.at(i).to), i);
    }
    QCOMPARE(geo.countryCode(ip("127.0.0.1")), QStringLiteral("-1"));

    // The manager loads the table of the application folder once.
    EkUtilities::DorvuDocs::EkInitDoc doc;
    doc.applicationDir = TestUtil::binDir();
    EkDvuManager manager(nullptr, &doc);
    // Constructing the manager loads nothing; the table is filled by the explicit call.
    QCOMPARE(manager.geoLocation.findRange(ip("8.8.8.8")), -1);
    manager.loadGeoLocation();
    QCOMPARE(manager.geoLocation.count(), geo.count());
    // Unlike load(), which would double the rows, a second call here must leave the count as it
    // was.
    manager.loadGeoLocation();
    QCOMPARE(manager.geoLocation.count(), geo.count());
}

void TestGeoLocation::lookupsWhileLoading()
{
    // The ranges adjoin and hold ten addresses each: 0-9, 10-19 and so on. 12345 falls in row 1234
    // (12340-12349), and even rows are "US".
    QByteArray text;
    for (quint32 i = 0; i < 200000; ++i)
        text += EkGeoLocation::recordText(i * 10, i * 10 + 9, i % 2 ? "DE" : "US");
    const QByteArray compressed = qCompress(text);

    EkGeoLocation geo;
    std::atomic<bool> done = false;
    std::thread loader([&] {
        geo.loadData(compressed);
        done = true;
    });
    int found = 0;
    // While the loader runs a lookup may miss, but a hit must already be the final answer, and the
    // code must be readable right after it.
    while (!done) {
        const int index = geo.findRange(12345);
        if (index >= 0) {
            QCOMPARE(index, 1234);
            QCOMPARE(geo.countryCode(12345), QStringLiteral("US"));
            ++found;
        }
    }
    loader.join();
    QCOMPARE(geo.count(), 200000);
    // The last row spans 1999990 to 1999999, so 2000000 is the first address outside the table.
    QCOMPARE(geo.findRange(1999999), 199999);
    QCOMPARE(geo.findRange(2000000), -1);
    // The number of hits depends on timing and may be 0 when the load ends first, so it is not
    // checked.
    Q_UNUSED(found);
}

DORVU_TEST_GUILESS_MAIN(TestGeoLocation)
#include "tst_geolocation.moc"
