/*
 * Forwards the calls a script makes on an Http object to the native Http behind it. Each method
 * receives that object as a plain QObject, casts it through httpOf, and does nothing or returns a
 * neutral value when the cast fails. The download methods also turn the address text into a QUrl
 * first, by tolerant or strict parsing. Nothing is stored here: cookies, headers, limits and the
 * last error are all reached through the Http passed in.
 */
#include "web/httpscriptprototype.h"

#include "web/http.h"

#include <QUrl>

namespace {

// Gives null for a null pointer as well as for an object of another class, so one test in the
// caller covers both.
Http *httpOf(QObject *object)
{
    return qobject_cast<Http *>(object);
}

// Tolerant mode repairs common slips, such as a stray "%" that becomes "%25". Strict mode turns
// the same text into an invalid, empty QUrl, which is still handed on to the Http.
QUrl parsed(const QString &url, bool tolerantMode)
{
    return QUrl(url, tolerantMode ? QUrl::TolerantMode : QUrl::StrictMode);
}

} // namespace

HttpScriptPrototype::HttpScriptPrototype(QObject *parent)
    : QObject(parent)
{
}

// Parsing is fixed to tolerant here; a script that wants strict parsing has to call the Ex
// variant.
QString HttpScriptPrototype::downloadWebpage(QObject *http, const QString &url, bool isUtf8)
{
    return downloadWebpageEx(http, url, true, isUtf8);
}

QString HttpScriptPrototype::downloadWebpageEx(QObject *http, const QString &url, bool tolerantMode, bool isUtf8)
{
    Http *h = httpOf(http);
    return h ? h->downloadWebpage(parsed(url, tolerantMode), isUtf8) : QString();
}

QString HttpScriptPrototype::downloadWebpagePost(QObject *http, const QString &url, const QString &parameters,
                                                 bool isUtf8)
{
    return downloadWebpagePostEx(http, url, parameters, true, isUtf8);
}

QString HttpScriptPrototype::downloadWebpagePostEx(QObject *http, const QString &url, const QString &parameters,
                                                   bool tolerantMode, bool isUtf8)
{
    Http *h = httpOf(http);
    return h ? h->downloadWebpagePost(parsed(url, tolerantMode), parameters, isUtf8) : QString();
}

QString HttpScriptPrototype::downloadWebpageHeaders(QObject *http, const QString &url, const QString &separator)
{
    Http *h = httpOf(http);
    if (!h)
        return QString();
    // Only line feeds are exchanged, so an empty separator runs the header lines together. Parsing
    // is tolerant, with no strict variant.
    return h->downloadWebpageHeaders(parsed(url, true)).replace(QLatin1Char('\n'), separator);
}

void HttpScriptPrototype::addCookie(QObject *http, const QString &cookie)
{
    if (Http *h = httpOf(http))
        h->addCookie(cookie);
}

void HttpScriptPrototype::addCookies(QObject *http, const QString &cookies, const QString &separator)
{
    if (Http *h = httpOf(http))
        h->addCookies(cookies, separator);
}

QString HttpScriptPrototype::getCookies(QObject *http, const QString &separator)
{
    Http *h = httpOf(http);
    return h ? h->getCookies(separator) : QString();
}

void HttpScriptPrototype::clearCookies(QObject *http)
{
    if (Http *h = httpOf(http))
        h->clearCookies();
}

void HttpScriptPrototype::setCookiesEnabled(QObject *http, bool value)
{
    if (Http *h = httpOf(http))
        h->setCookiesEnabled(value);
}

void HttpScriptPrototype::addHeaderParameter(QObject *http, const QString &key, const QString &value)
{
    if (Http *h = httpOf(http))
        h->addHeaderParameter(key, value);
}

void HttpScriptPrototype::clearHeaderParameters(QObject *http)
{
    if (Http *h = httpOf(http))
        h->clearHeaderParameters();
}

void HttpScriptPrototype::setMaxRetries(QObject *http, int value)
{
    if (Http *h = httpOf(http))
        h->setMaxRetries(value);
}

void HttpScriptPrototype::setTimeOutOption(QObject *http, bool value)
{
    if (Http *h = httpOf(http))
        h->setTimeOutOption(value);
}

void HttpScriptPrototype::setTimeOut(QObject *http, int seconds)
{
    if (Http *h = httpOf(http))
        h->setTimeOut(seconds);
}

void HttpScriptPrototype::setMaxAutoJumps(QObject *http, int value)
{
    if (Http *h = httpOf(http))
        h->setMaxAutoJumps(value);
}

void HttpScriptPrototype::setUserAgent(QObject *http, const QString &value)
{
    if (Http *h = httpOf(http))
        h->setUserAgent(value);
}

int HttpScriptPrototype::getLastError(QObject *http)
{
    Http *h = httpOf(http);
    return h ? h->getLastError() : 0;
}

int HttpScriptPrototype::getLastStopReason(QObject *http)
{
    Http *h = httpOf(http);
    // The enumerator leaves as a plain int, and an object that is no Http reads as not stopped.
    return h ? h->getLastStopReason() : int(Http::NotStopped);
}
