#include "tests/support/dorvutest.h"

#include "core/engine/httpftp/ekfilewriter.h"
#include "tests/support/testsandbox.h"
#include "tests/support/testutil.h"

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <QTest>

namespace {

// Hands `data` to the queue as a connection does: pieces of `piece` bytes gathered into buffers,
// each full buffer written where its first byte belongs. False once the queue refused one.
bool feed(EkFileWriter::Queue &queue, int fd, qint64 at, const QByteArray &data, qsizetype piece)
{
    qint64 bufferAt = at;
    for (qsizetype done = 0; done < data.size();) {
        const qsizetype length = qMin(piece, data.size() - done);
        for (qsizetype taken = 0; taken < length;) {
            if (queue.filled() == 0)
                bufferAt = at + done + taken;
            taken += queue.append(data.constData() + done + taken, length - taken);
            if (queue.full() && !queue.submit(fd, bufferAt))
                return false;
        }
        done += length;
    }
    return queue.submit(fd, bufferAt);
}

} // namespace

class TestFileWriter : public QObject
{
    Q_OBJECT

private slots:
    void writesLandInOrder_data()
    {
        QTest::addColumn<qint64>("start");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<qint64>("piece");
        const qint64 buffer = EkFileWriter::kBufferSize;
        QTest::newRow("less than a buffer") << qint64(0) << buffer / 3 << qint64(16384);
        QTest::newRow("whole buffers") << qint64(4096) << 3 * buffer << qint64(16384);
        // Pieces that straddle the buffers' ends, and more buffers than may wait at once.
        QTest::newRow("pieces across buffer ends") << qint64(777) << (EkFileWriter::kMaxQueued + 3) * buffer + 12345 << qint64(10000);
    }

    void writesLandInOrder()
    {
        QFETCH(qint64, start);
        QFETCH(qint64, size);
        QFETCH(qint64, piece);
        const QString path = TestSandbox::instance()->makeDir(QStringLiteral("order")) + QStringLiteral("/f.bin");
        const QByteArray data = TestUtil::generatedBytes(7, 0, size);
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_TRUNC, 0644);
        QVERIFY(fd >= 0);
        QVERIFY(::ftruncate(fd, start + size) == 0);
        {
            EkFileWriter::Queue queue(&fd);
            const qint64 before = EkFileWriter::writtenBytes();
            QVERIFY(feed(queue, fd, start, data, piece));
            QVERIFY(queue.drain());
            QCOMPARE(queue.error(), 0);
            QCOMPARE(EkFileWriter::writtenBytes() - before, size);
            // Once drained, the queue's counts say all of it is in, up to its end.
            QCOMPARE(queue.doneBytes(), size);
            QCOMPARE(queue.doneEnd(), start + size);
        }
        ::close(fd);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.size(), start + size);
        QVERIFY(file.seek(start));
        QVERIFY(file.readAll() == data);
    }

    void failedWriteDropsTheRest()
    {
        // A file the writer may not write to fails the first write; what follows is not written,
        // and the queue keeps where the first failure began.
        const QString path = TestSandbox::instance()->makeDir(QStringLiteral("fail")) + QStringLiteral("/f.bin");
        QVERIFY(TestUtil::writeGeneratedFile(path, 3, 4 * EkFileWriter::kBufferSize));
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
        QVERIFY(fd >= 0);
        EkFileWriter::Queue queue(&fd);
        const QByteArray data = TestUtil::generatedBytes(9, 0, 3 * EkFileWriter::kBufferSize);
        feed(queue, fd, 1000, data, 16384);
        QVERIFY(!queue.drain());
        QCOMPARE(queue.error(), EBADF);
        QCOMPARE(queue.failedAt(), qint64(1000));
        QCOMPARE(queue.doneBytes(), qint64(0));
        // Once failed, nothing more is taken.
        queue.append(data.constData(), 100);
        QVERIFY(!queue.submit(fd, 5000));
        QVERIFY(!queue.drain());
        QCOMPARE(queue.failedAt(), qint64(1000));
        ::close(fd);
        QVERIFY(TestUtil::fileMatchesGenerated(path, 3, 4 * EkFileWriter::kBufferSize));
    }
};

DORVU_TEST_GUILESS_MAIN(TestFileWriter)
#include "tst_filewriter.moc"
