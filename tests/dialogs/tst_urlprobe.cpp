#include "tests/support/dorvutest.h"
#include "tests/support/nginxserver.h"
#include "tests/support/testhttpserver.h"
#include "tests/support/testutil.h"

#include "dialogs/ekurlprobe.h"

#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>

class TestUrlProbe : public QObject
{
    Q_OBJECT

private:
    TestHttpServer m_server;

    // Runs one probe to its end; the name it found, "<none>" when it found none.
    QString probe(const QString &address, const QString &referer = QString())
    {
        EkUrlProbe probe;
        QSignalSpy names(&probe, &EkUrlProbe::nameFound);
        QSignalSpy finished(&probe, &EkUrlProbe::finished);
        probe.probe(address, referer, QStringLiteral("Dorvu/1.0"));
        if (!TestUtil::waitFor([&] { return finished.count() > 0; }, 30000))
            return QStringLiteral("<no end>");
        if (names.isEmpty())
            return QStringLiteral("<none>");
        return names.first().first().toString();
    }

    TestHttpServer::Request lastRequest() const
    {
        const QList<TestHttpServer::Request> all = m_server.requests();
        return all.isEmpty() ? TestHttpServer::Request() : all.last();
    }

private slots:
    void initTestCase() { QVERIFY(m_server.start()); }
    void init() { m_server.clearLog(); }

    void probeableAddresses_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("probeable");
        QTest::newRow("http") << "http://a/b" << true;
        QTest::newRow("upper-case https") << "HTTPS://a/b" << true;
        QTest::newRow("leading blank") << " http://a/b" << false;
        QTest::newRow("ftp") << "ftp://a/b" << false;
        QTest::newRow("no scheme") << "a/b" << false;
        QTest::newRow("empty") << "" << false;
    }
    void probeableAddresses()
    {
        QFETCH(QString, text);
        QFETCH(bool, probeable);
        QCOMPARE(EkUrlProbe::isProbeable(text), probeable);
    }

    void requestLineAndHeaders()
    {
        m_server.setBody(QStringLiteral("/dir/a%20b/%C3%BC!$&'()*+,;=:@.zip"), "body");
        const QString address = QStringLiteral("http://127.0.0.1:%1/dir/a b/ü!$&'()*+,;=:@.zip?x=1&y=a%20b").arg(m_server.port());
        const QString name = probe(address);
        const TestHttpServer::Request request = lastRequest();
        QCOMPARE(request.method, QByteArray("GET"));
        QCOMPARE(request.target, QByteArray("/dir/a%20b/%C3%BC!$&'()*+,;=:@.zip?x=1&y=a%20b"));
        QCOMPARE(request.headers.value("accept"), QByteArray("*/*"));
        QCOMPARE(request.headers.value("user-agent"), QByteArray("Dorvu/1.0"));
        QCOMPARE(request.headers.value("referer"), QUrl(address).toEncoded());
        QCOMPARE(request.headers.value("cache-control"), QByteArray("no-cache"));
        QCOMPARE(request.headers.value("connection"), QByteArray("close"));
        QVERIFY(!request.headers.contains("authorization"));
        QCOMPARE(name, QStringLiteral("ü!$&'()_+,;=_@.zip"));
    }

    void bareHostAsksForRoot()
    {
        m_server.setBody(QStringLiteral("/"), "index");
        const QString name = probe(QStringLiteral("http://127.0.0.1:%1").arg(m_server.port()));
        QCOMPARE(lastRequest().target, QByteArray("/"));
        QCOMPARE(name, QString()); // an empty name: the dialog shows the time instead
    }

    void typedRefererIsSent()
    {
        m_server.setBody(QStringLiteral("/r.bin"), "x");
        probe(m_server.url(QStringLiteral("/r.bin")).toString(), QStringLiteral("  http://user:pw@example.org/page  "));
        QCOMPARE(lastRequest().headers.value("referer"), QByteArray("http://example.org/page"));
    }

    void names_data()
    {
        QTest::addColumn<QByteArray>("disposition");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("name");
        QTest::newRow("quoted") << QByteArray("attachment; filename=\"report 1.pdf\"") << "/get.php" << "report 1.pdf";
        QTest::newRow("plain, later parameter") << QByteArray("attachment; filename=a.bin; size=3") << "/x" << "a.bin";
        QTest::newRow("other letter case") << QByteArray("attachment; FileName=a.bin") << "/dl/get.php" << "get.php";
        QTest::newRow("path separators") << QByteArray("attachment; filename=\"../../etc/passwd\"") << "/x" << ".._.._etc_passwd";
        QTest::newRow("dot-dot only") << QByteArray("attachment; filename=\"..\"") << "/x" << "";
        QTest::newRow("no header, folder path") << QByteArray() << "/files/" << "";
        QTest::newRow("forbidden characters") << QByteArray() << "/a:b?.txt" << "a_b_.txt";
    }
    void names()
    {
        QFETCH(QByteArray, disposition);
        QFETCH(QString, path);
        QFETCH(QString, name);
        QCOMPARE(EkUrlProbe::suggestedName(disposition, path), name);
    }

    void dispositionFromServer()
    {
        TestHttpServer::Resource resource;
        resource.body = "x";
        resource.extraHeaders = {{"Content-Disposition", "attachment; filename=\"served.iso\""}};
        m_server.setResource(QStringLiteral("/get.php"), resource);
        QCOMPARE(probe(m_server.url(QStringLiteral("/get.php?id=4")).toString()), QStringLiteral("served.iso"));
    }

    void relativeRedirectChain()
    {
        TestHttpServer::Resource first;
        first.redirectTo = "two";
        m_server.setResource(QStringLiteral("/a/one"), first);
        TestHttpServer::Resource second;
        second.redirectTo = "../b/three";
        second.redirectStatus = 301;
        m_server.setResource(QStringLiteral("/a/two"), second);
        TestHttpServer::Resource third;
        third.redirectTo = "/c/final.tar.gz";
        third.redirectStatus = 307;
        m_server.setResource(QStringLiteral("/b/three"), third);
        m_server.setBody(QStringLiteral("/c/final.tar.gz"), "data");
        QCOMPARE(probe(m_server.url(QStringLiteral("/a/one")).toString()), QStringLiteral("final.tar.gz"));
        QCOMPARE(m_server.requestCount(QStringLiteral("/c/final.tar.gz")), 1);
    }

    void redirectLoopStops()
    {
        TestHttpServer::Resource loop;
        loop.redirectTo = "/loop";
        m_server.setResource(QStringLiteral("/loop"), loop);
        QCOMPARE(probe(m_server.url(QStringLiteral("/loop")).toString()), QStringLiteral("<none>"));
        QCOMPARE(m_server.requestCount(QStringLiteral("/loop")), EkUrlProbe::kMaxRedirects + 1);
    }

    void redirectToOtherSchemeStops()
    {
        TestHttpServer::Resource toFtp;
        toFtp.redirectTo = "ftp://127.0.0.1/file";
        m_server.setResource(QStringLiteral("/toftp"), toFtp);
        QCOMPARE(probe(m_server.url(QStringLiteral("/toftp")).toString()), QStringLiteral("<none>"));
        QCOMPARE(m_server.requests().size(), 1);
    }

    void errorStatusLeavesName()
    {
        QCOMPARE(probe(m_server.url(QStringLiteral("/missing.zip")).toString()), QStringLiteral("<none>"));
    }

    void credentialsStayWithTheirOrigin()
    {
        TestHttpServer::Resource away;
        away.redirectTo = QStringLiteral("http://localhost:%1/there.bin").arg(m_server.port()).toLatin1();
        m_server.setResource(QStringLiteral("/here"), away);
        m_server.setBody(QStringLiteral("/there.bin"), "x");
        const QString address = QStringLiteral("http://us%20er:p%40ss@127.0.0.1:%1/here").arg(m_server.port());
        QCOMPARE(probe(address), QStringLiteral("there.bin"));
        const QList<TestHttpServer::Request> requests = m_server.requests();
        QCOMPARE(requests.size(), 2);
        QCOMPARE(requests.at(0).headers.value("authorization"), "Basic " + QByteArray("us er:p@ss").toBase64());
        QVERIFY(!requests.at(1).headers.contains("authorization"));
        for (const TestHttpServer::Request &request : requests)
            QCOMPARE(request.headers.value("referer"), QStringLiteral("http://127.0.0.1:%1/here").arg(m_server.port()).toLatin1());
    }

    // The probe wants the header only: once its small read buffer is full the server stops sending,
    // however long the window thread takes to answer the header. What the server has written is
    // then at most its own socket send buffer and our read buffer (on loopback the kernel lets that
    // send buffer grow to its limit, about 4 MiB here; before, everything the network carried until
    // the abort: over 100 MiB in a second).
    void largeFileStaysOnTheServer()
    {
        DORVU_REQUIRE_FIXTURE(NginxServer::available(), "nginx");
        const QString served = TestSandbox::instance()->makeDir(QStringLiteral("served"));
        QFile big(served + QStringLiteral("/big.bin"));
        QVERIFY(big.open(QIODevice::WriteOnly));
        QVERIFY(big.resize(qint64(1) << 30)); // sparse: 1 GiB of zeros that take no disk
        big.close();
        big.setPermissions(big.permissions() | QFileDevice::ReadOther);
        NginxServer nginx;
        QVERIFY(nginx.start(served));
        {
            EkUrlProbe probe;
            QSignalSpy names(&probe, &EkUrlProbe::nameFound);
            probe.probe(nginx.url(QStringLiteral("/big.bin")).toString(), QString(), QStringLiteral("Dorvu/1.0"));
            // A busy window thread: the header's answer waits while the network goes on.
            QTest::qSleep(1000);
            QVERIFY(TestUtil::waitFor([&] { return names.count() > 0; }, 30000));
            QCOMPARE(names.first().first().toString(), QStringLiteral("big.bin"));
        }
        // nginx logs the request once the aborted connection is gone: status, then body bytes sent.
        qint64 sent = -1;
        QVERIFY(TestUtil::waitFor([&] {
            QFile log(nginx.accessLogPath());
            if (!log.open(QIODevice::ReadOnly))
                return false;
            const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("\"GET /big.bin HTTP/1.1\" \\d+ (\\d+)"))
                                                      .match(QString::fromLatin1(log.readAll()));
            if (match.hasMatch())
                sent = match.captured(1).toLongLong();
            return match.hasMatch();
        }, 60000));
        QFile wmem(QStringLiteral("/proc/sys/net/ipv4/tcp_wmem"));
        QVERIFY(wmem.open(QIODevice::ReadOnly));
        const qint64 sendBufferLimit = QString::fromLatin1(wmem.readAll()).simplified().section(QLatin1Char(' '), 2, 2).toLongLong();
        QVERIFY(sendBufferLimit > 0);
        QVERIFY2(sent <= sendBufferLimit + 1024 * 1024, qPrintable(QStringLiteral("%1 bytes sent").arg(sent)));
    }

    void newProbeReplacesRunningOne()
    {
        EkUrlProbe probe;
        QSignalSpy names(&probe, &EkUrlProbe::nameFound);
        m_server.setBody(QStringLiteral("/second.bin"), "x");
        probe.probe(QStringLiteral("http://127.0.0.1:%1/nothing-yet").arg(TestUtil::RefusingPort().port()), QString(), QString());
        probe.probe(m_server.url(QStringLiteral("/second.bin")).toString(), QString(), QString());
        QVERIFY(TestUtil::waitFor([&] { return names.count() > 0; }));
        QCOMPARE(names.count(), 1);
        QCOMPARE(names.first().first().toString(), QStringLiteral("second.bin"));
    }
};

DORVU_TEST_GUILESS_MAIN(TestUrlProbe)
#include "tst_urlprobe.moc"
