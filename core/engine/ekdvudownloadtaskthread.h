#pragma once

#include "core/base/ekatomic.h"
#include "core/engine/httpftp/ekconnectionowner.h"
#include "core/engine/httpftp/ekconnectionview.h"
#include "core/engine/httpftp/eksegmentmap.h"
#include "core/engine/tasks/ekdownloadtaskdoc.h"

#include <memory>

#include <QList>
#include <QMutex>
#include <QString>
#include <QThread>
#include <QVector>

class EkBtHandleSlot;
class EkCurlMulti;
class EkDvuHttpFtpDownloader;
class EkDvuManager;
namespace EkUtilities::DorvuDocs {
struct EkInitDoc;
}

// The thread that runs one task: it owns the live copy of the task record, its downloaders live
// in it, and its event loop runs until the supervisor (or the manager, when another task takes the
// save path) quits it. The same object may be started again after a run has ended; every run of
// an HTTP/FTP task starts from byte 0.
//
// An HTTP/FTP task is downloaded over several connections, each on its own byte range of the one
// file: the first learns the size and lays the file out, and the thread then adds further
// connections, which ask the task's segment map for their ranges. The map and the connections
// live in the task thread, so two connections never split one range at once.
class EkDvuDownloadTaskThread : public QThread, private EkConnectionOwner
{
    Q_OBJECT
public:
    explicit EkDvuDownloadTaskThread(QObject *parent = nullptr);
    ~EkDvuDownloadTaskThread() override;

    EkDownloadTaskDoc record;
    EkUtilities::DorvuDocs::EkInitDoc *initDoc = nullptr;
    EkDvuManager *manager = nullptr;
    EkAtomic<bool> deleteFiles = false; // set by the supervisor when the task is removed with its files
    // The BitTorrent task's torrent, for the supervisor and the window (through EkBtTorrentView);
    // apart, so that the window sees no libtorrent type through this header.
    const std::unique_ptr<EkBtHandleSlot> btHandle;

    // Starts a run (instead of QThread::start): an HTTP/FTP run's event loop waits in curl.
    void startRun();
    // Ends the event loop and waits until run() has returned. Not from the thread itself.
    void stopRun();
    // Any thread, after the record's runState became Paused or Downloading: the task thread holds
    // every transfer of the run where it stands, or lets them go on and hands the ranges that
    // wait to its idle connections. Nothing of the run is lost.
    void setTransfersPaused(bool paused);

    // Task thread only. The task's connections are `record.workers`.
    void createWorkers(); // one connection per mirror
    void addConnections(const QString &url);
    int pickSegment();
    void assignSegment(EkDvuHttpFtpDownloader *connection);
    void markFinishedBlocks(EkDvuHttpFtpDownloader *connection);
    void finishRun();

    // Any thread: every connection of the running task, each read at one moment.
    QList<EkConnectionView> connectionViews() const;
    // Any thread (the detail pane): every connection's paneLastBytes becomes its bytesThisRun and
    // its paneLastTime the given moment (milliseconds since 1970), unless it was marked less than
    // a rate window before (EkConnectionView::rateWindowPassed).
    void markPaneShown(qint64 msecsSinceEpoch);

    // The run began after a failure (`failureCount` -1): the task stays on its first connection.
    bool singleConnectionRun() const { return m_singleConnectionRun; }
    // Any thread: the file changed on the server during this run, and the task fails.
    bool sizeChanged() const { return m_segments.sizeChanged(); }

protected:
    void run() override;

private:
    // The connections' side (task thread).
    EkCurlMulti *curlMulti() const override { return m_multi; }
    void firstConnectionLaidOut(EkDvuHttpFtpDownloader *connection) override;
    // A mirror of another file is left alone; the task's own URL means the file changed, and the
    // task fails.
    void sizeMismatch(EkDvuHttpFtpDownloader *connection, qint64 reportedSize) override;

    // A new connection of this run on the given source (0 the task's URL, n the n-th mirror).
    void appendConnection(EkDvuHttpFtpDownloader *connection, int source);
    QList<EkDvuHttpFtpDownloader *> connectionList() const;

    void applyPause(bool paused);

    EkCurlMulti *m_multi = nullptr;
    QMutex m_multiMutex; // m_multi's lifetime, for setTransfersPaused
    bool m_singleConnectionRun = false;
    EkSegmentMap m_segments;
    EkAtomic<int> m_runsEnded = 0; // written last by each run, read by stopRun
};

// How the registry and its readers hold a task thread: the object lives while anyone still holds
// it, and is stopped (stopRun) before it is deleted.
using EkTaskThreadPtr = std::shared_ptr<EkDvuDownloadTaskThread>;
EkTaskThreadPtr makeTaskThreadPtr(EkDvuDownloadTaskThread *thread);
