/*
 * Runs sound, camera and desktop recordings through the capture library's simulated back-end and
 * checks the streams and lengths of the files they leave. The library's calls are static, so a
 * recording belongs to the library and not to a test object, and each test ends its own before the
 * next begins. Sound and camera starts return while the recording goes on, whereas the desktop
 * start needs the second thread that DesktopRecording owns. A desktop test builds its task,
 * starts, waits for the capture to run, stops, joins the thread and only then reads the files or
 * merges them.
 */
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
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QWidget>

#include <thread>

namespace {

// Returns the first stream of the given type. If there is none the object is empty, its values
// read as 0 or an empty string, and the caller's comparison fails with a readable message.
QJsonObject streamOf(const QJsonArray &streams, const QString &type)
{
    for (const QJsonValue &stream : streams) {
        if (stream.toObject().value(QStringLiteral("codec_type")).toString() == type)
            return stream.toObject();
    }
    return {};
}

// Tells a drawn picture from the black window behind it by adding the three channels, each 0 to
// 255. Black gives 0, and a near-black 20, 20, 20 gives exactly 60 and still counts as no picture.
bool colourfulAt(const QImage &image, int x, int y)
{
    const QColor c = image.pixelColor(x, y);
    return c.red() + c.green() + c.blue() > 60;
}

// The desktop start blocks for the whole recording, so it runs on a thread of its own, as in the
// recorder. A test that fails half-way still stops it.
class DesktopRecording
{
public:
    // The lambda takes the pointer itself and not the object, so the thread reads no member. The
    // document must outlive the thread; the tests declare it before the recording, so the
    // destructor joins before the document is destroyed.
    explicit DesktopRecording(const EkCaptureSettingsDoc *doc)
        : m_doc(doc)
        , m_thread([doc] { EkCaptureLibrary::startRecordingDesktopToAvi(doc); })
    {
    }
    ~DesktopRecording()
    {
        // After a normal run join() has already been called, the thread is no longer joinable and
        // no second stop is sent. When a failed check returns early, the stop has to come first
        // because the join waits for the blocking start to return. Destroying a joinable
        // std::thread would end the whole program.
        if (m_thread.joinable()) {
            EkCaptureLibrary::stopRecordingDesktopToAvi();
            m_thread.join();
        }
    }
    // The first segment's file appears while the start waits for the capture to write; the start
    // holds the recording until then, so a call that needs it returns once the capture runs.
    bool waitUntilRecording()
    {
        // This must match the name the library gives its first segment: the task's temporary video
        // path with the suffix added.
        const QString first = QString::fromUtf16(m_doc->tempVideoPath) + QStringLiteral(".seg1.avi");
        if (!TestUtil::waitFor([&] { return QFile::exists(first); }, 30000))
            return false;
        // Nothing is paused here, so -1 is the expected answer and the resume serves only as a
        // call that waits for the start. The file is looked up again afterwards, so a segment that
        // has gone by then counts as a failed start.
        return EkCaptureLibrary::resumeRecordingDesktopToAvi() == -1 && QFile::exists(first);
    }
    // Call it once, after the stop; the desktop start does not return before the recording ends.
    void join() { m_thread.join(); }

private:
    const EkCaptureSettingsDoc *m_doc;
    std::thread m_thread;
};

} // namespace

// Every recording path through the library's generated sources: no hardware, the same processes.
class TestNeritSimulated : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test runs this before each test function and before each data row, and cleanup() after
    // each of them, even when the test failed.
    void init();
    void cleanup();
    void devices_data();
    void devices();
    void callsOutOfTurnAreRefused();
    void soundToMp3_data();
    void soundToMp3();
    void volumeScalesOurRecordingOnly();
    void cameraRecordsAndShowsItsPicture();
    void desktopSegmentsJoinAndMerge();
    void desktopSoundThatDeliversNothingLeavesEmptyFile();

private:
    // Not a slot, so Qt Test does not run it as a test.
    EkCaptureSettingsDoc desktopTask(const QString &name, bool recordAudio);
    // Set once in initTestCase() and shared by the tests, so each recording needs a file name of
    // its own.
    QString m_folder;
};

void TestNeritSimulated::initTestCase()
{
    // Set before the library is bound and left in place for the whole run; init() clears only the
    // variable that simulates faults.
    qputenv("NERIT_BACKEND", "simulated");
    QVERIFY(EkCaptureLibrary::bindCaptureLibrary(TestUtil::binDir()));
    m_folder = TestSandbox::instance()->makeDir(QStringLiteral("recordings"));
}

void TestNeritSimulated::init()
{
    // A test that sets this variable does not reset it, so without this line a missing device or
    // empty sound would carry over into the next test.
    qunsetenv("NERIT_SIMULATE");
}

void TestNeritSimulated::cleanup()
{
    EkCaptureLibrary::closeAudioInputDevices();
}

void TestNeritSimulated::devices_data()
{
    QTest::addColumn<QByteArray>("simulate");
    QTest::addColumn<QStringList>("sound");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("video");
    QTest::addColumn<int>("cameraType");
    QTest::newRow("devices") << QByteArray() << QStringList{"Simulated Sound Card"}
                             << QStringList{"Microphone", "Line In", "Stereo Mix"} << QStringList{"Simulated Camera"} << 1;
    // The camera type of -1 is both the expected answer and the value that makes devices() try the
    // two starts that must be refused.
    QTest::newRow("no device") << QByteArray("no-device") << QStringList() << QStringList() << QStringList() << -1;
}

void TestNeritSimulated::devices()
{
    QFETCH(QByteArray, simulate);
    QFETCH(QStringList, sound);
    QFETCH(QStringList, lines);
    QFETCH(QStringList, video);
    QFETCH(int, cameraType);
    // The row with an empty value leaves the variable unset, as init() left it, which gives the
    // full set of devices.
    if (!simulate.isEmpty())
        qputenv("NERIT_SIMULATE", simulate);
    QCOMPARE(EkCaptureLibrary::audioInputDeviceNames(), sound);
    QCOMPARE(EkCaptureLibrary::audioInputLineNames(QStringLiteral("Simulated Sound Card")), lines);
    // A name that matches no device gives an empty list, whether or not the simulated card is
    // present.
    QCOMPARE(EkCaptureLibrary::audioInputLineNames(QStringLiteral("Some Other Card")), QStringList());
    QCOMPARE(EkCaptureLibrary::videoInputDeviceNames(), video);
    QCOMPARE(EkCaptureLibrary::getCamDVRecordingType(), cameraType);
    if (cameraType == -1) {
        // Nothing to record from: a start is refused rather than reported as running.
        QCOMPARE(EkCaptureLibrary::startRecordingCamDV(1, QString(), QStringLiteral("Simulated Camera"),
                                                       m_folder + QStringLiteral("/none.avi"), 0),
                 -1);
        QCOMPARE(EkCaptureLibrary::startRecordingAudioToMp3(QStringLiteral("Simulated Sound Card"),
                                                            QStringLiteral("Microphone"), 44100, 128, 100,
                                                            m_folder + QStringLiteral("/none.mp3")),
                 -1);
    }
}

// Checks the return codes that callers rely on: 0 when a call took effect, -1 when the state did
// not allow it. The first three calls come with no recording running at all.
void TestNeritSimulated::callsOutOfTurnAreRefused()
{
    QCOMPARE(EkCaptureLibrary::stopRecordingDesktopToAvi(), -1);
    QCOMPARE(EkCaptureLibrary::pauseRecordingCamDV(), -1);
    QCOMPARE(EkCaptureLibrary::resumeRecordingAudioToMp3(), -1);
    const QString path = m_folder + QStringLiteral("/twice.mp3");
    QCOMPARE(EkCaptureLibrary::startRecordingAudioToMp3(QStringLiteral("Simulated Sound Card"),
                                                        QStringLiteral("Microphone"), 44100, 128, 100, path),
             0);
    QCOMPARE(EkCaptureLibrary::resumeRecordingAudioToMp3(), -1); // not paused
    // A second start is refused while the first recording runs, even with the same arguments and
    // path. The stop below must still return 0, which shows that the refusal left the first
    // recording running.
    QCOMPARE(EkCaptureLibrary::startRecordingAudioToMp3(QStringLiteral("Simulated Sound Card"),
                                                        QStringLiteral("Microphone"), 44100, 128, 100, path),
             -1);
    QTest::qWait(500);
    QCOMPARE(EkCaptureLibrary::stopRecordingAudioToMp3(), 0);
    // The first stop ended the recording, so a repeated one has nothing to act on.
    QCOMPARE(EkCaptureLibrary::stopRecordingAudioToMp3(), -1);
    QVERIFY(QFileInfo(path).size() > 0);
}

void TestNeritSimulated::soundToMp3_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("sampleRate");
    QTest::addColumn<int>("encodingRate");
    QTest::addColumn<bool>("pause");
    QTest::newRow("22050 Hz, 64 kbit/s") << "Microphone" << 22050 << 64 << false;
    QTest::newRow("44100 Hz, 128 kbit/s, paused") << "Stereo Mix" << 44100 << 128 << true;
    // This row gives the rate in bit/s and the others in kbit/s; the library accepts both.
    QTest::newRow("48000 Hz, 192000 bit/s, silence") << "Line In" << 48000 << 192000 << false;
}

void TestNeritSimulated::soundToMp3()
{
    QFETCH(QString, line);
    QFETCH(int, sampleRate);
    QFETCH(int, encodingRate);
    QFETCH(bool, pause);
    // Both rates are part of the name, so no row writes over the file of another.
    const QString path = m_folder + QStringLiteral("/sound-%1-%2.mp3").arg(sampleRate).arg(encodingRate);
    // Sound is recorded from the moment the source opens, between a start (or resume) call and its
    // return: the file holds at least the time after the returns and at most the time after the calls.
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(EkCaptureLibrary::startRecordingAudioToMp3(QStringLiteral("Simulated Sound Card"), line, sampleRate,
                                                        encodingRate, 80, path),
             0);
    // Both bounds are running sums: subtract the clock where a stretch begins, add it where it
    // ends. Say the start returns at 200 ms, the pause comes at 1200, the resume is called at 2700
    // and returns at 2800, and the stop comes at 3800. Then atLeast is 1000 + 1000 = 2000 and
    // atMost is 1200 + 1100 = 2300, so a file of 1.7 to 2.6 s passes.
    qint64 atLeast = -clock.elapsed();
    qint64 atMost = 0;
    QTest::qWait(1000);
    if (pause) {
        atLeast += clock.elapsed();
        atMost += clock.elapsed();
        QCOMPARE(EkCaptureLibrary::pauseRecordingAudioToMp3(), 0);
        QTest::qWait(1500);
        // The upper bound restarts before the resume call and the lower bound after it, because
        // the source opens somewhere in between.
        atMost -= clock.elapsed();
        QCOMPARE(EkCaptureLibrary::resumeRecordingAudioToMp3(), 0);
        atLeast -= clock.elapsed();
        QTest::qWait(1000);
    }
    atLeast += clock.elapsed();
    atMost += clock.elapsed();
    QCOMPARE(EkCaptureLibrary::stopRecordingAudioToMp3(), 0);

    const QJsonObject audio = streamOf(TestUtil::mediaStreams(path), QStringLiteral("audio"));
    QCOMPARE(audio.value(QStringLiteral("codec_name")).toString(), QStringLiteral("mp3"));
    QCOMPARE(audio.value(QStringLiteral("sample_rate")).toString().toInt(), sampleRate);
    // Values below 1000 are taken as kbit/s, so 64 becomes 64000, while 192000 is used as it
    // stands.
    const int bitsPerSecond = encodingRate < 1000 ? encodingRate * 1000 : encodingRate;
    QCOMPARE(audio.value(QStringLiteral("bit_rate")).toString().toInt(), bitsPerSecond);
    // The paused time is not in the file, and no segment is left beside it.
    const double seconds = TestUtil::streamSeconds(path, QStringLiteral("a:0"));
    QVERIFY2(seconds >= atLeast / 1000.0 - 0.3 && seconds <= atMost / 1000.0 + 0.3,
             qPrintable(QStringLiteral("%1 s, recorded between %2 and %3 s").arg(seconds).arg(atLeast / 1000.0).arg(atMost / 1000.0)));
    // Covers the whole shared folder, so a segment left there by an earlier test would fail this
    // one too.
    QCOMPARE(QDir(m_folder).entryList({QStringLiteral("*.seg*")}, QDir::Files), QStringList());
}

void TestNeritSimulated::volumeScalesOurRecordingOnly()
{
    // The same tone at full and at a tenth of the volume: 20 dB apart in the files.
    auto loudest = [this](int volume) {
        const QString path = m_folder + QStringLiteral("/volume-%1.mp3").arg(volume);
        if (EkCaptureLibrary::startRecordingAudioToMp3(QStringLiteral("Simulated Sound Card"),
                                                       QStringLiteral("Microphone"), 44100, 128, volume, path)
            != 0)
            return 1.0;
        QTest::qWait(600);
        EkCaptureLibrary::stopRecordingAudioToMp3();
        QProcess detect;
        detect.start(QStringLiteral("ffmpeg"), {QStringLiteral("-nostdin"), QStringLiteral("-i"), path,
                                                QStringLiteral("-af"), QStringLiteral("volumedetect"),
                                                QStringLiteral("-f"), QStringLiteral("null"), QStringLiteral("-")});
        detect.waitForFinished(30000);
        // ffmpeg writes the volumedetect result to its log on standard error; the null output
        // produces no file.
        const QString log = QString::fromUtf8(detect.readAllStandardError());
        const qsizetype at = log.indexOf(QStringLiteral("max_volume: "));
        // The label is 12 characters long, so the text after it starts with the number, and
        // cutting at the first space turns "-3.0 dB" into -3.0.
        return at < 0 ? 1.0 : log.mid(at + 12).section(QLatin1Char(' '), 0, 0).toDouble();
    };
    const double full = loudest(100);
    const double tenth = loudest(10);
    // A tenth of the amplitude is 20 * log10(0.1) = -20 dB. The tolerance accepts a difference
    // between 18.5 and 21.5 dB, which leaves room for the lossy encoding.
    QVERIFY2(full <= 0.0 && qAbs(full - tenth - 20.0) < 1.5,
             qPrintable(QStringLiteral("%1 dB and %2 dB").arg(full).arg(tenth)));
}

void TestNeritSimulated::cameraRecordsAndShowsItsPicture()
{
    QWidget preview;
    QPalette palette = preview.palette();
    // The window is filled with black so that any colour found in it later must come from the
    // camera picture.
    palette.setColor(QPalette::Window, Qt::black);
    preview.setPalette(palette);
    preview.setAutoFillBackground(true);
    preview.resize(320, 240);
    preview.show();
    QVERIFY(QTest::qWaitForWindowExposed(&preview));
    const WId window = preview.winId();
    // Grabs from the screen and not from the widget, because the picture is drawn through the
    // window id and not by the widget's own painting.
    auto grab = [&] { return preview.screen()->grabWindow(window).toImage(); };
    // Without this check a window that was never black would pass the wait for the picture below.
    QVERIFY(!colourfulAt(grab(), 160, 60));

    // The camera start takes no volume argument, so the volume is set before it.
    QCOMPARE(EkCaptureLibrary::setAudioRecordingVolume(QStringLiteral("Simulated Sound Card"),
                                                       QStringLiteral("Microphone"), 50),
             0);
    const QString path = m_folder + QStringLiteral("/camera.avi");
    QCOMPARE(EkCaptureLibrary::startRecordingCamDV(EkCaptureLibrary::getCamDVRecordingType(),
                                                   QStringLiteral("Simulated Sound Card"),
                                                   QStringLiteral("Simulated Camera"), path, window),
             0);
    QVERIFY(TestUtil::waitFor([&] { return colourfulAt(grab(), 160, 60); }, 15000));

    // A larger window gets the picture fitted to its new size.
    preview.resize(480, 360);
    // The resize reaches the window system with a delay. The library is told only once the window
    // on screen is really 480 wide, or it could fit the picture to the old size.
    QVERIFY(TestUtil::waitFor([&] { return preview.screen()->grabWindow(window).width() == 480; }, 5000));
    EkCaptureLibrary::resizePreviewRecordingCamDV();
    // At x = 400 the point lies outside the former 320 wide picture, so only a picture fitted to
    // the new size can colour it.
    QVERIFY(TestUtil::waitFor([&] { return colourfulAt(grab(), 400, 100); }, 15000));

    QCOMPARE(EkCaptureLibrary::pauseRecordingCamDV(), 0);
    QCOMPARE(EkCaptureLibrary::resumeRecordingCamDV(), 0);
    QTest::qWait(800);
    QCOMPARE(EkCaptureLibrary::stopRecordingCamDV(), 0);

    const QJsonArray streams = TestUtil::mediaStreams(path);
    const QJsonObject video = streamOf(streams, QStringLiteral("video"));
    // The file keeps the camera's 320 x 240 although the preview grew to 480 x 360 during the
    // recording.
    QCOMPARE(video.value(QStringLiteral("width")).toInt(), 320);
    QCOMPARE(video.value(QStringLiteral("height")).toInt(), 240);
    QCOMPARE(streamOf(streams, QStringLiteral("audio")).value(QStringLiteral("codec_name")).toString(),
             QStringLiteral("mp3"));
}

// Builds a task for a region of 170 - 10 = 160 by 140 - 20 = 120 pixels, the sizes checked after
// recording and merging. The name gives each task its own temporary folder and output file, so
// segments of one test are not found by another.
EkCaptureSettingsDoc TestNeritSimulated::desktopTask(const QString &name, bool recordAudio)
{
    EkDesktopCaptureChoices choices;
    choices.frameRateText = QStringLiteral("10");
    choices.captureAreaIndex = 1;
    choices.selectedLeft = 10;
    choices.selectedTop = 20;
    choices.selectedRight = 170;
    choices.selectedBottom = 140;
    choices.screenSize = QSize(1280, 1024);
    choices.recordAudio = recordAudio;
    choices.channelsText = QStringLiteral("1");
    choices.sampleRateText = QStringLiteral("22050");
    choices.temporaryFolder = TestSandbox::instance()->makeDir(QStringLiteral("temp-") + name);
    choices.acceptedAt = QDateTime::currentDateTime();
    choices.outputPath = m_folder + QLatin1Char('/') + name + QStringLiteral(".avi");
    EkCaptureSettingsDoc doc;
    EkCaptureSettingsWriter::writeDesktopTask(choices, &doc);
    return doc;
}

void TestNeritSimulated::desktopSegmentsJoinAndMerge()
{
    // The choices made in desktopTask() name no sound device or line; in this test they are given
    // only here, before the start.
    QCOMPARE(EkCaptureLibrary::setAudioRecordingVolume(QStringLiteral("Simulated Sound Card"),
                                                       QStringLiteral("Stereo Mix"), 100),
             0);
    EkCaptureSettingsDoc doc = desktopTask(QStringLiteral("desktop"), true);
    DesktopRecording recording(&doc);
    QVERIFY(recording.waitUntilRecording());
    QTest::qWait(1000);
    QCOMPARE(EkCaptureLibrary::pauseRecordingDesktopToAvi(), 0);
    QTest::qWait(1000);
    QCOMPARE(EkCaptureLibrary::resumeRecordingDesktopToAvi(), 0);
    QTest::qWait(1000);
    QCOMPARE(EkCaptureLibrary::stopRecordingDesktopToAvi(), 0);
    // The start call must have returned before the temporary files are read, since it runs on the
    // other thread until the recording is finished.
    recording.join();

    const QString video = QString::fromUtf16(doc.tempVideoPath);
    const QString audio = QString::fromUtf16(doc.tempAudioPath);
    QCOMPARE(streamOf(TestUtil::mediaStreams(video), QStringLiteral("video")).value(QStringLiteral("width")).toInt(),
             160);
    QVERIFY(QFileInfo(audio).size() > 44);
    // The pause splits the recording into segments; once it has ended they must be joined into the
    // one video file and removed.
    QCOMPARE(QDir(QFileInfo(video).path()).entryList({QStringLiteral("*.seg*")}, QDir::Files), QStringList());

    // "Delay Audio": the sound starts that much later in the merged file.
    const double recordedSound = TestUtil::streamSeconds(audio, QStringLiteral("a:0"));
    // The delay is in milliseconds and is set after the recording, so it affects only the merge.
    // With 2.1 s of recorded sound the merged stream must last 2.6 s, give or take 0.1.
    doc.audioDelay = 500;
    QCOMPARE(EkCaptureLibrary::mergeDesktopAvi(&doc), 0);
    const double mergedSound = TestUtil::streamSeconds(QString::fromUtf16(doc.outputPath), QStringLiteral("a:0"));
    QVERIFY2(qAbs(mergedSound - recordedSound - 0.5) < 0.1, qPrintable(QString::number(mergedSound)));
    // The progress stays at 100 after the merge has returned, so a late poll still sees it as
    // complete.
    QCOMPARE(EkCaptureLibrary::getDesktopAviMergeProgress(), 100);
    const QJsonArray streams = TestUtil::mediaStreams(QString::fromUtf16(doc.outputPath));
    const QJsonObject picture = streamOf(streams, QStringLiteral("video"));
    QCOMPARE(picture.value(QStringLiteral("height")).toInt(), 120);
    QCOMPARE(streamOf(streams, QStringLiteral("audio")).value(QStringLiteral("channels")).toInt(), 1);
    QCOMPARE(streamOf(streams, QStringLiteral("audio")).value(QStringLiteral("sample_rate")).toString(),
             QStringLiteral("22050"));
}

void TestNeritSimulated::desktopSoundThatDeliversNothingLeavesEmptyFile()
{
    // Must be set before the recording starts; init() has just cleared it.
    qputenv("NERIT_SIMULATE", "empty-sound");
    EkCaptureSettingsDoc doc = desktopTask(QStringLiteral("silent-device"), true);
    DesktopRecording recording(&doc);
    QVERIFY(recording.waitUntilRecording());
    QTest::qWait(1000);
    QCOMPARE(EkCaptureLibrary::stopRecordingDesktopToAvi(), 0);
    recording.join();
    // The recorder reads an empty sound file as a sound device that failed.
    const QFileInfo audio(QString::fromUtf16(doc.tempAudioPath));
    // QFileInfo reports size 0 for a missing file as well, so existence is checked separately from
    // the size.
    QVERIFY(audio.exists());
    QCOMPARE(audio.size(), 0);
    // The failed sound must not cost the picture: the video file still holds its stream.
    QVERIFY(!streamOf(TestUtil::mediaStreams(QString::fromUtf16(doc.tempVideoPath)), QStringLiteral("video")).isEmpty());
}

// The class with Q_OBJECT is defined in a source file and not in a header, so the moc output has
// to be included after it.
DORVU_TEST_WIDGETS_MAIN(TestNeritSimulated)
#include "tst_neritsimulated.moc"
