#pragma once

#include "core/base/ekatomic.h"
#include "core/base/eklocked.h"

#include <QString>

class EkBtSession;

// The HTTP/FTP proxy that every HTTP connection of every task uses; taken and handed over as one
// value, so a connection never sees the host of one setting with the port of another.
struct EkHttpFtpProxy
{
    int proxyType = 0; // 0 none, 1 SOCKS5, 2 HTTP
    QString proxyHost;
    int proxyPort = 0; // used as a 16-bit port
    QString proxyUser;
    QString proxyPassword;
    // The system's proxy configuration instead of the fields above: on Linux the environment's
    // proxy variables, which curl reads for each transfer's scheme and host.
    bool system = false;
};

// Engine-wide values inside the download manager; every task record points here. The window, the
// supervisor and the task threads use it at once: numbers are atomic, texts are copied out under
// a lock.
class EkDownloadEngineDoc
{
public:
    // The engine's numbers before the settings are read: the one place that names them.
    static constexpr int kExtraConnections = 4;
    static constexpr int kMinSplitSize = 2097152;
    static constexpr int kBlockCount = 200;
    static constexpr int kFailureRetryTimes = 3;
    static constexpr int kPreviewHeadBytes = 1258291;
    static constexpr int kStallTimeout = 30;              // seconds
    static constexpr int kMetadataPollInterval = 10000;   // milliseconds

    EkDownloadEngineDoc();
    ~EkDownloadEngineDoc();
    EkDownloadEngineDoc(const EkDownloadEngineDoc &) = delete;
    EkDownloadEngineDoc &operator=(const EkDownloadEngineDoc &) = delete;

    // The given engine, or one that holds the numbers above when there is none.
    static const EkDownloadEngineDoc &orDefaults(const EkDownloadEngineDoc *engine);

    // The HTTP "User-Agent" value and the BitTorrent user agent: application name + "/" + version.
    QString userAgent() const;
    void setUserAgent(const QString &userAgent);

    EkAtomic<float> shareRatio = 0.0f;    // Config/Network/ShareRatio / 100, 0 when absent or 0
    EkAtomic<int> bannedRangesActive = 0; // 1 once a banned range went into the session's IP filter
    // The manager's BitTorrent session, set when the manager is built; null in an engine without
    // a manager. Its session() is null until the session is created.
    EkBtSession *btSession = nullptr;

    EkHttpFtpProxy proxy() const;
    void setProxy(const EkHttpFtpProxy &proxy);

    EkAtomic<int> extraConnections = kExtraConnections;   // beside the first one, for an HTTP task without mirrors
    EkAtomic<int> minSplitSize = kMinSplitSize;           // a range is split only when more than this is left
    EkAtomic<int> blockCount = kBlockCount;               // blocks in every connection's block map
    EkAtomic<int> failureRetryTimes = kFailureRetryTimes; // automatic restarts of a failed HTTP/FTP task

    // Tool tip of the speed panels: written by the supervisor, read by the window.
    QString speedToolTip() const;
    void setSpeedToolTip(const QString &text);

    EkAtomic<int> previewHeadBytes = kPreviewHeadBytes; // bytes of a media file needed before a preview

    // A transfer that receives nothing for this many seconds fails (at least 1); taken when a
    // transfer starts.
    EkAtomic<int> stallTimeout = kStallTimeout;
    // How often a link task looks for its arrived metadata, in milliseconds; taken when the task
    // starts waiting.
    EkAtomic<int> metadataPollInterval = kMetadataPollInterval;
    // Extra certificate authorities (a PEM file) that HTTPS transfers trust besides the system's;
    // empty for none. Taken when a transfer starts.
    QString extraCaFile() const;
    void setExtraCaFile(const QString &path);

private:
    EkLocked<QString> m_userAgent;
    EkLocked<EkHttpFtpProxy> m_proxy;
    EkLocked<QString> m_speedToolTip;
    EkLocked<QString> m_extraCaFile;
};
