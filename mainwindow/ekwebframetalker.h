#pragma once

#include "core/base/ekinitdoc.h"

#include <QObject>
#include <QPointer>
#include <QUrl>

class MainWindow;
class QWebChannel;
class QWebEnginePage;

// The bridge object a page of the program sees as "webFrameTalker". Only the program's own pages
// (qrc:) and pages of the maker's https origin get it: the channel is attached while the page shows
// such an address and taken away as soon as it navigates elsewhere. What the pages may call is
// added here by the web pages' own code.
class EkWebFrameTalker : public QObject
{
    Q_OBJECT
public:
    enum PageKind { SearchPage = 0, CommentPage = 1, FavoritesPage = 2 };
    enum CommentTaskType { BitTorrentComments = 0, HttpFtpComments = 1 };

    EkWebFrameTalker(QObject *parent, QWebEnginePage *page, const EkUtilities::DorvuDocs::EkInitDoc *initDoc,
                     MainWindow *mainWindow, int pageKind);
    ~EkWebFrameTalker() override;

    int pageKind() const { return m_pageKind; }
    int commentTaskType() const { return m_commentTaskType; }
    void setCommentTaskType(int type) { m_commentTaskType = type; }
    // The task a comment page is about: its file's hash (empty when not known) and its id.
    void setCommentTask(const QString &hash, const QString &taskId)
    {
        m_commentHash = hash;
        m_commentTaskId = taskId;
    }
    QString commentHash() const { return m_commentHash; }
    QString commentTaskId() const { return m_commentTaskId; }

    // True while the page shows an address that may see this object.
    bool isAttached() const;
    static bool isTrustedUrl(const QUrl &url, const QString &homeUrl);

    // Asks the search page to run its own web video download.
    void DownloadWebVideoFromUrl() { emit downloadWebVideoFromUrlRequested(); }

signals:
    // The search page's script listens to this through the channel.
    void downloadWebVideoFromUrlRequested();

private:
    void updateChannel(const QUrl &url);

    QPointer<QWebEnginePage> m_page;
    const EkUtilities::DorvuDocs::EkInitDoc *m_initDoc;
    MainWindow *m_mainWindow;
    int m_pageKind;
    int m_commentTaskType = BitTorrentComments;
    QString m_commentHash;
    QString m_commentTaskId;
    QWebChannel *m_channel;
};
