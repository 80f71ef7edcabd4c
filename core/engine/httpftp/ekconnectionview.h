#pragma once

#include <QString>
#include <QVector>

// What the detail pane shows of one connection, taken at one moment by the task thread's rules
// (EkDvuDownloadTaskThread::connectionViews): a copy the window may keep and read at leisure.
struct EkConnectionView
{
    QString url;
    int state = 0;
    bool started = false; // the connection has begun a transfer in this run
    qint64 rangeStart = 0;
    qint64 position = 0;
    qint64 rangeEnd = 0;
    qint64 bytesThisRun = 0;
    qint64 paneLastBytes = 0; // bytesThisRun when the pane last showed the connection
    qint64 paneLastTime = 0;  // that moment, milliseconds since 1970
    QVector<int> blockMap;    // 1 for each block this connection has written

    // A shown rate covers at least this long: refreshes that come closer together (a click right
    // after the pane's own refresh) leave the rate, and its base, as they were.
    static constexpr qint64 kRateWindowMs = 1000;
    static bool rateWindowPassed(qint64 lastMs, qint64 nowMs) { return nowMs - lastMs >= kRateWindowMs; }
};
