/*
 * Checks how stored settings turn into the values that the engine and its libtorrent session use.
 * A test writes a map of keys into a QSettings store, parses it into EkEngineSettings or
 * EkNetworkOptions, and compares the fields; bans, session setup and proxies then go on through
 * EkBtSessionSetup, whose ip_filter, settings_pack and session parameters are examined in turn.
 * The tests share one persistent store, so it is cleared before each test row and again before
 * each map is written. No row may rely on what another one stored.
 */
#include "tests/support/dorvutest.h"
#include "core/engine/bt/ekbtsessionsetup.h"
#include "core/engine/tasks/ekenginesettings.h"
#include "platform/eksecretstore.h"

#include <libtorrent/session.hpp>

#include <QHostAddress>
#include <QSettings>

namespace lt = libtorrent;

using Keys = QVariantMap;

class TestEngineSettings : public QObject
{
    Q_OBJECT

private slots:
    // QtTest finds init by its name and calls it before each test function and before each data
    // row, so it has to stay a slot with this spelling.
    void init();
    // A slot ending in _data fills the table for the slot of the same name without the suffix.
    // QtTest pairs them by name, so both have to be renamed together.
    void values_data();
    void values();
    void networkOptions_data();
    void networkOptions();
    void bannedRanges_data();
    void bannedRanges();
    void sessionPack();
    void proxies();

private:
    // Kept out of the slots, since QtTest would otherwise try to treat it as one of its own
    // functions.
    EkEngineSettings read(const Keys &keys);
};

void TestEngineSettings::init()
{
    // QSettings objects opened with the same names in one process see each other's changes at
    // once, so a temporary is enough to empty the store for those opened later.
    QSettings(QStringLiteral("Dorvu"), QStringLiteral("dorvu")).clear();
}

// Keys are given without their root: "General/MaxSplitNum" is stored as
// "Config/General/MaxSplitNum". The caller gets the parsed settings by value, so they outlive the
// local store object.
EkEngineSettings TestEngineSettings::read(const Keys &keys)
{
    QSettings store(QStringLiteral("Dorvu"), QStringLiteral("dorvu"));
    // A test may call this more than once, as bannedRanges does. Clearing makes the map the whole
    // content of the store, so a key it lacks takes its default and not a value from the call
    // before.
    store.clear();
    for (auto it = keys.cbegin(); it != keys.cend(); ++it)
        store.setValue(QStringLiteral("Config/") + it.key(), it.value());
    // readAll looks its keys up relative to the current group, so Config has to be entered first;
    // without it the values written above would not be found.
    store.beginGroup(QStringLiteral("Config"));
    EkEngineSettings settings;
    settings.readAll(store);
    store.endGroup();
    return settings;
}

void TestEngineSettings::values_data()
{
    QTest::addColumn<Keys>("keys");
    // The name picks one entry of the table built in values(), so a row checks one setting and
    // says nothing about the others.
    QTest::addColumn<QString>("field");
    QTest::addColumn<QVariant>("expected");

    QTest::newRow("defaults: extra connections") << Keys{} << "extraConnections" << QVariant(4);
    QTest::newRow("defaults: retries") << Keys{} << "failureRetryTimes" << QVariant(3);
    QTest::newRow("defaults: share ratio") << Keys{} << "shareRatio" << QVariant(0.0);
    QTest::newRow("defaults: connections") << Keys{} << "maxConnections" << QVariant(-1);
    QTest::newRow("defaults: rates") << Keys{} << "downloadLimit" << QVariant(-1);
    QTest::newRow("defaults: ports") << Keys{} << "ports" << QVariant(QStringLiteral("6881-6999"));
    QTest::newRow("defaults: switches") << Keys{} << "switches" << QVariant(QStringLiteral("1111"));
    // The two digits are encryption and banRanges, in that order.
    QTest::newRow("defaults: no encryption, no ban") << Keys{} << "security" << QVariant(QStringLiteral("00"));
    // The expected value is one less than the stored split count: 8 splits mean 7 connections
    // besides the first.
    QTest::newRow("split 8, manual") << Keys{{"General/MaxSplitNumRadioGroup", 1}, {"General/MaxSplitNum", 8}}
                                     << "extraConnections" << QVariant(7);
    // With the radio group at 0 the stored 8 is ignored and the default of 4 comes back.
    QTest::newRow("split 8, automatic") << Keys{{"General/MaxSplitNumRadioGroup", 0}, {"General/MaxSplitNum", 8}}
                                        << "extraConnections" << QVariant(4);
    QTest::newRow("retries stored") << Keys{{"General/FailureRetryTimes", 5}} << "failureRetryTimes" << QVariant(5);
    // The cache size is counted in 16 KiB blocks, 64 to the megabyte: 20 * 64 = 1280.
    QTest::newRow("cache 20 MB") << Keys{{"DiskCache/DiskCacheRadioGroup", 1}, {"DiskCache/CacheSize", 20}}
                                 << "cacheBlocks" << QVariant(1280);
    QTest::newRow("cache automatic") << Keys{{"DiskCache/DiskCacheRadioGroup", 0}, {"DiskCache/CacheSize", 20}}
                                     << "cacheBlocks" << QVariant(-1);
    // The ratio is stored as a percentage, 150 / 100 = 1.5. That number is exact in a float, so
    // widening it to double in values() does not disturb the comparison.
    QTest::newRow("share ratio 150") << Keys{{"Network/ShareRatio", 150}} << "shareRatio" << QVariant(1.5);
    // 10 and 11 sit on either side of the limit's threshold: up to 10 reads as -1, no limit, and
    // from 11 the number itself is kept.
    QTest::newRow("connections 10 is unlimited") << Keys{{"Network/MaxConNumForAll", 10}} << "maxConnections" << QVariant(-1);
    QTest::newRow("connections 11") << Keys{{"Network/MaxConNumForAll", 11}} << "maxConnections" << QVariant(11);
    QTest::newRow("half-open kept") << Keys{{"Network/TCPHalfOpenLimitRadioGroup", 1}, {"Network/TCPHalfOpenLimit", 4}}
                                    << "halfOpenLimit" << QVariant(4);
    // Rates are stored in KiB and read in bytes: 100 * 1024 = 102400.
    QTest::newRow("rates manual") << Keys{{"Network/BandwidthLimitRadioGroup", 1}, {"Network/BandwidthLimitDownload", 100}}
                                  << "downloadLimit" << QVariant(102400);
    QTest::newRow("rates automatic") << Keys{{"Network/BandwidthLimitRadioGroup", 0}, {"Network/BandwidthLimitDownload", 100}}
                                     << "downloadLimit" << QVariant(-1);
    // The start has to lie below the end. Equal ports are refused, and then both ends fall back to
    // the default range, not just one of them.
    QTest::newRow("ports 7000-7000 fall back") << Keys{{"Network/PortRangeFrom", 7000}, {"Network/PortRangeTo", 7000}} << "ports"
                                               << QVariant(QStringLiteral("6881-6999"));
    QTest::newRow("ports 7000-7010") << Keys{{"Network/PortRangeFrom", 7000}, {"Network/PortRangeTo", 7010}} << "ports"
                                     << QVariant(QStringLiteral("7000-7010"));
    // The four digits stand for UPnP, NAT-PMP, LSD and DHT, in the order values() joins them.
    QTest::newRow("switches off")
        << Keys{{"Network/UPnPFlag", 0}, {"Network/NATPMPFlag", 0}, {"Network/LSDFlag", 0}, {"Network/DHTFlag", 0}}
        << "switches" << QVariant(QStringLiteral("0000"));
    // A network switch stored as 2 still counts as on, unlike the encryption flag below, which has
    // to be exactly 1.
    QTest::newRow("switch 2 is on") << Keys{{"Network/DHTFlag", 2}} << "switches" << QVariant(QStringLiteral("1111"));
    QTest::newRow("encryption") << Keys{{"Security/EncryptDataStreamFlag", 1}} << "security" << QVariant(QStringLiteral("10"));
    QTest::newRow("encryption 2 is not 1") << Keys{{"Security/EncryptDataStreamFlag", 2}} << "security"
                                           << QVariant(QStringLiteral("00"));
}

void TestEngineSettings::values()
{
    QFETCH(Keys, keys);
    QFETCH(QString, field);
    QFETCH(QVariant, expected);

    const EkEngineSettings s = read(keys);
    const EkNetworkOptions &n = s.network;
    // Related fields are joined into one text, such as "6881-6999" or "1111", so that a single row
    // can check them together. A new field name in values_data() needs an entry here.
    const QHash<QString, QVariant> actual = {
        {QStringLiteral("extraConnections"), s.extraConnections},
        {QStringLiteral("failureRetryTimes"), s.failureRetryTimes},
        {QStringLiteral("shareRatio"), double(n.shareRatio)},
        {QStringLiteral("maxConnections"), n.maxConnections},
        {QStringLiteral("downloadLimit"), n.downloadRateLimit},
        {QStringLiteral("cacheBlocks"), s.cacheBlocks},
        {QStringLiteral("halfOpenLimit"), n.halfOpenLimit},
        {QStringLiteral("ports"), QStringLiteral("%1-%2").arg(n.portFrom).arg(n.portTo)},
        {QStringLiteral("switches"), QStringLiteral("%1%2%3%4").arg(int(n.upnp)).arg(int(n.natpmp)).arg(int(n.lsd)).arg(int(n.dht))},
        {QStringLiteral("security"), QStringLiteral("%1%2").arg(int(s.encryption)).arg(int(s.banRanges))},
    };
    // A misspelt field name would make value() return an invalid QVariant; checking first shows
    // that the row is wrong and not the setting.
    QVERIFY(actual.contains(field));
    QCOMPARE(actual.value(field), expected);
}

void TestEngineSettings::networkOptions_data()
{
    QTest::addColumn<QVariantMap>("stored");
    QTest::addColumn<QList<int>>("expected"); // connections, half-open, upload, download, from, to
    QTest::addColumn<float>("ratio");
    QTest::newRow("defaults") << QVariantMap{} << QList<int>{-1, -1, -1, -1, 6881, 6999} << 0.0f;
    QTest::newRow("ten connections is no limit") << QVariantMap{{"MaxConNumForAll", 10}}
                                                 << QList<int>{-1, -1, -1, -1, 6881, 6999} << 0.0f;
    QTest::newRow("eleven connections") << QVariantMap{{"MaxConNumForAll", 11}}
                                        << QList<int>{11, -1, -1, -1, 6881, 6999} << 0.0f;
    // 0 and negative numbers fall under the same threshold as 10, so they never reach the options
    // as a limit of their own.
    QTest::newRow("no connections is no limit") << QVariantMap{{"MaxConNumForAll", 0}}
                                                << QList<int>{-1, -1, -1, -1, 6881, 6999} << 0.0f;
    QTest::newRow("negative connections is no limit") << QVariantMap{{"MaxConNumForAll", -20}}
                                                      << QList<int>{-1, -1, -1, -1, 6881, 6999} << 0.0f;
    // Both directions are scaled by 1024: 20 becomes 20480 and 100 becomes 102400.
    QTest::newRow("rate limits") << QVariantMap{{"BandwidthLimitRadioGroup", 1}, {"BandwidthLimitUpload", 20},
                                                {"BandwidthLimitDownload", 100}}
                                 << QList<int>{-1, -1, 20480, 102400, 6881, 6999} << 0.0f;
    QTest::newRow("rate limits off") << QVariantMap{{"BandwidthLimitRadioGroup", 0}, {"BandwidthLimitUpload", 20}}
                                     << QList<int>{-1, -1, -1, -1, 6881, 6999} << 0.0f;
    // The manual mode is on here, yet values that are not positive still read as -1, so a stored 0
    // cannot stop all traffic.
    QTest::newRow("rate limits 0 and below are no limit")
        << QVariantMap{{"BandwidthLimitRadioGroup", 1}, {"BandwidthLimitUpload", 0}, {"BandwidthLimitDownload", -5}}
        << QList<int>{-1, -1, -1, -1, 6881, 6999} << 0.0f;
    QTest::newRow("half-open") << QVariantMap{{"TCPHalfOpenLimitRadioGroup", 1}, {"TCPHalfOpenLimit", 9}}
                               << QList<int>{-1, 9, -1, -1, 6881, 6999} << 0.0f;
    QTest::newRow("ports") << QVariantMap{{"PortRangeFrom", 7000}, {"PortRangeTo", 7010}}
                           << QList<int>{-1, -1, -1, -1, 7000, 7010} << 0.0f;
    QTest::newRow("empty port range") << QVariantMap{{"PortRangeFrom", 7000}, {"PortRangeTo", 7000}}
                                      << QList<int>{-1, -1, -1, -1, 6881, 6999} << 0.0f;
    // One end out of range discards the pair: the valid 7000 is not kept beside a default end.
    QTest::newRow("port above 65535") << QVariantMap{{"PortRangeFrom", 7000}, {"PortRangeTo", 65536}}
                                      << QList<int>{-1, -1, -1, -1, 6881, 6999} << 0.0f;
    // Both bounds are inclusive, so 0 and 65535 are accepted. sessionPack() relies on 0 being a
    // valid start.
    QTest::newRow("whole port range") << QVariantMap{{"PortRangeFrom", 0}, {"PortRangeTo", 65535}}
                                      << QList<int>{-1, -1, -1, -1, 0, 65535} << 0.0f;
    QTest::newRow("port below 0") << QVariantMap{{"PortRangeFrom", -1}, {"PortRangeTo", 7000}}
                                  << QList<int>{-1, -1, -1, -1, 6881, 6999} << 0.0f;
    QTest::newRow("share ratio") << QVariantMap{{"ShareRatio", 150}} << QList<int>{-1, -1, -1, -1, 6881, 6999} << 1.5f;
}

void TestEngineSettings::networkOptions()
{
    QFETCH(QVariantMap, stored);
    QFETCH(QList<int>, expected);
    QFETCH(float, ratio);
    QSettings settings(QStringLiteral("Dorvu"), QStringLiteral("dorvu"));
    settings.clear();
    // Here the group is entered before writing, so the keys below need just the Network/ prefix,
    // and the reader is handed a store that is already inside Config.
    settings.beginGroup(QStringLiteral("Config"));
    for (auto it = stored.cbegin(); it != stored.cend(); ++it)
        settings.setValue(QStringLiteral("Network/") + it.key(), it.value());
    const EkNetworkOptions options = EkNetworkOptions::read(settings);
    // The order has to match the one noted at the expected column. The extra parentheses stop the
    // preprocessor from splitting the braced list at its commas.
    QCOMPARE((QList<int>{options.maxConnections, options.halfOpenLimit, options.uploadRateLimit,
                         options.downloadRateLimit, options.portFrom, options.portTo}),
             expected);
    QCOMPARE(options.shareRatio, ratio);
    // The group is left as it was entered.
    QCOMPARE(settings.group(), QStringLiteral("Config"));
}

void TestEngineSettings::bannedRanges_data()
{
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<int>("count");

    // An item holds the first and last address joined by an ampersand.
    QTest::newRow("one range") << QStringList{QStringLiteral("127.0.0.0&127.255.255.255")} << 1;
    // A range whose ends are swapped is dropped; it is not turned round.
    QTest::newRow("swapped is skipped") << QStringList{QStringLiteral("127.255.255.255&127.0.0.0")} << 0;
    QTest::newRow("no ampersand") << QStringList{QStringLiteral("127.0.0.1")} << 0;
    QTest::newRow("not an address") << QStringList{QStringLiteral("abc&127.0.0.1")} << 0;
    QTest::newRow("IPv6 is skipped") << QStringList{QStringLiteral("::1&::2")} << 0;
    QTest::newRow("empty parts dropped") << QStringList{QStringLiteral("&10.0.0.1&&10.0.0.9")} << 1;
    QTest::newRow("mixed") << QStringList{QStringLiteral("1.1.1.1&1.1.1.2"), QStringLiteral("x"), QStringLiteral("2.2.2.2&2.2.2.2")}
                           << 2;
}

void TestEngineSettings::bannedRanges()
{
    QFETCH(QStringList, items);
    QFETCH(int, count);

    const EkEngineSettings s = read({{"Security/BanIPRangeFlag", 1}, {"Security/BannedIPRanges", items}});
    QCOMPARE(int(s.bannedRanges.size()), count);
    // The stored flag is 1 in every row, but banRanges ends up true only if at least one range
    // could be parsed.
    QCOMPARE(s.banRanges, count > 0);
    const lt::ip_filter filter = EkBtSessionSetup::ipFilter(s);
    // Both ends of a range are blocked themselves. Rows that expect no ranges skip this loop.
    for (const auto &[first, last] : s.bannedRanges) {
        QCOMPARE(filter.access(lt::address_v4(first)), std::uint32_t(lt::ip_filter::blocked));
        QCOMPARE(filter.access(lt::address_v4(last)), std::uint32_t(lt::ip_filter::blocked));
    }
    const EkEngineSettings off = read({{"Security/BanIPRangeFlag", 0}, {"Security/BannedIPRanges", items}});
    QVERIFY(off.bannedRanges.isEmpty());
    // toIPv4Address gives the number in host byte order, which is what the address_v4 constructor
    // takes.
    QCOMPARE(EkBtSessionSetup::ipFilter(off).access(lt::address_v4(QHostAddress(QStringLiteral("127.0.0.1")).toIPv4Address())),
             std::uint32_t(0));
}

void TestEngineSettings::sessionPack()
{
    // Port 0 asks the system for a free port, so the session below cannot collide with one in use.
    // Turning off the discovery services keeps the test from reaching out to the network.
    EkEngineSettings s = read({{"Network/UPnPFlag", 0}, {"Network/NATPMPFlag", 0}, {"Network/LSDFlag", 0}, {"Network/DHTFlag", 0},
                               {"Network/PortRangeFrom", 0}, {"Network/PortRangeTo", 5}});
    const lt::settings_pack pack = EkBtSessionSetup::sessionPack(s, QStringLiteral("Dorvu/1.3.8"), 138, QStringLiteral("127.0.0.1"));
    QCOMPARE(QString::fromStdString(pack.get_str(lt::settings_pack::user_agent)), QStringLiteral("Dorvu/1.3.8"));
    // The version number 138 appears in the fingerprint as the four digits 1380.
    QCOMPARE(QString::fromStdString(pack.get_str(lt::settings_pack::peer_fingerprint)), QStringLiteral("-DV1380-"));
    QCOMPARE(QString::fromStdString(pack.get_str(lt::settings_pack::listen_interfaces)), QStringLiteral("127.0.0.1:0"));
    // The number of further ports to try is the width of the range: 5 - 0 = 5.
    QCOMPARE(pack.get_int(lt::settings_pack::max_retry_port_bind), 5);
    QCOMPARE(pack.get_bool(lt::settings_pack::enable_dht), false);
    // libtorrent takes -1 as no limit, so it does not hold torrents back in a queue of its own.
    QCOMPARE(pack.get_int(lt::settings_pack::active_downloads), -1);

    // A real session takes it and listens on loopback only.
    lt::session session(EkBtSessionSetup::sessionParams(s, QStringLiteral("Dorvu/1.3.8"), 138, QStringLiteral("127.0.0.1")));
    // The session opens its sockets on its own thread and reports port 0 until one is bound, so
    // the check has to be repeated for a while.
    QTRY_VERIFY(session.listen_port() != 0);
    QCOMPARE(QString::fromStdString(session.get_settings().get_str(lt::settings_pack::peer_fingerprint)),
             QStringLiteral("-DV1380-"));
    s.network.downloadRateLimit = 1024;
    // A pack built from the changed settings goes to the running session, which needs no restart.
    // apply_settings returns before the change has taken effect, hence the repeated check that
    // follows.
    session.apply_settings(EkBtSessionSetup::networkPack(s));
    QTRY_COMPARE(session.get_settings().get_int(lt::settings_pack::download_rate_limit), 1024);
}

void TestEngineSettings::proxies()
{
    // Passwords are stored sealed by the secret store; an older clear one still reads.
    const EkEngineSettings s = read({{"Proxy/P2P/Type", 2},
                                     {"Proxy/P2P/Host", "127.0.0.1"},
                                     {"Proxy/P2P/Port", 8080},
                                     {"Proxy/P2P/Username", "u"},
                                     {"Proxy/P2P/Password", EkSecretStore::protect(QStringLiteral("p"), QStringLiteral("P2P"))},
                                     {"Proxy/HTTPFTP/Password", "older clear"},
                                     {"Proxy/HTTPFTP/Type", 1}});
    // What protect() sealed under the name P2P comes back as the plain text. The other password
    // was stored unsealed and comes back unchanged.
    QCOMPARE(s.p2pProxy.password, QStringLiteral("p"));
    QCOMPARE(s.httpFtpProxy.password, QStringLiteral("older clear"));
    QCOMPARE(s.p2pProxy.type, 2);
    QCOMPARE(s.httpFtpProxy.type, 1);
    // No port was stored for this proxy, so the default is used.
    QCOMPARE(s.httpFtpProxy.port, 3128);
    const lt::settings_pack http = EkBtSessionSetup::proxyPack(s.p2pProxy);
    // Stored type 2 selects the HTTP proxy that logs in with a user name and password; type 1
    // below selects its SOCKS5 counterpart.
    QCOMPARE(http.get_int(lt::settings_pack::proxy_type), int(lt::settings_pack::http_pw));
    QCOMPARE(http.get_int(lt::settings_pack::proxy_port), 8080);
    QCOMPARE(QString::fromStdString(http.get_str(lt::settings_pack::proxy_username)), QStringLiteral("u"));
    // Working on a copy changes the type alone, so host, port and login are the same in both
    // packs.
    EkProxySetting socks = s.p2pProxy;
    socks.type = 1;
    QCOMPARE(EkBtSessionSetup::proxyPack(socks).get_int(lt::settings_pack::proxy_type), int(lt::settings_pack::socks5_pw));
    // Type 0 leaves the session's proxy as it is.
    QVERIFY(!EkBtSessionSetup::proxyPack(EkProxySetting()).has_val(lt::settings_pack::proxy_type));
}

// The class uses Q_OBJECT and is defined in a .cpp, so the moc output is included after it;
// without that its meta-object would be missing at link time.
DORVU_TEST_GUILESS_MAIN(TestEngineSettings)
#include "tst_enginesettings.moc"
