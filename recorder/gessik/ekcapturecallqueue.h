#pragma once

#include <QObject>
#include <QPointer>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace Gessik {

// The capture library's calls of the recorder's recordings, made one after another on a thread of
// their own in the order the window asked for them. A start or resume returns only once its capture
// runs, a pause or stop only once the capture has written what came before it, a merge when the file
// is done: seconds each on a busy machine, and the window thread waits for none of them. What a call
// returned, and when, reaches the window thread afterwards.
class EkCaptureCallQueue
{
public:
    // `result` is the call's return value, `returnedAtMs` the moment it returned on now()'s clock.
    using Done = std::function<void(int result, qint64 returnedAtMs)>;

    EkCaptureCallQueue();
    // Makes the calls already asked for, then ends the thread.
    ~EkCaptureCallQueue();
    EkCaptureCallQueue(const EkCaptureCallQueue &) = delete;
    EkCaptureCallQueue &operator=(const EkCaptureCallQueue &) = delete;

    // Queues `call`; `done`, when given, runs afterwards in `context`'s thread unless `context` is
    // gone by then.
    void post(std::function<int()> call, QObject *context = nullptr, Done done = {});
    // Returns once every call asked for so far has returned.
    void waitUntilIdle();

    // Milliseconds of a steady clock, the clock of `returnedAtMs`.
    static qint64 now();

private:
    void run();

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<std::function<void()>> m_calls;
    bool m_busy = false;
    bool m_ending = false;
    std::thread m_thread;
};

} // namespace Gessik
