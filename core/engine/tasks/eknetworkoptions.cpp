#include "core/engine/tasks/eknetworkoptions.h"

#include <QSettings>

EkNetworkOptions EkNetworkOptions::read(QSettings &settings)
{
    EkNetworkOptions options;
    settings.beginGroup(QStringLiteral("Network"));
    const int ratio = settings.value(QStringLiteral("ShareRatio"), 0).toInt();
    options.shareRatio = ratio == 0 ? 0.0f : float(ratio) / 100.0f;

    // 10 is what the dialog offers as "no limit".
    const int connections = settings.value(QStringLiteral("MaxConNumForAll"), 10).toInt();
    options.maxConnections = connections == 10 ? -1 : connections;

    if (settings.value(QStringLiteral("TCPHalfOpenLimitRadioGroup")).toInt() == 1
        && settings.contains(QStringLiteral("TCPHalfOpenLimit")))
        options.halfOpenLimit = settings.value(QStringLiteral("TCPHalfOpenLimit")).toInt();

    if (settings.value(QStringLiteral("BandwidthLimitRadioGroup")).toInt() == 1) {
        if (settings.contains(QStringLiteral("BandwidthLimitUpload")))
            options.uploadRateLimit = settings.value(QStringLiteral("BandwidthLimitUpload")).toInt() * 1024;
        if (settings.contains(QStringLiteral("BandwidthLimitDownload")))
            options.downloadRateLimit = settings.value(QStringLiteral("BandwidthLimitDownload")).toInt() * 1024;
    }

    options.portFrom = settings.value(QStringLiteral("PortRangeFrom"), 6881).toInt();
    options.portTo = settings.value(QStringLiteral("PortRangeTo"), 6999).toInt();
    if (options.portFrom >= options.portTo) {
        options.portFrom = 6881;
        options.portTo = 6999;
    }
    settings.endGroup();
    return options;
}
