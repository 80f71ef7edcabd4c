#include "dialogs/ekurlprobe.h"

#include "core/base/eksystemproxyfactory.h"
#include "core/base/ektextutilities.h"

#include <QNetworkReply>
#include <QNetworkRequest>

namespace {

const QByteArray kPathSafe = QByteArrayLiteral("!$&'()*+,;=:@/");

bool isHttpScheme(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

} // namespace

EkUrlProbe::EkUrlProbe(QObject *parent)
    : QObject(parent)
{
    m_manager.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    EkSystemProxyFactory::install(&m_manager);
}

EkUrlProbe::~EkUrlProbe()
{
    cancel();
}

bool EkUrlProbe::isProbeable(const QString &text)
{
    return text.left(7).toLower() == QLatin1String("http://") || text.left(8).toLower() == QLatin1String("https://");
}

QByteArray EkUrlProbe::requestTarget(const QUrl &url)
{
    QByteArray target = QUrl::toPercentEncoding(url.path(QUrl::FullyDecoded), kPathSafe);
    if (target.isEmpty())
        target = "/";
    if (url.hasQuery())
        target += '?' + url.query(QUrl::FullyEncoded).toLatin1();
    return target;
}

QString EkUrlProbe::suggestedName(const QByteArray &contentDisposition, const QString &decodedPath)
{
    QString name;
    const QString disposition = QString::fromUtf8(contentDisposition);
    const qsizetype at = disposition.indexOf(QLatin1String("filename="));
    if (at >= 0) {
        // The parameter's value only: quotes and later parameters are no part of the name.
        QString value = disposition.mid(at + 9).trimmed();
        if (value.startsWith(QLatin1Char('"'))) {
            const qsizetype close = value.indexOf(QLatin1Char('"'), 1);
            value = close > 0 ? value.mid(1, close - 1) : value.mid(1);
        } else {
            const qsizetype semicolon = value.indexOf(QLatin1Char(';'));
            if (semicolon >= 0)
                value.truncate(semicolon);
        }
        name = value.trimmed();
    } else {
        name = decodedPath.mid(decodedPath.lastIndexOf(QLatin1Char('/')) + 1);
    }
    return EkUtilities::plainFileName(name);
}

bool EkUrlProbe::sameOrigin(const QUrl &a, const QUrl &b)
{
    const auto defaultPort = [](const QUrl &url) { return url.scheme().toLower() == QLatin1String("https") ? 443 : 80; };
    return a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0 && a.host().compare(b.host(), Qt::CaseInsensitive) == 0
           && a.port(defaultPort(a)) == b.port(defaultPort(b));
}

void EkUrlProbe::probe(const QString &address, const QString &referer, const QString &userAgent)
{
    cancel();
    const QUrl url(address, QUrl::TolerantMode);
    if (!url.isValid() || !isHttpScheme(url) || url.host().isEmpty()) {
        emit finished();
        return;
    }
    m_origin = url;
    m_user = url.userName(QUrl::FullyDecoded);
    m_password = url.password(QUrl::FullyDecoded);
    // The referrer goes to whatever server the address names: never with a user name or password.
    const QString trimmed = referer.trimmed();
    const QUrl refererUrl(trimmed.isEmpty() ? address : trimmed, QUrl::TolerantMode);
    m_referer = refererUrl.adjusted(QUrl::RemoveUserInfo).toEncoded();
    m_userAgent = userAgent.toUtf8();
    m_redirects = 0;
    send(url);
}

void EkUrlProbe::cancel()
{
    if (QNetworkReply *reply = m_reply.data()) {
        m_reply.clear();
        reply->disconnect(this);
        if (reply->isRunning() && reply->error() == QNetworkReply::NoError)
            reply->abort();
        reply->deleteLater();
    }
}

void EkUrlProbe::send(const QUrl &url)
{
    m_path = url.path(QUrl::FullyDecoded);
    QByteArray encoded = url.scheme().toLower().toLatin1() + "://" + url.host(QUrl::FullyEncoded).toLatin1();
    if (url.port() >= 0)
        encoded += ':' + QByteArray::number(url.port());
    encoded += requestTarget(url);
    QNetworkRequest request(QUrl::fromEncoded(encoded, QUrl::StrictMode));
    request.setTransferTimeout(kTimeoutMs);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    request.setRawHeader("Accept", "*/*");
    request.setRawHeader("User-Agent", m_userAgent);
    request.setRawHeader("Referer", m_referer);
    request.setRawHeader("Cache-Control", "no-cache");
    request.setRawHeader("Connection", "close");
    if (!m_user.isEmpty() && sameOrigin(url, m_origin))
        request.setRawHeader("Authorization", "Basic " + (m_user + QLatin1Char(':') + m_password).toUtf8().toBase64());
    QNetworkReply *reply = m_manager.get(request);
    // Only the header counts: a small read buffer holds the body back in the socket, so the server
    // stops sending at once instead of streaming the file until the abort arrives.
    reply->setReadBufferSize(kReadBufferBytes);
    m_reply = reply;
    connect(reply, &QNetworkReply::metaDataChanged, this, &EkUrlProbe::onMetaData);
    connect(reply, &QNetworkReply::finished, this, &EkUrlProbe::onFinished);
}

void EkUrlProbe::onMetaData()
{
    QNetworkReply *reply = qobject_cast<QNetworkReply *>(sender());
    if (!reply || reply != m_reply.data())
        return;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status == 0)
        return;
    const QByteArray location = reply->rawHeader("Location");
    const bool redirect = status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
    if (redirect && !location.isEmpty()) {
        // Relative references resolve against the address that sent them, as every client does.
        const QUrl next = reply->url().resolved(QUrl::fromEncoded(location.trimmed(), QUrl::TolerantMode));
        end(reply);
        if (++m_redirects > kMaxRedirects || !next.isValid() || !isHttpScheme(next) || next.host().isEmpty()) {
            emit finished();
            return;
        }
        send(next);
        return;
    }
    if (status == 200) {
        const QString name = suggestedName(reply->rawHeader("Content-Disposition"), m_path);
        end(reply);
        emit nameFound(name);
        emit finished();
        return;
    }
    end(reply);
    emit finished();
}

void EkUrlProbe::onFinished()
{
    QNetworkReply *reply = qobject_cast<QNetworkReply *>(sender());
    if (!reply || reply != m_reply.data())
        return;
    // Ended before a header that counts: unreachable host, TLS failure, time-out.
    end(reply);
    emit finished();
}

void EkUrlProbe::end(QNetworkReply *reply)
{
    if (reply == m_reply.data())
        m_reply.clear();
    reply->disconnect(this);
    if (reply->isRunning() && reply->error() == QNetworkReply::NoError)
        reply->abort();
    reply->deleteLater();
}
