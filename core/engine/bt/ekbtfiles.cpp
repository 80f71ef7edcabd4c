/*
 * Names the torrent files of each task and supplies the file helpers around them. The path
 * functions only build names and do not touch the disk. torrentFileInfoHash() reads through
 * readFileBytes() and gives the library's parser the same size limit. Failures come back as false,
 * empty or zero values, without a reason.
 */
#include "core/engine/bt/ekbtfiles.h"

#include "core/engine/bt/ekbttorrent.h"

#include <exception>

#include <libtorrent/torrent_info.hpp>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>

QString btDownloadsDir(const QString &dataDir)
{
    return QDir(dataDir).absoluteFilePath(QStringLiteral("downloads"));
}

QString torrentCopyPath(const QString &dataDir, const QString &taskId)
{
    return QDir(btDownloadsDir(dataDir)).absoluteFilePath(taskId + QStringLiteral(".dvubt"));
}

QString resumeFilePath(const QString &dataDir, const QString &taskId)
{
    return QDir(btDownloadsDir(dataDir)).absoluteFilePath(taskId + QStringLiteral(".dvubtr"));
}

quint64 directorySize(const QString &path)
{
    quint64 total = 0;
    QDirIterator it(path, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        // isFile() looks through a link to its target, so links are tested separately; otherwise a
        // linked file would add its target's size.
        if (info.isSymLink() || !info.isFile())
            continue;
        total += quint64(info.size());
    }
    return total;
}

EkVolumeSpace freeDiskSpace(const QString &path)
{
    EkVolumeSpace space;
    const QStorageInfo storage(path);
    if (!storage.isValid())
        return space;
    // Negative counts are raised to 0 before the cast, since -1 would turn into
    // 18446744073709551615 bytes.
    space.capacity = quint64(std::max<qint64>(storage.bytesTotal(), 0));
    space.free = quint64(std::max<qint64>(storage.bytesFree(), 0));
    // Can be lower than free, because a file system may reserve blocks that ordinary users cannot
    // fill.
    space.available = quint64(std::max<qint64>(storage.bytesAvailable(), 0));
    return space;
}

bool readFileBytes(const QString &path, QByteArray &buffer, qint64 maxBytes)
{
    buffer.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    if (file.size() > maxBytes)
        return false;
    // What the file holds, not a buffer of the largest size allowed for every small file.
    QByteArray bytes = file.readAll();
    // The size is checked again because the file can grow after the first test. The caller's
    // buffer is assigned only after this, so it stays empty on failure.
    if (file.error() != QFileDevice::NoError || bytes.size() > maxBytes)
        return false;
    buffer = std::move(bytes);
    return true;
}

bool saveFileAtomically(const QString &path, const QByteArray &bytes)
{
    // The bytes go to a temporary file that replaces the target in commit(), so a failed write
    // leaves the previous file intact.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

QByteArray torrentFileInfoHash(const QString &path)
{
    QByteArray bytes;
    if (!readFileBytes(path, bytes, EkBtTorrent::kMaxTorrentFileBytes))
        return QByteArray();
    // The torrent_info constructor throws on malformed data; the catch turns that into the empty
    // result.
    try {
        libtorrent::load_torrent_limits limits;
        limits.max_buffer_size = int(EkBtTorrent::kMaxTorrentFileBytes);
        const libtorrent::torrent_info info(libtorrent::span<char const>(bytes.constData(), bytes.size()), limits,
                                            libtorrent::from_span);
        if (!info.is_valid())
            return QByteArray();
        // Takes the v2 hash cut to 20 bytes when the torrent has one, else the v1 hash. The result
        // is raw bytes, not hex text.
        const libtorrent::sha1_hash hash = info.info_hashes().get_best();
        return QByteArray(hash.data(), int(hash.size()));
    } catch (const std::exception &) {
        return QByteArray();
    }
}
