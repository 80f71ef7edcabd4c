#include "mainwindow/mainwindow.h"

#include "mainwindow/webview.h"

#include <QMenu>
#include <QStatusBar>
#include <QSystemTrayIcon>

// The tray icon, its menu and the show/hide toggle.

bool MainWindow::trayAvailable() const
{
    if (trayAvailableOverride >= 0)
        return trayAvailableOverride == 1;
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void MainWindow::setupTrayIcon(const QString &toolTip)
{
    trayIcon = new QSystemTrayIcon(this);
    trayMenu = new QMenu(this);
    populateTrayMenu(trayMenu, false);
    trayIcon->setContextMenu(trayMenu);
    connect(trayIcon, &QSystemTrayIcon::activated, this, &MainWindow::trayIconActivated);
    trayIcon->setIcon(QIcon(QStringLiteral(":/icons/dorvu.png")));
    trayIcon->setToolTip(toolTip);
    trayIcon->setVisible(true);
}

void MainWindow::rebuildTrayMenu()
{
    if (!trayIcon)
        return;
    delete trayMenu;
    trayMenu = new QMenu(this);
    populateTrayMenu(trayMenu, false);
    trayIcon->setContextMenu(trayMenu);
}

void MainWindow::populateTrayMenu(QMenu *menu, bool showHideText)
{
    if (showHideText) {
        actionShow_Dorvu->setText(isVisible() ? tr("Hide Dorvu") : tr("Show Dorvu"));
        menu->addAction(actionShow_Dorvu);
    } else {
        menu->addAction(actionShow_Dorvu_2);
    }
    menu->addSeparator();
    menu->addAction(actionDownload_Folder_quickmenu);
    menu->addSeparator();
    menu->addAction(actionStart_All);
    menu->addAction(actionPause_All);
    menu->addAction(actionStop_All);
    menu->addSeparator();
    QMenu *btMenu = menu->addMenu(tr("BT Download"));
    btMenu->addAction(actionOpen_Torrent_File_quickmenu);
    btMenu->addAction(actionOpen_Torrent_Url_quickmenu);
    btMenu->addAction(actionOpen_MagnetUri_InfoHash_quickmenu);
    menu->addAction(actionHttp_Ftp_quickmenu);
    menu->addAction(actionWeb_Video_Download);
    menu->addAction(actionWeb_Image_Download);
    menu->addAction(actionCreate_Torrent_quickmenu);
    QMenu *utilityMenu = menu->addMenu(tr("Utility Tools"));
    for (QAction *action : {actionCapture_Media, actionWeb_Video_Download, actionWeb_Image_Download, actionPlay_Media,
                            actionVerify_Hash, actionConvert_Media})
        utilityMenu->addAction(action);
    menu->addSeparator();
    menu->addAction(actionSchedule_Task);
    QMenu *bandwidthLimitMenu = menu->addMenu(tr("Bandwidth Limit Mode"));
    for (QAction *action : {actionBandwidth_Limit_Low, actionBandwidth_Limit_Medium, actionBandwidth_Limit_High,
                            actionBandwidth_Limit_Auto})
        bandwidthLimitMenu->addAction(action);
    menu->addSeparator();
    menu->addAction(actionHome_menu);
    menu->addAction(actionExit_quickmenu);
}

void MainWindow::trayIconActivated(QSystemTrayIcon::ActivationReason reason)
{
    if (reason == QSystemTrayIcon::Context) {
        if (modalDialogOpen)
            trayMenu->hide();
        else if (!trayMenu->isVisible()) // some desktops have shown it already
            trayMenu->popup(QCursor::pos());
        return;
    }
    if (modalDialogOpen)
        return;
    switch (reason) {
    case QSystemTrayIcon::Trigger:
        toggleWindow();
        [[fallthrough]];
    case QSystemTrayIcon::DoubleClick:
    case QSystemTrayIcon::MiddleClick:
        if (floatingWindow && floatingWindow->isVisible()) {
            floatingWindow->setWindowFlags(Qt::SplashScreen | Qt::WindowStaysOnTopHint);
            floatingWindow->show();
        }
        break;
    default:
        break;
    }
    rebuildTrayMenu();
}

void MainWindow::toggleWindow()
{
    if (!isVisible()) {
        showNormal();
        activateWindow();
        return;
    }
    showMinimized();
    // Without a tray icon a hidden window could never be brought back.
    if (WebView::popupWindowCount() == 0 && trayAvailable())
        hide();
}

void MainWindow::on_actionShow_Dorvu_triggered()
{
    toggleWindow();
}

void MainWindow::on_actionShow_Dorvu_2_triggered()
{
    toggleWindow();
}

void MainWindow::showUpdateNotifyMessage(const QString &text, int balloon)
{
    updateCheckFinished();
    statusbar->showMessage(text, 8000);
    if (balloon == 1 && trayIcon)
        trayIcon->showMessage(tr("Update Notification"), text, QSystemTrayIcon::Information, 10000);
}
