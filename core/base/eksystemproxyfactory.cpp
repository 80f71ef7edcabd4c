#include "core/base/eksystemproxyfactory.h"

#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkProxy>

QList<QNetworkProxy> EkSystemProxyFactory::queryProxy(const QNetworkProxyQuery &query)
{
    // This machine's own servers are reached directly, as the toolkit does for every socket.
    const QString host = query.peerHostName();
    const QHostAddress address(host);
    if (host == QLatin1String("localhost") || host.startsWith(QLatin1String("localhost.")) || address.isLoopback())
        return {QNetworkProxy(QNetworkProxy::NoProxy)};
    QList<QNetworkProxy> proxies = systemProxyForQuery(query);
    if (proxies.isEmpty())
        proxies.append(QNetworkProxy(QNetworkProxy::NoProxy));
    return proxies;
}

void EkSystemProxyFactory::install(QNetworkAccessManager *manager)
{
    manager->setProxyFactory(new EkSystemProxyFactory);
}
