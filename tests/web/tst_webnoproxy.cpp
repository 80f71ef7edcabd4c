#include "tests/support/dorvutest.h"
#include "core/base/ekinitdoc.h"
#include "core/engine/ekdvumanager.h"
#include "tests/support/testhttpserver.h"
#include "tests/support/testutil.h"
#include "web/webview.h"

#include <QNetworkProxy>
#include <QSettings>
#include <QSignalSpy>

#include <memory>

// "Non Proxy" for the web pages means no proxy at all. The environment of this process names a
// proxy, a local server that must see nothing of the pages while "Non Proxy" is chosen; only the
// system's settings, once chosen, send the pages there. The pages ask for hosts under ".invalid",
// which only a proxy answers: a page that fails to load went direct. The environment is set before
// the web engine starts, as it is for a program started from such a shell.
class TestWebNoProxy : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void nonProxyIsNoneFromTheStart();
    void nonProxyIsNoneAfterTheSettings();
    void systemSettingsFollowTheEnvironment();

private:
    void storeSettings(int searchType, bool system);
    void applyStoredSettings();
    bool load(const QString &url);
    bool trapWasAskedFor(const QString &url) const;

    TestHttpServer m_trap;
    EkUtilities::DorvuDocs::EkInitDoc m_doc;
    std::unique_ptr<EkDvuManager> m_manager;
    std::unique_ptr<WebView> m_view;
};

void TestWebNoProxy::initTestCase()
{
    QVERIFY(m_trap.start());
    const QByteArray trap = "http://127.0.0.1:" + QByteArray::number(m_trap.port());
    for (const char *name : {"http_proxy", "https_proxy", "all_proxy", "HTTP_PROXY", "HTTPS_PROXY", "ALL_PROXY"})
        qputenv(name, trap);
    // Nothing may exempt the pages' hosts, and no desktop's own store may stand in for the
    // environment.
    for (const char *name : {"no_proxy", "NO_PROXY", "XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION"})
        qunsetenv(name);
    m_doc.organizationName = QStringLiteral("Dorvu");
    m_doc.shortName = QStringLiteral("dorvu");
    m_manager = std::make_unique<EkDvuManager>(nullptr, &m_doc);
}

void TestWebNoProxy::storeSettings(int searchType, bool system)
{
    QSettings store(m_doc.organizationName, m_doc.shortName);
    store.setValue(QStringLiteral("Config/Proxy/LoadSystemSettingsFlag"), system ? 1 : 0);
    store.setValue(QStringLiteral("Config/Proxy/Search/Type"), searchType);
    // Host and port of a switched-off proxy are kept, and must not count either.
    store.setValue(QStringLiteral("Config/Proxy/Search/Host"), QStringLiteral("127.0.0.1"));
    store.setValue(QStringLiteral("Config/Proxy/Search/Port"), m_trap.port());
}

void TestWebNoProxy::applyStoredSettings()
{
    QSettings store(m_doc.organizationName, m_doc.shortName);
    store.beginGroup(QStringLiteral("Config"));
    m_manager->applyWebProxySettings(store);
}

bool TestWebNoProxy::load(const QString &url)
{
    TestHttpServer::Resource page;
    page.body = "<html><body>through the proxy</body></html>";
    page.contentType = "text/html";
    m_trap.setResource(url, page);
    QSignalSpy finished(m_view.get(), &QWebEngineView::loadFinished);
    m_view->load(QUrl(url));
    if (!TestUtil::waitFor([&] { return !finished.isEmpty(); }, 30000))
        return false;
    return finished.first().first().toBool();
}

bool TestWebNoProxy::trapWasAskedFor(const QString &url) const
{
    for (const TestHttpServer::Request &request : m_trap.requests()) {
        if (request.target == url.toUtf8())
            return true;
    }
    return false;
}

void TestWebNoProxy::nonProxyIsNoneFromTheStart()
{
    // As at the program's start: the settings are applied before the first web view exists.
    storeSettings(0, false);
    m_manager->loadSystemProxySetting();
    m_view = std::make_unique<WebView>();
    const QString url = QStringLiteral("http://search.invalid/start");
    const bool loaded = load(url);
    QVERIFY(!trapWasAskedFor(url));
    QVERIFY(m_trap.requests().isEmpty());
    QVERIFY(!loaded);
    QCOMPARE(QNetworkProxy::applicationProxy().type(), QNetworkProxy::NoProxy);
}

void TestWebNoProxy::nonProxyIsNoneAfterTheSettings()
{
    // A search proxy chosen and then switched off again in the settings dialog.
    storeSettings(2, false);
    applyStoredSettings();
    storeSettings(0, false);
    applyStoredSettings();
    const QString url = QStringLiteral("http://search.invalid/after");
    const bool loaded = load(url);
    QVERIFY(m_trap.requests().isEmpty());
    QVERIFY(!loaded);
}

void TestWebNoProxy::systemSettingsFollowTheEnvironment()
{
    // The check's own check: the web engine does read the environment's proxy, once the
    // settings say to follow the system. A change takes effect with a later proxy look-up.
    storeSettings(0, true);
    applyStoredSettings();
    QString url;
    for (int attempt = 1; attempt <= 20 && !trapWasAskedFor(url); ++attempt) {
        url = QStringLiteral("http://search.invalid/system%1").arg(attempt);
        load(url);
    }
    QVERIFY(trapWasAskedFor(url));
}

DORVU_TEST_WIDGETS_MAIN(TestWebNoProxy)
#include "tst_webnoproxy.moc"
