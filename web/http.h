#pragma once

#include <QBasicTimer>
#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>

class Cookies;
class EkScriptInterrupt;
class QEventLoop;
class QNetworkAccessManager;
class QNetworkReply;

// The HTTP client of the video plug-ins. A fetch is synchronous for the caller: it waits in an
// event loop of its own thread (a plug-in runs in a worker thread, never in the window's), so
// only this object's network and timer events run meanwhile. Every object has its own manager,
// cookie jar, headers and limits.
class Http : public QObject
{
    Q_OBJECT
public:
    enum StopReason {
        NotStopped = 100,
        StoppedTimeOut = 104,    // no data for the time-out, or the run was interrupted
        StoppedJumpLimit = 105,  // one redirect more than the jump limit
        StoppedBodyLimit = 106,  // the body grew beyond kMaxBodyBytes
        StoppedJumpRefused = 107 // a redirect to an address that is neither http nor https
    };
    enum Method { Get = 0, Post = 1, Head = 2 };

    // A page that large is no page a plug-in needs to read.
    static constexpr qint64 kMaxBodyBytes = 16 << 20;

    explicit Http(QObject *parent = nullptr);
    ~Http() override;

    QString downloadWebpage(const QUrl &url, bool isUtf8 = true);
    QString downloadWebpagePost(const QUrl &url, const QString &parameters, bool isUtf8 = true);
    // One "name: value\n" line per response header, even for a failed reply.
    QString downloadWebpageHeaders(const QUrl &url);

    void addCookie(const QString &cookie);
    void addCookies(const QString &cookies, const QString &separator);
    QString getCookies(const QString &separator) const;
    void clearCookies();
    void setCookiesEnabled(bool value);

    void addHeaderParameter(const QString &key, const QString &value);
    void clearHeaderParameters();
    // Kept for plug-ins that set it; page fetches are never retried.
    void setMaxRetries(int value);
    void setTimeOutOption(bool value);
    void setTimeOut(int seconds);
    void setMaxAutoJumps(int value);
    // An empty agent leaves the choice to the network layer.
    void setUserAgent(const QString &value);

    int getLastError() const { return m_lastError; }
    int getLastStopReason() const { return m_lastStopReason; }

    QString userAgent() const { return m_userAgent; }
    QStringList headerParameters() const { return m_headerParameters; }
    bool cookiesEnabled() const { return m_cookiesEnabled; }
    bool timeOutOption() const { return m_timeOutOption; }
    int timeOutMs() const { return m_timeOutMs; }
    int maxAutoJumps() const { return m_maxAutoJumps; }
    int maxRetries() const { return m_maxRetries; }

    // The error code a plug-in sees for a network error kind.
    static int errorCode(int networkError);

private slots:
    void finished(QNetworkReply *reply);
    void readyRead();
    void interrupt();

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    QString fetchPage(Method method, const QUrl &url, const QByteArray &body, bool isUtf8);
    void sendRequest(const QUrl &url);
    void resetTransfer();
    void releaseReply();
    void endFetch();
    void stopFetch(int stopReason);
    bool isInterrupted() const;

    EkScriptInterrupt *m_interrupt = nullptr;
    QNetworkAccessManager *m_network = nullptr;
    Cookies *m_cookies = nullptr;

    QString m_userAgent;
    QStringList m_headerParameters;
    bool m_cookiesEnabled = true;
    bool m_timeOutOption = true;
    int m_timeOutMs = 30000;
    int m_maxAutoJumps = 5;
    int m_maxRetries = 3;

    QPointer<QNetworkReply> m_reply;
    Method m_method = Get;
    QByteArray m_postBody;
    QUrl m_startUrl;
    int m_requestCount = 0;
    bool m_busy = false;
    QByteArray m_received;
    int m_lastStopReason = NotStopped;
    int m_lastError = 0;
    QBasicTimer m_timeOut;
    QEventLoop *m_wait = nullptr;
};
