#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

namespace Jovit {

// Hashes a file block by block, so memory stays at one block whatever the file's size. Shared by
// the verify and the compute worker.
class EkBlockHasher
{
public:
    static constexpr qint64 kBlockSize = 4194304;

    // algorithm: 0 MD4, 1 MD5, 2 SHA-1.
    struct Result
    {
        bool opened = false;
        bool interrupted = false; // told to stop between two blocks; the rest is meaningless then
        qint64 sizeBefore = 0;    // the file's size when reading began
        qint64 sizeAfter = 0;     // and when it ended
        qint64 bytesRead = 0;
        QByteArray digest;        // raw bytes

        // The file kept its size while it was read, and every byte of it was read: a file that
        // grew or shrank meanwhile (a download still writing it) was not read as it is.
        bool sizeHeld() const { return bytesRead == sizeBefore && sizeAfter == sizeBefore; }
    };

    // progress(blocks read so far, size / block size rounded down) after each block; stop is asked
    // before each block.
    static Result hashFile(const QString &path, int algorithm, const std::function<void(int, int)> &progress,
                           const std::function<bool()> &stop);
};

} // namespace Jovit
