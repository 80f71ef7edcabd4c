#pragma once

#include <QNetworkAccessManager>
#include <QObject>
#include <QString>
#include <QUrl>

class QFile;
class QNetworkReply;

// Fetches one URL into one file with a single GET, following up to two redirects by hand. Each
// user holds its own instance and tells the signals apart by the session id it gave.
class EkQuickUrlDownloader : public QObject
{
    Q_OBJECT
public:
    // The parent is not taken: users hold the object as a member.
    explicit EkQuickUrlDownloader(QObject *parent = nullptr, int sessionId = 0);
    ~EkQuickUrlDownloader() override;

    // False (with errorMessageSignal) when the file cannot be opened; any earlier file at the
    // path is removed first. createFolder: make the file's folder when it is missing.
    bool start(const QString &url, const QString &filePath, bool createFolder);
    // Aborts a running transfer quietly; what was written stays on disk. Nothing when idle.
    void stop();

    // A final answer longer than this many bytes is cut off as it arrives and fails; -1: no limit.
    void setMaxBytes(qint64 maxBytes) { m_maxBytes = maxBytes; }

    bool isFinished() const { return m_finished; }
    // The 64-bit counts of the current (or last) final reply: body bytes received so far and the
    // announced size, -1 when the server gives none.
    qint64 bytesRead() const { return m_bytesRead; }
    qint64 totalBytes() const { return m_totalBytes; }

    static constexpr int kMaxReplies = 3; // the first reply and at most two redirects

signals:
    void fileDownloadedToDisk(int sessionId);
    // Counts above 2 GiB are reported as INT_MAX; bytesRead() and totalBytes() have them whole.
    void fileDownloadedProgress(int sessionId, int bytesRead, int totalBytes);
    void errorMessageSignal(const QString &errorMsg);

private slots:
    void downloadProgressCallback(qint64 bytesRead, qint64 totalBytes);
    void readyReadCallback();
    void downloadFinishedCallback();

private:
    void dropReply();
    void sendRequest(const QUrl &url);
    bool isRedirect(QNetworkReply *reply) const;
    void finish(bool success);
    bool closeFile();

    int m_sessionId;
    QString m_filePath;
    bool m_finished = true;
    int m_redirectCount = 0;
    QNetworkAccessManager m_network;
    QNetworkReply *m_reply = nullptr;
    QFile *m_file = nullptr;
    bool m_writeFailed = false;
    qint64 m_bytesRead = 0;
    qint64 m_totalBytes = -1;
    qint64 m_maxBytes = -1;
};
