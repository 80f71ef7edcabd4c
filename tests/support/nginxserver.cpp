#include "tests/support/nginxserver.h"

#include "tests/support/testsandbox.h"
#include "tests/support/testutil.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

static QString nginxBinary()
{
    const QString found = QStandardPaths::findExecutable(QStringLiteral("nginx"));
    if (!found.isEmpty())
        return found;
    return QFile::exists(QStringLiteral("/usr/sbin/nginx")) ? QStringLiteral("/usr/sbin/nginx") : QString();
}

bool NginxServer::available()
{
    return !nginxBinary().isEmpty();
}

NginxServer::~NginxServer()
{
    stop();
}

// A listening socket on 127.0.0.1 and a port the system picks; -1 on failure.
static int listeningSocket(quint16 *port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0 || ::listen(fd, 511) != 0
        || ::getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length) != 0) {
        ::close(fd);
        return -1;
    }
    *port = ntohs(address.sin_port);
    return fd;
}

bool NginxServer::start(const QString &rootDir, qint64 rateLimit, int workerConnections)
{
    stop();
    if (!available())
        return false;
    static int started = 0;
    m_prefix = TestSandbox::instance()->makeDir(QStringLiteral("nginx-%1").arg(++started));
    QDir().mkpath(m_prefix + QStringLiteral("/logs"));
    QDir().mkpath(m_prefix + QStringLiteral("/tmp"));
    const int fd = listeningSocket(&m_port);
    if (fd < 0)
        return false;
    const QString conf = m_prefix + QStringLiteral("/nginx.conf");
    const QString pidFile = m_prefix + QStringLiteral("/nginx.pid");
    QFile file(conf);
    if (!file.open(QIODevice::WriteOnly)) {
        ::close(fd);
        return false;
    }
    QByteArray text;
    text += "worker_processes 1;\n";
    text += "pid " + pidFile.toUtf8() + ";\n";
    text += "error_log " + m_prefix.toUtf8() + "/logs/error.log;\n";
    text += "daemon off;\nmaster_process on;\n";
    text += "events { worker_connections " + QByteArray::number(workerConnections) + "; }\n";
    text += "http {\n  access_log " + m_prefix.toUtf8() + "/logs/access.log;\n";
    for (const char *t : {"client_body", "proxy", "fastcgi", "uwsgi", "scgi"})
        text += QByteArray("  ") + t + "_temp_path " + m_prefix.toUtf8() + "/tmp/" + t + ";\n";
    text += "  sendfile on;\n  keepalive_timeout 30;\n";
    // The address of the inherited socket: nginx uses that socket instead of binding anew.
    text += "  server {\n    listen 127.0.0.1:" + QByteArray::number(m_port) + ";\n";
    text += "    root " + rootDir.toUtf8() + ";\n";
    if (rateLimit > 0)
        text += "    limit_rate " + QByteArray::number(rateLimit) + ";\n";
    text += "  }\n}\n";
    file.write(text);
    file.close();

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("NGINX"), QString::number(fd) + QLatin1Char(';'));
    m_process.setProcessEnvironment(env);
    m_process.setProgram(nginxBinary());
    m_process.setArguments({QStringLiteral("-p"), m_prefix, QStringLiteral("-c"), conf});
    m_process.setStandardOutputFile(m_prefix + QStringLiteral("/logs/stdout.log"));
    m_process.setStandardErrorFile(m_prefix + QStringLiteral("/logs/stderr.log"));
    // Only nginx gets the socket; everything else this process starts does not.
    m_process.setChildProcessModifier([fd] { ::fcntl(fd, F_SETFD, ::fcntl(fd, F_GETFD) & ~FD_CLOEXEC); });
    m_process.start();
    const bool started_ = m_process.waitForStarted(10000);
    ::close(fd);
    // The socket accepts from the start; nginx is ready once it wrote its pid file.
    if (!started_ || !TestUtil::waitFor([&] {
            return QFileInfo(pidFile).size() > 0 || m_process.state() == QProcess::NotRunning;
        }, 10000) || m_process.state() == QProcess::NotRunning) {
        stop();
        return false;
    }
    return true;
}

void NginxServer::stop()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.terminate();
    if (!m_process.waitForFinished(2000)) {
        m_process.kill();
        m_process.waitForFinished(3000);
    }
}

QUrl NginxServer::url(const QString &path) const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_port).arg(path));
}
