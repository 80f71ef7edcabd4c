/*
 * Ties a QWebChannel to a page while the page's address passes isTrustedUrl() and unties it
 * otherwise. The page's navigation signals lead to updateChannel(), which compares the wanted
 * state with the present one and changes the page when they differ. The channel lives as long as
 * this object.
 */
#include "mainwindow/ekwebframetalker.h"

#include <QWebChannel>
#include <QWebEnginePage>

EkWebFrameTalker::EkWebFrameTalker(QObject *parent, QWebEnginePage *page, const EkUtilities::DorvuDocs::EkInitDoc *initDoc,
                                   MainWindow *mainWindow, int pageKind)
    : QObject(parent), m_page(page), m_initDoc(initDoc), m_mainWindow(mainWindow), m_pageKind(pageKind),
      m_channel(new QWebChannel(this))
{
    // Registered before the first updateChannel(), so an attached channel already offers the
    // object.
    m_channel->registerObject(QStringLiteral("webFrameTalker"), this);
    if (!page)
        return;
    // Decide again at every step of a navigation, so that a page of another origin never finds
    // the channel still attached.
    connect(page, &QWebEnginePage::urlChanged, this, &EkWebFrameTalker::updateChannel);
    connect(page, &QWebEnginePage::loadStarted, this, [this] { updateChannel(m_page->url()); });
    connect(page, &QWebEnginePage::loadFinished, this, [this] { updateChannel(m_page->url()); });
    updateChannel(page->url());
}

// The page may outlive this object, and the channel dies with it as its child.
EkWebFrameTalker::~EkWebFrameTalker()
{
    if (m_page && m_page->webChannel() == m_channel)
        m_page->setWebChannel(nullptr);
}

bool EkWebFrameTalker::isAttached() const
{
    return m_page && m_page->webChannel() == m_channel;
}

bool EkWebFrameTalker::isTrustedUrl(const QUrl &url, const QString &homeUrl)
{
    if (!url.isValid())
        return false;
    if (url.scheme() == QLatin1String("qrc"))
        return true;
    const QUrl home(homeUrl);
    // port(443) makes an address without a port equal to one that spells out 443. An empty homeUrl
    // fails here, leaving just qrc: addresses.
    return url.scheme() == QLatin1String("https") && home.scheme() == QLatin1String("https") && !home.host().isEmpty()
        && url.host().compare(home.host(), Qt::CaseInsensitive) == 0 && url.port(443) == home.port(443)
        && url.userInfo().isEmpty();
}

void EkWebFrameTalker::updateChannel(const QUrl &url)
{
    if (!m_page)
        return;
    const bool trusted = isTrustedUrl(url, m_initDoc ? m_initDoc->homeUrl : QString());
    if (trusted && m_page->webChannel() != m_channel)
        m_page->setWebChannel(m_channel);
    else if (!trusted && m_page->webChannel() == m_channel)
        m_page->setWebChannel(nullptr);
}
