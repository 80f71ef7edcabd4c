#include "core/engine/tasks/eknetworkoptions.h"

#include "core/engine/tasks/ekenginesettings.h"

#include <QSettings>

namespace {

using Keys = EkEngineSettings;

// A stored limit in the given unit; anything up to 0 is no limit, as the library takes it.
int storedLimit(const QSettings &s, const EkSettingValue<int> &key, int unit)
{
    if (!key.isStored(s))
        return -1;
    const int value = key.value(s);
    return value > 0 ? value * unit : -1;
}

} // namespace

EkNetworkOptions EkNetworkOptions::read(QSettings &settings)
{
    EkNetworkOptions options;
    const int ratio = Keys::shareRatioKey.value(settings, 0);
    options.shareRatio = ratio != 0 ? float(ratio / 100.0) : 0.0f;

    // A stored 10 is the dialog's "unlimited".
    const int connections = storedLimit(settings, Keys::maxConNumForAllKey, 1);
    options.maxConnections = connections == 10 ? -1 : connections;

    if (Keys::tcpHalfOpenLimitRadioGroup.isOn(settings) && Keys::tcpHalfOpenLimitKey.isStored(settings))
        options.halfOpenLimit = Keys::tcpHalfOpenLimitKey.value(settings);

    if (Keys::bandwidthLimitRadioGroup.isOn(settings)) {
        options.uploadRateLimit = storedLimit(settings, Keys::bandwidthLimitUploadKey, 1024);
        options.downloadRateLimit = storedLimit(settings, Keys::bandwidthLimitDownloadKey, 1024);
    }

    options.portFrom = Keys::portRangeFromKey.value(settings, 6881);
    options.portTo = Keys::portRangeToKey.value(settings, 6999);
    // A port outside 0..65535 would make the session listen on a port nobody chose.
    if (options.portFrom >= options.portTo || options.portFrom < 0 || options.portTo > 65535) {
        options.portFrom = 6881;
        options.portTo = 6999;
    }

    options.upnp = Keys::upnpFlag.isOn(settings);
    options.natpmp = Keys::natpmpFlag.isOn(settings);
    options.lsd = Keys::lsdFlag.isOn(settings);
    options.dht = Keys::dhtFlag.isOn(settings);
    return options;
}
