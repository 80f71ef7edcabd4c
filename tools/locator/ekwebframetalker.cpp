/*
 * Publishes this object on a web channel and keeps that channel attached to the page only while
 * the page's address counts as one of the site's own. The page's signals drive
 * registerJavaScriptWindowObject, which judges the current address afresh each time.
 * universeMethod answers translation lookups, and openInBrowser hands web links to the desktop.
 */
#include "tools/locator/ekwebframetalker.h"

#include "core/base/ektextutilities.h"

#include <QDesktopServices>
#include <QWebChannel>
#include <QWebEnginePage>

namespace Kelpa {

EkWebFrameTalker::EkWebFrameTalker(QWebEnginePage *page, const QString &siteAddress, QObject *parent)
    : QObject(parent)
    , m_page(page)
    , m_siteAddress(siteAddress)
    , m_channel(new QWebChannel(this))
{
    // Translated once, at construction, so the text keeps the language in force at that moment.
    m_translations.insert(QStringLiteral("Unable to connect to server"), tr("Unable to connect to server"));
    m_channel->registerObject(QStringLiteral("webFrameTalker"), this);
    // Decide again at every step of a navigation, so that a page of another origin never finds
    // the channel still attached.
    connect(page, &QWebEnginePage::urlChanged, this, &EkWebFrameTalker::registerJavaScriptWindowObject);
    connect(page, &QWebEnginePage::loadStarted, this, &EkWebFrameTalker::registerJavaScriptWindowObject);
    connect(page, &QWebEnginePage::loadFinished, this, &EkWebFrameTalker::registerJavaScriptWindowObject);
    // The page may already hold an address, for which no signal would come.
    registerJavaScriptWindowObject();
}

EkWebFrameTalker::~EkWebFrameTalker()
{
    // The channel is a child of this object and dies with it, so the page must let go of it first.
    if (isAttached())
        m_page->setWebChannel(nullptr);
}

bool EkWebFrameTalker::isAttached() const
{
    return m_page && m_page->webChannel() == m_channel;
}

bool EkWebFrameTalker::isTrustedUrl(const QUrl &url, const QString &siteAddress)
{
    return EkUtilities::isOwnPageUrl(url, siteAddress);
}

void EkWebFrameTalker::registerJavaScriptWindowObject()
{
    if (!m_page)
        return;
    const bool trusted = isTrustedUrl(m_page->url(), m_siteAddress);
    // The channel is set only when the state changes; repeated signals for the same page leave it
    // alone.
    if (trusted && !isAttached())
        m_page->setWebChannel(m_channel);
    else if (!trusted && isAttached())
        m_page->setWebChannel(nullptr);
}

void EkWebFrameTalker::openInBrowser(const QString &link)
{
    // A page must not make the desktop run a local file or some other handler.
    const QUrl url(link, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty()
        || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")))
        return;
    QDesktopServices::openUrl(url);
}

QString EkWebFrameTalker::universeMethod(const QString &methodName, const QString &params)
{
    // A text without an entry gives an empty string, just as an unknown method name does.
    if (methodName == QLatin1String("translate"))
        return m_translations.value(params);
    return QString();
}

} // namespace Kelpa
