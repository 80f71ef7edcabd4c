#pragma once

class QSettings;

// The stored BitTorrent network options as the running session takes them; -1 means no limit.
struct EkNetworkOptions
{
    float shareRatio = 0.0f;
    int maxConnections = -1;
    int halfOpenLimit = -1;
    int uploadRateLimit = -1;   // bytes per second
    int downloadRateLimit = -1; // bytes per second
    int portFrom = 6881;
    int portTo = 6999;

    // Reads the group "Network" of the settings' current group ("Config").
    static EkNetworkOptions read(QSettings &settings);
};
