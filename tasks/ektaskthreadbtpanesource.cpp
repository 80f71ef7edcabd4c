/*
 * Answers a BitTorrent pane's questions about one running task and passes its changes on. Settings
 * and sizes come from the task's live record, current torrent facts from an EkBtTorrentView built
 * for the single call. A method that needs the task locks the weak pointer afresh, so the task
 * lives through that call but may vanish between two. Getters then return a fallback through
 * withRecord or withTorrent, and setters do nothing.
 */
#include "tasks/ektaskthreadbtpanesource.h"

#include "core/engine/bt/ekbttorrentview.h"
#include "core/engine/ekdvumanager.h"

namespace {

// f(record) on the live record, or `none` once the thread is gone.
template <typename F, typename R>
R withRecord(const std::weak_ptr<EkDvuDownloadTaskThread> &thread, R none, F f)
{
    // The strong pointer is held until f has returned, so the record cannot go away under it.
    const EkTaskThreadPtr task = thread.lock();
    // The result type is taken from `none`, which is why callers write qint64(0) or 0.0f: a plain
    // 0 would make it int and cut sizes above 2147483647 bytes.
    return task ? R(f(task->record)) : none;
}

// f(view) on the task's torrent, or `none` once the thread is gone.
template <typename F, typename R>
R withTorrent(const std::weak_ptr<EkDvuDownloadTaskThread> &thread, R none, F f)
{
    const EkTaskThreadPtr task = thread.lock();
    if (!task)
        return none;
    // The view lasts only for this call, so f has to return a value of its own and not something
    // that points into the view.
    const EkBtTorrentView view(*task->btHandle);
    return R(f(view));
}

} // namespace

// A null thread is accepted: the key is then empty and the getters give their fallbacks. The key
// is copied because savePath() must still answer after the thread is gone.
EkTaskThreadBtPaneSource::EkTaskThreadBtPaneSource(const EkTaskThreadPtr &thread, const EkDvuManager *manager)
    : m_thread(thread), m_manager(manager), m_key(thread ? thread->record.savePath : QString())
{
}

bool EkTaskThreadBtPaneSource::isCurrent() const
{
    const EkTaskThreadPtr task = m_thread.lock();
    // Comparing the pointers, and not just asking for the key, tells this task from a newer one
    // registered under the same save path. Testing task first matters as well: a vanished thread
    // would otherwise equal an empty answer from the manager.
    return task && m_manager && m_manager->taskThread(m_key) == task;
}

QString EkTaskThreadBtPaneSource::taskId() const
{
    return withRecord(m_thread, QString(), [](const EkDownloadTaskDoc &r) { return r.taskId; });
}

int EkTaskThreadBtPaneSource::runState() const
{
    return withRecord(m_thread, 0, [](const EkDownloadTaskDoc &r) { return r.runState.load(); });
}

qint64 EkTaskThreadBtPaneSource::size() const
{
    return withRecord(m_thread, qint64(0), [](const EkDownloadTaskDoc &r) { return r.size.load(); });
}

qint64 EkTaskThreadBtPaneSource::completedSize() const
{
    return withRecord(m_thread, qint64(0), [](const EkDownloadTaskDoc &r) { return r.completedSize.load(); });
}

int EkTaskThreadBtPaneSource::downloadLimit() const
{
    return withRecord(m_thread, -1, [](const EkDownloadTaskDoc &r) { return r.downloadLimit.load(); });
}

void EkTaskThreadBtPaneSource::setDownloadLimit(int bytesPerSecond)
{
    if (const EkTaskThreadPtr task = m_thread.lock()) {
        // The record is what downloadLimit() reads back and the torrent is what has to obey, so
        // both are written; with one alone the pane would show a limit that is not in force.
        task->record.downloadLimit = bytesPerSecond;
        EkBtTorrentView(*task->btHandle).setDownloadLimit(bytesPerSecond);
    }
}

int EkTaskThreadBtPaneSource::uploadLimit() const
{
    return withRecord(m_thread, -1, [](const EkDownloadTaskDoc &r) { return r.uploadLimit.load(); });
}

void EkTaskThreadBtPaneSource::setUploadLimit(int bytesPerSecond)
{
    if (const EkTaskThreadPtr task = m_thread.lock()) {
        task->record.uploadLimit = bytesPerSecond;
        EkBtTorrentView(*task->btHandle).setUploadLimit(bytesPerSecond);
    }
}

float EkTaskThreadBtPaneSource::shareRatio() const
{
    return withRecord(m_thread, 0.0f, [](const EkDownloadTaskDoc &r) { return r.torrentShareRatio.load(); });
}

void EkTaskThreadBtPaneSource::setShareRatio(float ratio)
{
    // Only the record changes here; the torrent is not told of the ratio.
    if (const EkTaskThreadPtr task = m_thread.lock())
        task->record.torrentShareRatio = ratio;
}

bool EkTaskThreadBtPaneSource::superSeeding() const
{
    // Only the value 1 counts as on; any other number in the record reads as off.
    return withRecord(m_thread, false, [](const EkDownloadTaskDoc &r) { return r.superSeeding == 1; });
}

void EkTaskThreadBtPaneSource::setSuperSeeding(bool on)
{
    if (const EkTaskThreadPtr task = m_thread.lock()) {
        EkBtTorrentView(*task->btHandle).setSuperSeeding(on);
        task->record.superSeeding = on ? 1 : 0;
    }
}

QList<int> EkTaskThreadBtPaneSource::ignoredFiles() const
{
    return withRecord(m_thread, QList<int>(), [](const EkDownloadTaskDoc &r) { return r.ignoredFiles.get(); });
}

void EkTaskThreadBtPaneSource::setFileSelection(const QList<int> &ignored, qint64 size, qint64 completedSize)
{
    if (const EkTaskThreadPtr task = m_thread.lock()) {
        EkDownloadTaskDoc &record = task->record;
        record.ignoredFiles = ignored;
        record.size = size;
        record.completedSize = completedSize;
        // Cleared after the new sizes are in, since the flag would otherwise still vouch for the
        // size just replaced. The torrent's file priorities are not touched here; they have their
        // own setters.
        record.sizeStored = false;
    }
}

int EkTaskThreadBtPaneSource::mediaHeadPiece(int file) const
{
    return withRecord(m_thread, -1, [file](const EkDownloadTaskDoc &r) {
        // QList::value gives a default for an index out of range, so no bounds test is needed.
        // With media flags false, true and first pieces 0, 40, file 1 gives 40, while file 0, not
        // being media, and file 5, not in the list, give -1.
        const bool media = r.mediaFiles.read([file](const QList<bool> &list) { return list.value(file); });
        return media ? r.firstPieces.read([file](const QList<int> &list) { return list.value(file, -1); }) : -1;
    });
}

int EkTaskThreadBtPaneSource::previewPieceCount() const
{
    return withRecord(m_thread, 0, [](const EkDownloadTaskDoc &r) { return r.previewPieceCount.load(); });
}

bool EkTaskThreadBtPaneSource::previewReadyFile(int file) const
{
    return withRecord(m_thread, false, [file](const EkDownloadTaskDoc &r) {
        // A file the list does not cover counts as not ready.
        return r.previewReadyFiles.read([file](const QList<bool> &ready) { return ready.value(file); });
    });
}

void EkTaskThreadBtPaneSource::markPreviewReady(int file)
{
    if (const EkTaskThreadPtr task = m_thread.lock())
        task->record.previewReadyFiles.update([file](QList<bool> &flags) {
            // Indexing a QList needs a valid position, so a file outside the list is ignored and
            // the list never grows here.
            if (file >= 0 && file < flags.size())
                flags[file] = true;
        });
}

EkBtTorrentFacts EkTaskThreadBtPaneSource::facts() const
{
    return withTorrent(m_thread, EkBtTorrentFacts(), [](const EkBtTorrentView &view) { return view.facts(); });
}

EkBtStatusView EkTaskThreadBtPaneSource::status() const
{
    return withTorrent(m_thread, EkBtStatusView(), [](const EkBtTorrentView &view) { return view.status(); });
}

std::vector<int> EkTaskThreadBtPaneSource::pieceAvailability() const
{
    return withTorrent(m_thread, std::vector<int>(), [](const EkBtTorrentView &view) { return view.pieceAvailability(); });
}

QVector<qint64> EkTaskThreadBtPaneSource::fileProgress() const
{
    return withTorrent(m_thread, QVector<qint64>(), [](const EkBtTorrentView &view) { return view.fileProgress(); });
}

QList<EkBtPeerView> EkTaskThreadBtPaneSource::peers() const
{
    return withTorrent(m_thread, QList<EkBtPeerView>(), [](const EkBtTorrentView &view) { return view.peers(); });
}

int EkTaskThreadBtPaneSource::filePriority(int file) const
{
    return withTorrent(m_thread, 0, [file](const EkBtTorrentView &view) { return view.filePriority(file); });
}

void EkTaskThreadBtPaneSource::setFilePriority(int file, int priority)
{
    // Changes the torrent only. ignoredFiles() answers from the record, so a caller that wants the
    // two to agree also calls setFileSelection.
    if (const EkTaskThreadPtr task = m_thread.lock())
        EkBtTorrentView(*task->btHandle).setFilePriority(file, priority);
}

void EkTaskThreadBtPaneSource::setAllFilePriorities(int priority)
{
    if (const EkTaskThreadPtr task = m_thread.lock())
        EkBtTorrentView(*task->btHandle).setAllFilePriorities(priority);
}

void EkTaskThreadBtPaneSource::prioritiseHead(int firstPiece, int count)
{
    // The numbers go through unchecked. mediaHeadPiece() answers -1 when there is no head piece,
    // so its result has to be tested before it is passed here.
    if (const EkTaskThreadPtr task = m_thread.lock())
        EkBtTorrentView(*task->btHandle).prioritiseHead(firstPiece, count);
}
