#include "core/engine/ekdvudownloadtaskthread.h"

#include "core/engine/bt/ekbthandleslot.h"
#include "core/engine/bt/ekdvubt.h"
#include "core/engine/ekthreadstack.h"
#include "core/engine/httpftp/ekcurldispatcher.h"
#include "core/engine/httpftp/ekcurlmulti.h"
#include "core/engine/httpftp/ekdvuftp.h"
#include "core/engine/httpftp/ekdvuhttp.h"
#include "core/engine/httpftp/ekdvuhttpftpdownloader.h"
#include "core/engine/tasks/ekdownloadenginedoc.h"
#include "core/engine/tasks/ektaskstate.h"
#include "core/engine/tasks/ektasktype.h"
#include "platform/ekcrashhook.h"

#include <QDateTime>
#include <QFile>
#include <QMetaObject>
#include <QMutexLocker>
#include <QScopeGuard>
#include <QUrl>

EkDvuDownloadTaskThread::EkDvuDownloadTaskThread(QObject *parent)
    : QThread(parent)
    , btHandle(std::make_unique<EkBtHandleSlot>())
    , m_segments(EkDownloadEngineDoc::kMinSplitSize)
{
}

EkDvuDownloadTaskThread::~EkDvuDownloadTaskThread()
{
    // Connections of a thread object that never ran (or was handed some by hand).
    const auto left = record.workers.update([](QList<EkDvuHttpFtpDownloader *> &list) { return std::exchange(list, {}); });
    qDeleteAll(left);
}

void EkDvuDownloadTaskThread::startRun()
{
    // The thread drops its event loop when a run ends; each run gets its own.
    if (record.taskKind != EkTaskType::KindBitTorrent && !eventDispatcher())
        setEventDispatcher(new EkCurlDispatcher);
    start(QThread::InheritPriority);
}

void EkDvuDownloadTaskThread::stopRun()
{
    Q_ASSERT(QThread::currentThread() != this);
    requestInterruption();
    quit();
    wait();
    // Qt hands the run's end over inside its library; reading the count makes that visible to
    // the thread checker too, so that what the run wrote is seen as written before.
    (void)m_runsEnded.load();
}

void EkDvuDownloadTaskThread::run()
{
    EkCrashHook::prepareThread();
    const auto ended = qScopeGuard([this] { ++m_runsEnded; });
    if (record.taskKind == EkTaskType::KindBitTorrent) {
        // The session does the transfers; the downloader only hands the torrent over and, for a
        // link, waits for its metadata on this thread's event loop.
        record.startTime = QDateTime::currentDateTime();
        auto *downloader = new EkDvuBt;
        downloader->record = &record;
        record.btDownloader = downloader;
        downloader->start();
        // Loaded torrents wait far longer than they work: what handing the torrent over touched
        // is not kept by each of them.
        EkThreadStack::releaseUnused();
        if (!isInterruptionRequested())
            exec();
        downloader->stop();
        record.btDownloader = nullptr;
        delete downloader;
        return;
    }
    {
        QMutexLocker lock(&m_multiMutex);
        m_multi = new EkCurlMulti;
    }
    m_singleConnectionRun = record.failureCount == -1;
    // Why the last run failed is not why this one may.
    record.failureText = QString();
    m_segments.clear();
    m_segments.setMinSplitSize(EkDownloadEngineDoc::orDefaults(record.engine).minSplitSize);

    EkDvuHttpFtpDownloader *first = nullptr;
    if (record.taskKind == EkTaskType::KindHttp)
        first = new EkDvuHttp;
    else if (record.taskKind == EkTaskType::KindFtp)
        first = new EkDvuFtp;
    if (first) {
        // The whole file from byte 0, until it learns the size.
        first->url = record.url;
        appendConnection(first, 0);
        first->start();
        // A first connection that could not even begin (no usable address, no transfer) has
        // failed: the run counts as started, so that the supervisor fails it with the
        // connection's reason and retries it as any failed run.
        if (first->segment().state == EkSegmentMap::Failed)
            record.setRunStateUnless(EkTaskState::Downloading,
                                     {EkTaskState::Paused, EkTaskState::Removing, EkTaskState::RemovingWithFiles});
    }
    record.startTime = QDateTime::currentDateTime();

    if (!isInterruptionRequested())
        exec();
    finishRun();
    QMutexLocker lock(&m_multiMutex);
    delete m_multi;
    m_multi = nullptr;
}

void EkDvuDownloadTaskThread::setTransfersPaused(bool paused)
{
    QMutexLocker lock(&m_multiMutex);
    if (m_multi)
        QMetaObject::invokeMethod(m_multi, [this, paused] { applyPause(paused); }, Qt::QueuedConnection);
}

void EkDvuDownloadTaskThread::applyPause(bool paused)
{
    // The state may have changed again since the call was queued: the last word counts.
    paused = record.runState == EkTaskState::Paused;
    const QList<EkDvuHttpFtpDownloader *> list = connectionList();
    for (EkDvuHttpFtpDownloader *connection : list) {
        if (connection->setPaused(paused) || paused)
            continue;
        // Idle while the task was paused: ask for the ranges that wait.
        const int state = connection->segment().state;
        if (state == EkSegmentMap::Idle || state == EkSegmentMap::RangeDone)
            connection->takeNextRange();
    }
}

void EkDvuDownloadTaskThread::appendConnection(EkDvuHttpFtpDownloader *connection, int source)
{
    // The connection's index in the list is its segment's index in the map.
    connection->record = &record;
    connection->attach(this, &m_segments, m_segments.add(source));
    record.workers.update([connection](QList<EkDvuHttpFtpDownloader *> &list) {
        Q_ASSERT(list.size() == connection->segmentIndex());
        list.append(connection);
    });
}

QList<EkDvuHttpFtpDownloader *> EkDvuDownloadTaskThread::connectionList() const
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
        appendConnection(connection, i + 1);
        connection->segment().ranged = 1;
        assignSegment(connection);
    }
}

void EkDvuDownloadTaskThread::addConnections(const QString &url)
{
    const int count = EkDownloadEngineDoc::orDefaults(record.engine).extraConnections;
    for (int i = 0; i < count; ++i) {
        auto *connection = new EkDvuHttp;
        connection->url = url;
        appendConnection(connection, 0);
        connection->segment().ranged = 1;
        assignSegment(connection);
    }
}

int EkDvuDownloadTaskThread::pickSegment()
{
    return m_segments.pickSegment();
}

void EkDvuDownloadTaskThread::assignSegment(EkDvuHttpFtpDownloader *connection)
{
    connection->takeNextRange();
}

void EkDvuDownloadTaskThread::markFinishedBlocks(EkDvuHttpFtpDownloader *connection)
{
    connection->markFinishedBlocks();
}

void EkDvuDownloadTaskThread::sizeMismatch(EkDvuHttpFtpDownloader *connection, qint64 reportedSize)
{
    Q_UNUSED(reportedSize);
    QList<int> stopped;
    if (m_segments.sizeMismatch(connection->segmentIndex(), &stopped) == EkSegmentMap::OtherFile)
        return;
    // The task fails on the supervisor's next poll; until then nothing writes any more.
    const int sources = qMax(1, record.sourceCount.load());
    if (record.failureCount < sources)
        record.failureCount = sources;
    const QList<EkDvuHttpFtpDownloader *> list = connectionList();
    for (int index : stopped)
        list.at(index)->abortTransfer();
}

QList<EkConnectionView> EkDvuDownloadTaskThread::connectionViews() const
{
    return record.workers.read([](const QList<EkDvuHttpFtpDownloader *> &list) {
        QList<EkConnectionView> views;
        views.reserve(list.size());
        for (const EkDvuHttpFtpDownloader *c : list) {
            const EkSegmentMap::Segment &s = c->segment();
            EkConnectionView view;
            // Views are shown: a login carried in the address stays out of them.
            view.url = QUrl(c->url.get()).adjusted(QUrl::RemoveUserInfo).toString();
            view.state = s.state;
            view.started = c->blockMapReady;
            view.rangeStart = s.rangeStart;
            view.rangeEnd = s.rangeEnd;
            // The three are changed one by one: show a position inside the range it belongs to.
            view.position = qBound(qMin(view.rangeStart, view.rangeEnd), s.position.load(), view.rangeEnd);
            if (view.state == EkSegmentMap::Streaming)
                view.position = s.position;
            view.bytesThisRun = c->bytesThisRun;
            view.paneLastBytes = c->paneLastBytes;
            view.paneLastTime = c->paneLastTime;
            view.blockMap = c->blockMap.get();
            views.append(view);
        }
        return views;
    });
}

void EkDvuDownloadTaskThread::markPaneShown(qint64 msecsSinceEpoch)
{
    record.workers.read([msecsSinceEpoch](const QList<EkDvuHttpFtpDownloader *> &list) {
        for (EkDvuHttpFtpDownloader *c : list) {
            if (!EkConnectionView::rateWindowPassed(c->paneLastTime, msecsSinceEpoch))
                continue;
            c->paneLastBytes = c->bytesThisRun.load();
            c->paneLastTime = msecsSinceEpoch;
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
    m_segments.clear();

    record.percentFloor = EkDownloadTaskDoc::percentFloorAfter(record.size, record.completedSize, record.percentFloor);
    record.clearRunProgress();
    record.sizeStored = false;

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
