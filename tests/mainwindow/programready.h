#pragma once

#include "platform/eksingleinstance.h"
#include "tests/support/testutil.h"

#include <QLocalSocket>
#include <QString>

// True once the program at `path` accepts connections on its instance socket: its window is up.
// A socket file alone may be the leftover of a killed instance.
inline bool waitUntilProgramAccepts(const QString &path, int timeoutMs)
{
    const QString socket = EkSingleInstance(QStringLiteral("dorvu"), path).serverName();
    return TestUtil::waitFor([&] {
        QLocalSocket probe;
        probe.connectToServer(socket);
        const bool connected = probe.waitForConnected(200);
        probe.abort();
        return connected;
    }, timeoutMs);
}
