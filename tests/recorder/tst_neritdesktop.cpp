#include "recorder/ekcapturelibrary.h"
#include "recorder/ekcapturesettingswriter.h"
#include "tests/support/dorvutest.h"
#include "tests/support/testutil.h"

#include <QApplication>
#include <QFile>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>

#include <atomic>
#include <thread>

namespace {

QJsonObject streamOf(const QJsonArray &streams, const QString &type)
{
    for (const QJsonValue &stream : streams) {
        if (stream.toObject().value(QStringLiteral("codec_type")).toString() == type)
            return stream.toObject();
    }
    return {};
}

// The desktop start blocks for the whole recording, so it runs on a thread of its own, as in the
// recorder. A test that fails half-way still stops it.
class DesktopRecording
{
public:
    explicit DesktopRecording(const EkCaptureSettingsDoc *doc)
        : m_doc(doc)
        , m_thread([doc] { EkCaptureLibrary::startRecordingDesktopToAvi(doc); })
    {
    }
    ~DesktopRecording()
    {
        if (m_thread.joinable()) {
            EkCaptureLibrary::stopRecordingDesktopToAvi();
            m_thread.join();
        }
    }
    // The first segment's file appears while the start waits for the capture to write; the start
    // holds the recording until then, so a call that needs it returns once the capture runs.
    bool waitUntilRecording()
    {
        const QString first = QString::fromUtf16(m_doc->tempVideoPath) + QStringLiteral(".seg1.avi");
        if (!TestUtil::waitFor([&] { return QFile::exists(first); }, 30000))
            return false;
        return EkCaptureLibrary::resumeRecordingDesktopToAvi() == -1 && QFile::exists(first);
    }
    void join() { m_thread.join(); }

private:
    const EkCaptureSettingsDoc *m_doc;
    std::thread m_thread;
};

} // namespace

// The real back-end on the test's own X server and sound server: a PulseAudio daemon with a null
// output that a tone plays into, recorded from the output's monitor the way desktop sound is.
class TestNeritDesktop : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void regionWithSoundPausedAndMerged();

private:
    QProcess m_pulse;
    QProcess m_tone;
};

void TestNeritDesktop::initTestCase()
{
    qunsetenv("NERIT_BACKEND");
    QVERIFY2(!qEnvironmentVariableIsEmpty("DISPLAY"), "needs the test's X server");
    const QString pulse = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
    DORVU_REQUIRE_FIXTURE(!pulse.isEmpty(), "pulseaudio");

    const QString config = TestSandbox::instance()->root() + QStringLiteral("/pulse.pa");
    QFile script(config);
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write("load-module module-native-protocol-unix\n"
                 "load-module module-null-sink sink_name=dorvunull\n");
    script.close();
    m_pulse.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_pulse.start(pulse, {QStringLiteral("-n"), QStringLiteral("-F"), config, QStringLiteral("--daemonize=no"),
                          QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--log-target=stderr"),
                          QStringLiteral("--log-level=error")});
    QVERIFY(m_pulse.waitForStarted());
    QVERIFY(EkCaptureLibrary::bindCaptureLibrary(TestUtil::binDir()));
    QVERIFY(TestUtil::waitFor([] { return EkCaptureLibrary::audioInputDeviceNames().contains("PulseAudio"); },
                              20000));
    QVERIFY(EkCaptureLibrary::audioInputLineNames(QStringLiteral("PulseAudio"))
                .contains(QStringLiteral("dorvunull.monitor")));

    // Something for the desktop to play: a tone into the null output.
    m_tone.start(QStringLiteral("ffmpeg"),
                 {QStringLiteral("-nostdin"), QStringLiteral("-loglevel"), QStringLiteral("error"),
                  QStringLiteral("-re"), QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                  QStringLiteral("sine=frequency=440:sample_rate=44100"), QStringLiteral("-f"),
                  QStringLiteral("pulse"), QStringLiteral("-buffer_duration"), QStringLiteral("20"),
                  QStringLiteral("-device"), QStringLiteral("dorvunull"), QStringLiteral("tone")});
    QVERIFY(m_tone.waitForStarted());
}

void TestNeritDesktop::cleanupTestCase()
{
    EkCaptureLibrary::closeAudioInputDevices();
    for (QProcess *process : {&m_tone, &m_pulse}) {
        if (process->state() != QProcess::NotRunning) {
            process->terminate();
            if (!process->waitForFinished(5000))
                process->kill();
            process->waitForFinished(5000);
        }
    }
}

void TestNeritDesktop::regionWithSoundPausedAndMerged()
{
    EkDesktopCaptureChoices choices;
    choices.captureAreaIndex = 1;
    choices.selectedLeft = 100;
    choices.selectedTop = 100;
    choices.selectedRight = 400;
    choices.selectedBottom = 300;
    choices.screenSize = QSize(1280, 1024);
    choices.temporaryFolder = EkCaptureSettingsWriter::temporaryFolder();
    QVERIFY(EkCaptureSettingsWriter::prepareTemporaryFolder(choices.temporaryFolder));
    choices.acceptedAt = QDateTime::currentDateTime();
    choices.outputPath = TestSandbox::instance()->makeDir(QStringLiteral("media")) + QStringLiteral("/desktop.avi");
    EkCaptureSettingsDoc doc;
    QVERIFY(EkCaptureSettingsWriter::acceptTask(EkCaptureSettingsWriter::DesktopVideo, choices, &doc));
    QCOMPARE(EkCaptureLibrary::setAudioRecordingVolume(QStringLiteral("PulseAudio"),
                                                       QStringLiteral("dorvunull.monitor"), 100),
             0);

    // Four seconds, two of them paused. A capture records from the moment its devices are open,
    // somewhere between the call that starts it and the moment it reports writing; the file must
    // hold at least the time after that report and at most the time after the call.
    QElapsedTimer clock;
    clock.start();
    DesktopRecording recording(&doc);
    QVERIFY(recording.waitUntilRecording());
    const qint64 firstWriting = clock.elapsed();
    QTest::qWait(1000);
    const qint64 pausedAt = clock.elapsed();
    QCOMPARE(EkCaptureLibrary::pauseRecordingDesktopToAvi(), 0);
    QTest::qWait(2000);
    const qint64 resumedAt = clock.elapsed();
    QCOMPARE(EkCaptureLibrary::resumeRecordingDesktopToAvi(), 0);
    const qint64 secondWriting = clock.elapsed();
    QTest::qWait(1000);
    const qint64 stoppedAt = clock.elapsed();
    QCOMPARE(EkCaptureLibrary::stopRecordingDesktopToAvi(), 0);
    recording.join();
    const double atLeast = ((pausedAt - firstWriting) + (stoppedAt - secondWriting)) / 1000.0;
    const double atMost = (pausedAt + (stoppedAt - resumedAt)) / 1000.0;
    QVERIFY(QFileInfo(QString::fromUtf16(doc.tempAudioPath)).size() > 0);

    // The recorder polls the progress from its window thread while the merge runs on another.
    std::atomic<bool> merged{false};
    std::thread merge([&] {
        EkCaptureLibrary::mergeDesktopAvi(&doc);
        merged = true;
    });
    QList<int> progress;
    while (!merged) {
        progress << EkCaptureLibrary::getDesktopAviMergeProgress();
        QThread::msleep(2);
    }
    merge.join();
    progress << EkCaptureLibrary::getDesktopAviMergeProgress();
    for (int i = 1; i < progress.size(); ++i)
        QVERIFY2(progress[i] >= progress[i - 1], qPrintable(QString::number(i)));
    QCOMPARE(progress.last(), 100);

    const QJsonArray streams = TestUtil::mediaStreams(QString::fromUtf16(doc.outputPath));
    const QJsonObject video = streamOf(streams, QStringLiteral("video"));
    const QJsonObject audio = streamOf(streams, QStringLiteral("audio"));
    QCOMPARE(video.value(QStringLiteral("width")).toInt(), 300);
    QCOMPARE(video.value(QStringLiteral("height")).toInt(), 200);
    QCOMPARE(video.value(QStringLiteral("time_base")).toString(), QStringLiteral("1/25"));
    QCOMPARE(audio.value(QStringLiteral("sample_rate")).toString(), QStringLiteral("44100"));
    // About the two recorded seconds; the two paused ones are not in it.
    const double sound = TestUtil::streamSeconds(QString::fromUtf16(doc.outputPath), QStringLiteral("a:0"));
    const double picture = TestUtil::streamSeconds(QString::fromUtf16(doc.outputPath), QStringLiteral("v:0"));
    qInfo("sound %.2f s, picture %.2f s, recorded between %.2f and %.2f s", sound, picture, atLeast, atMost);
    QVERIFY2(sound >= atLeast - 0.3 && sound <= atMost + 0.3, qPrintable(QString::number(sound)));
    QVERIFY2(picture >= atLeast - 0.3 && picture <= atMost + 0.3, qPrintable(QString::number(picture)));
}

DORVU_TEST_WIDGETS_MAIN(TestNeritDesktop)
#include "tst_neritdesktop.moc"
