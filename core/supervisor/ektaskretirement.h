#pragma once

#include "core/engine/ekdvudownloadtaskthread.h"

#include <QString>
#include <QStringList>

class EkBtSupervisor;
class EkDvuManager;
class EkTaskStore;
struct EkDownloadTaskDoc;

// The supervisor's completion check and the retirement of finished and removed tasks: a finished
// task is stored as Completed and announced once, its thread ends and leaves the manager's
// registry; a task removed with its files loses them. Runs in the supervisor thread.
class EkTaskRetirement
{
public:
    // What retirement needs from the supervisor: its window calls and its handling of threads.
    class Host
    {
    public:
        virtual ~Host();
        // Ends a task's run, waiting a bounded time; false when it did not end.
        virtual bool endTaskRun(EkDvuDownloadTaskThread *thread) = 0;
        // Gathers a helper job; startHelperJobs starts the helper for those gathered.
        virtual void startHelper(const QStringList &arguments) = 0;
        virtual void startHelperJobs() = 0;
        // The window shows the task completed and refreshes its listings.
        virtual void showTaskCompleted(const QString &key) = 0;
        virtual void notifyTaskCompletion(const QString &key, const QString &taskId) = 0;
        // The window leaves the detail pane when it shows this task.
        virtual void leaveTaskPane(const QString &key) = 0;
    };

    EkTaskRetirement(EkDvuManager *manager, EkBtSupervisor *bt, Host *host);

    // Marks finished HTTP/FTP tasks and torrents past their seeding limits completed, and retires
    // every completed or removed task.
    void checkCompletions(EkTaskStore &store);
    void retireTask(EkTaskStore &store, const QString &key, const EkTaskThreadPtr &thread);

    // The task's own file only: never a folder, and a symbolic link goes as a link.
    static void removeTaskFile(const QString &path);

private:
    EkDvuManager *m_manager;
    EkBtSupervisor *m_bt;
    Host *m_host;
};
