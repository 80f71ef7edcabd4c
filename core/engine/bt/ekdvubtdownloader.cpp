/*
 * Reads and writes the torrent handle in the owner thread's slot, keeping no copy here; without a
 * record or owner thread, reading gives an empty handle.
 */
#include "core/engine/bt/ekdvubtdownloader.h"

#include "core/engine/bt/ekbthandleslot.h"
#include "core/engine/tasks/ekdownloadtaskdoc.h"
#include "core/engine/ekdvudownloadtaskthread.h"

#include <libtorrent/torrent_handle.hpp>

EkDvuBtDownloader::EkDvuBtDownloader(QObject *parent)
    : EkDvuDownloader(parent)
{
}

EkDvuBtDownloader::~EkDvuBtDownloader() = default;

libtorrent::torrent_handle EkDvuBtDownloader::torrentHandle() const
{
    if (!record || !record->ownerThread)
        return libtorrent::torrent_handle();
    return record->ownerThread->btHandle->get();
}

// Without a record or owner thread the handle is dropped silently.
void EkDvuBtDownloader::setTorrentHandle(const libtorrent::torrent_handle &handle)
{
    if (record && record->ownerThread)
        record->ownerThread->btHandle->set(handle);
}
