#include "mainwindow/mainwindow.h"

#include <QNetworkReply>

// Slots of the window shell: tray, languages, options, navigation, quit and utility actions.

void MainWindow::on_actionCreate_Torrent_triggered()
{
}


void MainWindow::on_actionSchedule_Task_triggered()
{
}

void MainWindow::on_actionCreate_Torrent_quickmenu_triggered()
{
}

