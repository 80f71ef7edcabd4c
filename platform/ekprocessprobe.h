#pragma once

#include <QtGlobal>

// Whether a program we started detached still runs. A detached child is not ours to wait for, so
// its process id is all we have; the start time read right after the start tells a reused id
// from the original process.
namespace EkProcessProbe {

// Ticks since boot at which the process started, -1 when it does not exist (or has ended).
qint64 startTime(qint64 pid);
// True while the process with this id runs and, when startTime is not -1, is the one that started
// then. An ended process that nobody has reaped yet counts as ended.
bool isRunning(qint64 pid, qint64 startTime = -1);

} // namespace EkProcessProbe
