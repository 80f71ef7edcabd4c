#pragma once

#include "web/ekwebhost.h"

class MainWindow;

// The main window's answers to its web views and bridges.
class EkMainWindowWebHost : public EkWebHost
{
public:
    explicit EkMainWindowWebHost(MainWindow &window) : m_window(window) {}

    QString homeUrl() const override;
    void addTorrentTaskFromWeb(const QString &text, const QUrl &page) override;
    void addFileTaskFromWeb(const QString &url, const QString &fileName, int convertType, const QUrl &page) override;
    void activateMainWindow() override;
    bool isGeoLocationLoaded() const override;
    QString countryCodeOf(quint32 address) const override;
    void searchFinished() override;
    void enableSearch(bool enabled) override;
    void showMessage(const QString &text) override;
    void openExternally(const QUrl &url) override;
    bool isTaskCommented(const QString &taskId) const override;
    void markTaskCommented(const QString &taskId) override;

private:
    MainWindow &m_window;
};
