/*
 * Turns the address of a torrent file, a magnet link or an info hash into a checked result for the
 * caller. A request that uses the window blocks its caller in a nested event loop; the button
 * slots and downloader callbacks fill the result through m_current, and finishRun ends the wait.
 * Only one such request holds the window at a time and later ones queue, while the silent magnet
 * mode runs straight through without it. A fetched torrent lands in a private folder of its own,
 * and after success the caller has to hand it back to discardFetchedFile.
 */
#include "dialogs/ekopenlinkgui.h"
#include "ui_ekopenlinkgui.h"

#include "core/base/ekinitdoc.h"
#include "core/base/ekmainwindowsettings.h"
#include "core/base/ektextutilities.h"
#include "core/base/ekutilities.h"
#include "core/engine/bt/ekmagnetlink.h"
#include "widgets/ekinfodialog.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QStyle>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QUrl>

namespace {

// The status text that refuses the text, or empty when it passes as it stands.
QString magnetStatus(const QString &text)
{
    // Too short for a magnet link or an info hash, so neither test below is tried.
    if (text.size() < 20)
        return EkOpenLinkGui::tr("Invalid Magnet Link or Info Hash");
    if (text.startsWith(QLatin1String("magnet:"))) {
        // Only a torrent's info hash can start a download: "urn:sha1" and other kinds name a file.
        // What follows "urn:btih:" must decode to a hash; the engine takes a stored link as checked.
        if (!EkMagnetLink::firstXtNamesTorrent(text))
            return EkOpenLinkGui::tr("Invalid Magnet Link");
        const EkMagnetLink link = EkMagnetLink::parse(text);
        // A link can parse as valid and still be refused here: it must carry a version 1 hash.
        if (!link.isValid() || link.infoHashV1.isEmpty())
            return EkOpenLinkGui::tr("Invalid Magnet Link");
        return QString();
    }
    if (!EkMagnetLink::isInfoHash(text))
        return EkOpenLinkGui::tr("Invalid Info Hash");
    return QString();
}

} // namespace

// One openLink call: where its outcome goes and the loop that waits for it.
struct EkOpenLinkRun
{
    // Lives on the stack of openLink, which copies it out after the loop has ended.
    EkOpenLinkResult result;
    QEventLoop loop;
    // Needed because quit() has no effect on a loop that is not running yet: a run that finishes
    // early must be noticed before exec() is entered.
    bool ended = false;
};

EkOpenLinkGui::EkOpenLinkGui(QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::EkOpenLinkGui>()), m_downloader(nullptr, 0)
{
    ui->setupUi(this);
    connect(&m_downloader, &EkQuickUrlDownloader::fileDownloadedToDisk, this, &EkOpenLinkGui::fileDownloadedToDiskCallback);
    connect(&m_downloader, &EkQuickUrlDownloader::fileDownloadedProgress, this,
            &EkOpenLinkGui::fileDownloadedProgressCallback);
    connect(&m_downloader, &EkQuickUrlDownloader::errorMessageSignal, this, &EkOpenLinkGui::errorMessageSignalCallback);
    // Has the downloader enforce an upper size, since the address can lead to any file.
    m_downloader.setMaxBytes(kMaxTorrentBytes);

    if (QStyle *style = QStyleFactory::create(QStringLiteral("Fusion"))) {
        // setStyle does not take ownership, so the dialog is made the parent and deletes the style
        // with itself.
        style->setParent(this);
        setStyle(style);
    }
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
    setWindowFlagsForRun();
    setWindowModality(Qt::ApplicationModal);
    // A replaceable function. The default puts the message over the parent, because this dialog is
    // already hidden when errorMessageSignalCallback calls it.
    showMessage = [this](const QString &text) { showInfoDialog(parentWidget(), text, 0); };
}

EkOpenLinkGui::~EkOpenLinkGui() = default;

void EkOpenLinkGui::setInitDoc(const EkUtilities::DorvuDocs::EkInitDoc *doc)
{
    // Only the pointer is kept, so the document must outlive its use here. With null, the default
    // download folder and the temporary folder are used.
    m_initDoc = doc;
}

void EkOpenLinkGui::setWindowFlagsForRun()
{
    // Changing the flags of a visible window hides it, so openLink calls this before show().
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowCloseButtonHint | Qt::WindowTitleHint
                   | Qt::CustomizeWindowHint);
}

QString EkOpenLinkGui::configuredSaveFolder() const
{
    // Read afresh for each request, so a folder changed in the settings applies from the next one
    // on.
    if (!m_initDoc)
        return EkUtilities::defaultDownloadDir();
    return EkUtilities::DorvuDocs::EkMainWindowSettings::downloadFolder(
        QSettings(m_initDoc->organizationName, m_initDoc->shortName));
}

QString EkOpenLinkGui::fetchRoot() const
{
    // Both startFetch and discardFetchedFile go by this path. If the data folder changed between
    // the two, the earlier file would no longer be recognised and would stay on disk.
    const QString dataDir = m_initDoc && !m_initDoc->dataDir.isEmpty() ? m_initDoc->dataDir : QDir::tempPath();
    return QDir(dataDir).absoluteFilePath(QStringLiteral("fetched"));
}

QString EkOpenLinkGui::magnetInput(const QString &text)
{
    // A text starting "magnet%3A%3Fxt" fails as it stands and is tried again as "magnet:?xt". If
    // neither form passes, the raw text is returned, so that the status describes what was
    // entered.
    const QString raw = text.trimmed();
    if (magnetStatus(raw).isEmpty())
        return raw;
    // Decoded only when the text does not read as it stands: an escaped "&" inside "dn" or a
    // tracker's query must keep its escape.
    const QString decoded = QUrl::fromPercentEncoding(raw.toUtf8()).trimmed();
    return magnetStatus(decoded).isEmpty() ? decoded : raw;
}

QString EkOpenLinkGui::checkMagnetOrHash(const QString &text, QString *accepted)
{
    const QString trimmed = text.trimmed();
    if (trimmed.size() < 20)
        return tr("Invalid Magnet Link or Info Hash");
    const QString input = magnetInput(trimmed);
    const QString status = magnetStatus(input);
    // Written only on success, and possibly in decoded form, so callers must store this text and
    // not their own input.
    if (status.isEmpty() && accepted)
        *accepted = input;
    return status;
}

void EkOpenLinkGui::discardFetchedFile(const QString &path)
{
    if (path.isEmpty())
        return;
    const QFileInfo file(path);
    const QString folder = file.absolutePath();
    // Only what this dialog fetched: a file in a folder of its own under the fetch folder.
    if (!EkUtilities::isPathInside(fetchRoot(), folder))
        return;
    // The file has to go first, because rmdir removes only an empty folder. Anything else lying
    // there keeps the folder.
    QFile::remove(file.absoluteFilePath());
    QDir().rmdir(folder);
}

EkOpenLinkResult EkOpenLinkGui::openLink(int mode, const QString &text)
{
    // Takes UrlMode and SilentMagnetMode as the two ends of the enum, so a new mode has to lie
    // between them.
    if (mode < UrlMode || mode > SilentMagnetMode) {
        EkOpenLinkResult none;
        failedFlag = 1;
        return none;
    }

    EkOpenLinkRun run;
    if (mode == SilentMagnetMode) {
        // Needs no window: it runs beside a request that has the window, and never touches it.
        QString accepted;
        // This branch only clears the failed flag on success, and so relies on a result that
        // starts out as failed.
        run.result.status = checkMagnetOrHash(text, &accepted);
        if (run.result.status.isEmpty()) {
            const QString folder = configuredSaveFolder();
            if (QDir().mkpath(folder)) {
                run.result.linkText = accepted;
                run.result.savePath = QDir(folder).absolutePath();
                run.result.failed = false;
            } else {
                run.result.status = tr("The save folder cannot be created.");
            }
        }
        // The label belongs to the request that holds the window, so it is written only when there
        // is none.
        if (!m_current)
            ui->info_label->setText(run.result.status);
    } else {
        // One request at a time: a later one waits until the window is free again.
        while (m_current) {
            QEventLoop wait;
            connect(this, &EkOpenLinkGui::requestFinished, &wait, &QEventLoop::quit);
            wait.exec();
        }
        // Points into this stack frame, so it must be cleared before the method returns; finishRun
        // does that.
        m_current = &run;
        m_mode = mode;

        // The window is reused, so what the last run left is undone first: a disabled field or
        // button, the progress page, a bar in its busy state.
        ui->info_label->clear();
        ui->link_lineEdit->setEnabled(true);
        ui->ok_pushButton->setEnabled(true);
        ui->download_progressBar->setRange(0, 100);
        ui->download_progressBar->setValue(0);
        ui->stackedWidget->setCurrentWidget(ui->savepath_stackedPage);
        const QString folder = configuredSaveFolder();
        if (!QFileInfo::exists(folder))
            QDir().mkpath(folder);
        ui->savepath_lineEdit->setText(QDir::toNativeSeparators(folder));
        setWindowFlagsForRun();

        ui->link_lineEdit->setText(text);
        if (mode == UrlMode) {
            setWindowTitle(tr("Download Torrent from URL"));
            ui->opendesc_label->setText(tr("Please enter the URL of a Torrent file:"));
        } else if (mode == MagnetMode) {
            setWindowTitle(tr("Download Files from Meta Data"));
            ui->opendesc_label->setText(tr("Please enter a Torrent Magnet Link or Info Hash:"));
        } else {
            setWindowTitle(tr("Please wait"));
            ui->opendesc_label->setText(tr("Loading..."));
            // The fetch reads its address from the field, so the field can be cleared and locked
            // only after this call.
            on_ok_pushButton_clicked();
            ui->link_lineEdit->clear();
            ui->link_lineEdit->setEnabled(false);
        }
        // The fetch above may already have failed, for instance when its private folder could not
        // be created. Entering the loop then would wait for a quit that has already happened.
        if (!run.ended) {
            show();
            raise();
            activateWindow();
            run.loop.exec();
        }
    }

    // The members repeat the latest outcome. Another request can overwrite them, while the
    // returned value stays this call's own.
    failedFlag = run.result.failed ? 1 : 0;
    torrentFilePath = run.result.torrentFilePath;
    linkText = run.result.linkText;
    savePath = run.result.savePath;
    return run.result;
}

void EkOpenLinkGui::finishRun(bool failed)
{
    // The pointer is cleared before anything else, so late callbacks find no request and a second
    // call does nothing. The result is complete before the loop is told to quit, since openLink
    // reads it next. The signal comes last and wakes the requests that wait for the window.
    EkOpenLinkRun *run = m_current;
    if (!run)
        return;
    m_current = nullptr;
    run->result.failed = failed;
    run->ended = true;
    hide();
    run->loop.quit();
    emit requestFinished();
}

void EkOpenLinkGui::on_ok_pushButton_clicked()
{
    if (!m_current)
        return;
    ui->info_label->clear();
    if (m_mode == UrlMode || m_mode == WebUrlMode)
        startFetch();
    else
        checkMagnet();
}

void EkOpenLinkGui::startFetch()
{
    const QString url = ui->link_lineEdit->text().trimmed();
    // Only the scheme is compared in lower case; the download gets the address as typed, because
    // paths can depend on case.
    const QString lower = url.toLower();
    if (!lower.startsWith(QLatin1String("http://")) && !lower.startsWith(QLatin1String("https://"))
        && !lower.startsWith(QLatin1String("ftp://"))) {
        ui->info_label->setText(tr("Invalid URL"));
        m_current->result.status = ui->info_label->text();
        return;
    }

    QString name = QUrl(url).path();
    name = name.mid(name.lastIndexOf(QLatin1Char('/')) + 1);
    name = EkUtilities::plainFileName(name);
    if (name.isEmpty())
        name = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd_hh-mm-ss"));

    // The task's content goes to the save folder; the torrent itself goes to a private folder of the program, never into the user's save folder,
    // where a file of the same name may already lie.
    const QString saveFolder = ui->savepath_lineEdit->text();
    if (!saveFolder.isEmpty() && !QFileInfo::exists(saveFolder))
        QDir().mkpath(saveFolder);
    // Settled before the download starts, so that the caller finds the content's folder in the
    // result along with the torrent.
    m_current->result.savePath = saveFolder.isEmpty() ? QString() : QDir(saveFolder).absolutePath();
    // A second attempt after an error still has the first one's file and folder; they go before
    // the path is replaced.
    discardFetchedFile(m_current->result.torrentFilePath);
    m_current->result.torrentFilePath.clear();
    const QString root = fetchRoot();
    QDir().mkpath(root);
    // Owner access only, set on each fetch so that a folder from an earlier run gets it as well.
    QFile::setPermissions(root, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QTemporaryDir folder(QDir(root).absoluteFilePath(QStringLiteral("XXXXXX")));
    // Handled like a failed download: a web request ends, while an entered address stays open for
    // another try.
    if (!folder.isValid()) {
        errorMessageSignalCallback(tr("Failed to open file"));
        return;
    }
    // Otherwise the folder would be deleted on leaving this method, while the download into it is
    // still running.
    folder.setAutoRemove(false);
    m_current->result.torrentFilePath = EkUtilities::pathBelow(folder.path(), name);

    // Blocks a second fetch while this one runs; the error callback enables it again.
    ui->ok_pushButton->setEnabled(false);
    ui->stackedWidget->setCurrentWidget(ui->progress_stackedPage);
    m_downloader.start(url, m_current->result.torrentFilePath, false);
}

void EkOpenLinkGui::checkMagnet()
{
    QString accepted;
    // A refusal records its status but does not end the run, so the user can correct the text.
    // Only success or a cancel lets openLink return.
    const QString status = checkMagnetOrHash(ui->link_lineEdit->text(), &accepted);
    m_current->result.status = status;
    if (!status.isEmpty()) {
        ui->info_label->setText(status);
        return;
    }
    // The folder shown in the window, which the browse button may have changed. That choice holds
    // for this request only, as openLink fills the field from the settings each time.
    const QString folder = ui->savepath_lineEdit->text();
    if (folder.isEmpty() || !QDir().mkpath(folder)) {
        ui->info_label->setText(tr("The save folder cannot be created."));
        m_current->result.status = ui->info_label->text();
        return;
    }
    m_current->result.linkText = accepted;
    m_current->result.savePath = QDir(folder).absolutePath();
    finishRun(false);
}

void EkOpenLinkGui::fileDownloadedProgressCallback(int, int bytesRead, int totalBytes)
{
    if (!m_current)
        return;
    // The total is unknown, and a range of 0 to 0 makes the bar show activity without a
    // percentage.
    if (totalBytes == -1) {
        ui->download_progressBar->setRange(0, 0);
        return;
    }
    ui->download_progressBar->setRange(0, totalBytes);
    ui->download_progressBar->setValue(bytesRead);
}

void EkOpenLinkGui::fileDownloadedToDiskCallback(int)
{
    if (!m_current)
        return;
    // Removes the error text an earlier attempt in the same run may have left.
    m_current->result.status.clear();
    finishRun(false);
}

void EkOpenLinkGui::errorMessageSignalCallback(const QString &errorMessage)
{
    if (!m_current)
        return;
    m_current->result.status = errorMessage;
    // A web request has no address for the user to correct, so an error ends it. The path is
    // cleared before finishRun, which drops m_current, and the message follows once the window is
    // hidden.
    if (m_mode == WebUrlMode) {
        discardFetchedFile(m_current->result.torrentFilePath);
        m_current->result.torrentFilePath.clear();
        finishRun(true);
        if (showMessage)
            showMessage(tr("Failed to download Torrent. Request failed."));
        return;
    }
    ui->info_label->setText(errorMessage);
    // An entered address may be tried again; the failed attempt's file goes with the next fetch or
    // with a cancel.
    ui->ok_pushButton->setEnabled(true);
}

void EkOpenLinkGui::on_cancel_pushButton_clicked()
{
    // The download is stopped before its target file is removed. Without a request finishRun does
    // nothing.
    m_downloader.stop();
    if (m_current) {
        discardFetchedFile(m_current->result.torrentFilePath);
        m_current->result.torrentFilePath.clear();
    }
    finishRun(true);
}

void EkOpenLinkGui::closeEvent(QCloseEvent *event)
{
    // The event is refused and closing treated as a cancel, so that the waiting openLink call gets
    // its answer.
    event->ignore();
    on_cancel_pushButton_clicked();
    hide();
}

void EkOpenLinkGui::reject()
{
    // Escape arrives here. Merely hiding the dialog would leave openLink waiting in its loop. The
    // extra hide() covers the case without a request, where finishRun returns early.
    on_cancel_pushButton_clicked();
    hide();
}

// Over the dialog, which stays shown: the same rule as every chooser and message of the program.
void EkOpenLinkGui::on_browse_toolButton_clicked()
{
    const QString chosen = QFileDialog::getExistingDirectory(
        this, tr("Choose save path"), ui->savepath_lineEdit->text(),
        QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    // An empty path means the chooser was cancelled, and the earlier folder stays.
    if (!chosen.isEmpty())
        ui->savepath_lineEdit->setText(QDir::toNativeSeparators(chosen));
}

void EkOpenLinkGui::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QDialog::changeEvent(event);
}
