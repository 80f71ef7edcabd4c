#pragma once

#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QString>

// The cookie jar of one plug-in HTTP object. The jar's own rules decide which cookies go with a
// request and which a response may set; plug-ins also read and write the whole list as text.
class Cookies : public QNetworkCookieJar
{
public:
    using QNetworkCookieJar::QNetworkCookieJar;

    // Every cookie parsed from the Set-Cookie text is appended as it stands: no domain or path
    // is filled in and no earlier cookie is replaced.
    void appendCookies(const QString &setCookieText);
    // The full Set-Cookie form of every cookie, with the separator between them.
    QString cookiesText(const QString &separator) const;
    void clear();

    QList<QNetworkCookie> cookies() const { return allCookies(); }
};
