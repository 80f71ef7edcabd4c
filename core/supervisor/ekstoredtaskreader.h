#pragma once

#include "core/engine/tasks/ekdownloadtaskdoc.h"
#include "core/engine/tasks/ekstoredtaskcheck.h"

#include <QString>

struct EkStoredTask;

// Turns a stored task into the record the manager runs, without touching the store, the manager
// or a process: the supervisor carries out what the outcome says.
class EkStoredTaskReader
{
public:
    struct Start
    {
        enum Outcome {
            Run,      // register the record and start its thread
            Register, // register the record; its thread waits for a start command (stored as Stopped)
            Refuse,   // the stored task cannot run: it is marked failed
            Ignore,   // a type the task views never write: nothing happens
        };
        Outcome outcome = Ignore;
        EkDownloadTaskDoc record;
        bool watchMetadata = false; // the manager is to watch for arriving metadata
        QString helperHost;         // not empty: the helper is to look up this host's address
        const char *reason = "";    // why it is refused or ignored (EkStoredTaskCheck's), for the log
    };

    // `maxSeedingSeconds`: the seeding time limit of torrents, -1 for none. The record passes the
    // window's check first, asking `world` about the file system.
    static Start read(const EkStoredTask &task, qint64 maxSeedingSeconds,
                      const EkStoredTaskCheck::World &world = EkStoredTaskCheck::fileSystem());
};
