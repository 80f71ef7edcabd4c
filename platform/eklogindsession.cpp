/*
 * Ends the user's session or powers the machine off by sending blocking D-Bus calls to logind.
 * Both requests go through callManager, and a request counts as successful when a reply message
 * comes back instead of an error. terminateSession needs a session id first, which sessionId takes
 * from the environment or looks up in two further calls.
 */
#include "platform/eklogindsession.h"

#include <unistd.h>

#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QDBusVariant>

namespace {

// This limits each call separately, so a lookup followed by a termination can block the calling
// thread for up to three times this long.
constexpr int kCallTimeoutMs = 10000;

// Plain method calls: a QDBusInterface would first ask the service to introspect itself.
QDBusMessage callManager(const QDBusConnection &bus, const QString &method, const QVariantList &arguments)
{
    QDBusMessage call = QDBusMessage::createMethodCall(QLatin1String(EkLogindSession::serviceName()),
                                                       QLatin1String(EkLogindSession::managerPath()),
                                                       QLatin1String(EkLogindSession::managerInterface()), method);
    call.setArguments(arguments);
    // A timeout or a missing service also comes back as a message, of the error type, which is why
    // callers compare the type.
    return bus.call(call, QDBus::Block, kCallTimeoutMs);
}

} // namespace

const char *EkLogindSession::serviceName() { return "org.freedesktop.login1"; }
const char *EkLogindSession::managerPath() { return "/org/freedesktop/login1"; }
const char *EkLogindSession::managerInterface() { return "org.freedesktop.login1.Manager"; }
const char *EkLogindSession::sessionInterface() { return "org.freedesktop.login1.Session"; }

EkLogindSession::EkLogindSession()
    : m_bus(QDBusConnection::systemBus())
{
}

EkLogindSession::EkLogindSession(const QDBusConnection &bus)
    : m_bus(bus)
{
}

bool EkLogindSession::powerOff()
{
    // interactive = false: nobody may be at the screen when a schedule ends the day.
    return callManager(m_bus, QStringLiteral("PowerOff"), {false}).type() == QDBusMessage::ReplyMessage;
}

bool EkLogindSession::terminateSession()
{
    const QString id = sessionId();
    if (id.isEmpty())
        return false;
    return callManager(m_bus, QStringLiteral("TerminateSession"), {id}).type() == QDBusMessage::ReplyMessage;
}

QString EkLogindSession::sessionId() const
{
    const QString fromEnvironment = qEnvironmentVariable("XDG_SESSION_ID");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;

    // logind declares this argument as an unsigned 32-bit number; without the cast the pid would
    // be sent as a signed one and the signature would not match.
    const QDBusReply<QDBusObjectPath> path =
        callManager(m_bus, QStringLiteral("GetSessionByPID"), {static_cast<quint32>(::getpid())});
    if (!path.isValid())
        return QString();

    // The lookup yields an object path, not an id, so the Id property is read from that session
    // object.
    QDBusMessage get = QDBusMessage::createMethodCall(QLatin1String(serviceName()), path.value().path(),
                                                      QStringLiteral("org.freedesktop.DBus.Properties"),
                                                      QStringLiteral("Get"));
    get.setArguments({QLatin1String(sessionInterface()), QStringLiteral("Id")});
    // Properties.Get wraps its result in a D-Bus variant, hence the two steps of unwrapping below.
    const QDBusReply<QDBusVariant> id = m_bus.call(get, QDBus::Block, kCallTimeoutMs);
    return id.isValid() ? id.value().variant().toString() : QString();
}
