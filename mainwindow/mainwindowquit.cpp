#include "mainwindow/mainwindow.h"
#include "mainwindow/ekspeedguifloating.h"

#include "core/base/ekmainwindowsettings.h"
#include "core/supervisor/ekpolicingthread.h"
#include "web/webview.h"
#include "tasks/ekmediaconversions.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QProcess>
#include <QSettings>
#include <QSplitter>
#include <QSystemTrayIcon>

#include <cstdio>
#include <cstdlib>

// Quit, close, reset and full screen.

bool MainWindow::saveStateAndStopWorker(int timeoutMs)
{
    windowSettings.geometry = geometry();
    const QList<int> sizes = mainSplitter->sizes();
    windowSettings.splitterSizes.clear();
    for (int i = 0; i < 2 && i < sizes.size(); ++i)
        windowSettings.splitterSizes.append(QString::number(sizes.at(i)));
    if (floatingWindow)
        windowSettings.floatingWindowPosition = floatingWindow->pos();
    EkUtilities::saveMainWindowSettings(&initDoc, windowSettings);

    // The supervisor saves every task's state and resume data before its loop ends; when it does
    // not end in time it has saved the states from here.
    return !policingThread || policingThread->stopAndWait(timeoutMs);
}

void MainWindow::quit()
{
    if (m_quitting)
        return;
    m_quitting = true;
    hide();
    if (floatingWindow)
        floatingWindow->hide();
    if (trayIcon)
        trayIcon->setVisible(false);
    (void)saveStateAndStopWorker();
    // Encoders end with the program; their unfinished outputs go.
    if (conversions)
        conversions->closeAll();
    // At once: neither the destructors nor the rest of main run, and the web engine's threads get
    // no chance to stall the exit. Settings are already written by the QSettings objects above.
    std::fflush(nullptr);
    std::_Exit(0);
}

void MainWindow::on_actionExit_triggered()
{
    quit();
}

void MainWindow::on_actionExit_quickmenu_triggered()
{
    quit();
}

void MainWindow::dorvuQuitCallback()
{
    quit();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    event->ignore();
    if (!windowSettings.minToTray) {
        quit();
        return;
    }
    showMinimized();
    // Without a tray icon a hidden window could never be brought back: it stays minimised.
    if (WebView::popupWindowCount() == 0 && trayAvailable())
        hide();
}

void MainWindow::on_actionReset_triggered()
{
    const QMessageBox::StandardButton answer =
        QMessageBox::question(this, tr("Reset all settings"),
                              tr("Are you sure to reset all Dorvu settings?\nPress [Yes] to continue or [No] to cancel."),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton);
    if (answer != QMessageBox::Yes)
        return;
    QSettings(initDoc.organizationName, initDoc.shortName).clear();
}

void MainWindow::toggleFullScreen()
{
    setWindowState(windowState() ^ Qt::WindowFullScreen);
}

void MainWindow::on_actionFull_Screen_triggered()
{
    toggleFullScreen();
}

void MainWindow::on_actionFull_Screen_menu_triggered()
{
    toggleFullScreen();
}

void MainWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier
        && windowState().testFlag(Qt::WindowFullScreen)) {
        setWindowState(windowState() & ~Qt::WindowFullScreen);
        event->accept();
        return;
    }
    QMainWindow::keyPressEvent(event);
}
