#pragma once

#include <optional>

#include <QString>
#include <QStringList>

// One task's stored group as the task store read it. Values whose absence means
// different things to different readers stay optional; the others carry the stored format's own
// default.
struct EkStoredTask
{
    QString taskId;
    std::optional<int> taskType;          // EkTaskType::Stored
    int state = 0;                        // EkTaskState::State
    std::optional<qint64> size;
    qint64 completedSize = 0;
    QString savePath;                     // as stored, not yet with native separators
    QString creationTime = QStringLiteral("-1"); // "-1": none stored yet
    std::optional<int> convertType;       // 1: to MP3, other non-zero: to MP4, once downloaded

    // HTTP/FTP
    QString url;
    QString referrer;
    QString description;
    QStringList mirrorUrls;
    QString urlHostIp;                    // empty until the host's address is known
    QString urlUser;                      // the server login, kept apart from the URL
    QString urlPassword;                  // revealed from its protected stored form
    QString fileHash;                     // the finished file's SHA-1, empty until known
    QString urlCountryCode;               // the host's country, lower case, empty until looked up

    // BitTorrent
    QString torrentInput;                 // torrent copy path, magnet link or info hash
    QString torrentName;
    QStringList ignoredFiles;             // file indexes, base 10
    QStringList newSaveFileNames;         // "index:name"
    int superSeeding = 0;
    int trackerLoginFlag = 0;
    QStringList trackerLoginDetails;      // user name, then password (revealed)
};
