#include "core/engine/ekdvudownloadtaskthread.h"

#include "core/engine/httpftp/ekcurlmulti.h"
#include "core/engine/tasks/ekdownloadenginedoc.h"
#include "core/engine/httpftp/ekdvuftp.h"
#include "core/engine/httpftp/ekdvuhttp.h"
#include "core/engine/bt/ekdvubt.h"
#include "core/engine/httpftp/ekdvuhttpftpdownloader.h"
#include "core/engine/tasks/ektasktype.h"

#include <QDateTime>
#include <QFile>

EkDvuDownloadTaskThread::EkDvuDownloadTaskThread(QObject *parent)
    : QThread(parent)
{
}

EkDvuDownloadTaskThread::~EkDvuDownloadTaskThread()
{
    // Connections of a thread object that never ran (or was handed some by hand).
    const auto left = record.workers.update([](QList<EkDvuHttpFtpDownloader *> &list) { return std::exchange(list, {}); });
    qDeleteAll(left);
}

void EkDvuDownloadTaskThread::stopRun()
{
    Q_ASSERT(QThread::currentThread() != this);
    requestInterruption();
    quit();
    wait();
}

void EkDvuDownloadTaskThread::run()
{
    if (record.taskKind == EkTaskType::KindBitTorrent) {
        // The session does the transfers; the worker only hands the torrent over and, for a
        // link, waits for its metadata on this thread's event loop.
        record.startTime = QDateTime::currentDateTime();
        auto *worker = new EkDvuBt;
        worker->record = &record;
        record.btDownloader = worker;
        worker->start();
        if (!isInterruptionRequested())
            exec();
        worker->stop();
        record.btDownloader = nullptr;
        delete worker;
        return;
    }
    m_multi = new EkCurlMulti;
    m_singleConnectionRun = record.failureCount == -1;
    m_sizeChanged = false;
    m_rangelessSources.clear();

    EkDvuHttpFtpDownloader *first = nullptr;
    if (record.taskKind == EkTaskType::KindHttp)
        first = new EkDvuHttp;
    else if (record.taskKind == EkTaskType::KindFtp)
        first = new EkDvuFtp;
    if (first) {
        first->url = record.url;
        first->taskKind = record.taskKind;
        first->record = &record;
        first->source = 0;
        appendWorker(first);
        first->start();
    }
    record.startTime = QDateTime::currentDateTime();

    if (!isInterruptionRequested())
        exec();
    finishRun();
    delete m_multi;
    m_multi = nullptr;
}

void EkDvuDownloadTaskThread::appendWorker(EkDvuHttpFtpDownloader *connection)
{
    record.workers.update([connection](QList<EkDvuHttpFtpDownloader *> &list) { list.append(connection); });
}

QList<EkDvuHttpFtpDownloader *> EkDvuDownloadTaskThread::workerList() const
{
    // Only the task thread changes the list, so its own copy stays valid while it works with it.
    return record.workers.get();
}

void EkDvuDownloadTaskThread::firstConnectionLaidOut(EkDvuHttpFtpDownloader *connection)
{
    if (m_singleConnectionRun || record.failureCount != 0) {
        record.failureCount = 0;
        return;
    }
    if (connection->taskKind == EkTaskType::KindHttp && record.mirrorUrls.isEmpty())
        addConnections(connection->url.get());
    else
        createWorkers();
}

void EkDvuDownloadTaskThread::createWorkers()
{
    for (int i = 0; i < record.mirrorUrls.size(); ++i) {
        const QString &mirror = record.mirrorUrls.at(i);
        EkDvuHttpFtpDownloader *connection = nullptr;
        if (mirror.startsWith(QLatin1String("http://")) || mirror.startsWith(QLatin1String("https://")))
            connection = new EkDvuHttp;
        else if (mirror.startsWith(QLatin1String("ftp://")))
            connection = new EkDvuFtp;
        if (!connection)
            continue;
        connection->url = mirror;
        connection->ranged = 1;
        connection->state = 0;
        connection->record = &record;
        connection->source = i + 1;
        appendWorker(connection);
        assignSegment(connection);
    }
}

void EkDvuDownloadTaskThread::addConnections(const QString &url)
{
    const int count = record.engine ? record.engine->extraConnections.load() : 0;
    for (int i = 0; i < count; ++i) {
        auto *connection = new EkDvuHttp;
        connection->url = url;
        connection->ranged = 1;
        connection->state = 0;
        connection->record = &record;
        connection->source = 0;
        appendWorker(connection);
        assignSegment(connection);
    }
}

int EkDvuDownloadTaskThread::pickSegment()
{
    const QList<EkDvuHttpFtpDownloader *> list = workerList();
    int best = -1;
    qint64 bestRemainder = 0;
    for (int i = 0; i < list.size(); ++i) {
        const EkDvuHttpFtpDownloader *c = list.at(i);
        if (c->state == EkDvuHttpFtpDownloader::Failed)
            return i;
        const qint64 remainder = c->rangeEnd - c->position;
        if (remainder > bestRemainder) {
            best = i;
            bestRemainder = remainder;
        }
    }
    const qint64 minSplit = record.engine ? record.engine->minSplitSize.load() : 2097152;
    return bestRemainder > minSplit ? best : -1;
}

void EkDvuDownloadTaskThread::assignSegment(EkDvuHttpFtpDownloader *connection)
{
    connection->rangeStart = 0;
    connection->position = 0;
    connection->rangeEnd = 0;
    connection->state = EkDvuHttpFtpDownloader::Idle;
    if (m_sizeChanged || m_rangelessSources.contains(connection->source))
        return;
    const QList<EkDvuHttpFtpDownloader *> list = workerList();
    for (;;) {
        const int index = pickSegment();
        if (index < 0)
            return;
        EkDvuHttpFtpDownloader *from = list.at(index);
        qint64 start = 0;
        qint64 end = 0;
        if (from->state == EkDvuHttpFtpDownloader::Failed) {
            start = from->position;
            end = from->rangeEnd;
            from->rangeStart = 0;
            from->position = 0;
            from->rangeEnd = 0;
            from->state = EkDvuHttpFtpDownloader::Idle;
            int failures = record.failureCount;
            while (failures > 0 && !record.failureCount.compareExchange(failures, failures - 1)) {
            }
            if (end <= start)
                continue; // it failed before it had a range: the failure is settled, look again
        } else {
            const qint64 middle = from->position + (from->rangeEnd - from->position) / 2;
            start = middle;
            end = from->rangeEnd;
            from->rangeEnd = middle;
        }
        connection->rangeStart = start;
        connection->position = start;
        connection->rangeEnd = end;
        connection->ranged = 1;
        connection->start();
        return;
    }
}

void EkDvuDownloadTaskThread::markFinishedBlocks(EkDvuHttpFtpDownloader *connection)
{
    const qint64 blockSize = connection->blockSize;
    if (blockSize <= 0)
        return;
    const int blockCount = record.engine ? record.engine->blockCount.load() : 200;
    const qint64 start = connection->rangeStart;
    qint64 first = start / blockSize;
    if (start % blockSize > blockSize / 2)
        ++first;
    const qint64 last = qMin<qint64>(connection->position / blockSize, blockCount);
    connection->blockMap.update([first, last](QVector<int> &map) {
        for (qint64 i = qMax<qint64>(first, 0); i < last && i < map.size(); ++i)
            map[i] = 1;
    });
    const qint64 headBytes = record.engine ? record.engine->previewHeadBytes.load() : 1258291;
    if (record.previewWanted && !record.previewHeadReady && first == 0 && blockSize * last > headBytes)
        record.previewHeadReady = true;
}

EkDvuDownloadTaskThread::RangeFallback EkDvuDownloadTaskThread::rangeRefused(EkDvuHttpFtpDownloader *connection,
                                                                             bool bodyFromStart)
{
    m_rangelessSources.insert(connection->source);
    if (!m_sizeChanged) {
        // Ranges are only ever cut off the end of a running one: give this one back to it.
        const QList<EkDvuHttpFtpDownloader *> list = workerList();
        for (EkDvuHttpFtpDownloader *other : list) {
            if (other == connection || other->state != EkDvuHttpFtpDownloader::Started || other->isStopping()
                || other->rangeEnd != connection->position)
                continue;
            if (other->responseEnd() >= 0 && other->responseEnd() < connection->rangeEnd)
                continue;
            other->rangeEnd = connection->rangeEnd.load();
            connection->rangeStart = 0;
            connection->position = 0;
            connection->rangeEnd = 0;
            connection->state = EkDvuHttpFtpDownloader::Idle;
            return MergedBack;
        }
    }
    return bodyFromStart && !m_sizeChanged ? ReadFromStart : GiveUp;
}

void EkDvuDownloadTaskThread::sizeMismatch(EkDvuHttpFtpDownloader *connection, qint64 reportedSize)
{
    Q_UNUSED(reportedSize);
    if (connection->source != 0) {
        // A mirror of another file: it takes no ranges of this one.
        m_rangelessSources.insert(connection->source);
        return;
    }
    // The file changed on the server while it was being downloaded: the bytes written so far may
    // be of the old one. The task fails on the supervisor's next poll; nothing writes any more.
    m_sizeChanged = true;
    const int sources = qMax(1, record.sourceCount.load());
    if (record.failureCount < sources)
        record.failureCount = sources;
    const QList<EkDvuHttpFtpDownloader *> list = workerList();
    for (EkDvuHttpFtpDownloader *other : list) {
        if (other == connection)
            continue;
        if (other->state == EkDvuHttpFtpDownloader::Started || other->state == EkDvuHttpFtpDownloader::Streaming) {
            other->abortTransfer();
            other->state = EkDvuHttpFtpDownloader::Failed;
        }
    }
}

QList<EkConnectionView> EkDvuDownloadTaskThread::connectionViews() const
{
    return record.workers.read([](const QList<EkDvuHttpFtpDownloader *> &list) {
        QList<EkConnectionView> views;
        views.reserve(list.size());
        for (const EkDvuHttpFtpDownloader *c : list) {
            EkConnectionView view;
            view.url = c->url.get();
            view.state = c->state;
            view.rangeStart = c->rangeStart;
            view.rangeEnd = c->rangeEnd;
            // The three are changed one by one: show a position inside the range it belongs to.
            view.position = qBound(qMin(view.rangeStart, view.rangeEnd), c->position.load(), view.rangeEnd);
            if (c->state == EkDvuHttpFtpDownloader::Streaming)
                view.position = c->position;
            view.bytesThisRun = c->bytesThisRun;
            view.paneLastBytes = c->paneLastBytes;
            view.paneLastTime = c->paneLastTime;
            view.blockMap = c->blockMap.get();
            views.append(view);
        }
        return views;
    });
}

void EkDvuDownloadTaskThread::markPaneShown(qint64 secondsSinceEpoch)
{
    record.workers.read([secondsSinceEpoch](const QList<EkDvuHttpFtpDownloader *> &list) {
        for (EkDvuHttpFtpDownloader *c : list) {
            c->paneLastBytes = c->bytesThisRun.load();
            c->paneLastTime = secondsSinceEpoch;
        }
    });
}

void EkDvuDownloadTaskThread::finishRun()
{
    // Out of the list first, under its lock: readers in other threads never see a deleted one.
    const auto connections = record.workers.update([](QList<EkDvuHttpFtpDownloader *> &list) {
        return std::exchange(list, {});
    });
    for (EkDvuHttpFtpDownloader *connection : connections) {
        connection->stop();
        delete connection;
    }

    const qint64 size = record.size;
    const qint64 completed = record.completedSize;
    if (size >= 100 && completed >= size) {
        record.percentFloor = 0;
    } else if (size >= 100) {
        // A shorter run than an earlier one must not pull the shown progress back.
        record.percentFloor = qMax<qint64>(record.percentFloor, completed * 100 / size);
    }
    record.size = 0;
    record.completedSize = 0;
    record.lastCompletedSize = 0;
    record.sizeStored = false;
    record.activeConnections = 0;
    record.stallCount = 0;
    record.failureCount = 0;
    record.fileLaidOut = false;

    if (deleteFiles)
        QFile::remove(record.savePath);
}

EkTaskThreadPtr makeTaskThreadPtr(EkDvuDownloadTaskThread *thread)
{
    return EkTaskThreadPtr(thread, [](EkDvuDownloadTaskThread *t) {
        if (QThread::currentThread() == t) {
            // The last holder let go inside the run itself: it cannot wait for its own end, so the
            // object goes once the run has returned.
            t->quit();
            QObject::connect(t, &QThread::finished, t, &QObject::deleteLater);
            return;
        }
        t->stopRun();
        delete t;
    });
}
