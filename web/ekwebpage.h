#pragma once

#include <QWebEnginePage>

#include <functional>

// The page of the program's web views. It says where its main frame is about to go, so that the
// bridge can leave before a page of another origin exists, and it keeps in mind whether a frame
// of another origin has been inside the page: the engine never says which frame asked for a
// download, so while such a frame may have asked, no download is the page's own.
class EkWebPage : public QWebEnginePage
{
    Q_OBJECT
public:
    EkWebPage(QWebEngineProfile *profile, QObject *parent);

    // What the page's owner trusts as its own; until it is given, nothing is.
    void setTrust(std::function<bool(const QUrl &url)> trusted) { m_trusted = std::move(trusted); }
    // A frame inside the page was sent to an address not trusted, since the program last loaded
    // a page into it. What the page does itself (links, scripts, reloads) never clears it.
    bool hadForeignFrame() const { return m_foreignFrame; }

signals:
    void mainFrameNavigationRequested(const QUrl &url);

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override;

private:
    std::function<bool(const QUrl &url)> m_trusted;
    bool m_foreignFrame = false;
};
