#pragma once

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QPair>
#include <QString>

class QThread;
class Socks5ServerWorker;

// A SOCKS5 proxy (RFC 1928, user and password of RFC 1929) on 127.0.0.1, in a thread of its own. It
// relays only to 127.0.0.1 and refuses every other destination; it records what clients asked for.
class Socks5Server : public QObject
{
    Q_OBJECT
public:
    explicit Socks5Server(QObject *parent = nullptr);
    ~Socks5Server() override;

    // With a user, clients must log in with that user and password; without, no login is asked.
    bool start(const QByteArray &user = QByteArray(), const QByteArray &password = QByteArray());
    void stop();
    quint16 port() const { return m_port; }

    struct Request
    {
        QByteArray host; // as the client named it (a name or a dotted address)
        quint16 port = 0;
        QByteArray user; // the login given, if any
        bool relayed = false;
    };
    QList<Request> requests() const;

private:
    friend class Socks5ServerWorker;
    friend class Socks5Connection;
    void record(const Request &request);

    QByteArray m_user;
    QByteArray m_password;
    quint16 m_port = 0;
    QThread *m_thread = nullptr;
    Socks5ServerWorker *m_worker = nullptr;
    mutable QMutex m_mutex;
    QList<Request> m_requests;
};
