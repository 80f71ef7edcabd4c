/*
 * Checks the text format of the commands passed between instances, the reading of start-up
 * arguments, and the local server that receives links. The format and argument tests are tables
 * fed to static functions. The server tests connect real local sockets to a listening server and
 * count its linkReceived signals, each under a socket name of its own.
 */
#include "tests/support/dorvutest.h"
#include "core/base/ekipccommand.h"
#include "core/base/ekipcserver.h"
#include "core/app/ekstartupargs.h"
#include "tests/support/testutil.h"

#include "platform/eksingleinstance.h"

#include <QFile>
#include <QLocalSocket>
#include <QSignalSpy>

class TestIpcCommand : public QObject
{
    Q_OBJECT
private slots:
    void encode();
    void parse_data();
    void parse();
    void startupArgs_data();
    void startupArgs();
    void serverBuffersUntilClosingBrace();
    void serverIgnoresOtherKeys();
    void serverTakesOverDeadSocket();
};

void TestIpcCommand::encode()
{
    // Key and parts are joined by the same separator inside one pair of braces. Text goes out as
    // UTF-8, so the single character ü becomes the two bytes c3 bc.
    QCOMPARE(EkIpcCommand::encode(QStringLiteral("link-url"), {QStringLiteral("http://a/b?c=ü")}),
             QByteArray("{link-url=>[dvu]@http://a/b?c=\xc3\xbc}"));
    QCOMPARE(EkIpcCommand::encode(QStringLiteral("geo-ip"), {QStringLiteral("1.2.3.4&no"), QStringLiteral("x")}),
             QByteArray("{geo-ip=>[dvu]@1.2.3.4&no=>[dvu]@x}"));
}

void TestIpcCommand::parse_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("parts");
    QTest::newRow("plain") << QByteArray("{link-url=>[dvu]@http://x/}") << QStringList{"link-url", "http://x/"};
    QTest::newRow("leading noise") << QByteArray("xx{link-url=>[dvu]@a}yy") << QStringList{"link-url", "a"};
    // The first closing brace ends the command, so "b}" is lost, while an opening brace inside the
    // link is kept.
    QTest::newRow("brace cuts link") << QByteArray("{link-url=>[dvu]@http://x/{a}b}") << QStringList{"link-url", "http://x/{a"};
    QTest::newRow("separator splits link") << QByteArray("{link-url=>[dvu]@a=>[dvu]@b}") << QStringList{"link-url", "a", "b"};
    // The empty part between two separators vanishes, so later parts move up: "a" ends at index 1,
    // not 2.
    QTest::newRow("empty parts dropped") << QByteArray("{link-url=>[dvu]@=>[dvu]@a}") << QStringList{"link-url", "a"};
    // Without braces the result is an empty list, not a partial one.
    QTest::newRow("no brace") << QByteArray("link-url=>[dvu]@a") << QStringList{};
    QTest::newRow("utf8") << QByteArray("{file=>[dvu]@/tmp/\xc3\xa9t\xc3\xa9.mp4}") << QStringList{"file", QString::fromUtf8("/tmp/été.mp4")};
}

void TestIpcCommand::parse()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, parts);
    QCOMPARE(EkIpcCommand::parse(bytes), parts);
}

void TestIpcCommand::startupArgs_data()
{
    // A plain path counts as a link only if the file exists, so opening it for writing creates an
    // empty one here. The "missing file" row appends "x" to get a path that does not exist.
    const QString existing = TestSandbox::instance()->root() + QStringLiteral("/some.torrent");
    QFile(existing).open(QIODevice::WriteOnly);

    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("link");
    QTest::addColumn<bool>("counts");
    QTest::addColumn<bool>("hidden");
    QTest::newRow("none") << QStringList{} << "" << false << false;
    QTest::newRow("/bg") << QStringList{"/bg"} << "" << false << true;
    // Switches are matched with their case, so "/BG" is taken as a link that does not count,
    // whereas URL schemes match in any case.
    QTest::newRow("/BG is no switch") << QStringList{"/BG"} << "/BG" << false << false;
    QTest::newRow("http") << QStringList{"http://a/f.zip"} << "http://a/f.zip" << true << false;
    QTest::newRow("HTTP capitals") << QStringList{"HTTP://A/F.ZIP"} << "HTTP://A/F.ZIP" << true << false;
    QTest::newRow("https") << QStringList{"https://a/"} << "https://a/" << true << false;
    QTest::newRow("ftp") << QStringList{"Ftp://a/"} << "Ftp://a/" << true << false;
    QTest::newRow("MAGNET") << QStringList{"MAGNET:?xt=urn:btih:abc"} << "MAGNET:?xt=urn:btih:abc" << true << false;
    QTest::newRow("httpx") << QStringList{"httpx://a"} << "httpx://a" << false << false;
    QTest::newRow("existing file") << QStringList{existing} << existing << true << false;
    QTest::newRow("missing file") << QStringList{existing + "x"} << existing + "x" << false << false;
    QTest::newRow("/link-url alone") << QStringList{"/link-url"} << "/link-url" << false << false;
    // Whatever follows "/link-url" counts, with no check of scheme or file; the next row shows
    // that further arguments are ignored.
    QTest::newRow("/link-url untested") << QStringList{"/link-url", "anything"} << "anything" << true << false;
    QTest::newRow("/link-url three") << QStringList{"/link-url", "a", "b"} << "a" << true << false;
    // Three arguments give nothing unless "/link-url" leads them, even though the first would
    // count on its own.
    QTest::newRow("three others") << QStringList{"http://a", "b", "c"} << "" << false << false;
    QTest::newRow("/LINK-URL capitals") << QStringList{"/LINK-URL", "http://a"} << "" << false << false;
}

void TestIpcCommand::startupArgs()
{
    QFETCH(QStringList, args);
    QFETCH(QString, link);
    QFETCH(bool, counts);
    QFETCH(bool, hidden);
    const EkStartupArgs parsed = EkStartupArgs::parse(args);
    QCOMPARE(parsed.link, link);
    QCOMPARE(parsed.linkCounts, counts);
    QCOMPARE(parsed.startHidden, hidden);
}

void TestIpcCommand::serverBuffersUntilClosingBrace()
{
    const QString name = TestSandbox::instance()->runtimeDir() + QStringLiteral("/ipc-test-a");
    EkIpcServer server(QStringLiteral("link-url"));
    QVERIFY(server.listen(name));
    QSignalSpy links(&server, &EkIpcServer::linkReceived);

    QLocalSocket socket;
    socket.connectToServer(name);
    QVERIFY(socket.waitForConnected(2000));
    // Half a command: the server has to keep it and leave the connection open until the brace
    // arrives.
    socket.write("{link-url=>[dvu]@  magnet:?xt=urn:btih:");
    socket.flush();
    // Runs the event loop so the server can read the first half; without it the zero count below
    // would prove nothing.
    QTest::qWait(100);
    QCOMPARE(links.size(), 0);
    QCOMPARE(socket.state(), QLocalSocket::ConnectedState);
    socket.write("0123  }");
    socket.flush();
    QVERIFY(TestUtil::waitFor([&] { return links.size() == 1; }, 3000));
    // The two blanks on either side of the link are trimmed.
    QCOMPARE(links.first().first().toString(), QStringLiteral("magnet:?xt=urn:btih:0123"));
    // The reader closes the connection, which ends the sender's wait.
    QVERIFY(TestUtil::waitFor([&] { return socket.state() == QLocalSocket::UnconnectedState; }, 3000));
}

void TestIpcCommand::serverIgnoresOtherKeys()
{
    const QString name = TestSandbox::instance()->runtimeDir() + QStringLiteral("/ipc-test-b");
    EkIpcServer server(QStringLiteral("link-url"));
    QVERIFY(server.listen(name));
    QSignalSpy links(&server, &EkIpcServer::linkReceived);
    // Another key, the right key without a part, and the right key with an empty part, which
    // parsing drops.
    for (const QByteArray &bytes : {QByteArray("{file=>[dvu]@/x}"), QByteArray("{link-url}"), QByteArray("{link-url=>[dvu]@}")}) {
        QLocalSocket socket;
        socket.connectToServer(name);
        QVERIFY(socket.waitForConnected(2000));
        socket.write(bytes);
        socket.flush();
        // The server hangs up once it has handled the command, so the final count of zero is not
        // merely taken too early.
        QVERIFY(TestUtil::waitFor([&] { return socket.state() == QLocalSocket::UnconnectedState; }, 3000));
    }
    QCOMPARE(links.size(), 0);
}

void TestIpcCommand::serverTakesOverDeadSocket()
{
    // A socket file left by a killed instance must not keep the next one from listening.
    const QString name = TestSandbox::instance()->runtimeDir() + QStringLiteral("/dorvu-deadbeef");
    {
        // An empty plain file occupies the name, and nothing answers behind it.
        QFile stale(name);
        QVERIFY(stale.open(QIODevice::WriteOnly));
    }
    EkIpcServer server(QStringLiteral("link-url"));
    QVERIFY(server.listen(name));
    // Delivery under the same name shows that the server, not the leftover file, now holds it.
    QVERIFY(EkSingleInstance::sendCommand(name, "{link-url=>[dvu]@http://x}", 2000));
}

DORVU_TEST_GUILESS_MAIN(TestIpcCommand)
#include "tst_ipccommand.moc"
