#pragma once

#include "core/base/ekquickurldownloader.h"

#include <QByteArray>
#include <QObject>
#include <QString>

// The search-view resource ("sview.dvur"): the search page and the plug-ins, fetched from the
// maker's server at every start and registered under ":/sview/". Downloaded code is registered
// only after its detached Ed25519 signature (the address + ".sig") checks out against the key
// built into the program; only such a verified copy becomes the backup. Whatever fails, the
// verified backup or else the copy that ships with the program serves instead.
class EkSearchViewResource : public QObject
{
    Q_OBJECT
public:
    struct Paths
    {
        QString url;      // the download address; https only
        QString local;    // the downloaded copy in the data folder
        QString backup;   // the last verified copy, kept from the start before
        QString fallback; // the copy beside the program
    };
    enum Copy { NoCopy, LocalCopy, FallbackCopy };

    static constexpr qint64 kMaxResourceBytes = 64 * 1024 * 1024;
    static constexpr qint64 kMaxSignatureBytes = 4096;

    EkSearchViewResource(const Paths &paths, const QByteArray &publicKey, QObject *parent = nullptr);
    ~EkSearchViewResource() override;

    void setPublicKey(const QByteArray &publicKey) { m_publicKey = publicKey; }
    const Paths &paths() const { return m_paths; }
    static QString signaturePath(const QString &resourcePath) { return resourcePath + QStringLiteral(".sig"); }

    // Start-up: a local copy whose signature checks out replaces the backup; any other leaves
    // the backup as it is.
    void backUpLocalCopy();
    // Fetches the resource and then its signature; ends in completed() or failed(), with a copy
    // registered either way (when one can be).
    void startDownload();
    bool isDownloading() const { return m_downloading; }

    Copy registeredCopy() const { return m_registered; }
    // True when the file and its ".sig" beside it carry a valid signature.
    bool isVerified(const QString &path) const;

signals:
    // The resource's progress; totalBytes -1 while the server has named no size.
    void progress(int sessionId, int bytesRead, int totalBytes);
    // The download arrived: the verified copy is registered, or the shipped one when the last
    // reported counts disagree.
    void completed(int sessionId);
    // The download, its signature or the check failed: the backup or the shipped copy is registered.
    void failed(const QString &message);

private:
    void resourceArrived();
    void signatureArrived();
    void fail(const QString &message);
    void unregisterAll();
    bool registerLocal();
    bool registerFallback();
    void removeParts();
    bool replaceFile(const QString &from, const QString &to);

    Paths m_paths;
    QByteArray m_publicKey;
    EkQuickUrlDownloader m_resourceDownload;
    EkQuickUrlDownloader m_signatureDownload;
    qint64 m_lastBytesRead = 0;
    qint64 m_lastTotalBytes = 0;
    bool m_downloading = false;
    Copy m_registered = NoCopy;
};
