/*
 * Runs the dialog that sets up a recording, with one stacked page for each task type.
 * prepareAndRun fills the current page through preparePage and then blocks in exec() until a
 * button, Esc or the window's close button hides the dialog. Changing the task type switches the
 * page and fills it again. OK passes a desktop task's choices to the settings writer and sets the
 * recording volume, and the result is left in the cancelled and taskType fields. Output folders
 * are kept in QSettings, one for each task type.
 */
#include "recorder/gessik/eknewrecord.h"

#include "core/base/ekutilities.h"
#include "recorder/ekcapturesettingswriter.h"
#include "recorder/gessik/ekcapturedevices.h"
#include "recorder/gessik/ekrecorderglobals.h"
#include "recorder/gessik/ekregionpicker.h"
#include "tools/frame/ekcompanionmessage.h"
#include "tools/frame/ekprograminfo.h"
#include "ui_eknewrecord.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleFactory>

namespace Gessik {

namespace {

// Each task type has its own settings group with the same folder key inside, so the three output
// folders are remembered independently.
const QString kDesktopGroup = QStringLiteral("DesktopCapture");
const QString kCameraGroup = QStringLiteral("CameraCapture");
const QString kSoundGroup = QStringLiteral("AudioCapture");
const QString kFolderKey = QStringLiteral("DownloadedTo");

// The desktop and sound pages want what the desktop plays; the camera page wants a microphone.
const QStringList kPlaybackWords{QStringLiteral("out"), QStringLiteral("mix")};
const QStringList kMicrophoneWords{QStringLiteral("mic")};

// On a filled list this sends currentIndexChanged twice, with -1 from clear() and with 0 once
// items are added. Callers block the signals where a connected slot must not run. With no items
// the index stays at -1.
void refill(QComboBox *list, const QStringList &items)
{
    list->clear();
    list->addItems(items);
}

} // namespace

EkNewRecord::EkNewRecord(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::EkNewRecord)
    , m_devices(EkCaptureDevices::captureLibrary())
    , m_showMessage([](QWidget *owner, const QString &text) { showCompanionMessage(owner, text, 1); })
{
    ui->setupUi(this);
    {
        // The form selects the first item of each list before anything is connected to them.
        const QSignalBlocker blocker(ui->desktopavi_capturearea_comboBox);
        // setupUi has already connected the on_... slots by name, so without the blocker this
        // filling would run the capture-area slot.
        fillFixedLists();
    }
    // Each list its own style object: the look stays the same whatever the desktop's style.
    const QList<QComboBox *> lists = findChildren<QComboBox *>();
    for (QComboBox *list : lists) {
        if (QStyle *style = QStyleFactory::create(QStringLiteral("Fusion"))) {
            // setStyle does not take ownership, so the list becomes the parent of its style and
            // deletes it along with itself.
            style->setParent(list);
            list->setStyle(style);
        }
    }
    // The signal carries only a number, so the lambda looks up the text. For -1, sent when a list
    // is cleared, itemText gives an empty string, which the slot ignores.
    connect(ui->desktopavi_audioinput_comboBox, &QComboBox::currentIndexChanged, this, [this](int index) {
        on_desktopavi_audioinput_comboBox_currentIndexChanged(ui->desktopavi_audioinput_comboBox->itemText(index));
    });
    connect(ui->camdv_audioinput_comboBox, &QComboBox::currentIndexChanged, this, [this](int index) {
        on_camdv_audioinput_comboBox_currentIndexChanged(ui->camdv_audioinput_comboBox->itemText(index));
    });
    connect(ui->audiomp3_audioinput_comboBox, &QComboBox::currentIndexChanged, this, [this](int index) {
        on_audiomp3_audioinput_comboBox_currentIndexChanged(ui->audiomp3_audioinput_comboBox->itemText(index));
    });
    setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowCloseButtonHint);
}

EkNewRecord::~EkNewRecord()
{
    delete ui;
}

void EkNewRecord::setCaptureDevices(EkCaptureDevices *devices)
{
    // The dialog does not delete the devices object, so it has to outlive its use here. Null goes
    // back to the capture library.
    m_devices = devices ? devices : EkCaptureDevices::captureLibrary();
}

void EkNewRecord::setMessageFunction(MessageFunction showMessage)
{
    m_showMessage = std::move(showMessage);
}

void EkNewRecord::showMessage(const QString &text)
{
    // An empty function is allowed and drops the message.
    if (m_showMessage)
        m_showMessage(this, text);
}

void EkNewRecord::prepareAndRun()
{
    // Without a sound device the dialog never opens, and the run counts as cancelled.
    if (!preparePage()) {
        cancelled = 1;
        return;
    }
    // The result of exec() is not used: OK, Cancel, Esc and closing each set cancelled before they
    // hide the dialog, and hiding it ends this call.
    exec();
}

bool EkNewRecord::preparePage()
{
    const QStringList devices = m_devices->audioInputDeviceNames();
    if (devices.isEmpty()) {
        showMessage(tr("No audio device detected. Please check your audio configuration."));
        return false;
    }
    // Only the first device's lines are asked for, because refilling the device list selects its
    // first entry. The lines of another device are fetched when the user picks it.
    const QStringList lines = m_devices->audioInputLineNames(devices.first());
    switch (ui->recordtype_stackedWidget->currentIndex()) {
    case DesktopVideo:
        prepareDesktopPage(devices, lines);
        break;
    case CameraVideo:
        prepareCameraPage(devices, lines);
        break;
    case Sound:
        prepareSoundPage(devices, lines);
        break;
    default:
        break;
    }
    return true;
}

// Selects the first line whose name contains one of the words, ignoring case. For "Microphone",
// "Line Out", "Stereo Mix" and the words "out" and "mix", the result is index 1. If nothing
// matches, the first line stays selected, as refill left it.
void EkNewRecord::fillLines(QComboBox *list, const QStringList &names, const QStringList &words)
{
    refill(list, names);
    // Every word is tried on a line before the next line is looked at.
    for (int i = 0; i < names.size(); ++i) {
        for (const QString &word : words) {
            if (names.at(i).contains(word, Qt::CaseInsensitive)) {
                list->setCurrentIndex(i);
                return;
            }
        }
    }
}

// outputFolder and chooseSavePath both open the store under this name and application(), so a
// folder saved by one is found by the other.
QString EkNewRecord::organization() const
{
    return programInfo ? programInfo->organizationName : QStringLiteral("Dorvu");
}

QString EkNewRecord::application() const
{
    return programInfo ? programInfo->shortName : QStringLiteral("gessik");
}

QString EkNewRecord::outputFolder(const QString &group) const
{
    QSettings settings(organization(), application());
    settings.beginGroup(group);
    // The key is there once chooseSavePath has stored a folder for this group; until then the
    // default media folder is proposed.
    const QString folder = settings.contains(kFolderKey)
                               ? settings.value(kFolderKey).toString()
                               : EkUtilities::productDocumentsDir() + QStringLiteral("/media");
    settings.endGroup();
    // A folder that cannot be made leaves the proposal as it is; the user sees where it points.
    if (!QFileInfo::exists(folder))
        QDir().mkpath(folder);
    return folder;
}

QString EkNewRecord::proposedFile(const QString &group, const QString &extension) const
{
    QString folder = outputFolder(group);
    // Both separators are checked because chooseSavePath stores the folder in native form, and a
    // root folder already ends with one. "/home/u/clips" gets a slash before the time stamp, "/"
    // does not.
    if (!folder.endsWith(QLatin1Char('/')) && !folder.endsWith(QDir::separator()))
        folder += QLatin1Char('/');
    const QString stamp = EkCaptureSettingsWriter::timeStamp(QDateTime::currentDateTime());
    return QDir::toNativeSeparators(folder + stamp + extension);
}

void EkNewRecord::prepareDesktopPage(const QStringList &devices, const QStringList &lines)
{
    const QString file = proposedFile(kDesktopGroup, QStringLiteral(".avi"));
    {
        // The page fills the line list itself, from the lines already asked for.
        const QSignalBlocker blocker(ui->desktopavi_audioinput_comboBox);
        refill(ui->desktopavi_audioinput_comboBox, devices);
    }
    fillLines(ui->desktopavi_audioinputline_comboBox, lines, kPlaybackWords);
    ui->desktopavi_savepath_lineEdit->setText(file);
    ui->desktopavi_capturearea_comboBox->setCurrentIndex(0);
    // Setting index 0 above runs the capture-area slot only if the index really changes. When the
    // list already stood at 0 no signal comes, so the button and the size text are set here as
    // well.
    ui->desktopavi_capturearea_toolButton->setEnabled(false);
    showScreenSize();
    ui->record_ok_pushButton->setEnabled(true);
}

void EkNewRecord::prepareCameraPage(const QStringList &devices, const QStringList &lines)
{
    // The file extension follows the camera recording type set in the devices object: 0 gives
    // .wmv, anything else .avi.
    const QString extension = m_devices->camDvRecordingType() == 0 ? QStringLiteral(".wmv") : QStringLiteral(".avi");
    const QString file = proposedFile(kCameraGroup, extension);
    const QStringList cameras = m_devices->videoInputDeviceNames();
    refill(ui->camdv_videoinput_comboBox, cameras);
    {
        const QSignalBlocker blocker(ui->camdv_audioinput_comboBox);
        refill(ui->camdv_audioinput_comboBox, devices);
    }
    fillLines(ui->camdv_audioinputline_comboBox, lines, kMicrophoneWords);
    ui->camdv_savepath_lineEdit->setText(file);
    const bool haveCamera = !cameras.isEmpty();
    ui->camdv_stackedPage->setEnabled(haveCamera);
    // The OK button is shared by the pages, so each prepare method has to set it. Disabled here
    // for want of a camera, it is enabled again when the desktop or sound page is prepared.
    ui->record_ok_pushButton->setEnabled(haveCamera);
    // Shown last, when the page is already filled. preparePage still returns true, so the dialog
    // opens with OK disabled and another task type can be chosen.
    if (!haveCamera)
        showMessage(tr("No video capture device detected. Please check your video camera configuration."));
}

void EkNewRecord::prepareSoundPage(const QStringList &devices, const QStringList &lines)
{
    const QString file = proposedFile(kSoundGroup, QStringLiteral(".mp3"));
    {
        const QSignalBlocker blocker(ui->audiomp3_audioinput_comboBox);
        refill(ui->audiomp3_audioinput_comboBox, devices);
    }
    fillLines(ui->audiomp3_audioinputline_comboBox, lines, kPlaybackWords);
    ui->audiomp3_savepath_lineEdit->setText(file);
    ui->record_ok_pushButton->setEnabled(true);
}

void EkNewRecord::on_desktopavi_audioinput_comboBox_currentIndexChanged(const QString &device)
{
    // An empty name comes from a cleared list; the line list then keeps its entries.
    if (device.trimmed().isEmpty())
        return;
    fillLines(ui->desktopavi_audioinputline_comboBox, m_devices->audioInputLineNames(device), kPlaybackWords);
}

void EkNewRecord::on_camdv_audioinput_comboBox_currentIndexChanged(const QString &device)
{
    if (device.trimmed().isEmpty())
        return;
    fillLines(ui->camdv_audioinputline_comboBox, m_devices->audioInputLineNames(device), kMicrophoneWords);
}

void EkNewRecord::on_audiomp3_audioinput_comboBox_currentIndexChanged(const QString &device)
{
    if (device.trimmed().isEmpty())
        return;
    fillLines(ui->audiomp3_audioinputline_comboBox, m_devices->audioInputLineNames(device), kPlaybackWords);
}

void EkNewRecord::on_tasktype_comboBox_currentIndexChanged(int index)
{
    if (index < 0)
        return;
    // The same number selects the list entry, the stack page and the TaskType value, so all three
    // must keep the same order. This call must come before preparePage, which chooses what to fill
    // by the current page.
    ui->recordtype_stackedWidget->setCurrentIndex(index);
    // Without a sound device the page keeps what it showed; the message says why.
    preparePage();
}

void EkNewRecord::showScreenSize()
{
    QSize size = EkRecorderGlobals::screenSize();
    // A default QSize is -1 by -1 and so invalid; then the primary screen's size is used, or "0x0"
    // if there is no screen. acceptDesktopTask falls back the same way, so the size shown and the
    // size passed on follow one rule.
    if (!size.isValid()) {
        const QScreen *screen = QGuiApplication::primaryScreen();
        size = screen ? screen->size() : QSize(0, 0);
    }
    ui->desktopavi_capturearea_lineEdit->setText(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()));
}

void EkNewRecord::beginRegionSelection()
{
    // Without a main window set, the request is dropped.
    if (mainWindow)
        mainWindow->beginRegionSelection();
}

void EkNewRecord::on_desktopavi_capturearea_comboBox_currentIndexChanged(int index)
{
    // The -1 sent when fillFixedLists clears the list after a language change matches neither
    // branch. The 0 that follows puts the page back to the full desktop.
    if (index == 0) {
        ui->desktopavi_capturearea_toolButton->setEnabled(false);
        showScreenSize();
    } else if (index == 1) {
        beginRegionSelection();
        ui->desktopavi_capturearea_toolButton->setEnabled(true);
    }
}

void EkNewRecord::on_desktopavi_capturearea_toolButton_clicked()
{
    // Choosing "Desktop Region" again sends no index change, so this button is the way to pick a
    // new region while that entry is selected.
    beginRegionSelection();
}

void EkNewRecord::chooseSavePath(QLineEdit *field, const QString &group, const QString &filter)
{
    // The file dialog opens in the folder of the path now in the field.
    const QString start = QFileInfo(QDir::fromNativeSeparators(field->text())).absolutePath();
    const QString chosen = QFileDialog::getSaveFileName(this, tr("Save as"), start, filter);
    // A cancelled file dialog gives an empty string; the field and the stored folder then stay as
    // they were.
    if (chosen.isEmpty())
        return;
    field->setText(QDir::toNativeSeparators(chosen));
    QSettings settings(organization(), application());
    settings.beginGroup(group);
    // Only the folder is stored, so choosing /home/u/clips/a.avi makes /home/u/clips the next
    // proposal for this group. The file name is made anew from the time each time a page is
    // prepared.
    settings.setValue(kFolderKey, QDir::toNativeSeparators(QFileInfo(chosen).absolutePath()));
    settings.endGroup();
}

void EkNewRecord::on_desktopavi_savepath_toolButton_clicked()
{
    chooseSavePath(ui->desktopavi_savepath_lineEdit, kDesktopGroup, tr("AVI (*.avi);;All Files (*)"));
}

void EkNewRecord::on_camdv_savepath_toolButton_clicked()
{
    chooseSavePath(ui->camdv_savepath_lineEdit, kCameraGroup, tr("Media (*.wmv *.avi);;All Files (*)"));
}

void EkNewRecord::on_audiomp3_savepath_toolButton_clicked()
{
    chooseSavePath(ui->audiomp3_savepath_lineEdit, kSoundGroup, tr("MP3 (*.mp3);;All Files (*)"));
}

void EkNewRecord::on_desktopavi_recordvolume_horizontalSlider_valueChanged(int value)
{
    // The label is for display only; at OK the value is read from the slider. The same holds for
    // the other slider slots.
    ui->desktopavi_recordvolume_label->setText(QString::number(value));
}

void EkNewRecord::on_camdv_recordvolume_horizontalSlider_valueChanged(int value)
{
    ui->camdv_recordvolume_label->setText(QString::number(value));
}

void EkNewRecord::on_audiomp3_recordvolume_horizontalSlider_valueChanged(int value)
{
    ui->audiomp3_recordvolume_label->setText(QString::number(value));
}

void EkNewRecord::on_desktopavi_compressquality_horizontalSlider_valueChanged(int value)
{
    ui->desktopavi_compressquality_label->setText(QString::number(value));
}

// Collects the desktop page into one record and hands it to the settings writer. On false the
// caller returns before hiding the dialog, so the user can correct the path and press OK again.
bool EkNewRecord::acceptDesktopTask()
{
    const QString temporary = EkCaptureSettingsWriter::temporaryFolder();
    EkCaptureSettingsWriter::prepareTemporaryFolder(temporary);

    EkDesktopCaptureChoices choices;
    // The texts go on as the lists show them, without being parsed here.
    choices.frameRateText = ui->desktopavi_fps_comboBox->currentText();
    choices.qualitySlider = ui->desktopavi_compressquality_horizontalSlider->value();
    choices.captureLayer = ui->desktopavi_capturelayer_checkBox->isChecked();
    choices.captureCursor = ui->desktopavi_capturecursor_checkBox->isChecked();
    choices.recordAudio = ui->desktopavi_recordaudio_checkBox->isChecked();
    choices.audioDelaySeconds = ui->desktopavi_delayaudio_doubleSpinBox->value();
    choices.sampleRateText = ui->desktopavi_freq_comboBox->currentText();
    choices.bitsPerSampleText = ui->desktopavi_bitspersample_comboBox->currentText();
    choices.channelsText = ui->desktopavi_channels_comboBox->currentText();
    choices.syncIntervalText = ui->desktopavi_syncinterval_comboBox->currentText();
    choices.captureAreaIndex = ui->desktopavi_capturearea_comboBox->currentIndex();
    // The region is copied even when the full desktop is chosen; captureAreaIndex, passed along
    // with it, tells the two cases apart.
    const EkRecorderGlobals::Region region = EkRecorderGlobals::selectedRegion();
    choices.selectedLeft = region.left;
    choices.selectedTop = region.top;
    choices.selectedRight = region.right;
    choices.selectedBottom = region.bottom;
    choices.screenSize = EkRecorderGlobals::screenSize();
    if (!choices.screenSize.isValid()) {
        const QScreen *screen = QGuiApplication::primaryScreen();
        choices.screenSize = screen ? screen->size() : QSize(0, 0);
    }
    choices.temporaryFolder = temporary;
    choices.acceptedAt = QDateTime::currentDateTime();
    choices.outputPath = ui->desktopavi_savepath_lineEdit->text();

    // A path that does not fit the record would send the recording somewhere else.
    if (!EkCaptureSettingsWriter::acceptTask(DesktopVideo, choices, captureSettings)) {
        showMessage(tr("The save path is too long. Please choose a shorter one."));
        return false;
    }
    // Done only after the task is accepted, so a refused path leaves the device's volume alone.
    // With sound recording switched off it is not touched either.
    if (choices.recordAudio) {
        m_devices->setAudioRecordingVolume(ui->desktopavi_audioinput_comboBox->currentText(),
                                           ui->desktopavi_audioinputline_comboBox->currentText(),
                                           ui->desktopavi_recordvolume_horizontalSlider->value());
    }
    return true;
}

void EkNewRecord::on_record_ok_pushButton_clicked()
{
    const int chosen = ui->tasktype_comboBox->currentIndex();
    switch (chosen) {
    case DesktopVideo:
        if (!acceptDesktopTask())
            return;
        break;
    case CameraVideo:
        // For camera and sound tasks only the volume is applied here; captureSettings is not
        // written.
        m_devices->setAudioRecordingVolume(ui->camdv_audioinput_comboBox->currentText(),
                                           ui->camdv_audioinputline_comboBox->currentText(),
                                           ui->camdv_recordvolume_horizontalSlider->value());
        break;
    case Sound:
        m_devices->setAudioRecordingVolume(ui->audiomp3_audioinput_comboBox->currentText(),
                                           ui->audiomp3_audioinputline_comboBox->currentText(),
                                           ui->audiomp3_recordvolume_horizontalSlider->value());
        break;
    default:
        break;
    }
    // Set only on this path: a cancelled run keeps the taskType of an earlier one, so read
    // cancelled first.
    taskType = chosen;
    cancelled = 0;
    hide();
}

void EkNewRecord::on_record_cancel_pushButton_clicked()
{
    cancelled = 1;
    hide();
}

void EkNewRecord::reject()
{
    // Esc arrives here through QDialog. Going through the Cancel slot sets cancelled, which
    // QDialog::reject would not do.
    on_record_cancel_pushButton_clicked();
}

void EkNewRecord::closeEvent(QCloseEvent *event)
{
    cancelled = 1;
    hide();
    // The dialog is already hidden, which ends exec(). Ignoring the event stops Qt from closing it
    // further, so the same object can run again.
    event->ignore();
}

// The first entry of each list is its default, because refill leaves index 0 selected. That is why
// the lists are not sorted: 60 minutes, 25 frames and 44100 come first. Moving an entry to the
// front changes the default.
void EkNewRecord::fillFixedLists()
{
    const QStringList durations{tr("60 minutes"),  tr("5 minutes"),   tr("10 minutes"),  tr("30 minutes"),
                                tr("100 minutes"), tr("120 minutes"), tr("240 minutes"), tr("400 minutes"),
                                tr("600 minutes"), tr("Unlimited")};
    // Plain literals, not tr(): the desktop page's choice is passed to the settings writer as
    // text, so it must not change with the language.
    const QStringList frequencies{QStringLiteral("44100"), QStringLiteral("8000"),  QStringLiteral("11025"),
                                  QStringLiteral("16000"), QStringLiteral("22050"), QStringLiteral("32000"),
                                  QStringLiteral("48000")};
    refill(ui->desktopavi_duration_comboBox, durations);
    refill(ui->camdv_duration_comboBox, durations);
    refill(ui->audiomp3_duration_comboBox, durations);
    refill(ui->desktopavi_fps_comboBox,
           QStringLiteral("25 1 2 5 8 10 12 15 18 20 22 24 27 29 30 32 36").split(QLatin1Char(' ')));
    refill(ui->desktopavi_syncinterval_comboBox,
           QStringLiteral("0.1 0.005 0.01 0.02 0.04 0.05 0.08 0.2 0.4 0.5 0.7 0.8 1 1.5 2 3 4 5 8 10")
               .split(QLatin1Char(' ')));
    refill(ui->desktopavi_freq_comboBox, frequencies);
    refill(ui->audiomp3_freq_comboBox, frequencies);
    refill(ui->desktopavi_bitspersample_comboBox, QStringLiteral("16 8 24 32").split(QLatin1Char(' ')));
    refill(ui->desktopavi_channels_comboBox, QStringLiteral("2 1").split(QLatin1Char(' ')));
    refill(ui->audiomp3_encodingrate_comboBox, QStringLiteral("128 32 48 64 96 192 256 320").split(QLatin1Char(' ')));
    // The order matters: the capture-area slot takes 0 as the full desktop and 1 as a region, and
    // the index itself goes into the desktop choices.
    refill(ui->desktopavi_capturearea_comboBox, {tr("Full Desktop"), tr("Desktop Region")});
}

void EkNewRecord::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    ui->retranslateUi(this);
    // uic 6 translates a list's items in place and keeps the choice; these lists start over.
    fillFixedLists();
    // The form's own texts of the value labels come back with the rest of the form; they hold
    // numbers, not words, so the form keeps them out of the translations.
    ui->desktopavi_compressquality_label->setText(QStringLiteral("80"));
    ui->desktopavi_recordvolume_label->setText(QStringLiteral("100"));
    ui->camdv_recordvolume_label->setText(QStringLiteral("100"));
    ui->audiomp3_recordvolume_label->setText(QStringLiteral("100"));
}

} // namespace Gessik
