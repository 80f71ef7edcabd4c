/*
 * Passes the signals of the BitTorrent detail pane on to m_btPane, and leads the open and
 * properties actions to the new-task dialog. The pane slots keep no state here and use m_btPane
 * without a null test, so it must exist before the form's signals fire. The slot names follow Qt's
 * on_object_signal pattern, by which connectSlotsByName finds them; renaming a widget or a slot on
 * one side breaks the link without a build error.
 */
#include "mainwindow/mainwindow.h"
#include "ui_mainwindow.h"

#include "core/base/ekutilities.h"
#include "core/engine/tasks/ektaskstore.h"
#include "core/supervisor/ektaskrowdoc.h"
#include "dialogs/eknewtaskdialog.h"
#include "tasks/ektasktable.h"

#include <QFileDialog>

#include "tasks/ekbttaskpane.h"

// Slots of the task views: the task table, the detail panes and My Library.

void MainWindow::on_taskinfo_bt_tabWidget_currentChanged(int index)
{
    m_btPane->tabChanged(index);
}

void MainWindow::on_taskinfo_bt_files_tableWidget_itemDoubleClicked(QTableWidgetItem *item)
{
    m_btPane->fileDoubleClicked(item);
}

void MainWindow::on_taskinfo_bt_files_tableWidget_customContextMenuRequested(const QPoint &pos)
{
    m_btPane->filesContextMenu(pos);
}

void MainWindow::on_taskinfo_bt_files_tableWidget_itemClicked(QTableWidgetItem *item)
{
    m_btPane->fileItemClicked(item);
}

void MainWindow::on_taskinfo_bt_files_tableWidget_cellClicked(int row, int column)
{
    m_btPane->fileCellClicked(row, column);
}

void MainWindow::on_taskinfo_bt_files_tableWidget_itemSelectionChanged()
{
    m_btPane->filesSelectionChanged();
}

void MainWindow::on_taskinfo_bt_files_selectall_checkBox_stateChanged(int state)
{
    // The state is a Qt::CheckState passed on as a number: 0 unchecked, 1 partly checked, 2
    // checked.
    m_btPane->selectAllChanged(state);
}

void MainWindow::on_taskinfo_bt_pagenav_first_toolButton_clicked()
{
    m_btPane->firstPage();
}

void MainWindow::on_taskinfo_bt_pagenav_prev_toolButton_clicked()
{
    m_btPane->previousPage();
}

void MainWindow::on_taskinfo_bt_pagenav_next_toolButton_clicked()
{
    m_btPane->nextPage();
}

void MainWindow::on_taskinfo_bt_pagenav_last_toolButton_clicked()
{
    m_btPane->lastPage();
}

void MainWindow::on_taskinfo_bt_pagenav_pageno_lineEdit_returnPressed()
{
    // The signal carries no text, so the pane has to fetch the page number itself.
    m_btPane->pageNumberEntered();
}

void MainWindow::on_taskinfo_bt_downloadlimit_horizontalSlider_valueChanged(int value)
{
    // valueChanged also fires when code moves the slider, not just the user, so the pane's handler
    // has to expect both. The same holds for the upload slider.
    m_btPane->downloadLimitChanged(value);
}

void MainWindow::on_taskinfo_bt_uploadlimit_horizontalSlider_valueChanged(int value)
{
    m_btPane->uploadLimitChanged(value);
}

void MainWindow::on_taskinfo_bt_shareratio_spinBox_editingFinished()
{
    // editingFinished comes on Enter or when the focus leaves, not at each keystroke, and carries
    // no value.
    m_btPane->shareRatioEdited();
}

void MainWindow::on_taskinfo_bt_superseeding_checkBox_toggled(bool checked)
{
    // toggled fires for changes made by code as well as for clicks.
    m_btPane->superSeedingToggled(checked);
}

void MainWindow::on_taskinfo_bt_peers_tableWidget_customContextMenuRequested(const QPoint &pos)
{
    m_btPane->peersContextMenu(pos);
}

void MainWindow::on_actionHttp_Ftp_triggered()
{
    openLinkAction(EkNewTaskDialog::HttpFtpMode);
}

void MainWindow::on_actionOpen_Torrent_File_triggered()
{
    // While a modal dialog is open the request is dropped, not queued.
    if (modalDialogOpen)
        return;
    const QStringList paths = QFileDialog::getOpenFileNames(this, tr("Open Torrent file"), EkUtilities::productDocumentsDir(),
                                                            tr("Torrent (*.torrent);;All Files (*)"));
    // Done after a cancel too; the list is then empty and the loop below does nothing.
    m_ui->search_stackedPage->update();
    // Each chosen file gets a call of its own: three files give three openNewTask calls, in the
    // order of the list.
    for (const QString &path : paths)
        openNewTask(EkNewTaskDialog::TorrentFileMode, path);
}

void MainWindow::on_actionDownload_Task_Properties_triggered()
{
    showSelectedTaskProperties();
}

void MainWindow::on_actionIncrease_BT_File_Download_Priority_triggered()
{
    m_btPane->raiseFilePriority();
}

void MainWindow::on_actionDecrease_BT_File_Download_Priority_triggered()
{
    m_btPane->lowerFilePriority();
}

void MainWindow::on_actionLook_up_for_Peer_Location_triggered()
{
    m_btPane->lookUpPeerLocation();
}

void MainWindow::on_actionBlock_Selected_Peer_triggered()
{
    m_btPane->blockSelectedPeer();
}

void MainWindow::on_actionOpen_BT_Task_File_triggered()
{
    m_btPane->openSelectedFile();
}

void MainWindow::on_actionOpen_BT_Task_File_Folder_triggered()
{
    m_btPane->openSelectedFileFolder();
}

void MainWindow::on_actionOpen_Torrent_File_menu_triggered()
{
    // Calling the main slot keeps the test for an open modal dialog in one place for the menu and
    // quick menu entries.
    on_actionOpen_Torrent_File_triggered();
}

void MainWindow::on_actionOpen_Torrent_File_quickmenu_triggered()
{
    on_actionOpen_Torrent_File_triggered();
}

void MainWindow::on_actionHttp_Ftp_quickmenu_triggered()
{
    on_actionHttp_Ftp_triggered();
}

void MainWindow::on_actionUnblock_All_IP_triggered()
{
    m_btPane->unblockAll();
}

void MainWindow::on_actionPreview_BT_Task_File_triggered()
{
    m_btPane->previewSelectedFile();
}

void MainWindow::showSelectedTaskProperties()
{
    QTableWidget *table = m_ui->maindownloads_tableWidget;
    const QList<QTableWidgetSelectionRange> ranges = table->selectedRanges();
    if (ranges.isEmpty() || !m_taskTable)
        return;
    // The topmost selected row wins, whatever order the ranges come in: ranges that start at rows
    // 5 and 2 give row 2.
    int row = ranges.first().topRow();
    for (const QTableWidgetSelectionRange &range : ranges)
        row = qMin(row, range.topRow());
    const QString taskId = m_taskTable->rowTaskId(row);
    const QTableWidgetItem *type = table->item(row, EkTaskRowDoc::TypeColumn);
    // A missing type cell gives an empty text, which matches none of the branches below, so no
    // dialog opens.
    const QString typeText = type ? type->text() : QString();
    // The properties view is the new-task dialog too: it waits its turn like the roads.
    if (typeText == QLatin1String("BT")) {
        // The cell's text alone is not enough for a torrent: the stored task must exist and have
        // type 0. One stored without a type reads as -1 and opens nothing.
        const std::optional<EkStoredTask> stored = EkTaskStore(initDoc.organizationName, initDoc.shortName).read(taskId);
        if (stored && stored->taskType.value_or(-1) == 0)
            runRoad([this, taskId] { newTaskDialog->showTaskProperties(EkNewTaskDialog::BtProperties, taskId); });
    } else if (typeText == QLatin1String("HTTPS") || typeText == QLatin1String("HTTP") || typeText == QLatin1String("FTP")) {
        // The task id is captured by value, because the call may run after this method has
        // returned. These rows open without a look at the stored task first.
        runRoad([this, taskId] { newTaskDialog->showTaskProperties(EkNewTaskDialog::HttpFtpProperties, taskId); });
    }
}
