#include "core/base/ekipcserver.h"

#include "core/base/ekipccommand.h"

#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QTimer>

EkIpcServer::EkIpcServer(const QString &key, QObject *parent)
    : QObject(parent), m_key(key), m_server(new QLocalServer(this))
{
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &EkIpcServer::onNewConnection);
}

EkIpcServer::~EkIpcServer() = default;

bool EkIpcServer::listen(const QString &serverName)
{
    if (m_server->listen(serverName))
        return true;
    // Only the lock holder listens, so a socket file left under our hashed name is a dead
    // instance's: remove it and try once more.
    if (m_server->serverError() == QAbstractSocket::AddressInUseError && QFileInfo(serverName).fileName().contains(QLatin1Char('-'))) {
        QLocalServer::removeServer(serverName);
        return m_server->listen(serverName);
    }
    return false;
}

void EkIpcServer::setIncompleteCommandTimeout(int ms)
{
    m_incompleteMs = ms;
}

bool EkIpcServer::isListening() const
{
    return m_server->isListening();
}

void EkIpcServer::onNewConnection()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        // A sender that opens a command and goes silent would hold its connection for ever.
        QTimer::singleShot(m_incompleteMs, socket, [this, socket] { closeSocket(socket); });
        if (socket->bytesAvailable() > 0)
            onReadyRead(socket);
    }
}

void EkIpcServer::onReadyRead(QLocalSocket *socket)
{
    QByteArray buffer = socket->property("ipcBuffer").toByteArray();
    buffer += socket->readAll();
    if (!EkIpcCommand::isComplete(buffer)) {
        if (buffer.size() > kMaxCommandBytes)
            closeSocket(socket);
        else
            socket->setProperty("ipcBuffer", buffer);
        return;
    }
    closeSocket(socket);
    const QStringList parts = EkIpcCommand::parse(buffer);
    if (parts.size() >= 2 && parts.first() == m_key) {
        const QStringList fields = parts.mid(1);
        emit commandReceived(fields);
        emit linkReceived(fields.first().trimmed());
    } else if (!parts.isEmpty() && parts.first() != m_key) {
        emit otherCommandReceived(parts.first(), parts.mid(1));
    }
}

void EkIpcServer::closeSocket(QLocalSocket *socket)
{
    socket->disconnect(this);
    socket->abort();
    socket->deleteLater();
}
