#include "core/engine/ekdvumanager.h"

#include "core/engine/bt/ekaddressfromstring.h"
#include "core/engine/bt/ekbtsessionsetup.h"
#include "core/base/ekinitdoc.h"

#include <algorithm>

#include <libtorrent/alert_types.hpp>
#include <libtorrent/session.hpp>
#include <libtorrent/session_stats.hpp>
#include <libtorrent/settings_pack.hpp>
#include <libtorrent/torrent_handle.hpp>
#include <libtorrent/torrent_info.hpp>

#include <QCoreApplication>
#include <QDir>
#include <QMutexLocker>
#include <QNetworkProxyFactory>
#include <QSettings>

EkDvuManager::EkDvuManager(QObject *parent, EkUtilities::DorvuDocs::EkInitDoc *initDoc, MainWindow *mainWindow)
    : QObject(parent), initDoc(initDoc), mainWindow(mainWindow)
{
    if (initDoc)
        engine.setUserAgent(initDoc->applicationName + QLatin1Char('/') + initDoc->version);
    setGeoLocationLoader([this](const QString &path) { geoLocation.load(path); });
}

EkDvuManager::~EkDvuManager()
{
    // Threads still registered end with their last holder; ours go now.
    QHash<QString, EkTaskThreadPtr> threads;
    {
        QMutexLocker lock(&m_registryMutex);
        threads.swap(m_taskThreads);
    }
    // Task threads remove their torrents when they stop: they go before the session.
    threads.clear();
    engine.session = nullptr;
    m_session.reset();
}

void EkDvuManager::startTask(EkDownloadTaskDoc record, bool startNow)
{
    record.downloadLimit = -1;
    record.uploadLimit = -1;
    record.torrentShareRatio = engine.shareRatio.load();

    const QString key = QDir::toNativeSeparators(record.savePath);
    EkTaskThreadPtr thread = makeTaskThreadPtr(new EkDvuDownloadTaskThread);
    record.engine = &engine;
    thread->record = record;
    thread->record.ownerThread = thread.get();
    thread->initDoc = initDoc;
    thread->manager = this;

    QMutexLocker startLock(&m_startMutex);
    EkTaskThreadPtr old = removeTaskThread(key);
    if (old) {
        // The old task may still be writing the file: it must be gone before the new one begins.
        // Whoever else still holds the object keeps it, stopped; the last release deletes it.
        old->stopRun();
        old.reset();
    }
    {
        QMutexLocker lock(&m_registryMutex);
        m_taskThreads.insert(key, thread);
    }
    if (startNow)
        thread->start(QThread::InheritPriority);
}

EkTaskThreadPtr EkDvuManager::taskThread(const QString &key) const
{
    QMutexLocker lock(&m_registryMutex);
    return m_taskThreads.value(key);
}

QHash<QString, EkTaskThreadPtr> EkDvuManager::taskThreads() const
{
    QMutexLocker lock(&m_registryMutex);
    return m_taskThreads;
}

QStringList EkDvuManager::taskThreadKeys() const
{
    QMutexLocker lock(&m_registryMutex);
    return m_taskThreads.keys();
}

int EkDvuManager::taskThreadCount() const
{
    QMutexLocker lock(&m_registryMutex);
    return int(m_taskThreads.size());
}

EkTaskThreadPtr EkDvuManager::removeTaskThread(const QString &key)
{
    QMutexLocker lock(&m_registryMutex);
    return m_taskThreads.take(key);
}

void EkDvuManager::setDownloadRateLimit(int bytesPerSecond)
{
    libtorrent::session *session = engine.session.load();
    if (!sessionCreated || !session)
        return;
    libtorrent::settings_pack pack;
    // The library's "unlimited" is 0.
    pack.set_int(libtorrent::settings_pack::download_rate_limit, std::max(bytesPerSecond, 0));
    session->apply_settings(std::move(pack));
}

void EkDvuManager::setPiecePriorities(const libtorrent::torrent_handle &handle, int first, int count)
{
    try {
        if (!handle.is_valid())
            return;
        const std::shared_ptr<const libtorrent::torrent_info> info = handle.torrent_file();
        if (!info)
            return;
        const int end = int(std::min<qint64>(qint64(first) + std::max(count, 0), info->num_pieces()));
        for (int piece = std::max(first, 0); piece < end; ++piece)
            handle.piece_priority(libtorrent::piece_index_t(piece), libtorrent::top_priority);
    } catch (const std::exception &) {
        // A handle that went away meanwhile: nothing to prioritise.
    }
}

void EkDvuManager::addMetadataReceived(const libtorrent::torrent_handle &handle)
{
    QMutexLocker lock(&metadataMutex);
    engine.metadataReceived.push_back(handle);
}

bool EkDvuManager::isMetadataReceived(const libtorrent::torrent_handle &handle) const
{
    QMutexLocker lock(&metadataMutex);
    return std::find(engine.metadataReceived.begin(), engine.metadataReceived.end(), handle)
        != engine.metadataReceived.end();
}

void EkDvuManager::removeMetadataReceived(const libtorrent::torrent_handle &handle)
{
    QMutexLocker lock(&metadataMutex);
    auto &list = engine.metadataReceived;
    const auto it = std::find(list.begin(), list.end(), handle);
    if (it != list.end())
        list.erase(it);
}

int EkDvuManager::metadataReceivedCount() const
{
    QMutexLocker lock(&metadataMutex);
    return int(engine.metadataReceived.size());
}

void EkDvuManager::loadGeoLocation()
{
    QMutexLocker lock(&m_geoMutex);
    if (geoDatabaseLoaded)
        return;
    const QString folder = initDoc ? initDoc->applicationDir : QCoreApplication::applicationDirPath();
    const QString path = QDir(folder).absoluteFilePath(QStringLiteral("ldb.dvuc"));
    if (m_geoLoader)
        m_geoLoader(path);
    geoDatabaseLoaded = true;
}

void EkDvuManager::setGeoLocationLoader(std::function<void(const QString &path)> loader)
{
    QMutexLocker lock(&m_geoMutex);
    m_geoLoader = std::move(loader);
}

bool EkDvuManager::isValidIpRange(const QString &from, const QString &to)
{
    quint32 first = 0;
    quint32 last = 0;
    return EkEngineSettings::ipv4Range(from, to, first, last);
}

quint16 EkDvuManager::btListenPort() const
{
    libtorrent::session *session = engine.session.load();
    return session ? session->listen_port() : 0;
}

void EkDvuManager::createSession()
{
    if (sessionCreated)
        return;
    QSettings store(initDoc ? initDoc->organizationName : QStringLiteral("Dorvu"),
                    initDoc ? initDoc->shortName : QStringLiteral("dorvu"));
    store.beginGroup(QStringLiteral("Config"));
    EkEngineSettings settings;
    settings.readSession(store);
    store.endGroup();
    // Listen ports, port mapping, DHT and local discovery are fixed here, at creation.
    m_session = std::make_unique<libtorrent::session>(EkBtSessionSetup::sessionParams(
        settings, engine.userAgent(), initDoc ? initDoc->versionNumber : 138, btListenAddress));
    engine.session = m_session.get();
    loadSettings();
    sessionCreated = true;
}

void EkDvuManager::loadSettings()
{
    engine.previewHeadBytes = EkDownloadEngineDoc::kPreviewHeadBytes;
    engine.minSplitSize = EkDownloadEngineDoc::kMinSplitSize;
    engine.blockCount = EkDownloadEngineDoc::kBlockCount;
    engine.setSpeedToolTip(QStringLiteral("Dorvu"));
    QSettings store(initDoc ? initDoc->organizationName : QStringLiteral("Dorvu"),
                    initDoc ? initDoc->shortName : QStringLiteral("dorvu"));
    store.beginGroup(QStringLiteral("Config"));
    applyGeneralSettings(store);
    applySessionSettings(store);
    applyProxySettings(store);
    applySecuritySettings(store);
    store.endGroup();
}

void EkDvuManager::applyGeneralSettings(QSettings &config)
{
    engineSettings.readGeneral(config);
    engine.extraConnections = engineSettings.extraConnections;
    engine.failureRetryTimes = engineSettings.failureRetryTimes;
}

void EkDvuManager::applySessionSettings(QSettings &config)
{
    engineSettings.readSession(config);
    engine.shareRatio = engineSettings.network.shareRatio;
    libtorrent::session *session = engine.session;
    if (!session)
        return;
    libtorrent::settings_pack pack = EkBtSessionSetup::networkPack(engineSettings);
    // A changed port range reopens the listen sockets at once; an unchanged one leaves them be.
    using libtorrent::settings_pack;
    const settings_pack listen = EkBtSessionSetup::listenPack(engineSettings, btListenAddress);
    const settings_pack current = session->get_settings();
    if (listen.get_str(settings_pack::listen_interfaces) != current.get_str(settings_pack::listen_interfaces)
        || listen.get_int(settings_pack::max_retry_port_bind) != current.get_int(settings_pack::max_retry_port_bind)) {
        pack.set_str(settings_pack::listen_interfaces, listen.get_str(settings_pack::listen_interfaces));
        pack.set_int(settings_pack::max_retry_port_bind, listen.get_int(settings_pack::max_retry_port_bind));
    }
    session->apply_settings(std::move(pack));
}

void EkDvuManager::applyProxySettings(QSettings &config)
{
    engineSettings.readProxy(config);
    libtorrent::session *session = engine.session.load();
    if (engineSettings.systemProxy) {
        // A system proxy the session cannot use (none, or of another kind) means none for peers.
        const EkProxySetting system = EkBtSessionSetup::systemPeerProxy();
        if (session) {
            libtorrent::settings_pack pack = EkBtSessionSetup::proxyPack(system);
            if (system.type == 0)
                pack.set_int(libtorrent::settings_pack::proxy_type, libtorrent::settings_pack::none);
            session->apply_settings(std::move(pack));
        }
        EkHttpFtpProxy proxy;
        proxy.system = true;
        engine.setProxy(proxy);
        return;
    }
    EkHttpFtpProxy proxy = engine.proxy();
    proxy.system = false;
    proxy.proxyType = engineSettings.httpFtpProxy.type;
    if (proxy.proxyType != 0) {
        proxy.proxyHost = engineSettings.httpFtpProxy.host;
        proxy.proxyPort = engineSettings.httpFtpProxy.port;
        proxy.proxyUser = engineSettings.httpFtpProxy.username;
        proxy.proxyPassword = engineSettings.httpFtpProxy.password;
    }
    engine.setProxy(proxy);
    if (session) {
        libtorrent::settings_pack pack = EkBtSessionSetup::proxyPack(engineSettings.p2pProxy);
        // A proxy switched off reaches peers directly again now, not only after a restart.
        if (engineSettings.p2pProxy.type == 0)
            pack.set_int(libtorrent::settings_pack::proxy_type, libtorrent::settings_pack::none);
        session->apply_settings(std::move(pack));
    }
}

void EkDvuManager::applySecuritySettings(QSettings &config)
{
    engineSettings.readSecurity(config);
    engine.bannedRangesActive = engineSettings.banRanges ? 1 : 0;
    libtorrent::session *session = engine.session.load();
    if (!session)
        return;
    if (engineSettings.encryption) {
        session->apply_settings(EkBtSessionSetup::encryptionPack(engineSettings));
    } else {
        // Switched off while running: the library's own policy, as a new session has it.
        using libtorrent::settings_pack;
        settings_pack pack;
        pack.set_int(settings_pack::out_enc_policy, settings_pack::pe_enabled);
        pack.set_int(settings_pack::in_enc_policy, settings_pack::pe_enabled);
        pack.set_int(settings_pack::allowed_enc_level, settings_pack::pe_both);
        session->apply_settings(std::move(pack));
    }
    // The new filter replaces the whole old one; addresses blocked by hand stay blocked.
    QMutexLocker lock(&m_filterMutex);
    libtorrent::ip_filter filter = EkBtSessionSetup::ipFilter(engineSettings);
    for (const quint32 address : std::as_const(m_manualBlocks))
        filter.add_rule(libtorrent::address_v4(address), libtorrent::address_v4(address), libtorrent::ip_filter::blocked);
    session->set_ip_filter(filter);
    ipFilterActive = engineSettings.banRanges || !m_manualBlocks.isEmpty();
}

bool EkDvuManager::blockAddress(const QString &address)
{
    libtorrent::session *session = engine.session.load();
    if (!session || !isValidIpRange(address, address))
        return false;
    const libtorrent::address_v4 v4 = addressFromString(address.toLatin1());
    QMutexLocker lock(&m_filterMutex);
    libtorrent::ip_filter filter = session->get_ip_filter();
    filter.add_rule(v4, v4, libtorrent::ip_filter::blocked);
    session->set_ip_filter(filter);
    if (!m_manualBlocks.contains(v4.to_uint()))
        m_manualBlocks.append(v4.to_uint());
    ipFilterActive = true;
    return true;
}

void EkDvuManager::unblockManualAddresses()
{
    libtorrent::session *session = engine.session.load();
    QMutexLocker lock(&m_filterMutex);
    m_manualBlocks.clear();
    // Rebuilt from the settings as last applied, so that their ranges are kept.
    if (session)
        session->set_ip_filter(EkBtSessionSetup::ipFilter(engineSettings));
    ipFilterActive = engineSettings.banRanges;
}

QList<quint32> EkDvuManager::manuallyBlocked() const
{
    QMutexLocker lock(&m_filterMutex);
    return m_manualBlocks;
}

void EkDvuManager::requestSessionStats()
{
    if (libtorrent::session *session = engine.session.load())
        session->post_session_stats();
}

void EkDvuManager::recordSessionStats(const libtorrent::session_stats_alert &alert)
{
    struct Metric
    {
        const char *name;
        qint64 EkBtSessionStats::*field;
    };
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
        const int index = libtorrent::find_metric_idx(metric.name);
        if (index >= 0 && index < int(counters.size()))
            sample.*metric.field = counters[index];
    }
    sample.sampleMicroseconds =
        std::chrono::duration_cast<std::chrono::microseconds>(alert.timestamp().time_since_epoch()).count();
    sample.valid = true;
    QMutexLocker lock(&m_statsMutex);
    const qint64 elapsed = sample.sampleMicroseconds - m_stats.sampleMicroseconds;
    if (m_stats.valid && elapsed > 0) {
        sample.downloadRate = std::max<qint64>(sample.totalDownload - m_stats.totalDownload, 0) * 1000000 / elapsed;
        sample.uploadRate = std::max<qint64>(sample.totalUpload - m_stats.totalUpload, 0) * 1000000 / elapsed;
    }
    m_stats = sample;
}

EkBtSessionStats EkDvuManager::sessionStats() const
{
    QMutexLocker lock(&m_statsMutex);
    return m_stats;
}

void EkDvuManager::loadSystemProxySetting()
{
    QSettings store(initDoc ? initDoc->organizationName : QStringLiteral("Dorvu"),
                    initDoc ? initDoc->shortName : QStringLiteral("dorvu"));
    store.beginGroup(QStringLiteral("Config"));
    EkEngineSettings stored;
    stored.readProxy(store);
    if (stored.systemProxy)
        QNetworkProxyFactory::setUseSystemConfiguration(true);
}

bool EkDvuManager::sessionHasTorrent(const QByteArray &infoHash) const
{
    return sessionCreated && sessionHasTorrent(engine.session, infoHash);
}

bool EkDvuManager::sessionHasTorrent(libtorrent::session *session, const QByteArray &infoHash)
{
    if (!session || infoHash.size() != 20)
        return false;
    try {
        return session->find_torrent(libtorrent::sha1_hash(infoHash.constData())).is_valid();
    } catch (const std::exception &) {
        return false;
    }
}
