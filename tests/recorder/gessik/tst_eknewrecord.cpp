/*
 * Runs the dialog for a new recording task against simulated devices and checks what it leaves
 * behind: its cancelled flag and task type, the capture settings record, the volume calls, the
 * stored folders and the messages. The dialog blocks while it runs, so a helper queues the test's
 * action into that run and a watchdog ends it if the action does not. The task type list picks one
 * of three pages, desktop, camera or sound, and a page is refreshed when it is chosen or when a
 * run starts. Only OK gives out a task, while every other end tested leaves the run cancelled. The
 * dialog holds plain pointers to the fakes, the record and the identity, so it is destroyed first.
 */
#include "tests/support/dorvutest.h"
#include "tests/support/infodialoganswerer.h"
#include "tests/support/showntexts.h"
#include "tests/support/testutil.h"
#include "tests/support/textfit.h"
#include "tests/widgets/prefixtranslator.h"

#include "core/base/ekutilities.h"
#include "recorder/ekcapturelibrary.h"
#include "recorder/ekcapturesettingsdoc.h"
#include "recorder/ekcapturesettingswriter.h"
#include "recorder/gessik/ekcapturedevices.h"
#include "recorder/gessik/eknewrecord.h"
#include "recorder/gessik/ekrecorderglobals.h"
#include "recorder/gessik/ekregionpicker.h"
#include "tools/frame/ekprograminfo.h"
#include "ui_eknewrecord.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>

#include <cstring>
#include <functional>
#include <memory>

using Gessik::EkCaptureDevices;
using Gessik::EkNewRecord;
using Gessik::EkRegionPicker;
namespace EkRecorderGlobals = Gessik::EkRecorderGlobals;

namespace {

// Devices as the test sets them; every volume call is kept.
class FakeDevices : public EkCaptureDevices
{
public:
    QStringList devices{QStringLiteral("PulseAudio"), QStringLiteral("ALSA")};
    // Each device has one line suited to recording playback and one suited to a microphone, and
    // neither comes first on ALSA. A choice that simply took the first line would therefore be
    // noticed.
    QMap<QString, QStringList> lines{
        {QStringLiteral("PulseAudio"), {QStringLiteral("Microphone"), QStringLiteral("Line In"), QStringLiteral("Stereo Mix")}},
        {QStringLiteral("ALSA"), {QStringLiteral("default"), QStringLiteral("Mic Boost"), QStringLiteral("Mixer Out")}}};
    QStringList cameras{QStringLiteral("Test Camera (/dev/video0)")};
    int cameraType = 1;
    QStringList volumeCalls;

    QStringList audioInputDeviceNames() override { return devices; }
    // A device that is not in the map gives an empty list, which is how a test plays a device
    // without lines.
    QStringList audioInputLineNames(const QString &device) override { return lines.value(device); }
    QStringList videoInputDeviceNames() override { return cameras; }
    int camDvRecordingType() override { return cameraType; }
    void setAudioRecordingVolume(const QString &device, const QString &line, int volume) override
    {
        // One string per call, such as "PulseAudio|Stereo Mix|37", so device, line, volume and the
        // number of calls are checked in one comparison.
        volumeCalls << QStringLiteral("%1|%2|%3").arg(device, line).arg(volume);
    }
};

// Only counts requests. The stored region does not change when the dialog asks for a selection, so
// a test sets it beforehand.
class CountingPicker : public EkRegionPicker
{
public:
    int calls = 0;
    void beginRegionSelection() override { ++calls; }
};

QStringList itemsOf(const QComboBox *list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->itemText(i);
    return items;
}

QString fromUnits(const char16_t *units)
{
    // Reads up to the terminating zero, so the array in the record must be terminated.
    return QString::fromUtf16(units);
}

} // namespace

class TestEkNewRecord : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void freshFormHoldsTheDefaults();
    void noAudioDeviceShowsOnlyTheMessage();
    void lineChoice_data();
    void lineChoice();
    void deviceChangeRefillsTheLines();
    void okOnEachPage_data();
    void okOnEachPage();
    void desktopOkFillsTheRecord();
    void otherEndsLeaveTheRunCancelled_data();
    void otherEndsLeaveTheRunCancelled();
    void cameraFileType_data();
    void cameraFileType();
    void noCameraDisablesThePage();
    void realMessageKeepsTheRun();
    void outputFolderFromTheSettings();
    void taskTypeChangeRefreshesThePage();
    void regionChoiceAsksTheWindow();
    void savePathButtonStoresTheFolder();
    void retranslationResetsTheFixedLists();
    void asksTheCaptureLibrary();
    void textsFit_data();
    void textsFit();
    void textsInEveryLanguage_data();
    void textsInEveryLanguage();

private:
    // Runs the dialog; `act` gets control inside the run. A watchdog ends a run the action did not
    // end, so a fault fails the test instead of hanging it. False when the run had to be ended.
    bool run(const std::function<void()> &act);

    // The fakes and the record below are used by the dialog through plain pointers. cleanup()
    // resets the dialog while they still exist, and init() replaces them only after that.
    std::unique_ptr<EkNewRecord> m_dialog;
    std::unique_ptr<FakeDevices> m_devices;
    std::unique_ptr<EkCaptureSettingsDoc> m_record;
    CountingPicker m_picker;
    EkProgramInfo m_identity;
    QStringList m_messages;
};

void TestEkNewRecord::init()
{
    QSettings(QStringLiteral("Dorvu"), QStringLiteral("gessik")).clear();
    m_identity.organizationName = QStringLiteral("Dorvu");
    m_identity.shortName = QStringLiteral("gessik");
    m_devices = std::make_unique<FakeDevices>();
    m_record = std::make_unique<EkCaptureSettingsDoc>();
    m_messages.clear();
    m_picker.calls = 0;
    // Fixes the screen at 1280 by 1024 whatever the real one is, before the dialog is built. The
    // expected full desktop texts and sizes rest on this.
    EkRecorderGlobals::setScreenSize(QSize(1280, 1024));
    EkRecorderGlobals::setSelectedRegion({});
    m_dialog = std::make_unique<EkNewRecord>();
    m_dialog->setCaptureDevices(m_devices.get());
    // Replaces the message box with a list, so that a message does not stop the test. It also
    // checks that the dialog names itself as the parent.
    m_dialog->setMessageFunction([this](QWidget *parent, const QString &text) {
        QCOMPARE(parent, m_dialog.get());
        m_messages << text;
    });
    // The four links that a run needs, devices included, are made before the first run. The record
    // is filled in place by a desktop OK.
    m_dialog->captureSettings = m_record.get();
    m_dialog->mainWindow = &m_picker;
    m_dialog->programInfo = &m_identity;
}

void TestEkNewRecord::cleanup()
{
    m_dialog.reset();
}

// prepareAndRun() returns only when the dialog has ended, so the action is queued beforehand and
// carried out by the dialog's own event loop. The return value tells only whether the watchdog
// stayed quiet. It does not say whether the action ran.
bool TestEkNewRecord::run(const std::function<void()> &act)
{
    bool ended = true;
    QTimer::singleShot(0, m_dialog.get(), [&] {
        // When the dialog was never shown, the action is skipped. A test that expects no window
        // can use this to prove it.
        if (m_dialog->isVisible())
            act();
    });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    watchdog.callOnTimeout([&] {
        ended = false;
        // Hiding the dialog ends its run, which is also how many of the actions here leave it.
        m_dialog->hide();
    });
    watchdog.start(20000);
    m_dialog->prepareAndRun();
    return ended;
}

void TestEkNewRecord::freshFormHoldsTheDefaults()
{
    Gessik::Ui::EkNewRecord *f = m_dialog->form();
    QCOMPARE(m_dialog->cancelled, 0);
    // The pages are numbered 0 to 2, so 3 matches none of them and stands until the first OK.
    QCOMPARE(m_dialog->taskType, 3);
    QCOMPARE(m_dialog->windowTitle(), QStringLiteral("New Recording Task"));
    const Qt::WindowFlags flags = m_dialog->windowFlags();
    QVERIFY(flags & Qt::WindowStaysOnTopHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Dialog);

    QCOMPARE(f->recordtype_stackedWidget->currentIndex(), 0);
    QCOMPARE(f->tabWidget->currentIndex(), 0);
    QCOMPARE(f->tabWidget_2->currentIndex(), 0);
    QCOMPARE(f->tabWidget_3->currentIndex(), 0);
    QCOMPARE(itemsOf(f->tasktype_comboBox),
             (QStringList{"Desktop Video", "Camera Video", "Desktop/Microphone Sound"}));
    // The default of 60 minutes is set by choosing an entry, not by putting it first, so the text
    // is compared here and not the index.
    for (QComboBox *duration : {f->desktopavi_duration_comboBox, f->camdv_duration_comboBox, f->audiomp3_duration_comboBox}) {
        QCOMPARE(duration->count(), 10);
        QCOMPARE(duration->currentText(), QStringLiteral("60 minutes"));
        QCOMPARE(duration->itemText(9), QStringLiteral("Unlimited"));
    }
    // These lists put the default first and the other values in rising order after it, such as 25
    // and then 1, 2, 5. Index 0 is therefore the default, and going back to the default means
    // going back to index 0.
    QCOMPARE(itemsOf(f->desktopavi_fps_comboBox).join(' '), QStringLiteral("25 1 2 5 8 10 12 15 18 20 22 24 27 29 30 32 36"));
    QCOMPARE(itemsOf(f->desktopavi_syncinterval_comboBox).join(' '),
             QStringLiteral("0.1 0.005 0.01 0.02 0.04 0.05 0.08 0.2 0.4 0.5 0.7 0.8 1 1.5 2 3 4 5 8 10"));
    QCOMPARE(itemsOf(f->desktopavi_freq_comboBox).join(' '), QStringLiteral("44100 8000 11025 16000 22050 32000 48000"));
    QCOMPARE(itemsOf(f->audiomp3_freq_comboBox), itemsOf(f->desktopavi_freq_comboBox));
    QCOMPARE(itemsOf(f->desktopavi_bitspersample_comboBox).join(' '), QStringLiteral("16 8 24 32"));
    QCOMPARE(itemsOf(f->desktopavi_channels_comboBox).join(' '), QStringLiteral("2 1"));
    QCOMPARE(itemsOf(f->audiomp3_encodingrate_comboBox).join(' '), QStringLiteral("128 32 48 64 96 192 256 320"));
    QCOMPARE(itemsOf(f->desktopavi_capturearea_comboBox), (QStringList{"Full Desktop", "Desktop Region"}));
    for (QComboBox *list : {f->desktopavi_fps_comboBox, f->desktopavi_syncinterval_comboBox, f->desktopavi_freq_comboBox,
                            f->audiomp3_freq_comboBox, f->desktopavi_bitspersample_comboBox, f->desktopavi_channels_comboBox,
                            f->audiomp3_encodingrate_comboBox, f->desktopavi_capturearea_comboBox})
        QCOMPARE(list->currentIndex(), 0);
    QCOMPARE(f->desktopavi_delayaudio_doubleSpinBox->value(), 0.0);
    QCOMPARE(f->desktopavi_delayaudio_doubleSpinBox->decimals(), 3);
    QCOMPARE(f->desktopavi_compressquality_horizontalSlider->value(), 80);
    QCOMPARE(f->desktopavi_compressquality_label->text(), QStringLiteral("80"));
    for (QSlider *volume : {f->desktopavi_recordvolume_horizontalSlider, f->camdv_recordvolume_horizontalSlider,
                            f->audiomp3_recordvolume_horizontalSlider}) {
        // The range starts at 1, so a slider can never ask for volume 0.
        QCOMPARE(volume->minimum(), 1);
        QCOMPARE(volume->maximum(), 100);
        QCOMPARE(volume->value(), 100);
    }
    for (QCheckBox *ticked : {f->desktopavi_hidedialog_checkBox, f->desktopavi_openfolder_checkBox, f->camdv_hidedialog_checkBox,
                              f->camdv_openfolder_checkBox, f->audiomp3_hidedialog_checkBox, f->audiomp3_openfolder_checkBox,
                              f->desktopavi_capturecursor_checkBox, f->desktopavi_capturelayer_checkBox,
                              f->desktopavi_recordaudio_checkBox})
        QVERIFY2(ticked->isChecked(), qPrintable(ticked->objectName()));
    for (QCheckBox *unticked : {f->desktopavi_playauto_checkBox, f->camdv_playauto_checkBox, f->audiomp3_playauto_checkBox})
        QVERIFY2(!unticked->isChecked(), qPrintable(unticked->objectName()));
    QVERIFY(f->desktopavi_savepath_lineEdit->isReadOnly());
    QVERIFY(f->desktopavi_capturearea_lineEdit->isReadOnly());

    // Every list its own style object, so no desktop style changes their look.
    const QList<QComboBox *> lists = m_dialog->findChildren<QComboBox *>();
    QCOMPARE(lists.size(), 19);
    QSet<QStyle *> styles;
    for (QComboBox *list : lists) {
        QVERIFY(list->style() != QApplication::style());
        styles.insert(list->style());
    }
    // A set keeps each pointer once, so 19 entries for 19 lists prove that no two lists share a
    // style object.
    QCOMPARE(styles.size(), 19);
}

void TestEkNewRecord::noAudioDeviceShowsOnlyTheMessage()
{
    m_devices->devices.clear();
    // Set by hand to show that a run refused at the start leaves the earlier task type as it was.
    m_dialog->taskType = 2;
    bool shown = false;
    QVERIFY(run([&] {
        shown = true;
        m_dialog->hide();
    }));
    // The action did not run, so the dialog was not on screen. The message came instead of the
    // window and not on top of it.
    QVERIFY(!shown);
    QCOMPARE(m_messages, QStringList{"No audio device detected. Please check your audio configuration."});
    // The flag is 1 although the user pressed nothing. A caller that looks only at the flag will
    // not start a recording.
    QCOMPARE(m_dialog->cancelled, 1);
    QCOMPARE(m_dialog->taskType, 2);
    QVERIFY(m_devices->volumeCalls.isEmpty());
}

// Each row gives the line names of the first device and the line that has to be chosen from them.
// The desktop and sound pages look for playback and the camera page for a microphone, so one list
// can have two answers.
void TestEkNewRecord::lineChoice_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("playback"); // desktop and sound pages
    QTest::addColumn<QString>("microphone"); // camera page

    QTest::newRow("microphone, line in, stereo mix") << QStringList{"Microphone", "Line In", "Stereo Mix"}
                                                      << "Stereo Mix" << "Microphone";
    // Neither name fits either purpose, so the first line is taken. "Line In" does not count as a
    // microphone line.
    QTest::newRow("no word: first line") << QStringList{"default", "Line In"} << "default" << "default";
    QTest::newRow("case ignored") << QStringList{"front", "MONITOR OF SPEAKERS OUTPUT", "MIC 2"}
                                  << "MONITOR OF SPEAKERS OUTPUT" << "MIC 2";
    // Both words are tried on a line before the next line: the first matching line wins.
    QTest::newRow("line order before word order") << QStringList{"Line In", "Mix bus", "Line out"} << "Mix bus"
                                                  << "Line In";
    // With a single line the fallback and the only choice are the same, so both kinds of page take
    // it.
    QTest::newRow("one line") << QStringList{"Capture"} << "Capture" << "Capture";
}

void TestEkNewRecord::lineChoice()
{
    QFETCH(QStringList, lines);
    QFETCH(QString, playback);
    QFETCH(QString, microphone);
    // Replaces the lines of the first device, which is the one each page selects when it is
    // filled.
    m_devices->lines.insert(QStringLiteral("PulseAudio"), lines);
    Gessik::Ui::EkNewRecord *f = m_dialog->form();

    // Ties a page number to its two lists and the line expected there, so one loop covers the
    // three pages.
    struct Page { int index; QComboBox *devices; QComboBox *lines; QString expected; };
    const QList<Page> pages{{0, f->desktopavi_audioinput_comboBox, f->desktopavi_audioinputline_comboBox, playback},
                            {1, f->camdv_audioinput_comboBox, f->camdv_audioinputline_comboBox, microphone},
                            {2, f->audiomp3_audioinput_comboBox, f->audiomp3_audioinputline_comboBox, playback}};
    for (const Page &page : pages) {
        f->tasktype_comboBox->setCurrentIndex(page.index);
        // Starting a run refreshes the page on show. Page 0 needs this, because choosing the index
        // that is already current sends no change signal.
        QVERIFY(run([&] { m_dialog->hide(); }));
        QCOMPARE(itemsOf(page.devices), m_devices->devices);
        QCOMPARE(page.devices->currentIndex(), 0);
        QCOMPARE(itemsOf(page.lines), lines);
        QCOMPARE(page.lines->currentText(), page.expected);
    }
}

void TestEkNewRecord::deviceChangeRefillsTheLines()
{
    Gessik::Ui::EkNewRecord *f = m_dialog->form();
    f->tasktype_comboBox->setCurrentIndex(1);
    QVERIFY(run([&] {
        // Index 1 is ALSA. Its lines must replace those of PulseAudio during this call, as the
        // dialog is hidden right after it.
        f->camdv_audioinput_comboBox->setCurrentIndex(1);
        m_dialog->hide();
    }));
    QCOMPARE(itemsOf(f->camdv_audioinputline_comboBox), m_devices->lines.value("ALSA"));
    // "Mic Boost" is the second ALSA line. It shows that the microphone choice is made again after
    // a device change, where a plain refill would stand on "default".
    QCOMPARE(f->camdv_audioinputline_comboBox->currentText(), QStringLiteral("Mic Boost"));

    f->tasktype_comboBox->setCurrentIndex(2);
    QVERIFY(run([&] {
        f->audiomp3_audioinput_comboBox->setCurrentIndex(1);
        m_dialog->hide();
    }));
    QCOMPARE(f->audiomp3_audioinputline_comboBox->currentText(), QStringLiteral("Mixer Out"));

    // A device without lines leaves an empty line list, not the last device's lines.
    m_devices->lines.remove("ALSA");
    f->tasktype_comboBox->setCurrentIndex(0);
    QVERIFY(run([&] {
        f->desktopavi_audioinput_comboBox->setCurrentIndex(1);
        m_dialog->hide();
    }));
    QCOMPARE(f->desktopavi_audioinputline_comboBox->count(), 0);
}

// The volume goes to the line that the page itself chose: the playback line for desktop and sound,
// the microphone for the camera.
void TestEkNewRecord::okOnEachPage_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("volumeCall");
    QTest::newRow("desktop") << 0 << "PulseAudio|Stereo Mix|37";
    QTest::newRow("camera") << 1 << "PulseAudio|Microphone|37";
    QTest::newRow("sound") << 2 << "PulseAudio|Stereo Mix|37";
}

void TestEkNewRecord::okOnEachPage()
{
    QFETCH(int, page);
    QFETCH(QString, volumeCall);
    Gessik::Ui::EkNewRecord *f = m_dialog->form();

    // The record holds an earlier desktop task; only a desktop OK may change it.
    std::memset(static_cast<void *>(m_record.get()), 0x5A, sizeof(EkCaptureSettingsDoc));
    // A byte copy of the whole record, made after filling it with a pattern. Any byte written by a
    // camera or sound OK will show, whichever field it belongs to.
    const QByteArray before(reinterpret_cast<const char *>(m_record.get()), sizeof(EkCaptureSettingsDoc));

    f->tasktype_comboBox->setCurrentIndex(page);
    // The three sliders get the same value, so the expected call differs between the pages only in
    // the line name. 37 is not the default, so a call that ignored the slider would be seen.
    for (QSlider *volume : {f->desktopavi_recordvolume_horizontalSlider, f->camdv_recordvolume_horizontalSlider,
                            f->audiomp3_recordvolume_horizontalSlider})
        volume->setValue(37);
    // Choosing the page above has already refreshed it. Only messages from the run itself are to
    // be counted.
    m_messages.clear();
    QVERIFY(run([&] {
        QVERIFY(f->record_ok_pushButton->isEnabled());
        QTest::mouseClick(f->record_ok_pushButton, Qt::LeftButton);
    }));
    QVERIFY(!m_dialog->isVisible());
    QCOMPARE(m_dialog->cancelled, 0);
    QCOMPARE(m_dialog->taskType, page);
    // Compares the complete list, so exactly one volume call is allowed, and it must be for the
    // page in use.
    QCOMPARE(m_devices->volumeCalls, QStringList{volumeCall});
    QVERIFY(m_messages.isEmpty());

    const QByteArray after(reinterpret_cast<const char *>(m_record.get()), sizeof(EkCaptureSettingsDoc));
    if (page == 0) {
        QVERIFY(after != before);
        QCOMPARE(fromUnits(m_record->outputPath), f->desktopavi_savepath_lineEdit->text());
    } else {
        QCOMPARE(after, before);
    }

    // A later cancelled run leaves the task type of that OK.
    QVERIFY(run([&] { QTest::mouseClick(f->record_cancel_pushButton, Qt::LeftButton); }));
    QCOMPARE(m_dialog->cancelled, 1);
    QCOMPARE(m_dialog->taskType, page);
}

void TestEkNewRecord::desktopOkFillsTheRecord()
{
    Gessik::Ui::EkNewRecord *f = m_dialog->form();
    const QString temporary = EkCaptureSettingsWriter::temporaryFolder();
    // The folder may not exist yet, and the leftover file below can only be created inside it.
    QVERIFY(QDir().mkpath(temporary));
    // Plays a temporary video left by an earlier recording. The desktop OK has to clear it away.
    QFile old(temporary + QStringLiteral("/2020-01-01_00-00-00.dvu.tmp.avi"));
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.close();

    // Stored before the run, because the picker used here does not select anything. The dialog
    // takes the region from the globals when OK is pressed.
    EkRecorderGlobals::setSelectedRegion({100, 100, 400, 300});
    QVERIFY(run([&] {
        f->desktopavi_fps_comboBox->setCurrentText(QStringLiteral("10"));
        f->desktopavi_freq_comboBox->setCurrentText(QStringLiteral("22050"));
        f->desktopavi_channels_comboBox->setCurrentText(QStringLiteral("1"));
        // Switches off a box that is ticked by default, so a 0 in the record must come from the
        // form.
        f->desktopavi_capturecursor_checkBox->setChecked(false);
        f->desktopavi_capturearea_comboBox->setCurrentIndex(1);
        f->desktopavi_recordaudio_checkBox->setChecked(false);
        QTest::mouseClick(f->record_ok_pushButton, Qt::LeftButton);
    }));
    QCOMPARE(m_dialog->cancelled, 0);
    QCOMPARE(m_dialog->taskType, 0);
    QCOMPARE(m_record->frameRate, 10);
    // Derived from the frame rate: 1000 milliseconds divided by 10 frames gives 100 for each
    // frame.
    QCOMPARE(m_record->frameInterval, 100u);
    QCOMPARE(m_record->audioFormat.samplesPerSec, 22050u);
    QCOMPARE(m_record->audioFormat.channels, 1);
    QCOMPARE(m_record->captureCursor, 0);
    QCOMPARE(m_record->recordAudio, 0);
    // Width and height are differences of the edges: 400 - 100 = 300 and 300 - 100 = 200.
    QCOMPARE(m_record->captureWidth, 300);
    QCOMPARE(m_record->captureHeight, 200);
    QCOMPARE(m_record->regionLeft, 100);
    // Without sound nothing is asked of the sound device.
    QVERIFY(m_devices->volumeCalls.isEmpty());

    const QString video = fromUnits(m_record->tempVideoPath);
    const QString audio = fromUnits(m_record->tempAudioPath);
    QCOMPARE(QFileInfo(video).absolutePath(), QFileInfo(temporary).absoluteFilePath());
    QVERIFY(video.endsWith(QStringLiteral(".dvu.tmp.avi")));
    // Cutting the last four characters removes the dot and extension, so the sound and video files
    // must share one name and one folder.
    QCOMPARE(audio.chopped(4), video.chopped(4));
    QVERIFY(!old.exists());

    // The region fell back to the full screen after an empty pick: the record says so too.
    EkRecorderGlobals::setSelectedRegion({400, 300, 100, 100});
    // The list has to be set to the region again, since each run starts from the full desktop. The
    // region now runs backwards, 400 to 100, and so counts as empty.
    QVERIFY(run([&] {
        f->desktopavi_capturearea_comboBox->setCurrentIndex(1);
        QTest::mouseClick(f->record_ok_pushButton, Qt::LeftButton);
    }));
    // The size of the screen set in init(), not a negative width of 100 - 400.
    QCOMPARE(m_record->captureWidth, 1280);
    QCOMPARE(m_record->captureHeight, 1024);
}

void TestEkNewRecord::otherEndsLeaveTheRunCancelled_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("cancel button") << "cancel";
    QTest::newRow("title-bar close") << "close";
    QTest::newRow("escape") << "escape";
}

void TestEkNewRecord::otherEndsLeaveTheRunCancelled()
{
    QFETCH(QString, how);
    Gessik::Ui::EkNewRecord *f = m_dialog->form();
    f->tasktype_comboBox->setCurrentIndex(2);
    // A first run that ends with OK on the sound page gives a known task type. The cancelled run
    // then takes place on page 0, so a wrongly stored 0 would stand out from the 2.
    QVERIFY(run([&] { QTest::mouseClick(f->record_ok_pushButton, Qt::LeftButton); }));
    QCOMPARE(m_dialog->taskType, 2);
    // The first run has already set a volume. The cancelled run must add nothing to this list.
    const QStringList calls = m_devices->volumeCalls;

    f->tasktype_comboBox->setCurrentIndex(0);
    QVERIFY(run([&] {
        if (how == QLatin1String("cancel"))
            QTest::mouseClick(f->record_cancel_pushButton, Qt::LeftButton);
        else if (how == QLatin1String("close"))
            m_dialog->close();
        else
            QTest::keyClick(m_dialog.get(), Qt::Key_Escape);
    }));
    // The title-bar close and Escape have to end the run as the Cancel button does. If one of them
    // did not, the watchdog would end it and run() would return false.
    QVERIFY(!m_dialog->isVisible());
    QCOMPARE(m_dialog->cancelled, 1);
    QCOMPARE(m_dialog->taskType, 2);
    QCOMPARE(m_devices->volumeCalls, calls);
    // The dialog stays for the next run, on the page last shown.
    QVERIFY(run([&] { m_dialog->hide(); }));
    QCOMPARE(f->recordtype_stackedWidget->currentIndex(), 0);
}

void TestEkNewRecord::cameraFileType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("suffix");
    QTest::newRow("WMV") << 0 << ".wmv";
    QTest::newRow("AVI") << 1 << ".avi";
    // Here -1 stands for a camera that gives no type, and the file name then falls back to the AVI
    // suffix.
    QTest::newRow("no camera type") << -1 << ".avi";
}

void TestEkNewRecord::cameraFileType()
{
    QFETCH(int, type);
    QFETCH(QString, suffix);
    // Must be set before the page is chosen, because choosing it already builds the proposed file
    // name.
    m_devices->cameraType = type;
    Gessik::Ui::EkNewRecord *f = m_dialog->form();
    f->tasktype_comboBox->setCurrentIndex(1);
    QVERIFY(run([&] { m_dialog->hide(); }));
    const QString path = f->camdv_savepath_lineEdit->text();
    QVERIFY2(path.endsWith(suffix), qPrintable(path));
    // Compares lengths only, 19 characters, since the time in the name cannot be known in advance.
    QCOMPARE(QFileInfo(path).completeBaseName().size(), QStringLiteral("yyyy-MM-dd_hh-mm-ss").size());
    QCOMPARE(QFileInfo(path).absolutePath(), EkUtilities::productDocumentsDir() + QStringLiteral("/media"));
    QCOMPARE(itemsOf(f->camdv_videoinput_comboBox), m_devices->cameras);
}

void TestEkNewRecord::noCameraDisablesThePage()
{
    m_devices->cameras.clear();
    Gessik::Ui::EkNewRecord *f = m_dialog->form();
    f->tasktype_comboBox->setCurrentIndex(1);
    // Choosing the camera page has already given the message once. Clearing the list here leaves
    // only the message from the start of the run.
    m_messages.clear();
    // Both start as true, so the checks after the run fail if the action did not get to read them.
    bool okEnabled = true;
    bool pageEnabled = true;
    QVERIFY(run([&] {
        okEnabled = f->record_ok_pushButton->isEnabled();
        pageEnabled = f->camdv_stackedPage->isEnabled();
        // The user can still move to another kind of recording.
        f->tasktype_comboBox->setCurrentIndex(2);
        // The OK button is shared by the pages, so moving to a page with devices must enable it
        // again.
        QVERIFY(f->record_ok_pushButton->isEnabled());
        QTest::mouseClick(f->record_ok_pushButton, Qt::LeftButton);
    }));
    QVERIFY(!okEnabled);
    QVERIFY(!pageEnabled);
    // Exactly one message for the run: moving to the sound page must not repeat it or add another.
    QCOMPARE(m_messages, QStringList{"No video capture device detected. Please check your video camera configuration."});
    QCOMPARE(m_dialog->taskType, 2);

    // A camera that turns up later is noticed the next time the page is chosen, with no new dialog
    // needed.
    m_devices->cameras << QStringLiteral("Late Camera");
    f->tasktype_comboBox->setCurrentIndex(1);
    QVERIFY(f->camdv_stackedPage->isEnabled());
    QVERIFY(f->record_ok_pushButton->isEnabled());
}

// The real message path: a message shown while the dialog runs leaves the dialog on screen and in
// its run, so Cancel afterwards still ends it as cancelled (no recording starts).
void TestEkNewRecord::realMessageKeepsTheRun()
{
    m_devices->cameras.clear();
    // A new dialog without a message function, so it uses its own way to show messages. The one
    // from init() has the recording function set and would hide this path.
    m_dialog = std::make_unique<EkNewRecord>();
    m_dialog->setCaptureDevices(m_devices.get());
    m_dialog->captureSettings = m_record.get();
    m_dialog->mainWindow = &m_picker;
    m_dialog->programInfo = &m_identity;
    // Answers the message boxes and keeps their texts. It must exist before the run, or a box
    // would wait for a user.
    InfoDialogAnswerer answers;
    Gessik::Ui::EkNewRecord *f = m_dialog->form();
    bool returned = false;
    bool stayed = false;
    QVERIFY(run([&] {
        f->tasktype_comboBox->setCurrentIndex(1);
        // Queued after the page change, so it looks at the dialog once the message has been dealt
        // with. The flag set after run() tells whether the run had already ended by then.
        QTimer::singleShot(0, m_dialog.get(), [&] {
            stayed = !returned && m_dialog->isVisible();
            QTest::mouseClick(f->record_cancel_pushButton, Qt::LeftButton);
        });
    }));
    returned = true;
    QCOMPARE(answers.texts(), QStringList{"No video capture device detected. Please check your video camera configuration."});
    QVERIFY(stayed);
    // Shows that the message did not end the run on its own: Cancel still takes effect and sets
    // the flag.
    QCOMPARE(m_dialog->cancelled, 1);
    QVERIFY(!m_dialog->isVisible());
}

void TestEkNewRecord::outputFolderFromTheSettings()
{
    Gessik::Ui::EkNewRecord *f = m_dialog->form();
    const QString media = EkUtilities::productDocumentsDir() + QStringLiteral("/media");
    // Takes the default folder away, so that its presence after the run proves that the dialog
    // made it.
    QDir(media).removeRecursively();
    QVERIFY(run([&] { m_dialog->hide(); }));
    QVERIFY(QFileInfo(media).isDir());
    const QString first = f->desktopavi_savepath_lineEdit->text();
    QCOMPARE(QFileInfo(first).absolutePath(), media);
    QVERIFY(first.endsWith(QStringLiteral(".avi")));

    // A stored folder that went away is made again; each page reads its own group.
    const QString stored = TestSandbox::instance()->root() + QStringLiteral("/gone/deeper");
    QSettings settings(QStringLiteral("Dorvu"), QStringLiteral("gessik"));
    settings.setValue(QStringLiteral("AudioCapture/DownloadedTo"), stored);
    // Writes the value out before the page is chosen, so that the dialog's own settings object can
    // read it.
    settings.sync();
    f->tasktype_comboBox->setCurrentIndex(2);
    QVERIFY(run([&] { m_dialog->hide(); }));
    QVERIFY(QFileInfo(stored).isDir());
    QCOMPARE(QFileInfo(f->audiomp3_savepath_lineEdit->text()).absolutePath(), stored);
    f->tasktype_comboBox->setCurrentIndex(1);
    // The stored folder is in the group of the sound page. The camera page has none of its own and
    // stays with the default folder.
    QCOMPARE(QFileInfo(f->camdv_savepath_lineEdit->text()).absolutePath(), media);
}

void TestEkNewRecord::taskTypeChangeRefreshesThePage()
{
    Gessik::Ui::EkNewRecord *f = m_dialog->form();
    f->tasktype_comboBox->setCurrentIndex(2);
    QVERIFY(run([&] { m_dialog->hide(); }));
    // Kept so that a later failed refresh can be shown to have left the old proposal in place.
    const QString soundPath = f->audiomp3_savepath_lineEdit->text();
    QCOMPARE(itemsOf(f->audiomp3_audioinput_comboBox), m_devices->devices);

    int runs = 0;
    QVERIFY(run([&] {
        ++runs;
        // The devices change while the dialog is open. Choosing a page asks for them again, so the
        // desktop page lists only ALSA.
        m_devices->devices = QStringList{QStringLiteral("ALSA")};
        f->tasktype_comboBox->setCurrentIndex(0);
        QCOMPARE(f->recordtype_stackedWidget->currentIndex(), 0);
        QCOMPARE(itemsOf(f->desktopavi_audioinput_comboBox), QStringList{"ALSA"});
        QCOMPARE(f->desktopavi_audioinputline_comboBox->currentText(), QStringLiteral("Mixer Out"));
        QVERIFY(f->desktopavi_savepath_lineEdit->text().endsWith(QStringLiteral(".avi")));
        // The sound devices went away meanwhile: the page keeps what it showed.
        m_devices->devices.clear();
        f->tasktype_comboBox->setCurrentIndex(2);
        // The page is switched even though its refresh fails, so the user sees it with the older
        // contents.
        QCOMPARE(f->recordtype_stackedWidget->currentIndex(), 2);
        QCOMPARE(f->audiomp3_savepath_lineEdit->text(), soundPath);
        // Still the two devices from the first run. A failed refresh does not empty the list.
        QCOMPARE(f->audiomp3_audioinput_comboBox->count(), 2);
        m_dialog->hide();
    }));
    // The action ran once, so the checks inside it really took place and the dialog was not run
    // again after the message.
    QCOMPARE(runs, 1);
    QCOMPARE(m_messages, QStringList{"No audio device detected. Please check your audio configuration."});
}

void TestEkNewRecord::regionChoiceAsksTheWindow()
{
    Gessik::Ui::EkNewRecord *f = m_dialog->form();
    // Starts as true, the opposite of what is expected, so an action that never ran cannot pass.
    bool buttonAtOpening = true;
    QString sizeAtOpening;
    QVERIFY(run([&] {
        buttonAtOpening = f->desktopavi_capturearea_toolButton->isEnabled();
        sizeAtOpening = f->desktopavi_capturearea_lineEdit->text();
        f->desktopavi_capturearea_comboBox->setCurrentIndex(1);
        // Choosing the region asks for a selection at once. The button, enabled only in this mode,
        // asks again each time it is clicked.
        QCOMPARE(m_picker.calls, 1);
        QVERIFY(f->desktopavi_capturearea_toolButton->isEnabled());
        QTest::mouseClick(f->desktopavi_capturearea_toolButton, Qt::LeftButton);
        QCOMPARE(m_picker.calls, 2);
        // What the window writes after a pick stays until the choice changes.
        f->desktopavi_capturearea_lineEdit->setText(QStringLiteral("300x200"));
        m_dialog->hide();
    }));
    QVERIFY(!buttonAtOpening);
    QCOMPARE(sizeAtOpening, QStringLiteral("1280x1024"));

    // The next run starts from the full desktop again.
    QVERIFY(run([&] { m_dialog->hide(); }));
    // Both the choice and the size text go back, so the 300x200 written during the last run is
    // gone. Going back does not ask the picker, whose count stays at 2.
    QCOMPARE(f->desktopavi_capturearea_comboBox->currentIndex(), 0);
    QCOMPARE(f->desktopavi_capturearea_lineEdit->text(), QStringLiteral("1280x1024"));
    QVERIFY(!f->desktopavi_capturearea_toolButton->isEnabled());
    QCOMPARE(m_picker.calls, 2);
}

void TestEkNewRecord::savePathButtonStoresTheFolder()
{
    Gessik::Ui::EkNewRecord *f = m_dialog->form();
    const QString folder = TestSandbox::instance()->root() + QStringLiteral("/chosen");
    QVERIFY(QDir().mkpath(folder));
    const QString chosen = folder + QStringLiteral("/take one.mp3");
    f->tasktype_comboBox->setCurrentIndex(2);

    QString startFolder;
    QString caption;
    // Queues the answer and then clicks. The click opens a modal file dialog and does not return
    // before that closes, so the answer must already be waiting. An empty name stands for Cancel.
    auto answer = [&](const QString &file) {
        QTimer::singleShot(0, [&, file] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            // Read before the answer is given, because selecting a file can move the dialog to
            // another folder.
            startFolder = dialog->directory().absolutePath();
            caption = dialog->windowTitle();
            if (file.isEmpty()) {
                dialog->reject();
            } else {
                dialog->selectFile(file);
                static_cast<QDialog *>(dialog)->accept(); // QFileDialog hides its accept()
            }
        });
        QTest::mouseClick(f->audiomp3_savepath_toolButton, Qt::LeftButton);
    };
    QString proposed;
    QVERIFY(run([&] {
        proposed = f->audiomp3_savepath_lineEdit->text();
        answer(QString());
        // Cancelling keeps the proposed path. The second answer then starts from the same folder,
        // which the check after the run relies on.
        QCOMPARE(f->audiomp3_savepath_lineEdit->text(), proposed);
        answer(chosen);
        m_dialog->hide();
    }));
    QCOMPARE(caption, QStringLiteral("Save as"));
    QCOMPARE(startFolder, QFileInfo(proposed).absolutePath());
    QCOMPARE(f->audiomp3_savepath_lineEdit->text(), chosen);
    QSettings settings(QStringLiteral("Dorvu"), QStringLiteral("gessik"));
    // Only the folder is stored, without the file name, and only in the group of the page in use.
    // The desktop group must not get a key.
    QCOMPARE(settings.value(QStringLiteral("AudioCapture/DownloadedTo")).toString(), folder);
    QVERIFY(!settings.contains(QStringLiteral("DesktopCapture/DownloadedTo")));

    // The next run proposes a new name in that folder.
    QVERIFY(run([&] { m_dialog->hide(); }));
    // The folder is kept between runs but the name is not: each run proposes a new file there
    // instead of the chosen one.
    QCOMPARE(QFileInfo(f->audiomp3_savepath_lineEdit->text()).absolutePath(), folder);
    QVERIFY(f->audiomp3_savepath_lineEdit->text().endsWith(QStringLiteral(".mp3")));
}

void TestEkNewRecord::retranslationResetsTheFixedLists()
{
    Gessik::Ui::EkNewRecord *f = m_dialog->form();
    f->tasktype_comboBox->setCurrentIndex(1);
    QVERIFY(run([&] { m_dialog->hide(); }));
    const QString cameraPath = f->camdv_savepath_lineEdit->text();
    // Moves a device list off its first entry, so that the check for kept choices means something.
    // The fixed lists are moved to index 1 as well, to show that they do go back.
    f->camdv_audioinput_comboBox->setCurrentIndex(1);
    for (QComboBox *list : {f->desktopavi_duration_comboBox, f->camdv_duration_comboBox, f->audiomp3_duration_comboBox,
                            f->desktopavi_fps_comboBox, f->desktopavi_syncinterval_comboBox, f->desktopavi_freq_comboBox,
                            f->audiomp3_freq_comboBox, f->desktopavi_bitspersample_comboBox,
                            f->desktopavi_channels_comboBox, f->audiomp3_encodingrate_comboBox})
        list->setCurrentIndex(1);
    {
        // With its signals blocked, the list changes without asking for a region or updating the
        // size text and button.
        const QSignalBlocker quiet(f->desktopavi_capturearea_comboBox);
        f->desktopavi_capturearea_comboBox->setCurrentIndex(1);
    }
    f->desktopavi_capturearea_lineEdit->setText(QStringLiteral("300x200"));
    // 55 and 20 differ from the values in the form, so the sliders and their labels can be told
    // apart after the translation.
    f->desktopavi_compressquality_horizontalSlider->setValue(55);
    f->camdv_recordvolume_horizontalSlider->setValue(20);

    PrefixTranslator translator(QStringLiteral("de:"));
    QCoreApplication::installTranslator(&translator);
    // The event is only posted by the installation. Sending it now makes the dialog translate
    // itself before the checks.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);

    QCOMPARE(m_dialog->windowTitle(), QStringLiteral("de:New Recording Task"));
    // Makes sure that the text is looked up under the class name with its namespace, which is the
    // context that the translation files have to use.
    QVERIFY(translator.wasAsked("Gessik::EkNewRecord", "Desktop/Microphone Sound"));
    // The task kind and its page stay; its items are translated in place.
    QCOMPARE(f->tasktype_comboBox->currentIndex(), 1);
    QCOMPARE(f->tasktype_comboBox->itemText(1), QStringLiteral("de:Camera Video"));
    // Changing the text of an item leaves its icon, whereas clearing and refilling the list could
    // lose it.
    QVERIFY(!f->tasktype_comboBox->itemIcon(1).isNull());
    QCOMPARE(f->recordtype_stackedWidget->currentIndex(), 1);
    // Every fixed list starts over at its first item.
    for (QComboBox *list : {f->desktopavi_duration_comboBox, f->camdv_duration_comboBox, f->audiomp3_duration_comboBox,
                            f->desktopavi_fps_comboBox, f->desktopavi_syncinterval_comboBox, f->desktopavi_freq_comboBox,
                            f->audiomp3_freq_comboBox, f->desktopavi_bitspersample_comboBox,
                            f->desktopavi_channels_comboBox, f->audiomp3_encodingrate_comboBox,
                            f->desktopavi_capturearea_comboBox})
        QVERIFY2(list->currentIndex() == 0, qPrintable(list->objectName()));
    QCOMPARE(f->camdv_duration_comboBox->currentText(), QStringLiteral("de:60 minutes"));
    QCOMPARE(f->desktopavi_fps_comboBox->currentText(), QStringLiteral("25"));
    QCOMPARE(f->desktopavi_capturearea_comboBox->currentText(), QStringLiteral("de:Full Desktop"));
    // The area list is back at the full desktop, so the size text and the button must follow it,
    // or 300x200 would stand beside "Full Desktop".
    QCOMPARE(f->desktopavi_capturearea_lineEdit->text(), QStringLiteral("1280x1024"));
    QVERIFY(!f->desktopavi_capturearea_toolButton->isEnabled());
    // Device lists, their choices and the save paths stay.
    QCOMPARE(itemsOf(f->camdv_audioinput_comboBox), m_devices->devices);
    QCOMPARE(f->camdv_audioinput_comboBox->currentIndex(), 1);
    QCOMPARE(f->camdv_savepath_lineEdit->text(), cameraPath);
    // The value labels get the form's texts again, whatever their sliders hold.
    QCOMPARE(f->desktopavi_compressquality_horizontalSlider->value(), 55);
    // The label and the slider differ here until the slider is moved again: 80 is the text in the
    // form and 55 the value in force.
    QCOMPARE(f->desktopavi_compressquality_label->text(), QStringLiteral("80"));
    QCOMPARE(f->camdv_recordvolume_label->text(), QStringLiteral("100"));
    QCOMPARE(f->desktopavi_recordvolume_label->text(), QStringLiteral("100"));
    QCOMPARE(f->audiomp3_recordvolume_label->text(), QStringLiteral("100"));

    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(m_dialog->windowTitle(), QStringLiteral("New Recording Task"));
}

void TestEkNewRecord::asksTheCaptureLibrary()
{
    // The program's own devices: the built capture library with its simulated back-end.
    qputenv("NERIT_BACKEND", "simulated");
    // The library must be bound before the dialog asks for devices. The back-end is chosen through
    // the environment, which is set before that.
    QVERIFY(EkCaptureLibrary::bindCaptureLibrary(TestUtil::binDir()));
    // A separate dialog without setCaptureDevices(), so it uses its built-in devices and not the
    // fakes given in init().
    EkNewRecord dialog;
    dialog.programInfo = &m_identity;
    QStringList messages;
    dialog.setMessageFunction([&](QWidget *, const QString &text) { messages << text; });
    Gessik::Ui::EkNewRecord *f = dialog.form();
    // The page is filled by choosing it, so the simulated device names can be read without a run.
    f->tasktype_comboBox->setCurrentIndex(1);
    QCOMPARE(itemsOf(f->camdv_audioinput_comboBox), QStringList{"Simulated Sound Card"});
    QCOMPARE(itemsOf(f->camdv_audioinputline_comboBox), (QStringList{"Microphone", "Line In", "Stereo Mix"}));
    QCOMPARE(f->camdv_audioinputline_comboBox->currentText(), QStringLiteral("Microphone"));
    QCOMPARE(itemsOf(f->camdv_videoinput_comboBox), QStringList{"Simulated Camera"});
    QVERIFY(f->camdv_savepath_lineEdit->text().endsWith(QStringLiteral(".avi")));
    f->tasktype_comboBox->setCurrentIndex(2);
    QCOMPARE(f->audiomp3_audioinputline_comboBox->currentText(), QStringLiteral("Stereo Mix"));
    QVERIFY(messages.isEmpty());

    qputenv("NERIT_SIMULATE", "no-device");
    // Called directly and without a watchdog, because a run without a sound device returns before
    // a window is shown.
    dialog.prepareAndRun();
    // Unset before the comparisons. A failed comparison leaves the function at once, and the
    // variable would then stay set for later tests.
    qunsetenv("NERIT_SIMULATE");
    QCOMPARE(dialog.cancelled, 1);
    QCOMPARE(messages, QStringList{"No audio device detected. Please check your audio configuration."});
}

void TestEkNewRecord::textsFit_data()
{
    TestUtil::addLanguageRows(QStringLiteral(":/langs"));
}

// Starts a run for each page in each language, because a text can be measured only while its
// widget is laid out on screen. The first language change is sent before a page is chosen.
void TestEkNewRecord::textsFit()
{
    QFETCH(QString, language);
    const TestUtil::ScopedLanguage scoped(QStringLiteral(":/langs"), language);
    QVERIFY(scoped.loaded());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QStringList cut;
    Gessik::Ui::EkNewRecord *f = m_dialog->form();
    for (int page = 0; page < f->tasktype_comboBox->count(); ++page) {
        f->tasktype_comboBox->setCurrentIndex(page);
        QVERIFY(run([&] {
            for (const QString &text : TestUtil::cutTextsOnEveryTab(m_dialog.get()))
                cut << f->tasktype_comboBox->currentText() + QStringLiteral(": ") + text;
            m_dialog->hide();
        }));
    }
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
}

void TestEkNewRecord::textsInEveryLanguage_data()
{
    TestUtil::addFamilyLanguageRows();
}

// Every text that the program's translation words differently shows so in each language of the family.
void TestEkNewRecord::textsInEveryLanguage()
{
    QFETCH(QString, language);
    int judged = 0;
    // Takes a function that builds the dialog and not a finished one, so the helper can make it
    // when it needs it. The texts still untranslated are returned, and the number looked at comes
    // back through the last argument.
    const QStringList left = TestUtil::textsLeftUntranslated(
        [] { return std::make_unique<EkNewRecord>(); }, QStringLiteral(":/langs"), QStringLiteral("gessik"), language, &judged);
    QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char('\n'))));
    // An empty result would also come from comparing nothing, for example with a translation that
    // did not load. At least 40 texts must have been judged for the test to count.
    QVERIFY2(judged >= 40, qPrintable(QString::number(judged)));
    // The layout direction belongs to the whole application, so a right-to-left language would
    // otherwise affect what runs next.
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
}

DORVU_TEST_WIDGETS_MAIN(TestEkNewRecord)
#include "tst_eknewrecord.moc"
