/*
 * Reads the layout of WAV files and joins several of them into one in which each part has a set
 * length. Both the joining and the measuring of a length start from inspect(), which walks the
 * chunks up to the sample data. Joining takes the format from the first part that holds samples,
 * works out the byte count of every part, writes one header for the total and then streams the
 * samples, filling gaps with silence.
 */
#include "recorder/nerit/neritwav.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>

namespace nerit {

namespace {

// RIFF numbers are little-endian; putting them together byte by byte works on any host and at any
// alignment.
std::uint32_t le32(const unsigned char *p)
{
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}

void put32(std::string &out, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

} // namespace

Wav::Info Wav::inspect(const std::string &path)
{
    Info info;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return info;
    in.seekg(0, std::ios::end);
    const std::uint64_t size = static_cast<std::uint64_t>(in.tellg());
    in.seekg(0);
    unsigned char head[12];
    if (size < 12 || !in.read(reinterpret_cast<char *>(head), 12) || std::memcmp(head, "RIFF", 4) != 0
        || std::memcmp(head + 8, "WAVE", 4) != 0)
        return info;
    // The first chunk follows the 12 bytes of "RIFF", size and "WAVE".
    std::uint64_t offset = 12;
    while (offset + 8 <= size) {
        unsigned char chunk[8];
        in.seekg(static_cast<std::streamoff>(offset));
        if (!in.read(reinterpret_cast<char *>(chunk), 8))
            break;
        const std::uint64_t length = le32(chunk + 4);
        const std::uint64_t body = offset + 8;
        // At least 16 bytes are required because the fields at 8, 12 and 14 are read from this
        // body later; the upper bound keeps a damaged length from causing a huge allocation.
        if (std::memcmp(chunk, "fmt ", 4) == 0 && length >= 16 && length <= 1024 && body + length <= size) {
            info.format.resize(length);
            in.read(info.format.data(), static_cast<std::streamsize>(length));
            info.bytesPerSecond = le32(reinterpret_cast<const unsigned char *>(info.format.data()) + 8);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            // In a file of 1044 bytes whose samples start at 44, a stored length of 0 counts as
            // 1000 bytes.
            const std::uint64_t rest = size - body;
            info.dataOffset = body;
            info.dataBytes = (length == 0 || length == 0xFFFFFFFFu || length > rest) ? rest : length;
            // The walk ends at the samples, so a format chunk has to come before them for the file
            // to count as valid.
            info.valid = !info.format.empty();
            return info;
        }
        // Chunks are padded to an even length: a body of 5 bytes moves the offset by 8 + 5 + 1 =
        // 14.
        offset = body + length + (length & 1);
    }
    return info;
}

bool Wav::join(const std::vector<std::string> &parts, const std::string &target, const std::vector<double> &seconds)
{
    std::vector<Info> infos;
    bool anySample = false;
    std::vector<char> format;
    for (const std::string &part : parts) {
        Info info = inspect(part);
        // A part without usable samples keeps its entry with zero bytes, so that `infos` stays
        // parallel to `parts` and its time is filled with silence.
        if (!info.valid || info.dataBytes == 0)
            info.dataBytes = 0;
        else if (format.empty())
            format = info.format;
        anySample = anySample || info.dataBytes > 0;
        infos.push_back(std::move(info));
    }

    const std::string temporary = target + ".part";
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out)
        return false;
    if (anySample) {
        const std::uint32_t bytesPerSecond = le32(reinterpret_cast<const unsigned char *>(format.data()) + 8);
        // Bytes 12 and 13 give the size of one sample across all channels; it is used as a
        // divisor, hence the minimum of 1.
        const std::uint32_t blockAlign = std::max<std::uint32_t>(
            1, std::uint32_t(static_cast<unsigned char>(format[12])) | std::uint32_t(static_cast<unsigned char>(format[13])) << 8);
        std::vector<std::uint64_t> wanted;
        std::uint64_t total = 0;
        for (std::size_t i = 0; i < parts.size(); ++i) {
            const double length = i < seconds.size() ? std::max(0.0, seconds[i]) : 0.0;
            // Rounded to whole blocks, so that channels stay aligned at the joints: half a second
            // at 176400 bytes per second in 4-byte blocks is 22050 blocks, or 88200 bytes.
            const std::uint64_t blocks = static_cast<std::uint64_t>(length * bytesPerSecond / blockAlign + 0.5);
            wanted.push_back(blocks * blockAlign);
            total += wanted.back();
        }
        // Four gigabytes is where RIFF's 32-bit sizes end.
        const std::uint64_t limit = (0xFFFFFFFFull - 64 - format.size()) / blockAlign * blockAlign;
        // Past the limit the end of the recording is cut, through `left` below.
        if (total > limit)
            total = limit;
        std::string header = "RIFF";
        // The RIFF size counts what follows its own field: with a 16-byte format that is 36 bytes
        // plus the samples.
        put32(header, static_cast<std::uint32_t>(4 + 8 + format.size() + 8 + total));
        header += "WAVEfmt ";
        put32(header, static_cast<std::uint32_t>(format.size()));
        header.append(format.data(), format.size());
        header += "data";
        put32(header, static_cast<std::uint32_t>(total));
        out.write(header.data(), static_cast<std::streamsize>(header.size()));
        // Silence of the right kind: 8-bit samples are unsigned.
        const char silence = (format.size() >= 16 && format[14] == 8) ? char(0x80) : char(0);
        std::uint64_t left = total;
        std::vector<char> buffer(1 << 16);
        for (std::size_t i = 0; i < parts.size() && left > 0; ++i) {
            std::uint64_t part = std::min(wanted[i], left);
            left -= part;
            std::ifstream in(parts[i], std::ios::binary);
            in.seekg(static_cast<std::streamoff>(infos[i].dataOffset));
            std::uint64_t fromFile = std::min(infos[i].dataBytes, part);
            while (fromFile > 0 && in) {
                const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(fromFile, buffer.size()));
                if (!in.read(buffer.data(), static_cast<std::streamsize>(n)))
                    break;
                out.write(buffer.data(), static_cast<std::streamsize>(n));
                fromFile -= n;
                part -= n;
            }
            // What the file did not give, because it was short or a read failed, is still in
            // `part` and becomes silence.
            for (; part > 0; --part)
                out.put(silence);
        }
    }
    // Closing flushes the last bytes, so a write error there is caught by the check that follows.
    out.close();
    if (!out) {
        std::remove(temporary.c_str());
        return false;
    }
    return std::rename(temporary.c_str(), target.c_str()) == 0;
}

// Gives the length from the byte count: 352800 bytes at 176400 per second are 2 seconds. An
// invalid file or a rate of zero gives 0.
double Wav::seconds(const std::string &path)
{
    const Info info = inspect(path);
    if (!info.valid || info.bytesPerSecond == 0)
        return 0.0;
    return double(info.dataBytes) / info.bytesPerSecond;
}

} // namespace nerit
