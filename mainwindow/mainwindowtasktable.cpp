/*
 * Builds the objects that load, start and store tasks, and keeps the lower area in step with the
 * selected row. Control starts in loadDownloadTasks: createTaskGate makes the loader, commands,
 * records and files objects, the stored tasks are loaded, and then the new-task dialogs are built,
 * which need the records. Two adapters let the loader and the commands reach the window for
 * messages, questions and supervisor commands. The lower area switches between resource pages and
 * task panes, and a new selection clears the flags that say which tabs of a pane are filled.
 */
#include "mainwindow/mainwindow.h"
#include "ui_mainwindow.h"

#include "dialogs/eknewtaskdialog.h"
#include "dialogs/ekopenlinkgui.h"
#include "core/engine/tasks/ektaskrecords.h"
#include "core/engine/ekdvumanager.h"
#include "core/engine/tasks/ektaskstore.h"
#include "widgets/ekinfodialog.h"
#include "core/supervisor/ekpolicingthread.h"
#include "tasks/ektaskcommands.h"
#include "tasks/ektaskfiles.h"
#include "tasks/ektaskloader.h"
#include "core/supervisor/ektaskrowdoc.h"
#include "tasks/ektasktable.h"
#include "core/engine/tasks/ektasktype.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include <QCommandLinkButton>
#include <QInputDialog>
#include <QTableWidget>

// The task table, its filters, the lower area's pages and the task gate.

namespace {

// The task loader's way back into the window. It holds a plain pointer and owns nothing, so the
// window must outlive it.
class MainWindowTaskHost : public EkTaskLoaderHost
{
public:
    explicit MainWindowTaskHost(MainWindow *window) : m_window(window) {}

    void createSession() override
    {
        if (m_window->downloadManager()) {
            m_window->downloadManager()->createSession();
            // Comes after createSession, so that what is shown reflects the manager once its
            // session was made.
            m_window->showManagerSettings();
        }
    }

    bool sessionHasTorrent(const QByteArray &infoHash) override
    {
        const EkDvuManager *manager = m_window->downloadManager();
        // Having no manager counts as not having the torrent.
        return manager && manager->sessionHasTorrent(infoHash);
    }

    void postCommand(const EkPolicingCommand &command) override { m_window->postCommand(command); }

    void showMessage(const QString &text) override { showInfoDialog(m_window, text, 1); }

private:
    MainWindow *m_window;
};

// The window side of the task commands, with the questions they put to the user. Held tasks are
// passed on to the loader, so the loader must exist before a command asks about one.
class MainWindowCommandsHost : public EkTaskCommandsHost
{
public:
    explicit MainWindowCommandsHost(MainWindow *window) : m_window(window) {}

    void postCommand(const EkPolicingCommand &command) override { m_window->postCommand(command); }

    // In mode 2 a result of 0 is taken as consent; any other result counts as a refusal.
    bool confirm(const QString &text) override { return showInfoDialog(m_window, text, 2) == 0; }

    bool askTrackerUrl(QString *url) override
    {
        bool ok = false;
        *url = QInputDialog::getText(m_window, MainWindow::tr("Add Tracker URL"), MainWindow::tr("Tracker URL"),
                                     QLineEdit::Normal, QString(), &ok, Qt::Tool);
        // ok tells a cancelled dialog from an empty entry. On cancel the text written to url is
        // empty and false is returned.
        return ok;
    }

    void showDefaultBottomStackedPage() override { m_window->showDefaultBottomStackedPage(); }

    bool isHeldTask(const QString &taskId) override { return m_window->taskLoader()->isHeldTask(taskId); }
    bool startHeldTask(const QString &taskId, const QString &savePath, int state) override
    {
        return m_window->taskLoader()->startHeldTask(taskId, savePath, state);
    }
    void showMessage(const QString &text) override { showInfoDialog(m_window, text, 1); }

private:
    MainWindow *m_window;
};

} // namespace

// The order matters: the table gets its manager before the loader and the commands are built on
// it, and each adapter is made before the object that takes its raw pointer.
void MainWindow::createTaskGate()
{
    m_taskTable->setManager(manager);
    m_taskHost = std::make_unique<MainWindowTaskHost>(this);
    m_taskLoader = std::make_unique<EkTaskLoader>(m_taskTable, m_taskHost.get(), initDoc.organizationName,
                                                  initDoc.shortName, initDoc.dataDir);
    m_taskCommandsHost = std::make_unique<MainWindowCommandsHost>(this);
    m_taskCommands = std::make_unique<EkTaskCommands>(m_taskTable, m_taskCommandsHost.get(), initDoc.organizationName,
                                                      initDoc.shortName, initDoc.dataDir);
    m_taskRecords = std::make_unique<EkTaskRecords>(initDoc.organizationName, initDoc.shortName, initDoc.dataDir);
    m_taskFiles = std::make_unique<EkTaskFiles>(&initDoc);
    createConversions();
}

void MainWindow::createNewTaskDialogs()
{
    // Made first, because the new-task dialog takes a pointer to it below.
    openLinkDialog = new EkOpenLinkGui(this);
    openLinkDialog->setInitDoc(&initDoc);
    newTaskDialog = new EkNewTaskDialog(this);
    newTaskDialog->setTaskRecords(m_taskRecords.get(), openLinkDialog);
    // The manager may be missing, in which case the dialog gets a null engine.
    newTaskDialog->setMainObjects(&initDoc, manager ? &manager->engine : nullptr, this);
    newTaskGateway = [this](int mode, const QString &text) { openNewTask(mode, text); };
}

void MainWindow::loadDownloadTasks()
{
    // Must come first: the loader used next and the task records handed to the dialogs are both
    // made here.
    createTaskGate();
    m_taskLoader->loadDownloadTasks();
    // The dialogs take a while to build, and no stored task waits for them.
    createNewTaskDialogs();
}

bool MainWindow::validateAndAddTask(const EkStoredTask &task, int *row, bool startup)
{
    return m_taskLoader->validateAndAddTask(task, row, startup);
}

bool MainWindow::addNewTask(const QString &taskId)
{
    return m_taskLoader->addNewTask(taskId);
}

void MainWindow::removeTaskData(const QString &taskId)
{
    m_taskLoader->removeTaskData(taskId);
}

int MainWindow::lastValidatedState() const
{
    // 0 also stands for a loader that is not built yet.
    return m_taskLoader ? m_taskLoader->lastValidatedState : 0;
}

void MainWindow::postCommand(const EkPolicingCommand &command)
{
    // Before startSupervisor there is no thread to post to, so the command waits in the list,
    // which startSupervisor later sends in order.
    if (policingThread)
        policingThread->postCommand(command);
    else
        pendingCommands.append(command);
}

EkPolicingThread *MainWindow::replaceSupervisor(EkPolicingThread *standIn)
{
    EkPolicingThread *const replaced = policingThread;
    policingThread = standIn;
    return replaced;
}

QList<EkPolicingCommand> MainWindow::takePendingCommands()
{
    // Taking the list also empties it, so each command is handed out once.
    return std::exchange(pendingCommands, {});
}

void MainWindow::on_actionRemove_Nonexistent_Tasks_triggered()
{
    m_taskLoader->removeNonexistentTasks();
}

int MainWindow::addTaskRow(const EkTaskRowDoc &row)
{
    return m_taskTable->addTaskRow(row);
}

void MainWindow::filterTasksByState(int state)
{
    m_taskTable->filterTasksByState(state);
}

bool MainWindow::isSavePathInTable(const QString &path) const
{
    return m_taskTable->isSavePathInTable(path);
}

void MainWindow::refreshMainDownloadsListings()
{
    // Applies the current filter again by calling its button's slot, so a refresh takes the same
    // path as a click. An index outside 0 to 3 leaves the table as it is.
    switch (m_toolBox->currentTaskFilterIndex()) {
    case 0:
        on_alltasks_commandLinkButton_clicked();
        break;
    case 1:
        on_downloading_commandLinkButton_clicked();
        break;
    case 2:
        on_completed_commandLinkButton_clicked();
        break;
    case 3:
        on_sharingseeding_commandLinkButton_clicked();
        break;
    default:
        break;
    }
}

namespace {

// Unchecks an auto-exclusive button, which a click alone cannot do.
void uncheck(QAbstractButton *button)
{
    if (!button)
        return;
    button->setAutoExclusive(false);
    button->setChecked(false);
    button->setAutoExclusive(true);
}

} // namespace

void MainWindow::showBtTaskInfoPage()
{
    // Already on show: returning here leaves the resource buttons alone when the same pane is only
    // refreshed.
    if (m_ui->bottom_stackedWidget->currentWidget() == m_ui->taskinfo_bt_stackedPage)
        return;
    m_ui->bottom_stackedWidget->setCurrentWidget(m_ui->taskinfo_bt_stackedPage);
    // The task pane now covers the resource page, so that page's button must not look chosen.
    // showDefaultBottomStackedPage checks it again on the way back.
    uncheck(m_toolBox->currentResourceButton());
}

void MainWindow::showHttpFtpTaskInfoPage()
{
    if (m_ui->bottom_stackedWidget->currentWidget() == m_ui->taskinfo_httpftp_stackedPage)
        return;
    m_ui->bottom_stackedWidget->setCurrentWidget(m_ui->taskinfo_httpftp_stackedPage);
    uncheck(m_toolBox->currentResourceButton());
}

void MainWindow::showDefaultBottomStackedPage()
{
    // Only a task pane is replaced; any other page on show is left in place.
    QWidget *current = m_ui->bottom_stackedWidget->currentWidget();
    if (current != m_ui->taskinfo_bt_stackedPage && current != m_ui->taskinfo_httpftp_stackedPage)
        return;
    // The order must match the tool box's resource indexes: 0 is search, 1 favorites, 2 my
    // library. An index outside that range, such as -1, leaves the task pane up.
    QWidget *const pages[] = {m_ui->search_stackedPage, m_ui->favorites_stackedPage, m_ui->mylibrary_stackedPage};
    const int index = m_toolBox->currentResourceIndex();
    if (index < 0 || index >= int(std::size(pages)))
        return;
    if (QAbstractButton *button = m_toolBox->currentResourceButton())
        button->setChecked(true);
    m_ui->bottom_stackedWidget->setCurrentWidget(pages[index]);
}

// A tab number outside the pane's array counts as not filled. The range tests come before the
// array read and keep it in bounds.
bool MainWindow::isPaneTabFilled(Pane pane, int tab) const
{
    if (pane == Pane::BitTorrent)
        return tab >= 0 && tab < int(std::size(btPaneTabFilled)) && btPaneTabFilled[tab];
    return tab >= 0 && tab < int(std::size(httpFtpPaneTabFilled)) && httpFtpPaneTabFilled[tab];
}

void MainWindow::markPaneTabsFilled()
{
    // Covers both panes at once, whereas a new selection clears the flags of one pane only.
    std::fill(std::begin(btPaneTabFilled), std::end(btPaneTabFilled), true);
    std::fill(std::begin(httpFtpPaneTabFilled), std::end(httpFtpPaneTabFilled), true);
}

void MainWindow::on_maindownloads_tableWidget_itemSelectionChanged()
{
    const QList<QTableWidgetItem *> selected = m_ui->maindownloads_tableWidget->selectedItems();
    if (selected.isEmpty()) {
        showDefaultBottomStackedPage();
        return;
    }
    const QString taskId = m_taskTable->rowTaskId(selected.first()->row());
    const std::optional<EkStoredTask> task = EkTaskStore(initDoc.organizationName, initDoc.shortName).read(taskId);
    // -1 covers both a missing stored task and one without a type.
    const int taskType = task ? task->taskType.value_or(-1) : -1;
    if (policingThread)
        policingThread->taskInfoRequested = true;
    // Only the pane that fits the task's type has its tabs marked as not filled. Every type other
    // than StoredHttpFtp is treated as BitTorrent.
    if (taskType == EkTaskType::StoredHttpFtp)
        std::fill(std::begin(httpFtpPaneTabFilled), std::end(httpFtpPaneTabFilled), false);
    else
        std::fill(std::begin(btPaneTabFilled), std::end(btPaneTabFilled), false);
}
