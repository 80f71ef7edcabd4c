/*
 * Stands in for the window in supervisor tests: its overrides keep what they were given in public
 * fields, which a test reads afterwards. Each recording override first calls check(), which counts
 * calls made outside the application's thread. The two const queries, shownTaskKey() and
 * favoritesPageReady(), return fields a test sets beforehand and record nothing. The lists and
 * plain counters have no lock, so they are sound to read only while calls stay in one thread.
 */
#pragma once

#include "core/supervisor/ekpolicingwindow.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QList>
#include <QMutex>
#include <QPair>
#include <QStringList>
#include <QThread>

// The window side of the supervisor for tests: records every call and whether it ran in the
// window (main) thread.
class RecordingWindow : public EkPolicingWindow
{
public:
    // Filled by brace initialisation in updateMainDownloadsTableRow(), so the order of these
    // fields must match the order there.
    struct RowCall
    {
        QString key;
        QVector<int> columns;
        EkTaskRowDoc row;
        int state = 0;
    };

    void updateMainDownloadsTableRow(const QString &key, const QVector<int> &columns, const EkTaskRowDoc &row,
                                     int state) override
    {
        check();
        rows.append({key, columns, row, state});
    }
    void setCompletedDownloadTaskMainDownloadsTableRow(const QString &key) override
    {
        check();
        completedRows.append(key);
    }
    void notifyTaskCompletion(const QString &savePath, const QString &taskId) override
    {
        check();
        notices.append({savePath, taskId});
    }
    void displayDownloadTaskInfo() override
    {
        check();
        ++paneRefreshes;
    }
    QString shownTaskKey() const override { return shown; }
    void showDefaultBottomStackedPage() override
    {
        check();
        ++defaultPages;
        // From here on shownTaskKey() answers with an empty key, until a test sets another.
        shown.clear();
    }
    void refreshMainDownloadsListings() override
    {
        check();
        ++listings;
    }
    void setStatusbarRates(const QString &downloadRateText, const QString &uploadRateText) override
    {
        check();
        statusbar = {downloadRateText, uploadRateText};
        // Only the last pair of texts is kept; the counter tells a repeated call with the same
        // texts from no call.
        ++statusbarCalls;
    }
    void setSpeed(qint64 downloadRate, qint64 uploadRate) override
    {
        check();
        speeds.append({downloadRate, uploadRate});
    }
    void setTrayIconToolTip(const QString &text) override
    {
        check();
        trayToolTip = text;
    }
    bool favoritesPageReady() const override { return favoritesReady; }
    void showFavoritesPage() override
    {
        check();
        ++favoritesShown;
    }

    void showUpdateNotifyMessage(const QString &text, int balloonFlag) override
    {
        check();
        updateNotices.append({text, balloonFlag});
    }
    void updateStatusbarScheduleTaskInfo(const QString &text) override
    {
        check();
        scheduleTexts.append(text);
    }
    void handleScheduleTask(int mode, int action) override
    {
        check();
        scheduleActions.append({mode, action});
    }

    QList<RowCall> rowsFor(const QString &key) const
    {
        QList<RowCall> out;
        for (const RowCall &call : rows)
            if (call.key == key)
                out.append(call);
        return out;
    }

    QList<RowCall> rows;
    QStringList completedRows;
    QList<QPair<QString, QString>> notices;
    int paneRefreshes = 0;
    int defaultPages = 0;
    int listings = 0;
    QPair<QString, QString> statusbar;
    int statusbarCalls = 0;
    QList<QPair<qint64, qint64>> speeds;
    QString trayToolTip;
    bool favoritesReady = false;
    int favoritesShown = 0;
    QString shown;
    QList<QPair<QString, int>> updateNotices;
    QStringList scheduleTexts;
    QList<QPair<int, int>> scheduleActions;
    // Atomic because the calls it counts come from other threads, possibly several at once.
    QAtomicInt wrongThread = 0;

private:
    void check()
    {
        // Needs a living QCoreApplication, since instance() is null without one. A stray call is
        // counted, not refused, so the recording still goes ahead.
        if (QThread::currentThread() != QCoreApplication::instance()->thread())
            wrongThread.ref();
    }
};
