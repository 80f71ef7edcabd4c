/*
 * Drives the recorder's main window: the new-recording dialog says what to record, and this window
 * starts, pauses, resumes and stops it, then delivers the file. Capture start, pause, resume, stop
 * and merge calls go through m_captureCalls, which runs them in the order asked on its own thread.
 * A recording goes from Idle to Recording, to and from Paused, and back to Idle; stopping a
 * desktop capture adds a merge or copy before Record is enabled again. Elapsed time is counted
 * from the moment a start or resume call returned, as finished segments plus the running one.
 */
#include "recorder/gessik/mainwindow.h"
#include "ui_mainwindow.h"

#include "core/base/ekutilities.h"
#include "recorder/ekcapturelibrary.h"
#include "recorder/ekcapturesettingsdoc.h"
#include "recorder/gessik/ekannotationdialog.h"
#include "recorder/gessik/ekcamdvpreview.h"
#include "recorder/gessik/ekcapturecallqueue.h"
#include "recorder/gessik/ekcaptureregionwindow.h"
#include "recorder/gessik/eknewrecord.h"
#include "recorder/gessik/ekrecorderglobals.h"
#include "tools/frame/ekcompanionmessage.h"
#include "tools/frame/ekcompanionstartup.h"
#include "tools/frame/eklanguageloader.h"
#include "widgets/ekdesktoputilities.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProcess>
#include <QSaveFile>
#include <QScreen>
#include <QSlider>
#include <QStyleFactory>
#include <QTime>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace Gessik {

namespace {

// Empty means the application's own folder. The constructor reads it once, so
// setCaptureLibraryFolder has to run before a MainWindow is built; a later call changes nothing
// for that window.
QString g_captureLibraryFolder;

// The new-recording dialog's widgets by their object names.
template<typename W>
W *formWidget(QObject *dialog, const char *name)
{
    return dialog->findChild<W *>(QLatin1String(name));
}

bool isTicked(QObject *dialog, const char *name)
{
    const QCheckBox *box = formWidget<QCheckBox>(dialog, name);
    return box && box->isChecked();
}

QString fieldText(QObject *dialog, const char *name)
{
    const QLineEdit *edit = formWidget<QLineEdit>(dialog, name);
    return edit ? edit->text() : QString();
}

QString comboText(QObject *dialog, const char *name)
{
    const QComboBox *combo = formWidget<QComboBox>(dialog, name);
    return combo ? combo->currentText() : QString();
}

QString recordPath(const char16_t *units)
{
    // The path ends at its first zero unit, but one that fills all PathUnits units has no zero, so
    // the bound is tested before the unit is read. The caller must pass an array of at least
    // PathUnits units.
    qsizetype length = 0;
    while (length < qsizetype(EkCaptureSettingsDoc::PathUnits) && units[length])
        ++length;
    return QString::fromUtf16(units, length);
}

// Copies the finished video over the output file in one step: the user chose that name (and was
// asked about replacing a file there), and a cut copy must never stand in for the recording.
bool copyReplacing(const QString &from, const QString &to)
{
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly))
        return false;
    // QSaveFile writes to a temporary file and puts it in place of the target only at commit, so
    // the early returns leave a file already there untouched.
    QSaveFile target(to);
    if (!target.open(QIODevice::WriteOnly))
        return false;
    QByteArray block;
    // Blocks of up to 1 MiB keep a long video out of memory: a file of 2.5 MiB gives reads of 1, 1
    // and 0.5 MiB, then an empty one that ends the loop.
    while (!(block = source.read(1 << 20)).isEmpty()) {
        if (target.write(block) != block.size()) {
            target.cancelWriting();
            return false;
        }
    }
    // read gives an empty block both at the end of the file and on an error, so the error state
    // alone tells a full copy from a cut one.
    if (source.error() != QFileDevice::NoError) {
        target.cancelWriting();
        return false;
    }
    return target.commit();
}

} // namespace

// The order matters: the hooks come first because a failing library bind already uses two of them,
// and setupUi precedes the other uses of m_ui. The dialogs get no parent, so the unique_ptr
// members alone own them.
MainWindow::MainWindow(QWidget *parent)
    : EkFramelessWindow()
    , m_newRecord(std::make_unique<EkNewRecord>(nullptr))
    , m_annotationDialog(std::make_unique<EkAnnotationDialog>(nullptr))
    , m_camPreview(std::make_unique<EkCamDvPreview>(nullptr))
    , m_ui(std::make_unique<Ui::MainWindow>())
    , m_mergeFlags(std::make_shared<MergeFlags>())
    , m_captureCalls(std::make_unique<EkCaptureCallQueue>())
{
    if (parent)
        setParent(parent, windowFlags());
    m_hooks.showMessage = [](QWidget *parentWidget, const QString &text) {
        // Test hook: a message that would wait for a click goes to the output instead.
        if (qEnvironmentVariableIsSet("DORVU_TEST_GESSIK_REPORT")) {
            std::printf("message: %s\n", text.toUtf8().constData());
            std::fflush(stdout);
            return;
        }
        showCompanionMessage(parentWidget, text, 1);
    };
    m_hooks.startDetached = [](const QString &program, const QStringList &arguments, const QString &folder) {
        return QProcess::startDetached(program, arguments, folder);
    };
    m_hooks.quitProcess = [](int code) {
        // _Exit runs no destructors and flushes no streams, so buffered output is written first,
        // and whatever must be finished has to be done before this hook is called.
        std::fflush(nullptr);
        std::_Exit(code);
    };
    m_hooks.openLocalPath = [](const QString &path) { EkUtilities::openLocalPath(path); };
    m_hooks.openUrl = [](const QUrl &url) { QDesktopServices::openUrl(url); };
    m_hooks.systemTrayAvailable = [] { return QSystemTrayIcon::isSystemTrayAvailable(); };

    m_ui->setupUi(this);
    EkLanguageLoader::load(&m_translator);
    m_programInfo = {QStringLiteral("Dorvu"), QStringLiteral("gessik"), tr("Audio/Video Recorder"), 130,
                     QStringLiteral("1.3.0"), QString()};
    EkCompanionStartup::setApplicationStyle();

    const QString folder =
        g_captureLibraryFolder.isEmpty() ? QCoreApplication::applicationDirPath() : g_captureLibraryFolder;
    if (!EkCaptureLibrary::bindCaptureLibrary(folder)) {
        showMessage(EkCaptureLibrary::corruptedMessage());
        m_hooks.quitProcess(0);
    }

    // One record for the whole process: the library reads it while a recording or merge runs.
    m_captureSettings = new EkCaptureSettingsDoc;
    m_newRecord->mainWindow = this;
    m_newRecord->programInfo = &m_programInfo;
    m_annotationDialog->programInfo = &m_programInfo;

    setShapePicture(QPixmap(QStringLiteral(":/icons/mainwindow.png")));
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);

    m_ui->record_toolButton->setEnabled(true);
    m_ui->pause_toolButton->setEnabled(false);
    m_ui->stop_toolButton->setEnabled(false);

    const QScreen *screen = QGuiApplication::primaryScreen();
    const QSize screenSize = screen ? screen->size() : QSize();
    EkRecorderGlobals::setScreenSize(screenSize);
    move((screenSize.width() - width()) / 2, (screenSize.height() - height()) / 2);

    m_regionCheckTimer = new QTimer(this);
    m_durationTimer = new QTimer(this);
    m_mergeTimer = new QTimer(this);
    connect(m_regionCheckTimer, &QTimer::timeout, this, &MainWindow::makingRegionCheckingTimeoutCallback);
    connect(m_durationTimer, &QTimer::timeout, this, &MainWindow::durationCheckTimeoutCallback);
    // Each tick is set to the next whole second of the count: a coarse timer would drift from it.
    m_durationTimer->setTimerType(Qt::PreciseTimer);
    connect(m_mergeTimer, &QTimer::timeout, this, &MainWindow::aviMergeTimeoutCallback);

    if (QStyle *style = QStyleFactory::create(QStringLiteral("Fusion"))) {
        // setStyle does not take ownership, so the progress bar is made the style's parent and
        // deletes it with itself.
        style->setParent(m_ui->progressBar);
        m_ui->progressBar->setStyle(style);
    }
    m_ui->progressBar->hide();

    m_ui->min_label->installEventFilter(this);
    m_ui->close_label->installEventFilter(this);

    m_captureWindow = std::make_unique<EkCaptureRegionWindow>();
    m_captureWindow->hide();
    connect(&m_hotKey, &EkGlobalHotKey::activated, this, &MainWindow::hotKeyPressed);
}

MainWindow::~MainWindow()
{
    m_hotKey.setGrabbed(false);
    // The calls asked for still reach the library; nothing answers the window any more.
    m_captureCalls.reset();
}

void MainWindow::setCaptureLibraryFolder(const QString &folder)
{
    g_captureLibraryFolder = folder;
}

void MainWindow::uncheckRecordAudio()
{
    if (QCheckBox *box = formWidget<QCheckBox>(m_newRecord.get(), "desktopavi_recordaudio_checkBox"))
        box->setChecked(false);
}

void MainWindow::showMessage(const QString &text)
{
    m_hooks.showMessage(isVisible() ? this : nullptr, text);
}

// --- Window handling ---

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    const bool isMin = watched == m_ui->min_label;
    const bool isClose = watched == m_ui->close_label;
    if (!isMin && !isClose)
        return EkFramelessWindow::eventFilter(watched, event);
    QLabel *label = static_cast<QLabel *>(watched);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (isMin)
            showMinimized();
        else
            stopAllAndQuit();
        return true;
    case QEvent::Enter:
        label->setPixmap(QPixmap(isMin ? QStringLiteral(":/icons/minover_btn_mw.png")
                                       : QStringLiteral(":/icons/closeover_btn_mw.png")));
        return true;
    case QEvent::Leave:
        label->setPixmap(QPixmap(isMin ? QStringLiteral(":/icons/min_btn_mw.png") : QStringLiteral(":/icons/close_btn_mw.png")));
        return true;
    default:
        return EkFramelessWindow::eventFilter(watched, event);
    }
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    event->accept();
    stopAllAndQuit();
}

void MainWindow::changeEvent(QEvent *event)
{
    EkFramelessWindow::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        m_ui->retranslateUi(this);
}

// Stops the task still active and ends the process. After a normal stop taskType is NoTask, so no
// second stop is posted, but waitUntilIdle still waits for a stop and merge already queued. The
// sound devices are closed only after that, when no queued call can be using them.
void MainWindow::stopAllAndQuit()
{
    hide();
    if (m_annotationListLoaded)
        m_annotationDialog->saveAnnotationImages();
    switch (m_newRecord->taskType) {
    case DesktopTask:
        // The recording is not processed further: its temporary files stay, no output is written.
        m_captureCalls->post([] { return EkCaptureLibrary::stopRecordingDesktopToAvi(); });
        break;
    case CameraTask:
        m_captureCalls->post([] { return EkCaptureLibrary::stopRecordingCamDV(); });
        m_camPreview->hide();
        break;
    case SoundTask:
        m_captureCalls->post([] { return EkCaptureLibrary::stopRecordingAudioToMp3(); });
        break;
    default:
        break;
    }
    // What was asked for before (a start, a stop still writing its files) ends first.
    m_captureCalls->waitUntilIdle();
    m_hotKey.setGrabbed(false);
    EkCaptureLibrary::closeAudioInputDevices();
    m_hooks.quitProcess(0);
}

void MainWindow::showTrayIcon()
{
    if (m_trayIcon)
        return;
    m_trayIcon = new QSystemTrayIcon(this);
    connect(m_trayIcon, &QSystemTrayIcon::activated, this, &MainWindow::trayIconActivated);
    m_trayIcon->setIcon(QIcon(QStringLiteral(":/icons/record_small.png")));
    m_trayIcon->setToolTip(m_programInfo.title + QLatin1Char(' ') + m_programInfo.version);
    m_trayIcon->setVisible(true);
}

QString MainWindow::mediaFolder() const
{
    return EkUtilities::productDocumentsDir() + QStringLiteral("/media");
}

void MainWindow::on_help_toolButton_clicked()
{
    m_hooks.openUrl(QUrl(EkUtilities::storedHomeUrl(QStringLiteral("Dorvu"), QStringLiteral("dorvu"))
                         + QStringLiteral("/dvu/pub/help/gessik.html")));
}

void MainWindow::on_openfolder_toolButton_clicked()
{
    // While a task is set, its own save path decides the folder. stopRecording sets NoTask, so
    // after it the path stays empty and the media folder is opened, created first if it does not
    // exist.
    QString path;
    switch (m_newRecord->taskType) {
    case DesktopTask:
        path = fieldText(m_newRecord.get(), "desktopavi_savepath_lineEdit");
        break;
    case CameraTask:
        path = fieldText(m_newRecord.get(), "camdv_savepath_lineEdit");
        break;
    case SoundTask:
        path = fieldText(m_newRecord.get(), "audiomp3_savepath_lineEdit");
        break;
    default:
        break;
    }
    if (path.isEmpty()) {
        const QString folder = mediaFolder();
        QDir().mkpath(folder);
        m_hooks.openLocalPath(folder);
        return;
    }
    m_hooks.openLocalPath(QFileInfo(path).absolutePath());
}

void MainWindow::on_annotation_toolButton_clicked()
{
    // Loads on the first click only, so later clicks keep the list as it stands in the dialog. The
    // flag also tells stopAllAndQuit that there is something to save.
    if (!m_annotationListLoaded) {
        m_annotationDialog->loadAnnotationImages();
        m_annotationListLoaded = true;
    }
    m_annotationDialog->showNormal();
    m_annotationDialog->activateWindow();
}

// --- Region pick ---

void MainWindow::beginRegionSelection()
{
    // Nearly invisible but not hidden: the dialog stays modal and comes back as it was.
    setWindowOpacity(0.01);
    m_newRecord->setWindowOpacity(0.01);
    QTimer::singleShot(200, this, &MainWindow::loadCaptureWindowCallback);
}

void MainWindow::loadCaptureWindowCallback()
{
    if (!m_captureWindow->open()) {
        restoreOpacity();
        return;
    }
    m_regionCheckTimer->start(200);
}

void MainWindow::restoreOpacity()
{
    m_newRecord->setWindowOpacity(1.0);
    setWindowOpacity(1.0);
}

void MainWindow::makingRegionCheckingTimeoutCallback()
{
    // A window closed from outside ends the pick as well, with the region picked before.
    const bool ended = !m_captureWindow->isSelecting()
                       && (m_captureWindow->isSelectionMade() || !m_captureWindow->isVisible());
    if (!ended)
        return;
    m_captureWindow->clearSelectionMade();
    m_regionCheckTimer->stop();
    const EkRecorderGlobals::Region r = EkRecorderGlobals::selectedRegion();
    // Right and bottom are exclusive, so nothing is added: left 100 and right 740 give a width of
    // 640.
    const int w = r.right - r.left;
    const int h = r.bottom - r.top;
    QLineEdit *area = formWidget<QLineEdit>(m_newRecord.get(), "desktopavi_capturearea_lineEdit");
    if (w < 1 || h < 1) {
        if (QComboBox *choice = formWidget<QComboBox>(m_newRecord.get(), "desktopavi_capturearea_comboBox"))
            choice->setCurrentIndex(0);
        const QSize screen = EkRecorderGlobals::screenSize();
        if (area)
            area->setText(QStringLiteral("%1x%2").arg(screen.width()).arg(screen.height()));
    } else if (area) {
        area->setText(QStringLiteral("%1x%2").arg(w).arg(h));
    }
    restoreOpacity();
}

// --- Recording control ---

QString MainWindow::formatElapsed(int seconds)
{
    // Adds the seconds to midnight, so 3725 gives 01:02:05. A QTime wraps after a day: 86400 gives
    // 00:00:00 again.
    return QTime(0, 0).addSecs(seconds).toString(QStringLiteral("hh:mm:ss"));
}

// Gives the limit in seconds; the first word counts minutes, so "5 minutes" gives 5 * 60 = 300.
// Fewer than two words give -1, which durationCheckTimeoutCallback takes as no limit. With more
// words the first must be a number, since toInt gives 0 for anything else.
int MainWindow::durationLimitFromText(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (parts.size() < 2)
        return -1;
    return parts.first().toInt() * 60;
}

void MainWindow::setRecordingState(int state)
{
    m_recordingState = state;
    // The key is taken from the other programs only while it has something to pause.
    m_hotKey.setGrabbed(state == Recording);
}

// Posts a start or resume under a new request number and hands its result, with the time it
// returned, to captureRuns. Raising m_captureRequest later, as stopCounting does, makes the answer
// stale without taking the call out of the queue.
void MainWindow::askCapture(std::function<int()> call)
{
    const int request = ++m_captureRequest;
    m_captureCalls->post(std::move(call), this,
                         [this, request](int result, qint64 at) { captureRuns(request, result, at); });
}

// Takes the answer to a start or resume. For example, a start posted as request 1, followed by a
// pause (counter 2) and a resume (request 3), answers with 1 and is ignored; only answer 3 begins
// a segment.
void MainWindow::captureRuns(int request, int result, qint64 returnedAtMs)
{
    // A pause or stop came first, or the capture could not start: nothing is recorded to count.
    if (request != m_captureRequest || m_recordingState != Recording || result != 0)
        return;
    // The time at which the call returned is used, not the time this answer arrived, so a busy
    // event loop costs no recorded time. It has to come from the same clock as
    // EkCaptureCallQueue::now().
    m_segmentStartMs = returnedAtMs;
    scheduleTick();
}

// Recorded time in milliseconds without the pauses: finished segments plus the running one, where
// a start of -1 means none is running. After a segment of 2500 ms and 700 ms into the next, the
// sum is 3200.
qint64 MainWindow::countedMs() const
{
    return m_countedMs + (m_segmentStartMs < 0 ? 0 : EkCaptureCallQueue::now() - m_segmentStartMs);
}

void MainWindow::stopCounting()
{
    // Moves the running segment into the total. Setting the start to -1 afterwards makes a second
    // call add nothing, as when a paused recording is stopped.
    if (m_segmentStartMs >= 0)
        m_countedMs += EkCaptureCallQueue::now() - m_segmentStartMs;
    m_segmentStartMs = -1;
    // An answer to a start or resume still on its way no longer starts the count.
    ++m_captureRequest;
    m_durationTimer->stop();
}

void MainWindow::scheduleTick()
{
    // Aims at the next whole second of recorded time: with 4 seconds shown and 4030 ms counted,
    // the tick is due in 970 ms. If the count is ahead, say at 6200 ms, due is -1200 and becomes
    // 0, so ticks follow at once until the seconds have caught up.
    const qint64 due = qint64(m_elapsedSeconds + 1) * 1000 - countedMs();
    m_durationTimer->start(int(std::clamp<qint64>(due, 0, 1000)));
}

// Only leaves a mark; the next tick in durationCheckTimeoutCallback does the pause. Ticks begin
// once the capture reports running, so an earlier press waits for the first of them.
void MainWindow::hotKeyPressed()
{
    if (m_recordingState == Recording)
        m_hotKeyFlag = true;
}

// Compares sizes, not positions: on a 1920x1080 screen a capture of 1920x1080 counts as the whole
// screen and gets no flashing frame.
bool MainWindow::isRegionCapture() const
{
    const QSize screen = EkRecorderGlobals::screenSize();
    return m_captureSettings->captureWidth != screen.width() || m_captureSettings->captureHeight != screen.height();
}

void MainWindow::hideToTray(bool withHint)
{
    // Without a tray there would be no way back to a hidden window but the hot key, which only
    // pauses and may not exist either: the window stays.
    if (!m_hooks.systemTrayAvailable())
        return;
    hide();
    showTrayIcon();
    if (withHint)
        showMessage(tr("Click right-bottom tray icon or press Ctrl+P to pause recording."));
}

void MainWindow::bringWindowBack()
{
    // The icon is tested inside the callback because the window may not have been hidden at all,
    // or the tray click's own delayed callback may already have removed it.
    QTimer::singleShot(500, this, [this] {
        // The ticks while hidden did not write the time.
        m_ui->duration_label->setText(formatElapsed(m_elapsedSeconds));
        showNormal();
        activateWindow();
        if (m_trayIcon) {
            m_trayIcon->hide();
            m_trayIcon->deleteLater();
            m_trayIcon = nullptr;
        }
    });
}

void MainWindow::on_record_toolButton_clicked()
{
    m_ui->duration_label->setText(QStringLiteral("00:00:00"));
    m_captureSettings->notifyWindow = static_cast<std::uint32_t>(m_captureWindow->winId());
    m_newRecord->captureSettings = m_captureSettings;
    m_newRecord->prepareAndRun();
    if (m_newRecord->cancelled == 1)
        return;

    m_ui->record_toolButton->setEnabled(false);
    m_ui->pause_toolButton->setEnabled(true);
    m_ui->stop_toolButton->setEnabled(true);
    setRecordingState(Recording);
    // The count starts when the capture reports running (captureRuns), not at this click.
    m_elapsedSeconds = 0;
    m_countedMs = 0;
    m_segmentStartMs = -1;
    m_durationTimer->stop();

    switch (m_newRecord->taskType) {
    case DesktopTask:
        startDesktopRecording();
        break;
    case CameraTask:
        if (!startCameraRecording())
            return;
        break;
    case SoundTask:
        startSoundRecording();
        break;
    default:
        break;
    }
}

// Hides the window and shows the hint before the capture is asked for. The lambda keeps only the
// settings pointer; the record is allocated once and not deleted by this class, so it outlives the
// call.
void MainWindow::startDesktopRecording()
{
    QObject *dialog = m_newRecord.get();
    if (isTicked(dialog, "desktopavi_hidedialog_checkBox"))
        hideToTray(true);
    m_durationLimit = durationLimitFromText(comboText(dialog, "desktopavi_duration_comboBox"));
    const EkCaptureSettingsDoc *settings = m_captureSettings;
    askCapture([settings] { return EkCaptureLibrary::startRecordingDesktopToAvi(settings); });
    if (isRegionCapture()) {
        const EkCaptureSettingsDoc &s = *m_captureSettings;
        // The frame's edges are inclusive, so 1 is taken off: left 100 and width 640 end at 100 +
        // 640 - 1 = 739.
        m_flashingFrame.setFrameRect(s.regionLeft, s.regionTop, s.regionLeft + s.captureWidth - 1,
                                     s.regionTop + s.captureHeight - 1);
        m_flashingFrame.startFlashing(250);
    }
}

bool MainWindow::startCameraRecording()
{
    QObject *dialog = m_newRecord.get();
    // Asked before the window is hidden or the preview shown. On -1 nothing has started, so the
    // buttons and state set by the Record click are put back, and false ends that click.
    const int type = EkCaptureLibrary::getCamDVRecordingType();
    if (type == -1) {
        m_ui->record_toolButton->setEnabled(true);
        m_ui->pause_toolButton->setEnabled(false);
        m_ui->stop_toolButton->setEnabled(false);
        setRecordingState(Idle);
        return false;
    }
    if (isTicked(dialog, "camdv_hidedialog_checkBox"))
        hideToTray(true);
    m_durationLimit = durationLimitFromText(comboText(dialog, "camdv_duration_comboBox"));
    m_camPreview->show();
    // The values are read from the widgets now and copied into the lambda, because the call runs
    // on the queue's thread, where widgets must not be touched.
    askCapture([type, audio = comboText(dialog, "camdv_audioinput_comboBox"),
                video = comboText(dialog, "camdv_videoinput_comboBox"), path = fieldText(dialog, "camdv_savepath_lineEdit"),
                window = quint64(m_camPreview->winId())] {
        return EkCaptureLibrary::startRecordingCamDV(type, audio, video, path, window);
    });
    return true;
}

void MainWindow::startSoundRecording()
{
    QObject *dialog = m_newRecord.get();
    if (isTicked(dialog, "audiomp3_hidedialog_checkBox"))
        hideToTray(true);
    m_durationLimit = durationLimitFromText(comboText(dialog, "audiomp3_duration_comboBox"));
    const QSlider *volume = formWidget<QSlider>(dialog, "audiomp3_recordvolume_horizontalSlider");
    askCapture([device = comboText(dialog, "audiomp3_audioinput_comboBox"),
                line = comboText(dialog, "audiomp3_audioinputline_comboBox"),
                rate = int(comboText(dialog, "audiomp3_freq_comboBox").toUInt()),
                encoding = int(comboText(dialog, "audiomp3_encodingrate_comboBox").toUInt()),
                level = volume ? volume->value() : 100, path = fieldText(dialog, "audiomp3_savepath_lineEdit")] {
        return EkCaptureLibrary::startRecordingAudioToMp3(device, line, rate, encoding, level, path);
    });
}

void MainWindow::on_pause_toolButton_clicked()
{
    togglePause();
}

// The one path for pausing and resuming, used by the button, the tray icon and the hot key. The
// state changes at once while the library call is queued, so on a pause the count ends at the
// click, not when the library gets to it.
void MainWindow::togglePause()
{
    m_ui->stop_toolButton->setEnabled(true);
    if (m_recordingState == Recording) {
        stopCounting();
        setRecordingState(Paused);
        m_ui->pause_toolButton->setIcon(QIcon(QStringLiteral(":/icons/record.png")));
        m_ui->pause_toolButton->setToolTip(tr("Resume"));
    } else if (m_recordingState == Paused) {
        setRecordingState(Recording);
        m_ui->pause_toolButton->setIcon(QIcon(QStringLiteral(":/icons/pause.png")));
        m_ui->pause_toolButton->setToolTip(tr("Pause"));
        if (isTicked(m_newRecord.get(), "desktopavi_hidedialog_checkBox"))
            hideToTray(false);
    } else {
        return;
    }
    const bool paused = m_recordingState == Paused;
    // A resume runs only once its new capture does; the count waits for it (captureRuns).
    auto ask = [this, paused](int (*pause)(), int (*resume)()) {
        if (paused)
            m_captureCalls->post(pause);
        else
            askCapture(resume);
    };
    switch (m_newRecord->taskType) {
    case DesktopTask:
        if (paused) {
            if (m_flashingFrame.isFlashing())
                m_flashingFrame.stopFlashing();
        } else if (isRegionCapture()) {
            m_flashingFrame.startFlashing(250);
        }
        ask(&EkCaptureLibrary::pauseRecordingDesktopToAvi, &EkCaptureLibrary::resumeRecordingDesktopToAvi);
        break;
    case CameraTask:
        ask(&EkCaptureLibrary::pauseRecordingCamDV, &EkCaptureLibrary::resumeRecordingCamDV);
        break;
    case SoundTask:
        ask(&EkCaptureLibrary::pauseRecordingAudioToMp3, &EkCaptureLibrary::resumeRecordingAudioToMp3);
        break;
    default:
        break;
    }
}

void MainWindow::on_stop_toolButton_clicked()
{
    stopRecording();
}

// Ends the recording for the user at once and leaves the rest to queued calls. Each task's branch
// sets NoTask so that a later quit posts no second stop. After a desktop capture Record stays
// disabled until afterDelivery, so no new recording changes the settings record while the merge
// reads it.
void MainWindow::stopRecording()
{
    // Read before the state becomes Idle: the sound branch needs to know whether the capture is
    // running or was already paused.
    const bool wasRecording = m_recordingState == Recording;
    stopCounting();
    setRecordingState(Idle);
    m_hotKeyFlag = false;
    m_ui->pause_toolButton->setIcon(QIcon(QStringLiteral(":/icons/pause.png")));
    m_ui->pause_toolButton->setToolTip(tr("Pause"));
    m_ui->pause_toolButton->setEnabled(false);
    m_ui->stop_toolButton->setEnabled(false);
    QObject *dialog = m_newRecord.get();
    switch (m_newRecord->taskType) {
    case DesktopTask: {
        if (m_flashingFrame.isFlashing())
            m_flashingFrame.stopFlashing();
        // A fresh set of flags per stop: a thread of an earlier stop can never write into this one's.
        m_mergeFlags = std::make_shared<MergeFlags>();
        m_mergeTimer->start(500);
        const std::shared_ptr<MergeFlags> flags = m_mergeFlags;
        const EkCaptureSettingsDoc *settings = m_captureSettings;
        // Stop and merge after the calls asked for before, on the capture calls' thread.
        m_captureCalls->post([flags, settings] {
            EkCaptureLibrary::stopRecordingDesktopToAvi();
            flags->mergeSkipped.store(false, std::memory_order_relaxed);
            // Merges only if sound was wanted and the temporary sound file holds data; size() is 0
            // for a missing file too. Otherwise mergeSkipped sends finishDesktopDelivery to the
            // video alone or to the message about the sound device.
            if (settings->recordAudio == 1 && QFileInfo(recordPath(settings->tempAudioPath)).size() > 0)
                flags->mergeResult.store(EkCaptureLibrary::mergeDesktopAvi(settings), std::memory_order_relaxed);
            else
                flags->mergeSkipped.store(true, std::memory_order_relaxed);
            // Stored last and with release order: once aviMergeTimeoutCallback loads it as true
            // with acquire order, the relaxed stores above are visible to the window's thread.
            flags->stopFinished.store(true, std::memory_order_release);
            return 0;
        });
        m_ui->progressBar->setValue(0);
        m_ui->progressBar->show();
        m_newRecord->taskType = NoTask;
        break;
    }
    case CameraTask: {
        // Record can be enabled right away, as a new start is queued behind the stop posted below.
        // The path and the ticks are copied into the answer now, so later changes in the dialog do
        // not reach it.
        m_ui->record_toolButton->setEnabled(true);
        // The file is complete once the stop returns; then it can be shown.
        m_captureCalls->post(&EkCaptureLibrary::stopRecordingCamDV, this,
                             [this, openFolder = isTicked(dialog, "camdv_openfolder_checkBox"),
                              play = isTicked(dialog, "camdv_playauto_checkBox"),
                              path = fieldText(dialog, "camdv_savepath_lineEdit")](int, qint64) {
                                 openAfterFinish(openFolder, play, path);
                             });
        m_camPreview->hide();
        m_newRecord->taskType = NoTask;
        break;
    }
    case SoundTask:
        // The sound ends where the user stopped it; the library lets go of it two seconds later.
        if (wasRecording)
            m_captureCalls->post(&EkCaptureLibrary::pauseRecordingAudioToMp3);
        QTimer::singleShot(2000, this, &MainWindow::clearAudioBufferTimeoutCallback);
        m_newRecord->taskType = NoTask;
        break;
    default:
        break;
    }
    m_durationTimer->stop();
    m_ui->duration_label->setText(formatElapsed(m_elapsedSeconds));
}

void MainWindow::openAfterFinish(bool openFolder, bool play, const QString &path)
{
    if (openFolder)
        m_hooks.openLocalPath(QFileInfo(path).absolutePath());
    // A recording that never reached its file has nothing to play.
    if (play && QFileInfo::exists(path))
        m_hooks.openLocalPath(path);
}

void MainWindow::aviMergeTimeoutCallback()
{
    m_ui->progressBar->setValue(EkCaptureLibrary::getDesktopAviMergeProgress());
    if (!m_mergeFlags->stopFinished.load(std::memory_order_acquire))
        return;
    // Stopped before anything can wait on the user: the timer must not fire into a message.
    m_mergeTimer->stop();
    finishDesktopDelivery();
}

// Picks one of three endings. Sound wanted but none captured: the program restarts itself with
// /noaudio. Sound not wanted: the temporary video is copied to the output. Merged: a nonzero
// result or a missing output file brings a message. The last two reach afterDelivery on failure
// too, so Record comes back.
void MainWindow::finishDesktopDelivery()
{
    const QString output = recordPath(m_captureSettings->outputPath);
    if (m_mergeFlags->mergeSkipped.load(std::memory_order_relaxed)) {
        if (m_captureSettings->recordAudio == 1) {
            showMessage(tr("Audio device unable to capture any data. Please unselect 'Record Audio' in 'Audio Settings'."));
            m_hotKey.setGrabbed(false);
            // Started before this process ends: main lets a second instance run only with exactly
            // this argument, and has it retry the instance marker until this one is gone.
            m_hooks.startDetached(QCoreApplication::applicationFilePath(), {QStringLiteral("/noaudio")},
                                  QCoreApplication::applicationDirPath());
            m_hooks.quitProcess(0);
            return;
        }
        deliverVideo(false);
        return;
    }
    if (m_mergeFlags->mergeResult.load(std::memory_order_relaxed) != 0 || !QFileInfo::exists(output))
        showMessage(tr("Unable to save the recording to %1.").arg(QDir::toNativeSeparators(output)));
    afterDelivery();
}

// Makes at most two attempts: the call with false tries again after 2000 ms, and that second call,
// with true, gives up with a message. Until then the progress bar stays and Record stays disabled.
void MainWindow::deliverVideo(bool lastAttempt)
{
    const QString output = recordPath(m_captureSettings->outputPath);
    if (copyReplacing(recordPath(m_captureSettings->tempVideoPath), output)) {
        afterDelivery();
        return;
    }
    if (!lastAttempt) {
        // The capture may still hold the file for a moment: one more try.
        QTimer::singleShot(2000, this, [this] { deliverVideo(true); });
        return;
    }
    showMessage(tr("Unable to save the recording to %1.").arg(QDir::toNativeSeparators(output)));
    afterDelivery();
}

void MainWindow::afterDelivery()
{
    m_ui->progressBar->hide();
    m_ui->record_toolButton->setEnabled(true);
    QObject *dialog = m_newRecord.get();
    openAfterFinish(isTicked(dialog, "desktopavi_openfolder_checkBox"), isTicked(dialog, "desktopavi_playauto_checkBox"),
                    fieldText(dialog, "desktopavi_savepath_lineEdit"));
}

// Second half of stopping a sound recording, two seconds after stopRecording. Record is enabled
// before the library's stop has run; a start made now is queued behind it.
void MainWindow::clearAudioBufferTimeoutCallback()
{
    m_ui->record_toolButton->setEnabled(true);
    QObject *dialog = m_newRecord.get();
    m_captureCalls->post(&EkCaptureLibrary::stopRecordingAudioToMp3, this,
                         [this, openFolder = isTicked(dialog, "audiomp3_openfolder_checkBox"),
                          play = isTicked(dialog, "audiomp3_playauto_checkBox"),
                          path = fieldText(dialog, "audiomp3_savepath_lineEdit")](int, qint64) {
                             openAfterFinish(openFolder, play, path);
                         });
}

void MainWindow::durationCheckTimeoutCallback()
{
    if (m_recordingState != Recording)
        return;
    ++m_elapsedSeconds;
    // The limit is tested before the hot key, so a press still waiting when the limit ends the
    // recording is dropped: stopRecording clears m_hotKeyFlag.
    if (m_durationLimit != -1 && m_elapsedSeconds > m_durationLimit) {
        stopRecording();
        bringWindowBack();
        return;
    }
    // togglePause turns Recording into Paused here and sets m_segmentStartMs to -1, so the end of
    // this method sets no further tick; the next one comes after a resume.
    if (m_hotKeyFlag) {
        togglePause();
        bringWindowBack();
        m_hotKeyFlag = false;
    }
    if (isVisible())
        m_ui->duration_label->setText(formatElapsed(m_elapsedSeconds));
    // A tick of the timer sets the next one; ticks given by hand leave the timer as it is.
    if (m_durationTimer->isActive() && m_segmentStartMs >= 0)
        scheduleTick();
}

void MainWindow::trayIconActivated(QSystemTrayIcon::ActivationReason reason)
{
    if (reason != QSystemTrayIcon::DoubleClick && reason != QSystemTrayIcon::Trigger
        && reason != QSystemTrayIcon::MiddleClick)
        return;
    togglePause();
    QTimer::singleShot(500, this, [this] {
        m_ui->duration_label->setText(formatElapsed(m_elapsedSeconds));
        showNormal();
        activateWindow();
        if (m_trayIcon) {
            m_trayIcon->hide();
            m_trayIcon->deleteLater();
            m_trayIcon = nullptr;
        }
    });
}

} // namespace Gessik
