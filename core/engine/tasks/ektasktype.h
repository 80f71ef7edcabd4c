#pragma once

// Task types: as stored ("TaskType" of a task's group) and as the engine runs them.
namespace EkTaskType {

// "TaskType" in DownloadTasks/<task id>.
enum Stored : int {
    StoredTorrentCopy = 0, // BitTorrent from the program's copy of the torrent ("TorrentInput" is its path)
    StoredMagnet = 2,      // BitTorrent from a magnet link or a bare 40-digit info hash, until its copy is written
    StoredHttpFtp = 3,     // HTTP, HTTPS or FTP
};

// `taskKind` of a task record: the downloader that runs the task.
enum Kind : int {
    KindHttp = 0, // HTTP or HTTPS
    KindFtp = 1,
    KindBitTorrent = 2,
};

// `torrentSource` of a BitTorrent task record.
enum TorrentSource : int {
    SourceTorrentFile = 0,
    SourceMagnetLink = 1,
    SourceInfoHash = 2,
};

} // namespace EkTaskType
