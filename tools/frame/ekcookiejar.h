#pragma once

#include <QList>
#include <QNetworkCookie>
#include <QNetworkCookieJar>

// The cookies a companion's web pages set, held in memory for the life of the process.
// A page can only set cookies for its own host or a domain above it, and a cookie set without a
// domain goes back to the host that set it alone: the standard rules of QNetworkCookieJar.
// The same name, domain and path replaces the earlier cookie.
class EkCookieJar : public QNetworkCookieJar
{
    Q_OBJECT
public:
    explicit EkCookieJar(QObject *parent = nullptr);
    ~EkCookieJar() override;

    // Every cookie held, oldest first.
    QList<QNetworkCookie> cookies() const;

signals:
    // The jar was emptied; whatever keeps cookies alongside it (the web engine's store) follows.
    void cleared();

public slots:
    void clear();
};
