#pragma once

#include "core/base/eksettingvalue.h"
#include "core/engine/tasks/ekdownloadenginedoc.h"
#include "core/engine/tasks/eknetworkoptions.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// One proxy of the settings group "Proxy" (subgroups "Search", "HTTPFTP", "P2P").
struct EkProxySetting
{
    int type = 0; // 0 none, 1 SOCKS5, 2 HTTP
    QString host;
    int port = 3128;
    QString username;
    QString password;
};

// The keys of one proxy subgroup ("Config/Proxy/<subgroup>").
struct EkProxyKeys
{
    explicit EkProxyKeys(const char *subgroup);

    QString subgroup;
    EkSettingValue<int> type; // 0 none, 1 SOCKS5, 2 HTTP
    EkSettingValue<QString> host;
    EkSettingValue<int> port;
    EkSettingValue<QString> username;
    EkSettingValue<QString> password; // the secret store's protected form; its path is the secret's purpose
};

// The values of the settings group "Config" that the engine and its BitTorrent session take. Read
// as the settings dialog wrote them: a key counts only when the store holds it. Settings that the
// BitTorrent library no longer has (disk cache, half-open limit, the metadata transfer extension)
// are read and kept here but change nothing. The one owner of the engine's keys: each is spelled
// once, in ekenginesettings.cpp, and the settings dialog writes them through these.
struct EkEngineSettings
{
    // General
    int extraConnections = EkDownloadEngineDoc::kExtraConnections;
    int failureRetryTimes = EkDownloadEngineDoc::kFailureRetryTimes;

    // DiskCache: the library's disk cache is the system's page cache now; no effect.
    bool manualCache = false;
    int cacheBlocks = -1;   // 16 KiB blocks, -1 the library's default
    int cacheExpiry = -1;   // seconds

    // Network
    EkNetworkOptions network;

    // Proxy
    bool systemProxy = false;
    EkProxySetting searchProxy;
    EkProxySetting httpFtpProxy;
    EkProxySetting p2pProxy;

    // Security
    bool encryption = false;
    bool banRanges = false;
    QList<QPair<quint32, quint32>> bannedRanges; // first and last IPv4 address, both included

    // General: the engine's part of the window's group.
    static const EkSettingFlag maxSplitNumRadioGroup; // 1: MaxSplitNum connections, 0: automatic
    static const EkSettingValue<int> maxSplitNumKey;
    static const EkSettingValue<int> failureRetryTimesKey;
    // DiskCache
    static const EkSettingGroup diskCacheGroup;
    static const EkSettingFlag diskCacheRadioGroup;
    static const EkSettingValue<int> cacheSizeKey;    // MB
    static const EkSettingValue<int> cacheTimeoutKey; // seconds
    // Network
    static const EkSettingGroup networkGroup;
    static const EkSettingValue<int> portRangeFromKey;
    static const EkSettingValue<int> portRangeToKey;
    static const EkSettingFlag randomPortsFlag;
    static const EkSettingFlag upnpFlag;
    static const EkSettingFlag natpmpFlag;
    static const EkSettingValue<int> maxConNumForAllKey; // 10: no limit
    static const EkSettingFlag tcpHalfOpenLimitRadioGroup;
    static const EkSettingValue<int> tcpHalfOpenLimitKey;
    static const EkSettingFlag bandwidthLimitRadioGroup;
    static const EkSettingValue<int> bandwidthLimitUploadKey;   // KiB/s
    static const EkSettingValue<int> bandwidthLimitDownloadKey; // KiB/s
    static const EkSettingValue<int> shareRatioKey;             // percent
    static const EkSettingValue<qint64> maxSeedingTimeKey;      // minutes
    static const EkSettingFlag dhtFlag;
    static const EkSettingFlag lsdFlag;
    static const EkSettingFlag dorvuHubFlag;
    // Proxy
    static const EkSettingGroup proxyGroup;
    static const EkSettingFlag loadSystemSettingsFlag;
    static const EkProxyKeys searchProxyKeys;
    static const EkProxyKeys httpFtpProxyKeys;
    static const EkProxyKeys p2pProxyKeys;
    // Security
    static const EkSettingGroup securityGroup;
    static const EkSettingFlag encryptDataStreamFlag;
    static const EkSettingFlag banIpRangeFlag;
    static const EkSettingValue<QStringList> bannedIpRangesKey; // "first&last"

    // The seeding time limit of torrents in seconds, -1 when none is stored.
    static qint64 maxSeedingSeconds(const QSettings &store);
    // One proxy subgroup as stored.
    static EkProxySetting storedProxy(const QSettings &store, const EkProxyKeys &keys);

    // Each reads its group; the store is opened at its root or at group "Config".
    void readGeneral(QSettings &config);
    void readSession(QSettings &config); // "DiskCache" and "Network"
    void readProxy(QSettings &config);
    void readSecurity(QSettings &config);
    void readAll(QSettings &config);

    // "a.b.c.d&e.f.g.h": the range when both are IPv4 addresses and the first is not above the last.
    static bool parseBannedRange(const QString &item, quint32 &first, quint32 &last);
    // Both texts IPv4 addresses, the first not above the last.
    static bool ipv4Range(const QString &from, const QString &to, quint32 &first, quint32 &last);
};
