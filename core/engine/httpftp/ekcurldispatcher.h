#pragma once

#include <curl/curl.h>

#include <atomic>
#include <chrono>

#include <QAbstractEventDispatcher>
#include <QList>

// The event loop of a thread whose transfers run on libcurl. The thread waits in curl's own poll,
// which watches the transfers' sockets, and then lets curl go over its transfers. Curl's socket
// interface keeps a table of 911 slots (some 29 KiB) in every multi handle that has a socket;
// with a thread and a multi handle per task, a thousand running tasks kept 28 MiB of them.
//
// The dispatcher owns the multi handle, so that other threads can wake it (curl's wakeup) for as
// long as the thread may receive events. Timers, posted events and socket notifiers work as in any
// Qt thread; a notifier is told of readable, writable and exceptional data only, not of a hang-up
// alone (a pipe whose other end closed), which curl's poll does not pass on.
class EkCurlDispatcher : public QAbstractEventDispatcher
{
public:
    // Goes over the transfers after each wait (sockets ready, curl's timeout, or any other wake).
    class Driver
    {
    public:
        virtual void curlReady() = 0;

    protected:
        ~Driver() = default;
    };

    explicit EkCurlDispatcher(QObject *parent = nullptr);
    ~EkCurlDispatcher() override;
    EkCurlDispatcher(const EkCurlDispatcher &) = delete;
    EkCurlDispatcher &operator=(const EkCurlDispatcher &) = delete;

    // The calling thread's dispatcher, if it is one of these.
    static EkCurlDispatcher *current();

    CURLM *multi() const { return m_multi; }
    // The dispatcher's thread; nullptr takes the driver away.
    void setDriver(Driver *driver) { m_driver = driver; }

    bool processEvents(QEventLoop::ProcessEventsFlags flags) override;

    void registerSocketNotifier(QSocketNotifier *notifier) override;
    void unregisterSocketNotifier(QSocketNotifier *notifier) override;

    void registerTimer(int timerId, qint64 interval, Qt::TimerType timerType, QObject *object) override;
    bool unregisterTimer(int timerId) override;
    bool unregisterTimers(QObject *object) override;
    QList<TimerInfo> registeredTimers(QObject *object) const override;
    int remainingTime(int timerId) override;

    void wakeUp() override;
    void interrupt() override;

private:
    using Clock = std::chrono::steady_clock;

    struct Timer
    {
        int id = 0;
        qint64 interval = 0; // ms
        Qt::TimerType type = Qt::CoarseTimer;
        QObject *object = nullptr;
        Clock::time_point deadline;
        bool firing = false; // its event is being delivered: a nested loop does not fire it again
    };

    qsizetype timerIndex(int timerId) const;
    // Milliseconds until the next timer is due (0 if one is), or -1 without timers.
    int timerWaitMs() const;
    int activateTimers();

    CURLM *m_multi = nullptr;
    Driver *m_driver = nullptr;
    QList<Timer> m_timers;
    QList<QSocketNotifier *> m_notifiers;
    std::atomic<bool> m_interrupted = false;
    std::atomic<bool> m_woken = false; // a wakeup is on its way; later ones need not write again
};
