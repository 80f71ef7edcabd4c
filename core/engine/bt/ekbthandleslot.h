#pragma once

#include <memory>
#include <mutex>

#include <libtorrent/fwd.hpp>

// The torrent handle of one task, kept by its task thread: the downloader sets it, the supervisor
// and the window take copies. A copy stays safe to call after the downloader is gone; an empty or
// removed handle only answers is_valid() false.
class EkBtHandleSlot
{
public:
    EkBtHandleSlot();
    ~EkBtHandleSlot();
    EkBtHandleSlot(const EkBtHandleSlot &) = delete;
    EkBtHandleSlot &operator=(const EkBtHandleSlot &) = delete;

    libtorrent::torrent_handle get() const;
    void set(const libtorrent::torrent_handle &handle);
    void clear();

private:
    mutable std::mutex m_mutex;
    std::unique_ptr<libtorrent::torrent_handle> m_handle;
};
