#pragma once

#include "core/supervisor/ektaskrowdoc.h"

#include <QString>
#include <QVector>

// The window side that the supervisor drives. Every call runs in the window thread (the supervisor
// hands it over there); the supervisor waits for the ones marked "waited for" and goes on at once
// after the others. Implementations never call back into the supervisor's queue from a waited-for
// call.
class EkPolicingWindow
{
public:
    virtual ~EkPolicingWindow();

    // Rewrites the listed columns of the row whose key is `key`; a key without a row changes nothing.
    // Waited for.
    virtual void updateMainDownloadsTableRow(const QString &key, const QVector<int> &columns, const EkTaskRowDoc &row,
                                             int state) = 0;
    // Marks the row Completed, both rates "0 B/s". Waited for.
    virtual void setCompletedDownloadTaskMainDownloadsTableRow(const QString &key) = 0;
    // The completion actions of a finished task (conversion, virus scan, sound, pop-up). Waited for.
    virtual void notifyTaskCompletion(const QString &savePath, const QString &taskId) = 0;
    // Refreshes the detail pane from the selected task. Waited for.
    virtual void displayDownloadTaskInfo() = 0;
    // Key (native save path) of the running task whose record a detail pane shows; empty when none.
    virtual QString shownTaskKey() const = 0;
    // Leaves a task-information page for the page of the pressed left-panel button. Waited for.
    virtual void showDefaultBottomStackedPage() = 0;
    // Re-applies the task filter of the pressed left-panel button.
    virtual void refreshMainDownloadsListings() = 0;
    virtual void setStatusbarRates(const QString &downloadRateText, const QString &uploadRateText) = 0;
    // One sample per poll for the speed graphs, bytes per second.
    virtual void setSpeed(qint64 downloadRate, qint64 uploadRate) = 0;
    virtual void setTrayIconToolTip(const QString &text) = 0;
    // The favourites page loaded and the downloaded search page is registered. Waited for.
    virtual bool favoritesPageReady() const = 0;
    virtual void showFavoritesPage() = 0;
    // The outcome of an update check; a non-zero balloon flag also shows a tray balloon.
    virtual void showUpdateNotifyMessage(const QString &text, int balloonFlag) = 0;
    virtual void updateStatusbarScheduleTaskInfo(const QString &text) = 0;
    // A scheduled action is due (EkScheduleChecker's mode and action).
    virtual void handleScheduleTask(int mode, int action) = 0;
};
