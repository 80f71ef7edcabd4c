#pragma once

#include "core/base/ekatomic.h"

#include <QObject>

struct EkDownloadTaskDoc;

// What the task thread runs for a task: the connections of an HTTP/FTP task or the BitTorrent
// downloader. All of them live in the task thread; other threads only read the atomic fields.
class EkDvuDownloader : public QObject
{
    Q_OBJECT
public:
    explicit EkDvuDownloader(QObject *parent = nullptr);
    ~EkDvuDownloader() override;

    EkDownloadTaskDoc *record = nullptr;
    int taskKind = 0;
    EkAtomic<int> state = 0;

    virtual void start() = 0;
    virtual void stop() = 0;
};
