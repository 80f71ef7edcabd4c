#include "platform/ekprocessprobe.h"

#include <QByteArray>
#include <QFile>
#include <QList>

namespace {

// Fields of /proc/<pid>/stat after the command name, which may itself hold spaces and ")".
// Field 3 (state) is the first of them, field 22 (start time) the twentieth.
bool readStat(qint64 pid, char *state, qint64 *started)
{
    if (pid <= 0)
        return false;
    QFile file(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = file.readAll();
    const int close = line.lastIndexOf(')');
    if (close < 0)
        return false;
    const QList<QByteArray> fields = line.mid(close + 1).simplified().split(' ');
    if (fields.size() < 20 || fields.at(0).isEmpty())
        return false;
    *state = fields.at(0).at(0);
    bool ok = false;
    *started = fields.at(19).toLongLong(&ok);
    return ok;
}

} // namespace

namespace EkProcessProbe {

qint64 startTime(qint64 pid)
{
    char state = 0;
    qint64 started = -1;
    if (!readStat(pid, &state, &started) || state == 'Z' || state == 'X')
        return -1;
    return started;
}

bool isRunning(qint64 pid, qint64 startTime)
{
    char state = 0;
    qint64 started = -1;
    if (!readStat(pid, &state, &started) || state == 'Z' || state == 'X')
        return false;
    return startTime < 0 || started == startTime;
}

} // namespace EkProcessProbe
