/*
 * Runs EkQuickUrlDownloader against local HTTP and HTTPS servers and checks the signals it emits,
 * the file it leaves and the requests the server saw. initTestCase() sets up the shared resources,
 * most transfers go through run(), which turns the signals into an Outcome, and target paths come
 * mainly from freshPath() so that tests do not meet each other's files. File contents are
 * generated from a seed and a size, so a download is checked by generating the same bytes again.
 * Tests that stop a transfer or expect an immediate error watch the signals themselves.
 */
#include "tests/support/dorvutest.h"
#include "core/base/ekquickurldownloader.h"
#include "tests/support/testhttpserver.h"
#include "tests/support/testsandbox.h"
#include "tests/support/testutil.h"

#include <climits>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QSslCertificate>
#include <QSslConfiguration>

// Outcome of one transfer, gathered from the downloader's signals.
struct Outcome
{
    // What start() returned; false means that the transfer never began.
    bool started = false;
    // True only if exactly one result signal came, be it success or failure.
    bool done = false;
    bool success = false;
    // Text of the first error signal, empty if there was none.
    QString error;
    // One entry per progress signal: the number given to the constructor, the bytes read so far
    // and the total, which is -1 while unknown.
    QList<QList<QVariant>> progress;
};

class TestQuickUrlDownloader : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void transfers_data();
    void transfers();
    void hugeContentLengthIsRead();
    void sizeLimit_data();
    void sizeLimit();
    void unknownSizeReportsMinusOne();
    void folderCreatedOnlyWhenAsked();
    void existingFileIsReplaced();
    void stopIsQuietAndKeepsPartialFile();
    void stopWhenIdleDoesNothing();
    void httpsUntrustedCertificateFails();
    void httpsTrustedCertificateSucceeds();

private:
    Outcome run(EkQuickUrlDownloader &downloader, const QString &url, const QString &path, bool createFolder = false);
    QString freshPath(const QString &name);

    TestHttpServer m_server;
    // Uses TLS. The https tests start it themselves, as initTestCase() only starts the plain
    // server.
    TestHttpServer m_https{true};
    QString m_dir;
    int m_fileCount = 0;
};

// Size of the generated bodies, which mostly use seed 7; fileMatchesGenerated() must be given the
// same pair.
static constexpr qint64 kFileSize = 300000;

// The server has to run before the resources are set up, because the absolute redirect targets
// contain its address.
void TestQuickUrlDownloader::initTestCase()
{
    QVERIFY(m_server.start());
    m_dir = TestSandbox::instance()->makeDir(QStringLiteral("downloads"));

    m_server.setGenerated(QStringLiteral("/file"), kFileSize, 7);
    const QByteArray absolute = m_server.url(QStringLiteral("/file")).toEncoded();
    auto redirect = [this](const QString &path, const QByteArray &location) {
        TestHttpServer::Resource r;
        r.redirectTo = location;
        m_server.setResource(path, r);
    };
    redirect(QStringLiteral("/r1"), absolute);
    redirect(QStringLiteral("/r2"), m_server.url(QStringLiteral("/r1")).toEncoded());
    // The redirects form a chain: "/r3" leads to "/r2", then "/r1", then "/file". So "/r1" takes
    // one hop, "/r2" two and "/r3" three.
    redirect(QStringLiteral("/r3"), m_server.url(QStringLiteral("/r2")).toEncoded());
    // Relative to "/dir/", this resolves to "/file".
    redirect(QStringLiteral("/dir/relative"), "../file");
    redirect(QStringLiteral("/rooted"), "/file");
    redirect(QStringLiteral("/to-local-file"), "file:///etc/hostname");
    redirect(QStringLiteral("/to-ftp"), "ftp://127.0.0.1/file");
    redirect(QStringLiteral("/loop"), "/loop");
    TestHttpServer::Resource see303;
    see303.redirectTo = absolute;
    see303.redirectStatus = 303;
    m_server.setResource(QStringLiteral("/r303"), see303);

    TestHttpServer::Resource cut;
    cut.size = kFileSize;
    cut.seed = 7;
    // The connection ends after 100000 of 300000 bytes, so the body is too short.
    cut.closeAfterBytes = 100000;
    m_server.setResource(QStringLiteral("/cut"), cut);

    TestHttpServer::Resource stream;
    stream.size = kFileSize;
    stream.seed = 7;
    // Without a length, the close of the connection is the only sign that the body is complete.
    stream.sendContentLength = false;
    m_server.setResource(QStringLiteral("/stream"), stream);

    TestHttpServer::Resource failing;
    failing.size = kFileSize;
    // Far more failures than the tests make requests, so a retry would not get through either.
    failing.failTimes = 1000;
    failing.failStatus = 500;
    m_server.setResource(QStringLiteral("/error500"), failing);
}

void TestQuickUrlDownloader::cleanupTestCase()
{
    m_server.stop();
    m_https.stop();
}

// The counter goes up before use, giving "1-out.bin", then "2-again.bin", so no path is handed out
// twice.
QString TestQuickUrlDownloader::freshPath(const QString &name)
{
    return m_dir + QLatin1Char('/') + QString::number(++m_fileCount) + QLatin1Char('-') + name;
}

// Returns after one result or 20 seconds; on a timeout, done stays false. The spies are attached
// before start(), because start() can report an error before it returns.
Outcome TestQuickUrlDownloader::run(EkQuickUrlDownloader &downloader, const QString &url, const QString &path,
                                    bool createFolder)
{
    Outcome outcome;
    QSignalSpy done(&downloader, &EkQuickUrlDownloader::fileDownloadedToDisk);
    QSignalSpy failed(&downloader, &EkQuickUrlDownloader::errorMessageSignal);
    QSignalSpy progress(&downloader, &EkQuickUrlDownloader::fileDownloadedProgress);
    outcome.started = downloader.start(url, path, createFolder);
    outcome.done = TestUtil::waitFor([&] { return done.count() + failed.count() > 0; }, 20000);
    // Nothing more may follow the one result.
    QTest::qWait(50);
    // A second result, or none, makes the outcome count as not done.
    if (done.count() + failed.count() != 1)
        outcome.done = false;
    outcome.success = done.count() == 1;
    if (!failed.isEmpty())
        outcome.error = failed.first().first().toString();
    // Copies the recorded signals out of the spy, which ends with this function.
    outcome.progress = progress;
    return outcome;
}

void TestQuickUrlDownloader::transfers_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("success");
    QTest::addColumn<int>("fileRequests"); // how often "/file" was asked for

    QTest::newRow("plain") << "/file" << true << 1;
    QTest::newRow("one redirect") << "/r1" << true << 1;
    QTest::newRow("two redirects") << "/r2" << true << 1;
    QTest::newRow("303 redirect") << "/r303" << true << 1;
    // Two redirects are followed and the third is refused, so "/file" is never asked for.
    QTest::newRow("third redirect fails") << "/r3" << false << 0;
    QTest::newRow("redirect loop fails") << "/loop" << false << 0;
    QTest::newRow("relative location") << "/dir/relative" << true << 1;
    QTest::newRow("rooted location") << "/rooted" << true << 1;
    // A redirect may not lead out of HTTP to a local file; the next row checks the same for FTP.
    QTest::newRow("redirect to file: refused") << "/to-local-file" << false << 0;
    QTest::newRow("redirect to ftp: refused") << "/to-ftp" << false << 0;
    QTest::newRow("404") << "/missing" << false << 0;
    QTest::newRow("500") << "/error500" << false << 0;
    QTest::newRow("closed mid-body") << "/cut" << false << 0;
    // Succeeds with no request for "/file", since "/stream" delivers the body itself.
    QTest::newRow("no length, ends at close") << "/stream" << true << 0;
}

void TestQuickUrlDownloader::transfers()
{
    QFETCH(QString, path);
    QFETCH(bool, success);
    QFETCH(int, fileRequests);

    m_server.clearLog();
    EkQuickUrlDownloader downloader(nullptr, 42);
    const QString target = freshPath(QStringLiteral("out.bin"));
    const Outcome outcome = run(downloader, m_server.url(path).toString(), target);
    QVERIFY(outcome.started);
    QVERIFY2(outcome.done, "exactly one result signal");
    QCOMPARE(outcome.success, success);
    QVERIFY(downloader.isFinished());
    QCOMPARE(m_server.requestCount(QStringLiteral("/file")), fileRequests);
    if (success) {
        // Only the final answer's body: redirect bodies stay out.
        QVERIFY(TestUtil::fileMatchesGenerated(target, 7, kFileSize));
        QVERIFY(!outcome.progress.isEmpty());
        const QList<QVariant> last = outcome.progress.last();
        // The number passed to the constructor comes back in the signal, which lets an owner tell
        // several downloaders apart.
        QCOMPARE(last.at(0).toInt(), 42);
        QCOMPARE(last.at(1).toLongLong(), kFileSize);
        QCOMPARE(downloader.bytesRead(), kFileSize);
    } else {
        // HTTP errors, refused redirects and short bodies all give this same text.
        QCOMPARE(outcome.error, QStringLiteral("Request failed"));
        QVERIFY2(!QFile::exists(target), "a failed transfer leaves no file that could pass for complete");
    }
    // The object is reusable after any outcome.
    const QString again = freshPath(QStringLiteral("again.bin"));
    // "/r2" uses up both permitted redirects, so a redirect count left over from the first
    // transfer would make this one fail.
    const Outcome second = run(downloader, m_server.url(QStringLiteral("/r2")).toString(), again);
    QVERIFY(second.success);
    QVERIFY(TestUtil::fileMatchesGenerated(again, 7, kFileSize));
}

void TestQuickUrlDownloader::hugeContentLengthIsRead()
{
    // The server announces 5 GiB and drops the connection early: the size must be read whole
    // (not cut to 32 bits) and the short body must fail.
    const qint64 fiveGiB = 5LL << 30;
    TestHttpServer::Resource r;
    r.size = 200000;
    // The header announces 5368709120 bytes, while the connection is closed after 150000. Cut to
    // 32 bits, the size would read 1073741824.
    r.claimedLength = fiveGiB;
    r.closeAfterBytes = 150000;
    m_server.setResource(QStringLiteral("/huge"), r);

    EkQuickUrlDownloader downloader(nullptr, 1);
    const QString target = freshPath(QStringLiteral("huge.bin"));
    const Outcome outcome = run(downloader, m_server.url(QStringLiteral("/huge")).toString(), target);
    QVERIFY(outcome.done);
    QVERIFY(!outcome.success);
    QCOMPARE(downloader.totalBytes(), fiveGiB);
    QVERIFY(!outcome.progress.isEmpty());
    // The signal carries the total as an int, so a larger size is held at INT_MAX; totalBytes()
    // keeps the full value.
    QCOMPARE(outcome.progress.last().at(2).toInt(), INT_MAX);
    QVERIFY(!QFile::exists(target));
}

void TestQuickUrlDownloader::sizeLimit_data()
{
    QTest::addColumn<bool>("announced");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("success");
    const qint64 limit = 100000;
    QTest::newRow("announced, at the limit") << true << limit << true;
    QTest::newRow("unannounced, at the limit") << false << limit << true;
    // The limit is inclusive: 100000 bytes pass and 100001 fail.
    QTest::newRow("announced, one byte over") << true << limit + 1 << false;
    QTest::newRow("announced, far over") << true << qint64(200) * 1024 * 1024 << false;
    // Without an announced size, the limit can only take effect by counting the bytes as they
    // arrive.
    QTest::newRow("unannounced, far over") << false << qint64(200) * 1024 * 1024 << false;
}

void TestQuickUrlDownloader::sizeLimit()
{
    QFETCH(bool, announced);
    QFETCH(qint64, size);
    QFETCH(bool, success);
    TestHttpServer::Resource r;
    r.size = size;
    r.seed = 3;
    r.sendContentLength = announced;
    // Each row gets a path of its own, such as "/limited-1-100001", so no row replaces another's
    // resource.
    const QString path = QStringLiteral("/limited-%1-%2").arg(announced).arg(size);
    m_server.setResource(path, r);
    // The server's counter runs on across tests, hence the difference. The row one byte over is
    // exempt from the final check, because so small a body may be sent in full before the client
    // cuts it off.
    const qint64 sentBefore = m_server.bodyBytesSent();

    EkQuickUrlDownloader downloader(nullptr, 9);
    downloader.setMaxBytes(100000);
    const QString target = freshPath(QStringLiteral("limited.bin"));
    const Outcome outcome = run(downloader, m_server.url(path).toString(), target);
    QVERIFY(outcome.done);
    QCOMPARE(outcome.success, success);
    if (success) {
        QVERIFY(TestUtil::fileMatchesGenerated(target, 3, size));
        return;
    }
    QCOMPARE(outcome.error, QStringLiteral("Request failed"));
    QVERIFY(!QFile::exists(target));
    // Cut off while arriving: the server never got to send the whole answer.
    QVERIFY2(m_server.bodyBytesSent() - sentBefore < size || size < 1000000,
             qPrintable(QString::number(m_server.bodyBytesSent() - sentBefore)));
}

void TestQuickUrlDownloader::unknownSizeReportsMinusOne()
{
    EkQuickUrlDownloader downloader(nullptr, 3);
    const Outcome outcome = run(downloader, m_server.url(QStringLiteral("/stream")).toString(),
                                freshPath(QStringLiteral("stream.bin")));
    QVERIFY(outcome.success);
    QVERIFY(!outcome.progress.isEmpty());
    // The total stays unknown in each report, even the last, and also after the transfer has
    // ended.
    for (const QList<QVariant> &p : outcome.progress)
        QCOMPARE(p.at(2).toInt(), -1);
    QCOMPARE(downloader.totalBytes(), -1);
}

void TestQuickUrlDownloader::folderCreatedOnlyWhenAsked()
{
    const QString url = m_server.url(QStringLiteral("/file")).toString();
    const QString target = m_dir + QStringLiteral("/missing/deeper/out.bin");

    EkQuickUrlDownloader downloader(nullptr, 5);
    QSignalSpy failed(&downloader, &EkQuickUrlDownloader::errorMessageSignal);
    // The file is opened within start(), so both the false result and the error signal are there
    // without running the event loop.
    QVERIFY(!downloader.start(url, target, false));
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.first().first().toString(), QStringLiteral("Failed to open file"));
    QVERIFY(downloader.isFinished());

    // The same object is used again after its failed start, and now creates both missing folder
    // levels.
    const Outcome outcome = run(downloader, url, target, true);
    QVERIFY(outcome.success);
    QVERIFY(TestUtil::fileMatchesGenerated(target, 7, kFileSize));
}

void TestQuickUrlDownloader::existingFileIsReplaced()
{
    const QString target = freshPath(QStringLiteral("old.bin"));
    // The old file has 600000 bytes and the new body 10, so a file not emptied first would keep a
    // tail of old data.
    QVERIFY(TestUtil::writeGeneratedFile(target, 99, 2 * kFileSize));
    m_server.setBody(QStringLiteral("/small"), "small body");
    EkQuickUrlDownloader downloader(nullptr, 6);
    const Outcome outcome = run(downloader, m_server.url(QStringLiteral("/small")).toString(), target);
    QVERIFY(outcome.success);
    QFile file(target);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("small body"));
}

void TestQuickUrlDownloader::stopIsQuietAndKeepsPartialFile()
{
    TestHttpServer::Resource r;
    r.size = kFileSize;
    r.seed = 7;
    r.stallAfterBytes = 50000;
    // The server pauses for 5 seconds after 50000 bytes, which leaves time to stop while exactly
    // that much has arrived.
    r.stallMs = 5000;
    m_server.setResource(QStringLiteral("/stall"), r);

    EkQuickUrlDownloader downloader(nullptr, 8);
    QSignalSpy done(&downloader, &EkQuickUrlDownloader::fileDownloadedToDisk);
    QSignalSpy failed(&downloader, &EkQuickUrlDownloader::errorMessageSignal);
    const QString target = freshPath(QStringLiteral("stopped.bin"));
    QVERIFY(downloader.start(m_server.url(QStringLiteral("/stall")).toString(), target, false));
    QVERIFY(TestUtil::waitFor([&] { return downloader.bytesRead() >= 50000; }));
    downloader.stop();
    // stop() takes effect before it returns, with no need for the event loop.
    QVERIFY(downloader.isFinished());
    // Gives a late signal the chance to appear; a stop by the owner must report neither success
    // nor failure.
    QTest::qWait(200);
    QCOMPARE(done.count(), 0);
    QCOMPARE(failed.count(), 0);
    QVERIFY(QFile::exists(target));
    // The bytes received so far are all on disk, unlike after a failed transfer, which removes its
    // file.
    QCOMPARE(QFileInfo(target).size(), 50000);
}

void TestQuickUrlDownloader::stopWhenIdleDoesNothing()
{
    EkQuickUrlDownloader downloader(nullptr, 9);
    QSignalSpy failed(&downloader, &EkQuickUrlDownloader::errorMessageSignal);
    QVERIFY(downloader.isFinished());
    downloader.stop();
    QVERIFY(downloader.isFinished());
    QCOMPARE(failed.count(), 0);
}

void TestQuickUrlDownloader::httpsUntrustedCertificateFails()
{
    QVERIFY(m_https.start());
    m_https.setGenerated(QStringLiteral("/file"), kFileSize, 7);
    EkQuickUrlDownloader downloader(nullptr, 10);
    const QString target = freshPath(QStringLiteral("tls.bin"));
    const Outcome outcome = run(downloader, m_https.url(QStringLiteral("/file")).toString(), target);
    QVERIFY(outcome.done);
    QVERIFY(!outcome.success);
    QCOMPARE(outcome.error, QStringLiteral("Request failed"));
    // The handshake fails before a request is sent, so the server sees none.
    QCOMPARE(m_https.requestCount(QStringLiteral("/file")), 0);
    QVERIFY(!QFile::exists(target));
}

void TestQuickUrlDownloader::httpsTrustedCertificateSucceeds()
{
    // Started here too, so that the test also works when run alone.
    QVERIFY(m_https.start());
    m_https.setGenerated(QStringLiteral("/file"), kFileSize, 7);
    TestHttpServer::Resource r;
    // The redirect makes the downloader send a second request over TLS, to which the added trust
    // must apply as well.
    r.redirectTo = "/file";
    m_https.setResource(QStringLiteral("/r1"), r);

    const QSslConfiguration saved = QSslConfiguration::defaultConfiguration();
    QSslConfiguration trusting = saved;
    trusting.addCaCertificates(m_https.certificatePath());
    // The default configuration holds for the whole process, so it is set before the downloader
    // makes its first request.
    QSslConfiguration::setDefaultConfiguration(trusting);

    EkQuickUrlDownloader downloader(nullptr, 11);
    const QString target = freshPath(QStringLiteral("tls-ok.bin"));
    const Outcome outcome = run(downloader, m_https.url(QStringLiteral("/r1")).toString(), target);
    // Restored before the checks, since a failing one leaves the function at once and later
    // transfers would go on trusting this certificate.
    QSslConfiguration::setDefaultConfiguration(saved);
    QVERIFY(outcome.success);
    QVERIFY(TestUtil::fileMatchesGenerated(target, 7, kFileSize));
}

DORVU_TEST_GUILESS_MAIN(TestQuickUrlDownloader)
#include "tst_quickurldownloader.moc"
