/*
 * Checks the text helpers of EkUtilities: cutting substrings, decoding URLs, judging addresses,
 * cleaning file names, placing paths in folders and ordering versions. The larger part is
 * table-driven: a slot ending in _data declares typed columns and adds named rows, and Qt Test
 * runs the slot of the same name once per row, where QFETCH reads the values back by column name.
 * Names and types of the columns must therefore agree in both slots. The checks on free file names
 * and on links use real files below the TestSandbox folder. Two slots also change the working
 * directory of the process, which stays changed for the slots after them.
 */
#include "tests/support/dorvutest.h"
#include "tests/support/testsandbox.h"

#include "core/base/ektextutilities.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

using namespace EkUtilities;

// Qt Test finds the private slots through the meta-object and runs them in the order declared
// here. A slot with the _data ending is no test of its own, so a new table check needs both slots
// declared.
class TestEkTextUtilities : public QObject
{
    Q_OBJECT

private slots:
    void strCopyCuts_data();
    void strCopyCuts();
    void copyBetweenMarkers_data();
    void copyBetweenMarkers();
    void cleanUrlDecodes_data();
    void cleanUrlDecodes();
    void tokens_data();
    void tokens();
    void mediaUrls_data();
    void mediaUrls();
    void downloadAddresses_data();
    void downloadAddresses();
    void validFileNames_data();
    void validFileNames();
    void plainFileNames_data();
    void plainFileNames();
    void plainFilePaths_data();
    void plainFilePaths();
    void torrentContentNames_data();
    void torrentContentNames();
    void uniqueFileNames();
    void uniqueFileNameStaysWithinNameLimit();
    void folderOfPathIsAbsolute();
    void pathInside_data();
    void pathInside();
    void versionSuffixes();
    void versions_data();
    void versions();
};

// Positions count from zero and the end is exclusive, so 2 to 4 of "abcdef" is "cd". Positions
// outside the text are clamped rather than refused: -5 acts as 0 and 99 as the length, 6. A
// reversed range gives an empty text; the two positions are not swapped.
void TestEkTextUtilities::strCopyCuts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<QString>("result");
    QTest::newRow("middle") << "abcdef" << 2 << 4 << "cd";
    QTest::newRow("reversed") << "abcdef" << 4 << 2 << "";
    QTest::newRow("end past the text") << "abcdef" << 2 << 99 << "cdef";
    QTest::newRow("negative start") << "abcdef" << -5 << 2 << "ab";
    QTest::newRow("equal positions") << "abcdef" << 3 << 3 << "";
    QTest::newRow("start past the text") << "abc" << 7 << 9 << "";
    QTest::newRow("empty text") << "" << 0 << 5 << "";
}

void TestEkTextUtilities::strCopyCuts()
{
    QFETCH(QString, text);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(QString, result);
    QCOMPARE(strCopy(text, start, end), result);
}

// The result is the text between the first start marker and the next end marker behind it. A
// missing marker gives an empty text, which a caller cannot tell from two adjacent markers.
void TestEkTextUtilities::copyBetweenMarkers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("startMarker");
    QTest::addColumn<QString>("endMarker");
    QTest::addColumn<QString>("result");
    QTest::newRow("brackets") << "x[a]y" << "[" << "]" << "a";
    QTest::newRow("no start marker") << "x[a]y" << "{" << "]" << "";
    // An end marker counts only behind the start marker: in "x]a[y" nothing follows "[", so the
    // earlier "]" must not produce a negative range.
    QTest::newRow("end marker only before start") << "x]a[y" << "[" << "]" << "";
    QTest::newRow("first occurrences") << "<b>one</b><b>two</b>" << "<b>" << "</b>" << "one";
    QTest::newRow("adjacent markers") << "a[]b" << "[" << "]" << "";
    // With equal markers the search for the end has to begin behind the start marker. Begun at the
    // marker itself, it would find the opening quote again and return nothing.
    QTest::newRow("same marker twice") << "\"quoted\" rest" << "\"" << "\"" << "quoted";
}

void TestEkTextUtilities::copyBetweenMarkers()
{
    QFETCH(QString, text);
    QFETCH(QString, startMarker);
    QFETCH(QString, endMarker);
    QFETCH(QString, result);
    QCOMPARE(copyBetween(text, startMarker, endMarker), result);
}

// Escapes are decoded in one pass, and whatever is not a percent sign with two hex digits stays as
// it stands. Malformed input thus comes back unchanged instead of failing.
void TestEkTextUtilities::cleanUrlDecodes_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("result");
    QTest::newRow("escaped blank in the query")
        << "http://h/v.flv?title=a%20b" << "http://h/v.flv?title=a b";
    // A percent sign ahead of the question mark leaves the whole address alone, even the %20
    // behind the mark. Without a question mark, as in the next row, the escapes are decoded
    // wherever they stand.
    QTest::newRow("percent in the path before the query")
        << "http://h/a%20b.flv?x=%20" << "http://h/a%20b.flv?x=%20";
    QTest::newRow("no query") << "a%41b" << "aAb";
    QTest::newRow("several escapes") << "http://h/%3Fa%3Db%26c" << "http://h/?a=b&c";
    QTest::newRow("lower-case hex") << "x%2fy" << "x/y";
    // "%25" becomes "%", and the "41" behind it is then plain text. A second pass would turn "%41"
    // into "A" and change what the address means.
    QTest::newRow("escaped percent is decoded once") << "a%2541b" << "a%41b";
    QTest::newRow("escaped escape of the escape") << "%252525" << "%2525";
    // Decoding this escape would put a NUL character into the text, where code that works with C
    // strings would see the end. The test slot checks that none appears in any row.
    QTest::newRow("NUL escape kept") << "a%00b" << "a%00b";
    QTest::newRow("not hex kept") << "100%zz" << "100%zz";
    // Number parsers such as QString::toInt accept a leading sign or blank and would read "+1" or
    // " 1" as 1. Both characters therefore have to be tested as hex digits first.
    QTest::newRow("sign is not hex") << "a%+1b" << "a%+1b";
    QTest::newRow("blank is not hex") << "a% 1b" << "a% 1b";
    QTest::newRow("short escape at the end") << "abc%4" << "abc%4";
    QTest::newRow("lone percent at the end") << "abc%" << "abc%";
    // The byte E9 maps straight to the code point U+00E9. Read as UTF-8 it would be an incomplete
    // sequence and not give this letter.
    QTest::newRow("latin-1 code point") << "caf%E9" << QString::fromUtf8("caf\u00e9");
    QTest::newRow("no escapes") << "http://h/a?b=c" << "http://h/a?b=c";
}

void TestEkTextUtilities::cleanUrlDecodes()
{
    QFETCH(QString, url);
    QFETCH(QString, result);
    const QString cleaned = cleanUrl(url);
    QCOMPARE(cleaned, result);
    QVERIFY(!cleaned.contains(QChar(0)));
}

// Indexes count from zero, and the count is the number of separators plus one, so an empty text
// still has one part. An index outside the range gives an empty text, the same answer as an empty
// part: for "a,,b" the indexes 1 and 3 both give "", and only the count of 3 tells them apart.
void TestEkTextUtilities::tokens_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("token");
    QTest::addColumn<int>("count");
    QTest::newRow("empty part") << "a,,b" << "," << 1 << "" << 3;
    QTest::newRow("last part") << "a,,b" << "," << 2 << "b" << 3;
    QTest::newRow("past the end") << "a,,b" << "," << 3 << "" << 3;
    QTest::newRow("negative index") << "a,,b" << "," << -1 << "" << 3;
    QTest::newRow("empty text") << "" << "," << 0 << "" << 1;
    QTest::newRow("no separator") << "abc" << "," << 0 << "abc" << 1;
    QTest::newRow("longer separator") << "a=>b=>c" << "=>" << 1 << "b" << 3;
    // The part behind the slash is the total size in a Content-Range header, here 1000, while the
    // byte range stays in part 0.
    QTest::newRow("content range header") << "bytes 0-99/1000" << "/" << 1 << "1000" << 2;
    QTest::newRow("case-sensitive separator") << "aXbxc" << "x" << 0 << "aXb" << 2;
}

void TestEkTextUtilities::tokens()
{
    QFETCH(QString, text);
    QFETCH(QString, separator);
    QFETCH(int, index);
    QFETCH(QString, token);
    QFETCH(int, count);
    QCOMPARE(getToken(text, separator, index), token);
    QCOMPARE(getTokenCount(text, separator), count);
}

// The http and rtmp columns look at the scheme alone, while valid also asks for a well-formed
// address. The two can differ in a row: a port of 99999999999 still counts as http but is not
// valid, since ports end at 65535.
void TestEkTextUtilities::mediaUrls_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("rtmpAllowed");
    QTest::addColumn<bool>("http");
    QTest::addColumn<bool>("rtmp");
    QTest::addColumn<bool>("valid");
    QTest::newRow("http") << "http://example.com/v.flv" << false << true << false << true;
    QTest::newRow("https does not count") << "https://example.com/v.flv" << true << false << false << false;
    QTest::newRow("upper-case scheme does not count") << "HTTP://example.com/v.flv" << true << false << false << false;
    QTest::newRow("rtmp not allowed") << "rtmp://example.com/live" << false << false << true << false;
    // The flag decides for RTMP addresses only; the same address is refused in the row above,
    // where the flag is false. The rtmpe scheme is treated alike.
    QTest::newRow("rtmp allowed") << "rtmp://example.com/live" << true << false << true << true;
    QTest::newRow("rtmpe allowed") << "rtmpe://example.com/live" << true << false << true << true;
    QTest::newRow("http with a bad port") << "http://example.com:99999999999/v" << false << true << false << false;
    QTest::newRow("rtmp with a bad host") << "rtmp://exa mple.com:x/live" << true << false << true << false;
    QTest::newRow("ftp") << "ftp://example.com/v.flv" << true << false << false << false;
    QTest::newRow("empty") << "" << true << false << false << false;
}

void TestEkTextUtilities::mediaUrls()
{
    QFETCH(QString, url);
    QFETCH(bool, rtmpAllowed);
    QFETCH(bool, http);
    QFETCH(bool, rtmp);
    QFETCH(bool, valid);
    QCOMPARE(isHttpUrl(url), http);
    QCOMPARE(isRtmpUrl(url), rtmp);
    // The copy is compared after the call to show that validating an address does not rewrite the
    // caller's text.
    const QString before = url;
    QCOMPARE(isValidMediaUrl(url, rtmpAllowed), valid);
    QCOMPARE(url, before);
}

void TestEkTextUtilities::downloadAddresses_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("taken");
    QTest::newRow("http") << "http://example.com/a.zip" << true;
    QTest::newRow("https") << "https://example.com/a.zip" << true;
    QTest::newRow("ftp") << "ftp://example.com/a.zip" << true;
    QTest::newRow("any letter case") << "HtTpS://example.com/a.zip" << true;
    // Nothing behind the scheme is looked at, so a caller still has to cope with an address that
    // has no host.
    QTest::newRow("scheme alone") << "ftp://" << true;
    QTest::newRow("blank before") << " http://example.com/" << false;
    QTest::newRow("no slashes") << "http:example.com" << false;
    // The "://" must follow the scheme at once; comparing just the letters "ftp" would let this
    // one through.
    QTest::newRow("ftps") << "ftps://example.com/" << false;
    QTest::newRow("magnet") << "magnet:?xt=urn:btih:0123" << false;
    QTest::newRow("file") << "file:///tmp/a" << false;
    QTest::newRow("empty") << "" << false;
}

void TestEkTextUtilities::downloadAddresses()
{
    QFETCH(QString, text);
    // QTEST fetches the expected value from the named column itself, which is why there is no
    // QFETCH for it.
    QTEST(isHttpFtpAddress(text), "taken");
}

static QString repeated(const QString &part, int times)
{
    QString text;
    for (int i = 0; i < times; ++i)
        text += part;
    return text;
}

// Each forbidden character is replaced one for one by the given replacement, and the result is
// expected to be usable as a name even when the input is empty or made of dots.
void TestEkTextUtilities::validFileNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<QString>("result");
    QTest::newRow("tab and question mark") << "a\tb?c.flv" << " " << "a b c.flv";
    // Nine punctuation characters and six control characters make fifteen, so fifteen underscores
    // must come out; a run of them is not merged into one.
    QTest::newRow("all fifteen")
        << QStringLiteral("\\/:*?\"<>|\n\a\f\r\t\v") << "_" << repeated(QStringLiteral("_"), 15);
    QTest::newRow("replacement text longer than one") << "a:b" << "--" << "a--b";
    QTest::newRow("plain name unchanged") << "Movie (2010) [HD].mp4" << " " << "Movie (2010) [HD].mp4";
    // The dots may stay, because without a separator they no longer name a parent folder.
    QTest::newRow("separators do not climb") << "../../etc/passwd" << " " << ".. .. etc passwd";
    // NUL is added as a QChar because a C string would end there. The literals are split behind
    // \x1b because a hex escape takes in all hex digits that follow, and the "c" would become part
    // of it.
    QTest::newRow("NUL and escape characters") << QStringLiteral("a") + QChar(0) + "b\x1b" + "c\x7f" << "_" << "a_b_c_";
    // The dots become underscores here although the replacement is a blank. Names of dots or of
    // nothing do not use the caller's replacement.
    QTest::newRow("dot dot alone") << ".." << " " << "__";
    QTest::newRow("dot alone") << "." << " " << "_";
    QTest::newRow("empty") << "" << " " << "_";
    // A replacement that is itself forbidden would bring a separator back into the name, so an
    // underscore is used in its place.
    QTest::newRow("replacement with a separator") << "a?b" << "/" << "a_b";
    QTest::newRow("unicode kept") << QString::fromUtf8("Bj\u00f6rk \u2013 \u97f3\u697d.mp3") << " "
                                  << QString::fromUtf8("Bj\u00f6rk \u2013 \u97f3\u697d.mp3");
}

void TestEkTextUtilities::validFileNames()
{
    QFETCH(QString, name);
    QFETCH(QString, replacement);
    QFETCH(QString, result);
    QCOMPARE(validFileName(name, replacement), result);
}

// Unlike validFileName, this cleaning has a fixed replacement, the underscore, and answers with an
// empty text when there is no usable name. It also limits the name to 255 bytes of UTF-8, keeping
// a short suffix. The expected texts of the length rows follow from that limit.
void TestEkTextUtilities::plainFileNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("result");
    QTest::newRow("plain") << "file.iso" << "file.iso";
    QTest::newRow("unicode kept") << QString::fromUtf8("caf\u00e9 \u97f3\u697d.mp3") << QString::fromUtf8("caf\u00e9 \u97f3\u697d.mp3");
    QTest::newRow("blanks kept") << " a b " << " a b ";
    QTest::newRow("separators") << "a/b\\c" << "a_b_c";
    QTest::newRow("absolute path") << "/etc/passwd" << "_etc_passwd";
    QTest::newRow("parent climb") << "../x" << ".._x";
    QTest::newRow("windows climb") << "..\\..\\x.exe" << ".._.._x.exe";
    QTest::newRow("dot is no name") << "." << "";
    QTest::newRow("dot dot is no name") << ".." << "";
    QTest::newRow("empty is no name") << "" << "";
    // Only one or two dots have a special meaning to the file system; three are an ordinary name.
    QTest::newRow("three dots are a name") << "..." << "...";
    QTest::newRow("dot dot slash") << "../" << ".._";
    QTest::newRow("hidden file stays") << ".config" << ".config";
    QTest::newRow("line breaks and NUL") << QStringLiteral("a\nb\rc") + QChar(0) << "a_b_c_";
    QTest::newRow("tab and SOH") << QString::fromLatin1("a\nb\tc\x01") << "a_b_c_";
    QTest::newRow("escape and delete") << QString::fromLatin1("\x1b[1m\x7f") << "_[1m_";
    QTest::newRow("control characters alone") << QString::fromLatin1("\x01\x02") << "__";
    // The suffix ".mkv" takes 4 of the 255 bytes, which leaves 251 for the stem.
    QTest::newRow("300 ASCII bytes keep the suffix") << repeated(QStringLiteral("a"), 296) + ".mkv"
                                                    << repeated(QStringLiteral("a"), 251) + ".mkv";
    QTest::newRow("300 bytes without suffix") << repeated(QStringLiteral("b"), 300) << repeated(QStringLiteral("b"), 255);
    QTest::newRow("255 bytes stay") << repeated(QStringLiteral("c"), 255) << repeated(QStringLiteral("c"), 255);
    // The suffix leaves 251 bytes, and at 2 bytes a letter 125 letters fit. The name ends up at
    // 254 bytes, since half a letter cannot fill the last one.
    QTest::newRow("multi-byte characters are not split")
        << repeated(QString::fromUtf8("\u00e9"), 150) + ".txt" << repeated(QString::fromUtf8("\u00e9"), 125) + ".txt";
    // The input has 2 + 254 = 256 bytes, so byte 255 falls inside the last letter. That letter
    // goes as a whole, leaving 2 + 252 = 254 bytes.
    QTest::newRow("two-byte character across byte 255")
        << "aa" + repeated(QString::fromUtf8("\u00e9"), 127) << "aa" + repeated(QString::fromUtf8("\u00e9"), 126);
    // 86 characters of 3 bytes are 258 bytes; 85 of them hit the limit of 255 exactly.
    QTest::newRow("three-byte characters") << repeated(QString::fromUtf8("\u97f3"), 86)
                                           << repeated(QString::fromUtf8("\u97f3"), 85);
    // Each of these characters takes 4 bytes in UTF-8 and two QChars in a QString. 63 of them make
    // 252 bytes and a 64th would make 256; cutting between the two QChars would leave an invalid
    // half.
    QTest::newRow("surrogate pairs are not split")
        << repeated(QString::fromUtf8("\U0001F600"), 70) << repeated(QString::fromUtf8("\U0001F600"), 63);
    // Here the part behind the dot exceeds the limit by itself, so it cannot be kept whole. The
    // name is cut at the end like one without suffix: 2 + 253 = 255 bytes.
    QTest::newRow("long suffix is part of the name")
        << "a." + repeated(QStringLiteral("x"), 300) << "a." + repeated(QStringLiteral("x"), 253);
    // The 400 characters become "d_" 200 times, and the cut at 255 leaves 127 pairs and one "d".
    QTest::newRow("long name with separators") << repeated(QStringLiteral("d/"), 200) << repeated(QStringLiteral("d_"), 127) + "d";
    // The characters FAT and NTFS drives refuse and shells read as their own.
    QTest::newRow("colon") << "a:b" << "a_b";
    QTest::newRow("asterisk") << "a*b" << "a_b";
    QTest::newRow("question mark") << "a?b" << "a_b";
    QTest::newRow("double quote") << "a\"b" << "a_b";
    QTest::newRow("less-than") << "a<b" << "a_b";
    QTest::newRow("greater-than") << "a>b" << "a_b";
    QTest::newRow("vertical bar") << "a|b" << "a_b";
    QTest::newRow("all nine in a row") << "x\\/:*?\"<>|y" << "x_________y";
    QTest::newRow("magnet name of a path and a query") << "../../evil/name?test" << ".._.._evil_name_test";
    QTest::newRow("drive letter") << "C:" << "C_";
    QTest::newRow("nine characters and controls") << QString::fromLatin1("a|\x01:b") << "a___b";
    QTest::newRow("reserved characters alone") << "??" << "__";
    // This is not a dot name: the question mark turns into an underscore, and "._" is kept rather
    // than emptied.
    QTest::newRow("dot beside a reserved character") << ".?" << "._";
}

// Besides the expected text, each row checks the rules that hold for whatever comes out: within
// the byte limit, no separators, no dot names, no control or reserved characters. A new row gets
// these checks without more code.
void TestEkTextUtilities::plainFileNames()
{
    QFETCH(QString, name);
    QFETCH(QString, result);
    const QString plain = plainFileName(name);
    QCOMPARE(plain, result);
    QVERIFY(plain.toUtf8().size() <= kMaxFileNameBytes);
    QVERIFY(!plain.contains(QLatin1Char('/')));
    QVERIFY(!plain.contains(QLatin1Char('\\')));
    QVERIFY(plain != QLatin1String(".") && plain != QLatin1String(".."));
    for (const QChar c : plain) {
        QVERIFY(c.unicode() >= 0x20 && c.unicode() != 0x7f);
        QVERIFY(!QStringLiteral(":*?\"<>|").contains(c));
    }
    // Cleaning a clean name must change nothing. This catches a cut that leaves behind something a
    // second run would alter again.
    QCOMPARE(plainFileName(plain), plain);
    // A name is plain exactly when cleaning leaves it as it was. The empty name needs its own
    // condition, because it also equals its result but is not a name.
    QCOMPARE(isPlainFileName(name), !name.isEmpty() && name == result);
    QCOMPARE(isPlainFileName(plain), !plain.isEmpty());
}

// The path is split at "/", the names are cleaned one by one, and those that come out empty are
// dropped. Dot names and doubled slashes vanish this way, so the result is relative and cannot
// climb: "../../escape.avi" leaves just "escape.avi".
void TestEkTextUtilities::plainFilePaths_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("result");
    QTest::newRow("names keep their folders") << "album/cd1/a.mp3" << "album/cd1/a.mp3";
    QTest::newRow("each name reduced on its own") << "Live: 1999/Track?1.mp3" << "Live_ 1999/Track_1.mp3";
    QTest::newRow("climbing names dropped") << "../../escape.avi" << "escape.avi";
    QTest::newRow("leading and doubled slashes") << "/etc//cron.d/x" << "etc/cron.d/x";
    // A backslash does not split the path; it is replaced inside the name like other reserved
    // characters.
    QTest::newRow("backslash is part of a name") << "a\\b/c" << "a_b/c";
    QTest::newRow("nothing left") << "../." << "";
    QTest::newRow("empty") << "" << "";
}

void TestEkTextUtilities::plainFilePaths()
{
    QFETCH(QString, path);
    QFETCH(QString, result);
    QCOMPARE(plainFilePath(path), result);
}

void TestEkTextUtilities::torrentContentNames_data()
{
    // What the BitTorrent library writes below the save folder is taken as it is while it stays
    // one entry of that folder.
    QTest::addColumn<QString>("name");
    // The result column holds the name after torrentContentName, and single tells whether the raw
    // name already is one entry. Where single is false, the result differs from the name or both
    // are empty.
    QTest::addColumn<QString>("result");
    QTest::addColumn<bool>("single");
    QTest::newRow("plain") << "Album" << "Album" << true;
    // plainFileName would replace both characters; here they have to survive, or the program would
    // look for a name that differs from the one on disk.
    QTest::newRow("colon and question mark kept") << "Live: Why?" << "Live: Why?" << true;
    QTest::newRow("separator") << "a/b" << "a_b" << false;
    QTest::newRow("backslash") << "a\\b" << "a_b" << false;
    QTest::newRow("control character") << QString::fromLatin1("a\tb") << "a_b" << false;
    QTest::newRow("dot dot") << ".." << "" << false;
    QTest::newRow("dot") << "." << "" << false;
    QTest::newRow("empty") << "" << "" << false;
    QTest::newRow("too long") << repeated(QStringLiteral("e"), 300) << repeated(QStringLiteral("e"), 255) << false;
}

void TestEkTextUtilities::torrentContentNames()
{
    QFETCH(QString, name);
    QFETCH(QString, result);
    QFETCH(bool, single);
    QCOMPARE(isSingleEntryName(name), single);
    QCOMPARE(torrentContentName(name), result);
}

// The steps build on each other: the files made by touch stay in the folder, and the later numbers
// depend on them.
void TestEkTextUtilities::uniqueFileNames()
{
    const QString folder = TestSandbox::instance()->makeDir(QStringLiteral("unique"));
    // Creates an empty file, which the QFile destructor closes. QVERIFY returns from the lambda
    // only, so after a failed open the slot goes on, though the test is marked as failed.
    const auto touch = [&](const QString &name) {
        QFile file(folder + QLatin1Char('/') + name);
        QVERIFY(file.open(QIODevice::WriteOnly));
    };

    const QString free = folder + QStringLiteral("/movie.flv");
    QCOMPARE(uniqueFileName(free), free);

    touch(QStringLiteral("movie.flv"));
    QCOMPARE(uniqueFileName(free), folder + QStringLiteral("/movie(1).flv"));
    touch(QStringLiteral("movie(1).flv"));
    QCOMPARE(uniqueFileName(free), folder + QStringLiteral("/movie(2).flv"));

    touch(QStringLiteral("a.tar.gz"));
    // The number goes before the first dot of the name, not the last, so that a double suffix such
    // as ".tar.gz" stays together.
    QCOMPARE(uniqueFileName(folder + QStringLiteral("/a.tar.gz")), folder + QStringLiteral("/a(1).tar.gz"));

    touch(QStringLiteral("README"));
    QCOMPARE(uniqueFileName(folder + QStringLiteral("/README")), folder + QStringLiteral("/README(1)."));

    // A folder takes the name as much as a file does.
    QDir(folder).mkdir(QStringLiteral("clip.mp4"));
    QCOMPARE(uniqueFileName(folder + QStringLiteral("/clip.mp4")), folder + QStringLiteral("/clip(1).mp4"));

    // A relative path comes back in its absolute folder.
    QDir::setCurrent(folder);
    // The number is 2 because movie.flv and movie(1).flv were created above.
    QCOMPARE(uniqueFileName(QStringLiteral("movie.flv")), folder + QStringLiteral("/movie(2).flv"));
}

// The name fills the limit exactly: 251 + 4 = 255 bytes. The "(1)" needs 3 bytes more, so the stem
// has to give way to 248, and 248 + 3 + 4 is 255 again.
void TestEkTextUtilities::uniqueFileNameStaysWithinNameLimit()
{
    const QString folder = TestSandbox::instance()->makeDir(QStringLiteral("unique-long"));
    const QString name = repeated(QStringLiteral("n"), 251) + QStringLiteral(".mp4");
    QFile file(folder + QLatin1Char('/') + name);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(file.errorString()));
    file.close();

    const QString candidate = uniqueFileName(folder + QLatin1Char('/') + name);
    const QString candidateName = QFileInfo(candidate).fileName();
    QCOMPARE(candidateName, repeated(QStringLiteral("n"), 248) + QStringLiteral("(1).mp4"));
    QFile created(candidate);
    // Opening the candidate for writing shows that the file system really accepts a name of this
    // length.
    QVERIFY2(created.open(QIODevice::WriteOnly), qPrintable(created.errorString()));
}

// A file directly below the root must give "/" and not an empty text. A relative path is resolved
// against the working directory, which is set just before that check.
void TestEkTextUtilities::folderOfPathIsAbsolute()
{
    QCOMPARE(folderOfPath(QStringLiteral("/a/b/c.conf")), QStringLiteral("/a/b"));
    QCOMPARE(folderOfPath(QStringLiteral("/c.conf")), QStringLiteral("/"));
    QDir::setCurrent(TestSandbox::instance()->root());
    QCOMPARE(folderOfPath(QStringLiteral("x/y.conf")), TestSandbox::instance()->root() + QStringLiteral("/x"));
}

// Paths are compared as text once "." and ".." are worked out, and a relative path is taken below
// the folder, not below the working directory. The folder is not inside itself.
void TestEkTextUtilities::pathInside_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("inside");
    QTest::newRow("child") << "/data/dl" << "/data/dl/a.iso" << true;
    QTest::newRow("relative child") << "/data/dl" << "sub/a.iso" << true;
    QTest::newRow("the folder itself") << "/data/dl" << "/data/dl" << false;
    QTest::newRow("climbs out") << "/data/dl" << "/data/dl/../other/a" << false;
    QTest::newRow("relative climb") << "/data/dl" << "../dl2/a" << false;
    // A bare comparison of beginnings would accept this, since "/data/dl2/a" starts with
    // "/data/dl". The match has to end at a separator.
    QTest::newRow("sibling with the same prefix") << "/data/dl" << "/data/dl2/a" << false;
    QTest::newRow("climbs out and back") << "/data/dl" << "/data/dl/x/../y" << true;
    QTest::newRow("trailing separator on the folder") << "/data/dl/" << "/data/dl/a" << true;
    // The root already ends in a separator; adding another would compare against "//" and miss
    // "/etc".
    QTest::newRow("root folder") << "/" << "/etc" << true;

    const QString f = QStringLiteral("/data/save");
    QTest::newRow("a file in a subfolder") << f << "/data/save/d/a.bin" << true;
    QTest::newRow("\".\" in the path") << f << "/data/save/./a.bin" << true;
    QTest::newRow("the folder with a slash") << f << "/data/save/" << false;
    QTest::newRow("the folder through \".\"") << f << "/data/save/." << false;
    QTest::newRow("sibling with a dash") << f << "/data/save-2/a.bin" << false;
    QTest::newRow("the parent") << f << "/data/save/.." << false;
    // The first ".." cancels "d" and the second cancels "save", which leaves "/data/x.bin".
    QTest::newRow("\"..\" deep walking out") << f << "/data/save/d/../../x.bin" << false;
    QTest::newRow("\"..\" into a sibling") << f << "/data/save/../saved/a.bin" << false;
    QTest::newRow("a relative path is taken below the folder") << f << "save/a.bin" << true;
    // Qt reads a leading ":" as a resource path; on disk it is an ordinary relative name.
    QTest::newRow("a relative name that starts with a colon") << f << ":a.bin" << true;
    QTest::newRow("an empty path") << f << "" << false;
    // An empty folder contains nothing; it must not be read as the working directory.
    QTest::newRow("an empty folder") << "" << "/data/save/a.bin" << false;
    QTest::newRow("an empty folder, a relative path") << "" << "a.bin" << false;
    QTest::newRow("elsewhere") << f << "/etc/passwd" << false;
    // LINK is a symbolic link to a real folder SAVE: names are judged as given, never resolved, so
    // a path reached through a link counts only below that same link.
    QTest::newRow("below a link given as the folder") << "LINK" << "LINK/a.bin" << true;
    QTest::newRow("the folder reached through a link") << "SAVE" << "LINK/a.bin" << false;
    QTest::newRow("a link given as the folder, the real path") << "LINK" << "SAVE/a.bin" << false;
}

void TestEkTextUtilities::pathInside()
{
    QFETCH(QString, folder);
    QFETCH(QString, path);
    QFETCH(bool, inside);
    const QString save = TestSandbox::instance()->makeDir(QStringLiteral("inside-save"));
    const QString link = TestSandbox::instance()->root() + QStringLiteral("/inside-link");
    // The slot runs once per row while the sandbox stays, and QFile::link does not replace an
    // existing link, so the link is made in the first run and reused.
    if (!QFileInfo(link).isSymLink())
        QVERIFY(QFile::link(save, link));
    // The rows carry the words LINK and SAVE in place of the sandbox paths, which are known only
    // here. The replacement is case-sensitive, so the "/data/save" rows are left alone.
    for (QString *text : {&folder, &path}) {
        text->replace(QLatin1String("LINK"), link);
        text->replace(QLatin1String("SAVE"), save);
    }
    QCOMPARE(isPathInside(folder, path), inside);
}

// Ranks rise towards the release: alpha 1, beta 2, final 3, and 4 for no suffix or an unknown one
// such as "rc". Ranking ignores letter case, but expandVersionSuffix takes a small letter only, so
// "1.0B" stays as it is.
void TestEkTextUtilities::versionSuffixes()
{
    QCOMPARE(versionSuffixRank(QStringLiteral("Alpha")), 1);
    QCOMPARE(versionSuffixRank(QStringLiteral("A")), 1);
    QCOMPARE(versionSuffixRank(QStringLiteral("beta")), 2);
    QCOMPARE(versionSuffixRank(QStringLiteral("b")), 2);
    QCOMPARE(versionSuffixRank(QStringLiteral("FINAL")), 3);
    QCOMPARE(versionSuffixRank(QStringLiteral("f")), 3);
    QCOMPARE(versionSuffixRank(QString()), 4);
    QCOMPARE(versionSuffixRank(QStringLiteral("rc")), 4);
    QCOMPARE(expandVersionSuffix(QStringLiteral("1.2b")), QStringLiteral("1.2 Beta"));
    QCOMPARE(expandVersionSuffix(QStringLiteral("1.0a")), QStringLiteral("1.0 Alpha"));
    QCOMPARE(expandVersionSuffix(QStringLiteral("2f")), QStringLiteral("2 Final"));
    QCOMPARE(expandVersionSuffix(QStringLiteral("1.0B")), QStringLiteral("1.0B"));
}

// The result is 1 when b is the newer version, -1 when a is, and 0 when they rank the same. This
// is the reverse of the usual strcmp order, so mind the sign when using it: "1.9" against "1.10"
// gives 1.
void TestEkTextUtilities::versions_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("result");
    QTest::newRow("comma and dot") << "1.0" << "1,0" << 0;
    QTest::newRow("numeric not textual") << "1.9" << "1.10" << 1;
    QTest::newRow("more parts") << "1.2.1" << "1.2" << -1;
    // Parts that one side lacks count as zero, so "1.2" equals "1.2.0" but is older than "1.2.1".
    QTest::newRow("trailing zero") << "1.2" << "1.2.0" << 0;
    QTest::newRow("alpha before beta") << "1.0a" << "1.0b" << 1;
    QTest::newRow("final before none") << "1.0" << "1.0f" << -1;
    QTest::newRow("upper case is no suffix") << "1.0B" << "1.0" << 0;
    QTest::newRow("equal texts") << "1.3.8" << "1.3.8" << 0;
    QTest::newRow("major wins") << "2.0" << "1.99" << -1;
    QTest::newRow("beta before final") << "1.0b" << "1.0f" << 1;
    // The suffix is looked at only when the numbers are equal; 1.1 beats 1.0 although it is an
    // alpha.
    QTest::newRow("numbers before suffix") << "1.1a" << "1.0" << -1;
    QTest::newRow("word suffix ranks as none") << "1.0beta" << "1.0" << 0;
    QTest::newRow("empty and zero") << "" << "0" << 0;
    // Parts that are not numbers read as 0, which makes this 0.0 against 0.1.
    QTest::newRow("garbage reads as zero") << "x.y" << "0.1" << 1;
}

void TestEkTextUtilities::versions()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, result);
    QCOMPARE(compareVersions(a, b), result);
    // Swapping the sides must flip the sign. Texts that differ but rank the same, such as "1.0"
    // and "1,0", stay at 0.
    QCOMPARE(compareVersions(b, a), a == b ? 0 : -result);
}

// The class with Q_OBJECT is declared in a source file, so the output of moc is included at the
// end, where the class is already known.
DORVU_TEST_GUILESS_MAIN(TestEkTextUtilities)
#include "tst_ektextutilities.moc"
