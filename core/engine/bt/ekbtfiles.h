#pragma once

#include <QByteArray>
#include <QString>

// Files of the BitTorrent code: the torrent copy and resume file of each task, named after the
// task id in the data folder's "downloads", and the small file helpers that the downloader, the
// supervisor, the new-task dialog and the torrent generator share. The window uses them too, so
// the helpers that take libtorrent's types live apart, in ekbtstoragefiles.h.

struct EkVolumeSpace
{
    quint64 capacity = 0;
    quint64 free = 0;
    quint64 available = 0;
};

// "<dataDir>/downloads", absolute.
QString btDownloadsDir(const QString &dataDir);
// "<dataDir>/downloads/<task id>.dvubt" and "<dataDir>/downloads/<task id>.dvubtr", absolute.
QString torrentCopyPath(const QString &dataDir, const QString &taskId);
QString resumeFilePath(const QString &dataDir, const QString &taskId);

// Sum of the sizes of the regular files below the folder; symbolic links are not followed.
quint64 directorySize(const QString &path);
// The space of the volume that holds the path (all zero when there is none).
EkVolumeSpace freeDiskSpace(const QString &path);
// Reads the whole file into `buffer` unless it is larger than maxBytes; false when it cannot be
// read (the buffer is then left empty).
bool readFileBytes(const QString &path, QByteArray &buffer, qint64 maxBytes);
// The 20-byte info hash of a torrent file, empty when the file is not a torrent we can read.
QByteArray torrentFileInfoHash(const QString &path);
// The same for bytes that are already bencoded (resume data).
bool saveFileAtomically(const QString &path, const QByteArray &bytes);
