/*
 * Brings links, files, clipboard text, drops and requests from web pages into the task list. Work
 * that may open a dialog is wrapped in a closure and given to runRoad, which runs one at a time,
 * and a finished dialog's task id then goes to handOverNewTask. Addresses and files from openLink,
 * the clipboard and drops go to newTaskGateway instead, with a kind number: 0 for a file, 1 for a
 * torrent address, 2 for a magnet link, 3 for another HTTP or FTP address.
 */
#include "mainwindow/mainwindow.h"

#include "core/base/ektextutilities.h"
#include "core/engine/tasks/ekpolicingcommand.h"
#include "dialogs/ekmagnettask.h"
#include "dialogs/eknewtaskdialog.h"
#include "dialogs/ekopenlinkgui.h"
#include "core/engine/tasks/ektaskrecords.h"
#include "web/ekwebframetalker.h"
#include "widgets/ekinfodialog.h"

#include <utility>

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>

// Roads by which new tasks enter the window, and the hand-over that ends each of them.

namespace {

bool isTorrentAddress(const QString &text)
{
    // The ending is all that follows the last dot, in any letter case: "/a.TORRENT" matches, but
    // "/a.torrent?x=1" gives ".torrent?x=1" and does not.
    return EkUtilities::isHttpFtpAddress(text) && text.mid(text.lastIndexOf(QLatin1Char('.'))).toLower() == QLatin1String(".torrent");
}

bool isMagnetLink(const QString &text)
{
    return text.startsWith(QLatin1String("magnet:"), Qt::CaseInsensitive);
}

} // namespace

bool MainWindow::handOverNewTask(const QString &taskId)
{
    // A task the list refuses must leave nothing behind, so its data is removed and no start
    // command is posted.
    if (!addNewTask(taskId)) {
        removeTaskData(taskId);
        return false;
    }
    EkPolicingCommand command;
    command.code = EkPolicingCommand::StartStoredTask;
    command.taskId = taskId;
    postCommand(command);
    return true;
}

MainWindow::NewTaskGateway MainWindow::replaceNewTaskGateway(NewTaskGateway gateway)
{
    // The previous gateway is returned, so the caller can put it back later.
    return std::exchange(newTaskGateway, std::move(gateway));
}

void MainWindow::runRoad(std::function<void()> road)
{
    // The new road is queued even when another runs. If B arrives while A has its dialog open,
    // this call returns at once and the loop that started A takes B next. Roads therefore capture
    // their arguments by value, since the caller may be long gone.
    m_waitingRoads.append(std::move(road));
    // A road that runs serves the waiting ones when it is done: its dialog may be open in a nested
    // loop right now, and would be reset under the user's hands.
    if (m_roadRunning)
        return;
    m_roadRunning = true;
    // m_quitting is tested before each road, so once the window quits no further dialog opens, and
    // the clear below drops the roads still waiting.
    while (!m_waitingRoads.isEmpty() && !m_quitting)
        m_waitingRoads.takeFirst()();
    m_waitingRoads.clear();
    m_roadRunning = false;
}

bool MainWindow::isOwnPage(const QUrl &page) const
{
    // One rule for what the program trusts: the pages that may see the bridge may also add tasks.
    return EkWebFrameTalker::isTrustedUrl(page, initDoc.homeUrl);
}

void MainWindow::addTorrentTaskFromWeb(const QString &text, const QUrl &page)
{
    // The page is judged now, when the request comes in, and the answer travels with the road. The
    // dialog is tested inside, since the road may run later.
    runRoad([this, text, own = isOwnPage(page)] {
        if (!newTaskDialog)
            return;
        const bool address = text.startsWith(QLatin1String("http://"), Qt::CaseInsensitive)
                             || text.startsWith(QLatin1String("https://"), Qt::CaseInsensitive);
        if (!own) {
            // Another page may ask, never decide: the user sees the torrent or the link first.
            newTaskDialog->openNewTask(address ? EkNewTaskDialog::TorrentUrlMode : EkNewTaskDialog::MagnetMode, text);
            if (newTaskDialog->resultFlag == 0)
                handOverNewTask(newTaskDialog->taskId);
            return;
        }
        const bool added = address ? newTaskDialog->addTorrentUrlTaskSilently(text)
                                   : newTaskDialog->addMagnetTaskSilently(text);
        if (added)
            handOverNewTask(newTaskDialog->taskId);
    });
}

void MainWindow::addFileTaskFromWeb(const QString &url, const QString &fileName, int convertType, const QUrl &page)
{
    runRoad([this, url, fileName, convertType, own = isOwnPage(page)] {
        if (!newTaskDialog)
            return;
        // One check of resultFlag serves both branches: 0 means that taskId names a task to hand
        // over.
        if (own)
            newTaskDialog->addHttpFtpTaskSilently(url, fileName, convertType);
        else
            newTaskDialog->openHttpFtpTask(url, fileName, convertType);
        if (newTaskDialog->resultFlag == 0)
            handOverNewTask(newTaskDialog->taskId);
    });
}

bool MainWindow::addMagnetTaskSilently(const QString &text)
{
    if (!openLinkDialog || !m_taskRecords)
        return false;
    // True needs both steps: the link gave a task record, and the task list took it.
    const auto added = EkMagnetTask::add(*openLinkDialog, *m_taskRecords, text, EkOpenLinkGui::SilentMagnetMode);
    return added && handOverNewTask(added->taskId);
}

void MainWindow::openLinkAction(int mode)
{
    if (modalDialogOpen || !newTaskDialog)
        return;
    QString text;
    // The clipboard is read at the click and not when the road runs. It fills the dialog only if
    // it suits the mode; otherwise the dialog opens with empty text.
    const QString clipboard = QApplication::clipboard()->text().trimmed();
    if (mode == EkNewTaskDialog::TorrentUrlMode ? isTorrentAddress(clipboard)
        : mode == EkNewTaskDialog::MagnetMode   ? isMagnetLink(clipboard)
                                                : EkUtilities::isHttpFtpAddress(clipboard))
        text = clipboard;
    runRoad([this, mode, text] {
        // The flag stays up while the dialog's nested event loop runs, so another menu action or a
        // clipboard change is ignored meanwhile.
        modalDialogOpen = true;
        newTaskDialog->openNewTask(mode, text);
        modalDialogOpen = false;
        if (newTaskDialog->resultFlag == 0)
            handOverNewTask(newTaskDialog->taskId);
    });
}

void MainWindow::on_actionOpen_Torrent_Url_triggered()
{
    openLinkAction(EkNewTaskDialog::TorrentUrlMode);
}

void MainWindow::on_actionOpen_Torrent_Url_quickmenu_triggered()
{
    openLinkAction(EkNewTaskDialog::TorrentUrlMode);
}

void MainWindow::on_actionOpen_MagnetUri_InfoHash_triggered()
{
    openLinkAction(EkNewTaskDialog::MagnetMode);
}

void MainWindow::on_actionOpen_MagnetUri_InfoHash_quickmenu_triggered()
{
    openLinkAction(EkNewTaskDialog::MagnetMode);
}

bool MainWindow::newTaskDialogVisible() const
{
    return (openLinkDialog && openLinkDialog->isVisible()) || (newTaskDialog && newTaskDialog->isVisible());
}

void MainWindow::openNewTask(int mode, const QString &text)
{
    runRoad([this, mode, text] {
        if (!newTaskDialog)
            return;
        newTaskDialog->openNewTask(mode, text);
        if (newTaskDialog->resultFlag == 0)
            handOverNewTask(newTaskDialog->taskId);
    });
}

void MainWindow::openLink(const QString &link, bool fromOtherInstance)
{
    if (m_quitting)
        return;
    // Listeners get the link as it came, before it is trimmed and sorted, even if no branch below
    // takes it.
    emit linkArrived(link);
    const QString text = link.trimmed();
    if (EkUtilities::isHttpFtpAddress(text)) {
        if (newTaskGateway)
            newTaskGateway(isTorrentAddress(text) ? 1 : 3, text);
    } else if (isMagnetLink(text)) {
        runRoad([this, text, fromOtherInstance] {
            addMagnetTaskSilently(text);
            // Whatever became of the link, the user sees the program that took it.
            if (fromOtherInstance) {
                showNormal();
                raise();
                activateWindow();
            }
        });
    } else if (!text.isEmpty() && QFileInfo(text).isFile()) {
        if (newTaskGateway)
            newTaskGateway(0, text);
    }
}

void MainWindow::clipboardDataChangedCallback()
{
    // Copied text is ignored while any road or dialog is busy, so copying an address inside a
    // dialog does not start a second task.
    if (!windowSettings.monitorClipboard || modalDialogOpen || m_roadRunning || newTaskDialogVisible() || !newTaskGateway)
        return;
    const QString text = QApplication::clipboard()->text().trimmed();
    if (text.isEmpty())
        return;
    if (EkUtilities::isHttpFtpAddress(text)) {
        // The ending must be one of the watched types, as written; an address without a dot after
        // its scheme has none.
        const qsizetype dot = text.lastIndexOf(QLatin1Char('.'));
        if (dot < text.indexOf(QLatin1String("://")) + 3)
            return;
        const QString ending = text.mid(dot);
        if (!windowSettings.clipboardFileTypes.contains(ending))
            return;
        newTaskGateway(ending.toLower() == QLatin1String(".torrent") ? 1 : 3, text);
    } else if (isMagnetLink(text)) {
        newTaskGateway(2, text);
    }
}

void MainWindow::dropEvent(QDropEvent *event)
{
    if (isVisible())
        activateWindow();
    handleDroppedData(event->mimeData());
    event->acceptProposedAction();
}
