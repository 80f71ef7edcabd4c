#pragma once

#include "core/base/ekatomic.h"

#include <deque>

#include <QList>
#include <QSet>
#include <QtGlobal>

// The byte ranges of one HTTP/FTP task, one segment per connection, and the rules by which they
// are handed out: the first connection has the whole file; a connection that wants work takes
// over a failed connection's range, else the upper half of the largest remainder when more than
// the minimum split size is left of it; a source that refused a range or reports another size
// gets no further ranges; once the file changed on the server nothing is handed out any more.
//
// A plain class: no thread, no socket. The connections change their own segment's position and
// state as bytes arrive; every change of a boundary goes through the map. Only the task thread
// uses the map; other threads may read a segment's fields, which is why they are atomic. A
// segment's address stays valid until clear().
class EkSegmentMap
{
public:
    // What a connection is doing with its segment.
    enum State : int {
        Idle = 0,      // no range, or waiting
        Started = 1,
        RangeDone = 6, // every byte of the range written
        Failed = 9,    // its unfinished range waits for another connection
        Streaming = 12 // the first connection, receiving a file of unknown size as one stream
    };

    struct Segment
    {
        EkAtomic<int> state = Idle;
        EkAtomic<int> ranged = 0; // 1: a range handed out by the map; 0: the first connection's
        EkAtomic<qint64> rangeStart = 0;
        EkAtomic<qint64> position = 0; // next byte to receive and write
        EkAtomic<qint64> rangeEnd = 0; // exclusive
        // Where the bytes of the connection's current reply end (exclusive): -1 while not known;
        // the position once the connection is ending its transfer and receives nothing more.
        EkAtomic<qint64> replyEnd = -1;
        int source = 0; // 0 the task's URL, n the n-th mirror
    };

    // What assignSegment handed out.
    struct Assignment
    {
        bool assigned = false;
        qint64 start = 0;
        qint64 end = 0;
        int failuresSettled = 0; // failed connections whose ranges were taken over (or were empty)
    };

    enum RangeFallback {
        MergedBack,    // the range went back to the connection it was split from, still running
        ReadFromStart, // the reply carries the whole file: drop the bytes before the range
        GiveUp         // fail the connection; its range waits to be taken over
    };

    enum SizeVerdict {
        OtherFile,  // a mirror of another file: its source takes no ranges of this one
        FileChanged // the task's own URL: the file changed, nothing is handed out any more
    };

    // Blocks [first, last) of a connection's block map that a completed range fills.
    struct Blocks
    {
        int first = 0;
        int last = 0;
    };

    // A remainder is split only when more than minSplitSize bytes are left of it.
    explicit EkSegmentMap(qint64 minSplitSize);

    void setMinSplitSize(qint64 bytes) { m_minSplitSize = bytes; }
    qint64 minSplitSize() const { return m_minSplitSize; }

    // A new connection's segment (idle, no range); returns its index, which is the connection's
    // index in the task's list of connections.
    int add(int source);
    int count() const { return int(m_segments.size()); }
    Segment &at(int index) { return m_segments[size_t(index)]; }
    const Segment &at(int index) const { return m_segments[size_t(index)]; }
    // A new run: no segments, every source usable again, the size not changed.
    void clear();

    // The index of the segment that the next connection takes: the first failed one, else the
    // one with the largest remainder (the earliest on a tie) when that is above the minimum split
    // size; -1 when there is none.
    int pickSegment() const;
    // Clears the segment at index and gives it a range: a failed segment's remainder (that
    // segment becomes idle and empty) or the upper half of the largest remainder (its segment
    // keeps the lower half). Nothing when there is none, when its source is refused, or when the
    // file changed.
    Assignment assignSegment(int index);

    // The server of the segment's source answered a range request with something else than that
    // range; bodyFromStart: the reply is the whole file. The source gets no further ranges. The
    // range goes back to the running segment it was cut from, when its reply reaches that far.
    RangeFallback rangeRefused(int index, bool bodyFromStart);
    // The segment's source reports another size than the task's. For FileChanged, every other
    // segment still receiving becomes Failed; their indexes go to stopped, so that their transfers
    // end.
    SizeVerdict sizeMismatch(int index, QList<int> *stopped);
    // Any thread.
    bool sizeChanged() const { return m_sizeChanged; }
    bool sourceRefused(int source) const { return m_refusedSources.contains(source); }

    // The blocks filled by a completed range from rangeStart to position: a block counts from its
    // start when the range begins at most half a block into it; the last is capped at blockCount.
    static Blocks finishedBlocks(qint64 rangeStart, qint64 position, qint64 blockSize, int blockCount);
    // The blocks reach from the file's start beyond its first headBytes.
    static bool coversHead(const Blocks &blocks, qint64 blockSize, qint64 headBytes);

private:
    std::deque<Segment> m_segments;
    qint64 m_minSplitSize = 0;
    QSet<int> m_refusedSources;
    EkAtomic<bool> m_sizeChanged = false;
};
