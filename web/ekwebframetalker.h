#pragma once

#include "core/base/ekinitdoc.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>

class EkVideoPluginHost;
class EkWebHost;
class QWebChannel;
class QWebEnginePage;
struct VideoDefinition;

// The object a page of the program sees as "webFrameTalker". Only the program's own pages (qrc:)
// and pages of the maker's https origin get it: it is in the page's channel while the main frame
// shows such an address, and every slot and property asks again, so a call that slips through
// from another origin does nothing.
//
// Page calls arrive through the web channel, so their results reach the page asynchronously (a
// callback as last argument); values a page needs at once are also properties, which the channel
// copies to the page. The program's calls into the page wait until the page has loaded.
class EkWebFrameTalker : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString homeUrl READ homeUrl CONSTANT)
    Q_PROPERTY(int dorvuVersion READ dorvuVersion CONSTANT)
    Q_PROPERTY(int commentTaskType READ getCommentTaskType NOTIFY commentTaskChanged)
    Q_PROPERTY(QString hash READ hash NOTIFY commentTaskChanged)
    Q_PROPERTY(bool taskCommented READ taskCommented NOTIFY commentTaskChanged)
    Q_PROPERTY(QVariantMap translations READ translations NOTIFY translationsChanged)

public:
    enum PageKind { SearchPage = 0, CommentPage = 1, FavoritesPage = 2 };
    enum CommentTaskType { BitTorrentComments = 0, HttpFtpComments = 1 };

    EkWebFrameTalker(QObject *parent, QWebEnginePage *page, const EkUtilities::DorvuDocs::EkInitDoc *initDoc,
                     EkWebHost *host, int pageKind);
    ~EkWebFrameTalker() override;

    // The plug-ins that resolve video pages; without one, video downloads hand on an empty link.
    void setVideoPluginHost(EkVideoPluginHost *videoHost);

    int pageKind() const { return m_pageKind; }
    void setCommentTaskType(int type);
    // The task a comment page is about: its file's hash (empty when not known) and its id.
    void setCommentTask(const QString &hash, const QString &taskId);
    QString commentHash() const { return m_commentHash; }
    QString commentTaskId() const { return m_commentTaskId; }

    // Rebuilds the page words for the current language and has the page show them again.
    void translateAll();

    // True while the main frame shows an address that may see this object.
    bool isAttached() const;
    // The statement the program last asked the page to run.
    QString lastPageCall() const { return m_lastPageCall; }
    static bool isTrustedUrl(const QUrl &url, const QString &homeUrl);
    // A JavaScript string literal that holds the text exactly, whatever it contains.
    static QString javaScriptLiteral(const QString &text);

    // Property getters (empty while the page is not one of ours).
    QString homeUrl() const;
    int dorvuVersion() const;
    int commentTaskType() const;
    QString hash() const;
    bool taskCommented() const;
    QVariantMap translations() const;

public slots:
    bool isGeoLocationLoaded();
    QString getSelfCCode();
    void submitKeywords(const QString &keywords);
    void DownloadWebVideoFromUrl();
    void searchBt(const QString &keywords);
    void searchWebVid(const QString &keywords);
    void searchMusic(const QString &keywords);
    void seachFinished();
    void downloadTorrent(const QString &torrentUrl);
    void downloadFile(const QString &fileUrl, const QString &fileName, int convertType);
    void downloadFile(const QString &fileUrl, const QString &fileName);
    void downloadFile(const QString &fileUrl);
    void downloadVideoSHttp(const QString &videoService, const QString &videoUrl, const QString &fileName,
                            int convertType);
    void downloadVideoSHttp(const QString &videoService, const QString &videoUrl, const QString &fileName);
    void downloadVideoSHttp(const QString &videoService, const QString &videoUrl);
    void enableSearch(bool flag);
    bool isContentLocked();
    void alertContentLocked();
    bool containsFilteredKeywords(const QString &keywords);
    void alertKeywordsFiltered();
    bool isTaskCommented();
    void markAsCommented();
    QString getHash();
    int getCommentTaskType();
    QString getHomeUrl();
    void openInBrowser(const QString &link);
    void showInfo(const QString &info);
    void showInfo();
    int getDorvuVersion();
    QString universeMethod(const QString &methodName, const QString &params);
    void setNeverInstallImmunet();
    void DownloadImmunet();
    // A request of the page to the maker's server. The page's own origin (qrc:) is not the
    // server's, and the engine's cross-origin rules would keep the answer from it; so the program
    // asks instead, for a path on the home address only, and hands the answer to the page
    // function homeFetched(requestId, status, text): status is the HTTP status, 0 when no answer
    // came (refused path, network failure, time-out, an answer beyond kMaxHomeAnswerBytes).
    void fetchFromHome(const QString &pathAndQuery, int requestId);

public:
    static constexpr qint64 kMaxHomeAnswerBytes = 4 * 1024 * 1024;
    static constexpr int kHomeFetchTimeoutMs = 30000;

signals:
    void commentTaskChanged();
    void translationsChanged();

private:
    // True when the page this bridge serves is one of the program's own right now.
    bool servesOwnPage() const;
    void scheduleChannelUpdate();
    void updateChannel(const QUrl &url);
    void buildTranslations();
    void search(int tab, const QString &keywords);
    // Runs a statement in the page once it has loaded; dropped on a page that is not ours.
    void runInPage(const QString &statement);
    void flushPageCalls();
    void videoResolved(int requestId, const VideoDefinition &definition, bool timedOut);
    void answerHomeFetch(int requestId, int status, const QString &text);
    QString settingsOrganization() const;
    QString settingsApplication() const;

    QPointer<QWebEnginePage> m_page;
    const EkUtilities::DorvuDocs::EkInitDoc *m_initDoc;
    EkWebHost *m_host;
    int m_pageKind;
    int m_commentTaskType = -1;
    QString m_commentHash;
    QString m_commentTaskId;
    QString m_filteredKeywords;
    QString m_ownCountryCode;
    QHash<QString, QString> m_translations;
    QWebChannel *m_channel;
    QPointer<EkVideoPluginHost> m_videoHost;
    struct PendingVideo
    {
        QString fileName;
        int convertType = 0;
        QUrl page;
    };
    QHash<int, PendingVideo> m_pendingVideos;
    bool m_pageLoaded = false;
    bool m_channelUpdatePending = false;
    bool m_registered = false;
    QString m_bootstrap;
    QString m_lastPageCall;
    QStringList m_pageCalls;
};
