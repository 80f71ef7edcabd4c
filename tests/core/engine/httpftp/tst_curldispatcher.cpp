#include "tests/support/dorvutest.h"

#include "core/engine/httpftp/ekcurldispatcher.h"
#include "core/engine/httpftp/ekcurlmulti.h"

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include <sys/socket.h>
#include <unistd.h>

#include <QEventLoop>
#include <QSocketNotifier>
#include <QTcpServer>
#include <QTest>
#include <QThread>
#include <QTimer>

namespace {

constexpr int kLimitMs = 60000;

// A thread whose event loop is the dispatcher, and an object living in it to run code there.
struct CurlThread
{
    QThread thread;
    QObject *context = nullptr;

    CurlThread()
    {
        thread.setEventDispatcher(new EkCurlDispatcher);
        context = new QObject;
        context->moveToThread(&thread);
        QObject::connect(&thread, &QThread::finished, context, &QObject::deleteLater);
        thread.start();
    }
    ~CurlThread()
    {
        thread.quit();
        thread.wait();
    }

    // Runs f on the thread and waits for it.
    template<typename F>
    void run(F &&f)
    {
        QMetaObject::invokeMethod(context, std::forward<F>(f), Qt::BlockingQueuedConnection);
    }
};

struct Client final : EkCurlMulti::Client
{
    std::atomic<int> result = -1;
    void transferDone(CURLcode code) override { result = int(code); }
};

} // namespace

class TestCurlDispatcher : public QObject
{
    Q_OBJECT

private slots:
    void timersFireAsQtTimersDo();
    void postedEventsWakeTheWaitingThread();
    void socketNotifiersFire();
    void curlTimeoutEndsTheWait();
};

void TestCurlDispatcher::timersFireAsQtTimersDo()
{
    // Declared before the thread starts, as in every test here: the thread checker sees that start.
    std::atomic<int> repeating = 0, single = 0, zero = 0, killed = 0, nestedOuter = 0, reentered = 0;
    std::atomic<int> remaining = -2;
    std::atomic<bool> depth = false;
    CurlThread t;
    t.run([&] {
        auto *repeat = new QTimer(t.context);
        repeat->setInterval(5);
        connect(repeat, &QTimer::timeout, [&] { ++repeating; });
        repeat->start();
        QTimer::singleShot(20, t.context, [&] { ++single; });

        auto *victim = new QTimer(t.context);
        victim->setInterval(60);
        connect(victim, &QTimer::timeout, [&] { ++killed; });
        victim->start();
        // A zero timer runs on every pass, until it stops itself; its first pass kills the victim.
        auto *zeroTimer = new QTimer(t.context);
        zeroTimer->setInterval(0);
        connect(zeroTimer, &QTimer::timeout, [&, zeroTimer, victim] {
            victim->stop();
            if (++zero == 3)
                zeroTimer->stop();
        });
        zeroTimer->start();

        auto *hour = new QTimer(t.context);
        hour->setInterval(3600 * 1000);
        hour->start();
        remaining = hour->remainingTime();

        // A timer whose handler runs a nested loop is not fired again inside it; others are.
        auto *outer = new QTimer(t.context);
        outer->setInterval(1);
        connect(outer, &QTimer::timeout, [&, outer] {
            if (depth) {
                ++reentered;
                return;
            }
            depth = true;
            QEventLoop loop;
            const int until = repeating + 3;
            auto *watch = new QTimer;
            watch->setInterval(1);
            connect(watch, &QTimer::timeout, &loop, [&] {
                if (repeating >= until)
                    loop.quit();
            });
            watch->start();
            loop.exec();
            delete watch;
            depth = false;
            if (++nestedOuter == 2)
                outer->stop();
        });
        outer->start();
    });
    QTRY_VERIFY_WITH_TIMEOUT(repeating >= 40 && nestedOuter == 2, kLimitMs);
    QCOMPARE(single.load(), 1);
    QCOMPARE(zero.load(), 3);
    QCOMPARE(killed.load(), 0);
    QCOMPARE(reentered.load(), 0);
    QVERIFY2(remaining > 3000 * 1000 && remaining <= 3600 * 1000, qPrintable(QString::number(remaining)));
}

void TestCurlDispatcher::postedEventsWakeTheWaitingThread()
{
    // The thread has nothing to do but wait: only the posters' wakeups bring their calls in.
    std::atomic<int> received = 0;
    CurlThread t;
    std::vector<std::thread> posters;
    for (int p = 0; p < 4; ++p) {
        posters.emplace_back([&] {
            for (int i = 0; i < 500; ++i)
                QMetaObject::invokeMethod(
                    t.context, [&] { ++received; }, Qt::QueuedConnection);
        });
    }
    for (std::thread &poster : posters)
        poster.join();
    QTRY_COMPARE_WITH_TIMEOUT(received.load(), 2000, kLimitMs);
    // A call after the burst, once the thread waits again, still comes in; and quit ends the loop.
    QTRY_VERIFY_WITH_TIMEOUT(t.thread.isRunning(), kLimitMs);
    QMetaObject::invokeMethod(
        t.context, [&] { ++received; }, Qt::QueuedConnection);
    QTRY_COMPARE_WITH_TIMEOUT(received.load(), 2001, kLimitMs);
    t.thread.quit();
    QVERIFY(t.thread.wait(kLimitMs));
}

void TestCurlDispatcher::socketNotifiersFire()
{
    int pair[2];
    QCOMPARE(socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0, pair), 0);
    const auto closePair = qScopeGuard([&] {
        ::close(pair[0]);
        ::close(pair[1]);
    });
    std::atomic<int> bytes = 0, writable = 0;
    CurlThread t;
    t.run([&] {
        auto *reader = new QSocketNotifier(pair[0], QSocketNotifier::Read, t.context);
        connect(reader, &QSocketNotifier::activated, [&] {
            char buffer[64];
            const ssize_t n = ::read(pair[0], buffer, sizeof buffer);
            if (n > 0)
                bytes += int(n);
        });
        // Writable at once; it switches itself off, as a sender that has nothing left does.
        auto *writer = new QSocketNotifier(pair[1], QSocketNotifier::Write, t.context);
        connect(writer, &QSocketNotifier::activated, [&, writer] {
            ++writable;
            writer->setEnabled(false);
        });
    });
    for (int i = 1; i <= 3; ++i) {
        QCOMPARE(::write(pair[1], "abc", 3), ssize_t(3));
        QTRY_COMPARE_WITH_TIMEOUT(bytes.load(), 3 * i, kLimitMs);
    }
    QCOMPARE(writable.load(), 1);
}

void TestCurlDispatcher::curlTimeoutEndsTheWait()
{
    // A server that takes the connection and never answers: only curl's own timeout ends the
    // transfer, once the thread has no Qt timer left to wake it.
    QTcpServer silent;
    QVERIFY(silent.listen(QHostAddress::LocalHost, 0));
    Client client;
    std::unique_ptr<EkCurlMulti> multi;
    CURL *easy = nullptr;
    const QByteArray url = QByteArrayLiteral("http://127.0.0.1:") + QByteArray::number(silent.serverPort()) + '/';
    CurlThread t;
    t.run([&] {
        multi = std::make_unique<EkCurlMulti>();
        easy = curl_easy_init();
        curl_easy_setopt(easy, CURLOPT_URL, url.constData());
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, 2500L);
        multi->add(easy, &client);
    });
    QTRY_COMPARE_WITH_TIMEOUT(client.result.load(), int(CURLE_OPERATION_TIMEDOUT), kLimitMs);
    // The transfer has left the multi handle; the client owns the handle again.
    t.run([&] {
        curl_easy_cleanup(easy);
        multi.reset();
    });
}

DORVU_TEST_GUILESS_MAIN(TestCurlDispatcher)
#include "tst_curldispatcher.moc"
