#pragma once

#include <QString>
#include <QStringList>

// One command for the supervisor; the queue keeps its own copy, so the poster may drop its record.
struct EkPolicingCommand
{
    enum Code : int {
        Resume = 1,
        Pause = 2,
        Stop = 3,
        Remove = 4,
        QueueUp = 5,
        QueueDown = 6,
        QueueTop = 7,
        QueueBottom = 8,
        StartStoredTask = 9,
        SaveAndQuit = 10,
        Recheck = 11,
        Reannounce = 12,
        Preview = 13,
        EndFailedTask = 14,
        AddTracker = 15,
    };

    int code = 0;
    QStringList keys;      // save-path keys of the tasks concerned
    QString taskId;        // StartStoredTask
    QString text;          // AddTracker: the tracker URL
    bool deleteFiles = false; // Remove
    bool allTasks = false;    // Remove
    int fileIndex = 0;     // Preview
    int progress = 0;      // Preview: percent as the window shows it
};
