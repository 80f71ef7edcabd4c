#pragma once

#include "core/engine/bt/ektorrentcreaterequest.h"

#include <functional>

#include <QPair>
#include <QString>

// Builds a v1 torrent from a file or folder, hashes its pieces and writes the .torrent file. Kept
// free of libtorrent's types so that the window's side can include it.
namespace EkTorrentGenerator {

struct Result
{
    bool ok = false;
    QString error;       // translated, when not ok
    QString infoHash;    // 40 upper-case hexadecimal digits (SHA-1 of the info dictionary)
    QString magnetLink;  // percent-decoded for showing
    QString name;
    qint64 totalSize = 0;
    int pieceCount = 0;
};

// Called after each hashed piece with the number of pieces hashed before it (from 0, rising by one
// each call) and the number of pieces, in the thread that runs generate().
using Progress = std::function<void(int pieceIndex, int pieceCount)>;

// Never throws: every failure (no files, an unreadable file, an unwritable target) comes back as
// a Result with its reason, and leaves no partly written torrent behind.
Result generate(const EkTorrentCreateRequest &request, const Progress &progress = {});

// A torrent file's name, size, info hash and magnet link, as generate() reports them.
Result describe(const QString &torrentPath);

// "host:port" split as the node list is read: empty parts dropped, a port that is no number
// gives 0; an entry with fewer than two parts gives an empty host.
QPair<QString, int> parseNode(const QString &entry);

} // namespace EkTorrentGenerator
