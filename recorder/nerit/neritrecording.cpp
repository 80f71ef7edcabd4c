#include "recorder/nerit/neritrecording.h"

#include "recorder/nerit/neritwav.h"

#include <cstdio>
#include <fstream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace nerit {

namespace {

bool nonEmptyFile(const std::string &path)
{
    struct stat st{};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0;
}

// The concat list quotes each path; a quote inside one is closed, escaped and reopened.
std::string quoted(const std::string &path)
{
    std::string out = "'";
    for (char c : path) {
        if (c == '\'')
            out += "'\\''";
        else
            out += c;
    }
    return out + "'";
}

std::string seconds(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.6f", value);
    return text;
}

// Each part is cut at its length: a capture runs on a little past the moment its segment ended.
bool joinContainer(const std::vector<std::string> &parts, const std::vector<double> &lengths,
                   const Recording::Output &output)
{
    const std::string list = output.path + ".segments.txt";
    std::vector<std::string> present;
    {
        std::ofstream out(list, std::ios::trunc);
        out << "ffconcat version 1.0\n";
        for (std::size_t i = 0; i < parts.size(); ++i) {
            if (!nonEmptyFile(parts[i]) || lengths[i] <= 0.0)
                continue;
            present.push_back(parts[i]);
            out << "file " << quoted(parts[i]) << "\n";
            out << "outpoint " << seconds(lengths[i]) << "\n";
        }
        if (!out) {
            std::remove(list.c_str());
            return false;
        }
    }
    if (present.empty()) {
        std::remove(list.c_str());
        return false;
    }
    const std::string temporary = output.path + ".part";
    const int rc = Process::run({Process::ffmpeg(), "-hide_banner", "-nostdin", "-loglevel", "error", "-y", "-f",
                                 "concat", "-safe", "0", "-i", list, "-map", "0", "-c", "copy", "-f", output.muxer,
                                 temporary});
    std::remove(list.c_str());
    if (rc != 0 || std::rename(temporary.c_str(), output.path.c_str()) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    for (const std::string &part : present)
        std::remove(part.c_str());
    return true;
}

} // namespace

bool Recording::begin(std::vector<Output> outputs, SegmentArguments arguments, bool preview,
                      std::uint64_t previewWindow)
{
    std::lock_guard lock(m_mutex);
    if (m_state != State::Idle || outputs.empty() || !arguments)
        return false;
    m_outputs = std::move(outputs);
    m_arguments = std::move(arguments);
    m_preview = preview;
    m_previewWindow = previewWindow;
    m_segments = 0;
    m_parts.assign(m_outputs.size(), {});
    m_lengths.clear();
    if (!startSegment())
        return false;
    m_state = State::Recording;
    return true;
}

bool Recording::pause()
{
    std::lock_guard lock(m_mutex);
    if (m_state != State::Recording)
        return false;
    endSegment();
    m_state = State::Paused;
    return true;
}

bool Recording::resume()
{
    std::lock_guard lock(m_mutex);
    if (m_state != State::Paused)
        return false;
    if (!startSegment())
        return false;
    m_state = State::Recording;
    return true;
}

bool Recording::stop()
{
    std::lock_guard lock(m_mutex);
    if (m_state != State::Recording && m_state != State::Paused)
        return false;
    m_state = State::Stopping;
    endSegment();
    const bool joined = joinOutputs();
    m_state = State::Idle;
    return joined;
}

void Recording::refitPreview()
{
    std::lock_guard lock(m_mutex);
    if (m_previewer)
        m_previewer->refit();
}

Recording::State Recording::state()
{
    std::lock_guard lock(m_mutex);
    return m_state;
}

bool Recording::startSegment()
{
    ++m_segments;
    std::vector<std::string> paths;
    for (const Output &output : m_outputs)
        paths.push_back(output.path + ".seg" + std::to_string(m_segments) + "." + output.extension);
    std::vector<std::string> args = m_arguments(paths);
    if (args.empty())
        return false;
    args.insert(args.begin(), {Process::ffmpeg(), "-hide_banner", "-nostats", "-loglevel", "error", "-y",
                               "-progress", "pipe:3", "-stats_period", "0.1"});
    auto process = std::make_unique<Process>();
    if (!process->start(args, m_preview, true))
        return false;
    if (m_preview) {
        const int fd = ::fcntl(process->stdoutFd(), F_DUPFD_CLOEXEC, 0);
        if (fd >= 0)
            m_previewer = std::make_unique<Preview>(fd, m_previewWindow);
    }
    m_process = std::move(process);
    // ffmpeg takes a while to load and open its devices. A segment counts as started once it
    // writes: a pause or stop before that would leave nothing, and a device that cannot be opened
    // is a failed start, not a running one.
    if (!m_process->waitForOutput(StartTimeoutMs)) {
        m_process->finish();
        m_previewer.reset();
        m_process.reset();
        for (const std::string &path : paths)
            std::remove(path.c_str());
        return false;
    }
    for (std::size_t i = 0; i < paths.size(); ++i)
        m_parts[i].push_back(paths[i]);
    m_lengths.push_back(0.0);
    m_segmentStart = std::chrono::steady_clock::now();
    return true;
}

void Recording::endSegment()
{
    if (m_process) {
        const auto length = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now()
                                                                                  - m_segmentStart);
        const std::int64_t us = length.count();
        int frameRate = 0;
        for (const Output &output : m_outputs)
            frameRate = frameRate ? frameRate : output.frameRate;
        // Everything captured before this call is in ffmpeg's hands; "q" would drop what it has not
        // written yet.
        // The margin lets a second stream of the capture catch up with the one that leads.
        m_process->waitForPosition(us + PositionMarginUs, frameRate ? (us * frameRate + 999999) / 1000000 : 0,
                                   StallMs);
        if (!m_lengths.empty())
            m_lengths.back() = double(us) / 1e6;
        m_process->finish();
    }
    // The capture has ended, so the preview's pipe is at its end and its thread returns.
    m_previewer.reset();
    m_process.reset();
}

bool Recording::joinOutputs()
{
    bool all = true;
    for (std::size_t i = 0; i < m_outputs.size(); ++i) {
        const Output &output = m_outputs[i];
        if (output.kind == Output::Kind::Wave) {
            const bool joined = Wav::join(m_parts[i], output.path, m_lengths);
            if (joined) {
                for (const std::string &part : m_parts[i])
                    std::remove(part.c_str());
            }
            all = joined && all;
        } else {
            all = joinContainer(m_parts[i], m_lengths, output) && all;
        }
    }
    m_parts.assign(m_outputs.size(), {});
    m_lengths.clear();
    return all;
}

} // namespace nerit
