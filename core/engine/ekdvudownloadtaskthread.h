#pragma once

#include "core/base/ekatomic.h"
#include "core/engine/bt/ekbthandleslot.h"
#include "core/engine/tasks/ekdownloadtaskdoc.h"

#include <memory>

#include <QList>
#include <QSet>
#include <QString>
#include <QThread>
#include <QVector>

class EkCurlMulti;
class EkDvuHttpFtpDownloader;
class EkDvuManager;
namespace EkUtilities::DorvuDocs {
struct EkInitDoc;
}

// What the detail pane shows of one connection, taken at one moment.
struct EkConnectionView
{
    QString url;
    int state = 0;
    qint64 rangeStart = 0;
    qint64 position = 0;
    qint64 rangeEnd = 0;
    qint64 bytesThisRun = 0;
    qint64 paneLastBytes = 0; // bytesThisRun when the pane last showed the connection
    qint64 paneLastTime = 0;  // that moment, seconds since 1970
    QVector<int> blockMap;
};

// The thread that runs one task: it owns the live copy of the task record, its downloaders live
// in it, and its event loop runs until the supervisor (or the manager, when another task takes the
// save path) quits it. The same object may be started again after a run has ended; every run of
// an HTTP/FTP task starts from byte 0.
//
// An HTTP/FTP task is downloaded over several connections, each on its own byte range of the one
// file: the first learns the size and lays the file out, further ones split the largest remainder,
// and a connection that finishes takes over a failed range or splits again. Only the task thread
// changes the ranges, so two connections never split one range at once.
class EkDvuDownloadTaskThread : public QThread
{
    Q_OBJECT
public:
    explicit EkDvuDownloadTaskThread(QObject *parent = nullptr);
    ~EkDvuDownloadTaskThread() override;

    EkDownloadTaskDoc record;
    EkUtilities::DorvuDocs::EkInitDoc *initDoc = nullptr;
    EkDvuManager *manager = nullptr;
    EkAtomic<bool> deleteFiles = false; // set by the supervisor when the task is removed with its files
    EkBtHandleSlot btHandle;            // the BitTorrent task's torrent, for the supervisor and the window

    // Ends the event loop and waits until run() has returned. Not from the thread itself.
    void stopRun();

    // Task thread only.
    void createWorkers();
    void addConnections(const QString &url);
    int pickSegment();
    void assignSegment(EkDvuHttpFtpDownloader *connection);
    void markFinishedBlocks(EkDvuHttpFtpDownloader *connection);
    void finishRun();

    // Any thread: every connection of the running task, each read at one moment.
    QList<EkConnectionView> connectionViews() const;
    // Any thread (the detail pane): every connection's paneLastBytes becomes its bytesThisRun and
    // its paneLastTime the given moment.
    void markPaneShown(qint64 secondsSinceEpoch);

    // For the connections (task thread).
    EkCurlMulti *curlMulti() const { return m_multi; }
    // The run began after a failure (`failureCount` -1): the task stays on its first connection.
    bool singleConnectionRun() const { return m_singleConnectionRun; }
    // The first connection learned the size and laid out the file: more connections, or none.
    void firstConnectionLaidOut(EkDvuHttpFtpDownloader *connection);

    enum RangeFallback {
        MergedBack,    // the range went back to the connection it was split from, still running
        ReadFromStart, // the reply carries the whole file: drop the bytes before the range
        GiveUp         // fail the connection; its range waits to be taken over
    };
    // The connection's server answered a range request with something else than that range.
    // Its source gets no further ranges in this run.
    RangeFallback rangeRefused(EkDvuHttpFtpDownloader *connection, bool bodyFromStart);
    // The connection's source reports another size than the task's: a mirror of another file is
    // left alone; the task's own URL means the file changed, and the task fails.
    void sizeMismatch(EkDvuHttpFtpDownloader *connection, qint64 reportedSize);
    bool sizeChanged() const { return m_sizeChanged; }

protected:
    void run() override;

private:
    void appendWorker(EkDvuHttpFtpDownloader *connection);
    QList<EkDvuHttpFtpDownloader *> workerList() const;

    EkCurlMulti *m_multi = nullptr;
    bool m_singleConnectionRun = false;
    EkAtomic<bool> m_sizeChanged = false;
    QSet<int> m_rangelessSources;
};

// How the registry and its readers hold a task thread: the object lives while anyone still holds
// it, and is stopped (stopRun) before it is deleted.
using EkTaskThreadPtr = std::shared_ptr<EkDvuDownloadTaskThread>;
EkTaskThreadPtr makeTaskThreadPtr(EkDvuDownloadTaskThread *thread);
