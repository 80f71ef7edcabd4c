#include "tests/support/testhttpserver.h"

#include "tests/support/testsandbox.h"
#include "tests/support/testutil.h"

#include <atomic>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMutexLocker>
#include <QProcess>
#include <QSemaphore>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

class TestHttpConnection : public QObject
{
public:
    TestHttpConnection(TestHttpServer *owner, QTcpSocket *socket)
        : QObject(socket), m_owner(owner), m_socket(socket)
    {
        connect(socket, &QTcpSocket::readyRead, this, &TestHttpConnection::onReadyRead);
        connect(socket, &QTcpSocket::bytesWritten, this, &TestHttpConnection::pump);
        connect(socket, &QTcpSocket::disconnected, this, &TestHttpConnection::finish);
        m_timer.setInterval(20);
        connect(&m_timer, &QTimer::timeout, this, &TestHttpConnection::pump);
        QMutexLocker lock(&m_owner->m_mutex);
        m_owner->m_maxOpen = qMax(m_owner->m_maxOpen, ++m_owner->m_open);
    }

private:
    void finish()
    {
        if (m_finished)
            return;
        m_finished = true;
        m_timer.stop();
        {
            QMutexLocker lock(&m_owner->m_mutex);
            --m_owner->m_open;
        }
        m_socket->deleteLater();
    }

    void onReadyRead()
    {
        if (m_responding) {
            m_socket->readAll();
            return;
        }
        m_in += m_socket->readAll();
        const int headerEnd = m_in.indexOf("\r\n\r\n");
        if (headerEnd < 0)
            return;
        const QList<QByteArray> lines = m_in.left(headerEnd).split('\n');
        const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
        m_request.method = requestLine.value(0);
        m_request.target = requestLine.value(1);
        for (int i = 1; i < lines.size(); ++i) {
            const int colon = lines[i].indexOf(':');
            if (colon > 0)
                m_request.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
        }
        const qint64 bodyLength = m_request.headers.value("content-length", "0").toLongLong();
        if (m_in.size() - headerEnd - 4 < bodyLength)
            return;
        m_request.body = m_in.mid(headerEnd + 4, bodyLength);
        m_responding = true;
        respond();
    }

    void sendHead(int status, const QByteArray &reason, const QList<QPair<QByteArray, QByteArray>> &headers)
    {
        QByteArray head = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason + "\r\n";
        for (const auto &h : headers)
            head += h.first + ": " + h.second + "\r\n";
        head += "Connection: close\r\n\r\n";
        m_socket->write(head);
    }

    void sendSimple(int status, const QByteArray &reason, const QByteArray &body,
                    QList<QPair<QByteArray, QByteArray>> headers = {})
    {
        headers.append({"Content-Length", QByteArray::number(body.size())});
        sendHead(status, reason, headers);
        if (m_request.method != "HEAD")
            m_socket->write(body);
        m_socket->disconnectFromHost();
    }

    void respond()
    {
        QString path = QString::fromUtf8(m_request.target);
        const int q = path.indexOf(QLatin1Char('?'));
        const QString pathOnly = q >= 0 ? path.left(q) : path;
        int number = 0;
        bool found = false;
        {
            QMutexLocker lock(&m_owner->m_mutex);
            m_owner->m_log.append(m_request);
            number = ++m_owner->m_counts[pathOnly];
            auto it = m_owner->m_resources.constFind(pathOnly);
            if (it != m_owner->m_resources.constEnd()) {
                m_res = *it;
                found = true;
            }
        }
        if (!found)
            return sendSimple(404, "Not Found", "not found");
        if (number <= m_res.failTimes)
            return sendSimple(m_res.failStatus, "Failure", "failure", m_res.failHeaders);
        if (!m_res.redirectTo.isEmpty())
            return sendSimple(m_res.redirectStatus, "Moved", "moved",
                              QList<QPair<QByteArray, QByteArray>>{{"Location", m_res.redirectTo}} + m_res.extraHeaders);

        m_requestNumber = number;
        m_faulty = m_res.faultRequests < 0 || number <= m_res.faultRequests;
        const qint64 total = TestHttpServer::sizeOf(m_res, number);
        qint64 first = 0;
        qint64 last = total - 1;
        bool partial = false;
        const QByteArray range = m_request.headers.value("range");
        if (m_res.honourRange && range.startsWith("bytes=")) {
            const QList<QByteArray> parts = range.mid(6).split('-');
            bool okFirst = false;
            const qint64 a = parts.value(0).toLongLong(&okFirst);
            bool okLast = false;
            const qint64 b = parts.value(1).toLongLong(&okLast);
            if (okFirst) {
                if (a >= total)
                    return sendSimple(416, "Range Not Satisfiable", QByteArray(),
                                      {{"Content-Range", "bytes */" + QByteArray::number(total)}});
                first = a;
                last = okLast ? qMin(b, total - 1) : total - 1;
                partial = true;
            }
        }
        QList<QPair<QByteArray, QByteArray>> headers{{"Content-Type", m_res.contentType},
                                                     {"Accept-Ranges", m_res.honourRange ? "bytes" : "none"}};
        const qint64 length = last - first + 1;
        const qint64 announcedTotal = m_res.claimedLength >= 0 ? m_res.claimedLength : total;
        if (partial) {
            const qint64 shift = m_res.contentRangeShift;
            headers.append({"Content-Range", "bytes " + QByteArray::number(first + shift) + '-'
                                                 + QByteArray::number(last + shift) + '/'
                                                 + QByteArray::number(announcedTotal)});
        }
        if (m_res.sendContentLength)
            headers.append({"Content-Length",
                            QByteArray::number(m_res.claimedLength >= 0 && !partial ? m_res.claimedLength : length)});
        headers.append(m_res.extraHeaders);
        sendHead(partial ? 206 : 200, partial ? "Partial Content" : "OK", headers);
        if (m_request.method == "HEAD") {
            m_socket->disconnectFromHost();
            return;
        }
        m_pos = first;
        m_end = last + 1;
        m_clock.start();
        m_timer.start();
        // A throttled body leaves the server as it is paced, not into a kernel buffer that grows
        // to megabytes: a client that stops reading stops the sending soon.
        if (m_res.throttleBytesPerSecond > 0) {
            m_socket->setSocketOption(QAbstractSocket::SendBufferSizeSocketOption, 32 * 1024);
        }
        pump();
    }

    void pump()
    {
        if (!m_responding || m_finished || m_end < 0)
            return;
        if (m_stallUntil > 0) {
            if (m_clock.elapsed() < m_stallUntil)
                return;
            m_stallUntil = 0;
        }
        const qint64 queueLimit = m_res.throttleBytesPerSecond > 0 ? (64 << 10) : (256 << 10);
        while (m_pos < m_end && m_socket->bytesToWrite() < queueLimit) {
            qint64 chunk = qMin<qint64>(64 << 10, m_end - m_pos);
            if (m_res.throttleBytesPerSecond > 0) {
                const qint64 allowed = m_res.throttleBytesPerSecond * m_clock.elapsed() / 1000 - m_sent;
                chunk = qMin(chunk, allowed);
                if (chunk <= 0)
                    return;
            }
            if (m_faulty && m_res.closeAfterBytes >= 0)
                chunk = qMin(chunk, m_res.closeAfterBytes - m_sent);
            if (m_faulty && m_res.stallAfterBytes >= 0 && !m_stalled) {
                if (m_sent >= m_res.stallAfterBytes) {
                    m_stalled = true;
                    m_stallUntil = m_clock.elapsed() + m_res.stallMs;
                    return;
                }
                chunk = qMin(chunk, m_res.stallAfterBytes - m_sent);
            }
            if (chunk <= 0)
                break;
            m_socket->write(TestHttpServer::contentOf(m_res, m_pos, chunk, m_requestNumber));
            m_owner->m_bodyBytesSent += chunk;
            m_pos += chunk;
            m_sent += chunk;
        }
        if (m_faulty && m_res.closeAfterBytes >= 0 && m_sent >= m_res.closeAfterBytes) {
            m_end = -1;
            m_socket->flush();
            m_socket->abort();
            finish();
            return;
        }
        if (m_pos >= m_end) {
            m_end = -1;
            m_timer.stop();
            m_socket->disconnectFromHost();
        }
    }

    TestHttpServer *m_owner;
    QTcpSocket *m_socket;
    QByteArray m_in;
    TestHttpServer::Request m_request;
    TestHttpServer::Resource m_res;
    bool m_responding = false;
    bool m_finished = false;
    bool m_faulty = false;
    bool m_stalled = false;
    int m_requestNumber = 1;
    qint64 m_pos = 0;
    qint64 m_end = -1;
    qint64 m_sent = 0;
    qint64 m_stallUntil = 0;
    QElapsedTimer m_clock;
    QTimer m_timer;
};

class TestHttpServerWorker : public QObject
{
public:
    explicit TestHttpServerWorker(TestHttpServer *owner) : m_owner(owner) {}

    quint16 listen()
    {
        if (m_owner->m_https) {
            auto *ssl = new QSslServer(this);
            QSslConfiguration config = QSslConfiguration::defaultConfiguration();
            QFile certFile(m_owner->m_certPath);
            QFile keyFile(m_owner->m_keyPath);
            if (!certFile.open(QIODevice::ReadOnly) || !keyFile.open(QIODevice::ReadOnly))
                return 0;
            config.setLocalCertificate(QSslCertificate(certFile.readAll(), QSsl::Pem));
            config.setPrivateKey(QSslKey(keyFile.readAll(), QSsl::Rsa, QSsl::Pem));
            config.setPeerVerifyMode(QSslSocket::VerifyNone);
            ssl->setSslConfiguration(config);
            m_server = ssl;
        } else {
            m_server = new QTcpServer(this);
        }
        m_server->setMaxPendingConnections(1000);
        connect(m_server, &QTcpServer::pendingConnectionAvailable, this, [this] {
            while (QTcpSocket *socket = m_server->nextPendingConnection())
                new TestHttpConnection(m_owner, socket);
        });
        if (!m_server->listen(QHostAddress::LocalHost, 0))
            return 0;
        return m_server->serverPort();
    }

    void close()
    {
        if (m_server)
            m_server->close();
        const auto sockets = findChildren<QTcpSocket *>();
        for (QTcpSocket *s : sockets)
            s->abort();
    }

private:
    TestHttpServer *m_owner;
    QTcpServer *m_server = nullptr;
};

TestHttpServer::TestHttpServer(bool https, QObject *parent)
    : QObject(parent), m_https(https)
{
}

TestHttpServer::~TestHttpServer()
{
    stop();
}

static bool makeCertificate(const QString &certPath, const QString &keyPath)
{
    if (QFile::exists(certPath) && QFile::exists(keyPath))
        return true;
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"),
                  {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("rsa:2048"),
                   QStringLiteral("-nodes"), QStringLiteral("-keyout"), keyPath, QStringLiteral("-out"), certPath,
                   QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"),
                   QStringLiteral("-addext"), QStringLiteral("subjectAltName=IP:127.0.0.1,DNS:localhost")});
    return openssl.waitForFinished(60000) && openssl.exitCode() == 0;
}

bool TestHttpServer::start()
{
    if (m_thread)
        return true;
    if (m_https) {
        const QString dir = TestSandbox::instance() ? TestSandbox::instance()->root() : QDir::tempPath();
        m_certPath = dir + QStringLiteral("/test-server-cert.pem");
        m_keyPath = dir + QStringLiteral("/test-server-key.pem");
        if (!makeCertificate(m_certPath, m_keyPath))
            return false;
    }
    m_thread = new QThread;
    m_thread->setObjectName(QStringLiteral("TestHttpServer"));
    m_worker = new TestHttpServerWorker(this);
    m_worker->moveToThread(m_thread);
    m_thread->start();
    // Qt's blocking hand-over, there and back, is unseen by the thread checker; the steps on the
    // atomic port are seen.
    std::atomic<quint16> port = 0;
    port.store(0, std::memory_order_release);
    TestHttpServerWorker *worker = m_worker;
    QMetaObject::invokeMethod(worker, [worker, &port] {
        (void)port.load(std::memory_order_acquire);
        port.store(worker->listen(), std::memory_order_release);
    }, Qt::BlockingQueuedConnection);
    m_port = port.load(std::memory_order_acquire);
    return port != 0;
}

void TestHttpServer::stop()
{
    if (!m_thread)
        return;
    TestHttpServerWorker *worker = m_worker;
    m_worker = nullptr;
    QMetaObject::invokeMethod(worker, [worker] {
        worker->close();
        delete worker;
    }, Qt::BlockingQueuedConnection);
    m_thread->quit();
    m_thread->wait();
    delete m_thread;
    m_thread = nullptr;
}

QUrl TestHttpServer::url(const QString &pathAndQuery) const
{
    return QUrl(QStringLiteral("%1://127.0.0.1:%2%3")
                    .arg(m_https ? QStringLiteral("https") : QStringLiteral("http"))
                    .arg(m_port)
                    .arg(pathAndQuery));
}

void TestHttpServer::setResource(const QString &path, const Resource &resource)
{
    QMutexLocker lock(&m_mutex);
    m_resources.insert(path, resource);
    m_counts.remove(path);
}

void TestHttpServer::setBody(const QString &path, const QByteArray &body)
{
    Resource r;
    r.body = body;
    setResource(path, r);
}

void TestHttpServer::setGenerated(const QString &path, qint64 size, quint32 seed)
{
    Resource r;
    r.size = size;
    r.seed = seed;
    setResource(path, r);
}

QList<TestHttpServer::Request> TestHttpServer::requests() const
{
    QMutexLocker lock(&m_mutex);
    return m_log;
}

int TestHttpServer::requestCount(const QString &path) const
{
    QMutexLocker lock(&m_mutex);
    return m_counts.value(path);
}

int TestHttpServer::openConnections() const
{
    QMutexLocker lock(&m_mutex);
    return m_open;
}

int TestHttpServer::maxOpenConnections() const
{
    QMutexLocker lock(&m_mutex);
    return m_maxOpen;
}

void TestHttpServer::clearLog()
{
    QMutexLocker lock(&m_mutex);
    m_log.clear();
    m_counts.clear();
    m_maxOpen = m_open;
}

qint64 TestHttpServer::sizeOf(const Resource &resource, int requestNumber)
{
    if (resource.sizeChangesAfterRequests >= 0 && requestNumber > resource.sizeChangesAfterRequests)
        return resource.changedSize;
    return resource.size >= 0 ? resource.size : resource.body.size();
}

QByteArray TestHttpServer::contentOf(const Resource &resource, qint64 offset, qint64 length, int requestNumber)
{
    if (resource.sizeChangesAfterRequests >= 0 && requestNumber > resource.sizeChangesAfterRequests)
        return TestUtil::generatedBytes(resource.seed + 1, offset, length);
    if (resource.size >= 0)
        return TestUtil::generatedBytes(resource.seed, offset, length);
    return resource.body.mid(offset, length);
}
