#pragma once

#include "recorder/gessik/ekflashingframe.h"
#include "recorder/gessik/ekglobalhotkey.h"
#include "recorder/gessik/ekregionpicker.h"
#include "tools/frame/ekprograminfo.h"

#include <QPoint>
#include "widgets/ekframelesswindow.h"
#include <QSystemTrayIcon>
#include <QTranslator>

#include <atomic>
#include <functional>
#include <memory>

class QComboBox;
class QTimer;
struct EkCaptureSettingsDoc;

// Each companion keeps its classes in a namespace of its own: several of them have a `Dialog` or
// a `MainWindow`.
namespace Gessik {

class EkAnnotationDialog;
class EkCamDvPreview;
class EkCaptureCallQueue;
class EkCaptureRegionWindow;
class EkNewRecord;

namespace Ui {
class MainWindow;
}

// The recorder's one window: a small frameless, always-on-top strip with the buttons that start,
// pause and stop a recording, the running time and the bar of a desktop video's final processing.
// It owns the new-recording dialog, the annotation dialog, the flashing frame, the camera preview
// and the capture-region window, and drives the capture library through a recording.
class MainWindow : public EkFramelessWindow, public EkRegionPicker
{
    Q_OBJECT

public:
    enum RecordingState { Idle = 0, Recording = 1, Paused = 2 };
    enum TaskType { DesktopTask = 0, CameraTask = 1, SoundTask = 2, NoTask = 3 };

    // What the window does to the world beyond itself; tests put their own in.
    struct Hooks
    {
        std::function<void(QWidget *parent, const QString &text)> showMessage;
        std::function<bool(const QString &program, const QStringList &arguments, const QString &folder)> startDetached;
        std::function<void(int code)> quitProcess;
        std::function<void(const QString &path)> openLocalPath;
        std::function<void(const QUrl &url)> openUrl;
        std::function<bool()> systemTrayAvailable;
    };

    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // Where the capture library is looked up; the application folder unless set before construction.
    static void setCaptureLibraryFolder(const QString &folder);

    Hooks &hooks() { return m_hooks; }
    const EkProgramInfo &programInfo() const { return m_programInfo; }
    EkNewRecord *newRecordDialog() const { return m_newRecord.get(); }
    EkAnnotationDialog *annotationDialog() const { return m_annotationDialog.get(); }
    EkFlashingFrame *flashingFrame() { return &m_flashingFrame; }
    EkCamDvPreview *cameraPreview() const { return m_camPreview.get(); }
    EkCaptureRegionWindow *captureWindow() const { return m_captureWindow.get(); }
    EkCaptureSettingsDoc *captureSettings() const { return m_captureSettings; }
    QSystemTrayIcon *trayIcon() const { return m_trayIcon; }
    int recordingState() const { return m_recordingState; }
    int elapsedSeconds() const { return m_elapsedSeconds; }
    int durationLimit() const { return m_durationLimit; }
    bool hotKeyFlag() const { return m_hotKeyFlag; }
    QTimer *durationTimer() const { return m_durationTimer; }
    QTimer *mergeTimer() const { return m_mergeTimer; }
    QTimer *regionCheckTimer() const { return m_regionCheckTimer; }

    // The "/noaudio" start: the desktop page begins with "Record Audio" unticked.
    void uncheckRecordAudio();

    void beginRegionSelection() override;
    // Ends every capture and the process (tests put in a quit that returns).
    void stopAllAndQuit();
    void showTrayIcon();
    void togglePause();
    void stopRecording();

    // The hot key as the capture window hands it on: marks a pause for the next tick, only while
    // recording.
    void hotKeyPressed();

    // Seconds as a time of day: "00:05:01"; a day and more starts again at "00:00:00".
    static QString formatElapsed(int seconds);
    // Seconds from a duration list's text: "5 minutes" gives 300, "Unlimited" -1.
    static int durationLimitFromText(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private slots:
    void on_help_toolButton_clicked();
    void on_openfolder_toolButton_clicked();
    void on_stop_toolButton_clicked();
    void on_annotation_toolButton_clicked();
    void on_pause_toolButton_clicked();
    void on_record_toolButton_clicked();
    void loadCaptureWindowCallback();
    void makingRegionCheckingTimeoutCallback();
    void durationCheckTimeoutCallback();
    void aviMergeTimeoutCallback();
    void clearAudioBufferTimeoutCallback();
    void trayIconActivated(QSystemTrayIcon::ActivationReason reason);

private:
    // Written by the stop-and-merge thread and read by the merge timer. Shared, so that a thread
    // still running when the window goes writes into memory that is still there.
    struct MergeFlags
    {
        std::atomic<bool> stopFinished{false};
        std::atomic<bool> mergeSkipped{false};
        std::atomic<int> mergeResult{0};
    };

    void setRecordingState(int state);
    // The running time counts what the capture records: from the moment a start or resume reports
    // its capture running to the pause or stop, as the library cuts its files.
    void askCapture(std::function<int()> call);
    void captureRuns(int request, int result, qint64 returnedAtMs);
    void stopCounting();
    qint64 countedMs() const;
    // The next tick falls when the count reaches the next whole second.
    void scheduleTick();
    void hideToTray(bool withHint);
    void bringWindowBack();
    void restoreOpacity();
    bool isRegionCapture() const;
    void startDesktopRecording();
    bool startCameraRecording();
    void startSoundRecording();
    void finishDesktopDelivery();
    void deliverVideo(bool lastAttempt);
    void afterDelivery();
    void openAfterFinish(bool openFolder, bool play, const QString &path);
    void showMessage(const QString &text);
    QString mediaFolder() const;

    EkProgramInfo m_programInfo;
    std::unique_ptr<EkNewRecord> m_newRecord;
    QTranslator m_translator;
    std::unique_ptr<EkAnnotationDialog> m_annotationDialog;
    EkFlashingFrame m_flashingFrame;
    std::unique_ptr<EkCamDvPreview> m_camPreview;
    QSystemTrayIcon *m_trayIcon = nullptr;
    QTimer *m_regionCheckTimer = nullptr;
    QTimer *m_durationTimer = nullptr;
    QTimer *m_mergeTimer = nullptr;
    int m_elapsedSeconds = 0;
    int m_durationLimit = -1;
    bool m_annotationListLoaded = false;

    std::unique_ptr<Ui::MainWindow> m_ui;
    EkCaptureSettingsDoc *m_captureSettings = nullptr;
    std::unique_ptr<EkCaptureRegionWindow> m_captureWindow;
    EkGlobalHotKey m_hotKey;
    int m_recordingState = Idle;
    bool m_hotKeyFlag = false;
    std::shared_ptr<MergeFlags> m_mergeFlags;
    std::unique_ptr<EkCaptureCallQueue> m_captureCalls;
    qint64 m_countedMs = 0;
    qint64 m_segmentStartMs = -1; // -1 while the capture is not counted
    int m_captureRequest = 0;      // tells a late answer from the one the window waits for
    Hooks m_hooks;
};

} // namespace Gessik
