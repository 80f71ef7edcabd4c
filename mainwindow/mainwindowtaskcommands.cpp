#include "mainwindow/mainwindow.h"
#include "ui_mainwindow.h"

#include "core/engine/tasks/ekpolicingcommand.h"
#include "tasks/ektaskcommands.h"
#include "core/base/ekutilities.h"

#include <QLabel>
#include <QThread>

// The task commands of the menus, tool bars and schedule.

void MainWindow::on_actionStart_triggered()
{
    taskCommands->start();
}

void MainWindow::on_actionPause_triggered()
{
    taskCommands->pause();
}

void MainWindow::on_actionStop_triggered()
{
    taskCommands->stop();
}

void MainWindow::on_actionStart_All_triggered()
{
    taskCommands->startAll();
}

void MainWindow::on_actionPause_All_triggered()
{
    taskCommands->pauseAll();
}

void MainWindow::on_actionStop_All_triggered()
{
    taskCommands->stopAll();
}

void MainWindow::deleteSelectedTasks(bool deleteFiles)
{
    taskCommands->deleteSelectedTasks(deleteFiles);
}

void MainWindow::on_actionDelete_triggered()
{
    deleteSelectedTasks(false);
}

void MainWindow::on_actionDelete_Task_Files_triggered()
{
    deleteSelectedTasks(true);
}

void MainWindow::on_actionMove_To_Top_Of_Queue_triggered()
{
    taskCommands->postForFirstTorrent(EkPolicingCommand::QueueTop);
}

void MainWindow::on_actionMove_Up_Queue_triggered()
{
    taskCommands->postForFirstTorrent(EkPolicingCommand::QueueUp);
}

void MainWindow::on_actionMove_Down_Queue_triggered()
{
    taskCommands->postForFirstTorrent(EkPolicingCommand::QueueDown);
}

void MainWindow::on_actionMove_To_Bottom_Of_Queue_triggered()
{
    taskCommands->postForFirstTorrent(EkPolicingCommand::QueueBottom);
}

void MainWindow::on_actionRecheck_Torrent_Files_triggered()
{
    taskCommands->postForFirstTorrent(EkPolicingCommand::Recheck);
}

void MainWindow::on_actionReannounce_to_Tracker_triggered()
{
    taskCommands->postForFirstTorrent(EkPolicingCommand::Reannounce);
}

void MainWindow::on_actionAdd_Tracker_triggered()
{
    taskCommands->addTracker();
}

void MainWindow::handleScheduleTask(int mode, int action)
{
    if (scheduleIconLabel)
        scheduleIconLabel->hide();
    if (scheduleTextLabel)
        scheduleTextLabel->hide();
    m_ui->actionSchedule_Task->setText(tr("Schedule Task"));

    const bool powerOff = mode == 0 || (mode == 1 && action == 0);
    const bool logOff = mode == 1 && action == 1;
    if (powerOff || logOff) {
        (void)saveStateAndStopWorker();
        QThread::msleep(static_cast<unsigned long>(qMax(0, scheduleShutdownDelayMs)));
        if (powerOff)
            EkUtilities::shutdownSystem();
        else
            EkUtilities::logoffUser();
        return;
    }
    if (mode != 1)
        return;
    switch (action) {
    case 2:
        on_actionStart_All_triggered();
        break;
    case 3:
        on_actionPause_All_triggered();
        break;
    case 4:
        on_actionStop_All_triggered();
        break;
    default:
        break;
    }
}
