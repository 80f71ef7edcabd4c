#pragma once

#include <QByteArray>
#include <QString>

#include <libtorrent/fwd.hpp>

// Files of the BitTorrent code: the torrent copy and resume file of each task, named after the
// task id in the data folder's "downloads", and the small file helpers that the downloader, the
// supervisor, the new-task dialog and the torrent generator share.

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
// Adds the file or folder at the path, recursively, named relative to the path's parent.
void addFilesToStorage(libtorrent::file_storage &storage, const QString &path);
// Writes the bencoding of the entry; the old file stays whole until the new one is complete.
bool saveBencodedFile(const QString &path, const libtorrent::entry &entry);
// The same for bytes that are already bencoded (resume data).
bool saveFileAtomically(const QString &path, const QByteArray &bytes);
