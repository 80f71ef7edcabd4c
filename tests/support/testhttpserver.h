#pragma once

#include <atomic>

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QPair>
#include <QString>
#include <QUrl>

class QThread;
class TestHttpServerWorker;

// An HTTP/HTTPS server on 127.0.0.1 that plays honest and lying servers for the engine's tests.
// It runs in a thread of its own, so a test may block on the code under test while it serves.
// Every response closes its connection ("Connection: close").
class TestHttpServer : public QObject
{
    Q_OBJECT
public:
    struct Resource
    {
        QByteArray body;                // served when size < 0
        qint64 size = -1;               // >= 0: generated content of this size (see TestUtil::generatedBytes)
        quint32 seed = 1;
        bool honourRange = true;        // false: a Range request gets 200 and the whole body
        qint64 contentRangeShift = 0;   // lie: Content-Range names a range shifted by this many bytes
        bool sendContentLength = true;  // false: no length; the body ends when the connection closes
        qint64 claimedLength = -1;      // >= 0: announce this length (and total) instead of the real one
        qint64 closeAfterBytes = -1;    // >= 0: drop the connection after this many body bytes
        qint64 stallAfterBytes = -1;    // >= 0: stop sending for stallMs after this many body bytes
        int stallMs = 0;
        int faultRequests = -1;         // closeAfterBytes and stall hit only the first N requests (-1: all)
        int failTimes = 0;              // the first N requests get failStatus
        int failStatus = 503;
        QList<QPair<QByteArray, QByteArray>> failHeaders; // sent with the failures only
        QByteArray redirectTo;          // Location header value, sent as given (with extraHeaders)
        int redirectStatus = 302;
        qint64 throttleBytesPerSecond = 0; // per connection
        int sizeChangesAfterRequests = -1; // after N requests the content becomes changedSize bytes of seed + 1
        qint64 changedSize = -1;
        QByteArray contentType = "application/octet-stream";
        QList<QPair<QByteArray, QByteArray>> extraHeaders;
    };

    struct Request
    {
        QByteArray method;
        QByteArray target;              // as sent: path and query
        QMap<QByteArray, QByteArray> headers; // names in lower case
        QByteArray body;
    };

    explicit TestHttpServer(bool https = false, QObject *parent = nullptr);
    ~TestHttpServer() override;

    bool start();
    void stop();
    bool isHttps() const { return m_https; }
    quint16 port() const { return m_port; }
    QUrl url(const QString &pathAndQuery) const;

    void setResource(const QString &path, const Resource &resource);
    void setBody(const QString &path, const QByteArray &body);
    void setGenerated(const QString &path, qint64 size, quint32 seed = 1);

    QList<Request> requests() const;
    int requestCount(const QString &path) const;
    int openConnections() const;
    int maxOpenConnections() const;
    // Body bytes handed to the sockets of every connection so far.
    qint64 bodyBytesSent() const { return m_bodyBytesSent.load(); }
    void clearLog();

    // HTTPS: the PEM file of the server's self-signed certificate, which a client may choose to trust.
    QString certificatePath() const { return m_certPath; }

    // Content of a resource as served (for checks), honouring a size change after `requestNumber`.
    static QByteArray contentOf(const Resource &resource, qint64 offset, qint64 length, int requestNumber = 1);
    static qint64 sizeOf(const Resource &resource, int requestNumber = 1);

private:
    friend class TestHttpServerWorker;
    friend class TestHttpConnection;

    bool m_https;
    quint16 m_port = 0;
    QString m_certPath;
    QString m_keyPath;
    QThread *m_thread = nullptr;
    TestHttpServerWorker *m_worker = nullptr;

    mutable QMutex m_mutex;
    QHash<QString, Resource> m_resources;
    QHash<QString, int> m_counts;
    QList<Request> m_log;
    int m_open = 0;
    int m_maxOpen = 0;
    std::atomic<qint64> m_bodyBytesSent{0};
};
