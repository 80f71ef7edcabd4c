#include "core/engine/httpftp/ekdvuhttpftpdownloader.h"

#include "core/engine/tasks/ekdownloadenginedoc.h"
#include "core/engine/tasks/ekdownloadtaskdoc.h"
#include "core/engine/tasks/ektaskstate.h"
#include "core/engine/tasks/ektasktype.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <limits>

#include <QCoreApplication>
#include <QFile>

namespace {
// Large reads keep the number of loop turns per GiB small. A slow connection gets small pieces,
// which are gathered into writes of kWriteSize; a fast one gets pieces that large or larger, and
// they go to the file as they are.
// The read buffer and the gathered bytes are what an open connection holds. Only the first
// kLargeReadConnections of the process read that way (8 MiB in all, enough for a task at full
// width); the connections beyond them read 4 KiB pieces and write each as it comes, so that
// hundreds of tasks at once cost little more than their sockets.
constexpr long kBufferSize = 256 * 1024;
constexpr qsizetype kWriteSize = 32 * 1024;
// A large reader that receives this much within kFastWindowNs hands its writes to the writer
// threads, in buffers of EkFileWriter::kBufferSize: a fast transfer writes in large pieces, and
// its task thread only receives. A slow one keeps its small gathered writes and holds no more.
constexpr qint64 kFastBurst = 256 * 1024;
constexpr qint64 kFastWindowNs = 10 * 1000 * 1000;
constexpr long kSmallBufferSize = 4 * 1024;
constexpr int kLargeReadConnections = 32;
std::atomic<int> g_largeReaders{0};
constexpr long kConnectTimeout = 30;
} // namespace

EkDvuHttpFtpDownloader::EkDvuHttpFtpDownloader(QObject *parent)
    : EkDvuDownloader(parent)
{
}

EkDvuHttpFtpDownloader::~EkDvuHttpFtpDownloader()
{
    abortTransfer();
}

void EkDvuHttpFtpDownloader::attach(EkConnectionOwner *owner, EkSegmentMap *map, int index)
{
    m_owner = owner;
    m_map = map;
    m_index = index;
    m_segment = &map->at(index);
}

void EkDvuHttpFtpDownloader::start()
{
}

bool EkDvuHttpFtpDownloader::takeNextRange()
{
    // A paused task hands out no range; Start lets its idle connections ask again.
    if (record->runState == EkTaskState::Paused)
        return false;
    const EkSegmentMap::Assignment assignment = m_map->assignSegment(m_index);
    for (int i = 0; i < assignment.failuresSettled; ++i) {
        int failures = record->failureCount;
        while (failures > 0 && !record->failureCount.compareExchange(failures, failures - 1)) {
        }
    }
    if (!assignment.assigned)
        return false;
    start();
    return true;
}

void EkDvuHttpFtpDownloader::markFinishedBlocks()
{
    markFinishedBlocksTo(segment().position);
}

void EkDvuHttpFtpDownloader::markFinishedBlocksTo(qint64 end)
{
    const EkDownloadEngineDoc &values = engine();
    const qint64 size = blockSize;
    const EkSegmentMap::Blocks blocks = EkSegmentMap::finishedBlocks(segment().rangeStart, end, size,
                                                                      values.blockCount);
    blockMap.update([blocks](QVector<int> &map) {
        for (int i = blocks.first; i < blocks.last && i < map.size(); ++i)
            map[i] = 1;
    });
    if (record->previewWanted && !record->previewHeadReady && EkSegmentMap::coversHead(blocks, size, values.previewHeadBytes))
        record->previewHeadReady = true;
}

void EkDvuHttpFtpDownloader::stop()
{
    abortTransfer();
}

bool EkDvuHttpFtpDownloader::setPaused(bool paused)
{
    if (!m_easy)
        return false;
    curl_easy_pause(m_easy, paused ? CURLPAUSE_ALL : CURLPAUSE_CONT);
    return true;
}

int EkDvuHttpFtpDownloader::largeReaders()
{
    return g_largeReaders;
}

const EkDownloadEngineDoc &EkDvuHttpFtpDownloader::engine() const
{
    return EkDownloadEngineDoc::orDefaults(record ? record->engine : nullptr);
}

void EkDvuHttpFtpDownloader::setBlockSize(qint64 fileSize)
{
    const int blocks = engine().blockCount;
    blockSize = blocks > 0 ? fileSize / blocks : 0;
}

void EkDvuHttpFtpDownloader::setStopping()
{
    stopping = true;
    if (m_segment)
        m_segment->replyEnd = m_segment->position.load();
}

void EkDvuHttpFtpDownloader::abortTransfer()
{
    if (m_easy) {
        setStopping();
        if (m_owner && m_owner->curlMulti())
            m_owner->curlMulti()->release(m_easy);
        else
            curl_easy_cleanup(m_easy);
        m_easy = nullptr;
    }
    releaseLargeReads();
    if (m_counted && record) {
        m_counted = false;
        int active = record->activeConnections;
        while (active > 0 && !record->activeConnections.compareExchange(active, active - 1)) {
        }
    }
    closeFile();
    if (m_writes)
        m_writes->release();
}

CURL *EkDvuHttpFtpDownloader::newTransfer(const QByteArray &requestUrl)
{
    CURL *easy = curl_easy_init();
    if (!easy)
        return nullptr;
    if (!m_largeReads) {
        int readers = g_largeReaders;
        while (readers < kLargeReadConnections && !g_largeReaders.compare_exchange_weak(readers, readers + 1)) {
        }
        m_largeReads = readers < kLargeReadConnections;
    }
    m_writeSize = m_largeReads ? kWriteSize : 0;
    curl_easy_setopt(easy, CURLOPT_URL, requestUrl.constData());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https,ftp");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https,ftp");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    const EkDownloadEngineDoc &values = engine();
    const QString extraCaFile = values.extraCaFile();
    if (!extraCaFile.isEmpty()) // curl copies the text
        curl_easy_setopt(easy, CURLOPT_CAINFO, QFile::encodeName(extraCaFile).constData());
    curl_easy_setopt(easy, CURLOPT_BUFFERSIZE, m_largeReads ? kBufferSize : kSmallBufferSize);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, kConnectTimeout);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, long(std::max(1, int(values.stallTimeout))));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &EkDvuHttpFtpDownloader::writeCallback);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &EkDvuHttpFtpDownloader::headerCallback);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
    m_curlError[0] = '\0';
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, m_curlError);
    return easy;
}

bool EkDvuHttpFtpDownloader::launch()
{
    if (!m_easy || !m_owner || !m_owner->curlMulti()) {
        if (m_easy)
            curl_easy_cleanup(m_easy);
        m_easy = nullptr;
        releaseLargeReads();
        markFailed(ownReason(QT_TRANSLATE_NOOP("EkDvuHttpFtpDownloader", "The transfer could not be set up.")));
        return false;
    }
    stopping = false;
    m_bodyAccepted = false;
    m_writeFailed = false;
    m_skip = 0;
    segment().replyEnd = -1;
    // HTTP counts at most MaxSplitNum open connections in the record; FTP counts them all.
    if (!m_counted) {
        const int cap = taskKind == EkTaskType::KindHttp ? engine().extraConnections + 1
                                                         : std::numeric_limits<int>::max();
        int active = record->activeConnections;
        while (active < cap && !record->activeConnections.compareExchange(active, active + 1)) {
        }
        m_counted = active < cap;
    }
    m_owner->curlMulti()->add(m_easy, this);
    // A redirect followed while the task is paused waits like the task's other transfers.
    if (record->runState == EkTaskState::Paused)
        curl_easy_pause(m_easy, CURLPAUSE_ALL);
    segment().state = Started;
    // A connection starting or following a redirect never undoes a removal or a pause; a new run
    // after a stop or a failure is downloading again.
    record->setRunStateUnless(EkTaskState::Downloading,
                              {EkTaskState::Paused, EkTaskState::Removing, EkTaskState::RemovingWithFiles});
    return true;
}

void EkDvuHttpFtpDownloader::prepareBlockMap()
{
    if (blockMapReady)
        return;
    const int count = engine().blockCount;
    blockMap = QVector<int>(qMax(0, count), 0);
    blockMapReady = true;
}

bool EkDvuHttpFtpDownloader::openFile(bool layOut, qint64 size)
{
    closeFile();
    // A new file rather than the old one cut to zero: no byte of an earlier run can survive, and
    // ext4 would flush a file truncated to zero to the disk on every close (auto_da_alloc).
    if (layOut)
        QFile::remove(record->savePath);
    file = new QFile(record->savePath);
    if (!file->open(QIODevice::ReadWrite)) {
        m_fileError = file->errorString();
        delete file;
        file = nullptr;
        return false;
    }
    if (layOut && ((file->size() > 0 && !file->resize(0)) || (size > 0 && !file->resize(size)))) {
        m_fileError = file->errorString();
        closeFile();
        return false;
    }
    return true;
}

QString EkDvuHttpFtpDownloader::fileError() const
{
    return ownReason(QT_TRANSLATE_NOOP("EkDvuHttpFtpDownloader", "Cannot write to %1: %2")).arg(record->savePath, m_fileError);
}

QString EkDvuHttpFtpDownloader::ownReason(const char *text)
{
    // Any thread: the translators are looked up under the application's own lock.
    return QCoreApplication::translate("EkDvuHttpFtpDownloader", text);
}

void EkDvuHttpFtpDownloader::closeFile()
{
    if (!file)
        return;
    flushPending();
    // The writer's writes are done before the file goes; a failure among them fails the transfer.
    if (m_writes) {
        if (!m_writes->drain() && !m_writeFailed)
            writerFailed();
        countWritten();
    }
    m_pending = QByteArray(); // nothing held between ranges
    file->close();
    delete file;
    file = nullptr;
}

void EkDvuHttpFtpDownloader::markFailed(const QString &reason)
{
    if (!reason.isEmpty())
        record->failureText = reason;
    int count = record->failureCount;
    while (!record->failureCount.compareExchange(count, (count == -1 ? 0 : count) + 1)) {
    }
    segment().state = Failed;
    setStopping();
    closeFile();
}

bool EkDvuHttpFtpDownloader::headerLine(const QByteArray &)
{
    return true;
}

void EkDvuHttpFtpDownloader::transferEnded(CURLcode result)
{
    EkSegmentMap::Segment &s = segment();
    switch (s.state) {
    case RangeDone:
        takeNextRange();
        break;
    case Streaming:
        if (result == CURLE_OK) {
            s.rangeEnd = s.position.load();
            record->completedSize = s.position.load();
            record->size = s.position.load();
            record->sizeStored = false;
        } else {
            markFailed(transferError(result));
        }
        break;
    case Started:
        // Ended before its range was done: an error, a cut connection or a short body.
        markFailed(result == CURLE_OK ? ownReason(QT_TRANSLATE_NOOP("EkDvuHttpFtpDownloader", "The server ended the transfer early."))
                                      : transferError(result));
        break;
    default:
        break;
    }
}

void EkDvuHttpFtpDownloader::transferDone(CURLcode result)
{
    // The multi handle has let go of it already.
    m_osError = 0;
    if (m_easy) {
        curl_easy_getinfo(m_easy, CURLINFO_OS_ERRNO, &m_osError);
        curl_easy_cleanup(m_easy);
        m_easy = nullptr;
    }
    releaseLargeReads();
    if (m_counted) {
        m_counted = false;
        int active = record->activeConnections;
        while (active > 0 && !record->activeConnections.compareExchange(active, active - 1)) {
        }
    }
    closeFile();
    if (m_writeFailed && segment().state != Failed) {
        markFailed(m_writeError);
        if (m_writes)
            m_writes->release();
        return;
    }
    transferEnded(result);
    // Nothing more to receive for now: the writer's buffers are not held by an idle connection.
    if (!m_easy && m_writes)
        m_writes->release();
}

QString EkDvuHttpFtpDownloader::transferError(CURLcode result) const
{
    QString detail = QString::fromUtf8(m_curlError).trimmed();
    if (detail.isEmpty())
        detail = QString::fromUtf8(curl_easy_strerror(result));
    // curl says "Couldn't connect to server" for a refused, unreachable or timed-out connection
    // alike: the system's word tells them apart.
    if (m_osError != 0) {
        const QString system = QString::fromLocal8Bit(std::strerror(int(m_osError)));
        if (!detail.contains(system))
            detail += QStringLiteral(" (") + system + QLatin1Char(')');
    }
    return detail;
}

bool EkDvuHttpFtpDownloader::writeAt(qint64 offset, const char *data, qint64 length)
{
    return file && EkFileWriter::writeAll(file->handle(), offset, data, length);
}

bool EkDvuHttpFtpDownloader::writeOut(const char *data, qint64 length)
{
    if (!file || !writeAt(m_pendingAt, data, length)) {
        const int error = errno;
        m_writeError = ownReason(QT_TRANSLATE_NOOP("EkDvuHttpFtpDownloader", "Cannot write to %1: %2"))
                           .arg(record->savePath,
                                file ? QString::fromLocal8Bit(std::strerror(error))
                                     : ownReason(QT_TRANSLATE_NOOP("EkDvuHttpFtpDownloader", "the file is not open")));
        record->failureText = m_writeError;
        // What was not written is not done: a connection that takes the range over starts here.
        segment().position = m_pendingAt;
        m_writeFailed = true;
        return false;
    }
    m_pendingAt += length;
    bytesThisRun += length;
    if (segment().state == Streaming) {
        record->completedSize = m_pendingAt;
        record->size = m_pendingAt / 2 * 3;
        record->sizeStored = false;
    } else {
        record->completedSize += length;
        // Here, in the task thread, rather than when the pane looks: the block map and the preview
        // head then only ever change on the thread that writes the bytes.
        markFinishedBlocks();
    }
    return true;
}

void EkDvuHttpFtpDownloader::releaseLargeReads()
{
    if (m_largeReads) {
        m_largeReads = false;
        --g_largeReaders;
    }
}

bool EkDvuHttpFtpDownloader::flushPending()
{
    if (m_writes && m_writes->filled() > 0)
        return submitWrites();
    const qint64 length = m_pending.size();
    if (length == 0)
        return true;
    const bool written = writeOut(m_pending.constData(), length);
    m_pending.resize(0);
    return written;
}

bool EkDvuHttpFtpDownloader::fastFlow(qint64 length)
{
    const qint64 now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                           std::chrono::steady_clock::now().time_since_epoch())
                           .count();
    if (now - m_burstStart > kFastWindowNs) {
        m_burstStart = now;
        m_burstBytes = 0;
    }
    m_burstBytes += length;
    return m_burstBytes >= kFastBurst;
}

bool EkDvuHttpFtpDownloader::queueForWriter(const char *data, qint64 length)
{
    EkSegmentMap::Segment &s = segment();
    qint64 at = s.position;
    s.position += length;
    while (length > 0) {
        if (m_writes->filled() == 0)
            m_pendingAt = at;
        const qsizetype took = m_writes->append(data, qsizetype(length));
        data += took;
        length -= took;
        at += took;
        if (m_writes->full() && !submitWrites())
            return false;
    }
    return true;
}

bool EkDvuHttpFtpDownloader::submitWrites()
{
    const qsizetype filled = m_writes->filled();
    if (!file || !m_writes->submit(file->handle(), m_pendingAt))
        return writerFailed();
    m_pendingAt += filled;
    countWritten();
    return true;
}

bool EkDvuHttpFtpDownloader::writerFailed()
{
    const int error = m_writes->error();
    m_writeError = ownReason(QT_TRANSLATE_NOOP("EkDvuHttpFtpDownloader", "Cannot write to %1: %2"))
                       .arg(record->savePath,
                            error != 0 ? QString::fromLocal8Bit(std::strerror(error))
                                       : ownReason(QT_TRANSLATE_NOOP("EkDvuHttpFtpDownloader", "the file is not open")));
    record->failureText = m_writeError;
    // What was not written is not done: a connection that takes the range over starts here.
    segment().position = error != 0 ? m_writes->failedAt() : m_pendingAt;
    m_writeFailed = true;
    return false;
}

void EkDvuHttpFtpDownloader::countWritten()
{
    const qint64 done = m_writes->doneBytes();
    const qint64 length = done - m_writesCounted;
    if (length <= 0 || !record)
        return;
    m_writesCounted = done;
    bytesThisRun += length;
    record->completedSize += length;
    markFinishedBlocksTo(m_writes->doneEnd());
}

bool EkDvuHttpFtpDownloader::queue(const char *data, qint64 length)
{
    if (m_largeReads && segment().state != Streaming && (m_writes || fastFlow(length))) {
        if (!m_writes) {
            if (!flushPending())
                return false;
            m_writes = std::make_unique<EkFileWriter::Queue>(record);
            m_writesCounted = 0;
        }
        countWritten();
        return queueForWriter(data, length);
    }
    if (!m_pending.isEmpty() && m_pending.size() + length > m_writeSize && !flushPending())
        return false;
    EkSegmentMap::Segment &s = segment();
    const bool direct = m_pending.isEmpty() && length >= m_writeSize;
    if (m_pending.isEmpty())
        m_pendingAt = s.position;
    s.position += length;
    if (direct)
        return writeOut(data, length);
    if (m_pending.capacity() < m_writeSize)
        m_pending.reserve(m_writeSize);
    m_pending.append(data, qsizetype(length));
    return true;
}

bool EkDvuHttpFtpDownloader::receive(const char *data, qint64 length)
{
    if (stopping)
        return false;
    if (!m_bodyAccepted)
        return true; // the body of a response that carries no file bytes
    EkSegmentMap::Segment &s = segment();
    if (s.state == Streaming) {
        if (!queue(data, length) || (m_pending.size() >= m_writeSize && !flushPending())) {
            markFailed(m_writeError);
            return false;
        }
        return true;
    }
    if (m_skip > 0) {
        const qint64 drop = qMin(m_skip, length);
        m_skip -= drop;
        data += drop;
        length -= drop;
        if (length == 0)
            return true;
    }
    const qint64 take = qMin(length, s.rangeEnd - s.position);
    if (take > 0 && !queue(data, take)) {
        markFailed(m_writeError);
        return false;
    }
    if (s.position >= s.rangeEnd) {
        // The rest belongs to other connections: end this transfer here.
        if (!flushPending()) {
            markFailed(m_writeError);
            return false;
        }
        closeFile();
        if (m_writeFailed) {
            markFailed(m_writeError);
            return false;
        }
        markFinishedBlocks();
        s.state = RangeDone;
        setStopping();
        return false;
    }
    if (m_pending.size() >= m_writeSize && !flushPending()) {
        markFailed(m_writeError);
        return false;
    }
    return true;
}

size_t EkDvuHttpFtpDownloader::writeCallback(char *data, size_t size, size_t count, void *userp)
{
    auto *self = static_cast<EkDvuHttpFtpDownloader *>(userp);
    const size_t length = size * count;
    return self->receive(data, qint64(length)) ? length : 0;
}

size_t EkDvuHttpFtpDownloader::headerCallback(char *data, size_t size, size_t count, void *userp)
{
    auto *self = static_cast<EkDvuHttpFtpDownloader *>(userp);
    const size_t length = size * count;
    if (self->stopping)
        return 0;
    return self->headerLine(QByteArray(data, qsizetype(length))) ? length : 0;
}

bool EkDvuHttpFtpDownloader::isSingleLine(const QByteArray &text)
{
    for (char c : text) {
        if (c == '\r' || c == '\n' || c == '\0')
            return false;
    }
    return true;
}

bool EkDvuHttpFtpDownloader::layOutFile(qint64 size)
{
    record->size = size;
    record->sizeStored = false;
    setBlockSize(size);
    segment().rangeEnd = size;
    if (!openFile(true, size)) {
        markFailed(fileError());
        return false;
    }
    m_bodyAccepted = true;
    segment().replyEnd = size;
    if (m_owner)
        m_owner->firstConnectionLaidOut(this);
    record->fileLaidOut = true;
    return true;
}

bool EkDvuHttpFtpDownloader::acceptBody(qint64 replyEnd)
{
    if (!openFile(false, 0)) {
        markFailed(fileError());
        return false;
    }
    m_bodyAccepted = true;
    segment().replyEnd = replyEnd;
    return true;
}

bool EkDvuHttpFtpDownloader::acceptStreamingBody()
{
    if (!openFile(true, 0)) {
        markFailed(fileError());
        return false;
    }
    m_bodyAccepted = true;
    segment().state = Streaming;
    return true;
}
