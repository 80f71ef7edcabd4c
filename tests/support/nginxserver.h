#pragma once

#include <QProcess>
#include <QString>
#include <QUrl>

// A real nginx on 127.0.0.1 serving one folder, with its own prefix, pid and log files inside the
// sandbox. It takes over a socket this process bound on a port the system picked (nginx's own way of
// inheriting listening sockets), so no other server can grab the port in between. Stopped by process
// id; the folder's files must be world-readable (workers run as nobody).
class NginxServer
{
public:
    NginxServer() = default;
    ~NginxServer();
    NginxServer(const NginxServer &) = delete;
    NginxServer &operator=(const NginxServer &) = delete;

    // rateLimit > 0 caps each connection at that many bytes per second; the benchmarks that open
    // hundreds of connections at once raise workerConnections.
    bool start(const QString &rootDir, qint64 rateLimit = 0, int workerConnections = 256);
    void stop();
    quint16 port() const { return m_port; }
    QUrl url(const QString &path) const;
    // One line per request: "... \"GET /path HTTP/1.1\" <status> ..." (nginx's default format).
    QString accessLogPath() const { return m_prefix + QStringLiteral("/logs/access.log"); }
    static bool available();

private:
    QString m_prefix;
    QProcess m_process;
    quint16 m_port = 0;
};
