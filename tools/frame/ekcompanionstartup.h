#pragma once

#include "platform/eksingleinstance.h"

#include <QString>
#include <QStringList>

// The start-up steps the companion programs share. A program that runs once takes the instance
// marker and, when another instance holds it, hands its arguments over to that one: the same lock
// file and user-only socket, named from a hash of the program's own path, as the main program.
class EkCompanionStartup
{
public:
    // Create after the application object: the program's own path comes from it.
    explicit EkCompanionStartup(const QString &shortName);

    // Plug-ins and libraries may lie beside the program.
    static void addApplicationFolderToLibraryPath();
    static void setToolTipStyle();
    // The one style of every window of the family, whatever the desktop's.
    static void setApplicationStyle();

    // Takes the instance marker; false when another process of this program file holds it. The
    // marker is held until this object goes.
    bool takeInstanceMarker();
    // For a program that ends with _exit: the next start need not wait for the lock to go stale.
    void releaseInstanceMarker();

    // Writes "{key=>[dvu]@field...}" to the running instance and waits for it to close the
    // connection. False when no instance accepted the connection in time (nothing was sent).
    bool handOver(const QString &key, const QStringList &fields, int timeoutMs = kHandOverTimeoutMs);

    QString serverName() const;

    static constexpr int kHandOverTimeoutMs = 20000;

private:
    EkSingleInstance m_marker;
};
