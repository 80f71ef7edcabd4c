#include "tools/verifier/ekfilehashthread.h"

#include "tools/verifier/ekblockhasher.h"

namespace Jovit {

EkFileHashThread::EkFileHashThread(QObject *parent)
    : QThread(parent)
{
}

EkFileHashThread::~EkFileHashThread()
{
    requestInterruption();
    wait();
}

void EkFileHashThread::setParameters(int algorithm, const QString &filePath)
{
    m_algorithm = algorithm;
    m_filePath = filePath;
}

void EkFileHashThread::run()
{
    const EkBlockHasher::Result result = EkBlockHasher::hashFile(
        m_filePath, m_algorithm, [this](int current, int max) { emit hashProgress(current, max); },
        [this] { return isInterruptionRequested(); });
    if (result.interrupted)
        return;
    if (!result.opened)
        emit hashState(CannotOpen, QString());
    else if (!result.sizeHeld())
        emit hashState(SizeMismatch, QString());
    else
        emit hashState(Done, QString::fromLatin1(result.digest.toHex().toUpper()));
}

} // namespace Jovit
