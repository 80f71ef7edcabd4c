#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

#include <functional>

class QComboBox;
class QLineEdit;
struct EkCaptureSettingsDoc;
struct EkProgramInfo;

namespace Gessik {

class EkCaptureDevices;
class EkRegionPicker;

namespace Ui {
class EkNewRecord;
}

// The modal dialog in which the user sets up one recording: desktop video, camera video or sound.
// Each run fills the shown page with the devices the capture library reports, the last output
// folder and a new time-stamped file name; OK records the task type, fills the capture-settings
// record for a desktop task and sets the chosen line's recording volume. The recorder window owns
// one for the life of the process and reads the chosen settings from its form afterwards.
class EkNewRecord : public QDialog
{
    Q_OBJECT

public:
    enum TaskType { DesktopVideo = 0, CameraVideo = 1, Sound = 2, NoTask = 3 };
    using MessageFunction = std::function<void(QWidget *parent, const QString &text)>;

    explicit EkNewRecord(QWidget *parent = nullptr);
    ~EkNewRecord() override;

    // Runs the dialog once; returns when it is hidden. Then `cancelled` says whether OK ended it.
    void prepareAndRun();

    Ui::EkNewRecord *form() const { return ui; }

    // 1 when the last run ended without OK.
    int cancelled = 0;
    // The task type chosen at the last OK; NoTask before the first and after a recording ended.
    int taskType = NoTask;
    // Filled at OK for a desktop task; set by the recorder window before each run.
    EkCaptureSettingsDoc *captureSettings = nullptr;
    EkRegionPicker *mainWindow = nullptr;
    // Names the settings store; the recorder's own when unset.
    const EkProgramInfo *programInfo = nullptr;

    // The program leaves both as they are; tests put in devices and a message recorder.
    void setCaptureDevices(EkCaptureDevices *devices);
    void setMessageFunction(MessageFunction showMessage);

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void reject() override;

private slots:
    void on_desktopavi_capturearea_toolButton_clicked();
    void on_desktopavi_capturearea_comboBox_currentIndexChanged(int index);
    void on_audiomp3_savepath_toolButton_clicked();
    void on_camdv_savepath_toolButton_clicked();
    void on_audiomp3_recordvolume_horizontalSlider_valueChanged(int value);
    void on_camdv_recordvolume_horizontalSlider_valueChanged(int value);
    void on_tasktype_comboBox_currentIndexChanged(int index);
    void on_desktopavi_recordvolume_horizontalSlider_valueChanged(int value);
    void on_desktopavi_savepath_toolButton_clicked();
    void on_desktopavi_compressquality_horizontalSlider_valueChanged(int value);
    void on_record_ok_pushButton_clicked();
    void on_record_cancel_pushButton_clicked();

private:
    // Qt 6 has no text overload of currentIndexChanged: these are connected by hand.
    void on_audiomp3_audioinput_comboBox_currentIndexChanged(const QString &device);
    void on_camdv_audioinput_comboBox_currentIndexChanged(const QString &device);
    void on_desktopavi_audioinput_comboBox_currentIndexChanged(const QString &device);

    // Opening steps 1 to 4 for the page the stack shows; false when no sound device was found.
    bool preparePage();
    void prepareDesktopPage(const QStringList &devices, const QStringList &lines);
    void prepareCameraPage(const QStringList &devices, const QStringList &lines);
    void prepareSoundPage(const QStringList &devices, const QStringList &lines);
    void fillLines(QComboBox *lines, const QStringList &names, const QStringList &words);
    void fillFixedLists();
    void showScreenSize();
    void beginRegionSelection();
    void chooseSavePath(QLineEdit *field, const QString &group, const QString &filter);
    void showMessage(const QString &text);

    QString outputFolder(const QString &group) const;
    QString proposedFile(const QString &group, const QString &extension) const;
    QString organization() const;
    QString application() const;
    bool acceptDesktopTask();

    Ui::EkNewRecord *ui;
    EkCaptureDevices *m_devices;
    MessageFunction m_showMessage;
};

} // namespace Gessik
