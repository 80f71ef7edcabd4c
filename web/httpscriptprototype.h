#pragma once

#include <QObject>
#include <QString>

class Http;

// The methods of a script's Http objects. The script side (see HttpScriptClass) hands each call
// the native Http of the object it was called on, with every argument already converted and
// every default filled in; a call on anything else never reaches here.
class HttpScriptPrototype : public QObject
{
    Q_OBJECT
public:
    explicit HttpScriptPrototype(QObject *parent = nullptr);

    Q_INVOKABLE QString downloadWebpage(QObject *http, const QString &url, bool isUtf8);
    Q_INVOKABLE QString downloadWebpageEx(QObject *http, const QString &url, bool tolerantMode, bool isUtf8);
    Q_INVOKABLE QString downloadWebpagePost(QObject *http, const QString &url, const QString &parameters, bool isUtf8);
    Q_INVOKABLE QString downloadWebpagePostEx(QObject *http, const QString &url, const QString &parameters,
                                              bool tolerantMode, bool isUtf8);
    Q_INVOKABLE QString downloadWebpageHeaders(QObject *http, const QString &url, const QString &separator);
    Q_INVOKABLE void addCookie(QObject *http, const QString &cookie);
    Q_INVOKABLE void addCookies(QObject *http, const QString &cookies, const QString &separator);
    Q_INVOKABLE QString getCookies(QObject *http, const QString &separator);
    Q_INVOKABLE void clearCookies(QObject *http);
    Q_INVOKABLE void setCookiesEnabled(QObject *http, bool value);
    Q_INVOKABLE void addHeaderParameter(QObject *http, const QString &key, const QString &value);
    Q_INVOKABLE void clearHeaderParameters(QObject *http);
    Q_INVOKABLE void setMaxRetries(QObject *http, int value);
    Q_INVOKABLE void setTimeOutOption(QObject *http, bool value);
    Q_INVOKABLE void setTimeOut(QObject *http, int seconds);
    Q_INVOKABLE void setMaxAutoJumps(QObject *http, int value);
    Q_INVOKABLE void setUserAgent(QObject *http, const QString &value);
    Q_INVOKABLE int getLastError(QObject *http);
    Q_INVOKABLE int getLastStopReason(QObject *http);
};
