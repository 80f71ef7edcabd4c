/*
 * Creates new task records and returns their ids. The id scheme works in two steps: next() only
 * proposes an id, and take() spends it once the store has accepted the group, so a refused task
 * leaves its id free. drawTaskId() does both at once for callers that need the id beforehand and
 * pass it to addHttpFtpTask(). Each writer clears m_error at its start; a refusal sets it and
 * returns an empty id.
 */
#include "core/engine/tasks/ektaskrecords.h"

#include "core/base/ektextutilities.h"
#include "core/engine/bt/ekbtfiles.h"
#include "core/engine/bt/ekmagnetlink.h"
#include "core/engine/bt/ektorrentpreview.h"

#include <utility>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Looks texts up in the context "EkTaskRecords", since the class is no QObject with a tr() of its
// own.
QString tr(const char *text)
{
    return QCoreApplication::translate("EkTaskRecords", text);
}

} // namespace

EkTaskRecords::EkTaskRecords(const QString &organizationName, const QString &applicationName, const QString &dataDir)
    : m_store(organizationName, applicationName), m_ids(organizationName, applicationName, dataDir), m_dataDir(dataDir)
{
}

QString EkTaskRecords::torrentCopyPath(const QString &taskId) const
{
    return ::torrentCopyPath(m_dataDir, taskId);
}

// Returns the empty id, so that a writer can refuse in a single return statement.
QString EkTaskRecords::refuse(const QString &error)
{
    m_error = error;
    return QString();
}

bool EkTaskRecords::copyTorrent(const QString &torrentFile, const QString &copyPath)
{
    const QFileInfo target(copyPath);
    // Never over another task's file: the id was chosen so that none is there.
    if (target.exists() || target.isSymLink() || !QDir().mkpath(target.absolutePath()))
        return false;
    // The copy goes through a temporary file and a rename: it is whole or absent.
    if (QFile::copy(torrentFile, copyPath) && QFileInfo(copyPath).size() == QFileInfo(torrentFile).size())
        return true;
    // Clears away a partial copy or one of the wrong size. A file that was there before cannot be
    // hit, because the test above has already returned for it.
    QFile::remove(copyPath);
    return false;
}

// The copy is made before the group, so no stored group names a copy that was never made. If the
// store then refuses, the copy is deleted again, and the id stays unspent because take() comes
// last.
template <typename Task>
QString EkTaskRecords::addCopyBackedTask(const QString &torrentFile, Task task)
{
    m_error.clear();
    const QString id = m_ids.next();
    task.torrentCopyPath = torrentCopyPath(id);
    if (!copyTorrent(torrentFile, task.torrentCopyPath))
        return refuse(tr("The torrent file cannot be copied into the program's data folder."));
    if (!m_store.create(id, task)) {
        QFile::remove(task.torrentCopyPath);
        return refuse(tr("The task cannot be stored."));
    }
    m_ids.take(id);
    return id;
}

QString EkTaskRecords::addBtPageTask(const QString &torrentFile, EkNewBtPageTask task)
{
    return addCopyBackedTask(torrentFile, std::move(task));
}

QString EkTaskRecords::addTorrentFileTask(const QString &torrentFile, EkNewTorrentFileTask task)
{
    return addCopyBackedTask(torrentFile, std::move(task));
}

QString EkTaskRecords::addTorrentFile(const QString &torrentFile, const QString &saveFolder, bool completed,
                                      int superSeeding)
{
    m_error.clear();
    const QString notTorrent = tr("It is NOT a valid Torrent file. Please choose another one.");
    const EkTorrentPreview torrent = EkTorrentPreview::load(torrentFile);
    // A torrent that loads but lists no files is refused with the same text as one that does not
    // load.
    if (torrent.status != EkTorrentPreview::Loaded || torrent.files.isEmpty())
        return refuse(notTorrent);
    EkNewTorrentFileTask task;
    task.size = torrent.totalSize;
    task.torrentName = EkUtilities::torrentContentName(torrent.name);
    if (task.torrentName.isEmpty())
        return refuse(notTorrent);
    task.completed = completed;
    // Any non-zero value is stored as 1.
    task.superSeeding = superSeeding ? 1 : 0;
    task.savePathName = savePathBelow(saveFolder, task.torrentName);
    if (task.savePathName.isEmpty())
        return refuse(tr("The save path of this task lies outside the chosen folder."));
    return addTorrentFileTask(torrentFile, task);
}

QString EkTaskRecords::drawTaskId()
{
    const QString id = m_ids.next();
    m_ids.take(id);
    return id;
}

QString EkTaskRecords::addHttpFtpTask(const EkNewHttpFtpTask &task, const QString &taskId)
{
    m_error.clear();
    // A given id is used as it is; it must not have a group yet, or the store refuses it.
    const QString id = taskId.isEmpty() ? m_ids.next() : taskId;
    if (!m_store.create(id, task))
        return refuse(tr("The task cannot be stored."));
    // For an id from drawTaskId() this changes nothing, as take() only ever raises the last id.
    m_ids.take(id);
    return id;
}

QString EkTaskRecords::magnetTaskName(const QString &link, const QString &taskId)
{
    // A bare hash has no name; the parser hands "dn" back decoded and reduced to one plain name.
    if (!link.startsWith(QLatin1String("magnet:"), Qt::CaseInsensitive))
        return taskId;
    const QString name = EkMagnetLink::parse(link).name;
    return name.isEmpty() ? taskId : name;
}

QString EkTaskRecords::savePathBelow(const QString &saveFolder, const QString &name)
{
    if (saveFolder.isEmpty())
        return QString();
    // Made absolute first, so the joined path and the folder it is checked against share one base.
    const QString folder = QDir(saveFolder).absolutePath();
    const QString path = EkUtilities::pathBelow(folder, name);
    if (!EkUtilities::isSingleEntryName(name) || !EkUtilities::isPathInside(folder, path))
        return QString();
    // Native separators come last, as Qt's own path functions work with "/".
    return QDir::toNativeSeparators(path);
}

QString EkTaskRecords::addMagnetTask(const QString &link, const QString &saveFolder)
{
    m_error.clear();
    // The id is needed before anything is stored, as it may become the name: a bare hash with the
    // id 1700000000 is saved as "1700000000" below the folder.
    const QString id = m_ids.next();
    EkNewMagnetTask task;
    task.torrentInput = link;
    task.torrentName = magnetTaskName(link, id);
    task.savePathName = savePathBelow(saveFolder, task.torrentName);
    if (task.savePathName.isEmpty())
        return refuse(tr("The save path of this task lies outside the chosen folder."));
    if (!m_store.create(id, task))
        return refuse(tr("The task cannot be stored."));
    m_ids.take(id);
    return id;
}
