#pragma once

// The C interface of the capture library: 23 functions looked up by name. Integers are 32-bit,
// strings NUL-terminated UTF-16 in buffers the caller owns; name lists separate names by "#".
// Every function returns 0 on success and -1 on failure unless it says otherwise.
//
// A start or resume returns once its capture records; a recording holds, of each stretch from such
// a return to the next pause or stop call, exactly as much as passed between the two. A caller that
// counts from those returns to those calls counts what the file holds.

#include <cstdint>

struct EkCaptureSettingsDoc;

#if defined(NERIT_BUILDING_LIBRARY)
#define NERIT_EXPORT __attribute__((visibility("default")))
#else
#define NERIT_EXPORT
#endif

extern "C" {

// Returns once the desktop capture records; it goes on until StopRecordingDesktopToAvi.
NERIT_EXPORT std::int32_t StartRecordingDesktopToAvi(const EkCaptureSettingsDoc *settings);
// Sound reaches this library by its own capture processes; notifications are accepted and ignored.
NERIT_EXPORT std::int32_t OnDesktopAudioDataReady(std::int32_t wParam, std::int32_t lParam);
// Returns once the temporary video and sound files of the record are complete.
NERIT_EXPORT std::int32_t StopRecordingDesktopToAvi(void);
NERIT_EXPORT std::int32_t PauseRecordingDesktopToAvi(void);
NERIT_EXPORT std::int32_t ResumeRecordingDesktopToAvi(void);
// Joins the temporary video and sound files into the record's output file.
NERIT_EXPORT std::int32_t MergeDesktopAvi(const EkCaptureSettingsDoc *settings);
// 0 to 100; never falls during one merge.
NERIT_EXPORT std::int32_t GetDesktopAviMergeProgress(void);

// -1 when no video capture device is present, otherwise the type to hand to StartRecordingCamDV.
NERIT_EXPORT std::int32_t GetCamDVRecordingType(void);
// `names`: 1024 units.
NERIT_EXPORT std::int32_t GetVideoInputDeviceNames(char16_t *names);
// Names: 128 units each, path: 1024; `previewWindow` is the native window the live picture goes to
// (0 for none).
NERIT_EXPORT std::int32_t StartRecordingCamDV(std::int32_t type, const char16_t *audioDevice,
                                              const char16_t *videoDevice, const char16_t *outputPath,
                                              std::uint64_t previewWindow);
NERIT_EXPORT std::int32_t StopRecordingCamDV(void);
NERIT_EXPORT std::int32_t PauseRecordingCamDV(void);
NERIT_EXPORT std::int32_t ResumeRecordingCamDV(void);
NERIT_EXPORT std::int32_t ResizePreviewRecordingCamDV(void);

// `names`: 1024 units.
NERIT_EXPORT std::int32_t GetAudioInputDeviceNames(char16_t *names);
// `device`: at most 256 units; `lines`: 1024 units.
NERIT_EXPORT std::int32_t GetAudioInputDeviceLineNames(const char16_t *device, char16_t *lines);
// Sets the volume (1 to 100) at which this library records the line and makes the line the one
// the device records from. The system's own source volume is never touched.
NERIT_EXPORT std::int32_t SetAudioRecordingVolume(const char16_t *device, const char16_t *line,
                                                  std::int32_t volume);
// Makes the line the one the device records from.
NERIT_EXPORT std::int32_t ActivateAudioInputDeviceLine(const char16_t *device, const char16_t *line);
// `encodingRate` in bits per second; values below 1000 are taken as kilobits per second.
NERIT_EXPORT std::int32_t StartRecordingAudioToMp3(const char16_t *device, const char16_t *line,
                                                   std::int32_t sampleRate, std::int32_t encodingRate,
                                                   std::int32_t volume, const char16_t *outputPath);
NERIT_EXPORT std::int32_t StopRecordingAudioToMp3(void);
NERIT_EXPORT std::int32_t PauseRecordingAudioToMp3(void);
NERIT_EXPORT std::int32_t ResumeRecordingAudioToMp3(void);
// Stops whatever still records.
NERIT_EXPORT std::int32_t CloseAudioInputDevices(void);

} // extern "C"

namespace NeritAbi {
using StartRecordingDesktopToAviFn = std::int32_t (*)(const EkCaptureSettingsDoc *);
using OnDesktopAudioDataReadyFn = std::int32_t (*)(std::int32_t, std::int32_t);
using VoidFn = std::int32_t (*)();
using MergeDesktopAviFn = std::int32_t (*)(const EkCaptureSettingsDoc *);
using NamesFn = std::int32_t (*)(char16_t *);
using StartRecordingCamDVFn = std::int32_t (*)(std::int32_t, const char16_t *, const char16_t *,
                                               const char16_t *, std::uint64_t);
using LineNamesFn = std::int32_t (*)(const char16_t *, char16_t *);
using SetAudioRecordingVolumeFn = std::int32_t (*)(const char16_t *, const char16_t *, std::int32_t);
using ActivateAudioInputDeviceLineFn = std::int32_t (*)(const char16_t *, const char16_t *);
using StartRecordingAudioToMp3Fn = std::int32_t (*)(const char16_t *, const char16_t *, std::int32_t,
                                                    std::int32_t, std::int32_t, const char16_t *);

constexpr int NameListUnits = 1024;
constexpr int DeviceNameUnits = 128;
constexpr int LineQueryDeviceUnits = 256;
constexpr int PathUnits = 1024;
} // namespace NeritAbi
