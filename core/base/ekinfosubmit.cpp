#include "core/base/ekinfosubmit.h"

#include "core/base/eksystemproxyfactory.h"

#include <QNetworkRequest>
#include <QUrl>

EkInfoSubmit::EkInfoSubmit(QObject *parent)
    : QObject(nullptr)
{
    Q_UNUSED(parent)
    EkSystemProxyFactory::install(&m_network);
}

bool EkInfoSubmit::post(const QString &url, const QString &body)
{
    QNetworkRequest request(QUrl::fromEncoded(url.toLocal8Bit()));
    // The form type is what the stack would send anyway; naming it keeps it from warning.
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    // A redirect is the owner's answer to read, not a reason to resend the body elsewhere.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    m_network.post(request, body.toUtf8());
    return true;
}
