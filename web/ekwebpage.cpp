#include "web/ekwebpage.h"

EkWebPage::EkWebPage(QWebEngineProfile *profile, QObject *parent) : QWebEnginePage(profile, parent)
{
}

bool EkWebPage::acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame)
{
    if (isMainFrame)
        emit mainFrameNavigationRequested(url);
    return QWebEnginePage::acceptNavigationRequest(url, type, isMainFrame);
}
