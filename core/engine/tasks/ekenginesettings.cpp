/*
 * Defines the keys of the engine's settings and turns the stored values into the plain members of
 * EkEngineSettings. readAll() runs the four group readers; each overwrites its own members, so one
 * object can be read again after the settings change. Proxies go through storedProxy(), which also
 * reveals the password, and banned ranges go through parseBannedRange() and ipv4Range(), which
 * drop malformed entries. The readers only fill members; nothing is applied to a running engine
 * here.
 */
#include "core/engine/tasks/ekenginesettings.h"

#include "platform/eksecretstore.h"

#include <algorithm>

#include <QHostAddress>
#include <QSettings>

// Members are initialised in the order of their declaration, so `subgroup` must stay declared
// first: the five paths are built from it. "P2P" gives "Config/Proxy/P2P/Type" and so on.
EkProxyKeys::EkProxyKeys(const char *name)
    : subgroup(QString::fromLatin1(name))
    , type(QStringLiteral("Config/Proxy/%1/Type").arg(subgroup))
    , host(QStringLiteral("Config/Proxy/%1/Host").arg(subgroup))
    , port(QStringLiteral("Config/Proxy/%1/Port").arg(subgroup))
    , username(QStringLiteral("Config/Proxy/%1/Username").arg(subgroup))
    , password(QStringLiteral("Config/Proxy/%1/Password").arg(subgroup))
{
}

// Radio groups and the switches that are off by default count only when stored as 1, as the
// engine applies them; the settings dialog shows them by the same rule.
const EkSettingFlag EkEngineSettings::maxSplitNumRadioGroup("Config/General/MaxSplitNumRadioGroup", EkSettingFlag::OnlyOne);
// These objects are built during static initialisation, from top to bottom within this file. The
// order between source files isn't fixed, so the initialiser of a global elsewhere must not read
// them.
const EkSettingValue<int> EkEngineSettings::maxSplitNumKey("Config/General/MaxSplitNum");
const EkSettingValue<int> EkEngineSettings::failureRetryTimesKey("Config/General/FailureRetryTimes");

const EkSettingGroup EkEngineSettings::diskCacheGroup("Config/DiskCache");
const EkSettingFlag EkEngineSettings::diskCacheRadioGroup("Config/DiskCache/DiskCacheRadioGroup", EkSettingFlag::OnlyOne);
const EkSettingValue<int> EkEngineSettings::cacheSizeKey("Config/DiskCache/CacheSize");
const EkSettingValue<int> EkEngineSettings::cacheTimeoutKey("Config/DiskCache/CacheTimeout");

const EkSettingGroup EkEngineSettings::networkGroup("Config/Network");
const EkSettingValue<int> EkEngineSettings::portRangeFromKey("Config/Network/PortRangeFrom");
const EkSettingValue<int> EkEngineSettings::portRangeToKey("Config/Network/PortRangeTo");
const EkSettingFlag EkEngineSettings::randomPortsFlag("Config/Network/RandomPortsFlag", EkSettingFlag::StoredNotZero);
const EkSettingFlag EkEngineSettings::upnpFlag("Config/Network/UPnPFlag", EkSettingFlag::OnUnlessZero);
const EkSettingFlag EkEngineSettings::natpmpFlag("Config/Network/NATPMPFlag", EkSettingFlag::OnUnlessZero);
const EkSettingValue<int> EkEngineSettings::maxConNumForAllKey("Config/Network/MaxConNumForAll");
const EkSettingFlag EkEngineSettings::tcpHalfOpenLimitRadioGroup("Config/Network/TCPHalfOpenLimitRadioGroup",
                                                                 EkSettingFlag::OnlyOne);
const EkSettingValue<int> EkEngineSettings::tcpHalfOpenLimitKey("Config/Network/TCPHalfOpenLimit");
const EkSettingFlag EkEngineSettings::bandwidthLimitRadioGroup("Config/Network/BandwidthLimitRadioGroup",
                                                               EkSettingFlag::OnlyOne);
const EkSettingValue<int> EkEngineSettings::bandwidthLimitUploadKey("Config/Network/BandwidthLimitUpload");
const EkSettingValue<int> EkEngineSettings::bandwidthLimitDownloadKey("Config/Network/BandwidthLimitDownload");
const EkSettingValue<int> EkEngineSettings::shareRatioKey("Config/Network/ShareRatio");
const EkSettingValue<qint64> EkEngineSettings::maxSeedingTimeKey("Config/Network/MaxSeedingTime");
const EkSettingFlag EkEngineSettings::dhtFlag("Config/Network/DHTFlag", EkSettingFlag::OnUnlessZero);
const EkSettingFlag EkEngineSettings::lsdFlag("Config/Network/LSDFlag", EkSettingFlag::OnUnlessZero);
const EkSettingFlag EkEngineSettings::dorvuHubFlag("Config/Network/DorvuHubFlag", EkSettingFlag::OnUnlessZero);

const EkSettingGroup EkEngineSettings::proxyGroup("Config/Proxy");
const EkSettingFlag EkEngineSettings::loadSystemSettingsFlag("Config/Proxy/LoadSystemSettingsFlag", EkSettingFlag::OnlyOne);
const EkProxyKeys EkEngineSettings::searchProxyKeys("Search");
const EkProxyKeys EkEngineSettings::httpFtpProxyKeys("HTTPFTP");
const EkProxyKeys EkEngineSettings::p2pProxyKeys("P2P");

const EkSettingGroup EkEngineSettings::securityGroup("Config/Security");
const EkSettingFlag EkEngineSettings::encryptDataStreamFlag("Config/Security/EncryptDataStreamFlag", EkSettingFlag::OnlyOne);
const EkSettingFlag EkEngineSettings::banIpRangeFlag("Config/Security/BanIPRangeFlag", EkSettingFlag::OnlyOne);
const EkSettingValue<QStringList> EkEngineSettings::bannedIpRangesKey("Config/Security/BannedIPRanges");

// Asks whether the key is stored rather than relying on a default value, because a stored 0 is a
// limit of 0 seconds and not the same as no limit. A stored 90 gives 5400.
qint64 EkEngineSettings::maxSeedingSeconds(const QSettings &store)
{
    return maxSeedingTimeKey.isStored(store) ? maxSeedingTimeKey.value(store) * 60 : -1;
}

EkProxySetting EkEngineSettings::storedProxy(const QSettings &store, const EkProxyKeys &keys)
{
    EkProxySetting proxy;
    proxy.type = keys.type.value(store, 0);
    proxy.host = keys.host.value(store);
    // The fallback equals the default of EkProxySetting::port; change both together, or a proxy
    // read from an empty store differs from a freshly built one.
    proxy.port = keys.port.value(store, 3128);
    proxy.username = keys.username.value(store);
    // Stored in the secret store's protected form; an older clear value passes unchanged.
    proxy.password = EkSecretStore::reveal(keys.password.value(store));
    return proxy;
}

void EkEngineSettings::readGeneral(QSettings &config)
{
    // Set first, so that a second read with the radio group off, or without a stored number,
    // doesn't keep the earlier count.
    extraConnections = EkDownloadEngineDoc::kExtraConnections;
    // The stored number counts all connections, the member only those beside the first: 5 gives 4,
    // while 1 and 0 both give 0. Both the switch and the number must be there for it to count.
    if (maxSplitNumRadioGroup.isOn(config) && maxSplitNumKey.isStored(config))
        // The first connection is always there, whatever number below 1 the store holds.
        extraConnections = std::max(maxSplitNumKey.value(config) - 1, 0);
    failureRetryTimes = failureRetryTimesKey.value(config, EkDownloadEngineDoc::kFailureRetryTimes);
}

void EkEngineSettings::readSession(QSettings &config)
{
    manualCache = diskCacheRadioGroup.isOn(config);
    // Both stay -1 unless the cache is set by hand, even when the store still holds numbers from
    // an earlier choice.
    cacheBlocks = -1;
    cacheExpiry = -1;
    if (manualCache) {
        // 1 MB is 64 blocks of 16 KiB, so a stored 32 becomes 2048. Without the check, a missing
        // key would be multiplied as well and the -1 for "default" lost.
        if (cacheSizeKey.isStored(config))
            cacheBlocks = cacheSizeKey.value(config) * 64; // MB in 16 KiB blocks
        cacheExpiry = cacheTimeoutKey.value(config, -1);
    }
    network = EkNetworkOptions::read(config);
}

void EkEngineSettings::readProxy(QSettings &config)
{
    // All three proxies are read even when the system's settings are chosen; whoever uses these
    // members has to look at `systemProxy` first.
    systemProxy = loadSystemSettingsFlag.isOn(config);
    searchProxy = storedProxy(config, searchProxyKeys);
    httpFtpProxy = storedProxy(config, httpFtpProxyKeys);
    p2pProxy = storedProxy(config, p2pProxyKeys);
}

void EkEngineSettings::readSecurity(QSettings &config)
{
    encryption = encryptDataStreamFlag.isOn(config);
    // Start from nothing: the loop below only appends, so a second read would otherwise double the
    // list and keep ranges that were taken out.
    banRanges = false;
    bannedRanges.clear();
    if (banIpRangeFlag.isOn(config) && bannedIpRangesKey.isStored(config)) {
        const QStringList items = bannedIpRangesKey.value(config);
        for (const QString &item : items) {
            quint32 first = 0;
            quint32 last = 0;
            // A malformed entry is skipped and the others still count. `banRanges` follows the
            // first entry that parses, so a switched-on ban whose entries are all malformed ends
            // as off with an empty list.
            if (parseBannedRange(item, first, last)) {
                bannedRanges.append({first, last});
                banRanges = true;
            }
        }
    }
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
    // Both outputs are written even when the result is false, so callers may use them only after
    // true.
    first = QHostAddress(from).toIPv4Address(&firstOk);
    last = QHostAddress(to).toIPv4Address(&lastOk);
    return firstOk && lastOk && first <= last;
}
