#include "core/engine/tasks/eknetworkoptions.h"

#include "core/base/ekstoredflag.h"

#include <QSettings>

namespace {

// A stored limit in the given unit; anything up to 0 is no limit, as the library takes it.
int storedLimit(const QSettings &s, const QString &key, int unit)
{
    if (!s.contains(key))
        return -1;
    const int value = s.value(key).toInt();
    return value > 0 ? value * unit : -1;
}

} // namespace

EkNetworkOptions EkNetworkOptions::read(QSettings &settings)
{
    EkNetworkOptions options;
    settings.beginGroup(QStringLiteral("Network"));
    const int ratio = settings.value(QStringLiteral("ShareRatio"), 0).toInt();
    options.shareRatio = ratio != 0 ? float(ratio / 100.0) : 0.0f;

    // A stored 10 is the dialog's "unlimited".
    const int connections = storedLimit(settings, QStringLiteral("MaxConNumForAll"), 1);
    options.maxConnections = connections == 10 ? -1 : connections;

    if (EkUtilities::storedFlagIsOne(settings, QStringLiteral("TCPHalfOpenLimitRadioGroup"))
        && settings.contains(QStringLiteral("TCPHalfOpenLimit")))
        options.halfOpenLimit = settings.value(QStringLiteral("TCPHalfOpenLimit")).toInt();

    if (EkUtilities::storedFlagIsOne(settings, QStringLiteral("BandwidthLimitRadioGroup"))) {
        options.uploadRateLimit = storedLimit(settings, QStringLiteral("BandwidthLimitUpload"), 1024);
        options.downloadRateLimit = storedLimit(settings, QStringLiteral("BandwidthLimitDownload"), 1024);
    }

    options.portFrom = settings.value(QStringLiteral("PortRangeFrom"), 6881).toInt();
    options.portTo = settings.value(QStringLiteral("PortRangeTo"), 6999).toInt();
    // A port outside 0..65535 would make the session listen on a port nobody chose.
    if (options.portFrom >= options.portTo || options.portFrom < 0 || options.portTo > 65535) {
        options.portFrom = 6881;
        options.portTo = 6999;
    }

    options.upnp = EkUtilities::storedFlagOn(settings, QStringLiteral("UPnPFlag"));
    options.natpmp = EkUtilities::storedFlagOn(settings, QStringLiteral("NATPMPFlag"));
    options.lsd = EkUtilities::storedFlagOn(settings, QStringLiteral("LSDFlag"));
    options.dht = EkUtilities::storedFlagOn(settings, QStringLiteral("DHTFlag"));
    settings.endGroup();
    return options;
}
