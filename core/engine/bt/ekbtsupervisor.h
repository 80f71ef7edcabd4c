#pragma once

#include <QString>

#include <memory>
#include <set>

class EkDvuManager;
class EkDvuDownloadTaskThread;
struct EkDownloadTaskDoc;

// The supervisor's BitTorrent side: the session's alerts, the torrents' status on each poll,
// completion by seeding time and share ratio, the commands that act on a torrent, and the resume
// data saved at shut-down. Runs in the supervisor's thread; every call on a torrent is guarded, so
// a torrent that went away or failed only affects its own task.
class EkBtSupervisor
{
public:
    explicit EkBtSupervisor(EkDvuManager *manager);
    ~EkBtSupervisor();

    // Every tick: takes every alert the session holds, so the queue never fills. Arrived
    // metadata goes to the manager's list, resume data into the tasks' resume files, errors fail
    // their tasks.
    void drainAlerts();

    // One task's part of the 3-second poll. `row` is false when the task gets no row update.
    struct Poll
    {
        bool row = false;
        qint64 downloadRate = 0;
        qint64 uploadRate = 0;
        QString queue; // "-" outside the queue, else the position
        int percent = -1; // -1 when the size is below 100
    };
    Poll poll(EkDvuDownloadTaskThread &thread);

    // One task's part of the 4-second completion check. Sets state 6 when the seeding time limit
    // or the share ratio is reached; returns true once, when the completion notice is due.
    bool checkCompletion(EkDvuDownloadTaskThread &thread);

    // Commands 1, 2, 3, the torrent part of 4, 5 to 8, 11, 12 and 15 on one task.
    void command(int code, EkDvuDownloadTaskThread &thread, const QString &text = QString());

    // Command 10: pauses the session and writes the resume data of every torrent that has its
    // metadata, paused ones too; waits up to timeoutMs for each answer. Returns the files written.
    int saveAllResumeData(int timeoutMs = 10000);
    // Asks for the resume data of torrents that changed since their last save (for a crash).
    void saveChangedResumeData();

    // File number fileIndex of the task's torrent: its path inside the torrent and its size. False
    // for a torrent without metadata, one that went away, or an index outside the torrent.
    static bool torrentFileEntry(const EkDvuDownloadTaskThread &thread, int fileIndex, QString *path, qint64 *size);

private:
    void requestResumeData(EkDvuDownloadTaskThread &thread, bool onlyIfModified);

    EkDvuManager *m_manager;
    std::set<QString> m_pendingResume; // task ids whose resume data was asked for
    int m_written = 0;
};
