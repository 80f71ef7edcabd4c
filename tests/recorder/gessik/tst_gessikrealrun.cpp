/*
 * Drives the recorder from its record button to the finished AVI file, then reads the file back to
 * check its streams, picture size and length. initTestCase() sets up one sound server and one
 * endless tone for both cases, so that the line "dorvunull.monitor" has something to record. The
 * new-recording dialog runs its own event loop inside the click that opens it, so each case fills
 * it from a polling timer started beforehand. Messages go into a list that must be empty at the
 * end, instead of into boxes that would hold up the run.
 */
#include "recorder/ekcapturelibrary.h"
#include "recorder/ekcapturesettingsdoc.h"
#include "recorder/gessik/eknewrecord.h"
#include "recorder/gessik/mainwindow.h"
#include "tests/support/dorvutest.h"
#include "tests/support/testutil.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <QToolButton>

using Gessik::EkNewRecord;
using Gessik::MainWindow;

// One real recording under Xvfb: the window, the dialog and the capture library with ffmpeg
// grabbing the X display, from the record button to a playable file where the user wanted it.
class TestGessikRealRun : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void recordsTheScreenToTheChosenFile();
    void recordingLastsAsLongAsTheCounterShows();

private:
    // m_pulse serves the sound and m_tone plays into it. Both run across the two cases and are
    // ended in cleanupTestCase().
    QProcess m_pulse;
    QProcess m_tone;
};

void TestGessikRealRun::initTestCase()
{
    DORVU_REQUIRE_FIXTURE(!QStandardPaths::findExecutable(QStringLiteral("ffmpeg")).isEmpty(), "ffmpeg");
    QVERIFY(qEnvironmentVariableIsSet("DISPLAY"));
    // An inherited NERIT_BACKEND could choose the simulated back-end; this test wants the real
    // capture.
    qunsetenv("NERIT_BACKEND");
    MainWindow::setCaptureLibraryFolder(TestUtil::binDir());

    // The test's own sound server: a null output a tone plays into, heard through its monitor.
    const QString pulse = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
    DORVU_REQUIRE_FIXTURE(!pulse.isEmpty(), "pulseaudio");
    const QString config = TestSandbox::instance()->root() + QStringLiteral("/pulse.pa");
    QFile script(config);
    QVERIFY(script.open(QIODevice::WriteOnly));
    // The null sink swallows what is played to it and offers a monitor source named after it,
    // which gives the line "dorvunull.monitor".
    script.write("load-module module-native-protocol-unix\n"
                 "load-module module-null-sink sink_name=dorvunull\n");
    script.close();
    m_pulse.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // -n leaves out the server's default script, so just the one written above is loaded. The idle
    // time of -1 keeps the server up while no client is connected.
    m_pulse.start(pulse, {QStringLiteral("-n"), QStringLiteral("-F"), config, QStringLiteral("--daemonize=no"),
                          QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--log-target=stderr"),
                          QStringLiteral("--log-level=error")});
    QVERIFY(m_pulse.waitForStarted());
    // The monitor appears once the server has loaded its modules, so the library is asked for its
    // lines until the name is among them. The tone starts after that, because it needs the sink.
    QVERIFY(EkCaptureLibrary::bindCaptureLibrary(TestUtil::binDir()));
    QVERIFY(TestUtil::waitFor(
        [] { return EkCaptureLibrary::audioInputLineNames(QStringLiteral("PulseAudio")).contains("dorvunull.monitor"); },
        20000));
    // -re feeds the tone at its natural speed. The sine source has no duration, so it plays until
    // cleanupTestCase() ends it.
    m_tone.start(QStringLiteral("ffmpeg"),
                 {QStringLiteral("-nostdin"), QStringLiteral("-loglevel"), QStringLiteral("error"),
                  QStringLiteral("-re"), QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                  QStringLiteral("sine=frequency=440:sample_rate=44100"), QStringLiteral("-f"),
                  QStringLiteral("pulse"), QStringLiteral("-buffer_duration"), QStringLiteral("20"),
                  QStringLiteral("-device"), QStringLiteral("dorvunull"), QStringLiteral("tone")});
    QVERIFY(m_tone.waitForStarted());
}

void TestGessikRealRun::cleanupTestCase()
{
    // The library gives up its sound devices while the server still runs; then the tone ends,
    // being a client of the server, and the server last.
    EkCaptureLibrary::closeAudioInputDevices();
    for (QProcess *process : {&m_tone, &m_pulse}) {
        // A process that was not started, as when the set-up stopped early, is NotRunning and is
        // passed over.
        if (process->state() != QProcess::NotRunning) {
            process->terminate();
            // terminate() lets the process end by itself; after five seconds kill() forces it. The
            // wait that follows keeps the QProcess from being destroyed while its process still
            // runs.
            if (!process->waitForFinished(5000))
                process->kill();
            process->waitForFinished(5000);
        }
    }
}

void TestGessikRealRun::recordsTheScreenToTheChosenFile()
{
    const QString output = TestSandbox::instance()->makeDir(QStringLiteral("recordings")) + QStringLiteral("/screen.avi");
    MainWindow window;
    QStringList messages;
    QList<int> quits;
    window.hooks().showMessage = [&messages](QWidget *, const QString &text) { messages << text; };
    // A quit lands in the list instead of ending the test process halfway through the case.
    window.hooks().quitProcess = [&quits](int code) { quits << code; };
    window.hooks().openLocalPath = [](const QString &) {};
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    EkNewRecord *dialog = window.newRecordDialog();
    // The dialog has a message function of its own beside the window's hook; both feed the same
    // list.
    dialog->setMessageFunction([&messages](QWidget *, const QString &text) { messages << text; });
    QTimer poll;
    // Fires inside the dialog's event loop while the click on the record button has not yet
    // returned. It stops itself before touching the widgets, so that events handled during the
    // filling cannot run this body a second time.
    connect(&poll, &QTimer::timeout, this, [&] {
        if (!dialog->isVisible())
            return;
        poll.stop();
        dialog->findChild<QComboBox *>(QStringLiteral("tasktype_comboBox"))->setCurrentIndex(0);
        dialog->findChild<QLineEdit *>(QStringLiteral("desktopavi_savepath_lineEdit"))->setText(output);
        dialog->findChild<QComboBox *>(QStringLiteral("desktopavi_audioinput_comboBox"))->setCurrentText(QStringLiteral("PulseAudio"));
        dialog->findChild<QComboBox *>(QStringLiteral("desktopavi_audioinputline_comboBox"))
            ->setCurrentText(QStringLiteral("dorvunull.monitor"));
        dialog->findChild<QCheckBox *>(QStringLiteral("desktopavi_recordaudio_checkBox"))->setChecked(true);
        dialog->findChild<QCheckBox *>(QStringLiteral("desktopavi_hidedialog_checkBox"))->setChecked(false);
        dialog->findChild<QPushButton *>(QStringLiteral("record_ok_pushButton"))->click();
    });
    poll.start(10);
    window.findChild<QToolButton *>(QStringLiteral("record_toolButton"))->click();
    // The click returned after the dialog closed, so the state can be checked without waiting.
    QCOMPARE(window.recordingState(), int(MainWindow::Recording));
    // The capture has begun once a piece of the temporary video has something in it (the start
    // opens the screen and the sound server first, which takes a second or two).
    const QFileInfo temp(QString::fromUtf16(window.captureSettings()->tempVideoPath));
    // Counts the non-empty files whose name starts with that of the temporary video. One shows
    // that the first capture writes, a second that the capture after the resume does.
    // entryInfoList() builds new entries on each call, so the sizes are current.
    auto piecesWritten = [&temp] {
        int written = 0;
        const QFileInfoList pieces = temp.dir().entryInfoList({temp.fileName() + QStringLiteral("*")}, QDir::Files);
        for (const QFileInfo &piece : pieces)
            written += piece.size() > 0;
        return written;
    };
    QVERIFY(TestUtil::waitFor([&] { return piecesWritten() >= 1; }, 30000));

    // Ctrl+P pressed in another client reaches the recorder through its grab on the root window.
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("ctrl+p")});
    QVERIFY(xdotool.waitForFinished(30000));
    QVERIFY(TestUtil::waitFor([&] { return window.hotKeyFlag(); }));
    // The key press sets just the flag; a tick turns it into the pause. With the timer stopped,
    // that tick is the one called by hand below.
    window.durationTimer()->stop();
    // Called by name through the meta-object. In the same thread this is a direct call, so the new
    // state can be read at once.
    QMetaObject::invokeMethod(&window, "durationCheckTimeoutCallback");
    QCOMPARE(window.recordingState(), int(MainWindow::Paused));
    window.findChild<QToolButton *>(QStringLiteral("pause_toolButton"))->click();
    QCOMPARE(window.recordingState(), int(MainWindow::Recording));
    QVERIFY(TestUtil::waitFor([&] { return piecesWritten() >= 2; }, 30000));

    // Two seconds of recording, as the recorder counts them, after the capture after the resume
    // has begun: the file must hold at least those.
    const int resumedAt = window.elapsedSeconds();
    QVERIFY(TestUtil::waitFor([&] { return window.elapsedSeconds() >= resumedAt + 2; }, 120000));
    window.findChild<QToolButton *>(QStringLiteral("stop_toolButton"))->click();
    // The merge timer stays active after the stop while the recording is put together, so the
    // output is read once it has ended.
    QVERIFY(TestUtil::waitFor([&] { return !window.mergeTimer()->isActive(); }, 120000));
    QVERIFY2(messages.isEmpty(), qPrintable(messages.join(QLatin1Char('|'))));
    QVERIFY(quits.isEmpty());
    // Picture and sound merged into the chosen file.
    const QJsonArray streams = TestUtil::mediaStreams(output);
    QCOMPARE(streams.size(), 2);
    QJsonObject video;
    QJsonObject sound;
    // The streams may come in either order, so each is sorted by its codec_type. Whatever is not
    // video lands in `sound`, where the type check below catches a stream that is not audio.
    for (const QJsonValue &stream : streams) {
        const QJsonObject o = stream.toObject();
        (o.value(QStringLiteral("codec_type")).toString() == QStringLiteral("video") ? video : sound) = o;
    }
    QCOMPARE(video.value(QStringLiteral("codec_type")).toString(), QStringLiteral("video"));
    // No region was picked, so the picture must have the size of the whole screen.
    QCOMPARE(video.value(QStringLiteral("width")).toInt(), window.screen()->size().width());
    QCOMPARE(video.value(QStringLiteral("height")).toInt(), window.screen()->size().height());
    QCOMPARE(sound.value(QStringLiteral("codec_type")).toString(), QStringLiteral("audio"));
    // At least two seconds were counted after the resume; 1.5 leaves half a second of slack. What
    // was recorded before the pause adds to the length.
    QVERIFY(TestUtil::streamSeconds(output, QStringLiteral("v:0")) >= 1.5);
    QVERIFY(TestUtil::streamSeconds(output, QStringLiteral("a:0")) >= 1.5);
    // Every frame decodes.
    QProcess decode;
    decode.start(QStringLiteral("ffmpeg"), {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"), output,
                                            QStringLiteral("-f"), QStringLiteral("null"), QStringLiteral("-")});
    QVERIFY(decode.waitForFinished(60000));
    // ffmpeg can end with 0 although it met decoding errors, so its error output, reduced to
    // errors by "-v error", must be empty as well.
    QCOMPARE(decode.exitCode(), 0);
    QCOMPARE(decode.readAllStandardError(), QByteArray());
}

// Ten seconds as the counter shows them, five before a pause and five after it: the file holds as
// much picture and sound, however long the captures took to start on a busy machine.
void TestGessikRealRun::recordingLastsAsLongAsTheCounterShows()
{
    const QString output = TestSandbox::instance()->makeDir(QStringLiteral("recordings")) + QStringLiteral("/counted.avi");
    MainWindow window;
    QStringList messages;
    window.hooks().showMessage = [&messages](QWidget *, const QString &text) { messages << text; };
    window.hooks().quitProcess = [](int) {};
    window.hooks().openLocalPath = [](const QString &) {};
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    EkNewRecord *dialog = window.newRecordDialog();
    dialog->setMessageFunction([&messages](QWidget *, const QString &text) { messages << text; });
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&] {
        if (!dialog->isVisible())
            return;
        poll.stop();
        dialog->findChild<QComboBox *>(QStringLiteral("tasktype_comboBox"))->setCurrentIndex(0);
        dialog->findChild<QLineEdit *>(QStringLiteral("desktopavi_savepath_lineEdit"))->setText(output);
        dialog->findChild<QComboBox *>(QStringLiteral("desktopavi_audioinput_comboBox"))->setCurrentText(QStringLiteral("PulseAudio"));
        dialog->findChild<QComboBox *>(QStringLiteral("desktopavi_audioinputline_comboBox"))
            ->setCurrentText(QStringLiteral("dorvunull.monitor"));
        dialog->findChild<QCheckBox *>(QStringLiteral("desktopavi_recordaudio_checkBox"))->setChecked(true);
        dialog->findChild<QCheckBox *>(QStringLiteral("desktopavi_hidedialog_checkBox"))->setChecked(false);
        // Without a limit it is the stop click that ends the recording.
        dialog->findChild<QComboBox *>(QStringLiteral("desktopavi_duration_comboBox"))->setCurrentText(QStringLiteral("Unlimited"));
        dialog->findChild<QPushButton *>(QStringLiteral("record_ok_pushButton"))->click();
    });
    poll.start(10);
    window.findChild<QToolButton *>(QStringLiteral("record_toolButton"))->click();
    QCOMPARE(window.recordingState(), int(MainWindow::Recording));

    // The counter's text as "hh:mm:ss" orders as the time it shows.
    const QLabel *counter = window.findChild<QLabel *>(QStringLiteral("duration_label"));
    // With >= the wait also ends when the counter passes the wanted text between two looks.
    auto reaches = [counter](const QString &text) {
        return TestUtil::waitFor([&] { return counter->text() >= text; }, 120000);
    };
    QToolButton *pause = window.findChild<QToolButton *>(QStringLiteral("pause_toolButton"));
    QVERIFY(reaches(QStringLiteral("00:00:05")));
    pause->click();
    QCOMPARE(window.recordingState(), int(MainWindow::Paused));
    // Two seconds of pause, which the recording must leave out.
    QTest::qWait(2000);
    // Still the value at the pause; two more counted seconds would show 00:00:07.
    QCOMPARE(counter->text(), QStringLiteral("00:00:05"));
    pause->click();
    QVERIFY(reaches(QStringLiteral("00:00:10")));
    window.findChild<QToolButton *>(QStringLiteral("stop_toolButton"))->click();
    const int counted = window.elapsedSeconds();
    // Five seconds before the pause and five after it. Twelve would mean that the pause had been
    // counted.
    QCOMPARE(counted, 10);
    QVERIFY(TestUtil::waitFor([&] { return !window.mergeTimer()->isActive(); }, 120000));
    QVERIFY2(messages.isEmpty(), qPrintable(messages.join(QLatin1Char('|'))));

    const double picture = TestUtil::streamSeconds(output, QStringLiteral("v:0"));
    const double sound = TestUtil::streamSeconds(output, QStringLiteral("a:0"));
    // Printed ahead of the checks, so that a failure on one length still shows all three numbers.
    qInfo("counter %d s, picture %.2f s, sound %.2f s", counted, picture, sound);
    // From 9.5 to 10.5 seconds passes. A file that held the two seconds of pause would last about
    // 12 and fail.
    QVERIFY2(qAbs(picture - counted) <= 0.5, qPrintable(QString::number(picture)));
    QVERIFY2(qAbs(sound - counted) <= 0.5, qPrintable(QString::number(sound)));
}

DORVU_TEST_WIDGETS_MAIN(TestGessikRealRun)
#include "tst_gessikrealrun.moc"
