/*
 * Feeds links to EkMagnetLink::parse and compares the result with tables of expected values. One
 * table covers torrent links: the v1 hash, the size of the v2 hash, the name and a part of the
 * error text. The other covers the SHA-1 of a plain file, which parse reports in a field of its
 * own. QtTest runs a test slot once for each row its _data slot added, so a new case is just one
 * more row.
 */
#include "tests/support/dorvutest.h"
#include "tests/support/testutil.h"
#include "core/engine/bt/ekmagnetlink.h"

#include <QtTest>

// The one magnet parser, as the task gate and the engine both read links through it.
class TestMagnetLink : public QObject
{
    Q_OBJECT
private slots:
    void parse_data();
    void parse();
    void fileHash_data();
    void fileHash();
};

void TestMagnetLink::parse_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QByteArray>("v1");
    QTest::addColumn<bool>("v2");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("errorPart");

    // Both constants spell the same 20-byte hash, so a row can write it as 40 hex digits or 32
    // base32 characters and still expect one value.
    const QByteArray raw = QByteArray::fromHex("c12fe1c06bba254a9dc9f519b335aa7c1367a88a");
    const QString hex = QStringLiteral("c12fe1c06bba254a9dc9f519b335aa7c1367a88a");
    const QString noHash = QStringLiteral("no BitTorrent info hash");
    QTest::newRow("hex") << "magnet:?xt=urn:btih:" + hex << raw << false << "" << "";
    QTest::newRow("hex in capitals") << "magnet:?xt=urn:btih:" + hex.toUpper() << raw << false << "" << "";
    QTest::newRow("base32") << "magnet:?xt=urn:btih:" + TestUtil::base32(raw) << raw << false << "" << "";
    QTest::newRow("base32 lower case") << "magnet:?xt=urn:btih:" + TestUtil::base32(raw).toLower() << raw << false << "" << "";
    QTest::newRow("later argument") << "magnet:?dn=a&xt=urn:btih:" + TestUtil::base32(raw) + "&tr=x" << raw << false << "a" << "";
    QTest::newRow("scheme in capitals") << "MAGNET:?xt=urn:btih:" + hex << raw << false << "" << "";
    // The scheme may be in capitals but the urn prefix may not: this link counts as having no
    // hash.
    QTest::newRow("urn in capitals") << "magnet:?xt=urn:BTIH:" + hex << QByteArray() << false << "" << noHash;
    QTest::newRow("spaces around") << "  magnet:?xt=urn:btih:" + hex + "\n" << raw << false << "" << "";
    // The decoded slashes turn into underscores, so the name can no longer act as a path.
    QTest::newRow("dn with a path") << "magnet:?xt=urn:btih:" + hex + "&dn=..%2F..%2Fetc%2Fpasswd" << raw << false
                                    << ".._.._etc_passwd" << "";
    // A name that is just a folder reference comes back empty, and the link stays valid.
    QTest::newRow("dn of dots") << "magnet:?xt=urn:btih:" + hex + "&dn=.." << raw << false << "" << "";
    QTest::newRow("dn with plus") << "magnet:?xt=urn:btih:" + hex + "&dn=Some+Film" << raw << false << "Some Film" << "";
    // The 64 hex digits give the 32 bytes that parse() expects for v2. The v1 hash stays empty,
    // and the link is still valid.
    QTest::newRow("v2 only") << "magnet:?xt=urn:btmh:1220" + QString(64, 'a') << QByteArray() << true << "" << "";
    QTest::newRow("no query") << "magnet:xt=urn:btih:" + TestUtil::base32(raw) << QByteArray() << false << "" << noHash;
    QTest::newRow("no xt") << QStringLiteral("magnet:?dn=film&tr=http://127.0.0.1/a") << QByteArray() << false << "film"
                           << noHash;
    QTest::newRow("short base32") << QStringLiteral("magnet:?xt=urn:btih:ABCDEFGH") << QByteArray() << false << ""
                                  << noHash;
    QTest::newRow("hex of wrong length") << "magnet:?xt=urn:btih:" + hex.left(39) << QByteArray() << false << ""
                                         << noHash;
    QTest::newRow("urn:sha1") << QStringLiteral("magnet:?xt=urn:sha1:YNCKHTQCWBTRNJIV4WNAE52SJUQCZO5C") << QByteArray()
                              << false << "" << "urn:sha1";
    QTest::newRow("not a magnet") << QStringLiteral("http://127.0.0.1/x.torrent") << QByteArray() << false << ""
                                  << "Invalid Magnet Link";
    QTest::newRow("empty") << QString() << QByteArray() << false << "" << "Invalid Magnet Link";
}

void TestMagnetLink::parse()
{
    QFETCH(QString, link);
    QFETCH(QByteArray, v1);
    QFETCH(bool, v2);
    QFETCH(QString, name);
    QFETCH(QString, errorPart);

    const EkMagnetLink magnet = EkMagnetLink::parse(link);
    QCOMPARE(magnet.isValid(), errorPart.isEmpty());
    // Any string contains the empty one, so this check constrains just the rows that expect an
    // error.
    QVERIFY2(magnet.error.contains(errorPart), qPrintable(magnet.error));
    // A refused link ends here, so the hash and name columns of its row are not compared.
    if (!magnet.isValid())
        return;
    QCOMPARE(magnet.infoHashV1, v1);
    QCOMPARE(magnet.infoHashV2.size(), v2 ? 32 : 0);
    QCOMPARE(magnet.name, name);
}

void TestMagnetLink::fileHash_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QByteArray>("sha1");

    const QByteArray raw = QByteArray::fromHex("c12fe1c06bba254a9dc9f519b335aa7c1367a88a");
    const QString hex = QString::fromLatin1(raw.toHex());
    QTest::newRow("hex") << "magnet:?xt=urn:sha1:" + hex << raw;
    QTest::newRow("base32, later argument") << "magnet:?dn=x&xt=urn:sha1:" + TestUtil::base32(raw) << raw;
    // The text "xt=urn:sha1:" does occur, but as the tail of the dn value. A plain substring
    // search would find a hash here.
    QTest::newRow("inside another argument") << "magnet:?dn=xxt=urn:sha1:" + hex << QByteArray();
    QTest::newRow("torrent link") << "magnet:?xt=urn:btih:" + hex << QByteArray();
    // Eight base32 characters carry 40 bits, which is 5 bytes instead of the 20 of a SHA-1.
    QTest::newRow("bad value") << QStringLiteral("magnet:?xt=urn:sha1:ABCDEFGH") << QByteArray();
}

void TestMagnetLink::fileHash()
{
    QFETCH(QString, link);
    QFETCH(QByteArray, sha1);
    const EkMagnetLink magnet = EkMagnetLink::parse(link);
    QCOMPARE(magnet.fileSha1, sha1);
    // A file's hash never passes for a torrent's.
    if (!sha1.isEmpty())
        QVERIFY(!magnet.isValid());
}

DORVU_TEST_GUILESS_MAIN(TestMagnetLink)
#include "tst_magnetlink.moc"
