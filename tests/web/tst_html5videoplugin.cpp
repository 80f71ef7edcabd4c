/*
 * Serves small HTML pages from a local server and checks which media address, extension and title
 * the html5video plug-in finds in them. Each data row holds a page and the expected answer;
 * resolvesPages() publishes the page, asks a fresh EkVideoPluginHost to resolve its address and
 * compares the record carried by the videoResolved signal. The server is started once in
 * initTestCase() and shared by the rows, which therefore use different paths.
 */
#include "tests/support/dorvutest.h"
#include "tests/support/testhttpserver.h"
#include "web/ekvideopluginhost.h"
#include "web/videoinformationplugin.h"

#include <QSignalSpy>

// The shipped plug-in for ordinary pages with an HTML5 video, run through the host on local pages.
class TestHtml5VideoPlugin : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void describesItself();
    void resolvesPages_data();
    void resolvesPages();

private:
    TestHttpServer m_server;
};

void TestHtml5VideoPlugin::initTestCase()
{
    QVERIFY(m_server.start());
}

void TestHtml5VideoPlugin::describesItself()
{
    VideoInformationPlugin plugin(nullptr, EkVideoPluginHost::scriptPath(QStringLiteral("html5video")));
    QVERIFY(plugin.isValid());
    QCOMPARE(plugin.ID(), QStringLiteral("html5video"));
    QCOMPARE(plugin.caption(), QStringLiteral("HTML5 video"));
    // Checks the PNG signature here and the closing IEND chunk below, so an icon that was cut
    // short fails as well. The lengths are given explicitly to compare exactly eight bytes.
    QVERIFY(plugin.icon().startsWith(QByteArray("\x89PNG\r\n\x1a\n", 8)));
    QVERIFY(plugin.icon().endsWith(QByteArray("IEND\xae\x42\x60\x82", 8)));
    QVERIFY(!plugin.hasSearch());
}

void TestHtml5VideoPlugin::resolvesPages_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("html");
    // Relative to the server's root; empty for the default record.
    QTest::addColumn<QString>("media");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QString>("title");

    // Attribute order and quote style differ between the two meta tags, og:title wins over the
    // title element, and the entity in it is decoded to a plain ampersand.
    QTest::newRow("og:video meta")
        << "/watch/og.html"
        << QByteArray("<html><head><title>Page title</title>\n"
                      "<meta property='og:title' content='A &amp; B'>\n"
                      "<meta content=\"/media/og.mp4?id=7\" property=\"og:video\" />\n"
                      "</head><body><p>text</p></body></html>")
        << "/media/og.mp4?id=7" << ".mp4" << "A & B";
    // Tag and attribute names in capitals and an unquoted value must be understood, the poster
    // must not be taken for the video, and runs of white space in the title shrink to one blank.
    QTest::newRow("video src")
        << "/videos/page.html"
        << QByteArray("<!DOCTYPE html><html><head><title>  Clip \n page </title></head><body>\n"
                      "<VIDEO controls SRC=clip.webm poster=\"p.jpg\"></VIDEO></body></html>")
        << "/videos/clip.webm" << ".webm" << "Clip page";
    // From /a/b/page.html, ../media/movie leads to /a/media/movie. That path has no suffix, so
    // .webm has to come from the type attribute, with its codecs part ignored. The first source
    // wins over the mp4 after it.
    QTest::newRow("source in a relative path")
        << "/a/b/page.html"
        << QByteArray("<html><body><video controls width=\"640\">\n"
                      "  <source src=\"../media/movie?id=3&amp;q=1\" type=\"video/webm; codecs=vp9\">\n"
                      "  <source src=\"../media/movie.mp4\" type=\"video/mp4\">\n"
                      "</video></body></html>")
        << "/a/media/movie?id=3&q=1" << ".webm" << "";
    // The secure address is chosen although the plain one stands earlier in the page, and both
    // kinds of meta tag go before the video element. The plain one also uses name instead of
    // property.
    QTest::newRow("secure_url first")
        << "/pref.html"
        << QByteArray("<meta name=\"og:video\" content=\"/plain.mp4\">"
                      "<meta property=\"og:video:secure_url\" content=\"/secure.mp4\">"
                      "<video src=\"/tag.mp4\"></video>")
        << "/secure.mp4" << ".mp4" << "";
    // The address resolves against the base element, not the page's own directory: v.ogv becomes
    // /cdn/files/v.ogv, not /with/v.ogv.
    QTest::newRow("base href")
        << "/with/base.html"
        << QByteArray("<head><base href=\"/cdn/files/\"></head><video src=\"v.ogv\"></video>")
        << "/cdn/files/v.ogv" << ".ogv" << "";
    // Four candidates are passed over before the last source is taken. Its dot segments vanish
    // from the path, and the extension is given in lower case while the address keeps its
    // capitals.
    QTest::newRow("comments, scripts and unusable addresses skipped")
        << "/skip.html"
        << QByteArray("<!-- <video src=\"/old.mp4\"></video> -->"
                      "<script>var s = '<video src=\"/script.mp4\">';</script>"
                      "<video src=\"javascript:alert(1)\"><source src=\"data:video/mp4;base64,AAAA\">"
                      "<source src=\"./real/./one.MP4\"></video>")
        << "/real/one.MP4" << ".mp4" << "";
    // The server's address is not part of the row: resolvesPages() puts host and port in place of
    // %HOST% before publishing the page.
    QTest::newRow("address relative to the scheme")
        << "/scheme.html"
        << QByteArray("<video src=\"//%HOST%/x/y.mp4\"></video>")
        << "/x/y.mp4" << ".mp4" << "";
    // An audio element and a source inside a picture must not count as video, so the default
    // record is expected.
    QTest::newRow("page without video")
        << "/plain.html"
        << QByteArray("<html><body><img src=\"x.png\"><audio src=\"a.mp3\"></audio>"
                      "<picture><source srcset=\"i.webp\"></picture></body></html>")
        << "" << "" << "";
    // An empty page is not published, so the server has nothing to offer under this path.
    QTest::newRow("page not found") << "/missing.html" << QByteArray() << "" << "" << "";
}

void TestHtml5VideoPlugin::resolvesPages()
{
    QFETCH(QString, path);
    QFETCH(QByteArray, html);
    QFETCH(QString, media);
    QFETCH(QString, extension);
    QFETCH(QString, title);
    const QByteArray host = "127.0.0.1:" + QByteArray::number(m_server.port());
    if (!html.isEmpty()) {
        TestHttpServer::Resource page;
        page.body = html.replace("%HOST%", host);
        page.contentType = "text/html; charset=utf-8";
        m_server.setResource(path, page);
    }

    EkVideoPluginHost host_;
    QSignalSpy spy(&host_, &EkVideoPluginHost::videoResolved);
    host_.resolve(QStringLiteral("html5video"), m_server.url(path).toString());
    // wait() counts only signals that arrive after it has begun, so the test relies on resolve()
    // answering from the event loop and not before it returns.
    QVERIFY(spy.wait(30000));
    // The record is the signal's fourth argument.
    const VideoDefinition answer = spy[0][3].value<VideoDefinition>();
    if (media.isEmpty()) {
        // A failed search must leave the whole record at its defaults, so the row's extension and
        // title are not compared separately.
        QCOMPARE(answer, VideoDefinition());
        return;
    }
    QCOMPARE(answer.URL, m_server.url(media).toString());
    QCOMPARE(answer.extension, extension);
    QCOMPARE(answer.title, title);
}

DORVU_TEST_GUILESS_MAIN(TestHtml5VideoPlugin)
#include "tst_html5videoplugin.moc"
