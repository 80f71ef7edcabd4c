#include "core/engine/tasks/ekenginesettings.h"

#include <QHostAddress>
#include <QSettings>

namespace {

// A flag that is on unless stored as 0.
bool flagNotZero(QSettings &s, const char *key)
{
    return !s.contains(QLatin1String(key)) || s.value(QLatin1String(key)).toInt() != 0;
}

bool flagIsOne(QSettings &s, const char *key)
{
    return s.contains(QLatin1String(key)) && s.value(QLatin1String(key)).toInt() == 1;
}

EkProxySetting readProxyGroup(QSettings &s, const char *group)
{
    EkProxySetting proxy;
    s.beginGroup(QLatin1String(group));
    proxy.type = s.value(QStringLiteral("Type"), 0).toInt();
    proxy.host = s.value(QStringLiteral("Host")).toString();
    proxy.port = s.value(QStringLiteral("Port"), 3128).toInt();
    proxy.username = s.value(QStringLiteral("Username")).toString();
    proxy.password = s.value(QStringLiteral("Password")).toString();
    s.endGroup();
    return proxy;
}

} // namespace

void EkEngineSettings::readGeneral(QSettings &config)
{
    config.beginGroup(QStringLiteral("General"));
    extraConnections = 4;
    if (flagIsOne(config, "MaxSplitNumRadioGroup") && config.contains(QStringLiteral("MaxSplitNum")))
        extraConnections = std::max(config.value(QStringLiteral("MaxSplitNum")).toInt() - 1, 0);
    failureRetryTimes = config.contains(QStringLiteral("FailureRetryTimes"))
        ? config.value(QStringLiteral("FailureRetryTimes")).toInt()
        : 3;
    config.endGroup();
}

void EkEngineSettings::readSession(QSettings &config)
{
    config.beginGroup(QStringLiteral("DiskCache"));
    manualCache = flagIsOne(config, "DiskCacheRadioGroup");
    cacheBlocks = -1;
    cacheExpiry = -1;
    if (manualCache) {
        if (config.contains(QStringLiteral("CacheSize")))
            cacheBlocks = config.value(QStringLiteral("CacheSize")).toInt() * 64; // MB in 16 KiB blocks
        if (config.contains(QStringLiteral("CacheTimeout")))
            cacheExpiry = config.value(QStringLiteral("CacheTimeout")).toInt();
    }
    config.endGroup();

    config.beginGroup(QStringLiteral("Network"));
    const int ratio = config.value(QStringLiteral("ShareRatio"), 0).toInt();
    shareRatio = ratio != 0 ? float(ratio / 100.0) : 0.0f;

    // A stored 10 is the dialog's "unlimited".
    maxConnections = config.contains(QStringLiteral("MaxConNumForAll"))
        ? config.value(QStringLiteral("MaxConNumForAll")).toInt()
        : -1;
    if (maxConnections == 10 || maxConnections <= 0)
        maxConnections = -1;

    halfOpenLimit = -1;
    if (flagIsOne(config, "TCPHalfOpenLimitRadioGroup") && config.contains(QStringLiteral("TCPHalfOpenLimit")))
        halfOpenLimit = config.value(QStringLiteral("TCPHalfOpenLimit")).toInt();

    downloadLimit = -1;
    uploadLimit = -1;
    if (flagIsOne(config, "BandwidthLimitRadioGroup")) {
        if (config.contains(QStringLiteral("BandwidthLimitUpload")))
            uploadLimit = config.value(QStringLiteral("BandwidthLimitUpload")).toInt() * 1024;
        if (config.contains(QStringLiteral("BandwidthLimitDownload")))
            downloadLimit = config.value(QStringLiteral("BandwidthLimitDownload")).toInt() * 1024;
        if (uploadLimit <= 0)
            uploadLimit = -1;
        if (downloadLimit <= 0)
            downloadLimit = -1;
    }

    portFrom = config.value(QStringLiteral("PortRangeFrom"), 6881).toInt();
    portTo = config.value(QStringLiteral("PortRangeTo"), 6999).toInt();
    if (portFrom >= portTo || portFrom < 0 || portTo > 65535) {
        portFrom = 6881;
        portTo = 6999;
    }

    upnp = flagNotZero(config, "UPnPFlag");
    natpmp = flagNotZero(config, "NATPMPFlag");
    lsd = flagNotZero(config, "LSDFlag");
    dht = flagNotZero(config, "DHTFlag");
    config.endGroup();
}

void EkEngineSettings::readProxy(QSettings &config)
{
    config.beginGroup(QStringLiteral("Proxy"));
    systemProxy = config.value(QStringLiteral("LoadSystemSettingsFlag"), 0).toInt() == 1;
    searchProxy = readProxyGroup(config, "Search");
    httpFtpProxy = readProxyGroup(config, "HTTPFTP");
    p2pProxy = readProxyGroup(config, "P2P");
    config.endGroup();
}

void EkEngineSettings::readSecurity(QSettings &config)
{
    config.beginGroup(QStringLiteral("Security"));
    encryption = flagIsOne(config, "EncryptDataStreamFlag");
    banRanges = false;
    bannedRanges.clear();
    if (flagIsOne(config, "BanIPRangeFlag") && config.contains(QStringLiteral("BannedIPRanges"))) {
        const QStringList items = config.value(QStringLiteral("BannedIPRanges")).toStringList();
        for (const QString &item : items) {
            quint32 first = 0;
            quint32 last = 0;
            if (parseBannedRange(item, first, last)) {
                bannedRanges.append({first, last});
                banRanges = true;
            }
        }
    }
    config.endGroup();
}

void EkEngineSettings::readAll(QSettings &config)
{
    readGeneral(config);
    readSession(config);
    readProxy(config);
    readSecurity(config);
}

bool EkEngineSettings::parseBannedRange(const QString &item, quint32 &first, quint32 &last)
{
    const QStringList parts = item.split(QLatin1Char('&'), Qt::SkipEmptyParts);
    if (parts.size() < 2)
        return false;
    bool firstOk = false;
    bool lastOk = false;
    first = QHostAddress(parts.at(0).trimmed()).toIPv4Address(&firstOk);
    last = QHostAddress(parts.at(1).trimmed()).toIPv4Address(&lastOk);
    return firstOk && lastOk && first <= last;
}
