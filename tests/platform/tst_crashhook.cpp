/*
 * Checks the crash hook in two ways. The naming functions are called directly with tables of
 * codes, while the hook itself is tried on a separate program, crashprobe, because a real fault
 * ends the process it happens in. Each such run gets its own folder with a copy of the probe and,
 * if wanted, a shell script in the reporter's place. The script is held back by a missing file
 * named go, which lets the test see that the probe ends first and only then read what the reporter
 * was given.
 */
#include "tests/support/dorvutest.h"
#include "platform/ekcrashhook.h"
#include "tests/support/testutil.h"

#include <QDir>
#include <QFile>
#include <QProcess>

class TestCrashHook : public QObject
{
    Q_OBJECT
private slots:
    void names_data();
    void names();
    void signalNames_data();
    void signalNames();
    void startsReporter_data();
    void startsReporter();
    void missingReporter();

private:
    // Gives back the new folder, or an empty string when the probe could not be copied.
    QString stageProbe(const QString &name, bool withReporter);
};

void TestCrashHook::names_data()
{
    // Unsigned, because codes such as 0xC0000005 do not fit into a signed 32-bit int.
    QTest::addColumn<uint>("code");
    QTest::addColumn<QString>("name");
    QTest::newRow("access") << 0xC0000005u << "EXCEPTION_ACCESS_VIOLATION";
    QTest::newRow("misaligned") << 0x80000002u << "EXCEPTION_DATATYPE_MISALIGNMENT";
    QTest::newRow("stack") << 0xC00000FDu << "EXCEPTION_STACK_OVERFLOW";
    QTest::newRow("intdiv") << 0xC0000094u << "EXCEPTION_INT_DIVIDE_BY_ZERO";
    QTest::newRow("priv") << 0xC0000096u << "EXCEPTION_PRIV_INSTRUCTION";
    // The last two rows are codes without a name of their own; they must give the unknown name,
    // not an empty or null text.
    QTest::newRow("c++ throw code") << 0xE06D7363u << "EXCEPTION_UNKNOWN";
    QTest::newRow("zero") << 0u << "EXCEPTION_UNKNOWN";
}

void TestCrashHook::names()
{
    QFETCH(uint, code);
    QFETCH(QString, name);
    QCOMPARE(QString::fromLatin1(EkCrashHook::exceptionName(code)), name);
}

// A signal number alone is not enough: SIGFPE and SIGILL stand here twice each, and their signal
// code decides the name. The casts to int are needed because the column holds an int and the
// system headers may define these codes as enumerators.
void TestCrashHook::signalNames_data()
{
    QTest::addColumn<int>("signo");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("name");
    QTest::newRow("segv") << SIGSEGV << int(SEGV_MAPERR) << "EXCEPTION_ACCESS_VIOLATION";
    QTest::newRow("fpe int") << SIGFPE << int(FPE_INTDIV) << "EXCEPTION_INT_DIVIDE_BY_ZERO";
    QTest::newRow("fpe float div") << SIGFPE << int(FPE_FLTDIV) << "EXCEPTION_FLT_DIVIDE_BY_ZERO";
    QTest::newRow("ill") << SIGILL << int(ILL_ILLOPC) << "EXCEPTION_ILLEGAL_INSTRUCTION";
    QTest::newRow("ill priv") << SIGILL << int(ILL_PRVOPC) << "EXCEPTION_PRIV_INSTRUCTION";
    QTest::newRow("bus") << SIGBUS << int(BUS_OBJERR) << "EXCEPTION_IN_PAGE_ERROR";
    QTest::newRow("abort") << SIGABRT << 0 << "EXCEPTION_UNKNOWN";
}

void TestCrashHook::signalNames()
{
    QFETCH(int, signo);
    QFETCH(int, code);
    QFETCH(QString, name);
    QCOMPARE(QString::fromLatin1(EkCrashHook::exceptionNameForSignal(signo, code)), name);
}

// The probe looks for its reporter, lomby, in the folder it runs from. Copying it to a folder of
// its own therefore lets the test decide whether a reporter is found.
QString TestCrashHook::stageProbe(const QString &name, bool withReporter)
{
    const QString dir = TestSandbox::instance()->makeDir(name);
    const QString probe = QCoreApplication::applicationDirPath() + QStringLiteral("/crashprobe");
    // QFile::copy carries the permissions over, so the copy can be run; it refuses to replace an
    // existing file.
    if (!QFile::copy(probe, dir + QStringLiteral("/crashprobe")))
        return QString();
    if (withReporter) {
        // Stand-in reporter: waits until the test lets it go (a minute at most), then records its
        // arguments and working folder.
        QFile script(dir + QStringLiteral("/lomby"));
        script.open(QIODevice::WriteOnly);
        // Polls at most 600 times with 0.1 s between, which makes the minute. The first output
        // line is the working folder, then comes one line per argument. Renaming the finished file
        // at the end means that args.txt is complete as soon as it exists.
        script.write("#!/bin/sh\nhere=\"$(dirname \"$0\")\"\n"
                     "n=0; while [ ! -e \"$here/go\" ] && [ $n -lt 600 ]; do sleep 0.1; n=$((n+1)); done\n"
                     "{ pwd; for a in \"$@\"; do echo \"$a\"; done; } > \"$here/args.tmp\"\n"
                     "mv \"$here/args.tmp\" \"$here/args.txt\"\n");
        // Closed before it is run, since Linux refuses to execute a file that is still open for
        // writing.
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    return dir;
}

void TestCrashHook::startsReporter_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("name");
    QTest::newRow("segv") << "segv" << "main" << "EXCEPTION_ACCESS_VIOLATION";
    QTest::newRow("segv in a thread") << "segv" << "thread" << "EXCEPTION_ACCESS_VIOLATION";
    QTest::newRow("fpe") << "fpe" << "main" << "EXCEPTION_INT_DIVIDE_BY_ZERO";
    // Nobody catches the exception, so the runtime calls std::terminate, which aborts. The hook
    // then sees the same signal as in the abort row.
    QTest::newRow("uncaught exception") << "throw" << "main" << "EXCEPTION_UNKNOWN";
    QTest::newRow("uncaught exception in a thread") << "throw" << "thread" << "EXCEPTION_UNKNOWN";
    QTest::newRow("abort") << "abort" << "main" << "EXCEPTION_UNKNOWN";
    // Running off the stack touches its guard page and arrives as SIGSEGV, so the name is that of
    // an access violation, not the stack overflow name listed in names_data.
    QTest::newRow("stack overflow") << "overflow" << "main" << "EXCEPTION_ACCESS_VIOLATION";
    QTest::newRow("stack overflow in a thread") << "overflow" << "thread" << "EXCEPTION_ACCESS_VIOLATION";
}

void TestCrashHook::startsReporter()
{
    QFETCH(QString, mode);
    QFETCH(QString, where);
    QFETCH(QString, name);
    // The tag becomes part of the folder name, for example crash-segv-in-a-thread. Separate
    // folders keep one row's go and args.txt from being seen by the next.
    const QString dir = stageProbe(QStringLiteral("crash-") + QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-')), true);
    QVERIFY(!dir.isEmpty());

    QProcess probe;
    probe.start(dir + QStringLiteral("/crashprobe"), {mode, where});
    // The crashed program ends without waiting for its reporter, which is still held.
    QVERIFY2(probe.waitForFinished(60000), "the crashed program did not end while its reporter ran");
    // The probe must still die from its signal; a hook that turned the fault into a normal exit
    // would fail here.
    QCOMPARE(probe.exitStatus(), QProcess::CrashExit);
    const QString argsFile = dir + QStringLiteral("/args.txt");
    // The go file does not exist yet, so a result at this point would mean that the script had not
    // waited.
    QVERIFY(!QFile::exists(argsFile));

    // An empty file is enough, as the script tests only for its existence.
    QFile go(dir + QStringLiteral("/go"));
    QVERIFY(go.open(QIODevice::WriteOnly));
    go.close();
    QVERIFY(TestUtil::waitFor([&] { return QFile::exists(argsFile); }, 60000));
    QFile file(argsFile);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The folder is compared in canonical form because the sandbox path may lead through symbolic
    // links.
    QCOMPARE(lines, QStringList({QDir(dir).canonicalPath(), QStringLiteral("/crash-dorvu"), name}));
}

void TestCrashHook::missingReporter()
{
    const QString dir = stageProbe(QStringLiteral("crash-missing"), false);
    QProcess probe;
    // Without a second argument the probe faults in its main thread. With no program to start, the
    // hook must neither hang nor swallow the crash.
    probe.start(dir + QStringLiteral("/crashprobe"), {QStringLiteral("segv")});
    QVERIFY(probe.waitForFinished(60000));
    QCOMPARE(probe.exitStatus(), QProcess::CrashExit);
}

DORVU_TEST_GUILESS_MAIN(TestCrashHook)
#include "tst_crashhook.moc"
