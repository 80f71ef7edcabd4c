/*
 * Owns the task threads and the BitTorrent session and carries stored settings to the parts that
 * use them. Tasks are registered by save path: startTask() replaces and stops whatever held the
 * path, and the lookups hand out shared holders that keep a thread object alive. createSession()
 * builds the session once and then calls loadSettings(), whose steps read one kind of setting each
 * into engineSettings and pass the values on to engine, the session or Qt's application proxy.
 * m_startMutex orders the starts, m_registryMutex guards the map alone.
 */
#include "core/engine/ekdvumanager.h"

#include "core/base/ekinitdoc.h"
#include "core/engine/bt/ekbtsession.h"
#include "core/engine/bt/ekbtsessionsetup.h"

#include <malloc.h>

#include <libtorrent/ip_filter.hpp>
#include <libtorrent/session.hpp>

#include <QCoreApplication>
#include <QDir>
#include <QMutexLocker>
#include <QNetworkProxy>
#include <QNetworkProxyFactory>
#include <QSettings>

// Must run before other threads start. The variable makes Qt give them its own event dispatcher
// instead of a GLib one, and the second call caps glibc at two malloc arenas, so that memory does
// not grow with an arena for each of many threads.
void EkDvuManager::preferLightThreads()
{
    qputenv("QT_NO_THREADED_GLIB", "1");
    mallopt(M_ARENA_MAX, 2);
}

EkDvuManager::EkDvuManager(QObject *parent, EkUtilities::DorvuDocs::EkInitDoc *initDoc)
    : QObject(parent), initDoc(initDoc), m_bt(std::make_unique<EkBtSession>())
{
    engine.btSession = m_bt.get();
    if (initDoc)
        engine.setUserAgent(initDoc->applicationName + QLatin1Char('/') + initDoc->version);
    // Only stored here; the database is read by the first loadGeoLocation().
    setGeoLocationLoader([this](const QString &path) { geoLocation.load(path); });
}

EkDvuManager::~EkDvuManager()
{
    // Threads still registered end with their last holder; ours go now.
    QHash<QString, EkTaskThreadPtr> threads;
    {
        // The map is emptied under the lock but released outside it: dropping a last holder waits
        // for that thread to end, and other users of the registry must not be blocked meanwhile.
        QMutexLocker lock(&m_registryMutex);
        threads.swap(m_taskThreads);
    }
    // Task threads remove their torrents when they stop: they go before the session.
    threads.clear();
    m_bt->close();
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
    // Set on the thread's own copy, because the assignment above copied the record before the
    // thread was known to it.
    thread->record.ownerThread = thread.get();
    thread->initDoc = initDoc;
    thread->manager = this;

    // Held from the removal to the start, so two starts for one path cannot both find it free and
    // write the same file. It is apart from the registry lock so that lookups go on while
    // stopRun() waits.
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
        thread->startRun();
}

EkTaskThreadPtr EkDvuManager::taskThread(const QString &key) const
{
    // The holder is copied under the lock, so the thread object outlives a removal that follows at
    // once; an unknown key gives null.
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
    // The caller takes over the registry's holder: if it is the last, letting it go stops the
    // thread and waits for it.
    return m_taskThreads.take(key);
}

void EkDvuManager::setDownloadRateLimit(int bytesPerSecond)
{
    if (sessionCreated)
        m_bt->setDownloadRateLimit(bytesPerSecond);
}

void EkDvuManager::loadGeoLocation()
{
    QMutexLocker lock(&m_geoMutex);
    // Callers that arrive during the load wait on the mutex and then find it done. The flag is set
    // even without a loader, so one installed later is not run.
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
    return m_bt->listenPort();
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
    m_bt->create(EkBtSessionSetup::sessionParams(settings, engine.userAgent(), initDoc ? initDoc->versionNumber : 138,
                                                 btListenAddress));
    if (btLimitLoopback) {
        libtorrent::session *session = m_bt->session();
        // Starts from the current filter so that rules for other addresses stay. The value is a
        // bit mask of peer classes, hence the shift; with the global class, loopback peers fall
        // under the session-wide rate limits.
        libtorrent::ip_filter classes = session->get_peer_class_filter();
        classes.add_rule(libtorrent::make_address_v4("127.0.0.0"), libtorrent::make_address_v4("127.255.255.255"),
                         1u << static_cast<std::uint32_t>(libtorrent::session::global_peer_class_id));
        session->set_peer_class_filter(classes);
    }
    loadSettings();
    // Set last, since setDownloadRateLimit() and sessionHasTorrent() take it as the sign that the
    // session can be used.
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
    m_bt->applyNetwork(engineSettings, btListenAddress);
}

void EkDvuManager::applyProxySettings(QSettings &config)
{
    engineSettings.readProxy(config);
    applyWebProxy(engineSettings);
    if (engineSettings.systemProxy) {
        // A system proxy the session cannot use (none, or of another kind) means none for peers.
        m_bt->applyPeerProxy(EkBtSessionSetup::systemPeerProxy());
        // A fresh value, so no host or login from a manual proxy is carried along.
        EkHttpFtpProxy proxy;
        proxy.system = true;
        engine.setProxy(proxy);
        return;
    }
    // Starts from the current value: with type 0 the host, port and login already in engine stay
    // as they were.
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
    // A proxy switched off reaches peers directly again now, not only after a restart.
    m_bt->applyPeerProxy(engineSettings.p2pProxy);
}

void EkDvuManager::applySecuritySettings(QSettings &config)
{
    engineSettings.readSecurity(config);
    engine.bannedRangesActive = engineSettings.banRanges ? 1 : 0;
    // Settings may be loaded before a session exists; the ban flag is kept then, and the filter
    // follows when createSession() loads them again.
    if (m_bt->session())
        ipFilterActive = m_bt->applySecurity(engineSettings);
}

bool EkDvuManager::blockAddress(const QString &address)
{
    if (!m_bt->blockAddress(address))
        return false;
    ipFilterActive = true;
    return true;
}

void EkDvuManager::unblockManualAddresses()
{
    ipFilterActive = m_bt->unblockManualAddresses(engineSettings);
}

QList<quint32> EkDvuManager::manuallyBlocked() const
{
    return m_bt->manuallyBlocked();
}

void EkDvuManager::requestSessionStats()
{
    m_bt->requestStats();
}

EkBtSessionStats EkDvuManager::sessionStats() const
{
    return m_bt->stats();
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
    // The search proxy is in force from the first page on, not only once the session exists.
    applyWebProxy(stored);
}

void EkDvuManager::applyWebProxySettings(QSettings &config)
{
    EkEngineSettings stored;
    stored.readProxy(config);
    applyWebProxy(stored);
}

void EkDvuManager::applyWebProxy(const EkEngineSettings &settings)
{
    const EkProxySetting &search = settings.searchProxy;
    if (settings.systemProxy) {
        // Either call replaces the other's effect for the whole process: system configuration
        // installs a proxy factory, setApplicationProxy() below removes it.
        QNetworkProxyFactory::setUseSystemConfiguration(true);
        return;
    }
    if (search.type == 0) {
        // "Non Proxy" is none at all: a proxy named by the system or the environment must not
        // see the pages either. Also takes back a search proxy switched off meanwhile.
        QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::NoProxy));
        return;
    }
    // Type 2 is HTTP; any other type but 0 is taken as SOCKS5.
    QNetworkProxy::setApplicationProxy(QNetworkProxy(search.type == 2 ? QNetworkProxy::HttpProxy : QNetworkProxy::Socks5Proxy,
                                                     search.host, quint16(search.port), search.username,
                                                     search.password));
}

bool EkDvuManager::sessionHasTorrent(const QByteArray &infoHash) const
{
    // Before creation the first test answers false and the session is not asked.
    return sessionCreated && EkBtSession::hasTorrent(m_bt->session(), infoHash);
}
