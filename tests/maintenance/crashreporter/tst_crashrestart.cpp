#include "tests/support/dorvutest.h"
#include "tests/support/testutil.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>

#include <csignal>

// The whole road: the real main program dies of a segmentation fault, its crash hook starts the
// real lomby, and lomby's Restart brings the main program back.
class TestCrashRestart : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void crashThenRestart();

private:
    // Processes of ours (this sandbox) running `program`, with their arguments.
    static QHash<qint64, QStringList> ourProcesses(const QString &program);
    QStringList output() const;

    QString m_outputPath;
    QList<qint64> m_started;
};

void TestCrashRestart::initTestCase()
{
    QSettings store(QStringLiteral("Dorvu"), QStringLiteral("dorvu"));
    // The window loads pages of the maker's server: keep them on a closed local port.
    store.setValue(QStringLiteral("HomeUrl"), QStringLiteral("http://127.0.0.1:9"));
    store.setValue(QStringLiteral("Config/General/AutoUpdateFlag"), 0);
    m_outputPath = TestSandbox::instance()->root() + QStringLiteral("/output.txt");
}

void TestCrashRestart::cleanup()
{
    const QString dorvu = QFileInfo(TestUtil::binDir() + QStringLiteral("/dorvu")).canonicalFilePath();
    const QString lomby = QFileInfo(TestUtil::binDir() + QStringLiteral("/lomby")).canonicalFilePath();
    for (const QString &program : {dorvu, lomby}) {
        for (qint64 pid : ourProcesses(program).keys())
            ::kill(pid_t(pid), SIGKILL);
    }
}

QHash<qint64, QStringList> TestCrashRestart::ourProcesses(const QString &program)
{
    // Other tests run the same programs at the same time; ours carry this sandbox's runtime folder.
    const QByteArray mark = "XDG_RUNTIME_DIR=" + TestSandbox::instance()->runtimeDir().toLocal8Bit();
    QHash<qint64, QStringList> found;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        bool ok = false;
        const qint64 pid = entry.toLongLong(&ok);
        if (!ok)
            continue;
        const QString base = QStringLiteral("/proc/") + entry;
        if (QFileInfo(base + QStringLiteral("/exe")).symLinkTarget() != program)
            continue;
        QFile environ(base + QStringLiteral("/environ"));
        if (!environ.open(QIODevice::ReadOnly) || !environ.readAll().split('\0').contains(mark))
            continue;
        QFile cmdline(base + QStringLiteral("/cmdline"));
        if (!cmdline.open(QIODevice::ReadOnly))
            continue;
        QStringList args;
        for (const QByteArray &arg : cmdline.readAll().split('\0'))
            args.append(QString::fromLocal8Bit(arg));
        if (!args.isEmpty() && args.last().isEmpty())
            args.removeLast();
        found.insert(pid, args.mid(1));
    }
    return found;
}

QStringList TestCrashRestart::output() const
{
    QFile file(m_outputPath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

void TestCrashRestart::crashThenRestart()
{
    const QString dorvu = QFileInfo(TestUtil::binDir() + QStringLiteral("/dorvu")).canonicalFilePath();
    QVERIFY(QFileInfo::exists(QFileInfo(dorvu).absolutePath() + QStringLiteral("/lomby")));

    // Every program of the road writes into one file: the main program reports its window, lomby
    // reports itself and presses Restart, the restarted main program reports its window again.
    QProcess first;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DORVU_TEST_WINDOW_ACTION"), QStringLiteral("report"));
    env.insert(QStringLiteral("DORVU_TEST_CRASH_ACTION"), QStringLiteral("restart"));
    first.setProcessEnvironment(env);
    first.setStandardOutputFile(m_outputPath);
    first.setStandardErrorFile(QProcess::nullDevice());
    first.start(dorvu, {});
    QVERIFY(first.waitForStarted(30000));
    const auto windows = [this] { return output().count(QStringLiteral("window: visible")); };
    QVERIFY2(TestUtil::waitFor([&] { return windows() == 1; }, 120000), qPrintable(output().join(QLatin1Char('|'))));

    ::kill(pid_t(first.processId()), SIGSEGV);
    QVERIFY(first.waitForFinished(60000));
    QCOMPARE(first.exitStatus(), QProcess::CrashExit);

    QVERIFY2(TestUtil::waitFor([&] { return output().contains(QStringLiteral("lomby: /crash-dorvu EXCEPTION_ACCESS_VIOLATION")); }, 60000),
             qPrintable(output().join(QLatin1Char('|'))));
    QVERIFY(output().contains(QStringLiteral("lomby window: visible")));

    // The main program again, started by lomby without arguments.
    QVERIFY2(TestUtil::waitFor([&] { return windows() == 2; }, 120000), qPrintable(output().join(QLatin1Char('|'))));
    const QHash<qint64, QStringList> restarted = ourProcesses(dorvu);
    QCOMPARE(restarted.size(), 1);
    QVERIFY(restarted.constBegin().key() != first.processId());
    QCOMPARE(restarted.constBegin().value(), QStringList());
    QVERIFY(TestUtil::waitFor([&] { return ourProcesses(QFileInfo(dorvu).absolutePath() + QStringLiteral("/lomby")).isEmpty(); }, 30000));
}

DORVU_TEST_GUILESS_MAIN(TestCrashRestart)
#include "tst_crashrestart.moc"
