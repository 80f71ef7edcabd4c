#pragma once

#include "core/engine/tasks/ekenginesettings.h"

#include <QString>

#include <libtorrent/ip_filter.hpp>
#include <libtorrent/session_params.hpp>
#include <libtorrent/settings_pack.hpp>

// Turns the stored engine settings into the BitTorrent session's settings. Engine-only header:
// the window never includes it.
namespace EkBtSessionSetup {

// Who we are to peers and trackers: "DV" and the version number's digits (138 gives 1.3.8.0).
std::string fingerprint(int versionNumber);

// Interface the session listens on: empty for every interface.
// Everything that session creation fixes (listen ports, port mapping, DHT, LSD) plus the network
// settings that the window may apply again later.
libtorrent::settings_pack sessionPack(const EkEngineSettings &settings, const QString &userAgent, int versionNumber,
                                      const QString &listenAddress);
// Network settings that can change while the session runs.
libtorrent::settings_pack networkPack(const EkEngineSettings &settings);
// The listen port range on the given interface (empty: all).
libtorrent::settings_pack listenPack(const EkEngineSettings &settings, const QString &listenAddress);
// The peer proxy; an empty pack when the settings leave the session's proxy as it is.
libtorrent::settings_pack proxyPack(const EkProxySetting &proxy);
// Stream encryption: only ever switched on here; off leaves the session as it is.
libtorrent::settings_pack encryptionPack(const EkEngineSettings &settings);
// The banned ranges, or an empty filter.
libtorrent::ip_filter ipFilter(const EkEngineSettings &settings);
// The system's proxy as a peer proxy (SOCKS5 or HTTP with password; type 0 for anything else).
EkProxySetting systemPeerProxy();

libtorrent::session_params sessionParams(const EkEngineSettings &settings, const QString &userAgent, int versionNumber,
                                         const QString &listenAddress);

} // namespace EkBtSessionSetup
