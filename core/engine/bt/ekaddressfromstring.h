#pragma once

#include <libtorrent/address.hpp>

#include <QByteArray>

// A dotted IPv4 text as the BitTorrent library's address; a text that does not parse gives 0.0.0.0.
libtorrent::address_v4 addressFromString(const QByteArray &text);
