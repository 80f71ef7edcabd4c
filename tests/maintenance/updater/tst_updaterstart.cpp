/*
 * Launches the real updater executable as a child process, one start per data row, and checks its
 * exit code, the number of HTTP requests it sent and the integer left in a shared memory segment.
 * One HTTP server, started before the rows, serves them all, so each row clears its request log
 * before the launch. The segment's key is built from the row's own folder, which also holds the
 * copied program, so no row sees another row's value.
 */
#include "tests/support/dorvutest.h"
#include "tests/support/testhttpserver.h"
#include "tests/support/testutil.h"

#include <cstring>
#include <memory>

#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QSharedMemory>
#include <QTcpServer>

// The updater program as the main program starts it: a copy in its own application folder,
// beside the notice segment the test creates with -1.
class TestUpdaterStart : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void runs_data();
    void runs();

private:
    std::unique_ptr<TestHttpServer> m_server;
};

void TestUpdaterStart::initTestCase()
{
    m_server = std::make_unique<TestHttpServer>();
    QVERIFY(m_server->start());
    // The served version equals the 138 that the rows pass as third argument, hence outcome 0 for
    // "same version".
    m_server->setBody(QStringLiteral("/same.xml"), "<Dorvu><Product Version=\"138\"/></Dorvu>");
    QSettings(QStringLiteral("Dorvu"), QStringLiteral("dorvu")).setValue(QStringLiteral("HomeUrl"), QStringLiteral("http://127.0.0.1:9"));
}

void TestUpdaterStart::runs_data()
{
    QTest::addColumn<QStringList>("args"); // "@" stands for the server's address
    QTest::addColumn<bool>("segment");
    QTest::addColumn<int>("outcome");      // -1: the segment keeps the main program's value
    QTest::addColumn<int>("requests");
    QTest::newRow("no arguments") << QStringList{} << true << -1 << 0;
    QTest::newRow("two arguments only") << QStringList{"Dorvu", "@/same.xml"} << true << -1 << 0;
    QTest::newRow("same version") << QStringList{"Dorvu", "@/same.xml", "138"} << true << 0 << 1;
    QTest::newRow("404") << QStringList{"Dorvu", "@/missing.xml", "138"} << true << 3 << 1;
    // Counts 0 requests because the connection goes to the silent listener, not to the logged
    // server; the outcome is the same 3 as for a 404.
    QTest::newRow("never answers, time limit from the environment")
        << QStringList{"Dorvu", "silent", "138"} << true << 3 << 0;
    // No segment is made here, so the -1 is not compared; the request must still go out and the
    // exit code be 0.
    QTest::newRow("segment released") << QStringList{"Dorvu", "@/same.xml", "138"} << false << -1 << 1;
}

void TestUpdaterStart::runs()
{
    QFETCH(QStringList, args);
    QFETCH(bool, segment);
    QFETCH(int, outcome);
    QFETCH(int, requests);

    const QString dir = TestSandbox::instance()->makeDir(QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-')));
    QVERIFY(QFile::copy(TestUtil::binDir() + QStringLiteral("/updater"), dir + QStringLiteral("/updater")));
    QSharedMemory notice(dir + QStringLiteral("updaterNotifyMemory"));
    if (segment) {
        QVERIFY(notice.create(sizeof(qint32)));
        const qint32 none = -1;
        std::memcpy(notice.data(), &none, sizeof none);
    }
    // Listens without ever replying: the system completes the connection and the child waits until
    // its own limit.
    QTcpServer silent;
    QVERIFY(silent.listen(QHostAddress::LocalHost));
    for (QString &arg : args) {
        arg.replace(QLatin1String("@"), m_server->url(QString()).toString());
        if (arg == QLatin1String("silent"))
            arg = QStringLiteral("http://127.0.0.1:%1/update.xml").arg(silent.serverPort());
    }

    m_server->clearLog();
    QProcess updater;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DORVU_UPDATE_TIMEOUT_MS"), QStringLiteral("1500"));
    updater.setProcessEnvironment(env);
    updater.setWorkingDirectory(dir);
    updater.start(dir + QStringLiteral("/updater"), args);
    // Far above the 1500 ms given to the child, so only a hang fails here.
    QVERIFY(updater.waitForFinished(60000));
    QCOMPARE(updater.exitStatus(), QProcess::NormalExit);
    QCOMPARE(updater.exitCode(), 0);
    QCOMPARE(m_server->requests().size(), requests);
    if (segment) {
        qint32 value = 0;
        QVERIFY(notice.lock());
        std::memcpy(&value, notice.constData(), sizeof value);
        notice.unlock();
        QCOMPARE(value, outcome);
    }
}

DORVU_TEST_GUILESS_MAIN(TestUpdaterStart)
#include "tst_updaterstart.moc"
