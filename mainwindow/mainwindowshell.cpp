#include "mainwindow.h"

#include <QNetworkReply>

// Slots of the window shell: tray, languages, options, navigation, quit and utility actions.

void MainWindow::on_alltasks_commandLinkButton_clicked()
{
}

void MainWindow::on_downloading_commandLinkButton_clicked()
{
}

void MainWindow::on_completed_commandLinkButton_clicked()
{
}

void MainWindow::on_sharingseeding_commandLinkButton_clicked()
{
}

void MainWindow::on_search_commandLinkButton_clicked()
{
}

void MainWindow::on_favorites_commandLinkButton_clicked()
{
}

void MainWindow::on_mylibrary_commandLinkButton_clicked()
{
}

void MainWindow::on_unfoldtoolbox_toolButton_clicked()
{
}

void MainWindow::on_actionExit_triggered()
{
}

void MainWindow::on_actionAbout_Dorvu_triggered()
{
}

void MainWindow::on_actionHelp_triggered()
{
}

void MainWindow::on_actionContacts_triggered()
{
}

void MainWindow::on_actionGerman_triggered()
{
}

void MainWindow::on_actionEnglish_triggered()
{
}

void MainWindow::on_actionSpanish_triggered()
{
}

void MainWindow::on_actionFrench_triggered()
{
}

void MainWindow::on_actionPortuguese_triggered()
{
}

void MainWindow::on_actionChinese_triggered()
{
}

void MainWindow::on_actionJapanese_triggered()
{
}

void MainWindow::on_actionKorean_triggered()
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

void MainWindow::on_actionFull_Screen_triggered()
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

void MainWindow::on_actionShow_Dorvu_triggered()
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

void MainWindow::on_actionShow_Dorvu_2_triggered()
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

void MainWindow::on_actionFull_Screen_menu_triggered()
{
}

void MainWindow::on_actionCreate_Torrent_quickmenu_triggered()
{
}

void MainWindow::on_actionExit_quickmenu_triggered()
{
}

void MainWindow::on_actionDownload_Folder_quickmenu_triggered()
{
}

void MainWindow::on_actionReport_Bugs_triggered()
{
}

void MainWindow::on_actionRussian_triggered()
{
}

void MainWindow::on_actionArabic_triggered()
{
}

void MainWindow::on_actionSearch_More_Online_triggered()
{
}

void MainWindow::on_actionReset_triggered()
{
}

void MainWindow::on_actionWeb_Video_Download_triggered()
{
}

void MainWindow::on_actionSearch_Music_triggered()
{
}

void MainWindow::on_actionDutch_triggered()
{
}

void MainWindow::on_actionItalian_triggered()
{
}

void MainWindow::on_actionDanish_triggered()
{
}

void MainWindow::on_actionFinnish_triggered()
{
}

void MainWindow::on_actionNorwegian_triggered()
{
}

void MainWindow::on_actionSwedish_triggered()
{
}

void MainWindow::on_actionGreek_triggered()
{
}

void MainWindow::on_actionPolish_triggered()
{
}

void MainWindow::on_actionTurkish_triggered()
{
}

void MainWindow::on_actionThai_triggered()
{
}

void MainWindow::on_actionUkrainian_triggered()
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
