#include "mainwindow/mainwindow.h"

#include "widgets/ekdesktoputilities.h"

#include <QCommandLinkButton>
#include <QDir>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QEvent>
#include <QLabel>
#include <QProgressBar>

// The left panel: task filters, resource pages, dock folding and the detail panes' path labels.

void MainWindow::recordPressed(const QVector<QCommandLinkButton *> &buttons, QCommandLinkButton *button, int *index)
{
    const int position = buttons.indexOf(button);
    if (position >= 0)
        *index = position;
}

void MainWindow::showTaskFilter(QCommandLinkButton *button, int state)
{
    if (state < 0) {
        for (int row = 0; row < maindownloads_tableWidget->rowCount(); ++row) {
            if (maindownloads_tableWidget->isRowHidden(row))
                maindownloads_tableWidget->showRow(row);
        }
    } else {
        filterTasksByState(state);
    }
    top_stackedWidget->setCurrentWidget(maindownloads_stackedPage);
    recordPressed(taskFilterButtons, button, &currentTaskFilterIndex);
}

void MainWindow::on_alltasks_commandLinkButton_clicked()
{
    showTaskFilter(alltasks_commandLinkButton, -1);
}

void MainWindow::on_downloading_commandLinkButton_clicked()
{
    showTaskFilter(downloading_commandLinkButton, 1);
}

void MainWindow::on_completed_commandLinkButton_clicked()
{
    showTaskFilter(completed_commandLinkButton, 6);
}

void MainWindow::on_sharingseeding_commandLinkButton_clicked()
{
    showTaskFilter(sharingseeding_commandLinkButton, 7);
}

void MainWindow::on_search_commandLinkButton_clicked()
{
    if (!searchPageInstalled)
        return;
    maindownloads_tableWidget->clearSelection();
    if (searchPageFresh) {
        bottom_stackedWidget->setCurrentWidget(search_stackedPage);
    } else if (++sviewAttempts >= 18) {
        bottom_stackedWidget->setCurrentWidget(search_stackedPage);
    } else {
        searchPageInstalled = false;
        bottom_stackedWidget->setCurrentWidget(loading_stackedPage);
        (void)QDir().mkpath(QFileInfo(sviewPath).absolutePath());
        sviewDownloader.start(sviewUrl, sviewPath, true);
    }
    recordPressed(resourceButtons, search_commandLinkButton, &currentResourceIndex);
}

void MainWindow::on_favorites_commandLinkButton_clicked()
{
    if (!searchPageInstalled)
        return;
    if (!favoritesLoaded) {
        statusProgressBar->show();
        favoritesView->load(QUrl(favoritesUrl));
    }
    maindownloads_tableWidget->clearSelection();
    bottom_stackedWidget->setCurrentWidget(favorites_stackedPage);
    recordPressed(resourceButtons, favorites_commandLinkButton, &currentResourceIndex);
}

void MainWindow::showFavoritesPage()
{
    if (windowSettings.language != QLatin1String("english"))
        return;
    maindownloads_tableWidget->clearSelection();
    favorites_commandLinkButton->setChecked(true);
    bottom_stackedWidget->setCurrentWidget(favorites_stackedPage);
    recordPressed(resourceButtons, favorites_commandLinkButton, &currentResourceIndex);
}

void MainWindow::on_mylibrary_commandLinkButton_clicked()
{
    if (!searchPageInstalled)
        return;
    maindownloads_tableWidget->clearSelection();
    bottom_stackedWidget->setCurrentWidget(mylibrary_stackedPage);
    recordPressed(resourceButtons, mylibrary_commandLinkButton, &currentResourceIndex);
    if (!libraryLoaded) {
        refreshLibraryTree();
        libraryLoaded = true;
    }
}

void MainWindow::on_unfoldtoolbox_toolButton_clicked()
{
    unfoldtoolbox_toolButton->setFixedWidth(0);
    main_dockWidget->show();
    utilities_dockWidget->show();
    if (foldedDock == 0)
        main_dockWidget->raise();
    else if (foldedDock == 1)
        utilities_dockWidget->raise();
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == foldtoolbox_tasksbutton_label || watched == foldtoolbox_utilitiesbutton_label) {
        auto *label = static_cast<QLabel *>(watched);
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            main_dockWidget->hide();
            utilities_dockWidget->hide();
            unfoldtoolbox_toolButton->setFixedWidth(8);
            foldedDock = watched == foldtoolbox_tasksbutton_label ? 0 : 1;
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
    if ((watched == taskinfo_bt_savepath_label || watched == taskinfo_httpftp_savepath_label)
        && event->type() == QEvent::MouseButtonPress) {
        EkUtilities::openLocalPath(static_cast<QLabel *>(watched)->text());
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::dragEnterEvent(QDragEnterEvent *event)
{
    event->acceptProposedAction();
    emit changed(event->mimeData());
}

void MainWindow::dragLeaveEvent(QDragLeaveEvent *event)
{
    event->accept();
}
