#pragma once

#include <QString>
#include <QtGlobal>

// The display values of one row of the task table. The supervisor fills a fresh one on every poll
// and names the columns it changed; the window rewrites only those.
struct EkTaskRowDoc
{
    enum Column : int {
        StatusColumn = 0,
        NameColumn = 1,
        SizeColumn = 2,
        ProgressColumn = 3,
        DownloadColumn = 4,
        UploadColumn = 5,
        SourcesColumn = 6,
        TypeColumn = 7,
        QueueColumn = 8,
        TimeLeftColumn = 9,
        ElapsedColumn = 10,
        CreationTimeColumn = 11,
    };

    int state = 0;
    QString name;
    QString savePath;
    QString sizeText;
    int percent = 0;
    qint64 size = 0;
    QString downloadRate;
    QString uploadRate;
    QString sources;
    QString typeText;
    QString taskId;
    QString queue;
    QString timeLeft;
    QString elapsed;
    QString creationTime;
    QString failureText; // why a failed task (state 9) failed, for the status's tool tip
};
