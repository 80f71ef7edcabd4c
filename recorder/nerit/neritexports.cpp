// The library's exported functions: each reads its arguments within the buffer sizes the callers
// keep, then hands the work to a recording of its kind.

#include "recorder/nerit/nerit.h"

#include "recorder/ekcapturesettingsdoc.h"
#include "recorder/nerit/neritbackend.h"
#include "recorder/nerit/neritprocess.h"
#include "recorder/nerit/neritrecording.h"
#include "recorder/nerit/neritstrings.h"
#include "recorder/nerit/neritwav.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <mutex>

using nerit::Backend;
using nerit::Process;
using nerit::Recording;

namespace {

// The line a device records from and the volume it is recorded at, as the recorder last set them.
struct LineChoice
{
    // Guards the fields below. The two methods do not lock, because their callers already hold
    // this mutex and it cannot be taken twice by one thread.
    std::mutex mutex;
    // The latest choice, which a desktop recording uses because it takes no device name from its
    // settings.
    std::string device;
    std::string line;
    // The latest line for each device; a camera recording is given only a device name and finds
    // its line here.
    std::map<std::string, std::string> lineOfDevice;
    // Percent for each device and line pair, kept while other lines are chosen. A pair without an
    // entry counts as 100, which leaves the sound unchanged.
    std::map<std::pair<std::string, std::string>, int> volume;

    void choose(const std::string &d, const std::string &l)
    {
        device = d;
        line = l;
        lineOfDevice[d] = l;
    }
    int volumeOf(const std::string &d, const std::string &l)
    {
        const auto it = volume.find({d, l});
        return it == volume.end() ? 100 : it->second;
    }
};

LineChoice &lineChoice()
{
    static LineChoice choice;
    return choice;
}

// One object per kind of recording lives as long as the process, so that the separate start,
// pause, resume and stop calls reach the same recording.
Recording &desktop()
{
    static Recording recording;
    return recording;
}

Recording &camera()
{
    static Recording recording;
    return recording;
}

Recording &sound()
{
    static Recording recording;
    return recording;
}

// Atomic because a caller can poll it from one thread while the merge raises it on another.
std::atomic<int> g_mergeProgress{0};

// Percent becomes ffmpeg's gain factor: 75 gives "volume=0.75", and anything above 100 is held at
// 1.00, so sound is not amplified.
std::string volumeFilter(int volume)
{
    char text[32];
    std::snprintf(text, sizeof text, "volume=%.2f", std::clamp(volume, 0, 100) / 100.0);
    return text;
}

// 8-bit WAV samples are unsigned while the wider ones are signed. An unlisted width, 0 included,
// falls back to 16 bits.
std::string pcmCodec(int bits)
{
    switch (bits) {
    case 8:
        return "pcm_u8";
    case 24:
        return "pcm_s24le";
    case 32:
        return "pcm_s32le";
    default:
        return "pcm_s16le";
    }
}

// The record's quality runs from 100 to 10000; ffmpeg's scale from 31 (worst) to 1 (best).
std::string videoScale(int quality)
{
    const int slider = std::clamp(quality / 100, 1, 100);
    // Adding 49 before dividing by 99 rounds to the nearest step. Quality 10000 gives slider 100
    // and scale 1, 5000 gives 50 and 16, and 100 gives 1 and 31.
    return std::to_string(31 - ((slider - 1) * 30 + 49) / 99);
}

// Duration of an AVI from its main header: microseconds per frame times the frame count.
double aviSeconds(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    char head[4096] = {};
    in.read(head, sizeof head);
    // A short or missing file leaves fewer bytes, or none; the search stays within what was read
    // and the result is then 0.
    const std::size_t got = static_cast<std::size_t>(in.gcount());
    // Room is needed for the tag and its length field, 8 bytes, and for the header up to the end
    // of the frame count, 20 bytes.
    for (std::size_t i = 0; i + 8 + 20 <= got; ++i) {
        if (std::memcmp(head + i, "avih", 4) != 0)
            continue;
        // Builds the little-endian number byte by byte, so neither the alignment of the match nor
        // the machine's byte order matters.
        auto at = [&](std::size_t offset) {
            const auto *p = reinterpret_cast<const unsigned char *>(head + i + 8 + offset);
            return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16
                | std::uint32_t(p[3]) << 24;
        };
        // At 25 frames a second the first field is 40000; with 250 frames that makes 40000 * 250 /
        // 1e6 = 10 seconds.
        return double(at(0)) * double(at(16)) / 1e6;
    }
    return 0.0;
}

} // namespace

extern "C" {

std::int32_t StartRecordingDesktopToAvi(const EkCaptureSettingsDoc *settings)
{
    if (!settings)
        return -1;
    // The recorder keeps its record; this recording works from a copy taken at its start.
    const EkCaptureSettingsDoc doc = *settings;
    const std::string videoPath = nerit::fromUnits(doc.tempVideoPath, EkCaptureSettingsDoc::PathUnits);
    const std::string audioPath = nerit::fromUnits(doc.tempAudioPath, EkCaptureSettingsDoc::PathUnits);
    const bool withSound = doc.recordAudio != 0;
    // The sound path is required only when sound is recorded; a picture-only record may leave it
    // empty.
    if (videoPath.empty() || (withSound && audioPath.empty()) || doc.captureWidth <= 0 || doc.captureHeight <= 0)
        return -1;
    // A rate of zero or less becomes 25, and one above 120 is cut to 120.
    const int frameRate = doc.frameRate > 0 ? std::min(doc.frameRate, 120) : 25;
    const EkWaveFormatEx format = doc.audioFormat;
    const int sampleRate = format.samplesPerSec >= 8000 && format.samplesPerSec <= 192000
        ? int(format.samplesPerSec) : 44100;
    const int channels = format.channels == 1 ? 1 : 2;
    const int bits = format.bitsPerSample;

    std::vector<std::string> soundArgs;
    int volume = 100;
    if (withSound) {
        std::string device;
        std::string line;
        {
            // The lock covers just the copying of the choice. It is released before the back-end
            // is probed, which can mean running ffmpeg, so calls that set a line are not held up
            // meanwhile.
            LineChoice &choice = lineChoice();
            std::lock_guard lock(choice.mutex);
            device = choice.device;
            line = choice.line;
            volume = choice.volumeOf(device, line);
        }
        // Nothing was chosen yet, so the first device and its first line are taken, at the volume
        // of 100 found for the empty pair.
        if (device.empty()) {
            const std::vector<std::string> devices = Backend::audioDevices();
            if (!devices.empty()) {
                device = devices.front();
                const std::vector<std::string> lines = Backend::audioLines(device);
                line = lines.empty() ? std::string() : lines.front();
            }
        }
        soundArgs = Backend::soundInput(device, line, sampleRate, channels);
    }

    // The order of the outputs matters: the argument builder below writes the picture to paths[0]
    // and the sound to paths[1].
    std::vector<Recording::Output> outputs{{videoPath, Recording::Output::Kind::Container, "avi", "avi", frameRate}};
    if (withSound)
        outputs.push_back({audioPath, Recording::Output::Kind::Wave, "wav", "wav"});

    const std::string quality = videoScale(doc.quality);
    // Captures copies, so it does not depend on this function's locals. The desktop input is built
    // at each call, and an empty result tells the recording that there is nothing to run.
    auto arguments = [=](const std::vector<std::string> &paths) {
        const std::vector<std::string> video = Backend::desktopInput(doc.regionLeft, doc.regionTop, doc.captureWidth,
                                                                     doc.captureHeight, frameRate,
                                                                     doc.captureCursor != 0);
        if (video.empty())
            return std::vector<std::string>{};
        // Sound is opened first: it is the slower input to deliver, and the picture then starts
        // with it instead of running ahead.
        std::vector<std::string> args = soundArgs;
        args.insert(args.end(), video.begin(), video.end());
        // ffmpeg numbers inputs in the order they are given, so the picture is input 1 behind the
        // sound and input 0 without it.
        const std::string videoInput = soundArgs.empty() ? "0:v:0" : "1:v:0";
        // The grab's timestamps wobble on a busy machine, and ffmpeg would take the rate it guesses
        // from them for the file: the chosen rate is set on the output. A grab that falls behind
        // leaves gaps, which are filled with the frame before, so that the file has a frame for
        // every step of its rate and as many seconds as its frames say.
        args.insert(args.end(), {"-map", videoInput, "-r", std::to_string(frameRate), "-fps_mode:v", "cfr", "-c:v",
                                 "mpeg4", "-vtag", "XVID", "-q:v", quality, "-pix_fmt", "yuv420p", "-f", "avi",
                                 paths[0]});
        // The second output's options follow the first output's path, since ffmpeg applies output
        // options to the next file named.
        if (!soundArgs.empty()) {
            args.insert(args.end(), {"-map", "0:a:0", "-af", volumeFilter(volume), "-c:a", pcmCodec(bits), "-ar",
                                     std::to_string(sampleRate), "-ac", std::to_string(channels), "-f", "wav",
                                     paths[1]});
        }
        return args;
    };
    // Clears the 100 left by an earlier merge, which a caller polling before the next merge would
    // take for a finished one.
    g_mergeProgress = 0;
    return desktop().begin(std::move(outputs), arguments) ? 0 : -1;
}

std::int32_t OnDesktopAudioDataReady(std::int32_t, std::int32_t)
{
    return 0;
}

// Has to return before MergeDesktopAvi is called, because the merge reads the files this call
// completes.
std::int32_t StopRecordingDesktopToAvi(void)
{
    return desktop().stop() ? 0 : -1;
}

std::int32_t PauseRecordingDesktopToAvi(void)
{
    return desktop().pause() ? 0 : -1;
}

std::int32_t ResumeRecordingDesktopToAvi(void)
{
    return desktop().resume() ? 0 : -1;
}

std::int32_t MergeDesktopAvi(const EkCaptureSettingsDoc *settings)
{
    g_mergeProgress = 0;
    if (!settings) {
        // The early exits report 100 as well, so a caller that polls until 100 does not wait
        // forever; success or failure is told by the return value alone.
        g_mergeProgress = 100;
        return -1;
    }
    const EkCaptureSettingsDoc doc = *settings;
    const std::string videoPath = nerit::fromUnits(doc.tempVideoPath, EkCaptureSettingsDoc::PathUnits);
    const std::string audioPath = nerit::fromUnits(doc.tempAudioPath, EkCaptureSettingsDoc::PathUnits);
    const std::string outputPath = nerit::fromUnits(doc.outputPath, EkCaptureSettingsDoc::PathUnits);
    // A merge needs both temporary files. A record made without a sound path has nothing to join
    // and gets -1.
    if (videoPath.empty() || audioPath.empty() || outputPath.empty()) {
        g_mergeProgress = 100;
        return -1;
    }
    const double delay = std::max(0, doc.audioDelay) / 1000.0;
    // Progress is measured against the longer stream: a 10 s picture with 9.5 s of sound delayed
    // by 800 ms gives 10.3 s.
    const double total = std::max(aviSeconds(videoPath), nerit::Wav::seconds(audioPath) + delay);
    // Milliseconds to microseconds, 500 becoming 500000. Clamping before the multiplication keeps
    // the product at 10000000 or less, well within an int.
    const int interleaveUs = std::clamp(doc.syncInterval, 1, 10000) * 1000;

    // The merge writes beside the target and renames at the end, so the output path does not show
    // a half-written file. The ".part" ending says nothing to ffmpeg, hence the explicit "-f avi"
    // below.
    const std::string temporary = outputPath + ".part";
    std::vector<std::string> args{Process::ffmpeg(), "-hide_banner", "-nostdin", "-nostats", "-loglevel", "error",
                                  "-y", "-i", videoPath, "-i", audioPath, "-map", "0:v:0", "-map", "1:a:0",
                                  "-c:v", "copy"};
    // AVI keeps no start time for a stream, so a delay is silence put in front of the sound.
    if (doc.audioDelay > 0) {
        // A filter cannot work on a copied stream, so delayed sound is encoded again, at the
        // sample width of the record; without a delay it is copied untouched.
        args.insert(args.end(), {"-af", "adelay=delays=" + std::to_string(doc.audioDelay) + ":all=1", "-c:a",
                                 pcmCodec(doc.audioFormat.bitsPerSample)});
    } else {
        args.insert(args.end(), {"-c:a", "copy"});
    }
    // "-progress pipe:1" makes ffmpeg print key=value lines on its standard output, which the
    // callback below reads.
    args.insert(args.end(), {"-max_interleave_delta", std::to_string(interleaveUs), "-progress", "pipe:1", "-f",
                             "avi", temporary});
    const int rc = Process::run(args, [total](std::string_view line) {
        constexpr std::string_view key = "out_time_us=";
        if (line.substr(0, key.size()) != key || total <= 0)
            return;
        const double us = std::atof(std::string(line.substr(key.size())).c_str());
        // 2.5 s written of 10 s gives 25. The cap at 99 keeps 100 for the moment the whole merge
        // is over; a value that is not a number reads as 0 and changes nothing.
        const int percent = std::clamp(int(us / (total * 1e6) * 100.0), 0, 99);
        int seen = g_mergeProgress.load();
        // Raises the value only. When another write gets in between, the failed exchange reloads
        // `seen` and the comparison is made again.
        while (percent > seen && !g_mergeProgress.compare_exchange_weak(seen, percent)) {
        }
    });
    // The rename runs only after ffmpeg succeeded, so a failed merge leaves an existing output
    // file as it was.
    const bool ok = rc == 0 && std::rename(temporary.c_str(), outputPath.c_str()) == 0;
    if (!ok)
        std::remove(temporary.c_str());
    // Set after the rename, so that a caller who sees 100 after a successful merge finds the file
    // in place.
    g_mergeProgress = 100;
    return ok ? 0 : -1;
}

std::int32_t GetDesktopAviMergeProgress(void)
{
    return g_mergeProgress.load();
}

std::int32_t GetCamDVRecordingType(void)
{
    // Type 1: an AVI file; the recorder names its file to match.
    return Backend::videoDevices().empty() ? -1 : 1;
}

// Having no camera is not an error here: the list is empty and the result is still 0.
std::int32_t GetVideoInputDeviceNames(char16_t *names)
{
    if (!names)
        return -1;
    nerit::writeNameList(names, NeritAbi::NameListUnits, Backend::videoDevices());
    return 0;
}

std::int32_t StartRecordingCamDV(std::int32_t, const char16_t *audioDevice, const char16_t *videoDevice,
                                 const char16_t *outputPath, std::uint64_t previewWindow)
{
    const std::string soundDevice = nerit::fromUnits(audioDevice, NeritAbi::DeviceNameUnits);
    const std::string videoName = nerit::fromUnits(videoDevice, NeritAbi::DeviceNameUnits);
    const std::string path = nerit::fromUnits(outputPath, NeritAbi::PathUnits);
    // Looks the camera up before anything starts, so an unknown name fails at once; the builder
    // below looks it up again when it runs.
    if (path.empty() || Backend::cameraInput(videoName).empty())
        return -1;

    std::string line;
    int volume = 100;
    // An empty sound device means a picture without sound. `find` is used because indexing the map
    // would add an empty line for the device.
    if (!soundDevice.empty()) {
        LineChoice &choice = lineChoice();
        std::lock_guard lock(choice.mutex);
        const auto it = choice.lineOfDevice.find(soundDevice);
        if (it != choice.lineOfDevice.end())
            line = it->second;
        volume = choice.volumeOf(soundDevice, line);
    }
    // No line was set for this device, so its first one is used. The probe runs after the lock is
    // released.
    if (!soundDevice.empty() && line.empty()) {
        const std::vector<std::string> lines = Backend::audioLines(soundDevice);
        line = lines.empty() ? std::string() : lines.front();
    }
    const std::vector<std::string> soundArgs = soundDevice.empty()
        ? std::vector<std::string>{} : Backend::soundInput(soundDevice, line, 44100, 2);

    // One ffmpeg run feeds two outputs from the same camera input: the AVI file and the live
    // picture.
    auto arguments = [=](const std::vector<std::string> &paths) {
        const std::vector<std::string> video = Backend::cameraInput(videoName);
        if (video.empty())
            return std::vector<std::string>{};
        std::vector<std::string> args = soundArgs;
        args.insert(args.end(), video.begin(), video.end());
        const std::string videoInput = soundArgs.empty() ? "0:v:0" : "1:v:0";
        args.insert(args.end(), {"-map", videoInput, "-c:v", "mpeg4", "-vtag", "XVID", "-q:v", "4", "-pix_fmt",
                                 "yuv420p"});
        if (!soundArgs.empty())
            args.insert(args.end(), {"-map", "0:a:0", "-af", volumeFilter(volume), "-c:a", "libmp3lame", "-b:a",
                                     "128k"});
        args.insert(args.end(), {"-f", "avi", paths[0]});
        // Raw video carries no header, so the reader has to know the frame size beforehand; the
        // scale is therefore taken from the preview's own constants.
        const std::string size = std::to_string(nerit::Preview::FrameWidth) + ":"
            + std::to_string(nerit::Preview::FrameHeight);
        // "bgr0" stores four bytes per pixel. Standard output belongs to these frames, and any
        // other text written there would shift the picture.
        args.insert(args.end(), {"-map", videoInput, "-vf", "scale=" + size, "-pix_fmt", "bgr0", "-f", "rawvideo",
                                 "pipe:1"});
        return args;
    };
    return camera().begin({{path, Recording::Output::Kind::Container, "avi", "avi"}}, arguments, true, previewWindow)
        ? 0 : -1;
}

std::int32_t StopRecordingCamDV(void)
{
    return camera().stop() ? 0 : -1;
}

std::int32_t PauseRecordingCamDV(void)
{
    return camera().pause() ? 0 : -1;
}

std::int32_t ResumeRecordingCamDV(void)
{
    return camera().resume() ? 0 : -1;
}

std::int32_t ResizePreviewRecordingCamDV(void)
{
    camera().refitPreview();
    return 0;
}

std::int32_t GetAudioInputDeviceNames(char16_t *names)
{
    if (!names)
        return -1;
    nerit::writeNameList(names, NeritAbi::NameListUnits, Backend::audioDevices());
    return 0;
}

std::int32_t GetAudioInputDeviceLineNames(const char16_t *device, char16_t *lines)
{
    if (!lines)
        return -1;
    // The device name is read with its own limit of 256 units here, against 128 in the calls that
    // set or record a line.
    nerit::writeNameList(lines, NeritAbi::NameListUnits,
                         Backend::audioLines(nerit::fromUnits(device, NeritAbi::LineQueryDeviceUnits)));
    return 0;
}

std::int32_t SetAudioRecordingVolume(const char16_t *device, const char16_t *line, std::int32_t volume)
{
    const std::string d = nerit::fromUnits(device, NeritAbi::DeviceNameUnits);
    const std::string l = nerit::fromUnits(line, NeritAbi::DeviceNameUnits);
    if (d.empty())
        return -1;
    LineChoice &choice = lineChoice();
    std::lock_guard lock(choice.mutex);
    // Setting a volume also makes the line the current one. A recording already running keeps its
    // level, because the volume was copied into its arguments at the start.
    choice.choose(d, l);
    choice.volume[{d, l}] = std::clamp(volume, 0, 100);
    return 0;
}

std::int32_t ActivateAudioInputDeviceLine(const char16_t *device, const char16_t *line)
{
    const std::string d = nerit::fromUnits(device, NeritAbi::DeviceNameUnits);
    if (d.empty())
        return -1;
    LineChoice &choice = lineChoice();
    std::lock_guard lock(choice.mutex);
    // Changes the line but not its stored volume, so a level set earlier applies again.
    choice.choose(d, nerit::fromUnits(line, NeritAbi::DeviceNameUnits));
    return 0;
}

std::int32_t StartRecordingAudioToMp3(const char16_t *device, const char16_t *line, std::int32_t sampleRate,
                                      std::int32_t encodingRate, std::int32_t volume, const char16_t *outputPath)
{
    const std::string d = nerit::fromUnits(device, NeritAbi::DeviceNameUnits);
    const std::string l = nerit::fromUnits(line, NeritAbi::DeviceNameUnits);
    const std::string path = nerit::fromUnits(outputPath, NeritAbi::PathUnits);
    // MP3 has no sample rates above 48000, so the upper limit is lower than for the desktop's WAV
    // sound.
    const int rate = sampleRate >= 8000 && sampleRate <= 48000 ? sampleRate : 44100;
    // The recorder's list offers 32 to 320, meant as kilobits per second.
    const int bitsPerSecond = encodingRate > 0 && encodingRate < 1000 ? encodingRate * 1000 : encodingRate;
    // 128 has become 128000 by now, while 128000 passed through unchanged. Zero and negative rates
    // were not scaled and are refused here.
    if (path.empty() || bitsPerSecond < 8000 || bitsPerSecond > 320000)
        return -1;
    // Device, line and volume come from the caller here and not from the stored line choice. An
    // unknown line ends the call before a recording begins.
    const std::vector<std::string> soundArgs = Backend::soundInput(d, l, rate, 2);
    if (soundArgs.empty())
        return -1;
    auto arguments = [=](const std::vector<std::string> &paths) {
        std::vector<std::string> args = soundArgs;
        args.insert(args.end(), {"-map", "0:a:0", "-af", volumeFilter(volume), "-ar", std::to_string(rate), "-ac",
                                 "2", "-c:a", "libmp3lame", "-b:a", std::to_string(bitsPerSecond), "-f", "mp3",
                                 paths[0]});
        return args;
    };
    return sound().begin({{path, Recording::Output::Kind::Container, "mp3", "mp3"}}, arguments) ? 0 : -1;
}

std::int32_t StopRecordingAudioToMp3(void)
{
    return sound().stop() ? 0 : -1;
}

std::int32_t PauseRecordingAudioToMp3(void)
{
    return sound().pause() ? 0 : -1;
}

std::int32_t ResumeRecordingAudioToMp3(void)
{
    return sound().resume() ? 0 : -1;
}

// The three results are ignored on purpose of the contract: a kind that is not recording must not
// keep the others from being stopped, and the call reports success either way.
std::int32_t CloseAudioInputDevices(void)
{
    desktop().stop();
    camera().stop();
    sound().stop();
    return 0;
}

} // extern "C"
