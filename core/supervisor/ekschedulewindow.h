#pragma once

// What a due scheduled action needs of the main window. Every call runs in the window thread.
class EkScheduleWindow
{
public:
    virtual ~EkScheduleWindow();

    // The schedule is over: its status-bar icon and text go, its action reads "Schedule Task" again.
    virtual void hideScheduleInfo() = 0;
    // Saves the window settings and ends the supervisor (waiting for it a bounded time), before
    // the session ends.
    virtual void saveStateAndStopWorker() = 0;
    virtual void startAllTasks() = 0;
    virtual void pauseAllTasks() = 0;
    virtual void stopAllTasks() = 0;
};
