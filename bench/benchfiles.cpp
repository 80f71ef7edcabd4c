/*
 * Generates the file a benchmark serves and later compares a download with it, both in 1 MiB
 * blocks, so memory use does not grow with the file. The generator starts from a fixed value, so
 * the same size gives the same bytes on each run.
 */
#include "bench/benchfiles.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include <QFile>

namespace BenchFiles {

bool writeRandomFile(const QString &path, qint64 size)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    std::vector<quint64> buffer(1 << 17);
    quint64 x = 0x9E3779B97F4A7C15ull;
    for (qint64 done = 0; done < size;) {
        for (quint64 &v : buffer) {
            x ^= x << 13;
            x ^= x >> 7;
            x ^= x << 17;
            v = x;
        }
        // The last block is cut to what is left: 1.5 MiB is written as 1 MiB and then 512 KiB.
        const qint64 chunk = std::min<qint64>(size - done, qint64(buffer.size() * sizeof(quint64)));
        if (file.write(reinterpret_cast<const char *>(buffer.data()), chunk) != chunk)
            return false;
        done += chunk;
    }
    file.close();
    return QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                           | QFileDevice::ReadOther);
}

bool sameContent(const QString &a, const QString &b)
{
    QFile fa(a), fb(b);
    if (!fa.open(QIODevice::ReadOnly) || !fb.open(QIODevice::ReadOnly) || fa.size() != fb.size())
        return false;
    std::vector<char> ba(1 << 20), bb(1 << 20);
    for (;;) {
        const qint64 na = fa.read(ba.data(), qint64(ba.size()));
        const qint64 nb = fb.read(bb.data(), qint64(bb.size()));
        if (na != nb || na < 0)
            return false;
        // Both reads returned 0 here, so the files ended together; two empty files count as equal.
        if (na == 0)
            return true;
        if (memcmp(ba.data(), bb.data(), size_t(na)) != 0)
            return false;
    }
}

} // namespace BenchFiles
