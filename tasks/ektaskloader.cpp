/*
 * Turns the stored tasks into table rows and hands the unfinished ones to the supervisor. Every
 * task passes validateAndAddTask(), which runs the check, fills a row and leaves the last state
 * and the folder's absence in members that the callers read right after. At start-up, refused
 * tasks are erased, completed ones are tested for their file, those without a folder are held
 * back, and the rest are posted as commands. A held task starts later through startHeldTask(),
 * once its folder exists.
 */
#include "tasks/ektaskloader.h"

#include "core/base/ekutilities.h"
#include "core/engine/bt/ekbtfiles.h"
#include "core/engine/tasks/ekpolicingcommand.h"
#include "core/engine/tasks/ekstoredtaskcheck.h"
#include "core/engine/tasks/ektaskstate.h"
#include "core/engine/tasks/ektasktype.h"
#include "core/supervisor/ektaskrowdoc.h"
#include "tasks/ektasktable.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTableWidget>

namespace {

int percentOf(qint64 completed, qint64 total)
{
    // Totals below 100 bytes, zero included, show 0, so the division below never meets a zero.
    if (total < 100)
        return 0;
    // Rounded down and kept within 0 to 100: 2999 of 3000 gives 99, and 300 of 200 gives 100
    // instead of 150.
    return int(qBound(qint64(0), completed * 100 / total, qint64(100)));
}

// The gate's own knowledge beside the file system: the rows and the BitTorrent session.
class LoaderWorld : public EkStoredTaskCheck::World
{
public:
    LoaderWorld(const EkTaskTable *table, EkTaskLoaderHost *host) : m_table(table), m_host(host) {}
    bool savePathInUse(const QString &savePath) const override { return m_table->isSavePathInTable(savePath); }
    bool torrentHeld(const QByteArray &infoHash) const override
    {
        // Without a host there is no session to ask, and no torrent counts as held.
        return m_host && m_host->sessionHasTorrent(infoHash);
    }

private:
    const EkTaskTable *m_table;
    EkTaskLoaderHost *m_host;
};

} // namespace

EkTaskLoaderHost::~EkTaskLoaderHost() = default;

EkTaskLoader::EkTaskLoader(EkTaskTable *table, EkTaskLoaderHost *host, const QString &organizationName,
                           const QString &applicationName, const QString &dataDir)
    : m_table(table), m_host(host), m_store(organizationName, applicationName), m_dataDir(dataDir)
{
}

QString EkTaskLoader::torrentCopyPath(const QString &taskId) const
{
    // The leading :: reaches the free function of the same name, which the member hides.
    return ::torrentCopyPath(m_dataDir, taskId);
}

QString EkTaskLoader::resumeFilePath(const QString &taskId) const
{
    return ::resumeFilePath(m_dataDir, taskId);
}

QString EkTaskLoader::creationTime(const EkStoredTask &task)
{
    // The text "-1" marks a task without a creation time. It gets the present time, which is
    // stored so that the next load finds it.
    if (task.creationTime != QLatin1String("-1"))
        return task.creationTime;
    const QString now = QDateTime::currentDateTime().toString(Qt::TextDate);
    // While the whole list is loading the time is collected in the batch; at other times it is
    // written at once.
    if (m_creationTimes)
        m_creationTimes->writeCreationTime(task.taskId, now);
    else
        m_store.writeCreationTime(task.taskId, now);
    return now;
}

int EkTaskLoader::finish(const EkStoredTask &task, EkTaskRowDoc &row)
{
    row.creationTime = creationTime(task);
    // Both members must already describe this task. Failed is set in the row only, not in the
    // store, and it is a state from which the user can start the task again.
    if (lastFolderMissing && lastValidatedState != EkTaskState::Completed)
        row.state = EkTaskState::Failed;
    return m_table->addTaskRow(row);
}

bool EkTaskLoader::validateAndAddTask(const EkStoredTask &task, int *row, bool startup)
{
    // Reset first, so that a refused task does not leave the previous task's answer behind.
    lastFolderMissing = false;
    const EkStoredTaskCheck::Verdict verdict = EkStoredTaskCheck::check(task, LoaderWorld(m_table, m_host), startup);
    if (verdict.stateRead)
        lastValidatedState = task.state;
    if (!verdict.accepted) {
        if (verdict.shown && m_host)
            m_host->showMessage(QCoreApplication::translate("MainWindow", verdict.reason));
        return false;
    }

    EkTaskRowDoc doc;
    doc.taskId = task.taskId;
    doc.downloadRate = QStringLiteral("0 B/s");
    doc.uploadRate = QStringLiteral("0 B/s");
    doc.sources = QStringLiteral("0/0");
    doc.queue = QStringLiteral("-");
    doc.timeLeft = QStringLiteral("-");
    doc.elapsed = QStringLiteral("0 s");
    doc.typeText = verdict.typeText;
    doc.savePath = verdict.savePath;
    const int stored = task.state;
    const qint64 completed = task.completedSize;
    qint64 total = task.size.value_or(0);
    if (verdict.taskType == EkTaskType::StoredHttpFtp) {
        // An unfinished HTTP or FTP task shows Loading until the supervisor takes over; Stopped,
        // Failed and the other states are shown as stored.
        doc.state = (stored == EkTaskState::Downloading || stored == EkTaskState::Paused) ? int(EkTaskState::Loading)
                                                                                          : stored;
        doc.name = QFileInfo(verdict.savePath).fileName();
        // For a finished download the bytes received are the size, whatever size was stored: 5000
        // received with no stored size shows 5000 and 100 percent.
        if (stored == EkTaskState::Completed)
            total = completed;
    } else {
        doc.state = stored;
        // An active torrent is set to Paused at start-up, in store and row alike; one added during
        // the run shows Loading and its stored state stays.
        if (stored == EkTaskState::Downloading || stored == EkTaskState::Seeding || stored == EkTaskState::Checking) {
            if (startup) {
                // At once: the supervisor may take the task up before the loading ends.
                m_store.writeState(task.taskId, EkTaskState::Paused);
                doc.state = EkTaskState::Paused;
            } else {
                doc.state = EkTaskState::Loading;
            }
        }
        doc.name = task.torrentName;
    }
    // The number holds the bytes done, while the text beside it shows the total.
    doc.size = completed;
    doc.sizeText = EkUtilities::formatSize(float(total), 'f', 2);
    doc.percent = percentOf(completed, total);
    // Set before finish(), which reads it to choose the Failed state.
    lastFolderMissing = verdict.folderMissing;
    *row = finish(task, doc);
    return true;
}

bool EkTaskLoader::addNewTask(const QString &taskId)
{
    bool added = false;
    if (const std::optional<EkStoredTask> task = m_store.read(taskId)) {
        int row = -1;
        added = validateAndAddTask(*task, &row, false);
    }
    if (lastValidatedState != EkTaskState::Completed && m_host)
        m_host->createSession();
    return added;
}

void EkTaskLoader::loadDownloadTasks()
{
    // One read of the store for all tasks, and one rewrite for the creation times they lack: with a
    // thousand tasks, a read and a write for each took minutes.
    const QList<EkStoredTask> tasks = m_store.readAll();
    EkTaskStore::Batch creationTimes;
    // Points creationTime() at the local batch, so it must be cleared before this method returns.
    m_creationTimes = &creationTimes;
    bool sessionWanted = false;
    for (const EkStoredTask &task : tasks) {
        const QString &id = task.taskId;
        int row = -1;
        // A task the check refuses is erased with its torrent copy and resume file, so it does not
        // come back at the next start.
        if (!validateAndAddTask(task, &row, true)) {
            removeTaskData(id);
            continue;
        }
        if (lastValidatedState == EkTaskState::Completed) {
            const QFileInfo saved(QDir::toNativeSeparators(task.savePath));
            // A link counts as present even when its target is gone. NotExist rows are the ones
            // removeNonexistentTasks() clears away.
            if (!saved.exists() && !saved.isSymLink())
                m_table->setRowState(row, EkTaskState::NotExist);
        } else if (lastFolderMissing) {
            // No command is posted for a held task; its id waits here for startHeldTask().
            m_heldTaskIds.insert(id);
        } else if (m_host) {
            // A torrent needs the session before the supervisor takes it up; an HTTP/FTP task
            // starts at once, and the session (slow to make) follows when the list is read.
            if (task.taskType.value_or(EkTaskType::StoredTorrentCopy) != EkTaskType::StoredHttpFtp)
                m_host->createSession();
            sessionWanted = true;
            EkPolicingCommand command;
            command.code = EkPolicingCommand::StartStoredTask;
            command.taskId = id;
            m_host->postCommand(command);
        }
    }
    m_creationTimes = nullptr;
    if (!creationTimes.isEmpty())
        m_store.write(creationTimes);
    // This can repeat a call made for a torrent above, so the host's createSession() has to bear
    // being called more than once.
    if (sessionWanted && m_host)
        m_host->createSession();
}

bool EkTaskLoader::startHeldTask(const QString &taskId, const QString &savePath, int state)
{
    // The folder tested is the one that contains the save path: for /mnt/disk/a.iso it is
    // /mnt/disk.
    if (!m_heldTaskIds.contains(taskId) || !QFileInfo(QDir::toNativeSeparators(savePath)).dir().exists())
        return false;
    // Written before the task leaves the held set, so after a failed write it is still held and
    // can be tried again.
    if (!m_store.writeState(taskId, state))
        return false;
    m_heldTaskIds.remove(taskId);
    if (m_host) {
        // The session comes before the command, since a torrent needs it when the supervisor takes
        // the task up.
        m_host->createSession();
        EkPolicingCommand command;
        command.code = EkPolicingCommand::StartStoredTask;
        command.taskId = taskId;
        m_host->postCommand(command);
    }
    return true;
}

void EkTaskLoader::removeTaskData(const QString &taskId)
{
    m_heldTaskIds.remove(taskId);
    // The id names the files below: anything but one plain name could reach outside the folder.
    if (!EkTaskStore::isUsableTaskId(taskId))
        return;
    m_store.remove(taskId);
    for (const QString &path : {torrentCopyPath(taskId), resumeFilePath(taskId)}) {
        const QFileInfo info(path);
        // A link is removed itself, not its target, and a folder of that name is left alone.
        if (info.isSymLink() || info.isFile())
            QFile::remove(path);
    }
}

int EkTaskLoader::removeNonexistentTasks()
{
    // The first pass clears the store while the row numbers hold still; the rows go in a second
    // pass.
    int count = 0;
    for (int row = 0; row < m_table->table()->rowCount(); ++row) {
        if (m_table->rowState(row) != EkTaskState::NotExist)
            continue;
        // The store refuses an id that is not one plain name: an empty one would remove every group.
        m_store.remove(m_table->rowTaskId(row));
        ++count;
    }
    // Each removal shifts the rows below, so the search starts again from the top: two such rows
    // take two rounds.
    for (int i = 0; i < count; ++i) {
        for (int row = 0; row < m_table->table()->rowCount(); ++row) {
            if (m_table->rowState(row) == EkTaskState::NotExist) {
                m_table->table()->removeRow(row);
                break;
            }
        }
    }
    return count;
}
