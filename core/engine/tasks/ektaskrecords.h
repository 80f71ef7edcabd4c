#pragma once

#include "core/engine/tasks/ektaskstore.h"
#include "core/engine/tasks/ektaskidscheme.h"

#include <QString>

// The writers of new task records: each draws a task id, writes what the task needs beside its
// group (the torrent copy) and then the group through the task store. A writer that refuses writes
// no key, leaves no file and issues no id; its result is then empty and error() says why.
// Window thread only; one instance serves every road into the program, so ids stay in order.
class EkTaskRecords
{
public:
    EkTaskRecords(const QString &organizationName, const QString &applicationName, const QString &dataDir);

    // BitTorrent page: the torrent file is copied to "<id>.dvubt"; the copy's path fills the record.
    QString addBtPageTask(const QString &torrentFile, EkNewBtPageTask task);
    // A torrent file without the dialog (a torrent just created, one fetched for a web page).
    QString addTorrentFileTask(const QString &torrentFile, EkNewTorrentFileTask task);
    // The same for a torrent file read here: its total size and its name (reduced to one plain
    // name) fill the record; the content lies in saveFolder.
    QString addTorrentFile(const QString &torrentFile, const QString &saveFolder, bool completed, int superSeeding);
    // taskId: an id the caller drew with drawTaskId() (its time names the file); empty draws one.
    QString addHttpFtpTask(const EkNewHttpFtpTask &task, const QString &taskId = QString());
    // A magnet link or bare info hash that passed the open-link check, saved below the folder. The
    // task is named by the link's "dn", reduced to one plain name, else by its id.
    QString addMagnetTask(const QString &link, const QString &saveFolder);

    // The name a magnet task gets.
    static QString magnetTaskName(const QString &link, const QString &taskId);
    // The folder joined with a plain name, native separators; empty when the path would leave the folder.
    static QString savePathBelow(const QString &saveFolder, const QString &name);


    // Draws the next id and spends it at once: a later refusal does not hand it out again.
    QString drawTaskId();

    QString error() const { return m_error; }
    EkTaskIdScheme &idScheme() { return m_ids; }
    QString torrentCopyPath(const QString &taskId) const;

private:
    bool copyTorrent(const QString &torrentFile, const QString &copyPath);
    QString refuse(const QString &error);
    // A task backed by a copy of its torrent: the copy first, then the group.
    template <typename Task>
    QString addCopyBackedTask(const QString &torrentFile, Task task);

    EkTaskStore m_store;
    EkTaskIdScheme m_ids;
    QString m_dataDir;
    QString m_error;
};
