#pragma once

#include "core/engine/bt/ekdvubtdownloader.h"

#include <vector>

#include <QString>

class QTimer;

// The downloader of one BitTorrent task: hands the torrent to the session from the program's torrent
// copy, a magnet link or a bare info hash, applies the task's choices, and for links waits for
// the metadata, then writes the torrent copy and turns the stored task into a copy-backed one.
// A task whose input is unusable fails (state 9, with the reason in the record), never the program.
class EkDvuBt : public EkDvuBtDownloader
{
    Q_OBJECT
public:
    // `state` of the downloader.
    enum State : int {
        Waiting = 0, // the torrent is not in the session yet
        Running = 1, // the torrent is in the session
    };

    EkDvuBt();
    ~EkDvuBt() override;

    void start() override;
    void stop() override;

    void setupTorrent();
    // Builds the torrent copy of the torrent's metadata (see EkBtTorrent::buildTorrentCopy).
    void writeTorrentFile(libtorrent::entry &copy, const libtorrent::torrent_info &info,
                          const std::vector<libtorrent::announce_entry> &trackers) const;

    bool metadataHandled() const { return m_metadataHandled; }

private slots:
    void metadataRetrievalTimeoutCallback();

private:
    void fail(const QString &reason);
    void applyLimits(const libtorrent::torrent_handle &handle);
    void startMetadataTimer();
    void applyStoredState(const libtorrent::torrent_handle &handle);

    QTimer *m_metadataTimer = nullptr;
    bool m_metadataHandled = false;
};
