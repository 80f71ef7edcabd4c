#pragma once

#include "core/engine/tasks/ekstoredtask.h"

#include <optional>

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

class QSettings;

// A new BitTorrent task of the new-task dialog's BitTorrent page, backed by the program's torrent copy.
struct EkNewBtPageTask
{
    qint64 size = 0;                  // the ticked files' sum
    QString torrentCopyPath;          // absolute, forward slashes
    QStringList ignoredFiles;         // unticked file indexes, base 10
    QStringList newSaveFileNames;     // "row:name"
    QString savePathName;             // native separators
    QString torrentName;
    bool trackerLogin = false;
    QStringList trackerLoginDetails;  // user name, then password (stored protected); only with trackerLogin
};

// A new BitTorrent task from a torrent file added without the dialog (a torrent just created, say).
struct EkNewTorrentFileTask
{
    qint64 size = 0;                  // the torrent's total size
    bool completed = false;           // the content is there already: the completed size is the size
    QString torrentCopyPath;
    QString savePathName;
    QString torrentName;
    int superSeeding = 0;
};

// A new HTTP, HTTPS or FTP task.
struct EkNewHttpFtpTask
{
    QString url;                      // a login inside it is stored apart, like user and password
    QString user;
    QString password;                 // stored only in protected form
    QString referrer;
    QString savePathName;
    QString description;
    QStringList mirrorUrls;
    int convertType = 0;              // 0 none (no key written), 1 to MP3, 2 to MP4
};

// A new BitTorrent task from a magnet link or a bare info hash, until its metadata arrive.
struct EkNewMagnetTask
{
    QString torrentInput;             // the link or hash as checked
    QString savePathName;
    QString torrentName;
};

// The one owner of the stored tasks: the stored tasks' group of the settings store, one group
// per task id. Every reader and writer of a task's stored values goes through here, so the keys and
// the rules for writing them exist once. Each call opens the store for itself: any thread may use
// its own EkTaskStore.
class EkTaskStore
{
public:
    EkTaskStore(const QString &organizationName, const QString &applicationName);

    // A task id names a settings group and the task's own files: one plain, non-empty name.
    static bool isUsableTaskId(const QString &taskId);

    // The ids of the stored tasks, in the store's order.
    QStringList taskIds() const;
    bool contains(const QString &taskId) const;
    // Nothing for an unusable id or a task without a group.
    std::optional<EkStoredTask> read(const QString &taskId) const;
    // Every stored task with a usable id, in the store's order, from one read of the store: a
    // thousand single reads each walked the whole store again.
    QList<EkStoredTask> readAll() const;
    // The named tasks that are stored, by id, from one read of the store.
    QHash<QString, EkStoredTask> read(const QStringList &taskIds) const;

    // A new task's group, written whole and synced at once. Refused, with nothing written, when the
    // id is unusable or a group of that id exists already: a new task never mixes with an old one.
    // Passwords reach the file only in the secret store's protected form; a password that cannot
    // be protected refuses the task.
    bool create(const QString &taskId, const EkNewBtPageTask &task);
    bool create(const QString &taskId, const EkNewTorrentFileTask &task);
    bool create(const QString &taskId, const EkNewHttpFtpTask &task);
    bool create(const QString &taskId, const EkNewMagnetTask &task);

    // Writes go only into a group that exists (a removed task's group is never brought back
    // half-filled) and are synced at once. False when nothing was written or the store failed.

    // A poll's progress; the size only when one is given.
    bool writeProgress(const QString &taskId, qint64 completedSize, int state, std::optional<qint64> size = {});
    struct Progress
    {
        QString taskId;
        qint64 completedSize = 0;
        int state = 0;
        std::optional<qint64> size;
    };
    // A whole poll's progress in one rewrite of the store: with a thousand tasks, one rewrite per
    // task made each poll rewrite the store a thousand times. Tasks without a group are left out
    // (and the answer is false); the others are written.
    bool writeProgress(const QList<Progress> &progress);
    bool writeState(const QString &taskId, int state);
    // A finished task: the size too when it is known (above 0).
    bool writeCompletion(const QString &taskId, qint64 completedSize, qint64 size);
    // The task's file was replaced by its conversion: its path and sizes; its hash is cleared.
    bool writeConvertedFile(const QString &taskId, const QString &savePath, qint64 size);
    // A magnet or info-hash task whose metadata arrived becomes a task backed by the torrent copy.
    bool convertToTorrentCopy(const QString &taskId, const QString &copyPath, const QString &torrentName);
    bool writeCreationTime(const QString &taskId, const QString &creationTime);
    // A torrent's file choice: its ignored file indexes and the sizes that follow from them.
    bool writeFileSelection(const QString &taskId, qint64 size, qint64 completedSize, const QList<int> &ignoredFiles);
    // What the HTTP/FTP pane shows of a task's file and host: the finished file's SHA-1 (40 hex
    // digits), the host's dotted IPv4 address, and its country code as the pane looked it up.
    bool writeFileHash(const QString &taskId, const QString &sha1Hex);
    bool writeHostIp(const QString &taskId, const QString &address);
    bool writeCountryCode(const QString &taskId, const QString &code);
    // The user has commented on the task's page: "CommentedFlag" 1. False for a task not stored.
    bool writeCommented(const QString &taskId);
    bool isCommented(const QString &taskId) const;

    // Values of several tasks gathered for one rewrite of the store: with a thousand tasks, a
    // rewrite per task took minutes. The same rules as the single writes.
    class Batch
    {
    public:
        void writeState(const QString &taskId, int state);
        void writeCompletion(const QString &taskId, qint64 completedSize, qint64 size);
        void writeCreationTime(const QString &taskId, const QString &creationTime);
        void writeFileHash(const QString &taskId, const QString &sha1Hex);
        void writeHostIp(const QString &taskId, const QString &address);
        bool isEmpty() const { return m_groups.isEmpty(); }

    private:
        friend class EkTaskStore;
        void add(const QString &taskId, const QString &key, const QVariant &value);
        QList<QPair<QString, QList<QPair<QString, QVariant>>>> m_groups;
        QHash<QString, qsizetype> m_index; // position in m_groups by task id
    };
    // Answers the ids written: those whose group exists; none when the store failed.
    QStringList write(const Batch &batch);

    // Removes one task's group; an unusable id removes nothing.
    bool remove(const QString &taskId);
    // Removes every task's group.
    void removeAll();

    // How often this process opened the store for a task read, and rewrote it: what a pass over many
    // tasks costs, for tests and benchmarks.
    static int readCount();
    static int rewriteCount();

private:
    using Values = QList<QPair<QString, QVariant>>;
    // The group of a listed id, from a store opened at the tasks' group.
    static EkStoredTask readGroup(QSettings &settings, const QString &taskId);
    static bool hasGroup(QSettings &settings, const QString &taskId);
    bool createGroup(const QString &taskId, const Values &values);
    bool write(const QString &taskId, const Values &values);
    // Answers the groups written; false, and nothing in `written`, when the store failed.
    bool write(const QList<QPair<QString, Values>> &groups, QStringList *written = nullptr);

    QString m_organizationName;
    QString m_applicationName;
};
