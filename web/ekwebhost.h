#pragma once

#include <QString>
#include <QUrl>

// What the web views and their bridges ask of the program around them. The main window answers
// (web/ never includes the window); tests answer with a recorder.
class EkWebHost
{
public:
    virtual ~EkWebHost() = default;

    // The maker's address: its https origin is the program's own, as qrc: is.
    virtual QString homeUrl() const = 0;

    // A torrent address or a magnet link, and a file, that the page at `page` asks for. The
    // program's own pages add without asking; for any other page the user confirms first. A view
    // gives no page for a download that it cannot show its own page asked for.
    virtual void addTorrentTaskFromWeb(const QString &text, const QUrl &page) = 0;
    virtual void addFileTaskFromWeb(const QString &url, const QString &fileName, int convertType, const QUrl &page) = 0;
    // Brings the main window to the front.
    virtual void activateMainWindow() = 0;

    virtual bool isGeoLocationLoaded() const = 0;
    // Two letters, or "-1" when no range holds the address.
    virtual QString countryCodeOf(quint32 address) const = 0;

    // The search page says its search is over.
    virtual void searchFinished() = 0;
    virtual void enableSearch(bool enabled) = 0;

    // The modal message with OK only.
    virtual void showMessage(const QString &text) = 0;
    // Hands an address the bridge has checked to the desktop's browser or mail program.
    virtual void openExternally(const QUrl &url) = 0;

    // The comment flag of a stored task; a task that is not stored is never commented.
    virtual bool isTaskCommented(const QString &taskId) const = 0;
    virtual void markTaskCommented(const QString &taskId) = 0;
};
