#pragma once

#include "core/engine/bt/ekbttorrentview.h"

#include <vector>

#include <libtorrent/bitfield.hpp>
#include <libtorrent/fwd.hpp>

// The engine's side of EkBtTorrentView: the library's values as the window's plain types.

// A piece bit field as EkBtPieceMap holds it.
EkBtPieceMap btPieceMap(const libtorrent::typed_bitfield<libtorrent::piece_index_t> &field);
// The library's peer list as the pane reads it (IPv6 entries stay, marked, so that counts along
// the list are kept).
QList<EkBtPeerView> btPeerViews(const std::vector<libtorrent::peer_info> &peers);
