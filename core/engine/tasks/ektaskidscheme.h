#pragma once

#include "core/engine/tasks/ektaskstore.h"

#include <functional>

#include <QString>

// The task id rule: the current time in whole seconds since 1970 (UTC), raised past the last id
// issued, so ids rise strictly within a run even for several tasks in one second. An id names a
// task's group and its files in the data folder: a new id never names a stored group, a torrent
// copy or a resume file, also when the clock went back between runs.
class EkTaskIdScheme
{
public:
    using Clock = std::function<qint64()>;

    EkTaskIdScheme(const QString &organizationName, const QString &applicationName, const QString &dataDir);

    // The id the next task would get; nothing changes until take().
    QString next() const;
    // Marks the id as issued: later ids lie above it.
    void take(const QString &taskId);

    qint64 lastTaskId() const { return m_lastTaskId; }
    // Tests freeze or set back the clock; an empty clock is the system's.
    void setClock(Clock clock) { m_clock = std::move(clock); }

private:
    bool isTaken(qint64 id, const QStringList &storedIds) const;

    EkTaskStore m_store;
    QString m_dataDir;
    Clock m_clock;
    qint64 m_lastTaskId = 0;
};
