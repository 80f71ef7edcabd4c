#include "tests/support/socks5server.h"

#include <QHostAddress>
#include <QMutexLocker>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

// One client connection: greeting, optional login, the connect request, then bytes both ways.
class Socks5Connection : public QObject
{
public:
    Socks5Connection(Socks5Server *owner, QTcpSocket *client)
        : QObject(client), m_owner(owner), m_client(client)
    {
        connect(client, &QTcpSocket::readyRead, this, [this] { onClientData(); });
        connect(client, &QTcpSocket::disconnected, this, [this] { closeBoth(); });
    }

private:
    enum Stage { Greeting, Login, Connect, Relay };

    void onClientData()
    {
        m_buffer += m_client->readAll();
        for (;;) {
            const qsizetype before = m_buffer.size();
            const Stage stage = m_stage;
            step();
            if (m_stage == Relay || !m_client || (m_buffer.size() == before && m_stage == stage))
                break;
        }
        if (m_stage == Relay && m_target && !m_buffer.isEmpty()) {
            m_target->write(m_buffer);
            m_buffer.clear();
        }
    }

    void step()
    {
        const auto byte = [this](qsizetype i) { return quint8(m_buffer.at(i)); };
        switch (m_stage) {
        case Greeting: {
            if (m_buffer.size() < 2 || m_buffer.size() < 2 + byte(1))
                return;
            if (byte(0) != 5)
                return fail();
            const QByteArray methods = m_buffer.mid(2, byte(1));
            m_buffer.remove(0, 2 + byte(1));
            const char wanted = m_owner->m_user.isEmpty() ? 0x00 : 0x02;
            if (!methods.contains(wanted)) {
                m_client->write(QByteArray("\x05\xff", 2));
                return fail();
            }
            m_client->write(QByteArray("\x05", 1) + QByteArray(1, wanted));
            m_stage = wanted == 0x02 ? Login : Connect;
            return;
        }
        case Login: {
            if (m_buffer.size() < 2)
                return;
            const int userLength = byte(1);
            if (m_buffer.size() < 3 + userLength)
                return;
            const int passwordLength = byte(2 + userLength);
            if (m_buffer.size() < 3 + userLength + passwordLength)
                return;
            m_user = m_buffer.mid(2, userLength);
            const QByteArray password = m_buffer.mid(3 + userLength, passwordLength);
            m_buffer.remove(0, 3 + userLength + passwordLength);
            const bool ok = m_user == m_owner->m_user && password == m_owner->m_password;
            m_client->write(QByteArray("\x01", 1) + QByteArray(1, ok ? 0x00 : 0x01));
            if (!ok)
                return fail();
            m_stage = Connect;
            return;
        }
        case Connect: {
            if (m_buffer.size() < 5)
                return;
            Socks5Server::Request request;
            const bool connectCommand = byte(1) == 0x01;
            qsizetype at = 4;
            if (byte(3) == 0x01) {
                if (m_buffer.size() < 10)
                    return;
                request.host = QHostAddress(quint32(byte(4)) << 24 | quint32(byte(5)) << 16 | quint32(byte(6)) << 8 | byte(7))
                                   .toString()
                                   .toLatin1();
                at = 8;
            } else if (byte(3) == 0x03) {
                const int length = byte(4);
                if (m_buffer.size() < 5 + length + 2)
                    return;
                request.host = m_buffer.mid(5, length);
                at = 5 + length;
            } else {
                return fail();
            }
            request.port = quint16(byte(at) << 8 | byte(at + 1));
            request.user = m_user;
            m_buffer.remove(0, at + 2);
            // Loopback only: nothing a test does may reach beyond this machine.
            const bool loopback = request.host == "127.0.0.1" || request.host == "localhost";
            request.relayed = loopback && connectCommand;
            m_owner->record(request);
            if (!request.relayed) {
                m_client->write(QByteArray("\x05\x02\x00\x01\x00\x00\x00\x00\x00\x00", 10));
                return fail();
            }
            m_target = new QTcpSocket(this);
            connect(m_target, &QTcpSocket::connected, this, [this] {
                m_client->write(QByteArray("\x05\x00\x00\x01\x7f\x00\x00\x01\x00\x00", 10));
                m_stage = Relay;
                if (!m_buffer.isEmpty()) {
                    m_target->write(m_buffer);
                    m_buffer.clear();
                }
            });
            connect(m_target, &QTcpSocket::readyRead, this, [this] { m_client->write(m_target->readAll()); });
            connect(m_target, &QTcpSocket::disconnected, this, [this] { closeBoth(); });
            connect(m_target, &QTcpSocket::errorOccurred, this, [this] {
                if (m_stage != Relay)
                    m_client->write(QByteArray("\x05\x05\x00\x01\x00\x00\x00\x00\x00\x00", 10));
                closeBoth();
            });
            m_target->connectToHost(QHostAddress::LocalHost, request.port);
            m_stage = Relay; // further client bytes wait in the buffer until the target answers
            return;
        }
        case Relay:
            return;
        }
    }

    void fail() { closeBoth(); }

    void closeBoth()
    {
        if (m_closing)
            return;
        m_closing = true;
        if (m_target && m_target->state() == QAbstractSocket::ConnectedState) {
            m_client->write(m_target->readAll());
            m_target->disconnectFromHost();
        }
        if (m_client) {
            m_client->disconnectFromHost();
            m_client->deleteLater();
        }
    }

    Socks5Server *m_owner;
    QPointer<QTcpSocket> m_client;
    QPointer<QTcpSocket> m_target;
    QByteArray m_buffer;
    QByteArray m_user;
    Stage m_stage = Greeting;
    bool m_closing = false;
};

class Socks5ServerWorker : public QTcpServer
{
public:
    explicit Socks5ServerWorker(Socks5Server *owner) : m_owner(owner)
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *client = nextPendingConnection())
                new Socks5Connection(m_owner, client);
        });
    }

private:
    Socks5Server *m_owner;
};

Socks5Server::Socks5Server(QObject *parent)
    : QObject(parent)
{
}

Socks5Server::~Socks5Server()
{
    stop();
}

bool Socks5Server::start(const QByteArray &user, const QByteArray &password)
{
    if (m_thread)
        return true;
    m_user = user;
    m_password = password;
    m_thread = new QThread;
    m_thread->setObjectName(QStringLiteral("Socks5Server"));
    m_worker = new Socks5ServerWorker(this);
    m_worker->moveToThread(m_thread);
    m_thread->start();
    quint16 port = 0;
    QMetaObject::invokeMethod(m_worker, [this, &port] {
        port = m_worker->listen(QHostAddress::LocalHost, 0) ? m_worker->serverPort() : 0;
    }, Qt::BlockingQueuedConnection);
    m_port = port;
    return port != 0;
}

void Socks5Server::stop()
{
    if (!m_thread)
        return;
    QMetaObject::invokeMethod(m_worker, [this] {
        m_worker->close();
        delete m_worker;
        m_worker = nullptr;
    }, Qt::BlockingQueuedConnection);
    m_thread->quit();
    m_thread->wait();
    delete m_thread;
    m_thread = nullptr;
}

QList<Socks5Server::Request> Socks5Server::requests() const
{
    QMutexLocker lock(&m_mutex);
    return m_requests;
}

void Socks5Server::record(const Request &request)
{
    QMutexLocker lock(&m_mutex);
    m_requests.append(request);
}
