/*
 * Loads the built-in search page, starts searches from given keywords and mirrors the progress of
 * the search view's downloads in the window. searchCallback first brings the page to the front,
 * then passes the keywords to searchTalker by the method that fits the checked search action.
 */
#include "mainwindow/mainwindow.h"
#include "ui_mainwindow.h"

#include "web/ekwebframetalker.h"
#include "web/webview.h"
#include "widgets/ektoolbarsearch.h"

#include <QAction>
#include <QCommandLinkButton>
#include <QFile>
#include <QProgressBar>
#include <QStackedWidget>
#include <QTableWidget>

// The search page: its resource, the tool-bar search and the search view's own actions.

void MainWindow::loadSearchPage()
{
    // Without the resource nothing is loaded and the current page stays in front.
    if (!QFile::exists(QStringLiteral(":/sview/search.html")))
        return;
    // Straight from the registered resource, so that the page and what it loads share one origin.
    searchView->load(QUrl(QStringLiteral("qrc:/sview/search.html")));
    on_actionShow_Search_Page_triggered();
    m_ui->loading_progressBar->setValue(0);
}

void MainWindow::on_actionShow_Search_Page_triggered()
{
    m_ui->maindownloads_tableWidget->clearSelection();
    m_ui->search_commandLinkButton->setChecked(true);
    m_ui->bottom_stackedWidget->setCurrentWidget(m_ui->search_stackedPage);
    m_toolBox->recordPressed(m_ui->search_commandLinkButton);
}

void MainWindow::on_actionSViewCopy_triggered()
{
    searchView->triggerPageAction(QWebEnginePage::Copy);
}

void MainWindow::on_actionSViewPaste_triggered()
{
    searchView->triggerPageAction(QWebEnginePage::Paste);
}

void MainWindow::searchCallback(const QString &keywords)
{
    if (toolbarSearch)
        toolbarSearch->startSearchAnimation();
    searchRunning = true;
    on_actionShow_Search_Page_triggered();
    // The first checked action wins, in the order BT, web video, music.
    if (m_ui->actionSearch_BT->isChecked())
        searchTalker->searchBt(keywords);
    else if (m_ui->actionSearch_Web_Video->isChecked())
        searchTalker->searchWebVid(keywords);
    else if (m_ui->actionSearch_Music->isChecked())
        searchTalker->searchMusic(keywords);
}

void MainWindow::sviewDownloadedProgressCallback(int, int bytesRead, int totalBytes)
{
    // A total of -1 stands for an unknown size, and Qt draws the range 0 to 0 as a busy indicator.
    // With a total of 2000 and 500 read, the bar stands at a quarter.
    if (totalBytes == -1) {
        m_ui->loading_progressBar->setRange(0, 0);
        return;
    }
    m_ui->loading_progressBar->setRange(0, totalBytes);
    m_ui->loading_progressBar->setValue(bytesRead);
}

void MainWindow::sviewDownloadedToDiskCallback(int)
{
    m_searchPage->downloadEnded(true);
}

void MainWindow::sviewDownloadErrorMessageCallback(const QString &)
{
    m_searchPage->downloadEnded(false);
}

void MainWindow::enableSearch()
{
    if (toolbarSearch)
        toolbarSearch->setEnabled(true);
}

// Switches the page alone; the download selection and the checked button stay as they are.
void MainWindow::showSearchPage()
{
    m_ui->bottom_stackedWidget->setCurrentWidget(m_ui->search_stackedPage);
}

bool MainWindow::favoritesPageReady() const
{
    return favoritesLoaded && m_searchPage && m_searchPage->isInstalled();
}
