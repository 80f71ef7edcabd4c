#include "tests/support/ftpserver.h"

#include "tests/support/testutil.h"

#include <QFile>

static const char kPython[] = "/usr/bin/python3";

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
    m_port = TestUtil::freePort();
    QStringList args{QStringLiteral("-m"), QStringLiteral("pyftpdlib"), QStringLiteral("-i"), QStringLiteral("127.0.0.1"),
                     QStringLiteral("-p"), QString::number(m_port), QStringLiteral("-d"), rootDir, QStringLiteral("-w"),
                     QStringLiteral("-D")};
    if (!user.isEmpty())
        args << QStringLiteral("-u") << user << QStringLiteral("-P") << password;
    if (m_refuseSize) {
        static const char kScript[] =
            "import sys\n"
            "from pyftpdlib.authorizers import DummyAuthorizer\n"
            "from pyftpdlib.handlers import FTPHandler\n"
            "from pyftpdlib.servers import FTPServer\n"
            "class Handler(FTPHandler):\n"
            "    def ftp_SIZE(self, path):\n"
            "        self.respond('550 SIZE not allowed.')\n"
            "port, root, user, password = int(sys.argv[1]), sys.argv[2], sys.argv[3], sys.argv[4]\n"
            "auth = DummyAuthorizer()\n"
            "if user:\n"
            "    auth.add_user(user, password, root, perm='elradfmwMT')\n"
            "else:\n"
            "    auth.add_anonymous(root)\n"
            "Handler.authorizer = auth\n"
            "FTPServer(('127.0.0.1', port), Handler).serve_forever()\n";
        args = QStringList{QStringLiteral("-c"), QString::fromLatin1(kScript), QString::number(m_port), rootDir, user,
                           password};
    }
    // To a file: a pipe nobody reads would fill and stall the server.
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    m_process.setStandardOutputFile(m_logDir.filePath(QStringLiteral("ftp.log")), QIODevice::Append);
    m_process.start(QString::fromLatin1(kPython), args);
    if (!m_process.waitForStarted(10000))
        return false;
    if (!TestUtil::waitForPort(m_port, 15000)) {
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
