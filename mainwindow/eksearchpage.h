#pragma once

#include "core/base/ekinitdoc.h"

#include <QString>

class EkSearchViewResource;
class QObject;

// What the search page asks of the window.
class EkSearchPageHost
{
public:
    virtual ~EkSearchPageHost();
    // Shows ":/sview/search.html" of the registered resource in the search view.
    virtual void loadSearchPage() = 0;
    // The search field works once a page is installed.
    virtual void enableSearch() = 0;
    // The lower area: the loading page while the button waits for a download, else the search page.
    virtual void showLoadingPage() = 0;
    virtual void showSearchPage() = 0;
};

// The search view's page: its resource ("sview.dvur"), fetched from the maker's server at every
// start, checked and registered, or an older copy (the backup, else the shipped one) when the
// fetch fails; and the search button's rule, which fetches again while only an older copy is
// installed, 17 times at most. Window thread only.
class EkSearchPage
{
public:
    // The addresses follow from the program record; the resource (a child of parent, whose
    // signals the window connects) backs up the local copy at once. Nothing is fetched yet.
    EkSearchPage(const EkUtilities::DorvuDocs::EkInitDoc &doc, EkSearchPageHost *host, QObject *parent);

    void startDownload();
    // The resource's download ended with a copy registered: the fresh one, or an older one.
    void downloadEnded(bool fresh);
    // The search button, once a page is installed: the search page, or the loading page while the
    // download runs again.
    void searchButtonPressed();

    // A page is installed; the installed one is the fresh download.
    bool isInstalled() const { return searchPageInstalled; }
    bool isFresh() const { return searchPageFresh; }
    // How often the button found only an older copy.
    int attempts() const { return sviewAttempts; }
    QString url() const { return sviewUrl; }
    QString path() const { return sviewPath; }
    QString fallbackPath() const { return sviewFallbackPath; }
    EkSearchViewResource *resource() const { return sviewResource; }

    // Tests put the page in the state a case starts from.
    void setInstalled(bool installed) { searchPageInstalled = installed; }
    void setFresh(bool fresh) { searchPageFresh = fresh; }
    void setAttempts(int attempts) { sviewAttempts = attempts; }

private:
    EkSearchPageHost *m_host;
    EkSearchViewResource *sviewResource = nullptr;
    QString sviewUrl;
    QString sviewPath;
    QString sviewFallbackPath;
    bool searchPageInstalled = false;
    bool searchPageFresh = false;
    int sviewAttempts = 0;
};
