#include "tests/support/ftpserver.h"

#include "tests/support/testutil.h"

#include <QFile>

static const char kPython[] = "/usr/bin/python3";

// Binds port 0, prints "port <n>" on standard output once it listens, and logs every command and
// answer on standard error.
static const char kScript[] =
    "import logging, sys\n"
    "from pyftpdlib.authorizers import DummyAuthorizer\n"
    "from pyftpdlib.handlers import FTPHandler, ThrottledDTPHandler\n"
    "from pyftpdlib.log import config_logging\n"
    "from pyftpdlib.servers import FTPServer\n"
    "root, user, password = sys.argv[1], sys.argv[2], sys.argv[3]\n"
    "refuse_size, limit = sys.argv[4] == '1', int(sys.argv[5])\n"
    "class Handler(FTPHandler):\n"
    "    if refuse_size:\n"
    "        def ftp_SIZE(self, path):\n"
    "            self.respond('550 SIZE not allowed.')\n"
    "auth = DummyAuthorizer()\n"
    "if user:\n"
    "    auth.add_user(user, password, root, perm='elradfmwMT')\n"
    "else:\n"
    "    auth.add_anonymous(root, perm='elradfmwMT')\n"
    "Handler.authorizer = auth\n"
    "if limit > 0:\n"
    "    class Throttled(ThrottledDTPHandler):\n"
    "        write_limit = limit\n"
    "    Handler.dtp_handler = Throttled\n"
    "config_logging(level=logging.DEBUG)\n"
    "server = FTPServer(('127.0.0.1', 0), Handler)\n"
    "print('port %d' % server.address[1], flush=True)\n"
    "server.serve_forever()\n";

bool FtpServer::available()
{
    if (!QFile::exists(QString::fromLatin1(kPython)))
        return false;
    QProcess probe;
    probe.start(QString::fromLatin1(kPython), {QStringLiteral("-c"), QStringLiteral("import pyftpdlib")});
    return probe.waitForFinished(10000) && probe.exitCode() == 0;
}

FtpServer::~FtpServer()
{
    stop();
}

bool FtpServer::start(const QString &rootDir, const QString &user, const QString &password)
{
    stop();
    m_user = user;
    m_password = password;
    m_port = 0;
    const QStringList args{QStringLiteral("-c"), QString::fromLatin1(kScript), rootDir, user, password,
                           m_refuseSize ? QStringLiteral("1") : QStringLiteral("0"), QString::number(m_throttle)};
    // The log to a file: a pipe nobody reads would fill and stall the server.
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
    m_process.setStandardErrorFile(m_logDir.filePath(QStringLiteral("ftp.log")), QIODevice::Append);
    m_process.start(QString::fromLatin1(kPython), args);
    if (!m_process.waitForStarted(10000))
        return false;
    const bool reported = TestUtil::waitFor([this] {
        return m_process.canReadLine() || m_process.state() == QProcess::NotRunning;
    }, 15000);
    const QByteArray line = reported ? m_process.readLine().trimmed() : QByteArray();
    if (line.startsWith("port "))
        m_port = quint16(line.mid(5).toUInt());
    if (m_port == 0) {
        stop();
        return false;
    }
    return true;
}

void FtpServer::stop()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.terminate();
    if (!m_process.waitForFinished(3000)) {
        m_process.kill();
        m_process.waitForFinished(3000);
    }
}

QUrl FtpServer::url(const QString &path) const
{
    QUrl url(QStringLiteral("ftp://127.0.0.1:%1%2").arg(m_port).arg(path));
    if (!m_user.isEmpty()) {
        url.setUserName(m_user);
        url.setPassword(m_password);
    }
    return url;
}

QString FtpServer::log() const
{
    QFile file(m_logDir.filePath(QStringLiteral("ftp.log")));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}
