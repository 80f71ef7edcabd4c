#pragma once

#include "core/engine/httpftp/ekdvuhttpftpdownloader.h"

#include <QByteArray>
#include <QString>

struct curl_slist;

// One HTTP or HTTPS connection of a task. The first connection of a task asks for the whole file
// and lays it out; the others ask for an open-ended range from their position. Redirects are
// followed here, by hand, so that a range keeps its connection and credentials stay with their host.
class EkDvuHttp : public EkDvuHttpFtpDownloader
{
    Q_OBJECT
public:
    explicit EkDvuHttp(QObject *parent = nullptr);
    ~EkDvuHttp() override;

    void start() override;
    void stop() override;

    EkAtomic<bool> redirected = false;

    static constexpr int kMaxRedirects = 5;

    // The Referer value for a URL: the URL without user name, password and fragment.
    static QByteArray refererFor(const QString &url);

protected:
    bool headerLine(const QByteArray &line) override;
    void transferEnded(CURLcode result) override;

private:
    void request();
    bool responseHeaderCallback(int status);
    bool acceptRangeResponse();
    bool rangeRefused(bool bodyFromStart);
    bool followRedirect(const QByteArray &location);

    int m_redirects = 0;
    QString m_redirectTarget;
    curl_slist *m_headers = nullptr;
    qint64 m_contentLength = -1;
    QByteArray m_contentRange;
    QByteArray m_location;
};
