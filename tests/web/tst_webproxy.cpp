#include "tests/support/dorvutest.h"
#include "core/base/ekinfosubmit.h"
#include "core/base/ekinitdoc.h"
#include "core/base/ekquickurldownloader.h"
#include "core/base/ekutilities.h"
#include "core/engine/ekdvumanager.h"
#include "tests/support/testhttpserver.h"
#include "tests/support/testutil.h"
#include "web/http.h"
#include "web/webview.h"

#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace {
// Starts one request for the URL, with what it needs owned by the given object, and gives the
// check of its end.
using StartRequest = std::function<std::function<bool()>(const QString &url, QObject *owner)>;
} // namespace
Q_DECLARE_METATYPE(StartRequest)

// The search proxy of the settings reaches the web pages, and only them: the program's own
// requests keep the system's configuration. A local server plays the proxy; the pages and the
// requests ask for hosts under ".invalid", which only a proxy answers.
class TestWebProxy : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void pagesGoThroughTheSearchProxyFromTheStart();
    void pagesGiveTheProxyItsLogin();
    void ownRequestsKeepOffIt_data();
    void ownRequestsKeepOffIt();
    void switchedOffPagesGoDirect();

private:
    void storeSearchProxy(int type, const QString &user = QString(), const QString &password = QString());
    // Loads the URL and answers whether the page loaded.
    bool load(const QString &url);
    bool proxyWasAskedFor(const QString &url) const;

    TestHttpServer m_proxy;
    EkUtilities::DorvuDocs::EkInitDoc m_doc;
    std::unique_ptr<EkDvuManager> m_manager;
    std::unique_ptr<WebView> m_view;
};

void TestWebProxy::initTestCase()
{
    // The system's configuration must not name a proxy of its own here.
    for (const char *name : {"http_proxy", "https_proxy", "all_proxy", "HTTP_PROXY", "HTTPS_PROXY", "ALL_PROXY"})
        qunsetenv(name);
    QVERIFY(m_proxy.start());
    m_doc.organizationName = QStringLiteral("Dorvu");
    m_doc.shortName = QStringLiteral("dorvu");
    m_manager = std::make_unique<EkDvuManager>(nullptr, &m_doc);
}

void TestWebProxy::storeSearchProxy(int type, const QString &user, const QString &password)
{
    QSettings store(m_doc.organizationName, m_doc.shortName);
    store.setValue(QStringLiteral("Config/Proxy/Search/Type"), type);
    store.setValue(QStringLiteral("Config/Proxy/Search/Host"), QStringLiteral("127.0.0.1"));
    store.setValue(QStringLiteral("Config/Proxy/Search/Port"), m_proxy.port());
    store.setValue(QStringLiteral("Config/Proxy/Search/Username"), user);
    store.setValue(QStringLiteral("Config/Proxy/Search/Password"), password);
}

bool TestWebProxy::load(const QString &url)
{
    QSignalSpy finished(m_view.get(), &QWebEngineView::loadFinished);
    m_view->load(QUrl(url));
    if (!TestUtil::waitFor([&] { return !finished.isEmpty(); }, 30000))
        return false;
    return finished.first().first().toBool();
}

bool TestWebProxy::proxyWasAskedFor(const QString &url) const
{
    for (const TestHttpServer::Request &request : m_proxy.requests()) {
        if (request.target == url.toUtf8())
            return true;
    }
    return false;
}

void TestWebProxy::pagesGoThroughTheSearchProxyFromTheStart()
{
    // As at the program's start: the proxy is set before the first web view exists.
    storeSearchProxy(2);
    m_manager->loadSystemProxySetting();
    const QString url = QStringLiteral("http://search.invalid/start");
    TestHttpServer::Resource page;
    page.body = "<html><body>through the proxy</body></html>";
    page.contentType = "text/html";
    m_proxy.setResource(url, page);
    m_view = std::make_unique<WebView>();
    QVERIFY(load(url));
    QVERIFY(proxyWasAskedFor(url));
}

void TestWebProxy::pagesGiveTheProxyItsLogin()
{
    // The web engine answers the proxy's challenge with the application proxy's login.
    QVERIFY(m_view);
    storeSearchProxy(2, QStringLiteral("searcher"), QStringLiteral("s3cret"));
    QSettings store(m_doc.organizationName, m_doc.shortName);
    store.beginGroup(QStringLiteral("Config"));
    m_manager->applyWebProxySettings(store);
    const QString url = QStringLiteral("http://search.invalid/login");
    TestHttpServer::Resource page;
    page.body = "<html><body>through the proxy</body></html>";
    page.contentType = "text/html";
    page.failTimes = 1;
    page.failStatus = 407;
    page.failHeaders = {{"Proxy-Authenticate", "Basic realm=\"search\""}};
    m_proxy.setResource(url, page);
    QVERIFY(load(url));
    QByteArray login;
    for (const TestHttpServer::Request &request : m_proxy.requests()) {
        if (request.target == url.toUtf8())
            login = request.headers.value("proxy-authorization");
    }
    QCOMPARE(login, "Basic " + QByteArray("searcher:s3cret").toBase64());
}

void TestWebProxy::ownRequestsKeepOffIt_data()
{
    using Start = StartRequest;
    QTest::addColumn<QString>("path");
    QTest::addColumn<Start>("start");
    QTest::addColumn<bool>("throughProxy");
    QTest::newRow("a manager of the toolkit's defaults (the check's own check)") << "plain"
        << Start([](const QString &url, QObject *owner) -> std::function<bool()> {
               auto *manager = new QNetworkAccessManager(owner);
               QNetworkReply *reply = manager->get(QNetworkRequest(QUrl(url)));
               return [reply] { return reply->isFinished(); };
           })
        << true;
    QTest::newRow("poster") << "poster" << Start([](const QString &url, QObject *owner) -> std::function<bool()> {
        auto *poster = new EkInfoSubmit;
        QObject::connect(owner, &QObject::destroyed, [poster] { delete poster; });
        auto ended = std::make_shared<bool>(false);
        QObject::connect(poster->networkAccessManager(), &QNetworkAccessManager::finished, owner, [ended] { *ended = true; });
        poster->post(url, QStringLiteral("a=1"));
        return [ended] { return *ended; };
    }) << false;
    QTest::newRow("search resource download") << "sview" << Start([](const QString &url, QObject *owner) -> std::function<bool()> {
        auto *downloader = new EkQuickUrlDownloader;
        QObject::connect(owner, &QObject::destroyed, [downloader] { delete downloader; });
        auto *dir = new QTemporaryDir;
        QObject::connect(owner, &QObject::destroyed, [dir] { delete dir; });
        downloader->start(url, dir->filePath(QStringLiteral("sview.dvur")), true);
        return [downloader] { return downloader->isFinished(); };
    }) << false;
    QTest::newRow("page scripts' client") << "script" << Start([](const QString &url, QObject *owner) -> std::function<bool()> {
        auto *client = new Http(owner);
        client->downloadWebpage(QUrl(url)); // returns when the request has ended
        return [] { return true; };
    }) << false;
    QTest::newRow("shared manager") << "shared" << Start([](const QString &url, QObject *owner) -> std::function<bool()> {
        QNetworkReply *reply = EkUtilities::networkAccessManager()->get(QNetworkRequest(QUrl(url)));
        QObject::connect(owner, &QObject::destroyed, reply, &QObject::deleteLater);
        return [reply] { return reply->isFinished(); };
    }) << false;
}

void TestWebProxy::ownRequestsKeepOffIt()
{
    QFETCH(QString, path);
    QFETCH(StartRequest, start);
    QFETCH(bool, throughProxy);
    QCOMPARE(QNetworkProxy::applicationProxy().port(), m_proxy.port());
    const QString url = QStringLiteral("http://own.invalid/") + path;
    QObject owner;
    const std::function<bool()> ended = start(url, &owner);
    QVERIFY(TestUtil::waitFor(ended, 30000));
    QCOMPARE(proxyWasAskedFor(url), throughProxy);
}

void TestWebProxy::switchedOffPagesGoDirect()
{
    QVERIFY(m_view);
    storeSearchProxy(0);
    QSettings store(m_doc.organizationName, m_doc.shortName);
    store.beginGroup(QStringLiteral("Config"));
    m_manager->applyWebProxySettings(store);
    // "Non Proxy" is none at all, not the system's configuration.
    QVERIFY(!QNetworkProxyFactory::usesSystemConfiguration());
    QCOMPARE(QNetworkProxy::applicationProxy().type(), QNetworkProxy::NoProxy);
    // The web engine takes a change with its next proxy look-up: the first page after it may still
    // go through the old proxy. One that fails to load went direct (no such host).
    QString url;
    for (int attempt = 1; attempt <= 20; ++attempt) {
        url = QStringLiteral("http://search.invalid/off%1").arg(attempt);
        TestHttpServer::Resource page;
        page.body = "<html><body>through the proxy</body></html>";
        page.contentType = "text/html";
        m_proxy.setResource(url, page);
        if (!load(url))
            break;
    }
    QVERIFY(!proxyWasAskedFor(url));
    // And it stays direct.
    url = QStringLiteral("http://search.invalid/later");
    QVERIFY(!load(url));
    QVERIFY(!proxyWasAskedFor(url));
}

DORVU_TEST_WIDGETS_MAIN(TestWebProxy)
#include "tst_webproxy.moc"
