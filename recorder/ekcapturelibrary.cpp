/*
 * Loads the capture library by path, fills a table of function pointers from it and forwards the
 * recorder's calls through that table. Binding has to come first: until then the slots are null
 * and a forwarded call returns -1 without reaching the library. Callers with Qt strings use the
 * overloads at the end, which copy text into fixed UTF-16 buffers, call the raw forwarder and turn
 * returned lists into string lists. The table is shared by the whole process and written without
 * locking, so binding should finish before other threads make calls.
 */
#include "recorder/ekcapturelibrary.h"

#include "recorder/ekcapturesettingswriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// Null until the first bind. lookUp() dereferences it unchecked, so it must be set before any name
// is looked up.
QLibrary *g_library = nullptr;

// A null slot marks a function that is not bound, which call() checks before each use. The types
// come from the library's interface header; a pointer cast to the wrong type would still resolve,
// as only the name is compared.
NeritAbi::StartRecordingDesktopToAviFn g_startRecordingDesktopToAvi = nullptr;
NeritAbi::OnDesktopAudioDataReadyFn g_onDesktopAudioDataReady = nullptr;
NeritAbi::VoidFn g_stopRecordingDesktopToAvi = nullptr;
NeritAbi::VoidFn g_pauseRecordingDesktopToAvi = nullptr;
NeritAbi::VoidFn g_resumeRecordingDesktopToAvi = nullptr;
NeritAbi::MergeDesktopAviFn g_mergeDesktopAvi = nullptr;
NeritAbi::VoidFn g_getDesktopAviMergeProgress = nullptr;
NeritAbi::VoidFn g_getCamDVRecordingType = nullptr;
NeritAbi::NamesFn g_getVideoInputDeviceNames = nullptr;
NeritAbi::StartRecordingCamDVFn g_startRecordingCamDV = nullptr;
NeritAbi::VoidFn g_stopRecordingCamDV = nullptr;
NeritAbi::VoidFn g_pauseRecordingCamDV = nullptr;
NeritAbi::VoidFn g_resumeRecordingCamDV = nullptr;
NeritAbi::VoidFn g_resizePreviewRecordingCamDV = nullptr;
NeritAbi::NamesFn g_getAudioInputDeviceNames = nullptr;
NeritAbi::LineNamesFn g_getAudioInputDeviceLineNames = nullptr;
NeritAbi::SetAudioRecordingVolumeFn g_setAudioRecordingVolume = nullptr;
NeritAbi::ActivateAudioInputDeviceLineFn g_activateAudioInputDeviceLine = nullptr;
NeritAbi::StartRecordingAudioToMp3Fn g_startRecordingAudioToMp3 = nullptr;
NeritAbi::VoidFn g_stopRecordingAudioToMp3 = nullptr;
NeritAbi::VoidFn g_pauseRecordingAudioToMp3 = nullptr;
NeritAbi::VoidFn g_resumeRecordingAudioToMp3 = nullptr;
NeritAbi::VoidFn g_closeAudioInputDevices = nullptr;

template<typename Fn>
bool lookUp(const char *name, Fn &slot)
{
    // The first resolve() loads the library, so a missing file shows up as a failed lookup of the
    // first name. The slot is overwritten even on failure, leaving null rather than an older
    // pointer.
    slot = reinterpret_cast<Fn>(g_library->resolve(name));
    return slot != nullptr;
}

// A buffer of `units` zeroed UTF-16 units holding `text`, cut to fit.
std::vector<char16_t> units(const QString &text, qsizetype count)
{
    // The library gets a bare pointer and no length, so the buffer has its full agreed size even
    // for a short text, with zeros after it.
    std::vector<char16_t> buffer(static_cast<std::size_t>(count), u'\0');
    EkCaptureSettingsWriter::copyToUnits(text, buffer.data(), count);
    return buffer;
}

QStringList nameList(const std::vector<char16_t> &buffer)
{
    return EkCaptureLibrary::namesFromBuffer(buffer.data(), qsizetype(buffer.size()));
}

template<typename Fn, typename... Args>
int call(Fn fn, Args... args)
{
    // The -1 for an unbound function looks the same as a -1 returned by the library itself.
    // Pointers are passed on as they are, so what they point to must outlive the call.
    return fn ? fn(args...) : -1;
}

} // namespace

QString EkCaptureLibrary::libraryPath(const QString &folder)
{
    // The bare name leaves the platform's prefix and suffix to QLibrary: on Linux,
    // "/opt/app/nerit" also finds "/opt/app/libnerit.so". The absolute path keeps the lookup in
    // this folder instead of the system's library search path.
    return QDir(folder).absoluteFilePath(QStringLiteral("nerit"));
}

bool EkCaptureLibrary::bindCaptureLibrary()
{
    // Needs a QCoreApplication to exist already, since the folder is taken from it.
    return bindCaptureLibrary(QCoreApplication::applicationDirPath());
}

bool EkCaptureLibrary::bindCaptureLibrary(const QString &folder)
{
    // Never unloaded: the recorder's worker threads may still be inside it when the process ends.
    g_library = new QLibrary;
    g_library->setFileName(libraryPath(folder));
    // The chain stops at the first missing name. If MergeDesktopAvi were absent, the five slots
    // before it would be set, its own would be null and the 17 after it would keep their earlier
    // values, so a false result means the table is only partly usable.
    return lookUp("StartRecordingDesktopToAvi", g_startRecordingDesktopToAvi)
        && lookUp("OnDesktopAudioDataReady", g_onDesktopAudioDataReady)
        && lookUp("StopRecordingDesktopToAvi", g_stopRecordingDesktopToAvi)
        && lookUp("PauseRecordingDesktopToAvi", g_pauseRecordingDesktopToAvi)
        && lookUp("ResumeRecordingDesktopToAvi", g_resumeRecordingDesktopToAvi)
        && lookUp("MergeDesktopAvi", g_mergeDesktopAvi)
        && lookUp("GetDesktopAviMergeProgress", g_getDesktopAviMergeProgress)
        && lookUp("GetCamDVRecordingType", g_getCamDVRecordingType)
        && lookUp("GetVideoInputDeviceNames", g_getVideoInputDeviceNames)
        && lookUp("StartRecordingCamDV", g_startRecordingCamDV)
        && lookUp("StopRecordingCamDV", g_stopRecordingCamDV)
        && lookUp("PauseRecordingCamDV", g_pauseRecordingCamDV)
        && lookUp("ResumeRecordingCamDV", g_resumeRecordingCamDV)
        && lookUp("ResizePreviewRecordingCamDV", g_resizePreviewRecordingCamDV)
        && lookUp("GetAudioInputDeviceNames", g_getAudioInputDeviceNames)
        && lookUp("GetAudioInputDeviceLineNames", g_getAudioInputDeviceLineNames)
        && lookUp("SetAudioRecordingVolume", g_setAudioRecordingVolume)
        && lookUp("ActivateAudioInputDeviceLine", g_activateAudioInputDeviceLine)
        && lookUp("StartRecordingAudioToMp3", g_startRecordingAudioToMp3)
        && lookUp("StopRecordingAudioToMp3", g_stopRecordingAudioToMp3)
        && lookUp("PauseRecordingAudioToMp3", g_pauseRecordingAudioToMp3)
        && lookUp("ResumeRecordingAudioToMp3", g_resumeRecordingAudioToMp3)
        && lookUp("CloseAudioInputDevices", g_closeAudioInputDevices);
}

QString EkCaptureLibrary::corruptedMessage()
{
    return QCoreApplication::translate("Gessik::MainWindow", "Program corrupted. Please reinstall the program.");
}

void EkCaptureLibrary::bindOrQuit(const std::function<void(const QString &)> &showMessage)
{
    if (bindCaptureLibrary())
        return;
    // An empty function is allowed; the process then ends without a message.
    if (showMessage)
        showMessage(corruptedMessage());
    // _Exit runs no static destructors or exit handlers and need not flush stdio, so pending
    // output is written out first.
    std::fflush(nullptr);
    std::_Exit(0);
}

int EkCaptureLibrary::startRecordingDesktopToAvi(const EkCaptureSettingsDoc *settings)
{
    return call(g_startRecordingDesktopToAvi, settings);
}

int EkCaptureLibrary::onDesktopAudioDataReady(qint32 wParam, qint32 lParam)
{
    return call(g_onDesktopAudioDataReady, wParam, lParam);
}

int EkCaptureLibrary::stopRecordingDesktopToAvi()
{
    return call(g_stopRecordingDesktopToAvi);
}

int EkCaptureLibrary::pauseRecordingDesktopToAvi()
{
    return call(g_pauseRecordingDesktopToAvi);
}

int EkCaptureLibrary::resumeRecordingDesktopToAvi()
{
    return call(g_resumeRecordingDesktopToAvi);
}

int EkCaptureLibrary::mergeDesktopAvi(const EkCaptureSettingsDoc *settings)
{
    return call(g_mergeDesktopAvi, settings);
}

int EkCaptureLibrary::getDesktopAviMergeProgress()
{
    return call(g_getDesktopAviMergeProgress);
}

int EkCaptureLibrary::getCamDVRecordingType()
{
    return call(g_getCamDVRecordingType);
}

// The caller supplies the buffer and the library is not told its size; videoInputDeviceNames()
// shows the size to use.
int EkCaptureLibrary::getVideoInputDeviceNames(char16_t *names)
{
    return call(g_getVideoInputDeviceNames, names);
}

int EkCaptureLibrary::startRecordingCamDV(int type, const char16_t *audioDevice, const char16_t *videoDevice,
                                          const char16_t *outputPath, quint64 previewWindow)
{
    return call(g_startRecordingCamDV, type, audioDevice, videoDevice, outputPath, previewWindow);
}

int EkCaptureLibrary::stopRecordingCamDV()
{
    return call(g_stopRecordingCamDV);
}

int EkCaptureLibrary::pauseRecordingCamDV()
{
    return call(g_pauseRecordingCamDV);
}

int EkCaptureLibrary::resumeRecordingCamDV()
{
    return call(g_resumeRecordingCamDV);
}

int EkCaptureLibrary::resizePreviewRecordingCamDV()
{
    return call(g_resizePreviewRecordingCamDV);
}

int EkCaptureLibrary::getAudioInputDeviceNames(char16_t *names)
{
    return call(g_getAudioInputDeviceNames, names);
}

// The device name is input and the second buffer receives the list, again without a size.
int EkCaptureLibrary::getAudioInputDeviceLineNames(const char16_t *device, char16_t *lines)
{
    return call(g_getAudioInputDeviceLineNames, device, lines);
}

int EkCaptureLibrary::setAudioRecordingVolume(const char16_t *device, const char16_t *line, int volume)
{
    return call(g_setAudioRecordingVolume, device, line, volume);
}

int EkCaptureLibrary::startRecordingAudioToMp3(const char16_t *device, const char16_t *line, int sampleRate,
                                               int encodingRate, int volume, const char16_t *outputPath)
{
    return call(g_startRecordingAudioToMp3, device, line, sampleRate, encodingRate, volume, outputPath);
}

int EkCaptureLibrary::stopRecordingAudioToMp3()
{
    return call(g_stopRecordingAudioToMp3);
}

int EkCaptureLibrary::pauseRecordingAudioToMp3()
{
    return call(g_pauseRecordingAudioToMp3);
}

int EkCaptureLibrary::resumeRecordingAudioToMp3()
{
    return call(g_resumeRecordingAudioToMp3);
}

int EkCaptureLibrary::closeAudioInputDevices()
{
    return call(g_closeAudioInputDevices);
}

QStringList EkCaptureLibrary::namesFromBuffer(const char16_t *buffer, qsizetype units)
{
    qsizetype length = 0;
    // The bound is tested before the unit is read, so a list without a NUL never runs past the
    // buffer. "Mic#Line##" followed by NUL stops at length 10 and gives two names; a leading NUL
    // gives an empty list.
    while (length < units && buffer[length])
        ++length;
    return QString::fromUtf16(buffer, length).split(QLatin1Char('#'), Qt::SkipEmptyParts);
}

QStringList EkCaptureLibrary::audioInputDeviceNames()
{
    std::vector<char16_t> buffer(NeritAbi::NameListUnits, u'\0');
    // The result is not checked: if the function is unbound, the buffer stays zeroed and the list
    // comes back empty.
    getAudioInputDeviceNames(buffer.data());
    // Ends the text inside the buffer even if the library filled it to the last unit, at the cost
    // of that unit.
    buffer.back() = u'\0';
    return nameList(buffer);
}

QStringList EkCaptureLibrary::audioInputLineNames(const QString &device)
{
    // This query allows a longer device name than the recording and volume calls, which use
    // DeviceNameUnits, so the two sizes are not interchangeable.
    const std::vector<char16_t> name = units(device, NeritAbi::LineQueryDeviceUnits);
    std::vector<char16_t> buffer(NeritAbi::NameListUnits, u'\0');
    getAudioInputDeviceLineNames(name.data(), buffer.data());
    buffer.back() = u'\0';
    return nameList(buffer);
}

QStringList EkCaptureLibrary::videoInputDeviceNames()
{
    std::vector<char16_t> buffer(NeritAbi::NameListUnits, u'\0');
    getVideoInputDeviceNames(buffer.data());
    buffer.back() = u'\0';
    return nameList(buffer);
}

int EkCaptureLibrary::setAudioRecordingVolume(const QString &device, const QString &line, int volume)
{
    const std::vector<char16_t> d = units(device, NeritAbi::DeviceNameUnits);
    const std::vector<char16_t> l = units(line, NeritAbi::DeviceNameUnits);
    // Passing char16_t pointers selects the raw overload; passing the QStrings again would make
    // this function call itself.
    return setAudioRecordingVolume(d.data(), l.data(), volume);
}

int EkCaptureLibrary::startRecordingCamDV(int type, const QString &audioDevice, const QString &videoDevice,
                                          const QString &outputPath, quint64 previewWindow)
{
    // The three buffers are freed when this function returns, so their pointers are valid only
    // during the call. Over-long names and paths are shortened without an error, so the caller
    // must check lengths if that matters.
    const std::vector<char16_t> audio = units(audioDevice, NeritAbi::DeviceNameUnits);
    const std::vector<char16_t> video = units(videoDevice, NeritAbi::DeviceNameUnits);
    const std::vector<char16_t> path = units(outputPath, NeritAbi::PathUnits);
    return startRecordingCamDV(type, audio.data(), video.data(), path.data(), previewWindow);
}

int EkCaptureLibrary::startRecordingAudioToMp3(const QString &device, const QString &line, int sampleRate,
                                               int encodingRate, int volume, const QString &outputPath)
{
    const std::vector<char16_t> d = units(device, NeritAbi::DeviceNameUnits);
    const std::vector<char16_t> l = units(line, NeritAbi::DeviceNameUnits);
    const std::vector<char16_t> path = units(outputPath, NeritAbi::PathUnits);
    // The rates and the volume go through unchecked; keeping them in range is up to the caller.
    return startRecordingAudioToMp3(d.data(), l.data(), sampleRate, encodingRate, volume, path.data());
}
