#pragma once

#include <QWebEngineProfile>

class EkCookieJar;

// The profile of a companion's web views: off the record, so nothing the pages leave (cookies,
// cache, storage) reaches the disk and it all goes when the process ends. The web engine keeps
// the pages' cookies in its own store and applies the standard cookie rules there; the profile's
// cookie jar follows that store, so the program sees and can empty the same cookies. Delete the
// pages that use the profile before the profile.
class EkWebProfile : public QWebEngineProfile
{
    Q_OBJECT
public:
    explicit EkWebProfile(QObject *parent = nullptr);
    ~EkWebProfile() override;

    EkCookieJar *cookieJar() const { return m_jar; }

private:
    EkCookieJar *m_jar;
};
