#include "core/engine/tasks/ekenginesettings.h"

#include "core/base/ekstoredflag.h"
#include "platform/eksecretstore.h"

#include <QHostAddress>
#include <QSettings>

namespace {

EkProxySetting readProxyGroup(QSettings &s, const char *group)
{
    EkProxySetting proxy;
    s.beginGroup(QLatin1String(group));
    proxy.type = s.value(QStringLiteral("Type"), 0).toInt();
    proxy.host = s.value(QStringLiteral("Host")).toString();
    proxy.port = s.value(QStringLiteral("Port"), 3128).toInt();
    proxy.username = s.value(QStringLiteral("Username")).toString();
    // Stored in the secret store's protected form; an older clear value passes unchanged.
    proxy.password = EkSecretStore::reveal(s.value(QStringLiteral("Password")).toString());
    s.endGroup();
    return proxy;
}

} // namespace

void EkEngineSettings::readGeneral(QSettings &config)
{
    config.beginGroup(QStringLiteral("General"));
    extraConnections = EkDownloadEngineDoc::kExtraConnections;
    if (EkUtilities::storedFlagIsOne(config, QStringLiteral("MaxSplitNumRadioGroup"))
        && config.contains(QStringLiteral("MaxSplitNum")))
        // The first connection is always there, whatever number below 1 the store holds.
        extraConnections = std::max(config.value(QStringLiteral("MaxSplitNum")).toInt() - 1, 0);
    failureRetryTimes = config.contains(QStringLiteral("FailureRetryTimes"))
        ? config.value(QStringLiteral("FailureRetryTimes")).toInt()
        : EkDownloadEngineDoc::kFailureRetryTimes;
    config.endGroup();
}

void EkEngineSettings::readSession(QSettings &config)
{
    config.beginGroup(QStringLiteral("DiskCache"));
    manualCache = EkUtilities::storedFlagIsOne(config, QStringLiteral("DiskCacheRadioGroup"));
    cacheBlocks = -1;
    cacheExpiry = -1;
    if (manualCache) {
        if (config.contains(QStringLiteral("CacheSize")))
            cacheBlocks = config.value(QStringLiteral("CacheSize")).toInt() * 64; // MB in 16 KiB blocks
        if (config.contains(QStringLiteral("CacheTimeout")))
            cacheExpiry = config.value(QStringLiteral("CacheTimeout")).toInt();
    }
    config.endGroup();

    network = EkNetworkOptions::read(config);
}

void EkEngineSettings::readProxy(QSettings &config)
{
    config.beginGroup(QStringLiteral("Proxy"));
    systemProxy = EkUtilities::storedFlagIsOne(config, QStringLiteral("LoadSystemSettingsFlag"));
    searchProxy = readProxyGroup(config, "Search");
    httpFtpProxy = readProxyGroup(config, "HTTPFTP");
    p2pProxy = readProxyGroup(config, "P2P");
    config.endGroup();
}

void EkEngineSettings::readSecurity(QSettings &config)
{
    config.beginGroup(QStringLiteral("Security"));
    encryption = EkUtilities::storedFlagIsOne(config, QStringLiteral("EncryptDataStreamFlag"));
    banRanges = false;
    bannedRanges.clear();
    if (EkUtilities::storedFlagIsOne(config, QStringLiteral("BanIPRangeFlag"))
        && config.contains(QStringLiteral("BannedIPRanges"))) {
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
    return ipv4Range(parts.at(0).trimmed(), parts.at(1).trimmed(), first, last);
}

bool EkEngineSettings::ipv4Range(const QString &from, const QString &to, quint32 &first, quint32 &last)
{
    // The ranges are IPv4: an IPv6 text would count as 0.0.0.0 and block the wrong range.
    bool firstOk = false;
    bool lastOk = false;
    first = QHostAddress(from).toIPv4Address(&firstOk);
    last = QHostAddress(to).toIPv4Address(&lastOk);
    return firstOk && lastOk && first <= last;
}
