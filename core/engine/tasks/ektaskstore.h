#pragma once

#include "core/engine/tasks/ekstoredtask.h"

#include <optional>

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

// The one owner of the stored tasks: the stored tasks' group of the settings store, one group
// per task id. Every reader and writer of a task's stored values goes through here, so the keys and
// the rules for writing them exist once. Each call opens the store for itself: any thread may use
// its own EkTaskStore.
class EkTaskStore
{
public:
    EkTaskStore(const QString &organizationName, const QString &applicationName);

    // A task id names a settings group and the task's own files: one plain, non-empty name.
    static bool isUsableTaskId(const QString &taskId);

    // The ids of the stored tasks, in the store's order.
    QStringList taskIds() const;
    bool contains(const QString &taskId) const;
    // Nothing for an unusable id or a task without a group.
    std::optional<EkStoredTask> read(const QString &taskId) const;

    // Writes go only into a group that exists (a removed task's group is never brought back
    // half-filled) and are synced at once. False when nothing was written or the store failed.

    // A poll's progress; the size only when one is given.
    bool writeProgress(const QString &taskId, qint64 completedSize, int state, std::optional<qint64> size = {});
    bool writeState(const QString &taskId, int state);
    // A finished task: the size too when it is known (above 0).
    bool writeCompletion(const QString &taskId, qint64 completedSize, qint64 size);
    // A magnet or info-hash task whose metadata arrived becomes a task backed by the torrent copy.
    bool convertToTorrentCopy(const QString &taskId, const QString &copyPath, const QString &torrentName);
    bool writeCreationTime(const QString &taskId, const QString &creationTime);

    // Removes one task's group; an unusable id removes nothing.
    bool remove(const QString &taskId);
    // Removes every task's group.
    void removeAll();

private:
    bool write(const QString &taskId, const QList<QPair<QString, QVariant>> &values);

    QString m_organizationName;
    QString m_applicationName;
};
