/*
 * Builds the task table's context menu for the selected row and carries out the open, play, verify
 * and export actions on that row's files. The table supplies the save path as row key, the task id
 * and the state, while m_taskFiles does the work on the files. Each action slot looks the row up
 * anew, with -1 for no selection, so it acts on the selection at the time of the click and not on
 * the one the menu was built for.
 */
#include "mainwindow/mainwindow.h"
#include "ui_mainwindow.h"

#include "core/base/ekutilities.h"
#include "core/engine/bt/ekbtfiles.h"
#include "core/engine/tasks/ektaskstate.h"
#include "core/engine/tasks/ektaskstore.h"
#include "tasks/ektaskfiles.h"
#include "tasks/ektasktable.h"
#include "widgets/ekinfodialog.h"

#include <QCursor>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QTableWidget>

// The task table's menu and the operations on one task's files.

namespace {

// "BT", "HTTP", "HTTPS" or "FTP".
QString rowType(const EkTaskTable *table, int row)
{
    // Column 7 is read as the type. A missing cell gives an empty string, which matches no type
    // and so counts as not being a torrent.
    const QTableWidgetItem *item = table->table()->item(row, 7);
    return item ? item->text() : QString();
}

} // namespace

int MainWindow::firstSelectedRow() const
{
    // Also -1 while there is no task table, so callers that test the row need no separate test of
    // the table.
    if (!m_taskTable)
        return -1;
    const QList<QTableWidgetItem *> selected = m_taskTable->table()->selectedItems();
    // The selection lists cells, not rows, so the row comes from the first listed cell. With
    // several rows selected, only that one is used.
    return selected.isEmpty() ? -1 : selected.first()->row();
}

QString MainWindow::taskFallbackPath(int row) const
{
    const QString savePath = m_taskTable->rowKey(row);
    const std::optional<EkStoredTask> task
        = EkTaskStore(initDoc.organizationName, initDoc.shortName).read(m_taskTable->rowTaskId(row));
    // The folder of the save path plus the torrent's name: a save path of /data/x.iso with the
    // torrent name album gives /data/album. Without a stored task the result is just the folder
    // and its slash, /data/.
    return QFileInfo(savePath).absolutePath() + QLatin1Char('/') + (task ? task->torrentName : QString());
}

QMenu *MainWindow::buildTaskMenu()
{
    // The caller must delete the menu after use; its parent, the table, would otherwise collect
    // one for each right click.
    auto *menu = new QMenu(m_taskTable->table());
    const int row = firstSelectedRow();
    // With no row selected there is no task to act on, so the menu offers only ways to start a new
    // download.
    if (row < 0) {
        menu->addAction(m_ui->actionOpen_Torrent_File_menu);
        menu->addAction(m_ui->actionOpen_Torrent_Url);
        menu->addAction(m_ui->actionOpen_MagnetUri_InfoHash);
        menu->addSeparator();
        menu->addAction(m_ui->actionWeb_Video_Download);
        menu->addAction(m_ui->actionHttp_Ftp);
        menu->addAction(m_ui->actionWeb_Image_Download);
        return menu;
    }
    const QString savePath = m_taskTable->rowKey(row);
    const int state = m_taskTable->rowState(row);
    const bool bt = rowType(m_taskTable, row) == QLatin1String("BT");
    const bool completed = state == EkTaskState::Completed;

    // Offered only when the save path is a regular file on disk at this moment. A folder, or a
    // path that does not exist yet, gets just the folder entry below.
    if (QFileInfo(savePath).isFile())
        menu->addAction(m_ui->actionOpen_Task_File_Maindownloadtable);
    menu->addAction(m_ui->actionOpen_Task_File_Folder_Maindownloadtable);
    if (bt)
        menu->addAction(m_ui->actionExport_Torrent);
    menu->addSeparator();
    menu->addAction(m_ui->actionShow_Search_Page);
    menu->addSeparator();
    QMenu *convert = menu->addMenu(tr("Convert Audio/Video (Express)"));
    convert->addAction(m_ui->actionConvert_to_MP4);
    convert->addAction(m_ui->actionConvert_to_MP3);
    convert->addAction(m_ui->actionConvert_to_iPhone_iPod_Video);
    menu->addAction(m_ui->actionConvert_Media);
    menu->addAction(m_ui->actionVerify_Hash);
    menu->addSeparator();
    menu->addAction(m_ui->actionRemove_Nonexistent_Tasks);
    if (state == EkTaskState::Converting)
        menu->addAction(m_ui->actionAbort_Conversion);
    if (!completed)
        menu->addAction(m_ui->actionStart);
    // A failed task can be started again but has nothing to pause or stop; a completed one gets
    // none of the three.
    if (!completed && state != EkTaskState::Failed) {
        menu->addAction(m_ui->actionPause);
        menu->addAction(m_ui->actionStop);
    }
    menu->addAction(m_ui->actionDelete);
    menu->addAction(m_ui->actionDelete_Task_Files);
    menu->addSeparator();
    // Queue moves and tracker work apply to unfinished torrents only.
    if (bt && !completed) {
        menu->addAction(m_ui->actionMove_To_Top_Of_Queue);
        menu->addAction(m_ui->actionMove_Up_Queue);
        menu->addAction(m_ui->actionMove_Down_Queue);
        menu->addAction(m_ui->actionMove_To_Bottom_Of_Queue);
        menu->addSeparator();
        QMenu *advanced = menu->addMenu(tr("Advanced..."));
        advanced->addAction(m_ui->actionRecheck_Torrent_Files);
        advanced->addAction(m_ui->actionReannounce_to_Tracker);
        advanced->addAction(m_ui->actionAdd_Tracker);
    }
    menu->addAction(m_ui->actionDownload_Task_Properties);
    return menu;
}

void MainWindow::on_maindownloads_tableWidget_customContextMenuRequested(const QPoint &)
{
    QMenu *menu = buildTaskMenu();
    menu->exec(QCursor::pos());
    // exec has returned, so the menu is closed. Its submenus go with it, but the actions belong to
    // the form and stay, because addAction does not take ownership of an existing action.
    delete menu;
}

void MainWindow::on_maindownloads_tableWidget_itemDoubleClicked(QTableWidgetItem *item)
{
    if (!item || !m_taskFiles)
        return;
    // Uses the row that was double-clicked, which need not be the first selected one.
    m_taskFiles->openItem(m_taskTable->rowKey(item->row()), taskFallbackPath(item->row()));
}

void MainWindow::on_actionOpen_Task_File_Maindownloadtable_triggered()
{
    const int row = firstSelectedRow();
    if (row >= 0 && m_taskFiles)
        m_taskFiles->openFile(m_taskTable->rowKey(row));
}

void MainWindow::on_actionOpen_Task_File_Folder_Maindownloadtable_triggered()
{
    const int row = firstSelectedRow();
    if (row >= 0 && m_taskFiles)
        m_taskFiles->openFolder(m_taskTable->rowKey(row), taskFallbackPath(row));
}

void MainWindow::on_actionPlay_Media_triggered()
{
    const int row = firstSelectedRow();
    // Unlike the open slots, this one goes on without a selection and passes an empty path,
    // leaving that case to play. The hash check below does the same.
    if (m_taskFiles)
        m_taskFiles->play(row >= 0 ? m_taskTable->rowKey(row) : QString());
}

void MainWindow::on_actionVerify_Hash_triggered()
{
    const int row = firstSelectedRow();
    if (m_taskFiles)
        m_taskFiles->verify(row >= 0 ? m_taskTable->rowKey(row) : QString());
}

void MainWindow::on_actionExport_Torrent_triggered()
{
    const int row = firstSelectedRow();
    // The type is tested again here, so the slot does not depend on the menu having left the
    // action out for other rows.
    if (row < 0 || !m_taskFiles || rowType(m_taskTable, row) != QLatin1String("BT"))
        return;
    const QString taskId = m_taskTable->rowTaskId(row);
    QString error;
    // The task's own torrent copy in the data folder must exist; this is tested first so that the
    // user is not asked for a file name in vain.
    if (!QFileInfo(torrentCopyPath(initDoc.dataDir, taskId)).isFile()) {
        showInfoDialog(this, tr("This task is corrupted. Torrent cannot be exported."), 1);
        return;
    }
    const QString target = QFileDialog::getSaveFileName(this, tr("Save as"), EkUtilities::productDocumentsDir(),
                                                        tr("Torrent (*.torrent);;All Files (*)"));
    // An empty name means the dialog was cancelled, which is no error.
    if (target.isEmpty())
        return;
    if (!m_taskFiles->exportTorrent(taskId, target, &error))
        showInfoDialog(this, error, 1);
}
