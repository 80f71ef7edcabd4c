#include "mainwindow/webview.h"

#include <QWebEngineSettings>

namespace {
// Raised and lowered by the pop-up windows pages open.
int s_popupWindowCount = 0;
}

int WebView::popupWindowCount()
{
    return s_popupWindowCount;
}

WebView::WebView(QWidget *parent, MainWindow *mainWindow, bool stayOnTop)
    : QWebEngineView(parent), m_mainWindow(mainWindow), m_stayOnTop(stayOnTop)
{
    setAttribute(Qt::WA_DeleteOnClose);
    applySafeSettings(settings());
}

WebView::~WebView() = default;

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
