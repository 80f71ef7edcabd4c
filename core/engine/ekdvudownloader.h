#pragma once

#include <QObject>

struct EkDownloadTaskDoc;

// What the task thread runs for a task: the connections of an HTTP/FTP task or the BitTorrent
// downloader. All of them live in the task thread; other threads only read the atomic fields.
// Each keeps its own state: a connection in its segment of the task's segment map, the
// BitTorrent downloader in itself.
class EkDvuDownloader : public QObject
{
    Q_OBJECT
public:
    explicit EkDvuDownloader(QObject *parent = nullptr);
    ~EkDvuDownloader() override;

    EkDownloadTaskDoc *record = nullptr;
    int taskKind = 0; // EkTaskType::Kind

    virtual void start() = 0;
    virtual void stop() = 0;
};
