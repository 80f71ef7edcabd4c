/*
 * Finds out what can be recorded here and turns a chosen source into the ffmpeg arguments that
 * open it. The public calls branch on the environment: generated sources with simulated names, or
 * the system's own devices. Nothing is cached, so each listing probes again, and the sound and
 * camera builders look the chosen name up in a fresh list, which it must match exactly. An empty
 * vector is how the listings and builders say that there is nothing to use.
 */
#include "recorder/nerit/neritbackend.h"

#include "recorder/nerit/neritprocess.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include <fcntl.h>
#include <linux/videodev2.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace nerit {

namespace {

const char PulseDevice[] = "PulseAudio";
const char AlsaDevice[] = "ALSA";
const char SimulatedSoundCard[] = "Simulated Sound Card";
const char SimulatedCamera[] = "Simulated Camera";

// A plain substring test, so one NERIT_SIMULATE value can carry several words, such as
// "no-camera,empty-sound". An unset variable matches nothing.
bool simulating(const char *what)
{
    const char *value = std::getenv("NERIT_SIMULATE");
    return value && std::strstr(value, what);
}

bool contains(const std::vector<std::string> &list, const std::string &item)
{
    return std::find(list.begin(), list.end(), item) != list.end();
}

// ffmpeg applies an option to the input that follows it, so the queue size has to stand before the
// "-i" of its own input; each input is wrapped separately.
std::vector<std::string> withQueue(std::vector<std::string> args)
{
    // Several live inputs in one run: a deep queue keeps one from stalling the other.
    args.insert(args.begin(), {"-thread_queue_size", "512"});
    return args;
}

std::string channelLayout(int channels)
{
    return channels == 1 ? "mono" : "stereo";
}

// ffmpeg lists PulseAudio's sources as "  name [description] (...)", the default one marked "*".
std::vector<std::string> pulseSources()
{
    std::vector<std::string> inputs;
    std::vector<std::string> monitors;
    const int rc = Process::run({Process::ffmpeg(), "-hide_banner", "-nostdin", "-loglevel", "quiet",
                                 "-sources", "pulse"},
                                [&](std::string_view line) {
                                    // Entries are indented or starred; a heading starts in the
                                    // first column and is dropped here.
                                    if (line.empty() || (line.front() != ' ' && line.front() != '*'))
                                        return;
                                    std::string_view rest = line;
                                    while (!rest.empty() && (rest.front() == ' ' || rest.front() == '*'))
                                        rest.remove_prefix(1);
                                    // "* mic.usb [USB Mic] (none)" is trimmed to "mic.usb [USB
                                    // Mic] (none)" and cut at the bracket, leaving "mic.usb".
                                    const std::size_t bracket = rest.find(" [");
                                    if (bracket == std::string_view::npos || bracket == 0)
                                        return;
                                    std::string name(rest.substr(0, bracket));
                                    // ".monitor" has 8 characters. The length test comes first
                                    // because the subtraction would wrap around on a shorter name.
                                    const bool monitor = name.size() > 8
                                        && name.compare(name.size() - 8, 8, ".monitor") == 0;
                                    (monitor ? monitors : inputs).push_back(name);
                                });
    // Without this exit a failed run would still offer "default", and audioDevices() would list
    // PulseAudio where it cannot be used.
    if (rc != 0 || (inputs.empty() && monitors.empty()))
        return {};
    // Inputs first, then what the outputs play: the recorder picks a line by words like "out".
    std::vector<std::string> lines{"default"};
    lines.insert(lines.end(), inputs.begin(), inputs.end());
    lines.insert(lines.end(), monitors.begin(), monitors.end());
    return lines;
}

// "00-00: id : name : playback 1 : capture 1" for every PCM of every card.
std::vector<std::string> alsaCaptureDevices()
{
    std::vector<std::string> lines;
    std::ifstream pcm("/proc/asound/pcm");
    std::string line;
    while (std::getline(pcm, line)) {
        // Playback-only entries are skipped, and the length test guards the fixed positions read
        // here and below. "01-00: ... : capture 1" becomes "hw:1,0".
        if (line.find("capture") == std::string::npos || line.size() < 5 || line[2] != '-')
            continue;
        const int card = std::atoi(line.substr(0, 2).c_str());
        const int device = std::atoi(line.substr(3, 2).c_str());
        lines.push_back("hw:" + std::to_string(card) + "," + std::to_string(device));
    }
    if (lines.empty())
        return {};
    // Added only once real hardware was found, so that an empty list keeps meaning "no ALSA
    // capture".
    lines.insert(lines.begin(), "default");
    return lines;
}

struct Camera
{
    std::string name;
    std::string path;
};

std::vector<Camera> v4l2Cameras()
{
    std::vector<Camera> cameras;
    // Node numbers can have gaps, so a node that fails to open is passed over and does not end the
    // search.
    for (int i = 0; i < 64; ++i) {
        const std::string path = "/dev/video" + std::to_string(i);
        const int fd = ::open(path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        v4l2_capability caps{};
        if (::ioctl(fd, VIDIOC_QUERYCAP, &caps) == 0) {
            // `capabilities` describes the whole physical device and `device_caps` just this node.
            // Without the distinction a camera's metadata node would be listed as a second camera.
            const std::uint32_t own = (caps.capabilities & V4L2_CAP_DEVICE_CAPS) ? caps.device_caps
                                                                                : caps.capabilities;
            if (own & V4L2_CAP_VIDEO_CAPTURE) {
                const char *card = reinterpret_cast<const char *>(caps.card);
                const std::string label(card, strnlen(card, sizeof caps.card));
                // The path keeps two cameras of one model apart, as in "HD Webcam (/dev/video0)";
                // cameraInput() compares this whole label.
                cameras.push_back({label + " (" + path + ")", path});
            }
        }
        ::close(fd);
    }
    return cameras;
}

} // namespace

bool Backend::simulated()
{
    const char *value = std::getenv("NERIT_BACKEND");
    return value && std::strcmp(value, "simulated") == 0;
}

std::vector<std::string> Backend::audioDevices()
{
    if (simulated())
        return simulating("no-device") ? std::vector<std::string>{} : std::vector<std::string>{SimulatedSoundCard};
    std::vector<std::string> devices;
    // PulseAudio goes first because a desktop recording with no device chosen takes the front of
    // this list.
    if (!pulseSources().empty())
        devices.push_back(PulseDevice);
    if (!alsaCaptureDevices().empty())
        devices.push_back(AlsaDevice);
    return devices;
}

std::vector<std::string> Backend::audioLines(const std::string &device)
{
    if (simulated()) {
        if (simulating("no-device") || device != SimulatedSoundCard)
            return {};
        return {"Microphone", "Line In", "Stereo Mix"};
    }
    if (device == PulseDevice)
        return pulseSources();
    if (device == AlsaDevice)
        return alsaCaptureDevices();
    return {};
}

std::vector<std::string> Backend::videoDevices()
{
    if (simulated())
        return simulating("no-device") || simulating("no-camera") ? std::vector<std::string>{}
                                                                   : std::vector<std::string>{SimulatedCamera};
    std::vector<std::string> names;
    for (const Camera &camera : v4l2Cameras())
        names.push_back(camera.name);
    return names;
}

std::vector<std::string> Backend::soundInput(const std::string &device, const std::string &line,
                                             int sampleRate, int channels)
{
    // audioLines() is empty for an unknown device, so this one test covers the device as well as
    // the line.
    if (!contains(audioLines(device), line))
        return {};
    const std::string rate = std::to_string(sampleRate);
    if (simulated()) {
        std::string source;
        if (simulating("empty-sound"))
            source = "anullsrc=r=" + rate + ":cl=" + channelLayout(channels) + ",atrim=end_sample=0";
        else if (line == "Line In")
            source = "anullsrc=r=" + rate + ":cl=" + channelLayout(channels);
        else
            source = "sine=frequency=" + std::string(line == "Microphone" ? "440" : "880") + ":sample_rate="
                + rate;
        // Generated sound is paced to the clock by "arealtime"; otherwise ffmpeg would produce it
        // as fast as it can and the length would not follow the time recorded.
        return withQueue({"-f", "lavfi", "-i", source + ",arealtime"});
    }
    if (device == PulseDevice) {
        // PulseAudio's default fragment holds back the first samples for most of a second, which
        // a short segment after a resume would lose; 20 ms fragments start at once.
        const std::string fragment = std::to_string(sampleRate * channels * 2 / 50);
        // The fragment is in bytes: 16-bit samples take two each, and a fiftieth of a second is 20
        // ms. 44100 Hz stereo gives 44100 * 2 * 2 / 50 = 3528.
        return withQueue({"-f", "pulse", "-fragment_size", fragment, "-sample_rate", rate, "-channels",
                          std::to_string(channels), "-i", line});
    }
    return withQueue({"-f", "alsa", "-sample_rate", rate, "-channels", std::to_string(channels), "-i", line});
}

std::vector<std::string> Backend::desktopInput(int left, int top, int width, int height, int frameRate,
                                               bool cursor)
{
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    const std::string rate = std::to_string(frameRate);
    if (simulated()) {
        if (simulating("no-device"))
            return {};
        return withQueue({"-f", "lavfi", "-i", "testsrc=size=" + size + ":rate=" + rate + ",realtime"});
    }
    const char *display = std::getenv("DISPLAY");
    // With no X display named there is nothing to grab, which the caller sees as an empty list.
    if (!display || !*display)
        return {};
    // The grab's origin is appended to the display name: ":0" with left 100 and top 50 reads
    // ":0+100,50".
    return withQueue({"-f", "x11grab", "-framerate", rate, "-draw_mouse", cursor ? "1" : "0", "-video_size", size,
                      "-i", std::string(display) + "+" + std::to_string(left) + "," + std::to_string(top)});
}

std::vector<std::string> Backend::cameraInput(const std::string &device)
{
    if (simulated()) {
        if (simulating("no-device") || simulating("no-camera") || device != SimulatedCamera)
            return {};
        return withQueue({"-f", "lavfi", "-i", "testsrc=size=320x240:rate=25,realtime"});
    }
    // The label is resolved to its node at the time of the call, so a camera unplugged since it
    // was listed gives no arguments.
    for (const Camera &camera : v4l2Cameras()) {
        if (camera.name == device)
            return withQueue({"-f", "v4l2", "-i", camera.path});
    }
    return {};
}

} // namespace nerit
