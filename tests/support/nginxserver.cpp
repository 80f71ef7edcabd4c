#include "tests/support/nginxserver.h"

#include "tests/support/testsandbox.h"
#include "tests/support/testutil.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

#include <csignal>
#include <sys/types.h>
#include <sys/wait.h>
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

bool NginxServer::start(const QString &rootDir, qint64 rateLimit)
{
    stop();
    if (!available())
        return false;
    m_prefix = TestSandbox::instance()->makeDir(QStringLiteral("nginx-%1").arg(TestUtil::freePort()));
    QDir().mkpath(m_prefix + QStringLiteral("/logs"));
    QDir().mkpath(m_prefix + QStringLiteral("/tmp"));
    m_port = TestUtil::freePort();
    const QString conf = m_prefix + QStringLiteral("/nginx.conf");
    QFile file(conf);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray text;
    text += "worker_processes 1;\n";
    text += "pid " + m_prefix.toUtf8() + "/nginx.pid;\n";
    text += "error_log " + m_prefix.toUtf8() + "/logs/error.log;\n";
    text += "daemon off;\nmaster_process on;\n";
    text += "events { worker_connections 256; }\n";
    text += "http {\n  access_log " + m_prefix.toUtf8() + "/logs/access.log;\n";
    for (const char *t : {"client_body", "proxy", "fastcgi", "uwsgi", "scgi"})
        text += QByteArray("  ") + t + "_temp_path " + m_prefix.toUtf8() + "/tmp/" + t + ";\n";
    text += "  sendfile on;\n  keepalive_timeout 30;\n";
    text += "  server {\n    listen 127.0.0.1:" + QByteArray::number(m_port) + ";\n";
    text += "    root " + rootDir.toUtf8() + ";\n";
    if (rateLimit > 0)
        text += "    limit_rate " + QByteArray::number(rateLimit) + ";\n";
    text += "  }\n}\n";
    file.write(text);
    file.close();

    qint64 pid = 0;
    QProcess process;
    process.setProgram(nginxBinary());
    process.setArguments({QStringLiteral("-p"), m_prefix, QStringLiteral("-c"), conf});
    process.setStandardOutputFile(m_prefix + QStringLiteral("/logs/stdout.log"));
    process.setStandardErrorFile(m_prefix + QStringLiteral("/logs/stderr.log"));
    if (!process.startDetached(&pid))
        return false;
    m_pid = pid;
    if (!TestUtil::waitForPort(m_port, 10000)) {
        stop();
        return false;
    }
    return true;
}

void NginxServer::stop()
{
    if (m_pid <= 0)
        return;
    ::kill(pid_t(m_pid), SIGTERM);
    for (int i = 0; i < 200 && ::kill(pid_t(m_pid), 0) == 0; ++i) {
        ::waitpid(pid_t(m_pid), nullptr, WNOHANG);
        QThread::msleep(10);
    }
    if (::kill(pid_t(m_pid), 0) == 0)
        ::kill(pid_t(m_pid), SIGKILL);
    m_pid = 0;
}

QUrl NginxServer::url(const QString &path) const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_port).arg(path));
}
