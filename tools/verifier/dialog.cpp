/*
 * Drives two separate jobs from one window: checking a file against a given hash and computing a
 * file's hash. In both, a click checks the fields, disables its button, clears the last result,
 * hands the parameters to a worker thread and starts it. The worker's progress signals move the
 * bar, and its state signal shows the outcome, hides the bar and enables the button again. The
 * disabled button is what keeps new parameters from reaching a worker that is still running, so
 * the state signal has to come at the end of each run.
 */
#include "tools/verifier/dialog.h"

#include "core/base/ekutilities.h"
#include "tools/frame/ekcompanionstartup.h"
#include "tools/frame/eklanguageloader.h"
#include "tools/verifier/ekfilehashthread.h"
#include "tools/verifier/ekfileverifythread.h"
#include "ui_dialog.h"

#include <QDesktopServices>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QMimeData>
#include <QStyle>
#include <QStyleFactory>
#include <QUrl>

namespace Jovit {

namespace {

const QColor kGreen(0, 85, 0);

// A palette keeps separate colours for active, inactive and disabled widgets; setting all three
// keeps the text from changing colour when the window loses focus.
void setAllGroups(QPalette *palette, QPalette::ColorRole role, const QColor &colour)
{
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette->setColor(group, role, colour);
}

} // namespace

Dialog::Dialog(QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::Dialog>())
{
    ui->setupUi(this);
    // Comes before fillProgramInfo, which translates the title with tr, and that in turn comes
    // before setWindowTitle, which uses the result.
    loadLanguage();
    fillProgramInfo();
    setWindowTitle(m_programInfo.windowTitle());
    // CustomizeWindowHint drops the default title bar buttons, so just the ones listed appear:
    // minimize and close, with no maximize.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    EkCompanionStartup::setApplicationStyle();

    // Both labels stay hidden until showMessage gives them a text and a colour of its own.
    for (QLabel *message : {ui->fv_info_label, ui->hg_info_label}) {
        QPalette palette = message->palette();
        palette.setColor(QPalette::Active, QPalette::WindowText, kGreen);
        palette.setColor(QPalette::Inactive, QPalette::WindowText, kGreen);
        palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(106, 104, 100));
        message->setPalette(palette);
        message->hide();
    }
    for (QLabel *icon : {ui->fv_infoicon_label, ui->hg_infoicon_label}) {
        // The same 20 by 20 limit that showStateIcon scales its pictures to.
        icon->setMaximumSize(20, 20);
        icon->hide();
    }
    for (QProgressBar *bar : {ui->fv_progressBar, ui->hg_progressBar}) {
        // A style object of its own keeps the bar alike whatever the desktop's style.
        if (QStyle *style = QStyleFactory::create(QStringLiteral("Fusion"))) {
            // setStyle does not take ownership, so the bar is made the style's parent and frees
            // it.
            style->setParent(bar);
            bar->setStyle(style);
        }
        bar->hide();
    }
    {
        QPalette palette = ui->hg_filehash_plainTextEdit->palette();
        palette.setColor(QPalette::Active, QPalette::Base, QColor(230, 230, 230));
        palette.setColor(QPalette::Inactive, QPalette::Base, QColor(230, 230, 230));
        palette.setColor(QPalette::Disabled, QPalette::Base, QColor(212, 208, 200));
        ui->hg_filehash_plainTextEdit->setPalette(palette);
    }

    // Both workers are created once and started again for each job. They live as long as the
    // window, and their signals are connected before a first start is possible.
    m_verifyThread = new EkFileVerifyThread(this);
    connect(m_verifyThread, &EkFileVerifyThread::verifyState, this, &Dialog::verifyStateCallback);
    connect(m_verifyThread, &EkFileVerifyThread::verifyProgress, this, &Dialog::verifyProgressCallback);
    m_hashThread = new EkFileHashThread(this);
    connect(m_hashThread, &EkFileHashThread::hashState, this, &Dialog::hashStateCallback);
    connect(m_hashThread, &EkFileHashThread::hashProgress, this, &Dialog::hashProgressCallback);
}

// Destroying a QThread that is still running aborts the program, so both workers are ended here,
// before the window's child objects are deleted. The form is still alive at this point, because
// members go after the destructor body.
Dialog::~Dialog()
{
    // The workers stop between two blocks; their results are not wanted any more.
    for (QThread *worker : {static_cast<QThread *>(m_verifyThread), static_cast<QThread *>(m_hashThread)}) {
        worker->requestInterruption();
        // Blocks until the worker's run has returned; a worker that was never started or has
        // already finished returns at once.
        worker->wait();
    }
}

void Dialog::loadLanguage()
{
    (void)EkLanguageLoader::load(&m_translator);
}

void Dialog::fillProgramInfo()
{
    m_programInfo.organizationName = QStringLiteral("Dorvu");
    m_programInfo.shortName = QStringLiteral("jovit");
    // tr gives the text of the current language, so changeEvent sets this field again when the
    // language changes.
    m_programInfo.title = tr("File Integrity Verifier");
    m_programInfo.versionNumber = 130;
    m_programInfo.version = QStringLiteral("1.3.0");
    m_programInfo.executableExtension = QString();
}

void Dialog::setFilePath(const QString &path)
{
    ui->fv_filepath_lineEdit->setText(path);
    ui->hg_filepath_lineEdit->setText(path);
}

// Turns the radio buttons into the number the workers take: MD4 gives 0, MD5 gives 1, and neither
// gives 2, the remaining choice. The order has to agree with what setParameters expects in both
// workers.
int Dialog::algorithm(bool md4, bool md5)
{
    return md4 ? 0 : md5 ? 1 : 2;
}

// The colour is set on every call because one label serves both good and bad results: a red error
// may follow a green success.
void Dialog::showMessage(QLabel *label, const QString &text, const QColor &colour)
{
    QPalette palette = label->palette();
    setAllGroups(&palette, QPalette::WindowText, colour);
    label->setPalette(palette);
    label->setText(text);
    label->show();
}

void Dialog::showStateIcon(QLabel *icon, const QString &picture)
{
    // Keeps the picture's proportions: one of 40 by 20 becomes 20 by 10, not a stretched square.
    icon->setPixmap(QPixmap(picture).scaled(20, 20, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    icon->show();
}

// Removes the previous outcome before a new run, so an old result is not taken for the new one
// while the bar is moving.
void Dialog::startProgress(QLabel *icon, QLabel *message, QProgressBar *bar)
{
    message->hide();
    icon->hide();
    bar->setValue(0);
    bar->show();
}

// The hash is checked before the path, so with both fields empty the message asks for the hash.
// Both are trimmed, since pasted text often brings spaces or a line break. A failed check returns
// before the button is disabled, so the user can correct the field and click again.
void Dialog::on_fv_verify_pushButton_clicked()
{
    const QString expected = ui->fv_filehash_plainTextEdit->toPlainText().trimmed();
    if (expected.isEmpty()) {
        showMessage(ui->fv_info_label, tr("Please provide file hash."), Qt::red);
        return;
    }
    const QString path = ui->fv_filepath_lineEdit->text().trimmed();
    if (path.isEmpty()) {
        showMessage(ui->fv_info_label, tr("Please select a file to verify."), Qt::red);
        return;
    }
    // Stays disabled until verifyStateCallback. Starting a running QThread does nothing, so a
    // second click would change the parameters without starting a new job.
    ui->fv_verify_pushButton->setEnabled(false);
    startProgress(ui->fv_infoicon_label, ui->fv_info_label, ui->fv_progressBar);
    // The parameters must be in place before start, because the worker may begin to run at once.
    m_verifyThread->setParameters(algorithm(ui->fv_md4_radioButton->isChecked(), ui->fv_md5_radioButton->isChecked()),
                                  path, expected);
    m_verifyThread->start(QThread::InheritPriority);
}

// Follows the same steps as the verify click, with its own widgets and worker, but needs no hash
// from the user.
void Dialog::on_hg_generate_pushButton_clicked()
{
    const QString path = ui->hg_filepath_lineEdit->text().trimmed();
    if (path.isEmpty()) {
        showMessage(ui->hg_info_label, tr("Please select a file for computing hash."), Qt::red);
        return;
    }
    ui->hg_generate_pushButton->setEnabled(false);
    startProgress(ui->hg_infoicon_label, ui->hg_info_label, ui->hg_progressBar);
    m_hashThread->setParameters(algorithm(ui->hg_md4_radioButton->isChecked(), ui->hg_md5_radioButton->isChecked()),
                                path);
    m_hashThread->start(QThread::InheritPriority);
}

QString Dialog::chooseFile(const QString &caption, const QString &current)
{
    // The current text may be a full file path; the dialog then opens in its folder with that file
    // selected. An empty field starts at the root folder.
    const QString start = current.trimmed().isEmpty() ? QDir::rootPath() : current.trimmed();
    hide();
    const QString chosen = QFileDialog::getOpenFileName(nullptr, caption, start, tr("All Files (*)"));
    show();
    return chosen;
}

void Dialog::on_fv_filepath_toolButton_clicked()
{
    const QString chosen = chooseFile(tr("Select a file to verify"), ui->fv_filepath_lineEdit->text());
    // Cancelling leaves the earlier path in place.
    if (chosen.isEmpty())
        return;
    ui->fv_filepath_lineEdit->setText(QDir::toNativeSeparators(chosen));
    ui->tabWidget->repaint();
}

void Dialog::on_hg_filepath_toolButton_clicked()
{
    const QString chosen = chooseFile(tr("Select a file"), ui->hg_filepath_lineEdit->text());
    if (chosen.isEmpty())
        return;
    ui->hg_filepath_lineEdit->setText(QDir::toNativeSeparators(chosen));
    // The hash on show belongs to the previous file, so it goes as soon as another is chosen.
    ui->hg_filehash_plainTextEdit->clear();
    ui->tabWidget->repaint();
}

void Dialog::on_help_toolButton_clicked()
{
    const QString home = EkUtilities::storedHomeUrl(QStringLiteral("Dorvu"), QStringLiteral("dorvu"));
    QDesktopServices::openUrl(QUrl(home + QStringLiteral("/dvu/pub/help/jovit.html")));
}

// The maximum comes with every step from the worker, so the scale is not fixed in the form.
void Dialog::verifyProgressCallback(int currentProgress, int maxProgress)
{
    ui->fv_progressBar->setValue(currentProgress);
    ui->fv_progressBar->setMaximum(maxProgress);
}

void Dialog::hashProgressCallback(int currentProgress, int maxProgress)
{
    ui->hg_progressBar->setValue(currentProgress);
    ui->hg_progressBar->setMaximum(maxProgress);
}

// Any state ends the run: even one without a case of its own enables the button and hides the bar,
// though it shows no message. A state added to the worker needs a case here to be seen by the
// user.
void Dialog::verifyStateCallback(int state)
{
    const QString cross = QStringLiteral(":/icons/cross.png");
    switch (state) {
    case EkFileVerifyThread::CannotOpen:
        showStateIcon(ui->fv_infoicon_label, cross);
        showMessage(ui->fv_info_label, tr("Fails to open the selected file."), Qt::red);
        break;
    case EkFileVerifyThread::Passed:
        showStateIcon(ui->fv_infoicon_label, QStringLiteral(":/icons/ok.png"));
        showMessage(ui->fv_info_label, tr("File verification passed."), kGreen);
        break;
    case EkFileVerifyThread::Failed:
        showStateIcon(ui->fv_infoicon_label, cross);
        showMessage(ui->fv_info_label, tr("File verification failed."), Qt::red);
        break;
    // Kept apart from Failed: here no hash could be computed, so nothing is said about whether the
    // file matches.
    case EkFileVerifyThread::SizeMismatch:
        showStateIcon(ui->fv_infoicon_label, cross);
        showMessage(ui->fv_info_label, tr("Failed to compute hash for this file."), Qt::red);
        break;
    default:
        break;
    }
    ui->fv_verify_pushButton->setEnabled(true);
    ui->fv_progressBar->hide();
}

// The hash field is filled on Done alone; the error states show a message and do not use the hash
// argument.
void Dialog::hashStateCallback(int state, const QString &hash)
{
    const QString cross = QStringLiteral(":/icons/cross.png");
    switch (state) {
    case EkFileHashThread::CannotOpen:
        showStateIcon(ui->hg_infoicon_label, cross);
        showMessage(ui->hg_info_label, tr("Fails to open the selected file."), Qt::red);
        break;
    case EkFileHashThread::Done:
        showStateIcon(ui->hg_infoicon_label, QStringLiteral(":/icons/ok.png"));
        showMessage(ui->hg_info_label, tr("File hash has been computed."), kGreen);
        ui->hg_filehash_plainTextEdit->setPlainText(hash);
        break;
    case EkFileHashThread::SizeMismatch:
        showStateIcon(ui->hg_infoicon_label, cross);
        showMessage(ui->hg_info_label, tr("Failed to compute hash for this file."), Qt::red);
        break;
    default:
        break;
    }
    ui->hg_generate_pushButton->setEnabled(true);
    ui->hg_progressBar->hide();
}

// Accepts whatever is dragged in, since without this no drop would follow; dropEvent sorts out
// what is usable. The mime data lives only as long as the drag, so receivers of changed must not
// store the pointer.
void Dialog::dragEnterEvent(QDragEnterEvent *event)
{
    event->acceptProposedAction();
    emit changed(event->mimeData());
}

void Dialog::dragMoveEvent(QDragMoveEvent *event)
{
    event->acceptProposedAction();
}

void Dialog::dragLeaveEvent(QDragLeaveEvent *event)
{
    event->accept();
}

// The drop goes to the tab in front, and index 0 has to remain the verify tab in the form. Every
// local file overwrites the field, so dropping a.iso and b.iso in that order leaves b.iso. Nothing
// starts until the button is clicked.
void Dialog::dropEvent(QDropEvent *event)
{
    const bool verifyTab = ui->tabWidget->currentIndex() == 0;
    for (const QUrl &url : event->mimeData()->urls()) {
        // Only files of this machine can be hashed; a web address dropped here is no file.
        const QString path = url.toLocalFile();
        if (path.isEmpty())
            continue;
        if (verifyTab) {
            ui->fv_filepath_lineEdit->setText(QDir::toNativeSeparators(path));
        } else {
            ui->hg_filepath_lineEdit->setText(QDir::toNativeSeparators(path));
            // As in the file chooser, a new file makes the displayed hash out of date.
            ui->hg_filehash_plainTextEdit->clear();
        }
    }
    event->acceptProposedAction();
}

void Dialog::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    ui->retranslateUi(this);
    m_programInfo.title = tr("File Integrity Verifier");
    // Comes after retranslateUi, which can put the form's own title back on the window.
    setWindowTitle(m_programInfo.windowTitle());
}

} // namespace Jovit
