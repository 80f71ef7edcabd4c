// A capture library that lacks one of the functions the recorder looks up (NERIT_STUB_OMIT).
#include <cstdint>

// The C linkage keeps each exported name unmangled, so a lookup by plain name finds it. The
// default visibility exports it even in a build that hides symbols.
#define STUB(name)                                                                                 \
    extern "C" __attribute__((visibility("default"))) std::int32_t name() { return 0; }

// NERIT_STUB_OMIT counts from 1 in this order, so 18 and 23 match the guarded entries below;
// reordering the list breaks that.
STUB(StartRecordingDesktopToAvi)
STUB(OnDesktopAudioDataReady)
STUB(StopRecordingDesktopToAvi)
STUB(PauseRecordingDesktopToAvi)
STUB(ResumeRecordingDesktopToAvi)
STUB(MergeDesktopAvi)
STUB(GetDesktopAviMergeProgress)
STUB(GetCamDVRecordingType)
STUB(GetVideoInputDeviceNames)
STUB(StartRecordingCamDV)
STUB(StopRecordingCamDV)
STUB(PauseRecordingCamDV)
STUB(ResumeRecordingCamDV)
STUB(ResizePreviewRecordingCamDV)
STUB(GetAudioInputDeviceNames)
STUB(GetAudioInputDeviceLineNames)
STUB(SetAudioRecordingVolume)
#if NERIT_STUB_OMIT != 18
STUB(ActivateAudioInputDeviceLine)
#endif
STUB(StartRecordingAudioToMp3)
STUB(StopRecordingAudioToMp3)
STUB(PauseRecordingAudioToMp3)
STUB(ResumeRecordingAudioToMp3)
#if NERIT_STUB_OMIT != 23
STUB(CloseAudioInputDevices)
#endif
