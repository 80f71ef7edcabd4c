#pragma once

#include <QString>
#include <QStringList>

// What the create-torrent page asks of a torrent generation. The generation thread takes a copy
// when it starts, so the page may be filled again while a torrent is being hashed.
struct EkTorrentCreateRequest
{
    QString creator;
    QString sourcePath;         // the file, or the folder whose files the torrent describes
    int pieceLength = 0;        // bytes, a power of two
    QString torrentPath;        // the .torrent file to write
    QStringList trackers;       // announce URLs, all in the first tier, in order
    QString publisher;          // top-level "publisher"
    QString publisherUrl;       // top-level "publisher-url"
    QString comment;
    QStringList dhtNodes;       // "host:port"
    QStringList webSeeds;
    bool privateFlag = false;
    int superSeedingFlag = 0;   // seed the new torrent in super-seeding mode
};
