#include "tests/support/dorvutest.h"

#include "core/base/ekipccommand.h"
#include "core/base/ekipcserver.h"
#include "tests/support/fuzzmutator.h"
#include "tests/support/testutil.h"

#include <QLocalSocket>
#include <QSignalSpy>
#include <QTest>

// What a second start (or any local program) may write to the instance's socket, damaged and
// hostile: the reader must hand on exactly what the command parser makes of the bytes, or nothing.
class TestFuzzIpc : public QObject
{
    Q_OBJECT
private slots:
    void parserRoundTripsFields();
    void parserTakesAnyBytes();
    void serverHandsOnWhatTheParserReads();
};

namespace {
const QList<QByteArray> kTokens = {"{", "}", "=>[dvu]@", "=>[dvu]", "@", "link-url", "file", "show-window",
                                   QByteArray(1, '\0'), "\xff\xfe", "\xe2\x80\xa8", " ", "\n"};

QList<QByteArray> samples()
{
    return {
        EkIpcCommand::encode(QStringLiteral("link-url"), {QStringLiteral("http://127.0.0.1/a.bin")}),
        EkIpcCommand::encode(QStringLiteral("link-url"),
                             {QStringLiteral("magnet:?xt=urn:btih:0123456789abcdef0123456789abcdef01234567"),
                              QStringLiteral("/tmp/x.torrent")}),
        EkIpcCommand::encode(QStringLiteral("file"), {QString::fromUtf8("/home/ü ß/video (1).flv")}),
        "{show-window}",
    };
}
} // namespace

// Fields that hold neither brace nor separator come back as they went, whatever else they hold.
void TestFuzzIpc::parserRoundTripsFields()
{
    FuzzMutator fuzz;
    const int cases = FuzzMutator::iterations(5000);
    for (int i = 0; i < cases; ++i) {
        QStringList fields;
        const int count = 1 + fuzz.below(4);
        for (int f = 0; f < count; ++f) {
            QString field = QString::fromUtf8(fuzz.mutate(QByteArray("field"), kTokens));
            field.remove(QLatin1Char('{')).remove(QLatin1Char('}')).remove(QLatin1String(EkIpcCommand::kSeparator));
            if (!field.isEmpty() && !field.contains(QChar::ReplacementCharacter))
                fields << field;
        }
        if (fields.isEmpty())
            continue;
        const QByteArray bytes = EkIpcCommand::encode(QStringLiteral("link-url"), fields);
        QVERIFY(EkIpcCommand::isComplete(bytes));
        QCOMPARE(EkIpcCommand::parse(bytes), QStringList{QStringLiteral("link-url")} + fields);
    }
}

void TestFuzzIpc::parserTakesAnyBytes()
{
    FuzzMutator fuzz;
    const int cases = FuzzMutator::iterations(20000);
    const QList<QByteArray> sampleBytes = samples();
    for (int i = 0; i < cases; ++i) {
        const QByteArray bytes = fuzz.next(sampleBytes, kTokens);
        const QStringList parts = EkIpcCommand::parse(bytes);
        for (const QString &part : parts) {
            QVERIFY(!part.isEmpty());
            QVERIFY(!part.contains(QLatin1Char('}')));
            QVERIFY(!part.contains(QLatin1String(EkIpcCommand::kSeparator)));
        }
    }
}

// Over a real socket, in pieces of any size: a complete command arrives once, parsed as the parser
// parses it; an incomplete one arrives never; the reader keeps serving the next sender.
void TestFuzzIpc::serverHandsOnWhatTheParserReads()
{
    EkIpcServer server(QStringLiteral("link-url"));
    server.setIncompleteCommandTimeout(300);
    const QString name = QStringLiteral("dorvu-fuzz-ipc-%1").arg(QCoreApplication::applicationPid());
    QVERIFY(server.listen(name));
    QList<QStringList> received;
    connect(&server, &EkIpcServer::commandReceived, this, [&](const QStringList &fields) {
        received << (QStringList{QStringLiteral("link-url")} + fields);
    });
    connect(&server, &EkIpcServer::otherCommandReceived, this,
            [&](const QString &key, const QStringList &fields) { received << (QStringList{key} + fields); });

    FuzzMutator fuzz;
    const int cases = FuzzMutator::iterations(150);
    const QList<QByteArray> sampleBytes = samples();
    for (int i = 0; i < cases; ++i) {
        const QByteArray bytes = fuzz.next(sampleBytes, kTokens);
        received.clear();
        QLocalSocket socket;
        socket.connectToServer(name);
        QVERIFY(socket.waitForConnected(10000));
        for (qsizetype at = 0; at < bytes.size();) {
            const qsizetype piece = 1 + fuzz.below(int(bytes.size()));
            socket.write(bytes.mid(at, piece));
            socket.flush();
            at += piece;
        }
        const QStringList parsed = EkIpcCommand::parse(bytes);
        const QString context = QStringLiteral("seed %1 case %2: %3")
                                    .arg(fuzz.seed())
                                    .arg(i)
                                    .arg(QString::fromLatin1(bytes.toPercentEncoding()));
        if (EkIpcCommand::isComplete(bytes)) {
            // The reader closes the connection once it has the command (or found it empty).
            QVERIFY2(TestUtil::waitFor([&] { return socket.state() == QLocalSocket::UnconnectedState; }, 20000),
                     qPrintable(context));
            if (!parsed.isEmpty() && !(parsed.first() == QLatin1String("link-url") && parsed.size() == 1))
                QVERIFY2(TestUtil::waitFor([&] { return !received.isEmpty(); }, 5000), qPrintable(context));
            QCoreApplication::processEvents();
            QVERIFY2(received.size() <= 1, qPrintable(context));
            if (!received.isEmpty())
                QCOMPARE(received.first(), parsed);
        } else {
            // Cut off by the time limit, having handed on nothing.
            QVERIFY2(TestUtil::waitFor([&] { return socket.state() == QLocalSocket::UnconnectedState; }, 20000),
                     qPrintable(context));
            QVERIFY2(received.isEmpty(), qPrintable(context));
        }
    }
}

DORVU_TEST_GUILESS_MAIN(TestFuzzIpc)
#include "tst_fuzzipc.moc"
