/*
 * Calls the global text functions that ToolsScriptClass adds to a script engine and compares type
 * and value of each result with a fixed text. A data row holds one call as script source;
 * functions() wraps it in a small script function that returns type and JSON as a single string.
 * Each row gets a fresh engine, so no script state passes between rows. A second test checks the
 * list of function names against what the engine's global object holds.
 */
#include "tests/support/dorvutest.h"
#include "web/toolsscriptclass.h"

#include <QJSEngine>

// The plug-ins' global text functions, called the way a plug-in calls them.
class TestToolsScriptClass : public QObject
{
    Q_OBJECT
private slots:
    void functions_data();
    void functions();
    void installsEveryFunction();
};

void TestToolsScriptClass::functions_data()
{
    QTest::addColumn<QString>("call");
    // typeof and JSON of the result: strings and numbers come back as primitives.
    QTest::addColumn<QString>("result");

    // A call with an argument count the function does not take returns undefined and does not
    // throw. JSON.stringify(undefined) is itself undefined, which the joining turns into the
    // second "undefined".
    QTest::newRow("getToken with two arguments") << "getToken('a,b', ',')" << "undefined:undefined";
    QTest::newRow("getToken with four arguments") << "getToken('a,b', ',', 1, 2)" << "undefined:undefined";
    QTest::newRow("trimString without argument") << "trimString()" << "undefined:undefined";
    QTest::newRow("strIndexOf with one argument") << "strIndexOf('abc')" << "undefined:undefined";
    QTest::newRow("strFormat without pattern") << "strFormat()" << "undefined:undefined";
    QTest::newRow("splitString with one argument") << "splitString('a')" << "undefined:undefined";
    QTest::newRow("getUrlHost with two arguments") << "getUrlHost('http://h/', 1)" << "undefined:undefined";

    QTest::newRow("host") << "getUrlHost('http://Example.COM:8080/a?b')" << "string:\"example.com\"";
    // A proper call that finds nothing gives an empty string, so a script can tell it from the
    // undefined of a wrong argument count.
    QTest::newRow("no host") << "getUrlHost('just text')" << "string:\"\"";
    QTest::newRow("first parameter") << "getUrlParam('http://h/p?a=1&b=x%20y&a=2', 'a')" << "string:\"1\"";
    QTest::newRow("decoded parameter") << "getUrlParam('http://h/p?a=1&b=x%20y&a=2', 'b')" << "string:\"x y\"";
    QTest::newRow("missing parameter") << "getUrlParam('http://h/p?a=1', 'c')" << "string:\"\"";
    QTest::newRow("cleanUrl") << "cleanUrl('a%41b')" << "string:\"aAb\"";
    QTest::newRow("copyBetween") << "copyBetween('<a>x</a><a>y</a>', '<a>', '</a>')" << "string:\"x\"";
    QTest::newRow("copyBetween missing end") << "copyBetween('<a>x', '<a>', '</a>')" << "string:\"\"";
    // Tokens count from 0 and empty ones count too: 'a,,b' splits into 'a', '' and 'b', so index 2
    // is 'b' and index 3 is past the end.
    QTest::newRow("getToken") << "getToken('a,,b', ',', 2)" << "string:\"b\"";
    QTest::newRow("getToken past the end") << "getToken('a,,b', ',', 3)" << "string:\"\"";
    QTest::newRow("getToken negative") << "getToken('a,,b', ',', -1)" << "string:\"\"";
    QTest::newRow("getTokenCount") << "getTokenCount('a,,b', ',')" << "number:3";
    // An empty text still has one token, the empty one.
    QTest::newRow("getTokenCount of nothing") << "getTokenCount('', ',')" << "number:1";

    // Takes a start and a count: two characters from index 1 are 'bc'. A negative start counts
    // from the end, so -2 begins at 'e', and a count of 5 stops at the end. A start of -7 lies
    // before a text of six characters and changes nothing.
    QTest::newRow("strRemove") << "strRemove('abcdef', 1, 2)" << "string:\"adef\"";
    QTest::newRow("strRemove from the end") << "strRemove('abcdef', -2, 5)" << "string:\"abcd\"";
    QTest::newRow("strRemove past the end") << "strRemove('abcdef', 6, 1)" << "string:\"abcdef\"";
    QTest::newRow("strRemove before the start") << "strRemove('abcdef', -7, 1)" << "string:\"abcdef\"";
    QTest::newRow("strRemove nothing") << "strRemove('abcdef', 1, 0)" << "string:\"abcdef\"";
    // The third argument is an end index, not a count as in strRemove: 2 to 4 gives the characters
    // at 2 and 3.
    QTest::newRow("strCopy") << "strCopy('abcdef', 2, 4)" << "string:\"cd\"";
    QTest::newRow("numbers cut toward zero, texts read as numbers") << "strCopy('abcdef', 1.9, '4')"
                                                                    << "string:\"bcd\"";
    QTest::newRow("non-text argument") << "trimString(12)" << "string:\"12\"";

    QTest::newRow("strReplace case-sensitive") << "strReplace('aAa', 'a', 'b')" << "string:\"bAb\"";
    QTest::newRow("strReplace insensitive") << "strReplace('aAa', 'a', 'b', false)" << "string:\"bbb\"";
    // strReplace reads its case flag only when there are exactly four arguments. With a fifth the
    // false is ignored and the search stays case-sensitive, so the 'A' remains. strIndexOf
    // differs: it reads the flag from four arguments on.
    QTest::newRow("strReplace fourth flag unread with five")
        << "strReplace('aAa', 'a', 'b', false, 1)" << "string:\"bAb\"";

    QTest::newRow("strIndexOf from") << "strIndexOf('abcabc', 'c', 3)" << "number:5";
    QTest::newRow("strIndexOf case") << "strIndexOf('abcabc', 'C')" << "number:-1";
    QTest::newRow("strIndexOf insensitive") << "strIndexOf('abcabc', 'C', 0, false)" << "number:2";
    QTest::newRow("strIndexOf flag read from four on") << "strIndexOf('abcabc', 'C', 0, false, 9)" << "number:2";
    // A negative start counts from the end: -3 in a text of six is index 3, where the second 'a'
    // stands.
    QTest::newRow("strIndexOf negative from") << "strIndexOf('abcabc', 'a', -3)" << "number:3";
    QTest::newRow("strLastIndexOf") << "strLastIndexOf('abcabc', 'c')" << "number:5";
    // Searches backwards from index 4, so the 'c' at 5 is out of reach and the one at 2 is found.
    // A start of -1, as in the next row, means the last character.
    QTest::newRow("strLastIndexOf from") << "strLastIndexOf('abcabc', 'c', 4)" << "number:2";
    QTest::newRow("strLastIndexOf insensitive") << "strLastIndexOf('abcabc', 'C', -1, false)" << "number:5";

    QTest::newRow("strFormat") << "strFormat('%1-%2', 'a', 'b')" << "string:\"a-b\"";
    // The values go in from the highest number down. '%2' first becomes '%1', which the later step
    // for value 1 turns into 'A'. In the next row '%2' becomes 'x' first, so the '%2' that value 1
    // brings in is left as it is.
    QTest::newRow("strFormat value for 2 searched again") << "strFormat('%2', 'A', '%1')" << "string:\"A\"";
    QTest::newRow("strFormat value for 1 not searched again") << "strFormat('%1%2', '%2', 'x')"
                                                              << "string:\"%2x\"";
    QTest::newRow("strFormat %10 with one value") << "strFormat('%10', 'a')" << "string:\"a0\"";
    // Here the order matters for two digits: '%12' is filled before '%1', or it would end up as
    // '1' followed by a '2'.
    QTest::newRow("strFormat twelve values")
        << "strFormat('%12|%1', 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 'L')" << "string:\"L|1\"";
    QTest::newRow("strFormat pattern only") << "strFormat('x%1')" << "string:\"x%1\"";

    // typeof gives "object" for an array. The third argument says whether empty parts are kept,
    // the fourth whether case counts; without them both are true.
    QTest::newRow("splitString keeps empty parts") << "splitString('a,,b', ',')" << "object:[\"a\",\"\",\"b\"]";
    QTest::newRow("splitString drops empty parts") << "splitString('a,,b', ',', false)" << "object:[\"a\",\"b\"]";
    QTest::newRow("splitString insensitive") << "splitString('aXbxc', 'x', true, false)"
                                             << "object:[\"a\",\"b\",\"c\"]";
    QTest::newRow("splitString case-sensitive") << "splitString('aXbxc', 'x')" << "object:[\"aXb\",\"c\"]";
    // As with strReplace, a fifth argument leaves the fourth unread, so the text is split at the
    // small 'x' alone.
    QTest::newRow("splitString flag unread with five") << "splitString('aXbxc', 'x', true, false, 1)"
                                                       << "object:[\"aXb\",\"c\"]";

    // The doubled backslash reaches the script as \n, which the script engine reads as a line
    // break.
    QTest::newRow("trimString") << "trimString('  a b \\n')" << "string:\"a b\"";
    QTest::newRow("simplifyString") << "simplifyString('  a \\n\\t b ')" << "string:\"a b\"";

    QTest::newRow("md4 of nothing") << "getMd4('')" << "string:\"31d6cfe0d16ae931b73c59d7e0c089c0\"";
    QTest::newRow("md4") << "getMd4('abc')" << "string:\"a448017aaf21d8525fc10ae87aa6729d\"";
    QTest::newRow("md5 of nothing") << "getMd5('')" << "string:\"d41d8cd98f00b204e9800998ecf8427e\"";
    QTest::newRow("sha1 of nothing") << "getSha1('')" << "string:\"da39a3ee5e6b4b0d3255bfef95601890afd80709\"";
    // The text is hashed as Latin-1. The euro sign has no place there and becomes '?', so this is
    // the digest of "a?b".
    QTest::newRow("beyond Latin-1 hashed as ?") << "getMd5('a\\u20acb')"
                                                << "string:\"0166d849f21a9d699d896ea2a79a375f\"";
    // U+00E9 is the single byte E9 in Latin-1; in UTF-8 it would be two bytes and give another
    // digest.
    QTest::newRow("Latin-1 hashed as one byte") << "getSha1('\\u00e9')"
                                                << "string:\"1599e9fa41ec68c80230491902786bee889f5bcb\"";
}

void TestToolsScriptClass::functions()
{
    QFETCH(QString, call);
    QFETCH(QString, result);
    QJSEngine engine;
    {
        // The inner block makes the tools object and the script value go before the engine they
        // belong to.
        ToolsScriptClass tools(&engine);
        // The call stands as the argument of the wrapper, so it is evaluated once and both halves
        // describe the same result: getTokenCount('a,,b', ',') comes back as "number:3".
        const QJSValue value = engine.evaluate(QStringLiteral("(function (r) { return typeof r + ':' + JSON.stringify(r); })(")
                                               + call + QStringLiteral(")"));
        // An error thrown by the call comes back as an error value; its text is printed to tell a
        // broken call from a wrong result.
        QVERIFY2(!value.isError(), qPrintable(value.toString()));
        QCOMPARE(value.toString(), result);
    }
}

void TestToolsScriptClass::installsEveryFunction()
{
    QJSEngine engine;
    ToolsScriptClass tools(&engine);
    const QStringList names = ToolsScriptClass::functionNames();
    // The number is fixed on purpose of the check: adding or removing a function means changing it
    // here as well.
    QCOMPARE(names.size(), 18);
    for (const QString &name : names) {
        const QJSValue function = engine.globalObject().property(name);
        QVERIFY2(function.isCallable(), qPrintable(name));
        // A length of 0 says that the functions declare no parameters, although they act on the
        // number of arguments they are given.
        QCOMPARE(function.property(QStringLiteral("length")).toInt(), 0);
    }
}

DORVU_TEST_GUILESS_MAIN(TestToolsScriptClass)
#include "tst_toolsscriptclass.moc"
