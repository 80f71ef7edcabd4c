/*
 * Downloads generated files from HTTP, HTTPS, FTP and nginx test servers, some honest and some
 * faulty, directly or through proxies, and compares what lands on disk with the bytes the seed
 * produces. Most tests build a server, hand its URL to a TaskRun, adjust the engine or record, and
 * then call run(), which polls the task's counters until the download completes, fails for good or
 * runs out of time. Tests that must act in the middle of a transfer drive startRun and stopRun
 * themselves. The counters are read while a run goes on, since its end clears them. Settings have
 * to be in place before the run starts.
 */
#include "tests/support/dorvutest.h"

#include "core/engine/tasks/ekdownloadenginedoc.h"
#include "core/engine/ekdvudownloadtaskthread.h"
#include "core/engine/httpftp/ekdvuhttpftpdownloader.h"
#include "core/engine/httpftp/ekfilewriter.h"
#include "core/engine/tasks/ektasktype.h"
#include "tests/support/ftpserver.h"
#include "tests/support/nginxserver.h"
#include "tests/support/socks5server.h"
#include "tests/support/testhttpserver.h"
#include "tests/support/testsandbox.h"
#include "tests/support/testutil.h"

#include <memory>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QSet>
#include <QTest>

// Lets a Resource travel inside a QVariant, which addColumn and QFETCH need for the "resource"
// column. It has to stand before the first use of the type in either.
Q_DECLARE_METATYPE(TestHttpServer::Resource)

namespace {
// Being a qint64, it makes products such as 96 * MiB 64-bit arithmetic.
constexpr qint64 MiB = 1024 * 1024;

// Unscoped, and cast to int where it is stored in the "expected" column or compared, so no
// metatype or printing support is needed for it.
enum Outcome { Completed, Failed, TimedOut };

// Runs one task thread and plays the supervisor's part at a fast pace: completion when every
// byte is there, failure when failures reach the sources (or no connection for a while), and
// automatic restarts on one connection, as many as allowed.
struct TaskRun
{
    // Declared before the thread because the thread's record keeps a pointer to it: members are
    // destroyed in reverse order, so the engine outlives the thread.
    EkDownloadEngineDoc engine;
    EkDvuDownloadTaskThread thread;
    int restarts = 0;
    // Restarts after the first run, so a task gets up to maxRestarts + 1 runs: 0 means the first
    // failure is final, 3 means four runs.
    int maxRestarts = 3;
    // Both final values are copied from the record just before a run is stopped. They stay -1 if
    // no run has ended by itself, as when the first one times out.
    qint64 finalSize = -1;
    qint64 finalCompleted = -1;
    // Stays true once a poll has seen the change, even if a later restart clears the thread's own
    // flag.
    bool sawSizeChange = false;
    // Highest count seen at the polls, 20 ms apart or more; a peak between two polls can be
    // missed, so it serves for upper limits only.
    int maxActive = 0;
    // How the last run ended: the task's own failure text, and whether it was the harness that gave
    // up because no connection was left (rather than the connections failing).
    QString failureText;
    bool endedIdle = false;

    // Only fills in the engine and the record; nothing runs yet, so a test may still set a proxy,
    // a CA file, a referrer or maxRestarts. The connections asked for are on top of the first one:
    // 4 means up to five.
    TaskRun(const QString &url, const QString &savePath, int extraConnections, const QStringList &mirrors = {})
    {
        engine.setUserAgent(QStringLiteral("Dorvu/1.3.8"));
        engine.extraConnections = extraConnections;
        engine.stallTimeout = 2; // a stalled server fails its connection soon
        EkDownloadTaskDoc &r = thread.record;
        r.taskKind = url.startsWith(QLatin1String("ftp"), Qt::CaseInsensitive) ? EkTaskType::KindFtp : EkTaskType::KindHttp;
        r.engine = &engine;
        r.ownerThread = &thread;
        r.url = url;
        r.savePath = savePath;
        r.mirrorUrls = mirrors;
        // The main URL counts as a source too. run() ends a run at this many failures: one without
        // mirrors, three with two mirrors.
        r.sourceCount = int(mirrors.size()) + 1;
    }

    // A failing QVERIFY or QCOMPARE returns from the test at once, perhaps with the task still
    // running; stopping here ends it before the members go. After a finished run() this is a
    // second stop.
    ~TaskRun() { thread.stopRun(); }

    // The time limit covers all runs together, since the clock is not restarted with the task. On
    // Completed and Failed the last run has been stopped and its figures kept; on TimedOut the
    // figures are those of an earlier run or still -1.
    Outcome run(int timeoutMs = 60000)
    {
        EkDownloadTaskDoc &r = thread.record;
        thread.startRun();
        QElapsedTimer clock;
        clock.start();
        int idlePolls = 0;
        while (clock.elapsed() < timeoutMs) {
            // Waits while still processing this thread's events, which a plain sleep would hold
            // up.
            QTest::qWait(20);
            maxActive = qMax(maxActive, r.activeConnections.load());
            sawSizeChange = sawSizeChange || thread.sizeChanged();
            // The size test comes first because both numbers are 0 until the size is known, and 0
            // == 0 would pass for a complete download.
            if (r.size > 0 && r.completedSize == r.size) {
                // Read before stopRun, which clears the run's counts.
                finalSize = r.size;
                finalCompleted = r.completedSize;
                thread.stopRun();
                return Completed;
            }
            // Counts polls in a row without a connection; a single active one sets it back to 0.
            // The limit of 150 polls at 20 ms is about 3 seconds, enough to bridge the start of a
            // run or a short gap between connections.
            idlePolls = r.activeConnections == 0 ? idlePolls + 1 : 0;
            if (r.failureCount >= r.sourceCount || idlePolls > 150) {
                finalSize = r.size;
                finalCompleted = r.completedSize;
                // Tells the two ways out apart: with one source and failureCount 1 this is false,
                // with failureCount 0 after the idle polls it is true. Tests of a particular error
                // check it, so that a mere lack of connections does not pass for that error.
                endedIdle = r.failureCount < r.sourceCount;
                failureText = r.failureText.get();
                thread.stopRun();
                // Checked after the figures are saved and the run is stopped, so the last run's
                // state is what the caller sees.
                if (restarts >= maxRestarts)
                    return Failed;
                ++restarts;
                // Set while the task is stopped. As sourceCount is at least 1, -1 is below the
                // limit and the failures of the old run cannot end the new one at its first poll.
                r.failureCount = -1;
                idlePolls = 0;
                thread.startRun();
            }
        }
        // The final figures are not updated here; only the outcome tells that time ran out.
        thread.stopRun();
        return TimedOut;
    }
};

// Puts each name in a folder of its own: "file.bin" goes to out-file.bin/file.bin. The tests use
// different names, except that the rows of serverBehaviours share file.bin.
QString savePath(const QString &name)
{
    return TestSandbox::instance()->makeDir(QStringLiteral("out-") + name) + QLatin1Char('/') + name;
}

} // namespace

// Qt Test runs each private slot as a test, and one ending in _data first, to fill the table for
// the slot of the same name. Servers and tasks are local to each test; the environment, the count
// of large readers and the writers' byte count belong to the whole process.
class TestSegmentedDownload : public QObject
{
    Q_OBJECT

private slots:
    // Each faulty row starts from a fresh copy of the honest resource, so faults do not add up
    // from row to row. A row that expects Completed with 0 restarts demands that the very first
    // run recovers by itself; a higher number is the most restarts it may use.
    void serverBehaviours_data()
    {
        QTest::addColumn<TestHttpServer::Resource>("resource");
        QTest::addColumn<int>("extraConnections");
        QTest::addColumn<qint64>("mirrorSize");  // >= 0: one mirror of that size on the same server
        QTest::addColumn<int>("maxRestarts");
        QTest::addColumn<int>("expected");       // Outcome
        QTest::addColumn<int>("maxRequests");    // at most this many requests of the main URL (0: any)

        TestHttpServer::Resource honest;
        honest.size = 12 * MiB;
        honest.seed = 7;
        // A single connection has to fetch the whole file with one request, hence the 1 in the
        // last column; the rows with more connections leave the number open.
        QTest::newRow("honest, 1 connection") << honest << 0 << qint64(-1) << 0 << int(Completed) << 1;
        QTest::newRow("honest, 2 connections") << honest << 1 << qint64(-1) << 0 << int(Completed) << 0;
        QTest::newRow("honest, 5 connections") << honest << 4 << qint64(-1) << 0 << int(Completed) << 0;
        QTest::newRow("honest, 16 connections") << honest << 15 << qint64(-1) << 0 << int(Completed) << 0;

        TestHttpServer::Resource r = honest;
        r.honourRange = false;
        // No restart is allowed, so replies that ignore the range must be coped with within the
        // run and must not spoil the file.
        QTest::newRow("Range ignored") << r << 4 << qint64(-1) << 0 << int(Completed) << 0;

        r = honest;
        r.contentRangeShift = 4096;
        QTest::newRow("wrong Content-Range") << r << 4 << qint64(-1) << 1 << int(Completed) << 0;

        r = honest;
        r.sendContentLength = false;
        // Four extra connections are allowed, yet only one request may be made: without a length
        // there is nothing to split.
        QTest::newRow("Content-Length missing") << r << 4 << qint64(-1) << 0 << int(Completed) << 1;

        r = honest;
        r.closeAfterBytes = MiB;
        r.faultRequests = 1;
        QTest::newRow("closed mid-body") << r << 4 << qint64(-1) << 1 << int(Completed) << 0;

        r = honest;
        r.stallAfterBytes = MiB / 2;
        // 5000 ms outlasts the stallTimeout of 2 set by TaskRun, so the connection has to be given
        // up rather than waited out; the one restart then brings the file in.
        r.stallMs = 5000;
        r.faultRequests = 1;
        QTest::newRow("stall longer than the time-out") << r << 4 << qint64(-1) << 1 << int(Completed) << 0;

        r = honest;
        r.failTimes = 2;
        // Three restarts leave one to spare beyond the two refused replies.
        QTest::newRow("5xx twice, then 200") << r << 4 << qint64(-1) << 3 << int(Completed) << 0;

        r = honest;
        r.size = 6 * MiB;
        // At 2 MiB/s one connection would need 3 seconds for the 6 MiB, which leaves time for
        // others to join; the test expects at least three open at once.
        r.throttleBytesPerSecond = 2 * MiB;
        QTest::newRow("throttled per connection") << r << 4 << qint64(-1) << 0 << int(Completed) << 0;

        r = honest;
        r.sizeChangesAfterRequests = 1;
        // The file grows from 12 to 13 MiB after the first request. Parts of two versions must not
        // be joined, so the expected outcome is Failed, with the change noticed.
        r.changedSize = 13 * MiB;
        QTest::newRow("size changed mid-download") << r << 4 << qint64(-1) << 0 << int(Failed) << 0;

        // One byte more than the main file is enough to rule the mirror out; the download must
        // complete from the main URL without a restart.
        QTest::newRow("mirror with another size") << honest << 4 << qint64(12 * MiB + 1) << 0 << int(Completed) << 0;

        r = honest;
        r.redirectTo = "/file";
        // The resource redirects to itself. Two restarts make three runs, and each may make six
        // requests before giving up: 18 in all.
        QTest::newRow("redirect loop") << r << 4 << qint64(-1) << 2 << int(Failed) << 3 * 6;
    }

    // Runs one row: sets up the resource and perhaps a mirror, downloads, and checks the outcome.
    // Checks that make sense for one row only are picked by the row's name, so renaming a row in
    // the table means changing the name here too.
    void serverBehaviours()
    {
        QFETCH(TestHttpServer::Resource, resource);
        QFETCH(int, extraConnections);
        QFETCH(qint64, mirrorSize);
        QFETCH(int, maxRestarts);
        QFETCH(int, expected);
        QFETCH(int, maxRequests);

        TestHttpServer server;
        QVERIFY(server.start());
        server.setResource(QStringLiteral("/file"), resource);
        QStringList mirrors;
        if (mirrorSize >= 0) {
            // Uses the main file's seed, so that the size is what sets the mirror apart.
            server.setGenerated(QStringLiteral("/mirror"), mirrorSize, resource.seed);
            mirrors << server.url(QStringLiteral("/mirror")).toString();
        }
        const QString path = savePath(QStringLiteral("file.bin"));
        TaskRun task(server.url(QStringLiteral("/file")).toString(), path, extraConnections, mirrors);
        task.maxRestarts = maxRestarts;
        const Outcome outcome = task.run();
        QCOMPARE(int(outcome), expected);
        if (expected == Completed) {
            const qint64 size = TestHttpServer::sizeOf(resource);
            QCOMPARE(task.finalSize, size);
            // The size on disk is checked besides the task's own figures, which could agree with
            // each other while the file is longer or shorter.
            QCOMPARE(QFileInfo(path).size(), size);
            QVERIFY(TestUtil::fileMatchesGenerated(path, resource.seed, size));
        } else {
            // Never a whole file of mixed bytes.
            QVERIFY(task.finalCompleted < task.finalSize || task.finalSize == 0);
        }
        if (maxRequests > 0)
            QVERIFY2(server.requestCount(QStringLiteral("/file")) <= maxRequests,
                     qPrintable(QString::number(server.requestCount(QStringLiteral("/file")))));
        // More than 5 is beyond what the five-connection row could open, so the larger setting is
        // shown to have an effect without asking for all 16 at the same moment.
        if (QByteArray(QTest::currentDataTag()).startsWith("honest, 16"))
            QVERIFY(server.maxOpenConnections() > 5);
        if (QByteArray(QTest::currentDataTag()) == "size changed mid-download")
            QVERIFY(task.sawSizeChange);
        if (QByteArray(QTest::currentDataTag()) == "mirror with another size")
            QVERIFY(server.requestCount(QStringLiteral("/mirror")) <= 1); // asked once, then left alone
        if (QByteArray(QTest::currentDataTag()) == "throttled per connection")
            QVERIFY(server.maxOpenConnections() >= 3);
        // No connection ever counted beyond MaxSplitNum.
        QVERIFY(task.maxActive <= extraConnections + 1);
    }

    void rangedRepliesLandAtTheirOffsets()
    {
        // The acceptance rows above end identical; here the bytes written by ranged connections
        // are checked against what they asked for.
        TestHttpServer server;
        QVERIFY(server.start());
        server.setGenerated(QStringLiteral("/f"), 20 * MiB, 3);
        const QString path = savePath(QStringLiteral("ranges.bin"));
        TaskRun task(server.url(QStringLiteral("/f")).toString(), path, 4);
        QCOMPARE(int(task.run()), int(Completed));
        QVERIFY(TestUtil::fileMatchesGenerated(path, 3, 20 * MiB));
        // Counts the requests that carry a Range header. With four extra connections at least four
        // are expected, while a request for the whole file may come without one.
        int ranged = 0;
        for (const TestHttpServer::Request &req : server.requests()) {
            const QByteArray range = req.headers.value("range");
            QCOMPARE(req.headers.value("accept"), QByteArray("*/*"));
            QCOMPARE(req.headers.value("user-agent"), QByteArray("Dorvu/1.3.8"));
            QCOMPARE(req.headers.value("connection"), QByteArray("close"));
            QCOMPARE(req.headers.value("cache-control"), QByteArray("no-cache"));
            if (!range.isEmpty()) {
                // Ranges are open-ended, "bytes=N-" with no last byte, so it is up to the client
                // to stop where its part ends.
                QVERIFY(range.startsWith("bytes=") && range.endsWith('-'));
                ++ranged;
            }
        }
        QVERIFY(ranged >= 4);
    }

    void https()
    {
        TestHttpServer server(true);
        QVERIFY(server.start());
        server.setGenerated(QStringLiteral("/s"), 5 * MiB, 9);
        const QString url = server.url(QStringLiteral("/s")).toString();
        {
            // An unknown certificate fails the connection.
            const QString path = savePath(QStringLiteral("untrusted.bin"));
            TaskRun task(url, path, 4);
            // With no restart, the failure text examined below is that of the first and only run.
            task.maxRestarts = 0;
            QCOMPARE(int(task.run()), int(Failed));
            QVERIFY(!task.endedIdle);
            QVERIFY2(task.failureText.contains(QLatin1String("certificate"), Qt::CaseInsensitive),
                     qPrintable(task.failureText));
            // The certificate is checked before any content is taken, so nothing may be counted as
            // done.
            QCOMPARE(task.finalCompleted, 0);
        }
        const QString path = savePath(QStringLiteral("trusted.bin"));
        TaskRun task(url, path, 4);
        // The same server and URL as above; the added certificate is the only difference that lets
        // this task through.
        task.engine.setExtraCaFile(server.certificatePath());
        const Outcome outcome = task.run();
        QCOMPARE(int(outcome), int(Completed));
        QVERIFY(TestUtil::fileMatchesGenerated(path, 9, 5 * MiB));
    }

    void credentialsStayWithTheirHost()
    {
        TestHttpServer first;
        TestHttpServer other;
        QVERIFY(first.start());
        QVERIFY(other.start());
        other.setGenerated(QStringLiteral("/target"), 3 * MiB, 4);
        TestHttpServer::Resource hop;
        // The redirect leads to a second server, so the credentials given for the first must not
        // follow it.
        hop.redirectTo = other.url(QStringLiteral("/target")).toEncoded();
        first.setResource(QStringLiteral("/start"), hop);
        QUrl url = first.url(QStringLiteral("/start"));
        url.setUserName(QStringLiteral("alice"));
        url.setPassword(QStringLiteral("s3cret"));
        const QString path = savePath(QStringLiteral("cred.bin"));
        TaskRun task(url.toString(), path, 4);
        QCOMPARE(int(task.run()), int(Completed));
        QVERIFY(TestUtil::fileMatchesGenerated(path, 4, 3 * MiB));

        const QList<TestHttpServer::Request> firstLog = first.requests();
        QVERIFY(!firstLog.isEmpty());
        // Shows that the credentials were really in use; without this, their absence on the other
        // server would prove nothing.
        QVERIFY(firstLog.first().headers.value("authorization").startsWith("Basic "));
        // The URL the download came from holds the user name and password, so a Referer built from
        // it has to leave them out, on both servers.
        for (const TestHttpServer::Request &req : firstLog + other.requests()) {
            QVERIFY2(!req.headers.value("referer").contains("alice"), req.headers.value("referer").constData());
            QVERIFY(!req.headers.value("referer").contains("s3cret"));
        }
        for (const TestHttpServer::Request &req : other.requests())
            QVERIFY2(!req.headers.contains("authorization"), req.headers.value("authorization").constData());
    }

    void lineBreaksNeverReachAHeader()
    {
        TestHttpServer server;
        QVERIFY(server.start());
        server.setGenerated(QStringLiteral("/plain"), 1000, 5);
        const QString path = savePath(QStringLiteral("crlf.bin"));
        TaskRun task(server.url(QStringLiteral("/plain")).toString(), path, 0);
        // Put straight into the record, after the constructor and before the run. If the line
        // break were sent as it is, the server would read X-Injected as a header of its own.
        task.thread.record.referrer = QStringLiteral("http://example.invalid/\r\nX-Injected: 1");
        QCOMPARE(int(task.run()), int(Completed));
        for (const TestHttpServer::Request &req : server.requests()) {
            QVERIFY(!req.headers.contains("x-injected"));
            QVERIFY(req.headers.value("referer").contains("%0D%0A"));
        }

        // A path with a line break is sent percent-encoded, inside the request line.
        server.clearLog();
        const QString path2 = savePath(QStringLiteral("crlf2.bin"));
        // The escapes are appended to the finished string, so that QUrl does not encode their
        // percent signs a second time.
        TaskRun task2(server.url(QStringLiteral("/x")).toString() + QStringLiteral("%0D%0AX-Injected:%201"), path2, 0);
        task2.maxRestarts = 0;
        QCOMPARE(int(task2.run()), int(Failed));
        QVERIFY(!task2.endedIdle);
        // A 404 shows that the request did reach the server and was read as one, for a path it
        // does not have.
        QVERIFY2(task2.failureText.contains(QLatin1String("404")), qPrintable(task2.failureText));
        // The log was cleared before this task; the earlier requests for /plain have no escape in
        // their target and would fail the check.
        for (const TestHttpServer::Request &req : server.requests()) {
            QVERIFY(!req.headers.contains("x-injected"));
            QVERIFY(req.target.contains("%0D%0A"));
        }
    }

    void httpProxy()
    {
        // The proxy gets every request in absolute form; nothing listens at the URL's own port.
        TestHttpServer proxy;
        QVERIFY(proxy.start());
        const QString url = QStringLiteral("http://127.0.0.1:1/via-proxy.bin");
        // Registered under the full URL, because that is the request target a proxy receives.
        proxy.setGenerated(url, 6 * MiB, 14);
        const QString path = savePath(QStringLiteral("proxied.bin"));
        TaskRun task(url, path, 4);
        // The first value chooses the kind of proxy: 2 is HTTP here, 1 is SOCKS5 in socks5Proxy,
        // and 0 is a direct connection in noProxyWinsOverEnvironment. Host, port, user and
        // password follow.
        task.engine.setProxy({2, QStringLiteral("127.0.0.1"), proxy.port(), QStringLiteral("pu"), QStringLiteral("pp")});
        QCOMPARE(int(task.run()), int(Completed));
        QVERIFY(TestUtil::fileMatchesGenerated(path, 14, 6 * MiB));
        QVERIFY(proxy.requestCount(url) >= 2);
        // The login must be on each request, not just the first, as the connections do not share
        // it.
        for (const TestHttpServer::Request &req : proxy.requests())
            QCOMPARE(req.headers.value("proxy-authorization"), "Basic " + QByteArray("pu:pp").toBase64());
    }

    void socks5Proxy()
    {
        // Every connection goes through the proxy, which names the host as the URL does and logs in.
        TestHttpServer server;
        QVERIFY(server.start());
        server.setGenerated(QStringLiteral("/socks.bin"), 5 * MiB, 15);
        Socks5Server proxy;
        QVERIFY(proxy.start("su", "sp"));
        const QString path = savePath(QStringLiteral("socks.bin"));
        TaskRun task(server.url(QStringLiteral("/socks.bin")).toString(), path, 3);
        task.engine.setProxy({1, QStringLiteral("127.0.0.1"), proxy.port(), QStringLiteral("su"), QStringLiteral("sp")});
        QCOMPARE(int(task.run()), int(Completed));
        QVERIFY(TestUtil::fileMatchesGenerated(path, 15, 5 * MiB));
        const QList<Socks5Server::Request> asked = proxy.requests();
        // One proxied connection for each request the server saw: an equal count means that none
        // went around the proxy.
        QCOMPARE(asked.size(), server.requestCount(QStringLiteral("/socks.bin")));
        QVERIFY(asked.size() >= 2);
        for (const Socks5Server::Request &request : asked) {
            QCOMPARE(request.host, QByteArray("127.0.0.1"));
            QCOMPARE(request.port, server.port());
            QCOMPARE(request.user, QByteArray("su"));
            QVERIFY(request.relayed);
        }
    }

    // libcurl reads http_proxy in lower case only but ALL_PROXY in both spellings, and the three
    // rows cover these names one at a time.
    void noProxyWinsOverEnvironment_data()
    {
        QTest::addColumn<QByteArray>("variable");
        QTest::newRow("http_proxy") << QByteArray("http_proxy");
        QTest::newRow("ALL_PROXY") << QByteArray("ALL_PROXY");
        QTest::newRow("all_proxy") << QByteArray("all_proxy");
    }

    void noProxyWinsOverEnvironment()
    {
        // A proxy named by the environment would get the requests; "no proxy" in the settings
        // means a direct connection all the same.
        QFETCH(QByteArray, variable);
        TestHttpServer server;
        TestHttpServer envProxy;
        QVERIFY(server.start());
        QVERIFY(envProxy.start());
        const QString url = server.url(QStringLiteral("/direct.bin")).toString();
        server.setGenerated(QStringLiteral("/direct.bin"), 2 * MiB, 16);
        // The same URL and size but another seed: if the proxy were used, the file would hold the
        // bytes of seed 99 instead of 16.
        envProxy.setGenerated(url, 2 * MiB, 99);
        // A null result means the variable was not set, which differs from set but empty; the
        // restoring code below relies on that.
        const QByteArray old = qgetenv(variable.constData());
        qputenv(variable.constData(), envProxy.url(QString()).toEncoded());
        // A no_proxy entry matching the server's host would make the connection direct by itself,
        // and the test would pass without the setting having done anything.
        qunsetenv("no_proxy");
        qunsetenv("NO_PROXY");
        const QString path = savePath(QStringLiteral("direct-") + QString::fromLatin1(variable) + QStringLiteral(".bin"));
        TaskRun task(url, path, 2);
        task.engine.setProxy({0, QString(), 0, QString(), QString()});
        const Outcome outcome = task.run();
        // The variable is put back before the first check of the result, because a failing check
        // returns at once and would leave the proxy set for the tests that follow.
        if (old.isNull())
            qunsetenv(variable.constData());
        else
            qputenv(variable.constData(), old);
        QCOMPARE(int(outcome), int(Completed));
        QVERIFY(TestUtil::fileMatchesGenerated(path, 16, 2 * MiB));
        QCOMPARE(envProxy.requests().size(), 0);
        QVERIFY(server.requestCount(QStringLiteral("/direct.bin")) >= 1);
    }

    // The counterpart of noProxyWinsOverEnvironment with the same two seeds: here the bytes of
    // seed 99 must arrive and the real server must see no request.
    void systemProxyFollowsEnvironment()
    {
        // With the system's proxy settings chosen, the environment's proxy gets every request.
        TestHttpServer server;
        TestHttpServer envProxy;
        QVERIFY(server.start());
        QVERIFY(envProxy.start());
        const QString url = server.url(QStringLiteral("/system.bin")).toString();
        server.setGenerated(QStringLiteral("/system.bin"), 2 * MiB, 16);
        envProxy.setGenerated(url, 2 * MiB, 99);
        const QByteArray old = qgetenv("http_proxy");
        qputenv("http_proxy", envProxy.url(QString()).toEncoded());
        qunsetenv("no_proxy");
        qunsetenv("NO_PROXY");
        const QString path = savePath(QStringLiteral("system-proxy.bin"));
        TaskRun task(url, path, 2);
        EkHttpFtpProxy system;
        system.system = true;
        task.engine.setProxy(system);
        const Outcome outcome = task.run();
        if (old.isNull())
            qunsetenv("http_proxy");
        else
            qputenv("http_proxy", old);
        QCOMPARE(int(outcome), int(Completed));
        QVERIFY(TestUtil::fileMatchesGenerated(path, 99, 2 * MiB));
        QVERIFY(envProxy.requests().size() >= 1);
        QCOMPARE(server.requestCount(QStringLiteral("/system.bin")), 0);
    }

    void ftp()
    {
        DORVU_REQUIRE_FIXTURE(FtpServer::available(), "pyftpdlib");
        const QString root = TestSandbox::instance()->makeDir(QStringLiteral("ftproot"));
        QVERIFY(TestUtil::writeGeneratedFile(root + QStringLiteral("/data.bin"), 11, 9 * MiB));
        // The file that the injected DELE command further down names; it has to survive.
        QVERIFY(TestUtil::writeGeneratedFile(root + QStringLiteral("/keep"), 1, 10));
        FtpServer server;
        QVERIFY(server.start(root, QStringLiteral("bob"), QStringLiteral("pw")));
        const QString url = server.url(QStringLiteral("/data.bin")).toString();
        // The login travels in the URL. The tasks below rely on it, and the last one changes only
        // the password.
        QVERIFY(url.contains(QLatin1String("bob:pw@")));

        // Two mirrors on the same server: three connections, two of them on REST ranges.
        const QString path = savePath(QStringLiteral("ftp.bin"));
        TaskRun task(url, path, 4, {url, url});
        QCOMPARE(int(task.run()), int(Completed));
        QVERIFY(TestUtil::fileMatchesGenerated(path, 11, 9 * MiB));

        // Without mirrors, one connection from byte 0.
        const QString single = savePath(QStringLiteral("ftp1.bin"));
        TaskRun one(url, single, 4);
        QCOMPARE(int(one.run()), int(Completed));
        QVERIFY(TestUtil::fileMatchesGenerated(single, 11, 9 * MiB));

        // A line break in the path never becomes a command of its own.
        const QString evil = savePath(QStringLiteral("ftp-evil.bin"));
        // Decoded, the path would end the FTP command line and begin a second one, "DELE keep".
        // The address must be refused, with no such command in the server's log and the file still
        // there.
        TaskRun injected(server.url(QStringLiteral("/data.bin")).toString() + QStringLiteral("%0D%0ADELE%20keep"), evil, 4);
        injected.maxRestarts = 0;
        QCOMPARE(int(injected.run()), int(Failed));
        QVERIFY(!injected.endedIdle);
        QVERIFY2(injected.failureText.contains(QLatin1String("Not a valid FTP address")), qPrintable(injected.failureText));
        QVERIFY(QFile::exists(root + QStringLiteral("/keep")));
        QVERIFY2(!server.log().contains(QLatin1String("DELE")), qPrintable(server.log().right(2000)));

        // Wrong password: the connection fails.
        QUrl wrong(url);
        wrong.setPassword(QStringLiteral("nope"));
        TaskRun denied(wrong.toString(), savePath(QStringLiteral("ftp-denied.bin")), 4);
        denied.maxRestarts = 0;
        QCOMPARE(int(denied.run()), int(Failed));
        QVERIFY(!denied.endedIdle);
        // 530 is the FTP reply for a refused login, so the server's own reason has to reach the
        // failure text.
        QVERIFY2(denied.failureText.contains(QLatin1String("530")), qPrintable(denied.failureText));
    }

    void ftpRangesFromPosition()
    {
        DORVU_REQUIRE_FIXTURE(FtpServer::available(), "pyftpdlib");
        const QString root = TestSandbox::instance()->makeDir(QStringLiteral("ftproot2"));
        QVERIFY(TestUtil::writeGeneratedFile(root + QStringLiteral("/r.bin"), 12, 8 * MiB));
        FtpServer server;
        QVERIFY(server.start(root, QStringLiteral("u"), QStringLiteral("p")));
        const QString url = server.url(QStringLiteral("/r.bin")).toString();
        const QString path = savePath(QStringLiteral("ftp-r.bin"));
        // One mirror gives two sources and so two connections, although four extra are allowed.
        // The 8 MiB are split in half, and the second connection starts at 4 MiB, asking for "REST
        // 4194304".
        TaskRun task(url, path, 4, {url});
        // Driven by hand instead of through run(), so there is no automatic restart and the
        // server's log belongs to this single run.
        task.thread.startRun();
        QVERIFY(TestUtil::waitFor([&] {
            return task.thread.record.size > 0 && task.thread.record.completedSize == task.thread.record.size;
        }, 60000));
        task.thread.stopRun();
        // The mirror's connection starts inside the file, not at 0: the server was asked for it.
        QVERIFY2(server.log().contains(QStringLiteral("REST %1").arg(4 * MiB)), qPrintable(server.log().right(2000)));
        QVERIFY(TestUtil::fileMatchesGenerated(path, 12, 8 * MiB));
    }

    void ftpRefusingSize()
    {
        DORVU_REQUIRE_FIXTURE(FtpServer::available(), "pyftpdlib");
        const QString root = TestSandbox::instance()->makeDir(QStringLiteral("ftproot3"));
        QVERIFY(TestUtil::writeGeneratedFile(root + QStringLiteral("/n.bin"), 13, MiB));
        FtpServer server;
        // Set before the server starts, so that the first connection already meets the refusal.
        server.setRefuseSize(true);
        QVERIFY(server.start(root, QStringLiteral("u"), QStringLiteral("p")));
        const QString path = savePath(QStringLiteral("ftp-n.bin"));
        TaskRun task(server.url(QStringLiteral("/n.bin")).toString(), path, 4);
        task.maxRestarts = 0;
        QCOMPARE(int(task.run()), int(Failed));
        QVERIFY(!task.endedIdle);
        // 550 is the FTP reply for a request that was not carried out. A refused SIZE must fail
        // the task with that reply, and not a byte may be counted.
        QVERIFY2(task.failureText.contains(QLatin1String("550")), qPrintable(task.failureText));
        QCOMPARE(task.finalCompleted, 0);
    }

    void nginx()
    {
        DORVU_REQUIRE_FIXTURE(NginxServer::available(), "nginx");
        const QString root = TestSandbox::instance()->makeDir(QStringLiteral("www"));
        // 25178169 bytes do not divide evenly among the 16 connections: 9 are left over, so the
        // parts' ends and the last bytes of the file are put to the test.
        const qint64 size = 24 * MiB + 12345;
        QVERIFY(TestUtil::writeGeneratedFile(root + QStringLiteral("/big.bin"), 21, size));
        NginxServer server;
        QVERIFY(server.start(root));
        const QString path = savePath(QStringLiteral("nginx.bin"));
        TaskRun task(server.url(QStringLiteral("/big.bin")).toString(), path, 15);
        // The count is for the whole process and includes earlier tests, so only its growth says
        // anything about this download.
        const qint64 writtenBefore = EkFileWriter::writtenBytes();
        QCOMPARE(int(task.run()), int(Completed));
        QVERIFY(TestUtil::fileMatchesGenerated(path, 21, size));
        // Bytes that come this fast are written by the writer threads.
        QVERIFY(EkFileWriter::writtenBytes() > writtenBefore);
    }

    void writerFailureFailsTheConnection()
    {
        // The disk refuses the writer's writes in the middle of a fast transfer: the connection
        // fails with the reason, and only bytes that are in the file count as done.
        DORVU_REQUIRE_FIXTURE(NginxServer::available(), "nginx");
        const QString root = TestSandbox::instance()->makeDir(QStringLiteral("www-fail"));
        const qint64 size = 96 * MiB;
        QVERIFY(TestUtil::writeGeneratedFile(root + QStringLiteral("/big.bin"), 31, size));
        NginxServer server;
        QVERIFY(server.start(root, 48 * MiB));
        const QString path = savePath(QStringLiteral("refused.bin"));
        // A single connection fills the file from byte 0 upwards, so the completed bytes form an
        // unbroken beginning of the file. The comparison at the end depends on that.
        TaskRun task(server.url(QStringLiteral("/big.bin")).toString(), path, 0);
        EkDownloadTaskDoc &r = task.thread.record;
        const qint64 writtenBefore = EkFileWriter::writtenBytes();
        task.thread.startRun();
        // Waits until the writer threads have written at least 4 MiB themselves, so that the
        // failure strikes them at work and not before their first write.
        QVERIFY(TestUtil::waitFor([&] {
            return r.completedSize >= 8 * MiB && EkFileWriter::writtenBytes() - writtenBefore >= 4 * MiB;
        }, 60000));
        // Every descriptor of the file becomes one that only reads.
        const int readOnly = ::open(QFile::encodeName(path).constData(), O_RDONLY);
        QVERIFY(readOnly >= 0);
        int replaced = 0;
        // On Linux each entry here is a link named after an open descriptor of this process and
        // pointing to its file, which is how the download's descriptors are found without access
        // to its internals.
        QDirIterator fds(QStringLiteral("/proc/self/fd"), QDir::Files | QDir::System);
        while (fds.hasNext()) {
            const QString link = fds.next();
            const int fd = fds.fileName().toInt();
            // dup2 puts the read-only file under the number the download already uses, so its next
            // write fails with EBADF, "Bad file descriptor". The test's own descriptor is left
            // out, as it is the source of the copies.
            if (fd != readOnly && QFile::symLinkTarget(link) == QFileInfo(path).absoluteFilePath())
                replaced += ::dup2(readOnly, fd) == fd ? 1 : 0;
        }
        ::close(readOnly);
        // If no descriptor was found, the download would simply go on and the wait below would end
        // without telling why.
        QVERIFY(replaced > 0);
        QVERIFY(TestUtil::waitFor([&] { return r.failureCount >= 1; }, 30000));
        const QString reason = r.failureText.get();
        QVERIFY2(reason.startsWith(QStringLiteral("Cannot write to ") + path), qPrintable(reason));
        QVERIFY2(reason.contains(QStringLiteral("Bad file descriptor")), qPrintable(reason));
        // The run's end clears its counts: what was done is read while the run goes on.
        const qint64 done = r.completedSize;
        task.thread.stopRun();
        QVERIFY2(done > 0, qPrintable(QString::number(done)));
        // The bytes counted are in the file.
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Reads just the counted part: a byte counted before its write had succeeded would show up
        // here as a difference.
        QVERIFY(file.read(done) == TestUtil::generatedBytes(31, 0, done));
    }

    void manyTasksAtOnceLandWhole()
    {
        // More connections than the process lets read large pieces: the later ones read small
        // ones and write each as it comes. Every file must still be whole, and every place among
        // the large readers given back.
        constexpr int kTasks = 40;
        // 307207 bytes at 256 KiB/s take over a second, long enough for the 40 transfers to
        // overlap.
        constexpr qint64 kSize = 300 * 1024 + 7;
        TestHttpServer server;
        QVERIFY(server.start());
        std::vector<std::unique_ptr<TaskRun>> tasks;
        QStringList paths;
        for (int i = 0; i < kTasks; ++i) {
            TestHttpServer::Resource resource;
            resource.size = kSize;
            // A seed of its own for each file, so that bytes written to the wrong task's file are
            // noticed.
            resource.seed = 100 + i;
            resource.throttleBytesPerSecond = 256 * 1024;
            const QString name = QStringLiteral("/f%1").arg(i);
            server.setResource(name, resource);
            paths << savePath(QStringLiteral("many%1.bin").arg(i));
            // Held by pointer because the record points back to the engine and thread inside the
            // same TaskRun, which therefore must stay where it is when the vector grows.
            tasks.push_back(std::make_unique<TaskRun>(server.url(name).toString(), paths.last(), 0));
        }
        // The count is shared by the process, so it has to start at 0 for the peak and the final
        // count to be about these tasks alone.
        QCOMPARE(EkDvuHttpFtpDownloader::largeReaders(), 0);
        for (auto &task : tasks)
            task->thread.startRun();
        int mostLarge = 0;
        QVERIFY(TestUtil::waitFor([&] {
            // Sampled before the loop, which returns at the first unfinished task; the peak is
            // thus updated on each poll.
            mostLarge = qMax(mostLarge, EkDvuHttpFtpDownloader::largeReaders());
            for (auto &task : tasks) {
                const EkDownloadTaskDoc &r = task->thread.record;
                if (r.size <= 0 || r.completedSize != r.size)
                    return false;
            }
            return true;
        }, 60000));
        // Shows that there really were more connections than the 32 places; otherwise the limit
        // would not have been tested.
        QVERIFY2(server.maxOpenConnections() > 32, qPrintable(QString::number(server.maxOpenConnections())));
        // Exactly 32: the places were all taken, and no poll saw more.
        QCOMPARE(mostLarge, 32);
        // A finished transfer gives its place back at once, not when its task ends.
        QVERIFY(TestUtil::waitFor([] { return EkDvuHttpFtpDownloader::largeReaders() == 0; }, 5000));
        for (int i = 0; i < kTasks; ++i) {
            tasks[size_t(i)]->thread.stopRun();
            const QString &path = paths.at(i);
            QCOMPARE(QFileInfo(path).size(), kSize);
            QVERIFY2(TestUtil::fileMatchesGenerated(path, 100 + i, kSize), qPrintable(path));
        }
    }

    void stopAtHalfAndRunAgain()
    {
        // A throttle without bursts, so that "about half" is a moment that lasts.
        TestHttpServer server;
        QVERIFY(server.start());
        const qint64 size = 10 * MiB;
        TestHttpServer::Resource first;
        first.size = size;
        first.seed = 21;
        first.throttleBytesPerSecond = MiB;
        server.setResource(QStringLiteral("/big.bin"), first);
        const QString path = savePath(QStringLiteral("big.bin"));
        TaskRun task(server.url(QStringLiteral("/big.bin")).toString(), path, 4);
        EkDownloadTaskDoc &r = task.thread.record;

        task.thread.startRun();
        // Written as a product to stay in whole numbers: completed * 5 >= size * 2 is 40 percent,
        // here 4 of 10 MiB.
        QVERIFY(TestUtil::waitFor([&] { return r.size > 0 && r.completedSize * 5 >= r.size * 2; }, 30000));
        const QString atStop = QStringLiteral("%1 of %2").arg(r.completedSize.load()).arg(r.size.load());
        task.thread.stopRun();
        // The stop does not wait for the throttled transfers to end (6 MiB more at 1 MiB/s): the run
        // ended short of the whole file.
        const qint64 floor = r.percentFloor;
        // At least the 40 percent waited for must survive the stop as the floor, and below 100
        // shows that the file was not finished.
        QVERIFY2(floor >= 40 && floor < 100, qPrintable(QString::number(floor) + QLatin1Char(' ') + atStop));
        QCOMPARE(r.activeConnections.load(), 0);
        // The stopped run's connections are closed, not left streaming.
        QVERIFY(TestUtil::waitFor([&] { return server.openConnections() == 0; }, 3000));

        // The file changes on the server meanwhile: a byte of the earlier run left in place shows.
        TestHttpServer::Resource second = first;
        // Same size but another seed, so the task sees no change of size and only the content can
        // tell old bytes from new.
        second.seed = 22;
        second.throttleBytesPerSecond = 4 * MiB;
        server.setResource(QStringLiteral("/big.bin"), second);
        // The percent shown from the floor is the supervisor's to compute: its rows are checked in
        // the supervisor's download tests.
        task.thread.startRun();
        // Follows the floor through the second run, which counts its bytes from the start again;
        // comparing only at the end would miss a dip on the way.
        qint64 lowestFloor = floor;
        QVERIFY(TestUtil::waitFor([&] {
            const qint64 s = r.size;
            const qint64 c = r.completedSize;
            lowestFloor = qMin(lowestFloor, r.percentFloor.load());
            return s > 0 && c == s;
        }, 60000));
        task.thread.stopRun();
        QCOMPARE(lowestFloor, floor);
        // The whole file must be of seed 22: the second run replaces what the first had written
        // instead of keeping it.
        QVERIFY(TestUtil::fileMatchesGenerated(path, 22, size));
    }
};

DORVU_TEST_GUILESS_MAIN(TestSegmentedDownload)
#include "tst_segmenteddownload.moc"
