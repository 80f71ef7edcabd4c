/*
 * Drives the system tray icon: fills its context menu with actions that belong to the main
 * window's UI, reacts to clicks on it, and shows or hides the main window. setupTrayIcon creates
 * the icon and its first menu; clicks handled later end by throwing that menu away and filling a
 * new one. Tray clicks and the two show actions meet in toggleWindow, which asks trayAvailable
 * before it hides the window.
 */
#include "mainwindow/mainwindow.h"
#include "mainwindow/ekspeedguifloating.h"
#include "ui_mainwindow.h"

#include "mainwindow/ekstatusbar.h"
#include "web/webview.h"

#include <QMenu>
#include <QStatusBar>
#include <QSystemTrayIcon>

// The tray icon, its menu and the show/hide toggle.

bool MainWindow::trayAvailable() const
{
    // A negative override asks the system; 1 reports a tray, and 0 or a larger number reports
    // none.
    if (trayAvailableOverride >= 0)
        return trayAvailableOverride == 1;
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void MainWindow::setupTrayIcon(const QString &toolTip)
{
    trayIcon = new QSystemTrayIcon(this);
    trayMenu = new QMenu(this);
    trayMenu->setObjectName(QStringLiteral("trayMenu"));
    populateTrayMenu(trayMenu, false);
    trayIcon->setContextMenu(trayMenu);
    connect(trayIcon, &QSystemTrayIcon::activated, this, &MainWindow::trayIconActivated);
    // The image is set before setVisible, because Qt cannot show a tray icon that has none.
    trayIcon->setIcon(QIcon(QStringLiteral(":/icons/dorvu.png")));
    trayIcon->setToolTip(toolTip);
    trayIcon->setVisible(true);
}

void MainWindow::rebuildTrayMenu()
{
    if (!trayIcon)
        return;
    // QSystemTrayIcon does not own its context menu, so the old one is deleted here. Its submenus
    // go with it as children, while the actions belong to the UI and survive to be added again.
    delete trayMenu;
    trayMenu = new QMenu(this);
    trayMenu->setObjectName(QStringLiteral("trayMenu"));
    populateTrayMenu(trayMenu, false);
    trayIcon->setContextMenu(trayMenu);
}

// With showHideText the label follows the window's visibility at the moment of filling, so it is
// only as fresh as the last fill.
void MainWindow::populateTrayMenu(QMenu *menu, bool showHideText)
{
    if (showHideText) {
        m_ui->actionShow_Dorvu->setText(isVisible() ? tr("Hide Dorvu") : tr("Show Dorvu"));
        menu->addAction(m_ui->actionShow_Dorvu);
    } else {
        menu->addAction(m_ui->actionShow_Dorvu_2);
    }
    menu->addSeparator();
    menu->addAction(m_ui->actionDownload_Folder_quickmenu);
    menu->addSeparator();
    menu->addAction(m_ui->actionStart_All);
    menu->addAction(m_ui->actionPause_All);
    menu->addAction(m_ui->actionStop_All);
    menu->addSeparator();
    QMenu *btMenu = menu->addMenu(tr("BT Download"));
    btMenu->addAction(m_ui->actionOpen_Torrent_File_quickmenu);
    btMenu->addAction(m_ui->actionOpen_Torrent_Url_quickmenu);
    btMenu->addAction(m_ui->actionOpen_MagnetUri_InfoHash_quickmenu);
    menu->addAction(m_ui->actionHttp_Ftp_quickmenu);
    menu->addAction(m_ui->actionWeb_Video_Download);
    menu->addAction(m_ui->actionWeb_Image_Download);
    menu->addAction(m_ui->actionCreate_Torrent_quickmenu);
    QMenu *utilityMenu = menu->addMenu(tr("Utility Tools"));
    for (QAction *action : {m_ui->actionCapture_Media, m_ui->actionWeb_Video_Download, m_ui->actionWeb_Image_Download, m_ui->actionPlay_Media,
                            m_ui->actionVerify_Hash, m_ui->actionConvert_Media})
        utilityMenu->addAction(action);
    menu->addSeparator();
    menu->addAction(m_ui->actionSchedule_Task);
    QMenu *bandwidthLimitMenu = menu->addMenu(tr("Bandwidth Limit Mode"));
    for (QAction *action : {m_ui->actionBandwidth_Limit_Low, m_ui->actionBandwidth_Limit_Medium, m_ui->actionBandwidth_Limit_High,
                            m_ui->actionBandwidth_Limit_Auto})
        bandwidthLimitMenu->addAction(action);
    menu->addSeparator();
    menu->addAction(m_ui->actionHome_menu);
    menu->addAction(m_ui->actionExit_quickmenu);
}

void MainWindow::trayIconActivated(QSystemTrayIcon::ActivationReason reason)
{
    // A context click returns before the rebuild below, so the menu just popped up is not deleted
    // under the user.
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
        // A plain click toggles the window and then also refreshes the floating window; double and
        // middle clicks do only the latter.
        toggleWindow();
        [[fallthrough]];
    case QSystemTrayIcon::DoubleClick:
    case QSystemTrayIcon::MiddleClick:
        if (floatingWindow && floatingWindow->isVisible()) {
            // setWindowFlags hides a visible widget, so show has to follow.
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
    // With a pop-up still open, or without a tray, the window stays minimized instead of hidden.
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
    m_statusBar->showMessage(text, 8000);
    if (balloon == 1 && trayIcon)
        trayIcon->showMessage(tr("Update Notification"), text, QSystemTrayIcon::Information, 10000);
}
