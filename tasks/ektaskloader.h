#pragma once

#include <QByteArray>
#include <QString>

#include <libtorrent/fwd.hpp>

class EkTaskTable;
class QSettings;
struct EkPolicingCommand;

// What the task gate needs from the window and the engine.
class EkTaskLoaderHost
{
public:
    virtual ~EkTaskLoaderHost();
    // Creates the BitTorrent session unless it exists.
    virtual void createSession() = 0;
    // True when the session exists and holds a torrent with the 20-byte info hash.
    virtual bool sessionHasTorrent(const QByteArray &infoHash) = 0;
    virtual void postCommand(const EkPolicingCommand &command) = 0;
    // An OK-only message over the window; the text is translated already.
    virtual void showMessage(const QString &text) = 0;
};

// The one gate every task passes before it reaches the task table and the supervisor: checks the
// stored record under DownloadTasks/<task id>, adds its row, and at start-up hands the accepted
// tasks to the supervisor and removes the rejected ones. Window thread only.
class EkTaskLoader
{
public:
    EkTaskLoader(EkTaskTable *table, EkTaskLoaderHost *host, const QString &organizationName,
                 const QString &applicationName, const QString &dataDir);

    // `settings` is inside the task's group. True when the row was added (its index in *row).
    bool validateAndAddTask(int taskType, const QString &taskId, QSettings &settings, int *row, bool startup);
    bool addNewTask(const QString &taskId);
    void loadDownloadTasks();
    // The task's group, torrent copy and resume file; nothing else.
    void removeTaskData(const QString &taskId);
    // Deletes the groups and rows of the tasks shown as "Not exist"; their files stay. The count removed.
    int removeNonexistentTasks();

    // "State" as the last validation read it; left alone by a rejection before that.
    int lastValidatedState = 0;
    // Set by a start-up validation that kept a task whose save folder is missing (an unmounted disk,
    // say): the row shows it failed, and it is not started.
    bool lastFolderMissing = false;

    // A task id names one settings group and the task's own files: one plain name.
    static bool isUsableTaskId(const QString &taskId);
    // The 20-byte info hash of a magnet link's "xt" value; empty when it gives none.
    static QByteArray magnetInfoHash(const QString &link);
    // The value of a link's query argument, as libtorrent's url_has_argument finds it.
    static QString urlArgument(const QString &url, const QString &name);
    // RFC 4648 base32 as libtorrent reads it; empty for a text that is not base32.
    static QByteArray base32Decode(const QString &text);
    static bool sessionHasTorrent(libtorrent::session *session, const QByteArray &infoHash);

    QString torrentCopyPath(const QString &taskId) const;
    QString resumeFilePath(const QString &taskId) const;

private:
    enum SavePathCheck { PathOk, PathRejected, PathFolderMissing };
    SavePathCheck checkSavePath(QSettings &settings, bool startup, QString *path);
    bool checkTorrentNotHeld(const QByteArray &infoHash);
    bool reject(const char *message);
    QString creationTime(QSettings &settings);
    int finish(QSettings &settings, struct EkTaskRowDoc &row);

    EkTaskTable *m_table;
    EkTaskLoaderHost *m_host;
    QString m_organizationName;
    QString m_applicationName;
    QString m_dataDir;
};
