#include "recorder/nerit/neritwav.h"

#include <cstdio>
#include <cstring>
#include <fstream>

namespace nerit {

namespace {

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
    std::uint64_t offset = 12;
    while (offset + 8 <= size) {
        unsigned char chunk[8];
        in.seekg(static_cast<std::streamoff>(offset));
        if (!in.read(reinterpret_cast<char *>(chunk), 8))
            break;
        const std::uint64_t length = le32(chunk + 4);
        const std::uint64_t body = offset + 8;
        if (std::memcmp(chunk, "fmt ", 4) == 0 && length >= 16 && length <= 1024 && body + length <= size) {
            info.format.resize(length);
            in.read(info.format.data(), static_cast<std::streamsize>(length));
            info.bytesPerSecond = le32(reinterpret_cast<const unsigned char *>(info.format.data()) + 8);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            const std::uint64_t rest = size - body;
            info.dataOffset = body;
            info.dataBytes = (length == 0 || length == 0xFFFFFFFFu || length > rest) ? rest : length;
            info.valid = !info.format.empty();
            return info;
        }
        offset = body + length + (length & 1);
    }
    return info;
}

bool Wav::join(const std::vector<std::string> &parts, const std::string &target)
{
    std::vector<Info> infos;
    std::uint64_t total = 0;
    std::vector<char> format;
    for (const std::string &part : parts) {
        Info info = inspect(part);
        if (!info.valid || info.dataBytes == 0)
            info.dataBytes = 0;
        else if (format.empty())
            format = info.format;
        total += info.dataBytes;
        infos.push_back(std::move(info));
    }

    const std::string temporary = target + ".part";
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out)
        return false;
    if (total > 0) {
        // Four gigabytes is where RIFF's 32-bit sizes end.
        const std::uint64_t limit = 0xFFFFFFFFull - 64 - format.size();
        if (total > limit)
            total = limit;
        std::string header = "RIFF";
        put32(header, static_cast<std::uint32_t>(4 + 8 + format.size() + 8 + total));
        header += "WAVEfmt ";
        put32(header, static_cast<std::uint32_t>(format.size()));
        header.append(format.data(), format.size());
        header += "data";
        put32(header, static_cast<std::uint32_t>(total));
        out.write(header.data(), static_cast<std::streamsize>(header.size()));
        std::uint64_t left = total;
        std::vector<char> buffer(1 << 16);
        for (std::size_t i = 0; i < parts.size() && left > 0; ++i) {
            std::ifstream in(parts[i], std::ios::binary);
            in.seekg(static_cast<std::streamoff>(infos[i].dataOffset));
            std::uint64_t remaining = std::min(infos[i].dataBytes, left);
            while (remaining > 0 && in) {
                const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(remaining, buffer.size()));
                if (!in.read(buffer.data(), static_cast<std::streamsize>(n)))
                    break;
                out.write(buffer.data(), static_cast<std::streamsize>(n));
                remaining -= n;
                left -= n;
            }
        }
        // A part that turned out shorter than its header said leaves a hole; fill it with silence
        // of the right kind rather than leaving a header that lies.
        const char silence = (format.size() >= 16 && format[14] == 8) ? char(0x80) : char(0);
        for (; left > 0; --left)
            out.put(silence);
    }
    out.close();
    if (!out) {
        std::remove(temporary.c_str());
        return false;
    }
    return std::rename(temporary.c_str(), target.c_str()) == 0;
}

double Wav::seconds(const std::string &path)
{
    const Info info = inspect(path);
    if (!info.valid || info.bytesPerSecond == 0)
        return 0.0;
    return double(info.dataBytes) / info.bytesPerSecond;
}

} // namespace nerit
