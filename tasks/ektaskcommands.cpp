/*
 * Carries out the user's start, pause, stop, delete and torrent operations on the selected rows of
 * the task table. A state change runs through one walk: each visible selected row is tested
 * against the state rules, then the row and the stored state are updated and its key joins a
 * single command, which the host receives after the loop. Deleting works the same way, but removes
 * stored data first and table rows last. Both walks end by clearing the selection and showing the
 * default bottom page. The torrent operations act on one row and only post a command.
 */
#include "tasks/ektaskcommands.h"

#include "core/engine/bt/ekbtfiles.h"
#include "core/engine/tasks/ekpolicingcommand.h"
#include "core/supervisor/ektaskrowdoc.h"
#include "core/engine/tasks/ektaskstate.h"
#include "tasks/ektasktable.h"
#include "core/base/ektextutilities.h"
#include "core/base/ekutilities.h"

#include <optional>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTableWidget>


EkTaskCommandsHost::~EkTaskCommandsHost() = default;

namespace {

// The state a start, pause or stop gives a row in the state; nothing when it leaves the row as it is.
std::optional<int> changedState(int code, int state)
{
    using namespace EkTaskState;
    // A code and state that match no case give nothing, so the caller skips the row entirely. Stop
    // turns a Paused row into Stopped, for example, but Pause leaves a Stopped row alone, and a
    // Completed row is changed by none of the three.
    switch (code) {
    case EkPolicingCommand::Resume:
        if (state == Paused || state == Stopped || state == Failed)
            return Downloading;
        break;
    case EkPolicingCommand::Pause:
        if (state == Downloading || state == Seeding || state == Checking)
            return Paused;
        break;
    case EkPolicingCommand::Stop:
        if (state == Downloading || state == Paused || state == Seeding || state == Checking)
            return Stopped;
        break;
    default:
        break;
    }
    return std::nullopt;
}

bool isTorrentRow(QTableWidget *table, int row)
{
    const QTableWidgetItem *type = table->item(row, EkTaskRowDoc::TypeColumn);
    return type && type->text() == QLatin1String("BT");
}

QString rowType(QTableWidget *table, int row)
{
    // A row without a type cell gives an empty text, which equals none of the types compared
    // later, so no content is deleted for it.
    const QTableWidgetItem *type = table->item(row, EkTaskRowDoc::TypeColumn);
    return type ? type->text() : QString();
}

// A file or link goes as itself; a real folder with everything below it.
void removePath(const QString &path)
{
    // QFileInfo follows links: isDir() is true for a link to a folder, and without the isSymLink()
    // test the linked folder's content would be deleted. exists() is false for a link whose target
    // is gone, so the second branch asks for links separately.
    const QFileInfo info(path);
    if (info.isDir() && !info.isSymLink())
        EkUtilities::removeRecursively(path);
    else if (info.exists() || info.isSymLink())
        QFile::remove(path);
}

} // namespace

// The table and the host are kept as plain pointers and not owned; both must outlive this object.
EkTaskCommands::EkTaskCommands(EkTaskTable *table, EkTaskCommandsHost *host, const QString &organizationName,
                               const QString &applicationName, const QString &dataDir)
    : m_table(table)
    , m_host(host)
    , m_store(organizationName, applicationName)
    , m_dataDir(dataDir)
{
}

QList<int> EkTaskCommands::selectionWalk() const
{
    QTableWidget *table = m_table->table();
    QList<int> rows;
    const QList<QTableWidgetSelectionRange> ranges = table->selectedRanges();
    // A range can span hidden rows, which must not be changed unseen: rows 2 to 5 selected with
    // row 3 hidden give 2, 4, 5.
    for (const QTableWidgetSelectionRange &range : ranges)
        for (int row = range.topRow(); row <= range.bottomRow(); ++row)
            if (!table->isRowHidden(row))
                rows.append(row);
    return rows;
}

int EkTaskCommands::firstSelectedRow() const
{
    const QList<QTableWidgetSelectionRange> ranges = m_table->table()->selectedRanges();
    // This is the top of the first range in Qt's order, which need not be the topmost selected row
    // when there are several ranges.
    return ranges.isEmpty() ? -1 : ranges.first().topRow();
}

void EkTaskCommands::start()
{
    changeStates(EkPolicingCommand::Resume);
}

void EkTaskCommands::pause()
{
    changeStates(EkPolicingCommand::Pause);
}

void EkTaskCommands::stop()
{
    changeStates(EkPolicingCommand::Stop);
}

void EkTaskCommands::startAll()
{
    // The selection is only the means to reach the rows: the walk drops the hidden ones, and
    // finishWalk() clears it again.
    m_table->table()->selectAll();
    start();
}

void EkTaskCommands::pauseAll()
{
    m_table->table()->selectAll();
    pause();
}

void EkTaskCommands::stopAll()
{
    m_table->table()->selectAll();
    stop();
}

// Shared path of start, pause and stop; the code picks both the state rule and the command sent.
void EkTaskCommands::changeStates(int code)
{
    if (m_table->table()->selectedRanges().isEmpty())
        return;

    EkPolicingCommand command;
    command.code = code;
    const QString noRate = QStringLiteral("0 B/s");
    bool folderMissing = false;
    for (int row : selectionWalk()) {
        const std::optional<int> changed = changedState(code, m_table->rowState(row));
        if (!changed)
            continue;
        const int newState = *changed;
        const QString taskId = m_table->rowTaskId(row);
        // A held task leaves the loop before its key is added and its state written, because
        // startHeldTask() does both jobs itself.
        if (m_host->isHeldTask(taskId)) {
            // Such a task has no run to pause or stop; it starts as at start-up once its folder is back.
            if (code != EkPolicingCommand::Resume)
                continue;
            // On failure the row keeps its state. The flag makes one message after the loop,
            // however many rows were refused.
            if (!m_host->startHeldTask(taskId, m_table->rowKey(row), newState)) {
                folderMissing = true;
                continue;
            }
            m_table->setRowState(row, newState);
            continue;
        }
        command.keys.append(m_table->rowKey(row));
        m_table->setRowState(row, newState);
        // A paused or stopped row transfers nothing, so its live figures go back to their idle
        // texts; a resumed row keeps what it shows.
        if (code != EkPolicingCommand::Resume) {
            QTableWidget *table = m_table->table();
            const auto setCell = [table, row](int column, const QString &text) {
                if (QTableWidgetItem *cell = table->item(row, column))
                    cell->setText(text);
            };
            setCell(EkTaskRowDoc::DownloadColumn, noRate);
            setCell(EkTaskRowDoc::UploadColumn, noRate);
            setCell(EkTaskRowDoc::SourcesColumn, QStringLiteral("0/0"));
            setCell(EkTaskRowDoc::QueueColumn, QStringLiteral("-"));
            setCell(EkTaskRowDoc::TimeLeftColumn, QStringLiteral("-"));
        }
        m_store.writeState(taskId, newState);
    }
    m_host->postCommand(command);
    finishWalk();
    if (folderMissing)
        m_host->showMessage(QCoreApplication::translate(
            "MainWindow", "The folder of this task cannot be found. Connect the disk that holds it, then start the task again."));
}

void EkTaskCommands::finishWalk()
{
    m_table->table()->clearSelection();
    m_host->showDefaultBottomStackedPage();
}

void EkTaskCommands::deleteSelectedTasks(bool deleteFiles)
{
    QTableWidget *table = m_table->table();
    if (table->selectedRanges().isEmpty())
        return;
    if (deleteFiles
        && !m_host->confirm(QCoreApplication::translate("MainWindow", "Delete both task and files? Press OK to confirm.")))
        return;

    // The loop below leaves the table rows in place, since removing one would shift the row
    // numbers still to be walked.
    EkPolicingCommand command;
    command.code = EkPolicingCommand::Remove;
    command.deleteFiles = deleteFiles;
    for (int row : selectionWalk()) {
        const int state = m_table->rowState(row);
        const QString taskId = m_table->rowTaskId(row);
        const QString savePath = m_table->rowKey(row);
        const QString type = rowType(table, row);
        // The id becomes part of the file names removed below, so an unusable one must not reach
        // them.
        const bool usableId = EkTaskStore::isUsableTaskId(taskId);
        if (type == QLatin1String("BT") && usableId) {
            for (const QString &path : {torrentCopyPath(m_dataDir, taskId), resumeFilePath(m_dataDir, taskId)})
                removePath(path);
        }
        // Only finished content is deleted here; for other states the wish travels in the
        // command's deleteFiles. This must come before the store entry is removed, because the
        // torrent's name is read from it.
        if (deleteFiles && state == EkTaskState::Completed)
            deleteCompletedContent(taskId, savePath, type);
        m_store.remove(taskId);
        command.keys.append(savePath);
    }
    // Compared while all rows are still in the table: three keys of three rows give true, but with
    // one row hidden it is two of three and false.
    command.allTasks = command.keys.size() == table->rowCount();
    for (const QString &key : std::as_const(command.keys)) {
        // The row is looked up afresh for each key, as every removal moves the rows below it up.
        const int row = m_table->findRow(key);
        if (row >= 0)
            table->removeRow(row);
    }
    m_host->postCommand(command);
    finishWalk();
}

void EkTaskCommands::deleteCompletedContent(const QString &taskId, const QString &savePath, const QString &typeText)
{
    if (savePath.isEmpty())
        return;
    // Only the three known download types delete the save path; an empty or unknown type deletes
    // nothing.
    if (typeText != QLatin1String("BT")) {
        if (typeText == QLatin1String("HTTP") || typeText == QLatin1String("HTTPS") || typeText == QLatin1String("FTP"))
            removePath(savePath);
        return;
    }
    // The torrent's content sits beside the save path under the torrent's own name. That name came
    // from the torrent: only one plain name inside the folder is taken; otherwise the save path,
    // which names the same content, is.
    const std::optional<EkStoredTask> task = m_store.read(taskId);
    const QString name = task ? task->torrentName : QString();
    const QString folder = QFileInfo(savePath).path();
    // With the save path /dl/a and the torrent name b, this gives /dl/b.
    QString content = folder + QLatin1Char('/') + name;
    if (!EkUtilities::isSingleEntryName(name) || !EkUtilities::isPathInside(folder, content))
        content = savePath;
    removePath(content);
}

void EkTaskCommands::postForFirstTorrent(int code)
{
    const int row = firstSelectedRow();
    if (row < 0 || !isTorrentRow(m_table->table(), row))
        return;
    EkPolicingCommand command;
    command.code = code;
    command.keys.append(m_table->rowKey(row));
    m_host->postCommand(command);
}

void EkTaskCommands::addTracker()
{
    const int row = firstSelectedRow();
    if (row < 0 || !isTorrentRow(m_table->table(), row))
        return;
    QString url;
    // The address is looked at only after OK, and a blank one ends the call without a command.
    // Trimming serves this test alone; the text is posted as typed.
    if (!m_host->askTrackerUrl(&url) || url.trimmed().isEmpty())
        return;
    EkPolicingCommand command;
    command.code = EkPolicingCommand::AddTracker;
    command.keys.append(m_table->rowKey(row));
    command.text = url;
    m_host->postCommand(command);
}
