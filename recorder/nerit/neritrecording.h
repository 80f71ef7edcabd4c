#pragma once

#include "recorder/nerit/neritprocess.h"
#include "recorder/nerit/neritpreview.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace nerit {

// One recording of one kind (desktop, camera or sound) from start to stop. A pause ends the running
// capture process, so that no frozen frames are recorded, and a resume starts a new one; at the stop
// the segments of each output are joined into its file.
//
// A segment is as long as the time from the return of the call that started it (begin or resume,
// which return once the capture runs) to the call that ends it (pause or stop): what the caller
// counted as recorded is what the file holds. A capture opens its devices before that return and
// may lag behind on a busy machine, so a segment is ended only once the capture has written that
// long, and is cut to that length when joined. Every call takes the recording's lock.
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
        int frameRate = 0;     // of the picture, when the output has one at a fixed rate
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
    void refitPreview();
    State state();

private:
    static constexpr int StartTimeoutMs = 20000;
    // How long a capture that is still behind may go without reporting progress before it is ended.
    static constexpr int StallMs = 5000;
    static constexpr std::int64_t PositionMarginUs = 200000;

    bool startSegment();
    void endSegment();
    bool joinOutputs();

    std::mutex m_mutex;
    State m_state = State::Idle;
    std::vector<Output> m_outputs;
    SegmentArguments m_arguments;
    bool m_preview = false;
    std::uint64_t m_previewWindow = 0;
    int m_segments = 0;
    std::vector<std::vector<std::string>> m_parts;
    std::vector<double> m_lengths; // seconds of each segment, in the order of the parts
    std::chrono::steady_clock::time_point m_segmentStart;
    std::unique_ptr<Process> m_process;
    std::unique_ptr<Preview> m_previewer;
};

} // namespace nerit
