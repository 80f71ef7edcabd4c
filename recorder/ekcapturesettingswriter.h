#pragma once

#include "recorder/ekcapturesettingsdoc.h"

#include <QDateTime>
#include <QSize>
#include <QString>

// What the new-recording dialog's desktop page holds when the user accepts a task: the item texts
// and widget values, read as they are shown.
struct EkDesktopCaptureChoices
{
    QString frameRateText = QStringLiteral("25");
    int qualitySlider = 80;
    bool captureLayer = true;
    bool captureCursor = true;
    bool recordAudio = true;
    double audioDelaySeconds = 0.0;
    QString sampleRateText = QStringLiteral("44100");
    QString bitsPerSampleText = QStringLiteral("16");
    QString channelsText = QStringLiteral("2");
    QString syncIntervalText = QStringLiteral("0.1");
    // 0 full desktop, 1 desktop region.
    int captureAreaIndex = 0;
    // The rectangle last selected on the screen; right and bottom are exclusive.
    int selectedLeft = 0;
    int selectedTop = 0;
    int selectedRight = 0;
    int selectedBottom = 0;
    QSize screenSize;
    QString temporaryFolder;
    QDateTime acceptedAt;
    QString outputPath;
};

// Fills the capture-settings record when a recording task is accepted.
class EkCaptureSettingsWriter
{
public:
    enum TaskType { DesktopVideo = 0, CameraVideo = 1, Sound = 2 };

    // Writes every field a desktop task sets; camera and sound tasks leave the record as the last
    // desktop task left it. A path that does not fit its field leaves the record untouched and
    // returns false, so that no recording ever goes to a shortened path.
    static bool acceptTask(int taskType, const EkDesktopCaptureChoices &choices, EkCaptureSettingsDoc *doc);
    static bool writeDesktopTask(const EkDesktopCaptureChoices &choices, EkCaptureSettingsDoc *doc);

    // The recorder's folder for the temporary files of a desktop recording.
    static QString temporaryFolder();
    // Creates the folder, or deletes the files left in it by earlier recordings.
    static bool prepareTemporaryFolder(const QString &folder);
    static QString timeStamp(const QDateTime &when);

    // Copies `text` into a NUL-terminated buffer of `units` UTF-16 units, cutting it (never inside
    // a surrogate pair) when it does not fit; returns whether it fitted whole.
    static bool copyToUnits(const QString &text, char16_t *buffer, qsizetype units);
};
