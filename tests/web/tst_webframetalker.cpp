/*
 * Drives EkWebFrameTalker, the object pages see as webFrameTalker, in a real WebView against local
 * HTTP servers. For every row init() builds a fresh view, bridge and RecordingHost; a test loads a
 * page, runs script in it with runJs() or calls the bridge directly, and then reads what reached
 * m_host. Calls between page and program are asynchronous, so results are polled, and a claim that
 * nothing happened is checked after a short wait or a later call that did answer. Server, document
 * settings and plug-in host are shared by the rows, and cleanup() puts back the home address that
 * some tests change.
 */
#include "tests/support/dorvutest.h"
#include "tests/support/testhttpserver.h"
#include "tests/support/testutil.h"
#include "web/ekvideopluginhost.h"
#include "web/ekwebframetalker.h"
#include "web/ekwebhost.h"
#include "web/ekwebpage.h"
#include "web/webview.h"

#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QResource>
#include <QSettings>
#include <QTranslator>
#include <QWebEngineCertificateError>
#include <QWebChannel>
#include <QWebEnginePage>

#include <memory>

namespace {

TestHttpServer::Resource served(const QByteArray &body, const QByteArray &contentType = "application/octet-stream")
{
    TestHttpServer::Resource resource;
    resource.body = body;
    resource.contentType = contentType;
    return resource;
}

struct FileRequest
{
    QString url;
    QString fileName;
    int convertType = 0;
    // Lets the tests compare a whole request at once, so an unexpected name or type fails as
    // surely as a wrong link.
    bool operator==(const FileRequest &other) const
    {
        return url == other.url && fileName == other.fileName && convertType == other.convertType;
    }
};

// Stands in for the main window and writes down what the pages asked of it.
class RecordingHost : public EkWebHost
{
public:
    // Returned by homeUrl() and used by the trust check in addFileTaskFromWeb(). A test that moves
    // the home and loads a page from there must set it along with m_doc.homeUrl.
    QString home;
    // Holds only requests from trusted pages. Those from other pages leave just their link in
    // "confirmed".
    QList<FileRequest> files;
    QStringList torrents;
    QStringList confirmed;
    QList<QUrl> opened;
    QStringList messages;
    // The log of marks made during a test. commentedTasks is the state that isTaskCommented()
    // answers from.
    QStringList commented;
    QStringList commentedTasks;
    int activations = 0;
    int searchesFinished = 0;

    QString homeUrl() const override { return home; }
    // The page address is ignored here, so a torrent is recorded whichever page asked for it.
    void addTorrentTaskFromWeb(const QString &text, const QUrl &) override { torrents.append(text); }
    // The program's own pages add at once; other pages only propose (the window's dialog).
    void addFileTaskFromWeb(const QString &url, const QString &fileName, int convertType, const QUrl &page) override
    {
        if (EkWebFrameTalker::isTrustedUrl(page, home))
            files.append({url, fileName, convertType});
        else
            confirmed.append(url);
    }
    void activateMainWindow() override { ++activations; }
    bool isGeoLocationLoaded() const override { return true; }
    // A fixed answer, so no test depends on location data.
    QString countryCodeOf(quint32) const override { return QStringLiteral("DE"); }
    void searchFinished() override { ++searchesFinished; }
    void enableSearch(bool) override {}
    void showMessage(const QString &text) override { messages.append(text); }
    void openExternally(const QUrl &url) override { opened.append(url); }
    bool isTaskCommented(const QString &taskId) const override { return commentedTasks.contains(taskId); }
    void markTaskCommented(const QString &taskId) override
    {
        // As the real store does: the mark is there before the page is told.
        commented.append(taskId);
        commentedTasks.append(taskId);
    }
};

// Gives every bridge word a visible mark, as a language change would give it other words.
class MarkingTranslator : public QTranslator
{
public:
    // An empty result for other contexts makes Qt fall back to the source text, so only the
    // bridge's words get the mark: "Search" becomes "DE:Search".
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (qstrcmp(context, "EkWebFrameTalker") != 0)
            return {};
        return QStringLiteral("DE:") + QString::fromUtf8(sourceText);
    }
    // Without a loaded file the base class reports itself empty, and installTranslator() would
    // then send no LanguageChange event.
    bool isEmpty() const override { return false; }
};

// Makes the asynchronous runJavaScript() look synchronous by turning the event loop until the
// callback has run. After 20 s it returns a marker string, distinct from the invalid value of a
// script that yields nothing.
QVariant runJs(QWebEnginePage *page, const QString &script)
{
    // Shared with the callback by value: the callback may still come after a timeout, when this
    // function's locals are gone.
    auto state = std::make_shared<std::pair<bool, QVariant>>(false, QVariant());
    page->runJavaScript(script, [state](const QVariant &value) {
        state->first = true;
        state->second = value;
    });
    if (!TestUtil::waitFor([state] { return state->first; }, 20000))
        return QStringLiteral("<no answer>");
    return state->second;
}

// Runs the condition anew at each poll. Its result goes through toBool(), and an object arrives as
// a map, which converts to false, so conditions that test for an object start with "!!".
bool waitForJs(QWebEnginePage *page, const QString &condition, int timeoutMs = 20000)
{
    return TestUtil::waitFor([&] { return runJs(page, condition).toBool(); }, timeoutMs);
}

} // namespace

// The bridge the program's pages see: what they may call, what the program calls in them, and
// that no other origin gets any of it.
class TestWebFrameTalker : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void downloadFileDefaults_data();
    void downloadFileDefaults();
    void videoPageThroughPlugin();
    void javaScriptLiteral_data();
    void javaScriptLiteral();
    void searchKeywordsArriveIntact_data();
    void searchKeywordsArriveIntact();
    void searchResultsReachThePage();
    void fetchFromHomeStaysOnHome_data();
    void fetchFromHomeStaysOnHome();
    void foreignOriginHasNoEffect();
    void ownPageLeavingDropsTheBridgeAtOnce();
    void crossOriginFrameGetsNoTransport();
    void openInBrowserOnlyWebAndMail_data();
    void openInBrowserOnlyWebAndMail();
    void commentFlag();
    void translationTables_data();
    void translationTables();
    void languageChangeTranslatesOpenPages();
    void offlinePageTranslated();
    void popupsAreCountedAndCapped();
    void unsupportedContent();
    void downloadsOfOwnPagesAsk_data();
    void downloadsOfOwnPagesAsk();

private:
    void loadSearchPage();

    // Started once for the whole class. Resources stay set from test to test unless the same path
    // is set again.
    TestHttpServer m_server;
    // The bridge gets a pointer to this, and tests change homeUrl after init() has built the
    // bridge, so it must outlive the view and keep its address.
    EkUtilities::DorvuDocs::EkInitDoc m_doc;
    RecordingHost m_host;
    EkVideoPluginHost m_videoHost;
    // Declared after the objects it works with, so it is destroyed before them.
    std::unique_ptr<WebView> m_view;
    // Belongs to m_view, which init() passes as its first argument. cleanup() therefore only
    // clears the pointer.
    EkWebFrameTalker *m_talker = nullptr;
};

void TestWebFrameTalker::initTestCase()
{
    QVERIFY(m_server.start());
    // The copy of the search-view resource that ships beside the programs.
    QVERIFY(QResource::registerResource(QCoreApplication::applicationDirPath() + QStringLiteral("/sview.dvur")));
    // A registered resource file may still lack this path, so the page that most tests load is
    // checked for once, up front.
    QVERIFY(QFile::exists(QStringLiteral(":/sview/search.html")));
    m_doc.organizationName = QStringLiteral("Dorvu");
    m_doc.shortName = QStringLiteral("dorvu");
    // The number getDorvuVersion() hands to pages. Tests wait for 138 as the sign that the bridge
    // has answered.
    m_doc.versionNumber = 138;
    // Searches go to a port that refuses them: the page reports its search over all the same.
    m_doc.homeUrl = QStringLiteral("http://127.0.0.1:9");
    m_host.home = m_doc.homeUrl;
}

void TestWebFrameTalker::init()
{
    // Assigning an empty recorder clears all lists and counters but also the home address, which
    // must then be set again.
    m_host = RecordingHost();
    m_host.home = m_doc.homeUrl;
    m_view = std::make_unique<WebView>(nullptr, &m_host, false);
    m_view->resize(800, 600);
    // The search kind suits most tests. Those about other kinds build a bridge of their own on the
    // same page.
    m_talker = new EkWebFrameTalker(m_view.get(), m_view->page(), &m_doc, &m_host, EkWebFrameTalker::SearchPage);
    m_talker->setVideoPluginHost(&m_videoHost);
}

void TestWebFrameTalker::cleanup()
{
    // Done here and not in the tests that move the home, since cleanup() also runs after a test
    // that failed halfway.
    m_doc.homeUrl = QStringLiteral("http://127.0.0.1:9");
    // Takes the bridge with it, so the raw pointer must not be used past this line.
    m_view.reset();
    m_talker = nullptr;
}

void TestWebFrameTalker::loadSearchPage()
{
    m_view->load(QUrl(QStringLiteral("qrc:/sview/search.html")));
    // Two things become ready independently: the channel handshake that creates webFrameTalker,
    // and the page's own scripts that define searchBt. Tests need both.
    QVERIFY(waitForJs(m_view->page(), QStringLiteral("!!window.webFrameTalker && typeof searchBt === 'function'")));
    QVERIFY(m_talker->isAttached());
}

void TestWebFrameTalker::downloadFileDefaults_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("convertType");
    // "u" is a variable that the test defines in the page just before the call. A missing name
    // becomes "video.flv" and a missing type 0.
    QTest::newRow("link only") << "webFrameTalker.downloadFile(u)" << "video.flv" << 0;
    QTest::newRow("link and name") << "webFrameTalker.downloadFile(u, 'n')" << "n" << 0;
    QTest::newRow("all three") << "webFrameTalker.downloadFile(u, 'song.mp3', 1)" << "song.mp3" << 1;
}

void TestWebFrameTalker::downloadFileDefaults()
{
    QFETCH(QString, call);
    QFETCH(QString, name);
    QFETCH(int, convertType);
    loadSearchPage();
    const QString url = m_server.url(QStringLiteral("/file.bin")).toString();
    runJs(m_view->page(), QStringLiteral("var u = '%1'; %2;").arg(url, call));
    // The call returns in the page before the program has handled it, so the host's list has to be
    // polled.
    QVERIFY(TestUtil::waitFor([&] { return !m_host.files.isEmpty(); }));
    QCOMPARE(m_host.files.size(), 1);
    QCOMPARE(m_host.files.first().url, url);
    QCOMPARE(m_host.files.first().fileName, name);
    QCOMPARE(m_host.files.first().convertType, convertType);
}

void TestWebFrameTalker::videoPageThroughPlugin()
{
    // The video's address is relative to the page. The plug-in's answer must be the absolute one,
    // on the test server's host and port.
    m_server.setResource(QStringLiteral("/watch.html"),
                         served("<html><head><title>Clip</title></head><body><video src=\"/media/clip.mp4\"></video></body></html>", "text/html"));
    loadSearchPage();
    const QString page = m_server.url(QStringLiteral("/watch.html")).toString();
    // Name and type are left out, so the same defaults apply as for downloadFile(): "video.flv"
    // and 0.
    runJs(m_view->page(), QStringLiteral("webFrameTalker.downloadVideoSHttp('html5video', '%1');").arg(page));
    QVERIFY(TestUtil::waitFor([&] { return !m_host.files.isEmpty(); }, 30000));
    QCOMPARE(m_host.files.first(), (FileRequest{m_server.url(QStringLiteral("/media/clip.mp4")).toString(), "video.flv", 0}));

    // A service without a plug-in hands on the empty link, which the new-task dialog refuses.
    runJs(m_view->page(), QStringLiteral("webFrameTalker.downloadVideoSHttp('nosuchservice', '%1', 'x.mp4', 2);").arg(page));
    // The first request stays in the list, so the second is awaited by count and read at index 1.
    QVERIFY(TestUtil::waitFor([&] { return m_host.files.size() == 2; }, 30000));
    QCOMPARE(m_host.files.at(1), (FileRequest{QString(), "x.mp4", 2}));
}

void TestWebFrameTalker::javaScriptLiteral_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("quotes and backslash") << QStringLiteral("a'b\"c\\d");
    // U+2028 and U+2029 count as line ends in JavaScript, and before ES2019 they could not stand
    // unescaped in a string literal.
    QTest::newRow("line breaks") << QStringLiteral("1\n2\r3\r\n4\u2028 5\u2029");
    QTest::newRow("control characters") << QString(QChar(0)) + QStringLiteral("\t\b\f\v\u001b\u007f");
    // Inside an inline script the HTML parser ends the script at this tag, even in the middle of a
    // string.
    QTest::newRow("script end") << QStringLiteral("</script><!-- -->");
    // These characters take two UTF-16 units each, for example D83D DE00 for U+1F600, and the
    // pairs must stay whole.
    QTest::newRow("outside the basic plane") << QStringLiteral("\U0001F600 \U00010348");
}

void TestWebFrameTalker::javaScriptLiteral()
{
    QFETCH(QString, text);
    m_view->setHtml(QStringLiteral("<html></html>"), QUrl(QStringLiteral("qrc:/test/own.html")));
    QVERIFY(waitForJs(m_view->page(), QStringLiteral("document.readyState === 'complete'")));
    const QString literal = EkWebFrameTalker::javaScriptLiteral(text);
    // A raw line break would end the literal early and turn the surrounding script into a syntax
    // error.
    QVERIFY(!literal.contains(QLatin1Char('\n')) && !literal.contains(QLatin1Char('\r')));
    // The engine itself evaluates the literal, so the test asks for the same text back and not for
    // a particular way of escaping.
    QCOMPARE(runJs(m_view->page(), QStringLiteral("(%1)").arg(literal)).toString(), text);
}

void TestWebFrameTalker::searchKeywordsArriveIntact_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("keywords");
    QTest::newRow("quotes, backslash, line breaks") << 0 << QStringLiteral("a'b\"c\\d\n\u2028");
    QTest::newRow("separator and NUL") << 1 << QString(QStringLiteral("x\u2029y")) + QChar(0) + QStringLiteral("z");
    // Pasted unescaped into a single-quoted string, the part from the quote on would close it and
    // run as code.
    QTest::newRow("script end and unicode") << 2 << QStringLiteral("</script><b>ü 中 ' ;alert(1)//");
}

void TestWebFrameTalker::searchKeywordsArriveIntact()
{
    QFETCH(int, tab);
    QFETCH(QString, keywords);
    loadSearchPage();
    // Keep the page's own search from overwriting nothing but its results.
    if (tab == 0)
        m_talker->searchBt(keywords);
    else if (tab == 1)
        m_talker->searchWebVid(keywords);
    else
        m_talker->searchMusic(keywords);
    // Each tab has its own input field, numbered like the tab: search_input_0 to search_input_2.
    const QString input = QStringLiteral("document.getElementById('search_input_%1').value").arg(tab);
    // Waiting only for some text, and comparing afterwards, lets a mangled keyword show up as a
    // difference instead of a timeout.
    QVERIFY(waitForJs(m_view->page(), input + QStringLiteral(" !== ''")));
    QCOMPARE(runJs(m_view->page(), input).toString(), keywords);
    // The search call must also bring its own tab to the front.
    QCOMPARE(runJs(m_view->page(), QStringLiteral("$('#search_tabs').tabs('option', 'active')")).toInt(), tab);
    // The page ran its search function, which asked the (refusing) server and said it is done.
    QVERIFY(TestUtil::waitFor([&] { return m_host.searchesFinished == 1; }, 30000));
}

// The search page's own origin may not read the maker's answers itself: its results come through
// the program, and a click on one hands its link and name on.
void TestWebFrameTalker::searchResultsReachThePage()
{
    // Makes the test server the home. The bridge was built in init() with a pointer to m_doc, so
    // it sees the new address.
    m_doc.homeUrl = QStringLiteral("http://127.0.0.1:%1").arg(m_server.port());
    const QString link = m_server.url(QStringLiteral("/songs/one.mp3")).toString();
    // In the JSON the name's inner quotes are escaped. After decoding it reads Évening "Tone".mp3,
    // which is what the click has to hand on.
    m_server.setResource(QStringLiteral("/dvu/z_dvu_z/dorvu/search.php"),
                         served(QStringLiteral("{\"results\": [{\"name\": \"Évening \\\"Tone\\\".mp3\", \"link\": \"%1\"}]}")
                                    .arg(link)
                                    .toUtf8(),
                                "application/json"));
    loadSearchPage();
    m_talker->searchMusic(QStringLiteral("evening tone"));
    // Tab 2 is the music tab, so its results appear under search_results_2.
    QVERIFY(waitForJs(m_view->page(), QStringLiteral("!!document.querySelector('#search_results_2 a.download')"), 30000));
    QCOMPARE(m_host.searchesFinished, 1);
    // Pins the request as the server saw it: the kind, the blank sent as %20, and the first page
    // numbered 0.
    QVERIFY(m_server.requests().constLast().target.startsWith("/dvu/z_dvu_z/dorvu/search.php?kind=music&q=evening%20tone&page=0"));
    runJs(m_view->page(), QStringLiteral("document.querySelector('#search_results_2 a.download').click()"));
    QVERIFY(TestUtil::waitFor([&] { return !m_host.files.isEmpty(); }));
    QCOMPARE(m_host.files.first(), (FileRequest{link, QStringLiteral("Évening \"Tone\".mp3"), 0}));
}

void TestWebFrameTalker::fetchFromHomeStaysOnHome_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("asked");
    // Quotes, a backslash, a line break and a script end tag in the body must all reach the page's
    // callback unchanged.
    QTest::newRow("answer") << "/answer?x=1" << 200 << QStringLiteral("{\"w\": \"ü'\\\"\n</script>\"}") << true;
    QTest::newRow("error status") << "/missing" << 404 << QString() << true;
    // The page gets the 302 itself and no text. Had the redirect been followed, it would see 200.
    QTest::newRow("redirect not followed") << "/moved" << 302 << QString() << true;
    // Status 0 tells the page that it gets no usable answer: here the body is too long, and in the
    // rows below nothing is sent at all.
    QTest::newRow("answer too large") << "/large" << 0 << QString() << true;
    // Resolved as a relative reference, a path starting with two slashes names a new host.
    QTest::newRow("another host") << "//127.0.0.1:9/answer" << 0 << QString() << false;
    QTest::newRow("user part") << "@127.0.0.1:9/answer" << 0 << QString() << false;
    // Appended as it is, this text would run straight into the port number.
    QTest::newRow("no leading slash") << "answer" << 0 << QString() << false;
}

// The page's requests reach the maker's server and nothing else; every request is answered once.
void TestWebFrameTalker::fetchFromHomeStaysOnHome()
{
    QFETCH(QString, path);
    QFETCH(int, status);
    QFETCH(QString, text);
    QFETCH(bool, asked);
    m_doc.homeUrl = QStringLiteral("http://127.0.0.1:%1").arg(m_server.port());
    m_server.setResource(QStringLiteral("/answer"), served(text.toUtf8(), "application/json"));
    TestHttpServer::Resource moved;
    moved.redirectTo = "/answer";
    m_server.setResource(QStringLiteral("/moved"), moved);
    TestHttpServer::Resource large;
    // One byte over the limit, the smallest answer that must be refused.
    large.size = EkWebFrameTalker::kMaxHomeAnswerBytes + 1;
    m_server.setResource(QStringLiteral("/large"), large);
    // The log still holds requests of earlier tests, and "asked" is judged by whether it stays
    // empty.
    m_server.clearLog();
    loadSearchPage();
    // homeRequests is the page's table of callbacks by request number. The test puts its own under
    // 7 and passes the same 7 to fetchFromHome(), so the answer lands in window.answers as a pair
    // of status and text.
    runJs(m_view->page(), QStringLiteral("window.answers = []; homeRequests[7] = function (s, t) { window.answers.push([s, t]); };"
                                         "webFrameTalker.fetchFromHome(%1, 7);")
                              .arg(EkWebFrameTalker::javaScriptLiteral(path)));
    QVERIFY(waitForJs(m_view->page(), QStringLiteral("window.answers.length > 0"), 30000));
    QCOMPARE(runJs(m_view->page(), QStringLiteral("window.answers[0][0]")).toInt(), status);
    if (status == 200)
        QCOMPARE(runJs(m_view->page(), QStringLiteral("window.answers[0][1]")).toString(), text);
    QCOMPARE(!m_server.requests().isEmpty(), asked);
    // Leaves time for a second answer to the same request, which the count below would reveal.
    QTest::qWait(200);
    QCOMPARE(runJs(m_view->page(), QStringLiteral("window.answers.length")).toInt(), 1);
}

void TestWebFrameTalker::foreignOriginHasNoEffect()
{
    // Qt's own channel script is served from the foreign origin, so the page has all it needs to
    // connect and fails only for want of the bridge.
    QFile channelScript(QStringLiteral(":/qtwebchannel/qwebchannel.js"));
    QVERIFY(channelScript.open(QIODevice::ReadOnly));
    m_server.setResource(QStringLiteral("/qwebchannel.js"), served(channelScript.readAll(), "text/javascript"));
    // The page tries the transport the way the program's pages use it, and every call it can.
    m_server.setResource(QStringLiteral("/foreign.html"),
                         served("<html><body><script src=\"/qwebchannel.js\"></script><script>"
                                "window.report = 'pending';"
                                "if (typeof qt !== 'undefined' && qt.webChannelTransport) {"
                                "  new QWebChannel(qt.webChannelTransport, function (c) {"
                                "    var t = c.objects.webFrameTalker;"
                                "    window.report = (t ? 'bridge' : 'none') + ':' + typeof webFrameTalker;"
                                "    if (t) { t.downloadFile('http://127.0.0.1:9/x.bin'); t.openInBrowser('file:///etc/passwd');"
                                "            t.markAsCommented(); t.setNeverInstallImmunet(); }"
                                "  });"
                                "} else { window.report = 'no transport:' + typeof webFrameTalker; }"
                                "</script></body></html>",
                                "text/html"));
    loadSearchPage();
    // Gives markAsCommented() a task to write to. Without one it writes nothing on any page, and
    // the empty list below would prove nothing.
    m_talker->setCommentTask(QString(), QStringLiteral("1000000001"));
    m_view->load(m_server.url(QStringLiteral("/foreign.html")));
    QVERIFY(waitForJs(m_view->page(), QStringLiteral("typeof window.report === 'string' && window.report !== 'pending'")));
    // The page did find a transport and completed the handshake, but the channel published no
    // bridge object, and no global of that name exists.
    QCOMPARE(runJs(m_view->page(), QStringLiteral("window.report")).toString(), QStringLiteral("none:undefined"));
    QVERIFY(!m_talker->isAttached());
    // Calls from the page would arrive late, so the lists are checked only after a pause.
    QTest::qWait(300);
    QVERIFY(m_host.files.isEmpty());
    QVERIFY(m_host.opened.isEmpty());
    QVERIFY(m_host.commented.isEmpty());

    // Calls that reached the bridge from such a page all the same change nothing.
    m_talker->downloadFile(QStringLiteral("http://127.0.0.1:9/x.bin"));
    m_talker->downloadTorrent(QStringLiteral("magnet:?xt=urn:btih:0123456789abcdef0123456789abcdef01234567"));
    m_talker->openInBrowser(QStringLiteral("file:///etc/passwd"));
    m_talker->openInBrowser(QStringLiteral("https://example.org/"));
    m_talker->markAsCommented();
    m_talker->setNeverInstallImmunet();
    // Methods that return text answer with an empty one while the bridge is detached, even for a
    // word the search table holds.
    QCOMPARE(m_talker->universeMethod(QStringLiteral("translate"), QStringLiteral("Search")), QString());
    QCOMPARE(m_talker->getHomeUrl(), QString());
    QVERIFY(m_host.files.isEmpty());
    QVERIFY(m_host.torrents.isEmpty());
    QVERIFY(m_host.opened.isEmpty());
    QVERIFY(m_host.commented.isEmpty());
    // Organization and short name are those of m_doc, so this reads the settings where
    // setNeverInstallImmunet() would have left its mark.
    QVERIFY(!QSettings(QStringLiteral("Dorvu"), QStringLiteral("dorvu")).contains(QStringLiteral("Others/ImmunetNever")));
}

// The program's own page sends itself to another origin: the bridge leaves the channel as the
// navigation is asked for, before any queued event (the new page's first included) runs.
void TestWebFrameTalker::ownPageLeavingDropsTheBridgeAtOnce()
{
    m_server.setResource(QStringLiteral("/elsewhere.html"), served("<html><body>elsewhere</body></html>", "text/html"));
    loadSearchPage();
    auto *page = qobject_cast<EkWebPage *>(m_view->page());
    QVERIFY(page);
    QWebChannel *channel = page->webChannel();
    // The bridge has to be on the channel beforehand, or finding it absent later would mean
    // nothing.
    QVERIFY(channel && channel->registeredObjects().contains(QStringLiteral("webFrameTalker")));
    const QUrl elsewhere = m_server.url(QStringLiteral("/elsewhere.html"));
    QStringList atRequest;
    // Signal and slot share one thread, so the lambda runs inside the emission and notes the
    // channel's state at that very moment. Other addresses are passed over.
    const QMetaObject::Connection watch = connect(page, &EkWebPage::mainFrameNavigationRequested, this, [&](const QUrl &url) {
        if (url == elsewhere)
            atRequest << (channel->registeredObjects().contains(QStringLiteral("webFrameTalker")) ? QStringLiteral("bridge")
                                                                                                : QStringLiteral("none"));
    });
    runJs(page, QStringLiteral("window.location.href = '%1';").arg(elsewhere.toString()));
    const bool asked = TestUtil::waitFor([&] { return !atRequest.isEmpty(); }, 30000);
    // The lambda refers to locals, so it is disconnected before a failing check can leave the
    // function.
    disconnect(watch);
    QVERIFY2(asked, "the page did not ask to leave");
    // One entry, "none": the page asked once, and the bridge was already gone by then.
    QCOMPARE(atRequest, QStringList{QStringLiteral("none")});
    QVERIFY(TestUtil::waitFor([&] { return page->url() == elsewhere; }, 30000));
    QVERIFY(!m_talker->isAttached());
}

void TestWebFrameTalker::crossOriginFrameGetsNoTransport()
{
    QFile channelScript(QStringLiteral(":/qtwebchannel/qwebchannel.js"));
    QVERIFY(channelScript.open(QIODevice::ReadOnly));
    m_server.setResource(QStringLiteral("/qwebchannel.js"), served(channelScript.readAll(), "text/javascript"));
    // The frame tries the transport the way the program's pages use it, and tells its parent.
    m_server.setResource(QStringLiteral("/frame.html"),
                         served("<html><body><script src=\"/qwebchannel.js\"></script><script>"
                                  "var seen = typeof qt + ':' + (typeof qt !== 'undefined' && !!qt.webChannelTransport);"
                                  "if (typeof qt !== 'undefined' && qt.webChannelTransport) {"
                                  "  new QWebChannel(qt.webChannelTransport, function (c) {"
                                  "    c.objects.webFrameTalker.downloadFile('http://127.0.0.1:9/evil.bin');"
                                  "  });"
                                  "}"
                                  "parent.postMessage(seen, '*');"
                                  "</script></body></html>", "text/html"));
    const QString frame = m_server.url(QStringLiteral("/frame.html")).toString();
    // The page has a resource address and so gets the bridge, while its frame comes from the test
    // server. The listener stands before the frame in the markup, so the frame's message cannot be
    // missed.
    m_view->setHtml(QStringLiteral("<html><body><script>window.addEventListener('message', function (e) {"
                                   " window.frameReport = String(e.data); });</script>"
                                   "<iframe src=\"%1\"></iframe></body></html>")
                        .arg(frame),
                    QUrl(QStringLiteral("qrc:/test/own.html")));
    QVERIFY(waitForJs(m_view->page(), QStringLiteral("!!window.webFrameTalker")));
    QVERIFY(waitForJs(m_view->page(), QStringLiteral("typeof window.frameReport === 'string'")));
    // The frame has no "qt" object at all. That is stricter than for a foreign main page, which
    // has a transport but finds no bridge on it.
    QCOMPARE(runJs(m_view->page(), QStringLiteral("window.frameReport")).toString(), QStringLiteral("undefined:false"));
    // The page itself still reaches the bridge; nothing came from the frame.
    runJs(m_view->page(), QStringLiteral("webFrameTalker.downloadFile('http://127.0.0.1:9/own.bin');"));
    QVERIFY(TestUtil::waitFor([&] { return !m_host.files.isEmpty(); }));
    // A late call from the frame would add evil.bin as a second entry.
    QTest::qWait(200);
    QCOMPARE(m_host.files.size(), 1);
    QCOMPARE(m_host.files.first().url, QStringLiteral("http://127.0.0.1:9/own.bin"));
}

void TestWebFrameTalker::openInBrowserOnlyWebAndMail_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<bool>("opened");
    QTest::newRow("http") << "http://example.org/a?b=c" << true;
    QTest::newRow("https") << "https://example.org/" << true;
    // QUrl lowers the case of the scheme, so this link counts as https and equals the opened
    // address below.
    QTest::newRow("scheme in capitals") << "HTTPS://example.org/" << true;
    QTest::newRow("mail") << "mailto:someone@example.org" << true;
    QTest::newRow("local file") << "file:///etc/passwd" << false;
    QTest::newRow("script") << "javascript:alert(1)" << false;
    QTest::newRow("ftp") << "ftp://example.org/x" << false;
    QTest::newRow("custom scheme") << "dorvu-helper://run" << false;
    // Three slashes leave the host empty, and the rest is only a path.
    QTest::newRow("web without host") << "http:///etc/passwd" << false;
    // The scheme is accepted elsewhere, but here there is no address to write to.
    QTest::newRow("empty mail") << "mailto:" << false;
    QTest::newRow("no scheme") << "/etc/passwd" << false;
}

void TestWebFrameTalker::openInBrowserOnlyWebAndMail()
{
    QFETCH(QString, link);
    QFETCH(bool, opened);
    // The bridge acts only for the program's own pages, so one must be open, or the refused links
    // would pass for the wrong reason.
    loadSearchPage();
    runJs(m_view->page(), QStringLiteral("webFrameTalker.openInBrowser(%1);").arg(EkWebFrameTalker::javaScriptLiteral(link)));
    // A call that answers comes after the one before it.
    runJs(m_view->page(), QStringLiteral("window.answered = false; webFrameTalker.getDorvuVersion(function (v) { window.answered = v; });"));
    QVERIFY(waitForJs(m_view->page(), QStringLiteral("window.answered === 138")));
    // The version answer shows that the earlier call has been handled, so an empty list means
    // refused and not late.
    QCOMPARE(m_host.opened.size(), opened ? 1 : 0);
    if (opened)
        QCOMPARE(m_host.opened.first(), QUrl(link));
}

void TestWebFrameTalker::commentFlag()
{
    loadSearchPage();
    // No task: nothing is written.
    m_talker->markAsCommented();
    QVERIFY(m_host.commented.isEmpty());
    QVERIFY(!m_talker->isTaskCommented());

    m_talker->setCommentTaskType(EkWebFrameTalker::HttpFtpComments);
    // The blanks around the hash are dropped, as getHash() shows. The second argument is the task
    // id under which the host keeps the mark.
    m_talker->setCommentTask(QStringLiteral(" ABCDEF0123456789ABCDEF0123456789ABCDEF01 "), QStringLiteral("1000000007"));
    QCOMPARE(m_talker->getHash(), QStringLiteral("ABCDEF0123456789ABCDEF0123456789ABCDEF01"));
    QCOMPARE(m_talker->getCommentTaskType(), 1);
    runJs(m_view->page(), QStringLiteral("webFrameTalker.markAsCommented();"));
    QVERIFY(TestUtil::waitFor([&] { return m_host.commented == QStringList{QStringLiteral("1000000007")}; }));
    QVERIFY(m_talker->isTaskCommented());
    // The page's copy of the property follows.
    QVERIFY(waitForJs(m_view->page(), QStringLiteral("webFrameTalker.taskCommented === true")));
    // With a type the bridge does not know, getHash() gives an empty text although a hash is still
    // set.
    m_talker->setCommentTaskType(7);
    QCOMPARE(m_talker->getHash(), QString());
}

void TestWebFrameTalker::translationTables_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("method");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("expected");
    // The size of the whole table for that page kind, so a word added to or dropped from a table
    // must be followed here.
    QTest::addColumn<int>("entries");
    QTest::newRow("search word") << 0 << "translate" << "Search" << "DE:Search" << 52;
    // A key that starts with "#" stands for the page element with that id, and its text is the
    // whole phrase.
    QTest::newRow("element text") << 0 << "translate" << "#nosuitable" << "DE:No suitable results? Click here for more searches." << 52;
    // A word outside the kind's table gives an empty text and not the word itself.
    QTest::newRow("not a favourites word") << 2 << "translate" << "Search" << "" << 5;
    QTest::newRow("favourites word") << 2 << "translate" << "Movie" << "DE:Movie" << 5;
    QTest::newRow("comment word") << 1 << "translate" << "Already made a comment" << "DE:Already made a comment" << 14;
    QTest::newRow("offline phrase everywhere") << 1 << "translate" << "Unable to connect to server" << "DE:Unable to connect to server" << 14;
    // The method name must match exactly, including its case.
    QTest::newRow("method name case") << 0 << "Translate" << "Search" << "" << 52;
    QTest::newRow("other method") << 0 << "submit" << "Search" << "" << 52;
    QTest::newRow("unknown kind") << 5 << "translate" << "Search" << "" << 0;
}

void TestWebFrameTalker::translationTables()
{
    QFETCH(int, kind);
    QFETCH(QString, method);
    QFETCH(QString, word);
    QFETCH(QString, expected);
    QFETCH(int, entries);
    MarkingTranslator translator;
    // Installed before the bridge is built, so the words carry the mark however early they are
    // looked up.
    QCoreApplication::installTranslator(&translator);
    // A second bridge beside m_talker, of the kind under test. It lives on the stack, so it gets
    // no owner.
    EkWebFrameTalker talker(nullptr, m_view->page(), &m_doc, &m_host, kind);
    m_view->setHtml(QStringLiteral("<html></html>"), QUrl(QStringLiteral("qrc:/test/own.html")));
    // Before it is attached the bridge answers with an empty text, which would make the rows that
    // expect one pass without testing the tables.
    QVERIFY(TestUtil::waitFor([&] { return talker.isAttached(); }));
    QCOMPARE(talker.universeMethod(method, word), expected);
    QCOMPARE(talker.translations().size(), entries);
    QCoreApplication::removeTranslator(&translator);
}

void TestWebFrameTalker::languageChangeTranslatesOpenPages()
{
    loadSearchPage();
    const QString button = QStringLiteral("document.querySelector('#search_tab_0 button').textContent");
    // The page starts with the source words, so the mark seen later can only come from
    // translateAll() and not from loading.
    QCOMPARE(runJs(m_view->page(), button).toString(), QStringLiteral("Search"));
    MarkingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    m_talker->translateAll();
    QVERIFY(waitForJs(m_view->page(), button + QStringLiteral(" === 'DE:Search'")));
    // Besides the button, an element addressed by its id must change too, since both sorts of key
    // are in the table.
    QVERIFY(waitForJs(m_view->page(), QStringLiteral("$('#nosuitable').text() === 'DE:No suitable results? Click here for more searches.'")));
    QCoreApplication::removeTranslator(&translator);
}

void TestWebFrameTalker::offlinePageTranslated()
{
    MarkingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    EkWebFrameTalker favorites(nullptr, m_view->page(), &m_doc, &m_host, EkWebFrameTalker::FavoritesPage);
    // Leaves the favourites bridge alone on the page, so the translated phrase must come through
    // it. The pointer is cleared because the view is still alive and cleanup() follows.
    delete m_talker;
    m_talker = nullptr;
    QFile page(QStringLiteral(":/web/views/offline.html"));
    QVERIFY(page.open(QIODevice::ReadOnly));
    // The base address makes this an own page, which gets the bridge, and lets its relative image
    // link resolve.
    m_view->setHtml(QString::fromUtf8(page.readAll()), QUrl(QStringLiteral("qrc:/web/views/")));
    QVERIFY(waitForJs(m_view->page(), QStringLiteral("(document.getElementById('info') || {}).textContent === 'DE:Unable to connect to server'")));
    // naturalWidth stays 0 until the image has been loaded and decoded, so this proves that the
    // link was resolved.
    QVERIFY(waitForJs(m_view->page(), QStringLiteral("(document.querySelector('img') || {}).naturalWidth > 0")));
    QCoreApplication::removeTranslator(&translator);
}

void TestWebFrameTalker::popupsAreCountedAndCapped()
{
    // Finds popups among the visible top-level windows, independently of WebView's own counter, so
    // the two can be checked against each other.
    const auto popups = [] {
        QList<WebView *> found;
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *view = qobject_cast<WebView *>(widget);
            if (view && view->isPopup() && view->isVisible())
                found.append(view);
        }
        return found;
    };
    // The counter is shared by all views, so the test first makes sure that no popup is left from
    // earlier ones.
    const int before = WebView::popupWindowCount();
    QCOMPARE(before, 0);
    m_view->setHtml(QStringLiteral("<html><body>opener</body></html>"), QUrl(QStringLiteral("qrc:/test/own.html")));
    QVERIFY(waitForJs(m_view->page(), QStringLiteral("document.body.textContent === 'opener'")));
    // Two different names are needed, because window.open() with a name already in use goes to the
    // existing window.
    runJs(m_view->page(), QStringLiteral("window.open('about:blank', 'one'); window.open('about:blank', 'two');"));
    QVERIFY(TestUtil::waitFor([] { return WebView::popupWindowCount() == 2; }));
    QCOMPARE(popups().size(), 2);

    // A QPointer turns null when its object is deleted, so the wait below proves that the popup is
    // destroyed and not merely hidden.
    QPointer<WebView> closing = popups().first();
    runJs(closing->page(), QStringLiteral("window.close();"));
    QVERIFY(TestUtil::waitFor([&] { return closing.isNull(); }));
    QCOMPARE(WebView::popupWindowCount(), 1);

    // One popup is still open. Twenty more requests, each with a name of its own, must bring the
    // count up to the cap.
    runJs(m_view->page(), QStringLiteral("for (var i = 0; i < 20; ++i) window.open('about:blank', 'w' + i);"));
    QVERIFY(TestUtil::waitFor([] { return WebView::popupWindowCount() == WebView::kMaxPopupWindows; }));
    // Popups beyond the cap would appear only after the count had first reached it, so it is read
    // again after a pause.
    QTest::qWait(300);
    QCOMPARE(WebView::popupWindowCount(), WebView::kMaxPopupWindows);
    QCOMPARE(popups().size(), WebView::kMaxPopupWindows);

    // An embedded view is never deleted by a close and never counts.
    QPointer<WebView> embedded = new WebView(nullptr, &m_host, false);
    embedded->show();
    embedded->close();
    // Carries out pending deleteLater() calls at once. Had close() scheduled one, the pointer
    // checked next would be null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(embedded);
    QCOMPARE(WebView::popupWindowCount(), WebView::kMaxPopupWindows);
    delete embedded;
    // popups() returns a list of its own, so closing a window does not disturb the loop.
    for (WebView *popup : popups())
        popup->close();
    QVERIFY(TestUtil::waitFor([] { return WebView::popupWindowCount() == 0; }));
}

void TestWebFrameTalker::unsupportedContent()
{
    // The engine cannot display this content type, so going to the address becomes a download. The
    // text file below is displayed in the page.
    m_server.setResource(QStringLiteral("/setup.bin"), served(QByteArray(4096, 'x'), "application/octet-stream"));
    m_server.setResource(QStringLiteral("/notes.txt"), served("plain words", "text/plain"));
    m_server.setResource(QStringLiteral("/foreign.html"), served("<html><body>foreign</body></html>", "text/html"));
    const QString binary = m_server.url(QStringLiteral("/setup.bin")).toString();

    // The program's own page going to another origin's file: proposed to the user, since the page
    // cannot vouch for what another origin serves (own files: downloadsOfOwnPagesAsk).
    m_view->setHtml(QStringLiteral("<html><body>own</body></html>"), QUrl(QStringLiteral("qrc:/test/own.html")));
    QVERIFY(waitForJs(m_view->page(), QStringLiteral("!!document.body && document.body.textContent === 'own'")));
    runJs(m_view->page(), QStringLiteral("window.location.href = '%1';").arg(binary));
    QVERIFY(TestUtil::waitFor([&] { return !m_host.confirmed.isEmpty(); }));
    QCOMPARE(m_host.confirmed, QStringList{binary});
    QCOMPARE(m_host.activations, 0);
    QVERIFY(m_host.files.isEmpty());
    // The page stayed, and so does its bridge.
    QCOMPARE(m_view->url(), QUrl(QStringLiteral("qrc:/test/own.html")));
    QVERIFY(TestUtil::waitFor([&] { return m_talker->isAttached(); }));
    // The answer comes after the script has ended, so one poll asks and a later one sees 138.
    // Keeping the earlier value stops a new poll from wiping it.
    QVERIFY(waitForJs(m_view->page(), QStringLiteral("window.answered = window.answered || 0;"
                                                     " webFrameTalker.getDorvuVersion(function (v) { window.answered = v; });"
                                                     " window.answered === 138")));

    // Plain text is shown, not downloaded.
    runJs(m_view->page(), QStringLiteral("window.location.href = '%1';").arg(m_server.url(QStringLiteral("/notes.txt")).toString()));
    QVERIFY(waitForJs(m_view->page(), QStringLiteral("!!document.body && document.body.textContent.indexOf('plain words') >= 0")));
    // Still only the binary from before: showing the text file proposed nothing to the user.
    QCOMPARE(m_host.confirmed.size(), 1);

    // Another origin's page only proposes the file to the user.
    m_view->load(m_server.url(QStringLiteral("/foreign.html")));
    QVERIFY(waitForJs(m_view->page(), QStringLiteral("!!document.body && document.body.textContent === 'foreign'")));
    runJs(m_view->page(), QStringLiteral("window.location.href = '%1';").arg(binary));
    QVERIFY(TestUtil::waitFor([&] { return m_host.confirmed.size() == 2; }));
    QCOMPARE(m_host.confirmed, (QStringList{binary, binary}));
    QVERIFY(m_host.files.isEmpty());
}

void TestWebFrameTalker::downloadsOfOwnPagesAsk_data()
{
    // An own page (on the maker's https origin "O", or among the resources) and what it holds or
    // does; "F" is another origin. A frame tells its parent once it has loaded.
    QTest::addColumn<bool>("onHome");
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("file");
    // True when the file is added at once, false when it is only proposed to the user.
    QTest::addColumn<bool>("own");
    QTest::newRow("own file by the page's link") << true << "<a id=\"l\" href=\"O/own.bin\">own</a>"
                                                 << "document.getElementById('l').click();" << "O/own.bin" << true;
    // The frame moves by itself as it loads, so no action is needed. Frame and file both belong to
    // the home, which keeps the user from being asked.
    QTest::newRow("own frame goes to an own file") << true << "<iframe src=\"O/go.html\"></iframe>" << ""
                                                   << "O/own.bin" << true;
    QTest::newRow("page goes to a foreign file") << false << "" << "window.location.href = 'F/setup.bin';"
                                                 << "F/setup.bin" << false;
    QTest::newRow("page's link to a foreign file") << true << "<a id=\"l\" href=\"F/setup.bin\">x</a>"
                                                   << "document.getElementById('l').click();" << "F/setup.bin" << false;
    QTest::newRow("foreign frame goes to a file") << false << "<iframe src=\"F/go.html\"></iframe>" << ""
                                                  << "F/setup.bin" << false;
    // This frame clicks a link with a "download" attribute, another way to start a download than
    // changing the address.
    QTest::newRow("foreign frame's download link") << false << "<iframe src=\"F/link.html\"></iframe>" << ""
                                                   << "F/setup.bin" << false;
    // The file lies on the home server, but a foreign frame asked for it, so the file's origin
    // alone does not decide.
    QTest::newRow("foreign frame goes to an own file") << true << "<iframe src=\"F/goown.html\"></iframe>" << ""
                                                       << "O/own.bin" << false;
    // The own page clicks a link to an own file, and the mere presence of a foreign frame is
    // enough to make the user be asked.
    QTest::newRow("own file beside a foreign frame")
        << true << "<iframe src=\"F/idle.html\"></iframe><a id=\"l\" href=\"O/own.bin\">own</a>"
        << "document.getElementById('l').click();" << "O/own.bin" << false;
}

void TestWebFrameTalker::downloadsOfOwnPagesAsk()
{
    QFETCH(bool, onHome);
    QFETCH(QString, body);
    QFETCH(QString, action);
    QFETCH(QString, file);
    QFETCH(bool, own);
    TestHttpServer home(true);
    QVERIFY(home.start());
    // The slash is cut off because paths are appended with their own: "O/own.bin" becomes the home
    // address followed by "/own.bin".
    m_doc.homeUrl = home.url(QString()).toString(QUrl::StripTrailingSlash);
    // RecordingHost judges the page by its own copy of the home, so both must move together.
    m_host.home = m_doc.homeUrl;
    // The maker's certificate is one the engine cannot check here.
    connect(m_view->page(), &QWebEnginePage::certificateError, m_view.get(),
            [](QWebEngineCertificateError error) { error.acceptCertificate(); });
    const QString foreign = m_server.url(QString()).toString(QUrl::StripTrailingSlash);
    // Turns the row's shorthand into real addresses. The ports are known only once the servers
    // run, so the rows cannot hold them.
    const auto place = [&](QString text) {
        return text.replace(QLatin1String("O/"), m_doc.homeUrl + QLatin1Char('/'))
            .replace(QLatin1String("F/"), foreign + QLatin1Char('/'));
    };
    const QByteArray tell = "<script>parent.postMessage('loaded', '*');</script>";
    // Both servers offer the same paths, so a different outcome can come only from the origin and
    // not from the content.
    for (TestHttpServer *server : {&home, &m_server}) {
        server->setResource(QStringLiteral("/own.bin"), served(QByteArray(2048, 'o'), "application/octet-stream"));
        server->setResource(QStringLiteral("/setup.bin"), served(QByteArray(4096, 'x'), "application/octet-stream"));
        server->setResource(QStringLiteral("/idle.html"), served("<html><body>idle" + tell + "</body></html>", "text/html"));
        // On the home server the frame goes to own.bin, on the other to setup.bin, in each case at
        // its own origin.
        server->setResource(QStringLiteral("/go.html"),
                            served("<html><body><script>window.location.href = '/" + QByteArray(server == &home ? "own" : "setup")
                                       + ".bin';</script></body></html>",
                                   "text/html"));
        // Points to the home's file on both servers, so the foreign copy crosses origins.
        server->setResource(QStringLiteral("/goown.html"),
                            served("<html><body><script>window.location.href = '" + place(QStringLiteral("O/own.bin")).toUtf8()
                                       + "';</script></body></html>",
                                   "text/html"));
        server->setResource(QStringLiteral("/link.html"),
                            served("<html><body><a id=\"a\" download=\"x.bin\" href=\"/setup.bin\">x</a>"
                                   "<script>document.getElementById('a').click();</script></body></html>",
                                   "text/html"));
    }
    body = place(body);
    action = place(action);
    file = place(file);

    // setHtml() gives the page this address as its origin without asking the server for it.
    const QUrl page = onHome ? home.url(QStringLiteral("/own.html")) : QUrl(QStringLiteral("qrc:/test/own.html"));
    m_view->setHtml(QStringLiteral("<html><body><script>window.addEventListener('message', function (e) {"
                                   " window.frameLoaded = true; });</script>%1<script>window.ownPage = true;</script>"
                                   "</body></html>")
                        .arg(body),
                    page);
    // The flag is set by the last script in the body, so the link that the action clicks is in
    // place by then.
    QVERIFY(waitForJs(m_view->page(), QStringLiteral("window.ownPage === true")));
    // The foreign frame must be there before the click, or the row would only repeat that of a
    // page without frames.
    if (body.contains(QLatin1String("idle.html")))
        QVERIFY(waitForJs(m_view->page(), QStringLiteral("window.frameLoaded === true")));
    if (!action.isEmpty())
        runJs(m_view->page(), action);
    // Waits for either list, so a file that lands in the wrong one fails at once in the checks
    // below and not by timeout.
    QVERIFY(TestUtil::waitFor([&] { return !m_host.files.isEmpty() || !m_host.confirmed.isEmpty(); }, 30000));
    if (own) {
        // The engine's own download brings no file name, unlike a downloadFile() call, which fills
        // in "video.flv".
        QCOMPARE(m_host.files, (QList<FileRequest>{{file, QString(), 0}}));
        QVERIFY(m_host.confirmed.isEmpty());
        QCOMPARE(m_host.activations, 1);
    } else {
        // Proposed to the user, as another page's request is.
        QCOMPARE(m_host.confirmed, QStringList{file});
        QVERIFY(m_host.files.isEmpty());
        QCOMPARE(m_host.activations, 0);
    }
    // The page stays where it was.
    QCOMPARE(m_view->url(), page);
}

DORVU_TEST_WIDGETS_MAIN(TestWebFrameTalker)
#include "tst_webframetalker.moc"
