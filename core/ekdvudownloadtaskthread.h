#pragma once

#include "ekatomic.h"
#include "ekdownloadtaskdoc.h"

#include <memory>

#include <QThread>

class EkDvuManager;
namespace EkUtilities::DorvuDocs {
struct EkInitDoc;
}

// The thread that runs one task: it owns the live copy of the task record, its downloaders live
// in it, and its event loop runs until the supervisor (or the manager, when another task takes the
// save path) quits it. The same object may be started again after a run has ended.
class EkDvuDownloadTaskThread : public QThread
{
    Q_OBJECT
public:
    explicit EkDvuDownloadTaskThread(QObject *parent = nullptr);
    ~EkDvuDownloadTaskThread() override;

    EkDownloadTaskDoc record;
    EkUtilities::DorvuDocs::EkInitDoc *initDoc = nullptr;
    EkDvuManager *manager = nullptr;
    EkAtomic<bool> deleteFiles = false; // set by the supervisor when the task is removed with its files

    // Ends the event loop and waits until run() has returned. Not from the thread itself.
    void stopRun();

protected:
    void run() override;
};

// How the registry and its readers hold a task thread: the object lives while anyone still holds
// it, and is stopped (stopRun) before it is deleted.
using EkTaskThreadPtr = std::shared_ptr<EkDvuDownloadTaskThread>;
EkTaskThreadPtr makeTaskThreadPtr(EkDvuDownloadTaskThread *thread);
