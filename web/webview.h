#pragma once

#include <QWebEngineView>

#include <memory>

class EkWebHost;
class QPrinter;
class QWebEngineDownloadRequest;
class QWebEngineProfile;

// The program's web view: the search, favourites and comment pages and every pop-up window they
// open. All of them show their pages in one profile of their own, which starts from the safe
// settings (no plug-ins, no access from local pages to remote addresses or files); a view that
// needs more turns it on for its own page only.
class WebView : public QWebEngineView
{
    Q_OBJECT
public:
    // Pages may keep at most this many pop-up windows open at a time.
    static constexpr int kMaxPopupWindows = 8;

    explicit WebView(QWidget *parent = nullptr, EkWebHost *host = nullptr, bool stayOnTopPopups = false);
    ~WebView() override;

    void setWebHost(EkWebHost *host) { m_host = host; }
    EkWebHost *webHost() const { return m_host; }
    bool staysOnTop() const { return m_stayOnTopPopups; }
    bool isPopup() const { return m_popup; }

    static void applySafeSettings(class QWebEngineSettings *settings);
    // The profile of the program's pages, made on first use.
    static QWebEngineProfile *pagesProfile();

    // Pop-up browser windows that pages opened and that are still open.
    static int popupWindowCount();

protected:
    QWebEngineView *createWindow(QWebEnginePage::WebWindowType type) override;
    void closeEvent(QCloseEvent *event) override;

private:
    static void downloadRequested(QWebEngineDownloadRequest *download);
    void printRequestedCallback();
    void leavePopupCount();

    EkWebHost *m_host;
    bool m_stayOnTopPopups;
    bool m_popup = false;
    bool m_counted = false;
    std::unique_ptr<QPrinter> m_printer;
};
