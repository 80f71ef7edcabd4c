/*
 * Drives Http through whole fetches against a local TestHttpServer and checks both sides: the
 * text, error and stop reason the client reports, and the requests the server logged. The tests
 * register resources on the shared server, run a blocking download and then read the log, which
 * init() empties before each test and data row. Registered resources are not removed there, so
 * tests use their own paths. The expected pairs of getLastError() and getLastStopReason() tell a
 * refused connection, a missing page and a fetch ended by one of the client's own limits apart.
 */
#include "tests/support/dorvutest.h"
#include "tests/support/testhttpserver.h"
#include "tests/support/testutil.h"
#include "web/http.h"

#include <QFile>
#include <QSslCertificate>
#include <QSslConfiguration>

// The plug-ins' HTTP client against our own fault-injecting server.
class TestHttp : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void newObjectReportsNothingYet();
    void limitsAreClamped();
    void redirects_data();
    void redirects();
    void relativeRedirectResolvedAgainstCurrentPage();
    void httpsRelativeRedirectStaysHttps();
    void redirectToOtherSchemeEndsFetch_data();
    void redirectToOtherSchemeEndsFetch();
    void onlyWebAddressesAreFetched_data();
    void onlyWebAddressesAreFetched();
    void postRedirectFetchesTargetWithGetWithoutBody();
    void tricklingTransferOutlastsIdleTimeOut();
    void silentServerIsCutAfterIdleTimeOut();
    void notFoundAndHeaderFetch();
    void refusedConnection();
    void decoding_data();
    void decoding();
    void headerParametersReplaceDefaults();
    void disabledCookiesDropRedirectCookie_data();
    void disabledCookiesDropRedirectCookie();
    void cookieTexts();
    void invalidAddressKeepsLastFetchState();
    void bodyBeyondLimitIsRefused();

private:
    TestHttpServer m_server;
};

void TestHttp::initTestCase()
{
    QVERIFY(m_server.start());
}

// Runs before each data row too, so request counts and requests().last() refer to the current row
// alone.
void TestHttp::init()
{
    m_server.clearLog();
}

// Pins the state that later tests read as "nothing went wrong": error 0 with stop reason 100, next
// to the default limits.
void TestHttp::newObjectReportsNothingYet()
{
    Http http;
    QCOMPARE(http.getLastError(), 0);
    QCOMPARE(http.getLastStopReason(), 100);
    QCOMPARE(http.objectName(), QStringLiteral("Http"));
    QCOMPARE(http.timeOutMs(), 30000);
    QCOMPARE(http.maxAutoJumps(), 5);
    QVERIFY(http.cookiesEnabled());
    QVERIFY(http.timeOutOption());
}

// Values below the minimum are raised to it and not rejected. setTimeOut() takes seconds while
// timeOutMs() reports milliseconds, so 0 becomes one second, shown as 1000.
void TestHttp::limitsAreClamped()
{
    Http http;
    http.setTimeOut(0);
    QCOMPARE(http.timeOutMs(), 1000);
    http.setMaxAutoJumps(-3);
    QCOMPARE(http.maxAutoJumps(), 1);
    http.setMaxRetries(0);
    QCOMPARE(http.maxRetries(), 1);
}

// Pairs the exact limit with one redirect more, for the default limit of 5 and for the smallest,
// 1.
void TestHttp::redirects_data()
{
    QTest::addColumn<int>("redirects");
    QTest::addColumn<int>("jumpLimit");
    QTest::addColumn<bool>("fetched");
    QTest::newRow("5 of 5") << 5 << 5 << true;
    QTest::newRow("6 of 5") << 6 << 5 << false;
    QTest::newRow("1 of 1") << 1 << 1 << true;
    QTest::newRow("2 of 1") << 2 << 1 << false;
}

void TestHttp::redirects()
{
    QFETCH(int, redirects);
    QFETCH(int, jumpLimit);
    QFETCH(bool, fetched);
    // The row's name becomes part of the path, so "5 of 5" gives /chain5of5-0, /chain5of5-1 and so
    // on. Chains left on the server by earlier rows cannot mix with this one.
    const QString prefix = QStringLiteral("/chain%1-").arg(QTest::currentDataTag()).remove(QLatin1Char(' '));
    // Hop i points to hop i + 1, and the address after the last hop holds the text. With two
    // redirects, 0 leads to 1, 1 leads to 2, and 2 has the body.
    for (int i = 0; i < redirects; ++i) {
        TestHttpServer::Resource hop;
        hop.redirectTo = m_server.url(prefix + QString::number(i + 1)).toEncoded();
        m_server.setResource(prefix + QString::number(i), hop);
    }
    m_server.setBody(prefix + QString::number(redirects), "the end");

    Http http;
    http.setMaxAutoJumps(jumpLimit);
    const QString page = http.downloadWebpage(m_server.url(prefix + QStringLiteral("0")));
    if (fetched) {
        QCOMPARE(page, QStringLiteral("the end"));
        QCOMPARE(http.getLastError(), 0);
        QCOMPARE(http.getLastStopReason(), 100);
    } else {
        QCOMPARE(page, QString());
        QCOMPARE(http.getLastError(), 34);
        QCOMPARE(http.getLastStopReason(), 105);
        // The final page must not even be requested once the limit is passed.
        QCOMPARE(m_server.requestCount(prefix + QString::number(redirects)), 0);
    }
    // The first request is not a redirect, hence the extra one. For "6 of 5" the server sees
    // addresses 0 to 5, six requests, and the redirect in the last answer is not followed.
    QCOMPARE(m_server.requests().size(), fetched ? redirects + 1 : jumpLimit + 1);
}

// The target login?x=1 replaces the last segment of /area/page and gives /area/login?x=1. The body
// is registered without the query, so the log is what shows that the query was sent.
void TestHttp::relativeRedirectResolvedAgainstCurrentPage()
{
    TestHttpServer::Resource hop;
    hop.redirectTo = "login?x=1";
    m_server.setResource(QStringLiteral("/area/page"), hop);
    m_server.setBody(QStringLiteral("/area/login"), "form");
    Http http;
    QCOMPARE(http.downloadWebpage(m_server.url(QStringLiteral("/area/page"))), QStringLiteral("form"));
    QCOMPARE(m_server.requests().last().target, QByteArray("/area/login?x=1"));
}

void TestHttp::httpsRelativeRedirectStaysHttps()
{
    // Needs a server of its own, since the shared one speaks plain HTTP.
    TestHttpServer secure(true);
    QVERIFY(secure.start());
    QFile pem(secure.certificatePath());
    QVERIFY(pem.open(QIODevice::ReadOnly));
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    const QSslConfiguration original = config;
    // The test server's certificate must be among the known authorities before the first request,
    // or the TLS handshake would fail and the redirect would never be seen.
    config.addCaCertificates(QSslCertificate::fromData(pem.readAll(), QSsl::Pem));
    QSslConfiguration::setDefaultConfiguration(config);

    TestHttpServer::Resource hop;
    hop.redirectTo = "/next";
    secure.setResource(QStringLiteral("/start"), hop);
    secure.setBody(QStringLiteral("/next"), "secure");
    Http http;
    // A plain-http request to the TLS port would fail: only https reaches the page.
    QCOMPARE(http.downloadWebpage(secure.url(QStringLiteral("/start"))), QStringLiteral("secure"));
    QCOMPARE(secure.requestCount(QStringLiteral("/next")), 1);
    // The default configuration holds for the whole process, so the added certificate would
    // otherwise reach later tests.
    QSslConfiguration::setDefaultConfiguration(original);
}

void TestHttp::redirectToOtherSchemeEndsFetch_data()
{
    QTest::addColumn<QByteArray>("location");
    QTest::newRow("file") << QByteArray("file:///etc/passwd");
    QTest::newRow("ftp") << QByteArray("ftp://127.0.0.1/x");
    QTest::newRow("data") << QByteArray("data:text/plain,hello");
}

// A redirect that leaves http and https ends the fetch with an empty text and error 34; the stop
// reason shows that the client refused the jump, not that the target failed to load.
void TestHttp::redirectToOtherSchemeEndsFetch()
{
    QFETCH(QByteArray, location);
    TestHttpServer::Resource hop;
    hop.redirectTo = location;
    m_server.setResource(QStringLiteral("/away"), hop);
    Http http;
    QCOMPARE(http.downloadWebpage(m_server.url(QStringLiteral("/away"))), QString());
    QCOMPARE(http.getLastError(), 34);
    QCOMPARE(http.getLastStopReason(), int(Http::StoppedJumpRefused));
}

void TestHttp::onlyWebAddressesAreFetched_data()
{
    QTest::addColumn<QUrl>("url");
    QTest::newRow("file") << QUrl(QStringLiteral("file:///etc/passwd"));
    QTest::newRow("relative") << QUrl(QStringLiteral("/page"));
    QTest::newRow("empty") << QUrl();
    QTest::newRow("no host") << QUrl(QStringLiteral("http:///page"));
}

// An address without a web scheme or without a host is turned down before any fetch begins, so a
// new object still reports its initial 0 and 100.
void TestHttp::onlyWebAddressesAreFetched()
{
    QFETCH(QUrl, url);
    Http http;
    QCOMPARE(http.downloadWebpage(url), QString());
    QCOMPARE(http.getLastError(), 0);
    QCOMPARE(http.getLastStopReason(), 100);
}

// The log must show two requests: the form's POST with its body, then a GET for the landing page
// that carries neither the body nor a Content-Length left over from it.
void TestHttp::postRedirectFetchesTargetWithGetWithoutBody()
{
    TestHttpServer::Resource hop;
    hop.redirectTo = "/landing";
    m_server.setResource(QStringLiteral("/form"), hop);
    m_server.setBody(QStringLiteral("/landing"), "landed");
    Http http;
    QCOMPARE(http.downloadWebpagePost(m_server.url(QStringLiteral("/form")), QStringLiteral("a=1&b=2")),
             QStringLiteral("landed"));
    const QList<TestHttpServer::Request> log = m_server.requests();
    QCOMPARE(log.size(), 2);
    QCOMPARE(log[0].method, QByteArray("POST"));
    QCOMPARE(log[0].body, QByteArray("a=1&b=2"));
    QCOMPARE(log[1].method, QByteArray("GET"));
    QCOMPARE(log[1].body, QByteArray());
    QVERIFY(!log[1].headers.contains("content-length"));
}

// The time-out limits silence, not total duration. 3000 bytes at 1000 a second take about three
// seconds against a limit of one, so the fetch succeeds only if arriving data starts the wait
// again.
void TestHttp::tricklingTransferOutlastsIdleTimeOut()
{
    TestHttpServer::Resource slow;
    slow.size = 3000;
    slow.throttleBytesPerSecond = 1000;
    m_server.setResource(QStringLiteral("/trickle"), slow);
    Http http;
    http.setTimeOut(1);
    // Passing false maps each byte to one character, so toLatin1() gives back exactly the bytes
    // that were sent.
    const QString page = http.downloadWebpage(m_server.url(QStringLiteral("/trickle")), false);
    QCOMPARE(page.toLatin1(), TestHttpServer::contentOf(slow, 0, 3000));
    QCOMPARE(http.getLastStopReason(), 100);
}

// The server falls silent after 10 bytes for 4 seconds, well beyond the limit of one. The bytes
// already received are dropped: the caller gets an empty text, not a partial page.
void TestHttp::silentServerIsCutAfterIdleTimeOut()
{
    TestHttpServer::Resource stalling;
    stalling.size = 1000;
    stalling.stallAfterBytes = 10;
    stalling.stallMs = 4000;
    m_server.setResource(QStringLiteral("/stall"), stalling);
    Http http;
    http.setTimeOut(1);
    QCOMPARE(http.downloadWebpage(m_server.url(QStringLiteral("/stall"))), QString());
    QCOMPARE(http.getLastError(), 34);
    QCOMPARE(http.getLastStopReason(), 104);
}

void TestHttp::notFoundAndHeaderFetch()
{
    Http http;
    QCOMPARE(http.downloadWebpage(m_server.url(QStringLiteral("/missing"))), QString());
    QCOMPARE(http.getLastError(), 33);

    // Unlike a page fetch, a header fetch returns its text even when the error is 33, because the
    // headers of the failed answer did arrive.
    const QString headers = http.downloadWebpageHeaders(m_server.url(QStringLiteral("/missing")));
    QCOMPARE(http.getLastError(), 33);
    QVERIFY2(headers.contains(QStringLiteral("Content-Length: 9\n")), qPrintable(headers));
    QCOMPARE(m_server.requests().last().method, QByteArray("HEAD"));

    TestHttpServer::Resource page;
    page.body = "<html></html>";
    page.contentType = "text/html";
    m_server.setResource(QStringLiteral("/page"), page);
    const QString found = http.downloadWebpageHeaders(m_server.url(QStringLiteral("/page")));
    QCOMPARE(http.getLastError(), 0);
    const QStringList lines = found.split(QLatin1Char('\n'));
    // Each header line ends with a line break, the last one included, so splitting leaves one
    // empty entry at the end.
    QCOMPARE(lines.last(), QString());
    QVERIFY(lines.contains(QStringLiteral("Content-Type: text/html")));
    // The body is 13 bytes long; a HEAD answer announces that length without sending them.
    QVERIFY(lines.contains(QStringLiteral("Content-Length: 13")));
    QVERIFY(lines.contains(QStringLiteral("Connection: close")));
}

void TestHttp::refusedConnection()
{
    Http http;
    const TestUtil::RefusingPort closed;
    // Port 0 cannot be connected to, so a real port number is needed for the refusal to mean
    // anything.
    QVERIFY(closed.port() != 0);
    QCOMPARE(http.downloadWebpage(QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(closed.port()))),
             QString());
    QCOMPARE(http.getLastError(), 30);
    // A refusal shows in the error alone. The stop reason stays at 100, as the client did not end
    // the fetch itself.
    QCOMPARE(http.getLastStopReason(), 100);
}

void TestHttp::decoding_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("isUtf8");
    QTest::addColumn<QString>("text");
    // Six characters but nine bytes: the accented letter takes two and the euro sign three. Read
    // one byte a character, the same body therefore gives a text of nine characters.
    const QByteArray utf8 = QStringLiteral("caf\u00e9 \u20ac").toUtf8();
    QTest::newRow("UTF-8 read as UTF-8") << utf8 << true << QStringLiteral("caf\u00e9 \u20ac");
    QTest::newRow("UTF-8 read one byte a character") << utf8 << false << QString::fromLatin1(utf8);
    // The length 5 is passed because the constructor would otherwise stop at the NUL. As UTF-8 the
    // text ends there, leaving "ab"; in the 8-bit form all five characters remain.
    QTest::newRow("NUL ends UTF-8 text") << QByteArray("ab\0cd", 5) << true << QStringLiteral("ab");
    QTest::newRow("NUL kept in 8-bit text") << QByteArray("ab\0cd", 5) << false
                                            << QString::fromLatin1(QByteArray("ab\0cd", 5));
}

void TestHttp::decoding()
{
    QFETCH(QByteArray, body);
    QFETCH(bool, isUtf8);
    QFETCH(QString, text);
    m_server.setBody(QStringLiteral("/text"), body);
    Http http;
    QCOMPARE(http.downloadWebpage(m_server.url(QStringLiteral("/text")), isUtf8), text);
}

// Three fetches with one object show the layers of headers: defaults, then added parameters that
// take their place, then the defaults again after clearing. The log entry is copied, so it has to
// be read anew after each fetch.
void TestHttp::headerParametersReplaceDefaults()
{
    m_server.setBody(QStringLiteral("/h"), "ok");
    Http http;
    http.setUserAgent(QStringLiteral("agent/1"));
    QCOMPARE(http.downloadWebpage(m_server.url(QStringLiteral("/h"))), QStringLiteral("ok"));
    TestHttpServer::Request sent = m_server.requests().last();
    QCOMPARE(sent.headers.value("user-agent"), QByteArray("agent/1"));
    QCOMPARE(sent.headers.value("connection").toLower(), QByteArray("keep-alive"));
    QCOMPARE(sent.headers.value("accept-ranges"), QByteArray("bytes"));

    http.addHeaderParameter(QStringLiteral("Connection"), QStringLiteral("close"));
    http.addHeaderParameter(QStringLiteral("User-Agent"), QStringLiteral("agent/2"));
    // A value is cut at the first bar, so only "first" is sent.
    http.addHeaderParameter(QStringLiteral("X-Cut"), QStringLiteral("first|second"));
    // A value with a line break could start a header of its own. The whole parameter is left out:
    // neither X-Split nor X-Injected may reach the server.
    http.addHeaderParameter(QStringLiteral("X-Split"), QStringLiteral("a\r\nX-Injected: 1"));
    QCOMPARE(http.downloadWebpage(m_server.url(QStringLiteral("/h"))), QStringLiteral("ok"));
    sent = m_server.requests().last();
    QCOMPARE(sent.headers.value("connection"), QByteArray("close"));
    QCOMPARE(sent.headers.value("user-agent"), QByteArray("agent/2"));
    QCOMPARE(sent.headers.value("x-cut"), QByteArray("first"));
    QVERIFY(!sent.headers.contains("x-injected"));
    QVERIFY(!sent.headers.contains("x-split"));

    http.clearHeaderParameters();
    QCOMPARE(http.downloadWebpage(m_server.url(QStringLiteral("/h"))), QStringLiteral("ok"));
    // Clearing removes only the added parameters; the agent set through setUserAgent() comes back.
    QCOMPARE(m_server.requests().last().headers.value("user-agent"), QByteArray("agent/1"));
}

void TestHttp::disabledCookiesDropRedirectCookie_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::newRow("cookies on") << true;
    QTest::newRow("cookies off") << false;
}

// Both answers set a cookie for the whole site. With cookies off, the one from the redirect is
// neither sent on to /after nor listed afterwards, while the one from the final answer is listed
// in both rows.
void TestHttp::disabledCookiesDropRedirectCookie()
{
    QFETCH(bool, enabled);
    TestHttpServer::Resource hop;
    hop.redirectTo = "/after";
    hop.extraHeaders = {{"Set-Cookie", "first=1; Path=/"}};
    m_server.setResource(QStringLiteral("/before"), hop);
    TestHttpServer::Resource after;
    after.body = "after";
    after.extraHeaders = {{"Set-Cookie", "second=2; Path=/"}};
    m_server.setResource(QStringLiteral("/after"), after);

    Http http;
    http.setCookiesEnabled(enabled);
    QCOMPARE(http.downloadWebpage(m_server.url(QStringLiteral("/before"))), QStringLiteral("after"));
    const TestHttpServer::Request second = m_server.requests().last();
    // A header that was not sent reads as an empty value, which is what the row with cookies off
    // expects.
    QCOMPARE(second.headers.value("cookie"), enabled ? QByteArray("first=1") : QByteArray());
    const QString cookies = http.getCookies(QStringLiteral("|"));
    QCOMPARE(cookies.contains(QStringLiteral("first=1")), enabled);
    QVERIFY(cookies.contains(QStringLiteral("second=2")));
}

void TestHttp::cookieTexts()
{
    Http http;
    QCOMPARE(http.getCookies(QStringLiteral("|")), QString());
    // Only the given separator splits the text, so the semicolon inside the second part stays and
    // "b=2; path=/x" remains one cookie. The empty cookie added next leaves no trace in the list.
    http.addCookies(QStringLiteral("a=1|b=2; path=/x"), QStringLiteral("|"));
    http.addCookie(QString());
    QCOMPARE(http.getCookies(QStringLiteral("; ")), QStringLiteral("a=1; b=2; path=/x"));
    // Appended as given: a second cookie of the same name stays beside the first.
    http.addCookie(QStringLiteral("a=3"));
    QCOMPARE(http.getCookies(QStringLiteral("|")), QStringLiteral("a=1|b=2; path=/x|a=3"));
    http.clearCookies();
    QCOMPARE(http.getCookies(QStringLiteral("|")), QString());

    // A cookie for the server's host goes with the request.
    http.addCookie(QStringLiteral("k=v; domain=127.0.0.1; path=/"));
    m_server.setBody(QStringLiteral("/c"), "c");
    QCOMPARE(http.downloadWebpage(m_server.url(QStringLiteral("/c"))), QStringLiteral("c"));
    // Domain and path decide whether the cookie applies; only its name and value are sent.
    QCOMPARE(m_server.requests().last().headers.value("cookie"), QByteArray("k=v"));
}

// An address without a host starts no fetch, so the error 33 from the earlier missing page must
// survive the second call and not be reset to 0.
void TestHttp::invalidAddressKeepsLastFetchState()
{
    Http http;
    QCOMPARE(http.downloadWebpage(m_server.url(QStringLiteral("/nothing"))), QString());
    QCOMPARE(http.getLastError(), 33);
    QCOMPARE(http.downloadWebpage(QUrl(QStringLiteral("http://"))), QString());
    QCOMPARE(http.getLastError(), 33);
    QCOMPARE(http.getLastStopReason(), 100);
}

// Tests both sides of the limit: one byte more is refused with an empty text, while exactly
// kMaxBodyBytes is delivered in full. Reading one byte a character makes the text's size equal to
// the number of bytes.
void TestHttp::bodyBeyondLimitIsRefused()
{
    m_server.setGenerated(QStringLiteral("/huge"), Http::kMaxBodyBytes + 1);
    Http http;
    QCOMPARE(http.downloadWebpage(m_server.url(QStringLiteral("/huge")), false), QString());
    QCOMPARE(http.getLastError(), 34);
    QCOMPARE(http.getLastStopReason(), int(Http::StoppedBodyLimit));

    m_server.setGenerated(QStringLiteral("/large"), Http::kMaxBodyBytes);
    QCOMPARE(http.downloadWebpage(m_server.url(QStringLiteral("/large")), false).size(), Http::kMaxBodyBytes);
}

DORVU_TEST_GUILESS_MAIN(TestHttp)
#include "tst_http.moc"
