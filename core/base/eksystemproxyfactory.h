#pragma once

#include <QNetworkProxyFactory>

class QNetworkAccessManager;

// The proxy of the program's own requests (posters, probes, the search resource, page scripts):
// the system's proxy configuration, as the toolkit's default gives it. The web pages are given
// the user's search proxy through the toolkit's application proxy, the only proxy the web engine
// takes; a network access manager with this factory never goes through that one by accident.
class EkSystemProxyFactory : public QNetworkProxyFactory
{
public:
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery &query = QNetworkProxyQuery()) override;

    // Gives the manager a factory of its own (the manager owns it).
    static void install(QNetworkAccessManager *manager);
};
