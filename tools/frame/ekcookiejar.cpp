/*
 * Opens the jar's protected cookie list to callers and announces each time it is emptied.
 */
#include "tools/frame/ekcookiejar.h"

EkCookieJar::EkCookieJar(QObject *parent)
    : QNetworkCookieJar(parent)
{
}

EkCookieJar::~EkCookieJar() = default;

QList<QNetworkCookie> EkCookieJar::cookies() const
{
    return allCookies();
}

void EkCookieJar::clear()
{
    setAllCookies({});
    emit cleared();
}
