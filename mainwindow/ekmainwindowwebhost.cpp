/*
 * Answers web requests from the window, its download manager, the task store or the desktop. The
 * program record and the manager are fetched anew on each call, so nothing here goes stale. The
 * window is held by reference and must outlive this object.
 */
#include "mainwindow/ekmainwindowwebhost.h"

#include "core/engine/ekdvumanager.h"
#include "core/engine/tasks/ektaskstore.h"
#include "mainwindow/mainwindow.h"
#include "widgets/ekinfodialog.h"

#include <QDesktopServices>

QString EkMainWindowWebHost::homeUrl() const
{
    return m_window.programRecord().homeUrl;
}

void EkMainWindowWebHost::addTorrentTaskFromWeb(const QString &text, const QUrl &page)
{
    m_window.addTorrentTaskFromWeb(text, page);
}

void EkMainWindowWebHost::addFileTaskFromWeb(const QString &url, const QString &fileName, int convertType, const QUrl &page)
{
    m_window.addFileTaskFromWeb(url, fileName, convertType, page);
}

void EkMainWindowWebHost::activateMainWindow()
{
    m_window.activateWindow();
    m_window.raise();
}

bool EkMainWindowWebHost::isGeoLocationLoaded() const
{
    const EkDvuManager *manager = m_window.downloadManager();
    return manager && manager->geoDatabaseLoaded;
}

QString EkMainWindowWebHost::countryCodeOf(quint32 address) const
{
    const EkDvuManager *manager = m_window.downloadManager();
    // Without a manager the answer is the text "-1". Whether the database is loaded is not tested
    // here; isGeoLocationLoaded() tells that.
    return manager ? manager->geoLocation.countryCode(address) : QStringLiteral("-1");
}

void EkMainWindowWebHost::searchFinished()
{
    // Calling an empty std::function throws, so a hook the window left unset is skipped.
    if (m_search.finished)
        m_search.finished();
}

void EkMainWindowWebHost::enableSearch(bool enabled)
{
    if (m_search.enable)
        m_search.enable(enabled);
}

void EkMainWindowWebHost::showMessage(const QString &text)
{
    (void)showInfoDialog(&m_window, text, 1);
}

void EkMainWindowWebHost::openExternally(const QUrl &url)
{
    QDesktopServices::openUrl(url);
}

bool EkMainWindowWebHost::isTaskCommented(const QString &taskId) const
{
    const EkUtilities::DorvuDocs::EkInitDoc &doc = m_window.programRecord();
    // The store is built for this one call. markTaskCommented() must use the same two names, or
    // its marks would not be found here.
    return EkTaskStore(doc.organizationName, doc.shortName).isCommented(taskId);
}

void EkMainWindowWebHost::markTaskCommented(const QString &taskId)
{
    const EkUtilities::DorvuDocs::EkInitDoc &doc = m_window.programRecord();
    (void)EkTaskStore(doc.organizationName, doc.shortName).writeCommented(taskId);
}
