#pragma once

#include "core/engine/ekdvudownloadtaskthread.h"
#include "tasks/ekbttaskpane.h"

#include <memory>

class EkDvuManager;

// A running BitTorrent task as the pane reads and changes it: the thread's live record and its
// torrent. The thread is held weakly, so a task retired meanwhile answers nothing and takes no
// change; it is current while the manager still registers it under its key.
class EkTaskThreadBtPaneSource : public EkBtPaneSource
{
public:
    EkTaskThreadBtPaneSource(const EkTaskThreadPtr &thread, const EkDvuManager *manager);

    // Null once the thread is gone.
    EkTaskThreadPtr thread() const { return m_thread.lock(); }

    bool isCurrent() const override;
    QString savePath() const override { return m_key; }
    QString taskId() const override;
    int runState() const override;
    qint64 size() const override;
    qint64 completedSize() const override;

    int downloadLimit() const override;
    void setDownloadLimit(int bytesPerSecond) override;
    int uploadLimit() const override;
    void setUploadLimit(int bytesPerSecond) override;
    float shareRatio() const override;
    void setShareRatio(float ratio) override;
    bool superSeeding() const override;
    void setSuperSeeding(bool on) override;
    QList<int> ignoredFiles() const override;
    void setFileSelection(const QList<int> &ignored, qint64 size, qint64 completedSize) override;

    int mediaHeadPiece(int file) const override;
    int previewPieceCount() const override;
    bool previewReadyFile(int file) const override;
    void markPreviewReady(int file) override;

    EkBtTorrentFacts facts() const override;
    EkBtStatusView status() const override;
    std::vector<int> pieceAvailability() const override;
    QVector<qint64> fileProgress() const override;
    QList<EkBtPeerView> peers() const override;
    int filePriority(int file) const override;
    void setFilePriority(int file, int priority) override;
    void setAllFilePriorities(int priority) override;
    void prioritiseHead(int firstPiece, int count) override;

private:
    std::weak_ptr<EkDvuDownloadTaskThread> m_thread;
    const EkDvuManager *m_manager;
    QString m_key;
};
