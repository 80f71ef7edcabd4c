#pragma once

#include "core/base/ekatomic.h"
#include "core/base/eklocked.h"
#include "core/engine/tasks/ektaskstate.h"

#include <algorithm>
#include <initializer_list>

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class EkDownloadEngineDoc;
class EkDvuBt;
class EkDvuDownloadTaskThread;
class EkDvuHttpFtpDownloader;

// The in-memory record of one task. The supervisor builds it, the manager copies it into the task
// thread, and from then on the thread's copy is the live one: the task thread writes progress into
// it while the supervisor and the window read it. Fields written after the thread got the record
// are therefore atomic (EkAtomic) or locked (EkLocked); fields filled once when the record is built
// are plain and only read afterwards. Besides progress and states, the BitTorrent pane changes the
// user's choices on the window thread while the task runs: the limits, the share ratio and
// `superSeeding` (atomic), and `ignoredFiles` (locked: readers take one copy, the pane replaces it).
struct EkDownloadTaskDoc
{
    // The engine's own moves (a connection starting, a torrent's event or failure) never undo the
    // user's stop or removal: the state is kept and false returned when the task is stopped or
    // being removed.
    bool setEngineState(int state)
    {
        return setRunStateUnless(state, {EkTaskState::Stopped, EkTaskState::Removing, EkTaskState::RemovingWithFiles});
    }
    // Moves to `state` unless the task is in one of the `kept` states, in one atomic step.
    bool setRunStateUnless(int state, std::initializer_list<int> kept)
    {
        int current = runState;
        do {
            if (std::find(kept.begin(), kept.end(), current) != kept.end())
                return false;
        } while (!runState.compareExchange(current, state));
        return true;
    }
    static bool engineMayChange(int state)
    {
        return state != EkTaskState::Stopped && state != EkTaskState::Removing
               && state != EkTaskState::RemovingWithFiles;
    }
    bool beingRemoved() const
    {
        const int state = runState;
        return state == EkTaskState::Removing || state == EkTaskState::RemovingWithFiles;
    }

    // An HTTP/FTP task's shown percentage never falls back when a run starts again from less (a
    // server without ranges, a changed file): the highest share reached so far, forgotten once
    // the file is complete. Sizes below 100 bytes keep the previous floor.
    static qint64 percentFloorAfter(qint64 size, qint64 completed, qint64 previousFloor)
    {
        if (size < 100)
            return previousFloor;
        if (completed >= size)
            return 0;
        // The counts may come from a damaged settings file: no negative share, no overflow.
        const qint64 share = completed > 0 ? qint64(__int128(completed) * 100 / size) : 0;
        return std::max(previousFloor, share);
    }
    // Before a run: nothing received, nothing laid out, no stalls or failures counted.
    void clearRunProgress()
    {
        size = 0;
        completedSize = 0;
        lastCompletedSize = 0;
        activeConnections = 0;
        stallCount = 0;
        failureCount = 0;
        fileLaidOut = false;
    }

    int taskKind = 0;                             // EkTaskType::Kind
    EkDvuDownloadTaskThread *ownerThread = nullptr;
    EkDownloadEngineDoc *engine = nullptr;
    QString savePath;                             // native separators; the task's registry key
    QString taskId;                               // names the task's settings group
    EkAtomic<qint64> size = 0;
    EkAtomic<bool> sizeStored = true;             // `size` is in the settings group as "Size"
    EkAtomic<qint64> completedSize = 0;
    EkAtomic<qint64> lastCompletedSize = 0;       // `completedSize` at the supervisor's previous poll
    EkLocked<QDateTime> startTime;                // when the task thread began its run
    EkAtomic<int> runState = 0;                   // EkTaskState::State
    EkAtomic<int> shownState = 0;
    EkAtomic<int> storedState = 0;                // "State" when the record was built
    EkAtomic<int> activeConnections = 0;
    EkAtomic<int> sourceCount = 0;
    EkAtomic<bool> completionNotified = false;
    EkAtomic<bool> completionStored = false;      // this record's completion went into the store

    // HTTP/FTP
    QString url;
    QString referrer;
    QStringList mirrorUrls;
    EkAtomic<int> failureCount = 0;               // -1: the next run uses a single connection
    EkLocked<QList<EkDvuHttpFtpDownloader *>> workers; // the task's connections, owned by the task thread
    EkAtomic<qint64> percentFloor = 0;
    EkAtomic<int> retryCount = 0;
    EkAtomic<bool> fileLaidOut = false;
    bool previewWanted = false;
    EkAtomic<bool> previewHeadReady = false;
    EkAtomic<int> stallCount = 0;

    // BitTorrent
    int torrentSource = 0;                        // EkTaskType::TorrentSource
    QString torrentInput;
    EkLocked<QList<int>> ignoredFiles;            // torrent indexes of the files left out
    QHash<int, QString> newFileNames;
    bool trackerLogin = false;
    QStringList trackerLoginDetails;              // user name, then password
    EkAtomic<int> downloadLimit = -1;             // bytes per second, -1 unlimited
    EkAtomic<int> uploadLimit = -1;
    EkAtomic<float> torrentShareRatio = 0.0f;
    EkAtomic<bool> torrentAdded = false;
    EkAtomic<int> pendingBtCommand = 0;           // start, pause or stop given before the torrent was added
    EkAtomic<bool> awaitingMetadata = false;
    EkAtomic<int> seedingTimeLimit = -1;          // seconds, -1 no limit
    EkAtomic<int> superSeeding = 0;               // 1 on
    EkLocked<QList<bool>> mediaFiles;
    EkLocked<QList<bool>> previewReadyFiles;
    EkLocked<QList<int>> firstPieces;
    EkAtomic<int> previewPieceCount = 0;
    EkAtomic<EkDvuBt *> btDownloader = nullptr;   // owned by the task thread
    EkLocked<QString> failureText;                // why the task failed (state 9), for the user
};
