/*
 * Keeps one group of keys per task id under "DownloadTasks" in the program's QSettings store. A
 * QSettings object lives only for one call. New tasks go through createGroup(), which refuses an
 * existing group, and value changes go through the list form of write(), which skips a missing
 * one; a late progress report therefore cannot bring a removed task back as a fragment. Both sync
 * before they return, so their result reflects the store's status. Passwords pass through
 * EkSecretStore in both directions.
 */
#include "core/engine/tasks/ektaskstore.h"

#include "core/base/ektextutilities.h"
#include "core/engine/tasks/ektaskstate.h"
#include "core/engine/tasks/ektasktype.h"
#include "platform/eksecretstore.h"

#include <atomic>

#include <QSettings>
#include <QUrl>

namespace {

// Both counters are shared by all stores of the process and atomic, so calls from several threads
// count correctly. This one counts calls, not tasks: reading fifty tasks in one call adds 1, and
// contains(), taskIds() and isCommented() add nothing.
std::atomic<int> g_reads{0};
// Raised before the sync, so a failed rewrite counts too.
std::atomic<int> g_rewrites{0};

// The stored format: stored files depend on these names, spelled here and nowhere else.
const QString kGroup = QStringLiteral("DownloadTasks");
// The number is an EkTaskType::Stored value and must keep its meaning, since existing stores hold
// it.
const QString kTaskType = QStringLiteral("TaskType");
const QString kState = QStringLiteral("State");
// Absent from a new HTTP/FTP record, which is created without a size.
const QString kSize = QStringLiteral("Size");
const QString kCompletedSize = QStringLiteral("CompletedSize");
const QString kSavePathName = QStringLiteral("SavePathName");
const QString kCreationTime = QStringLiteral("CreationTime");
const QString kConvertType = QStringLiteral("ConvertType");
const QString kUrl = QStringLiteral("URL");
const QString kReferer = QStringLiteral("Referer");
const QString kMirrorUrls = QStringLiteral("MirrorURLs");
const QString kUrlHostIp = QStringLiteral("URLHostIP");
const QString kUrlUser = QStringLiteral("URLUser");
// The key name is also handed to EkSecretStore::protect() together with the password.
const QString kUrlPassword = QStringLiteral("URLPassword");
const QString kFileHash = QStringLiteral("FileHash");
const QString kUrlCountryCode = QStringLiteral("URLCountryCode");
const QString kTorrentInput = QStringLiteral("TorrentInput");
const QString kTorrentName = QStringLiteral("TorrentName");
const QString kIgnoredFiles = QStringLiteral("IgnoredFiles");
const QString kNewSaveFileNames = QStringLiteral("NewSaveFileNames");
const QString kSuperSeedingFlag = QStringLiteral("SuperSeedingFlag");
const QString kTrackerLoginFlag = QStringLiteral("TrackerLoginFlag");
const QString kTrackerLoginDetails = QStringLiteral("TrackerLoginDetails");
const QString kDescription = QStringLiteral("Description");

} // namespace

EkTaskStore::EkTaskStore(const QString &organizationName, const QString &applicationName)
    : m_organizationName(organizationName), m_applicationName(applicationName)
{
}

// An id serves as a group name and as part of file names. QSettings reads "/" in a key as a step
// into a subgroup, hence the file name rule.
bool EkTaskStore::isUsableTaskId(const QString &taskId)
{
    return EkUtilities::isPlainFileName(taskId);
}

// Lists the groups as they stand, without the usable-id test that the readers apply.
QStringList EkTaskStore::taskIds() const
{
    QSettings settings(m_organizationName, m_applicationName);
    settings.beginGroup(kGroup);
    return settings.childGroups();
}

bool EkTaskStore::contains(const QString &taskId) const
{
    if (!isUsableTaskId(taskId))
        return false;
    QSettings settings(m_organizationName, m_applicationName);
    settings.beginGroup(kGroup);
    return hasGroup(settings, taskId);
}

// Expects the settings to stand at the tasks group and leaves them there.
bool EkTaskStore::hasGroup(QSettings &settings, const QString &taskId)
{
    // The task's own keys only: listing the groups walks every key of every task, and a thousand
    // tasks made each single read a walk of the whole store.
    settings.beginGroup(taskId);
    // QSettings knows a group only by its contents, so one without keys or subgroups counts as
    // absent.
    const bool found = !settings.childKeys().isEmpty() || !settings.childGroups().isEmpty();
    settings.endGroup();
    return found;
}

std::optional<EkStoredTask> EkTaskStore::read(const QString &taskId) const
{
    // Tested here as well as in the list form, so an unusable id opens no store and adds nothing
    // to the read count.
    if (!isUsableTaskId(taskId))
        return std::nullopt;
    const QHash<QString, EkStoredTask> tasks = read(QStringList{taskId});
    if (tasks.isEmpty())
        return std::nullopt;
    return tasks.begin().value();
}

// Reads all the ids through one opened store. Unusable and unknown ids are simply missing from the
// result, and an id given twice is read once.
QHash<QString, EkStoredTask> EkTaskStore::read(const QStringList &taskIds) const
{
    QHash<QString, EkStoredTask> tasks;
    ++g_reads;
    QSettings settings(m_organizationName, m_applicationName);
    settings.beginGroup(kGroup);
    for (const QString &taskId : taskIds) {
        if (isUsableTaskId(taskId) && !tasks.contains(taskId) && hasGroup(settings, taskId))
            tasks.insert(taskId, readGroup(settings, taskId));
    }
    return tasks;
}

QList<EkStoredTask> EkTaskStore::readAll() const
{
    QList<EkStoredTask> tasks;
    ++g_reads;
    QSettings settings(m_organizationName, m_applicationName);
    settings.beginGroup(kGroup);
    const QStringList groups = settings.childGroups();
    tasks.reserve(groups.size());
    // No hasGroup() test is needed, as the names come from the store's own listing.
    for (const QString &taskId : groups) {
        if (isUsableTaskId(taskId))
            tasks.append(readGroup(settings, taskId));
    }
    return tasks;
}

// Like hasGroup(), starts and ends at the tasks group. Where absence has a meaning, contains() is
// asked first: without a "Size" key the size stays empty, while a stored 0 reads as 0.
EkStoredTask EkTaskStore::readGroup(QSettings &settings, const QString &taskId)
{
    settings.beginGroup(taskId);
    EkStoredTask task;
    task.taskId = taskId;
    if (settings.contains(kTaskType))
        task.taskType = settings.value(kTaskType).toInt();
    task.state = settings.value(kState, 0).toInt();
    if (settings.contains(kSize))
        task.size = settings.value(kSize).toLongLong();
    task.completedSize = settings.value(kCompletedSize, 0).toLongLong();
    task.savePath = settings.value(kSavePathName).toString();
    task.creationTime = settings.value(kCreationTime, QStringLiteral("-1")).toString();
    if (settings.contains(kConvertType))
        task.convertType = settings.value(kConvertType).toInt();
    task.url = settings.value(kUrl).toString();
    task.referrer = settings.value(kReferer).toString();
    task.mirrorUrls = settings.value(kMirrorUrls).toStringList();
    task.urlHostIp = settings.value(kUrlHostIp).toString();
    task.description = settings.value(kDescription).toString();
    task.urlUser = settings.value(kUrlUser).toString();
    // Handed on revealed, so the returned record holds the password in plain form.
    task.urlPassword = EkSecretStore::reveal(settings.value(kUrlPassword).toString());
    task.fileHash = settings.value(kFileHash).toString();
    task.urlCountryCode = settings.value(kUrlCountryCode).toString();
    task.torrentInput = settings.value(kTorrentInput).toString();
    task.torrentName = settings.value(kTorrentName).toString();
    task.ignoredFiles = settings.value(kIgnoredFiles).toStringList();
    task.newSaveFileNames = settings.value(kNewSaveFileNames).toStringList();
    task.superSeeding = settings.value(kSuperSeedingFlag, 0).toInt();
    task.trackerLoginFlag = settings.value(kTrackerLoginFlag, 0).toInt();
    task.trackerLoginDetails = settings.value(kTrackerLoginDetails).toStringList();
    // The second entry is the password; a list with a user name alone, or an empty one, is left as
    // it is.
    if (task.trackerLoginDetails.size() > 1)
        task.trackerLoginDetails[1] = EkSecretStore::reveal(task.trackerLoginDetails.at(1));
    settings.endGroup();
    return task;
}

bool EkTaskStore::write(const QString &taskId, const Values &values)
{
    return write({{taskId, values}});
}

// Sets the values of several tasks with a single sync. The result is true only if every group was
// there and the sync succeeded, so false can still mean that some were stored: with A present and
// B gone, A is written, the result is false and `written` holds A.
bool EkTaskStore::write(const QList<QPair<QString, Values>> &groups, QStringList *written)
{
    QSettings settings(m_organizationName, m_applicationName);
    settings.beginGroup(kGroup);
    bool all = true;
    bool any = false;
    for (const auto &group : groups) {
        // Tested for each group, because setValue() would otherwise create the missing one with
        // just these few keys.
        if (!isUsableTaskId(group.first) || !hasGroup(settings, group.first)) {
            all = false;
            continue;
        }
        settings.beginGroup(group.first);
        for (const auto &value : group.second)
            settings.setValue(value.first, value.second);
        settings.endGroup();
        any = true;
        if (written)
            written->append(group.first);
    }
    settings.endGroup();
    // With nothing set, whether for an empty list or because all groups are gone, the store is not
    // rewritten.
    if (!any)
        return false;
    // The store is rewritten through a temporary file and a rename: after a crash it holds either
    // the previous values or these, never a mix.
    ++g_rewrites;
    settings.sync();
    // After a failed sync no id may be reported as written, so the list is emptied, including
    // entries the caller had put there.
    if (settings.status() != QSettings::NoError) {
        if (written)
            written->clear();
        return false;
    }
    return all;
}

// Shared end of the create() overloads. None of them passes "State", so a new task reads back as
// 0, EkTaskState::Loading.
bool EkTaskStore::createGroup(const QString &taskId, const QList<QPair<QString, QVariant>> &values)
{
    if (!isUsableTaskId(taskId))
        return false;
    QSettings settings(m_organizationName, m_applicationName);
    settings.beginGroup(kGroup);
    // An existing group is never written over or added to: one id stands for one task.
    if (hasGroup(settings, taskId))
        return false;
    settings.beginGroup(taskId);
    for (const auto &value : values)
        settings.setValue(value.first, value.second);
    // Both groups are closed here, which is why the removal below spells the key from the root.
    settings.endGroup();
    settings.endGroup();
    ++g_rewrites;
    settings.sync();
    if (settings.status() == QSettings::NoError)
        return true;
    // Whatever part of the group reached the store must not pass for a task.
    settings.remove(kGroup + QLatin1Char('/') + taskId);
    // The outcome of this second sync is not looked at: the creation has failed either way.
    settings.sync();
    return false;
}

bool EkTaskStore::create(const QString &taskId, const EkNewBtPageTask &task)
{
    QList<QPair<QString, QVariant>> values{{kTaskType, int(EkTaskType::StoredTorrentCopy)},
                                           {kSize, task.size},
                                           {kTorrentInput, task.torrentCopyPath},
                                           {kIgnoredFiles, task.ignoredFiles},
                                           {kNewSaveFileNames, task.newSaveFileNames},
                                           {kSavePathName, task.savePathName},
                                           {kTorrentName, task.torrentName},
                                           {kTrackerLoginFlag, task.trackerLogin ? 1 : 0}};
    // The flag is stored in both cases, the details only when a login is wanted.
    if (task.trackerLogin) {
        QStringList details = task.trackerLoginDetails;
        // An empty password is stored as it is, which keeps an empty result of protect() free to
        // mean failure.
        if (details.size() > 1 && !details.at(1).isEmpty()) {
            // If this comes back empty the whole task is refused before any key is written; the
            // password is not stored in plain form instead.
            details[1] = EkSecretStore::protect(details.at(1), kTrackerLoginDetails);
            if (details.at(1).isEmpty())
                return false;
        }
        values.append({kTrackerLoginDetails, details});
    }
    return createGroup(taskId, values);
}

bool EkTaskStore::create(const QString &taskId, const EkNewTorrentFileTask &task)
{
    QList<QPair<QString, QVariant>> values{{kTaskType, int(EkTaskType::StoredTorrentCopy)}, {kSize, task.size}};
    // A completed task of size 700 gets 700 for both sizes. Otherwise the key is left out and
    // reads as 0.
    if (task.completed)
        values.append({kCompletedSize, task.size});
    values.append({{kTorrentInput, task.torrentCopyPath},
                   {kIgnoredFiles, QStringList()},
                   {kNewSaveFileNames, QStringList()},
                   {kSavePathName, task.savePathName},
                   {kTorrentName, task.torrentName},
                   {kSuperSeedingFlag, task.superSeeding}});
    return createGroup(taskId, values);
}

bool EkTaskStore::create(const QString &taskId, const EkNewHttpFtpTask &task)
{
    // The login lives apart from the address, so that no view of the address shows it.
    QUrl url(task.url, QUrl::TolerantMode);
    // User and password are chosen separately: a value in the task's own field wins, and the one
    // inside the URL fills in only for an empty field.
    QString user = task.user.isEmpty() ? url.userName() : task.user;
    QString password = task.password.isEmpty() ? url.password() : task.password;
    QString address = task.url;
    if (!url.userInfo().isEmpty()) {
        url.setUserInfo(QString());
        address = url.toString();
    }
    QList<QPair<QString, QVariant>> values{{kTaskType, int(EkTaskType::StoredHttpFtp)},
                                           {kUrl, address},
                                           {kReferer, task.referrer},
                                           {kSavePathName, task.savePathName},
                                           {kDescription, task.description},
                                           {kMirrorUrls, task.mirrorUrls}};
    // Without a login neither key is written, and both read back as empty strings.
    if (!user.isEmpty())
        values.append({kUrlUser, user});
    if (!password.isEmpty()) {
        const QString stored = EkSecretStore::protect(password, kUrlPassword);
        // As with the tracker login, a password that cannot be protected refuses the task.
        if (stored.isEmpty())
            return false;
        values.append({kUrlPassword, stored});
    }
    // Any other value leaves the key out, so convertType reads back empty, not 0.
    if (task.convertType == 1 || task.convertType == 2)
        values.append({kConvertType, task.convertType});
    return createGroup(taskId, values);
}

// "Size" is written as 1 and so reads back as set, unlike that of a new HTTP/FTP task; a later
// write can replace it.
bool EkTaskStore::create(const QString &taskId, const EkNewMagnetTask &task)
{
    return createGroup(taskId, {{kTaskType, int(EkTaskType::StoredMagnet)},
                                {kSize, 1},
                                {kTorrentInput, task.torrentInput},
                                {kIgnoredFiles, QStringList()},
                                {kNewSaveFileNames, QStringList()},
                                {kSavePathName, task.savePathName},
                                {kTorrentName, task.torrentName}});
}

bool EkTaskStore::writeProgress(const QString &taskId, qint64 completedSize, int state, std::optional<qint64> size)
{
    return writeProgress(QList<Progress>{{taskId, completedSize, state, size}});
}

// Gathers the progress of many tasks into one write(), so the store is rewritten once and not once
// per task. False also comes back when the list is empty or one of the tasks is gone; the others
// are stored all the same.
bool EkTaskStore::writeProgress(const QList<Progress> &progress)
{
    QList<QPair<QString, Values>> groups;
    groups.reserve(progress.size());
    for (const Progress &p : progress) {
        Values values{{kCompletedSize, p.completedSize}, {kState, p.state}};
        // An unset size leaves the stored one untouched.
        if (p.size)
            values.append({kSize, *p.size});
        groups.append({p.taskId, values});
    }
    return write(groups);
}

// A batch of one: the list of written ids is empty if the group is gone or the sync failed, which
// gives the result.
bool EkTaskStore::writeState(const QString &taskId, int state)
{
    Batch batch;
    batch.writeState(taskId, state);
    return !write(batch).isEmpty();
}

bool EkTaskStore::writeCompletion(const QString &taskId, qint64 completedSize, qint64 size)
{
    Batch batch;
    batch.writeCompletion(taskId, completedSize, size);
    return !write(batch).isEmpty();
}

// Path, sizes and hash go in one write, so the new path is never stored beside the old file's
// size. Both sizes are equal because the converted file is whole.
bool EkTaskStore::writeConvertedFile(const QString &taskId, const QString &savePath, qint64 size)
{
    // The stored hash was the replaced file's: no hash is better than another file's.
    return write(taskId, {{kSavePathName, savePath}, {kSize, size}, {kCompletedSize, size}, {kFileHash, QString()}});
}

// The task keeps its id and all its other keys. From then on it reads as a torrent copy, so the
// file at copyPath has to exist when the record is checked.
bool EkTaskStore::convertToTorrentCopy(const QString &taskId, const QString &copyPath, const QString &torrentName)
{
    return write(taskId, {{kTaskType, int(EkTaskType::StoredTorrentCopy)}, {kTorrentInput, copyPath},
                          {kTorrentName, torrentName}});
}

// Replaces the whole list of ignored files: {0, 3} is stored as "0", "3", and an empty list
// ignores none.
bool EkTaskStore::writeFileSelection(const QString &taskId, qint64 size, qint64 completedSize,
                                     const QList<int> &ignoredFiles)
{
    QStringList indexes;
    indexes.reserve(ignoredFiles.size());
    for (const int file : ignoredFiles)
        indexes.append(QString::number(file));
    return write(taskId, {{kSize, size}, {kCompletedSize, completedSize}, {kIgnoredFiles, indexes}});
}

bool EkTaskStore::writeCreationTime(const QString &taskId, const QString &creationTime)
{
    Batch batch;
    batch.writeCreationTime(taskId, creationTime);
    return !write(batch).isEmpty();
}

bool EkTaskStore::writeFileHash(const QString &taskId, const QString &sha1Hex)
{
    Batch batch;
    batch.writeFileHash(taskId, sha1Hex);
    return !write(batch).isEmpty();
}

bool EkTaskStore::writeHostIp(const QString &taskId, const QString &address)
{
    Batch batch;
    batch.writeHostIp(taskId, address);
    return !write(batch).isEmpty();
}

bool EkTaskStore::writeCountryCode(const QString &taskId, const QString &code)
{
    return write(taskId, {{kUrlCountryCode, code}});
}

// This flag is no part of EkStoredTask; isCommented() is what reads it back.
bool EkTaskStore::writeCommented(const QString &taskId)
{
    return write(taskId, {{QStringLiteral("CommentedFlag"), 1}});
}

// A missing task, a missing flag and any value other than 1 all give false.
bool EkTaskStore::isCommented(const QString &taskId) const
{
    if (!contains(taskId))
        return false;
    QSettings settings(m_organizationName, m_applicationName);
    settings.beginGroup(kGroup);
    settings.beginGroup(taskId);
    return settings.contains(QStringLiteral("CommentedFlag")) && settings.value(QStringLiteral("CommentedFlag")).toInt() == 1;
}

// m_index maps a task id to its position in m_groups, which stays valid as long as groups are only
// appended. State for A, state for B, then a hash for A gives two groups: A with both values, B
// with one. A key given twice is kept twice; write() sets them in order, so the later value
// stands.
void EkTaskStore::Batch::add(const QString &taskId, const QString &key, const QVariant &value)
{
    // A task's values stay together, in the order they were given.
    const auto known = m_index.constFind(taskId);
    if (known != m_index.cend()) {
        m_groups[*known].second.append({key, value});
        return;
    }
    // The size before the append is the new group's position, so this line has to come first.
    m_index.insert(taskId, m_groups.size());
    m_groups.append({taskId, {{key, value}}});
}

void EkTaskStore::Batch::writeState(const QString &taskId, int state)
{
    add(taskId, kState, state);
}

void EkTaskStore::Batch::writeCompletion(const QString &taskId, qint64 completedSize, qint64 size)
{
    add(taskId, kState, int(EkTaskState::Completed));
    add(taskId, kCompletedSize, completedSize);
    // A size of 0 or less counts as unknown and leaves the stored one in place.
    if (size > 0)
        add(taskId, kSize, size);
}

void EkTaskStore::Batch::writeCreationTime(const QString &taskId, const QString &creationTime)
{
    add(taskId, kCreationTime, creationTime);
}

void EkTaskStore::Batch::writeFileHash(const QString &taskId, const QString &sha1Hex)
{
    add(taskId, kFileHash, sha1Hex);
}

void EkTaskStore::Batch::writeHostIp(const QString &taskId, const QString &address)
{
    add(taskId, kUrlHostIp, address);
}

// Returns the ids whose values are in the store, which tells the caller more than the single bool
// dropped here. Tasks gone in the meantime are missing from it, and after a failed sync it is
// empty.
QStringList EkTaskStore::write(const Batch &batch)
{
    QStringList written;
    write(batch.m_groups, &written);
    return written;
}

// Removes the group only, not the task's files. An id without a group is no error: the store is
// synced and the result is still its status.
bool EkTaskStore::remove(const QString &taskId)
{
    if (!isUsableTaskId(taskId))
        return false;
    QSettings settings(m_organizationName, m_applicationName);
    settings.beginGroup(kGroup);
    settings.remove(taskId);
    settings.endGroup();
    ++g_rewrites;
    settings.sync();
    return settings.status() == QSettings::NoError;
}

void EkTaskStore::removeAll()
{
    QSettings settings(m_organizationName, m_applicationName);
    settings.beginGroup(kGroup);
    // An empty key makes QSettings remove everything in the current group, here every task; keys
    // outside the tasks group stay.
    settings.remove(QString());
    settings.endGroup();
    ++g_rewrites;
    settings.sync();
}

int EkTaskStore::readCount()
{
    return g_reads;
}

int EkTaskStore::rewriteCount()
{
    return g_rewrites;
}
