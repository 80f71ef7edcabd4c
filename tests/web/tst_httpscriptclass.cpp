/*
 * Runs short scripts against the Http constructor that HttpScriptClass installs in a QJSEngine,
 * and checks the values they return and the requests that reach a local server. The server and its
 * /page resource last for the whole run, while init() builds a new engine and class for each test,
 * so script variables and cookies do not carry over. Scripts reach the server through the global
 * text base, and the tests evaluate them through run().
 */
#include "tests/support/dorvutest.h"
#include "tests/support/testhttpserver.h"
#include "web/httpscriptclass.h"

#include <QJSEngine>

// The Http objects as plug-in scripts see them.
class TestHttpScriptClass : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void constructorWithAndWithoutNew();
    void objectsEnumerateNothingOfTheirOwn();
    void twoObjectsKeepSeparateAgentsAndJars();
    void headerLinesTakeTheSeparator();
    void cookieSeparatorDefaults();
    void strictAddressIsNotSent();
    void argumentsTakeTheirScriptForms();
    void postAndResultsArePlainValues();
    void misuseIsHarmless();

private:
    QJSValue run(const QString &code);

    TestHttpServer m_server;
    QJSEngine *m_engine = nullptr;
    HttpScriptClass *m_class = nullptr;
};

void TestHttpScriptClass::initTestCase()
{
    QVERIFY(m_server.start());
    m_server.setBody(QStringLiteral("/page"), "page");
}

void TestHttpScriptClass::init()
{
    m_server.clearLog();
    m_engine = new QJSEngine;
    m_class = new HttpScriptClass(m_engine);
    // The server's address without a path, so scripts can form a full one as base + '/page'.
    m_engine->globalObject().setProperty(QStringLiteral("base"), m_server.url(QString()).toString());
}

// The class was built on the engine, so it is deleted first, while the engine still exists.
void TestHttpScriptClass::cleanup()
{
    delete m_class;
    delete m_engine;
}

// Evaluates a script and hands back its completion value. A thrown value is returned like an
// ordinary result, so the stack trace, filled only on a throw, is used to tell the two apart and
// leave a warning in the log.
QJSValue TestHttpScriptClass::run(const QString &code)
{
    QStringList trace;
    const QJSValue value = m_engine->evaluate(code, QString(), 1, &trace);
    if (!trace.isEmpty())
        qWarning("script threw: %s", qPrintable(value.toString()));
    return value;
}

void TestHttpScriptClass::constructorWithAndWithoutNew()
{
    QCOMPARE(m_class->name(), QStringLiteral("Http"));
    QCOMPARE(run(QStringLiteral("Http.length")).toInt(), 0);
    // Calling Http() without new must build an object as well, and a different one each time.
    QVERIFY(run(QStringLiteral("typeof Http() === 'object' && Http() !== Http()")).toBool());
    QVERIFY(run(QStringLiteral("new Http() instanceof Http && Http() instanceof Http")).toBool());
    QVERIFY(run(QStringLiteral("Object.getPrototypeOf(Http.prototype) === Object.prototype")).toBool());
}

// The methods are found through the prototype and do not show up in for-in loops, so a new object
// has no property names of its own. A property that a script adds is listed as on any other
// object.
void TestHttpScriptClass::objectsEnumerateNothingOfTheirOwn()
{
    QCOMPARE(run(QStringLiteral("var keys = []; for (var k in new Http()) keys.push(k); keys.join()")).toString(),
             QString());
    QCOMPARE(run(QStringLiteral("Object.getOwnPropertyNames(new Http()).length")).toInt(), 0);
    QCOMPARE(run(QStringLiteral("var h = new Http(); h.mine = 1; var ks = []; for (var k in h) ks.push(k); ks.join()"))
                 .toString(),
             QStringLiteral("mine"));
    QVERIFY(run(QStringLiteral("typeof new Http().downloadWebpage === 'function'")).toBool());
}

void TestHttpScriptClass::twoObjectsKeepSeparateAgentsAndJars()
{
    const QJSValue result = run(QStringLiteral(
        "var one = new Http(), two = new Http();"
        "one.setUserAgent('agent-one');"
        "one.addCookie('k=v; domain=127.0.0.1; path=/');"
        "one.downloadWebpage(base + '/page') + two.downloadWebpage(base + '/page') + '|' + two.getCookies()"));
    // Both pages, then the bar, then nothing: the second object's cookie list stays empty although
    // the first one holds a cookie for the same host.
    QCOMPARE(result.toString(), QStringLiteral("pagepage|"));
    const QList<TestHttpServer::Request> log = m_server.requests();
    QCOMPARE(log.size(), 2);
    QCOMPARE(log[0].headers.value("user-agent"), QByteArray("agent-one"));
    QCOMPARE(log[0].headers.value("cookie"), QByteArray("k=v"));
    QVERIFY(log[1].headers.value("user-agent") != "agent-one");
    QVERIFY(!log[1].headers.contains("cookie"));
}

// The separator takes the place of the line break after each header, the last one included, so
// replacing the breaks in the plain form must give exactly the piped form. The length 4 is that of
// the body "page".
void TestHttpScriptClass::headerLinesTakeTheSeparator()
{
    const QString plain = run(QStringLiteral("new Http().downloadWebpageHeaders(base + '/page')")).toString();
    const QString piped = run(QStringLiteral("new Http().downloadWebpageHeaders(base + '/page', '|')")).toString();
    QVERIFY(plain.endsWith(QLatin1Char('\n')));
    QVERIFY(plain.contains(QStringLiteral("Content-Length: 4\n")));
    QVERIFY(!piped.contains(QLatin1Char('\n')));
    QCOMPARE(piped, QString(plain).replace(QLatin1Char('\n'), QLatin1Char('|')));
}

// With no argument, both addCookies() and getCookies() use the bar, so the text comes back
// unchanged and equal to the form that names it.
void TestHttpScriptClass::cookieSeparatorDefaults()
{
    QCOMPARE(run(QStringLiteral("var h = new Http(); h.addCookies('a=1|b=2'); h.getCookies() + ' ' + h.getCookies('|')"))
                 .toString(),
             QStringLiteral("a=1|b=2 a=1|b=2"));
    QCOMPARE(run(QStringLiteral("var h = new Http(); h.addCookies('a=1;b=2', ';'); h.clearCookies(); h.getCookies()"))
                 .toString(),
             QString());
}

// The flag decides what happens to an address with a blank in it. With false nothing is sent and
// the result is empty; with true the blank is encoded and the request goes out as /pa%20ge.
void TestHttpScriptClass::strictAddressIsNotSent()
{
    QCOMPARE(run(QStringLiteral("new Http().downloadWebpageEx(base + '/pa ge', false)")).toString(), QString());
    QCOMPARE(m_server.requests().size(), 0);
    run(QStringLiteral("new Http().downloadWebpageEx(base + '/pa ge', true)"));
    QCOMPARE(m_server.requests().size(), 1);
    QCOMPARE(m_server.requests().first().target, QByteArray("/pa%20ge"));
}

// Text arguments are converted by the usual script rules instead of being rejected. The path from
// /hop1 over /hop2 to /page takes two redirects, which a limit of 1 does not allow; the empty page
// leaves only the colon and the stop reason.
void TestHttpScriptClass::argumentsTakeTheirScriptForms()
{
    TestHttpServer::Resource hop;
    hop.redirectTo = "/hop2";
    m_server.setResource(QStringLiteral("/hop1"), hop);
    hop.redirectTo = "/page";
    m_server.setResource(QStringLiteral("/hop2"), hop);
    // "1" is read as the number 1: the second redirect is one too many.
    QCOMPARE(run(QStringLiteral("var h = new Http(); h.setMaxAutoJumps('1'); h.downloadWebpage(base + '/hop1') + ':' "
                                "+ h.getLastStopReason()"))
                 .toString(),
             QStringLiteral(":105"));
    // The flag's boolean form: any non-empty text is true.
    QCOMPARE(run(QStringLiteral("var h = new Http(); h.downloadWebpage(base + '/page', 'no')")).toString(),
             QStringLiteral("page"));
}

// The page arrives as a script string and the error as a number, not as wrapped objects. The log
// confirms that the post's text was sent as the body.
void TestHttpScriptClass::postAndResultsArePlainValues()
{
    QCOMPARE(run(QStringLiteral("var h = new Http(); typeof h.downloadWebpagePost(base + '/page', 'x=1') + ' ' "
                                "+ typeof h.getLastError() + ' ' + h.getLastStopReason()"))
                 .toString(),
             QStringLiteral("string number 100"));
    QCOMPARE(m_server.requests().last().body, QByteArray("x=1"));
}

void TestHttpScriptClass::misuseIsHarmless()
{
    // Methods borrowed for a plain object, or below for a number, find no Http behind this and
    // return undefined instead of throwing.
    QVERIFY(run(QStringLiteral("Http.prototype.getLastError.call({}) === undefined")).toBool());
    QVERIFY(run(QStringLiteral("Http.prototype.downloadWebpage.call(5, 'http://x/') === undefined")).toBool());
    // The value of the try statement is the result: false if the call returns, otherwise whether
    // the thrown error is a TypeError. A missing address must therefore throw.
    QVERIFY(run(QStringLiteral("try { new Http().downloadWebpage(); false } catch (e) { e instanceof TypeError }"))
                .toBool());
    // None of the three misuses may have caused a request.
    QCOMPARE(m_server.requests().size(), 0);
}

DORVU_TEST_GUILESS_MAIN(TestHttpScriptClass)
#include "tst_httpscriptclass.moc"
