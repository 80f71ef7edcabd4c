/*
 * Starts local HTTP, nginx and FTP servers with known content and checks that what arrives is what
 * each was set up to send, misbehaviour included. Expected bodies are not stored:
 * TestUtil::generatedBytes computes them from a seed, an offset and a length, so a slice deep
 * inside a resource can be compared directly. HTTP requests mostly go through get(), which blocks
 * in a nested event loop and hands back a plain Reply; the redirect test sends its own request and
 * the FTP test uses libcurl. Servers are local to the test that starts them, while the network
 * access manager and its connection cache are shared.
 */
#include "tests/support/dorvutest.h"
#include "tests/support/ftpserver.h"
#include "tests/support/nginxserver.h"
#include "tests/support/testhttpserver.h"
#include "tests/support/testutil.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTcpSocket>

#include <curl/curl.h>

// The harness must itself be right, or every engine test built on it proves nothing.
class TestHarness : public QObject
{
    Q_OBJECT
private slots:
    void generatedContent();
    void serverBehaviours_data();
    void serverBehaviours();
    void failThenRecover();
    void redirect();
    void sizeChange();
    void throttle();
    void https();
    void nginxRanges();
    void ftp();

private:
    // Values copied out of a QNetworkReply, so they stay usable after it is deleted. A
    // contentLength of -1 means the header was missing, which keeps that case apart from a real
    // length of 0; a status of 0 means no HTTP status arrived.
    struct Reply
    {
        int status = 0;
        QByteArray body;
        QByteArray contentRange;
        qint64 contentLength = -1;
        QNetworkReply::NetworkError error = QNetworkReply::NoError;
    };
    Reply get(const QUrl &url, const QByteArray &range = QByteArray(), const QList<QSslCertificate> &ca = {});
    QNetworkAccessManager m_nam;
};

// Turns the asynchronous request into a blocking call by running a local event loop until the
// reply finishes. An empty range sends no Range header, and an empty ca list leaves the default
// trust settings in place.
TestHarness::Reply TestHarness::get(const QUrl &url, const QByteArray &range, const QList<QSslCertificate> &ca)
{
    QNetworkRequest request(url);
    // Redirects are not followed, so a 3xx answer reaches the caller with its own status.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    if (!range.isEmpty())
        request.setRawHeader("Range", range);
    // The given list replaces the default authorities instead of adding to them, so for this
    // request only certificates that chain to it are accepted.
    if (!ca.isEmpty()) {
        QSslConfiguration config = QSslConfiguration::defaultConfiguration();
        config.setCaCertificates(ca);
        request.setSslConfiguration(config);
    }
    QNetworkReply *reply = m_nam.get(request);
    QEventLoop loop;
    connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    Reply r;
    r.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    r.body = reply->readAll();
    r.contentRange = reply->rawHeader("Content-Range");
    // Read from the raw header, not from the body size: the two differ on purpose for resources
    // that promise more than they send.
    if (reply->hasRawHeader("Content-Length"))
        r.contentLength = reply->rawHeader("Content-Length").toLongLong();
    r.error = reply->error();
    reply->deleteLater();
    return r;
}

void TestHarness::generatedContent()
{
    const QByteArray whole = TestUtil::generatedBytes(7, 0, 1000);
    // The generator must be addressable by position: bytes 333 to 432 made on their own have to
    // equal the same stretch cut from the whole.
    QCOMPARE(TestUtil::generatedBytes(7, 333, 100), whole.mid(333, 100));
    QVERIFY(TestUtil::generatedBytes(8, 0, 1000) != whole);
    const QString path = TestSandbox::instance()->root() + QStringLiteral("/gen.bin");
    QVERIFY(TestUtil::writeGeneratedFile(path, 7, 3 << 20));
    QVERIFY(TestUtil::fileMatchesGenerated(path, 7, 3 << 20));
    // The wrong seed must be refused, otherwise a matcher that accepts any file would pass the
    // check above. 3 << 20 is 3145728 bytes, or 3 MiB.
    QVERIFY(!TestUtil::fileMatchesGenerated(path, 8, 3 << 20));
}

void TestHarness::serverBehaviours_data()
{
    // The first and length columns name the slice of the generated content expected as the body;
    // contentLength is what the header must claim, with -1 for no header. The two lengths are
    // separate because some rows make them disagree.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("range");
    QTest::addColumn<int>("status");
    QTest::addColumn<qint64>("first");
    QTest::addColumn<qint64>("length");
    QTest::addColumn<QByteArray>("contentRange");
    QTest::addColumn<qint64>("contentLength");
    QTest::newRow("whole") << "honest" << QByteArray() << 200 << 0ll << 100000ll << QByteArray() << 100000ll;
    QTest::newRow("range") << "honest" << QByteArray("bytes=10-19") << 206 << 10ll << 10ll << QByteArray("bytes 10-19/100000") << 10ll;
    QTest::newRow("open range") << "honest" << QByteArray("bytes=99990-") << 206 << 99990ll << 10ll << QByteArray("bytes 99990-99999/100000") << 10ll;
    QTest::newRow("range ignored") << "norange" << QByteArray("bytes=10-19") << 200 << 0ll << 100000ll << QByteArray() << 100000ll;
    // The body is still the ten bytes asked for, 10 to 19; only the header lies, moved by 5 to
    // 15-24.
    QTest::newRow("shifted range") << "shifted" << QByteArray("bytes=10-19") << 206 << 10ll << 10ll << QByteArray("bytes 15-24/100000") << 10ll;
    QTest::newRow("no length") << "nolength" << QByteArray() << 200 << 0ll << 100000ll << QByteArray() << -1ll;
    // 5 * 1024^3 = 5368709120 does not fit in 32 bits, so this row also shows that the length
    // survives as a 64-bit value. No body byte is sent.
    QTest::newRow("claimed 5 GiB") << "huge" << QByteArray() << 200 << 0ll << 0ll << QByteArray() << 5368709120ll;
    QTest::newRow("cut mid-body") << "cut" << QByteArray() << 200 << 0ll << 4096ll << QByteArray() << 100000ll;
    QTest::newRow("missing") << "nothere" << QByteArray() << 404 << 0ll << 0ll << QByteArray() << 9ll;
}

void TestHarness::serverBehaviours()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, range);
    QFETCH(int, status);
    QFETCH(qint64, first);
    QFETCH(qint64, length);
    QFETCH(QByteArray, contentRange);
    QFETCH(qint64, contentLength);

    TestHttpServer server;
    QVERIFY(server.start());
    // The base resource. The variants are copies with one property changed, so a failing row
    // points at that property. The exception is huge, which starts from the defaults because it
    // has no content.
    TestHttpServer::Resource r;
    r.size = 100000;
    r.seed = 3;
    server.setResource(QStringLiteral("/honest"), r);
    TestHttpServer::Resource norange = r;
    norange.honourRange = false;
    server.setResource(QStringLiteral("/norange"), norange);
    TestHttpServer::Resource shifted = r;
    shifted.contentRangeShift = 5;
    server.setResource(QStringLiteral("/shifted"), shifted);
    TestHttpServer::Resource nolength = r;
    nolength.sendContentLength = false;
    server.setResource(QStringLiteral("/nolength"), nolength);
    TestHttpServer::Resource huge;
    huge.size = 0;
    huge.claimedLength = 5368709120ll;
    huge.closeAfterBytes = 0;
    server.setResource(QStringLiteral("/huge"), huge);
    TestHttpServer::Resource cut = r;
    cut.closeAfterBytes = 4096;
    server.setResource(QStringLiteral("/cut"), cut);

    // For the "missing" row no resource of that name was registered, which is what brings the 404.
    const Reply reply = get(server.url(QLatin1Char('/') + name), range);
    QCOMPARE(reply.status, status);
    QCOMPARE(reply.contentRange, contentRange);
    QCOMPARE(reply.contentLength, contentLength);
    // A 404 body is the server's own text and not generated content, so only its length is
    // checked, through the header.
    if (status != 404)
        QCOMPARE(reply.body, TestUtil::generatedBytes(3, first, length));
    // At least one, not exactly one, so a request that the client sends again does not fail the
    // row.
    QVERIFY(server.requestCount(QLatin1Char('/') + name) >= 1);
    // Looked up in lower case. Rows that send no range expect an empty value here, which proves
    // that get() did not add the header.
    QCOMPARE(server.requests().first().headers.value("range"), range);
}

void TestHarness::failThenRecover()
{
    TestHttpServer server;
    QVERIFY(server.start());
    TestHttpServer::Resource r;
    r.body = "payload";
    // The failures are counted per request: the first two answers are 503 and the third is the
    // real 200 with its body.
    r.failTimes = 2;
    r.failStatus = 503;
    server.setResource(QStringLiteral("/f"), r);
    QCOMPARE(get(server.url(QStringLiteral("/f"))).status, 503);
    QCOMPARE(get(server.url(QStringLiteral("/f"))).status, 503);
    const Reply ok = get(server.url(QStringLiteral("/f")));
    QCOMPARE(ok.status, 200);
    QCOMPARE(ok.body, QByteArray("payload"));
}

void TestHarness::redirect()
{
    TestHttpServer server;
    QVERIFY(server.start());
    TestHttpServer::Resource r;
    r.redirectTo = "/target";
    r.redirectStatus = 301;
    server.setResource(QStringLiteral("/from"), r);
    QNetworkRequest request(server.url(QStringLiteral("/from")));
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    QNetworkReply *reply = m_nam.get(request);
    QVERIFY(TestUtil::waitFor([&] { return reply->isFinished(); }));
    QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 301);
    // The relative target must arrive exactly as configured, not resolved against the server's
    // address.
    QCOMPARE(reply->rawHeader("Location"), QByteArray("/target"));
    delete reply;
}

void TestHarness::sizeChange()
{
    TestHttpServer server;
    QVERIFY(server.start());
    TestHttpServer::Resource r;
    r.size = 1000;
    r.seed = 4;
    r.sizeChangesAfterRequests = 1;
    r.changedSize = 600;
    server.setResource(QStringLiteral("/s"), r);
    QCOMPARE(get(server.url(QStringLiteral("/s"))).body, TestUtil::generatedBytes(4, 0, 1000));
    // After one request the resource shrinks from 1000 to 600 bytes and its seed goes from 4 to 5,
    // so the content differs from the first byte range on and is not just a shortened copy.
    QCOMPARE(get(server.url(QStringLiteral("/s"))).body, TestUtil::generatedBytes(5, 0, 600));
}

void TestHarness::throttle()
{
    // A throttled reply still arrives whole; it is spread over time rather than sent at once.
    TestHttpServer server;
    QVERIFY(server.start());
    TestHttpServer::Resource r;
    r.size = 200000;
    r.throttleBytesPerSecond = 400000;
    server.setResource(QStringLiteral("/t"), r);
    QElapsedTimer clock;
    clock.start();
    const Reply reply = get(server.url(QStringLiteral("/t")));
    // No seed was set, so the expected bytes rely on the resource's default seed being 1.
    QCOMPARE(reply.body, TestUtil::generatedBytes(1, 0, 200000));
    // 200000 bytes at 400000 per second take about 500 ms; the limit of 350 ms leaves room for
    // coarse pacing while an unthrottled local transfer would normally end far sooner.
    QVERIFY2(clock.elapsed() >= 350, "throttle had no effect");
}

void TestHarness::https()
{
    TestHttpServer server(true);
    QVERIFY(server.start());
    server.setBody(QStringLiteral("/s"), "secret");
    const auto ca = QSslCertificate::fromPath(server.certificatePath());
    // Checked before the request because an empty list would make get() fall back to the default
    // authorities, and the next failure would then hide the real cause, an unreadable certificate.
    QCOMPARE(ca.size(), 1);
    const Reply trusted = get(server.url(QStringLiteral("/s")), QByteArray(), ca);
    QCOMPARE(trusted.error, QNetworkReply::NoError);
    QCOMPARE(trusted.body, QByteArray("secret"));
    // Untrusted: the self-signed certificate must fail.
    m_nam.clearConnectionCache();
    QVERIFY(get(server.url(QStringLiteral("/s"))).error != QNetworkReply::NoError);
}

void TestHarness::nginxRanges()
{
    DORVU_REQUIRE_FIXTURE(NginxServer::available(), "nginx");
    const QString root = TestSandbox::instance()->makeDir(QStringLiteral("www"));
    QVERIFY(TestUtil::writeGeneratedFile(root + QStringLiteral("/f.bin"), 9, 50000));
    NginxServer nginx;
    QVERIFY(nginx.start(root));
    const Reply reply = get(nginx.url(QStringLiteral("/f.bin")), "bytes=100-199");
    // Both ends of a byte range count, so 100-199 is 100 bytes starting at offset 100.
    QCOMPARE(reply.status, 206);
    QCOMPARE(reply.body, TestUtil::generatedBytes(9, 100, 100));
    nginx.stop();
    // Stopping must really free the port, so a later connection attempt has to fail.
    QVERIFY(!TestUtil::waitForPort(nginx.port(), 300));
}

// Write callback for libcurl, which may call it many times for one transfer, so the pieces are
// appended. Returning anything other than size * count would make libcurl abort the transfer.
static size_t collect(char *data, size_t size, size_t count, void *user)
{
    static_cast<QByteArray *>(user)->append(data, qsizetype(size * count));
    return size * count;
}

void TestHarness::ftp()
{
    DORVU_REQUIRE_FIXTURE(FtpServer::available(), "pyftpdlib");
    const QString root = TestSandbox::instance()->makeDir(QStringLiteral("ftproot"));
    QVERIFY(TestUtil::writeGeneratedFile(root + QStringLiteral("/f.bin"), 11, 30000));
    FtpServer ftp;
    QVERIFY(ftp.start(root, QStringLiteral("user"), QStringLiteral("pass")));
    CURL *curl = curl_easy_init();
    QByteArray body;
    // Kept in a named variable so that the pointer from constData() stays valid for the call
    // below.
    const QByteArray url = ftp.url(QStringLiteral("/f.bin")).toEncoded();
    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    curl_easy_setopt(curl, CURLOPT_RANGE, "1000-1999");
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
    const CURLcode code = curl_easy_perform(curl);
    curl_easy_cleanup(curl);
    // Checked only after the cleanup: a failing QCOMPARE returns from the function at once and
    // would otherwise leave the handle open.
    QCOMPARE(int(code), int(CURLE_OK));
    QCOMPARE(body, TestUtil::generatedBytes(11, 1000, 1000));
}

DORVU_TEST_GUILESS_MAIN(TestHarness)
#include "tst_harness.moc"
