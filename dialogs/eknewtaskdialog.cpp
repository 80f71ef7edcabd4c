/*
 * Sets up BitTorrent and HTTP/FTP downloads in a modal dialog with a page for each, and shows
 * torrent details as the properties of an existing task. openNewTask chooses by mode: it resets a
 * page, fills it from a torrent or an address and runs the dialog, while a magnet link is passed
 * on without a page. A page has to be reset before it is filled, because loading overwrites only
 * what the torrent provides. File sizes, ignored indexes and the two totals are shared by the
 * loader and the file table's slots. Hiding the dialog ends its modal run but keeps the object for
 * the next task.
 */
#include "dialogs/eknewtaskdialog.h"
#include "ui_eknewtaskdialog.h"

#include "core/base/ekmainwindowsettings.h"
#include "core/base/ektextutilities.h"
#include "core/base/ekutilities.h"
#include "core/engine/bt/ektorrentpreview.h"
#include "core/engine/tasks/ekdownloadenginedoc.h"
#include "core/engine/tasks/ekenginesettings.h"
#include "dialogs/ekopenlinkgui.h"
#include "core/engine/tasks/ektaskrecords.h"
#include "dialogs/ekurlprobe.h"
#include "platform/eksecretstore.h"
#include "widgets/ekdesktoputilities.h"
#include "widgets/ekinfodialog.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QSettings>
#include <QStorageInfo>
#include <QUrl>

namespace {

using WindowKeys = EkUtilities::DorvuDocs::EkMainWindowSettings;

// Links in a torrent are text from outside: only web addresses become links, and only those are
// ever handed to the desktop.
bool isWebLink(const QString &link)
{
    // Parsed in the same tolerant mode as when the link is opened, so the address checked is the
    // address opened.
    const QUrl url(link, QUrl::TolerantMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

// Both parts are escaped, so quotes or tags in a torrent's text cannot end the attribute or add
// markup. The two-argument arg() replaces both places in one pass, so a "%2" inside the address
// stays as it is.
QString anchor(const QString &address, const QString &text)
{
    return QStringLiteral("<a href=\"%1\">%2</a>").arg(address.toHtmlEscaped(), text.toHtmlEscaped());
}

// Needs an existing folder, since QStorageInfo is not valid for a missing one and the answer is
// then 0. The lower limit catches the -1 that bytesFree() returns on failure.
qint64 freeBytes(const QString &folder)
{
    const QStorageInfo storage(folder);
    return storage.isValid() ? qMax<qint64>(storage.bytesFree(), 0) : 0;
}

QString sizeText(qint64 bytes)
{
    return EkUtilities::formatSize(float(bytes), 'f', 2);
}

} // namespace

EkNewTaskDialog::EkNewTaskDialog(QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::EkNewTaskDialog>())
{
    // A child of this dialog, used until setTaskRecords puts another one in its place.
    m_openLinkDialog = new EkOpenLinkGui(this);
    ui->setupUi(this);
    ui->bttask_savepath_comboBox->setCurrentIndex(-1);
    applyFormLooks();

    QHeaderView *header = ui->bttask_files_tableWidget->horizontalHeader();
    header->setVisible(true);
    header->setStretchLastSection(true);
    ui->bttask_files_tableWidget->setColumnWidth(0, 170);
    ui->bttask_files_tableWidget->setColumnWidth(1, 170);
    ui->bttask_files_tableWidget->setColumnWidth(2, 70);
    setWindowFlags(Qt::Dialog | Qt::WindowMaximizeButtonHint);

    // A saved-file name keeps only plain names between its slashes, so no rename places a file
    // outside the folder; the engine takes its last name.
    connect(ui->bttask_files_tableWidget, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) {
        // Column 0 holds the path from the torrent, column 1 the name to save under; only the
        // latter can be edited.
        if (item->column() != 1)
            return;
        QTableWidgetItem *original = ui->bttask_files_tableWidget->item(item->row(), 0);
        // An unchanged name needs no treatment. This also ends the nested call after the fallback
        // to the original name below.
        if (!original || item->text() == original->text())
            return;
        QString name = EkUtilities::plainFilePath(item->text().trimmed());
        if (name.isEmpty())
            name = original->text();
        // setText emits itemChanged and so runs this handler again. It is called only for a real
        // change, as the handler would otherwise call itself without end.
        if (name != item->text())
            item->setText(name);
    });

    m_probe = new EkUrlProbe(this);
    connect(m_probe, &EkUrlProbe::nameFound, this, &EkNewTaskDialog::probeNameFound);
    // A name the probe found belongs to the address it was found for: once the address changes, a
    // probe still on its way and the name it left go, so no file is saved under another's name. A
    // name the user typed stays.
    connect(ui->httpftptask_url_lineEdit, &QLineEdit::textChanged, this, [this] {
        m_probe->cancel();
        if (!m_probedName.isEmpty() && ui->httpftptask_rename_lineEdit->text() == m_probedName)
            ui->httpftptask_rename_lineEdit->clear();
        m_probedName.clear();
    });
}

EkNewTaskDialog::~EkNewTaskDialog() = default;

void EkNewTaskDialog::applyFormLooks()
{
    // Starts from the dialog's own palette, so the value labels differ from the others in text
    // colour alone.
    QPalette valuePalette = palette();
    valuePalette.setColor(QPalette::Active, QPalette::WindowText, QColor(0, 85, 0));
    valuePalette.setColor(QPalette::Inactive, QPalette::WindowText, QColor(0, 85, 0));
    valuePalette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(106, 104, 100));
    for (QLabel *label : {ui->bttask_torrentname_label, ui->bttask_publisher_label, ui->bttask_publisherurl_label,
                          ui->bttask_torrentcreationtool_label, ui->bttask_createdon_label,
                          ui->bttask_downloadspacesizes_label, ui->bttask_numberofpieces_label,
                          ui->bttask_piecelength_label, ui->bttask_infohash_label})
        label->setPalette(valuePalette);
    // Everything a torrent says is shown as text; the two publisher labels carry links we build.
    for (QLabel *label : {ui->bttask_torrentname_label, ui->bttask_torrentcreationtool_label, ui->bttask_createdon_label,
                          ui->bttask_numberofpieces_label, ui->bttask_piecelength_label, ui->bttask_infohash_label})
        label->setTextFormat(Qt::PlainText);
    for (QLabel *label : {ui->bttask_publisher_label, ui->bttask_publisherurl_label}) {
        label->setTextFormat(Qt::RichText);
        // With this off, a click arrives in the linkActivated slots, which check the address
        // before the desktop gets it.
        label->setOpenExternalLinks(false);
        label->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    }
}

void EkNewTaskDialog::setMainObjects(const EkUtilities::DorvuDocs::EkInitDoc *doc, EkDownloadEngineDoc *engine,
                                     QWidget *window)
{
    initDoc = doc;
    engineDoc = engine;
    mainWindow = window;
    m_openLinkDialog->setInitDoc(doc);
    // initDoc has to be set by now, since the three values for the records are read from it.
    // Records handed in earlier through setTaskRecords are kept.
    if (!m_records) {
        m_ownRecords = std::make_unique<EkTaskRecords>(settingsOrganization(), settingsApplication(), dataDir());
        m_records = m_ownRecords.get();
    }
}

void EkNewTaskDialog::setTaskRecords(EkTaskRecords *records, EkOpenLinkGui *openLinkDialog)
{
    // The new records stay with the caller. The pointer is moved first, so it does not point to
    // the dialog's own records when these are destroyed.
    m_records = records;
    m_ownRecords.reset();
    // Null keeps the present open-link dialog, and the comparison keeps a repeated call from
    // deleting the one it passes. A dialog that is replaced is deleted, even if it came from an
    // earlier call, so callers must not hold on to it.
    if (openLinkDialog && openLinkDialog != m_openLinkDialog) {
        delete m_openLinkDialog;
        m_openLinkDialog = openLinkDialog;
    }
}

QString EkNewTaskDialog::settingsOrganization() const
{
    return initDoc ? initDoc->organizationName : QStringLiteral("Dorvu");
}

QString EkNewTaskDialog::settingsApplication() const
{
    return initDoc ? initDoc->shortName : QStringLiteral("dorvu");
}

QString EkNewTaskDialog::dataDir() const
{
    return initDoc ? initDoc->dataDir : QString();
}

int EkNewTaskDialog::showInfoMessage(QWidget *parent, const QString &text, int buttonMode)
{
    return showInfoDialog(parent, text, buttonMode);
}

// ---- frame ----

void EkNewTaskDialog::openNewTask(int newMode, const QString &text)
{
    mode = newMode;
    // 1 stands for no task created. Set up front, it also covers the early returns for a torrent
    // that does not load.
    resultFlag = 1;
    switch (newMode) {
    case TorrentFileMode:
        resetBtPage();
        // loadTorrentFile has already told the user why it failed, so the dialog is not opened.
        if (!loadTorrentFile(QDir::toNativeSeparators(text)))
            return;
        // With the main window inactive or absent, the dialog is kept on top so that it does not
        // open behind the window in front.
        setStaysOnTop(!(mainWindow && mainWindow->isActiveWindow()));
        break;
    case TorrentUrlMode:
        resetBtPage();
        if (!openTorrentUrl(text))
            return;
        setStaysOnTop(!(mainWindow && mainWindow->isActiveWindow()));
        runModal();
        // runModal returns only once the dialog is hidden, so the fetched file stays available for
        // as long as the user works with the page.
        discardFetchedTorrent();
        return;
    case MagnetMode:
        // No page is shown for a magnet link: the open-link dialog does the asking, and only its
        // success turns the flag to 0.
        resultFlag = addMagnetTask(text, EkOpenLinkGui::MagnetMode) ? 0 : 1;
        return;
    case HttpFtpMode:
        openHttpFtpTask(text, QString(), 0);
        return;
    default:
        return;
    }
    runModal();
}

void EkNewTaskDialog::openHttpFtpTask(const QString &url, const QString &fileName, int convertType)
{
    mode = HttpFtpMode;
    resultFlag = 1;
    resetHttpFtpPage();
    // The address goes in before a probe is started, because its textChanged handler cancels
    // whatever probe is under way.
    ui->httpftptask_url_lineEdit->setText(url);
    ui->httpftptask_rename_lineEdit->setText(fileName);
    ui->httpftptask_converttype_label->setText(convertType == 1   ? QStringLiteral("+")
                                               : convertType == 2 ? QStringLiteral("-")
                                                                  : QString());
    // A name passed in takes precedence; only an empty or blank one is looked up here.
    if (fileName.trimmed().isEmpty() && EkUrlProbe::isProbeable(url))
        probeUrl(url);
    setStaysOnTop(true);
    runModal();
}

void EkNewTaskDialog::setStaysOnTop(bool onTop)
{
    const Qt::WindowFlags flags = windowFlags();
    // setWindowFlags hides a window that is showing, which would end a modal run. It is therefore
    // called before runModal, and only when the flag has to change; the exclusive or then flips
    // that single bit.
    if (onTop != flags.testFlag(Qt::WindowStaysOnTopHint))
        setWindowFlags(flags ^ Qt::WindowStaysOnTopHint);
}

void EkNewTaskDialog::runModal()
{
    exec();
}

// An unknown type returns 0, the value of QDialog::Rejected, without opening anything.
int EkNewTaskDialog::showTaskProperties(int type, const QString &id)
{
    if (type == HttpFtpProperties)
        showHttpFtpTaskProperties(id);
    else if (type == BtProperties)
        showBtTaskProperties(id);
    else
        return 0;
    return exec();
}

// hide() ends the loop started by exec(), and the dialog can be opened again afterwards.
void EkNewTaskDialog::cancelPage()
{
    resultFlag = 1;
    hide();
}

// The window's close button works like Cancel. The event is ignored because the hiding is already
// done and nothing further should happen to the dialog.
void EkNewTaskDialog::closeEvent(QCloseEvent *event)
{
    resultFlag = 1;
    hide();
    event->ignore();
}

void EkNewTaskDialog::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        // The proxy type is remembered and put back, so a change of language does not alter the
        // selection; -1, no selection, becomes the first entry.
        const int proxyType = ui->httpftptask_proxy_httpftp_type_comboBox->currentIndex();
        ui->retranslateUi(this);
        ui->httpftptask_proxy_httpftp_type_comboBox->setCurrentIndex(qMax(proxyType, 0));
    }
}

void EkNewTaskDialog::on_bttask_cancel_pushButton_clicked()
{
    cancelPage();
}

void EkNewTaskDialog::on_httpftptask_cancel_pushButton_clicked()
{
    cancelPage();
}

void EkNewTaskDialog::on_bttask_trackerlogin_checkBox_stateChanged(int state)
{
    // Unchecking wipes the login, so no name or password stays behind in disabled fields.
    if (state != Qt::Checked) {
        ui->bttask_trackerloginusername_lineEdit->clear();
        ui->bttask_trackerloginpassword_lineEdit->clear();
    }
    ui->bttask_trackerlogin_widget->setEnabled(state == Qt::Checked);
}

// Unlike the tracker login, what was typed here is kept and is back in use when the box is checked
// again.
void EkNewTaskDialog::on_httpftptask_authentication_checkBox_toggled(bool checked)
{
    ui->httpftptask_authentication_widget->setEnabled(checked);
}

void EkNewTaskDialog::on_httpftptask_mirrorurls_checkBox_toggled(bool checked)
{
    ui->httpftptask_mirrorurls_plainTextEdit->setEnabled(checked);
}

// Puts the chosen folder first in the box (once) and makes it current.
static void chooseFolder(QComboBox *box, const QString &folder)
{
    // Compared exactly and with case, as two folders may differ in case alone on some systems.
    if (box->findText(folder, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
        box->insertItem(0, folder);
    // Searched for again, since a folder that was already listed can be at any position, not just
    // the first.
    box->setCurrentIndex(box->findText(folder, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

// The folder choosers open over the dialog: hiding it, even for a moment, would end its modal run
// and lose the task being set up.
void EkNewTaskDialog::on_bttask_savepath_pushButton_clicked()
{
    const QString chosen = QFileDialog::getExistingDirectory(this, tr("Choose save path"),
                                                             ui->bttask_savepath_comboBox->currentText(),
                                                             QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    if (!chosen.isEmpty()) {
        // Set before updateSizesLabel, which measures the free space of saveFolder. A cancelled
        // chooser returns an empty path and changes nothing.
        saveFolder = QDir::toNativeSeparators(chosen);
        chooseFolder(ui->bttask_savepath_comboBox, saveFolder);
        updateSizesLabel();
    }
    ui->bttask_files_tableWidget->viewport()->update();
}

void EkNewTaskDialog::on_httpftptask_saveto_toolButton_clicked()
{
    const QString chosen = QFileDialog::getExistingDirectory(this, tr("Choose save path"),
                                                             ui->httpftptask_saveto_comboBox->currentText(),
                                                             QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    if (!chosen.isEmpty()) {
        saveFolder = QDir::toNativeSeparators(chosen);
        chooseFolder(ui->httpftptask_saveto_comboBox, saveFolder);
    }
}

void EkNewTaskDialog::on_bttask_publisher_label_linkActivated(const QString &link)
{
    if (isWebLink(link))
        QDesktopServices::openUrl(QUrl(link, QUrl::TolerantMode));
}

void EkNewTaskDialog::on_bttask_publisherurl_label_linkActivated(const QString &link)
{
    on_bttask_publisher_label_linkActivated(link);
}

// The save-folder box of either page: the stored folder first (created when missing), then the
// history without it.
void EkNewTaskDialog::fillSaveFolderBox(QComboBox *box)
{
    const QSettings settings(settingsOrganization(), settingsApplication());
    box->clear();
    // The member is set along with the box: it is the folder that updateSizesLabel creates and
    // measures.
    saveFolder = WindowKeys::downloadFolder(settings);
    box->addItem(saveFolder);
    if (!QFileInfo::exists(saveFolder))
        QDir().mkpath(saveFolder);
    QStringList history = WindowKeys::downloadedToHistoryKey.value(settings);
    // Without this the stored folder would be listed twice when the history contains it too.
    history.removeOne(saveFolder);
    box->addItems(history);
    box->setCurrentIndex(box->findText(saveFolder, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

// ---- BitTorrent page ----

void EkNewTaskDialog::discardFetchedTorrent()
{
    // Clearing the path afterwards makes a second call do nothing, so the reset and the end of a
    // run can both call it.
    if (!m_fetchedTorrent.isEmpty())
        m_openLinkDialog->discardFetchedFile(m_fetchedTorrent);
    m_fetchedTorrent.clear();
}

void EkNewTaskDialog::resetBtPage()
{
    // Comes first, so a torrent fetched for an earlier task is gone before the page takes a new
    // one.
    discardFetchedTorrent();
    m_propertiesView = false;
    ignoredFileIndexes.clear();
    fileSizes.clear();
    selectedSize = 0;
    totalSize = 0;
    fillSaveFolderBox(ui->bttask_savepath_comboBox);
    // These texts remain where a torrent leaves the entry empty, because loadTorrentFile writes
    // only the values it finds.
    for (QLabel *label : {ui->bttask_torrentname_label, ui->bttask_torrentcreationtool_label, ui->bttask_createdon_label,
                          ui->bttask_publisher_label, ui->bttask_publisherurl_label})
        label->setText(tr("Unknown"));
    ui->bttask_files_tableWidget->setRowCount(0);
    {
        // Keeps the select-all slot from running, which would compute sizes for a page that is
        // just being emptied.
        const QSignalBlocker block(ui->bttask_selectall_checkBox);
        ui->bttask_selectall_checkBox->setChecked(true);
    }
    // loadTorrentFile enables it again once there are files to select.
    ui->bttask_selectall_checkBox->setEnabled(false);
    ui->bttask_downloadspacesizes_label->clear();
    ui->bttask_numberofpieces_label->clear();
    ui->bttask_piecelength_label->clear();
    ui->bttask_infohash_label->clear();
    ui->bttask_magneturi_plainTextEdit->clear();
    ui->bttask_comment_plainTextEdit->clear();
    ui->bttask_trackerlogin_checkBox->setChecked(false);
    // Cleared directly too, as the check box emits nothing when it was already unchecked.
    ui->bttask_trackerloginusername_lineEdit->clear();
    ui->bttask_trackerloginpassword_lineEdit->clear();
    ui->bttask_trackerlogin_widget->setEnabled(false);
    ui->bttask_trackers_plainTextEdit->clear();
    ui->bttask_dhtnodes_plainTextEdit->clear();
    ui->bttask_webseeds_plainTextEdit->clear();
    // Brings back the button and the Cancel text that showBtTaskProperties changes.
    ui->bttask_startdownload_pushButton->setVisible(true);
    ui->bttask_startdownload_pushButton->setDefault(true);
    ui->bttask_cancel_pushButton->setText(tr("Cancel"));
    ui->bttask_tabWidget->setCurrentIndex(0);
    ui->tasks_stackedWidget->setCurrentWidget(ui->bttask_stackedPage);
    setWindowIconText(tr("New BT Task"));
}

void EkNewTaskDialog::updateSizesLabel()
{
    // The free space of a missing folder cannot be read and would show as 0, so the folder is
    // created first.
    if (!QFileInfo::exists(saveFolder))
        QDir().mkpath(saveFolder);
    ui->bttask_downloadspacesizes_label->setText(tr("%1/%2 File Size - %3 Free Disk Space")
                                                     .arg(sizeText(selectedSize), sizeText(totalSize),
                                                          sizeText(freeBytes(saveFolder))));
}

bool EkNewTaskDialog::loadTorrentFile(const QString &path)
{
    // Emptied before the file is read, so a failed load leaves no selection from the torrent
    // before it.
    ignoredFileIndexes.clear();
    fileSizes.clear();
    selectedSize = 0;
    totalSize = 0;
    const EkTorrentPreview torrent = EkTorrentPreview::load(path);
    switch (torrent.status) {
    case EkTorrentPreview::TooLarge:
        showInfoMessage(this, tr("File too large. Please check if it is a valid Torrent."), 1);
        return false;
    case EkTorrentPreview::Empty:
        showInfoMessage(this, tr("File is empty. Please check if it is a valid Torrent."), 1);
        return false;
    case EkTorrentPreview::NotBencoded:
        showInfoMessage(this, tr("This is not a valid Torrent file. Please choose another one."), 1);
        return false;
    case EkTorrentPreview::LoadFailed:
        showInfoMessage(this, tr("Error loading Torrent: %1").arg(torrent.error), 1);
        return false;
    case EkTorrentPreview::Loaded:
        break;
    }

    // The publisher's name and address both link to publisherUrl, but only if it is a web address.
    // Otherwise they are escaped and shown as text, since these two labels interpret rich text.
    const bool urlIsLink = isWebLink(torrent.publisherUrl);
    if (!torrent.publisherUrl.isEmpty())
        ui->bttask_publisherurl_label->setText(urlIsLink ? anchor(torrent.publisherUrl, torrent.publisherUrl)
                                                         : torrent.publisherUrl.toHtmlEscaped());
    if (!torrent.publisher.isEmpty())
        ui->bttask_publisher_label->setText(urlIsLink ? anchor(torrent.publisherUrl, torrent.publisher)
                                                      : torrent.publisher.toHtmlEscaped());
    // The name and the creation tool go in unescaped, because their labels are set to plain text
    // and would show the escapes.
    if (!torrent.name.isEmpty())
        ui->bttask_torrentname_label->setText(torrent.name);
    if (!torrent.creator.isEmpty())
        ui->bttask_torrentcreationtool_label->setText(torrent.creator);
    const QString created = EkTorrentPreview::creationTimeText(torrent.creationDate);
    ui->bttask_createdon_label->setText(created.isEmpty() ? tr("N/A") : created);

    QTableWidget *table = ui->bttask_files_tableWidget;
    // Filling the table would otherwise emit itemChanged for rows whose other cells do not exist
    // yet. The block lasts until the function returns.
    const QSignalBlocker block(table);
    table->setRowCount(0);
    if (!torrent.files.isEmpty())
        ui->bttask_selectall_checkBox->setEnabled(true);
    totalSize = torrent.totalSize;
    selectedSize = totalSize;
    // A torrent with a single file gets no editable name.
    const bool renamable = torrent.files.size() > 1;
    for (const EkTorrentPreview::File &file : torrent.files) {
        // fileSizes runs parallel to the table rows, so the rows must stay in this order: the
        // click slot looks sizes up by row number.
        fileSizes.append(file.size);
        const int row = table->rowCount();
        table->insertRow(row);
        auto *name = new QTableWidgetItem(QIcon(EkUtilities::fileTypeIcon(QFileInfo(file.path).suffix(), 0)), file.path);
        name->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        name->setCheckState(Qt::Checked);
        // The torrent's own file index travels with the item, since ignoredFileIndexes collects
        // these and not row numbers.
        name->setData(kFileIndexRole, file.index);
        table->setItem(row, 0, name);
        auto *saved = new QTableWidgetItem(file.path);
        saved->setFlags(renamable ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable
                                  : Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        table->setItem(row, 1, saved);
        auto *size = new QTableWidgetItem(sizeText(file.size));
        size->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        size->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        table->setItem(row, 2, size);
    }
    // Comes after both totals are set, as the label is built from them.
    updateSizesLabel();
    ui->bttask_numberofpieces_label->setText(QString::number(torrent.pieceCount));
    ui->bttask_piecelength_label->setText(QString::number(torrent.pieceLength));
    ui->bttask_infohash_label->setText(torrent.infoHash);
    ui->bttask_magneturi_plainTextEdit->setPlainText(torrent.magnetUri);
    ui->bttask_comment_plainTextEdit->setPlainText(torrent.comment);
    const auto lines = [](const QStringList &items) {
        QString text;
        for (const QString &item : items)
            text += item + QLatin1Char('\n');
        return text;
    };
    ui->bttask_trackers_plainTextEdit->setPlainText(lines(torrent.trackers));
    ui->bttask_dhtnodes_plainTextEdit->setPlainText(lines(torrent.dhtNodes));
    ui->bttask_webseeds_plainTextEdit->setPlainText(lines(torrent.webSeeds));
    // Reached only after a successful load, so this path belongs to the torrent shown on the page.
    loadedTorrentPath = path;
    return true;
}

void EkNewTaskDialog::on_bttask_files_tableWidget_itemClicked(QTableWidgetItem *item)
{
    QTableWidget *table = ui->bttask_files_tableWidget;
    // Only column 0 has check boxes; a click elsewhere leaves the selection as it is.
    if (!item || item->tableWidget() != table || item->column() != 0)
        return;
    // Index list and size are rebuilt from all rows, so they do not depend on their earlier
    // values. With files of 10, 20 and 30 MB and the second unchecked, selectedSize becomes 40 MB
    // and the list holds that file's index.
    ignoredFileIndexes.clear();
    selectedSize = 0;
    for (int row = 0; row < table->rowCount(); ++row) {
        if (table->item(row, 0)->checkState() == Qt::Checked)
            selectedSize += fileSizes.value(row);
        else
            ignoredFileIndexes.append(table->item(row, 0)->data(kFileIndexRole).toInt());
    }
    updateSizesLabel();
}

void EkNewTaskDialog::on_bttask_selectall_checkBox_stateChanged(int state)
{
    QTableWidget *table = ui->bttask_files_tableWidget;
    ignoredFileIndexes.clear();
    // The check boxes are changed by code here, and the table's signals are held back for the
    // whole loop; the sizes are updated once at the end.
    const QSignalBlocker block(table);
    for (int row = 0; row < table->rowCount(); ++row) {
        table->item(row, 0)->setCheckState(state == Qt::Checked ? Qt::Checked : Qt::Unchecked);
        if (state != Qt::Checked)
            ignoredFileIndexes.append(table->item(row, 0)->data(kFileIndexRole).toInt());
    }
    // No adding up is needed: either all files are selected or none is.
    selectedSize = state == Qt::Checked ? totalSize : 0;
    updateSizesLabel();
}

bool EkNewTaskDialog::openTorrentUrl(const QString &url)
{
    const EkOpenLinkResult fetched = m_openLinkDialog->openLink(EkOpenLinkGui::UrlMode, url);
    if (fetched.failed)
        return false;
    // Noted before loading, so that a torrent that does not load can be discarded as well.
    m_fetchedTorrent = fetched.torrentFilePath;
    if (!loadTorrentFile(fetched.torrentFilePath)) {
        discardFetchedTorrent();
        return false;
    }
    return true;
}

void EkNewTaskDialog::showBtTaskProperties(const QString &id)
{
    resetBtPage();
    // The result is not used: a task whose copy does not load still gets the page, with the values
    // set by the reset.
    loadTorrentFile(m_records ? m_records->torrentCopyPath(id) : QString());
    // These settings have to follow resetBtPage, which prepares the page for a new task and would
    // undo them.
    m_propertiesView = true;
    ui->bttask_startdownload_pushButton->setVisible(false);
    ui->bttask_cancel_pushButton->setText(tr("Close"));
    ui->bttask_tabWidget->setCurrentIndex(0);
    setWindowIconText(tr("BT Task Properties"));
}

// ---- HTTP/FTP page ----

void EkNewTaskDialog::resetHttpFtpPage()
{
    m_propertiesView = false;
    fillSaveFolderBox(ui->httpftptask_saveto_comboBox);
    const QSettings settings(settingsOrganization(), settingsApplication());
    const EkProxyKeys &proxy = EkEngineSettings::httpFtpProxyKeys;
    // Without stored settings the first proxy type and port 3128 are used.
    ui->httpftptask_proxy_httpftp_type_comboBox->setCurrentIndex(proxy.type.value(settings, 0));
    // Host, user name and password are overwritten only by a stored value; otherwise the field
    // keeps its text.
    if (proxy.host.isStored(settings))
        ui->httpftptask_proxy_httpftp_host_lineEdit->setText(proxy.host.value(settings));
    ui->httpftptask_proxy_httpftp_port_spinBox->setValue(proxy.port.value(settings, 3128));
    if (proxy.username.isStored(settings))
        ui->httpftptask_proxy_httpftp_username_lineEdit->setText(proxy.username.value(settings));
    if (proxy.password.isStored(settings))
        ui->httpftptask_proxy_httpftp_password_lineEdit->setText(EkSecretStore::reveal(proxy.password.value(settings)));
    // Clearing a filled address emits textChanged, whose handler cancels a probe left over from
    // the task before.
    ui->httpftptask_url_lineEdit->clear();
    ui->httpftptask_referer_lineEdit->clear();
    ui->httpftptask_rename_lineEdit->clear();
    // Cleared here as well, since an address that was already empty emits no textChanged.
    m_probedName.clear();
    ui->httpftptask_desc_plainTextEdit->clear();
    ui->httpftptask_converttype_label->clear();
    ui->httpftptask_authentication_checkBox->setChecked(false);
    ui->httpftptask_username_lineEdit->clear();
    ui->httpftptask_password_lineEdit->clear();
    ui->httpftptask_authentication_widget->setEnabled(false);
    ui->httpftptask_mirrorurls_checkBox->setChecked(false);
    ui->httpftptask_mirrorurls_plainTextEdit->clear();
    ui->httpftptask_mirrorurls_plainTextEdit->setEnabled(false);
    ui->httpftptask_startdownload_pushButton->setVisible(true);
    // Return starts the download from any field, as the dialog's purpose is to start one.
    ui->httpftptask_startdownload_pushButton->setDefault(true);
    ui->httpftptask_cancel_pushButton->setText(tr("Cancel"));
    ui->httpftptask_tabWidget->setCurrentIndex(0);
    ui->tasks_stackedWidget->setCurrentWidget(ui->httpftptask_stackedPage);
    setWindowIconText(tr("New HTTP/FTP Task"));
}

void EkNewTaskDialog::on_httpftptask_url_lineEdit_editingFinished()
{
    const QString text = ui->httpftptask_url_lineEdit->text();
    // editingFinished comes on Return or when the field loses focus, so the address is probed once
    // typed and not at each key. In a properties view nothing is looked up.
    if (!m_propertiesView && EkUrlProbe::isProbeable(text))
        probeUrl(text);
}

void EkNewTaskDialog::probeUrl(const QString &address)
{
    // Servers may answer differently depending on referer and user agent, so the probe gets both.
    m_probe->probe(address, ui->httpftptask_referer_lineEdit->text(),
                   EkDownloadEngineDoc::orDefaults(engineDoc).userAgent());
}

void EkNewTaskDialog::probeNameFound(const QString &name)
{
    // Without a found name the local time to the second serves instead, written with hyphens
    // because Windows allows no colon in file names. It is remembered like a found name, so it too
    // disappears when the address changes.
    m_probedName = name.isEmpty() ? QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd_hh-mm-ss")) : name;
    ui->httpftptask_rename_lineEdit->setText(m_probedName);
}
