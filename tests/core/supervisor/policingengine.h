/*
 * Builds the engine that the supervisor tests run against and gives them short access to the
 * stored tasks. An Engine wires manager, supervisor and recording window together but does not
 * start the supervisor; tests steer it with posted commands and watch the window or the settings
 * store. Tasks are written to the store with writeTask() before a command names them, and read
 * back with stored().
 */
#pragma once

#include "core/engine/ekdvumanager.h"
#include "core/supervisor/ekpolicingthread.h"
#include "core/base/ekutilities.h"
#include "tests/core/supervisor/recordingwindow.h"
#include "tests/support/testutil.h"

#include <memory>

#include <QSettings>
#include <QVariantMap>

// One engine without a window: manager, supervisor and a recording window side; and the task
// groups of the sandboxed settings store.
struct Engine
{
    explicit Engine(const QString &applicationDir = QString())
    {
        // Fills in the defaults first, so that the caller's folder below replaces the default one.
        EkUtilities::fillInitDoc(&initDoc);
        if (!applicationDir.isEmpty())
            initDoc.applicationDir = applicationDir;
        manager = std::make_unique<EkDvuManager>(nullptr, &initDoc);
        supervisor = std::make_unique<EkPolicingThread>();
        supervisor->setMainObjects(&manager->engine, manager.get(), &window);
        supervisor->setThreadEndTimeout(2000);
    }
    ~Engine()
    {
        // The supervisor holds plain pointers to the manager and the window, so it has to go
        // first.
        supervisor.reset();
        manager.reset();
    }

    EkTaskThreadPtr task(const QString &key) const { return manager->taskThread(key); }
    // Waits until the running supervisor has polled `count` more times (each poll ends with the
    // window's speed sample): a negative check holds after that many polls, whatever the machine's pace.
    bool waitForPolls(int count, int timeoutMs = 60000)
    {
        // Counts from the samples already there: with 5 recorded and a count of 3 it waits for 8.
        // If the supervisor is not running, the wait ends in a timeout.
        const qsizetype target = window.speeds.size() + count;
        return TestUtil::waitFor([&] { return window.speeds.size() >= target; }, timeoutMs);
    }
    void post(int code, const QStringList &keys, bool deleteFiles = false)
    {
        EkPolicingCommand command;
        command.code = code;
        command.keys = keys;
        command.deleteFiles = deleteFiles;
        supervisor->postCommand(command);
    }
    void start(const QString &taskId)
    {
        EkPolicingCommand command;
        // A stored task is named by its id in taskId; keys stays empty.
        command.code = EkPolicingCommand::StartStoredTask;
        command.taskId = taskId;
        supervisor->postCommand(command);
    }

    EkUtilities::DorvuDocs::EkInitDoc initDoc;
    RecordingWindow window;
    std::unique_ptr<EkDvuManager> manager;
    std::unique_ptr<EkPolicingThread> supervisor;
};

inline QString group(const QString &id)
{
    return QStringLiteral("DownloadTasks/") + id;
}

// Adds or replaces the given keys and leaves others in the group alone. The sync() writes them out
// before the function returns.
inline void writeTask(const QString &id, const QVariantMap &values)
{
    QSettings settings(QStringLiteral("Dorvu"), QStringLiteral("dorvu"));
    settings.beginGroup(group(id));
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        settings.setValue(it.key(), it.value());
    settings.endGroup();
    settings.sync();
}

// Opens the store anew for each read; a missing key gives an invalid QVariant.
inline QVariant stored(const QString &id, const QString &key)
{
    QSettings settings(QStringLiteral("Dorvu"), QStringLiteral("dorvu"));
    return settings.value(group(id) + QLatin1Char('/') + key);
}

inline QStringList storedTaskIds()
{
    QSettings settings(QStringLiteral("Dorvu"), QStringLiteral("dorvu"));
    settings.beginGroup(QStringLiteral("DownloadTasks"));
    return settings.childGroups();
}
