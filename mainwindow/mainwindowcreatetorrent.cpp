/*
 * Lets the user describe a new torrent, generates it and, if wanted, starts seeding it as a task.
 * The page's request hides the input dialog and starts the results dialog, whose finish signal
 * leads to finishGeneratingTorrentCallback. createTorrentGeneration must run once before the menu
 * actions have any effect, and the dialogs it builds are reused for each torrent.
 */
#include "mainwindow/mainwindow.h"
#include "ui_mainwindow.h"

#include "dialogs/ekcreatetorrentpage.h"
#include "core/engine/tasks/ektaskrecords.h"
#include "dialogs/ektorrentgenresultsdialog.h"
#include "widgets/ekinfodialog.h"

#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QVBoxLayout>

// Torrent creation: the create-torrent page, the generation window and the seeding of the result.

void MainWindow::createTorrentGeneration()
{
    genResultsDialog = std::make_unique<EkTorrentGenResultsDialog>();
    createTorrentDialog = new QDialog(this);
    createTorrentDialog->setObjectName(QStringLiteral("createtorrent_dialog"));
    createTorrentDialog->setWindowTitle(tr("New Task"));
    createTorrentDialog->setWindowIcon(QIcon(QStringLiteral(":/icons/mime_file.png")));
    createTorrentPage = new EkCreateTorrentPage(createTorrentDialog);
    createTorrentPage->setInitDoc(&initDoc);
    auto *layout = new QVBoxLayout(createTorrentDialog);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(createTorrentPage);

    // Hiding a dialog that runs in exec() also ends its event loop, so cancelling and generating
    // both let the triggering action return.
    connect(createTorrentPage, &EkCreateTorrentPage::cancelRequested, createTorrentDialog, &QDialog::hide);
    connect(createTorrentPage, &EkCreateTorrentPage::generateRequested, this, [this](const EkTorrentCreateRequest &request) {
        createTorrentDialog->hide();
        genResultsDialog->startGeneration(request);
    });
    // One signal locks both menu entries and the page while a generation runs, and unlocks them
    // when it ends.
    connect(genResultsDialog.get(), &EkTorrentGenResultsDialog::generationRunningChanged, this, [this](bool running) {
        m_ui->actionCreate_Torrent->setEnabled(!running);
        m_ui->actionCreate_Torrent_quickmenu->setEnabled(!running);
        createTorrentPage->setGenerationRunning(running);
    });
    connect(genResultsDialog.get(), &EkTorrentGenResultsDialog::finishGeneratingTorrent, this,
            &MainWindow::finishGeneratingTorrentCallback);
}

void MainWindow::on_actionCreate_Torrent_triggered()
{
    // The results dialog is created before the input dialog, so a non-null createTorrentDialog
    // means genResultsDialog can be used.
    if (modalDialogOpen || !createTorrentDialog || genResultsDialog->isGenerating())
        return;
    // exec() keeps handling events, so the flag must be set around it to stop another trigger from
    // opening a second modal dialog.
    modalDialogOpen = true;
    createTorrentPage->resetCreateTorrentPage();
    createTorrentDialog->setWindowIconText(tr("Create New Torrent"));
    createTorrentDialog->exec();
    modalDialogOpen = false;
}

void MainWindow::on_actionCreate_Torrent_quickmenu_triggered()
{
    on_actionCreate_Torrent_triggered();
}

void MainWindow::finishGeneratingTorrentCallback(bool seedingFlag, const QString &torrentPathName, int superSeedingFlag)
{
    if (!seedingFlag || !genResultsDialog)
        return;
    // The content lies where it was hashed from, which is beside the torrent only when the user
    // kept the suggested torrent path.
    const QString source = genResultsDialog->lastRequest().sourcePath;
    // Takes the folder that holds the source. cleanPath drops a trailing slash first:
    // "/data/music/" becomes "/data/music" and yields "/data", whereas with the slash left on the
    // result would be "/data/music" itself.
    const QString contentFolder = QFileInfo(QDir::cleanPath(QFileInfo(source).absoluteFilePath())).absolutePath();
    const QString taskId = m_taskRecords->addTorrentFile(torrentPathName, contentFolder, true, superSeedingFlag);
    // An empty id means the task was not added, and the records hold the reason.
    if (taskId.isEmpty()) {
        showInfoDialog(this, m_taskRecords->error(), 1);
        return;
    }
    handOverNewTask(taskId);
}
