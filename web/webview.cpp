#include "web/webview.h"

#include "web/ekwebframetalker.h"
#include "web/ekwebhost.h"
#include "web/ekwebpage.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QPrintDialog>
#include <QPrinter>
#include <QWebEngineDownloadRequest>
#include <QWebEngineProfile>
#include <QWebEngineSettings>

namespace {
// Raised and lowered by the pop-up windows pages open.
int s_popupWindowCount = 0;
}

int WebView::popupWindowCount()
{
    return s_popupWindowCount;
}

QWebEngineProfile *WebView::pagesProfile()
{
    static QWebEngineProfile *profile = [] {
        // Lives as long as the application, after every view and page.
        auto *p = new QWebEngineProfile(QStringLiteral("pages"), QCoreApplication::instance());
        applySafeSettings(p->settings());
        QObject::connect(p, &QWebEngineProfile::downloadRequested, p, &WebView::downloadRequested);
        return p;
    }();
    return profile;
}

WebView::WebView(QWidget *parent, EkWebHost *host, bool stayOnTopPopups)
    : QWebEngineView(parent), m_host(host), m_stayOnTopPopups(stayOnTopPopups)
{
    QPalette colours = palette();
    colours.setColor(QPalette::Base, QColor(250, 250, 250));
    setPalette(colours);
    auto *page = new EkWebPage(pagesProfile(), this);
    page->setTrust([this](const QUrl &url) { return m_host && EkWebFrameTalker::isTrustedUrl(url, m_host->homeUrl()); });
    setPage(page);
    connect(page, &QWebEnginePage::printRequested, this, &WebView::printRequestedCallback);
    connect(page, &QWebEnginePage::windowCloseRequested, this, [this] {
        // A page may close the pop-up it lives in, never one of the main window's views.
        if (m_popup)
            close();
    });
}

WebView::~WebView()
{
    leavePopupCount();
}

void WebView::applySafeSettings(QWebEngineSettings *settings)
{
    settings->setAttribute(QWebEngineSettings::JavascriptEnabled, true);
    settings->setAttribute(QWebEngineSettings::DnsPrefetchEnabled, true);
    // A page fetched from the network must never read local files, nor a local page talk to
    // the network on its behalf; plug-ins stay off altogether.
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    settings->setAttribute(QWebEngineSettings::PluginsEnabled, false);
}

QWebEngineView *WebView::createWindow(QWebEnginePage::WebWindowType)
{
    if (s_popupWindowCount >= kMaxPopupWindows)
        return nullptr;
    auto *popup = new WebView(nullptr, m_host, m_stayOnTopPopups);
    popup->m_popup = true;
    popup->m_counted = true;
    ++s_popupWindowCount;
    // Only pop-ups go away with their window; the main window's views live as long as it does.
    popup->setAttribute(Qt::WA_DeleteOnClose);
    if (m_stayOnTopPopups)
        popup->setWindowFlags(popup->windowFlags() | Qt::WindowStaysOnTopHint);
    popup->show();
    return popup;
}

void WebView::closeEvent(QCloseEvent *event)
{
    if (m_popup)
        leavePopupCount();
    QWebEngineView::closeEvent(event);
}

void WebView::leavePopupCount()
{
    if (!m_counted)
        return;
    m_counted = false;
    --s_popupWindowCount;
}

void WebView::downloadRequested(QWebEngineDownloadRequest *download)
{
    // The engine never saves anything itself: the program's tasks do the downloading. A request
    // left unaccepted is dropped by the engine once this returns.
    const QUrl url = download->url();
    const QString mimeType = download->mimeType();
    QWebEnginePage *page = download->page();
    // Every page of this profile is made by its view, as the view's child.
    auto *view = page ? qobject_cast<WebView *>(page->parent()) : nullptr;
    if (!view || !view->m_host || !mimeType.contains(QLatin1String("application"), Qt::CaseInsensitive))
        return;
    EkWebHost *host = view->m_host;
    // A download is the program's own only when everything that may have asked for it is: the
    // file's address, the page, and every frame the page has held (the request does not say which
    // one asked). Anything else, and whatever a pop-up asks, is only proposed to the user.
    const auto *ownPage = qobject_cast<const EkWebPage *>(page);
    const bool own = !view->m_popup && ownPage && !ownPage->hadForeignFrame()
                     && EkWebFrameTalker::isTrustedUrl(page->url(), host->homeUrl())
                     && EkWebFrameTalker::isTrustedUrl(url, host->homeUrl());
    host->addFileTaskFromWeb(url.toString(), QString(), 0, own ? page->url() : QUrl());
    if (own)
        host->activateMainWindow();
}

void WebView::printRequestedCallback()
{
    m_printer = std::make_unique<QPrinter>(QPrinter::ScreenResolution);
    QPrintDialog dialog(m_printer.get(), this);
    dialog.setWindowTitle(tr("Print Document"));
    if (dialog.exec() == QDialog::Accepted)
        print(m_printer.get());
}
