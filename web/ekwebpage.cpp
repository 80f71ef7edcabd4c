#include "web/ekwebpage.h"

EkWebPage::EkWebPage(QWebEngineProfile *profile, QObject *parent) : QWebEnginePage(profile, parent)
{
}

bool EkWebPage::acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame)
{
    if (isMainFrame) {
        if (type == NavigationTypeTyped)
            m_foreignFrame = false;
        emit mainFrameNavigationRequested(url);
    } else {
        // Blank and inline frames hold what their parent wrote into them.
        const QString scheme = url.scheme();
        const bool written = scheme == QLatin1String("about") || scheme == QLatin1String("data");
        if (!written && !(m_trusted && m_trusted(url)))
            m_foreignFrame = true;
    }
    return QWebEnginePage::acceptNavigationRequest(url, type, isMainFrame);
}
