/*
 * Connects the window's form to the HTTP/FTP detail pane and to My Library, which do the actual
 * work. The set-up methods style the widgets and build both objects, after which the slots mostly
 * forward to them. The detail pane is filled by displayHttpFtpTaskInfo for the tab in front only,
 * and httpFtpPaneTabFilled records which tabs have their content. Switching to an unfilled tab
 * does not fill it directly but raises a request on the policing thread.
 */
#include "mainwindow/mainwindow.h"
#include "ui_mainwindow.h"

#include "mainwindow/ekstatusbar.h"
#include "core/base/ekutilities.h"
#include "core/engine/ekdvumanager.h"
#include "core/engine/tasks/ektaskstore.h"
#include "core/supervisor/ekpolicingthread.h"
#include "core/supervisor/ektaskrowdoc.h"
#include "web/ekwebframetalker.h"
#include "web/webview.h"
#include "tasks/ekhttpftppane.h"
#include "tasks/ekmylibrary.h"
#include "tasks/ektasktable.h"
#include "tasks/ektaskthreadpanesource.h"
#include "tasks/ektaskfiles.h"
#include "widgets/ekinfodialog.h"
#include "widgets/eksliceprogressbar.h"

#include <QCursor>
#include <QFileDialog>
#include <QHeaderView>
#include <QHostAddress>
#include <QInputDialog>
#include <QMenu>
#include <QProcess>
#include <QProgressBar>

// The HTTP/FTP detail pane and My Library: the window's side of both.

namespace {

// My Library's questions, asked with the window's own dialogs.
class WindowLibraryPrompter : public EkLibraryPrompter
{
public:
    explicit WindowLibraryPrompter(MainWindow *window) : m_window(window) {}

    std::optional<QString> askText(const QString &title, const QString &label) override
    {
        QInputDialog dialog(m_window, Qt::Tool);
        dialog.setWindowTitle(title);
        dialog.setLabelText(label);
        dialog.setTextValue(QString());
        // Cancelling gives no value, while accepting an empty field gives an empty string, so the
        // caller can tell the two apart.
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        return dialog.textValue();
    }
    void showMessage(const QString &text) override { showInfoDialog(m_window, text, 1); }
    // Only a result of 0 from the dialog counts as consent; any other value is a refusal.
    bool confirm(const QString &text) override { return showInfoDialog(m_window, text, 2) == 0; }
    QStringList chooseFiles(const QString &title, const QString &folder, const QString &filter) override
    {
        return QFileDialog::getOpenFileNames(m_window, title, folder, filter);
    }

private:
    MainWindow *m_window;
};

} // namespace

// Prepares the connection table and hands the form's widgets to the pane in one struct, so the
// pane works on them without knowing the form. httpFtpDownloadedBar must already exist when this
// runs.
void MainWindow::setUpHttpFtpPane()
{
    httpFtpDownloadedBar->setColors(QColor(0, 91, 136), QColor(0, 91, 136));
    m_ui->taskinfo_httpftp_downloaded_horizontalLayout->addWidget(httpFtpDownloadedBar);
    // The label's events now pass through the window's own eventFilter first.
    m_ui->taskinfo_httpftp_savepath_label->installEventFilter(this);
    QTableWidget *table = m_ui->taskinfo_httpftp_connections_tableWidget;
    QHeaderView *header = table->horizontalHeader();
    header->setVisible(true);
    header->setStretchLastSection(true);
    header->setMinimumSectionSize(22);
    // These are the starting widths of columns 0 to 4 in pixels. The last visible section
    // stretches over the space left, so its own figure does not bind.
    const int widths[] = {70, 70, 230, 70, 200};
    for (int column = 0; column < int(std::size(widths)); ++column)
        table->setColumnWidth(column, widths[column]);
    table->setAlternatingRowColors(true);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table->setShowGrid(false);
    table->verticalHeader()->setMinimumSectionSize(20);
    table->verticalHeader()->setDefaultSectionSize(20);

    EkHttpFtpPaneWidgets widgets;
    widgets.urlHost = m_ui->taskinfo_httpftp_urlhost_label;
    widgets.urlHostButton = m_ui->taskinfo_httpftp_urlhost_toolButton;
    widgets.fileName = m_ui->taskinfo_httpftp_filename_label;
    widgets.sha1 = m_ui->taskinfo_httpftp_sha1hash_label;
    widgets.savePath = m_ui->taskinfo_httpftp_savepath_label;
    widgets.previewButton = m_ui->taskinfo_httpftp_preview_toolButton;
    widgets.connections = table;
    widgets.downloadedBar = httpFtpDownloadedBar;
    widgets.failureCaption = m_ui->taskinfo_httpftp_failure_name_label;
    widgets.failure = m_ui->taskinfo_httpftp_failure_label;
    // Both failure labels start hidden, so no empty caption stands in the pane before it is
    // filled.
    widgets.failureCaption->hide();
    widgets.failure->hide();
    httpFtpPane = new EkHttpFtpPane(widgets, initDoc.organizationName, initDoc.shortName, this);
    // The manager and its database are checked at each lookup and not once here, because either
    // may become available after the pane is built. An empty optional means that no lookup could
    // be made.
    httpFtpPane->setGeoLookup([this](quint32 address) -> std::optional<QString> {
        if (!manager || !manager->geoDatabaseLoaded)
            return std::nullopt;
        return manager->geoLocation.countryCode(address);
    });
}

void MainWindow::setUpLibraryPage()
{
    QTreeWidget *tree = m_ui->mylibrary_treeWidget;
    tree->header()->setVisible(true);
    tree->setSortingEnabled(true);
    tree->header()->setSortIndicatorShown(true);
    tree->setAnimated(true);
    tree->setWordWrap(false);
    tree->setIconSize(QSize(18, 18));
    // With this policy the tree emits customContextMenuRequested, which the slot below answers;
    // under the default policy that signal would not come.
    tree->setContextMenuPolicy(Qt::CustomContextMenu);
    // The prompter has to exist before the library, which receives only a bare pointer to it.
    m_libraryPrompter = std::make_unique<WindowLibraryPrompter>(this);
    myLibrary = new EkMyLibrary(tree, initDoc.organizationName, initDoc.shortName, m_libraryPrompter.get(), this);
    // m_taskFiles is tested when a file is opened, so it may be created later than the library.
    myLibrary->openLocal = [this](const QString &path) {
        if (m_taskFiles)
            m_taskFiles->openLocal(path);
    };
}

// Fills the visible tab for the given task. The general tab is refilled on every call, whereas the
// comment tab is filled once and then left alone until its flag is cleared, so regular updates do
// not reload the web page. The thread may be null, in which case the pane gets no source and has
// the key and task id to go by.
void MainWindow::displayHttpFtpTaskInfo(const EkTaskThreadPtr &thread, int mode, const QString &key,
                                        const QString &taskId)
{
    m_shownTask = thread;
    QWidget *current = m_ui->taskinfo_httpftp_tabWidget->currentWidget();
    if (current == m_ui->taskinfo_httpftp_general_tab) {
        std::unique_ptr<EkTaskThreadPaneSource> source;
        if (thread)
            source = std::make_unique<EkTaskThreadPaneSource>(thread);
        // Only mode 1 updates in place; any other value rebuilds. The source is destroyed at the
        // end of this block, so the pane must not keep the pointer beyond the call.
        httpFtpPane->fillGeneralTab(source.get(), mode == 1 ? EkHttpFtpPane::Update : EkHttpFtpPane::Rebuild, key,
                                    taskId);
        httpFtpPaneTabFilled[0] = true;
    } else if (current == m_ui->taskinfo_httpftp_comment_tab && !httpFtpPaneTabFilled[1]) {
        const std::optional<EkStoredTask> task = EkTaskStore(initDoc.organizationName, initDoc.shortName).read(taskId);
        // A task that cannot be read gives an empty hash. After trimming, only a text of exactly
        // 40 characters is passed on, so one of 39 is replaced by an empty string.
        const QString hash = task ? task->fileHash.trimmed() : QString();
        WebView *view = httpFtpCommentView();
        // The talker must know the task before the page loads, or the page could be served with
        // the previous task's data.
        httpFtpCommentTalker->setCommentTask(hash.size() == 40 ? hash : QString(), taskId);
        m_statusBar->setBusy(true);
        // The view is shared between tasks: the first use loads the address, and later ones reload
        // the same page with the talker's new task.
        if (httpFtpCommentPageLoaded) {
            view->reload();
        } else {
            view->load(QUrl(commentUrl));
            httpFtpCommentPageLoaded = true;
        }
        httpFtpPaneTabFilled[1] = true;
    }
}

void MainWindow::on_taskinfo_httpftp_tabWidget_currentChanged(int index)
{
    const QWidget *page = m_ui->taskinfo_httpftp_tabWidget->widget(index);
    const bool general = page == m_ui->taskinfo_httpftp_general_tab && !httpFtpPaneTabFilled[0];
    const bool comment = page == m_ui->taskinfo_httpftp_comment_tab && !httpFtpPaneTabFilled[1];
    if (!general && !comment)
        return;
    // Forgetting the shown task makes the next fill a rebuild, and the flag asks for that fill. A
    // tab that is already filled returns above, so flipping between tabs costs nothing.
    m_shownTask.reset();
    if (policingThread)
        policingThread->taskInfoRequested = true;
}

void MainWindow::on_taskinfo_httpftp_urlhost_toolButton_clicked()
{
    // The arguments are derived from the text on the label; if none come out of it, no viewer is
    // started.
    const QStringList arguments = EkHttpFtpPane::locationViewerArguments(m_ui->taskinfo_httpftp_urlhost_label->text());
    if (arguments.isEmpty())
        return;
    // Nothing is reported when the viewer cannot start.
    QProcess::startDetached(EkUtilities::siblingProgramPath(&initDoc, EkUtilities::LocationViewerProgram), arguments,
                            initDoc.applicationDir);
}

void MainWindow::on_taskinfo_httpftp_preview_toolButton_clicked()
{
    const QList<QTableWidgetItem *> selected = m_ui->maindownloads_tableWidget->selectedItems();
    // The selection and the shown record are both needed: the record supplies the path to preview,
    // and the first selected row supplies the progress. A row without a progress bar counts as 0.
    const EkDownloadTaskDoc *shown = shownTaskRecord();
    if (selected.isEmpty() || !shown)
        return;
    EkPolicingCommand command;
    command.code = EkPolicingCommand::Preview;
    command.keys = QStringList{shown->savePath};
    const QProgressBar *progress = m_taskTable->progressBar(selected.first()->row());
    command.progress = progress ? progress->value() : 0;
    postCommand(command);
}

// ---- My Library

void MainWindow::refreshLibraryTree()
{
    myLibrary->build();
}

void MainWindow::on_add_library_pushButton_clicked()
{
    myLibrary->add();
}

void MainWindow::on_actionAdd_File_triggered()
{
    myLibrary->add();
}

void MainWindow::on_actionAdd_Category_triggered()
{
    myLibrary->addCategory();
}

void MainWindow::on_remove_library_pushButton_clicked()
{
    myLibrary->removeCurrent();
}

void MainWindow::on_actionRemove_triggered()
{
    myLibrary->removeCurrent();
}

void MainWindow::on_mylibrary_treeWidget_itemChanged(QTreeWidgetItem *item, int column)
{
    // The tree can emit this signal while it is being set up, before the library object exists.
    if (myLibrary)
        myLibrary->itemChanged(item, column);
}

void MainWindow::on_filter_library_lineEdit_returnPressed()
{
    // Selecting the text lets the next typed word replace the old filter, and does not change what
    // text() returns below.
    m_ui->filter_library_lineEdit->selectAll();
    myLibrary->filter(m_ui->filter_library_lineEdit->text());
}

void MainWindow::on_mylibrary_treeWidget_customContextMenuRequested(const QPoint &)
{
    QMenu menu(m_ui->mylibrary_treeWidget);
    // The two open actions make sense only for a file entry, so they are left out when the current
    // item is something else. The actions belong to the form, and the menu merely shows them.
    if (myLibrary->currentIsEntry()) {
        menu.addAction(m_ui->actionOpen_File);
        menu.addAction(m_ui->actionOpen_Folder);
        menu.addSeparator();
    }
    menu.addAction(m_ui->actionAdd_File);
    menu.addAction(m_ui->actionAdd_Category);
    menu.addSeparator();
    menu.addAction(m_ui->actionRemove);
    menu.exec(QCursor::pos());
}

void MainWindow::on_actionOpen_File_triggered()
{
    myLibrary->openCurrent();
}

void MainWindow::on_actionOpen_Folder_triggered()
{
    myLibrary->openCurrentFolder();
}
