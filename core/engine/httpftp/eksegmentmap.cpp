/*
 * Divides one download's bytes among its connections and redraws the boundaries when a connection
 * fails, a server refuses ranges or a source reports another size. A slot comes from add();
 * assignSegment() asks pickSegment() for a giver and moves a range from it into the slot.
 * rangeRefused() and sizeMismatch() leave their finding in the refused sources or the size flag,
 * and assignSegment() checks both before it hands out anything.
 */
#include "core/engine/httpftp/eksegmentmap.h"

EkSegmentMap::EkSegmentMap(qint64 minSplitSize)
    : m_minSplitSize(minSplitSize)
{
}

int EkSegmentMap::add(int source)
{
    // Appending to a deque leaves references to its older elements valid, so segments already in
    // use don't move.
    Segment &segment = m_segments.emplace_back();
    segment.source = source;
    return count() - 1;
}

void EkSegmentMap::clear()
{
    m_segments.clear();
    m_refusedSources.clear();
    m_sizeChanged = false;
}

int EkSegmentMap::pickSegment() const
{
    int best = -1;
    qint64 bestRemainder = 0;
    for (int i = 0; i < count(); ++i) {
        const Segment &s = at(i);
        // A failed segment wins at once, even with an empty range, which assignSegment() then
        // settles.
        if (s.state == Failed)
            return i;
        const qint64 remainder = s.rangeEnd - s.position;
        if (remainder > bestRemainder) {
            best = i;
            bestRemainder = remainder;
        }
    }
    return bestRemainder > m_minSplitSize ? best : -1;
}

EkSegmentMap::Assignment EkSegmentMap::assignSegment(int index)
{
    Segment &taker = at(index);
    // Emptied before the search, or the taker could pick itself as a failed segment or as the
    // largest remainder.
    taker.rangeStart = 0;
    taker.position = 0;
    taker.rangeEnd = 0;
    taker.state = Idle;
    Assignment result;
    if (m_sizeChanged || m_refusedSources.contains(taker.source))
        return result;
    for (;;) {
        const int from = pickSegment();
        if (from < 0)
            return result;
        Segment &giver = at(from);
        if (giver.state == Failed) {
            // Bytes before the position are already written, so only the rest is handed on.
            result.start = giver.position;
            result.end = giver.rangeEnd;
            giver.rangeStart = 0;
            giver.position = 0;
            giver.rangeEnd = 0;
            giver.state = Idle;
            ++result.failuresSettled;
            if (result.end <= result.start)
                continue; // it failed before it had a range: the failure is settled, look again
        } else {
            // With position 100 and end 301 the middle is 200: the giver keeps 100 to 199, the
            // taker gets 200 to 300.
            const qint64 middle = giver.position + (giver.rangeEnd - giver.position) / 2;
            result.start = middle;
            result.end = giver.rangeEnd;
            giver.rangeEnd = middle;
        }
        taker.rangeStart = result.start;
        taker.position = result.start;
        taker.rangeEnd = result.end;
        taker.ranged = 1;
        result.assigned = true;
        return result;
    }
}

EkSegmentMap::RangeFallback EkSegmentMap::rangeRefused(int index, bool bodyFromStart)
{
    Segment &refused = at(index);
    m_refusedSources.insert(refused.source);
    if (!m_sizeChanged) {
        // Ranges are only ever cut off the end of a running one: give this one back to it.
        for (int i = 0; i < count(); ++i) {
            Segment &other = at(i);
            // A segment now ending at 200 matches a refused one whose position is still 200; once
            // that one has received bytes, nothing matches.
            if (i == index || other.state != Started || other.rangeEnd != refused.position)
                continue;
            // A reply known to end earlier can't deliver the returned bytes; an unknown end (-1)
            // is accepted.
            if (other.replyEnd >= 0 && other.replyEnd < refused.rangeEnd)
                continue;
            other.rangeEnd = refused.rangeEnd.load();
            refused.rangeStart = 0;
            refused.position = 0;
            refused.rangeEnd = 0;
            refused.state = Idle;
            return MergedBack;
        }
    }
    return bodyFromStart && !m_sizeChanged ? ReadFromStart : GiveUp;
}

EkSegmentMap::SizeVerdict EkSegmentMap::sizeMismatch(int index, QList<int> *stopped)
{
    if (at(index).source != 0) {
        m_refusedSources.insert(at(index).source);
        return OtherFile;
    }
    // The bytes written so far may be of the old file: nothing may write any more.
    m_sizeChanged = true;
    for (int i = 0; i < count(); ++i) {
        Segment &other = at(i);
        // The reporting segment keeps its state and isn't listed in stopped.
        if (i == index || (other.state != Started && other.state != Streaming))
            continue;
        other.state = Failed;
        if (stopped)
            stopped->append(i);
    }
    return FileChanged;
}

EkSegmentMap::Blocks EkSegmentMap::finishedBlocks(qint64 rangeStart, qint64 position, qint64 blockSize, int blockCount)
{
    Blocks blocks;
    if (blockSize <= 0)
        return blocks;
    // With blocks of 100, a start at 150 counts from block 1, a start at 151 from block 2. A short
    // range can give last below first, such as 160 to 170 (first 2, last 1): no block is filled.
    qint64 first = rangeStart / blockSize;
    if (rangeStart % blockSize > blockSize / 2)
        ++first;
    const qint64 last = qMin<qint64>(position / blockSize, blockCount);
    blocks.first = int(qBound(qint64(0), first, qint64(blockCount)));
    blocks.last = int(qMax<qint64>(0, last));
    return blocks;
}

bool EkSegmentMap::coversHead(const Blocks &blocks, qint64 blockSize, qint64 headBytes)
{
    return blocks.first == 0 && blockSize * blocks.last > headBytes;
}
