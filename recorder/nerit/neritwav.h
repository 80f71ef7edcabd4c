#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace nerit {

// The WAV files of a paused recording: one per segment, joined sample for sample at the stop.
class Wav
{
public:
    struct Info
    {
        bool valid = false;
        std::vector<char> format; // the "fmt " chunk's body
        std::uint64_t dataOffset = 0;
        std::uint64_t dataBytes = 0;
        std::uint32_t bytesPerSecond = 0;
    };

    // A header whose data size was never written (a killed writer) counts to the end of the file.
    static Info inspect(const std::string &path);
    // Writes `target` from the samples of `parts` in order, through a temporary file and a rename;
    // each part gives exactly `seconds[i]` of sound, cut or followed by silence, so that the sound
    // keeps its place beside the picture of the same segments. When no part holds a sample the
    // target is left empty (0 bytes): that is how a sound device that delivered nothing shows.
    // Returns false on a write error.
    static bool join(const std::vector<std::string> &parts, const std::string &target,
                     const std::vector<double> &seconds);
    static double seconds(const std::string &path);
};

} // namespace nerit
