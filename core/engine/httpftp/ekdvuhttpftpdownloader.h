#pragma once

#include "core/base/ekatomic.h"
#include "core/engine/httpftp/ekcurlmulti.h"
#include "core/engine/ekdvudownloader.h"
#include "core/base/eklocked.h"

#include <QByteArray>
#include <QString>
#include <QVector>

class QFile;
class EkDvuDownloadTaskThread;

// One connection of an HTTP/FTP task: one transfer at a time on one byte range of the task's file,
// each byte written at its own offset as it arrives. The plain class transfers nothing (start and
// stop do nothing); EkDvuHttp and EkDvuFtp speak the protocols over libcurl.
//
// The task thread owns and changes every field; the detail pane and the supervisor read them from
// other threads, which is why they are atomic or locked (see EkDvuDownloadTaskThread::connectionViews).
class EkDvuHttpFtpDownloader : public EkDvuDownloader, protected EkCurlMulti::Client
{
public:
    enum State : int {
        Idle = 0,      // no range, or waiting
        Started = 1,
        RangeDone = 6, // every byte of the range written
        Failed = 9,    // its unfinished range waits for another connection
        Streaming = 12 // the first connection, receiving a file of unknown size as one stream
    };

    explicit EkDvuHttpFtpDownloader(QObject *parent = nullptr);
    ~EkDvuHttpFtpDownloader() override;

    void start() override;
    void stop() override;

    EkAtomic<int> ranged = 0;          // 1: works on a range handed out by assignSegment
    EkAtomic<qint64> rangeStart = 0;
    EkAtomic<qint64> position = 0;     // next byte to receive and write
    EkAtomic<qint64> rangeEnd = 0;     // exclusive
    EkLocked<QString> url;             // the task URL, a mirror, or a redirect target
    EkLocked<QVector<int>> blockMap;   // blockCount entries, 1 = finished by this connection
    EkAtomic<qint64> blockSize = 0;    // task size / blockCount
    EkAtomic<bool> blockMapReady = false;
    EkAtomic<qint64> bytesThisRun = 0;
    EkAtomic<qint64> paneLastBytes = 0; // written by the detail pane
    EkAtomic<qint64> paneLastTime = 0;  // seconds since 1970, written by the detail pane

    // Which of the task's sources this connection uses: 0 the task's URL, n the n-th mirror.
    int source = 0;

    // Ends the running transfer, if any, without reporting it; safe inside curl's callbacks.
    void abortTransfer();
    // Where this connection's current response ends (exclusive); -1 while not known.
    qint64 responseEnd() const { return m_responseEnd; }
    bool isStopping() const { return stopping; }

    // A transfer that receives nothing for this long fails (default 30 s).
    static void setStallTimeout(int seconds);
    static int stallTimeout();
    // Extra certificate authorities (a PEM file) trusted besides the system's; empty for none.
    static void setExtraCaFile(const QString &path);

protected:
    // Text from outside that goes into a header or a command must stay one line.
    static bool isSingleLine(const QByteArray &text);
    EkDvuDownloadTaskThread *taskThread() const;
    // A handle with the options every transfer shares: protocols, TLS checks, time-outs, buffers,
    // and this object as the receiver of data and header lines.
    CURL *newTransfer(const QByteArray &requestUrl);
    // Adds the prepared transfer to the task thread's loop; state 1, the record's runState 1.
    bool launch();
    void prepareBlockMap();
    // Opens the task's file for writing; with layOut the file is made anew and sized to `size`
    // (when > 0), so no byte of an earlier run survives.
    bool openFile(bool layOut, qint64 size);
    // The first connection learned the file's size: record it and lay the file out. False (and the
    // connection failed) when the file cannot be laid out.
    bool layOutFile(qint64 size);
    void closeFile();
    // Why openFile failed, as the task's failure text.
    QString fileError() const;
    // Why a transfer ended with an error, in curl's words.
    QString transferError(CURLcode result) const;
    // The failure bookkeeping of the record and the connection, without touching the transfer.
    // A reason, when given, becomes the task's failure text for the user.
    void markFailed(const QString &reason = QString());
    // A header line (HTTP) or reply line (FTP); false ends the transfer.
    virtual bool headerLine(const QByteArray &line);
    // The transfer ended (by itself or through a false from a callback).
    virtual void transferEnded(CURLcode result);
    void transferDone(CURLcode result) override;
    // Takes the body's bytes at `position`. They are gathered and written in large pieces; the
    // record counts them once they are in the file, so "complete" always means written.
    bool receive(const char *data, qint64 length);
    bool writeAt(qint64 offset, const char *data, qint64 length);
    bool flushPending();

    QFile *file = nullptr;
    bool stopping = false;       // the program itself ends the transfer
    bool m_bodyAccepted = false; // the response was checked and its body is the file's
    qint64 m_skip = 0;           // bytes of the body to drop before `position` (a 200 for a range)
    qint64 m_responseEnd = -1;
    CURL *m_easy = nullptr;

private:
    void queue(const char *data, qint64 length);

    static size_t writeCallback(char *data, size_t size, size_t count, void *userp);
    static size_t headerCallback(char *data, size_t size, size_t count, void *userp);
    bool m_counted = false;      // counted in the record's activeConnections
    char m_curlError[CURL_ERROR_SIZE] = {}; // curl's own words for the transfer's failure
    bool m_writeFailed = false;
    QString m_writeError;
    QString m_fileError;
    QByteArray m_pending;        // received, not yet written; it begins at m_pendingAt
    qint64 m_pendingAt = 0;
};
