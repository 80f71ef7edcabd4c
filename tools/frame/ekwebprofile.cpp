#include "tools/frame/ekwebprofile.h"

#include "tools/frame/ekcookiejar.h"

#include <QWebEngineCookieStore>

EkWebProfile::EkWebProfile(QObject *parent)
    : QWebEngineProfile(parent)
    , m_jar(new EkCookieJar(this))
{
    Q_ASSERT(isOffTheRecord());
    QWebEngineCookieStore *store = cookieStore();
    // The engine has already refused what a page may not set; the jar takes what the store keeps.
    connect(store, &QWebEngineCookieStore::cookieAdded, m_jar, [this](const QNetworkCookie &cookie) {
        m_jar->insertCookie(cookie);
    });
    connect(store, &QWebEngineCookieStore::cookieRemoved, m_jar, [this](const QNetworkCookie &cookie) {
        m_jar->deleteCookie(cookie);
    });
    connect(m_jar, &EkCookieJar::cleared, store, &QWebEngineCookieStore::deleteAllCookies);
}

EkWebProfile::~EkWebProfile() = default;
