#include "mainwindow/mainwindow.h"

#include "core/engine/tasks/ekpolicingcommand.h"
#include "dialogs/ekmagnettask.h"
#include "dialogs/ekopenlinkgui.h"
#include "dialogs/ektaskrecords.h"
#include "widgets/ekinfodialog.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>

// Roads by which new tasks enter the window, and the hand-over that ends each of them.

namespace {

bool isWebAddress(const QString &text)
{
    return text.startsWith(QLatin1String("http://"), Qt::CaseInsensitive)
           || text.startsWith(QLatin1String("https://"), Qt::CaseInsensitive)
           || text.startsWith(QLatin1String("ftp://"), Qt::CaseInsensitive);
}

bool isTorrentAddress(const QString &text)
{
    return isWebAddress(text) && text.mid(text.lastIndexOf(QLatin1Char('.'))).toLower() == QLatin1String(".torrent");
}

bool isMagnetLink(const QString &text)
{
    return text.startsWith(QLatin1String("magnet:"), Qt::CaseInsensitive);
}

} // namespace

bool MainWindow::handOverNewTask(const QString &taskId)
{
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

bool MainWindow::addMagnetTaskSilently(const QString &text)
{
    if (!openLinkDialog || !m_taskRecords)
        return false;
    const auto added = EkMagnetTask::add(*openLinkDialog, *m_taskRecords, text, EkOpenLinkGui::SilentMagnetMode);
    return added && handOverNewTask(added->taskId);
}

void MainWindow::openLinkAction(int mode)
{
    if (modalDialogOpen || !openLinkDialog || !m_taskRecords)
        return;
    QString text;
    const QString clipboard = QApplication::clipboard()->text().trimmed();
    if (mode == EkOpenLinkGui::UrlMode ? isTorrentAddress(clipboard) : isMagnetLink(clipboard))
        text = clipboard;

    modalDialogOpen = true;
    QString taskId;
    if (mode == EkOpenLinkGui::MagnetMode) {
        if (const auto added = EkMagnetTask::add(*openLinkDialog, *m_taskRecords, text, EkOpenLinkGui::MagnetMode))
            taskId = added->taskId;
    } else {
        const EkOpenLinkResult fetched = openLinkDialog->openLink(EkOpenLinkGui::UrlMode, text);
        if (!fetched.failed) {
            taskId = m_taskRecords->addTorrentFile(fetched.torrentFilePath, fetched.savePath, false, 0);
            openLinkDialog->discardFetchedFile(fetched.torrentFilePath);
            if (taskId.isEmpty())
                showInfoDialog(this, m_taskRecords->error(), 1);
        }
    }
    modalDialogOpen = false;
    if (!taskId.isEmpty())
        handOverNewTask(taskId);
}

void MainWindow::on_actionOpen_Torrent_Url_triggered()
{
    openLinkAction(EkOpenLinkGui::UrlMode);
}

void MainWindow::on_actionOpen_Torrent_Url_quickmenu_triggered()
{
    openLinkAction(EkOpenLinkGui::UrlMode);
}

void MainWindow::on_actionOpen_MagnetUri_InfoHash_triggered()
{
    openLinkAction(EkOpenLinkGui::MagnetMode);
}

void MainWindow::on_actionOpen_MagnetUri_InfoHash_quickmenu_triggered()
{
    openLinkAction(EkOpenLinkGui::MagnetMode);
}

bool MainWindow::newTaskDialogVisible() const
{
    return openLinkDialog && openLinkDialog->isVisible();
}

void MainWindow::openNewTask(int mode, const QString &text)
{
    if (!openLinkDialog || !m_taskRecords)
        return;
    QString taskId;
    if (mode == 2) {
        if (const auto added = EkMagnetTask::add(*openLinkDialog, *m_taskRecords, text, EkOpenLinkGui::MagnetMode))
            taskId = added->taskId;
    } else if (mode == 1) {
        const EkOpenLinkResult fetched = openLinkDialog->openLink(EkOpenLinkGui::UrlMode, text);
        if (!fetched.failed) {
            taskId = m_taskRecords->addTorrentFile(fetched.torrentFilePath, fetched.savePath, false, 0);
            openLinkDialog->discardFetchedFile(fetched.torrentFilePath);
            if (taskId.isEmpty())
                showInfoDialog(this, m_taskRecords->error(), 1);
        }
    }
    // Modes 0 and 3 need the new-task dialog's pages.
    if (!taskId.isEmpty())
        handOverNewTask(taskId);
}

void MainWindow::openLink(const QString &link, bool fromOtherInstance)
{
    if (m_quitting)
        return;
    emit linkArrived(link);
    const QString text = link.trimmed();
    if (isWebAddress(text)) {
        if (newTaskGateway)
            newTaskGateway(isTorrentAddress(text) ? 1 : 3, text);
    } else if (isMagnetLink(text)) {
        addMagnetTaskSilently(text);
        // Whatever became of the link, the user sees the program that took it.
        if (fromOtherInstance) {
            showNormal();
            raise();
            activateWindow();
        }
    } else if (!text.isEmpty() && QFileInfo(text).isFile()) {
        if (newTaskGateway)
            newTaskGateway(0, text);
    }
}

void MainWindow::clipboardDataChangedCallback()
{
    if (!windowSettings.monitorClipboard || modalDialogOpen || newTaskDialogVisible() || !newTaskGateway)
        return;
    const QString text = QApplication::clipboard()->text().trimmed();
    if (text.isEmpty())
        return;
    if (isWebAddress(text)) {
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
