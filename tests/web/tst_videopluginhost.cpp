/*
 * Puts EkVideoPluginHost through real plug-in runs: a case calls resolve() with a service name and
 * a page address, lets the event loop turn, and reads the answer from videoResolved. The signal's
 * arguments are read by position: request id, service, page, VideoDefinition, and a flag that is
 * true when the watchdog ended the run. The spy is connected before resolve(), and limits or a
 * code check are set before the first request they are to govern. Cases that need a host build
 * their own, so neither limits nor queued runs carry over.
 */
#include "tests/support/dorvutest.h"
#include "tests/support/testhttpserver.h"
#include "web/ekvideopluginhost.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QThread>
#include <QTimer>

// Plug-in runs in worker threads: answers by queued signal, watchdog, refused names and code.
// The test plug-ins are compiled in under ":/sview/" beside the shipped ones.
class TestVideoPluginHost : public QObject
{
    Q_OBJECT
private slots:
    void serviceNames_data();
    void serviceNames();
    void refusedServiceAnswersWithDefault_data();
    void refusedServiceAnswersWithDefault();
    void answersInTheHostThread();
    void concurrentRequestsKeepTheirAnswers();
    void requestsBeyondTheLimitWait();
    void watchdogStopsEndlessScripts_data();
    void watchdogStopsEndlessScripts();
    void watchdogCutsAWaitingFetch();
    void endlessRecursionEndsTheRun();
    void codeCheckRefusesCode();
    void destroyingTheHostStopsItsRuns();
};

void TestVideoPluginHost::serviceNames_data()
{
    QTest::addColumn<QString>("service");
    QTest::addColumn<bool>("valid");
    QTest::newRow("plain") << "html5video" << true;
    QTest::newRow("every allowed character") << "Az09_-" << true;
    // This row and the next pin the length limit: 64 characters pass, 65 do not.
    QTest::newRow("64 characters") << QString(64, QLatin1Char('a')) << true;
    QTest::newRow("65 characters") << QString(65, QLatin1Char('a')) << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("parent folder") << "../views/x" << false;
    QTest::newRow("slash") << "a/b" << false;
    QTest::newRow("dot") << "a.js" << false;
    QTest::newRow("blank") << "a b" << false;
    // In Perl-style patterns "$" also matches before a final newline, so this row passes only if
    // the whole string is checked.
    QTest::newRow("trailing newline") << "abc\n" << false;
    QTest::newRow("non-ASCII letter") << QStringLiteral("vid\u00e9o") << false;
}

void TestVideoPluginHost::serviceNames()
{
    QFETCH(QString, service);
    QFETCH(bool, valid);
    QCOMPARE(EkVideoPluginHost::isValidServiceName(service), valid);
    // A refused name yields no path at all, so "../views/x" cannot lead out of the plug-in folder.
    QCOMPARE(EkVideoPluginHost::scriptPath(service),
             valid ? QStringLiteral(":/sview/") + service + QStringLiteral(".js") : QString());
}

void TestVideoPluginHost::refusedServiceAnswersWithDefault_data()
{
    QTest::addColumn<QString>("service");
    // The two rows fail at different points: this name is refused as such, the next is well formed
    // but has no script behind it.
    QTest::newRow("invalid name") << "../echo";
    QTest::newRow("no such plug-in") << "nosuchservice";
}

void TestVideoPluginHost::refusedServiceAnswersWithDefault()
{
    QFETCH(QString, service);
    EkVideoPluginHost host;
    QSignalSpy spy(&host, &EkVideoPluginHost::videoResolved);
    // The caller learns the id only from the return value, so an answer sent before resolve()
    // returns could not be matched to its request.
    const int id = host.resolve(service, QStringLiteral("http://page/"));
    QCOMPARE(spy.count(), 0); // queued, even when nothing runs
    QVERIFY(spy.wait(10000));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy[0][0].toInt(), id);
    QCOMPARE(spy[0][1].toString(), service);
    QCOMPARE(spy[0][2].toString(), QStringLiteral("http://page/"));
    QCOMPARE(spy[0][3].value<VideoDefinition>(), VideoDefinition());
    QCOMPARE(host.runningRequests(), 0);
}

void TestVideoPluginHost::answersInTheHostThread()
{
    EkVideoPluginHost host;
    QThread *answeredIn = nullptr;
    VideoDefinition answer;
    connect(&host, &EkVideoPluginHost::videoResolved, this,
            [&](int, const QString &, const QString &, const VideoDefinition &definition) {
                answeredIn = QThread::currentThread();
                answer = definition;
            });
    QSignalSpy spy(&host, &EkVideoPluginHost::videoResolved);
    host.resolve(QStringLiteral("echo"), QStringLiteral("http://page/one"));
    // The request counts as running as soon as resolve() returns, and no longer once its answer
    // has arrived.
    QCOMPARE(host.runningRequests(), 1);
    QVERIFY(spy.wait(20000));
    QCOMPARE(answeredIn, QThread::currentThread());
    QCOMPARE(answer.URL, QStringLiteral("http://page/one"));
    QCOMPARE(answer.title, QStringLiteral("echo"));
    QCOMPARE(host.runningRequests(), 0);
}

void TestVideoPluginHost::concurrentRequestsKeepTheirAnswers()
{
    EkVideoPluginHost host;
    QSignalSpy spy(&host, &EkVideoPluginHost::videoResolved);
    QHash<int, QString> asked;
    for (int i = 0; i < 4; ++i) {
        const QString page = QStringLiteral("http://page/%1").arg(i);
        asked.insert(host.resolve(QStringLiteral("echo"), page), page);
    }
    // Four entries prove four distinct ids, since a repeated id would have overwritten an earlier
    // one.
    QCOMPARE(asked.size(), 4);
    QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 4, 30000);
    // Answers may come in any order, so each is matched by its id. An unknown id looks up an empty
    // page and fails the comparison.
    for (const QList<QVariant> &signal : std::as_const(spy)) {
        QCOMPARE(signal[2].toString(), asked.value(signal[0].toInt()));
        QCOMPARE(signal[3].value<VideoDefinition>().URL, asked.value(signal[0].toInt()));
        // value(4) gives an invalid QVariant if the argument is missing, which fails the
        // comparison where operator[] would assert.
        QCOMPARE(signal.value(4), QVariant(false));
    }
}

void TestVideoPluginHost::requestsBeyondTheLimitWait()
{
    EkVideoPluginHost host;
    // With a single slot the endless first run blocks the second until the watchdog frees it after
    // 300 ms, which makes the order of the two answers certain.
    host.setMaxRunning(1);
    host.setWatchdogLimit(300);
    QSignalSpy spy(&host, &EkVideoPluginHost::videoResolved);
    // Must be registered before the run. The case also fails if the warning never appears.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Plugin loops stopped")));
    const int first = host.resolve(QStringLiteral("loops"), QStringLiteral("http://page/1"));
    const int second = host.resolve(QStringLiteral("echo"), QStringLiteral("http://page/2"));
    QCOMPARE(host.runningRequests(), 1);
    QCOMPARE(host.queuedRequests(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 2, 30000);
    QCOMPARE(spy[0][0].toInt(), first);
    QCOMPARE(spy[1][0].toInt(), second);
    QCOMPARE(spy[1][3].value<VideoDefinition>().URL, QStringLiteral("http://page/2"));
    QCOMPARE(host.runningRequests() + host.queuedRequests(), 0);
}

void TestVideoPluginHost::watchdogStopsEndlessScripts_data()
{
    QTest::addColumn<QString>("service");
    QTest::newRow("endless loop") << "loops";
    // A stop that a script could catch like an ordinary exception would leave this one looping.
    QTest::newRow("loop that catches and carries on") << "catches";
}

void TestVideoPluginHost::watchdogStopsEndlessScripts()
{
    QFETCH(QString, service);
    EkVideoPluginHost host;
    host.setWatchdogLimit(300);
    int ticks = 0;
    QTimer windowTimer;
    connect(&windowTimer, &QTimer::timeout, this, [&ticks] { ++ticks; });
    // A 300 ms run leaves room for about 30 ticks of 10 ms. The check below asks for only 3, so a
    // loaded machine still passes.
    windowTimer.start(10);
    QSignalSpy spy(&host, &EkVideoPluginHost::videoResolved);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Plugin %1 stopped").arg(service)));
    QElapsedTimer clock;
    clock.start();
    host.resolve(service, QStringLiteral("http://page/"));
    // The wait is longer than the 15 s bound, so a late stop is reported with its measured time.
    QVERIFY(spy.wait(30000));
    // Far beyond the limit only when the watchdog failed; the bound only keeps a hang from passing.
    QVERIFY2(clock.elapsed() < 15000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(spy[0][3].value<VideoDefinition>(), VideoDefinition());
    // The watchdog's own reason goes with the answer: the page was too slow, not wrong.
    QCOMPARE(spy[0].value(4), QVariant(true));
    // The window's own timer kept running all the while.
    QVERIFY2(ticks >= 3, qPrintable(QString::number(ticks)));
}

void TestVideoPluginHost::watchdogCutsAWaitingFetch()
{
    TestHttpServer server;
    QVERIFY(server.start());
    TestHttpServer::Resource silent;
    silent.size = 100;
    // One byte of the 100 arrives, then nothing for 120 s. As the wait below ends after 30 s, only
    // the watchdog can bring the answer in time.
    silent.stallAfterBytes = 1;
    silent.stallMs = 120000;
    server.setResource(QStringLiteral("/silent"), silent);

    EkVideoPluginHost host;
    host.setWatchdogLimit(500);
    QSignalSpy spy(&host, &EkVideoPluginHost::videoResolved);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Plugin waits stopped")));
    host.resolve(QStringLiteral("waits"), server.url(QStringLiteral("/silent")).toString());
    QVERIFY(spy.wait(30000));
    QCOMPARE(spy[0][3].value<VideoDefinition>(), VideoDefinition());
    // Shows that the script had really reached the server when it was cut off, and that the fetch
    // was not repeated.
    QCOMPARE(server.requestCount(QStringLiteral("/silent")), 1);
}

void TestVideoPluginHost::endlessRecursionEndsTheRun()
{
    // The engine must find the end of the worker thread's stack, not the window thread's.
    EkVideoPluginHost host;
    QSignalSpy spy(&host, &EkVideoPluginHost::videoResolved);
    host.resolve(QStringLiteral("recurses"), QStringLiteral("http://page/"));
    QVERIFY(spy.wait(30000));
    QCOMPARE(spy[0][3].value<VideoDefinition>().URL, QString());
    // The run ended by itself and not by the watchdog, so the flag stays false.
    QCOMPARE(spy[0].value(4), QVariant(false));
}

void TestVideoPluginHost::codeCheckRefusesCode()
{
    EkVideoPluginHost host;
    QStringList checked;
    // Guards the list, so the check may run in a thread other than the one that reads the result.
    QMutex mutex;
    host.setCodeCheck([&](const QString &path, const QByteArray &code) {
        QMutexLocker lock(&mutex);
        checked.append(path);
        // The echo plug-in would otherwise answer with the page as its URL, so a default answer
        // shows that its code did not run.
        return !code.contains("echo");
    });
    QSignalSpy spy(&host, &EkVideoPluginHost::videoResolved);
    host.resolve(QStringLiteral("echo"), QStringLiteral("http://page/"));
    QVERIFY(spy.wait(20000));
    QCOMPARE(spy[0][3].value<VideoDefinition>(), VideoDefinition());
    QMutexLocker lock(&mutex);
    // Comparing the whole list also proves that the code was checked exactly once.
    QCOMPARE(checked, QStringList{QStringLiteral(":/sview/echo.js")});
}

void TestVideoPluginHost::destroyingTheHostStopsItsRuns()
{
    QElapsedTimer clock;
    clock.start();
    {
        // The inner block puts the host's destructor inside the timed span, with one endless run
        // under way and one still queued.
        EkVideoPluginHost host;
        host.setMaxRunning(1);
        host.resolve(QStringLiteral("loops"), QStringLiteral("http://page/"));
        host.resolve(QStringLiteral("loops"), QStringLiteral("http://page/"));
        // Gives the first run time to get into its loop.
        QTest::qWait(100);
        QCOMPARE(host.runningRequests(), 1);
        QCOMPARE(host.queuedRequests(), 1);
    }
    QVERIFY2(clock.elapsed() < 15000, qPrintable(QString::number(clock.elapsed())));
}

DORVU_TEST_GUILESS_MAIN(TestVideoPluginHost)
#include "tst_videopluginhost.moc"
