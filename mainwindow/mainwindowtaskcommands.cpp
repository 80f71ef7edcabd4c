/*
 * Turns the window's task actions into calls on m_taskCommands, which createTaskGate builds; the
 * slots use it without a null test, so no action may fire before that. The queue, recheck and
 * reannounce actions each post one kind of EkPolicingCommand for a torrent that
 * postForFirstTorrent picks. Two further methods run a due scheduled action and clear its display.
 */
#include "mainwindow/mainwindow.h"
#include "core/supervisor/ekscheduledaction.h"
#include "ui_mainwindow.h"

#include "mainwindow/ekstatusbar.h"
#include "core/engine/tasks/ekpolicingcommand.h"
#include "tasks/ektaskcommands.h"
#include "core/base/ekutilities.h"

#include <QLabel>
#include <QThread>

// The task commands of the menus, tool bars and schedule.

void MainWindow::on_actionStart_triggered()
{
    m_taskCommands->start();
}

void MainWindow::on_actionPause_triggered()
{
    m_taskCommands->pause();
}

void MainWindow::on_actionStop_triggered()
{
    m_taskCommands->stop();
}

void MainWindow::on_actionStart_All_triggered()
{
    m_taskCommands->startAll();
}

void MainWindow::on_actionPause_All_triggered()
{
    m_taskCommands->pauseAll();
}

void MainWindow::on_actionStop_All_triggered()
{
    m_taskCommands->stopAll();
}

void MainWindow::deleteSelectedTasks(bool deleteFiles)
{
    m_taskCommands->deleteSelectedTasks(deleteFiles);
}

void MainWindow::on_actionDelete_triggered()
{
    // False asks to keep the downloaded files; the action below passes true to remove them too.
    deleteSelectedTasks(false);
}

void MainWindow::on_actionDelete_Task_Files_triggered()
{
    deleteSelectedTasks(true);
}

void MainWindow::on_actionMove_To_Top_Of_Queue_triggered()
{
    m_taskCommands->postForFirstTorrent(EkPolicingCommand::QueueTop);
}

void MainWindow::on_actionMove_Up_Queue_triggered()
{
    m_taskCommands->postForFirstTorrent(EkPolicingCommand::QueueUp);
}

void MainWindow::on_actionMove_Down_Queue_triggered()
{
    m_taskCommands->postForFirstTorrent(EkPolicingCommand::QueueDown);
}

void MainWindow::on_actionMove_To_Bottom_Of_Queue_triggered()
{
    m_taskCommands->postForFirstTorrent(EkPolicingCommand::QueueBottom);
}

void MainWindow::on_actionRecheck_Torrent_Files_triggered()
{
    m_taskCommands->postForFirstTorrent(EkPolicingCommand::Recheck);
}

void MainWindow::on_actionReannounce_to_Tracker_triggered()
{
    m_taskCommands->postForFirstTorrent(EkPolicingCommand::Reannounce);
}

void MainWindow::on_actionAdd_Tracker_triggered()
{
    m_taskCommands->addTracker();
}

void MainWindow::handleScheduleTask(int mode, int action)
{
    // m_scheduledAction is made in startSupervisor, so a call before that does nothing.
    if (m_scheduledAction)
        m_scheduledAction->run(mode, action);
}

void MainWindow::hideScheduleInfo()
{
    if (m_statusBar)
        m_statusBar->hideSchedule();
    // The action gets its plain label back even when there is no status bar to clear.
    m_ui->actionSchedule_Task->setText(tr("Schedule Task"));
}
