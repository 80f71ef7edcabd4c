/*
 * Starts the real kelpa program as child processes and judges it from outside, by its output
 * lines, exit codes, visible windows and the requests that reach a local HTTP server. For each
 * test row, init() sets up the server and the stored settings before start() launches anything,
 * and cleanup() ends whatever is left. waitForLine() and waitForEnd() poll a process and share the
 * window check; the reason for giving up and the lines read so far collect in members that why()
 * joins into the failure message.
 */
#include "tests/support/dorvutest.h"
#include "tests/support/testhttpserver.h"
#include "tests/support/testutil.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QSettings>

// kelpa run as the main program runs it: "/geo-ip" and "address&domain"; one window, later starts
// hand their value to it and end; the maker's server is a local one.
class TestKelpaStart : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void endsAtOnceWithoutAWindow_data();
    void endsAtOnceWithoutAWindow();
    void handsOverToTheRunningWindow_data();
    void handsOverToTheRunningWindow();
    void offlinePageIsTranslated_data();
    void offlinePageIsTranslated();
    void closingEndsWithZero();

private:
    static QString program() { return TestUtil::binDir() + QStringLiteral("/kelpa"); }
    QProcess *start(const QStringList &args, const QString &action = QString());
    // Reads lines until one starts with prefix; every line read lands in seen. Gives up at once
    // when the process ends or shows a second window (a message nobody answers); why() tells.
    bool waitForLine(QProcess *process, const QString &prefix, QString *line, int timeoutMs = 60000);
    // Waits for the process to end; gives up at once when it shows more than `windows` windows.
    bool waitForEnd(QProcess *process, int windows = 1, int timeoutMs = 60000);
    // False, with m_why filled, when the process shows more than `windows` windows twice in a row.
    bool windowsAsExpected(QProcess *process, int windows);
    QByteArray why() const { return (m_why + QStringLiteral("\nlines: ") + m_seen.join(QStringLiteral(" | "))).toUtf8(); }
    // The temporary QSettings object writes its change out when it is destroyed at the end of the
    // statement, so a process started afterwards can read the new value.
    static void setSite(const QString &site)
    {
        QSettings(QStringLiteral("Dorvu"), QStringLiteral("dorvu")).setValue(QStringLiteral("HomeUrl"), site);
    }

    TestHttpServer *m_server = nullptr;
    // Owns every process made by start(); cleanup() deletes them, so tests keep plain pointers and
    // must not delete them.
    QList<QProcess *> m_processes;
    // Holds the lines of all processes of the current row, in the order they were read.
    QStringList m_seen;
    QString m_why;
    // Invalid until the first look of a row, which lets that look happen without the one-second
    // delay.
    QElapsedTimer m_lastLook;
    int m_extraWindowLooks = 0;
};

namespace {
// Path without the query. The tests append "?ip=...&domain=..." to it to form the request targets
// they expect.
const QString kPagePath = QStringLiteral("/dvu/pub/geo/dvulocation.php");
}

void TestKelpaStart::initTestCase()
{
    // A failure in initTestCase() makes Qt Test skip all test functions, so a missing program is
    // reported once with its path instead of as a timeout in every row.
    QVERIFY2(QFile::exists(program()), qPrintable(program()));
}

void TestKelpaStart::init()
{
    // Runs before every data row, not just every test function, so each row counts requests from
    // zero. The server has to be started before its url() is stored as the site.
    m_server = new TestHttpServer;
    QVERIFY(m_server->start());
    TestHttpServer::Resource where;
    where.body = "<html><body>Somewhere</body></html>";
    where.contentType = "text/html";
    m_server->setResource(kPagePath, where);
    setSite(m_server->url(QStringLiteral("/")).toString());
    // The offline test stores a language; without this removal, it would carry over into the rows
    // that follow.
    QSettings(QStringLiteral("Dorvu"), QStringLiteral("dorvu")).remove(QStringLiteral("Language"));
    m_seen.clear();
    // Stands as the reason when a wait simply runs out of time; the other ways of giving up
    // overwrite it.
    m_why = QStringLiteral("no answer in time");
    m_extraWindowLooks = 0;
    m_lastLook.invalidate();
}

void TestKelpaStart::cleanup()
{
    // Also runs after a failed check. A kelpa left running would take over the value of the next
    // row's start, so each one is killed and waited for before its object is deleted.
    for (QProcess *process : std::as_const(m_processes)) {
        process->kill();
        process->waitForFinished(10000);
        delete process;
    }
    m_processes.clear();
    delete m_server;
    m_server = nullptr;
}

QProcess *TestKelpaStart::start(const QStringList &args, const QString &action)
{
    auto *process = new QProcess;
    // Registered before it is started, so cleanup() covers it however the test goes on.
    m_processes.append(process);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DORVU_TEST_LOCATOR_REPORT"), QStringLiteral("1"));
    // Fixes the locale whatever the machine uses, and matches waitForLine(), which decodes the
    // output as UTF-8.
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    if (!action.isEmpty())
        env.insert(QStringLiteral("DORVU_TEST_WINDOW_ACTION"), action);
    process->setProcessEnvironment(env);
    process->setStandardErrorFile(QProcess::nullDevice());
    // Returns without waiting for the launch. The state is then Starting rather than NotRunning,
    // so the wait functions do not take a slow start for an end.
    process->start(program(), args);
    return process;
}

bool TestKelpaStart::windowsAsExpected(QProcess *process, int windows)
{
    // Looked at every second: each look starts a helper program.
    if (m_lastLook.isValid() && m_lastLook.elapsed() < 1000)
        return true;
    m_lastLook.start();
    const QStringList titles = TestUtil::visibleWindowTitles(process->processId());
    // Counts looks in a row, so a window seen briefly during a change is forgiven. With one window
    // allowed, two titles at the first look give 1 and still pass; two titles again a second later
    // give 2 and fail; a normal look in between resets the count to 0.
    m_extraWindowLooks = titles.size() > windows ? m_extraWindowLooks + 1 : 0;
    if (m_extraWindowLooks < 2)
        return true;
    m_why = QStringLiteral("kelpa shows windows nobody answers: ") + titles.join(QStringLiteral(", "));
    return false;
}

bool TestKelpaStart::waitForLine(QProcess *process, const QString &prefix, QString *line, int timeoutMs)
{
    bool found = false;
    TestUtil::waitFor(
        [&] {
            // Output is drained before the state is checked, so the last lines of a process that
            // has already ended are still found. Reading stops at the match and leaves later lines
            // for the next call, while lines passed over are gone; callers therefore have to ask
            // for lines in the order they are printed.
            while (process->canReadLine()) {
                const QString next = QString::fromUtf8(process->readLine().trimmed());
                m_seen << next;
                if (next.startsWith(prefix)) {
                    *line = next;
                    found = true;
                    return true;
                }
            }
            // Returning true here only ends the wait. The result is carried by found, which stays
            // false.
            if (process->state() == QProcess::NotRunning) {
                m_why = QStringLiteral("kelpa ended (exit code %1)").arg(process->exitCode());
                return true;
            }
            return !windowsAsExpected(process, 1);
        },
        timeoutMs);
    return found;
}

bool TestKelpaStart::waitForEnd(QProcess *process, int windows, int timeoutMs)
{
    TestUtil::waitFor([&] { return process->state() == QProcess::NotRunning || !windowsAsExpected(process, windows); },
                      timeoutMs);
    // The wait can stop because of the end, extra windows or the timeout, so the state is asked
    // again.
    if (process->state() == QProcess::NotRunning)
        return true;
    // Below two extra looks the wait ran out of time; otherwise windowsAsExpected() has already
    // stored the window titles as the reason, which must not be overwritten.
    if (m_extraWindowLooks < 2)
        m_why = QStringLiteral("kelpa did not end");
    return false;
}

void TestKelpaStart::endsAtOnceWithoutAWindow_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::newRow("no arguments") << QStringList{};
    QTest::newRow("switch alone") << QStringList{"/geo-ip"};
    // The switch is matched by case: "/GEO-IP" with a good value is treated like an unknown
    // switch.
    QTest::newRow("switch in capitals") << QStringList{"/GEO-IP", "10.0.0.1&no"};
    QTest::newRow("value alone") << QStringList{"10.0.0.1&no"};
    QTest::newRow("other switch") << QStringList{"/images-url", "10.0.0.1&no"};
}

void TestKelpaStart::endsAtOnceWithoutAWindow()
{
    QFETCH(QStringList, args);
    QProcess *process = start(args);
    // Zero windows are allowed, so any window seen in two looks running fails the row.
    // waitForEnd() reads no output, which leaves all of it for the check below.
    QVERIFY2(waitForEnd(process, 0), why().constData());
    QCOMPARE(process->exitStatus(), QProcess::NormalExit);
    QCOMPARE(process->exitCode(), 0);
    QCOMPARE(process->readAllStandardOutput(), QByteArray());
    QCOMPARE(m_server->requests().size(), 0);
}

void TestKelpaStart::handsOverToTheRunningWindow_data()
{
    QTest::addColumn<QString>("firstValue");
    QTest::addColumn<QString>("firstTarget"); // empty: nothing is asked for
    QTest::newRow("peer") << "10.0.0.1&no" << "?ip=10.0.0.1&domain=no";
    QTest::newRow("three parts") << "10.0.0.1&example.com&more" << "?ip=10.0.0.1&domain=example.com";
    QTest::newRow("no &") << "10.0.0.1" << "";
    QTest::newRow("only a domain") << "&no" << "";
    QTest::newRow("doubled &") << "10.0.0.9&&dom" << "?ip=10.0.0.9&domain=dom";
}

// The second start's value reaches the running window, which asks the server for it; a first
// value that names no address and domain asks for nothing.
void TestKelpaStart::handsOverToTheRunningWindow()
{
    QFETCH(QString, firstValue);
    QFETCH(QString, firstTarget);

    QProcess *first = start({QStringLiteral("/geo-ip"), firstValue});
    QString line;
    // The first process has to be ready before the second starts, or it would not be settled which
    // of them owns the window.
    QVERIFY2(waitForLine(first, QStringLiteral("ready"), &line), why().constData());
    if (!firstTarget.isEmpty()) {
        // Waiting for the first page keeps its "loaded:" line from being taken for the second
        // one's, and fixes the order of the requests compared at the end.
        QVERIFY2(waitForLine(first, QStringLiteral("loaded:"), &line), why().constData());
        QCOMPARE(line, QStringLiteral("loaded: ok ") + m_server->url(kPagePath + firstTarget).toString());
    }

    QProcess *second = start({QStringLiteral("/geo-ip"), QStringLiteral("10.0.0.2&example.org")});
    QVERIFY2(waitForEnd(second, 0), why().constData());
    QCOMPARE(second->exitStatus(), QProcess::NormalExit);
    QCOMPARE(second->exitCode(), 0);
    QCOMPARE(second->readAllStandardOutput().trimmed(), QByteArray("handed over"));
    QVERIFY2(waitForLine(first, QStringLiteral("handed:"), &line), why().constData());
    QCOMPARE(line, QStringLiteral("handed: 10.0.0.2&example.org"));
    QVERIFY2(waitForLine(first, QStringLiteral("loaded:"), &line), why().constData());
    QCOMPARE(line, QStringLiteral("loaded: ok ") + m_server->url(kPagePath + "?ip=10.0.0.2&domain=example.org").toString());
    QCOMPARE(first->state(), QProcess::Running);

    QStringList targets;
    for (const TestHttpServer::Request &request : m_server->requests()) {
        if (request.target.startsWith("/favicon.ico")) // the engine asks for the site's icon besides
            continue;
        QCOMPARE(request.method, QByteArray("GET"));
        targets << QString::fromLatin1(request.target);
    }
    QStringList expected;
    if (!firstTarget.isEmpty())
        expected << kPagePath + firstTarget;
    expected << kPagePath + QStringLiteral("?ip=10.0.0.2&domain=example.org");
    // Comparing whole lists catches a repeated, missing or misplaced request as well as a wrong
    // target.
    QCOMPARE(targets, expected);
}

void TestKelpaStart::offlinePageIsTranslated_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("text");
    QTest::newRow("english") << "english" << "Unable to connect to server";
    QTest::newRow("german") << "german" << "Keine Verbindung zum Server möglich";
    QTest::newRow("french") << "french" << "Impossible de se connecter au serveur";
}

void TestKelpaStart::offlinePageIsTranslated()
{
    QFETCH(QString, language);
    QFETCH(QString, text);
    QSettings(QStringLiteral("Dorvu"), QStringLiteral("dorvu")).setValue(QStringLiteral("Language"), language);
    // Lives until the end of the test function, so the port stays reserved for refusing while the
    // viewer runs.
    TestUtil::RefusingPort refusing;
    setSite(QStringLiteral("http://127.0.0.1:%1").arg(refusing.port()));

    QProcess *viewer = start({QStringLiteral("/geo-ip"), QStringLiteral("10.0.0.1&no")});
    QString line;
    // Two loads are expected in this order: the site's page fails, then the offline page put in
    // its place succeeds.
    QVERIFY2(waitForLine(viewer, QStringLiteral("loaded: failed"), &line), why().constData());
    QVERIFY2(waitForLine(viewer, QStringLiteral("loaded: ok"), &line), why().constData());
    // The page shows its English text first; the translation follows once the bridge answers.
    bool found = false;
    // Each round takes the next "info: " line, so the English text is passed over in the other
    // languages. The loop ends at the expected text, or when waitForLine() gives up.
    while (!found && waitForLine(viewer, QStringLiteral("info: "), &line))
        found = line == QStringLiteral("info: ") + text;
    QVERIFY2(found, qPrintable(m_seen.join(QLatin1Char('\n'))));
    // One offline page, loaded once: no loop of failing loads.
    QCOMPARE(m_seen.filter(QStringLiteral("loaded:")).size(), 2);
}

void TestKelpaStart::closingEndsWithZero()
{
    QProcess *viewer = start({QStringLiteral("/geo-ip"), QStringLiteral("10.0.0.1&no")}, QStringLiteral("close"));
    // Uses the default of one allowed window, since this start opens one before it closes.
    QVERIFY2(waitForEnd(viewer), why().constData());
    QCOMPARE(viewer->exitStatus(), QProcess::NormalExit);
    QCOMPARE(viewer->exitCode(), 0);
}

DORVU_TEST_WIDGETS_MAIN(TestKelpaStart)
#include "tst_kelpastart.moc"
