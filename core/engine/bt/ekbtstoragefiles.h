#pragma once

#include <QString>

#include <libtorrent/fwd.hpp>

// File helpers of the BitTorrent code that take libtorrent's types; the plain ones are in ekbtfiles.h.

// Adds the file or folder at the path, recursively, named relative to the path's parent.
void addFilesToStorage(libtorrent::file_storage &storage, const QString &path);
// Writes the bencoding of the entry; the old file stays whole until the new one is complete.
bool saveBencodedFile(const QString &path, const libtorrent::entry &entry);
// File number fileIndex of the handle's torrent: its path inside the torrent and its size. False
// for a handle without metadata or an index outside the torrent.
bool torrentFileEntry(const libtorrent::torrent_handle &handle, int fileIndex, QString *path, qint64 *size);
