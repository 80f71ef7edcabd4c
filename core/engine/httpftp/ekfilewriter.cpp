#include "core/engine/httpftp/ekfilewriter.h"

#include "platform/ekcrashhook.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

#include <pthread.h>
#include <unistd.h>

namespace {
std::atomic<qint64> g_writtenBytes{0};
} // namespace

struct EkFileWriter::Queue::State
{
    const void *file = nullptr;
    // Guarded by the pool's mutex.
    int worker = -1; // the writer that has this queue's writes while any are queued
    int queued = 0;
    std::vector<std::unique_ptr<char[]>> spares;
    std::atomic<int> error{0};
    std::atomic<qint64> failedAt{-1};
    // The end is stored before the count grows, so a reader that sees the count sees the end.
    std::atomic<qint64> doneEnd{-1};
    std::atomic<qint64> doneBytes{0};
};

struct EkFileWriter::Job
{
    std::shared_ptr<Queue::State> state;
    int fd = -1;
    qint64 offset = 0;
    std::unique_ptr<char[]> data;
    qsizetype length = 0;
};

// A few writer threads, started with the first write and kept for the life of the process (it is
// never destroyed, so no thread is joined while the program exits). One queue's writes go to one
// writer at a time, so they are done in order; a queue with nothing queued goes to the writer that
// has writes of its file, else to the one with the fewest writes waiting.
class EkFileWriter::Pool
{
public:
    void submit(Job job)
    {
        Queue::State &state = *job.state;
        std::unique_lock<std::mutex> lock(m_mutex);
        m_done.wait(lock, [&] {
            return state.queued < kMinQueued || (state.queued < kMaxQueued && m_inFlight < kMaxInFlight);
        });
        FileWrites &file = m_files[state.file];
        if (state.queued == 0)
            state.worker = file.queued > 0 ? file.worker : leastLoaded();
        file.worker = state.worker;
        ++file.queued;
        Worker &worker = *m_workers[size_t(state.worker)];
        ++state.queued;
        ++m_inFlight;
        worker.jobs.push_back(std::move(job));
        worker.wake.notify_one();
    }

    void drain(Queue::State &state, std::vector<std::unique_ptr<char[]>> *spares)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_done.wait(lock, [&] { return state.queued == 0; });
        if (spares)
            spares->swap(state.spares);
    }

    std::unique_ptr<char[]> spare(Queue::State &state)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (state.spares.empty())
            return nullptr;
        std::unique_ptr<char[]> buffer = std::move(state.spares.back());
        state.spares.pop_back();
        return buffer;
    }

private:
    struct Worker
    {
        std::deque<Job> jobs;
        std::condition_variable wake;
    };
    struct FileWrites
    {
        int worker = 0;
        int queued = 0;
    };

    int leastLoaded()
    {
        if (m_workers.empty()) {
            const int count = std::clamp(int(std::thread::hardware_concurrency()) / 2, 1, 4);
            for (int i = 0; i < count; ++i) {
                m_workers.push_back(std::make_unique<Worker>());
                std::thread(&Pool::run, this, m_workers.back().get()).detach();
            }
        }
        int best = 0;
        for (int i = 1; i < int(m_workers.size()); ++i) {
            if (m_workers[size_t(i)]->jobs.size() < m_workers[size_t(best)]->jobs.size())
                best = i;
        }
        return best;
    }

    void run(Worker *worker)
    {
        EkCrashHook::prepareThread();
        pthread_setname_np(pthread_self(), "EkFileWriter");
        std::unique_lock<std::mutex> lock(m_mutex);
        for (;;) {
            worker->wake.wait(lock, [&] { return !worker->jobs.empty(); });
            Job job = std::move(worker->jobs.front());
            worker->jobs.pop_front();
            lock.unlock();
            Queue::State &state = *job.state;
            // After a failure nothing more of the queue is written: what follows is not done either.
            if (state.error == 0) {
                if (EkFileWriter::writeAll(job.fd, job.offset, job.data.get(), job.length)) {
                    g_writtenBytes += job.length;
                    state.doneEnd.store(job.offset + job.length, std::memory_order_release);
                    state.doneBytes.fetch_add(job.length, std::memory_order_release);
                } else {
                    state.failedAt = job.offset;
                    state.error = errno ? errno : EIO;
                }
            }
            lock.lock();
            --state.queued;
            --m_inFlight;
            if (const auto file = m_files.find(state.file); file != m_files.end() && --file->second.queued <= 0)
                m_files.erase(file);
            if (state.spares.size() < size_t(kSpares))
                state.spares.push_back(std::move(job.data));
            m_done.notify_all();
            // The job (and a buffer not kept) goes outside the lock.
            lock.unlock();
            job = Job();
            lock.lock();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_done;
    std::vector<std::unique_ptr<Worker>> m_workers;
    int m_inFlight = 0; // jobs of all queues handed over and not yet written
    std::unordered_map<const void *, FileWrites> m_files; // files with writes queued
};

EkFileWriter::Pool &EkFileWriter::pool()
{
    static Pool *const instance = new Pool;
    return *instance;
}

bool EkFileWriter::writeAll(int fd, qint64 offset, const char *data, qint64 length)
{
    while (length > 0) {
        const ssize_t written = ::pwrite(fd, data, size_t(length), off_t(offset));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        offset += written;
        length -= written;
    }
    return true;
}

qint64 EkFileWriter::writtenBytes()
{
    return g_writtenBytes;
}

EkFileWriter::Queue::Queue(const void *file)
    : m_state(std::make_shared<State>())
{
    m_state->file = file;
}

EkFileWriter::Queue::~Queue()
{
    release();
}

char *EkFileWriter::Queue::buffer()
{
    if (!m_buffer) {
        m_buffer = pool().spare(*m_state);
        if (!m_buffer)
            m_buffer = std::make_unique_for_overwrite<char[]>(size_t(kBufferSize));
        m_filled = 0;
    }
    return m_buffer.get();
}

qsizetype EkFileWriter::Queue::append(const char *data, qsizetype length)
{
    char *target = buffer();
    const qsizetype take = std::min(length, kBufferSize - m_filled);
    std::memcpy(target + m_filled, data, size_t(take));
    m_filled += take;
    return take;
}

bool EkFileWriter::Queue::submit(int fd, qint64 offset)
{
    if (error() != 0)
        return false;
    if (!m_buffer || m_filled == 0)
        return true;
    Job job;
    job.state = m_state;
    job.fd = fd;
    job.offset = offset;
    job.data = std::move(m_buffer);
    job.length = std::exchange(m_filled, 0);
    pool().submit(std::move(job));
    return error() == 0;
}

bool EkFileWriter::Queue::drain()
{
    pool().drain(*m_state, nullptr);
    m_filled = 0;
    return error() == 0;
}

void EkFileWriter::Queue::release()
{
    std::vector<std::unique_ptr<char[]>> spares;
    pool().drain(*m_state, &spares);
    m_buffer.reset();
    m_filled = 0;
}

int EkFileWriter::Queue::error() const
{
    return m_state->error;
}

qint64 EkFileWriter::Queue::failedAt() const
{
    return m_state->failedAt;
}

qint64 EkFileWriter::Queue::doneBytes() const
{
    return m_state->doneBytes.load(std::memory_order_acquire);
}

qint64 EkFileWriter::Queue::doneEnd() const
{
    return m_state->doneEnd.load(std::memory_order_acquire);
}
