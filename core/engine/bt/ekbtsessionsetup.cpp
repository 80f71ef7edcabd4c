/*
 * Translates the engine's settings into libtorrent's packs, filter and session parameters, keeping
 * no state of its own. sessionParams() wraps sessionPack(), which extends networkPack() and copies
 * in the values of listenPack(); EkBtSession uses the smaller packs again on a running session. A
 * key missing from a pack leaves that setting untouched, which is why "no change" is expressed as
 * an empty pack. systemPeerProxy() works the other way and reads the system's proxy into the
 * engine's own type.
 */
#include "core/engine/bt/ekbtsessionsetup.h"

#include <libtorrent/alert.hpp>
#include <libtorrent/fingerprint.hpp>
#include <libtorrent/session.hpp>

#include <QNetworkProxy>
#include <QNetworkProxyFactory>
#include <QNetworkProxyQuery>

namespace lt = libtorrent;

namespace EkBtSessionSetup {

namespace {

// Public DHT bootstrap routers.
constexpr char kDhtRouters[] = "router.bittorrent.com:6881,router.utorrent.com:6881,dht.transmissionbt.com:6881";

std::string listenInterfaces(const QString &address, int port)
{
    const QString p = QString::number(port);
    if (address.isEmpty())
        return (QStringLiteral("0.0.0.0:") + p + QStringLiteral(",[::]:") + p).toStdString();
    if (address.contains(QLatin1Char(':')))
        return (QLatin1Char('[') + address + QStringLiteral("]:") + p).toStdString();
    return (address + QLatin1Char(':') + p).toStdString();
}

} // namespace

std::string fingerprint(int versionNumber)
{
    // 138 is split into 1, 3 and 8, which gives the peer id prefix "-DV1380-".
    return lt::generate_fingerprint("DV", versionNumber / 100, (versionNumber % 100) / 10, versionNumber % 10, 0);
}

lt::settings_pack networkPack(const EkEngineSettings &settings)
{
    const EkNetworkOptions &network = settings.network;
    lt::settings_pack pack;
    // The library has no "unlimited" connection count: 0 and below fall back to the number of
    // files the process may open, which is the real ceiling anyway.
    pack.set_int(lt::settings_pack::connections_limit, network.maxConnections > 0 ? network.maxConnections : 0);
    // -1 lifts the cap on how many peers are uploaded to at once; the upload rate limit still
    // applies.
    pack.set_int(lt::settings_pack::unchoke_slots_limit, -1);
    // 0 is the library's "unlimited", so negative settings are raised to it.
    pack.set_int(lt::settings_pack::download_rate_limit, std::max(network.downloadRateLimit, 0));
    pack.set_int(lt::settings_pack::upload_rate_limit, std::max(network.uploadRateLimit, 0));
    return pack;
}

lt::settings_pack sessionPack(const EkEngineSettings &settings, const QString &userAgent, int versionNumber,
                              const QString &listenAddress)
{
    lt::settings_pack pack = networkPack(settings);
    pack.set_str(lt::settings_pack::user_agent, userAgent.toStdString());
    pack.set_str(lt::settings_pack::peer_fingerprint, fingerprint(versionNumber));
    // With both values 0 the operating system picks the local ports of outgoing connections.
    pack.set_int(lt::settings_pack::outgoing_port, 0);
    pack.set_int(lt::settings_pack::num_outgoing_ports, 0);
    pack.set_int(lt::settings_pack::urlseed_wait_retry, 5);
    pack.set_int(lt::settings_pack::active_downloads, -1);
    // Seeding torrents must not be paused by the queue: the share ratio and seeding time are ours.
    pack.set_int(lt::settings_pack::active_seeds, -1);
    // The overall limit counts downloads and seeds together, so lifting only the two separate
    // limits would still let the queue hold torrents back.
    pack.set_int(lt::settings_pack::active_limit, -1);

    const lt::settings_pack listen = listenPack(settings, listenAddress);
    pack.set_str(lt::settings_pack::listen_interfaces, listen.get_str(lt::settings_pack::listen_interfaces));
    pack.set_int(lt::settings_pack::max_retry_port_bind, listen.get_int(lt::settings_pack::max_retry_port_bind));

    pack.set_bool(lt::settings_pack::enable_upnp, settings.network.upnp);
    pack.set_bool(lt::settings_pack::enable_natpmp, settings.network.natpmp);
    pack.set_bool(lt::settings_pack::enable_lsd, settings.network.lsd);
    pack.set_bool(lt::settings_pack::enable_dht, settings.network.dht);
    // The DHT is used beside working trackers, not only when they fail.
    pack.set_bool(lt::settings_pack::use_dht_as_fallback, false);
    if (settings.network.dht)
        pack.set_str(lt::settings_pack::dht_bootstrap_nodes, kDhtRouters);

    // EkBtSupervisor::drainAlerts() lives on these categories: arrived metadata and finished
    // torrents are reported under status, torrent errors under error. Without status,
    // awaitingMetadata would stay set after the metadata came.
    pack.set_int(lt::settings_pack::alert_mask,
                 int(static_cast<std::uint32_t>(lt::alert_category::error | lt::alert_category::storage
                                                 | lt::alert_category::status)));
    return pack;
}

lt::settings_pack listenPack(const EkEngineSettings &settings, const QString &listenAddress)
{
    lt::settings_pack pack;
    // One port on every interface; the next ones up to the range's end when it is taken.
    pack.set_str(lt::settings_pack::listen_interfaces, listenInterfaces(listenAddress, settings.network.portFrom));
    // Counts the further tries after the first port: 6881 to 6889 gives 8, and equal ends give 0.
    // The range's end must not lie below its start.
    pack.set_int(lt::settings_pack::max_retry_port_bind, settings.network.portTo - settings.network.portFrom);
    return pack;
}

lt::settings_pack proxyPack(const EkProxySetting &proxy)
{
    lt::settings_pack pack;
    if (proxy.type == 0)
        return pack;
    // Type 2 is HTTP and every other non-zero type SOCKS5. The variants with a login are chosen
    // whether or not a user name is set.
    pack.set_int(lt::settings_pack::proxy_type,
                 proxy.type == 2 ? lt::settings_pack::http_pw : lt::settings_pack::socks5_pw);
    pack.set_str(lt::settings_pack::proxy_hostname, proxy.host.toStdString());
    pack.set_int(lt::settings_pack::proxy_port, proxy.port);
    pack.set_str(lt::settings_pack::proxy_username, proxy.username.toStdString());
    pack.set_str(lt::settings_pack::proxy_password, proxy.password.toStdString());
    pack.set_bool(lt::settings_pack::proxy_peer_connections, true);
    pack.set_bool(lt::settings_pack::proxy_tracker_connections, true);
    // Host names are resolved by the proxy, so the lookups do not go out from this machine
    // directly.
    pack.set_bool(lt::settings_pack::proxy_hostnames, true);
    return pack;
}

lt::settings_pack encryptionPack(const EkEngineSettings &settings)
{
    lt::settings_pack pack;
    if (!settings.encryption)
        return pack;
    // Enabled, not forced: peers without encryption are still accepted. Only the level is
    // narrowed, so a connection that is encrypted uses RC4 for the whole stream.
    pack.set_int(lt::settings_pack::out_enc_policy, lt::settings_pack::pe_enabled);
    pack.set_int(lt::settings_pack::in_enc_policy, lt::settings_pack::pe_enabled);
    pack.set_int(lt::settings_pack::allowed_enc_level, lt::settings_pack::pe_rc4);
    pack.set_bool(lt::settings_pack::prefer_rc4, false);
    return pack;
}

lt::ip_filter ipFilter(const EkEngineSettings &settings)
{
    lt::ip_filter filter;
    if (!settings.banRanges)
        return filter;
    // Both ends of a range are blocked too, and addresses no rule names stay allowed.
    for (const auto &[first, last] : settings.bannedRanges)
        filter.add_rule(lt::address_v4(first), lt::address_v4(last), lt::ip_filter::blocked);
    return filter;
}

EkProxySetting systemPeerProxy()
{
    EkProxySetting setting;
    // This switch is application-wide: from here on Qt's own network classes follow the system's
    // proxy as well, unless they are given one of their own.
    QNetworkProxyFactory::setUseSystemConfiguration(true);
    const QList<QNetworkProxy> proxies = QNetworkProxyFactory::systemProxyForQuery(QNetworkProxyQuery());
    if (proxies.isEmpty())
        return setting;
    const QNetworkProxy &proxy = proxies.first();
    // The numbers match what proxyPack() reads: 1 for SOCKS5, 2 for HTTP. Only the first,
    // preferred entry is considered, even when a later one would be usable.
    if (proxy.type() == QNetworkProxy::Socks5Proxy)
        setting.type = 1;
    else if (proxy.type() == QNetworkProxy::HttpProxy)
        setting.type = 2;
    else
        return setting;
    setting.host = proxy.hostName();
    setting.port = proxy.port();
    setting.username = proxy.user();
    setting.password = proxy.password();
    return setting;
}

// Proxy, encryption and banned ranges are not included; they reach a new session through
// applyPeerProxy() and applySecurity().
lt::session_params sessionParams(const EkEngineSettings &settings, const QString &userAgent, int versionNumber,
                                 const QString &listenAddress)
{
    // The default plugins are peer exchange, metadata exchange and smart ban; the older metadata
    // transfer extension is gone from the library.
    lt::session_params params(sessionPack(settings, userAgent, versionNumber, listenAddress));
    return params;
}

} // namespace EkBtSessionSetup
