#pragma once

#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

class QNetworkReply;

// Suggests the file name of an HTTP or HTTPS address: one GET whose header alone is read, redirects
// followed by hand, then the connection is dropped so the file itself never comes down. The user
// never waits for it and it shows no message; a failure leaves the name as it was.
class EkUrlProbe : public QObject
{
    Q_OBJECT

public:
    static constexpr int kMaxRedirects = 5;
    static constexpr int kTimeoutMs = 15000;
    static constexpr qint64 kReadBufferBytes = 16 * 1024;

    explicit EkUrlProbe(QObject *parent = nullptr);
    ~EkUrlProbe() override;

    // True for text that starts "http://" or "https://" in any letter case, with nothing before it.
    static bool isProbeable(const QString &text);
    // Starts a probe, dropping one still running: the address typed last is the one that counts.
    void probe(const QString &address, const QString &referer, const QString &userAgent);
    void cancel();
    bool isRunning() const { return !m_reply.isNull(); }

    // The name a reply suggests: the "filename=" parameter of Content-Disposition, else the last
    // segment of the decoded path; reduced to one plain file name, empty when nothing is usable.
    static QString suggestedName(const QByteArray &contentDisposition, const QString &decodedPath);
    // The path as the request line carries it: UTF-8, percent-encoded except for the unreserved
    // characters and "!$&'()*+,;=:@/"; "/" for an empty path; the query appended in its encoded form.
    static QByteArray requestTarget(const QUrl &url);

signals:
    // A usable name came with a 200 reply; an empty name means the address gave none.
    void nameFound(const QString &name);
    // The probe ended, with or without a name.
    void finished();

private:
    void send(const QUrl &url);
    void onMetaData();
    void onFinished();
    void end(QNetworkReply *reply);
    static bool sameOrigin(const QUrl &a, const QUrl &b);

    QNetworkAccessManager m_manager;
    QPointer<QNetworkReply> m_reply;
    QUrl m_origin;      // the typed address: its credentials go to this origin only
    QString m_user;
    QString m_password;
    QByteArray m_referer;
    QByteArray m_userAgent;
    QString m_path;     // decoded path of the address asked last
    int m_redirects = 0;
};
