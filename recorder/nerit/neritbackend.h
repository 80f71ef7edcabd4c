#pragma once

#include <string>
#include <vector>

namespace nerit {

// Where pictures and sound come from. The system back-end grabs the X display, PulseAudio or ALSA
// sources and V4L2 cameras; the simulated one (NERIT_BACKEND=simulated) puts ffmpeg's generated
// sources in their place, so every recording path runs without hardware through the same process
// code. NERIT_SIMULATE may add "no-device" (nothing to record from), "no-camera" (sound but no
// camera) and "empty-sound" (sound inputs that deliver no samples).
class Backend
{
public:
    static bool simulated();

    static std::vector<std::string> audioDevices();
    static std::vector<std::string> audioLines(const std::string &device);
    static std::vector<std::string> videoDevices();

    // ffmpeg input arguments; empty when the device or line is not one of ours.
    static std::vector<std::string> soundInput(const std::string &device, const std::string &line,
                                               int sampleRate, int channels);
    static std::vector<std::string> desktopInput(int left, int top, int width, int height, int frameRate,
                                                 bool cursor);
    static std::vector<std::string> cameraInput(const std::string &device);
};

} // namespace nerit
