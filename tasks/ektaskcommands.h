#pragma once

#include "core/engine/tasks/ektaskstore.h"

#include <QList>
#include <QString>

class EkTaskTable;
struct EkPolicingCommand;

// What the task commands need from the window.
class EkTaskCommandsHost
{
public:
    virtual ~EkTaskCommandsHost();
    virtual void postCommand(const EkPolicingCommand &command) = 0;
    // OK and Cancel over the window; true for OK. The text is translated already.
    virtual bool confirm(const QString &text) = 0;
    // The tracker address the user typed; false when the dialog was cancelled.
    virtual bool askTrackerUrl(QString *url) = 0;
    virtual void showDefaultBottomStackedPage() = 0;
    // Rows whose task was kept at start-up without a run (its folder was missing): isHeldTask says
    // which; startHeldTask stores the state and hands the task to the supervisor when its folder is
    // back, and returns false (nothing changed) otherwise.
    virtual bool isHeldTask(const QString &) { return false; }
    virtual bool startHeldTask(const QString &, const QString &, int) { return false; }
    // An OK-only message over the window; the text is translated already.
    virtual void showMessage(const QString &) {}
};

// The user's operations on the rows of the task table: each changes the row and the stored
// "State" (or removes them) and hands the running task's part to the supervisor as a command.
// Window thread only.
class EkTaskCommands
{
public:
    EkTaskCommands(EkTaskTable *table, EkTaskCommandsHost *host, const QString &organizationName,
                   const QString &applicationName, const QString &dataDir);

    void start();
    void pause();
    void stop();
    // Select every row, then start, pause or stop: rows hidden by the state filter stay as they are.
    void startAll();
    void pauseAll();
    void stopAll();
    void deleteSelectedTasks(bool deleteFiles);
    // Queue moves, recheck and reannounce: the first selected row, torrents only.
    void postForFirstTorrent(int code);
    void addTracker();

    // The selected rows the user can see, range by range, top to bottom.
    QList<int> selectionWalk() const;
    // The row of the first selected item; -1 when nothing is selected.
    int firstSelectedRow() const;

private:
    void changeStates(int code);
    void deleteCompletedContent(const QString &taskId, const QString &savePath, const QString &typeText);
    void finishWalk();

    EkTaskTable *m_table;
    EkTaskCommandsHost *m_host;
    EkTaskStore m_store;
    QString m_dataDir;
};
