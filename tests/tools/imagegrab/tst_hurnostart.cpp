/*
 * Runs the built hurno program as separate processes against a local HTTP server and follows them
 * through the lines they print. start() launches a process and records it in m_processes,
 * waitForLine() reads its output up to a wanted line, and cleanup() ends what is left after each
 * test. That last step keeps the tests apart: an instance still listening would take over the
 * address meant for the next test's own process. The save folder is set once in QSettings, before
 * the first start.
 */
#include "tests/support/dorvutest.h"
#include "tests/support/testhttpserver.h"
#include "tests/support/testutil.h"
#include "tests/tools/imagegrab/imagefixtures.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

// hurno run as a user runs it: the first start listens, a start with "/images-url" and a page hands
// the page to it and ends, and the running one saves the page's pictures.
class TestHurnoStart : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void handOverToRunningInstance();
    void handOverCancelsRunningLoad();
    void invalidAddressHandedOver();
    void startAddress_data();
    void startAddress();
    void secondStartWithoutAddressOpensWindow();
    void closingTheWindowEnds();

private:
    static QString program() { return QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/hurno"); }
    QProcess *start(const QStringList &args);
    static bool waitForLine(QProcess *process, const QByteArray &prefix, QByteArray *line, int timeoutMs);
    // Starts hurno without arguments and waits until it listens.
    QProcess *startFirst();
    void checkHandOver(const QString &address, const QByteArray &expectedLine);

    TestHttpServer m_server;
    QTemporaryDir m_dir;
    QList<QProcess *> m_processes;
};

void TestHurnoStart::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // A missing program stops the run here with its path in the message, rather than as a time-out
    // in each test.
    QVERIFY2(QFile::exists(program()), qPrintable(program()));
    QVERIFY(m_server.start());
    serve(&m_server, QStringLiteral("/blue.png"),
                     ImageFixtures::encoded(ImageFixtures::filled(60, 60, QColor(0, 0, 255)), "png"));
    serve(&m_server, QStringLiteral("/page.html"), "<html><body><img src=\"/blue.png\"></body></html>");
    TestHttpServer::Resource slow;
    slow.body = "<html><body><img src=\"/blue.png\"><img src=\"/blue.png\"></body></html>";
    slow.contentType = "text/html";
    // The stall of 600000 ms, ten minutes, outlasts the longest wait in these tests, two minutes,
    // so this page is still loading when the next address is handed over.
    slow.stallAfterBytes = 10;
    slow.stallMs = 600000;
    m_server.setResource(QStringLiteral("/slow.html"), slow);
    // The temporary QSettings writes the value out when it is destroyed at the end of the
    // statement, so processes started later find it.
    QSettings(QStringLiteral("Dorvu"), QStringLiteral("hurno")).setValue(QStringLiteral("General/DownloadedTo"), m_dir.path());
}

void TestHurnoStart::cleanupTestCase()
{
    m_server.stop();
}

void TestHurnoStart::cleanup()
{
    // Qt Test calls this after each test, also after a failed check has returned early. Waiting
    // for the killed process lets it end before its object is deleted and before the next test
    // starts another instance.
    for (QProcess *process : std::as_const(m_processes)) {
        process->kill();
        process->waitForFinished(5000);
        delete process;
    }
    m_processes.clear();
}

QProcess *TestHurnoStart::start(const QStringList &args)
{
    auto *process = new QProcess;
    // The list owns the process from here on. Callers must not delete it, and their pointer is
    // good only until cleanup() runs.
    m_processes.append(process);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DORVU_TEST_HURNO_REPORT"), QStringLiteral("1"));
    process->setProcessEnvironment(env);
    // What the program writes to standard error is dropped; the tests compare standard output
    // alone.
    process->setStandardErrorFile(QProcess::nullDevice());
    process->start(program(), args);
    return process;
}

bool TestHurnoStart::waitForLine(QProcess *process, const QByteArray &prefix, QByteArray *line, int timeoutMs)
{
    return TestUtil::waitFor(
        [&] {
            // Lines that don't match are read and lost, so waits must follow the order of the
            // output: waiting for "ended:" swallows a "handed:" printed before it. Lines after the
            // match stay buffered for the next call. On a time-out *line keeps its old value.
            while (process->canReadLine()) {
                const QByteArray next = process->readLine().trimmed();
                if (next.startsWith(prefix)) {
                    *line = next;
                    return true;
                }
            }
            return false;
        },
        timeoutMs);
}

QProcess *TestHurnoStart::startFirst()
{
    QProcess *first = start({});
    QByteArray line;
    // On a time-out the process stays in m_processes for cleanup(); callers check for null before
    // they use the result.
    if (!waitForLine(first, "ready", &line, 60000))
        return nullptr;
    return first;
}

void TestHurnoStart::checkHandOver(const QString &address, const QByteArray &expectedLine)
{
    // A failed check here returns from this helper only, not from the test that called it.
    QProcess *second = start({QStringLiteral("/images-url"), address});
    QVERIFY(second->waitForFinished(60000));
    QCOMPARE(second->exitStatus(), QProcess::NormalExit);
    QCOMPARE(second->exitCode(), 0);
    // The whole output is compared, so the second process may print this one line and nothing
    // else.
    QCOMPARE(second->readAllStandardOutput().trimmed(), expectedLine);
}

void TestHurnoStart::handOverToRunningInstance()
{
    QProcess *first = startFirst();
    QVERIFY(first);
    const QString address = m_server.url(QStringLiteral("/page.html")).toString();
    checkHandOver(address, "handed over");
    QByteArray line;
    QVERIFY(waitForLine(first, "handed:", &line, 30000));
    QCOMPARE(QString::fromUtf8(line), QStringLiteral("handed: ") + address);
    QVERIFY(waitForLine(first, "ended:", &line, 120000));
    // The line has four parts, "ended: ok | Saved Images: (1/1) | 1 items | folder", and the last
    // one gives the folder to look in.
    const QList<QByteArray> parts = line.split('|');
    QCOMPARE(parts.size(), 4);
    QCOMPARE(parts.at(0).trimmed(), QByteArray("ended: ok"));
    QCOMPARE(parts.at(1).trimmed(), QByteArray("Saved Images: (1/1)"));
    QCOMPARE(parts.at(2).trimmed(), QByteArray("1 items"));
    const QString folder = QString::fromUtf8(parts.at(3).trimmed());
    QVERIFY(folder.startsWith(m_dir.path() + QLatin1Char('/')));
    QVERIFY(QImage(folder + QStringLiteral("/blue.png")).size() == QSize(60, 60));
    // Taking an address and saving its pictures does not end the listening program.
    QCOMPARE(first->state(), QProcess::Running);
}

void TestHurnoStart::handOverCancelsRunningLoad()
{
    QProcess *first = start({QStringLiteral("/images-url"), m_server.url(QStringLiteral("/slow.html")).toString()});
    QByteArray line;
    QVERIFY(waitForLine(first, "ready", &line, 60000));
    // Once the server has seen the request, the load is certain to be under way; handing over
    // earlier might leave nothing to cancel.
    QVERIFY(TestUtil::waitFor([&] { return m_server.requestCount(QStringLiteral("/slow.html")) > 0; }, 60000));
    checkHandOver(m_server.url(QStringLiteral("/page.html")).toString(), "handed over");
    // The first "ended" line is the handed page's: the stopped load ends nothing.
    QVERIFY(waitForLine(first, "ended:", &line, 120000));
    QVERIFY2(line.startsWith("ended: ok | Saved Images: (1/1) | 1 items"), line.constData());
}

void TestHurnoStart::invalidAddressHandedOver()
{
    QProcess *first = startFirst();
    QVERIFY(first);
    // The handing process does not judge the address: it ends normally, and the running one shows
    // the message.
    checkHandOver(QStringLiteral("ftp://127.0.0.1/page.html"), "handed over");
    QByteArray line;
    QVERIFY(waitForLine(first, "message:", &line, 30000));
    QCOMPARE(line, QByteArray("message: Incorrect Web Page URL"));
    // A handed-over address is trimmed.
    checkHandOver(QStringLiteral("  ") + m_server.url(QStringLiteral("/page.html")).toString(), "handed over");
    QVERIFY(waitForLine(first, "ended:", &line, 120000));
    QVERIFY2(line.startsWith("ended: ok | Saved Images: (1/1)"), line.constData());
}

void TestHurnoStart::startAddress_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("expected"); // the first line after "ready"
    // "%1" becomes the page's address and "%2" the same without its first four letters, "http", so
    // "HTTP%2" differs from it only in the capitals of the scheme.
    QTest::newRow("address") << QStringList{"/images-url", "%1"} << QByteArray("ended: ok | Saved Images: (1/1)");
    QTest::newRow("capitals in the scheme") << QStringList{"/images-url", "HTTP%2"} << QByteArray("ended: ok | Saved Images: (1/1)");
    // A start argument is taken as it is: not trimmed.
    QTest::newRow("leading blank") << QStringList{"/images-url", " %1"} << QByteArray("message: Incorrect Web Page URL");
    QTest::newRow("no scheme") << QStringList{"/images-url", "127.0.0.1/page.html"} << QByteArray("message: Incorrect Web Page URL");
    QTest::newRow("switch alone") << QStringList{"/images-url"} << QByteArray("state: idle");
    // The switch is matched with its case: in capitals it is not recognised, and the address after
    // it starts no load.
    QTest::newRow("switch in capitals") << QStringList{"/IMAGES-URL", "%1"} << QByteArray("state: idle");
}

void TestHurnoStart::startAddress()
{
    QFETCH(QStringList, args);
    QFETCH(QByteArray, expected);
    const QString address = m_server.url(QStringLiteral("/page.html")).toString();
    for (QString &arg : args) {
        arg.replace(QStringLiteral("%1"), address);
        arg.replace(QStringLiteral("%2"), address.mid(4));
    }
    QProcess *process = start(args);
    QByteArray line;
    QVERIFY(waitForLine(process, "ready", &line, 60000));
    // The first six characters name the kind of line: "ended:", "messag" or "state:". Waiting for
    // the kind and then comparing the full text puts the wrong line into the failure message
    // instead of just timing out.
    QVERIFY(waitForLine(process, expected.left(6), &line, 120000));
    QVERIFY2(line.startsWith(expected), line.constData());
}

void TestHurnoStart::secondStartWithoutAddressOpensWindow()
{
    QProcess *first = startFirst();
    QVERIFY(first);
    QProcess *second = start({});
    QByteArray line;
    // Without an address there is nothing to hand over, so the second process reports "alone" and
    // both keep running.
    QVERIFY(waitForLine(second, "alone", &line, 60000));
    QCOMPARE(second->state(), QProcess::Running);
    QCOMPARE(first->state(), QProcess::Running);
}

void TestHurnoStart::closingTheWindowEnds()
{
    // The page view, a window never shown, must not keep the program alive.
    qputenv("DORVU_TEST_HURNO_CLOSE", "1");
    QProcess *process = start({});
    // start() copies this process's environment, so the variable is needed only around that call;
    // left set, it would reach the processes of later tests.
    qunsetenv("DORVU_TEST_HURNO_CLOSE");
    QVERIFY(process->waitForFinished(60000));
    QCOMPARE(process->exitStatus(), QProcess::NormalExit);
    QCOMPARE(process->exitCode(), 0);
}

DORVU_TEST_WIDGETS_MAIN(TestHurnoStart)
#include "tst_hurnostart.moc"
