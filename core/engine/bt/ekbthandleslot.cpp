/*
 * Guards one torrent handle with a mutex and hands it out by copy, so callers use the handle
 * without holding this lock.
 */
#include "core/engine/bt/ekbthandleslot.h"

#include <libtorrent/torrent_handle.hpp>

// Starts with an empty handle instead of a null pointer, so get() can dereference before any
// set().
EkBtHandleSlot::EkBtHandleSlot()
    : m_handle(std::make_unique<libtorrent::torrent_handle>())
{
}

EkBtHandleSlot::~EkBtHandleSlot() = default;

libtorrent::torrent_handle EkBtHandleSlot::get() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return *m_handle;
}

void EkBtHandleSlot::set(const libtorrent::torrent_handle &handle)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    *m_handle = handle;
}

void EkBtHandleSlot::clear()
{
    set(libtorrent::torrent_handle());
}
