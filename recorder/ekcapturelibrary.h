#pragma once

#include "recorder/nerit/nerit.h"

#include <QString>
#include <QStringList>

#include <functional>

struct EkCaptureSettingsDoc;

// The recorder's binding to the capture library "nerit" in its application folder: the library is
// loaded at run time, its 23 functions are looked up by name into a table, and one forwarding
// function per entry lets the recorder call it as if it were linked. The library object lives until
// the process ends.
class EkCaptureLibrary
{
public:
    // True when all 23 names resolved; false at the first that did not (earlier entries stay set).
    static bool bindCaptureLibrary();
    static bool bindCaptureLibrary(const QString &folder);
    // Binds, or puts "Program corrupted. Please reinstall the program." through `showMessage` and
    // ends the process with exit code 0.
    static void bindOrQuit(const std::function<void(const QString &)> &showMessage);
    static QString corruptedMessage();
    static QString libraryPath(const QString &folder);

    static int startRecordingDesktopToAvi(const EkCaptureSettingsDoc *settings);
    static int onDesktopAudioDataReady(qint32 wParam, qint32 lParam);
    static int stopRecordingDesktopToAvi();
    static int pauseRecordingDesktopToAvi();
    static int resumeRecordingDesktopToAvi();
    static int mergeDesktopAvi(const EkCaptureSettingsDoc *settings);
    static int getDesktopAviMergeProgress();
    static int getCamDVRecordingType();
    static int getVideoInputDeviceNames(char16_t *names);
    static int startRecordingCamDV(int type, const char16_t *audioDevice, const char16_t *videoDevice,
                                   const char16_t *outputPath, quint64 previewWindow);
    static int stopRecordingCamDV();
    static int pauseRecordingCamDV();
    static int resumeRecordingCamDV();
    static int resizePreviewRecordingCamDV();
    static int getAudioInputDeviceNames(char16_t *names);
    static int getAudioInputDeviceLineNames(const char16_t *device, char16_t *lines);
    static int setAudioRecordingVolume(const char16_t *device, const char16_t *line, int volume);
    static int startRecordingAudioToMp3(const char16_t *device, const char16_t *line, int sampleRate,
                                        int encodingRate, int volume, const char16_t *outputPath);
    static int stopRecordingAudioToMp3();
    static int pauseRecordingAudioToMp3();
    static int resumeRecordingAudioToMp3();
    static int closeAudioInputDevices();

    // The same calls with the buffers the recorder keeps (names of 128 units, a device name in a
    // line query of 256, paths and lists of 1024), cut to fit with their terminating NUL.
    static QStringList audioInputDeviceNames();
    // A "#"-separated list as the library writes it, read up to its NUL or the buffer's end;
    // empty names (a trailing or doubled "#") are dropped.
    static QStringList namesFromBuffer(const char16_t *buffer, qsizetype units);
    static QStringList audioInputLineNames(const QString &device);
    static QStringList videoInputDeviceNames();
    static int setAudioRecordingVolume(const QString &device, const QString &line, int volume);
    static int startRecordingCamDV(int type, const QString &audioDevice, const QString &videoDevice,
                                   const QString &outputPath, quint64 previewWindow);
    static int startRecordingAudioToMp3(const QString &device, const QString &line, int sampleRate,
                                        int encodingRate, int volume, const QString &outputPath);
};
