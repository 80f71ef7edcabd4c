#pragma once

#include "core/base/ekatomic.h"
#include "core/engine/bt/ekbtsessionstats.h"
#include "core/engine/tasks/ekdownloadenginedoc.h"
#include "core/engine/tasks/ekdownloadtaskdoc.h"
#include "core/engine/ekdvudownloadtaskthread.h"
#include "core/engine/tasks/ekenginesettings.h"
#include "core/engine/ekgeolocation.h"

#include <functional>
#include <memory>

#include <QHash>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>

class EkBtSession;
class QSettings;
namespace EkUtilities::DorvuDocs {
struct EkInitDoc;
}

// The one download manager: engine values, the BitTorrent session's entry points and the registry
// of task threads, keyed by each task's native save path. The window thread, the supervisor and
// the task threads use it at once; every call below is safe from any thread unless noted.
// Everything here is Qt-only: the session itself is the engine's EkBtSession, so that the window,
// which includes this header, never sees a libtorrent type.
class EkDvuManager : public QObject
{
    Q_OBJECT
public:
    EkDvuManager(QObject *parent, EkUtilities::DorvuDocs::EkInitDoc *initDoc);
    ~EkDvuManager() override;

    // Before the application object and any thread exist, for a thread per task:
    // - every thread but the main one runs its loop on Qt's own dispatcher rather than on a GLib
    //   main context of its own (a context each came to about 14 KB per loaded torrent); the main
    //   thread keeps GLib;
    // - the C library's allocator keeps two arenas instead of up to eight per core: each arena
    //   held its threads' scattered small blocks in pages of its own (about 8 KB per running
    //   task among a thousand). The task threads allocate little once their transfers run.
    static void preferLightThreads();

    EkDownloadEngineDoc engine;
    EkAtomic<bool> geoDatabaseLoaded = false;
    EkAtomic<bool> sessionCreated = false;
    EkAtomic<int> metadataWatch = 0; // set by the supervisor after it started a magnet or info-hash task
    EkUtilities::DorvuDocs::EkInitDoc *const initDoc;
    EkGeoLocation geoLocation; // filled once by loadGeoLocation; lookups from any thread
    // The stored settings as last applied; the window reads the parts it applies itself (the
    // search page's proxy, the encryption label).
    EkEngineSettings engineSettings;
    // Interface the BitTorrent session listens on; empty for all. Tests keep it on loopback.
    QString btListenAddress;
    // The library leaves loopback peers outside the session's rate limits; a test on loopback
    // that checks the limits puts them under them.
    bool btLimitLoopback = false;

    // Window thread. Creates the one BitTorrent session with the stored settings, once.
    void createSession();
    // The port the session listens on; 0 before it was created or while it listens nowhere.
    quint16 btListenPort() const;
    void loadSettings();
    // Each takes the settings store opened at group "Config"; start-up and the window after the
    // settings dialog go through the same ones, so both read a group alike.
    void applyGeneralSettings(QSettings &config); // the connections per task and the retries
    void applySessionSettings(QSettings &config);
    void applyProxySettings(QSettings &config);
    void applySecuritySettings(QSettings &config);
    // At start, before any web view: the system's proxy configuration when the settings say so,
    // and the web pages' proxy.
    void loadSystemProxySetting();
    // The web pages' proxy alone (the proxy group read from the store opened at "Config"): the
    // system's configuration when the settings follow it, else the search proxy, or none at all
    // for "Non Proxy". The web engine takes only the process's application proxy, so the
    // program's own requests keep a proxy factory of their own (EkSystemProxyFactory). A change
    // reaches the web engine with its next proxy look-up: the request that looks it up may
    // still go the old way.
    void applyWebProxySettings(QSettings &config);
    static void applyWebProxy(const EkEngineSettings &settings);

    // Registers a new task thread for the record under its native save path and, with startNow,
    // starts it. A thread already registered under that path is stopped first and dropped from the
    // registry, so two threads never write one file.
    void startTask(EkDownloadTaskDoc record, bool startNow);

    // The registry. A returned pointer keeps its thread object alive while held, even when the
    // entry is removed meanwhile; the last holder's release stops and deletes it.
    EkTaskThreadPtr taskThread(const QString &key) const;
    QHash<QString, EkTaskThreadPtr> taskThreads() const; // a snapshot
    QStringList taskThreadKeys() const;
    int taskThreadCount() const;
    // Removes the entry and hands it to the caller (null when there is none); the thread is not
    // stopped here, so the caller decides how long to wait for it.
    EkTaskThreadPtr removeTaskThread(const QString &key);

    // Window thread. <= 0 means unlimited. Does nothing before the session exists.
    void setDownloadRateLimit(int bytesPerSecond);
    // True when the session exists and holds a torrent with the 20-byte info hash.
    bool sessionHasTorrent(const QByteArray &infoHash) const;
    // The engine's BitTorrent side (downloaders, supervisor side, tests); never null.
    EkBtSession *btSession() const { return m_bt.get(); }

    // Supervisor thread, about 8 s after start. Loads "ldb.dvuc" of the application folder at most
    // once in the life of the manager, through the loader below.
    void loadGeoLocation();
    // The geo-IP database object plugs in here: called with the absolute path of "ldb.dvuc".
    void setGeoLocationLoader(std::function<void(const QString &path)> loader);

    static bool isValidIpRange(const QString &from, const QString &to);

    // True while the session's IP filter blocks something: the Security settings' ranges or
    // addresses blocked by hand.
    EkAtomic<bool> ipFilterActive = false;
    // Blocks one IPv4 address (dotted text) in the session's filter; false when the text is not
    // an address or there is no session.
    bool blockAddress(const QString &address);
    // Lets every address blocked by hand through again; the Security settings' ranges stay.
    void unblockManualAddresses();
    QList<quint32> manuallyBlocked() const;

    // Asks the session for a statistics sample; it arrives with the alerts the supervisor drains.
    void requestSessionStats();
    // The latest sample; `valid` false before the first.
    EkBtSessionStats sessionStats() const;

private:
    mutable QMutex m_registryMutex;
    QHash<QString, EkTaskThreadPtr> m_taskThreads;
    QMutex m_startMutex; // one registration at a time: stop the old thread, then register the new
    QMutex m_geoMutex;
    std::function<void(const QString &)> m_geoLoader;
    const std::unique_ptr<EkBtSession> m_bt;
};
