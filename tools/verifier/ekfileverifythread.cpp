#include "tools/verifier/ekfileverifythread.h"

#include "tools/verifier/ekblockhasher.h"

namespace Jovit {

EkFileVerifyThread::EkFileVerifyThread(QObject *parent)
    : QThread(parent)
{
}

EkFileVerifyThread::~EkFileVerifyThread()
{
    requestInterruption();
    wait();
}

void EkFileVerifyThread::setParameters(int algorithm, const QString &filePath, const QString &expectedHash)
{
    m_algorithm = algorithm;
    m_filePath = filePath;
    m_expectedHash = expectedHash;
}

void EkFileVerifyThread::run()
{
    const EkBlockHasher::Result result = EkBlockHasher::hashFile(
        m_filePath, m_algorithm, [this](int current, int max) { emit verifyProgress(current, max); },
        [this] { return isInterruptionRequested(); });
    if (result.interrupted)
        return;
    if (!result.opened) {
        emit verifyState(CannotOpen);
        return;
    }
    // A file that changed while it was read was not verified, whatever its hash: one that grew
    // was read to its new end, so the bytes read match its size afterwards but not before.
    if (!result.sizeHeld()) {
        emit verifyState(SizeMismatch);
        return;
    }
    // Blanks or line breaks inside the expected text make it another hash: the caller only trims.
    const QString digest = QString::fromLatin1(result.digest.toHex());
    emit verifyState(m_expectedHash.compare(digest, Qt::CaseInsensitive) == 0 ? Passed : Failed);
}

} // namespace Jovit
