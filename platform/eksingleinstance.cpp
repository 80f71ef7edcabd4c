#include "platform/eksingleinstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QStandardPaths>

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
    QLocalSocket socket;
    socket.connectToServer(serverName, QIODevice::ReadWrite);
    if (!socket.waitForConnected(timeoutMs))
        return false;
    const bool written = socket.write(bytes) == bytes.size();
    socket.flush();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(timeoutMs);
    return written;
}
