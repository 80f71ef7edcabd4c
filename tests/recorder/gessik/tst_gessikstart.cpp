/*
 * Runs the built gessik program in child processes and judges it by the lines it prints and by how
 * it ends. start() launches a process with the test report, the simulated back-end and Qt's
 * offscreen platform set in its environment. waitForLine() then reads its output until the
 * expected line comes or the process ends. No process may outlive its case, since a running
 * instance would make the next case's first start end at once.
 */
#include "tests/support/dorvutest.h"
#include "tests/support/testutil.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QProcess>

#include <memory>

// The recorder started as a program: one instance, its own "/noaudio" restart beside a running one,
// and a new start after a quit or a crash.
class TestGessikStart : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void secondStartEndsUnlessItIsTheRestart_data();
    void secondStartEndsUnlessItIsTheRestart();
    void startAfterQuitAndAfterCrash();
    void missingCaptureLibraryEndsWithTheMessage();
    void windowSpeaksTheUsersLanguage_data();
    void windowSpeaksTheUsersLanguage();

private:
    std::unique_ptr<QProcess> start(const QString &program, const QStringList &arguments,
                                    const QString &locale = QString());
    // False when the process ends, or 30 seconds pass, without the line. Reading uses up the
    // output, so a case that still needs the text must take it through `seen`.
    static bool waitForLine(QProcess *process, const QByteArray &line, QByteArray *seen = nullptr);

    QString m_program;
    // The cases own their processes; one that a case already let go is gone from here too.
    QList<QPointer<QProcess>> m_running;
};

void TestGessikStart::initTestCase()
{
    m_program = TestUtil::binDir() + QStringLiteral("/gessik");
    QVERIFY(QFile::exists(m_program));
}

void TestGessikStart::cleanup()
{
    // A case's unique_ptr destroys its QProcess on return, which kills the process and turns the
    // entry here null. The loop deals with those still held.
    for (QProcess *p : std::as_const(m_running)) {
        if (p && p->state() != QProcess::NotRunning) {
            p->kill();
            p->waitForFinished(10000);
        }
    }
    m_running.clear();
}

std::unique_ptr<QProcess> TestGessikStart::start(const QString &program, const QStringList &arguments,
                                                 const QString &locale)
{
    auto process = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // An empty locale leaves the test's own environment in force. LC_ALL outranks LANG and the
    // other LC_ variables.
    if (!locale.isEmpty())
        env.insert(QStringLiteral("LC_ALL"), locale);
    env.insert(QStringLiteral("DORVU_TEST_GESSIK_REPORT"), QStringLiteral("1"));
    env.insert(QStringLiteral("NERIT_BACKEND"), QStringLiteral("simulated"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process->setProcessEnvironment(env);
    process->start(program, arguments);
    // Noted for cleanup(); the caller owns the process.
    m_running << process.get();
    return process;
}

bool TestGessikStart::waitForLine(QProcess *process, const QByteArray &line, QByteArray *seen)
{
    QByteArray out;
    const bool found = TestUtil::waitFor(
        [&] {
            out += process->readAllStandardOutput();
            // The end of the process ends the wait too, so a refused start is noticed at once and
            // not after 30 seconds.
            return out.contains(line) || process->state() == QProcess::NotRunning;
        },
        30000);
    // Fetches what a process wrote between the last look and its end.
    out += process->readAllStandardOutput();
    if (seen)
        *seen = out;
    // `found` is also true when the process ended without the line, hence the second test.
    return found && out.contains(line);
}

void TestGessikStart::secondStartEndsUnlessItIsTheRestart_data()
{
    // A second instance starts for the exact lower-case "/noaudio" as first argument; the other
    // rows vary its case, its position and its length.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("starts");
    QTest::newRow("no argument") << QStringList() << false;
    QTest::newRow("/noaudio") << QStringList{"/noaudio"} << true;
    QTest::newRow("/NOAUDIO") << QStringList{"/NOAUDIO"} << false;
    QTest::newRow("second argument") << QStringList{"x", "/noaudio"} << false;
    QTest::newRow("a longer word") << QStringList{"/noaudio2"} << false;
}

void TestGessikStart::secondStartEndsUnlessItIsTheRestart()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, starts);
    auto first = start(m_program, {});
    // The first instance must have reported before the second starts, or the two would race for
    // the first place.
    QVERIFY(waitForLine(first.get(), "started first=1 recordaudio=1"));
    auto second = start(m_program, arguments);
    if (starts) {
        QVERIFY(waitForLine(second.get(), "started first=0 recordaudio=0"));
        QCOMPARE(second->state(), QProcess::Running);
    } else {
        QVERIFY(second->waitForFinished(30000));
        // A refused start counts as a normal end with code 0; what tells it apart is that no
        // "started" line was printed.
        QCOMPARE(second->exitStatus(), QProcess::NormalExit);
        QCOMPARE(second->exitCode(), 0);
        QVERIFY(!second->readAllStandardOutput().contains("started"));
    }
    QCOMPARE(first->state(), QProcess::Running);
}

void TestGessikStart::startAfterQuitAndAfterCrash()
{
    auto first = start(m_program, {});
    QVERIFY(waitForLine(first.get(), "started first=1"));
    // The close mark: the process ends at once with exit code 0.
    first->write("quit\n");
    QVERIFY(first->waitForFinished(30000));
    QCOMPARE(first->exitStatus(), QProcess::NormalExit);
    QCOMPARE(first->exitCode(), 0);
    auto next = start(m_program, {});
    QVERIFY(waitForLine(next.get(), "started first=1 recordaudio=1"));
    // kill() gives the program no chance to tidy up, so the next start shows that a crash leaves
    // nothing behind that blocks it.
    next->kill();
    QVERIFY(next->waitForFinished(30000));
    auto afterCrash = start(m_program, {});
    QVERIFY(waitForLine(afterCrash.get(), "started first=1"));
    // The restart that started beside a running instance takes the marker once that one is gone,
    // so a plain start afterwards is refused.
    auto restart = start(m_program, {QStringLiteral("/noaudio")});
    QVERIFY(waitForLine(restart.get(), "started first=0 recordaudio=0"));
    afterCrash->write("quit\n");
    QVERIFY(afterCrash->waitForFinished(30000));
    QVERIFY(waitForLine(restart.get(), "marker taken"));
    auto plain = start(m_program, {});
    QVERIFY(plain->waitForFinished(30000));
    QCOMPARE(plain->exitCode(), 0);
    QVERIFY(!plain->readAllStandardOutput().contains("started"));
}

void TestGessikStart::missingCaptureLibraryEndsWithTheMessage()
{
    const QString folder = TestSandbox::instance()->makeDir(QStringLiteral("no-library"));
    const QString copy = folder + QStringLiteral("/gessik");
    // Just the program is copied, so the capture library does not lie beside it.
    QVERIFY(QFile::copy(m_program, copy));
    QVERIFY(QFile::setPermissions(copy, QFile::permissions(m_program)));
    auto process = start(copy, {});
    QByteArray out;
    QVERIFY(waitForLine(process.get(), "message: Program corrupted. Please reinstall the program.", &out));
    // The wait for the line may already have seen the end: waiting again would report failure.
    QVERIFY(process->state() == QProcess::NotRunning || process->waitForFinished(30000));
    // The code is 0 here as well, so the message and the absence of "started" are what show the
    // failure.
    QCOMPARE(process->exitCode(), 0);
    out += process->readAllStandardOutput();
    QVERIFY(!out.contains("started"));
}

void TestGessikStart::windowSpeaksTheUsersLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QByteArray>("title");
    QTest::newRow("German") << "de_DE.UTF-8" << QByteArray("title: Audio-/Videorekorder - Dorvu");
    // \xC3\xA9 is the UTF-8 form of the accented e. The escape ends there, because the o after it
    // is no hex digit.
    QTest::newRow("French") << "fr_FR.UTF-8" << QByteArray("title: Enregistreur audio/vid\xC3\xA9o - Dorvu");
    // A language without a translation gets the English title.
    QTest::newRow("Italian (not carried)") << "it_IT.UTF-8" << QByteArray("title: Audio/Video Recorder - Dorvu");
}

void TestGessikStart::windowSpeaksTheUsersLanguage()
{
    QFETCH(QString, locale);
    QFETCH(QByteArray, title);
    auto process = start(m_program, {}, locale);
    QVERIFY(waitForLine(process.get(), title));
}

DORVU_TEST_GUILESS_MAIN(TestGessikStart)
#include "tst_gessikstart.moc"
