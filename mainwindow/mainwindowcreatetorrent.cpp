#include "mainwindow/mainwindow.h"
#include "ui_mainwindow.h"

#include "core/engine/bt/ekbtfiles.h"
#include "core/engine/bt/ektorrentgenerator.h"
#include "core/engine/tasks/ekpolicingcommand.h"
#include "core/engine/tasks/ektasktype.h"
#include "dialogs/ekcreatetorrentpage.h"
#include "dialogs/ektorrentgenresultsdialog.h"
#include "widgets/ekinfodialog.h"

#include <algorithm>

#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QSettings>
#include <QVBoxLayout>

// Torrent creation: the create-torrent page, the generation window and the seeding of the result.

namespace {

// Writes the stored task that seeds a torrent just made: complete, its content in contentFolder.
// Returns the new task's id, or an empty text with the reason in *error.
QString writeSeedingTask(const EkUtilities::DorvuDocs::EkInitDoc &doc, const QString &torrentPath,
                         const QString &contentFolder, int superSeedingFlag, QString *error)
{
    static qint64 lastTaskId = 0;
    const EkTorrentGenerator::Result torrent = EkTorrentGenerator::describe(torrentPath);
    if (!torrent.ok) {
        *error = torrent.error;
        return {};
    }
    QSettings settings(doc.organizationName, doc.shortName);
    settings.beginGroup(QStringLiteral("DownloadTasks"));
    const QStringList taken = settings.childGroups();
    qint64 id = std::max(QDateTime::currentSecsSinceEpoch(), lastTaskId + 1);
    while (taken.contains(QString::number(id)) || QFileInfo::exists(torrentCopyPath(doc.dataDir, QString::number(id))))
        ++id;
    lastTaskId = id;
    const QString taskId = QString::number(id);

    const QString copyPath = torrentCopyPath(doc.dataDir, taskId);
    if (!QDir().mkpath(btDownloadsDir(doc.dataDir)) || !QFile::copy(torrentPath, copyPath)) {
        *error = MainWindow::tr("Cannot copy the torrent into the program's data folder: %1").arg(copyPath);
        return {};
    }
    settings.beginGroup(taskId);
    settings.setValue(QStringLiteral("TaskType"), int(EkTaskType::StoredTorrentCopy));
    settings.setValue(QStringLiteral("Size"), torrent.totalSize);
    settings.setValue(QStringLiteral("CompletedSize"), torrent.totalSize);
    settings.setValue(QStringLiteral("TorrentInput"), copyPath);
    settings.setValue(QStringLiteral("IgnoredFiles"), QStringList());
    settings.setValue(QStringLiteral("NewSaveFileNames"), QStringList());
    settings.setValue(QStringLiteral("SavePathName"),
                      QDir::toNativeSeparators(QDir(contentFolder).absoluteFilePath(torrent.name.trimmed())));
    settings.setValue(QStringLiteral("TorrentName"), torrent.name.trimmed());
    settings.setValue(QStringLiteral("SuperSeedingFlag"), superSeedingFlag);
    settings.endGroup();
    settings.sync();
    return taskId;
}

} // namespace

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

    connect(createTorrentPage, &EkCreateTorrentPage::cancelRequested, createTorrentDialog, &QDialog::hide);
    connect(createTorrentPage, &EkCreateTorrentPage::generateRequested, this, [this](const EkTorrentCreateRequest &request) {
        createTorrentDialog->hide();
        genResultsDialog->startGeneration(request);
    });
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
    if (modalDialogOpen || !createTorrentDialog || genResultsDialog->isGenerating())
        return;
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
    const QString contentFolder = QFileInfo(QDir::cleanPath(QFileInfo(source).absoluteFilePath())).absolutePath();
    QString error;
    const QString taskId = writeSeedingTask(initDoc, torrentPathName, contentFolder, superSeedingFlag, &error);
    if (taskId.isEmpty()) {
        showInfoDialog(this, error, 1);
        return;
    }
    if (!addNewTask(taskId)) {
        removeTaskData(taskId);
        return;
    }
    EkPolicingCommand command;
    command.code = EkPolicingCommand::StartStoredTask;
    command.taskId = taskId;
    postCommand(command);
}
