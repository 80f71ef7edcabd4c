#pragma once

#include <QWebEnginePage>

namespace Falmo {

// The player page's web page. The page comes from the program's resources but takes a local
// folder as its origin: only a local page may play local files. It stays on that one page, so the
// bridge is never offered to anything else; web links it holds open in the system's browser.
class EkPlayerPage : public QWebEnginePage
{
    Q_OBJECT
public:
    using QWebEnginePage::QWebEnginePage;

    // Loads (again) the page, its scripts inlined, with the folder as its base.
    void showPlayer(const QString &folder);
    // The page text as shipped, scripts inlined; empty when a part is missing from the resources.
    static QString pageHtml();
    // The page's own words, translated, as a script object literal.
    static QString pageTexts();

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override;
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString &message, int line,
                                  const QString &source) override;

private:
    bool m_expectingPage = false;
};

} // namespace Falmo
