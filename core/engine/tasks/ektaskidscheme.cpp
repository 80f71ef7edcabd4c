#include "core/engine/tasks/ektaskidscheme.h"

#include "core/engine/bt/ekbtfiles.h"

#include <QDateTime>
#include <QFileInfo>

EkTaskIdScheme::EkTaskIdScheme(const QString &organizationName, const QString &applicationName, const QString &dataDir)
    : m_store(organizationName, applicationName), m_dataDir(dataDir)
{
}

bool EkTaskIdScheme::isTaken(qint64 id, const QStringList &storedIds) const
{
    const QString text = QString::number(id);
    if (storedIds.contains(text))
        return true;
    // A file left by a task whose group is gone would be read as the new task's own.
    for (const QString &path : {torrentCopyPath(m_dataDir, text), resumeFilePath(m_dataDir, text)}) {
        const QFileInfo info(path);
        if (info.exists() || info.isSymLink())
            return true;
    }
    return false;
}

QString EkTaskIdScheme::next() const
{
    const QStringList storedIds = m_store.taskIds();
    // Stored ids count as issued: after the clock went back, counting on from the largest of them
    // cannot meet one.
    qint64 last = m_lastTaskId;
    for (const QString &stored : storedIds) {
        bool ok = false;
        const qint64 value = stored.toLongLong(&ok);
        if (ok && value > last)
            last = value;
    }
    const qint64 now = m_clock ? m_clock() : QDateTime::currentSecsSinceEpoch();
    qint64 id = now > last ? now : last + 1;
    while (isTaken(id, storedIds))
        ++id;
    return QString::number(id);
}

void EkTaskIdScheme::take(const QString &taskId)
{
    bool ok = false;
    const qint64 value = taskId.toLongLong(&ok);
    if (ok && value > m_lastTaskId)
        m_lastTaskId = value;
}
