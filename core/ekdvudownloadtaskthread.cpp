#include "ekdvudownloadtaskthread.h"

#include <QDateTime>

EkDvuDownloadTaskThread::EkDvuDownloadTaskThread(QObject *parent)
    : QThread(parent)
{
}

EkDvuDownloadTaskThread::~EkDvuDownloadTaskThread() = default;

void EkDvuDownloadTaskThread::stopRun()
{
    Q_ASSERT(QThread::currentThread() != this);
    requestInterruption();
    quit();
    wait();
}

void EkDvuDownloadTaskThread::run()
{
    record.startTime = QDateTime::currentDateTime();
    exec();
}

EkTaskThreadPtr makeTaskThreadPtr(EkDvuDownloadTaskThread *thread)
{
    return EkTaskThreadPtr(thread, [](EkDvuDownloadTaskThread *t) {
        if (QThread::currentThread() == t) {
            // The last holder let go inside the run itself: it cannot wait for its own end, so the
            // object goes once the run has returned.
            t->quit();
            QObject::connect(t, &QThread::finished, t, &QObject::deleteLater);
            return;
        }
        t->stopRun();
        delete t;
    });
}
