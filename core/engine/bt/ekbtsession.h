#pragma once

#include "core/base/ekatomic.h"
#include "core/engine/bt/ekbtsessionstats.h"

#include <memory>
#include <vector>

#include <libtorrent/fwd.hpp>

#include <QList>
#include <QMutex>
#include <QString>

struct EkEngineSettings;
struct EkProxySetting;

// The one BitTorrent session and what the engine keeps beside it: the torrents whose metadata
// arrived, the addresses blocked by hand, the latest statistics sample. The manager owns it and
// gives the window Qt-only calls; the engine's BitTorrent side (downloaders, supervisor side)
// reaches it through the manager or the engine record. Every call is safe from any thread.
class EkBtSession
{
public:
    EkBtSession();
    ~EkBtSession();
    EkBtSession(const EkBtSession &) = delete;
    EkBtSession &operator=(const EkBtSession &) = delete;

    // Null until a session was created or attached.
    libtorrent::session *session() const { return m_session.load(); }
    void create(libtorrent::session_params params);
    // A session made elsewhere (the tests' loopback sessions); it stays its maker's.
    void attach(libtorrent::session *session);
    // Ends an owned session; the task threads, which remove their torrents, are gone by then.
    void close();

    // The port the session listens on; 0 without a session or while it listens nowhere.
    quint16 listenPort() const;
    // <= 0 means unlimited.
    void setDownloadRateLimit(int bytesPerSecond);
    // The Network group's values; a changed port range reopens the listen sockets at once.
    void applyNetwork(const EkEngineSettings &settings, const QString &listenAddress);
    // Type 0 takes the proxy away at once, not only at the next start.
    void applyPeerProxy(const EkProxySetting &proxy);
    // Encryption and the banned ranges; addresses blocked by hand stay blocked. True while the
    // filter then blocks anything.
    bool applySecurity(const EkEngineSettings &settings);
    // False when the text is not an IPv4 address or there is no session.
    bool blockAddress(const QString &address);
    // Back to the settings' ranges alone; true while they block anything.
    bool unblockManualAddresses(const EkEngineSettings &settings);
    QList<quint32> manuallyBlocked() const;

    // Top priority for pieces first .. first + count - 1, within the torrent.
    static void setPiecePriorities(const libtorrent::torrent_handle &handle, int first, int count);
    // True when the session holds a torrent with the 20-byte info hash.
    static bool hasTorrent(libtorrent::session *session, const QByteArray &infoHash);

    // Torrents whose metadata arrived, waiting for their downloader.
    void addMetadataReceived(const libtorrent::torrent_handle &handle);
    bool isMetadataReceived(const libtorrent::torrent_handle &handle) const;
    void removeMetadataReceived(const libtorrent::torrent_handle &handle);
    int metadataReceivedCount() const;

    // Asks for a statistics sample; it arrives with the alerts the supervisor drains.
    void requestStats();
    void recordStats(const libtorrent::session_stats_alert &alert);
    // The latest sample; `valid` false before the first.
    EkBtSessionStats stats() const;

private:
    EkAtomic<libtorrent::session *> m_session = nullptr;
    std::unique_ptr<libtorrent::session> m_owned;
    mutable QMutex m_metadataMutex;
    std::vector<libtorrent::torrent_handle> m_metadataReceived;
    mutable QMutex m_filterMutex;
    QList<quint32> m_manualBlocks;
    mutable QMutex m_statsMutex;
    EkBtSessionStats m_stats;
};
