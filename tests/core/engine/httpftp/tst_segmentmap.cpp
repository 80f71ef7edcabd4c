/*
 * Data-driven Qt Test cases for how a download is cut into byte ranges and how connections pass
 * those ranges on. Each _data slot fills a table, and the slot of the same name runs once per row.
 * The first cases build a bare EkSegmentMap, put its segments into chosen states and ask it to
 * pick, split, take over or merge ranges. The later ones check the block arithmetic, then drive an
 * EkDvuDownloadTaskThread that is not running, setting segment fields by hand and calling its
 * methods directly. Ranges are half-open: the end of one segment is the start of the next.
 */
#include "tests/support/dorvutest.h"

#include "core/engine/ekdvudownloadtaskthread.h"
#include "core/engine/httpftp/ekdvuhttpftpdownloader.h"
#include "core/engine/httpftp/eksegmentmap.h"
#include "core/engine/tasks/ekdownloadenginedoc.h"
#include "core/engine/tasks/ektasktype.h"

#include <QPointer>
#include <QTest>

namespace {
constexpr qint64 MiB = 1024 * 1024;

using Range = QPair<qint64, qint64>;
using S = EkSegmentMap;

// One segment as a table row gives it: position to end, in a state, from a source.
struct Seg
{
    // Next byte to receive. The work left in a segment is end minus position, so a row with equal
    // values has nothing left.
    qint64 position = 0;
    qint64 end = 0;
    int state = S::Started;
    int source = 0;
    // A reply end of -1 sets no limit: in refusedRange a neighbour with -1 can still take a range
    // back.
    qint64 replyEnd = -1;
};

// Builds the map in row order, so a segment's index equals its row number and the expected indexes
// in the tables rely on that. rangeStart is set to the position, as if nothing had been received
// yet; a test that needs received bytes has to lower rangeStart afterwards.
EkSegmentMap mapOf(const QList<Seg> &segments)
{
    EkSegmentMap map(EkDownloadEngineDoc::kMinSplitSize);
    for (const Seg &seg : segments) {
        S::Segment &s = map.at(map.add(seg.source));
        s.rangeStart = seg.position;
        s.position = seg.position;
        s.rangeEnd = seg.end;
        s.state = seg.state;
        s.replyEnd = seg.replyEnd;
        s.ranged = 1;
    }
    return map;
}

Range rangeOf(const S::Segment &s)
{
    return {s.rangeStart, s.rangeEnd};
}

// A task thread that is never started, with connections for the given mirrors: they get no range
// (the size is not known), so nothing is ever sent.
struct IdleTask
{
    // The record keeps a raw pointer to the engine, so the engine is declared first: members are
    // built in this order and destroyed in reverse, and the engine outlives the thread.
    EkDownloadEngineDoc engine;
    EkDvuDownloadTaskThread thread;

    explicit IdleTask(const QStringList &mirrors)
    {
        thread.record.engine = &engine;
        thread.record.ownerThread = &thread;
        thread.record.mirrorUrls = mirrors;
        thread.createWorkers();
    }

    // Yields null for an index that has no connection, which is why some tests verify the pointer
    // before using it.
    EkDvuHttpFtpDownloader *connection(int index) const { return thread.record.workers.get().value(index); }
};
} // namespace

// Lets QList<Seg> travel through a test table, which stores its cells by meta type. The macro
// specialises a template of the global namespace, so it has to stand outside the unnamed one.
Q_DECLARE_METATYPE(Seg)

class TestSegmentMap : public QObject
{
    Q_OBJECT

private slots:
    void splitsOfFreshTask_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QList<Range>>("expected"); // first connection, then the four added ones

        // The largest remainder is halved each time, and on a tie the earliest. 0-10 MiB is cut at
        // 5, then 0-5 at 2.5, then 5-10 at 7.5; now four pieces of 2.5 MiB are left, so the first
        // one is cut again, at 1.25.
        QTest::newRow("10 MiB") << 10 * MiB
                                << QList<Range>{{0, MiB + MiB / 4}, {5 * MiB, 15 * MiB / 2}, {5 * MiB / 2, 5 * MiB},
                                                {15 * MiB / 2, 10 * MiB}, {MiB + MiB / 4, 5 * MiB / 2}};
        // After one cut both halves hold 1.5 MiB, which is below the split size, so the other
        // three connections get an empty range.
        QTest::newRow("3 MiB: one split") << 3 * MiB
                                          << QList<Range>{{0, 3 * MiB / 2}, {3 * MiB / 2, 3 * MiB}, {0, 0}, {0, 0}, {0, 0}};
        QTest::newRow("2 MiB: no split") << 2 * MiB << QList<Range>{{0, 2 * MiB}, {0, 0}, {0, 0}, {0, 0}, {0, 0}};
        // The half is rounded down: (2 MiB + 1) / 2 is 1 MiB, so the added connection gets the odd
        // byte.
        QTest::newRow("2 MiB + 1: split") << 2 * MiB + 1
                                          << QList<Range>{{0, MiB}, {MiB, 2 * MiB + 1}, {0, 0}, {0, 0}, {0, 0}};
    }

    void splitsOfFreshTask()
    {
        // The first connection has the whole file; the four added after it each ask in turn.
        QFETCH(qint64, size);
        QFETCH(QList<Range>, expected);
        EkSegmentMap map(EkDownloadEngineDoc::kMinSplitSize);
        // This reference is used again after the later add() calls, so the test also depends on
        // the map not moving its segments when it grows.
        S::Segment &first = map.at(map.add(0));
        first.rangeEnd = size;
        first.state = S::Started;
        // The added segments are not set to Started here, yet the 10 MiB row expects the second
        // one to be split again. A segment that has been given a range therefore counts as
        // splittable before its connection starts it.
        for (int i = 0; i < EkDownloadEngineDoc::kExtraConnections; ++i) {
            const int index = map.add(0);
            const S::Assignment a = map.assignSegment(index);
            QCOMPARE(a.assigned, map.at(index).rangeEnd > 0);
            // The returned assignment and the stored segment must agree, whether a range was found
            // or both are 0 to 0.
            QCOMPARE(Range(a.start, a.end), rangeOf(map.at(index)));
            QCOMPARE(map.at(index).ranged.load(), a.assigned ? 1 : 0);
            QCOMPARE(map.at(index).position.load(), a.start);
            QCOMPARE(a.failuresSettled, 0);
        }
        QList<Range> ranges;
        for (int i = 0; i < map.count(); ++i)
            ranges.append(rangeOf(map.at(i)));
        QCOMPARE(ranges, expected);
        // Being split shortens the first segment but does not turn it into a ranged one; only the
        // segment that receives a part is marked.
        QCOMPARE(first.ranged.load(), 0);
    }

    // A failed segment comes before any split, whatever its size. Without one, the segment with
    // the largest remainder is picked, provided that remainder is strictly greater than the split
    // size; otherwise the result is -1.
    void pickSegment_data()
    {
        QTest::addColumn<QList<Seg>>("segments");
        QTest::addColumn<qint64>("minSplitSize");
        QTest::addColumn<int>("picked");

        const qint64 two = EkDownloadEngineDoc::kMinSplitSize;
        QTest::newRow("nothing at all") << QList<Seg>{} << two << -1;
        QTest::newRow("only idle and done ones")
            << QList<Seg>{{0, 0, S::Idle}, {9 * MiB, 9 * MiB, S::RangeDone}} << two << -1;
        QTest::newRow("the first failed one wins at once")
            << QList<Seg>{{0, 50 * MiB}, {3 * MiB, 4 * MiB, S::Failed}, {6 * MiB, 8 * MiB, S::Failed}} << two << 1;
        QTest::newRow("a failed one wins even with nothing left")
            << QList<Seg>{{0, 50 * MiB}, {0, 0, S::Failed}} << two << 1;
        QTest::newRow("largest remainder")
            << QList<Seg>{{0, 4 * MiB}, {5 * MiB, 11 * MiB}, {12 * MiB, 14 * MiB}} << two << 1;
        QTest::newRow("tie: the earliest") << QList<Seg>{{0, 4 * MiB}, {10 * MiB, 14 * MiB}} << two << 0;
        QTest::newRow("remainder of exactly the split size") << QList<Seg>{{0, 2 * MiB}} << two << -1;
        QTest::newRow("one byte more") << QList<Seg>{{0, 2 * MiB + 1}} << two << 0;
        // Counted from zero the first segment would seem to have 3 MiB, but from its position it
        // has exactly 2 MiB and does not qualify. The second has 2 MiB + 1 and is picked.
        QTest::newRow("the remainder counts from the position")
            << QList<Seg>{{MiB, 3 * MiB}, {0, 2 * MiB + 1}} << two << 1;
        // A streaming segment has no known end: rangeEnd is 0 while the position has moved on, so
        // there is no remainder to divide.
        QTest::newRow("a streaming first connection is never split")
            << QList<Seg>{{40 * MiB, 0, S::Streaming}} << two << -1;
        QTest::newRow("another split size") << QList<Seg>{{0, MiB + 1}} << MiB << 0;
    }

    void pickSegment()
    {
        QFETCH(QList<Seg>, segments);
        QFETCH(qint64, minSplitSize);
        QFETCH(int, picked);
        EkSegmentMap map = mapOf(segments);
        // Replaces the split size given by mapOf, so one row can show that the limit is a setting
        // of the map and not fixed.
        map.setMinSplitSize(minSplitSize);
        QCOMPARE(map.pickSegment(), picked);
    }

    // The expected values cover both sides of a handover: what the freed connection receives, and
    // what is left in the segments it was taken from. A failed segment that is taken over, or that
    // had nothing left, ends up Idle with an empty range.
    void freedConnectionTakesOverOrSplits_data()
    {
        QTest::addColumn<QList<Seg>>("others");
        QTest::addColumn<Range>("taken");
        QTest::addColumn<int>("settled");
        QTest::addColumn<QList<Range>>("othersAfter"); // position and end
        QTest::addColumn<QList<int>>("statesAfter");

        const int started = S::Started;
        const int failed = S::Failed;
        const int idle = S::Idle;
        QTest::newRow("earlier failed range wins over a larger one")
            << QList<Seg>{{0, 50 * MiB}, {3 * MiB, 4 * MiB, failed}, {6 * MiB, 8 * MiB, failed}}
            << Range(3 * MiB, 4 * MiB) << 1
            << QList<Range>{{0, 50 * MiB}, {0, 0}, {6 * MiB, 8 * MiB}} << QList<int>{started, idle, failed};
        // The remainder of 5-11 MiB is 6 MiB, so the cut falls at 5 + 3 = 8 MiB. The running
        // connection keeps the lower part because it is already receiving from there.
        QTest::newRow("upper half of the largest remainder")
            << QList<Seg>{{0, 4 * MiB}, {5 * MiB, 11 * MiB}, {12 * MiB, 14 * MiB}} << Range(8 * MiB, 11 * MiB) << 0
            << QList<Range>{{0, 4 * MiB}, {5 * MiB, 8 * MiB}, {12 * MiB, 14 * MiB}}
            << QList<int>{started, started, started};
        // The remainder is 3 MiB + 1, half of it rounded down is 1.5 MiB, and the cut is at 2.5
        // MiB. The half is added to the position, not to the start of the file.
        QTest::newRow("an odd remainder: the lower half is the smaller")
            << QList<Seg>{{MiB, 4 * MiB + 1}} << Range(MiB + 3 * MiB / 2, 4 * MiB + 1) << 0
            << QList<Range>{{MiB, MiB + 3 * MiB / 2}} << QList<int>{started};
        QTest::newRow("remainder of 2 MiB is not split")
            << QList<Seg>{{0, 2 * MiB}, {3 * MiB, 5 * MiB}} << Range(0, 0) << 0
            << QList<Range>{{0, 2 * MiB}, {3 * MiB, 5 * MiB}} << QList<int>{started, started};
        QTest::newRow("remainder of 2 MiB + 1 is split")
            << QList<Seg>{{0, 2 * MiB + 1}} << Range(MiB, 2 * MiB + 1) << 0 << QList<Range>{{0, MiB}}
            << QList<int>{started};
        QTest::newRow("tie: the earliest is split")
            << QList<Seg>{{0, 4 * MiB}, {10 * MiB, 14 * MiB}} << Range(2 * MiB, 4 * MiB) << 0
            << QList<Range>{{0, 2 * MiB}, {10 * MiB, 14 * MiB}} << QList<int>{started, started};
        QTest::newRow("a failed one without a range is settled, then a split")
            << QList<Seg>{{0, 0, failed}, {0, 8 * MiB}} << Range(4 * MiB, 8 * MiB) << 1
            << QList<Range>{{0, 0}, {0, 4 * MiB}} << QList<int>{idle, started};
        // One call works through several failures: the two empty ones are cleared and counted,
        // then the third is taken over and counted too, which gives 3.
        QTest::newRow("two failed without a range, then a failed one with a range")
            << QList<Seg>{{0, 0, failed}, {5 * MiB, 5 * MiB, failed}, {6 * MiB, 7 * MiB, failed}}
            << Range(6 * MiB, 7 * MiB) << 3 << QList<Range>{{0, 0}, {0, 0}, {0, 0}}
            << QList<int>{idle, idle, idle};
        // Failures can be settled even when no range is assigned, so a caller has to read
        // failuresSettled without first testing assigned.
        QTest::newRow("a failed one without a range and nothing to split")
            << QList<Seg>{{0, 0, failed}, {0, MiB}} << Range(0, 0) << 1 << QList<Range>{{0, 0}, {0, MiB}}
            << QList<int>{idle, started};
        QTest::newRow("the rest of a failed range counts from its position")
            << QList<Seg>{{0, 9 * MiB}, {MiB + 5, 2 * MiB, failed}} << Range(MiB + 5, 2 * MiB) << 1
            << QList<Range>{{0, 9 * MiB}, {0, 0}} << QList<int>{started, idle};
    }

    void freedConnectionTakesOverOrSplits()
    {
        QFETCH(QList<Seg>, others);
        QFETCH(Range, taken);
        QFETCH(int, settled);
        QFETCH(QList<Range>, othersAfter);
        QFETCH(QList<int>, statesAfter);
        // The freed connection is the last segment, done and with position equal to end, so it
        // offers nothing to itself and the indexes of the others still match their rows.
        EkSegmentMap map = mapOf(others + QList<Seg>{{30 * MiB, 30 * MiB, S::RangeDone}});
        const int freed = int(others.size());
        const S::Assignment a = map.assignSegment(freed);
        QCOMPARE(a.assigned, taken.second > 0);
        QCOMPARE(Range(a.start, a.end), taken);
        QCOMPARE(a.failuresSettled, settled);
        const S::Segment &f = map.at(freed);
        QCOMPARE(rangeOf(f), taken);
        QCOMPARE(f.position.load(), taken.first);
        // The segment was RangeDone before the call, and it becomes Idle even in the rows where
        // nothing could be assigned.
        QCOMPARE(f.state.load(), int(S::Idle)); // its connection starts it
        for (int i = 0; i < others.size(); ++i) {
            QCOMPARE(Range(map.at(i).position, map.at(i).rangeEnd), othersAfter[i]);
            QCOMPARE(map.at(i).state.load(), statesAfter[i]);
        }
    }

    // A refused range bars only the source that refused it, while a changed file bars every new
    // assignment, including one for source 0.
    void noRangesForRefusedSourcesOrAChangedFile_data()
    {
        QTest::addColumn<int>("askingSource");
        QTest::addColumn<bool>("refuseSource1");
        QTest::addColumn<bool>("fileChanged");
        QTest::addColumn<bool>("assigned");

        QTest::newRow("usable source") << 1 << false << false << true;
        QTest::newRow("its source refused a range") << 1 << true << false << false;
        QTest::newRow("another source refused a range") << 0 << true << false << true;
        QTest::newRow("the file changed") << 0 << false << true << false;
    }

    void noRangesForRefusedSourcesOrAChangedFile()
    {
        QFETCH(int, askingSource);
        QFETCH(bool, refuseSource1);
        QFETCH(bool, fileChanged);
        QFETCH(bool, assigned);
        // Segment 1 starts at 20 MiB, where segment 0 ends, so its refused range can go back to
        // segment 0. Segment 2 belongs to source 0, and a size mismatch reported from there means
        // the file itself has changed.
        EkSegmentMap map = mapOf({{0, 20 * MiB}, {20 * MiB, 40 * MiB, S::Started, 1}, {40 * MiB, 60 * MiB}});
        if (refuseSource1)
            QCOMPARE(map.rangeRefused(1, false), S::MergedBack);
        if (fileChanged)
            QCOMPARE(map.sizeMismatch(2, nullptr), S::FileChanged);
        QCOMPARE(map.sourceRefused(1), refuseSource1);
        const int index = map.add(askingSource);
        // A leftover end would make a connection without an assignment look as if it still had
        // work, so the stale 99 must be gone whichever way the call ends.
        map.at(index).rangeEnd = 99; // whatever it had is cleared
        QCOMPARE(map.assignSegment(index).assigned, assigned);
        QCOMPARE(map.at(index).rangeEnd > 0, assigned);
        QCOMPARE(map.at(index).rangeEnd == 99, false);
    }

    // A refused range goes back only to a Started neighbour whose range ends exactly where the
    // refused one begins, and whose reply is not known to stop before the refused end. Failing
    // that, the refusing connection may read its reply from the start if the body is the whole
    // file; otherwise it gives up. A changed file rules out both.
    void refusedRange_data()
    {
        QTest::addColumn<int>("neighbourState");
        QTest::addColumn<qint64>("neighbourEnd");
        QTest::addColumn<qint64>("neighbourReplyEnd");
        QTest::addColumn<bool>("bodyFromStart");
        QTest::addColumn<bool>("fileChanged");
        QTest::addColumn<int>("expected");

        const int started = S::Started;
        QTest::newRow("back to the running one it was cut from")
            << started << 4 * MiB << qint64(-1) << false << false << int(S::MergedBack);
        QTest::newRow("its reply reaches the refused end")
            << started << 4 * MiB << 8 * MiB << false << false << int(S::MergedBack);
        // The refused range ends at 8 MiB and this reply ends one byte earlier, so the neighbour
        // could not deliver the last byte and must not be extended.
        QTest::newRow("its reply ends before the refused end: read the whole reply")
            << started << 4 * MiB << 8 * MiB - 1 << true << false << int(S::ReadFromStart);
        // The reply ends at 1 MiB, which is the neighbour's own position, so no more bytes will
        // come from it although its state is still Started.
        QTest::newRow("it is ending its transfer") << started << 4 * MiB << MiB << false << false << int(S::GiveUp);
        QTest::newRow("that one has finished: read the whole reply")
            << int(S::RangeDone) << 4 * MiB << qint64(-1) << true << false << int(S::ReadFromStart);
        QTest::newRow("that one has failed, reply not the whole file")
            << int(S::Failed) << 4 * MiB << qint64(-1) << false << false << int(S::GiveUp);
        QTest::newRow("no neighbour ending here")
            << started << 3 * MiB << qint64(-1) << true << false << int(S::ReadFromStart);
        QTest::newRow("the file changed: nothing goes back, nothing is read")
            << started << 4 * MiB << qint64(-1) << true << true << int(S::GiveUp);
    }

    void refusedRange()
    {
        QFETCH(int, neighbourState);
        QFETCH(qint64, neighbourEnd);
        QFETCH(qint64, neighbourReplyEnd);
        QFETCH(bool, bodyFromStart);
        QFETCH(bool, fileChanged);
        QFETCH(int, expected);
        EkSegmentMap map = mapOf({{MiB, neighbourEnd, neighbourState, 0, neighbourReplyEnd},
                                  {4 * MiB, 8 * MiB, S::Started, 1},
                                  {20 * MiB, 30 * MiB, S::RangeDone, 0}});
        // Gives the neighbour 1 MiB already received, since its position is at 1 MiB. mapOf alone
        // would have made its range begin there.
        map.at(0).rangeStart = 0;
        if (fileChanged)
            map.sizeMismatch(2, nullptr);
        QCOMPARE(int(map.rangeRefused(1, bodyFromStart)), expected);
        if (expected == S::MergedBack) {
            // The neighbour's end grows from 4 to 8 MiB and the refused segment is emptied. Both
            // changes are needed: without the second, two segments would own the same bytes.
            QCOMPARE(map.at(0).rangeEnd.load(), 8 * MiB);
            QCOMPARE(map.at(1).state.load(), int(S::Idle));
            QCOMPARE(rangeOf(map.at(1)), Range(0, 0));
        } else {
            // When nothing is merged, the refused segment keeps its range, so the bytes still have
            // an owner whether the reply is read from the start or the connection gives up.
            QCOMPARE(map.at(0).rangeEnd.load(), neighbourEnd);
            QCOMPARE(Range(map.at(1).position, map.at(1).rangeEnd), Range(4 * MiB, 8 * MiB));
        }
        // The source is marked in every outcome, even after giving up, and the neighbour's source
        // stays usable.
        QVERIFY(map.sourceRefused(1));
        QVERIFY(!map.sourceRefused(0));
    }

    // The verdict depends on who reports. From source 0, a different size means the file changed,
    // and the running segments are failed. From another source, only that source is refused and no
    // state changes.
    void sizeMismatch_data()
    {
        QTest::addColumn<int>("reportingSource");
        QTest::addColumn<int>("verdict");
        QTest::addColumn<QList<int>>("stopped");
        QTest::addColumn<QList<int>>("statesAfter");

        const int started = S::Started;
        const int failed = S::Failed;
        const QList<int> before{started, int(S::Streaming), int(S::RangeDone), int(S::Idle), failed, started};
        QTest::newRow("a mirror of another file") << 1 << int(S::OtherFile) << QList<int>{} << before;
        // Only the Started and Streaming segments, 0 and 1, are stopped and listed. The one that
        // had already failed is not listed again, and the reporting segment 5 keeps its state, so
        // its own caller has to deal with it.
        QTest::newRow("the file changed on the server")
            << 0 << int(S::FileChanged) << QList<int>{0, 1}
            << QList<int>{failed, failed, int(S::RangeDone), int(S::Idle), failed, started};
    }

    void sizeMismatch()
    {
        // The last segment reports the size; the others are in every state.
        QFETCH(int, reportingSource);
        QFETCH(int, verdict);
        QFETCH(QList<int>, stopped);
        QFETCH(QList<int>, statesAfter);
        EkSegmentMap map = mapOf({{0, MiB},
                                  {0, 0, S::Streaming},
                                  {MiB, MiB, S::RangeDone},
                                  {0, 0, S::Idle},
                                  {2 * MiB, 3 * MiB, S::Failed},
                                  {3 * MiB, 4 * MiB, S::Started, reportingSource}});
        QList<int> stoppedNow;
        QCOMPARE(int(map.sizeMismatch(5, &stoppedNow)), verdict);
        QCOMPARE(stoppedNow, stopped);
        for (int i = 0; i < map.count(); ++i)
            QCOMPARE(map.at(i).state.load(), statesAfter[i]);
        QCOMPARE(map.sizeChanged(), verdict == S::FileChanged);
        QCOMPARE(map.sourceRefused(reportingSource), verdict == S::OtherFile);
        // Ranges stay where they were: the task either goes on without that mirror or fails.
        QCOMPARE(rangeOf(map.at(4)), Range(2 * MiB, 3 * MiB));
    }

    void newRunForgetsTheOldOne()
    {
        EkSegmentMap map = mapOf({{0, 8 * MiB}, {8 * MiB, 16 * MiB, S::Started, 1}});
        // Sets both kinds of lasting mark, a refused source and a changed file, so that the checks
        // after clear() have something to find if either survives.
        map.rangeRefused(1, false);
        map.sizeMismatch(0, nullptr);
        map.clear();
        QCOMPARE(map.count(), 0);
        QVERIFY(!map.sizeChanged());
        QVERIFY(!map.sourceRefused(1));
        // Indexes start again from 0, and source 1 is accepted although it was refused in the run
        // before.
        QCOMPARE(map.add(1), 0);
        QCOMPARE(map.at(0).state.load(), int(S::Idle));
        QCOMPARE(map.at(0).replyEnd.load(), -1);
    }

    // The start is rounded to the nearest block, with an exact half rounded down: 1400 and 1500
    // give block 1, 1600 gives block 2. The position is rounded down, so 4999 gives 4, and the
    // result is capped at the block count: 300 becomes 200.
    void finishedBlocks_data()
    {
        QTest::addColumn<qint64>("rangeStart");
        QTest::addColumn<qint64>("position");
        QTest::addColumn<qint64>("blockSize");
        QTest::addColumn<int>("firstBlock");
        QTest::addColumn<int>("lastBlock"); // exclusive

        QTest::newRow("1.4 blocks starts at block 1") << qint64(1400) << qint64(5000) << qint64(1000) << 1 << 5;
        QTest::newRow("1.6 blocks starts at block 2") << qint64(1600) << qint64(5000) << qint64(1000) << 2 << 5;
        QTest::newRow("exactly half a block adds nothing") << qint64(1500) << qint64(5000) << qint64(1000) << 1 << 5;
        QTest::newRow("a partial last block is not counted") << qint64(0) << qint64(4999) << qint64(1000) << 0 << 4;
        QTest::newRow("end is capped at the block count") << qint64(0) << qint64(300000) << qint64(1000) << 0 << 200;
        QTest::newRow("no block size: nothing") << qint64(0) << qint64(5000) << qint64(0) << 0 << 0;
        QTest::newRow("a range inside one block: nothing") << qint64(1200) << qint64(1900) << qint64(1000) << 1 << 1;
    }

    void finishedBlocks()
    {
        QFETCH(qint64, rangeStart);
        QFETCH(qint64, position);
        QFETCH(qint64, blockSize);
        QFETCH(int, firstBlock);
        QFETCH(int, lastBlock);
        const S::Blocks blocks = S::finishedBlocks(rangeStart, position, blockSize, EkDownloadEngineDoc::kBlockCount);
        // Only the span between them is filled, so an empty span may have either order.
        QCOMPARE(qMax(blocks.last - blocks.first, 0), qMax(lastBlock - firstBlock, 0));
        if (lastBlock > firstBlock) {
            QCOMPARE(blocks.first, firstBlock);
            QCOMPARE(blocks.last, lastBlock);
        }
    }

    // The head counts as covered when the span begins at block 0 and its blocks hold more bytes
    // than the head: 125 blocks make 1250000 bytes, too few, and 126 make 1260000.
    void previewHead_data()
    {
        QTest::addColumn<qint64>("rangeStart");
        QTest::addColumn<qint64>("position");
        QTest::addColumn<bool>("covered");

        // blocks of 10000 bytes, a head of 1258291 bytes
        QTest::newRow("125 blocks are not more than the head") << qint64(0) << qint64(1250000) << false;
        QTest::newRow("126 blocks are") << qint64(0) << qint64(1260000) << true;
        // The first block here is 1, so the length of the span does not matter: the opening bytes
        // are not part of it.
        QTest::newRow("not from the file's start") << qint64(10000) << qint64(2000000) << false;
        // 5000 is exactly half a block, which rounds down to block 0.
        QTest::newRow("less than half a block in still counts as the start") << qint64(5000) << qint64(1260000) << true;
    }

    void previewHead()
    {
        QFETCH(qint64, rangeStart);
        QFETCH(qint64, position);
        QFETCH(bool, covered);
        const S::Blocks blocks = S::finishedBlocks(rangeStart, position, 10000, EkDownloadEngineDoc::kBlockCount);
        QCOMPARE(S::coversHead(blocks, 10000, EkDownloadEngineDoc::kPreviewHeadBytes), covered);
    }

    void completedRangeMarksItsConnection()
    {
        // The connection's block map and the record's preview head, as the connection applies them.
        IdleTask task({QStringLiteral("http://127.0.0.1:1/a")});
        task.thread.record.previewWanted = true;
        EkDvuHttpFtpDownloader *c = task.connection(0);
        QVERIFY(c);
        // One entry per block, 200 in all, the count at which finishedBlocks caps its result. An
        // entry of 1 marks a finished block.
        c->blockMap = QVector<int>(200, 0);
        c->blockSize = 10000;
        c->segment().rangeStart = 0;
        c->segment().position = 1250000;
        task.thread.markFinishedBlocks(c);
        QVERIFY(!task.thread.record.previewHeadReady);
        QCOMPARE(c->blockMap.get().count(1), 125);
        // The second call works on the same block map, so 125 marks become 126, and this one block
        // takes the span past the preview head.
        c->segment().position = 1260000;
        task.thread.markFinishedBlocks(c);
        QVERIFY(task.thread.record.previewHeadReady);
        QCOMPARE(c->blockMap.get().count(1), 126);
    }

    void mirrorsGetTheirOwnConnections()
    {
        IdleTask task({QStringLiteral("ftp://127.0.0.1:1/a"), QStringLiteral("http://127.0.0.1:1/b"),
                       QStringLiteral("magnet:?xt=urn:btih:0123456789abcdef0123456789abcdef01234567"),
                       QStringLiteral("HTTP://127.0.0.1:1/c")});
        const QList<EkConnectionView> views = task.thread.connectionViews();
        // Four mirrors yield two connections: the magnet link and the address with the upper-case
        // scheme get none. The ones that are kept stay in the order of the list.
        QCOMPARE(views.size(), 2);
        QCOMPARE(views[0].url, QStringLiteral("ftp://127.0.0.1:1/a"));
        QCOMPARE(task.connection(0)->taskKind, int(EkTaskType::KindFtp));
        QCOMPARE(views[1].url, QStringLiteral("http://127.0.0.1:1/b"));
        QCOMPARE(task.connection(1)->taskKind, int(EkTaskType::KindHttp));
        for (int i = 0; i < views.size(); ++i) {
            // Each on its own source, which counts for refusals; no range while the size is unknown.
            QCOMPARE(task.connection(i)->segment().source, i + 1);
            // Mirror sources are numbered from 1, which leaves 0 apart; in the sizeMismatch test
            // source 0 is the one whose report condemns the whole file.
            QCOMPARE(views[i].state, int(S::Idle));
            QCOMPARE(views[i].rangeEnd, 0);
        }
    }

    void paneMarks()
    {
        IdleTask task({QStringLiteral("http://127.0.0.1:1/a")});
        EkDvuHttpFtpDownloader *c = task.connection(0);
        c->segment().rangeEnd = 1000;
        c->segment().position = 500;
        c->bytesThisRun = 500;
        QCOMPARE(task.thread.connectionViews().value(0).paneLastBytes, 0);
        // Stores the connection's byte count at this moment together with the time passed in.
        // Until then the view shows 0, although 500 bytes have already arrived.
        task.thread.markPaneShown(1700000000);
        const EkConnectionView view = task.thread.connectionViews().value(0);
        QCOMPARE(view.paneLastBytes, 500);
        QCOMPARE(view.paneLastTime, 1700000000);
        QCOMPARE(view.position, 500);
        // A position read between the changes of a new range is shown inside that range.
        c->segment().rangeStart = 600;
        // The stored position is still 500, below the new start of 600, so the view raises it to
        // 600 and leaves the segment alone.
        QCOMPARE(task.thread.connectionViews().value(0).position, 600);
    }

    // The floor is the whole percentage reached, and it only rises while the download is
    // incomplete: 300 of 900 gives 33, but 90 of 900 gives 10 and leaves an earlier 50 in place. A
    // complete download resets it to 0, and a size of 0 leaves it unchanged.
    void endOfRun_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<qint64>("completed");
        QTest::addColumn<qint64>("floorBefore");
        QTest::addColumn<qint64>("floorAfter");

        QTest::newRow("size below 100") << qint64(90) << qint64(30) << qint64(0) << qint64(0);
        QTest::newRow("300 of 900") << qint64(900) << qint64(300) << qint64(0) << qint64(33);
        QTest::newRow("complete") << qint64(900) << qint64(900) << qint64(40) << qint64(0);
        QTest::newRow("a shorter run keeps the earlier floor") << qint64(900) << qint64(90) << qint64(50) << qint64(50);
        QTest::newRow("size not learned keeps the floor") << qint64(0) << qint64(0) << qint64(50) << qint64(50);
    }

    void endOfRun()
    {
        QFETCH(qint64, size);
        QFETCH(qint64, completed);
        QFETCH(qint64, floorBefore);
        QFETCH(qint64, floorAfter);
        IdleTask task({QStringLiteral("http://127.0.0.1:1/a")});
        EkDownloadTaskDoc &r = task.thread.record;
        r.size = size;
        r.completedSize = completed;
        r.lastCompletedSize = completed;
        r.percentFloor = floorBefore;
        // The counters and flags get values other than their reset state, so the checks below fail
        // if finishRun() leaves one of them out.
        r.failureCount = 2;
        r.activeConnections = 3;
        r.stallCount = 4;
        r.fileLaidOut = true;
        r.sizeStored = true;
        // A QPointer becomes null when its object is destroyed. The check right after finishRun()
        // thus proves that the connection is deleted before the call returns, so a raw pointer
        // taken earlier must not be used afterwards.
        QPointer<EkDvuHttpFtpDownloader> c = task.connection(0);
        QVERIFY(!c.isNull());
        task.thread.finishRun();
        QCOMPARE(r.percentFloor.load(), floorAfter);
        QVERIFY(c.isNull());
        QVERIFY(task.thread.connectionViews().isEmpty());
        // The sizes are cleared as well, so the percentage floor has to be worked out before this
        // reset; afterwards the numbers it comes from are gone.
        QCOMPARE(r.size.load(), 0);
        QCOMPARE(r.completedSize.load(), 0);
        QCOMPARE(r.lastCompletedSize.load(), 0);
        QCOMPARE(r.failureCount.load(), 0);
        QCOMPARE(r.activeConnections.load(), 0);
        QCOMPARE(r.stallCount.load(), 0);
        QVERIFY(!r.fileLaidOut);
        QVERIFY(!r.sizeStored);
    }
};

// The test class is declared in a .cpp file, so its moc output has to be included at the end of
// this same file, after the class definition.
DORVU_TEST_GUILESS_MAIN(TestSegmentMap)
#include "tst_segmentmap.moc"
