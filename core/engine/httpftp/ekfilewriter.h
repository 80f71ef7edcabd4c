#pragma once

#include <memory>

#include <QtGlobal>

// Writes that a fast connection hands over, done on a few writer threads of the process. Putting a
// received byte into the page cache costs about twice what receiving it costs; on the task thread
// the two added up, and one task thread carries all of a task's connections. The task thread
// only gathers the bytes into a buffer and goes on receiving while a writer puts the buffer
// into the file.
//
// A Queue belongs to one connection: its writes are done in the order given, one after the other.
// The writer touches nothing but the buffer, the file's descriptor and the queue's own counts:
// the connection's thread reads the counts and does every bit of the task's bookkeeping itself,
// as it does for the writes it makes on its own. After a failed write the queue's later writes
// are dropped. Buffers are the queue's own and go round between the connection and the writer,
// so that a transfer reuses a few buffers.
class EkFileWriter
{
public:
    static constexpr qsizetype kBufferSize = 512 * 1024;
    // Buffers of one queue handed over and not yet written. A queue may always have kMinQueued
    // waiting, and up to kMaxQueued while the process has fewer than kMaxInFlight waiting in all:
    // on a busy machine the writer is often not running when the connection hands a buffer over,
    // and a deeper queue lets the connection go on receiving meanwhile. At most kSpares written
    // buffers stay with a queue for reuse.
    static constexpr int kMinQueued = 2;
    static constexpr int kMaxQueued = 8;
    static constexpr int kMaxInFlight = 32;
    static constexpr int kSpares = 2;

    class Queue
    {
    public:
        // Queues of the same `file` (the connections of one task) go to one writer while any of
        // their writes wait: the system takes one file's writes one at a time anyway.
        explicit Queue(const void *file);
        ~Queue(); // waits for the writes handed over and lets the buffers go
        Queue(const Queue &) = delete;
        Queue &operator=(const Queue &) = delete;

        // The buffer being filled (kBufferSize bytes), taken from the queue's spares or made.
        char *buffer();
        qsizetype filled() const { return m_filled; }
        // Bytes copied into the buffer (at most what is left of it).
        qsizetype append(const char *data, qsizetype length);
        bool full() const { return m_filled == kBufferSize; }
        // Hands the buffer's bytes over, to be written at `offset` of the file; waits while the
        // queue has as many buffers waiting as it may (see kMaxQueued). False once a write failed.
        bool submit(int fd, qint64 offset);
        // Waits until every write handed over is done; a buffer not handed over is dropped. False
        // once a write failed. The buffers stay for the next transfer of the connection.
        bool drain();
        // drain(), and the buffers go: the connection has nothing to receive for now.
        void release();
        // The first failed write: its offset and errno; 0 while none failed.
        int error() const;
        qint64 failedAt() const;
        // Bytes written so far by all of the queue's writes, and where the last one done ended.
        // The writes are done in order, so once doneBytes() has grown, every byte from the first
        // write handed over since the last drain() up to doneEnd() is in the file.
        qint64 doneBytes() const;
        qint64 doneEnd() const;

    private:
        friend class EkFileWriter;
        struct State;
        const std::shared_ptr<State> m_state;
        std::unique_ptr<char[]> m_buffer;
        qsizetype m_filled = 0;
    };

    // Bytes the writer threads have put into files since the process started.
    static qint64 writtenBytes();
    // All of `length` bytes at `offset`, on the calling thread; false (errno says why) on failure.
    static bool writeAll(int fd, qint64 offset, const char *data, qint64 length);

private:
    struct Job;
    class Pool;
    static Pool &pool();
};
