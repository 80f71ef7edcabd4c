#pragma once

#include "web/ekwebhost.h"

#include <functional>
#include <utility>

class MainWindow;

// The main window's answers to its web views and bridges. The search field's state stays the
// window's: it hands in what ends a search and what enables the field.
class EkMainWindowWebHost : public EkWebHost
{
public:
    struct SearchHooks {
        std::function<void()> finished;
        std::function<void(bool enabled)> enable;
    };
    EkMainWindowWebHost(MainWindow &window, SearchHooks search) : m_window(window), m_search(std::move(search)) {}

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
    SearchHooks m_search;
};
