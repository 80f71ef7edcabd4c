/*
 * Connects the libtorrent session with the task records. drainAlerts() carries the library's
 * events into the records and writes resume files; poll() copies one torrent's status into its
 * record and returns what its row shows; checkCompletion() ends seeding, and command() carries out
 * the user's orders. m_pendingResume links the resume data calls: requestResumeData() adds a task,
 * its answer in drainAlerts() takes it out, and saveAllResumeData() waits until none is left.
 * Calls on a handle can throw once its torrent has left the session, so the methods working on one
 * catch that and carry on.
 */
#include "core/engine/bt/ekbtsupervisor.h"

#include <QScopeGuard>

#include "core/engine/bt/ekbtfiles.h"
#include "core/engine/bt/ekbthandleslot.h"
#include "core/engine/bt/ekbtsession.h"
#include "core/engine/bt/ekbtstoragefiles.h"
#include "core/engine/bt/ekbttorrentview.h"
#include "core/engine/tasks/ekdownloadtaskdoc.h"
#include "core/engine/ekdvudownloadtaskthread.h"
#include "core/engine/ekdvumanager.h"
#include "core/base/ekinitdoc.h"
#include "core/engine/tasks/ekpolicingcommand.h"
#include "core/engine/tasks/ektaskstate.h"
#include "core/engine/tasks/ektasktype.h"

#include <libtorrent/alert_types.hpp>
#include <libtorrent/announce_entry.hpp>
#include <libtorrent/session.hpp>
#include <libtorrent/torrent_handle.hpp>
#include <libtorrent/torrent_info.hpp>
#include <libtorrent/torrent_status.hpp>
#include <libtorrent/write_resume_data.hpp>

#include <QDir>
#include <QElapsedTimer>
#include <QThread>

namespace lt = libtorrent;

namespace {

// Bytes of the files that are not ignored (priority above 0); `fallback` before the metadata.
qint64 wantedFileBytes(const lt::torrent_handle &handle, qint64 fallback)
{
    // Null until the metadata is there, when neither file sizes nor priorities are known.
    const std::shared_ptr<const lt::torrent_info> info = handle.torrent_file();
    if (!info)
        return fallback;
    const std::vector<lt::download_priority_t> priorities = handle.get_file_priorities();
    const lt::file_storage &files = info->files();
    qint64 wanted = 0;
    for (const lt::file_index_t f : files.file_range()) {
        const std::size_t i = std::size_t(static_cast<int>(f));
        // A file beyond the end of the priority list counts as wanted. Files of 700, 300 and 20
        // bytes with the priorities 4 and 0 give 720.
        if (i >= priorities.size() || priorities[i] > lt::dont_download)
            wanted += files.file_size(f);
    }
    return wanted;
}

EkTaskThreadPtr findTask(const EkDvuManager &manager, const lt::torrent_handle &handle)
{
    // The kind is tested first, so btHandle is read only for BitTorrent tasks. The result is null
    // when no task holds the handle, for instance after the task was taken off the list, so
    // callers have to test it.
    const auto threads = manager.taskThreads();
    for (const EkTaskThreadPtr &thread : threads)
        if (thread->record.taskKind == EkTaskType::KindBitTorrent && thread->btHandle->get() == handle)
            return thread;
    return nullptr;
}

} // namespace

EkBtSupervisor::EkBtSupervisor(EkDvuManager *manager)
    : m_manager(manager)
{
}

EkBtSupervisor::~EkBtSupervisor() = default;

bool EkBtSupervisor::torrentFileEntry(const EkDvuDownloadTaskThread &thread, int fileIndex, QString *path,
                                      qint64 *size)
{
    // The leading :: selects the free function from ekbtstoragefiles.h; without it the name would
    // mean this member.
    return ::torrentFileEntry(thread.btHandle->get(), fileIndex, path, size);
}

void EkBtSupervisor::drainAlerts()
{
    lt::session *session = m_manager->btSession()->session();
    if (!session)
        return;
    std::vector<lt::alert *> alerts;
    // The session owns the alerts and frees them at the next pop_alerts(), so each must be dealt
    // with inside this loop and no pointer kept.
    session->pop_alerts(&alerts);
    for (lt::alert *alert : alerts) {
        if (const auto *a = lt::alert_cast<lt::metadata_received_alert>(alert)) {
            // The handle is listed before awaitingMetadata is cleared below, so whoever sees the
            // flag drop already finds the handle.
            m_manager->btSession()->addMetadataReceived(a->handle);
            // The loop does not stop at the matching task: it must also learn whether another link
            // still waits, because metadataWatch may fall to 0 only when none does.
            bool stillWaiting = false;
            const auto threads = m_manager->taskThreads();
            for (const EkTaskThreadPtr &thread : threads) {
                EkDownloadTaskDoc &r = thread->record;
                if (r.taskKind != EkTaskType::KindBitTorrent || !r.awaitingMetadata)
                    continue;
                if (thread->btHandle->get() == a->handle)
                    r.awaitingMetadata = false;
                else
                    stillWaiting = true;
            }
            m_manager->metadataWatch = stillWaiting ? 1 : 0;
        } else if (const auto *a = lt::alert_cast<lt::save_resume_data_alert>(alert)) {
            const EkTaskThreadPtr thread = findTask(*m_manager, a->handle);
            const QString taskId = thread ? thread->record.taskId : QString();
            // A removed task's resume file is gone for good: an answer that comes late must not
            // bring it back.
            if (!taskId.isEmpty() && m_manager->initDoc && !thread->record.beingRemoved()) {
                const std::vector<char> bytes = lt::write_resume_data_buf(a->params);
                const QString folder = btDownloadsDir(m_manager->initDoc->dataDir);
                QDir().mkpath(folder);
                const bool saved = saveFileAtomically(resumeFilePath(m_manager->initDoc->dataDir, taskId),
                                                      QByteArray(bytes.data(), qsizetype(bytes.size())));
                // Answers to earlier requests (a finished torrent) are written but not counted.
                if (saved && m_pendingResume.count(taskId))
                    ++m_written;
            }
            // Taken out whether or not the file was written, and only after the count above has
            // looked it up. A failed write thus cannot keep saveAllResumeData() waiting.
            m_pendingResume.erase(taskId);
        } else if (const auto *a = lt::alert_cast<lt::save_resume_data_failed_alert>(alert)) {
            const EkTaskThreadPtr thread = findTask(*m_manager, a->handle);
            // A refusal is an answer too; left in the set, it would hold up saveAllResumeData()
            // until its time ran out.
            m_pendingResume.erase(thread ? thread->record.taskId : QString());
        } else if (const auto *a = lt::alert_cast<lt::torrent_finished_alert>(alert)) {
            // A finished torrent's resume data spares a full check at the next start.
            if (const EkTaskThreadPtr thread = findTask(*m_manager, a->handle))
                requestResumeData(*thread, false);
        } else if (const auto *a = lt::alert_cast<lt::torrent_error_alert>(alert)) {
            if (const EkTaskThreadPtr thread = findTask(*m_manager, a->handle)) {
                // The text is stored only when setEngineState() accepts the change, so a record
                // that refuses the failure does not get its message either.
                if (thread->record.setEngineState(EkTaskState::Failed))
                    thread->record.failureText = QString::fromStdString(a->message());
            }
        } else if (const auto *a = lt::alert_cast<lt::session_stats_alert>(alert)) {
            m_manager->btSession()->recordStats(*a);
        } else if (const auto *a = lt::alert_cast<lt::file_error_alert>(alert)) {
            if (const EkTaskThreadPtr thread = findTask(*m_manager, a->handle)) {
                if (thread->record.setEngineState(EkTaskState::Failed))
                    thread->record.failureText = QString::fromStdString(a->message());
            }
        }
    }
}

EkBtSupervisor::Poll EkBtSupervisor::poll(EkDvuDownloadTaskThread &thread)
{
    Poll result;
    EkDownloadTaskDoc &r = thread.record;
    if (r.torrentAdded) {
        // exchange() takes the held command and clears it in one step, so it runs once. It comes
        // before the state is read below, so this poll already reports the command's result.
        if (const int pending = r.pendingBtCommand.exchange(0))
            command(pending, thread);
    }
    const int run = r.runState;
    // A failed torrent gets its row once more, so that the failure is stored and shown.
    if (run == EkTaskState::Failed) {
        result.row = r.shownState != EkTaskState::Failed;
        return result;
    }
    // Without a size, or in a state such as Paused, Stopped or Completed, there is nothing to
    // refresh.
    if (r.size == 0
        || (run != EkTaskState::Downloading && run != EkTaskState::Seeding && run != EkTaskState::Checking))
        return result;
    // Set before the torrent is looked at: a task not yet in the session still gets a row, with
    // the progress its record already holds.
    result.row = true;
    if (r.torrentAdded) {
        const lt::torrent_handle h = thread.btHandle->get();
        try {
            if (!h.is_valid())
                return result;
            const lt::torrent_status st = h.status();
            // The row is already requested, so this poll also delivers the failure.
            if (st.errc) {
                r.failureText = QString::fromStdString(st.errc.message());
                r.runState = EkTaskState::Failed;
                return result;
            }
            // The library counts wanted bytes by whole pieces, so a file that shares a piece with an
            // ignored one would count twice; the task's size is its wanted files' bytes.
            const qint64 wanted = wantedFileBytes(h, st.total_wanted);
            // Choosing other files changes the wanted bytes; the new size is marked as not yet
            // stored.
            if (wanted != r.size) {
                r.size = wanted;
                r.sizeStored = false;
            }
            // While downloading, the figure follows the library even downwards. In other states it
            // only grows, so a check that counts up from 0 does not wipe the progress shown. The
            // library may count more than the wanted files hold, so 1000 done of 900 wanted is
            // stored as 900.
            if (st.state == lt::torrent_status::downloading || st.total_wanted_done > r.completedSize)
                r.completedSize = std::min<qint64>(st.total_wanted_done, wanted);
            result.downloadRate = EkBtStatusView::shownDownloadRate(int(st.state), st.num_peers, st.download_rate);
            result.uploadRate = EkBtStatusView::shownUploadRate(st.num_peers, st.upload_rate);
            r.activeConnections = st.num_peers;
            r.sourceCount = st.list_peers;
            // Positions start at 0; torrents outside the download queue, such as seeds, have a
            // negative one and show "-".
            const int position = static_cast<int>(h.queue_position());
            result.queue = position < 0 ? QStringLiteral("-") : QString::number(position);
            // "Finished" means that all wanted files are there but some were left out, "seeding"
            // that the whole torrent is. Completed is not among the states polled above, so later
            // polls stop early.
            switch (st.state) {
            case lt::torrent_status::downloading:
                r.runState = EkTaskState::Downloading;
                break;
            case lt::torrent_status::seeding:
                r.runState = EkTaskState::Seeding;
                break;
            case lt::torrent_status::finished:
                r.runState = EkTaskState::Completed;
                break;
            case lt::torrent_status::checking_files:
            case lt::torrent_status::checking_resume_data:
                r.runState = EkTaskState::Checking;
                break;
            // Fetching metadata, among others, is shown as downloading.
            default:
                r.runState = EkTaskState::Downloading;
                break;
            }
        } catch (const std::exception &) {
            // The row still goes out with whatever was gathered before the throw.
            return result;
        }
    }
    r.lastCompletedSize = r.completedSize.load();
    // Rounded down, so 100 appears only when every wanted byte is there: 750 of 3000 gives 25,
    // 2999 of 3000 gives 99. Sizes below 100 bytes keep the default percentage.
    if (r.size >= 100)
        result.percent = int(r.completedSize * 100 / r.size);
    return result;
}

bool EkBtSupervisor::checkCompletion(EkDvuDownloadTaskThread &thread)
{
    EkDownloadTaskDoc &r = thread.record;
    // Only the Seeding state counts here; a torrent that poll() set to Completed directly is not
    // announced by this method.
    if (r.runState != EkTaskState::Seeding)
        return false;
    const lt::torrent_handle h = thread.btHandle->get();
    try {
        if (h.is_valid()) {
            const lt::torrent_status st = h.status();
            // The limit is in seconds and a negative one means none. With 3600, seeding ends at
            // the first check that sees 3601 or more.
            if (r.seedingTimeLimit >= 0 && st.seeding_duration.count() > r.seedingTimeLimit)
                r.runState = EkTaskState::Completed;
            // The library has no per-torrent ratio any more: seeding ends here once the torrent
            // has given back its share.
            const float ratio = r.torrentShareRatio;
            // A ratio of 1.5 on 1000 wanted bytes is reached at 1500 uploaded. A ratio of 0 or
            // below sets no limit, and total_wanted must be positive, or a torrent with nothing
            // wanted would meet 0 >= 0 at once.
            if (ratio > 0 && st.total_wanted > 0 && double(st.all_time_upload) >= double(ratio) * double(st.total_wanted))
                r.runState = EkTaskState::Completed;
        }
    } catch (const std::exception &) {
    }
    // True exactly once per record, even when a limit ended the seeding in this same call or the
    // handle threw.
    if (!r.completionNotified) {
        r.completionNotified = true;
        return true;
    }
    return false;
}

void EkBtSupervisor::command(int code, EkDvuDownloadTaskThread &thread, const QString &text)
{
    EkDownloadTaskDoc &r = thread.record;
    if (r.taskKind != EkTaskType::KindBitTorrent)
        return;
    // Marked before the handle is looked at, so the removal takes effect even when the torrent is
    // not set up or its handle is invalid. deleteFiles has to be set before this call, since it
    // decides between the two states.
    if (code == EkPolicingCommand::Remove) {
        r.runState = thread.deleteFiles ? EkTaskState::RemovingWithFiles : EkTaskState::Removing;
    }
    const bool runCommand
        = code == EkPolicingCommand::Resume || code == EkPolicingCommand::Pause || code == EkPolicingCommand::Stop;
    // A link still waiting for its metadata is started, paused and stopped as it is: paused, it
    // would never get the metadata that sets it up.
    const bool beforeMetadata = !r.torrentAdded && r.awaitingMetadata && runCommand;
    // Only start, pause and stop are held back, and a later one replaces an earlier one. Queue
    // moves, rechecks and tracker commands for a torrent not yet set up are dropped.
    if (!r.torrentAdded && !beforeMetadata) {
        if (code == EkPolicingCommand::Remove) {
            // Not set up yet: still take it out of the transfer.
        } else {
            // The user's start, pause or stop would be lost while the torrent is still being set
            // up: it is carried out by the first poll after the torrent is in the session.
            if (runCommand)
                r.pendingBtCommand = code;
            return;
        }
    }
    const lt::torrent_handle h = thread.btHandle->get();
    try {
        if (!h.is_valid())
            return;
        const int run = r.runState;

        switch (code) {
        case EkPolicingCommand::Resume:
            // Only a stopped or paused torrent is started; a failed one is left alone.
            if (run == EkTaskState::Stopped || run == EkTaskState::Paused) {
                h.resume();
                // Gives the torrent back to the library's queue, which Pause and Stop took it out
                // of.
                h.set_flags(lt::torrent_flags::auto_managed);
                const lt::torrent_status st = h.status();
                r.runState = st.state == lt::torrent_status::seeding    ? EkTaskState::Seeding
                    : st.state == lt::torrent_status::finished          ? EkTaskState::Completed
                                                                        : EkTaskState::Downloading;
            }
            break;
        case EkPolicingCommand::Pause:
            if (run == EkTaskState::Downloading || run == EkTaskState::Seeding || run == EkTaskState::Checking) {
                // The order matters: while auto-managed, the library's queue could start the
                // paused torrent again. The record changes last, so a throw leaves its old state
                // in place.
                h.unset_flags(lt::torrent_flags::auto_managed);
                h.pause();
                r.runState = EkTaskState::Paused;
            }
            break;
        case EkPolicingCommand::Stop:
            // For the library this is the same as Pause; only the record tells them apart. A
            // paused torrent can therefore still be stopped.
            if (run == EkTaskState::Downloading || run == EkTaskState::Seeding || run == EkTaskState::Checking
                || run == EkTaskState::Paused) {
                h.unset_flags(lt::torrent_flags::auto_managed);
                h.pause();
                r.runState = EkTaskState::Stopped;
            }
            break;
        case EkPolicingCommand::Remove:
            // The torrent only falls silent here; the state set at the top tells the rest of the
            // engine to remove it.
            h.unset_flags(lt::torrent_flags::auto_managed);
            h.pause();
            break;
        case EkPolicingCommand::QueueUp:
            h.queue_position_up();
            break;
        case EkPolicingCommand::QueueDown:
            h.queue_position_down();
            break;
        case EkPolicingCommand::QueueTop:
            h.queue_position_top();
            break;
        case EkPolicingCommand::QueueBottom:
            h.queue_position_bottom();
            break;
        case EkPolicingCommand::Recheck:
            h.force_recheck();
            break;
        case EkPolicingCommand::Reannounce:
            h.force_reannounce();
            break;
        case EkPolicingCommand::AddTracker: {
            const QString url = text.trimmed();
            if (url.isEmpty())
                break;
            h.add_tracker(lt::announce_entry(url.toStdString()));
            // Announces at once, so the new tracker is asked without waiting for the next regular
            // announce.
            h.force_reannounce();
            break;
        }
        default:
            break;
        }
        // The set-up that follows the metadata applies the stored state: it gets the new one.
        if (beforeMetadata)
            r.storedState = r.runState.load();
    } catch (const std::exception &e) {
        qWarning("BitTorrent command %d on task %s: %s", code, qPrintable(r.taskId), e.what());
    }
}

void EkBtSupervisor::requestResumeData(EkDvuDownloadTaskThread &thread, bool onlyIfModified)
{
    const lt::torrent_handle h = thread.btHandle->get();
    try {
        // Without metadata there are no pieces to record, so no request is made and nothing is
        // awaited.
        if (!h.is_valid() || !h.torrent_file())
            return;
        if (onlyIfModified && !h.need_save_resume_data())
            return;
        // Flushing first puts the pieces on disk before the resume data says they are there.
        h.save_resume_data(lt::torrent_handle::flush_disk_cache);
        // Added only after the request went through, so a throw leaves no entry that nobody would
        // answer.
        m_pendingResume.insert(thread.record.taskId);
    } catch (const std::exception &) {
    }
}

int EkBtSupervisor::saveAllResumeData(int timeoutMs)
{
    lt::session *session = m_manager->btSession()->session();
    if (!session)
        return 0;
    try {
        // Stops the transfers first, so that the saved state is not outdated by pieces arriving
        // afterwards.
        session->pause();
    } catch (const std::exception &) {
    }
    // Older alerts are dealt with before the count and the set are reset, so the result covers the
    // requests made below.
    drainAlerts();
    m_written = 0;
    m_pendingResume.clear();
    const auto threads = m_manager->taskThreads();
    for (const EkTaskThreadPtr &thread : threads) {
        // Paused torrents too: their pieces and file choices must survive the restart as well.
        if (thread->record.taskKind == EkTaskType::KindBitTorrent && thread->record.torrentAdded
            && !thread->record.beingRemoved())
            requestResumeData(*thread, false);
    }
    // Up to timeoutMs for each answer, however many other alerts arrive meanwhile.
    QElapsedTimer clock;
    clock.start();
    // With 2000 ms and five requests the whole wait is capped at 10 seconds. The factor is at
    // least 1.
    const qint64 deadline = qint64(timeoutMs) * qint64(std::max<size_t>(m_pendingResume.size(), 1));
    while (!m_pendingResume.empty() && clock.elapsed() < deadline) {
        // Any alert ends this wait, not only an answer, hence the drain and another look at the
        // set. A full timeoutMs without a single alert gives up early.
        if (!session->wait_for_alert(lt::milliseconds(timeoutMs)))
            break;
        drainAlerts();
    }
    // Requests still open are forgotten. An answer that arrives later is still written by
    // drainAlerts(), but no longer counted.
    m_pendingResume.clear();
    return m_written;
}

void EkBtSupervisor::saveChangedResumeData()
{
    // This only asks; the files are written when a later drainAlerts() meets the answers.
    // Unchanged torrents are skipped, so repeated calls cost idle ones no disk writes.
    const auto threads = m_manager->taskThreads();
    for (const EkTaskThreadPtr &thread : threads)
        if (thread->record.taskKind == EkTaskType::KindBitTorrent && thread->record.torrentAdded
            && !thread->record.beingRemoved())
            requestResumeData(*thread, true);
}
