#include "core/supervisor/ektaskretirement.h"

#include "core/engine/bt/ekbtsupervisor.h"
#include "core/engine/ekdvumanager.h"
#include "core/engine/tasks/ekdownloadtaskdoc.h"
#include "core/engine/tasks/ektaskstate.h"
#include "core/engine/tasks/ektaskstore.h"
#include "core/engine/tasks/ektasktype.h"

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QHash>
#include <QList>
#include <QSet>

namespace {

bool isHttpFtp(int kind)
{
    return kind == EkTaskType::KindHttp || kind == EkTaskType::KindFtp;
}

} // namespace

EkTaskRetirement::Host::~Host() = default;

EkTaskRetirement::EkTaskRetirement(EkDvuManager *manager, EkBtSupervisor *bt, Host *host)
    : m_manager(manager), m_bt(bt), m_host(host)
{
}

void EkTaskRetirement::checkCompletions(EkTaskStore &store)
{
    if (!m_manager)
        return;
    using namespace EkTaskState;
    const QHash<QString, EkTaskThreadPtr> threads = m_manager->taskThreads();
    QList<QHash<QString, EkTaskThreadPtr>::const_iterator> retiring;
    for (auto it = threads.cbegin(); it != threads.cend(); ++it) {
        EkDownloadTaskDoc &r = it.value()->record;
        if (isHttpFtp(r.taskKind)) {
            if (r.runState == Downloading && r.size != 0 && r.completedSize == r.size) {
                r.runState = Completed;
                m_host->startHelper({QStringLiteral("/file-sha1"), r.savePath, r.taskId});
            }
        } else if (r.taskKind == EkTaskType::KindBitTorrent && r.runState == Seeding && m_bt) {
            // Ends seeding at its time or share limit; the notice comes once, when seeding begins.
            if (m_bt->checkCompletion(*it.value()))
                m_host->notifyTaskCompletion(it.key(), r.taskId);
        }
        const int state = r.runState;
        if (state == Completed || state == Removing || state == RemovingWithFiles)
            retiring.append(it);
    }
    // The round's completions in one rewrite of the store, before the window hears of any of them
    // (its completion actions read the stored task).
    EkTaskStore::Batch completions;
    for (const auto &it : std::as_const(retiring)) {
        const EkDownloadTaskDoc &r = it.value()->record;
        if (r.runState == Completed && !r.completionStored)
            completions.writeCompletion(r.taskId, r.completedSize, r.size);
    }
    if (!completions.isEmpty()) {
        const QStringList written = store.write(completions);
        const QSet<QString> stored(written.cbegin(), written.cend());
        for (const auto &it : std::as_const(retiring)) {
            EkDownloadTaskDoc &r = it.value()->record;
            if (r.runState == Completed && stored.contains(r.taskId))
                r.completionStored = true;
        }
    }
    // The hashes need not wait for the window's part of the retirements.
    m_host->startHelperJobs();
    for (const auto &it : std::as_const(retiring))
        retireTask(store, it.key(), it.value());
}

void EkTaskRetirement::retireTask(EkTaskStore &store, const QString &key, const EkTaskThreadPtr &thread)
{
    using namespace EkTaskState;
    EkDownloadTaskDoc &r = thread->record;
    const int state = r.runState;
    if (state == Completed) {
        // Size goes too: a task that finished between two polls may never have had it written.
        // Once only: a retirement that has to wait for its thread comes back after the completion
        // actions may have replaced the file (a conversion stores its result's name and sizes).
        if (!r.completionStored && store.writeCompletion(r.taskId, r.completedSize, r.size))
            r.completionStored = true;
        m_host->showTaskCompleted(key);
        // A task that is seen complete again (a torrent past its seeding time, a retirement that had
        // to wait for its thread) gets its completion actions only once.
        if (!r.completionNotified.exchange(true))
            m_host->notifyTaskCompletion(key, r.taskId);
    } else if (state == RemovingWithFiles) {
        thread->deleteFiles = true;
    }

    m_host->leaveTaskPane(key);
    if (!m_host->endTaskRun(thread.get()))
        return; // still registered: the next check tries again
    // A new task may have taken the save path meanwhile; only this one leaves.
    if (m_manager->taskThread(key) == thread)
        m_manager->removeTaskThread(key);
    if (state == RemovingWithFiles && isHttpFtp(r.taskKind))
        removeTaskFile(r.savePath);
}

void EkTaskRetirement::removeTaskFile(const QString &path)
{
    struct stat info;
    const QByteArray native = QFile::encodeName(QDir::fromNativeSeparators(path));
    if (native.isEmpty() || ::lstat(native.constData(), &info) != 0)
        return;
    if (S_ISREG(info.st_mode) || S_ISLNK(info.st_mode))
        QFile::remove(QFile::decodeName(native));
}
