#include "dialogs/ektorrentgenresultsdialog.h"
#include "ui_ektorrentgenresultsdialog.h"

#include "dialogs/ekgeneratetorrentthread.h"
#include "widgets/ekdesktoputilities.h"

#include <QFileInfo>
#include <QStyle>
#include <QStyleFactory>

EkTorrentGenResultsDialog::EkTorrentGenResultsDialog(QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::EkTorrentGenResultsDialog>())
{
    m_ui->setupUi(this);
    setWindowFlags(Qt::WindowMinimizeButtonHint);
    m_progressStyle.reset(QStyleFactory::create(QStringLiteral("Fusion")));
    if (m_progressStyle)
        m_ui->progressBar->setStyle(m_progressStyle.get());
    m_ui->error_label->hide();
    m_thread = new EkGenerateTorrentThread(this);
    connect(m_thread, &EkGenerateTorrentThread::updateTorrentGenerationProgress, this,
            &EkTorrentGenResultsDialog::updateTorrentGenerationProgressCallback);
    connect(m_thread, &EkGenerateTorrentThread::generatingThreadDone, this,
            &EkTorrentGenResultsDialog::generatingThreadDoneCallback);
}

EkTorrentGenResultsDialog::~EkTorrentGenResultsDialog()
{
    // The thread reads its own copy of the request, but its signals come here.
    m_thread->wait();
}

bool EkTorrentGenResultsDialog::startGeneration(const EkTorrentCreateRequest &request)
{
    if (m_generating) {
        showError(tr("A torrent is being made already. Start the next one when it is done."));
        show();
        raise();
        return false;
    }
    // The last run has reported; its thread may still be returning from run().
    m_thread->wait();

    m_request = request;
    m_result = EkTorrentGenerator::Result();
    m_ui->torrentpath_label->setText(request.torrentPath);
    m_ui->infohash_label->clear();
    m_ui->magnetlink_plainTextEdit->clear();
    m_ui->label_21->show();
    m_ui->magnetlink_plainTextEdit->show();
    m_ui->error_label->clear();
    m_ui->error_label->hide();
    m_ui->seedingafterfinish_checkBox->setEnabled(true);
    m_ui->seedingafterfinish_checkBox->setChecked(true);
    m_ui->progressBar->setMaximum(100);
    m_ui->progressBar->setValue(0);
    m_ui->finish_pushButton->setEnabled(false);
    show();

    m_generating = true;
    emit generationRunningChanged(true);
    m_thread->setRequest(m_request);
    m_thread->start(QThread::InheritPriority);
    return true;
}

void EkTorrentGenResultsDialog::updateTorrentGenerationProgressCallback(int currentPieceIndex, int totalPiecesNum)
{
    m_ui->progressBar->setValue(currentPieceIndex + 1);
    m_ui->progressBar->setMaximum(totalPiecesNum);
}

void EkTorrentGenResultsDialog::generatingThreadDoneCallback()
{
    m_result = m_thread->result();
    if (m_result.ok) {
        m_ui->error_label->clear();
        m_ui->error_label->hide();
        m_ui->infohash_label->setText(m_result.infoHash);
        m_ui->magnetlink_plainTextEdit->setPlainText(m_result.magnetLink);
    } else {
        // Nothing to seed: the box goes off so that Finish only closes the window.
        m_ui->seedingafterfinish_checkBox->setChecked(false);
        m_ui->seedingafterfinish_checkBox->setEnabled(false);
        showError(m_result.error);
    }
    m_ui->finish_pushButton->setEnabled(true);
    m_generating = false;
    emit generationRunningChanged(false);
    emit generationFinished(m_result.ok);
}

void EkTorrentGenResultsDialog::showError(const QString &text)
{
    m_ui->label_21->hide();
    m_ui->magnetlink_plainTextEdit->hide();
    m_ui->error_label->setText(text);
    m_ui->error_label->show();
}

void EkTorrentGenResultsDialog::on_finish_pushButton_clicked()
{
    hide();
    emit finishGeneratingTorrent(m_result.ok && m_ui->seedingafterfinish_checkBox->isChecked(),
                                 m_ui->torrentpath_label->text(), m_request.superSeedingFlag);
}

void EkTorrentGenResultsDialog::on_openfolder_pushButton_clicked()
{
    const QString path = m_ui->torrentpath_label->text();
    if (!path.isEmpty() && path != QLatin1String("..."))
        EkUtilities::openLocalPath(QFileInfo(path).absolutePath());
}

void EkTorrentGenResultsDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        m_ui->retranslateUi(this);
    QDialog::changeEvent(event);
}
