#include "core/supervisor/ekpolicingthread.h"

#include "core/engine/bt/ekbtsupervisor.h"
#include "core/engine/tasks/ekdownloadenginedoc.h"
#include "core/engine/tasks/ekdownloadtaskdoc.h"
#include "core/engine/ekdvumanager.h"
#include "core/base/ekinitdoc.h"
#include "core/supervisor/ekmediapreview.h"
#include "core/supervisor/ekpolicingwindow.h"
#include "core/supervisor/ekschedulechecker.h"
#include "core/engine/tasks/ektaskstate.h"
#include "core/engine/tasks/ektaskstore.h"
#include "core/engine/tasks/ektasktype.h"
#include "core/supervisor/ekupdaternotice.h"
#include "core/base/ekutilities.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

#include <sys/stat.h>

#include <libtorrent/torrent_handle.hpp>

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMetaObject>
#include <QMutexLocker>
#include <QProcess>
#include <QSettings>
#include <QUrl>

namespace {

bool isHttpFtp(int kind)
{
    return kind == EkTaskType::KindHttp || kind == EkTaskType::KindFtp;
}

QString taskLine(const QString &icon, const QString &savePath, qint64 percent)
{
    // File names come from servers and pages: they must not turn into markup of the tool tip.
    return QStringLiteral("<div style=\"margin:10px 5px 10px 5px\"><img src=\"%1\"> [%2] - %3%</div>")
        .arg(icon, QFileInfo(savePath).fileName().toHtmlEscaped(), QString::number(percent));
}

QString rateLine(const QString &icon, const QString &label, const QString &rate)
{
    return QStringLiteral("<div style=\"margin:10px 5px 10px 5px\"><img src=\"%1\"> %2%3</div>").arg(icon, label, rate);
}

} // namespace

EkPolicingThread::EkPolicingThread(QObject *parent)
    : QThread(parent)
{
}

EkPolicingThread::~EkPolicingThread()
{
    if (!isRunning())
        return;
    m_stopRequested = true;
    waitServingCalls(QDeadlineTimer(QDeadlineTimer::Forever));
    wait();
}

bool EkPolicingThread::waitServingCalls(QDeadlineTimer deadline)
{
    // A plain wait() would block the very thread that the loop may be waiting for: wait in short
    // slices and serve the loop's calls in between. User input waits, so a second quit cannot start
    // inside this one.
    while (!wait(QDeadlineTimer(5))) {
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
    m_bt = manager ? std::make_unique<EkBtSupervisor>(manager) : nullptr;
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
    m_tickMs = std::max(ms, 1);
}

void EkPolicingThread::setThreadEndTimeout(int ms)
{
    m_threadEndTimeoutMs = std::max(ms, 0);
}

void EkPolicingThread::postCommand(const EkPolicingCommand &command)
{
    QMutexLocker lock(&m_queueMutex);
    m_commands.append(command);
}

bool EkPolicingThread::stopAndWait(int timeoutMs)
{
    if (!isRunning()) {
        saveTaskStates();
        return true;
    }
    EkPolicingCommand command;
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
    while (!m_stopRequested) {
        QThread::msleep(m_tickMs);
        // Every tick, so the session's alert queue never fills: metadata, resume data, errors.
        if (m_bt)
            m_bt->drainAlerts();
        processCommands();
        if (m_stopRequested)
            return;

        if (taskInfoRequested) {
            callWindow([this] { displayDownloadTaskInfo_TS(); }, true);
            taskInfoRequested = false;
        }

        if (++m_pollTicks >= kPollTicks) {
            m_pollTicks = 0;
            refreshTasks();
            if (m_bt && ++m_resumePolls >= kResumeSavePolls) {
                m_resumePolls = 0;
                m_bt->saveChangedResumeData();
            }
            if (++m_paneCycles == 2) {
                m_paneCycles = 0;
                callWindow([this] { displayDownloadTaskInfo_TS(); }, true);
            }
            if (m_updater && !m_updater->checkDone()) {
                if (const std::optional<EkUpdateNotice> notice = m_updater->poll()) {
                    const QString text = notice->text;
                    const int balloon = notice->balloonFlag;
                    callWindow([this, text, balloon] { showUpdateNotifyMessage_TS(text, balloon); }, false);
                }
            }
            if (!m_favoritesShownOnce && m_manager && m_manager->geoDatabaseLoaded && m_window) {
                bool ready = false;
                callWindow([this, &ready] { ready = m_window->favoritesPageReady(); }, true);
                if (ready) {
                    m_favoritesShownOnce = true;
                    callWindow([this] { showFavoritesPage_TS(); }, false);
                }
            }
        }

        if (++m_slowTicks >= kSlowTicks) {
            m_slowTicks = 0;
            if (m_manager && !m_manager->geoDatabaseLoaded && ++m_geoCycles > 1)
                m_manager->loadGeoLocation();
            checkCompletions();
        }

        tickSchedule();
    }
}

void EkPolicingThread::tickSchedule()
{
    if (!m_schedule)
        return;
    const EkScheduleChecker::Outcome outcome = m_schedule->tick([this] { return unfinishedTaskCount(); });
    if (outcome.kind == EkScheduleChecker::Outcome::Status) {
        const QString text = outcome.text;
        callWindow([this, text] { updateStatusbarScheduleTaskInfo_TS(text); }, false);
    } else if (outcome.kind == EkScheduleChecker::Outcome::Due) {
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
    // The queue is taken out in one piece, so a poster never waits for a long command to finish.
    // Commands posted meanwhile run on the next tick, as they would behind a held lock.
    QList<EkPolicingCommand> batch;
    {
        QMutexLocker lock(&m_queueMutex);
        batch.swap(m_commands);
    }
    for (const EkPolicingCommand &command : std::as_const(batch))
        runCommand(command);
}

void EkPolicingThread::runCommand(const EkPolicingCommand &command)
{
    using C = EkPolicingCommand;
    using namespace EkTaskState;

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
    const QStringList keys = eachKey ? command.keys : command.keys.mid(0, 1);
    for (const QString &key : keys) {
        const EkTaskThreadPtr thread = m_manager->taskThread(key);
        if (!thread)
            continue;
        EkDownloadTaskDoc &r = thread->record;

        if (r.taskKind == EkTaskType::KindBitTorrent) {
            if (command.code == C::Remove)
                thread->deleteFiles = command.deleteFiles;
            if (command.code == C::Preview) {
                if (m_preview && r.torrentAdded)
                    m_preview->previewBtTask(key, thread->btHandle.get(), command.fileIndex, command.progress);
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
            if (r.runState == Downloading)
                r.runState = Paused;
            break;
        case C::Stop:
            if (r.runState == Downloading || r.runState == Paused || r.runState == Failed) {
                r.fileLaidOut = false;
                endTaskRun(thread.get());
                r.runState = Stopped;
            }
            break;
        case C::Remove:
            r.runState = command.deleteFiles ? RemovingWithFiles : Removing;
            break;
        case C::EndFailedTask:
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
    if (command.code == C::Remove && command.allTasks)
        removeAllStoredTasks();
}

void EkPolicingThread::resumeTask(const QString &key, EkDvuDownloadTaskThread *thread)
{
    using namespace EkTaskState;
    EkDownloadTaskDoc &r = thread->record;
    switch (r.runState) {
    case Stopped:
        startTaskRun(thread);
        break;
    case Paused:
        r.runState = Downloading;
        break;
    case Failed:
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
        if (state == Loading || state == Removing || state == RemovingWithFiles)
            continue;
        // A finished HTTP/FTP run has cleared its sizes; only a live record has sizes worth keeping.
        const bool live = r.taskKind == EkTaskType::KindBitTorrent || state == Downloading || state == Paused
                          || state == Completed;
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
    thread->requestInterruption();
    thread->quit();
    if (thread->wait(QDeadlineTimer(m_threadEndTimeoutMs)))
        return true;
    qWarning("Task thread %s did not end within %d ms.", qPrintable(thread->record.savePath), m_threadEndTimeoutMs);
    return false;
}

void EkPolicingThread::startTaskRun(EkDvuDownloadTaskThread *thread)
{
    if (thread->isRunning() && !endTaskRun(thread))
        return;
    // A new run counts its own stalls and its own time; the thread sets the start when it begins.
    thread->record.stallCount = 0;
    thread->record.startTime = QDateTime();
    thread->start(QThread::InheritPriority);
}

// ---- Starting stored tasks

void EkPolicingThread::startStoredTask(const QString &taskId)
{
    using namespace EkTaskType;
    const std::optional<EkStoredTask> stored = m_manager ? taskStore().read(taskId) : std::nullopt;
    if (!stored) {
        qWarning("Task %s has no stored record; nothing is started.", qPrintable(taskId));
        return;
    }
    const EkStoredTask &t = *stored;
    const int taskType = t.taskType.value_or(StoredTorrentCopy);
    const QString savePath = QDir::toNativeSeparators(t.savePath);
    EkDownloadTaskDoc r;
    r.taskId = taskId;
    r.savePath = savePath;
    r.storedState = t.state;
    r.sizeStored = true;
    r.lastCompletedSize = 0;
    r.runState = EkTaskState::Loading;
    r.shownState = EkTaskState::Loading;
    r.activeConnections = 0;

    auto refuse = [&](const char *why) {
        // Never a task without input: the stored record is marked failed so the table shows why it
        // does not run.
        qWarning("Task %s is not started: %s.", qPrintable(taskId), why);
        taskStore().writeState(taskId, EkTaskState::Failed);
    };

    if (taskType == StoredHttpFtp) {
        const qint64 storedSize = t.size.value_or(0);
        const qint64 storedCompleted = t.completedSize;
        r.size = 0;
        r.completedSize = 0;
        r.completionNotified = false;
        r.stallCount = 0;
        r.failureCount = 0;
        r.retryCount = 0;
        r.fileLaidOut = false;
        r.percentFloor = (storedSize >= 100 && storedSize > storedCompleted) ? storedCompleted * 100 / storedSize : 0;
        r.url = t.url;
        r.referrer = t.referrer;
        r.mirrorUrls = t.mirrorUrls;
        r.sourceCount = int(r.mirrorUrls.size()) + 1;
        r.previewWanted = EkUtilities::isMediaFileSuffix(QFileInfo(savePath).suffix());
        r.previewHeadReady = false;

        if (r.url.left(5).compare(QLatin1String("https"), Qt::CaseInsensitive) == 0
            || r.url.left(4).compare(QLatin1String("http"), Qt::CaseInsensitive) == 0)
            r.taskKind = KindHttp;
        else if (r.url.left(3).compare(QLatin1String("ftp"), Qt::CaseInsensitive) == 0)
            r.taskKind = KindFtp;
        else
            return refuse("no HTTP or FTP URL");
        if (savePath.isEmpty())
            return refuse("no save path");

        if (t.urlHostIp.isEmpty()) {
            const QString host = QUrl(r.url).host();
            if (!host.isEmpty())
                startHelper({QStringLiteral("/host-ip"), host, taskId});
        }

        if (r.storedState == EkTaskState::Stopped) {
            r.runState = EkTaskState::Stopped;
            m_manager->startTask(r, false);
        } else {
            m_manager->startTask(r, true);
        }
        return;
    }

    if (taskType == StoredMagnet || taskType == StoredTorrentCopy) {
        r.taskKind = KindBitTorrent;
        r.completedSize = t.completedSize;
        r.sourceCount = 0;
        r.torrentAdded = false;
        r.previewPieceCount = 0;
        r.btDownloader = nullptr;
        r.seedingTimeLimit = int(std::min<qint64>(maxSeedingSeconds(), std::numeric_limits<int>::max()));
        r.superSeeding = t.superSeeding;
        r.size = t.size.value_or(taskType == StoredMagnet ? 1 : 0);
        r.completionNotified = r.completedSize > 0 && r.completedSize == r.size;
        r.torrentInput = t.torrentInput;
        r.trackerLogin = t.trackerLoginFlag == 1;
        if (r.trackerLogin)
            r.trackerLoginDetails = t.trackerLoginDetails;

        if (taskType == StoredMagnet) {
            // The task gate takes the scheme in any case; so does the magnet parser.
            r.torrentSource = r.torrentInput.startsWith(QLatin1String("magnet:"), Qt::CaseInsensitive) ? SourceMagnetLink
                                                                                                        : SourceInfoHash;
            r.awaitingMetadata = true;
        } else {
            r.torrentSource = SourceTorrentFile;
            r.awaitingMetadata = false;
            for (const QString &item : t.ignoredFiles)
                r.ignoredFiles.append(item.toInt(nullptr, 10));
            for (const QString &item : t.newSaveFileNames) {
                const QStringList parts = item.split(QLatin1Char(':'), Qt::SkipEmptyParts);
                if (parts.size() > 1)
                    r.newFileNames.insert(parts.at(0).toInt(), parts.at(1));
            }
        }
        if (r.torrentInput.isEmpty())
            return refuse("no torrent input");
        if (savePath.isEmpty())
            return refuse("no save path");

        m_manager->startTask(r, true);
        if (taskType == StoredMagnet)
            m_manager->metadataWatch = 1;
        return;
    }
    qWarning("Task %s has the unknown type %d; nothing is started.", qPrintable(taskId), taskType);
}

qint64 EkPolicingThread::maxSeedingSeconds()
{
    QSettings settings(QStringLiteral("Dorvu"), QStringLiteral("dorvu"));
    const QString key = QStringLiteral("Config/Network/MaxSeedingTime");
    if (!settings.contains(key))
        return -1;
    return settings.value(key).toLongLong() * 60;
}

void EkPolicingThread::startHelper(const QStringList &arguments)
{
    if (!m_manager || !m_manager->initDoc)
        return;
    const QString program = EkUtilities::siblingProgramPath(m_manager->initDoc, EkUtilities::HelperProgram);
    if (!QFileInfo(program).isExecutable())
        return;
    // The helper's outcome is not ours to wait for; a failed start is ignored.
    QProcess::startDetached(program, arguments, m_manager->initDoc->applicationDir);
}

// ---- Polling

void EkPolicingThread::refreshTasks()
{
    if (!m_manager)
        return;
    using namespace EkTaskState;
    using R = EkTaskRowDoc;

    EkTaskStore store = taskStore();
    const QHash<QString, EkTaskThreadPtr> threads = m_manager->taskThreads();
    const qint64 periodMs = qint64(kPollTicks) * m_tickMs;
    const int retryTimes = m_engine ? int(m_engine->failureRetryTimes) : 3;
    QStringList taskLines;
    qint64 totalDownload = 0;
    qint64 totalUpload = 0;
    qint64 totalCompleted = 0;
    qint64 totalSize = 0;

    for (auto it = threads.cbegin(); it != threads.cend(); ++it) {
        EkDownloadTaskDoc &r = it.value()->record;
        EkTaskRowDoc row;
        QVector<int> columns;
        qint64 rate = 0;

        if (r.taskKind == EkTaskType::KindBitTorrent) {
            const EkBtSupervisor::Poll poll = m_bt->poll(*it.value());
            if (!poll.row)
                continue;
            rate = poll.downloadRate;
            if (r.torrentAdded) {
                totalUpload += poll.uploadRate;
                row.uploadRate = EkUtilities::formatSpeed(float(poll.uploadRate), 'f', 2);
                columns << R::UploadColumn;
                row.queue = poll.queue;
                columns << R::QueueColumn;
            }
            totalCompleted += r.completedSize;
            totalSize += r.size;
            if (poll.percent >= 0) {
                row.percent = poll.percent;
                columns << R::ProgressColumn;
                taskLines << taskLine(r.runState == Seeding ? QStringLiteral(":/icons/bullet_up.png")
                                                            : QStringLiteral(":/icons/bullet_down.png"),
                                      r.savePath, row.percent);
            }
        } else if (isHttpFtp(r.taskKind)) {
            const qint64 completed = r.completedSize;
            const qint64 delta = completed - r.lastCompletedSize;
            r.lastCompletedSize = completed;

            if (r.runState == Failed) {
                if (r.retryCount < retryTimes && r.failureCount != -1) {
                    EkPolicingCommand resume;
                    resume.code = EkPolicingCommand::Resume;
                    resume.keys << r.savePath;
                    postCommand(resume);
                    ++r.retryCount;
                }
                continue;
            }
            if (r.runState != Downloading)
                continue;

            if (r.activeConnections == 0 && ++r.stallCount > kStallPolls) {
                r.stallCount = 0;
                r.failureCount = r.sourceCount.load();
            }
            if (r.failureCount >= r.sourceCount) {
                r.failureCount = 0;
                EkPolicingCommand end;
                end.code = EkPolicingCommand::EndFailedTask;
                end.keys << r.savePath;
                postCommand(end);
                r.runState = Failed;
            }

            const qint64 size = r.size;
            if (size >= 100)
                row.percent = int(std::max<qint64>(completed * 100 / size, r.percentFloor));
            columns << R::ProgressColumn;
            taskLines << taskLine(QStringLiteral(":/icons/bullet_down.png"), r.savePath, row.percent);
            totalCompleted += completed;
            totalSize += size;
            // Bytes per second over the poll period (three seconds at the normal tick).
            rate = std::max<qint64>(delta, 0) * 1000 / periodMs;
        } else {
            continue;
        }

        // Common tail: the settings group, then the row.
        const int state = r.runState;
        const qint64 size = r.size;
        const bool newSize = !r.sizeStored && size > 0;
        store.writeProgress(r.taskId, r.completedSize, state, newSize ? std::optional<qint64>(size) : std::nullopt);
        if (newSize) {
            row.sizeText = EkUtilities::formatSize(float(size), 'f', 2);
            columns << R::SizeColumn;
            r.sizeStored = true;
        }
        row.state = state;
        columns << R::StatusColumn;
        totalDownload += rate;
        row.downloadRate = EkUtilities::formatSpeed(float(rate), 'f', 2);
        columns << R::DownloadColumn;
        row.sources = QString::number(r.activeConnections) + QLatin1Char('/') + QString::number(r.sourceCount);
        columns << R::SourcesColumn;
        const QDateTime started = r.startTime.get();
        const qint64 elapsed = started.isValid() ? std::max<qint64>(started.secsTo(QDateTime::currentDateTime()), 0) : 0;
        row.elapsed = EkUtilities::formatDuration(quint64(elapsed));
        columns << R::ElapsedColumn;
        if (rate > 0) {
            row.timeLeft = EkUtilities::formatDuration(quint64(std::max<qint64>(size - r.completedSize, 0) / rate));
            columns << R::TimeLeftColumn;
        }
        const QString key = it.key();
        callWindow([this, key, columns, row, state] { updateMainDownloadsTableRow_TS(key, columns, row, state); },
                   true);
        if (r.runState != r.shownState) {
            r.shownState = r.runState.load();
            callWindow([this] { refreshMainDownloadsListings_TS(); }, false);
        }
    }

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
            m_engine->setSpeedToolTip(rateLine(QStringLiteral(":/icons/download.png"), tr("Download rate: "), downloadText)
                                      + rateLine(QStringLiteral(":/icons/upload.png"), tr("Upload rate: "), uploadText)
                                      + taskLines.join(QString()));
        }
    }
    callWindow([this, downloadText, uploadText] { setStatusbarRates_TS(downloadText, uploadText); }, false);
    callWindow([this, totalDownload, totalUpload] { setSpeed_TS(totalDownload, totalUpload); }, false);
    callWindow([this, totalCompleted, totalSize] { setTrayIconToolTip_TS(totalCompleted, totalSize); }, false);
}

QString EkPolicingThread::trayToolTip(const QString &applicationName, const QString &version, qint64 completed,
                                      qint64 size)
{
    if (size < 100 || size < completed)
        return applicationName + QLatin1Char(' ') + version;
    return QStringLiteral("Total downloads - ") + QString::number(completed * 100 / size) + QLatin1Char('%');
}

// ---- Completion and retirement

void EkPolicingThread::checkCompletions()
{
    if (!m_manager)
        return;
    using namespace EkTaskState;
    const QHash<QString, EkTaskThreadPtr> threads = m_manager->taskThreads();
    for (auto it = threads.cbegin(); it != threads.cend(); ++it) {
        EkDownloadTaskDoc &r = it.value()->record;
        if (isHttpFtp(r.taskKind)) {
            if (r.runState == Downloading && r.size != 0 && r.completedSize == r.size) {
                r.runState = Completed;
                startHelper({QStringLiteral("/file-sha1"), r.savePath, r.taskId});
            }
        } else if (r.taskKind == EkTaskType::KindBitTorrent && r.runState == Seeding && m_bt) {
            // Ends seeding at its time or share limit; the notice comes once, when seeding begins.
            if (m_bt->checkCompletion(*it.value())) {
                const QString key = it.key();
                const QString taskId = r.taskId;
                callWindow([this, key, taskId] { notifyTaskCompletion_TS(key, taskId); }, true);
            }
        }
        const int state = r.runState;
        if (state == Completed || state == Removing || state == RemovingWithFiles)
            retireTask(it.key(), it.value());
    }
}

void EkPolicingThread::retireTask(const QString &key, const EkTaskThreadPtr &thread)
{
    using namespace EkTaskState;
    EkDownloadTaskDoc &r = thread->record;
    const int state = r.runState;
    if (state == Completed) {
        // Size goes too: a task that finished between two polls may never have had it written.
        taskStore().writeCompletion(r.taskId, r.completedSize, r.size);
        callWindow([this, key] { setCompletedDownloadTaskMainDownloadsTableRow_TS(key); }, true);
        callWindow([this] { refreshMainDownloadsListings_TS(); }, false);
        // A task that is seen complete again (a torrent past its seeding time, a retirement that had
        // to wait for its thread) gets its completion actions only once.
        if (!r.completionNotified.exchange(true)) {
            const QString taskId = r.taskId;
            callWindow([this, key, taskId] { notifyTaskCompletion_TS(key, taskId); }, true);
        }
    } else if (state == RemovingWithFiles) {
        thread->deleteFiles = true;
    }

    const EkDownloadTaskDoc *record = &r;
    callWindow([this, record] { leaveTaskPane_TS(record); }, true);
    if (!endTaskRun(thread.get()))
        return; // still registered: the next check tries again
    // A new task may have taken the save path meanwhile; only this one leaves.
    if (m_manager->taskThread(key) == thread)
        m_manager->removeTaskThread(key);
    if (state == RemovingWithFiles && isHttpFtp(r.taskKind))
        removeTaskFile(r.savePath);
}

void EkPolicingThread::removeTaskFile(const QString &path)
{
    // The task's own file only: never a folder, and a symbolic link goes as a link.
    struct stat info;
    const QByteArray native = QFile::encodeName(QDir::fromNativeSeparators(path));
    if (native.isEmpty() || ::lstat(native.constData(), &info) != 0)
        return;
    if (S_ISREG(info.st_mode) || S_ISLNK(info.st_mode))
        QFile::remove(QFile::decodeName(native));
}

// ---- Settings

EkTaskStore EkPolicingThread::taskStore() const
{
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
    if (QThread::currentThread() == thread()) {
        // Called from the window thread itself (a step run directly): no hand-over needed.
        if (wait)
            f();
        else
            QMetaObject::invokeMethod(this, std::forward<F>(f), Qt::QueuedConnection);
        return;
    }
    QMetaObject::invokeMethod(this, std::forward<F>(f), wait ? Qt::BlockingQueuedConnection : Qt::QueuedConnection);
}

void EkPolicingThread::updateMainDownloadsTableRow_TS(const QString &key, const QVector<int> &columns,
                                                      const EkTaskRowDoc &row, int state)
{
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
    const EkUtilities::DorvuDocs::EkInitDoc *doc = m_manager ? m_manager->initDoc : nullptr;
    m_window->setTrayIconToolTip(trayToolTip(doc ? doc->applicationName : QStringLiteral("Dorvu"),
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

void EkPolicingThread::leaveTaskPane_TS(const EkDownloadTaskDoc *record)
{
    if (m_window->shownTaskRecord() == record)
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
