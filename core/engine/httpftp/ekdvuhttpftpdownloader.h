#pragma once

#include "core/base/ekatomic.h"
#include "core/base/eklocked.h"
#include "core/engine/ekdvudownloader.h"
#include "core/engine/httpftp/ekconnectionowner.h"
#include "core/engine/httpftp/ekcurlmulti.h"
#include "core/engine/httpftp/ekfilewriter.h"
#include "core/engine/httpftp/eksegmentmap.h"

#include <memory>

#include <QByteArray>
#include <QString>
#include <QVector>

class QFile;
class EkDownloadEngineDoc;

// One connection of an HTTP/FTP task: one transfer at a time on one byte range of the task's file,
// each byte written at its own offset as it arrives. The range and the connection's state are its
// segment of the task's segment map: the connection moves its position and state along as bytes
// arrive, and asks the map for its next range. The plain class transfers nothing (start and stop
// do nothing); EkDvuHttp and EkDvuFtp speak the protocols over libcurl.
//
// The task thread owns and changes every field; the detail pane and the supervisor read them from
// other threads, which is why they are atomic or locked (see EkDvuDownloadTaskThread::connectionViews).
class EkDvuHttpFtpDownloader : public EkDvuDownloader, protected EkCurlMulti::Client
{
public:
    using State = EkSegmentMap::State;
    using enum EkSegmentMap::State;

    explicit EkDvuHttpFtpDownloader(QObject *parent = nullptr);
    ~EkDvuHttpFtpDownloader() override;

    // Before the first start: the connection works on segment `index` of the map, in the owner's loop.
    void attach(EkConnectionOwner *owner, EkSegmentMap *map, int index);
    EkSegmentMap::Segment &segment() const { return *m_segment; }
    int segmentIndex() const { return m_index; }

    void start() override;
    void stop() override;
    // Holds the running transfer, if any, where it stands, or lets it go on; the connection and
    // its range stay. Task thread, outside curl's callbacks. False when no transfer runs.
    bool setPaused(bool paused);

    // Asks the map for a range (a failed connection's rest, or half of the largest one) and starts
    // on it; false, and the connection stays idle, when there is none.
    bool takeNextRange();
    // Marks the blocks of the completed range in the block map, and the record's preview head.
    void markFinishedBlocks();

    EkLocked<QString> url;             // the task URL, a mirror, or a redirect target
    EkLocked<QVector<int>> blockMap;   // blockCount entries, 1 = finished by this connection
    EkAtomic<qint64> blockSize = 0;    // task size / blockCount
    EkAtomic<bool> blockMapReady = false;
    EkAtomic<qint64> bytesThisRun = 0;
    EkAtomic<qint64> paneLastBytes = 0; // written by the detail pane
    EkAtomic<qint64> paneLastTime = 0;  // milliseconds since 1970, written by the detail pane

    // Ends the running transfer, if any, without reporting it; safe inside curl's callbacks.
    void abortTransfer();

    // Open transfers of the process that read and gather large pieces (at most 32).
    static int largeReaders();

protected:
    // Text from outside that goes into a header or a command must stay one line.
    static bool isSingleLine(const QByteArray &text);
    EkSegmentMap *segmentMap() const { return m_map; }
    const EkDownloadEngineDoc &engine() const;
    // The block size for a file of the given size.
    void setBlockSize(qint64 fileSize);
    // A handle with the options every transfer shares: protocols, TLS checks, time-outs, buffers,
    // and this object as the receiver of data and header lines.
    CURL *newTransfer(const QByteArray &requestUrl);
    // Adds the prepared transfer to the owner's loop; state Started, the record's runState Downloading.
    bool launch();
    void prepareBlockMap();
    // Opens the task's file for writing; with layOut the file is made anew and sized to `size`
    // (when > 0), so no byte of an earlier run survives.
    bool openFile(bool layOut, qint64 size);
    // The first connection learned the file's size: record it and lay the file out. False (and the
    // connection failed) when the file cannot be laid out.
    bool layOutFile(qint64 size);
    // The reply's body goes into the file as it stands, up to `replyEnd`. False (and the
    // connection failed) when the file cannot be opened.
    bool acceptBody(qint64 replyEnd);
    // A body of unknown length: the file is made anew and takes it from the start.
    bool acceptStreamingBody();
    void closeFile();
    // Why openFile failed, as the task's failure text.
    QString fileError() const;
    // Why a transfer ended with an error, in curl's words, with the system's for a failed
    // connection ("Connection refused").
    QString transferError(CURLcode result) const;
    // A reason of our own words, in the user's language; pass the text through QT_TRANSLATE_NOOP
    // with this class as the context.
    static QString ownReason(const char *text);
    // The failure bookkeeping of the record and the connection, without touching the transfer.
    // A reason, when given, becomes the task's failure text for the user.
    void markFailed(const QString &reason = QString());
    // A header line (HTTP) or reply line (FTP); false ends the transfer.
    virtual bool headerLine(const QByteArray &line);
    // The transfer ended (by itself or through a false from a callback).
    virtual void transferEnded(CURLcode result);
    void transferDone(CURLcode result) override;
    // Takes the body's bytes at `position`. A large reader gathers them into larger writes, which a
    // writer thread does once the bytes come fast; the record counts them once they are in the
    // file, so "complete" always means written.
    bool receive(const char *data, qint64 length);
    bool writeAt(qint64 offset, const char *data, qint64 length);
    // Writes bytes that begin at m_pendingAt; the record counts them once they are in the file.
    bool writeOut(const char *data, qint64 length);
    bool flushPending();
    // Gives the transfer's place among the large readers of the process back.
    void releaseLargeReads();
    // The program ends the transfer: nothing more is received, so its reply ends where the
    // connection stands.
    void setStopping();

    QFile *file = nullptr;
    bool stopping = false;       // the program itself ends the transfer
    bool m_bodyAccepted = false; // the response was checked and its body is the file's
    qint64 m_skip = 0;           // bytes of the body to drop before `position` (a 200 for a range)
    CURL *m_easy = nullptr;
    EkConnectionOwner *m_owner = nullptr;

private:
    // False when a write failed (m_writeError says why).
    bool queue(const char *data, qint64 length);
    // The bytes come fast enough for the writer threads: a large reader's piece that makes 256 KiB
    // within 10 ms.
    bool fastFlow(qint64 length);
    bool queueForWriter(const char *data, qint64 length);
    bool submitWrites();
    bool writerFailed();
    // Counts what the writer has put into the file since the last look, as writeOut counts its own.
    void countWritten();
    void markFinishedBlocksTo(qint64 end);

    static size_t writeCallback(char *data, size_t size, size_t count, void *userp);
    static size_t headerCallback(char *data, size_t size, size_t count, void *userp);
    EkSegmentMap *m_map = nullptr;
    EkSegmentMap::Segment *m_segment = nullptr;
    int m_index = -1;
    bool m_counted = false;      // counted in the record's activeConnections
    char m_curlError[CURL_ERROR_SIZE] = {}; // curl's own words for the transfer's failure
    long m_osError = 0;          // the system's error number of the last transfer, 0 for none
    bool m_writeFailed = false;
    QString m_writeError;
    QString m_fileError;
    QByteArray m_pending;        // received, not yet written; it begins at m_pendingAt
    qint64 m_pendingAt = 0;
    bool m_largeReads = false;   // the transfer reads and gathers large pieces
    qsizetype m_writeSize = 0;   // gathered bytes that make a write; 0: each piece is written as it comes
    std::unique_ptr<EkFileWriter::Queue> m_writes; // a fast transfer's writes; made once it is fast
    qint64 m_writesCounted = 0;  // the writer's doneBytes() already counted
    qint64 m_burstStart = 0;     // ns, for fastFlow
    qint64 m_burstBytes = 0;
};
