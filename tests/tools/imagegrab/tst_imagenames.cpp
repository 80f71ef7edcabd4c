/*
 * Checks, with tables of inputs and expected results, the helpers that pick image addresses by
 * type, recognise page addresses, build page URLs and turn image addresses into file names. Qt
 * Test runs a test slot once for each row added by the slot of the same name ending in _data, and
 * QFETCH reads that row's columns by name. The numbering of repeated names has no table: its calls
 * build on one another through one set of names and one temporary folder.
 */
#include "tests/support/dorvutest.h"
#include "tools/imagegrab/ekimagenames.h"

#include <QFile>
#include <QTemporaryDir>

namespace EkImageNames = Hurno::EkImageNames;

class TestImageNames : public QObject
{
    Q_OBJECT
private slots:
    void typeFilter_data();
    void typeFilter();
    void typeTest_data();
    void typeTest();
    void pageAddress_data();
    void pageAddress();
    void pageUrlKeepsEscapes_data();
    void pageUrlKeepsEscapes();
    void fileName_data();
    void fileName();
    void distinctNames();
};

// The expected strings fix the order jpg, gif, png, jpeg and the separators: the first three carry
// a trailing ";" and jpeg has none. So gif and png alone give "gif;png;".
void TestImageNames::typeFilter_data()
{
    QTest::addColumn<bool>("jpg");
    QTest::addColumn<bool>("gif");
    QTest::addColumn<bool>("png");
    QTest::addColumn<bool>("jpeg");
    QTest::addColumn<QString>("filter");
    QTest::newRow("all") << true << true << true << true << "jpg;gif;png;jpeg";
    QTest::newRow("none") << false << false << false << false << "";
    QTest::newRow("jpg") << true << false << false << false << "jpg;";
    QTest::newRow("jpeg") << false << false << false << true << "jpeg";
    QTest::newRow("gif png") << false << true << true << false << "gif;png;";
}

void TestImageNames::typeFilter()
{
    QFETCH(bool, jpg);
    QFETCH(bool, gif);
    QFETCH(bool, png);
    QFETCH(bool, jpeg);
    QFETCH(QString, filter);
    QCOMPARE(EkImageNames::typeFilter(jpg, gif, png, jpeg), filter);
}

// The rows pin the match as a case-blind search for the text after the last dot within the whole
// filter string, not a comparison with its entries. "a.pe" passes because "pe" occurs in "jpeg";
// "a.jpg?w=1" fails because "jpg?w=1" occurs nowhere in the filter.
void TestImageNames::typeTest_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<bool>("passes");
    const QString all = QStringLiteral("jpg;gif;png;jpeg");
    QTest::newRow("jpg") << "http://h/a.jpg" << all << true;
    QTest::newRow("capitals") << "http://h/a.JPG" << "jpg;" << true;
    QTest::newRow("jpeg with jpeg only") << "a.jpeg" << "jpeg" << true;
    QTest::newRow("jpeg without jpeg") << "a.jpeg" << "jpg;gif;png;" << false;
    QTest::newRow("jpg without jpg") << "a.jpg" << "gif;png;jpeg" << false;
    QTest::newRow("query after the type") << "http://h/a.jpg?w=1" << all << false;
    QTest::newRow("no dot") << "http://localhost/picture" << all << false;
    QTest::newRow("dot at the end, empty filter") << "http://h/a." << "" << true;
    QTest::newRow("png, empty filter") << "http://h/a.png" << "" << false;
    QTest::newRow("fragment of the filter") << "a.pe" << all << true;
    // The last dot belongs to the host here, so the text behind it is "1/picture", which the
    // filter does not contain.
    QTest::newRow("dot in the host only") << "http://127.0.0.1/picture" << all << false;
}

void TestImageNames::typeTest()
{
    QFETCH(QString, address);
    QFETCH(QString, filter);
    QFETCH(bool, passes);
    QCOMPARE(EkImageNames::passesTypeFilter(address, filter), passes);
}

void TestImageNames::pageAddress_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::newRow("http") << "http://example.org/" << true;
    QTest::newRow("HTTP") << "HTTP://example.org/" << true;
    QTest::newRow("Https") << "Https://example.org/" << true;
    QTest::newRow("leading blank") << " http://example.org/" << false;
    QTest::newRow("ftp") << "ftp://example.org/" << false;
    QTest::newRow("no scheme") << "example.org" << false;
    QTest::newRow("one slash") << "https:/example.org" << false;
    QTest::newRow("empty") << "" << false;
}

void TestImageNames::pageAddress()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QCOMPARE(EkImageNames::isPageAddress(text), valid);
}

// An escaped delimiter belongs to the path and a bare one does not: "%3F" stays in "/a%3Fb.html"
// without a query, while the "?" in "a.html?x=%26" starts one. Decoding too early would address a
// different page.
void TestImageNames::pageUrlKeepsEscapes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("hasQuery");
    QTest::addColumn<bool>("hasFragment");
    QTest::newRow("escaped ?") << "http://h/a%3Fb.html" << "/a%3Fb.html" << false << false;
    QTest::newRow("escaped #") << "http://h/a%23b.html" << "/a%23b.html" << false << false;
    QTest::newRow("escaped %") << "http://h/100%25.html" << "/100%25.html" << false << false;
    QTest::newRow("real query") << "http://h/a.html?x=%26" << "/a.html" << true << false;
}

void TestImageNames::pageUrlKeepsEscapes()
{
    QFETCH(QString, text);
    QFETCH(QString, path);
    QFETCH(bool, hasQuery);
    QFETCH(bool, hasFragment);
    const QUrl url = EkImageNames::pageUrl(text);
    // path() decodes fully by default, which would turn "%3F" into "?" and hide the difference
    // under test, so the encoded form is compared.
    QCOMPARE(url.path(QUrl::FullyEncoded), path);
    QCOMPARE(url.hasQuery(), hasQuery);
    QCOMPARE(url.hasFragment(), hasFragment);
    QCOMPARE(url.toString(QUrl::FullyEncoded), text);
}

void TestImageNames::fileName_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("name");
    const QString longBase(300, QLatin1Char('a'));
    QTest::newRow("last part") << "http://h/p/pic.png" << "pic.png";
    QTest::newRow("no slash") << "pic.png" << "pic.png";
    // Each forbidden character becomes one underscore, so the five characters after "c" give five
    // underscores.
    QTest::newRow("forbidden characters") << "http://h/a:b*c?\"<>|.png" << "a_b_c_____.png";
    QTest::newRow("backslash") << "http://h/x\\y.png" << "x_y.png";
    QTest::newRow("control character") << QStringLiteral("http://h/a\x01.png") << "a_.png";
    // An empty last part, "." and ".." cannot name a file. The expected text is the number that
    // fileName() passes as second argument, so both have to change together.
    QTest::newRow("ends in slash") << "http://h/p/" << "1234";
    QTest::newRow("dot") << "http://h/p/." << "1234";
    QTest::newRow("dot dot") << "http://h/p/.." << "1234";
    // 300 letters and ".png" make 304 characters. The cut comes out of the base so that the type
    // survives: 251 + 4 = 255.
    QTest::newRow("too long") << "http://h/" + longBase + ".png" << QString(251, QLatin1Char('a')) + ".png";
}

void TestImageNames::fileName()
{
    QFETCH(QString, address);
    QFETCH(QString, name);
    QCOMPARE(EkImageNames::imageFileName(address, 1234), name);
}

// The order of the calls matters, because names handed out earlier count as used through the
// shared set. The suffix goes before the type, or at the end when there is none, as with "c(1)".
void TestImageNames::distinctNames()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // An empty file on disk makes "b.png" unavailable although the set has never held it, so its
    // first request already has to give "b(1).png".
    QFile existing(dir.filePath(QStringLiteral("b.png")));
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.close();

    QSet<QString> taken;
    const QString folder = dir.path();
    QCOMPARE(EkImageNames::distinctFileName(folder, QStringLiteral("a.png"), &taken), QStringLiteral("a.png"));
    QCOMPARE(EkImageNames::distinctFileName(folder, QStringLiteral("a.png"), &taken), QStringLiteral("a(1).png"));
    QCOMPARE(EkImageNames::distinctFileName(folder, QStringLiteral("a.png"), &taken), QStringLiteral("a(2).png"));
    QCOMPARE(EkImageNames::distinctFileName(folder, QStringLiteral("b.png"), &taken), QStringLiteral("b(1).png"));
    QCOMPARE(EkImageNames::distinctFileName(folder, QStringLiteral("c"), &taken), QStringLiteral("c"));
    QCOMPARE(EkImageNames::distinctFileName(folder, QStringLiteral("c"), &taken), QStringLiteral("c(1)"));

    // A name at the length limit keeps its suffix and stays within the limit.
    const QString longName = QString(251, QLatin1Char('x')) + QStringLiteral(".png");
    QCOMPARE(EkImageNames::distinctFileName(folder, longName, &taken), longName);
    const QString second = EkImageNames::distinctFileName(folder, longName, &taken);
    QVERIFY(second.endsWith(QStringLiteral("(1).png")));
    // Measured in bytes because file systems commonly limit names that way. The long name already
    // fills 255, so adding "(1)" would make 258 unless the base is shortened.
    QVERIFY(second.toUtf8().size() <= 255);
    QVERIFY(second != longName);
}

// A Q_OBJECT class declared in a .cpp file needs the output of moc included after the class, under
// this source file's name.
DORVU_TEST_GUILESS_MAIN(TestImageNames)
#include "tst_imagenames.moc"
