/*
 * Starts framecompanion as separate processes and judges it by its printed lines, its exit code
 * and the bytes it sends over the local socket. startFirst() launches an instance and waits for
 * "ready", after which nextLine() takes its reports in order. In two tests the test process takes
 * the marker itself, so the program it starts finds itself second. cleanup() ends the instances
 * from startFirst(), because a survivor would keep the marker from the next test.
 */
#include "tests/support/dorvutest.h"
#include "tests/support/testutil.h"

#include "core/base/ekipccommand.h"
#include "platform/eksingleinstance.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>

#include <csignal>

// A companion on the frame, run as processes: one instance per program file, the hand-over of a
// second start's arguments, and a killed instance's marker taken over by the next start.
class TestCompanionStartup : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void handOverBytes_data();
    void handOverBytes();
    void handOverToRunningInstance();
    void readerIgnoresShortOrForeignCommands();
    void killedInstanceIsReplaced();
    void nobodyListeningEndsQuietly();

private:
    static QString program() { return QCoreApplication::applicationDirPath() + QStringLiteral("/framecompanion"); }
    // Built from the same path that QProcess starts, so its lock file and server name are those of
    // the running program. It takes nothing until tryLock() is called; some tests use it only to
    // look up the names.
    static EkSingleInstance marker() { return EkSingleInstance(QStringLiteral("framecompanion"), program()); }
    QProcess *startFirst(const QStringList &args = {});
    static bool nextLine(QProcess *process, QByteArray *line, int timeoutMs = 10000);
    // Owns the processes made by startFirst(); the pointers it returns are valid until cleanup().
    QList<QProcess *> m_processes;
};

// Qt Test calls this after each test function and each data row, also after a failed check, so an
// instance left behind by a failure is ended too. Waiting after kill() lets the process really end
// before its object is deleted.
void TestCompanionStartup::cleanup()
{
    for (QProcess *p : m_processes) {
        p->kill();
        p->waitForFinished(3000);
        delete p;
    }
    m_processes.clear();
}

// Waits for a complete line, so a half-written one is not taken. On a timeout it returns false and
// leaves *line untouched.
bool TestCompanionStartup::nextLine(QProcess *process, QByteArray *line, int timeoutMs)
{
    if (!TestUtil::waitFor([process] { return process->canReadLine(); }, timeoutMs))
        return false;
    *line = process->readLine().trimmed();
    return true;
}

QProcess *TestCompanionStartup::startFirst(const QStringList &args)
{
    auto *process = new QProcess;
    // Registered before the start, so cleanup() also deals with a process for which this method
    // returns nullptr.
    m_processes.append(process);
    process->setStandardErrorFile(QProcess::nullDevice());
    process->start(program(), args);
    QByteArray line;
    // Any other first line fails as well, such as "not listening" from an instance whose reader
    // could not open its socket.
    if (!nextLine(process, &line, 20000) || line != "ready")
        return nullptr;
    return process;
}

// Each field adds "=>[dvu]@" and its own text after the key, so "a" and "b" become
// {key=>[dvu]@a=>[dvu]@b}. Spaces and UTF-8 bytes are expected unescaped.
void TestCompanionStartup::handOverBytes_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("bytes"); // empty: nothing is sent
    QTest::newRow("two fields") << QStringList{"/key", "a", "b"} << QByteArray("{key=>[dvu]@a=>[dvu]@b}");
    QTest::newRow("one field") << QStringList{"/key", "x y"} << QByteArray("{key=>[dvu]@x y}");
    QTest::newRow("utf8") << QStringList{"/key", QString::fromUtf8("/tmp/\xc3\xa9t\xc3\xa9")}
                          << QByteArray("{key=>[dvu]@/tmp/\xc3\xa9t\xc3\xa9}");
    QTest::newRow("switch alone") << QStringList{"/key"} << QByteArray();
    QTest::newRow("no arguments") << QStringList{} << QByteArray();
}

void TestCompanionStartup::handOverBytes()
{
    QFETCH(QStringList, args);
    QFETCH(QByteArray, bytes);
    // The test plays the running instance: it holds the marker and listens on the socket.
    EkSingleInstance running = marker();
    // Taken before the program starts; otherwise the program would become the first instance and
    // keep running instead of ending.
    QVERIFY(running.tryLock());
    QLocalServer server;
    QVERIFY(server.listen(running.serverName()));
    QByteArray received;
    bool connected = false;
    connect(&server, &QLocalServer::newConnection, this, [&] {
        QLocalSocket *peer = server.nextPendingConnection();
        connected = true;
        connect(peer, &QLocalSocket::readyRead, this, [&received, peer] {
            // The command may arrive in several pieces, so they are collected until the closing
            // brace. No row has a brace inside a field, so the first one marks the end.
            received += peer->readAll();
            if (received.contains('}'))
                peer->abort();
        });
    });

    QProcess second;
    second.start(program(), args);
    QVERIFY(second.waitForStarted());
    // Polls the state instead of calling waitForFinished(), which does not run this thread's event
    // loop; the server needs that loop to accept the connection and read the bytes.
    QVERIFY(TestUtil::waitFor([&] { return second.state() == QProcess::NotRunning; }, 25000));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    // Delivers socket events still pending when the process ended, before the bytes are compared.
    QCoreApplication::processEvents();
    QCOMPARE(received, bytes);
    // Tells "nothing sent" from "connected but sent nothing": the rows with empty bytes must not
    // even open a connection.
    QCOMPARE(connected, !bytes.isEmpty());
}

void TestCompanionStartup::handOverToRunningInstance()
{
    // Started minimised so that "window: normal" further down proves that the command brought the
    // window back; a window shown normally would report that anyway.
    QProcess *first = startFirst({QStringLiteral("/minimized")});
    QVERIFY(first);
    QProcess second;
    second.start(program(), {QStringLiteral("/key"), QStringLiteral("a"), QStringLiteral("b")});
    // Blocking is fine here, because the listening side is another process with its own event
    // loop.
    QVERIFY(second.waitForFinished(25000));
    QCOMPARE(second.exitCode(), 0);
    QCOMPARE(second.readAllStandardOutput().trimmed(), QByteArray("handed over"));
    QByteArray line;
    QVERIFY(nextLine(first, &line));
    QCOMPARE(line, QByteArray("key: a|b"));
    QVERIFY(nextLine(first, &line));
    QCOMPARE(line, QByteArray("window: normal"));
    QCOMPARE(first->state(), QProcess::Running);

    // A second start without the switch ends at once and leaves the running one alone.
    QProcess third;
    third.start(program(), {QStringLiteral("a")});
    QVERIFY(third.waitForFinished(5000));
    QCOMPARE(third.exitCode(), 0);
    QCOMPARE(first->state(), QProcess::Running);
}

void TestCompanionStartup::readerIgnoresShortOrForeignCommands()
{
    QProcess *first = startFirst();
    QVERIFY(first);
    const QString name = marker().serverName();
    // The first command has no field, the second another key and the third an empty field. The
    // valid one goes last, so if the reader let an earlier one through, the first line read would
    // not be "key: last". Sending must succeed for all four: being ignored is the reader's
    // decision, not a failed delivery.
    for (const QByteArray &bytes : {QByteArray("{key}"), QByteArray("{other=>[dvu]@a}"), QByteArray("{key=>[dvu]@}"),
                                    QByteArray("{key=>[dvu]@last}")})
        QVERIFY(EkSingleInstance::sendCommand(name, bytes, 5000));
    // Only the last command reaches the program's action.
    QByteArray line;
    QVERIFY(nextLine(first, &line));
    QCOMPARE(line, QByteArray("key: last"));
}

void TestCompanionStartup::killedInstanceIsReplaced()
{
    QFile programFile(program());
    QVERIFY(programFile.open(QIODevice::ReadOnly));
    // Compared again at the end, to show that starting, killing and replacing an instance leaves
    // the program file unchanged.
    const QByteArray before = QCryptographicHash::hash(programFile.readAll(), QCryptographicHash::Sha1);
    programFile.close();

    QProcess *first = startFirst();
    QVERIFY(first);
    ::kill(pid_t(first->processId()), SIGKILL);
    // The process must be gone before the next start, which would otherwise still meet a living
    // owner of the marker. SIGKILL cannot be caught, so the program had no chance to tidy up.
    QVERIFY(first->waitForFinished(5000));
    // The dead instance leaves its lock file and its socket behind.
    QVERIFY(QFileInfo::exists(marker().lockFilePath()));
    QVERIFY(QFileInfo::exists(marker().serverName()));

    // A non-null result already proves the takeover: the program prints "ready" only if it got the
    // marker and its reader is listening, despite the files left behind.
    QProcess *next = startFirst();
    QVERIFY(next);
    QProcess second;
    second.start(program(), {QStringLiteral("/key"), QStringLiteral("after"), QStringLiteral("kill")});
    QVERIFY(second.waitForFinished(25000));
    QCOMPARE(second.exitCode(), 0);
    QByteArray line;
    QVERIFY(nextLine(next, &line));
    QCOMPARE(line, QByteArray("key: after|kill"));

    QVERIFY(programFile.open(QIODevice::ReadOnly));
    QCOMPARE(QCryptographicHash::hash(programFile.readAll(), QCryptographicHash::Sha1), before);
}

void TestCompanionStartup::nobodyListeningEndsQuietly()
{
    // Another process holds the marker but never listens: the second start gives up without sending.
    EkSingleInstance running = marker();
    // Lock without a server: the started process finds the marker taken but has nobody to connect
    // to.
    QVERIFY(running.tryLock());
    QProcess second;
    second.start(program(), {QStringLiteral("/key"), QStringLiteral("a")});
    QVERIFY(second.waitForFinished(25000));
    // A failed hand-over still ends with 0; only the printed line differs from a successful one.
    QCOMPARE(second.exitCode(), 0);
    QCOMPARE(second.readAllStandardOutput().trimmed(), QByteArray("not handed over"));
}

DORVU_TEST_GUILESS_MAIN(TestCompanionStartup)
#include "tst_companionstartup.moc"
