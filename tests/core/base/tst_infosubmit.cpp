/*
 * Posts to a local HTTP server through EkInfoSubmit and checks what reaches the server and what
 * comes back in the reply. A test calls post(), then collect() runs the event loop until the
 * replies have finished and hands them over for the test to examine and delete. The plain server
 * is started once and shared, so the tests that look at its request log clear it first, while the
 * certificate test runs a TLS server of its own.
 */
#include "tests/support/dorvutest.h"
#include "core/base/ekinfosubmit.h"
#include "tests/support/testhttpserver.h"
#include "tests/support/testutil.h"

#include <QNetworkReply>
#include <QSignalSpy>

class TestInfoSubmit : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void bodyArrivesExactly_data();
    void bodyArrivesExactly();
    void twoPostsRunSideBySide();
    void refusedConnectionFails();
    void untrustedCertificateFails();
    void redirectIsLeftToTheOwner();

private:
    // Waits for the given number of replies and takes them over (the owner deletes replies).
    QList<QNetworkReply *> collect(EkInfoSubmit &poster, int count);

    TestHttpServer m_server;
};

void TestInfoSubmit::initTestCase()
{
    QVERIFY(m_server.start());
    m_server.setBody(QStringLiteral("/ip"), "203.0.113.7");
    m_server.setBody(QStringLiteral("/other"), "other");
    // No redirectStatus is set, and redirectIsLeftToTheOwner() counts on the 302 that results.
    TestHttpServer::Resource moved;
    moved.redirectTo = "/ip";
    m_server.setResource(QStringLiteral("/moved"), moved);
}

// Connecting after post() loses no reply, because finished() comes from the event loop, which has
// not run since. On a timeout the list is simply shorter than count, so callers compare its size
// before they use first().
QList<QNetworkReply *> TestInfoSubmit::collect(EkInfoSubmit &poster, int count)
{
    QList<QNetworkReply *> replies;
    // The connection ends with this context object, so the lambda cannot touch the local list
    // after the return.
    QObject guard;
    connect(poster.networkAccessManager(), &QNetworkAccessManager::finished, &guard,
            [&replies](QNetworkReply *reply) { replies.append(reply); });
    TestUtil::waitFor([&] { return replies.size() >= count; }, 20000);
    // Leaves time for a surplus reply to turn up, which the callers' size checks then catch.
    QTest::qWait(50);
    return replies;
}

void TestInfoSubmit::bodyArrivesExactly_data()
{
    QTest::addColumn<QString>("body");
    QTest::newRow("empty") << QString();
    QTest::newRow("form") << QStringLiteral("checkphrase=abc&crasherror=Segmentation fault\r\nat 0x0");
    // Holds characters that Latin-1 lacks, so only a UTF-8 body can match toUtf8() on the server's
    // side.
    QTest::newRow("non-latin") << QStringLiteral("name=Jürgen ŝ 日本語 €");
    // The end marker makes a body cut short or split wrongly stand out: 300000 + 4 bytes must
    // arrive.
    QTest::newRow("large") << QString(300000, QLatin1Char('x')) + QStringLiteral("=end");
}

void TestInfoSubmit::bodyArrivesExactly()
{
    QFETCH(QString, body);
    m_server.clearLog();
    EkInfoSubmit poster;
    QVERIFY(poster.post(m_server.url(QStringLiteral("/ip")).toString(), body));
    const QList<QNetworkReply *> replies = collect(poster, 1);
    QCOMPARE(replies.size(), 1);
    QCOMPARE(replies.first()->error(), QNetworkReply::NoError);
    QCOMPARE(replies.first()->readAll(), QByteArray("203.0.113.7"));
    qDeleteAll(replies);

    const QList<TestHttpServer::Request> log = m_server.requests();
    QCOMPARE(log.size(), 1);
    QCOMPARE(log.first().method, QByteArray("POST"));
    QCOMPARE(log.first().target, QByteArray("/ip"));
    QCOMPARE(log.first().body, body.toUtf8());
}

void TestInfoSubmit::twoPostsRunSideBySide()
{
    EkInfoSubmit poster;
    QVERIFY(poster.post(m_server.url(QStringLiteral("/ip")).toString(), QStringLiteral("a=1")));
    QVERIFY(poster.post(m_server.url(QStringLiteral("/other")).toString(), QStringLiteral("b=2")));
    const QList<QNetworkReply *> replies = collect(poster, 2);
    QCOMPARE(replies.size(), 2);
    // A set, because the two replies may finish in either order.
    QSet<QByteArray> bodies;
    for (QNetworkReply *reply : replies) {
        QCOMPARE(reply->error(), QNetworkReply::NoError);
        bodies.insert(reply->readAll());
    }
    QCOMPARE(bodies, (QSet<QByteArray>{"203.0.113.7", "other"}));
    qDeleteAll(replies);
}

void TestInfoSubmit::refusedConnectionFails()
{
    EkInfoSubmit poster;
    const TestUtil::RefusingPort closed;
    QVERIFY(closed.port() != 0);
    // post() returns true even here: the refusal is only known later, through the reply's error.
    QVERIFY(poster.post(QStringLiteral("http://127.0.0.1:%1/ip").arg(closed.port()), QStringLiteral("x=1")));
    const QList<QNetworkReply *> replies = collect(poster, 1);
    QCOMPARE(replies.size(), 1);
    QCOMPARE(replies.first()->error(), QNetworkReply::ConnectionRefusedError);
    qDeleteAll(replies);
}

void TestInfoSubmit::untrustedCertificateFails()
{
    TestHttpServer https(true);
    QVERIFY(https.start());
    https.setBody(QStringLiteral("/ip"), "203.0.113.7");
    EkInfoSubmit poster;
    QVERIFY(poster.post(https.url(QStringLiteral("/ip")).toString(), QStringLiteral("x=1")));
    const QList<QNetworkReply *> replies = collect(poster, 1);
    QCOMPARE(replies.size(), 1);
    QCOMPARE(replies.first()->error(), QNetworkReply::SslHandshakeFailedError);
    // The handshake fails before any HTTP request is sent, so the posted text never reaches the
    // server.
    QCOMPARE(https.requestCount(QStringLiteral("/ip")), 0);
    qDeleteAll(replies);
}

void TestInfoSubmit::redirectIsLeftToTheOwner()
{
    m_server.clearLog();
    EkInfoSubmit poster;
    QVERIFY(poster.post(m_server.url(QStringLiteral("/moved")).toString(), QStringLiteral("x=1")));
    const QList<QNetworkReply *> replies = collect(poster, 1);
    QCOMPARE(replies.size(), 1);
    // The 302 is itself the final answer. Had it been followed, "/ip" would have been requested.
    QCOMPARE(replies.first()->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 302);
    QCOMPARE(m_server.requestCount(QStringLiteral("/ip")), 0);
    qDeleteAll(replies);
}

DORVU_TEST_GUILESS_MAIN(TestInfoSubmit)
#include "tst_infosubmit.moc"
