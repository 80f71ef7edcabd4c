#pragma once

#include "core/supervisor/ektaskrowdoc.h"

#include <QDateTime>
#include <QString>
#include <QVector>

struct EkDownloadTaskDoc;

// One task's part of the supervisor's poll, from its record to its row, without the store, the
// window or the session: the supervisor reads the torrent's status before and carries out the
// outcome after. The HTTP/FTP rules (retries, stalls, failures) update the record's counters.
class EkTaskPoll
{
public:
    struct Outcome
    {
        int postCode = 0;        // a command the supervisor posts for the task (EkPolicingCommand), 0 none
        bool shown = false;      // false: no row, nothing stored, no totals
        EkTaskRowDoc row;
        QVector<int> columns;    // the row's columns that changed
        qint64 downloadRate = 0; // bytes per second
        qint64 uploadRate = 0;   // counted in the totals only for a torrent in the session
        bool countUpload = false;
        bool hasLine = false;    // the task has a line in the speed panels' tool tip
        QString lineIcon;
        bool storeSize = false;  // `size` was learned since it was last stored
        bool listingsChanged = false; // the run state differs from the one last shown
    };

    // What the BitTorrent side read from the session for a torrent task.
    struct TorrentStatus
    {
        bool row = false;
        qint64 downloadRate = 0;
        qint64 uploadRate = 0;
        QString queue;
        int percent = -1; // -1 when the size is below 100
    };

    // The HTTP/FTP rules: a failed run is retried `retryTimes` times; a run without connections
    // for more than `stallPolls` polls, or whose sources all failed, fails. `periodMs` is the time
    // since the previous poll.
    static Outcome pollHttpFtp(EkDownloadTaskDoc &record, int retryTimes, int stallPolls, qint64 periodMs);
    static Outcome pollTorrent(const EkDownloadTaskDoc &record, const TorrentStatus &status);
    // The part every shown row shares: state, rates, sources, times and a newly learned size.
    static void finishRow(EkDownloadTaskDoc &record, Outcome &outcome, const QDateTime &now);

    // The tray tool tip for the totals of a poll.
    static QString trayToolTip(const QString &applicationName, const QString &version, qint64 completed, qint64 size);
    // One task's line and one rate's line of the speed panels' tool tip.
    static QString taskLine(const QString &icon, const QString &savePath, qint64 percent);
    static QString rateLine(const QString &icon, const QString &label, const QString &rate);
};
