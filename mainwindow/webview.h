#pragma once

#include <QWebEngineView>

class MainWindow;

// The program's web view. Every view, whoever creates it, starts from the safe settings: no
// plug-ins, and no access from local pages to remote addresses or files.
class WebView : public QWebEngineView
{
    Q_OBJECT
public:
    explicit WebView(QWidget *parent = nullptr, MainWindow *mainWindow = nullptr, bool stayOnTop = false);
    ~WebView() override;

    void setMainWindow(MainWindow *mainWindow) { m_mainWindow = mainWindow; }
    MainWindow *mainWindow() const { return m_mainWindow; }
    bool staysOnTop() const { return m_stayOnTop; }

    static void applySafeSettings(class QWebEngineSettings *settings);

    // Pop-up browser windows that pages opened and that are still open.
    static int popupWindowCount();

private:
    MainWindow *m_mainWindow;
    bool m_stayOnTop;
};
