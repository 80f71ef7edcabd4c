#include "mainwindow/mainwindow.h"

// Slots of the search and favourites pages.

void MainWindow::on_actionShow_Search_Page_triggered()
{
}

void MainWindow::on_actionSViewCopy_triggered()
{
}

void MainWindow::on_actionSViewPaste_triggered()
{
}

void MainWindow::searchCallback(const QString &)
{
}

void MainWindow::sviewDownloadedToDiskCallback(int)
{
}

void MainWindow::sviewDownloadedProgressCallback(int, int, int)
{
}

void MainWindow::sviewDownloadErrorMessageCallback(const QString &)
{
}
