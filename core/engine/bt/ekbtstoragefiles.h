#pragma once

#include <QString>

#include <libtorrent/fwd.hpp>

// File helpers of the BitTorrent code that take libtorrent's types; the plain ones are in ekbtfiles.h.

// Adds the file or folder at the path, recursively, named relative to the path's parent.
void addFilesToStorage(libtorrent::file_storage &storage, const QString &path);
// Writes the bencoding of the entry; the old file stays whole until the new one is complete.
bool saveBencodedFile(const QString &path, const libtorrent::entry &entry);
