/*
 * Runs the supervisor's loop: on each tick it handles torrent alerts and posted commands, and at
 * longer intervals polls the tasks, stores their progress and looks for completed ones. Other
 * threads hand work in through postCommand(), whose queue is guarded by m_queueMutex; results
 * reach the window through callWindow(), which runs them in the thread this object lives in. The
 * task records are reached through the manager and changed here by commands and polls.
 * setMainObjects() comes before the thread starts, because the loop reads those pointers without a
 * lock, and stopAndWait() ends it with the states saved.
 */
#include "core/supervisor/ekpolicingthread.h"

#include "core/engine/bt/ekbtsupervisor.h"
#include "core/engine/tasks/ekdownloadenginedoc.h"
#include "core/engine/tasks/ekdownloadtaskdoc.h"
#include "core/engine/tasks/ekenginesettings.h"
#include "core/engine/ekdvumanager.h"
#include "core/base/ekinitdoc.h"
#include "core/supervisor/ekmediapreview.h"
#include "core/supervisor/ekpolicingwindow.h"
#include "core/supervisor/ekschedulechecker.h"
#include "core/supervisor/ekstoredtaskreader.h"
#include "core/supervisor/ektaskpoll.h"
#include "core/supervisor/ektaskretirement.h"
#include "core/engine/tasks/ektaskstate.h"
#include "core/engine/tasks/ektaskstore.h"
#include "core/engine/tasks/ektasktype.h"
#include "core/supervisor/ekupdaternotice.h"
#include "core/base/ekutilities.h"
#include "platform/ekcrashhook.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <optional>
#include <utility>

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMetaObject>
#include <QProcess>
#include <QSettings>

namespace {

bool isHttpFtp(int kind)
{
    return kind == EkTaskType::KindHttp || kind == EkTaskType::KindFtp;
}

} // namespace

EkPolicingThread::EkPolicingThread(QObject *parent)
    : QThread(parent)
{
}

// Ends a loop that is still running without saving the task states; that is left to stopAndWait().
// Setting the flag wakes nobody, so the loop notices it when its current tick wait ends. The wait
// has no time limit, since the loop uses this object's members until its last step.
EkPolicingThread::~EkPolicingThread()
{
    if (isRunning()) {
        m_stopRequested = true;
        waitServingCalls(QDeadlineTimer(QDeadlineTimer::Forever));
        wait();
    }
    // Commands that never ran go under the queue's lock, as every other touch of the queue: Qt's
    // end of the thread is a hand-over the thread checker cannot see.
    std::lock_guard<std::mutex> lock(m_queueMutex);
    m_commands.clear();
}

bool EkPolicingThread::waitServingCalls(QDeadlineTimer deadline)
{
    // A plain wait() would block the very thread that the loop may be waiting for: wait in short
    // slices and serve the loop's calls in between. User input waits, so a second quit cannot start
    // inside this one.
    while (!wait(QDeadlineTimer(5))) {
        // Tested only after a slice, so even a deadline of 0 gives the thread one wait of 5 ms.
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    return true;
}

void EkPolicingThread::setMainObjects(EkDownloadEngineDoc *engine, EkDvuManager *manager, EkPolicingWindow *window)
{
    m_engine = engine;
    m_manager = manager;
    m_window = window;
    // Exists only together with a manager. Code that has checked m_bt may therefore use m_manager
    // unchecked, and refreshTasks() relies on the reverse.
    m_bt = manager ? std::make_unique<EkBtSupervisor>(manager) : nullptr;
    // Built after m_bt, whose plain pointer it receives; this object stays the owner. It calls
    // back here through the Host interface.
    m_retirement = std::make_unique<EkTaskRetirement>(manager, m_bt.get(), static_cast<EkTaskRetirement::Host *>(this));
}

void EkPolicingThread::setUpdaterNotice(EkUpdaterNotice *notice)
{
    m_updater = notice;
}

void EkPolicingThread::setScheduleChecker(EkScheduleChecker *schedule)
{
    m_schedule = schedule;
}

void EkPolicingThread::setMediaPreview(EkMediaPreview *preview)
{
    m_preview = preview;
}

void EkPolicingThread::setTickInterval(int ms)
{
    // An interval of 0 would be due at once, and the loop would spin without a pause.
    m_tickMs = std::max(ms, 1);
}

void EkPolicingThread::setThreadEndTimeout(int ms)
{
    // With 0, endTaskRun() asks the thread to end but accepts it only if it is over at that very
    // moment.
    m_threadEndTimeoutMs = std::max(ms, 0);
}

void EkPolicingThread::postCommand(const EkPolicingCommand &command)
{
    std::lock_guard<std::mutex> lock(m_queueMutex);
    m_commands.append(command);
    // Wakes waitForTick(), so a command need not wait for the end of the tick.
    m_commandPosted.notify_all();
}

bool EkPolicingThread::stopAndWait(int timeoutMs)
{
    // With no loop to take the command, the states are saved right here in the caller's thread.
    if (!isRunning()) {
        saveTaskStates();
        return true;
    }
    EkPolicingCommand command;
    // Goes to the end of the queue: commands posted earlier still run, and their effect is in the
    // states that shutDown() saves.
    command.code = EkPolicingCommand::SaveAndQuit;
    postCommand(command);

    if (waitServingCalls(QDeadlineTimer(timeoutMs)))
        return true;
    qWarning("The supervisor did not end in time; saving the task states from the window thread.");
    saveTaskStates();
    return false;
}

void EkPolicingThread::run()
{
    EkCrashHook::prepareThread();
    while (!m_stopRequested) {
        waitForTick();
        // A quit command may already have run inside waitForTick(); the tick's remaining work is
        // then skipped.
        if (m_stopRequested)
            break;
        // Every tick, so the session's alert queue never fills: metadata, resume data, errors.
        if (m_bt)
            m_bt->drainAlerts();
        drainCommands();
        if (m_stopRequested)
            break;

        // Serves a request for the task pane within a tick instead of leaving it to the pane's
        // turn on every second poll.
        if (taskInfoRequested) {
            callWindow([this] { displayDownloadTaskInfo_TS(); }, true);
            taskInfoRequested = false;
        }

        if (++m_pollTicks >= kPollTicks) {
            m_pollTicks = 0;
            refreshTasks();
            // The statistics tab shows the session's last sample, which arrives with the alerts
            // after it is asked for: one asked for on every poll is never older than a poll.
            if (m_bt)
                m_manager->requestSessionStats();
            // Counted in polls, not ticks: between two such saves only the resume data that
            // changed are written, and shutDown() saves all of them at the end.
            if (m_bt && ++m_resumePolls >= kResumeSavePolls) {
                m_resumePolls = 0;
                m_bt->saveChangedResumeData();
            }
            if (++m_paneCycles == 2) {
                m_paneCycles = 0;
                callWindow([this] { displayDownloadTaskInfo_TS(); }, true);
            }
            if (m_updater && !m_updater->checkDone()) {
                // Text and flag are copied out, because the queued call runs after the notice has
                // gone out of scope.
                if (const std::optional<EkUpdateNotice> notice = m_updater->poll()) {
                    const QString text = notice->text;
                    const int balloon = notice->balloonFlag;
                    callWindow([this, text, balloon] { showUpdateNotifyMessage_TS(text, balloon); }, false);
                }
            }
            if (!m_favoritesShownOnce && m_manager && m_manager->geoDatabaseLoaded && m_window) {
                bool ready = false;
                // This call has to wait, since it writes the answer into a local variable. Showing
                // the page needs no answer and is queued.
                callWindow([this, &ready] { ready = m_window->favoritesPageReady(); }, true);
                if (ready) {
                    // Set before the page is shown, so the next poll does not queue it a second
                    // time. While the page is not ready, each poll asks again.
                    m_favoritesShownOnce = true;
                    callWindow([this] { showFavoritesPage_TS(); }, false);
                }
            }
        }

        if (++m_slowTicks >= kSlowTicks) {
            m_slowTicks = 0;
            // The first slow round only counts. From the second on the database is loaded, and the
            // attempt is repeated each slow round until the manager reports it loaded.
            if (m_manager && !m_manager->geoDatabaseLoaded && ++m_geoCycles > 1)
                m_manager->loadGeoLocation();
            checkCompletions();
        }

        tickSchedule();
        // The helper jobs of every command that ran during the tick, in as few starts as may be.
        startHelperJobs();
    }
    // Leaving the loop in the middle of a tick skips the start above; jobs queued by the last
    // commands go out here.
    startHelperJobs();
}

void EkPolicingThread::waitForTick()
{
    // Fixed once for the whole tick: commands that arrive in between are run at once but do not
    // push the tick back.
    const QDeadlineTimer due(m_tickMs.load());
    while (!due.hasExpired() && !m_stopRequested) {
        {
            std::unique_lock<std::mutex> lock(m_queueMutex);
            // A filled queue is not waited for, since its notification may have come before this
            // thread began to listen. A wake-up without a command does no harm: the queue is then
            // empty and the loop waits again for the time left.
            if (m_commands.isEmpty()
                && m_commandPosted.wait_until(lock, due.deadline<std::chrono::steady_clock>()) == std::cv_status::timeout)
                return;
        }
        // Called outside the lock's block, because drainCommands() takes the same mutex and a
        // std::mutex cannot be locked twice by one thread.
        drainCommands();
    }
}

void EkPolicingThread::tickSchedule()
{
    if (!m_schedule)
        return;
    // The count is passed as a function, so the task list is walked only if the checker asks for
    // it.
    const EkScheduleChecker::Outcome outcome = m_schedule->tick([this] { return unfinishedTaskCount(); });
    if (outcome.kind == EkScheduleChecker::Outcome::Status) {
        const QString text = outcome.text;
        callWindow([this, text] { updateStatusbarScheduleTaskInfo_TS(text); }, false);
    } else if (outcome.kind == EkScheduleChecker::Outcome::Due) {
        // Copied into locals, since the queued call runs after this outcome is gone.
        const int mode = outcome.mode;
        const int action = outcome.action;
        callWindow([this, mode, action] { handleScheduleTask_TS(mode, action); }, false);
    }
}

int EkPolicingThread::unfinishedTaskCount() const
{
    if (!m_manager)
        return 0;
    int count = 0;
    const QHash<QString, EkTaskThreadPtr> threads = m_manager->taskThreads();
    for (const EkTaskThreadPtr &thread : threads)
        count += EkScheduleChecker::isUnfinishedState(thread->record.runState);
    return count;
}

void EkPolicingThread::processCommands()
{
    // One pass over the queue with the helper jobs started straight away, where the loop would
    // collect them until the end of its tick.
    drainCommands();
    startHelperJobs();
}

void EkPolicingThread::drainCommands()
{
    // The queue is taken out in one piece, so a poster never waits for a long command to finish.
    // Commands posted meanwhile run on the next tick, as they would behind a held lock.
    QList<EkPolicingCommand> batch;
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        batch.swap(m_commands);
    }
    QHash<QString, EkStoredTask> prefetched;
    // End of the current run of starts, one past its last index. For start A, start B, pause,
    // start C: at index 0 A and B are read together and runEnd becomes 2, index 1 uses that
    // result, and index 3 begins a new run with C alone.
    qsizetype runEnd = 0;
    for (qsizetype i = 0; i < batch.size(); ++i) {
        const EkPolicingCommand &command = batch.at(i);
        if (command.code != EkPolicingCommand::StartStoredTask) {
            runCommand(command);
            continue;
        }
        // The tasks of a run of starts come from one read of the store (a thousand at start-up);
        // any other command ends the run, so each start still sees what the commands before it did.
        if (i >= runEnd) {
            QStringList ids;
            for (runEnd = i; runEnd < batch.size() && batch.at(runEnd).code == EkPolicingCommand::StartStoredTask;
                 ++runEnd)
                ids.append(batch.at(runEnd).taskId);
            // A run of one gains nothing from the shared read; the start then reads its own task.
            prefetched = ids.size() > 1 && m_manager ? taskStore().read(ids) : QHash<QString, EkStoredTask>();
        }
        // Taken out once used: a second start of the same task reads what the first one left.
        startStoredTask(command.taskId, prefetched);
        prefetched.remove(command.taskId);
    }
}

void EkPolicingThread::runCommand(const EkPolicingCommand &command)
{
    using C = EkPolicingCommand;
    using namespace EkTaskState;

    // These two codes name no task thread by key, so they are handled before the manager and the
    // keys are looked at.
    switch (command.code) {
    case C::StartStoredTask:
        startStoredTask(command.taskId);
        return;
    case C::SaveAndQuit:
        shutDown();
        return;
    default:
        break;
    }
    if (!m_manager)
        return;

    const bool eachKey = command.code == C::Resume || command.code == C::Pause || command.code == C::Stop
                         || command.code == C::Remove || command.code == C::EndFailedTask;
    // The other commands act on one task: with the keys a and b, a pause reaches both, a preview
    // only a. mid(0, 1) of an empty list is empty, so a command without keys does nothing here.
    const QStringList keys = eachKey ? command.keys : command.keys.mid(0, 1);
    for (const QString &key : keys) {
        // A task can be gone between the posting of a command and its turn; its key is then passed
        // over and the rest go on.
        const EkTaskThreadPtr thread = m_manager->taskThread(key);
        if (!thread)
            continue;
        EkDownloadTaskDoc &r = thread->record;

        if (r.taskKind == EkTaskType::KindBitTorrent) {
            // Set before the torrent command below, so the choice about the files is known when
            // the removal begins.
            if (command.code == C::Remove)
                thread->deleteFiles = command.deleteFiles;
            if (command.code == C::Preview) {
                QString entryPath;
                qint64 fileSize = 0;
                // The torrent has to be in the session before its file list can be asked for; an
                // index without an entry ends the preview here.
                if (m_preview && r.torrentAdded
                    && EkBtSupervisor::torrentFileEntry(*thread, command.fileIndex, &entryPath, &fileSize))
                    m_preview->previewBtFile(key, entryPath, fileSize, command.progress);
            } else if (command.code != C::EndFailedTask && m_bt) {
                m_bt->command(command.code, *thread, command.text);
            }
            if (command.code == C::Remove)
                r.runState = command.deleteFiles ? RemovingWithFiles : Removing;
            continue;
        }
        if (!isHttpFtp(r.taskKind))
            continue;

        switch (command.code) {
        case C::Resume:
            resumeTask(key, thread.get());
            break;
        case C::Pause:
            // A pause keeps the run and only holds its transfers, which is why resumeTask() can
            // let them go on without a new start.
            if (r.runState == Downloading) {
                r.runState = Paused;
                thread->setTransfersPaused(true);
            }
            break;
        case C::Stop:
            if (r.runState == Downloading || r.runState == Paused || r.runState == Failed) {
                r.fileLaidOut = false;
                // A run that outlasts the timeout is not waited for any longer: the task counts as
                // stopped all the same, and startTaskRun() tries to end the old run again before
                // it begins a new one.
                endTaskRun(thread.get());
                r.runState = Stopped;
            }
            break;
        case C::Remove:
            // Only marks the task; its run is not ended here. From now on saveTaskStates() leaves
            // its stored values alone.
            r.runState = command.deleteFiles ? RemovingWithFiles : Removing;
            break;
        case C::EndFailedTask:
            // The state stays Failed after the run is ended, so a later resume still takes the
            // path for failed tasks.
            if (r.runState == Failed) {
                r.fileLaidOut = false;
                endTaskRun(thread.get());
            }
            break;
        case C::Preview:
            if (m_preview)
                m_preview->previewHttpFtpTask(key, command.progress, r.completedSize);
            break;
        default:
            // Queue moves, recheck, reannounce and trackers concern torrents only.
            break;
        }
    }
    // Comes after the loop, when each task named in the command has been marked.
    if (command.code == C::Remove && command.allTasks)
        removeAllStoredTasks();
}

void EkPolicingThread::resumeTask(const QString &key, EkDvuDownloadTaskThread *thread)
{
    using namespace EkTaskState;
    EkDownloadTaskDoc &r = thread->record;
    // A stopped task gets a new run, a paused one goes on with the run it has, and a failed one
    // must first lose its old run. In other states nothing happens, so a second resume of a
    // downloading task is harmless.
    switch (r.runState) {
    case Stopped:
        startTaskRun(thread);
        break;
    case Paused:
        r.runState = Downloading;
        thread->setTransfersPaused(false);
        break;
    case Failed:
        // On a timeout the state is still Failed, so the next resume comes through here again and
        // repeats the attempt.
        if (!endTaskRun(thread)) {
            qWarning("Task %s did not end its failed run; it is resumed later.", qPrintable(key));
            return;
        }
        r.runState = Stopped;
        r.failureCount = -1; // the next run uses one connection
        startTaskRun(thread);
        break;
    default:
        break;
    }
}

void EkPolicingThread::removeAllStoredTasks()
{
    // The store needs no data folder and is emptied even when there is no init record to name one.
    taskStore().removeAll();
    if (!m_manager || !m_manager->initDoc)
        return;
    const QDir downloads(m_manager->initDoc->dataDir + QStringLiteral("/downloads"));
    if (!downloads.exists())
        return;
    // Torrent copies and resume files only: entries are removed one by one, never recursively, and a
    // symbolic link goes as a link.
    const QFileInfoList entries =
        downloads.entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries)
        QFile::remove(entry.absoluteFilePath());
}

void EkPolicingThread::shutDown()
{
    // Both saves come before the flag: once the command returns, waitForTick() and run() look at
    // it and leave the loop.
    if (m_bt)
        m_bt->saveAllResumeData();
    saveTaskStates();
    m_stopRequested = true;
}

void EkPolicingThread::saveTaskStates()
{
    if (!m_manager)
        return;
    using namespace EkTaskState;
    EkTaskStore store = taskStore();
    const QHash<QString, EkTaskThreadPtr> threads = m_manager->taskThreads();
    for (const EkTaskThreadPtr &thread : threads) {
        const EkDownloadTaskDoc &r = thread->record;
        const int state = r.runState;
        // These states belong to a passage, not to a task at rest: the store keeps what it held
        // before.
        if (state == Loading || state == Removing || state == RemovingWithFiles)
            continue;
        // A finished HTTP/FTP run has cleared its sizes; only a live record has sizes worth keeping.
        const bool live = r.taskKind == EkTaskType::KindBitTorrent || state == Downloading || state == Paused
                          || state == Completed;
        // A size of 0 means not known yet and is left out, so it never replaces a stored one. A
        // stopped HTTP task whose record reads 0 of 0 gets only its state written and keeps, say,
        // 300 of 700 bytes in the store.
        const qint64 size = r.size;
        if (live)
            store.writeProgress(r.taskId, r.completedSize, state, size > 0 ? std::optional<qint64>(size) : std::nullopt);
        else
            store.writeState(r.taskId, state);
    }
}

bool EkPolicingThread::endTaskRun(EkDvuDownloadTaskThread *thread)
{
    if (!thread->isRunning())
        return true;
    // The interruption request reaches code that asks for it, quit() reaches an event loop; a
    // thread may be in either. After a timeout both requests stand, and the thread may still end
    // later. The caller waits here, so no command or poll runs meanwhile.
    thread->requestInterruption();
    thread->quit();
    if (thread->wait(QDeadlineTimer(m_threadEndTimeoutMs)))
        return true;
    qWarning("Task thread %s did not end within %d ms.", qPrintable(thread->record.savePath), m_threadEndTimeoutMs);
    return false;
}

void EkPolicingThread::startTaskRun(EkDvuDownloadTaskThread *thread)
{
    // A task's thread object carries one run at a time: if the old run cannot be ended, no new one
    // begins and the record stays as it is.
    if (thread->isRunning() && !endTaskRun(thread))
        return;
    // A new run counts its own stalls and its own time; the thread sets the start when it begins.
    thread->record.stallCount = 0;
    thread->record.startTime = QDateTime();
    thread->startRun();
}

// ---- Starting stored tasks

void EkPolicingThread::startStoredTask(const QString &taskId)
{
    // With nothing read ahead, the task is read from the store by itself.
    startStoredTask(taskId, {});
    startHelperJobs();
}

void EkPolicingThread::startStoredTask(const QString &taskId, const QHash<QString, EkStoredTask> &prefetched)
{
    std::optional<EkStoredTask> stored;
    // A task that is missing from the shared read is looked up singly. That covers a second start
    // of the same task, whose entry drainCommands() has already removed.
    if (const auto found = prefetched.constFind(taskId); found != prefetched.cend())
        stored = *found;
    else if (m_manager)
        stored = taskStore().read(taskId);
    if (!stored) {
        qWarning("Task %s has no stored record; nothing is started.", qPrintable(taskId));
        return;
    }
    // A group without a type counts as type 0, a torrent copy. Only torrents need the seeding
    // limit, so an HTTP/FTP start (type 3) passes -1 and saves a read of the settings.
    const bool torrent = stored->taskType.value_or(EkTaskType::StoredTorrentCopy) != EkTaskType::StoredHttpFtp;
    const EkStoredTaskReader::Start start = EkStoredTaskReader::read(*stored, torrent ? maxSeedingSeconds() : -1);
    switch (start.outcome) {
    case EkStoredTaskReader::Start::Refuse:
        qWarning("Task %s is not started: %s.", qPrintable(taskId), start.reason);
        // A refused task is marked failed in the store alone; the manager never gets a record of
        // it. A task of unknown type keeps its stored values untouched.
        taskStore().writeState(taskId, EkTaskState::Failed);
        return;
    case EkStoredTaskReader::Start::Ignore:
        qWarning("Task %s has the unknown type %d; nothing is started.", qPrintable(taskId),
                 stored->taskType.value_or(EkTaskType::StoredTorrentCopy));
        return;
    case EkStoredTaskReader::Start::Run:
    case EkStoredTaskReader::Start::Register:
        break;
    }
    // Job name, host, task id: startHelperJobs() cuts its list into groups of three, so each job
    // has to have exactly three entries.
    if (!start.helperHost.isEmpty())
        startHelper({QStringLiteral("/host-ip"), start.helperHost, taskId});
    // The manager is not null here: without one, neither the shared read nor the single one could
    // have delivered a stored task. An outcome of Register hands over the record without starting
    // a run.
    m_manager->startTask(start.record, start.outcome == EkStoredTaskReader::Start::Run);
    if (start.watchMetadata)
        m_manager->metadataWatch = 1;
}

qint64 EkPolicingThread::maxSeedingSeconds() const
{
    // Read anew for each torrent start, so a changed limit applies from the next start on.
    return EkEngineSettings::maxSeedingSeconds(QSettings(organizationName(), applicationName()));
}

void EkPolicingThread::startHelper(const QStringList &arguments)
{
    m_helperJobs.append(arguments);
}

void EkPolicingThread::startHelperJobs()
{
    if (m_helperJobs.isEmpty())
        return;
    // The list is emptied before the checks below, so jobs that cannot be started are dropped and
    // not tried again on each tick.
    const QStringList jobs = std::exchange(m_helperJobs, {});
    if (!m_manager || !m_manager->initDoc)
        return;
    const QString program = EkUtilities::siblingProgramPath(m_manager->initDoc, EkUtilities::HelperProgram);
    if (!QFileInfo(program).isExecutable()) {
        qWarning("The helper program %s is missing; %lld jobs are not done.", qPrintable(program),
                 (long long)jobs.size() / 3);
        return;
    }
    // The helper takes its jobs one after another on one command line: a thousand tasks started or
    // finished at once cost a few starts of it, not a thousand, and it reads and rewrites the store
    // once for all of them. The helper's outcome is not ours to wait for; a failed start is ignored.
    constexpr qsizetype perRun = qsizetype(kHelperJobsPerRun) * 3;
    // perRun is a multiple of 3, so no job is split between two starts. Were kHelperJobsPerRun 5,
    // 12 jobs (36 entries) would go out as 15, 15 and 6 entries; mid() cuts the last group short
    // by itself.
    for (qsizetype first = 0; first < jobs.size(); first += perRun) {
        if (!QProcess::startDetached(program, jobs.mid(first, perRun), m_manager->initDoc->applicationDir))
            qWarning("The helper program did not start for %lld jobs.", (long long)std::min(perRun, jobs.size() - first) / 3);
    }
}

// ---- Polling

void EkPolicingThread::refreshTasks()
{
    if (!m_manager)
        return;
    EkTaskStore store = taskStore();
    // A copy of the map: the loop below does not walk the manager's own container, which may
    // change in the meantime.
    const QHash<QString, EkTaskThreadPtr> threads = m_manager->taskThreads();
    // The nominal time between two polls, not a measured one. Widened to 64 bits before
    // multiplying, so a long tick cannot overflow an int.
    const qint64 periodMs = qint64(kPollTicks) * m_tickMs;
    const int retryTimes = EkDownloadEngineDoc::orDefaults(m_engine).failureRetryTimes;
    const QDateTime now = QDateTime::currentDateTime();
    QStringList taskLines;
    qint64 totalDownload = 0;
    qint64 totalUpload = 0;
    qint64 totalCompleted = 0;
    qint64 totalSize = 0;
    QList<EkTaskStore::Progress> progress;
    progress.reserve(threads.size());

    for (auto it = threads.cbegin(); it != threads.cend(); ++it) {
        EkDownloadTaskDoc &r = it.value()->record;
        EkTaskPoll::Outcome poll;
        if (r.taskKind == EkTaskType::KindBitTorrent) {
            const EkBtSupervisor::Poll status = m_bt->poll(*it.value());
            poll = EkTaskPoll::pollTorrent(r, {status.row, status.downloadRate, status.uploadRate, status.queue,
                                               status.percent});
        } else if (isHttpFtp(r.taskKind)) {
            poll = EkTaskPoll::pollHttpFtp(r, retryTimes, kStallPolls, periodMs);
        }
        // What a poll asks for is posted, not done on the spot: it runs with the other commands
        // after this pass, so no run is ended while the tasks are being walked.
        if (poll.postCode != 0) {
            EkPolicingCommand command;
            command.code = poll.postCode;
            command.keys << r.savePath;
            postCommand(command);
        }
        // A task that is not shown counts in no total and has no progress written.
        if (!poll.shown)
            continue;

        if (poll.countUpload)
            totalUpload += poll.uploadRate;
        totalDownload += poll.downloadRate;
        totalCompleted += r.completedSize;
        totalSize += r.size;
        if (poll.hasLine)
            taskLines << EkTaskPoll::taskLine(poll.lineIcon, r.savePath, poll.row.percent);

        EkTaskPoll::finishRow(r, poll, now);
        // Taken after finishRow(), so the store and the table get the same state.
        const int state = poll.row.state;
        progress.append({r.taskId, r.completedSize, state, poll.storeSize ? std::optional<qint64>(r.size) : std::nullopt});
        const QString key = it.key();
        const QVector<int> columns = poll.columns;
        const EkTaskRowDoc row = poll.row;
        // Captures copies only, so the window thread does not reach into the record that this
        // thread changes.
        callWindow([this, key, columns, row, state] { updateMainDownloadsTableRow_TS(key, columns, row, state); },
                   true);
        if (poll.listingsChanged)
            refreshListingsLater();
    }
    // Written after the loop in one rewrite; with no shown task the store is not touched.
    if (!progress.isEmpty())
        store.writeProgress(progress);

    QString downloadText;
    QString uploadText;
    if (threads.isEmpty()) {
        if (m_engine)
            m_engine->setSpeedToolTip(tr("No running task"));
        downloadText = QStringLiteral("0 B/s");
        uploadText = QStringLiteral("0 B/s");
    } else {
        downloadText = EkUtilities::formatSpeed(float(totalDownload), 'f', 2);
        uploadText = EkUtilities::formatSpeed(float(totalUpload), 'f', 2);
        if (m_engine) {
            m_engine->setSpeedToolTip(
                EkTaskPoll::rateLine(QStringLiteral(":/icons/download.png"), tr("Download rate: "), downloadText)
                + EkTaskPoll::rateLine(QStringLiteral(":/icons/upload.png"), tr("Upload rate: "), uploadText)
                + taskLines.join(QString()));
        }
    }
    // These three are queued, so the loop does not wait for the window. Qt delivers them in this
    // order.
    callWindow([this, downloadText, uploadText] { setStatusbarRates_TS(downloadText, uploadText); }, false);
    callWindow([this, totalDownload, totalUpload] { setSpeed_TS(totalDownload, totalUpload); }, false);
    callWindow([this, totalCompleted, totalSize] { setTrayIconToolTip_TS(totalCompleted, totalSize); }, false);
}

// ---- Completion and retirement

void EkPolicingThread::checkCompletions()
{
    if (!m_retirement)
        return;
    EkTaskStore store = taskStore();
    // Works through callbacks into this object, which may queue helper jobs; starting them only
    // afterwards lets tasks completed in the same round share a start.
    m_retirement->checkCompletions(store);
    startHelperJobs();
}

void EkPolicingThread::showTaskCompleted(const QString &key)
{
    // Waits until the row is drawn, so the refresh asked for next comes after it.
    callWindow([this, key] { setCompletedDownloadTaskMainDownloadsTableRow_TS(key); }, true);
    refreshListingsLater();
}

void EkPolicingThread::refreshListingsLater()
{
    // One queued refresh covers every change made before it runs: a thousand tasks finishing in one
    // round refreshed the whole table a thousand times.
    if (!m_window || m_listingsRefreshQueued.exchange(true))
        return;
    callWindow(
        [this] {
            // Cleared before the refresh, not after: a change made while the table is being filled
            // queues another refresh and is not lost.
            m_listingsRefreshQueued = false;
            refreshMainDownloadsListings_TS();
        },
        false);
}

void EkPolicingThread::notifyTaskCompletion(const QString &key, const QString &taskId)
{
    callWindow([this, key, taskId] { notifyTaskCompletion_TS(key, taskId); }, true);
}

void EkPolicingThread::leaveTaskPane(const QString &key)
{
    callWindow([this, key] { leaveTaskPane_TS(key); }, true);
}

// ---- Settings

EkTaskStore EkPolicingThread::taskStore() const
{
    // Holds only the two names, so making one for each use costs little, and threads share no
    // store object.
    return EkTaskStore(organizationName(), applicationName());
}

QString EkPolicingThread::organizationName() const
{
    return m_manager && m_manager->initDoc ? m_manager->initDoc->organizationName : QStringLiteral("Dorvu");
}

QString EkPolicingThread::applicationName() const
{
    return m_manager && m_manager->initDoc ? m_manager->initDoc->shortName : QStringLiteral("dorvu");
}

// ---- Window-thread calls

template <typename F>
void EkPolicingThread::callWindow(F &&f, bool wait)
{
    if (!m_window)
        return;
    // thread() is the thread this object lives in, not the one that run() executes in. A blocking
    // call from that thread to itself would never return, so the step is called directly.
    if (QThread::currentThread() == thread()) {
        // Called from the window thread itself (a step run directly): no hand-over needed.
        if (wait)
            f();
        else
            QMetaObject::invokeMethod(this, std::forward<F>(f), Qt::QueuedConnection);
        return;
    }
    if (!wait) {
        // The call outlives this function, so a step that is not waited for must capture by value.
        // Only waiting callers may capture their locals by reference.
        QMetaObject::invokeMethod(this, std::forward<F>(f), Qt::QueuedConnection);
        return;
    }
    // The window thread reads what the call captured here, and this thread what the call wrote
    // once it returned. Qt hands a blocking call over and back inside its library, where the
    // thread checker cannot see; the steps make both hand-overs visible to it.
    std::atomic<int> step = 0;
    step.store(1, std::memory_order_release);
    // Returns only when the window thread has handled the call in its event loop, or in
    // waitServingCalls() while it waits for this thread's end. m_queueMutex must not be held here:
    // a window thread stuck in postCommand() could not serve the call.
    QMetaObject::invokeMethod(this, [&f, &step] {
        (void)step.load(std::memory_order_acquire);
        f();
        step.store(2, std::memory_order_release);
    }, Qt::BlockingQueuedConnection);
    (void)step.load(std::memory_order_acquire);
}

void EkPolicingThread::updateMainDownloadsTableRow_TS(const QString &key, const QVector<int> &columns,
                                                      const EkTaskRowDoc &row, int state)
{
    // Like the other _TS steps, runs in the window thread and is reached through callWindow(),
    // which has already tested m_window; that is why none of them tests it again.
    m_window->updateMainDownloadsTableRow(key, columns, row, state);
}

void EkPolicingThread::setCompletedDownloadTaskMainDownloadsTableRow_TS(const QString &key)
{
    m_window->setCompletedDownloadTaskMainDownloadsTableRow(key);
}

void EkPolicingThread::setSpeed_TS(qint64 downloadRate, qint64 uploadRate)
{
    m_window->setSpeed(downloadRate, uploadRate);
}

void EkPolicingThread::setTrayIconToolTip_TS(qint64 completed, qint64 size)
{
    // Without an init record the tip gets a fixed program name and an empty version.
    const EkUtilities::DorvuDocs::EkInitDoc *doc = m_manager ? m_manager->initDoc : nullptr;
    m_window->setTrayIconToolTip(EkTaskPoll::trayToolTip(doc ? doc->applicationName : QStringLiteral("Dorvu"),
                                             doc ? doc->version : QString(), completed, size));
}

void EkPolicingThread::setStatusbarRates_TS(const QString &downloadRateText, const QString &uploadRateText)
{
    m_window->setStatusbarRates(downloadRateText, uploadRateText);
}

void EkPolicingThread::displayDownloadTaskInfo_TS()
{
    m_window->displayDownloadTaskInfo();
}

void EkPolicingThread::showFavoritesPage_TS()
{
    m_window->showFavoritesPage();
}

void EkPolicingThread::leaveTaskPane_TS(const QString &key)
{
    // Asked and acted on in one step in the window thread, so the shown task cannot change in
    // between. The pane of a different task stays open.
    if (m_window->shownTaskKey() == key)
        m_window->showDefaultBottomStackedPage();
}

void EkPolicingThread::refreshMainDownloadsListings_TS()
{
    m_window->refreshMainDownloadsListings();
}

void EkPolicingThread::notifyTaskCompletion_TS(const QString &key, const QString &taskId)
{
    m_window->notifyTaskCompletion(key, taskId);
}

void EkPolicingThread::showUpdateNotifyMessage_TS(const QString &text, int balloonFlag)
{
    m_window->showUpdateNotifyMessage(text, balloonFlag);
}

void EkPolicingThread::updateStatusbarScheduleTaskInfo_TS(const QString &text)
{
    m_window->updateStatusbarScheduleTaskInfo(text);
}

void EkPolicingThread::handleScheduleTask_TS(int mode, int action)
{
    m_window->handleScheduleTask(mode, action);
}
