/*
 * Tests the main window together with its new-recording dialog and its region-pick window, from
 * the first button states to the delivered file. init() gives each case a new window whose hooks
 * write into the lists of the test object, and cleanup() stops and waits out what still records
 * before the window goes. startTask() presses the record button and fills the dialog from a timer,
 * because the dialog runs its own event loop inside that click. Several cases stop the duration
 * timer and call its tick by hand, so that the counter moves by exactly the seconds they want.
 */
#include "recorder/ekcapturesettingsdoc.h"
#include "recorder/gessik/ekannotationdialog.h"
#include "recorder/gessik/ekcamdvpreview.h"
#include "recorder/gessik/ekcaptureregionwindow.h"
#include "recorder/gessik/eknewrecord.h"
#include "recorder/gessik/ekrecorderglobals.h"
#include "recorder/gessik/mainwindow.h"
#include "tests/support/dorvutest.h"
#include "tests/support/infodialoganswerer.h"
#include "tests/support/testutil.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <memory>

using Gessik::EkCaptureRegionWindow;
using Gessik::EkNewRecord;
using Gessik::MainWindow;
namespace EkRecorderGlobals = Gessik::EkRecorderGlobals;

namespace {

// Finds a child at any depth by type and object name. A wrong name stops a debug build here with
// that name in the message; where asserts are compiled out, null is returned.
template<typename W>
W *widget(QObject *parent, const char *name)
{
    W *w = parent->findChild<W *>(QLatin1String(name));
    Q_ASSERT_X(w, "widget", name);
    return w;
}

// The settings record keeps its paths as zero-terminated UTF-16; without a length fromUtf16()
// reads up to the terminator.
QString recordPath(const char16_t *units)
{
    return QString::fromUtf16(units);
}

} // namespace

// The recorder window in the test process, on the capture library's simulated back-end, with its
// messages, program starts, quits and opened paths recorded instead of done.
class TestRecorderWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void startState();
    void regionPick_data();
    void regionPick();
    void cancelledAndFailedPicksRestoreOpacity();
    void durationLimitStopsOnTheTickPastIt();
    void pausedTimeDoesNotCount();
    void resumeLeavesTheWindowFree();
    void soundEndsWhereItWasStopped();
    void hotKeyPausesOnlyWhileRecording();
    void trayClickPausesAndBringsTheWindowBack();
    void windowStaysWithoutATray();
    void emptySoundFileRestartsWithoutSound();
    void videoReplacesTheChosenFile();
    void failedCopyIsReported();
    void quitDuringDesktopRecordingLeavesNoOutput();
    void folderButtonCreatesTheMediaFolder();
    void messageInTheDialogStartsNothing();
    void elapsedText_data();
    void elapsedText();
    void durationLimitText_data();
    void durationLimitText();

private:
    // Runs the new-recording dialog from the record button; `fill` sets the page before OK.
    void startTask(int taskType, const std::function<void(EkNewRecord *)> &fill);
    // A time-out in here marks the case as failed but returns from this helper alone, so the case
    // itself runs on.
    void waitForDesktopFinish();
    QString outputPath(const QString &name) const;

    std::unique_ptr<MainWindow> m_window;
    QStringList m_messages;
    // One entry for each program start: the program, its working folder, then the arguments.
    QList<QStringList> m_starts;
    // Exit codes of the quits asked for. A filled list also tells cleanup() not to wait for a
    // finish that will not come.
    QList<int> m_quits;
    // What the window hears when it asks for a system tray. The hook reads it at the time of the
    // question, so a case can change it after init().
    bool m_trayAvailable = true;
    // Opened local paths and web addresses share this list, in the order they were opened.
    QStringList m_opened;
    QString m_folder;
};

void TestRecorderWindow::initTestCase()
{
    // Set ahead of the first window and left in place, so that it holds for all cases.
    qputenv("NERIT_BACKEND", "simulated");
    MainWindow::setCaptureLibraryFolder(TestUtil::binDir());
    m_folder = TestSandbox::instance()->makeDir(QStringLiteral("recordings"));
}

void TestRecorderWindow::init()
{
    // The empty-sound and no-camera cases set this variable and do not take it back, so it is
    // cleared here before the next window is made.
    qunsetenv("NERIT_SIMULATE");
    m_messages.clear();
    m_starts.clear();
    m_quits.clear();
    m_opened.clear();
    m_trayAvailable = true;
    // The picked region is global and outlives the window; without this a case would begin with
    // the region of the one before.
    EkRecorderGlobals::setSelectedRegion({});
    m_window = std::make_unique<MainWindow>();
    MainWindow::Hooks &hooks = m_window->hooks();
    hooks.showMessage = [this](QWidget *, const QString &text) { m_messages << text; };
    hooks.startDetached = [this](const QString &program, const QStringList &arguments, const QString &folder) {
        // Program and folder come first, so a whole start compares against one flat list.
        m_starts << (QStringList{program, folder} + arguments);
        // Reports the start as successful, so the window goes on as if the program had been
        // launched.
        return true;
    };
    hooks.quitProcess = [this](int code) { m_quits << code; };
    hooks.openLocalPath = [this](const QString &path) { m_opened << path; };
    hooks.openUrl = [this](const QUrl &url) { m_opened << url.toString(); };
    hooks.systemTrayAvailable = [this] { return m_trayAvailable; };
    // The dialog reports through a function of its own. Without this line its messages would miss
    // m_messages and come up as real windows, as messageInTheDialogStartsNothing() wants them.
    m_window->newRecordDialog()->setMessageFunction([this](QWidget *, const QString &text) { m_messages << text; });
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestRecorderWindow::cleanup()
{
    // Nothing may still record into the next case.
    if (m_window && m_window->recordingState() != MainWindow::Idle)
        m_window->stopRecording();
    // A window that quit (as far as the test let it) never finishes.
    if (m_window && m_quits.isEmpty())
        waitForDesktopFinish();
    // Also reached when the wait above timed out, as that QVERIFY leaves just
    // waitForDesktopFinish().
    m_window.reset();
}

QString TestRecorderWindow::outputPath(const QString &name) const
{
    return m_folder + QLatin1Char('/') + name;
}

// Returns once the dialog has closed and the window has acted on the answer. The record button's
// click blocks in the dialog's event loop; there the timer finds the dialog visible, fills it and
// presses OK. The timer must therefore be running before the click.
void TestRecorderWindow::startTask(int taskType, const std::function<void(EkNewRecord *)> &fill)
{
    EkNewRecord *dialog = m_window->newRecordDialog();
    auto *poll = new QTimer(this);
    connect(poll, &QTimer::timeout, this, [dialog, poll, taskType, fill] {
        if (!dialog->isVisible())
            return;
        poll->deleteLater();
        // deleteLater() takes effect only back in an event loop, so it is stop() that keeps the
        // timer from firing again while the page is being filled.
        poll->stop();
        // The task type is set before `fill` runs, so `fill` finds its own page chosen.
        widget<QComboBox>(dialog, "tasktype_comboBox")->setCurrentIndex(taskType);
        if (fill)
            fill(dialog);
        widget<QPushButton>(dialog, "record_ok_pushButton")->click();
    });
    poll->start(10);
    widget<QToolButton>(m_window.get(), "record_toolButton")->click();
}

void TestRecorderWindow::waitForDesktopFinish()
{
    // Done when the record button is back (a copy may be tried a second time after the timer).
    QVERIFY(TestUtil::waitFor(
        [this] {
            // This reads the button with findChild() directly, as the lambda runs again and again
            // during the wait.
            return !m_window->mergeTimer()->isActive()
                   && m_window->findChild<QToolButton *>(QStringLiteral("record_toolButton"))->isEnabled();
        },
        60000));
}

void TestRecorderWindow::startState()
{
    MainWindow &w = *m_window;
    QVERIFY(widget<QToolButton>(&w, "record_toolButton")->isEnabled());
    QVERIFY(!widget<QToolButton>(&w, "pause_toolButton")->isEnabled());
    QVERIFY(!widget<QToolButton>(&w, "stop_toolButton")->isEnabled());
    QVERIFY(!widget<QProgressBar>(&w, "progressBar")->isVisible());
    QCOMPARE(widget<QLabel>(&w, "duration_label")->text(), QStringLiteral("00:00:00"));
    QCOMPARE(widget<QLabel>(&w, "title_label")->text(), QStringLiteral("Audio/Video Recorder - Dorvu"));
    QVERIFY(w.windowFlags() & Qt::WindowStaysOnTopHint);
    QCOMPARE(w.size(), QSize(326, 104));
    const QSize screen = w.screen()->size();
    QCOMPARE(EkRecorderGlobals::screenSize(), screen);
    // Centred on the screen: at 1280 by 1024 the corner would lie at (477, 460).
    QCOMPARE(w.pos(), QPoint((screen.width() - 326) / 2, (screen.height() - 104) / 2));
    QCOMPARE(w.programInfo().shortName, QStringLiteral("gessik"));
    QCOMPARE(w.newRecordDialog()->taskType, int(MainWindow::NoTask));
    // The icon exists while the window is hidden to the tray, and not before.
    QVERIFY(!w.trayIcon());
    // A click on the picture does not hide it (a splash screen would), a drag moves it.
    const QPoint before = w.pos();
    QTest::mousePress(&w, Qt::LeftButton, {}, QPoint(160, 95));
    QTest::mouseMove(&w, QPoint(170, 98));
    QTest::mouseRelease(&w, Qt::LeftButton, {}, QPoint(170, 98));
    QVERIFY(w.isVisible());
    // The pointer went from (160, 95) to (170, 98), so the window must follow by (10, 3). The
    // check is repeated because a window system may carry out a move with some delay.
    QTRY_COMPARE(w.pos(), before + QPoint(10, 3));
    widget<QToolButton>(&w, "help_toolButton")->click();
    QCOMPARE(m_opened, QStringList{QStringLiteral("https://www.dorvu.org/dvu/pub/help/gessik.html")});
}

void TestRecorderWindow::regionPick_data()
{
    // A drag down and to the right makes a region. One in the opposite direction makes none, and
    // the choice falls back to the full desktop.
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<bool>("region");
    QTest::newRow("down and right") << QPoint(100, 100) << QPoint(400, 300) << true;
    QTest::newRow("up and left") << QPoint(400, 300) << QPoint(100, 100) << false;
}

void TestRecorderWindow::regionPick()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(bool, region);
    EkNewRecord *dialog = m_window->newRecordDialog();
    EkCaptureRegionWindow *capture = m_window->captureWindow();
    const QSize screen = m_window->screen()->size();
    // The dialog is run directly here and not through the record button, so the test hands it the
    // settings record itself.
    dialog->captureSettings = m_window->captureSettings();
    // A QVERIFY that fails inside `pick` returns from the lambda alone. `checked` turns true at
    // its very end, so testing it after the dialog has closed shows that all the steps ran.
    bool checked = false;
    auto pick = [&] {
        widget<QComboBox>(dialog, "tasktype_comboBox")->setCurrentIndex(0);
        widget<QLineEdit>(dialog, "desktopavi_savepath_lineEdit")->setText(outputPath(QStringLiteral("region.avi")));
        // "Desktop Region" starts the pick; both windows become nearly transparent meanwhile.
        widget<QComboBox>(dialog, "desktopavi_capturearea_comboBox")->setCurrentIndex(1);
        // Kept in 256 steps.
        QVERIFY(m_window->windowOpacity() < 0.02);
        QVERIFY(dialog->windowOpacity() < 0.02);
        // The pick window comes up after the choice was made, not within it, so it is waited for
        // before the mouse events are sent.
        QVERIFY(TestUtil::waitFor([&] { return capture->isVisible(); }));
        QVERIFY(QTest::qWaitForWindowExposed(capture));
        QTest::mousePress(capture, Qt::LeftButton, {}, from);
        QTest::mouseMove(capture, to);
        QTest::mouseRelease(capture, Qt::LeftButton, {}, to);
        // Both windows back at full opacity is the sign that the pick is over; the timer that
        // watched over it must then have stopped as well.
        QVERIFY(TestUtil::waitFor([&] { return m_window->windowOpacity() == 1.0 && dialog->windowOpacity() == 1.0; }));
        QVERIFY(!m_window->regionCheckTimer()->isActive());
        const QString area = widget<QLineEdit>(dialog, "desktopavi_capturearea_lineEdit")->text();
        const int choice = widget<QComboBox>(dialog, "desktopavi_capturearea_comboBox")->currentIndex();
        if (region) {
            // The size is the plain difference of the two points: 400 - 100 wide and 300 - 100
            // high. The column and row of the end point are not counted in.
            QCOMPARE(area, QStringLiteral("300x200"));
            QCOMPARE(choice, 1);
        } else {
            // The text, the index and the shown entry must agree again on the full desktop,
            // although "Desktop Region" had been chosen.
            QCOMPARE(area, QStringLiteral("%1x%2").arg(screen.width()).arg(screen.height()));
            QCOMPARE(choice, 0);
            QCOMPARE(widget<QComboBox>(dialog, "desktopavi_capturearea_comboBox")->currentText(), QStringLiteral("Full Desktop"));
        }
        checked = true;
    };
    auto *poll = new QTimer(this);
    // The locals captured by reference outlive the timer's work, because prepareAndRun() below
    // blocks until the dialog closes.
    connect(poll, &QTimer::timeout, this, [&, poll] {
        if (!dialog->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        pick();
        // Pressed even when a check in `pick` failed, since prepareAndRun() would otherwise not
        // return.
        widget<QPushButton>(dialog, "record_ok_pushButton")->click();
    });
    poll->start(10);
    dialog->prepareAndRun();
    QVERIFY(checked);
    QCOMPARE(dialog->cancelled, 0);
    // The OK must have carried the pick into the settings record: the left and top edge plus a
    // size, not a second corner.
    const EkCaptureSettingsDoc *record = m_window->captureSettings();
    if (region) {
        QCOMPARE(record->regionLeft, 100);
        QCOMPARE(record->regionTop, 100);
        QCOMPARE(record->captureWidth, 300);
        QCOMPARE(record->captureHeight, 200);
    } else {
        QCOMPARE(record->regionLeft, 0);
        QCOMPARE(record->regionTop, 0);
        QCOMPARE(record->captureWidth, screen.width());
        QCOMPARE(record->captureHeight, screen.height());
    }
    // The OK left a task type behind that nothing here records. NoTask is what an idle window has,
    // as startState() checks.
    dialog->taskType = MainWindow::NoTask;
}

void TestRecorderWindow::cancelledAndFailedPicksRestoreOpacity()
{
    EkCaptureRegionWindow *capture = m_window->captureWindow();
    EkNewRecord *dialog = m_window->newRecordDialog();
    // The four numbers are left, top, right and bottom: 110 - 10 by 220 - 20 gives the "100x200"
    // expected after Esc.
    EkRecorderGlobals::setSelectedRegion({10, 20, 110, 220});
    // Esc: the pick ends with the region picked before.
    m_window->beginRegionSelection();
    QVERIFY(TestUtil::waitFor([&] { return capture->isVisible(); }));
    QVERIFY(QTest::qWaitForWindowExposed(capture));
    QTest::keyClick(capture, Qt::Key_Escape);
    // Esc has to bring back both windows, the recorder and the dialog, even though the dialog was
    // not open.
    QVERIFY(TestUtil::waitFor([&] { return m_window->windowOpacity() == 1.0 && dialog->windowOpacity() == 1.0; }));
    QCOMPARE(widget<QLineEdit>(dialog, "desktopavi_capturearea_lineEdit")->text(), QStringLiteral("100x200"));
    // The window closed from outside before anything was picked: the windows come back all the same.
    m_window->beginRegionSelection();
    QVERIFY(TestUtil::waitFor([&] { return capture->isVisible(); }));
    capture->close();
    QVERIFY(TestUtil::waitFor([&] { return m_window->windowOpacity() == 1.0 && dialog->windowOpacity() == 1.0; }));
    QVERIFY(!m_window->regionCheckTimer()->isActive());
}

void TestRecorderWindow::durationLimitStopsOnTheTickPastIt()
{
    startTask(MainWindow::DesktopTask, [this](EkNewRecord *dialog) {
        widget<QLineEdit>(dialog, "desktopavi_savepath_lineEdit")->setText(outputPath(QStringLiteral("five.avi")));
        widget<QCheckBox>(dialog, "desktopavi_recordaudio_checkBox")->setChecked(false);
        // Hiding is asked for, which brings the tray icon and the hint checked below.
        widget<QCheckBox>(dialog, "desktopavi_hidedialog_checkBox")->setChecked(true);
        widget<QCheckBox>(dialog, "desktopavi_openfolder_checkBox")->setChecked(false);
        widget<QCheckBox>(dialog, "desktopavi_playauto_checkBox")->setChecked(false);
        widget<QComboBox>(dialog, "desktopavi_duration_comboBox")->setCurrentText(QStringLiteral("5 minutes"));
    });
    QCOMPARE(m_window->recordingState(), int(MainWindow::Recording));
    // The limit is kept in seconds: 5 * 60.
    QCOMPARE(m_window->durationLimit(), 300);
    // Hidden to the tray with the hint.
    QVERIFY(!m_window->isVisible());
    QVERIFY(m_window->trayIcon());
    QCOMPARE(m_messages, QStringList{QStringLiteral("Click right-bottom tray icon or press Ctrl+P to pause recording.")});
    // The ticks run once the capture reports running; from there they are driven here, not by the clock.
    QVERIFY(TestUtil::waitFor([this] { return m_window->durationTimer()->isActive(); }, 30000));
    m_window->durationTimer()->stop();
    // The limit has to be passed, not just reached. Tick 300 leaves the recording running with 300
    // seconds counted; tick 301 stops it, and the label stays at 00:05:01.
    for (int tick = 1; tick <= 300; ++tick)
        QMetaObject::invokeMethod(m_window.get(), "durationCheckTimeoutCallback");
    QCOMPARE(m_window->recordingState(), int(MainWindow::Recording));
    QCOMPARE(m_window->elapsedSeconds(), 300);
    QMetaObject::invokeMethod(m_window.get(), "durationCheckTimeoutCallback");
    QCOMPARE(m_window->recordingState(), int(MainWindow::Idle));
    QCOMPARE(widget<QLabel>(m_window.get(), "duration_label")->text(), QStringLiteral("00:05:01"));
    QVERIFY(!widget<QToolButton>(m_window.get(), "pause_toolButton")->isEnabled());
    // No new recording can start until this one has been delivered; waitForDesktopFinish() relies
    // on the same button.
    QVERIFY(!widget<QToolButton>(m_window.get(), "record_toolButton")->isEnabled());
    // The window is still hidden at this point, so isVisible() would be false for the bar as well.
    // isVisibleTo() asks whether the bar would show along with its window.
    QVERIFY(widget<QProgressBar>(m_window.get(), "progressBar")->isVisibleTo(m_window.get()));
    // Half a second later the window is back and the tray icon gone.
    QVERIFY(TestUtil::waitFor([this] { return m_window->isVisible() && !m_window->trayIcon(); }));
    waitForDesktopFinish();
    QVERIFY(widget<QToolButton>(m_window.get(), "record_toolButton")->isEnabled());
    QVERIFY(!widget<QProgressBar>(m_window.get(), "progressBar")->isVisible());
    QVERIFY(QFileInfo(outputPath(QStringLiteral("five.avi"))).size() > 0);
    // The finish puts the task type back, which leaves the window ready for the next task.
    QCOMPARE(m_window->newRecordDialog()->taskType, int(MainWindow::NoTask));
}

void TestRecorderWindow::pausedTimeDoesNotCount()
{
    startTask(MainWindow::DesktopTask, [this](EkNewRecord *dialog) {
        widget<QLineEdit>(dialog, "desktopavi_savepath_lineEdit")->setText(outputPath(QStringLiteral("paused.avi")));
        widget<QCheckBox>(dialog, "desktopavi_recordaudio_checkBox")->setChecked(false);
        widget<QCheckBox>(dialog, "desktopavi_hidedialog_checkBox")->setChecked(false);
        widget<QComboBox>(dialog, "desktopavi_duration_comboBox")->setCurrentText(QStringLiteral("Unlimited"));
    });
    m_window->durationTimer()->stop();
    // -1 stands for no limit.
    QCOMPARE(m_window->durationLimit(), -1);
    QVERIFY(m_window->isVisible());
    // The hint about the tray icon belongs to hiding, which was switched off here.
    QVERIFY(m_messages.isEmpty());
    QLabel *label = widget<QLabel>(m_window.get(), "duration_label");
    QToolButton *pause = widget<QToolButton>(m_window.get(), "pause_toolButton");
    // Called by name through the meta-object; in the same thread that is a direct call, so the
    // label can be read right after it.
    QMetaObject::invokeMethod(m_window.get(), "durationCheckTimeoutCallback");
    QMetaObject::invokeMethod(m_window.get(), "durationCheckTimeoutCallback");
    QCOMPARE(label->text(), QStringLiteral("00:00:02"));
    pause->click();
    QCOMPARE(m_window->recordingState(), int(MainWindow::Paused));
    QCOMPARE(pause->toolTip(), QStringLiteral("Resume"));
    // A tick during the pause leaves the counter at 2. The first one after the resume makes it 3,
    // so the paused tick is not caught up on.
    QMetaObject::invokeMethod(m_window.get(), "durationCheckTimeoutCallback");
    QCOMPARE(label->text(), QStringLiteral("00:00:02"));
    pause->click();
    QCOMPARE(m_window->recordingState(), int(MainWindow::Recording));
    QCOMPARE(pause->toolTip(), QStringLiteral("Pause"));
    QMetaObject::invokeMethod(m_window.get(), "durationCheckTimeoutCallback");
    QCOMPARE(label->text(), QStringLiteral("00:00:03"));
    // Stopping while paused puts the pause button back.
    pause->click();
    widget<QToolButton>(m_window.get(), "stop_toolButton")->click();
    QCOMPARE(pause->toolTip(), QStringLiteral("Pause"));
    QVERIFY(!pause->isEnabled());
    waitForDesktopFinish();
}

// A capture takes its time to start on a busy machine. Meanwhile the window goes on, shows the
// recording resumed, and counts nothing until the capture runs.
void TestRecorderWindow::resumeLeavesTheWindowFree()
{
    // Every capture start waits while the hold file is there.
    const QString hold = TestSandbox::instance()->root() + QStringLiteral("/hold");
    // A shell script that stands in front of ffmpeg. While the hold file exists, it writes a
    // ".seen" file to show it was reached and then waits; after that, or when there is no hold
    // file, exec turns it into ffmpeg with the same arguments. It stays the same process, so
    // signals and the exit code are those of ffmpeg.
    const QString wrapper = TestSandbox::instance()->root() + QStringLiteral("/held-ffmpeg");
    {
        QFile script(wrapper);
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\n"
                     "if [ -e \"$DORVU_HOLD\" ]; then\n"
                     "  : > \"$DORVU_HOLD.seen\"\n"
                     "  while [ -e \"$DORVU_HOLD\" ]; do sleep 0.05; done\n"
                     "fi\n"
                     "exec ffmpeg \"$@\"\n");
        // Closed before it is run, as Linux refuses to execute a file that is still open for
        // writing.
        script.close();
        QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
    // Both variables must be in place before startTask() sets off the first capture.
    qputenv("NERIT_FFMPEG", QFile::encodeName(wrapper));
    qputenv("DORVU_HOLD", QFile::encodeName(hold));
    // Runs on each way out, also when a failed QVERIFY returns early. Later cases would otherwise
    // record through the wrapper.
    const auto restore = qScopeGuard([] {
        qunsetenv("NERIT_FFMPEG");
        qunsetenv("DORVU_HOLD");
    });

    const QString output = outputPath(QStringLiteral("resumed.avi"));
    startTask(MainWindow::DesktopTask, [output](EkNewRecord *dialog) {
        widget<QLineEdit>(dialog, "desktopavi_savepath_lineEdit")->setText(output);
        widget<QCheckBox>(dialog, "desktopavi_recordaudio_checkBox")->setChecked(false);
        widget<QCheckBox>(dialog, "desktopavi_hidedialog_checkBox")->setChecked(false);
        widget<QComboBox>(dialog, "desktopavi_duration_comboBox")->setCurrentText(QStringLiteral("Unlimited"));
    });
    QTimer *ticks = m_window->durationTimer();
    // There is no hold file yet, so the first capture starts without delay and the ticks begin.
    QVERIFY(TestUtil::waitFor([ticks] { return ticks->isActive(); }, 30000));
    QToolButton *pause = widget<QToolButton>(m_window.get(), "pause_toolButton");
    pause->click();
    QCOMPARE(m_window->recordingState(), int(MainWindow::Paused));
    QVERIFY(!ticks->isActive());

    // The file's existence is what counts, so it stays empty. The temporary QFile closes it at the
    // end of the statement. It must exist before the resume click, or the new capture would start
    // straight away.
    QFile(hold).open(QIODevice::WriteOnly);
    pause->click();
    QCOMPARE(m_window->recordingState(), int(MainWindow::Recording));
    QCOMPARE(pause->toolTip(), QStringLiteral("Pause"));
    // The window's events go on while the new capture waits to start, and nothing is counted.
    QVERIFY(TestUtil::waitFor([&hold] { return QFile::exists(hold + QStringLiteral(".seen")); }, 30000));
    // The ".seen" file proves that the wrapper is waiting, so the ticks are checked at a moment
    // when the capture surely does not run.
    QVERIFY(!ticks->isActive());
    // Lets the wrapper go on to ffmpeg; with the capture running, the ticks must come back.
    QVERIFY(QFile::remove(hold));
    QVERIFY(TestUtil::waitFor([ticks] { return ticks->isActive(); }, 30000));

    widget<QToolButton>(m_window.get(), "stop_toolButton")->click();
    waitForDesktopFinish();
    QVERIFY2(m_messages.isEmpty(), qPrintable(m_messages.join(QLatin1Char('|'))));
    // Picture alone, since sound was switched off.
    QCOMPARE(TestUtil::mediaStreams(output).size(), 1);
}

// The library lets go of a sound recording two seconds after the stop; what it records meanwhile is
// no part of the file, which lasts as long as the counter showed.
void TestRecorderWindow::soundEndsWhereItWasStopped()
{
    const QString output = outputPath(QStringLiteral("stopped.mp3"));
    startTask(MainWindow::SoundTask, [output](EkNewRecord *dialog) {
        widget<QLineEdit>(dialog, "audiomp3_savepath_lineEdit")->setText(output);
        widget<QCheckBox>(dialog, "audiomp3_hidedialog_checkBox")->setChecked(false);
        widget<QCheckBox>(dialog, "audiomp3_openfolder_checkBox")->setChecked(false);
        widget<QCheckBox>(dialog, "audiomp3_playauto_checkBox")->setChecked(false);
        widget<QComboBox>(dialog, "audiomp3_duration_comboBox")->setCurrentText(QStringLiteral("Unlimited"));
    });
    const QLabel *counter = widget<QLabel>(m_window.get(), "duration_label");
    // The clock is left running here and no tick is made by hand, because the counter is compared
    // with the real length of the file.
    QVERIFY(TestUtil::waitFor([counter] { return counter->text() >= QStringLiteral("00:00:02"); }, 60000));
    widget<QToolButton>(m_window.get(), "stop_toolButton")->click();
    const int counted = m_window->elapsedSeconds();
    QToolButton *record = widget<QToolButton>(m_window.get(), "record_toolButton");
    QVERIFY(!record->isEnabled());
    // The file is complete once the library has let go of the recording.
    QVERIFY(TestUtil::waitFor([&] { return record->isEnabled() && QFileInfo(output).size() > 0; }, 60000));
    // A file with bytes in it may not yet have a length that can be read, so the wait goes on
    // until it has one.
    QVERIFY(TestUtil::waitFor([&] { return TestUtil::streamSeconds(output, QStringLiteral("a:0")) > 0; }, 60000));
    const double seconds = TestUtil::streamSeconds(output, QStringLiteral("a:0"));
    // Two seconds of sound recorded after the stop would break this: with 2 counted, the file
    // would last about 4 and miss the limit of 0.5.
    QVERIFY2(qAbs(seconds - counted) <= 0.5, qPrintable(QStringLiteral("%1 s, counted %2").arg(seconds).arg(counted)));
    QVERIFY(m_messages.isEmpty());
}

void TestRecorderWindow::hotKeyPausesOnlyWhileRecording()
{
    // With nothing recording, the key must not leave a flag behind that would pause the next
    // recording on its first tick.
    m_window->hotKeyPressed();
    QVERIFY(!m_window->hotKeyFlag());
    startTask(MainWindow::DesktopTask, [this](EkNewRecord *dialog) {
        widget<QLineEdit>(dialog, "desktopavi_savepath_lineEdit")->setText(outputPath(QStringLiteral("hotkey.avi")));
        widget<QCheckBox>(dialog, "desktopavi_recordaudio_checkBox")->setChecked(false);
        widget<QCheckBox>(dialog, "desktopavi_hidedialog_checkBox")->setChecked(true);
        widget<QComboBox>(dialog, "desktopavi_duration_comboBox")->setCurrentText(QStringLiteral("Unlimited"));
    });
    m_window->durationTimer()->stop();
    QVERIFY(!m_window->isVisible());
    // Calls the window's handler directly, so no real key press is needed.
    m_window->hotKeyPressed();
    QVERIFY(m_window->hotKeyFlag());
    // Nothing happens before the next tick.
    QCOMPARE(m_window->recordingState(), int(MainWindow::Recording));
    QMetaObject::invokeMethod(m_window.get(), "durationCheckTimeoutCallback");
    QCOMPARE(m_window->recordingState(), int(MainWindow::Paused));
    QVERIFY(!m_window->hotKeyFlag());
    // The tick that pauses still counts its own second, so the counter stands at 1 and not at 0.
    QCOMPARE(m_window->elapsedSeconds(), 1);
    // Pausing by key also undoes the hiding: the window returns and the tray icon goes.
    QVERIFY(TestUtil::waitFor([this] { return m_window->isVisible() && !m_window->trayIcon(); }));
    QCOMPARE(widget<QLabel>(m_window.get(), "duration_label")->text(), QStringLiteral("00:00:01"));
    // Paused: the key does not resume.
    m_window->hotKeyPressed();
    QVERIFY(!m_window->hotKeyFlag());
    QMetaObject::invokeMethod(m_window.get(), "durationCheckTimeoutCallback");
    QCOMPARE(m_window->recordingState(), int(MainWindow::Paused));
    m_window->stopRecording();
    // After a stop the key is ignored just as before the start, even while the recording is still
    // being finished.
    m_window->hotKeyPressed();
    QVERIFY(!m_window->hotKeyFlag());
    waitForDesktopFinish();
}

void TestRecorderWindow::trayClickPausesAndBringsTheWindowBack()
{
    startTask(MainWindow::DesktopTask, [this](EkNewRecord *dialog) {
        widget<QLineEdit>(dialog, "desktopavi_savepath_lineEdit")->setText(outputPath(QStringLiteral("tray.avi")));
        widget<QCheckBox>(dialog, "desktopavi_recordaudio_checkBox")->setChecked(false);
        widget<QCheckBox>(dialog, "desktopavi_hidedialog_checkBox")->setChecked(true);
    });
    QVERIFY(m_window->trayIcon());
    // The context menu request does nothing.
    emit m_window->trayIcon()->activated(QSystemTrayIcon::Context);
    QCOMPARE(m_window->recordingState(), int(MainWindow::Recording));
    // Signals are public in Qt, so the test can raise the click itself without a real tray. Unlike
    // the key, the click pauses at once and does not wait for a tick.
    emit m_window->trayIcon()->activated(QSystemTrayIcon::Trigger);
    QCOMPARE(m_window->recordingState(), int(MainWindow::Paused));
    QVERIFY(TestUtil::waitFor([this] { return m_window->isVisible() && !m_window->trayIcon(); }));
    m_window->stopRecording();
    waitForDesktopFinish();
}

void TestRecorderWindow::windowStaysWithoutATray()
{
    // Set after init() and before the task starts, in time for the window's question about the
    // tray.
    m_trayAvailable = false;
    startTask(MainWindow::DesktopTask, [this](EkNewRecord *dialog) {
        widget<QLineEdit>(dialog, "desktopavi_savepath_lineEdit")->setText(outputPath(QStringLiteral("notray.avi")));
        widget<QCheckBox>(dialog, "desktopavi_recordaudio_checkBox")->setChecked(false);
        widget<QCheckBox>(dialog, "desktopavi_hidedialog_checkBox")->setChecked(true);
    });
    QCOMPARE(m_window->recordingState(), int(MainWindow::Recording));
    // Hiding was asked for, but without a tray there would be no icon to bring the window back, so
    // it has to stay.
    QVERIFY(m_window->isVisible());
    QVERIFY(!m_window->trayIcon());
    // No hint either, as its text speaks of a tray icon.
    QVERIFY(m_messages.isEmpty());
    // The finish is waited for in cleanup().
    m_window->stopRecording();
}

void TestRecorderWindow::emptySoundFileRestartsWithoutSound()
{
    // Set after init(), which clears it, and before the task starts.
    qputenv("NERIT_SIMULATE", "empty-sound");
    startTask(MainWindow::DesktopTask, [this](EkNewRecord *dialog) {
        widget<QLineEdit>(dialog, "desktopavi_savepath_lineEdit")->setText(outputPath(QStringLiteral("nosound.avi")));
        widget<QCheckBox>(dialog, "desktopavi_recordaudio_checkBox")->setChecked(true);
        widget<QCheckBox>(dialog, "desktopavi_hidedialog_checkBox")->setChecked(false);
    });
    QCOMPARE(m_window->captureSettings()->recordAudio, 1);
    m_window->stopRecording();
    // The quit is what is waited for; by then the message and the new start must be in their lists
    // as well.
    QVERIFY(TestUtil::waitFor([this] { return !m_quits.isEmpty(); }, 60000));
    QCOMPARE(m_messages, QStringList{QStringLiteral(
                             "Audio device unable to capture any data. Please unselect 'Record Audio' in 'Audio Settings'.")});
    // The program starts itself again from its own folder with "/noaudio". In this test the
    // running program is the test itself, hence its own path.
    QCOMPARE(m_starts, (QList<QStringList>{{QCoreApplication::applicationFilePath(),
                                            QCoreApplication::applicationDirPath(), QStringLiteral("/noaudio")}}));
    QCOMPARE(m_quits, QList<int>{0});
    // A recording given up for lack of sound must not leave a file at the chosen place.
    QVERIFY(!QFile::exists(outputPath(QStringLiteral("nosound.avi"))));
}

void TestRecorderWindow::videoReplacesTheChosenFile()
{
    const QString output = outputPath(QStringLiteral("chosen.avi"));
    {
        QFile old(output);
        QVERIFY(old.open(QIODevice::WriteOnly));
        // If a tail of this old content were left in place, the byte comparison below would find
        // the two files different.
        old.write(QByteArray(100000, 'x'));
    }
    startTask(MainWindow::DesktopTask, [output](EkNewRecord *dialog) {
        widget<QLineEdit>(dialog, "desktopavi_savepath_lineEdit")->setText(output);
        widget<QCheckBox>(dialog, "desktopavi_recordaudio_checkBox")->setChecked(false);
        widget<QCheckBox>(dialog, "desktopavi_hidedialog_checkBox")->setChecked(false);
        widget<QCheckBox>(dialog, "desktopavi_openfolder_checkBox")->setChecked(true);
        widget<QCheckBox>(dialog, "desktopavi_playauto_checkBox")->setChecked(true);
    });
    m_window->stopRecording();
    waitForDesktopFinish();
    QVERIFY(m_messages.isEmpty());
    QFile delivered(output);
    QVERIFY(delivered.open(QIODevice::ReadOnly));
    // The temporary video is still there after the delivery, so the chosen file is a copy of it
    // and can be compared byte by byte.
    QFile temp(recordPath(m_window->captureSettings()->tempVideoPath));
    QVERIFY(temp.open(QIODevice::ReadOnly));
    QCOMPARE(delivered.readAll(), temp.readAll());
    QCOMPARE(TestUtil::mediaStreams(output).size(), 1);
    // The folder is opened first, then the video is played. Both go through the same hook, so this
    // checks the order too.
    QCOMPARE(m_opened, (QStringList{m_folder, output}));
}

void TestRecorderWindow::failedCopyIsReported()
{
    // The folder does not exist, so the first copy and the second try both fail.
    const QString output = m_folder + QStringLiteral("/missing-folder/lost.avi");
    startTask(MainWindow::DesktopTask, [output](EkNewRecord *dialog) {
        widget<QLineEdit>(dialog, "desktopavi_savepath_lineEdit")->setText(output);
        widget<QCheckBox>(dialog, "desktopavi_recordaudio_checkBox")->setChecked(false);
        widget<QCheckBox>(dialog, "desktopavi_hidedialog_checkBox")->setChecked(false);
        widget<QCheckBox>(dialog, "desktopavi_openfolder_checkBox")->setChecked(false);
        // Playing is switched on so that the empty list below means something: after a failed save
        // nothing is opened.
        widget<QCheckBox>(dialog, "desktopavi_playauto_checkBox")->setChecked(true);
    });
    m_window->stopRecording();
    // One more try two seconds later, then the report.
    QVERIFY(TestUtil::waitFor([this] { return !m_messages.isEmpty(); }, 60000));
    QCOMPARE(m_messages, QStringList{QStringLiteral("Unable to save the recording to %1.").arg(output)});
    // A failed save still ends the task: the window must be ready for the next one.
    QVERIFY(widget<QToolButton>(m_window.get(), "record_toolButton")->isEnabled());
    QVERIFY(!widget<QProgressBar>(m_window.get(), "progressBar")->isVisible());
    // Nothing to play.
    QVERIFY(m_opened.isEmpty());
    // The recording itself is still there.
    QVERIFY(QFileInfo(recordPath(m_window->captureSettings()->tempVideoPath)).size() > 0);
}

void TestRecorderWindow::quitDuringDesktopRecordingLeavesNoOutput()
{
    startTask(MainWindow::DesktopTask, [this](EkNewRecord *dialog) {
        widget<QLineEdit>(dialog, "desktopavi_savepath_lineEdit")->setText(outputPath(QStringLiteral("quit.avi")));
        widget<QCheckBox>(dialog, "desktopavi_recordaudio_checkBox")->setChecked(false);
        widget<QCheckBox>(dialog, "desktopavi_hidedialog_checkBox")->setChecked(false);
    });
    // Drawing on the screen is possible while recording; the dialog is hidden again before the
    // window is closed.
    widget<QToolButton>(m_window.get(), "annotation_toolButton")->click();
    QVERIFY(m_window->annotationDialog()->isVisible());
    m_window->annotationDialog()->hide();
    // A QLabel has no click() of its own, so mouse events are sent to it.
    QTest::mouseClick(widget<QLabel>(m_window.get(), "close_label"), Qt::LeftButton);
    QCOMPARE(m_quits, QList<int>{0});
    QVERIFY(!m_window->isVisible());
    QVERIFY(!QFile::exists(outputPath(QStringLiteral("quit.avi"))));
    // The hook merely notes the quit, so the window lives on where the process would have ended.
    // The task type and the ticks are therefore settled by hand.
    m_window->newRecordDialog()->taskType = MainWindow::NoTask;
    m_window->durationTimer()->stop();
}

void TestRecorderWindow::folderButtonCreatesTheMediaFolder()
{
    widget<QToolButton>(m_window.get(), "openfolder_toolButton")->click();
    QCOMPARE(m_opened.size(), 1);
    // The folder's place depends on the environment the test runs in, so just its end is compared.
    QVERIFY(m_opened.first().endsWith(QStringLiteral("/Dorvu/media")));
    QVERIFY(QFileInfo(m_opened.first()).isDir());
}

// A message shown while the new-recording dialog runs (here: no camera), answered through the real
// message window, then Cancel: nothing records and the window takes the next task.
void TestRecorderWindow::messageInTheDialogStartsNothing()
{
    // Set before the window is made anew below.
    qputenv("NERIT_SIMULATE", "no-camera");
    // A window whose messages take their real road: only the process's side effects are stood in for.
    m_window = std::make_unique<MainWindow>();
    MainWindow::Hooks &hooks = m_window->hooks();
    hooks.startDetached = [this](const QString &program, const QStringList &arguments, const QString &folder) {
        m_starts << (QStringList{program, folder} + arguments);
        return true;
    };
    hooks.quitProcess = [this](int code) { m_quits << code; };
    hooks.openLocalPath = [this](const QString &path) { m_opened << path; };
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    // Answers the message windows of both runs and keeps their texts, which the last check reads.
    InfoDialogAnswerer answers;
    EkNewRecord *dialog = m_window->newRecordDialog();
    int shown = 0;
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&] {
        // While a message window is open, it is the active modal widget and not the dialog. The
        // poll then leaves the dialog alone until it is on top again.
        if (!dialog->isVisible() || QApplication::activeModalWidget() != dialog)
            return;
        ++shown;
        // Stopped before the index changes, because the message that follows runs an event loop in
        // which the timer would fire again. Each run starts it anew.
        poll.stop();
        if (shown == 1) {
            widget<QComboBox>(dialog, "tasktype_comboBox")->setCurrentIndex(1); // the message, answered
            // Queued, so the Cancel click comes from the event loop after this slot has returned.
            QTimer::singleShot(0, dialog, [dialog] { widget<QPushButton>(dialog, "record_cancel_pushButton")->click(); });
        } else {
            widget<QPushButton>(dialog, "record_cancel_pushButton")->click();
        }
    });
    // The second run shows that a cancelled dialog leaves the window ready to open it again.
    for (int run = 1; run <= 2; ++run) {
        poll.start(10);
        widget<QToolButton>(m_window.get(), "record_toolButton")->click();
        QTRY_COMPARE_WITH_TIMEOUT(shown, run, 30000);
        QTRY_VERIFY_WITH_TIMEOUT(!dialog->isVisible(), 30000);
        QCOMPARE(m_window->recordingState(), int(MainWindow::Idle));
        QVERIFY(widget<QToolButton>(m_window.get(), "record_toolButton")->isEnabled());
        QVERIFY(!widget<QToolButton>(m_window.get(), "pause_toolButton")->isEnabled());
        QVERIFY(!widget<QToolButton>(m_window.get(), "stop_toolButton")->isEnabled());
    }
    // The dialog keeps the page last shown: the second run says it again before it shows.
    const QString noCamera = QStringLiteral("No video capture device detected. Please check your video camera configuration.");
    QCOMPARE(answers.texts(), (QStringList{noCamera, noCamera}));
}

void TestRecorderWindow::elapsedText_data()
{
    // 301 is 5 * 60 + 1, hence 00:05:01. The hours go up to 23, so 86400, which is 24 * 3600,
    // reads as zero again.
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << 0 << "00:00:00";
    QTest::newRow("five minutes one") << 301 << "00:05:01";
    QTest::newRow("almost a day") << 86399 << "23:59:59";
    QTest::newRow("a day starts again") << 86400 << "00:00:00";
}

void TestRecorderWindow::elapsedText()
{
    QFETCH(int, seconds);
    QFETCH(QString, text);
    QCOMPARE(MainWindow::formatElapsed(seconds), text);
}

void TestRecorderWindow::durationLimitText_data()
{
    // The number in front counts as minutes, whatever word follows: 5 gives 5 * 60 = 300 in
    // English and in German. A text without a number gives -1, no limit.
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("seconds");
    QTest::newRow("60 minutes") << "60 minutes" << 3600;
    QTest::newRow("5 minutes") << "5 minutes" << 300;
    QTest::newRow("600 minutes") << "600 minutes" << 36000;
    QTest::newRow("Unlimited") << "Unlimited" << -1;
    QTest::newRow("German words") << "5 Minuten" << 300;
}

void TestRecorderWindow::durationLimitText()
{
    QFETCH(QString, text);
    QFETCH(int, seconds);
    QCOMPARE(MainWindow::durationLimitFromText(text), seconds);
}

DORVU_TEST_WIDGETS_MAIN(TestRecorderWindow)
#include "tst_recorderwindow.moc"
