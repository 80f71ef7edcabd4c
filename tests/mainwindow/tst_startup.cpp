#include "tests/support/dorvutest.h"
#include "core/base/ekipcserver.h"
#include "tests/support/testutil.h"

#include "platform/eksingleinstance.h"
#include "tests/mainwindow/programready.h"

#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QSettings>

#include <csignal>

// Runs the real program: single instance per program file and the link hand-over.
class TestStartup : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void handOverTable_data();
    void handOverTable();
    void handOverToRunningInstance();
    void killedInstanceIsReplaced();
    void unansweringHolderIsReplaced();
    void copyElsewhereRunsBeside();

private:
    QString program() const { return TestUtil::binDir() + QStringLiteral("/dorvu"); }
    QProcess *startFirst(const QString &path, const QStringList &args = {});
    QList<QProcess *> m_processes;
};

void TestStartup::initTestCase()
{
    // The window loads pages of the maker's server: keep them on a closed local port.
    QSettings(QStringLiteral("Dorvu"), QStringLiteral("dorvu")).setValue(QStringLiteral("HomeUrl"), QStringLiteral("http://127.0.0.1:9"));
}

void TestStartup::cleanup()
{
    for (QProcess *p : m_processes) {
        p->kill();
        p->waitForFinished(3000);
        delete p;
    }
    m_processes.clear();
}

QProcess *TestStartup::startFirst(const QString &path, const QStringList &args)
{
    auto *process = new QProcess;
    m_processes.append(process);
    // The running window reports each link that reaches it.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DORVU_TEST_PRINT_LINKS"), QStringLiteral("1"));
    process->setProcessEnvironment(env);
    process->setProcessChannelMode(QProcess::SeparateChannels);
    process->setStandardErrorFile(QProcess::nullDevice());
    process->start(path, args);
    if (!waitUntilProgramAccepts(path, 20000))
        return nullptr;
    return process;
}

void TestStartup::handOverTable_data()
{
    const QString existing = TestSandbox::instance()->root() + QStringLiteral("/a file.torrent");
    QFile(existing).open(QIODevice::WriteOnly);
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("bytes"); // without a link the window is asked to show itself
    QTest::newRow("no argument") << QStringList{} << QByteArray("{show-window}");
    QTest::newRow("/bg") << QStringList{"/bg"} << QByteArray("{show-window}");
    QTest::newRow("/BG") << QStringList{"/BG"} << QByteArray("{show-window}");
    QTest::newRow("http") << QStringList{"http://127.0.0.1/f.zip"} << QByteArray("{link-url=>[dvu]@http://127.0.0.1/f.zip}");
    QTest::newRow("capitals") << QStringList{"HTTPS://X/Y"} << QByteArray("{link-url=>[dvu]@HTTPS://X/Y}");
    QTest::newRow("magnet") << QStringList{"magnet:?xt=urn:btih:0123456789abcdef0123456789abcdef01234567"}
                            << QByteArray("{link-url=>[dvu]@magnet:?xt=urn:btih:0123456789abcdef0123456789abcdef01234567}");
    QTest::newRow("/link-url alone") << QStringList{"/link-url"} << QByteArray("{show-window}");
    QTest::newRow("/link-url and two") << QStringList{"/link-url", "not a link", "more"} << QByteArray("{link-url=>[dvu]@not a link}");
    QTest::newRow("three others") << QStringList{"a", "b", "c"} << QByteArray("{show-window}");
    QTest::newRow("existing file") << QStringList{existing} << ("{link-url=>[dvu]@" + existing.toUtf8() + "}");
    QTest::newRow("utf8 link") << QStringList{QString::fromUtf8("http://x/\xc3\xa9")} << QByteArray("{link-url=>[dvu]@http://x/\xc3\xa9}");
}

void TestStartup::handOverTable()
{
    QFETCH(QStringList, args);
    QFETCH(QByteArray, bytes);
    // The test plays the running instance: it holds the marker and listens on the socket.
    EkSingleInstance marker(QStringLiteral("dorvu"), program());
    QVERIFY(marker.tryLock());
    QLocalServer server;
    QLocalServer::removeServer(marker.serverName());
    QVERIFY(server.listen(marker.serverName()));
    QByteArray received;
    QLocalSocket *peer = nullptr;
    connect(&server, &QLocalServer::newConnection, this, [&] {
        peer = server.nextPendingConnection();
        connect(peer, &QLocalSocket::readyRead, this, [&] {
            received += peer->readAll();
            if (received.contains('}'))
                peer->abort();
        });
    });

    QProcess second;
    second.start(program(), args);
    QVERIFY(second.waitForStarted());
    QVERIFY(TestUtil::waitFor([&] { return second.state() == QProcess::NotRunning; }, 15000));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    QCoreApplication::processEvents();
    QCOMPARE(received, bytes);
    if (bytes.isEmpty())
        QVERIFY(!peer);
}

void TestStartup::handOverToRunningInstance()
{
    QProcess *first = startFirst(program());
    QVERIFY(first);
    QProcess second;
    second.start(program(), {QStringLiteral("/link-url"), QStringLiteral("http://127.0.0.1/x}y")});
    QVERIFY(second.waitForFinished(15000));
    QCOMPARE(second.exitCode(), 0);
    QVERIFY(TestUtil::waitFor([&] { return first->bytesAvailable() > 0 && first->canReadLine(); }, 5000));
    // The reader cuts the link at "}".
    QCOMPARE(first->readLine(), QByteArray("link-url: http://127.0.0.1/x\n"));
    QCOMPARE(first->state(), QProcess::Running);

    QProcess third;
    third.start(program(), {QStringLiteral("/bg")});
    QVERIFY(third.waitForFinished(5000));
    QCOMPARE(third.exitCode(), 0);
}

void TestStartup::killedInstanceIsReplaced()
{
    QProcess *first = startFirst(program());
    QVERIFY(first);
    ::kill(pid_t(first->processId()), SIGKILL);
    QVERIFY(first->waitForFinished(5000));

    // The next start is the first instance again: it stays up and reads hand-overs.
    QProcess *next = startFirst(program());
    QVERIFY(next);
    QTest::qWait(300);
    QCOMPARE(next->state(), QProcess::Running);
    QProcess second;
    second.start(program(), {QStringLiteral("ftp://127.0.0.1/f")});
    QVERIFY(second.waitForFinished(15000));
    QVERIFY(TestUtil::waitFor([&] { return next->canReadLine(); }, 5000));
    QCOMPARE(next->readLine(), QByteArray("link-url: ftp://127.0.0.1/f\n"));
}

// The marker's holder is still there but nobody answers on its socket (a crashed instance being
// torn down when the crash reporter's Restart starts the next one): once the holder is gone, the
// waiting start takes its place instead of just ending.
void TestStartup::unansweringHolderIsReplaced()
{
    EkSingleInstance holder(QStringLiteral("dorvu"), QFileInfo(program()).canonicalFilePath());
    QVERIFY(holder.tryLock());
    auto *next = new QProcess;
    m_processes.append(next);
    next->setStandardErrorFile(QProcess::nullDevice());
    next->start(program(), {});
    QVERIFY(next->waitForStarted(30000));
    // Within the time the start waits for an answer.
    QTest::qWait(8000);
    holder.release();
    QVERIFY2(waitUntilProgramAccepts(program(), 90000), "the start ended instead of taking the holder's place");
    QCOMPARE(next->state(), QProcess::Running);
}

void TestStartup::copyElsewhereRunsBeside()
{
    const QString dir = TestSandbox::instance()->makeDir(QStringLiteral("copy"));
    const QString copy = dir + QStringLiteral("/dorvu");
    QVERIFY(QFile::copy(program(), copy));
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QProcess *first = startFirst(program());
    QVERIFY(first);
    QProcess *other = startFirst(copy);
    QVERIFY(other);
    QTest::qWait(300);
    QCOMPARE(other->state(), QProcess::Running);

    QProcess second;
    second.start(copy, {QStringLiteral("http://127.0.0.1/to-copy")});
    QVERIFY(second.waitForFinished(15000));
    QVERIFY(TestUtil::waitFor([&] { return other->canReadLine(); }, 5000));
    QCOMPARE(other->readLine(), QByteArray("link-url: http://127.0.0.1/to-copy\n"));
    QCOMPARE(first->bytesAvailable(), 0);
}

DORVU_TEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
