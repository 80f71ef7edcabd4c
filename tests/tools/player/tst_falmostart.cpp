#include "tests/support/dorvutest.h"
#include "tests/support/testutil.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

// falmo run as the main program runs it: one window, later starts hand their file to it and end,
// and clips play in the page, FLV after its conversion.
class TestFalmoStart : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void handOverToRunningPlayer_data();
    void handOverToRunningPlayer();
    void playsClips_data();
    void playsClips();

private:
    static QString program() { return QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/falmo"); }
    QProcess *start(const QStringList &args);
    static bool waitForLine(QProcess *process, const QByteArray &prefix, QByteArray *line, int timeoutMs);
    // A short clip from ffmpeg's test sources; empty when ffmpeg fails.
    QString makeClip(const QString &name, const QStringList &codecArgs);

    QTemporaryDir m_dir;
    QList<QProcess *> m_processes;
};

void TestFalmoStart::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY2(QFile::exists(program()), qPrintable(program()));
}

void TestFalmoStart::cleanup()
{
    for (QProcess *process : std::as_const(m_processes)) {
        process->kill();
        process->waitForFinished(5000);
        delete process;
    }
    m_processes.clear();
}

QProcess *TestFalmoStart::start(const QStringList &args)
{
    auto *process = new QProcess;
    m_processes.append(process);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DORVU_TEST_PLAYER_REPORT"), QStringLiteral("1"));
    process->setProcessEnvironment(env);
    process->setStandardErrorFile(QProcess::nullDevice());
    process->start(program(), args);
    return process;
}

bool TestFalmoStart::waitForLine(QProcess *process, const QByteArray &prefix, QByteArray *line, int timeoutMs)
{
    return TestUtil::waitFor(
        [&] {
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

QString TestFalmoStart::makeClip(const QString &name, const QStringList &codecArgs)
{
    const QString path = m_dir.filePath(name);
    QProcess ffmpeg;
    ffmpeg.setStandardErrorFile(QProcess::nullDevice());
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 QStringList{"-nostdin", "-y", "-f", "lavfi", "-i", "testsrc=duration=2:size=160x120:rate=25", "-f",
                             "lavfi", "-i", "sine=frequency=440:duration=2"}
                     + codecArgs + QStringList{"-shortest", path});
    if (!ffmpeg.waitForFinished(120000) || ffmpeg.exitCode() != 0)
        return QString();
    return path;
}

void TestFalmoStart::handOverToRunningPlayer_data()
{
    QTest::addColumn<QStringList>("secondArgs");
    QTest::newRow("main program form") << QStringList{"/file", "%1", "1", ""};
    QTest::newRow("switch and path") << QStringList{"/file", "%1"};
    QTest::newRow("path alone") << QStringList{"%1"};
}

void TestFalmoStart::handOverToRunningPlayer()
{
    QFETCH(QStringList, secondArgs);
    QProcess *first = start({});
    QByteArray line;
    QVERIFY(waitForLine(first, "ready", &line, 60000));

    const QString clip = m_dir.filePath(QStringLiteral("Tom & Jerry #1?.mp4"));
    for (QString &arg : secondArgs)
        arg.replace(QStringLiteral("%1"), clip);
    QProcess *second = start(secondArgs);
    QVERIFY(second->waitForFinished(60000));
    QCOMPARE(second->exitStatus(), QProcess::NormalExit);
    QCOMPARE(second->exitCode(), 0);
    QCOMPARE(second->readAllStandardOutput().trimmed(), QByteArray("handed over"));
    QVERIFY(waitForLine(first, "opened:", &line, 30000));
    QCOMPARE(QString::fromUtf8(line), QStringLiteral("opened: ") + clip);
    QCOMPARE(first->state(), QProcess::Running);
}

void TestFalmoStart::playsClips_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("codecArgs");
    QTest::addColumn<bool>("handedOver");
    QTest::newRow("mp4 at start") << "clip.mp4" << QStringList{"-c:v", "libx264", "-pix_fmt", "yuv420p", "-c:a", "aac"} << false;
    QTest::newRow("webm handed over") << "clip #2.webm" << QStringList{"-c:v", "libvpx", "-c:a", "libvorbis"} << true;
    QTest::newRow("flv converted") << "clip & co.flv" << QStringList{} << false;
}

void TestFalmoStart::playsClips()
{
    QFETCH(QString, name);
    QFETCH(QStringList, codecArgs);
    QFETCH(bool, handedOver);
    const QString clip = makeClip(name, codecArgs);
    QVERIFY2(!clip.isEmpty(), "ffmpeg could not make the clip");

    QProcess *player = nullptr;
    QByteArray line;
    if (handedOver) {
        player = start({});
        QVERIFY(waitForLine(player, "ready", &line, 60000));
        QProcess *second = start({QStringLiteral("/file"), clip, QStringLiteral("1"), QString()});
        QVERIFY(second->waitForFinished(60000));
        QCOMPARE(second->exitCode(), 0);
    } else {
        player = start({QStringLiteral("/file"), clip, QStringLiteral("1"), QString()});
    }
    QVERIFY2(waitForLine(player, "playing:", &line, 120000), "the page never reported a position past 0");
    QVERIFY(line.mid(9).trimmed().toDouble() > 0);
}

DORVU_TEST_WIDGETS_MAIN(TestFalmoStart)
#include "tst_falmostart.moc"
