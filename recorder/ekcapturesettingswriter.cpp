/*
 * Turns the choices of an accepted desktop recording into the settings record and looks after the
 * folder of its temporary files. acceptTask hands desktop tasks to writeDesktopTask, which parses
 * the texts, derives the frame interval and the wave format, and copies the paths through
 * copyToUnits. The work happens on a local copy that replaces the caller's record only when the
 * three paths fit. Nothing is kept between calls: folder and acceptance time reach the writer
 * through the choices, so the caller fills them in first.
 */
#include "recorder/ekcapturesettingswriter.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <cstring>

namespace {

// Surrounding blanks are ignored; whatever toInt rejects, zero and negatives give the fallback.
// With a fallback of 25, " 30 " gives 30, while "0", "-5" and "30 fps" give 25.
int positiveOr(const QString &text, int fallback)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok && value > 0 ? value : fallback;
}

// A plain cast truncates toward zero, so 1.001 s is 1000 ms.
std::int32_t toMilliseconds(double seconds)
{
    return static_cast<std::int32_t>(seconds * 1000.0);
}

} // namespace

bool EkCaptureSettingsWriter::acceptTask(int taskType, const EkDesktopCaptureChoices &choices,
                                         EkCaptureSettingsDoc *doc)
{
    if (taskType != DesktopVideo)
        return true;
    return writeDesktopTask(choices, doc);
}

bool EkCaptureSettingsWriter::writeDesktopTask(const EkDesktopCaptureChoices &choices, EkCaptureSettingsDoc *doc)
{
    if (!doc)
        return false;
    // Built aside and committed whole: a refused task must not leave half a record behind.
    EkCaptureSettingsDoc next = *doc;

    // One stamp names both files, so the sound and the picture of a recording can be paired. The
    // endings must keep matching the patterns in prepareTemporaryFolder, or leftovers would stay
    // there.
    const QString stamp = timeStamp(choices.acceptedAt);
    const QString folder = QDir::toNativeSeparators(choices.temporaryFolder);
    // A root folder already ends in a separator; a second one is not added.
    const QString joint = folder.endsWith(QDir::separator()) ? QString() : QString(QDir::separator());
    const QString audioPath = folder + joint + stamp + QStringLiteral(".dvu.tmp.wav");
    const QString videoPath = folder + joint + stamp + QStringLiteral(".dvu.tmp.avi");

    next.audioDelay = toMilliseconds(choices.audioDelaySeconds);
    next.reservedMinus1 = -1;
    bool fits = copyToUnits(audioPath, next.tempAudioPath, EkCaptureSettingsDoc::PathUnits);
    next.captureLayer = choices.captureLayer ? 1 : 0;
    next.captureCursor = choices.captureCursor ? 1 : 0;
    // The slider is held to 1..100 before scaling: 80 gives 8000, and 0 gives 100.
    next.quality = qBound(1, choices.qualitySlider, 100) * 100;
    fits = copyToUnits(videoPath, next.tempVideoPath, EkCaptureSettingsDoc::PathUnits) && fits;
    // A frame-rate text that is not a positive number (a translation could supply one) takes the
    // list's default, so the interval below never divides by zero.
    next.frameRate = positiveOr(choices.frameRateText, 25);

    const int width = choices.selectedRight - choices.selectedLeft;
    const int height = choices.selectedBottom - choices.selectedTop;
    // The region counts only when it is chosen and has an area. Exclusive edges make the size a
    // plain difference: left 100 and right 740 give 640. An empty or reversed selection falls back
    // to the whole screen.
    if (choices.captureAreaIndex == 1 && width > 0 && height > 0) {
        next.captureWidth = width;
        next.captureHeight = height;
        next.regionLeft = choices.selectedLeft;
        next.regionTop = choices.selectedTop;
        next.regionRight = choices.selectedRight;
        next.regionBottom = choices.selectedBottom;
    } else {
        next.captureWidth = choices.screenSize.width();
        next.captureHeight = choices.screenSize.height();
        next.regionLeft = 0;
        next.regionTop = 0;
        next.regionRight = choices.screenSize.width();
        next.regionBottom = choices.screenSize.height();
    }
    // Whole milliseconds, rounded down: 25 gives 40 and 30 gives 33.
    next.frameInterval = 1000u / static_cast<std::uint32_t>(next.frameRate);
    next.reserved200 = 200;
    next.recordAudio = choices.recordAudio ? 1 : 0;

    EkWaveFormatEx format;
    format.formatTag = 1;
    format.channels = static_cast<std::uint16_t>(positiveOr(choices.channelsText, 2));
    format.samplesPerSec = static_cast<std::uint32_t>(positiveOr(choices.sampleRateText, 44100));
    format.bitsPerSample = static_cast<std::uint16_t>(positiveOr(choices.bitsPerSampleText, 16));
    // Whole bytes per sample times channels; the byte rate below needs it first. 16 bits and 2
    // channels give 4, and at 44100 samples that makes 176400 bytes per second.
    format.blockAlign = static_cast<std::uint16_t>((format.bitsPerSample >> 3) * format.channels);
    format.avgBytesPerSec = format.blockAlign * format.samplesPerSec;
    format.extraSize = 0;
    next.audioFormat = format;

    next.syncInterval = toMilliseconds(choices.syncIntervalText.trimmed().toDouble());
    fits = copyToUnits(QDir::toNativeSeparators(choices.outputPath), next.outputPath,
                       EkCaptureSettingsDoc::PathUnits)
        && fits;
    if (!fits)
        return false;
    // The byte copy needs a trivially copyable record, so no member that owns memory may be added
    // to it.
    std::memcpy(static_cast<void *>(doc), &next, sizeof next);
    return true;
}

QString EkCaptureSettingsWriter::temporaryFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/Dorvu/gessik/temp");
}

bool EkCaptureSettingsWriter::prepareTemporaryFolder(const QString &folder)
{
    QDir dir(folder);
    // A missing folder is created with its parents, and only that step can make the result false;
    // a leftover that cannot be removed does not.
    if (!dir.exists())
        return QDir().mkpath(folder);
    // Only what earlier recordings left: other files, links and folders someone put there are not
    // ours to remove.
    const QFileInfoList left = dir.entryInfoList({QStringLiteral("*.dvu.tmp.avi"), QStringLiteral("*.dvu.tmp.wav")},
                                                 QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo &info : left) {
        // QDir::Files also lists links to files, hence this test.
        if (!info.isSymLink())
            QFile::remove(info.absoluteFilePath());
    }
    return true;
}

QString EkCaptureSettingsWriter::timeStamp(const QDateTime &when)
{
    // Without an AM/PM part hh runs from 00 to 23, so 3 p.m. gives 15. Dashes stand in for colons,
    // which Windows does not allow in file names. An invalid time gives an empty text.
    return when.toString(QStringLiteral("yyyy-MM-dd_hh-mm-ss"));
}

bool EkCaptureSettingsWriter::copyToUnits(const QString &text, char16_t *buffer, qsizetype units)
{
    if (!buffer || units <= 0)
        return false;
    // One unit is kept for the terminator: 5 units hold at most 4 of text. If the fourth is the
    // first half of a surrogate pair, it goes too and 3 remain.
    qsizetype count = qMin(text.size(), units - 1);
    if (count < text.size() && count > 0 && text.at(count - 1).isHighSurrogate())
        --count;
    std::memcpy(buffer, text.utf16(), static_cast<std::size_t>(count) * sizeof(char16_t));
    buffer[count] = u'\0';
    return count == text.size();
}
