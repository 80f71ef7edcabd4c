#pragma once

#include "recorder/nerit/neritprocess.h"
#include "recorder/nerit/neritpreview.h"

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace nerit {

// One recording of one kind (desktop, camera or sound) from start to stop. A pause ends the running
// capture process, so that no frozen frames are recorded, and a resume starts a new one; at the stop
// the segments of each output are joined into its file. Every call takes the recording's lock: the
// recorder stops from other threads while the desktop start blocks in waitForStop().
class Recording
{
public:
    enum class State { Idle, Recording, Paused, Stopping };

    struct Output
    {
        enum class Kind { Container, Wave };
        std::string path;
        Kind kind = Kind::Container;
        std::string muxer;     // the container's ffmpeg format name, e.g. "avi"
        std::string extension; // of the segment files
    };
    // The ffmpeg arguments (after the program name) that write one segment to the given paths,
    // one path per output; empty when the inputs cannot be had.
    using SegmentArguments = std::function<std::vector<std::string>(const std::vector<std::string> &paths)>;

    // Starts the first segment and returns once it records. With a preview window the capture also writes preview frames to its
    // standard output.
    bool begin(std::vector<Output> outputs, SegmentArguments arguments, bool preview = false,
               std::uint64_t previewWindow = 0);
    bool pause();
    // Returns once the new segment records.
    bool resume();
    // Ends the running segment and joins the segments; true when every output with a sample or
    // frame in it was written. A wave output without any sample is written as an empty file.
    bool stop();
    // Blocks until the recording is stopped and its files are joined.
    void waitForStop();
    void refitPreview();
    State state();

private:
    static constexpr int StartTimeoutMs = 20000;

    bool startSegment();
    void endSegment();
    bool joinOutputs();

    std::mutex m_mutex;
    std::condition_variable m_stopped;
    State m_state = State::Idle;
    std::vector<Output> m_outputs;
    SegmentArguments m_arguments;
    bool m_preview = false;
    std::uint64_t m_previewWindow = 0;
    int m_segments = 0;
    std::vector<std::vector<std::string>> m_parts;
    std::unique_ptr<Process> m_process;
    std::unique_ptr<Preview> m_previewer;
};

} // namespace nerit
