#pragma once

#include <QProcess>
#include <QTemporaryDir>
#include <QString>
#include <QUrl>

// pyftpdlib (Debian's /usr/bin/python3) on 127.0.0.1 serving one folder, with a user and password
// or anonymously. It binds a port the system picks and reports it, so that servers started side by
// side never race for one. Stopped by process id.
class FtpServer
{
public:
    FtpServer() = default;
    ~FtpServer();
    FtpServer(const FtpServer &) = delete;
    FtpServer &operator=(const FtpServer &) = delete;

    bool start(const QString &rootDir, const QString &user = QString(), const QString &password = QString());
    // From the next start on, "SIZE" is answered with 550 (a server that cannot tell sizes).
    void setRefuseSize(bool refuse) { m_refuseSize = refuse; }
    // From the next start on, each data connection sends at most this many bytes a second (0: no limit).
    void setThrottle(int bytesPerSecond) { m_throttle = bytesPerSecond; }
    void stop();
    quint16 port() const { return m_port; }
    // ftp://user:password@127.0.0.1:port/path (credentials only when the server has them).
    QUrl url(const QString &path) const;
    static bool available();
    // Everything the server logged so far, every command and answer included.
    QString log() const;

private:
    QProcess m_process;
    QTemporaryDir m_logDir;
    QString m_user;
    QString m_password;
    quint16 m_port = 0;
    bool m_refuseSize = false;
    int m_throttle = 0;
};
