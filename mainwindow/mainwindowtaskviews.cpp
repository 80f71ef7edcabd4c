#include "mainwindow/mainwindow.h"

// Slots of the task views: the task table, the detail panes and My Library.

void MainWindow::on_maindownloads_tableWidget_itemDoubleClicked(QTableWidgetItem *)
{
}

void MainWindow::on_maindownloads_tableWidget_customContextMenuRequested(const QPoint &)
{
}

void MainWindow::on_taskinfo_bt_tabWidget_currentChanged(int)
{
}

void MainWindow::on_taskinfo_httpftp_tabWidget_currentChanged(int)
{
}

void MainWindow::on_taskinfo_bt_files_tableWidget_itemDoubleClicked(QTableWidgetItem *)
{
}

void MainWindow::on_taskinfo_bt_files_tableWidget_customContextMenuRequested(const QPoint &)
{
}

void MainWindow::on_taskinfo_bt_files_tableWidget_itemClicked(QTableWidgetItem *)
{
}

void MainWindow::on_taskinfo_bt_files_tableWidget_cellClicked(int, int)
{
}

void MainWindow::on_taskinfo_bt_files_tableWidget_itemSelectionChanged()
{
}

void MainWindow::on_taskinfo_bt_files_selectall_checkBox_stateChanged(int)
{
}

void MainWindow::on_taskinfo_bt_pagenav_first_toolButton_clicked()
{
}

void MainWindow::on_taskinfo_bt_pagenav_prev_toolButton_clicked()
{
}

void MainWindow::on_taskinfo_bt_pagenav_next_toolButton_clicked()
{
}

void MainWindow::on_taskinfo_bt_pagenav_last_toolButton_clicked()
{
}

void MainWindow::on_taskinfo_bt_pagenav_pageno_lineEdit_returnPressed()
{
}

void MainWindow::on_taskinfo_bt_downloadlimit_horizontalSlider_valueChanged(int)
{
}

void MainWindow::on_taskinfo_bt_uploadlimit_horizontalSlider_valueChanged(int)
{
}

void MainWindow::on_taskinfo_bt_shareratio_spinBox_editingFinished()
{
}

void MainWindow::on_taskinfo_bt_superseeding_checkBox_toggled(bool)
{
}

void MainWindow::on_taskinfo_bt_peers_tableWidget_customContextMenuRequested(const QPoint &)
{
}

void MainWindow::on_taskinfo_httpftp_preview_toolButton_clicked()
{
}

void MainWindow::on_taskinfo_httpftp_urlhost_toolButton_clicked()
{
}

void MainWindow::on_mylibrary_treeWidget_itemChanged(QTreeWidgetItem *, int)
{
}

void MainWindow::on_mylibrary_treeWidget_customContextMenuRequested(const QPoint &)
{
}

void MainWindow::on_filter_library_lineEdit_returnPressed()
{
}

void MainWindow::on_add_library_pushButton_clicked()
{
}

void MainWindow::on_remove_library_pushButton_clicked()
{
}

void MainWindow::on_actionHttp_Ftp_triggered()
{
}

void MainWindow::on_actionPlay_Media_triggered()
{
}

void MainWindow::on_actionOpen_Torrent_File_triggered()
{
}

void MainWindow::on_actionVerify_Hash_triggered()
{
}

void MainWindow::on_actionDownload_Task_Properties_triggered()
{
}

void MainWindow::on_actionOpen_Task_File_Maindownloadtable_triggered()
{
}

void MainWindow::on_actionOpen_Task_File_Folder_Maindownloadtable_triggered()
{
}

void MainWindow::on_actionIncrease_BT_File_Download_Priority_triggered()
{
}

void MainWindow::on_actionDecrease_BT_File_Download_Priority_triggered()
{
}

void MainWindow::on_actionLook_up_for_Peer_Location_triggered()
{
}

void MainWindow::on_actionBlock_Selected_Peer_triggered()
{
}

void MainWindow::on_actionOpen_BT_Task_File_triggered()
{
}

void MainWindow::on_actionOpen_BT_Task_File_Folder_triggered()
{
}

void MainWindow::on_actionOpen_Torrent_File_menu_triggered()
{
}

void MainWindow::on_actionExport_Torrent_triggered()
{
}

void MainWindow::on_actionOpen_Torrent_File_quickmenu_triggered()
{
}

void MainWindow::on_actionHttp_Ftp_quickmenu_triggered()
{
}

void MainWindow::on_actionUnblock_All_IP_triggered()
{
}

void MainWindow::on_actionPreview_BT_Task_File_triggered()
{
}

void MainWindow::on_actionConvert_to_MP4_triggered()
{
}

void MainWindow::on_actionConvert_to_MP3_triggered()
{
}

void MainWindow::on_actionConvert_to_iPhone_iPod_Video_triggered()
{
}

void MainWindow::on_actionAbort_Conversion_triggered()
{
}

void MainWindow::on_actionOpen_File_triggered()
{
}

void MainWindow::on_actionOpen_Folder_triggered()
{
}

void MainWindow::on_actionAdd_File_triggered()
{
}

void MainWindow::on_actionAdd_Category_triggered()
{
}

void MainWindow::on_actionRemove_triggered()
{
}

void MainWindow::clipboardDataChangedCallback()
{
}

void MainWindow::refreshLibraryTree()
{
}
