#include "core/supervisor/ektaskpoll.h"

#include "core/base/ekutilities.h"
#include "core/engine/tasks/ekdownloadtaskdoc.h"
#include "core/engine/tasks/ekpolicingcommand.h"
#include "core/engine/tasks/ektaskstate.h"

#include <algorithm>

#include <QCoreApplication>
#include <QFileInfo>

namespace {

const QString kDownIcon = QStringLiteral(":/icons/bullet_down.png");
const QString kUpIcon = QStringLiteral(":/icons/bullet_up.png");

} // namespace

EkTaskPoll::Outcome EkTaskPoll::pollHttpFtp(EkDownloadTaskDoc &r, int retryTimes, int stallPolls, qint64 periodMs)
{
    using namespace EkTaskState;
    using R = EkTaskRowDoc;
    Outcome out;
    const qint64 completed = r.completedSize;
    const qint64 delta = completed - r.lastCompletedSize;
    r.lastCompletedSize = completed;

    if (r.runState == Failed) {
        // A run that failed on its own is tried again; one ended for good (-1) is not.
        if (r.retryCount < retryTimes && r.failureCount != -1) {
            out.postCode = EkPolicingCommand::Resume;
            ++r.retryCount;
        }
        return out;
    }
    if (r.runState != Downloading)
        return out;

    if (r.activeConnections == 0 && ++r.stallCount > stallPolls) {
        r.stallCount = 0;
        r.failureCount = r.sourceCount.load();
    }
    if (r.failureCount >= r.sourceCount) {
        r.failureCount = 0;
        out.postCode = EkPolicingCommand::EndFailedTask;
        r.runState = Failed;
    }

    out.shown = true;
    const qint64 size = r.size;
    if (size >= 100)
        out.row.percent = int(std::max<qint64>(completed * 100 / size, r.percentFloor));
    out.columns << R::ProgressColumn;
    out.hasLine = true;
    out.lineIcon = kDownIcon;
    // Bytes per second over the poll period (three seconds at the normal tick).
    out.downloadRate = periodMs > 0 ? std::max<qint64>(delta, 0) * 1000 / periodMs : 0;
    return out;
}

EkTaskPoll::Outcome EkTaskPoll::pollTorrent(const EkDownloadTaskDoc &r, const TorrentStatus &status)
{
    using R = EkTaskRowDoc;
    Outcome out;
    if (!status.row)
        return out;
    out.shown = true;
    out.downloadRate = status.downloadRate;
    if (r.torrentAdded) {
        out.countUpload = true;
        out.uploadRate = status.uploadRate;
        out.row.uploadRate = EkUtilities::formatSpeed(float(status.uploadRate), 'f', 2);
        out.columns << R::UploadColumn;
        out.row.queue = status.queue;
        out.columns << R::QueueColumn;
    }
    if (status.percent >= 0) {
        out.row.percent = status.percent;
        out.columns << R::ProgressColumn;
        out.hasLine = true;
        out.lineIcon = r.runState == EkTaskState::Seeding ? kUpIcon : kDownIcon;
    }
    return out;
}

void EkTaskPoll::finishRow(EkDownloadTaskDoc &r, Outcome &out, const QDateTime &now)
{
    using R = EkTaskRowDoc;
    const int state = r.runState;
    const qint64 size = r.size;
    out.storeSize = !r.sizeStored && size > 0;
    if (out.storeSize) {
        out.row.sizeText = EkUtilities::formatSize(float(size), 'f', 2);
        out.columns << R::SizeColumn;
        r.sizeStored = true;
    }
    out.row.state = state;
    if (state == EkTaskState::Failed)
        out.row.failureText = r.failureText.get();
    out.columns << R::StatusColumn;
    out.row.downloadRate = EkUtilities::formatSpeed(float(out.downloadRate), 'f', 2);
    out.columns << R::DownloadColumn;
    out.row.sources = QString::number(r.activeConnections) + QLatin1Char('/') + QString::number(r.sourceCount);
    out.columns << R::SourcesColumn;
    const QDateTime started = r.startTime.get();
    const qint64 elapsed = started.isValid() ? std::max<qint64>(started.secsTo(now), 0) : 0;
    out.row.elapsed = EkUtilities::formatDuration(quint64(elapsed));
    out.columns << R::ElapsedColumn;
    if (out.downloadRate > 0) {
        out.row.timeLeft =
            EkUtilities::formatDuration(quint64(std::max<qint64>(size - r.completedSize, 0) / out.downloadRate));
        out.columns << R::TimeLeftColumn;
    }
    if (r.runState != r.shownState) {
        r.shownState = r.runState.load();
        out.listingsChanged = true;
    }
}

QString EkTaskPoll::trayToolTip(const QString &applicationName, const QString &version, qint64 completed, qint64 size)
{
    if (size < 100 || size < completed)
        return applicationName + QLatin1Char(' ') + version;
    // Runs in the window thread, under the language the user chose.
    return QCoreApplication::translate("EkPolicingThread", "Total downloads - ") + QString::number(completed * 100 / size)
           + QLatin1Char('%');
}

QString EkTaskPoll::taskLine(const QString &icon, const QString &savePath, qint64 percent)
{
    // File names come from servers and pages: they must not turn into markup of the tool tip.
    return QStringLiteral("<div style=\"margin:10px 5px 10px 5px\"><img src=\"%1\"> [%2] - %3%</div>")
        .arg(icon, QFileInfo(savePath).fileName().toHtmlEscaped(), QString::number(percent));
}

QString EkTaskPoll::rateLine(const QString &icon, const QString &label, const QString &rate)
{
    return QStringLiteral("<div style=\"margin:10px 5px 10px 5px\"><img src=\"%1\"> %2%3</div>").arg(icon, label, rate);
}
