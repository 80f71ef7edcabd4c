#pragma once

#include <memory>
#include <vector>

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVector>

class EkBtHandleSlot;

// A piece bit field in libtorrent's byte layout: bit i is piece i, most significant bit first in
// byte i / 8. EkSliceProgressBar::setPieces takes it as it is.
struct EkBtPieceMap
{
    QByteArray bits;
    int count = 0;
    bool has(int piece) const
    {
        if (piece < 0 || piece >= count)
            return false;
        return (static_cast<unsigned char>(bits.at(piece / 8)) & (0x80 >> (piece % 8))) != 0;
    }
    // Every piece from `first` through first + n - 1 (clipped to the torrent) is present.
    bool hasAll(int first, int n) const;
};

struct EkBtFileEntry
{
    QString path; // inside the torrent, "/" separated, UTF-8 decoded
    QString name; // last component of `path`
    qint64 size = 0;
    bool pad = false; // alignment filler the library adds and never writes: not the user's file
};

// What the torrent's metadata says; fixed for the life of the torrent.
struct EkBtTorrentFacts
{
    bool valid = false;
    QList<EkBtFileEntry> files; // every file, pad files included: positions are the torrent's indexes
    QList<int> shownFiles;      // indexes of the files the user sees, in torrent order
    qint64 totalSize = 0;       // of the shown files
    bool isPrivate = false;
    QString infoHash; // 40 hexadecimal digits, upper case
    int pieceCount = 0;
    int pieceLength = 0;
    int trackerCount = 0;
};

// One moment of the torrent's status.
struct EkBtStatusView
{
    // The library's torrent states: 1 checking, 2 fetching metadata, 3 downloading, 4 finished,
    // 5 seeding, 7 checking resume data.
    enum State { Queued = 0, Checking = 1, Retrieving = 2, Downloading = 3, Finished = 4, Seeding = 5 };

    // The rates as the user reads them. The library's are averages that fade out over many
    // seconds after the last byte: a torrent without a connection moves nothing, and one that has
    // every piece it wants downloads nothing.
    static qint64 shownDownloadRate(int state, int peers, qint64 libraryRate);
    static qint64 shownUploadRate(int peers, qint64 libraryRate);

    bool valid = false;
    int state = 0;
    EkBtPieceMap pieces;
    float distributedCopies = 0;
    qint64 totalWanted = 0;
    qint64 totalWantedDone = 0;
    int downloadRate = 0; // as shown (shownDownloadRate)
    int uploadRate = 0;
    qint64 totalFailed = 0;
    qint64 totalDownload = 0;
    qint64 totalUpload = 0;
    qint64 totalRedundant = 0;
    int connections = 0;
    int seeds = 0;
    int listSeeds = 0;
    int peers = 0;
    int listPeers = 0;
    qint64 activeSeconds = 0;
    qint64 seedingSeconds = 0;
    QString currentTracker;
    qint64 nextAnnounceSeconds = 0;
};

// One entry of the torrent's peer list. Flags carry the bit values the peer table is written
// against; the conversion maps the library's bits onto them.
struct EkBtPeerView
{
    enum Flag : quint32 {
        Interesting = 0x1,
        Choked = 0x2,
        RemoteInterested = 0x4,
        RemoteChoked = 0x8,
        LocalConnection = 0x20,
        Handshake = 0x40,
        Connecting = 0x80,
        Queued = 0x100, // never set by libtorrent 2.0
        Seed = 0x400,
        UploadOnly = 0x2000,
        Rc4Encrypted = 0x100000,
    };
    enum Source : quint32 { Tracker = 0x1, Dht = 0x2, PeerExchange = 0x4, LocalNetwork = 0x8, ResumeData = 0x10 };

    bool ipv4 = false;
    quint32 address = 0; // host order; IPv4 only
    quint16 port = 0;
    QString key;         // "a.b.c.d:port" for IPv4, empty otherwise
    quint32 flags = 0;
    quint32 source = 0;
    int connectionType = 0; // 0 BitTorrent, 1 web seed, 2 HTTP seed
    QString client;         // as the peer announced it; plain text
    EkBtPieceMap pieces;
    int downSpeed = 0;
    int upSpeed = 0;
    qint64 totalDownload = 0;
    qint64 totalUpload = 0;
};

// The window's way to one torrent: values as Qt types, commands that report nothing. Built from
// a task thread's handle slot; a torrent that went away answers invalid or empty and ignores
// commands, never throws.
class EkBtTorrentView
{
public:
    explicit EkBtTorrentView(const EkBtHandleSlot &slot);
    ~EkBtTorrentView();
    EkBtTorrentView(const EkBtTorrentView &) = delete;
    EkBtTorrentView &operator=(const EkBtTorrentView &) = delete;

    bool isValid() const;
    EkBtTorrentFacts facts() const;
    EkBtStatusView status() const;
    // Peers per piece (0 where none has it); empty when unknown.
    std::vector<int> pieceAvailability() const;
    // Bytes done per file, in torrent order.
    QVector<qint64> fileProgress() const;
    QList<EkBtPeerView> peers() const;

    // libtorrent 2.0's file priorities: 0 ignored, 4 the default ("Normal"), up to 7.
    static constexpr int kIgnoredPriority = 0;
    static constexpr int kNormalPriority = 4;
    static constexpr int kHighestUserPriority = 6;
    int filePriority(int file) const;
    void setFilePriority(int file, int priority) const;
    // One priority for every file at once.
    void setAllFilePriorities(int priority) const;
    // Top priority for pieces first .. first + count - 1 (a media file's head, for its preview).
    void prioritiseHead(int firstPiece, int count) const;
    // Bytes per second; -1 or 0 for none.
    int downloadLimit() const;
    int uploadLimit() const;
    void setDownloadLimit(int bytesPerSecond) const;
    void setUploadLimit(int bytesPerSecond) const;
    void setSuperSeeding(bool on) const;
    bool superSeeding() const;

    // The bytes a torrent downloads: every file not in the ignored list, pad files left out.
    static qint64 wantedBytes(const QList<EkBtFileEntry> &files, const QList<int> &ignored);
    // The bytes of those that are done.
    static qint64 wantedDoneBytes(const QList<EkBtFileEntry> &files, const QVector<qint64> &progress,
                                  const QList<int> &ignored);

private:
    struct Handle;
    std::unique_ptr<Handle> m_handle;
};
