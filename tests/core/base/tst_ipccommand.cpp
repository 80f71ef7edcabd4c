/*
 * Covers the path of a command from one program start to another: its text form in EkIpcCommand,
 * the reading of arguments in EkStartupArgs, the listening side in EkIpcServer and the sending
 * side in EkSingleInstance. The server works in the test's own thread, so it only reads while the
 * event loop runs, which the waits take care of. Plain QLocalSocket senders can therefore live in
 * the same thread, but the blocking sendCommand() needs another. Socket files lie in the sandbox's
 * runtime folder, one name per test.
 */
#include "tests/support/dorvutest.h"
#include "core/base/ekipccommand.h"
#include "core/base/ekipcserver.h"
#include "core/app/ekstartupargs.h"
#include "tests/support/testutil.h"

#include "platform/eksingleinstance.h"

#include <atomic>
#include <cstring>
#include <memory>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QThread>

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
    void serverCapsPendingBytes_data();
    void serverCapsPendingBytes();
    void serverCutsOffSilentSender();
    void senderWaitsForLateListener();
};

void TestIpcCommand::encode()
{
    // Text goes out as UTF-8, so "ü" becomes the two bytes c3 bc.
    QCOMPARE(EkIpcCommand::encode(QStringLiteral("link-url"), {QStringLiteral("http://a/b?c=ü")}),
             QByteArray("{link-url=>[dvu]@http://a/b?c=\xc3\xbc}"));
    // Each field is led in by the separator, and characters such as "&" pass through unescaped.
    QCOMPARE(EkIpcCommand::encode(QStringLiteral("geo-ip"), {QStringLiteral("1.2.3.4&no"), QStringLiteral("x")}),
             QByteArray("{geo-ip=>[dvu]@1.2.3.4&no=>[dvu]@x}"));
}

void TestIpcCommand::parse_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("parts");
    QTest::newRow("plain") << QByteArray("{link-url=>[dvu]@http://x/}") << QStringList{"link-url", "http://x/"};
    // Reading starts at the first opening brace and stops at the closing one; whatever lies around
    // them is dropped.
    QTest::newRow("leading noise") << QByteArray("xx{link-url=>[dvu]@a}yy") << QStringList{"link-url", "a"};
    // The first closing brace ends the command, so "b}" is lost, while an inner opening brace
    // stays part of the link.
    QTest::newRow("brace cuts link") << QByteArray("{link-url=>[dvu]@http://x/{a}b}") << QStringList{"link-url", "http://x/{a"};
    // There is no escaping: a separator inside a link yields a further field.
    QTest::newRow("separator splits link") << QByteArray("{link-url=>[dvu]@a=>[dvu]@b}") << QStringList{"link-url", "a", "b"};
    // Splitting gives "link-url", an empty part and "a"; the empty one is left out, so a field's
    // position is not fixed.
    QTest::newRow("empty parts dropped") << QByteArray("{link-url=>[dvu]@=>[dvu]@a}") << QStringList{"link-url", "a"};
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
    const QString existing = TestSandbox::instance()->root() + QStringLiteral("/some.torrent");
    // Creates an empty file, closed again at the end of the statement. The "existing file" row
    // only counts as a link because the file is there.
    QFile(existing).open(QIODevice::WriteOnly);

    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("link");
    QTest::addColumn<bool>("counts");
    QTest::addColumn<bool>("hidden");
    QTest::newRow("none") << QStringList{} << "" << false << false;
    QTest::newRow("/bg") << QStringList{"/bg"} << "" << false << true;
    // Switches are matched with their case, so this is taken for a link that does not count.
    QTest::newRow("/BG is no switch") << QStringList{"/BG"} << "/BG" << false << false;
    QTest::newRow("http") << QStringList{"http://a/f.zip"} << "http://a/f.zip" << true << false;
    // The scheme is matched without regard to case, but the link keeps its spelling.
    QTest::newRow("HTTP capitals") << QStringList{"HTTP://A/F.ZIP"} << "HTTP://A/F.ZIP" << true << false;
    QTest::newRow("https") << QStringList{"https://a/"} << "https://a/" << true << false;
    QTest::newRow("ftp") << QStringList{"Ftp://a/"} << "Ftp://a/" << true << false;
    QTest::newRow("MAGNET") << QStringList{"MAGNET:?xt=urn:btih:abc"} << "MAGNET:?xt=urn:btih:abc" << true << false;
    // The scheme must match as a whole: beginning with "http" is not enough.
    QTest::newRow("httpx") << QStringList{"httpx://a"} << "httpx://a" << false << false;
    QTest::newRow("existing file") << QStringList{existing} << existing << true << false;
    QTest::newRow("missing file") << QStringList{existing + "x"} << existing + "x" << false << false;
    // With nothing after it, the switch itself ends up as the link, but does not count.
    QTest::newRow("/link-url alone") << QStringList{"/link-url"} << "/link-url" << false << false;
    // The argument after the switch counts without any test of its scheme or existence.
    QTest::newRow("/link-url untested") << QStringList{"/link-url", "anything"} << "anything" << true << false;
    QTest::newRow("/link-url three") << QStringList{"/link-url", "a", "b"} << "a" << true << false;
    // Several arguments without a leading "/link-url" give no link at all, even if the first would
    // count alone.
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
    // The command arrives in two halves. The blanks at the start of the link, and those at its end
    // in the second half, must be trimmed from what linkReceived() carries.
    socket.write("{link-url=>[dvu]@  magnet:?xt=urn:btih:");
    socket.flush();
    // Runs the event loop so that the server reads the first half; only then do the next checks
    // show that it holds an open command back without closing the connection.
    QTest::qWait(100);
    QCOMPARE(links.size(), 0);
    QCOMPARE(socket.state(), QLocalSocket::ConnectedState);
    socket.write("0123  }");
    socket.flush();
    QVERIFY(TestUtil::waitFor([&] { return links.size() == 1; }, 3000));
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
    // A foreign key, a key without a field, and a key whose only field is empty. None gives a
    // link, yet the server still closes each connection, so a sender is not left waiting.
    for (const QByteArray &bytes : {QByteArray("{file=>[dvu]@/x}"), QByteArray("{link-url}"), QByteArray("{link-url=>[dvu]@}")}) {
        QLocalSocket socket;
        socket.connectToServer(name);
        QVERIFY(socket.waitForConnected(2000));
        socket.write(bytes);
        socket.flush();
        QVERIFY(TestUtil::waitFor([&] { return socket.state() == QLocalSocket::UnconnectedState; }, 3000));
    }
    QCOMPARE(links.size(), 0);
}

void TestIpcCommand::serverTakesOverDeadSocket()
{
    // A socket file left by a killed instance: bound once, its owner gone, nobody listening.
    const QString name = TestSandbox::instance()->runtimeDir() + QStringLiteral("/dorvu-deadbeef");
    {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        QVERIFY(fd >= 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray path = QFile::encodeName(name);
        // Strictly less, so that a zero byte from the cleared address remains behind the copied
        // path.
        QVERIFY(size_t(path.size()) < sizeof address.sun_path);
        std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
        // bind() creates the socket file, and closing the descriptor does not remove it. Since
        // listen() was never called, connecting to it fails.
        QCOMPARE(::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
        ::close(fd);
    }
    QVERIFY(QFileInfo(name).exists());
    QLocalSocket probe;
    probe.connectToServer(name);
    // Proves that the file is really dead before the server is asked to replace it.
    QVERIFY(!probe.waitForConnected(1000));

    EkIpcServer server(QStringLiteral("link-url"));
    // The file still occupies the name, so a plain bind would fail; listen() has to clear it away
    // first.
    QVERIFY(server.listen(name));
    QSignalSpy links(&server, &EkIpcServer::linkReceived);
    // The sender blocks until the reader closes the connection: it runs in a thread of its own, so
    // that this thread's reader can answer it.
    std::atomic<int> sent{-1};
    std::unique_ptr<QThread> sender(QThread::create([&] {
        // -1 means still sending, 0 failed and 1 delivered. The flag is atomic because the test's
        // thread polls it.
        sent = EkSingleInstance::sendCommand(name, "{link-url=>[dvu]@http://x}", 20000) ? 1 : 0;
    }));
    sender->start();
    // The link and the sender's return are awaited together, since the sender only returns after
    // the server has closed the connection.
    QVERIFY(TestUtil::waitFor([&] { return links.size() == 1 && sent != -1; }, 20000));
    // The lambda refers to locals of this function, so the thread must have ended before they go.
    QVERIFY(sender->wait(5000));
    QCOMPARE(sent.load(), 1);
    QCOMPARE(links.first().first().toString(), QStringLiteral("http://x"));
}

void TestIpcCommand::serverCapsPendingBytes_data()
{
    QTest::addColumn<int>("linkBytes");
    QTest::addColumn<bool>("closed"); // the command is sent complete with its "}"
    QTest::addColumn<bool>("received");
    const int cap = EkIpcServer::kMaxCommandBytes;
    // The 64 bytes leave room for the framing: the opening brace, key and separator take 17 bytes
    // and the closing brace one, so the whole command is 46 bytes below the cap.
    QTest::newRow("just under the cap, complete") << cap - 64 << true << true;
    QTest::newRow("under the cap, still open") << cap - 64 << false << false;
    QTest::newRow("over the cap, never closed") << cap + 4096 << false << false;
}

void TestIpcCommand::serverCapsPendingBytes()
{
    QFETCH(int, linkBytes);
    QFETCH(bool, closed);
    QFETCH(bool, received);
    const QString name = TestSandbox::instance()->runtimeDir() + QStringLiteral("/ipc-test-cap");
    EkIpcServer server(QStringLiteral("link-url"));
    QVERIFY(server.listen(name));
    QSignalSpy links(&server, &EkIpcServer::linkReceived);

    QLocalSocket socket;
    socket.connectToServer(name);
    QVERIFY(socket.waitForConnected(2000));
    const QByteArray link = "http://x/" + QByteArray(linkBytes - 9, 'a');
    socket.write("{link-url=>[dvu]@" + link + (closed ? "}" : ""));
    // Everything reaches the reader (or the reader cuts the sender off on the way).
    QVERIFY(TestUtil::waitFor([&] {
        return socket.bytesToWrite() == 0 || socket.state() == QLocalSocket::UnconnectedState;
    }, 20000));
    // Compares the link without its framing, which is enough because the rows lie 64 bytes below
    // or 4096 above the cap.
    const bool overCap = linkBytes > EkIpcServer::kMaxCommandBytes;
    if (received) {
        QVERIFY(TestUtil::waitFor([&] { return links.size() == 1; }, 10000));
        QCOMPARE(links.first().first().toString().toLatin1(), link);
    } else if (overCap) {
        // The reader gives up on a sender that never closes its command past the cap.
        QVERIFY(TestUtil::waitFor([&] { return socket.state() == QLocalSocket::UnconnectedState; }, 10000));
        QCOMPARE(links.size(), 0);
    } else {
        // Below the cap an open command is kept waiting for its "}": closing it now completes it.
        QCOMPARE(socket.state(), QLocalSocket::ConnectedState);
        QCOMPARE(links.size(), 0);
        socket.write("}");
        QVERIFY(TestUtil::waitFor([&] { return links.size() == 1; }, 10000));
    }

    // The reader goes on serving the next sender.
    QLocalSocket next;
    next.connectToServer(name);
    QVERIFY(next.waitForConnected(2000));
    next.write("{link-url=>[dvu]@http://next}");
    // Some rows have already delivered a first link, so the last one is compared instead of a
    // fixed count.
    QVERIFY(TestUtil::waitFor([&] { return links.size() >= 1 && links.last().first().toString() == QLatin1String("http://next"); }, 10000));
}

void TestIpcCommand::serverCutsOffSilentSender()
{
    const QString name = TestSandbox::instance()->runtimeDir() + QStringLiteral("/ipc-test-silent");
    EkIpcServer server(QStringLiteral("link-url"));
    // Shortens the limit for open commands, so the test need not sit through the default.
    server.setIncompleteCommandTimeout(300);
    QVERIFY(server.listen(name));
    QSignalSpy links(&server, &EkIpcServer::linkReceived);

    QLocalSocket silent;
    silent.connectToServer(name);
    QVERIFY(silent.waitForConnected(2000));
    // An opening brace alone is the smallest command that is begun and never completed.
    silent.write("{");
    silent.flush();
    QVERIFY(TestUtil::waitFor([&] { return silent.state() == QLocalSocket::UnconnectedState; }, 10000));
    QCOMPARE(links.size(), 0);

    // A sender that completes its command in time is served as before.
    QLocalSocket next;
    next.connectToServer(name);
    QVERIFY(next.waitForConnected(2000));
    next.write("{link-url=>[dvu]@http://next}");
    QVERIFY(TestUtil::waitFor([&] { return links.size() == 1; }, 10000));
}

void TestIpcCommand::senderWaitsForLateListener()
{
    // The first instance holds its marker but has not reached its listen() yet.
    const QString name = TestSandbox::instance()->runtimeDir() + QStringLiteral("/dorvu-late");
    std::atomic<int> sent{-1};
    std::unique_ptr<QThread> sender(QThread::create([&] {
        sent = EkSingleInstance::sendCommand(name, "{link-url=>[dvu]@http://late}", 20000) ? 1 : 0;
    }));
    sender->start();
    QVERIFY(TestUtil::waitFor([&] { return sender->isRunning(); }, 5000));
    // Long enough for several connection attempts to fail while nobody listens. The flag must
    // still be -1 afterwards: a missing listener makes the sender try again, not give up.
    QTest::qWait(3 * EkSingleInstance::kConnectRetryMs);
    QCOMPARE(sent.load(), -1);

    EkIpcServer server(QStringLiteral("link-url"));
    QSignalSpy links(&server, &EkIpcServer::linkReceived);
    QVERIFY(server.listen(name));
    // Once the server listens, a later attempt gets through, and the sender returns when its
    // connection is closed.
    QVERIFY(TestUtil::waitFor([&] { return links.size() == 1 && sent != -1; }, 20000));
    QVERIFY(sender->wait(5000));
    QCOMPARE(sent.load(), 1);
    QCOMPARE(links.first().first().toString(), QStringLiteral("http://late"));
}

DORVU_TEST_GUILESS_MAIN(TestIpcCommand)
#include "tst_ipccommand.moc"
