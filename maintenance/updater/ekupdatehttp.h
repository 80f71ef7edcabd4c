#pragma once

#include <QByteArray>
#include <QList>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QSslError>
#include <QString>
#include <QTimer>
#include <QUrl>

class QNetworkReply;

namespace Updater {

// Fetches one answer body into a buffer its owner keeps. Exactly one of fileDownloadedToMemory or
// errorMessageSignal ends each download, also when the server never answers.
class EkUpdateHttp : public QObject
{
    Q_OBJECT
public:
    static constexpr int kDefaultTimeLimitMs = 30000;

    explicit EkUpdateHttp(QObject *parent = nullptr);

    // The time limit for a whole request: DORVU_UPDATE_TIMEOUT_MS when it holds a positive number,
    // else 30 s.
    static int configuredTimeLimit();
    void setTimeLimit(int ms) { m_timeLimitMs = ms; }

    // The address actually asked: http unless the scheme is https, no query, "/" for an empty path.
    static QUrl requestUrl(const QUrl &url);

    // buffer must outlive the download.
    void downloadToMemory(const QUrl &url, QByteArray *buffer);
    void closeConnection();

signals:
    void fileDownloadedToMemory();
    void errorMessageSignal(QString errorMsg);

public slots:
    void cancelDownload();

private slots:
    void requestFinishedCallback();
    void responseHeaderCallback();
    // Certificate errors are not overridden: they end the request.
    void sslErrorsCallback(const QList<QSslError> &errors);
    void timeLimitCallback();

private:
    // False (and the request aborted, the error told) when the status ends the check.
    bool acceptStatus();
    void fail(const QString &message);

    QNetworkAccessManager m_network;
    QPointer<QNetworkReply> m_reply;
    QByteArray *m_buffer = nullptr;
    bool m_aborted = false;
    bool m_toMemory = false;
    int m_timeLimitMs = kDefaultTimeLimitMs;
    QTimer m_timeLimit;
};

} // namespace Updater
