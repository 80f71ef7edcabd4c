#include "web/eksearchviewresource.h"

#include "web/eksignaturecheck.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QResource>
#include <QTimer>
#include <QUrl>

namespace {

QByteArray readAll(const QString &path, qint64 maxBytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > maxBytes)
        return {};
    return file.readAll();
}

QString partPath(const QString &path)
{
    return path + QStringLiteral(".part");
}

} // namespace

EkSearchViewResource::EkSearchViewResource(const Paths &paths, const QByteArray &publicKey, QObject *parent)
    : QObject(parent), m_paths(paths), m_publicKey(publicKey), m_resourceDownload(nullptr, 0), m_signatureDownload(nullptr, 1)
{
    m_resourceDownload.setMaxBytes(kMaxResourceBytes);
    m_signatureDownload.setMaxBytes(kMaxSignatureBytes);
    connect(&m_resourceDownload, &EkQuickUrlDownloader::fileDownloadedProgress, this,
            [this](int sessionId, int, int totalBytes) {
                // The last report that knew the size decides whether the download is whole.
                if (totalBytes != -1) {
                    m_lastBytesRead = m_resourceDownload.bytesRead();
                    m_lastTotalBytes = m_resourceDownload.totalBytes();
                }
                emit progress(sessionId, int(qMin<qint64>(m_resourceDownload.bytesRead(), INT_MAX)), totalBytes);
            });
    connect(&m_resourceDownload, &EkQuickUrlDownloader::fileDownloadedToDisk, this, &EkSearchViewResource::resourceArrived);
    connect(&m_resourceDownload, &EkQuickUrlDownloader::errorMessageSignal, this, &EkSearchViewResource::fail);
    connect(&m_signatureDownload, &EkQuickUrlDownloader::fileDownloadedToDisk, this, &EkSearchViewResource::signatureArrived);
    connect(&m_signatureDownload, &EkQuickUrlDownloader::errorMessageSignal, this, &EkSearchViewResource::fail);
}

EkSearchViewResource::~EkSearchViewResource() = default;

bool EkSearchViewResource::isVerified(const QString &path) const
{
    const QByteArray signature = readAll(signaturePath(path), kMaxSignatureBytes);
    if (signature.isEmpty())
        return false;
    const QByteArray data = readAll(path, kMaxResourceBytes);
    return !data.isEmpty() && EkSignatureCheck::verify(data, signature, m_publicKey);
}

bool EkSearchViewResource::replaceFile(const QString &from, const QString &to)
{
    QFile::remove(to);
    return QFile::rename(from, to);
}

void EkSearchViewResource::backUpLocalCopy()
{
    if (!isVerified(m_paths.local))
        return;
    // Copied beside the backup first, so that a crash never leaves half a backup.
    const QString copy = partPath(m_paths.backup);
    const QString signatureCopy = partPath(signaturePath(m_paths.backup));
    QFile::remove(copy);
    QFile::remove(signatureCopy);
    if (QFile::copy(m_paths.local, copy) && QFile::copy(signaturePath(m_paths.local), signatureCopy)) {
        replaceFile(copy, m_paths.backup);
        replaceFile(signatureCopy, signaturePath(m_paths.backup));
    }
    QFile::remove(copy);
    QFile::remove(signatureCopy);
}

void EkSearchViewResource::removeParts()
{
    QFile::remove(partPath(m_paths.local));
    QFile::remove(partPath(signaturePath(m_paths.local)));
}

void EkSearchViewResource::startDownload()
{
    if (m_downloading)
        return;
    m_downloading = true;
    removeParts();
    (void)QDir().mkpath(QFileInfo(m_paths.local).absolutePath());
    // Code is fetched over https only; any other address counts as a failed download.
    if (QUrl(m_paths.url).scheme() != QLatin1String("https")) {
        QTimer::singleShot(0, this, [this] { fail(QStringLiteral("The search view is only fetched over https.")); });
        return;
    }
    if (!m_resourceDownload.start(m_paths.url, partPath(m_paths.local), true))
        return; // failed() follows through the downloader's error signal
}

void EkSearchViewResource::resourceArrived()
{
    if (!m_downloading)
        return;
    if (!m_signatureDownload.start(m_paths.url + QStringLiteral(".sig"), partPath(signaturePath(m_paths.local)), true))
        return;
}

void EkSearchViewResource::signatureArrived()
{
    if (!m_downloading)
        return;
    const QString resource = partPath(m_paths.local);
    const QString signature = partPath(signaturePath(m_paths.local));
    if (m_lastBytesRead != m_lastTotalBytes) {
        // The last report promised more than arrived: the shipped copy serves this run.
        unregisterAll();
        removeParts();
        if (!registerFallback())
            m_registered = NoCopy;
        m_downloading = false;
        emit completed(0);
        return;
    }
    const QByteArray data = readAll(resource, kMaxResourceBytes);
    if (data.isEmpty() || !EkSignatureCheck::verify(data, readAll(signature, kMaxSignatureBytes), m_publicKey)) {
        fail(QStringLiteral("The search view's signature does not check out."));
        return;
    }
    unregisterAll();
    if (!replaceFile(resource, m_paths.local) || !replaceFile(signature, signaturePath(m_paths.local))) {
        fail(QStringLiteral("The search view could not be stored."));
        return;
    }
    if (!registerLocal() && !registerFallback())
        m_registered = NoCopy;
    m_downloading = false;
    emit completed(0);
}

void EkSearchViewResource::fail(const QString &message)
{
    if (!m_downloading)
        return;
    m_resourceDownload.stop();
    m_signatureDownload.stop();
    unregisterAll();
    removeParts();
    QFile::remove(m_paths.local);
    QFile::remove(signaturePath(m_paths.local));
    // Only a backup whose signature still checks out comes back.
    bool registered = false;
    if (QFileInfo(m_paths.backup).size() > 0 && isVerified(m_paths.backup)
        && QFile::copy(m_paths.backup, m_paths.local) && QFile::copy(signaturePath(m_paths.backup), signaturePath(m_paths.local)))
        registered = registerLocal();
    if (!registered && !registerFallback())
        m_registered = NoCopy;
    m_downloading = false;
    emit failed(message);
}

void EkSearchViewResource::unregisterAll()
{
    QResource::unregisterResource(m_paths.local);
    QResource::unregisterResource(m_paths.fallback);
    m_registered = NoCopy;
}

bool EkSearchViewResource::registerLocal()
{
    if (!isVerified(m_paths.local) || !QResource::registerResource(m_paths.local))
        return false;
    m_registered = LocalCopy;
    return true;
}

bool EkSearchViewResource::registerFallback()
{
    if (!QResource::registerResource(m_paths.fallback))
        return false;
    m_registered = FallbackCopy;
    return true;
}
