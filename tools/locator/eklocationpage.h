#pragma once

#include <QWebEnginePage>

namespace Kelpa {

// The page of the location window: it shows what the window loads and nothing else, so a link
// clicked in it goes nowhere.
class EkLocationPage : public QWebEnginePage
{
    Q_OBJECT
public:
    using QWebEnginePage::QWebEnginePage;

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override;
};

} // namespace Kelpa
