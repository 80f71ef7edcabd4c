#include "core/supervisor/ekstoredtaskreader.h"

#include "core/base/ekutilities.h"
#include "core/engine/tasks/ekstoredtask.h"
#include "core/engine/tasks/ektaskstate.h"
#include "core/engine/tasks/ektasktype.h"

#include <algorithm>
#include <limits>

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace {

using Start = EkStoredTaskReader::Start;

Start readHttpFtp(const EkStoredTask &task, int kind, Start start)
{
    EkDownloadTaskDoc &r = start.record;
    const qint64 storedSize = task.size.value_or(0);
    const qint64 storedCompleted = task.completedSize;
    r.clearRunProgress();
    r.completionNotified = false;
    r.retryCount = 0;
    r.percentFloor = EkDownloadTaskDoc::percentFloorAfter(storedSize, storedCompleted, 0);
    r.url = task.url;
    if (!task.urlUser.isEmpty() || !task.urlPassword.isEmpty()) {
        // The login lives apart from the stored address; the connections of the main address
        // take it from the address's user info, as they do for older records that kept it there.
        QUrl url(task.url, QUrl::TolerantMode);
        if (!task.urlUser.isEmpty())
            url.setUserName(task.urlUser);
        if (!task.urlPassword.isEmpty())
            url.setPassword(task.urlPassword);
        r.url = url.toString();
    }
    r.referrer = task.referrer;
    r.mirrorUrls = task.mirrorUrls;
    r.sourceCount = int(r.mirrorUrls.size()) + 1;
    r.previewWanted = EkUtilities::isMediaFileSuffix(QFileInfo(r.savePath).suffix());
    r.previewHeadReady = false;
    r.taskKind = kind;

    if (task.urlHostIp.isEmpty())
        start.helperHost = QUrl(r.url).host();
    if (r.storedState == EkTaskState::Stopped) {
        r.runState = EkTaskState::Stopped;
        start.outcome = Start::Register;
    } else {
        start.outcome = Start::Run;
    }
    return start;
}

Start readTorrent(const EkStoredTask &task, int taskType, qint64 maxSeedingSeconds, Start start)
{
    using namespace EkTaskType;
    EkDownloadTaskDoc &r = start.record;
    const bool link = taskType == StoredMagnet;
    r.taskKind = KindBitTorrent;
    r.completedSize = task.completedSize;
    r.sourceCount = 0;
    r.torrentAdded = false;
    r.previewPieceCount = 0;
    r.btDownloader = nullptr;
    r.seedingTimeLimit = int(std::min<qint64>(maxSeedingSeconds, std::numeric_limits<int>::max()));
    r.superSeeding = task.superSeeding;
    // A link's size is not known before its metadata: 1 keeps its progress below complete.
    r.size = task.size.value_or(link ? 1 : 0);
    r.completionNotified = r.completedSize > 0 && r.completedSize == r.size;
    r.torrentInput = task.torrentInput;
    r.trackerLogin = task.trackerLoginFlag == 1;
    if (r.trackerLogin)
        r.trackerLoginDetails = task.trackerLoginDetails;

    if (link) {
        // The task gate takes the scheme in any case; so does the magnet parser.
        r.torrentSource = r.torrentInput.startsWith(QLatin1String("magnet:"), Qt::CaseInsensitive) ? SourceMagnetLink
                                                                                                    : SourceInfoHash;
        r.awaitingMetadata = true;
    } else {
        r.torrentSource = SourceTorrentFile;
        r.awaitingMetadata = false;
        QList<int> ignored;
        for (const QString &item : task.ignoredFiles)
            ignored.append(item.toInt(nullptr, 10));
        r.ignoredFiles = ignored;
        for (const QString &item : task.newSaveFileNames) {
            const QStringList parts = item.split(QLatin1Char(':'), Qt::SkipEmptyParts);
            if (parts.size() > 1)
                r.newFileNames.insert(parts.at(0).toInt(), parts.at(1));
        }
    }
    start.outcome = Start::Run;
    start.watchMetadata = link;
    return start;
}

} // namespace

EkStoredTaskReader::Start EkStoredTaskReader::read(const EkStoredTask &task, qint64 maxSeedingSeconds,
                                                   const EkStoredTaskCheck::World &world)
{
    using namespace EkTaskType;
    Start start;
    // The window's gate passed the record already; it is checked again by the same rules because
    // it may have changed since, and a record that fails them never runs.
    const EkStoredTaskCheck::Verdict verdict = EkStoredTaskCheck::check(task, world, false);
    if (!verdict.accepted) {
        // A known type that fails is marked failed so the table shows that it does not run.
        start.outcome = verdict.knownType ? Start::Refuse : Start::Ignore;
        start.reason = verdict.reason;
        return start;
    }
    EkDownloadTaskDoc &r = start.record;
    r.taskId = task.taskId;
    r.savePath = QDir::toNativeSeparators(task.savePath);
    r.storedState = task.state;
    r.sizeStored = true;
    r.lastCompletedSize = 0;
    r.runState = EkTaskState::Loading;
    r.shownState = EkTaskState::Loading;
    r.activeConnections = 0;

    if (verdict.taskType == StoredHttpFtp)
        return readHttpFtp(task, verdict.kind, std::move(start));
    return readTorrent(task, verdict.taskType, maxSeedingSeconds, std::move(start));
}
