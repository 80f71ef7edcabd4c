#include "web/cookies.h"

#include <QNetworkCookie>
#include <QStringList>

void Cookies::appendCookies(const QString &setCookieText)
{
    const QList<QNetworkCookie> parsed = QNetworkCookie::parseCookies(setCookieText.toLatin1());
    if (parsed.isEmpty())
        return;
    setAllCookies(allCookies() + parsed);
}

QString Cookies::cookiesText(const QString &separator) const
{
    QStringList forms;
    const QList<QNetworkCookie> all = allCookies();
    for (const QNetworkCookie &cookie : all)
        forms.append(QString::fromLatin1(cookie.toRawForm(QNetworkCookie::Full)));
    return forms.join(separator);
}

void Cookies::clear()
{
    setAllCookies({});
}
