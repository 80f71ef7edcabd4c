/*
 * Holds the pointer to the BitTorrent session, owned after create() or borrowed after attach(),
 * and guards the lists and figures kept beside it. Calls that need the session load the pointer
 * once and do nothing when it is null. The settings calls build packs with EkBtSessionSetup and
 * apply them to the running session. Three separate mutexes guard the metadata list, the hand-made
 * blocks together with the filter, and the statistics. Statistics take a round trip:
 * requestStats() posts the request, the supervisor passes the answering alert to recordStats(),
 * and stats() returns a copy.
 */
#include "core/engine/bt/ekbtsession.h"

#include "core/engine/bt/ekaddressfromstring.h"
#include "core/engine/bt/ekbtsessionsetup.h"
#include "core/engine/tasks/ekenginesettings.h"

#include <algorithm>
#include <chrono>

#include <libtorrent/alert_types.hpp>
#include <libtorrent/session.hpp>
#include <libtorrent/session_stats.hpp>
#include <libtorrent/settings_pack.hpp>
#include <libtorrent/torrent_handle.hpp>
#include <libtorrent/torrent_info.hpp>

#include <QMutexLocker>

namespace lt = libtorrent;

EkBtSession::EkBtSession() = default;

EkBtSession::~EkBtSession()
{
    close();
}

void EkBtSession::create(lt::session_params params)
{
    // The pointer is published only once the session is fully built, so another thread sees either
    // null or a usable session.
    m_owned = std::make_unique<lt::session>(std::move(params));
    m_session = m_owned.get();
}

void EkBtSession::attach(lt::session *session)
{
    m_session = session;
}

void EkBtSession::close()
{
    // Cleared first, so that calls made while the session shuts down find none. An attached
    // session is not in m_owned, so it is merely let go, not destroyed.
    m_session = nullptr;
    m_owned.reset();
}

quint16 EkBtSession::listenPort() const
{
    lt::session *s = session();
    return s ? s->listen_port() : 0;
}

void EkBtSession::setDownloadRateLimit(int bytesPerSecond)
{
    lt::session *s = session();
    if (!s)
        return;
    // apply_settings() changes only the keys present in the pack, so the other limits stay as they
    // are.
    lt::settings_pack pack;
    // The library's "unlimited" is 0.
    pack.set_int(lt::settings_pack::download_rate_limit, std::max(bytesPerSecond, 0));
    s->apply_settings(std::move(pack));
}

void EkBtSession::applyNetwork(const EkEngineSettings &settings, const QString &listenAddress)
{
    lt::session *s = session();
    if (!s)
        return;
    lt::settings_pack pack = EkBtSessionSetup::networkPack(settings);
    // A changed port range reopens the listen sockets at once; an unchanged one leaves them be.
    using lt::settings_pack;
    const settings_pack listen = EkBtSessionSetup::listenPack(settings, listenAddress);
    const settings_pack current = s->get_settings();
    // Both keys are compared because moving only the range's end leaves the interface text alone:
    // going from 6881-6889 to 6881-6885 changes just the retry count, from 8 to 4.
    if (listen.get_str(settings_pack::listen_interfaces) != current.get_str(settings_pack::listen_interfaces)
        || listen.get_int(settings_pack::max_retry_port_bind) != current.get_int(settings_pack::max_retry_port_bind)) {
        pack.set_str(settings_pack::listen_interfaces, listen.get_str(settings_pack::listen_interfaces));
        pack.set_int(settings_pack::max_retry_port_bind, listen.get_int(settings_pack::max_retry_port_bind));
    }
    s->apply_settings(std::move(pack));
}

void EkBtSession::applyPeerProxy(const EkProxySetting &proxy)
{
    lt::session *s = session();
    if (!s)
        return;
    lt::settings_pack pack = EkBtSessionSetup::proxyPack(proxy);
    // proxyPack() returns an empty pack for type 0, which would change nothing, so the type is set
    // to none here.
    if (proxy.type == 0)
        pack.set_int(lt::settings_pack::proxy_type, lt::settings_pack::none);
    s->apply_settings(std::move(pack));
}

bool EkBtSession::applySecurity(const EkEngineSettings &settings)
{
    lt::session *s = session();
    if (!s)
        return false;
    if (settings.encryption) {
        s->apply_settings(EkBtSessionSetup::encryptionPack(settings));
    } else {
        // Switched off while running: the library's own policy, as a new session has it.
        using lt::settings_pack;
        settings_pack pack;
        pack.set_int(settings_pack::out_enc_policy, settings_pack::pe_enabled);
        pack.set_int(settings_pack::in_enc_policy, settings_pack::pe_enabled);
        pack.set_int(settings_pack::allowed_enc_level, settings_pack::pe_both);
        s->apply_settings(std::move(pack));
    }
    // The new filter replaces the whole old one; addresses blocked by hand stay blocked.
    QMutexLocker lock(&m_filterMutex);
    // The lock spans both the rebuild and the set, so a blockAddress() running at the same time
    // cannot have its new rule overwritten by a filter built without it.
    lt::ip_filter filter = EkBtSessionSetup::ipFilter(settings);
    for (const quint32 address : std::as_const(m_manualBlocks))
        filter.add_rule(lt::address_v4(address), lt::address_v4(address), lt::ip_filter::blocked);
    s->set_ip_filter(filter);
    return settings.banRanges || !m_manualBlocks.isEmpty();
}

bool EkBtSession::blockAddress(const QString &address)
{
    lt::session *s = session();
    quint32 first = 0;
    quint32 last = 0;
    // The address is passed as both ends of a range just to validate it; first and last are not
    // read afterwards.
    if (!s || !EkEngineSettings::ipv4Range(address, address, first, last))
        return false;
    const lt::address_v4 v4 = addressFromString(address.toLatin1());
    QMutexLocker lock(&m_filterMutex);
    // The filter is read, extended and put back whole, which keeps the settings' ranges and needs
    // the mutex from the read to the write.
    lt::ip_filter filter = s->get_ip_filter();
    filter.add_rule(v4, v4, lt::ip_filter::blocked);
    s->set_ip_filter(filter);
    if (!m_manualBlocks.contains(v4.to_uint()))
        m_manualBlocks.append(v4.to_uint());
    return true;
}

bool EkBtSession::unblockManualAddresses(const EkEngineSettings &settings)
{
    lt::session *s = session();
    QMutexLocker lock(&m_filterMutex);
    // The list is emptied even without a session, so a later applySecurity() does not bring the
    // blocks back.
    m_manualBlocks.clear();
    // Rebuilt from the settings as last applied, so that their ranges are kept.
    if (s)
        s->set_ip_filter(EkBtSessionSetup::ipFilter(settings));
    return settings.banRanges;
}

QList<quint32> EkBtSession::manuallyBlocked() const
{
    QMutexLocker lock(&m_filterMutex);
    return m_manualBlocks;
}

void EkBtSession::setPiecePriorities(const lt::torrent_handle &handle, int first, int count)
{
    try {
        if (!handle.is_valid())
            return;
        const std::shared_ptr<const lt::torrent_info> info = handle.torrent_file();
        if (!info)
            return;
        // The sum is taken in 64 bits so that a large first plus count cannot overflow. With 100
        // pieces, first 95 and count 10 end at 100 and cover 95 to 99; first -3 and count 10 end
        // at 7 and cover 0 to 6.
        const int end = int(std::min<qint64>(qint64(first) + std::max(count, 0), info->num_pieces()));
        for (int piece = std::max(first, 0); piece < end; ++piece)
            handle.piece_priority(lt::piece_index_t(piece), lt::top_priority);
    } catch (const std::exception &) {
        // A handle that went away meanwhile: nothing to prioritise.
    }
}

bool EkBtSession::hasTorrent(lt::session *session, const QByteArray &infoHash)
{
    // sha1_hash reads 20 bytes from a bare pointer, so the length must be checked before it is
    // built.
    if (!session || infoHash.size() != 20)
        return false;
    try {
        return session->find_torrent(lt::sha1_hash(infoHash.constData())).is_valid();
    } catch (const std::exception &) {
        return false;
    }
}

void EkBtSession::addMetadataReceived(const lt::torrent_handle &handle)
{
    QMutexLocker lock(&m_metadataMutex);
    m_metadataReceived.push_back(handle);
}

bool EkBtSession::isMetadataReceived(const lt::torrent_handle &handle) const
{
    QMutexLocker lock(&m_metadataMutex);
    return std::find(m_metadataReceived.begin(), m_metadataReceived.end(), handle) != m_metadataReceived.end();
}

void EkBtSession::removeMetadataReceived(const lt::torrent_handle &handle)
{
    QMutexLocker lock(&m_metadataMutex);
    // Only the first match goes. Adding does not look for duplicates, so a handle added twice
    // stays listed until it is removed twice.
    const auto it = std::find(m_metadataReceived.begin(), m_metadataReceived.end(), handle);
    if (it != m_metadataReceived.end())
        m_metadataReceived.erase(it);
}

int EkBtSession::metadataReceivedCount() const
{
    QMutexLocker lock(&m_metadataMutex);
    return int(m_metadataReceived.size());
}

void EkBtSession::requestStats()
{
    if (lt::session *s = session())
        s->post_session_stats();
}

void EkBtSession::recordStats(const lt::session_stats_alert &alert)
{
    struct Metric
    {
        const char *name;
        qint64 EkBtSessionStats::*field;
    };
    // Each library counter is paired with the field it fills, so a further figure needs only a
    // field and a row here.
    static const Metric kMetrics[] = {
        {"net.recv_bytes", &EkBtSessionStats::totalDownload},
        {"net.sent_bytes", &EkBtSessionStats::totalUpload},
        {"net.recv_failed_bytes", &EkBtSessionStats::totalFailed},
        {"net.recv_redundant_bytes", &EkBtSessionStats::totalRedundant},
        {"peer.num_peers_connected", &EkBtSessionStats::connections},
        {"dht.dht_nodes", &EkBtSessionStats::dhtNodes},
        {"disk.disk_blocks_in_use", &EkBtSessionStats::diskBlocksInUse},
        {"disk.num_blocks_written", &EkBtSessionStats::blocksWritten},
        {"disk.num_write_ops", &EkBtSessionStats::writeOperations},
    };
    const auto counters = alert.counters();
    EkBtSessionStats sample;
    for (const Metric &metric : kMetrics) {
        // The index is negative for a name the library does not know; that field then keeps its 0.
        const int index = lt::find_metric_idx(metric.name);
        if (index >= 0 && index < int(counters.size()))
            sample.*metric.field = counters[index];
    }
    // The alert's own time is used rather than the time of draining, so a late drain does not
    // distort the rates.
    sample.sampleMicroseconds =
        std::chrono::duration_cast<std::chrono::microseconds>(alert.timestamp().time_since_epoch()).count();
    sample.valid = true;
    QMutexLocker lock(&m_statsMutex);
    const qint64 elapsed = sample.sampleMicroseconds - m_stats.sampleMicroseconds;
    // Rates need an earlier sample and time passed, or they stay 0; the test also prevents a
    // division by zero. 3,000,000 more bytes over 1,500,000 microseconds give 2,000,000 bytes per
    // second. A total that went down counts as no traffic.
    if (m_stats.valid && elapsed > 0) {
        sample.downloadRate = std::max<qint64>(sample.totalDownload - m_stats.totalDownload, 0) * 1000000 / elapsed;
        sample.uploadRate = std::max<qint64>(sample.totalUpload - m_stats.totalUpload, 0) * 1000000 / elapsed;
    }
    m_stats = sample;
}

EkBtSessionStats EkBtSession::stats() const
{
    QMutexLocker lock(&m_statsMutex);
    return m_stats;
}
