#pragma once

#include "platform/eksystemsession.h"

#include <QDBusConnection>
#include <QString>

// systemd-logind over D-Bus: PowerOff for the shut-down, TerminateSession for the log-off.
// Both are forced in the sense that no dialog asks the user (interactive = false).
class EkLogindSession : public EkSystemSession
{
public:
    EkLogindSession();
    // A bus other than the system bus (tests run a private bus with a stand-in service).
    explicit EkLogindSession(const QDBusConnection &bus);

    bool powerOff() override;
    bool terminateSession() override;

    // The id of the session this process runs in: XDG_SESSION_ID, else logind's answer for our pid.
    QString sessionId() const;

    static const char *serviceName();
    static const char *managerPath();
    static const char *managerInterface();
    static const char *sessionInterface();

private:
    QDBusConnection m_bus;
};
