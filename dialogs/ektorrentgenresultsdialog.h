#pragma once

#include "core/engine/bt/ektorrentcreaterequest.h"
#include "core/engine/bt/ektorrentgenerator.h"

#include <QDialog>

#include <memory>

class EkGenerateTorrentThread;
class QStyle;

namespace Ui {
class EkTorrentGenResultsDialog;
}

// Shows a torrent being made: the hashing progress, then its info hash and magnet link, or why it
// could not be made. Finish hands the torrent over for seeding.
class EkTorrentGenResultsDialog : public QDialog
{
    Q_OBJECT
public:
    explicit EkTorrentGenResultsDialog(QWidget *parent = nullptr);
    ~EkTorrentGenResultsDialog() override;

    // Starts making the torrent of a copy of `request` and shows the window. Refused, with a
    // message in the window, while another one is being made.
    bool startGeneration(const EkTorrentCreateRequest &request);
    bool isGenerating() const { return m_generating; }
    // The outcome of the last generation, once done.
    const EkTorrentGenerator::Result &lastResult() const { return m_result; }
    const EkTorrentCreateRequest &lastRequest() const { return m_request; }

signals:
    void finishGeneratingTorrent(bool seedingFlag, const QString &torrentPathName, int superSeedingFlag);
    void generationRunningChanged(bool running);
    // Once a generation has ended, well or not; after the window shows its outcome.
    void generationFinished(bool ok);

private slots:
    void on_finish_pushButton_clicked();
    void on_openfolder_pushButton_clicked();
    void updateTorrentGenerationProgressCallback(int currentPieceIndex, int totalPiecesNum);
    void generatingThreadDoneCallback();

protected:
    void changeEvent(QEvent *event) override;

private:
    void showError(const QString &text);

    std::unique_ptr<Ui::EkTorrentGenResultsDialog> m_ui;
    std::unique_ptr<QStyle> m_progressStyle;
    EkGenerateTorrentThread *m_thread = nullptr;
    EkTorrentCreateRequest m_request;
    EkTorrentGenerator::Result m_result;
    bool m_generating = false;
};
