#include "tests/support/dorvutest.h"

#include "core/engine/ekdvudownloadtaskthread.h"
#include "core/engine/tasks/ekdownloadenginedoc.h"
#include "core/engine/tasks/ektasktype.h"
#include "tests/support/fuzzmutator.h"
#include "tests/support/testsandbox.h"
#include "tests/support/testutil.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMutex>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QThread>

// Servers that answer with damaged or lying status lines and headers (lengths, ranges, redirects,
// broken lines): the segmented download must end completed with the right bytes, or failed, and
// never crash or write outside its file.
class TestFuzzHttpResponses : public QObject
{
    Q_OBJECT
private slots:
    void damagedResponses();
};

namespace {
constexpr qint64 kSize = 96 * 1024;
constexpr quint32 kSeed = 41;

const QList<QByteArray> kTokens = {
    "\r\n", "\n", "\r", ":", " ", "Content-Length: ", "Content-Range: bytes ", "Location: ", "Transfer-Encoding: chunked\r\n",
    "HTTP/1.1 ", "200", "206", "301", "302", "304", "416", "-", "/", "*", "bytes=", "0-", "-1", "18446744073709551616",
    "Content-Disposition: attachment; filename=\"../../x\"\r\n", "Connection: keep-alive\r\n",
};

// Answers each request with the honest response for its range, then damaged by the case's mutator.
class RawServer : public QObject
{
public:
    void setCase(quint32 seed, bool damage)
    {
        QMutexLocker lock(&mutex);
        fuzz = FuzzMutator(seed);
        damaging = damage;
    }

    void accept(QTcpServer *server)
    {
        QTcpSocket *socket = server->nextPendingConnection();
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
            QByteArray request = socket->property("request").toByteArray() + socket->readAll();
            socket->setProperty("request", request);
            if (!request.contains("\r\n\r\n"))
                return;
            socket->write(respond(request));
            socket->disconnectFromHost();
        });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }

private:
    QByteArray respond(const QByteArray &request)
    {
        const QByteArray body = TestUtil::generatedBytes(kSeed, 0, kSize);
        QByteArray head;
        QByteArray payload;
        const QRegularExpressionMatch range =
            QRegularExpression(QStringLiteral("\r\nRange: bytes=(\\d+)-(\\d*)"), QRegularExpression::CaseInsensitiveOption)
                .match(QString::fromLatin1(request));
        if (request.startsWith("GET /start ")) {
            head = "HTTP/1.1 302 Found\r\nLocation: /file.bin\r\nContent-Length: 0\r\n";
        } else if (range.hasMatch()) {
            const qint64 from = range.captured(1).toLongLong();
            const qint64 to = range.captured(2).isEmpty() ? kSize - 1 : qMin(range.captured(2).toLongLong(), kSize - 1);
            payload = body.mid(from, qMax<qint64>(0, to - from + 1));
            head = "HTTP/1.1 206 Partial Content\r\nContent-Range: bytes " + QByteArray::number(from) + '-' +
                   QByteArray::number(to) + '/' + QByteArray::number(kSize) + "\r\nContent-Length: " +
                   QByteArray::number(payload.size()) + "\r\nAccept-Ranges: bytes\r\n";
        } else {
            payload = body;
            head = "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(kSize) + "\r\nAccept-Ranges: bytes\r\n";
        }
        head += "Content-Type: application/octet-stream\r\nConnection: close\r\n";
        QMutexLocker lock(&mutex);
        if (damaging && fuzz.below(3) != 0)
            head = fuzz.mutate(head, kTokens);
        head = oneBlankLineAtTheEnd(head);
        if (qEnvironmentVariableIsSet("DORVU_FUZZ_VERBOSE"))
            qInfo("%s", keepRedirectsHome(head).toPercentEncoding(" /:-;").constData());
        return keepRedirectsHome(head) + payload;
    }

    // The damage stays in the head: a blank line inside it would move the start of the body, and
    // the bytes the download must hold would no longer be the content's.
    static QByteArray oneBlankLineAtTheEnd(const QByteArray &head)
    {
        QList<QByteArray> lines;
        for (const QByteArray &line : head.split('\n')) {
            if (!line.isEmpty() && line != "\r")
                lines << line;
        }
        return lines.join('\n') + "\r\n\r\n";
    }

    // A damaged Location could name another host: every test stays on 127.0.0.1, so a redirect
    // that is not a plain path of this server is taken out of the response.
    static QByteArray keepRedirectsHome(const QByteArray &head)
    {
        static const QRegularExpression plainPath(QStringLiteral("^/[A-Za-z0-9._-][A-Za-z0-9._/-]*$"));
        QList<QByteArray> lines = head.split('\n');
        for (QByteArray &line : lines) {
            const qsizetype colon = line.indexOf(':');
            if (colon < 0 || line.left(colon).trimmed().toLower() != "location")
                continue;
            if (!plainPath.match(QString::fromLatin1(line.mid(colon + 1).trimmed())).hasMatch())
                line = "X-Removed: 1\r";
        }
        return lines.join('\n');
    }

    QMutex mutex;
    FuzzMutator fuzz;
    bool damaging = false;
};
} // namespace

// The raw server in a thread of its own, so the test may block on the download meanwhile.
struct ServerHost
{
    QThread thread;
    RawServer raw;
    QTcpServer server;

    bool start()
    {
        if (!server.listen(QHostAddress::LocalHost, 0))
            return false;
        QObject::connect(&server, &QTcpServer::newConnection, &raw, [this] { raw.accept(&server); });
        server.moveToThread(&thread);
        raw.moveToThread(&thread);
        thread.start();
        return true;
    }

    ~ServerHost()
    {
        if (thread.isRunning()) {
            QMetaObject::invokeMethod(&server, [this] { server.close(); }, Qt::BlockingQueuedConnection);
            thread.quit();
            thread.wait();
        }
    }
};

void TestFuzzHttpResponses::damagedResponses()
{
    ServerHost host;
    QVERIFY(host.start());
    RawServer &raw = host.raw;
    const quint16 port = host.server.serverPort();
    const QString folder = TestSandbox::instance()->makeDir(QStringLiteral("fuzz-http"));

    FuzzMutator cases;
    const int count = FuzzMutator::iterations(40);
    int completed = 0;
    for (int i = 0; i < count; ++i) {
        const quint32 caseSeed = cases.seed() + quint32(i);
        raw.setCase(caseSeed, i > 0); // the first case is honest: the harness itself must work
        const QString save = folder + QStringLiteral("/case%1/file.bin").arg(i);
        QVERIFY(QDir().mkpath(QFileInfo(save).absolutePath()));

        EkDownloadEngineDoc engine;
        engine.setUserAgent(QStringLiteral("Dorvu/1.3.8"));
        engine.extraConnections = cases.below(4);
        EkDvuDownloadTaskThread thread;
        EkDownloadTaskDoc &r = thread.record;
        r.taskKind = EkTaskType::KindHttp;
        r.engine = &engine;
        r.ownerThread = &thread;
        r.url = QStringLiteral("http://127.0.0.1:%1/%2").arg(port).arg(i % 3 == 0 ? "start" : "file.bin");
        r.savePath = save;
        r.sourceCount = 1;
        thread.startRun();

        QElapsedTimer clock;
        clock.start();
        int idlePolls = 0;
        bool done = false;
        qint64 size = 0;
        while (clock.elapsed() < 20000) {
            QTest::qWait(20);
            if (r.size > 0 && r.completedSize == r.size) {
                done = true;
                size = r.size;
                break;
            }
            idlePolls = r.activeConnections == 0 ? idlePolls + 1 : 0;
            if (r.failureCount >= 1 || idlePolls > 50)
                break;
        }
        thread.stopRun();
        const QString context = QStringLiteral("seed %1 case %2").arg(cases.seed()).arg(i);
        if (i == 0)
            QVERIFY2(done, qPrintable(context));
        if (done) {
            // Completed means every byte is the server's.
            ++completed;
            QFile file(save);
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(context));
            QCOMPARE(file.size(), size);
            QVERIFY2(file.readAll() == TestUtil::generatedBytes(kSeed, 0, size), qPrintable(context));
        }
        // Nothing lands beside the file, whatever a damaged response suggested.
        const QStringList entries = QDir(QFileInfo(save).absolutePath()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries);
        QVERIFY2(entries.isEmpty() || entries == QStringList{QStringLiteral("file.bin")},
                 qPrintable(context + QLatin1Char(' ') + entries.join(QLatin1Char(','))));
        QVERIFY2(QDir(folder).entryList(QDir::Files).isEmpty(), qPrintable(context));
    }
    QVERIFY(completed >= 1);
}

DORVU_TEST_GUILESS_MAIN(TestFuzzHttpResponses)
#include "tst_fuzzhttpresponses.moc"
