/*
 * Tests the location window, Kelpa::Dialog, and its bridge, EkWebFrameTalker. Four table tests
 * call functions that turn one input into one answer without loading a page. Three more write a
 * site address to the settings, build a Dialog and let the web engine load from a local test
 * server or from a port that refuses. The last one looks for texts left untranslated in each
 * language. Page loads and script results arrive through the event loop, so these tests wait on
 * signal spies or poll and never read a result straight after the call.
 */
#include "tests/support/dorvutest.h"
#include "tests/support/showntexts.h"
#include "tests/support/testhttpserver.h"
#include "tests/support/testutil.h"
#include "tools/locator/dialog.h"
#include "tools/locator/ekwebframetalker.h"

#include <QDesktopServices>
#include <QProgressBar>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QUrlQuery>
#include <QWebEnginePage>
#include <QWebEngineView>

using Kelpa::Dialog;
using Kelpa::EkWebFrameTalker;

// Collects the addresses the desktop is asked to open.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    // QDesktopServices invokes this by the name "open" that openInBrowser gives to setUrlHandler,
    // so it has to remain a slot that takes one QUrl, and a rename has to be made in both places.
    void open(const QUrl &url) { urls.append(url); }
};

// The location window: the address it asks the maker's server for, its loading and offline pages,
// and what its bridge does for a page.
class TestLocatorDialog : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test finds the table for a test by the suffix _data, so the two names of a pair have to
    // change together.
    void locationUrl_data();
    void locationUrl();
    void universeMethod_data();
    void universeMethod();
    void openInBrowser_data();
    void openInBrowser();
    void trustedUrl_data();
    void trustedUrl();
    void loadsLocationPage();
    void offlinePageWhenServerIsDown();
    void newLocationDuringALoad();
    void textsInEveryLanguage_data();
    void textsInEveryLanguage();

private:
    // The load tests call this before they build a Dialog, so the address is in place whenever the
    // dialog looks it up. The temporary QSettings object hands on its change when it is destroyed
    // at the end of the statement.
    static void setSite(const QString &site)
    {
        QSettings(QStringLiteral("Dorvu"), QStringLiteral("dorvu")).setValue(QStringLiteral("HomeUrl"), site);
    }
    static QString infoText(QWebEngineView *view);
    // The requests for the location page (the engine asks for the site's icon besides).
    static QList<TestHttpServer::Request> pageRequests(const TestHttpServer &server);
};

// Filters a copy of the server's list. The engine fetches the icon at a moment of its own, so
// without this the exact counts of 1 and 2 in the load tests would vary from run to run.
QList<TestHttpServer::Request> TestLocatorDialog::pageRequests(const TestHttpServer &server)
{
    QList<TestHttpServer::Request> requests = server.requests();
    requests.removeIf([](const TestHttpServer::Request &request) { return request.target.startsWith("/favicon.ico"); });
    return requests;
}

// Returns the text of the element with the id info. It is empty when the page has no such element,
// and also when no answer comes within 30 seconds, so an empty result alone does not tell which
// page is loaded.
QString TestLocatorDialog::infoText(QWebEngineView *view)
{
    QString text;
    bool done = false;
    // The call returns at once; the callback fills text and done later, from the event loop that
    // the wait below keeps running.
    view->page()->runJavaScript(QStringLiteral("document.getElementById('info') ? document.getElementById('info').innerText : ''"),
                                [&](const QVariant &result) {
                                    text = result.toString();
                                    done = true;
                                });
    TestUtil::waitFor([&] { return done; }, 30000);
    return text;
}

// A value is split at &, empty parts are dropped, the first part is the address, the second the
// domain, and the rest is ignored. Fewer than two parts, or a first part that is not a plain IP
// address, give an empty url; the ip and domain columns then go unused.
void TestLocatorDialog::locationUrl_data()
{
    QTest::addColumn<QString>("site");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("ip");
    QTest::addColumn<QString>("domain");

    const QString site = QStringLiteral("http://127.0.0.1:8080");
    const QString page = site + QStringLiteral("/dvu/pub/geo/dvulocation.php");
    QTest::newRow("peer") << site << "10.0.0.1&no" << page + "?ip=10.0.0.1&domain=no" << "10.0.0.1" << "no";
    QTest::newRow("server") << "https://www.example.com" << "93.184.216.34&example.com"
                            << "https://www.example.com/dvu/pub/geo/dvulocation.php?ip=93.184.216.34&domain=example.com"
                            << "93.184.216.34" << "example.com";
    QTest::newRow("letters for an address") << site << "a&b&c" << "" << "" << "";
    QTest::newRow("address, domain, more") << site << "10.0.0.1&example.com&extra"
                                           << page + "?ip=10.0.0.1&domain=example.com" << "10.0.0.1" << "example.com";
    QTest::newRow("IPv6") << site << "2001:db8::1&no" << page + "?ip=2001%3Adb8%3A%3A1&domain=no" << "2001:db8::1"
                          << "no";
    // Characters with a meaning in an address have to arrive as data. The % is escaped itself, so
    // %41 travels as %2541 and reads back as %41, not as the letter A.
    QTest::newRow("domain with # ? % + =") << site << "10.0.0.1&a#b?c%41+d=e"
                                           << page + "?ip=10.0.0.1&domain=a%23b%3Fc%2541%2Bd%3De" << "10.0.0.1"
                                           << "a#b?c%41+d=e";
    QTest::newRow("no &") << site << "10.0.0.1" << "" << "" << "";
    QTest::newRow("starts with &, empty part dropped") << site << "&10.0.0.1&no" << page + "?ip=10.0.0.1&domain=no"
                                                       << "10.0.0.1" << "no";
    QTest::newRow("only a domain") << site << "&no" << "" << "" << "";
    QTest::newRow("empty domain") << site << "10.0.0.1&" << "" << "" << "";
    QTest::newRow("doubled &") << site << "10.0.0.9&&dom" << page + "?ip=10.0.0.9&domain=dom" << "10.0.0.9" << "dom";
    QTest::newRow("doubled &, then more") << site << "10.0.0.1&&no&&extra" << page + "?ip=10.0.0.1&domain=no"
                                          << "10.0.0.1" << "no";
    QTest::newRow("not an address") << site << "www.example.com&no" << "" << "" << "";
    QTest::newRow("address with a query") << site << "10.0.0.1?ip=1.2.3.4#&no" << "" << "" << "";
    QTest::newRow("address with a path") << site << "10.0.0.1/evil&no" << "" << "" << "";
    QTest::newRow("site not on the web") << "file:///tmp" << "10.0.0.1&no" << "" << "" << "";
}

void TestLocatorDialog::locationUrl()
{
    QFETCH(QString, site);
    QFETCH(QString, value);
    QFETCH(QString, url);
    QFETCH(QString, ip);
    QFETCH(QString, domain);

    const QUrl built = Dialog::locationUrl(site, value);
    // A refused value gives an empty QUrl, whose string is empty too, so one comparison serves
    // accepted and refused rows.
    QCOMPARE(built.toString(QUrl::FullyEncoded), url);
    if (url.isEmpty())
        return;
    // What the server reads back: exactly two parameters, exactly the values given.
    const QUrlQuery query(built);
    // QUrlQuery does not turn + into a space, so a missing %2B would go unnoticed from here on;
    // the comparison of the whole address above covers it.
    QCOMPARE(query.queryItems().size(), 2);
    QCOMPARE(query.queryItemValue(QStringLiteral("ip"), QUrl::FullyDecoded), ip);
    QCOMPARE(query.queryItemValue(QStringLiteral("domain"), QUrl::FullyDecoded), domain);
    QVERIFY(built.fragment().isNull());
}

// A reply comes for the method translate, in exactly this case, with a text the table knows. A
// miss on either gives an empty string, not the text that was passed in.
void TestLocatorDialog::universeMethod_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<QString>("params");
    QTest::addColumn<QString>("result");
    QTest::newRow("known text") << "translate" << "Unable to connect to server" << "Unable to connect to server";
    QTest::newRow("text outside the table") << "translate" << "Loading..." << "";
    QTest::newRow("other method") << "openInBrowser" << "Unable to connect to server" << "";
    QTest::newRow("method in other case") << "Translate" << "Unable to connect to server" << "";
}

void TestLocatorDialog::universeMethod()
{
    QFETCH(QString, method);
    QFETCH(QString, params);
    QFETCH(QString, result);
    QWebEnginePage page;
    EkWebFrameTalker talker(&page, QString());
    QCOMPARE(talker.universeMethod(method, params), result);
}

void TestLocatorDialog::openInBrowser_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<bool>("opened");
    QTest::newRow("http") << "http://www.example.com/where?ip=1" << true;
    QTest::newRow("https") << "https://www.example.com/" << true;
    QTest::newRow("scheme in capitals") << "HTTPS://www.example.com/" << true;
    QTest::newRow("local file") << "file:///etc/passwd" << false;
    QTest::newRow("script") << "javascript:alert(1)" << false;
    QTest::newRow("ftp") << "ftp://ftp.example.com/" << false;
    QTest::newRow("mail") << "mailto:someone@example.com" << false;
    QTest::newRow("bare path") << "/usr/bin/xterm" << false;
    QTest::newRow("no host") << "http:///x" << false;
    QTest::newRow("empty") << "" << false;
}

void TestLocatorDialog::openInBrowser()
{
    QFETCH(QString, link);
    QFETCH(bool, opened);
    UrlCatcher catcher;
    const QStringList schemes{"http", "https", "file", "javascript", "ftp", "mailto"};
    // Schemes that have to be refused get the handler as well: a link let through by mistake is
    // then counted by the catcher and starts no program on the desktop.
    for (const QString &scheme : schemes)
        QDesktopServices::setUrlHandler(scheme, &catcher, "open");
    QWebEnginePage page;
    EkWebFrameTalker talker(&page, QString());
    talker.openInBrowser(link);
    // Has to come before the comparisons: a failed QCOMPARE returns at once and would leave
    // handlers that point to a destroyed catcher.
    for (const QString &scheme : schemes)
        QDesktopServices::unsetUrlHandler(scheme);
    QCOMPARE(catcher.urls.size(), opened ? 1 : 0);
    if (opened)
        QCOMPARE(catcher.urls.first().toString().toLower(), link.toLower());
}

// The bridge is for the program's own qrc pages and for https pages with the site's host and port
// and no user name. Plain http is refused even for the site itself, which is why the page in
// loadsLocationPage goes without the bridge.
void TestLocatorDialog::trustedUrl_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("site");
    QTest::addColumn<bool>("trusted");
    QTest::newRow("own page") << "qrc:/web/views/offline.html" << "https://www.example.com" << true;
    QTest::newRow("maker's https page") << "https://www.example.com/dvu/pub/geo/dvulocation.php?ip=1"
                                        << "https://www.example.com" << true;
    QTest::newRow("maker's site over http") << "http://www.example.com/x" << "http://www.example.com" << false;
    QTest::newRow("other host") << "https://evil.example.org/" << "https://www.example.com" << false;
    QTest::newRow("other port") << "https://www.example.com:8443/" << "https://www.example.com" << false;
    QTest::newRow("with user") << "https://u@www.example.com/" << "https://www.example.com" << false;
    QTest::newRow("blank") << "about:blank" << "https://www.example.com" << false;
}

void TestLocatorDialog::trustedUrl()
{
    QFETCH(QString, url);
    QFETCH(QString, site);
    QFETCH(bool, trusted);
    QCOMPARE(EkWebFrameTalker::isTrustedUrl(QUrl(url), site), trusted);
}

void TestLocatorDialog::loadsLocationPage()
{
    TestHttpServer server;
    QVERIFY(server.start());
    TestHttpServer::Resource where;
    where.body = "<html><body>Somewhere</body></html>";
    where.contentType = "text/html";
    server.setResource(QStringLiteral("/dvu/pub/geo/dvulocation.php"), where);
    setSite(server.url(QStringLiteral("/")).toString());

    Dialog dialog;
    QVERIFY(dialog.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(dialog.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!dialog.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!dialog.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    // The widgets are looked up by object name, so renaming one in the dialog's layout breaks
    // these tests; the check below stops before a null pointer is used.
    auto *view = dialog.findChild<QWebEngineView *>(QStringLiteral("webView"));
    auto *stack = dialog.findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
    auto *bar = dialog.findChild<QProgressBar *>(QStringLiteral("loading_progressBar"));
    QVERIFY(view && stack && bar);
    QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("webView_stackedPage"));

    // Notes which page of the stack is in front each time a load starts. The single entry expected
    // later shows both that the loading page was up and that one call started one load.
    QStringList pagesWhileLoading;
    connect(view, &QWebEngineView::loadStarted, this,
            [&] { pagesWhileLoading << stack->currentWidget()->objectName(); });
    QSignalSpy finished(view, &QWebEngineView::loadFinished);
    dialog.show();
    dialog.loadLocation(QStringLiteral("10.0.0.1&no"));
    QVERIFY(finished.wait(60000));
    QCOMPARE(finished.first().first().toBool(), true);
    QCOMPARE(pagesWhileLoading, QStringList{QStringLiteral("loading_stackedPage")});
    QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("webView_stackedPage"));
    QCOMPARE(bar->value(), 0);

    const QList<TestHttpServer::Request> requests = pageRequests(server);
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.first().method, QByteArray("GET"));
    QCOMPARE(requests.first().target, QByteArray("/dvu/pub/geo/dvulocation.php?ip=10.0.0.1&domain=no"));
    // A page of a plain http site never sees the bridge.
    QVERIFY(!dialog.talker()->isAttached());

    // Values that name no address and domain leave the page as it is.
    for (const QString &value : {QStringLiteral("10.0.0.2"), QStringLiteral("&10.0.0.2&no"), QStringLiteral("&no"),
                                 QStringLiteral("host.example.com&no")})
        dialog.loadLocation(value);
    finished.clear();
    dialog.loadLocation(QStringLiteral("10.0.0.3&example.com&extra"));
    QVERIFY(finished.wait(60000));
    // One request from the first load and one from this: the four values in between sent none that
    // reached the server.
    QCOMPARE(pageRequests(server).size(), 2);
    QCOMPARE(pageRequests(server).last().target, QByteArray("/dvu/pub/geo/dvulocation.php?ip=10.0.0.3&domain=example.com"));
}

// The offline page comes from the resources as HTML once, gets the bridge and shows its text.
void TestLocatorDialog::offlinePageWhenServerIsDown()
{
    TestUtil::RefusingPort refusing;
    setSite(QStringLiteral("http://127.0.0.1:%1").arg(refusing.port()));

    Dialog dialog;
    auto *view = dialog.findChild<QWebEngineView *>(QStringLiteral("webView"));
    auto *stack = dialog.findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
    QSignalSpy finished(view, &QWebEngineView::loadFinished);
    QSignalSpy shown(&dialog, &Dialog::offlinePageShown);
    dialog.show();
    dialog.loadLocation(QStringLiteral("10.0.0.1&no"));
    QVERIFY(shown.wait(60000));
    // Two loads have ended by the time the signal is out: the refused location with false, then
    // the offline page with true.
    QCOMPARE(finished.size(), 2);
    QCOMPARE(finished.at(0).first().toBool(), false);
    QCOMPARE(finished.at(1).first().toBool(), true);
    QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("webView_stackedPage"));
    QVERIFY(dialog.talker()->isAttached());
    // Polled, because the end of the load does not mean that the page's script already has its
    // text from the bridge.
    QVERIFY(TestUtil::waitFor([&] { return infoText(view) == QLatin1String("Unable to connect to server"); }, 30000));
    // The page's style sheet and picture came from the resources beside it.
    QString color;
    bool done = false;
    // naturalWidth is 0 for a picture that did not load, and without the style sheet the colour
    // would be the engine's default, so this one string proves that both files arrived.
    view->page()->runJavaScript(
        QStringLiteral("getComputedStyle(document.body).color + ' ' + document.images[0].naturalWidth"),
        [&](const QVariant &result) {
            color = result.toString();
            done = true;
        });
    QVERIFY(TestUtil::waitFor([&] { return done; }, 30000));
    QCOMPARE(color, QStringLiteral("rgb(135, 135, 135) 28"));
    QCOMPARE(finished.size(), 2);
}

// A hand-over while the server still answers the previous location: the new page shows, not the
// offline page for the load it cut short.
void TestLocatorDialog::newLocationDuringALoad()
{
    TestHttpServer server;
    QVERIFY(server.start());
    TestHttpServer::Resource where;
    where.body = QByteArray("<html><body>") + QByteArray(4096, 'x') + "</body></html>";
    where.contentType = "text/html";
    where.stallAfterBytes = 10;
    where.stallMs = 60000;
    where.faultRequests = 1;
    // The first request stalls after 10 bytes for 60 seconds. The limit of one faulty request lets
    // the second, for the same path, be answered in full.
    server.setResource(QStringLiteral("/dvu/pub/geo/dvulocation.php"), where);
    setSite(server.url(QStringLiteral("/")).toString());

    Dialog dialog;
    auto *view = dialog.findChild<QWebEngineView *>(QStringLiteral("webView"));
    auto *stack = dialog.findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
    QSignalSpy shown(&dialog, &Dialog::offlinePageShown);
    dialog.show();
    dialog.loadLocation(QStringLiteral("10.0.0.1&no"));
    // The first request has to be at the server before the second call; otherwise the test might
    // replace a load that had not really begun.
    QVERIFY(TestUtil::waitFor([&] { return pageRequests(server).size() == 1; }, 60000));
    // The load that is cut short may still report false here, so the wait below looks at the
    // latest result together with the view's address, not at the first signal.
    QSignalSpy finished(view, &QWebEngineView::loadFinished);
    dialog.loadLocation(QStringLiteral("10.0.0.2&no"));
    QVERIFY(TestUtil::waitFor([&] {
        return !finished.isEmpty() && finished.last().first().toBool()
            && view->url().toString().contains(QLatin1String("ip=10.0.0.2"));
    }, 60000));
    QCOMPARE(shown.size(), 0);
    QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("webView_stackedPage"));
    // The location page has no info element and gives an empty text, where the offline page would
    // give its message.
    QCOMPARE(infoText(view), QString());
}

void TestLocatorDialog::textsInEveryLanguage_data()
{
    TestUtil::addFamilyLanguageRows();
}

// Every text that the program's translation words differently shows so in each language of the family.
void TestLocatorDialog::textsInEveryLanguage()
{
    QFETCH(QString, language);
    int judged = 0;
    const QStringList left = TestUtil::textsLeftUntranslated(
        [] { return std::make_unique<Dialog>(); }, QStringLiteral(":/langs"), QStringLiteral("kelpa"), language, &judged);
    QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char('\n'))));
    // No leftovers would also be the result if nothing had been compared, so at least two texts
    // must have been judged.
    QVERIFY2(judged >= 2, qPrintable(QString::number(judged)));
    // A language written from right to left may have turned the layout, and the setting belongs to
    // the whole application, so it is put back for what runs next.
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
}

DORVU_TEST_WIDGETS_MAIN(TestLocatorDialog)
#include "tst_locatordialog.moc"
