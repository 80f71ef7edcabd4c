#include "tests/support/dorvutest.h"
#include "tests/support/infodialoganswerer.h"
#include "tests/mainwindow/formpart.h"
#include "tests/support/nginxserver.h"
#include "tests/support/testsandbox.h"
#include "tests/support/testutil.h"
#include "dialogs/eknewtaskdialog.h"
#include "mainwindow/mainwindow.h"
#include "web/eksearchviewresource.h"
#include "web/ekwebframetalker.h"
#include "web/webview.h"
#include "widgets/ektoolbarsearch.h"

#include <QAction>
#include <QCommandLinkButton>
#include <QDir>
#include <QSettings>
#include <QStackedWidget>
#include <QWebEnginePage>

#include <memory>

namespace {

QVariant runJs(QWebEnginePage *page, const QString &script)
{
    auto state = std::make_shared<std::pair<bool, QVariant>>(false, QVariant());
    page->runJavaScript(script, [state](const QVariant &value) {
        state->first = true;
        state->second = value;
    });
    if (!TestUtil::waitFor([state] { return state->first; }, 20000))
        return QStringLiteral("<no answer>");
    return state->second;
}

bool waitForJs(QWebEnginePage *page, const QString &condition, int timeoutMs = 30000)
{
    return TestUtil::waitFor([&] { return runJs(page, condition).toBool(); }, timeoutMs);
}

} // namespace

// The search page in the window: its resource at start, the search button's repeated downloads,
// the tool-bar search and the page's downloads, down to a file fetched from a real server.
class TestWindowWeb : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void shippedPageAfterAFailedDownload();
    void searchEntriesWork();
    void toolbarSearchReachesThePage();
    void searchButtonDownloadsAgainUpTo17Times();
    void pageDownloadBecomesATask();

private:
    QStackedWidget *bottom() const { return formPart<QStackedWidget>(m_window.get(), "bottom_stackedWidget"); }

    std::unique_ptr<MainWindow> m_window;
    QString m_saveDir;
};

void TestWindowWeb::initTestCase()
{
    // The maker's server is a closed port over plain http: the resource download fails at once.
    QSettings(QStringLiteral("Dorvu"), QStringLiteral("dorvu")).setValue(QStringLiteral("HomeUrl"), QStringLiteral("http://127.0.0.1:9"));
    qputenv("DORVU_TEST_BT_LISTEN_ADDRESS", "127.0.0.1");
    m_saveDir = TestSandbox::instance()->makeDir(QStringLiteral("save"));
    QSettings(QStringLiteral("Dorvu"), QStringLiteral("dorvu")).setValue(QStringLiteral("Config/General/DownloadedTo"), m_saveDir);
    m_window = std::make_unique<MainWindow>();
    m_window->show();
}

void TestWindowWeb::cleanupTestCase()
{
    m_window.reset();
}

void TestWindowWeb::shippedPageAfterAFailedDownload()
{
    MainWindow &w = *m_window;
    QVERIFY(TestUtil::waitFor([&] { return w.searchPageInstalled; }, 30000));
    QVERIFY(!w.searchPageFresh);
    QCOMPARE(w.sviewResource->registeredCopy(), EkSearchViewResource::FallbackCopy);
    QVERIFY(w.toolbarSearch->isEnabled());
    QCOMPARE(bottom()->currentWidget(), formPart<QWidget>(&w, "search_stackedPage"));
    QVERIFY(waitForJs(w.searchView->page(), QStringLiteral("!!window.webFrameTalker && typeof searchBt === 'function'")));
    QCOMPARE(w.searchView->url(), QUrl(QStringLiteral("qrc:/sview/search.html")));
    QVERIFY(w.searchTalker->isAttached());
}

void TestWindowWeb::searchEntriesWork()
{
    MainWindow &w = *m_window;
    for (const char *name : {"actionShow_Search_Page", "actionSViewCopy", "actionSViewPaste"})
        QVERIFY2(formPart<QAction>(&w, name)->isEnabled(), name);
    bottom()->setCurrentWidget(formPart<QWidget>(&w, "mylibrary_stackedPage"));
    formPart<QCommandLinkButton>(&w, "search_commandLinkButton")->setChecked(false);
    formPart<QAction>(&w, "actionShow_Search_Page")->trigger();
    QCOMPARE(bottom()->currentWidget(), formPart<QWidget>(&w, "search_stackedPage"));
    QVERIFY(formPart<QCommandLinkButton>(&w, "search_commandLinkButton")->isChecked());
    QCOMPARE(w.currentResourceIndex, 0);

    // Copy and Paste act on the page.
    runJs(w.searchView->page(), QStringLiteral("var i = document.getElementById('search_input_0'); i.value = 'copied words'; i.focus(); i.select();"));
    formPart<QAction>(&w, "actionSViewCopy")->trigger();
    QVERIFY(TestUtil::waitFor([&] { return w.searchView->page()->hasSelection(); }));
}

void TestWindowWeb::toolbarSearchReachesThePage()
{
    MainWindow &w = *m_window;
    formPart<QAction>(&w, "actionSearch_Music")->trigger();
    QVERIFY(formPart<QAction>(&w, "actionSearch_Music")->isChecked());
    w.searchCallback(QStringLiteral("it's \"quoted\""));
    QVERIFY(w.searchRunning);
    QVERIFY(waitForJs(w.searchView->page(), QStringLiteral("document.getElementById('search_input_2').value === 'it\\'s \"quoted\"'")));
    QCOMPARE(runJs(w.searchView->page(), QStringLiteral("$('#search_tabs').tabs('option', 'active')")).toInt(), 2);
    // The page's search fails against the closed port and says it is done: the animation stops.
    QVERIFY(TestUtil::waitFor([&] { return !w.searchRunning; }, 30000));
    formPart<QAction>(&w, "actionSearch_BT")->trigger();
}

void TestWindowWeb::searchButtonDownloadsAgainUpTo17Times()
{
    MainWindow &w = *m_window;
    QCommandLinkButton *button = formPart<QCommandLinkButton>(&w, "search_commandLinkButton");
    QVERIFY(w.searchPageInstalled && !w.searchPageFresh);
    w.sviewAttempts = 16;
    button->click();
    // The seventeenth click downloads again: the loading page shows until the download ends.
    QCOMPARE(w.sviewAttempts, 17);
    QVERIFY(TestUtil::waitFor([&] { return w.searchPageInstalled; }, 30000));
    QVERIFY(!w.searchPageFresh);
    QCOMPARE(bottom()->currentWidget(), formPart<QWidget>(&w, "search_stackedPage"));
    QVERIFY(waitForJs(w.searchView->page(), QStringLiteral("!!window.webFrameTalker && typeof searchBt === 'function'")));

    bottom()->setCurrentWidget(formPart<QWidget>(&w, "mylibrary_stackedPage"));
    button->click();
    QCOMPARE(w.sviewAttempts, 18);
    QVERIFY(!w.sviewResource->isDownloading());
    QVERIFY(w.searchPageInstalled);
    QCOMPARE(bottom()->currentWidget(), formPart<QWidget>(&w, "search_stackedPage"));
}

void TestWindowWeb::pageDownloadBecomesATask()
{
    DORVU_REQUIRE_FIXTURE(NginxServer::available(), "nginx");
    MainWindow &w = *m_window;
    const QString served = TestSandbox::instance()->makeDir(QStringLiteral("served"));
    const qint64 size = 3 * 1024 * 1024 + 17;
    QVERIFY(TestUtil::writeGeneratedFile(served + QStringLiteral("/clip.bin"), 41, size));
    NginxServer nginx;
    QVERIFY(nginx.start(served));
    InfoDialogAnswerer messages;

    const QString url = nginx.url(QStringLiteral("/clip.bin")).toString();
    QVERIFY(waitForJs(w.searchView->page(), QStringLiteral("!!window.webFrameTalker")));
    runJs(w.searchView->page(), QStringLiteral("webFrameTalker.downloadFile('%1', 'clip.bin');").arg(url));
    QString path;
    QVERIFY2(TestUtil::waitFor([&] {
                 const QStringList found = QDir(m_saveDir).entryList({QStringLiteral("*clip.bin")}, QDir::Files);
                 if (found.size() != 1)
                     return false;
                 path = m_saveDir + QLatin1Char('/') + found.first();
                 return TestUtil::fileMatchesGenerated(path, 41, size);
             }, 120000),
             qPrintable(messages.texts().join(QLatin1Char('\n'))));
    QVERIFY(messages.texts().isEmpty());
}

DORVU_TEST_WIDGETS_MAIN(TestWindowWeb)
#include "tst_windowweb.moc"
