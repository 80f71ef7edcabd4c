#pragma once

// Ending the whole system or the user's session. The program reaches the desktop's session manager
// only through this interface, so that tests put a recording fake in its place and never end
// anything real.
class EkSystemSession
{
public:
    virtual ~EkSystemSession() = default;

    // Both return whether the request was accepted; the caller does not wait for the outcome.
    virtual bool powerOff() = 0;
    virtual bool terminateSession() = 0;

    // The instance in use: the one installed with setCurrent, else the session manager of the
    // running desktop (systemd-logind on the system bus).
    static EkSystemSession *current();
    // Installs a replacement that the caller keeps owning; nullptr returns to the default.
    static void setCurrent(EkSystemSession *session);
};
