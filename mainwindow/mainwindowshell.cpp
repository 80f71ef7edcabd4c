#include "mainwindow.h"

#include <QNetworkReply>

// Slots of the window shell: tray, languages, options, navigation, quit and utility actions.

void MainWindow::on_actionAbout_Dorvu_triggered()
{
}

void MainWindow::on_actionHelp_triggered()
{
}

void MainWindow::on_actionContacts_triggered()
{
}

void MainWindow::on_actionHome_triggered()
{
}

void MainWindow::on_actionCreate_Torrent_triggered()
{
}

void MainWindow::on_actionSettings_triggered()
{
}

void MainWindow::on_actionCheck_Updates_triggered()
{
}

void MainWindow::on_actionConvert_Media_triggered()
{
}

void MainWindow::on_actionCapture_Media_triggered()
{
}

void MainWindow::on_actionDownload_Folder_triggered()
{
}

void MainWindow::on_actionSearch_BT_triggered()
{
}

void MainWindow::on_actionSearch_Web_Video_triggered()
{
}

void MainWindow::on_actionConfigure_IP_Filter_triggered()
{
}

void MainWindow::on_actionWeb_Image_Download_triggered()
{
}

void MainWindow::on_actionShow_Drop_Window_triggered()
{
}

void MainWindow::on_actionRun_at_System_Startup_triggered()
{
}

void MainWindow::on_actionMonitor_Clipboard_triggered()
{
}

void MainWindow::on_actionTell_a_Friend_triggered()
{
}

void MainWindow::on_actionLink_to_Us_triggered()
{
}

void MainWindow::on_actionFAQs_triggered()
{
}

void MainWindow::on_actionBandwidth_Limit_Low_triggered()
{
}

void MainWindow::on_actionBandwidth_Limit_Medium_triggered()
{
}

void MainWindow::on_actionBandwidth_Limit_High_triggered()
{
}

void MainWindow::on_actionBandwidth_Limit_Auto_triggered()
{
}

void MainWindow::on_actionSchedule_Task_triggered()
{
}

void MainWindow::on_actionSettings_menu_triggered()
{
}

void MainWindow::on_actionMyRecentDocumentsFolder_triggered()
{
}

void MainWindow::on_actionMyDocumentsFolder_triggered()
{
}

void MainWindow::on_actionDesktopFolder_triggered()
{
}

void MainWindow::on_actionRootFolder_triggered()
{
}

void MainWindow::on_actionHomeFolder_triggered()
{
}

void MainWindow::on_actionCompletion_Popup_Dialog_triggered()
{
}

void MainWindow::on_actionHelp_menu_triggered()
{
}

void MainWindow::on_actionHome_menu_triggered()
{
}

void MainWindow::on_actionCheck_Updates_menu_triggered()
{
}

void MainWindow::on_actionCreate_Torrent_quickmenu_triggered()
{
}

void MainWindow::on_actionDownload_Folder_quickmenu_triggered()
{
}

void MainWindow::on_actionReport_Bugs_triggered()
{
}

void MainWindow::on_actionSearch_More_Online_triggered()
{
}

void MainWindow::on_actionWeb_Video_Download_triggered()
{
}

void MainWindow::on_actionSearch_Music_triggered()
{
}

void MainWindow::selfipGettingFinishedCallback(QNetworkReply *reply)
{
    if (reply)
        reply->deleteLater();
}

void MainWindow::capturemediaLink_clicked()
{
}

void MainWindow::downloadwebimagesLink_clicked()
{
}

void MainWindow::downloadwebvideoLink_clicked()
{
}

void MainWindow::playflvLink_clicked()
{
}

void MainWindow::hashverifierLink_clicked()
{
}

void MainWindow::convertmediaLink_clicked()
{
}
