/*
 * Tests EkCookieJar first on its own, with cookies parsed from Set-Cookie texts, then behind a
 * real web page loaded from a local HTTP server. describe() turns cookies into strings, so that
 * one list comparison covers name, value, domain, path and order. The last test goes through
 * EkWebProfile and checks that its jar and the web engine's cookie store agree, both when a page
 * sets cookies and when the jar is cleared.
 */
#include "tests/support/dorvutest.h"
#include "tests/support/testhttpserver.h"
#include "tests/support/testutil.h"
#include "tools/frame/ekcookiejar.h"
#include "tools/frame/ekwebprofile.h"

#include <QSignalSpy>
#include <QWebEngineCookieStore>
#include <QWebEnginePage>

// The companions' cookies: the standard rules for what a page may set and where a cookie goes
// back, and the web views' off-the-record store that the jar follows.
class TestCookieJar : public QObject
{
    Q_OBJECT
private slots:
    void setFromReply_data();
    void setFromReply();
    void laterReplyReplacesTheCookie();
    void clearEmptiesTheJar();
    void webPagesCookies();

private:
    static QList<QNetworkCookie> parse(const QStringList &headers);
    static QStringList describe(const QList<QNetworkCookie> &cookies);
};

// Each header is parsed without knowing the page it came from, so a cookie without Domain or Path
// has these still empty here. The values the tests expect are filled in by the jar from the
// reply's address.
QList<QNetworkCookie> TestCookieJar::parse(const QStringList &headers)
{
    QList<QNetworkCookie> cookies;
    for (const QString &header : headers)
        cookies += QNetworkCookie::parseCookies(header.toUtf8());
    return cookies;
}

// "name=value@domain/path" for each cookie.
QStringList TestCookieJar::describe(const QList<QNetworkCookie> &cookies)
{
    // Keeps the order of the list, so comparisons depend on it. Secure and the expiry date do not
    // show in the text.
    QStringList out;
    for (const QNetworkCookie &cookie : cookies)
        out << QString::fromUtf8(cookie.name() + '=' + cookie.value()) + QLatin1Char('@') + cookie.domain() + cookie.path();
    return out;
}

// "reply" is the address that sets the cookies and "stored" the jar's return value; "held" is what
// the jar then contains and "sent" what it gives back for "request". Held and sent are separate
// because a cookie can be kept and yet not fit a request.
void TestCookieJar::setFromReply_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QStringList>("headers");
    QTest::addColumn<bool>("stored");
    QTest::addColumn<QStringList>("held");
    QTest::addColumn<QString>("request");
    QTest::addColumn<QStringList>("sent");

    const QString page = QStringLiteral("http://www.example.com/geo/page.php");
    QTest::newRow("no cookies") << page << QStringList{} << false << QStringList{} << page << QStringList{};
    // Name, domain and path are the same, so the second cookie replaces the first instead of
    // standing beside it.
    QTest::newRow("same cookie twice: the later wins")
        << page << QStringList{"a=1; Path=/", "a=2; Path=/"} << true << QStringList{"a=2@www.example.com/"} << page
        << QStringList{"a=2@www.example.com/"};
    // Without a Domain the host is stored with no leading dot, which binds the cookie to exactly
    // that host; the next two rows check this from a host below and a host beside it.
    QTest::newRow("no domain: back to its host")
        << page << QStringList{"a=1; Path=/"} << true << QStringList{"a=1@www.example.com/"} << page
        << QStringList{"a=1@www.example.com/"};
    QTest::newRow("no domain: not to a host below") << page << QStringList{"a=1; Path=/"} << true
                                                    << QStringList{"a=1@www.example.com/"}
                                                    << "http://sub.www.example.com/" << QStringList{};
    QTest::newRow("no domain: not to another host") << page << QStringList{"a=1; Path=/"} << true
                                                    << QStringList{"a=1@www.example.com/"}
                                                    << "http://other.example.com/" << QStringList{};
    // The page /geo/page.php gives the path /geo/, so the cookie is held but not sent to /other/.
    QTest::newRow("no path: the page's folder")
        << page << QStringList{"a=1"} << true << QStringList{"a=1@www.example.com/geo/"}
        << "http://www.example.com/other/" << QStringList{};
    QTest::newRow("domain above the host")
        << page << QStringList{"a=1; Domain=example.com; Path=/"} << true << QStringList{"a=1@.example.com/"}
        << "http://other.example.com/x" << QStringList{"a=1@.example.com/"};
    QTest::newRow("foreign domain refused") << page << QStringList{"a=1; Domain=other.org; Path=/"} << false
                                            << QStringList{} << "http://other.org/" << QStringList{};
    QTest::newRow("domain below the host refused")
        << page << QStringList{"a=1; Domain=sub.www.example.com; Path=/"} << false << QStringList{}
        << "http://sub.www.example.com/" << QStringList{};
    // If "com" were accepted, the cookie would go to every host ending in .com, which the request
    // to other.com would show.
    QTest::newRow("top-level domain refused") << page << QStringList{"a=1; Domain=com; Path=/"} << false
                                              << QStringList{} << "http://other.com/" << QStringList{};
    // One accepted cookie is enough for a return value of true; the refused one is dropped without
    // affecting it.
    QTest::newRow("refused among accepted")
        << page << QStringList{"a=1; Path=/", "b=2; Domain=other.org; Path=/"} << true
        << QStringList{"a=1@www.example.com/"} << page << QStringList{"a=1@www.example.com/"};
    // The jar takes the cookie even from an http page, but holds it back because the request is
    // http too.
    QTest::newRow("secure cookie not sent over http")
        << page << QStringList{"a=1; Path=/; Secure"} << true << QStringList{"a=1@www.example.com/"} << page
        << QStringList{};
    // The date lies in the past, so nothing is stored and the call returns false.
    QTest::newRow("already expired: not kept")
        << page << QStringList{"a=1; Path=/; Expires=Thu, 01 Jan 1970 00:00:00 GMT"} << false << QStringList{} << page
        << QStringList{};
}

void TestCookieJar::setFromReply()
{
    QFETCH(QString, reply);
    QFETCH(QStringList, headers);
    QFETCH(bool, stored);
    QFETCH(QStringList, held);
    QFETCH(QString, request);
    QFETCH(QStringList, sent);

    // A new jar for each row, so no cookie carries over from the row before.
    EkCookieJar jar;
    QCOMPARE(jar.setCookiesFromUrl(parse(headers), QUrl(reply)), stored);
    QCOMPARE(describe(jar.cookies()), held);
    QCOMPARE(describe(jar.cookiesForUrl(QUrl(request))), sent);
}

void TestCookieJar::laterReplyReplacesTheCookie()
{
    EkCookieJar jar;
    const QUrl page(QStringLiteral("http://www.example.com/"));
    QVERIFY(jar.setCookiesFromUrl(parse({"a=1; Path=/", "b=1; Path=/"}), page));
    QVERIFY(jar.setCookiesFromUrl(parse({"a=2; Path=/"}), page));
    // The replaced cookie moves to the end: the jar held a, b and now holds b, a, because the old
    // copy is removed and the new one appended.
    QCOMPARE(describe(jar.cookies()), (QStringList{"b=1@www.example.com/", "a=2@www.example.com/"}));
    // An expired copy deletes the cookie it names.
    QVERIFY(!jar.setCookiesFromUrl(parse({"b=1; Path=/; Max-Age=0"}), page));
    // The call above returned false although it changed the jar: the value says whether a cookie
    // was stored, not whether one was removed.
    QCOMPARE(describe(jar.cookies()), (QStringList{"a=2@www.example.com/"}));
}

void TestCookieJar::clearEmptiesTheJar()
{
    EkCookieJar jar;
    const QUrl page(QStringLiteral("http://www.example.com/"));
    QVERIFY(jar.setCookiesFromUrl(parse({"a=1; Path=/", "b=2; Domain=example.com; Path=/"}), page));
    QSignalSpy cleared(&jar, &EkCookieJar::cleared);
    // Calls by name, which works only while clear() is known to the meta-object system as a slot
    // or invokable method; otherwise nothing runs and the signal count stays 0.
    QMetaObject::invokeMethod(&jar, "clear");
    QCOMPARE(cleared.count(), 1);
    QVERIFY(jar.cookies().isEmpty());
    QVERIFY(jar.cookiesForUrl(page).isEmpty());
    // Clearing leaves the jar usable: new cookies are accepted, and the old ones do not come back
    // with them.
    QVERIFY(jar.setCookiesFromUrl(parse({"c=3; Path=/"}), page));
    QCOMPARE(describe(jar.cookies()), (QStringList{"c=3@www.example.com/"}));
}

// A page served from 127.0.0.1 sets a cookie of its own and one for a foreign domain: the web
// engine keeps the first and sends it back, the jar sees the same, and clearing the jar empties
// the engine's store too. Nothing lands on disk.
void TestCookieJar::webPagesCookies()
{
    TestHttpServer server;
    QVERIFY(server.start());
    TestHttpServer::Resource page;
    page.body = "<html><body>cookies</body></html>";
    page.contentType = "text/html";
    page.extraHeaders = {{"Set-Cookie", "own=1; Path=/"}, {"Set-Cookie", "foreign=2; Domain=example.com; Path=/"}};
    server.setResource(QStringLiteral("/set"), page);
    TestHttpServer::Resource plain;
    plain.body = "<html><body>again</body></html>";
    plain.contentType = "text/html";
    // This page sets no cookie itself, so a Cookie header in its request can come only from what
    // the engine kept after /set.
    server.setResource(QStringLiteral("/again"), plain);

    auto *profile = new EkWebProfile;
    QVERIFY(profile->isOffTheRecord());
    // The profile may name a storage path as long as nothing exists there.
    QVERIFY(profile->persistentStoragePath().isEmpty() || !QFileInfo::exists(profile->persistentStoragePath()));
    EkCookieJar *jar = profile->cookieJar();
    auto *view = new QWebEnginePage(profile);

    const auto load = [view](const QUrl &url) {
        // The spy must exist before load(), or a quick finish could be missed. The signal's first
        // argument tells whether the page loaded, so a timeout and a failed load both give false.
        QSignalSpy finished(view, &QWebEnginePage::loadFinished);
        view->load(url);
        return finished.wait(60000) && finished.first().first().toBool();
    };
    QVERIFY(load(server.url(QStringLiteral("/set"))));
    // The engine hands its cookies over asynchronously, so the jar may still be empty when the
    // page has finished loading.
    QVERIFY(TestUtil::waitFor([jar] { return !jar->cookies().isEmpty(); }, 30000));
    QCOMPARE(describe(jar->cookies()), (QStringList{"own=1@127.0.0.1/"}));
    QCOMPARE(describe(jar->cookiesForUrl(server.url(QStringLiteral("/again")))), (QStringList{"own=1@127.0.0.1/"}));

    QVERIFY(load(server.url(QStringLiteral("/again"))));
    // This is the header the engine really sent; the exact match also shows that the foreign
    // cookie was not added to it.
    QCOMPARE(server.requests().last().headers.value("cookie"), QByteArray("own=1"));

    jar->clear();
    QVERIFY(jar->cookies().isEmpty());
    // The jar is already empty at this point; only a new request shows whether the engine's own
    // store was emptied as well.
    QVERIFY(load(server.url(QStringLiteral("/again"))));
    QVERIFY(!server.requests().last().headers.contains("cookie"));
    // Checked again after the load, in case the engine had reported the old cookie back to the
    // jar.
    QVERIFY(jar->cookies().isEmpty());

    // The page goes first: Qt WebEngine requires a profile to outlive the pages that use it.
    delete view;
    delete profile;
}

DORVU_TEST_WIDGETS_MAIN(TestCookieJar)
#include "tst_cookiejar.moc"
