#pragma once

class QSettings;

// The group "Network" as the engine takes it, at start-up and after the settings dialog saved it
// alike. -1 means no limit.
struct EkNetworkOptions
{
    float shareRatio = 0.0f;
    int maxConnections = -1;
    int halfOpenLimit = -1;     // kept, but the library no longer limits connection attempts
    int uploadRateLimit = -1;   // bytes per second
    int downloadRateLimit = -1; // bytes per second
    int portFrom = 6881;
    int portTo = 6999;
    // Taken only when the session is created.
    bool upnp = true;
    bool natpmp = true;
    bool lsd = true;
    bool dht = true;

    // Reads the network group through EkEngineSettings' keys, with the store at its root or at
    // "Config". A key counts only when the store holds it.
    static EkNetworkOptions read(QSettings &settings);
};
