#pragma once

#include "ektaskrowdoc.h"

#include <QString>
#include <QVector>

struct EkDownloadTaskDoc;
struct EkPolicingCommand;
class EkDvuDownloadTaskThread;

// The BitTorrent half of the supervisor: everything that needs a torrent handle or the session.
// All calls run in the supervisor thread; the supervisor skips them while none is set.
class EkPolicingBtSide
{
public:
    virtual ~EkPolicingBtSide();

    // Poll of a torrent that is in the session: brings size, completed size, peers and state up to
    // date from its status, fills the upload rate and queue cells (and lists their columns), and
    // returns the download and upload rates.
    virtual void refreshFromStatus(EkDownloadTaskDoc &record, EkTaskRowDoc &row, QVector<int> &columns,
                                   qint64 &downloadRate, qint64 &uploadRate) = 0;
    // Seconds the torrent has seeded so far, -1 when unknown.
    virtual qint64 seedingSeconds(EkDownloadTaskDoc &record) = 0;
    // One command for one registered torrent task: codes 1, 2, 3 and the pause of 4 for each listed
    // key, 5 to 8, 11, 12, 13 and 15 for the first one.
    virtual void runCommand(const EkPolicingCommand &command, const QString &key, EkDvuDownloadTaskThread *thread) = 0;
    // Shut-down: pause the session and save every torrent's resume data.
    virtual void saveResumeData() = 0;
    // Called every slow cycle while a magnet or info-hash task waits for its metadata.
    virtual void processMetadataAlerts() = 0;
};
