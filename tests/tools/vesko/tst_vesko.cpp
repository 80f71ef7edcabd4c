#include "tests/support/dorvutest.h"
#include "tests/support/testsandbox.h"
#include "tests/support/testutil.h"
#include "tools/vesko/ekveskojob.h"

#include <QFile>
#include <QProcess>
#include <QSettings>

namespace {

const QString kOrg = QStringLiteral("Dorvu");
const QString kApp = QStringLiteral("dorvu");

QVariant stored(const QString &taskId, const QString &key)
{
    return QSettings(kOrg, kApp).value(QStringLiteral("DownloadTasks/%1/%2").arg(taskId, key));
}

void storeTask(const QString &taskId, const QString &savePath, const QString &url, int type = 3)
{
    QSettings settings(kOrg, kApp);
    settings.beginGroup(QStringLiteral("DownloadTasks/") + taskId);
    settings.setValue(QStringLiteral("TaskType"), type);
    settings.setValue(QStringLiteral("SavePathName"), savePath);
    settings.setValue(QStringLiteral("URL"), url);
}

QString systemSha1(const QString &path)
{
    QProcess sha1sum;
    sha1sum.start(QStringLiteral("sha1sum"), {path});
    if (!sha1sum.waitForFinished(30000))
        return QString();
    return QString::fromLatin1(sha1sum.readAllStandardOutput()).section(QLatin1Char(' '), 0, 0);
}

} // namespace

class TestVesko : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void jobs_data();
    void jobs();
    void severalJobs_data();
    void severalJobs();
    void hashMatchesSystemTool_data();
    void hashMatchesSystemTool();
    void programWritesIntoTheTask();

private:
    QString m_dir;
};

void TestVesko::init()
{
    QSettings(kOrg, kApp).clear();
    m_dir = TestSandbox::instance()->makeDir(QStringLiteral("files"));
}

void TestVesko::jobs_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value"); // what the task's group then holds under the key

    const QString file = QStringLiteral("@/a.bin");
    const QString abcSha1 = QStringLiteral("a9993e364706816aba3e25717850c26c9cd0d89d");
    QTest::newRow("file hash") << QStringList{"/file-sha1", file, "t"} << int(EkVeskoJob::Written) << "FileHash"
                               << abcSha1;
    QTest::newRow("file of another task") << QStringList{"/file-sha1", "@/other.bin", "t"}
                                          << int(EkVeskoJob::NotThisTask) << "FileHash" << "";
    QTest::newRow("task gone") << QStringList{"/file-sha1", file, "gone"} << int(EkVeskoJob::NotThisTask)
                               << "FileHash" << "";
    QTest::newRow("task id leaves the group") << QStringList{"/file-sha1", file, "../t"}
                                              << int(EkVeskoJob::NotThisTask) << "FileHash" << "";
    QTest::newRow("file missing") << QStringList{"/file-sha1", "@/missing.bin", "m"} << int(EkVeskoJob::NotFound)
                                  << "FileHash" << "";
    QTest::newRow("dotted host") << QStringList{"/host-ip", "127.0.0.1", "t"} << int(EkVeskoJob::Written)
                                 << "URLHostIP" << "127.0.0.1";
    QTest::newRow("named host") << QStringList{"/host-ip", "localhost", "n"} << int(EkVeskoJob::Written)
                                << "URLHostIP" << "127.0.0.1";
    QTest::newRow("IPv6 host") << QStringList{"/host-ip", "::1", "v6"} << int(EkVeskoJob::NotFound) << "URLHostIP"
                               << "";
    QTest::newRow("host of another task") << QStringList{"/host-ip", "10.1.1.1", "t"}
                                          << int(EkVeskoJob::NotThisTask) << "URLHostIP" << "";
    QTest::newRow("no arguments") << QStringList{} << int(EkVeskoJob::BadArguments) << "FileHash" << "";
    QTest::newRow("unknown switch") << QStringList{"/file-md5", file, "t"} << int(EkVeskoJob::BadArguments)
                                    << "FileHash" << "";
    QTest::newRow("one argument short") << QStringList{"/host-ip", "127.0.0.1"} << int(EkVeskoJob::BadArguments)
                                        << "URLHostIP" << "";
}

void TestVesko::jobs()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, outcome);
    QFETCH(QString, key);
    QFETCH(QString, value);
    for (QString &argument : arguments)
        argument.replace(QLatin1Char('@'), m_dir);
    QFile file(m_dir + QStringLiteral("/a.bin"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("abc");
    file.close();
    storeTask(QStringLiteral("t"), m_dir + QStringLiteral("/a.bin"), QStringLiteral("http://127.0.0.1:8080/a.bin"));
    storeTask(QStringLiteral("m"), m_dir + QStringLiteral("/missing.bin"), QStringLiteral("ftp://h/missing.bin"));
    storeTask(QStringLiteral("n"), m_dir + QStringLiteral("/n.bin"), QStringLiteral("http://LOCALHOST/n.bin"));
    storeTask(QStringLiteral("v6"), m_dir + QStringLiteral("/v6.bin"), QStringLiteral("http://[::1]:80/v6.bin"));

    QCOMPARE(int(EkVeskoJob(kOrg, kApp).run(arguments)), outcome);
    QCOMPARE(stored(arguments.value(2), key).toString(), value);
    // A job never brings back a task that is gone, nor writes outside the tasks' groups.
    QSettings settings(kOrg, kApp);
    QCOMPARE(settings.childGroups(), QStringList{QStringLiteral("DownloadTasks")});
    settings.beginGroup(QStringLiteral("DownloadTasks"));
    QCOMPARE(settings.childGroups(), (QStringList{"m", "n", "t", "v6"}));
}

void TestVesko::severalJobs_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QStringList>("values"); // "task key value" that the store then holds; "-" for none

    const QString abcSha1 = QStringLiteral("a9993e364706816aba3e25717850c26c9cd0d89d");
    QTest::newRow("all written")
        << QStringList{"/host-ip", "127.0.0.1", "t", "/file-sha1", "@/a.bin", "t", "/host-ip", "localhost", "n",
                       "/host-ip", "localhost", "n2"}
        << int(EkVeskoJob::Written)
        << QStringList{"t URLHostIP 127.0.0.1", "t FileHash " + abcSha1, "n URLHostIP 127.0.0.1",
                       "n2 URLHostIP 127.0.0.1"};
    // A job that fails leaves the others alone; the run answers the first failure.
    QTest::newRow("one task gone")
        << QStringList{"/file-sha1", "@/a.bin", "gone", "/file-sha1", "@/missing.bin", "m", "/host-ip", "127.0.0.1", "t"}
        << int(EkVeskoJob::NotThisTask) << QStringList{"t URLHostIP 127.0.0.1", "m FileHash -"};
    QTest::newRow("a file missing")
        << QStringList{"/file-sha1", "@/a.bin", "t", "/file-sha1", "@/missing.bin", "m"} << int(EkVeskoJob::NotFound)
        << QStringList{"t FileHash " + abcSha1, "m FileHash -"};
    // Arguments that do not make whole jobs do nothing at all.
    QTest::newRow("a job cut short")
        << QStringList{"/host-ip", "127.0.0.1", "t", "/file-sha1", "@/a.bin"} << int(EkVeskoJob::BadArguments)
        << QStringList{"t URLHostIP -", "t FileHash -"};
    QTest::newRow("an unknown switch")
        << QStringList{"/host-ip", "127.0.0.1", "t", "/file-md5", "@/a.bin", "t"} << int(EkVeskoJob::BadArguments)
        << QStringList{"t URLHostIP -"};
}

void TestVesko::severalJobs()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, outcome);
    QFETCH(QStringList, values);
    for (QString &argument : arguments)
        argument.replace(QLatin1Char('@'), m_dir);
    QFile file(m_dir + QStringLiteral("/a.bin"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("abc");
    file.close();
    storeTask(QStringLiteral("t"), m_dir + QStringLiteral("/a.bin"), QStringLiteral("http://127.0.0.1:8080/a.bin"));
    storeTask(QStringLiteral("m"), m_dir + QStringLiteral("/missing.bin"), QStringLiteral("ftp://h/missing.bin"));
    storeTask(QStringLiteral("n"), m_dir + QStringLiteral("/n.bin"), QStringLiteral("http://LOCALHOST/n.bin"));
    storeTask(QStringLiteral("n2"), m_dir + QStringLiteral("/n2.bin"), QStringLiteral("http://localhost/n2.bin"));

    QCOMPARE(int(EkVeskoJob(kOrg, kApp).run(arguments)), outcome);
    for (const QString &expected : std::as_const(values)) {
        const QStringList parts = expected.split(QLatin1Char(' '));
        const QString value = parts.at(2) == QLatin1String("-") ? QString() : parts.at(2);
        QVERIFY2(stored(parts.at(0), parts.at(1)).toString() == value, qPrintable(expected));
    }
    QSettings settings(kOrg, kApp);
    settings.beginGroup(QStringLiteral("DownloadTasks"));
    QCOMPARE(settings.childGroups(), (QStringList{"m", "n", "n2", "t"}));
}

void TestVesko::hashMatchesSystemTool_data()
{
    QTest::addColumn<qint64>("size");
    QTest::newRow("empty") << qint64(0);
    QTest::newRow("one byte") << qint64(1);
    QTest::newRow("several megabytes") << qint64(5 * 1024 * 1024 + 17);
}

void TestVesko::hashMatchesSystemTool()
{
    QFETCH(qint64, size);
    const QString path = m_dir + QStringLiteral("/g.bin");
    QVERIFY(TestUtil::writeGeneratedFile(path, 7, size));
    QCOMPARE(EkVeskoJob::fileSha1(path), systemSha1(path));
    QVERIFY(EkVeskoJob::fileSha1(m_dir).isEmpty());
}

void TestVesko::programWritesIntoTheTask()
{
    // The program itself, as the supervisor starts it: from the application folder, detached.
    const QString path = m_dir + QStringLiteral("/p.bin");
    QVERIFY(TestUtil::writeGeneratedFile(path, 3, 300000));
    storeTask(QStringLiteral("1700000000"), path, QStringLiteral("http://127.0.0.1:1/p.bin"));
    const QString program = TestUtil::binDir() + QStringLiteral("/vesko");
    QCOMPARE(QProcess::execute(program, {QStringLiteral("/file-sha1"), path, QStringLiteral("1700000000")}), 0);
    QCOMPARE(QProcess::execute(program, {QStringLiteral("/host-ip"), QStringLiteral("127.0.0.1"),
                                         QStringLiteral("1700000000")}),
             0);
    QCOMPARE(stored(QStringLiteral("1700000000"), QStringLiteral("FileHash")).toString(), systemSha1(path));
    QCOMPARE(stored(QStringLiteral("1700000000"), QStringLiteral("URLHostIP")).toString(), QStringLiteral("127.0.0.1"));
    QCOMPARE(QProcess::execute(program, {QStringLiteral("/host-ip"), QStringLiteral("127.0.0.1"),
                                         QStringLiteral("1700000001")}),
             int(EkVeskoJob::NotThisTask));

    // Several jobs in one run, as the supervisor gathers them.
    const QString other = m_dir + QStringLiteral("/q.bin");
    QVERIFY(TestUtil::writeGeneratedFile(other, 4, 1000));
    storeTask(QStringLiteral("1700000002"), other, QStringLiteral("http://127.0.0.1:1/q.bin"));
    storeTask(QStringLiteral("1700000003"), other + QStringLiteral(".x"), QStringLiteral("http://localhost:1/x"));
    QCOMPARE(QProcess::execute(program, {QStringLiteral("/file-sha1"), other, QStringLiteral("1700000002"),
                                         QStringLiteral("/host-ip"), QStringLiteral("127.0.0.1"),
                                         QStringLiteral("1700000002"), QStringLiteral("/host-ip"),
                                         QStringLiteral("localhost"), QStringLiteral("1700000003")}),
             0);
    QCOMPARE(stored(QStringLiteral("1700000002"), QStringLiteral("FileHash")).toString(), systemSha1(other));
    QCOMPARE(stored(QStringLiteral("1700000002"), QStringLiteral("URLHostIP")).toString(), QStringLiteral("127.0.0.1"));
    QCOMPARE(stored(QStringLiteral("1700000003"), QStringLiteral("URLHostIP")).toString(), QStringLiteral("127.0.0.1"));
}

DORVU_TEST_GUILESS_MAIN(TestVesko)
#include "tst_vesko.moc"
