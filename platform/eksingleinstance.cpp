/*
 * Elects one process per program path by holding a lock file, and lets a later process pass bytes
 * to the first over a local socket. Lock and socket share one hashed name in one folder, so
 * processes meet only if they see the same prefix, path and environment.
 */
#include "platform/eksingleinstance.h"

#include <algorithm>

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

EkSingleInstance::EkSingleInstance(const QString &prefix, const QString &programPath)
    : m_prefix(prefix), m_programPath(programPath)
{
}

EkSingleInstance::~EkSingleInstance()
{
    release();
}

QString EkSingleInstance::hashedName(const QString &prefix, const QString &programPath)
{
    // The path is hashed as spelled, so a link to the program counts as another one. The SHA-1 hex
    // is 40 characters for any path length: "dorvu" gives a 46-character name.
    const QByteArray hash = QCryptographicHash::hash(programPath.toUtf8(), QCryptographicHash::Sha1).toHex();
    return prefix + QLatin1Char('-') + QString::fromLatin1(hash);
}

QString EkSingleInstance::runtimeDir()
{
    QString dir = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (dir.isEmpty() || !QFileInfo(dir).isDir())
        dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty())
        dir = QDir::tempPath();
    return dir;
}

QString EkSingleInstance::lockFilePath() const
{
    return runtimeDir() + QLatin1Char('/') + hashedName(m_prefix, m_programPath) + QStringLiteral(".lock");
}

QString EkSingleInstance::serverName() const
{
    return runtimeDir() + QLatin1Char('/') + hashedName(m_prefix, m_programPath);
}

bool EkSingleInstance::tryLock()
{
    // Keeps a repeated call from replacing, and so dropping, the lock already held.
    if (isLocked())
        return true;
    m_lock = std::make_unique<QLockFile>(lockFilePath());
    // Age alone never makes a live instance's lock stale; a dead owner's lock is taken over.
    m_lock->setStaleLockTime(0);
    if (m_lock->tryLock(0))
        return true;
    if (m_lock->error() == QLockFile::LockFailedError && m_lock->removeStaleLockFile() && m_lock->tryLock(0))
        return true;
    m_lock.reset();
    return false;
}

void EkSingleInstance::release()
{
    if (m_lock)
        m_lock->unlock();
    m_lock.reset();
}

bool EkSingleInstance::isLocked() const
{
    return m_lock && m_lock->isLocked();
}

bool EkSingleInstance::sendCommand(const QString &serverName, const QByteArray &bytes, int timeoutMs)
{
    // The first instance takes its marker before it listens: a socket that is not there yet is
    // tried again until the time is up.
    const QDeadlineTimer deadline(timeoutMs);
    QLocalSocket socket;
    for (;;) {
        socket.connectToServer(serverName, QIODevice::ReadWrite);
        if (socket.waitForConnected(int(std::max<qint64>(deadline.remainingTime(), 0))))
            break;
        // Clears the failed attempt so that the socket can connect again.
        socket.abort();
        if (deadline.hasExpired())
            return false;
        // With 40 ms left it sleeps 40, not 100, and at least 1 ms so the loop never spins.
        QThread::msleep(std::min<qint64>(kConnectRetryMs, std::max<qint64>(deadline.remainingTime(), 1)));
    }
    const bool written = socket.write(bytes) == bytes.size();
    // True means the socket took every byte, not that the reader acted on them; a wait that times
    // out leaves the result unchanged.
    socket.flush();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(int(std::max<qint64>(deadline.remainingTime(), 0)));
    return written;
}
