/*
 * Switches what the window shows from its left panel. Task buttons go through showTaskFilter,
 * which hides or shows table rows before the task page comes up, while the search, favorites and
 * library buttons clear the table selection. These paths end by telling m_toolBox which button was
 * pressed. Folding and unfolding the docks share foldedDock: eventFilter writes it when a fold
 * label is pressed, and the unfold button reads it to raise the same dock again.
 */
#include "mainwindow/mainwindow.h"
#include "ui_mainwindow.h"

#include "mainwindow/ekstatusbar.h"
#include "web/webview.h"
#include "tasks/ektaskfiles.h"

#include <QCommandLinkButton>
#include <QDir>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QEvent>
#include <QLabel>
#include <QProgressBar>

// The left panel: task filters, resource pages, dock folding and the detail panes' path labels.

void MainWindow::showTaskFilter(QCommandLinkButton *button, int state)
{
    // A negative state means no filter, so rows hidden by an earlier filter are shown again. Zero
    // and above go to filterTasksByState.
    if (state < 0) {
        for (int row = 0; row < m_ui->maindownloads_tableWidget->rowCount(); ++row) {
            if (m_ui->maindownloads_tableWidget->isRowHidden(row))
                m_ui->maindownloads_tableWidget->showRow(row);
        }
    } else {
        filterTasksByState(state);
    }
    m_ui->top_stackedWidget->setCurrentWidget(m_ui->maindownloads_stackedPage);
    m_toolBox->recordPressed(button);
}

void MainWindow::on_alltasks_commandLinkButton_clicked()
{
    showTaskFilter(m_ui->alltasks_commandLinkButton, -1);
}

void MainWindow::on_downloading_commandLinkButton_clicked()
{
    showTaskFilter(m_ui->downloading_commandLinkButton, 1);
}

void MainWindow::on_completed_commandLinkButton_clicked()
{
    showTaskFilter(m_ui->completed_commandLinkButton, 6);
}

void MainWindow::on_sharingseeding_commandLinkButton_clicked()
{
    showTaskFilter(m_ui->sharingseeding_commandLinkButton, 7);
}

void MainWindow::on_search_commandLinkButton_clicked()
{
    // Without an installed search page the click changes nothing, neither the selection nor the
    // recorded button.
    if (!m_searchPage || !m_searchPage->isInstalled())
        return;
    m_ui->maindownloads_tableWidget->clearSelection();
    m_searchPage->searchButtonPressed();
    m_toolBox->recordPressed(m_ui->search_commandLinkButton);
}

void MainWindow::on_favorites_commandLinkButton_clicked()
{
    if (!m_searchPage || !m_searchPage->isInstalled())
        return;
    // favoritesLoaded is only read here. While it is false, a click marks the status bar busy and
    // starts the load; once it is true, the click just switches pages.
    if (!favoritesLoaded) {
        m_statusBar->setBusy(true);
        favoritesView->load(QUrl(favoritesUrl));
    }
    m_ui->maindownloads_tableWidget->clearSelection();
    m_ui->bottom_stackedWidget->setCurrentWidget(m_ui->favorites_stackedPage);
    m_toolBox->recordPressed(m_ui->favorites_commandLinkButton);
}

void MainWindow::showFavoritesPage()
{
    if (windowSettings.language != QLatin1String("english"))
        return;
    m_ui->maindownloads_tableWidget->clearSelection();
    // No click led here, so the button has to be checked by hand to match the page.
    m_ui->favorites_commandLinkButton->setChecked(true);
    m_ui->bottom_stackedWidget->setCurrentWidget(m_ui->favorites_stackedPage);
    m_toolBox->recordPressed(m_ui->favorites_commandLinkButton);
}

void MainWindow::on_mylibrary_commandLinkButton_clicked()
{
    // The library needs nothing of the search page's resource, so it does not wait for it.
    m_ui->maindownloads_tableWidget->clearSelection();
    m_ui->bottom_stackedWidget->setCurrentWidget(m_ui->mylibrary_stackedPage);
    m_toolBox->recordPressed(m_ui->mylibrary_commandLinkButton);
    // The tree is filled on the first visit only; later clicks show it as it stands.
    if (!libraryLoaded) {
        refreshLibraryTree();
        libraryLoaded = true;
    }
}

void MainWindow::on_unfoldtoolbox_toolButton_clicked()
{
    m_ui->unfoldtoolbox_toolButton->setFixedWidth(0);
    m_ui->main_dockWidget->show();
    m_ui->utilities_dockWidget->show();
    // Both docks are shown again, so the one whose label folded them is raised to the front: 0 is
    // the main dock, 1 the utilities dock.
    if (foldedDock == 0)
        m_ui->main_dockWidget->raise();
    else if (foldedDock == 1)
        m_ui->utilities_dockWidget->raise();
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    // The cast to QLabel holds because watched has just been compared with the two fold labels.
    // Returning true keeps the handled events from the label itself.
    if (watched == m_ui->foldtoolbox_tasksbutton_label || watched == m_ui->foldtoolbox_utilitiesbutton_label) {
        auto *label = static_cast<QLabel *>(watched);
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            m_ui->main_dockWidget->hide();
            m_ui->utilities_dockWidget->hide();
            m_ui->unfoldtoolbox_toolButton->setFixedWidth(8);
            foldedDock = watched == m_ui->foldtoolbox_tasksbutton_label ? 0 : 1;
            return true;
        case QEvent::Enter:
            label->setPixmap(QPixmap(QStringLiteral(":/icons/foldover.png")));
            return true;
        case QEvent::Leave:
            label->setPixmap(QPixmap(QStringLiteral(":/icons/fold.png")));
            return true;
        default:
            return QMainWindow::eventFilter(watched, event);
        }
    }
    // Show events are not consumed: the comment view is refreshed and the event still reaches the
    // base class below.
    if (event->type() == QEvent::Show) {
        if (watched == m_ui->taskinfo_bt_comment_tab)
            btCommentView();
        else if (watched == m_ui->taskinfo_httpftp_comment_tab)
            httpFtpCommentView();
    }
    if ((watched == m_ui->taskinfo_bt_savepath_label || watched == m_ui->taskinfo_httpftp_savepath_label)
        && event->type() == QEvent::MouseButtonPress) {
        if (m_taskFiles)
            m_taskFiles->openLocal(static_cast<QLabel *>(watched)->text());
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::dragEnterEvent(QDragEnterEvent *event)
{
    // Qt delivers no drop unless the drag was accepted on entry. Everything is accepted here, and
    // handleDroppedData picks out the local files later.
    event->acceptProposedAction();
    emit changed(event->mimeData());
}

void MainWindow::dragLeaveEvent(QDragLeaveEvent *event)
{
    event->accept();
}
