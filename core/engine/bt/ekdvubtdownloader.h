#pragma once

#include "core/base/ekatomic.h"
#include "core/engine/ekdvudownloader.h"

#include <libtorrent/fwd.hpp>

// The BitTorrent downloader of a task: its torrent handle lives in the task thread's handle slot,
// so that it can be read from any thread, and outlives the downloader.
class EkDvuBtDownloader : public EkDvuDownloader
{
public:
    explicit EkDvuBtDownloader(QObject *parent = nullptr);
    ~EkDvuBtDownloader() override;

    // A copy of the torrent handle; empty until the torrent is in the session.
    libtorrent::torrent_handle torrentHandle() const;

    void start() override {}
    void stop() override {}

    EkAtomic<int> state = 0; // EkDvuBt::State

protected:
    void setTorrentHandle(const libtorrent::torrent_handle &handle);
};
