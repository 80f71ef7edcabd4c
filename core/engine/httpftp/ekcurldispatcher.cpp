/*
 * A Qt event dispatcher that waits in curl's poll, so one loop serves a thread's posted events,
 * socket notifiers, timers and curl transfers. Each processEvents pass delivers posted events,
 * polls, then runs the ready notifiers, the driver's curlReady and the due timers, in that order.
 * wakeUp and interrupt end the wait through two atomic flags and curl's own wakeup. Handlers may
 * change the notifier and timer lists during a pass, so entries are looked up again before use.
 */
#include "core/engine/httpftp/ekcurldispatcher.h"

#include <mutex>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QThread>
#include <QVarLengthArray>

namespace {

// Without a timer or a transfer due, the thread still looks round once an hour; nothing is lost
// by that, and curl's poll takes no endless wait.
constexpr int kLongestWaitMs = 3600 * 1000;

// Rounds up so that a wait never ends just before its deadline: 0.4 ms left becomes 1, where 0
// would make the loop spin until the timer is due.
int ceilMs(std::chrono::steady_clock::duration d)
{
    return int(std::chrono::ceil<std::chrono::milliseconds>(d).count());
}

} // namespace

EkCurlDispatcher::EkCurlDispatcher(QObject *parent)
    : QAbstractEventDispatcher(parent)
{
    static std::once_flag once;
    // curl's global set-up belongs to the process, while a dispatcher may be created in each of
    // several threads.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    m_multi = curl_multi_init();
}

EkCurlDispatcher::~EkCurlDispatcher()
{
    curl_multi_cleanup(m_multi);
}

// Null when the calling thread has no dispatcher or runs on another kind.
EkCurlDispatcher *EkCurlDispatcher::current()
{
    return dynamic_cast<EkCurlDispatcher *>(QAbstractEventDispatcher::instance());
}

bool EkCurlDispatcher::processEvents(QEventLoop::ProcessEventsFlags flags)
{
    emit awake();
    QCoreApplication::sendPostedEvents();

    const bool canWait = flags.testFlag(QEventLoop::WaitForMoreEvents);
    if (canWait)
        emit aboutToBlock();
    // Tested before the wait, and cleared by the test, so one interrupt ends one pass. An
    // interrupt arriving later cuts the poll short through its wakeup and is seen here on the next
    // pass.
    if (m_interrupted.exchange(false))
        return false;

    const bool withTimers = !flags.testFlag(QEventLoop::X11ExcludeTimers);
    int timeout = 0;
    if (canWait) {
        const int timers = withTimers ? timerWaitMs() : -1;
        timeout = timers < 0 ? kLongestWaitMs : qMin(timers, kLongestWaitMs);
    }

    QVarLengthArray<curl_waitfd, 8> fds;
    // Runs parallel to fds: the same index gives the notifier for a polled descriptor.
    QVarLengthArray<QSocketNotifier *, 8> watched;
    if (!flags.testFlag(QEventLoop::ExcludeSocketNotifiers)) {
        for (QSocketNotifier *notifier : std::as_const(m_notifiers)) {
            short events = CURL_WAIT_POLLIN;
            if (notifier->type() == QSocketNotifier::Write)
                events = CURL_WAIT_POLLOUT;
            else if (notifier->type() == QSocketNotifier::Exception)
                events = CURL_WAIT_POLLPRI;
            fds.append(curl_waitfd{curl_socket_t(notifier->socket()), events, 0});
            watched.append(notifier);
        }
    }
    // Curl shortens the wait to its own next timeout, and returns early when woken.
    if (curl_multi_poll(m_multi, fds.data(), unsigned(fds.size()), timeout, nullptr) != CURLM_OK) {
        // Refused only inside one of curl's own callbacks, which never run an event loop.
        if (timeout > 0)
            QThread::msleep(ulong(qMin(timeout, 10)));
    }
    // Curl has read the wakeup by now: the next one must write again.
    m_woken.store(false);

    int events = 0;
    for (qsizetype i = 0; i < fds.size(); ++i) {
        if (!fds[i].revents || !m_notifiers.contains(watched[i]))
            continue; // nothing, or taken away by an earlier notifier's handler
        QEvent event(QEvent::SockAct);
        QCoreApplication::sendEvent(watched[i], &event);
        ++events;
    }
    if (m_driver)
        m_driver->curlReady();
    if (withTimers)
        events += activateTimers();
    // Counts notifiers and timers only; posted events and curl's transfers do not make the result
    // true.
    return events > 0;
}

void EkCurlDispatcher::registerSocketNotifier(QSocketNotifier *notifier)
{
    if (!m_notifiers.contains(notifier))
        m_notifiers.append(notifier);
}

void EkCurlDispatcher::unregisterSocketNotifier(QSocketNotifier *notifier)
{
    m_notifiers.removeOne(notifier);
}

void EkCurlDispatcher::registerTimer(int timerId, qint64 interval, Qt::TimerType timerType, QObject *object)
{
    Timer timer;
    timer.id = timerId;
    timer.interval = qMax<qint64>(interval, 0);
    timer.type = timerType;
    timer.object = object;
    // The deadline is worked out alike for every timer type; the type is merely handed back by
    // registeredTimers.
    timer.deadline = Clock::now() + std::chrono::milliseconds(timer.interval);
    m_timers.append(timer);
}

bool EkCurlDispatcher::unregisterTimer(int timerId)
{
    const qsizetype i = timerIndex(timerId);
    if (i < 0)
        return false;
    m_timers.remove(i);
    return true;
}

bool EkCurlDispatcher::unregisterTimers(QObject *object)
{
    return m_timers.removeIf([object](const Timer &t) { return t.object == object; }) > 0;
}

QList<QAbstractEventDispatcher::TimerInfo> EkCurlDispatcher::registeredTimers(QObject *object) const
{
    QList<TimerInfo> list;
    for (const Timer &t : m_timers) {
        if (t.object == object)
            list.append(TimerInfo(t.id, int(qMin<qint64>(t.interval, INT_MAX)), t.type));
    }
    return list;
}

int EkCurlDispatcher::remainingTime(int timerId)
{
    const qsizetype i = timerIndex(timerId);
    if (i < 0)
        return -1;
    return qMax(0, ceilMs(m_timers.at(i).deadline - Clock::now()));
}

void EkCurlDispatcher::wakeUp()
{
    // Calls made while the flag is set write nothing. No event is missed by that, since the next
    // pass delivers posted events before it waits.
    if (!m_woken.exchange(true))
        curl_multi_wakeup(m_multi);
}

void EkCurlDispatcher::interrupt()
{
    // The flag goes first: a loop woken before it was set could pass the test in processEvents and
    // go back to waiting.
    m_interrupted.store(true);
    wakeUp();
}

qsizetype EkCurlDispatcher::timerIndex(int timerId) const
{
    for (qsizetype i = 0; i < m_timers.size(); ++i) {
        if (m_timers.at(i).id == timerId)
            return i;
    }
    return -1;
}

// Milliseconds to the nearest deadline, 0 when one has passed, -1 when no timer can fire. Timers
// whose handler is still running are left out: activateTimers would skip them, so an overdue one
// would keep a nested loop from ever sleeping.
int EkCurlDispatcher::timerWaitMs() const
{
    const Clock::time_point now = Clock::now();
    int wait = -1;
    for (const Timer &t : m_timers) {
        if (t.firing)
            continue;
        const int ms = qMax(0, ceilMs(t.deadline - now));
        if (wait < 0 || ms < wait)
            wait = ms;
    }
    return wait;
}

int EkCurlDispatcher::activateTimers()
{
    if (m_timers.isEmpty())
        return 0;
    const Clock::time_point now = Clock::now();
    // Ids rather than references, because a handler may add or remove timers and so move the
    // entries.
    QVarLengthArray<int, 16> due;
    for (const Timer &t : std::as_const(m_timers)) {
        if (!t.firing && t.deadline <= now)
            due.append(t.id);
    }
    int fired = 0;
    for (int id : due) {
        // An earlier handler may have killed or restarted it.
        qsizetype i = timerIndex(id);
        if (i < 0 || m_timers.at(i).firing || m_timers.at(i).deadline > now)
            continue;
        Timer &timer = m_timers[i];
        const auto interval = std::chrono::milliseconds(timer.interval);
        // Stepping from the old deadline avoids drift: at interval 100 and deadline 1000, firing
        // at 1030 sets 1100. Firing at 1250 would leave 1100 in the past, so the missed rounds are
        // dropped and 1350 is set. A zero interval stays due and fires once per pass.
        timer.deadline += interval;
        if (timer.deadline <= now && timer.interval > 0)
            timer.deadline = now + interval;
        // Keeps a handler that runs its own event loop from being entered again by the same timer.
        timer.firing = true;
        QTimerEvent event(id);
        QCoreApplication::sendEvent(timer.object, &event);
        ++fired;
        // The reference above may no longer be valid after the handler, so the timer is found
        // again by its id, if it still exists.
        i = timerIndex(id);
        if (i >= 0)
            m_timers[i].firing = false;
    }
    return fired;
}
