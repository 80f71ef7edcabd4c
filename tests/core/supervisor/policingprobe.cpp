// The engine without a window, for the supervisor's crash tests: it starts every stored task that is
// not complete, as the task table does at start-up, and runs until all of them are retired.
//
//   policingprobe run <tick ms> [simulate]   run the stored tasks; "simulate" stands in for the
//                                            connections and advances every HTTP/FTP task itself
//   policingprobe check                      exit 0 when every stored task group is whole
#include "core/engine/ekdvumanager.h"
#include "core/supervisor/ekpolicingthread.h"
#include "core/supervisor/ekpolicingwindow.h"
#include "core/engine/tasks/ektaskstate.h"
#include "core/base/ekutilities.h"

#include <cstdio>

#include <QCoreApplication>
#include <QSet>
#include <QSettings>
#include <QTimer>

namespace {

// Stands in for the main window: it prints failures and completions to stdout and ignores the
// calls that would only change the display.
class HeadlessWindow : public EkPolicingWindow
{
public:
    // Used to look up the failure text. main() sets it before the supervisor starts; while it is
    // null, failures are printed without a reason.
    EkDvuManager *manager = nullptr;

    // A failed task is reported with its reason, once per failure.
    void updateMainDownloadsTableRow(const QString &key, const QVector<int> &, const EkTaskRowDoc &, int state) override
    {
        const bool failed = state == EkTaskState::Failed;
        // The row is updated again and again while a task stays failed, so the key is remembered
        // after the first report. Any other state removes it below, and a later failure is
        // reported anew.
        if (failed && !m_failed.contains(key)) {
            const EkTaskThreadPtr thread = manager ? manager->taskThread(key) : EkTaskThreadPtr();
            std::printf("failed %s: %s\n", qPrintable(key), thread ? qPrintable(thread->record.failureText.get()) : "");
            // Output to a pipe is buffered in blocks, and without the flush the line would be lost
            // if the process is killed.
            std::fflush(stdout);
        }
        if (failed)
            m_failed.insert(key);
        else
            m_failed.remove(key);
    }
    void setCompletedDownloadTaskMainDownloadsTableRow(const QString &) override {}
    void notifyTaskCompletion(const QString &savePath, const QString &taskId) override
    {
        std::printf("completed %s %s\n", qPrintable(taskId), qPrintable(savePath));
        std::fflush(stdout);
    }
    void displayDownloadTaskInfo() override {}
    QString shownTaskKey() const override { return QString(); }
    void showDefaultBottomStackedPage() override {}
    void refreshMainDownloadsListings() override {}
    void setStatusbarRates(const QString &, const QString &) override {}
    void setSpeed(qint64, qint64) override {}
    void setTrayIconToolTip(const QString &) override {}
    bool favoritesPageReady() const override { return false; }
    void showFavoritesPage() override {}
    void showUpdateNotifyMessage(const QString &, int) override {}
    void updateStatusbarScheduleTaskInfo(const QString &) override {}
    void handleScheduleTask(int, int) override {}

private:
    QSet<QString> m_failed;
};

// The State values that check() accepts. A stored 2 or 5 makes the task count as broken.
const QList<int> kStoredStates{0, 1, 3, 4, 6, 7, 8, 9};

int check()
{
    QSettings settings(QStringLiteral("Dorvu"), QStringLiteral("dorvu"));
    if (settings.status() != QSettings::NoError) {
        std::printf("unreadable store\n");
        return 1;
    }
    settings.beginGroup(QStringLiteral("DownloadTasks"));
    const QStringList ids = settings.childGroups();
    // An empty store counts as a failure, so losing all the groups cannot pass for a whole store.
    if (ids.isEmpty()) {
        std::printf("no tasks\n");
        return 1;
    }
    for (const QString &id : ids) {
        settings.beginGroup(id);
        bool typeOk = false;
        bool stateOk = false;
        bool sizeOk = false;
        bool completedOk = false;
        // TaskType and State have no default: a missing key fails the conversion and makes the
        // group broken. Size and CompletedSize may be missing and then read as 0, but text that is
        // not a number still fails.
        const int type = settings.value(QStringLiteral("TaskType")).toInt(&typeOk);
        const int state = settings.value(QStringLiteral("State")).toInt(&stateOk);
        const qint64 size = settings.value(QStringLiteral("Size"), 0).toLongLong(&sizeOk);
        const qint64 completed = settings.value(QStringLiteral("CompletedSize"), 0).toLongLong(&completedOk);
        const bool whole = typeOk && type == 3 && stateOk && kStoredStates.contains(state) && sizeOk && completedOk
                           && size >= 0 && completed >= 0
                           && !settings.value(QStringLiteral("URL")).toString().isEmpty()
                           && !settings.value(QStringLiteral("SavePathName")).toString().isEmpty();
        // Printed before the verdict is acted on, so the broken group is the last line of the
        // output.
        std::printf("%s state=%d size=%lld completed=%lld %s\n", qPrintable(id), state, qlonglong(size),
                    qlonglong(completed), whole ? "whole" : "BROKEN");
        if (!whole)
            return 1;
        settings.endGroup();
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.value(0) == QLatin1String("check"))
        return check();
    // An unknown or missing mode exits with 2, which keeps it apart from the 1 of a failed check.
    if (args.value(0) != QLatin1String("run"))
        return 2;
    const int tick = args.value(1, QStringLiteral("100")).toInt();
    const bool simulate = args.contains(QStringLiteral("simulate"));

    EkUtilities::DorvuDocs::EkInitDoc initDoc;
    EkUtilities::fillInitDoc(&initDoc);
    EkDvuManager manager(nullptr, &initDoc);
    HeadlessWindow window;
    window.manager = &manager;
    // Declared after the manager and the window, and so destroyed before them, because it works
    // through pointers to both.
    EkPolicingThread supervisor;
    supervisor.setMainObjects(&manager.engine, &manager, &window);
    supervisor.setTickInterval(tick);

    int started = 0;
    {
        // The inner block closes these settings before the supervisor starts. The names come from
        // initDoc, while check() spells them out; both must lead to the same store.
        QSettings settings(initDoc.organizationName, initDoc.shortName);
        settings.beginGroup(QStringLiteral("DownloadTasks"));
        const QStringList ids = settings.childGroups();
        for (const QString &id : ids) {
            if (settings.value(id + QStringLiteral("/State")).toInt() == EkTaskState::Completed)
                continue;
            EkPolicingCommand command;
            command.code = EkPolicingCommand::StartStoredTask;
            command.taskId = id;
            // Posted before the supervisor runs; the commands wait until it starts.
            supervisor.postCommand(command);
            ++started;
        }
    }
    supervisor.start();

    QTimer timer;
    bool announced = false;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        const QHash<QString, EkTaskThreadPtr> threads = manager.taskThreads();
        // "ready" means that the manager holds a thread for every command posted. With nothing to
        // start, 0 equals 0 on the first tick, and the program announces itself and ends in that
        // same tick.
        if (!announced && threads.size() == started) {
            announced = true;
            std::printf("ready\n");
            std::fflush(stdout);
        }
        if (simulate) {
            // Stands in for the connections: a run that learns its size and moves on.
            for (const EkTaskThreadPtr &thread : threads) {
                EkDownloadTaskDoc &r = thread->record;
                // Only tasks that are loading or downloading are moved on; the other states are
                // left to the supervisor.
                if (r.runState == EkTaskState::Loading || r.runState == EkTaskState::Downloading) {
                    r.runState = EkTaskState::Downloading;
                    r.activeConnections = 1;
                    // A run begins without a size. Setting it once and clearing sizeStored marks
                    // the size as not yet written to the store.
                    if (r.size == 0) {
                        r.size = 1000000;
                        r.sizeStored = false;
                    }
                    // Adds 1000 bytes per tick and stops at the size, so a task that starts from 0
                    // needs 1000 ticks.
                    r.completedSize = std::min<qint64>(r.completedSize + 1000, r.size);
                }
            }
        }
        // Before the supervisor has taken up the commands the list is empty too, so only an empty
        // list after "ready" means that all tasks are retired.
        if (announced && threads.isEmpty()) {
            timer.stop();
            // The supervisor has to be at rest before the event loop ends, since main() then
            // destroys the objects it uses.
            supervisor.stopAndWait();
            app.quit();
        }
    });
    // The 1 ms interval also sets the pace of the simulated downloads, independently of the
    // supervisor's tick.
    timer.start(1);
    return app.exec();
}
