/*
 * Turns libtorrent's peer records into the view records of the peer table. btPeerViews() makes one
 * view per peer in the order given, translates flag and source bits through two tables and packs
 * each piece field with btPieceMap(). Texts and piece bits are copied, so the views do not depend
 * on the peer list afterwards.
 */
#include "core/engine/bt/ekbtpeerviews.h"

#include <utility>

#include <libtorrent/address.hpp>
#include <libtorrent/bitfield.hpp>
#include <libtorrent/peer_info.hpp>

namespace lt = libtorrent;

EkBtPieceMap btPieceMap(const lt::typed_bitfield<lt::piece_index_t> &field)
{
    EkBtPieceMap map;
    map.count = field.size();
    // Rounds up to whole bytes: 10 pieces need (10 + 7) / 8 = 2 bytes. The highest bit of the
    // first byte stands for piece 0, so readers need the count to ignore the spare bits at the
    // end.
    if (map.count > 0)
        map.bits = QByteArray(field.data(), (map.count + 7) / 8);
    return map;
}

QList<EkBtPeerView> btPeerViews(const std::vector<lt::peer_info> &peers)
{
    // The library's bits, paired with the ones the peer table is written against.
    static const std::pair<lt::peer_flags_t, quint32> kFlags[] = {
        {lt::peer_info::interesting, EkBtPeerView::Interesting},
        {lt::peer_info::choked, EkBtPeerView::Choked},
        {lt::peer_info::remote_interested, EkBtPeerView::RemoteInterested},
        {lt::peer_info::remote_choked, EkBtPeerView::RemoteChoked},
        {lt::peer_info::local_connection, EkBtPeerView::LocalConnection},
        {lt::peer_info::handshake, EkBtPeerView::Handshake},
        {lt::peer_info::connecting, EkBtPeerView::Connecting},
        {lt::peer_info::seed, EkBtPeerView::Seed},
        {lt::peer_info::upload_only, EkBtPeerView::UploadOnly},
        {lt::peer_info::rc4_encrypted, EkBtPeerView::Rc4Encrypted},
    };
    // Source bits without a row here, such as the library's incoming bit, do not reach the view.
    static const std::pair<lt::peer_source_flags_t, quint32> kSources[] = {
        {lt::peer_info::tracker, EkBtPeerView::Tracker},
        {lt::peer_info::dht, EkBtPeerView::Dht},
        {lt::peer_info::pex, EkBtPeerView::PeerExchange},
        {lt::peer_info::lsd, EkBtPeerView::LocalNetwork},
        {lt::peer_info::resume_data, EkBtPeerView::ResumeData},
    };
    QList<EkBtPeerView> views;
    views.reserve(qsizetype(peers.size()));
    for (const lt::peer_info &peer : peers) {
        EkBtPeerView view;
        const lt::address address = peer.ip.address();
        view.ipv4 = address.is_v4();
        view.port = peer.ip.port();
        // An IPv6 peer still gets a view, but its address and key keep their defaults; readers
        // must check ipv4 before using them.
        if (view.ipv4) {
            view.address = address.to_v4().to_uint();
            view.key = QString::fromStdString(address.to_string()) + QLatin1Char(':') + QString::number(view.port);
        }
        // Each row is tested on its own, so one peer can collect several bits, for example both
        // Interesting and Seed.
        for (const auto &[library, ours] : kFlags)
            if (peer.flags & library)
                view.flags |= ours;
        for (const auto &[library, ours] : kSources)
            if (peer.source & library)
                view.source |= ours;
        // libtorrent 2.0 gives the kind as one bit each; the table counts them 0, 1, 2.
        if (peer.connection_type & lt::peer_info::web_seed)
            view.connectionType = 1;
        else if (peer.connection_type & lt::peer_info::http_seed)
            view.connectionType = 2;
        else
            view.connectionType = 0;
        view.client = QString::fromStdString(peer.client);
        view.pieces = btPieceMap(peer.pieces);
        // Speeds are bytes per second including protocol traffic, while the totals below count
        // payload bytes only, so the two need not agree.
        view.downSpeed = peer.down_speed;
        view.upSpeed = peer.up_speed;
        view.totalDownload = peer.total_download;
        view.totalUpload = peer.total_upload;
        views.append(view);
    }
    return views;
}
