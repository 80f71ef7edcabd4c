/*
 * Runs posted calls one at a time, in posting order, on a thread the queue owns. post bundles each
 * call with its completion and wakes run, which takes tasks from the front; results return through
 * the receiver's event loop. m_mutex guards m_calls, m_busy and m_ending.
 */
#include "recorder/gessik/ekcapturecallqueue.h"

#include <QMetaObject>

#include <chrono>

namespace Gessik {

EkCaptureCallQueue::EkCaptureCallQueue()
    : m_thread([this] { run(); })
{
}

EkCaptureCallQueue::~EkCaptureCallQueue()
{
    {
        std::lock_guard lock(m_mutex);
        m_ending = true;
    }
    m_changed.notify_all();
    m_thread.join();
}

qint64 EkCaptureCallQueue::now()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void EkCaptureCallQueue::post(std::function<int()> call, QObject *context, Done done)
{
    QPointer<QObject> receiver(context);
    auto task = [call = std::move(call), receiver, done = std::move(done)] {
        const int result = call();
        const qint64 at = now();
        if (!done || !receiver)
            return;
        // Delivered in the receiver's thread, and dropped there if the receiver goes first.
        QMetaObject::invokeMethod(receiver.data(), [done, result, at] { done(result, at); }, Qt::QueuedConnection);
    };
    {
        std::lock_guard lock(m_mutex);
        m_calls.push_back(std::move(task));
    }
    // The worker and waitUntilIdle share this condition, so waking just one thread could miss the
    // worker.
    m_changed.notify_all();
}

void EkCaptureCallQueue::waitUntilIdle()
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_calls.empty() && !m_busy; });
}

void EkCaptureCallQueue::run()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [this] { return !m_calls.empty() || m_ending; });
        if (m_calls.empty())
            return;
        std::function<void()> task = std::move(m_calls.front());
        m_calls.pop_front();
        m_busy = true;
        // Unlocked during the call, so that post never waits for it. m_busy tells waitUntilIdle
        // that a call is still under way although the queue may be empty.
        lock.unlock();
        task();
        lock.lock();
        m_busy = false;
        m_changed.notify_all();
    }
}

} // namespace Gessik
