/*
 * Wires the supervisor thread to its helper objects and starts it, and holds the window methods
 * through which rates, rows and task details reach the screen. startSupervisor needs manager to be
 * set, and starts the thread last, after the helpers are attached and the commands queued so far
 * are handed over. displayDownloadTaskInfo picks the lower pane from the selected row: a live task
 * is shown from its own record, a row without one from its key and task id. Between calls the
 * shown task's key and a weak reference are kept, which tell a refresh of the same task from a
 * switch to another.
 */
#include "mainwindow/mainwindow.h"
#include "ui_mainwindow.h"

#include "mainwindow/ekstatusbar.h"
#include "core/engine/tasks/ekdownloadtaskdoc.h"
#include "core/engine/tasks/ektaskstate.h"
#include "core/engine/ekdvumanager.h"
#include "mainwindow/ekspeedguifloating.h"
#include "core/supervisor/ekmediapreview.h"
#include "core/supervisor/ekpolicingthread.h"
#include "core/supervisor/ekschedulechecker.h"
#include "core/supervisor/ekscheduledaction.h"
#include "core/supervisor/ekschedulewindow.h"
#include "tasks/ekbttaskpane.h"
#include "tasks/ektaskcommands.h"
#include "core/supervisor/ektaskrowdoc.h"
#include "tasks/ektasktable.h"
#include "tasks/ektaskfiles.h"
#include "core/engine/tasks/ektasktype.h"
#include "core/supervisor/ekupdaternotice.h"
#include "widgets/ekspeedgui.h"

#include <utility>

#include <QLabel>
#include <QSystemTrayIcon>
#include <QTableWidget>

// The supervisor: its start and the window side of its calls.

namespace {

// What a due scheduled action does to the window.
class MainWindowSchedule : public EkScheduleWindow
{
public:
    explicit MainWindowSchedule(MainWindow *window) : m_window(window) {}
    void hideScheduleInfo() override { m_window->hideScheduleInfo(); }
    // The interface returns nothing, so whether the worker ended in time is dropped here.
    void saveStateAndStopWorker() override { (void)m_window->saveStateAndStopWorker(); }
    void startAllTasks() override { m_window->taskCommands()->startAll(); }
    void pauseAllTasks() override { m_window->taskCommands()->pauseAll(); }
    void stopAllTasks() override { m_window->taskCommands()->stopAll(); }

private:
    MainWindow *m_window;
};

} // namespace

void MainWindow::startSupervisor()
{
    // Built whether or not automatic checks are on, because both the supervisor and
    // requestUpdateCheck below use it.
    m_updaterNotice = std::make_unique<EkUpdaterNotice>(&initDoc);
    if (windowSettings.autoUpdate) {
        // The supervisor runs the check at start; a second one now would lose the first's answer.
        m_ui->actionCheck_Updates->setEnabled(false);
        m_ui->actionCheck_Updates_menu->setEnabled(false);
    } else {
        m_updaterNotice->skipCheck();
    }

    // From here on postCommand sends to this object instead of the pending list, though the thread
    // does not run until start below.
    policingThread = new EkPolicingThread(this);
    policingThread->setMainObjects(&manager->engine, manager, this);
    policingThread->setUpdaterNotice(m_updaterNotice.get());
    m_scheduleChecker = std::make_unique<EkScheduleChecker>();
    // The window adapter is made before the scheduled action, which takes its raw pointer.
    m_scheduleWindow = std::make_unique<MainWindowSchedule>(this);
    m_scheduledAction = std::make_unique<EkScheduledAction>(m_scheduleWindow.get());
    policingThread->setScheduleChecker(m_scheduleChecker.get());
    m_mediaPreview = std::make_unique<EkMediaPreview>(&initDoc, manager->engine.previewHeadBytes);
    // The supervisor previews; the desktop's handler is asked from the window's thread.
    m_mediaPreview->setOpener([this](const QString &path) {
        // The path is copied into the queued call, since the reference may be gone by the time the
        // window's event loop gets to it. m_taskFiles is tested at that later moment, not now.
        QMetaObject::invokeMethod(this, [this, path] {
            if (m_taskFiles)
                m_taskFiles->openLocal(path);
        }, Qt::QueuedConnection);
    });
    policingThread->setMediaPreview(m_mediaPreview.get());
    requestUpdateCheck = [this](int mode) { m_updaterNotice->requestCheck(mode); };

    // Commands posted before the supervisor existed go in the order they arrived. Clearing the
    // list afterwards keeps them from being sent twice.
    for (const EkPolicingCommand &command : std::as_const(pendingCommands))
        policingThread->postCommand(command);
    pendingCommands.clear();
    policingThread->start();
}

MainWindow::UpdateCheckRequest MainWindow::replaceUpdateCheckRequest(UpdateCheckRequest request)
{
    // Installs the new handler and returns the old one, so the caller can put it back.
    return std::exchange(requestUpdateCheck, std::move(request));
}

void MainWindow::displayDownloadTaskInfo()
{
    if (!isActiveWindow()) {
        // The pane is left alone meanwhile; a selection made in the meantime (with a context
        // menu, before its dialog) must still reach it once the user is back.
        m_paneRefreshOwed = true;
        return;
    }
    m_paneRefreshOwed = false;
    const QList<QTableWidgetItem *> selected = m_ui->maindownloads_tableWidget->selectedItems();
    if (selected.isEmpty()) {
        // Every path from here on that does not end in the BitTorrent pane calls forgetShown, so
        // that pane does not hold on to a task that is no longer on show.
        m_btPane->forgetShown();
        showDefaultBottomStackedPage();
        return;
    }
    const int row = selected.first()->row();
    const QTableWidgetItem *nameItem = m_ui->maindownloads_tableWidget->item(row, EkTaskRowDoc::NameColumn);
    // The name cell carries the task's key as user data; a missing cell gives an empty key.
    const QString key = nameItem ? nameItem->data(Qt::UserRole).toString() : QString();
    // The shared pointer keeps the task alive for the whole block, so the raw record pointer taken
    // from it stays good.
    if (const EkTaskThreadPtr thread = manager->taskThread(key)) {
        const EkDownloadTaskDoc *record = &thread->record;
        // A failed download has no file laid out, and its pane is where it says why it failed.
        const bool ready = (record->taskKind == EkTaskType::KindBitTorrent)
                               ? bool(record->torrentAdded)
                               : record->fileLaidOut || record->runState == EkTaskState::Failed;
        if (!ready) {
            m_btPane->forgetShown();
            showDefaultBottomStackedPage();
            return;
        }
        m_shownTaskKey = key;
        // Must be worked out before m_shownTask is replaced. The mode is 1 when the selected
        // record is already the one on show, else 0: going from one task to a second gives 0, and
        // the next refresh of the second gives 1.
        const int mode = record == shownTaskRecord() ? 1 : 0;
        m_shownTask = thread;
        if ((record->taskKind == EkTaskType::KindBitTorrent)) {
            m_btPane->display(thread);
            showBtTaskInfoPage();
        } else {
            m_btPane->forgetShown();
            displayHttpFtpTaskInfo(thread, mode, key, m_taskTable->rowTaskId(row));
            showHttpFtpTaskInfoPage();
        }
        return;
    }
    m_btPane->forgetShown();
    const QTableWidgetItem *typeItem = m_ui->maindownloads_tableWidget->item(row, EkTaskRowDoc::TypeColumn);
    // Without a live task, a row whose type is anything but BT still gets the HTTP and FTP pane,
    // with a null task. A BT row or a missing type cell falls back to the default page.
    if (typeItem && typeItem->text() != QLatin1String("BT")) {
        // With the shown task forgotten, the next live one starts with mode 0.
        m_shownTaskKey.clear();
        m_shownTask.reset();
        displayHttpFtpTaskInfo(nullptr, 0, key, m_taskTable->rowTaskId(row));
        showHttpFtpTaskInfoPage();
    } else {
        showDefaultBottomStackedPage();
    }
}

const EkDownloadTaskDoc *MainWindow::shownTaskRecord() const
{
    // Null once the task is gone. The lock ends on return, so the pointer is good only while
    // someone else owns the task.
    const EkTaskThreadPtr thread = m_shownTask.lock();
    return thread ? &thread->record : nullptr;
}

void MainWindow::updateMainDownloadsTableRow(const QString &key, const QVector<int> &columns, const EkTaskRowDoc &row,
                                             int state)
{
    m_taskTable->updateMainDownloadsTableRow(key, columns, row, state);
}

void MainWindow::setCompletedDownloadTaskMainDownloadsTableRow(const QString &key)
{
    m_taskTable->setCompletedDownloadTaskMainDownloadsTableRow(key);
}

void MainWindow::setStatusbarRates(const QString &downloadRateText, const QString &uploadRateText)
{
    m_statusBar->setRates(downloadRateText, uploadRateText);
}

void MainWindow::setSpeed(qint64 downloadRate, qint64 uploadRate)
{
    speedGui->addDownloadRate(downloadRate);
    speedGui->addUploadRate(uploadRate);
    // The floating window gets samples only while visible, so its graph has none from the time it
    // was hidden.
    if (EkSpeedGuiFloating *floating = floatingWindow.get(); floating && floating->isVisible()) {
        floating->addDownloadRate(downloadRate);
        floating->addUploadRate(uploadRate);
    }
}

void MainWindow::setTrayIconToolTip(const QString &text)
{
    if (trayIcon)
        trayIcon->setToolTip(text);
}

void MainWindow::updateStatusbarScheduleTaskInfo(const QString &text)
{
    m_statusBar->setScheduleText(text);
}
