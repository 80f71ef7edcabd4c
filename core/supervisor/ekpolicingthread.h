#pragma once

#include "core/base/ekatomic.h"
#include "core/engine/ekdvudownloadtaskthread.h"
#include "core/engine/tasks/ekpolicingcommand.h"
#include "core/supervisor/ektaskretirement.h"
#include "core/supervisor/ektaskrowdoc.h"

#include <condition_variable>
#include <memory>
#include <mutex>

#include <QDeadlineTimer>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QVariant>
#include <QVector>

class EkDownloadEngineDoc;
class EkTaskStore;
struct EkStoredTask;
class EkDvuManager;
class EkBtSupervisor;
class EkMediaPreview;
class EkScheduleChecker;
class EkUpdaterNotice;
class EkPolicingWindow;
struct EkDownloadTaskDoc;

// The supervisor of the download engine: a thread that wakes every tick, runs the commands posted
// to it, and on multiples of the tick polls every task into its settings group and the window,
// retires completed and removed tasks and loads the geo-IP database. It never touches a widget:
// window work is handed to the window thread (the thread this object lives in) through
// EkPolicingWindow.
class EkPolicingThread : public QThread, private EkTaskRetirement::Host
{
    Q_OBJECT
public:
    static constexpr int kTickMs = 100;
    static constexpr int kPollTicks = 30;
    static constexpr int kSlowTicks = 40;
    static constexpr int kStallPolls = 8;          // polls without a connection a run survives
    static constexpr int kThreadEndTimeoutMs = 10000;
    static constexpr int kResumeSavePolls = 60;    // torrents' changed resume data, every 3 minutes

    explicit EkPolicingThread(QObject *parent = nullptr);
    // Stops a loop that still runs (without the shut-down saves of command 10).
    ~EkPolicingThread() override;

    // Once, before start(). The BitTorrent half of the supervisor comes with the manager.
    void setMainObjects(EkDownloadEngineDoc *engine, EkDvuManager *manager, EkPolicingWindow *window);
    // Each optional, once before start(); the objects must outlive the loop.
    void setUpdaterNotice(EkUpdaterNotice *notice);
    void setScheduleChecker(EkScheduleChecker *schedule);
    void setMediaPreview(EkMediaPreview *preview);
    // Tests shorten these; every period of the loop is counted in ticks.
    void setTickInterval(int ms);
    void setThreadEndTimeout(int ms);

    // Any thread. The queue keeps its own copy; the command runs on the next tick.
    void postCommand(const EkPolicingCommand &command);

    // Window thread, at quit: posts command 10 and waits for the loop to end while the window thread
    // keeps serving the calls the supervisor waits for, so neither side can block the other. When
    // the loop does not end in time, the task states are saved from here. True when it ended.
    bool stopAndWait(int timeoutMs = 20000);

    // Writes state and sizes of every registered task to its settings group. Any thread.
    void saveTaskStates();

    // Set by the window when the detail pane should be refreshed on the next tick.
    EkAtomic<bool> taskInfoRequested = false;

    // One step of the loop each. run() calls them in the supervisor thread; tests may call them
    // directly while the loop is not running. processCommands, checkCompletions and startStoredTask
    // start the helper program for the jobs they gathered before they return.
    void processCommands();
    void refreshTasks();
    void checkCompletions();
    void startStoredTask(const QString &taskId);

    // Helper jobs (three arguments each) that one start of the helper program takes at most.
    static constexpr int kHelperJobsPerRun = 200;

    // Config/Network/MaxSeedingTime of the program's store in seconds, -1 when the key is absent.
    qint64 maxSeedingSeconds() const;

    bool stopRequested() const { return m_stopRequested; }

protected:
    void run() override;

private:
    void drainCommands();
    void runCommand(const EkPolicingCommand &command);
    // The stored task as `prefetched` holds it when it is there, else as the store holds it.
    void startStoredTask(const QString &taskId, const QHash<QString, EkStoredTask> &prefetched);

    void tickSchedule();
    int unfinishedTaskCount() const;
    void resumeTask(const QString &key, EkDvuDownloadTaskThread *thread);
    void removeAllStoredTasks();
    void shutDown();

    bool waitServingCalls(QDeadlineTimer deadline);
    void startTaskRun(EkDvuDownloadTaskThread *thread);

    // Retirement's host: thread ends, the helper program and the window calls it makes.
    bool endTaskRun(EkDvuDownloadTaskThread *thread) override;
    void startHelper(const QStringList &arguments) override;
    // Starts the helper program for the gathered jobs: one start for many tasks.
    void startHelperJobs() override;
    void showTaskCompleted(const QString &key) override;
    void notifyTaskCompletion(const QString &key, const QString &taskId) override;
    void leaveTaskPane(const QString &key) override;

    EkTaskStore taskStore() const;

    // The window-thread calls. Each runs in the thread this object lives in.
    void updateMainDownloadsTableRow_TS(const QString &key, const QVector<int> &columns, const EkTaskRowDoc &row,
                                        int state);
    void setCompletedDownloadTaskMainDownloadsTableRow_TS(const QString &key);
    void setSpeed_TS(qint64 downloadRate, qint64 uploadRate);
    void setTrayIconToolTip_TS(qint64 completed, qint64 size);
    void setStatusbarRates_TS(const QString &downloadRateText, const QString &uploadRateText);
    void displayDownloadTaskInfo_TS();
    void showFavoritesPage_TS();
    void leaveTaskPane_TS(const QString &key);
    void refreshMainDownloadsListings_TS();
    void notifyTaskCompletion_TS(const QString &key, const QString &taskId);
    void showUpdateNotifyMessage_TS(const QString &text, int balloonFlag);
    void updateStatusbarScheduleTaskInfo_TS(const QString &text);
    void handleScheduleTask_TS(int mode, int action);

    // Queues the window's refresh of its listings unless one is queued already.
    void refreshListingsLater();

    // Runs f in the window thread; with wait, returns when it has run.
    template <typename F>
    void callWindow(F &&f, bool wait);

    QString organizationName() const;
    QString applicationName() const;
    // Sleeps until the next tick is due; commands posted meanwhile run at once, so that a task
    // handed over (or read at start-up) never waits for the tick.
    void waitForTick();

    EkAtomic<int> m_tickMs = kTickMs; // tests change it while the loop runs
    int m_threadEndTimeoutMs = kThreadEndTimeoutMs;
    int m_pollTicks = 0;
    int m_paneCycles = 0;
    int m_slowTicks = 0;
    int m_geoCycles = 0;
    bool m_favoritesShownOnce = false;

    EkDownloadEngineDoc *m_engine = nullptr;
    EkDvuManager *m_manager = nullptr;
    EkPolicingWindow *m_window = nullptr;
    std::unique_ptr<EkBtSupervisor> m_bt;          // the BitTorrent half, made with the manager
    std::unique_ptr<EkTaskRetirement> m_retirement;
    int m_resumePolls = 0;
    EkUpdaterNotice *m_updater = nullptr;
    EkScheduleChecker *m_schedule = nullptr;
    EkMediaPreview *m_preview = nullptr;

    EkAtomic<bool> m_stopRequested = false;
    // The standard library's, not Qt's: the thread checker sees through them (scripts/tsan.sh).
    std::mutex m_queueMutex;
    std::condition_variable m_commandPosted; // with m_queueMutex
    QList<EkPolicingCommand> m_commands;
    QStringList m_helperJobs; // supervisor thread: arguments gathered since the last start
    EkAtomic<bool> m_listingsRefreshQueued = false;
};
