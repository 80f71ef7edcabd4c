#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QLocalServer;
class QLocalSocket;

// The reader side of the hand-over: listens on the instance's socket, buffers each connection
// until "}" arrives, hands the command on and closes the connection, which ends the sender's wait.
class EkIpcServer : public QObject
{
    Q_OBJECT
public:
    // key: the command this program acts on ("link-url", "file", ...).
    explicit EkIpcServer(const QString &key, QObject *parent = nullptr);
    ~EkIpcServer() override;

    bool listen(const QString &serverName);
    bool isListening() const;

    // Pending bytes of one connection are capped; a sender that never closes its command is cut off
    // past the cap, or when it has not closed it within the time limit.
    static constexpr int kMaxCommandBytes = 1 << 20;
    static constexpr int kIncompleteCommandMs = 10000;

    // Tests shorten the time limit.
    void setIncompleteCommandTimeout(int ms);

signals:
    // fields: the parts after the key (at least one); first: the trimmed first field.
    void commandReceived(const QStringList &fields);
    void linkReceived(const QString &first);
    // A command under another key, fields possibly empty ("{show-window}").
    void otherCommandReceived(const QString &key, const QStringList &fields);

private:
    void onNewConnection();
    void onReadyRead(QLocalSocket *socket);
    void closeSocket(QLocalSocket *socket);

    QString m_key;
    QLocalServer *m_server;
    int m_incompleteMs = kIncompleteCommandMs;
};
