#pragma once

#include <QByteArray>
#include <QString>

struct EkStoredTask;

// The one check of a stored task record, for both roads that read one back: the window's task gate
// (which then adds the row) and the supervisor (which then starts the task). It decides only; the
// caller carries out: the window shows the reason translated in the context "MainWindow", removes a
// rejected task and keeps the row, the supervisor marks a refused task failed. What the check needs
// to know beyond the record it asks a World: the file system by default; the window adds its table
// and the BitTorrent session.
class EkStoredTaskCheck
{
public:
    class World
    {
    public:
        virtual ~World();
        // The folder that is to hold the save path exists.
        virtual bool saveFolderExists(const QString &savePath) const;
        // A regular file (or a link to one) lies at the path.
        virtual bool isFile(const QString &path) const;
        // The 20-byte info hash of a torrent file; empty when it is not a torrent we can read.
        virtual QByteArray torrentInfoHash(const QString &path) const;
        // Another task already uses the save path (the window's table).
        virtual bool savePathInUse(const QString &savePath) const;
        // The BitTorrent session already holds a torrent with the info hash.
        virtual bool torrentHeld(const QByteArray &infoHash) const;
    };
    // The file system alone: no table, no session.
    static const World &fileSystem();

    struct Verdict
    {
        bool accepted = false;
        // Why it is rejected, untranslated; a text of the context "MainWindow" when `shown`, otherwise
        // only for the log.
        const char *reason = "";
        bool shown = false;
        bool knownType = true;     // false: a type the task views never write
        bool stateRead = false;    // the check got as far as the stored state (the window keeps it)
        bool folderMissing = false; // accepted at start-up although the save folder is missing
        int taskType = -1;         // EkTaskType::Stored, an absent type resolved
        int kind = -1;             // EkTaskType::Kind
        QString typeText;          // "HTTPS", "HTTP", "FTP" or "BT", as the task table shows it
        QString savePath;          // native separators
        QByteArray infoHash;       // BitTorrent: 20 bytes
    };

    // `startup`: the record is read back at program start, where a missing save folder is more likely
    // an absent disk than a dead task: the task is kept (`folderMissing`) rather than rejected.
    static Verdict check(const EkStoredTask &task, const World &world, bool startup);
};
