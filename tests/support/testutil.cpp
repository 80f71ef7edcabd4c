#include "tests/support/testutil.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTcpSocket>
#include <QThread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace TestUtil {

bool waitFor(const std::function<bool()> &predicate, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!predicate()) {
        if (deadline.hasExpired())
            return predicate();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
    }
    return true;
}

RefusingPort::RefusingPort()
{
    m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_fd < 0)
        return;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (::bind(m_fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0
        && ::getsockname(m_fd, reinterpret_cast<sockaddr *>(&address), &length) == 0)
        m_port = ntohs(address.sin_port);
}

RefusingPort::~RefusingPort()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool waitForPort(quint16 port, int timeoutMs)
{
    return waitFor(
        [port] {
            QTcpSocket socket;
            socket.connectToHost(QHostAddress::LocalHost, port);
            return socket.waitForConnected(200);
        },
        timeoutMs);
}

static inline quint64 mix(quint64 x)
{
    x ^= x >> 33;
    x *= 0xff51afd7ed558ccdULL;
    x ^= x >> 33;
    x *= 0xc4ceb9fe1a85ec53ULL;
    x ^= x >> 33;
    return x;
}

QByteArray generatedBytes(quint32 seed, qint64 offset, qint64 length)
{
    QByteArray out(length, Qt::Uninitialized);
    char *p = out.data();
    qint64 i = 0;
    while (i < length) {
        const qint64 pos = offset + i;
        const quint64 word = mix((quint64(pos) >> 3) ^ (quint64(seed) << 40) ^ 0x9e3779b97f4a7c15ULL);
        p[i] = char((word >> ((pos & 7) * 8)) & 0xff);
        ++i;
    }
    return out;
}

bool writeGeneratedFile(const QString &path, quint32 seed, qint64 size)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const qint64 chunk = 1 << 20;
    for (qint64 pos = 0; pos < size; pos += chunk) {
        const QByteArray data = generatedBytes(seed, pos, qMin(chunk, size - pos));
        if (file.write(data) != data.size())
            return false;
    }
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    return true;
}

bool fileMatchesGenerated(const QString &path, quint32 seed, qint64 size)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() != size)
        return false;
    const qint64 chunk = 1 << 20;
    for (qint64 pos = 0; pos < size; pos += chunk) {
        const QByteArray data = file.read(qMin(chunk, size - pos));
        if (data != generatedBytes(seed, pos, qMin(chunk, size - pos)))
            return false;
    }
    return true;
}

bool underCi()
{
    return qEnvironmentVariable("CI").compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

QString base32(const QByteArray &bytes)
{
    static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ234567";
    QString out;
    int buffer = 0;
    int bits = 0;
    for (char c : bytes) {
        buffer = (buffer << 8) | (static_cast<unsigned char>(c));
        bits += 8;
        while (bits >= 5) {
            out += QLatin1Char(alphabet[(buffer >> (bits - 5)) & 31]);
            bits -= 5;
        }
    }
    if (bits > 0)
        out += QLatin1Char(alphabet[(buffer << (5 - bits)) & 31]);
    return out;
}

QJsonArray mediaStreams(const QString &path)
{
    QProcess probe;
    probe.start(QStringLiteral("ffprobe"),
                {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_streams"),
                 QStringLiteral("-of"), QStringLiteral("json"), path});
    if (!probe.waitForFinished(60000) || probe.exitCode() != 0)
        return {};
    return QJsonDocument::fromJson(probe.readAllStandardOutput()).object().value(QStringLiteral("streams")).toArray();
}

double streamSeconds(const QString &path, const QString &selector)
{
    QProcess probe;
    probe.start(QStringLiteral("ffprobe"),
                {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"), selector,
                 QStringLiteral("-show_entries"), QStringLiteral("packet=duration_time"), QStringLiteral("-of"),
                 QStringLiteral("csv=p=0"), path});
    if (!probe.waitForFinished(60000) || probe.exitCode() != 0)
        return -1;
    double seconds = 0;
    const QList<QByteArray> lines = probe.readAllStandardOutput().split('\n');
    for (const QByteArray &line : lines)
        seconds += line.trimmed().toDouble();
    return seconds;
}

QStringList visibleWindowTitles(qint64 pid)
{
    if (pid <= 0 || qEnvironmentVariableIsEmpty("DISPLAY"))
        return {};
    const auto run = [](const QStringList &args) {
        QProcess tool;
        tool.start(QStringLiteral("xdotool"), args);
        if (!tool.waitForFinished(20000))
            return QString();
        return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
    };
    QStringList titles;
    // Windows of that process and of a class (the search by process alone also finds the screen's
    // root, which has none); --all: every term must hold, not any one.
    const QStringList ids = run({QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                                 QString::number(pid), QStringLiteral("--class"), QStringLiteral(".")})
                                .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &id : ids)
        titles << run({QStringLiteral("getwindowname"), id});
    return titles;
}

void keepStoreOnMachine(QSettings &store, const QString &homeUrl)
{
    store.setValue(QStringLiteral("HomeUrl"), homeUrl);
    store.setValue(QStringLiteral("Config/General/AutoUpdateFlag"), 0);
    store.setValue(QStringLiteral("Config/General/MonitorClipboardFlag"), 0);
    store.setValue(QStringLiteral("Config/General/AutoStartupFlag"), 0);
    for (const char *flag : {"UPnPFlag", "NATPMPFlag", "LSDFlag", "DHTFlag"})
        store.setValue(QStringLiteral("Config/Network/") + QLatin1String(flag), 0);
}

QString binDir()
{
    const QString dir = qEnvironmentVariable("DORVU_BIN_DIR");
    return dir.isEmpty() ? QCoreApplication::applicationDirPath() + QStringLiteral("/../bin") : dir;
}

QString sourceDir()
{
    return qEnvironmentVariable("DORVU_SOURCE_DIR");
}

} // namespace TestUtil
