/*
 * Runs the torrent generator on its own thread, stores the result before signalling the end, and
 * has the destructor wait for the run.
 */
#include "dialogs/ekgeneratetorrentthread.h"

EkGenerateTorrentThread::EkGenerateTorrentThread(QObject *parent)
    : QThread(parent)
{
}

EkGenerateTorrentThread::~EkGenerateTorrentThread()
{
    wait();
}

void EkGenerateTorrentThread::run()
{
    m_result = EkTorrentGenerator::generate(m_request, [this](int piece, int pieces) {
        emit updateTorrentGenerationProgress(piece, pieces);
    });
    emit generatingThreadDone();
}
