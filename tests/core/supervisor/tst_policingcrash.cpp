/*
 * Drives a separate probe program through twelve start-and-kill rounds against one shared task
 * store. The test writes three task groups first; each round then starts the probe in run mode,
 * waits for its ready line, lets it work for a random time and kills it. A second probe process in
 * check mode judges what is left on disk. Finally one run is left to end by itself, and the report
 * must list three whole files.
 */
#include "tests/support/dorvutest.h"
#include "tests/support/testutil.h"

#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QSettings>
#include <QTcpServer>
#include <QTcpSocket>

// The engine is killed (SIGKILL) while its supervisor keeps writing the task groups; the store must
// stay whole and a fresh engine must take the tasks up again.
class TestPolicingCrash : public QObject
{
    Q_OBJECT
private slots:
    void killDuringWrites();

private:
    static QString probe() { return QCoreApplication::applicationDirPath() + QStringLiteral("/policingprobe"); }
    static int check(QByteArray *output);

    QTcpServer m_silent;
    QList<QTcpSocket *> m_held;
};

// Returns -1 for a check that did not start, did not end within 20 seconds or crashed, so the
// caller's comparison with 0 fails for these too. On a timeout the output stays as it was.
int TestPolicingCrash::check(QByteArray *output)
{
    QProcess process;
    process.start(probe(), {QStringLiteral("check")});
    if (!process.waitForFinished(20000))
        return -1;
    *output = process.readAllStandardOutput();
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

void TestPolicingCrash::killDuringWrites()
{
    // The tasks' server takes connections and never answers; the engine's stand-in progress moves
    // the tasks on.
    QVERIFY(m_silent.listen(QHostAddress::LocalHost, 0));
    connect(&m_silent, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = m_silent.nextPendingConnection())
            m_held.append(socket);
    });
    const QString dir = TestSandbox::instance()->makeDir(QStringLiteral("files"));
    {
        // The block ends before the first engine starts: destroying the settings object writes the
        // groups to disk, where the other process reads them.
        QSettings settings(QStringLiteral("Dorvu"), QStringLiteral("dorvu"));
        for (int i = 0; i < 3; ++i) {
            settings.beginGroup(QStringLiteral("DownloadTasks/task%1").arg(i));
            settings.setValue(QStringLiteral("TaskType"), 3);
            settings.setValue(QStringLiteral("URL"), QStringLiteral("http://127.0.0.1:%1/f%2").arg(m_silent.serverPort()).arg(i));
            settings.setValue(QStringLiteral("SavePathName"), dir + QStringLiteral("/f%1").arg(i));
            settings.setValue(QStringLiteral("URLHostIP"), QStringLiteral("127.0.0.1"));
            settings.setValue(QStringLiteral("State"), 0);
            settings.endGroup();
        }
    }

    // The fixed seed gives the same series of kill delays on each run, from 20 to 399 ms, as the
    // upper bound is excluded.
    QRandomGenerator random(6);
    for (int round = 0; round < 12; ++round) {
        QProcess engine;
        engine.start(probe(), {QStringLiteral("run"), QStringLiteral("1"), QStringLiteral("simulate")});
        QVERIFY(engine.waitForStarted());
        // An engine that ends early also stops this wait, and the missing ready line then fails
        // the comparison below.
        QVERIFY2(TestUtil::waitFor([&] { return engine.canReadLine() || engine.state() == QProcess::NotRunning; },
                                   20000),
                 "the engine did not take its tasks up");
        QCOMPARE(engine.readLine(), QByteArray("ready\n"));
        QTest::qWait(int(random.bounded(20, 400)));
        engine.kill();
        QVERIFY(engine.waitForFinished(5000));

        QByteArray report;
        QVERIFY2(check(&report) == 0, report.constData());
    }

    // Left alone, a fresh engine takes every task up again and finishes it.
    QProcess engine;
    engine.start(probe(), {QStringLiteral("run"), QStringLiteral("1"), QStringLiteral("simulate")});
    QVERIFY(TestUtil::waitFor([&] { return engine.state() == QProcess::NotRunning; }, 60000));
    QCOMPARE(engine.exitStatus(), QProcess::NormalExit);
    QCOMPARE(engine.exitCode(), 0);
    QByteArray report;
    QVERIFY2(check(&report) == 0, report.constData());
    QCOMPARE(report.count("state=6 size=1000000 completed=1000000 whole"), 3);
}

DORVU_TEST_GUILESS_MAIN(TestPolicingCrash)
#include "tst_policingcrash.moc"
