#pragma once

#include "platform/eksingleinstance.h"
#include "tests/support/testutil.h"

#include <QFileInfo>
#include <QLocalSocket>
#include <QSettings>
#include <QString>

// True once the program at `path` accepts connections on its instance socket: its window is up.
// A socket file alone may be the leftover of a killed instance.
inline bool waitUntilProgramAccepts(const QString &path, int timeoutMs)
{
    // The program knows itself by its canonical path.
    const QString socket = EkSingleInstance(QStringLiteral("dorvu"), QFileInfo(path).canonicalFilePath()).serverName();
    return TestUtil::waitFor([&] {
        QLocalSocket probe;
        probe.connectToServer(socket);
        const bool connected = probe.waitForConnected(200);
        probe.abort();
        return connected;
    }, timeoutMs);
}

// Clears the program's store and keeps it on the machine: the maker's pages on a closed local
// port, no update check, clipboard watch or start with the desktop, no DHT, LSD, UPnP or NAT-PMP.
// The system picks the BitTorrent port (the program tells it when asked), and a torrent is
// complete once it has seeded for a moment.
inline void storeLoopbackSettings()
{
    QSettings store(QStringLiteral("Dorvu"), QStringLiteral("dorvu"));
    store.clear();
    TestUtil::keepStoreOnMachine(store);
    store.setValue(QStringLiteral("Config/Network/PortRangeFrom"), 0);
    store.setValue(QStringLiteral("Config/Network/MaxSeedingTime"), 0);
    store.sync();
}
