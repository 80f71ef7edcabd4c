#include "tools/verifier/ekblockhasher.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

namespace Jovit {

namespace {

QCryptographicHash::Algorithm hashAlgorithm(int algorithm)
{
    switch (algorithm) {
    case 0: return QCryptographicHash::Md4;
    case 2: return QCryptographicHash::Sha1;
    default: return QCryptographicHash::Md5;
    }
}

} // namespace

EkBlockHasher::Result EkBlockHasher::hashFile(const QString &path, int algorithm,
                                              const std::function<void(int, int)> &progress,
                                              const std::function<bool()> &stop)
{
    Result result;
    QFile file(path);
    // A folder has no content to hash, whether or not the system lets it be opened.
    if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly))
        return result;
    result.opened = true;

    QCryptographicHash hash(hashAlgorithm(algorithm));
    result.sizeBefore = file.size();
    const int maxProgress = int(result.sizeBefore / kBlockSize);
    QByteArray block(kBlockSize, Qt::Uninitialized);
    int blocks = 0;
    for (;;) {
        if (stop && stop()) {
            result.interrupted = true;
            return result;
        }
        const qint64 got = file.read(block.data(), kBlockSize);
        // A read error ends the loop like the end of the file; the total then falls short.
        if (got <= 0)
            break;
        result.bytesRead += got;
        hash.addData(QByteArrayView(block.constData(), got));
        ++blocks;
        if (progress)
            progress(blocks, maxProgress);
    }
    result.sizeAfter = file.size();
    result.digest = hash.result();
    return result;
}

} // namespace Jovit
