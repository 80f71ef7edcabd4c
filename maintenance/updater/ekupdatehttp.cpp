/*
 * Fetches a body with a GET and copies it into the caller's buffer. Headers, the end of the reply
 * and the timer each lead to a slot here, and whichever settles the outcome first sets m_aborted;
 * the others then see the flag and stay quiet. The flag thus means "already decided", after a
 * success as well as after a failure, and downloadToMemory clears it for the next request.
 */
#include "maintenance/updater/ekupdatehttp.h"

#include <QNetworkReply>
#include <QNetworkRequest>

namespace Updater {

EkUpdateHttp::EkUpdateHttp(QObject *parent)
    : QObject(parent)
    , m_timeLimitMs(configuredTimeLimit())
{
    m_timeLimit.setSingleShot(true);
    connect(&m_timeLimit, &QTimer::timeout, this, &EkUpdateHttp::timeLimitCallback);
}

int EkUpdateHttp::configuredTimeLimit()
{
    bool ok = false;
    const int ms = qEnvironmentVariableIntValue("DORVU_UPDATE_TIMEOUT_MS", &ok);
    // "5000" gives 5000; "0", "-1", "abc" and an unset variable give the default.
    return ok && ms > 0 ? ms : kDefaultTimeLimitMs;
}

QUrl EkUpdateHttp::requestUrl(const QUrl &url)
{
    QUrl target(url);
    // Only the two web schemes: whatever else a caller passes must not reach a local file.
    if (target.scheme().toLower() != QLatin1String("https"))
        target.setScheme(QStringLiteral("http"));
    // A null string removes the query with its question mark; an empty one would leave the mark
    // behind.
    target.setQuery(QString());
    target.setFragment(QString());
    if (target.path().isEmpty())
        target.setPath(QStringLiteral("/"));
    return target;
}

void EkUpdateHttp::downloadToMemory(const QUrl &url, QByteArray *buffer)
{
    m_buffer = buffer;
    m_toMemory = true;
    m_aborted = false;
    QNetworkRequest request(requestUrl(url));
    // A redirection's own body is the answer; nothing is fetched from where it points.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    m_reply = m_network.get(request);
    connect(m_reply, &QNetworkReply::metaDataChanged, this, &EkUpdateHttp::responseHeaderCallback);
    connect(m_reply, &QNetworkReply::finished, this, &EkUpdateHttp::requestFinishedCallback);
    connect(m_reply, &QNetworkReply::sslErrors, this, &EkUpdateHttp::sslErrorsCallback);
    // Not restarted when data arrives, so it limits the whole request, not a pause within it.
    m_timeLimit.start(m_timeLimitMs);
}

void EkUpdateHttp::closeConnection()
{
    // Drops a kept-alive connection, which could otherwise stay open while the user reads the
    // question.
    m_network.clearConnectionCache();
}

void EkUpdateHttp::cancelDownload()
{
    // Set before abort(), which emits finished at once: requestFinishedCallback must find it set,
    // so a cancelled download emits neither signal.
    m_aborted = true;
    m_timeLimit.stop();
    if (m_reply)
        m_reply->abort();
}

bool EkUpdateHttp::acceptStatus()
{
    const QVariant status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // No status means no HTTP answer came, as after a refused connection; requestFinishedCallback
    // reports that from the reply's error.
    if (!status.isValid())
        return true;
    switch (status.toInt()) {
    case 200:
    case 301:
    case 302:
    case 303:
    case 307:
        return true;
    default:
        break;
    }
    const QString reason = m_reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    fail(tr("Request failed: %1").arg(reason));
    return false;
}

void EkUpdateHttp::responseHeaderCallback()
{
    if (m_reply != sender() || m_aborted)
        return;
    (void)acceptStatus();
}

void EkUpdateHttp::requestFinishedCallback()
{
    QNetworkReply *reply = qobject_cast<QNetworkReply *>(sender());
    if (reply)
        reply->deleteLater();
    // The end that follows our own abort is no second outcome.
    if (reply != m_reply || m_aborted)
        return;
    m_timeLimit.stop();
    if (!acceptStatus())
        return;
    if (reply->error() != QNetworkReply::NoError) {
        m_aborted = true;
        emit errorMessageSignal(tr("Download failed: %1.").arg(reply->errorString()));
        return;
    }
    if (m_toMemory && m_buffer)
        *m_buffer = reply->readAll();
    // Set before the signal, because a receiver that starts another download resets the flag, and
    // a later write would silence that one.
    m_aborted = true;
    emit fileDownloadedToMemory();
}

void EkUpdateHttp::sslErrorsCallback(const QList<QSslError> &errors)
{
    Q_UNUSED(errors)
}

void EkUpdateHttp::timeLimitCallback()
{
    if (!m_reply || m_aborted)
        return;
    fail(tr("Download failed: %1.").arg(tr("the server did not answer in time")));
}

void EkUpdateHttp::fail(const QString &message)
{
    m_aborted = true;
    m_timeLimit.stop();
    // Not from inside the reply's own signal: the reply would report its end twice.
    if (m_reply)
        QMetaObject::invokeMethod(m_reply, &QNetworkReply::abort, Qt::QueuedConnection);
    emit errorMessageSignal(message);
}

} // namespace Updater
