/*
 * Decides what a press of the search button shows, from two flags and a counter. downloadEnded()
 * sets the flags; searchButtonPressed() reads them and may start another download, which leads
 * back to downloadEnded().
 */
#include "mainwindow/eksearchpage.h"

#include "web/eksearchviewresource.h"
#include "web/eksignaturecheck.h"

EkSearchPageHost::~EkSearchPageHost() = default;

namespace {

// The fresh copy is downloaded again on a press while an older one serves, up to this many presses.
constexpr int kPressesBeforeOlderCopyStays = 18;

} // namespace

EkSearchPage::EkSearchPage(const EkUtilities::DorvuDocs::EkInitDoc &doc, EkSearchPageHost *host, QObject *parent)
    : m_host(host)
{
    const QString prefix = doc.homeUrl + QStringLiteral("/dvu/z_dvu_z/dorvu/views_pro_") + QString::number(doc.versionNumber);
    sviewUrl = prefix + QStringLiteral("/win/sview.dvur");
    sviewPath = doc.dataDir + QStringLiteral("/views/sview.dvur");
    sviewFallbackPath = doc.applicationDir + QStringLiteral("/sview.dvur");
    const EkSearchViewResource::Paths paths{sviewUrl, sviewPath, doc.dataDir + QStringLiteral("/views/sview.dvur.bk"),
                                            sviewFallbackPath};
    sviewResource = new EkSearchViewResource(paths, EkSignatureCheck::builtInPublicKey(), parent);
    // Runs before startDownload() can be called, so the backup comes from the copy already on
    // disk.
    sviewResource->backUpLocalCopy();
}

void EkSearchPage::startDownload()
{
    // Runs in the background: the window never waits for the maker's server.
    sviewResource->startDownload();
}

void EkSearchPage::downloadEnded(bool fresh)
{
    m_host->loadSearchPage();
    if (fresh)
        searchPageFresh = true;
    searchPageInstalled = true;
    m_host->enableSearch();
}

void EkSearchPage::searchButtonPressed()
{
    if (!searchPageInstalled)
        return;
    // The counter is raised before the test: presses 1 to 17 download again, and the 18th gives 18
    // >= 18 and shows the older copy.
    if (searchPageFresh) {
        m_host->showSearchPage();
    } else if (++sviewAttempts >= kPressesBeforeOlderCopyStays) {
        m_host->showSearchPage();
    } else {
        // Until downloadEnded() sets this again, further presses return at the top and neither
        // count nor start a second download.
        searchPageInstalled = false;
        m_host->showLoadingPage();
        sviewResource->startDownload();
    }
}
