#include "tasks/ektaskloader.h"

#include "core/engine/bt/ekbtfiles.h"
#include "core/engine/bt/ekmagnetlink.h"
#include "core/engine/tasks/ekpolicingcommand.h"
#include "core/supervisor/ektaskrowdoc.h"
#include "core/engine/tasks/ektaskstate.h"
#include "tasks/ektasktable.h"
#include "core/engine/tasks/ektasktype.h"
#include "core/base/ektextutilities.h"
#include "core/base/ekutilities.h"

#include <exception>


#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTableWidget>

namespace {

int percentOf(qint64 completed, qint64 total)
{
    if (total < 100)
        return 0;
    return int(qBound(qint64(0), completed * 100 / total, qint64(100)));
}

QString windowText(const char *text)
{
    return QCoreApplication::translate("MainWindow", text);
}

bool isHex40(const QString &text)
{
    static const QRegularExpression hex(QRegularExpression::anchoredPattern(QStringLiteral("[0-9A-Fa-f]{40}")));
    return hex.match(text).hasMatch();
}

} // namespace

EkTaskLoaderHost::~EkTaskLoaderHost() = default;

EkTaskLoader::EkTaskLoader(EkTaskTable *table, EkTaskLoaderHost *host, const QString &organizationName,
                           const QString &applicationName, const QString &dataDir)
    : m_table(table), m_host(host), m_store(organizationName, applicationName), m_dataDir(dataDir)
{
}

QString EkTaskLoader::torrentCopyPath(const QString &taskId) const
{
    return ::torrentCopyPath(m_dataDir, taskId);
}

QString EkTaskLoader::resumeFilePath(const QString &taskId) const
{
    return ::resumeFilePath(m_dataDir, taskId);
}

bool EkTaskLoader::reject(const char *message)
{
    if (m_host)
        m_host->showMessage(windowText(message));
    return false;
}

EkTaskLoader::SavePathCheck EkTaskLoader::checkSavePath(const EkStoredTask &task, bool startup, QString *path)
{
    *path = QDir::toNativeSeparators(task.savePath);
    if (path->isEmpty())
        return PathRejected;
    SavePathCheck result = PathOk;
    if (!QFileInfo(*path).dir().exists()) {
        // At start-up a missing folder is more likely an absent disk than a dead task: keep it.
        if (!startup)
            return PathRejected;
        result = PathFolderMissing;
    }
    if (m_table->isSavePathInTable(*path)) {
        reject(QT_TRANSLATE_NOOP("MainWindow", "A task with the same path already exists. This task cannot be added."));
        return PathRejected;
    }
    return result;
}

bool EkTaskLoader::checkTorrentNotHeld(const QByteArray &infoHash)
{
    if (m_host && m_host->sessionHasTorrent(infoHash))
        return reject(QT_TRANSLATE_NOOP("MainWindow", "The same Torrent already exists. Please choose another one."));
    return true;
}

QString EkTaskLoader::creationTime(const EkStoredTask &task)
{
    if (task.creationTime != QLatin1String("-1"))
        return task.creationTime;
    const QString now = QDateTime::currentDateTime().toString(Qt::TextDate);
    if (m_creationTimes)
        m_creationTimes->writeCreationTime(task.taskId, now);
    else
        m_store.writeCreationTime(task.taskId, now);
    return now;
}

int EkTaskLoader::finish(const EkStoredTask &task, EkTaskRowDoc &row)
{
    row.creationTime = creationTime(task);
    if (lastFolderMissing && lastValidatedState != EkTaskState::Completed)
        row.state = EkTaskState::Failed;
    return m_table->addTaskRow(row);
}

bool EkTaskLoader::validateAndAddTask(const EkStoredTask &task, int *row, bool startup)
{
    lastFolderMissing = false;
    const int taskType = task.taskType.value_or(-1);
    EkTaskRowDoc doc;
    doc.taskId = task.taskId;
    doc.downloadRate = QStringLiteral("0 B/s");
    doc.uploadRate = QStringLiteral("0 B/s");
    doc.sources = QStringLiteral("0/0");
    doc.queue = QStringLiteral("-");
    doc.timeLeft = QStringLiteral("-");
    doc.elapsed = QStringLiteral("0 s");

    QString path;
    if (taskType == EkTaskType::StoredHttpFtp) {
        const SavePathCheck check = checkSavePath(task, startup, &path);
        if (check == PathRejected)
            return false;
        const int stored = task.state;
        lastValidatedState = stored;
        doc.state = (stored == EkTaskState::Downloading || stored == EkTaskState::Paused) ? int(EkTaskState::Loading)
                                                                                          : stored;
        doc.name = QFileInfo(path).fileName();
        doc.savePath = path;
        const qint64 completed = task.completedSize;
        const qint64 total = stored == EkTaskState::Completed ? completed : task.size.value_or(0);
        doc.size = completed;
        doc.sizeText = EkUtilities::formatSize(float(total), 'f', 2);
        doc.percent = percentOf(completed, total);

        const QString &url = task.url;
        const char *badUrl = QT_TRANSLATE_NOOP("MainWindow", "It is an incorrect URL. Please try another one.");
        if (url.size() < 8)
            return reject(badUrl);
        if (url.left(5).compare(QLatin1String("https"), Qt::CaseInsensitive) == 0)
            doc.typeText = QStringLiteral("HTTPS");
        else if (url.left(4).compare(QLatin1String("http"), Qt::CaseInsensitive) == 0)
            doc.typeText = QStringLiteral("HTTP");
        else if (url.left(3).compare(QLatin1String("ftp"), Qt::CaseInsensitive) == 0)
            doc.typeText = QStringLiteral("FTP");
        else
            return reject(badUrl);
        lastFolderMissing = check == PathFolderMissing;
        *row = finish(task, doc);
        return true;
    }

    QByteArray infoHash;
    if (taskType == EkTaskType::StoredMagnet) {
        const QString &input = task.torrentInput;
        if (input.size() < 20)
            return reject(QT_TRANSLATE_NOOP("MainWindow", "It is an invalid Torrent link. Please try another one."));
        if (input.left(7).compare(QLatin1String("magnet:"), Qt::CaseInsensitive) == 0) {
            // A link whose hash does not decode can never start: refuse it like a link without one.
            const EkMagnetLink link = EkMagnetLink::parse(input);
            infoHash = link.infoHashV1.isEmpty() ? link.fileSha1 : link.infoHashV1;
            if (infoHash.isEmpty())
                return reject(QT_TRANSLATE_NOOP("MainWindow", "Invalid Magnet Link. Please try another one."));
        } else {
            if (!isHex40(input))
                return reject(QT_TRANSLATE_NOOP("MainWindow", "This is an invalid Info Hash. Please try another one."));
            infoHash = QByteArray::fromHex(input.toLatin1());
        }
    } else if (taskType == EkTaskType::StoredTorrentCopy) {
        const QString &copy = task.torrentInput;
        if (copy.isEmpty() || !QFileInfo(copy).isFile())
            return false;
        infoHash = torrentFileInfoHash(copy);
        if (infoHash.isEmpty())
            return reject(QT_TRANSLATE_NOOP("MainWindow", "It is NOT a valid Torrent file. Please choose another one."));
    } else {
        return false;
    }

    if (!checkTorrentNotHeld(infoHash))
        return false;
    const SavePathCheck check = checkSavePath(task, startup, &path);
    if (check == PathRejected)
        return false;
    const int stored = task.state;
    lastValidatedState = stored;
    doc.state = stored;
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
    if (doc.name.isEmpty())
        return false;
    doc.savePath = path;
    const qint64 total = task.size.value_or(0);
    const qint64 completed = task.completedSize;
    doc.sizeText = EkUtilities::formatSize(float(total), 'f', 2);
    doc.size = completed;
    doc.percent = percentOf(completed, total);
    doc.typeText = QStringLiteral("BT");
    lastFolderMissing = check == PathFolderMissing;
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
    m_creationTimes = &creationTimes;
    bool sessionWanted = false;
    for (const EkStoredTask &task : tasks) {
        const QString &id = task.taskId;
        int row = -1;
        if (!validateAndAddTask(task, &row, true)) {
            removeTaskData(id);
            continue;
        }
        if (lastValidatedState == EkTaskState::Completed) {
            const QFileInfo saved(QDir::toNativeSeparators(task.savePath));
            if (!saved.exists() && !saved.isSymLink())
                m_table->setRowState(row, EkTaskState::NotExist);
        } else if (lastFolderMissing) {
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
    if (sessionWanted && m_host)
        m_host->createSession();
}

bool EkTaskLoader::startHeldTask(const QString &taskId, const QString &savePath, int state)
{
    if (!m_heldTaskIds.contains(taskId) || !QFileInfo(QDir::toNativeSeparators(savePath)).dir().exists())
        return false;
    if (!m_store.writeState(taskId, state))
        return false;
    m_heldTaskIds.remove(taskId);
    if (m_host) {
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
        if (info.isSymLink() || info.isFile())
            QFile::remove(path);
    }
}

int EkTaskLoader::removeNonexistentTasks()
{
    int count = 0;
    for (int row = 0; row < m_table->table()->rowCount(); ++row) {
        if (m_table->rowState(row) != EkTaskState::NotExist)
            continue;
        // The store refuses an id that is not one plain name: an empty one would remove every group.
        m_store.remove(m_table->rowTaskId(row));
        ++count;
    }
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
