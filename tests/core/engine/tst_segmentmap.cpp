/*
 * Checks how EkDvuDownloadTaskThread shares out the bytes of a file among its connections. Each
 * test fills a Task with connections in chosen states, calls one step of the thread directly, such
 * as assignSegment(), rangeRefused() or finishRun(), and reads the outcome from the connections
 * and the shared record. Ranges are half-open: rangeEnd is the first byte after the range, and a
 * rangeEnd of 0 means that the connection has none. The order in which connections are added
 * matters, since ties go to the earliest.
 */
#include "tests/support/dorvutest.h"

#include "core/engine/tasks/ekdownloadenginedoc.h"
#include "core/engine/ekdvudownloadtaskthread.h"
#include "core/engine/httpftp/ekdvuhttpftpdownloader.h"

#include <QPointer>
#include <QTest>

namespace {
constexpr qint64 MiB = 1024 * 1024;

using Range = QPair<qint64, qint64>;

// A task thread that is never started: the plain connection class transfers nothing, so the
// ranges can be followed exactly.
struct Task
{
    // Declared before the thread so that it is destroyed after it: the thread's record keeps a
    // pointer to this object.
    EkDownloadEngineDoc engine;
    EkDvuDownloadTaskThread thread;

    Task()
    {
        thread.record.engine = &engine;
        thread.record.ownerThread = &thread;
    }

    // Appends a connection to the end of the worker list, so the order of the calls is the order
    // in which assignSegment() meets them. The position is given apart from the start, because
    // what is left to share out is rangeEnd - position.
    EkDvuHttpFtpDownloader *add(qint64 start, qint64 position, qint64 end, int state)
    {
        auto *c = new EkDvuHttpFtpDownloader;
        c->record = &thread.record;
        c->rangeStart = start;
        c->position = position;
        c->rangeEnd = end;
        c->state = state;
        thread.record.workers.update([c](QList<EkDvuHttpFtpDownloader *> &list) { list.append(c); });
        return c;
    }

    // Reads the ranges back through connectionViews(), in worker order and without the positions.
    QList<Range> ranges() const
    {
        QList<Range> out;
        for (const EkConnectionView &v : thread.connectionViews())
            out.append({v.rangeStart, v.rangeEnd});
        return out;
    }
};
} // namespace

class TestSegmentMap : public QObject
{
    Q_OBJECT

private slots:
    void splitsOfFreshTask_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QList<Range>>("expected"); // first connection, then the four added ones

        // In MiB: the first added connection halves 0-10 and takes 5-10. The second finds 0-5 and
        // 5-10 equal and splits the earlier, taking 2.5-5. The third splits 5-10 and takes 7.5-10.
        // Now all four hold 2.5, so the fourth splits the earliest again and takes 1.25-2.5.
        QTest::newRow("10 MiB") << 10 * MiB
                                << QList<Range>{{0, MiB + MiB / 4}, {5 * MiB, 15 * MiB / 2}, {5 * MiB / 2, 5 * MiB},
                                                {15 * MiB / 2, 10 * MiB}, {MiB + MiB / 4, 5 * MiB / 2}};
        // After one split both halves hold 1.5 MiB. A remainder has to be over 2 MiB to be split,
        // so the other three connections stay without a range.
        QTest::newRow("3 MiB: one split") << 3 * MiB
                                          << QList<Range>{{0, 3 * MiB / 2}, {3 * MiB / 2, 3 * MiB}, {0, 0}, {0, 0}, {0, 0}};
        QTest::newRow("2 MiB: no split") << 2 * MiB << QList<Range>{{0, 2 * MiB}, {0, 0}, {0, 0}, {0, 0}, {0, 0}};
        // Half of 2097153 is rounded down to 1 MiB, so the odd byte goes to the upper half.
        QTest::newRow("2 MiB + 1: split") << 2 * MiB + 1
                                          << QList<Range>{{0, MiB}, {MiB, 2 * MiB + 1}, {0, 0}, {0, 0}, {0, 0}};
    }

    void splitsOfFreshTask()
    {
        QFETCH(qint64, size);
        QFETCH(QList<Range>, expected);
        Task task;
        task.add(0, 0, size, EkDvuHttpFtpDownloader::Started);
        // The expected lists have five entries, so they rest on extraConnections being four by
        // default. Each connection is added just before its assignment, and each split sees the
        // results of those before it.
        for (int i = 0; i < task.engine.extraConnections; ++i) {
            EkDvuHttpFtpDownloader *c = task.add(0, 0, 0, EkDvuHttpFtpDownloader::Idle);
            task.thread.assignSegment(c);
            // The ranged flag must follow the outcome: 1 for a connection that was given a range,
            // 0 for one left without.
            QCOMPARE(c->ranged.load(), c->rangeEnd > 0 ? 1 : 0);
        }
        QCOMPARE(task.ranges(), expected);
    }

    void finishedConnectionTakesOverOrSplits_data()
    {
        QTest::addColumn<QList<Range>>("positions"); // position and end of the other connections
        QTest::addColumn<QList<int>>("states");
        QTest::addColumn<Range>("taken");
        QTest::addColumn<int>("failuresAfter");

        const int started = EkDvuHttpFtpDownloader::Started;
        const int failed = EkDvuHttpFtpDownloader::Failed;
        // A failed range is taken over whole, before any running one is split, and the first in
        // the list is chosen rather than the largest. Taking it over settles one failure, so the
        // count goes from 2 to 1.
        QTest::newRow("earlier failed range wins over a larger one")
            << QList<Range>{{0, 50 * MiB}, {3 * MiB, 4 * MiB}, {6 * MiB, 8 * MiB}} << QList<int>{started, failed, failed}
            << Range(3 * MiB, 4 * MiB) << 1;
        // The remainders are 4, 6 and 2 MiB. The second is the largest, and its middle is 5 + 6 /
        // 2 = 8, so the finished connection takes 8-11. No failure is settled and the count stays
        // 2.
        QTest::newRow("upper half of the largest remainder")
            << QList<Range>{{0, 4 * MiB}, {5 * MiB, 11 * MiB}, {12 * MiB, 14 * MiB}}
            << QList<int>{started, started, started} << Range(8 * MiB, 11 * MiB)
            << 2;
        // Exactly 2 MiB is not enough for a split, so the finished connection ends up with the
        // empty range.
        QTest::newRow("remainder of 2 MiB is not split")
            << QList<Range>{{0, 2 * MiB}, {3 * MiB, 5 * MiB}} << QList<int>{started, started} << Range(0, 0) << 2;
        QTest::newRow("remainder of 2 MiB + 1 is split")
            << QList<Range>{{0, 2 * MiB + 1}} << QList<int>{started} << Range(MiB, 2 * MiB + 1) << 2;
        QTest::newRow("tie: the earliest wins")
            << QList<Range>{{0, 4 * MiB}, {10 * MiB, 14 * MiB}} << QList<int>{started, started} << Range(2 * MiB, 4 * MiB)
            << 2;
    }

    void finishedConnectionTakesOverOrSplits()
    {
        QFETCH(QList<Range>, positions);
        QFETCH(QList<int>, states);
        QFETCH(Range, taken);
        QFETCH(int, failuresAfter);
        Task task;
        // Set by hand for every row, whether or not it has failed connections, so that an unwanted
        // decrease shows as well.
        task.thread.record.failureCount = 2;
        QList<EkDvuHttpFtpDownloader *> others;
        for (int i = 0; i < positions.size(); ++i)
            others.append(task.add(positions[i].first, positions[i].first, positions[i].second, states[i]));
        // Its own range is fully received and lies beyond the others, so any of its old values
        // left after the assignment would be noticed.
        EkDvuHttpFtpDownloader *done = task.add(20 * MiB, 30 * MiB, 30 * MiB, EkDvuHttpFtpDownloader::RangeDone);
        task.thread.assignSegment(done);
        QCOMPARE(Range(done->rangeStart, done->rangeEnd), taken);
        // The position has to move along with the range. Left at 30 MiB, it would lie past the end
        // of the new one.
        QCOMPARE(done->position.load(), taken.first);
        QCOMPARE(task.thread.record.failureCount.load(), failuresAfter);
        for (int i = 0; i < others.size(); ++i) {
            EkDvuHttpFtpDownloader *c = others[i];
            // Three outcomes are told apart: a failed connection whose range was taken, the one
            // that was split, and the rest, which must be untouched. The split one is found by its
            // end, because the upper half keeps the end of the range it was cut from.
            if (states[i] == EkDvuHttpFtpDownloader::Failed && c->rangeEnd == 0)
                QCOMPARE(c->state.load(), int(EkDvuHttpFtpDownloader::Idle)); // taken over
            else if (taken.first > 0 && positions[i].second == taken.second)
                QCOMPARE(c->rangeEnd.load(), taken.first); // keeps the lower half
            else
                QCOMPARE(c->rangeEnd.load(), positions[i].second);
        }
        if (taken.second == 0)
            QCOMPARE(done->state.load(), int(EkDvuHttpFtpDownloader::Idle));
    }

    void failedConnectionWithoutRangeSettlesItsFailure()
    {
        // A connection that failed before it had a range leaves nothing to take over; its failure
        // is settled and the freed connection splits instead.
        Task task;
        task.thread.record.failureCount = 1;
        EkDvuHttpFtpDownloader *failed = task.add(0, 0, 0, EkDvuHttpFtpDownloader::Failed);
        task.add(0, 0, 8 * MiB, EkDvuHttpFtpDownloader::Started);
        EkDvuHttpFtpDownloader *freed = task.add(0, 0, 0, EkDvuHttpFtpDownloader::RangeDone);
        // A single call has to do both: clear the failure that has no range, and then go on to
        // split the 8 MiB of the running connection.
        task.thread.assignSegment(freed);
        QCOMPARE(failed->state.load(), int(EkDvuHttpFtpDownloader::Idle));
        QCOMPARE(task.thread.record.failureCount.load(), 0);
        QCOMPARE(Range(freed->rangeStart, freed->rangeEnd), Range(4 * MiB, 8 * MiB));
    }

    void finishedBlocks_data()
    {
        QTest::addColumn<qint64>("rangeStart");
        QTest::addColumn<qint64>("position");
        QTest::addColumn<int>("firstBlock");
        QTest::addColumn<int>("lastBlock"); // exclusive

        // blockSize 1000
        QTest::newRow("1.4 blocks starts at block 1") << qint64(1400) << qint64(5000) << 1 << 5;
        QTest::newRow("1.6 blocks starts at block 2") << qint64(1600) << qint64(5000) << 2 << 5;
        // 1.5 goes down to 1 here, whereas qRound() would give 2.
        QTest::newRow("exactly half a block adds nothing") << qint64(1500) << qint64(5000) << 1 << 5;
        // 300000 / 1000 is 300, but the map has 200 entries, and marking beyond them would write
        // outside it.
        QTest::newRow("end is capped at the block count") << qint64(0) << qint64(300000) << 0 << 200;
    }

    void finishedBlocks()
    {
        QFETCH(qint64, rangeStart);
        QFETCH(qint64, position);
        QFETCH(int, firstBlock);
        QFETCH(int, lastBlock);
        Task task;
        EkDvuHttpFtpDownloader *c = task.add(rangeStart, position, position, EkDvuHttpFtpDownloader::RangeDone);
        c->blockMap = QVector<int>(200, 0);
        c->blockSize = 1000;
        task.thread.markFinishedBlocks(c);
        // The whole map is compared, so a block marked outside the expected span fails the test
        // too.
        const QVector<int> map = c->blockMap.get();
        for (int i = 0; i < map.size(); ++i)
            QCOMPARE(map[i], i >= firstBlock && i < lastBlock ? 1 : 0);
    }

    void previewHead()
    {
        Task task;
        task.thread.record.previewWanted = true;
        EkDvuHttpFtpDownloader *c = task.add(0, 1250000, 1250000, EkDvuHttpFtpDownloader::RangeDone);
        c->blockMap = QVector<int>(200, 0);
        c->blockSize = 10000;
        task.thread.markFinishedBlocks(c);
        QVERIFY(!task.thread.record.previewHeadReady); // 125 blocks of 10000 bytes are not more than the head
        // One more block, 126 in all, takes the finished part past the head. Together the two
        // calls pin the limit between 1250000 and 1260000 bytes.
        c->position = 1260000;
        task.thread.markFinishedBlocks(c);
        QVERIFY(task.thread.record.previewHeadReady);
    }

    void refusedRange_data()
    {
        QTest::addColumn<int>("neighbourState");
        QTest::addColumn<qint64>("neighbourEnd");
        QTest::addColumn<bool>("bodyFromStart");
        QTest::addColumn<int>("expected");

        const int started = EkDvuHttpFtpDownloader::Started;
        // The neighbour ends at 4 MiB, just where the refused range begins, and is still running,
        // so it can take the range back and go on to 8 MiB.
        QTest::newRow("back to the running one it was cut from")
            << started << 4 * MiB << false << int(EkDvuDownloadTaskThread::MergedBack);
        // A finished neighbour can no longer be extended, even though it ends in the right place.
        // What happens then depends on whether the reply starts at byte 0.
        QTest::newRow("that one has finished: read the whole reply")
            << int(EkDvuHttpFtpDownloader::RangeDone) << 4 * MiB << true << int(EkDvuDownloadTaskThread::ReadFromStart);
        QTest::newRow("that one has failed, reply not the whole file")
            << int(EkDvuHttpFtpDownloader::Failed) << 4 * MiB << false << int(EkDvuDownloadTaskThread::GiveUp);
        // A neighbour that ends at 3 MiB would leave a hole before 4 MiB, so it is not extended.
        QTest::newRow("no neighbour ending here") << started << 3 * MiB << true << int(EkDvuDownloadTaskThread::ReadFromStart);
    }

    void refusedRange()
    {
        QFETCH(int, neighbourState);
        QFETCH(qint64, neighbourEnd);
        QFETCH(bool, bodyFromStart);
        QFETCH(int, expected);
        Task task;
        EkDvuHttpFtpDownloader *neighbour = task.add(0, MiB, neighbourEnd, neighbourState);
        EkDvuHttpFtpDownloader *refused = task.add(4 * MiB, 4 * MiB, 8 * MiB, EkDvuHttpFtpDownloader::Started);
        // Sets this connection's source apart from that of the others, which keep the default.
        refused->source = 1;
        QCOMPARE(int(task.thread.rangeRefused(refused, bodyFromStart)), expected);
        if (expected == EkDvuDownloadTaskThread::MergedBack) {
            QCOMPARE(neighbour->rangeEnd.load(), 8 * MiB);
            QCOMPARE(refused->state.load(), int(EkDvuHttpFtpDownloader::Idle));
            QCOMPARE(refused->rangeEnd.load(), 0);
        } else {
            // Without a merge both ranges stay as they were: the refused connection still holds
            // 4-8 MiB.
            QCOMPARE(neighbour->rangeEnd.load(), neighbourEnd);
            QCOMPARE(Range(refused->position, refused->rangeEnd), Range(4 * MiB, 8 * MiB));
        }
        // That source gets no further ranges in this run; others still do.
        EkDvuHttpFtpDownloader *sameSource = task.add(0, 0, 0, EkDvuHttpFtpDownloader::RangeDone);
        sameSource->source = 1;
        // Offers 10 MiB to split, so a connection that gets nothing is held back by its source and
        // not by a lack of work. The other source then gets a range from the same offer.
        task.add(10 * MiB, 10 * MiB, 20 * MiB, EkDvuHttpFtpDownloader::Started);
        task.thread.assignSegment(sameSource);
        QCOMPARE(sameSource->rangeEnd.load(), 0);
        EkDvuHttpFtpDownloader *otherSource = task.add(0, 0, 0, EkDvuHttpFtpDownloader::RangeDone);
        task.thread.assignSegment(otherSource);
        QVERIFY(otherSource->rangeEnd > 0);
    }

    void paneMarks()
    {
        Task task;
        EkDvuHttpFtpDownloader *c = task.add(0, 500, 1000, EkDvuHttpFtpDownloader::Started);
        c->bytesThisRun = 500;
        QCOMPARE(task.thread.connectionViews().value(0).paneLastBytes, 0);
        // Marking stores the connection's byte count together with the given time. The position
        // must not change.
        task.thread.markPaneShown(1700000000);
        const EkConnectionView view = task.thread.connectionViews().value(0);
        QCOMPARE(view.paneLastBytes, 500);
        QCOMPARE(view.paneLastTime, 1700000000);
        QCOMPARE(view.position, 500);
    }

    void endOfRun_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<qint64>("completed");
        QTest::addColumn<qint64>("floorBefore");
        QTest::addColumn<qint64>("floorAfter");

        // 30 of 90 bytes would be 33 percent as well, but for so small a size the floor stays 0.
        QTest::newRow("size below 100") << qint64(90) << qint64(30) << qint64(0) << qint64(0);
        // 300 * 100 / 900 is 33, with the fraction dropped.
        QTest::newRow("300 of 900") << qint64(900) << qint64(300) << qint64(0) << qint64(33);
        // A complete run clears the floor, even one of 40 left by an earlier run.
        QTest::newRow("complete") << qint64(900) << qint64(900) << qint64(40) << qint64(0);
        // This run reached only 10 percent, and the floor does not go down from 50.
        QTest::newRow("a shorter run keeps the earlier floor") << qint64(900) << qint64(90) << qint64(50) << qint64(50);
        QTest::newRow("size not learned keeps the floor") << qint64(0) << qint64(0) << qint64(50) << qint64(50);
    }

    void endOfRun()
    {
        QFETCH(qint64, size);
        QFETCH(qint64, completed);
        QFETCH(qint64, floorBefore);
        QFETCH(qint64, floorAfter);
        Task task;
        EkDownloadTaskDoc &r = task.thread.record;
        // Everything that the end of a run resets starts out set here, apart from the sizes in the
        // row without them, so a reset that is left out shows up below.
        r.size = size;
        r.completedSize = completed;
        r.lastCompletedSize = completed;
        r.percentFloor = floorBefore;
        r.failureCount = 2;
        r.activeConnections = 3;
        r.stallCount = 4;
        r.fileLaidOut = true;
        r.sizeStored = true;
        // The QPointer turns null when the connection is deleted, which shows that finishRun()
        // destroys the connections and does not just empty the list.
        QPointer<EkDvuHttpFtpDownloader> c = task.add(0, 10, 100, EkDvuHttpFtpDownloader::Started);
        task.thread.finishRun();
        // The floor is what outlives the run. It is worked out from the size and the completed
        // size, so this has to happen before both are set to 0.
        QCOMPARE(r.percentFloor.load(), floorAfter);
        QVERIFY(c.isNull());
        QVERIFY(task.thread.connectionViews().isEmpty());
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

DORVU_TEST_GUILESS_MAIN(TestSegmentMap)
#include "tst_segmentmap.moc"
