// The start buttons, the silent adds and the properties views of the new-task dialog: the places
// where a page turns into a task record, or a record back into a page.

#include "dialogs/eknewtaskdialog.h"
#include "ui_eknewtaskdialog.h"

#include "core/base/ekmainwindowsettings.h"
#include "core/base/ektextutilities.h"
#include "core/engine/tasks/ekdownloadenginedoc.h"
#include "core/engine/tasks/ekstoredtask.h"
#include "core/engine/tasks/ektaskstore.h"
#include "core/engine/bt/ektorrentpreview.h"
#include "dialogs/ekmagnettask.h"
#include "dialogs/ekopenlinkgui.h"
#include "core/engine/tasks/ektaskrecords.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QUrl>

namespace {

// Writes the chosen folder and the history (the other listed folders that exist).
void storeFolderChoice(QSettings &settings, QComboBox *box, const QString &folder)
{
    // Entry 0 is left out of the history and the loop takes the rest, dropping folders that have
    // gone since. A box with a single entry therefore stores an empty history. Both callers have
    // checked that the folder exists before they come here.
    QStringList history;
    for (int i = 1; i < box->count(); ++i) {
        if (QFileInfo::exists(box->itemText(i)))
            history.append(box->itemText(i));
    }
    EkUtilities::DorvuDocs::EkMainWindowSettings::downloadedToKey.setValue(settings, folder);
    EkUtilities::DorvuDocs::EkMainWindowSettings::downloadedToHistoryKey.setValue(settings, history);
    // Writes the values out now instead of leaving it to the settings object's destructor.
    settings.sync();
}

} // namespace

// ---- BitTorrent page ----

void EkNewTaskDialog::on_bttask_startdownload_pushButton_clicked()
{
    // Turns the page into a record in a fixed order: check the folder, remember it, collect
    // renames and skipped files, then let the record writer draw the id. Each refusal returns with
    // the dialog still open and resultFlag untouched, so the user can correct the page and press
    // the button again.
    const QString folder = ui->bttask_savepath_comboBox->currentText();
    if (folder.isEmpty() || !QFileInfo::exists(folder)) {
        showInfoMessage(this, tr("The path you choose does not exist. Please choose another one."), 1);
        return;
    }
    QSettings settings(settingsOrganization(), settingsApplication());
    storeFolderChoice(settings, ui->bttask_savepath_comboBox, folder);
    saveFolder = folder;

    QTableWidget *table = ui->bttask_files_tableWidget;
    EkNewBtPageTask task;
    // Column 0 holds the original name and column 1 the one to save under; only rows where they
    // differ are passed on. The entry carries the torrent's own index, not the row: with files 0,
    // 1 (a pad file) and 2, renaming the second row to b.txt gives "2:b.txt".
    for (int row = 0; row < table->rowCount(); ++row) {
        const QString original = table->item(row, 0)->text();
        const QString saved = table->item(row, 1)->text();
        if (saved != original)
            task.newSaveFileNames.append(QString::number(table->item(row, 0)->data(kFileIndexRole).toInt())
                                         + QLatin1Char(':') + saved);
    }
    // These are already indexes in the torrent, so they need no mapping from rows.
    for (int index : std::as_const(ignoredFileIndexes))
        task.ignoredFiles.append(QString::number(index));
    const QString name = ui->bttask_torrentname_label->text();
    // The torrent's content lies below the chosen folder under the name the library gives it.
    QString pathName = EkUtilities::torrentContentName(name);
    // Without a fallback the save path would end at the chosen folder itself and not at an entry
    // below it.
    if (pathName.isEmpty())
        pathName = tr("Unknown");
    // The size of the ticked files, not totalSize, which counts the torrent as a whole.
    task.size = selectedSize;
    task.savePathName = QDir::toNativeSeparators(folder + QLatin1Char('/') + pathName);
    task.torrentName = name;
    task.trackerLogin = ui->bttask_trackerlogin_checkBox->isChecked();
    if (task.trackerLogin)
        task.trackerLoginDetails = {ui->bttask_trackerloginusername_lineEdit->text(),
                                    ui->bttask_trackerloginpassword_lineEdit->text()};
    // An empty id is the writer's way of reporting failure, with the reason in error(). The folder
    // choice stored above stays stored in that case.
    const QString id = m_records->addBtPageTask(loadedTorrentPath, task);
    if (id.isEmpty()) {
        showInfoMessage(this, m_records->error(), 1);
        return;
    }
    // The id and the flag are set before hide(), so that they are in place for whoever reads them
    // once the dialog has gone.
    taskId = id;
    resultFlag = 0;
    hide();
}

bool EkNewTaskDialog::addTorrentFileTask(const QString &torrentFilePath, bool completed, int superSeeding)
{
    // The content is expected beside the torrent file, so the torrent's own folder becomes the
    // save folder.
    return addTorrentFileTaskTo(torrentFilePath, EkUtilities::folderOfPath(torrentFilePath), completed, superSeeding);
}

bool EkNewTaskDialog::addTorrentFileTaskTo(const QString &torrentFilePath, const QString &saveFolder, bool completed,
                                           int superSeeding)
{
    // The preview is loaded only for its status: a file that cannot be read as a torrent is
    // refused before an id or record exists for it. The saveFolder parameter hides the member of
    // that name, which this method leaves alone. The outcome is the return value and taskId;
    // resultFlag is not touched.
    if (EkTorrentPreview::load(torrentFilePath).status != EkTorrentPreview::Loaded) {
        showInfoMessage(this, tr("Failed to download Torrent. Please try another one."), 1);
        return false;
    }
    const QString id = m_records->addTorrentFile(torrentFilePath, saveFolder, completed, superSeeding);
    if (id.isEmpty()) {
        showInfoMessage(this, m_records->error(), 1);
        return false;
    }
    taskId = id;
    return true;
}

bool EkNewTaskDialog::addTorrentUrlTaskSilently(const QString &url)
{
    // Blocks in openLink's own event loop until the fetch has ended or been cancelled, so other
    // events of the program are handled meanwhile.
    const EkOpenLinkResult fetched = m_openLinkDialog->openLink(EkOpenLinkGui::WebUrlMode, url);
    if (fetched.failed) {
        if (!fetched.torrentFilePath.isEmpty())
            m_openLinkDialog->discardFetchedFile(fetched.torrentFilePath);
        return false;
    }
    // A fetched torrent lies in a private folder that goes right after: the content goes to the
    // save folder the fetch settled, not beside the torrent.
    const bool added = addTorrentFileTaskTo(fetched.torrentFilePath, fetched.savePath, false, 0);
    // Runs for a refused torrent as well, and must stay after the add, which still reads the file.
    m_openLinkDialog->discardFetchedFile(fetched.torrentFilePath);
    return added;
}

bool EkNewTaskDialog::addMagnetTask(const QString &text, int openLinkMode)
{
    // Checking the text and writing the record both happen in the helper, which works on the
    // dialog's shared link window and record writers. On failure taskId and saveFolder keep their
    // earlier values.
    const std::optional<EkMagnetTask::Added> added = EkMagnetTask::add(*m_openLinkDialog, *m_records, text, openLinkMode);
    if (!added)
        return false;
    taskId = added->taskId;
    saveFolder = added->saveFolder;
    return true;
}

bool EkNewTaskDialog::addMagnetTaskSilently(const QString &text)
{
    // This mode opens no link window, so it does not wait for a request that is using it.
    return addMagnetTask(text, EkOpenLinkGui::SilentMagnetMode);
}

// ---- HTTP/FTP page ----

void EkNewTaskDialog::addHttpFtpTaskSilently(const QString &url, const QString &fileName, int convertType)
{
    // Set to failure first, because the start slot only ever sets 0 on success and simply returns
    // when it refuses. The caller learns the outcome from this flag.
    resultFlag = 1;
    resetHttpFtpPage();
    ui->httpftptask_url_lineEdit->setText(url);
    ui->httpftptask_rename_lineEdit->setText(fileName);
    // The label carries the conversion type to the start slot, which reads it back: 1 becomes "+"
    // and then 1 again, 2 becomes "-" and then 2, and other values become empty text and then 0.
    ui->httpftptask_converttype_label->setText(convertType == 1   ? QStringLiteral("+")
                                               : convertType == 2 ? QStringLiteral("-")
                                                                  : QString());
    // The same path as a press of the button, so the checks and the messages for a refusal are the
    // same too.
    on_httpftptask_startdownload_pushButton_clicked();
}

void EkNewTaskDialog::on_httpftptask_startdownload_pushButton_clicked()
{
    // The checks run from cheap to costly, and the record is written only after the last one. Each
    // refusal leaves the page filled in and resultFlag as it was.
    const QString urlText = ui->httpftptask_url_lineEdit->text().trimmed();
    if (urlText.size() < 8 || !EkUtilities::isHttpFtpAddress(urlText)) {
        showInfoMessage(this, tr("This is an incorrect URL. Please check the validity of input URL."), 1);
        return;
    }
    const QString referrer = ui->httpftptask_referer_lineEdit->text().trimmed();
    const QString folder = ui->httpftptask_saveto_comboBox->currentText();
    if (folder.isEmpty() || !QFileInfo::exists(folder)) {
        showInfoMessage(this, tr("The path you choose does not exist. Please choose another one."), 1);
        return;
    }
    // Remembered before the name and the mirrors are checked, so the folder choice survives a
    // refusal further down.
    saveFolder = folder;
    QSettings settings(settingsOrganization(), settingsApplication());
    storeFolderChoice(settings, ui->httpftptask_saveto_comboBox, folder);

    QUrl url(urlText, QUrl::TolerantMode);
    QString name = ui->httpftptask_rename_lineEdit->text().trimmed();
    if (name.isEmpty()) {
        const QString path = url.path();
        name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    }
    name = EkUtilities::plainFileName(name);

    // The id is spent here, also when a later step refuses: the name's time is the id's time.
    const QString id = m_records->drawTaskId();
    // The low 32 bits of the id are read as seconds since the epoch. An id of 4294967301, which is
    // 2^32 + 5, gives 5, five seconds after the epoch, shown in local time.
    const QDateTime idTime = QDateTime::fromSecsSinceEpoch(qint64(quint32(id.toLongLong())));
    const QString stamp = idTime.toString(QStringLiteral("yyyy-MM-dd_hh-mm-ss"));
    // A file a.zip becomes the stamp, an underscore and a.zip; without a name the stamp stands
    // alone. Truncation comes after this, so that its limit covers the stamp as well.
    name = name.isEmpty() ? stamp : stamp + QLatin1Char('_') + name;
    name = EkUtilities::truncateFileName(name);
    const QString target = QDir(folder).absoluteFilePath(name);
    // exists() follows links and is false for a link whose target is gone, so the link itself is
    // tested too.
    if (QFileInfo::exists(target) || QFileInfo(target).isSymLink()) {
        showInfoMessage(this, tr("A file with the same name already exists. Please choose another save path or file name."), 1);
        return;
    }

    // Credentials travel apart from the address: the stored URL never holds them, whether they
    // were typed into the fields or into the address itself.
    QString user = url.userName(QUrl::FullyDecoded);
    QString password = url.password(QUrl::FullyDecoded);
    // Each field replaces its counterpart on its own: with bob:x in the address and only "al"
    // typed as the user, the task gets al and x. With the box unticked the fields are ignored, but
    // credentials from the address still count.
    if (ui->httpftptask_authentication_checkBox->isChecked()) {
        const QString typedUser = ui->httpftptask_username_lineEdit->text().trimmed();
        const QString typedPassword = ui->httpftptask_password_lineEdit->text().trimmed();
        if (!typedUser.isEmpty())
            user = typedUser;
        if (!typedPassword.isEmpty())
            password = typedPassword;
    }
    // Must come after both have been read, as it wipes them from the parsed address.
    url.setUserInfo(QString());

    QStringList mirrors;
    const QString mirrorText = ui->httpftptask_mirrorurls_plainTextEdit->toPlainText().trimmed();
    if (ui->httpftptask_mirrorurls_checkBox->isChecked() && !mirrorText.isEmpty()) {
        // One address per line; a single bad one refuses the whole task. No record exists yet at
        // this point.
        for (const QString &part : mirrorText.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            // A line of blanks is no address: it refuses the task like any other bad line.
            const QString mirror = part.trimmed();
            if (mirror.size() < 9 || !EkUtilities::isHttpFtpAddress(mirror)) {
                showInfoMessage(this, tr("One or more mirror URLs are not valid."), 1);
                return;
            }
            mirrors.append(mirror);
        }
    }

    EkNewHttpFtpTask task;
    // Taken from the parsed address and not from urlText, which may still contain the credentials.
    task.url = url.toString();
    task.referrer = referrer;
    task.savePathName = QDir::toNativeSeparators(target);
    task.description = ui->httpftptask_desc_plainTextEdit->toPlainText();
    task.mirrorUrls = mirrors;
    task.user = user;
    task.password = password;
    const QString marker = ui->httpftptask_converttype_label->text();
    task.convertType = marker == QLatin1String("+") ? 1 : marker == QLatin1String("-") ? 2 : 0;
    // The id drawn earlier is handed in, so that the record and the time in its file name belong
    // together.
    const QString written = m_records->addHttpFtpTask(task, id);
    if (written.isEmpty()) {
        showInfoMessage(this, m_records->error(), 1);
        return;
    }

    // The proxy belongs to the engine, not to the record, so starting this task changes the
    // engine's setting. Editing a copy of the current value keeps whatever the page has no field
    // for. Without an engine document the proxy fields are dropped.
    if (engineDoc) {
        EkHttpFtpProxy proxy = engineDoc->proxy();
        proxy.proxyType = ui->httpftptask_proxy_httpftp_type_comboBox->currentIndex();
        proxy.proxyHost = ui->httpftptask_proxy_httpftp_host_lineEdit->text();
        proxy.proxyPort = ui->httpftptask_proxy_httpftp_port_spinBox->value();
        proxy.proxyUser = ui->httpftptask_proxy_httpftp_username_lineEdit->text();
        proxy.proxyPassword = ui->httpftptask_proxy_httpftp_password_lineEdit->text();
        engineDoc->setProxy(proxy);
    }
    taskId = written;
    resultFlag = 0;
    hide();
}

void EkNewTaskDialog::showHttpFtpTaskProperties(const QString &id)
{
    m_propertiesView = true;
    EkTaskStore store(settingsOrganization(), settingsApplication());
    const std::optional<EkStoredTask> stored = store.read(id);
    // An id without a stored record shows an empty page instead of failing.
    const EkStoredTask task = stored.value_or(EkStoredTask());
    ui->httpftptask_desc_plainTextEdit->setPlainText(task.description);
    ui->httpftptask_saveto_comboBox->clear();
    ui->httpftptask_saveto_comboBox->addItem(QDir::toNativeSeparators(EkUtilities::folderOfPath(task.savePath)));
    // The engine's present proxy settings, which may differ from those in force when the task was
    // added.
    const EkHttpFtpProxy proxy = EkDownloadEngineDoc::orDefaults(engineDoc).proxy();
    ui->httpftptask_proxy_httpftp_type_comboBox->setCurrentIndex(proxy.proxyType);
    ui->httpftptask_proxy_httpftp_host_lineEdit->setText(proxy.proxyHost);
    ui->httpftptask_proxy_httpftp_port_spinBox->setValue(proxy.proxyPort);
    ui->httpftptask_proxy_httpftp_username_lineEdit->setText(proxy.proxyUser);
    ui->httpftptask_proxy_httpftp_password_lineEdit->setText(proxy.proxyPassword);

    // Older records carry the credentials inside the address; show them in their fields only.
    QUrl url(task.url, QUrl::TolerantMode);
    // User and password are decided separately: the record's own field wins, and the address fills
    // in only what is empty there.
    QString user = task.urlUser.isEmpty() ? url.userName(QUrl::FullyDecoded) : task.urlUser;
    QString password = task.urlPassword.isEmpty() ? url.password(QUrl::FullyDecoded) : task.urlPassword;
    url.setUserInfo(QString());
    ui->httpftptask_url_lineEdit->setText(task.url.isEmpty() ? QString() : url.toString());
    ui->httpftptask_referer_lineEdit->setText(task.referrer);
    ui->httpftptask_rename_lineEdit->setText(QFileInfo(task.savePath).fileName());
    user = user.trimmed();
    password = password.trimmed();
    // Judged after trimming, so blanks alone do not count; either part is enough to tick the box.
    const bool credentials = !user.isEmpty() || !password.isEmpty();
    ui->httpftptask_authentication_checkBox->setChecked(credentials);
    ui->httpftptask_username_lineEdit->setText(credentials ? user : QString());
    ui->httpftptask_password_lineEdit->setText(credentials ? password : QString());
    // Set directly because toggled is not emitted when the box already has the wanted state, which
    // can happen as the dialog is reused.
    ui->httpftptask_authentication_widget->setEnabled(credentials);
    QString mirrors;
    // One address per line, the layout the start slot splits.
    for (const QString &mirror : task.mirrorUrls)
        mirrors += mirror + QLatin1Char('\n');
    ui->httpftptask_mirrorurls_checkBox->setChecked(!task.mirrorUrls.isEmpty());
    ui->httpftptask_mirrorurls_plainTextEdit->setPlainText(mirrors);
    ui->httpftptask_mirrorurls_plainTextEdit->setEnabled(!task.mirrorUrls.isEmpty());
    ui->httpftptask_converttype_label->clear();
    // The button that would write a new record from these fields is hidden, and the cancel button
    // reads OK in its place.
    ui->httpftptask_startdownload_pushButton->setVisible(false);
    ui->httpftptask_cancel_pushButton->setText(tr("OK"));
    ui->httpftptask_tabWidget->setCurrentIndex(0);
    ui->tasks_stackedWidget->setCurrentWidget(ui->httpftptask_stackedPage);
    setWindowIconText(tr("HTTP/FTP Task Properties"));
}
