#pragma once

#include "core/engine/tasks/ektaskstore.h"

#include <QByteArray>
#include <QSet>
#include <QString>

class EkTaskTable;
struct EkPolicingCommand;
struct EkStoredTask;

// What the task gate needs from the window and the engine.
class EkTaskLoaderHost
{
public:
    virtual ~EkTaskLoaderHost();
    // Creates the BitTorrent session unless it exists.
    virtual void createSession() = 0;
    // True when the session exists and holds a torrent with the 20-byte info hash.
    virtual bool sessionHasTorrent(const QByteArray &infoHash) = 0;
    virtual void postCommand(const EkPolicingCommand &command) = 0;
    // An OK-only message over the window; the text is translated already.
    virtual void showMessage(const QString &text) = 0;
};

// The one gate every task passes before it reaches the task table and the supervisor: has the
// stored record under DownloadTasks/<task id> checked (EkStoredTaskCheck, the supervisor's check
// too), adds its row, and at start-up hands the accepted tasks to the supervisor and removes the
// rejected ones. Window thread only.
class EkTaskLoader
{
public:
    EkTaskLoader(EkTaskTable *table, EkTaskLoaderHost *host, const QString &organizationName,
                 const QString &applicationName, const QString &dataDir);

    // True when the row was added (its index in *row). May write the task's "State" and creation time.
    bool validateAndAddTask(const EkStoredTask &task, int *row, bool startup);
    bool addNewTask(const QString &taskId);
    void loadDownloadTasks();
    // The task's group, torrent copy and resume file; nothing else.
    void removeTaskData(const QString &taskId);
    // Deletes the groups and rows of the tasks shown as "Not exist"; their files stay. The count removed.
    int removeNonexistentTasks();

    // Tasks kept at start-up with their folder missing have no run in the supervisor: Start must
    // hand them over (command 9) once the folder is back, and never pretend to resume them.
    bool isHeldTask(const QString &taskId) const { return m_heldTaskIds.contains(taskId); }
    // True when the folder is back: the task's "State" becomes state and the task goes to the
    // supervisor. False leaves it held and its record as it was.
    bool startHeldTask(const QString &taskId, const QString &savePath, int state);

    // "State" as the last validation read it; left alone by a rejection before that.
    int lastValidatedState = 0;
    // Set by a start-up validation that kept a task whose save folder is missing (an unmounted disk,
    // say): the row shows it failed, and it is not started.
    bool lastFolderMissing = false;

    QString torrentCopyPath(const QString &taskId) const;
    QString resumeFilePath(const QString &taskId) const;

private:
    QString creationTime(const EkStoredTask &task);
    int finish(const EkStoredTask &task, struct EkTaskRowDoc &row);

    EkTaskTable *m_table;
    EkTaskLoaderHost *m_host;
    EkTaskStore m_store;
    QString m_dataDir;
    QSet<QString> m_heldTaskIds;
    EkTaskStore::Batch *m_creationTimes = nullptr; // while loading: written in one rewrite at the end
};
