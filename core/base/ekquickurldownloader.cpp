#include "core/base/ekquickurldownloader.h"

#include "core/base/eksystemproxyfactory.h"

#include <climits>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace {

int toSignalInt(qint64 value)
{
    if (value < 0)
        return -1;
    return value > INT_MAX ? INT_MAX : int(value);
}

} // namespace

EkQuickUrlDownloader::EkQuickUrlDownloader(QObject *parent, int sessionId)
    : QObject(nullptr), m_sessionId(sessionId)
{
    Q_UNUSED(parent)
    EkSystemProxyFactory::install(&m_network);
}

EkQuickUrlDownloader::~EkQuickUrlDownloader()
{
    // The network manager goes after this body; its replies must not call back into us then.
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
    }
    closeFile();
}

bool EkQuickUrlDownloader::start(const QString &url, const QString &filePath, bool createFolder)
{
    dropReply();
    m_finished = false;
    m_redirectCount = 0;
    m_filePath = filePath;
    m_bytesRead = 0;
    m_totalBytes = -1;

    if (createFolder) {
        const QString folder = QFileInfo(filePath).absolutePath();
        if (!QDir(folder).exists())
            QDir().mkpath(folder);
    }
    closeFile();
    QFile::remove(filePath);
    m_file = new QFile(filePath);
    if (!m_file->open(QIODevice::ReadWrite)) {
        delete m_file;
        m_file = nullptr;
        m_finished = true;
        emit errorMessageSignal(tr("Failed to open file"));
        return false;
    }
    m_writeFailed = false;
    sendRequest(QUrl::fromEncoded(url.toLocal8Bit()));
    return true;
}

void EkQuickUrlDownloader::stop()
{
    if (m_finished)
        return;
    dropReply();
    closeFile();
    m_finished = true;
    m_redirectCount = 0;
}

void EkQuickUrlDownloader::dropReply()
{
    if (!m_reply)
        return;
    // Cleared first: the abort's own signals must not find it current.
    QNetworkReply *reply = m_reply;
    m_reply = nullptr;
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
}

void EkQuickUrlDownloader::sendRequest(const QUrl &url)
{
    QNetworkRequest request(url);
    // Redirects are ours to follow: the count, the schemes and the body that reaches the file.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    m_bytesRead = 0;
    m_totalBytes = -1;
    m_reply = m_network.get(request);
    connect(m_reply, &QNetworkReply::downloadProgress, this, &EkQuickUrlDownloader::downloadProgressCallback);
    connect(m_reply, &QNetworkReply::readyRead, this, &EkQuickUrlDownloader::readyReadCallback);
    connect(m_reply, &QNetworkReply::finished, this, &EkQuickUrlDownloader::downloadFinishedCallback);
}

bool EkQuickUrlDownloader::isRedirect(QNetworkReply *reply) const
{
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    return status >= 300 && status < 400 && reply->attribute(QNetworkRequest::RedirectionTargetAttribute).isValid();
}

void EkQuickUrlDownloader::downloadProgressCallback(qint64 bytesRead, qint64 totalBytes)
{
    auto *reply = qobject_cast<QNetworkReply *>(sender());
    if (reply != m_reply || isRedirect(reply))
        return;
    // At the end the stack reports a size it never was told as the total; unknown stays unknown.
    const bool announced = reply->header(QNetworkRequest::ContentLengthHeader).isValid();
    m_totalBytes = announced && totalBytes >= 0 ? totalBytes : -1;
    emit fileDownloadedProgress(m_sessionId, toSignalInt(bytesRead), toSignalInt(m_totalBytes));
}

void EkQuickUrlDownloader::readyReadCallback()
{
    auto *reply = qobject_cast<QNetworkReply *>(sender());
    if (reply != m_reply)
        return;
    const QByteArray data = reply->readAll();
    // Only the final answer's body belongs in the file.
    if (isRedirect(reply) || !m_file || m_writeFailed)
        return;
    if (m_totalBytes < 0) {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid())
            m_totalBytes = length.toLongLong();
    }
    // Cut off as soon as the answer says or shows it is too long, not once it has filled the disk.
    if (m_maxBytes >= 0 && (m_totalBytes > m_maxBytes || m_bytesRead + data.size() > m_maxBytes)) {
        m_writeFailed = true;
        reply->abort();
        return;
    }
    m_bytesRead += data.size();
    if (m_file->write(data) != data.size()) {
        m_writeFailed = true;
        reply->abort(); // finishes the transfer as failed
    }
}

void EkQuickUrlDownloader::downloadFinishedCallback()
{
    auto *reply = qobject_cast<QNetworkReply *>(sender());
    if (!reply)
        return;
    if (reply != m_reply) {
        reply->deleteLater();
        return;
    }
    m_reply = nullptr;
    reply->deleteLater();
    ++m_redirectCount;

    if (reply->error() == QNetworkReply::NoError && isRedirect(reply)) {
        const QUrl target = reply->url().resolved(reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl());
        const QString scheme = target.scheme().toLower();
        // A redirect beyond the limit, or to anything but the web, ends the transfer as failed:
        // the file holds no final answer.
        if (m_redirectCount < kMaxReplies && (scheme == QLatin1String("http") || scheme == QLatin1String("https"))) {
            sendRequest(target);
            return;
        }
        finish(false);
        return;
    }

    bool ok = reply->error() == QNetworkReply::NoError && !m_writeFailed && m_file;
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (ok && status.isValid())
        ok = status.toInt() >= 200 && status.toInt() < 300;
    // A body cut short without the stack noticing must not pass as complete.
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    if (ok && length.isValid() && reply->rawHeader("Content-Encoding").isEmpty())
        ok = m_file->size() == length.toLongLong();
    finish(ok);
}

void EkQuickUrlDownloader::finish(bool success)
{
    m_finished = true;
    m_redirectCount = 0;
    if (!closeFile())
        success = false;
    if (!success) {
        // Nothing resumes a one-shot transfer: a partial file would only pass for a complete one.
        QFile::remove(m_filePath);
        emit errorMessageSignal(tr("Request failed"));
        return;
    }
    emit fileDownloadedToDisk(m_sessionId);
}

bool EkQuickUrlDownloader::closeFile()
{
    if (!m_file)
        return true;
    const bool flushed = m_file->flush();
    m_file->close();
    delete m_file;
    m_file = nullptr;
    return flushed;
}
