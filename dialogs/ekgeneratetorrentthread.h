#pragma once

#include "core/engine/bt/ektorrentcreaterequest.h"
#include "core/engine/bt/ektorrentgenerator.h"

#include <QThread>

// Hashes and writes one torrent per run, from its own copy of the request.
class EkGenerateTorrentThread : public QThread
{
    Q_OBJECT
public:
    explicit EkGenerateTorrentThread(QObject *parent = nullptr);
    ~EkGenerateTorrentThread() override;

    // Before start(): the request is copied, so the page may change meanwhile.
    void setRequest(const EkTorrentCreateRequest &request) { m_request = request; }
    // After generatingThreadDone().
    const EkTorrentGenerator::Result &result() const { return m_result; }

signals:
    void updateTorrentGenerationProgress(int currentPieceIndex, int totalPiecesNum);
    void generatingThreadDone();

protected:
    void run() override;

private:
    EkTorrentCreateRequest m_request;
    EkTorrentGenerator::Result m_result;
};
