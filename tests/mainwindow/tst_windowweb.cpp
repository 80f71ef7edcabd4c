/*
 * Works a real MainWindow from both sides of its search page: from outside through actions and
 * buttons, from inside with scripts run in the page. One window serves the whole run; initTestCase
 * writes the settings and the environment before building it, and cleanupTestCase destroys it. Qt
 * Test calls the slots in the order they are declared, and the later tests build on the first one,
 * which waits until the page is installed. The page answers asynchronously, so the tests poll for
 * a state with a time limit where a plain check would come too early.
 */
#include "tests/support/dorvutest.h"
#include "tests/support/infodialoganswerer.h"
#include "tests/mainwindow/formpart.h"
#include "tests/support/nginxserver.h"
#include "tests/support/testsandbox.h"
#include "tests/support/testutil.h"
#include "dialogs/eknewtaskdialog.h"
#include "mainwindow/mainwindow.h"
#include "web/eksearchviewresource.h"
#include "web/ekvideopluginhost.h"
#include "web/ekwebframetalker.h"
#include "web/webview.h"
#include "widgets/ekinfodialog.h"
#include "widgets/ektextdisplaypanel.h"
#include "widgets/ektoolbarsearch.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QRegularExpression>
#include <QCommandLinkButton>
#include <QDir>
#include <QSettings>
#include <QMovie>
#include <QStackedWidget>
#include <QTimer>
#include <QWebEnginePage>

#include <memory>

namespace {

// Makes the page's asynchronous script call look like a plain function: it starts the script, then
// waits until the callback has stored the value.
QVariant runJs(QWebEnginePage *page, const QString &script)
{
    // The callback owns a share of this pair. An answer that comes after the wait has given up
    // then still writes to live memory, not to a stack frame that is gone.
    auto state = std::make_shared<std::pair<bool, QVariant>>(false, QVariant());
    page->runJavaScript(script, [state](const QVariant &value) {
        state->first = true;
        state->second = value;
    });
    if (!TestUtil::waitFor([state] { return state->first; }, 20000))
        return QStringLiteral("<no answer>");
    return state->second;
}

// Evaluates the condition afresh at each poll, so it may be used while a page is still loading.
// Conditions should yield a real boolean, hence the !! before objects in the callers: an object
// arrives as a map, and QVariant::toBool() gives false for a map.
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
    void tooSlowVideoPageIsSaidSo();

private:
    QStackedWidget *bottom() const { return formPart<QStackedWidget>(m_window.get(), "bottom_stackedWidget"); }

    // Shared by the tests, so what one of them leaves selected or shown is what the next one
    // starts with.
    std::unique_ptr<MainWindow> m_window;
    // The download folder given to the program; pageDownloadBecomesATask looks here for the
    // finished file.
    QString m_saveDir;
};

void TestWindowWeb::initTestCase()
{
    // The maker's server is a closed port over plain http: the resource download fails at once.
    QSettings(QStringLiteral("Dorvu"), QStringLiteral("dorvu")).setValue(QStringLiteral("HomeUrl"), QStringLiteral("http://127.0.0.1:9"));
    qputenv("DORVU_TEST_BT_LISTEN_ADDRESS", "127.0.0.1");
    m_saveDir = TestSandbox::instance()->makeDir(QStringLiteral("save"));
    // Written before the window is built, as are the address and the environment variable above,
    // so that code reading them at start-up finds the test's values.
    QSettings(QStringLiteral("Dorvu"), QStringLiteral("dorvu")).setValue(QStringLiteral("Config/General/DownloadedTo"), m_saveDir);
    m_window = std::make_unique<MainWindow>();
    m_window->show();
}

void TestWindowWeb::cleanupTestCase()
{
    // Takes the window down while the test run is still going on, because web engine pages have to
    // be gone before the application object is.
    m_window.reset();
}

void TestWindowWeb::shippedPageAfterAFailedDownload()
{
    MainWindow &w = *m_window;
    // The failing download ends in the event loop, some time after the window was built. Installed
    // together with not fresh is the state that shows the fallback was taken.
    QVERIFY(TestUtil::waitFor([&] { return w.searchPage()->isInstalled(); }, 30000));
    QVERIFY(!w.searchPage()->isFresh());
    QCOMPARE(w.searchPage()->resource()->registeredCopy(), EkSearchViewResource::FallbackCopy);
    QVERIFY(formPart<EkToolbarSearch>(&w, "toolbarSearch")->isEnabled());
    QCOMPARE(bottom()->currentWidget(), formPart<QWidget>(&w, "search_stackedPage"));
    // An installed resource does not mean a loaded page. The script side is ready once both the
    // talker object and the page's own searchBt function exist.
    QVERIFY(waitForJs(formPart<WebView>(&w, "search_webView")->page(), QStringLiteral("!!window.webFrameTalker && typeof searchBt === 'function'")));
    QCOMPARE(formPart<WebView>(&w, "search_webView")->url(), QUrl(QStringLiteral("qrc:/sview/search.html")));
    QVERIFY(formPart<EkWebFrameTalker>(&w, "searchTalker")->isAttached());
}

void TestWindowWeb::searchEntriesWork()
{
    MainWindow &w = *m_window;
    for (const char *name : {"actionShow_Search_Page", "actionSViewCopy", "actionSViewPaste"})
        QVERIFY2(formPart<QAction>(&w, name)->isEnabled(), name);
    // Leaves the search page and unchecks its button first, so that the checks after the trigger
    // cannot pass on the state the window was already in.
    bottom()->setCurrentWidget(formPart<QWidget>(&w, "mylibrary_stackedPage"));
    formPart<QCommandLinkButton>(&w, "search_commandLinkButton")->setChecked(false);
    formPart<QAction>(&w, "actionShow_Search_Page")->trigger();
    QCOMPARE(bottom()->currentWidget(), formPart<QWidget>(&w, "search_stackedPage"));
    QVERIFY(formPart<QCommandLinkButton>(&w, "search_commandLinkButton")->isChecked());
    QCOMPARE(w.toolBox()->currentResourceIndex(), 0);

    // Copy and Paste act on the page.
    runJs(formPart<WebView>(&w, "search_webView")->page(), QStringLiteral("var i = document.getElementById('search_input_0'); i.value = 'copied words'; i.focus(); i.select();"));
    formPart<QAction>(&w, "actionSViewCopy")->trigger();
    // The selection made by the script is reported to this process by the web engine's own one, so
    // it may arrive a little later.
    QVERIFY(TestUtil::waitFor([&] { return formPart<WebView>(&w, "search_webView")->page()->hasSelection(); }));
}

void TestWindowWeb::toolbarSearchReachesThePage()
{
    MainWindow &w = *m_window;
    // Music goes with index 2 in the page: the text must land in search_input_2, and tab 2 must
    // become the active one.
    formPart<QAction>(&w, "actionSearch_Music")->trigger();
    QVERIFY(formPart<QAction>(&w, "actionSearch_Music")->isChecked());
    // The search field's globe turns while the page searches.
    const auto searching = [&w] {
        // Looked up at each call; while there is no movie the answer is simply "not searching".
        const QMovie *globe = formPart<EkToolbarSearch>(&w, "toolbarSearch")->findChild<QMovie *>();
        return globe && globe->state() == QMovie::Running;
    };
    w.searchCallback(QStringLiteral("it's \"quoted\""));
    // Checked without waiting, so searchCallback has to start the animation before it returns.
    QVERIFY(searching());
    // The search text holds both kinds of quote to prove that it survives being passed into the
    // page. After C++ unescaping the script compares with 'it\'s "quoted"', which JavaScript reads
    // as it's "quoted".
    QVERIFY(waitForJs(formPart<WebView>(&w, "search_webView")->page(), QStringLiteral("document.getElementById('search_input_2').value === 'it\\'s \"quoted\"'")));
    // A reply that is not a number converts to 0, so it cannot be mistaken for tab 2.
    QCOMPARE(runJs(formPart<WebView>(&w, "search_webView")->page(), QStringLiteral("$('#search_tabs').tabs('option', 'active')")).toInt(), 2);
    // The page's search fails against the closed port and says it is done: the animation stops.
    QVERIFY(TestUtil::waitFor([&] { return !searching(); }, 30000));
    // Leaves BT as the last chosen kind of search, so the following tests do not start with Music.
    formPart<QAction>(&w, "actionSearch_BT")->trigger();
}

void TestWindowWeb::searchButtonDownloadsAgainUpTo17Times()
{
    MainWindow &w = *m_window;
    QCommandLinkButton *button = formPart<QCommandLinkButton>(&w, "search_commandLinkButton");
    QVERIFY(w.searchPage()->isInstalled() && !w.searchPage()->isFresh());
    // Sets the counter directly in place of sixteen real clicks. The first click below makes it 17
    // and still downloads; the second makes it 18 and does not.
    w.searchPage()->setAttempts(16);
    // Marks the page shown now, so that the wait below sees the page loaded anew and not this one
    // before the load replaces it.
    runJs(formPart<WebView>(&w, "search_webView")->page(), QStringLiteral("window.shownBefore = true;"));
    button->click();
    // The seventeenth click downloads again: the loading page shows until the download ends.
    QCOMPARE(w.searchPage()->attempts(), 17);
    QVERIFY(TestUtil::waitFor([&] { return w.searchPage()->isInstalled(); }, 30000));
    QVERIFY(!w.searchPage()->isFresh());
    QCOMPARE(bottom()->currentWidget(), formPart<QWidget>(&w, "search_stackedPage"));
    QVERIFY(waitForJs(formPart<WebView>(&w, "search_webView")->page(),
                      QStringLiteral("!window.shownBefore && !!window.webFrameTalker && typeof searchBt === 'function'")));

    // Goes to another page, so that the second click has to bring the search page back and not
    // merely leave it showing.
    bottom()->setCurrentWidget(formPart<QWidget>(&w, "mylibrary_stackedPage"));
    button->click();
    // The click is counted although it starts no download.
    QCOMPARE(w.searchPage()->attempts(), 18);
    // No wait here: a download started by the click would still be seen running, and the installed
    // page must not have been taken away.
    QVERIFY(!w.searchPage()->resource()->isDownloading());
    QVERIFY(w.searchPage()->isInstalled());
    QCOMPARE(bottom()->currentWidget(), formPart<QWidget>(&w, "search_stackedPage"));
}

void TestWindowWeb::pageDownloadBecomesATask()
{
    DORVU_REQUIRE_FIXTURE(NginxServer::available(), "nginx");
    MainWindow &w = *m_window;
    const QString served = TestSandbox::instance()->makeDir(QStringLiteral("served"));
    // 3 MiB and 17 bytes, 3145745 in all, so that the file does not end on a round block boundary.
    const qint64 size = 3 * 1024 * 1024 + 17;
    QVERIFY(TestUtil::writeGeneratedFile(served + QStringLiteral("/clip.bin"), 41, size));
    NginxServer nginx;
    QVERIFY(nginx.start(served));
    // Set up before the download starts, so that a message shown at any point of it is collected.
    // The texts explain a failed wait, and after a good one there must be none.
    InfoDialogAnswerer messages;

    const QString url = nginx.url(QStringLiteral("/clip.bin")).toString();
    QVERIFY(waitForJs(formPart<WebView>(&w, "search_webView")->page(), QStringLiteral("!!window.webFrameTalker")));
    runJs(formPart<WebView>(&w, "search_webView")->page(), QStringLiteral("webFrameTalker.downloadFile('%1', 'clip.bin');").arg(url));
    QString path;
    QVERIFY2(TestUtil::waitFor([&] {
                 // The pattern also accepts a name with something in front of clip.bin. No match
                 // or several matches count as not ready yet.
                 const QStringList found = QDir(m_saveDir).entryList({QStringLiteral("*clip.bin")}, QDir::Files);
                 if (found.size() != 1)
                     return false;
                 path = m_saveDir + QLatin1Char('/') + found.first();
                 // Compares the content with what was generated from the same 41 and size, so a
                 // file that is still being written does not match and the polling goes on.
                 return TestUtil::fileMatchesGenerated(path, 41, size);
             }, 120000),
             qPrintable(messages.texts().join(QLatin1Char('\n'))));
    QVERIFY(messages.texts().isEmpty());
}

// A video plug-in that runs past the watchdog is stopped; the user reads that the page could not be
// read in time, in the message window, and no task is started on the empty link.
void TestWindowWeb::tooSlowVideoPageIsSaidSo()
{
    MainWindow &w = *m_window;
    // Half a second keeps the test short. The limit belongs to the shared window and is put back
    // further down.
    w.findChild<EkVideoPluginHost *>()->setWatchdogLimit(500);
    // Lists the group names stored under DownloadTasks, read through a new QSettings at each call.
    // The lists from before and after are compared to show that no task was added.
    const auto taskIds = [] {
        QSettings store(QStringLiteral("Dorvu"), QStringLiteral("dorvu"));
        store.beginGroup(QStringLiteral("DownloadTasks"));
        return store.childGroups();
    };
    const QStringList tasksBefore = taskIds();
    // This also demands the warning: Qt Test fails a test in which an announced message does not
    // appear.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Plugin loops stopped")));
    QVERIFY(waitForJs(formPart<WebView>(&w, "search_webView")->page(), QStringLiteral("!!window.webFrameTalker")));
    runJs(formPart<WebView>(&w, "search_webView")->page(),
          QStringLiteral("webFrameTalker.downloadVideoSHttp('loops', 'http://127.0.0.1:9/watch?v=1', 'clip.mp4', 0);"));
    // The message waits in a loop of its own: it is read and answered from a timer.
    QStringList shown;
    QTimer answerer;
    answerer.setInterval(10);
    connect(&answerer, &QTimer::timeout, this, [&shown] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *message = qobject_cast<EkInfoDialog *>(widget);
            // A dialog that was closed but not yet deleted is still among the top-level widgets;
            // the visibility test keeps it from being recorded twice.
            if (message && message->isVisible()) {
                shown << message->textPanel()->toPlainText();
                formPart<QPushButton>(message, "ok_pushButton")->click();
                // Stops after one dialog, since the click may have changed the set of windows that
                // this list was taken from.
                return;
            }
        }
    });
    answerer.start();
    // The result is kept and verified later: a failing QVERIFY returns at once and would leave the
    // timer's work and the short watchdog limit in place.
    const bool answered = TestUtil::waitFor([&] { return !shown.isEmpty(); }, 60000);
    answerer.stop();
    w.findChild<EkVideoPluginHost *>()->setWatchdogLimit(EkVideoPluginHost::kDefaultWatchdogMs);
    QVERIFY(answered);
    // Comparing the whole list also proves that the message came exactly once.
    QCOMPARE(shown, QStringList{QStringLiteral("The video page could not be read in time. Please try again later.")});
    QCOMPARE(taskIds(), tasksBefore);
}

DORVU_TEST_WIDGETS_MAIN(TestWindowWeb)
#include "tst_windowweb.moc"
