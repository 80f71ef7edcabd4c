/*
 * Refuses navigations that start from a clicked link and leaves other kinds to QWebEnginePage's
 * own decision.
 */
#include "tools/locator/eklocationpage.h"

namespace Kelpa {

bool EkLocationPage::acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame)
{
    if (type == NavigationTypeLinkClicked)
        return false;
    return QWebEnginePage::acceptNavigationRequest(url, type, isMainFrame);
}

} // namespace Kelpa
