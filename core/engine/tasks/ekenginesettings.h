#pragma once

#include "core/engine/tasks/ekdownloadenginedoc.h"
#include "core/engine/tasks/eknetworkoptions.h"

#include <QList>
#include <QPair>
#include <QString>

class QSettings;

// One proxy of the settings group "Proxy" (subgroups "Search", "HTTPFTP", "P2P").
struct EkProxySetting
{
    int type = 0; // 0 none, 1 SOCKS5, 2 HTTP
    QString host;
    int port = 3128;
    QString username;
    QString password;
};

// The values of the settings group "Config" that the engine and its BitTorrent session take. Read
// as the settings dialog wrote them: a key counts only when the store holds it. Settings that the
// BitTorrent library no longer has (disk cache, half-open limit, the metadata transfer extension)
// are read and kept here but change nothing.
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

    // Each reads its group; the store must be opened at group "Config".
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
