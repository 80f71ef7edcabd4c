#include "web/http.h"

#include "core/base/eksystemproxyfactory.h"
#include "core/base/ektextutilities.h"
#include "web/cookies.h"
#include "web/ekscriptinterrupt.h"

#include <climits>

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimerEvent>

namespace {

bool isWebUrl(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty()
           && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

// A header line break would let page text that a plug-in passes on write further headers.
bool isHeaderSafe(const QByteArray &bytes)
{
    return !bytes.contains('\r') && !bytes.contains('\n') && !bytes.contains('\0');
}

} // namespace

Http::Http(QObject *parent)
    : QObject(parent)
{
    setObjectName(QStringLiteral("Http"));
    m_network = new QNetworkAccessManager(this);
    EkSystemProxyFactory::install(m_network);
    m_cookies = new Cookies(m_network);
    m_network->setCookieJar(m_cookies);
    connect(m_network, &QNetworkAccessManager::finished, this, &Http::finished);
    m_interrupt = EkScriptInterrupt::current();
    if (m_interrupt)
        connect(m_interrupt, &EkScriptInterrupt::interrupted, this, &Http::interrupt, Qt::QueuedConnection);
}

Http::~Http()
{
    m_network->disconnect(this);
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
    }
}

int Http::errorCode(int networkError)
{
    switch (QNetworkReply::NetworkError(networkError)) {
    case QNetworkReply::NoError:
        return 0;
    case QNetworkReply::TimeoutError:
        return 29;
    case QNetworkReply::ConnectionRefusedError:
        return 30;
    case QNetworkReply::HostNotFoundError:
        return 31;
    case QNetworkReply::ContentAccessDenied:
        return 32;
    case QNetworkReply::ContentNotFoundError:
        return 33;
    default:
        return 34;
    }
}

QString Http::downloadWebpage(const QUrl &url, bool isUtf8)
{
    return fetchPage(Get, url, QByteArray(), isUtf8);
}

QString Http::downloadWebpagePost(const QUrl &url, const QString &parameters, bool isUtf8)
{
    return fetchPage(Post, url, parameters.toLatin1(), isUtf8);
}

QString Http::downloadWebpageHeaders(const QUrl &url)
{
    return fetchPage(Head, url, QByteArray(), false);
}

void Http::addCookie(const QString &cookie)
{
    m_cookies->appendCookies(cookie);
}

void Http::addCookies(const QString &cookies, const QString &separator)
{
    const QStringList parts = cookies.split(separator, Qt::KeepEmptyParts);
    for (const QString &part : parts)
        m_cookies->appendCookies(part);
}

QString Http::getCookies(const QString &separator) const
{
    return m_cookies->cookiesText(separator);
}

void Http::clearCookies()
{
    m_cookies->clear();
}

void Http::setCookiesEnabled(bool value)
{
    m_cookiesEnabled = value;
}

void Http::addHeaderParameter(const QString &key, const QString &value)
{
    m_headerParameters.append(key + QLatin1Char('|') + value);
}

void Http::clearHeaderParameters()
{
    m_headerParameters.clear();
}

void Http::setMaxRetries(int value)
{
    m_maxRetries = qMax(1, value);
}

void Http::setTimeOutOption(bool value)
{
    m_timeOutOption = value;
}

void Http::setTimeOut(int seconds)
{
    m_timeOutMs = qMax(1, qMin(seconds, INT_MAX / 1000)) * 1000;
}

void Http::setMaxAutoJumps(int value)
{
    m_maxAutoJumps = qMax(1, value);
}

void Http::setUserAgent(const QString &value)
{
    m_userAgent = value;
}

bool Http::isInterrupted() const
{
    return m_interrupt && m_interrupt->isInterrupted();
}

QString Http::fetchPage(Method method, const QUrl &url, const QByteArray &body, bool isUtf8)
{
    if (m_busy || (m_reply && m_reply->isRunning()) || !isWebUrl(url) || isInterrupted())
        return QString();
    resetTransfer();
    m_busy = true;
    m_method = method;
    m_postBody = body;
    m_startUrl = url;
    sendRequest(url);
    if (m_busy) {
        // Only this thread's events run here: the plug-in's worker has nothing else to do.
        QEventLoop wait;
        m_wait = &wait;
        wait.exec();
        m_wait = nullptr;
    }
    if (!isUtf8)
        return QString::fromLatin1(m_received);
    const qsizetype nul = m_received.indexOf('\0');
    return QString::fromUtf8(nul < 0 ? m_received : m_received.left(nul));
}

void Http::sendRequest(const QUrl &url)
{
    if (m_requestCount > m_maxAutoJumps) {
        m_lastStopReason = StoppedJumpLimit;
        m_lastError = 34;
        endFetch();
        return;
    }
    if (!isWebUrl(url)) {
        m_lastStopReason = StoppedJumpRefused;
        m_lastError = 34;
        endFetch();
        return;
    }
    if (m_timeOutOption)
        m_timeOut.start(m_timeOutMs, this);
    releaseReply();
    if (!m_cookiesEnabled)
        m_cookies->clear();

    QNetworkRequest request(url);
    // Redirects are ours to follow: the jump limit, the scheme check and the switch to GET.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    if (!m_userAgent.isEmpty())
        request.setRawHeader("User-Agent", m_userAgent.toLatin1());
    request.setRawHeader("Connection", "Keep-Alive");
    request.setRawHeader("Accept-Ranges", "bytes");
    if (m_method == Post) {
        // The network layer would pick this type itself, with a warning; a header parameter may
        // still replace it.
        request.setRawHeader("Content-Type", "application/x-www-form-urlencoded");
    }
    for (const QString &parameter : std::as_const(m_headerParameters)) {
        const QByteArray name = EkUtilities::getToken(parameter, QStringLiteral("|"), 0).toLatin1();
        const QByteArray value = EkUtilities::getToken(parameter, QStringLiteral("|"), 1).toLatin1();
        if (!name.isEmpty() && isHeaderSafe(name) && isHeaderSafe(value))
            request.setRawHeader(name, value);
    }

    switch (m_method) {
    case Get:
        m_reply = m_network->get(request);
        break;
    case Post:
        m_reply = m_network->post(request, m_postBody);
        break;
    case Head:
        m_reply = m_network->head(request);
        break;
    }
    connect(m_reply, &QNetworkReply::readyRead, this, &Http::readyRead);
    if (m_method == Post)
        m_method = Get;
    ++m_requestCount;
}

void Http::resetTransfer()
{
    m_method = Get;
    m_lastStopReason = NotStopped;
    m_busy = false;
    m_startUrl.clear();
    m_requestCount = 0;
    releaseReply();
    m_timeOut.stop();
    m_received.clear();
    m_lastError = 0;
}

void Http::releaseReply()
{
    if (!m_reply)
        return;
    m_reply->disconnect(this);
    m_reply->deleteLater();
    m_reply = nullptr;
}

void Http::endFetch()
{
    m_timeOut.stop();
    m_busy = false;
    if (m_wait)
        m_wait->quit();
}

void Http::stopFetch(int stopReason)
{
    m_timeOut.stop();
    if (!m_busy || !m_reply)
        return;
    m_lastStopReason = stopReason;
    // Completes the reply at once with the cancelled error: finished() ends the fetch.
    m_reply->abort();
}

void Http::readyRead()
{
    if (sender() != m_reply || !m_reply)
        return;
    if (m_timeOutOption)
        m_timeOut.start(m_timeOutMs, this);
    m_received += m_reply->readAll();
    if (m_received.size() > kMaxBodyBytes)
        stopFetch(StoppedBodyLimit);
}

void Http::interrupt()
{
    stopFetch(StoppedTimeOut);
}

void Http::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_timeOut.timerId()) {
        QObject::timerEvent(event);
        return;
    }
    m_timeOut.stop();
    if (m_timeOutOption)
        stopFetch(StoppedTimeOut);
}

void Http::finished(QNetworkReply *reply)
{
    if (reply != m_reply || !m_busy)
        return;
    m_timeOut.stop();

    const QUrl target = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
    if (!target.isEmpty() && m_lastStopReason == NotStopped && !isInterrupted()) {
        m_received.clear();
        // Resolved against the address just fetched, so an https page never sends us to plain http
        // by a relative Location.
        sendRequest(reply->url().resolved(target));
        return;
    }

    m_lastError = errorCode(reply->error());
    if (m_method == Head) {
        m_received.clear();
        const QList<QNetworkReply::RawHeaderPair> pairs = reply->rawHeaderPairs();
        for (const auto &pair : pairs)
            m_received += pair.first + ": " + pair.second + '\n';
    } else if (reply->error() != QNetworkReply::NoError) {
        m_received.clear();
    } else {
        m_received += reply->readAll();
        if (m_received.size() > kMaxBodyBytes) {
            m_received.clear();
            m_lastStopReason = StoppedBodyLimit;
            m_lastError = 34;
        }
    }
    endFetch();
}
