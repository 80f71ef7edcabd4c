#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// What the new-task dialog shows of a torrent file before it becomes a task, read without
// libtorrent types so the dialog's code stays free of the library's headers. Every text here comes
// from the file: callers show it as plain text only.
struct EkTorrentPreview
{
    enum Status { Loaded, TooLarge, Empty, NotBencoded, LoadFailed };

    // The largest torrent file the dialog reads; the library's own limit is raised to match.
    static constexpr qint64 kMaxFileBytes = 30000000;

    // A file the user gets. The library's pad files are left out; `index` stays the torrent's own,
    // the one ignored files and new names are stored under.
    struct File
    {
        QString path; // as stored, with the torrent's folder for a torrent of several files
        qint64 size = 0;
        int index = 0;
    };

    Status status = LoadFailed;
    QString error; // the library's text for LoadFailed

    QString publisher;
    QString publisherUrl;
    QString name;    // trimmed
    QString creator; // trimmed
    qint64 creationDate = 0; // seconds since 1970, 0 when absent
    QList<File> files;
    qint64 totalSize = 0; // of `files`
    int pieceCount = 0;
    int pieceLength = 0;
    QString infoHash; // 40 upper-case hex digits
    QString magnetUri; // percent-decoded
    QString comment;
    QStringList trackers;
    QStringList dhtNodes; // host ":" port
    QStringList webSeeds;

    static EkTorrentPreview load(const QString &path);
    // The creation time as "2013-Jan-05 14:03:22" in UTC, whatever the locale and time zone;
    // empty for no date and for dates in 1980 or before.
    static QString creationTimeText(qint64 secondsSinceEpoch);
};
