#include "mainwindow/ekmainwindowwebhost.h"

#include "core/engine/ekdvumanager.h"
#include "core/engine/tasks/ektaskstore.h"
#include "mainwindow/mainwindow.h"
#include "widgets/ekinfodialog.h"
#include "widgets/ektoolbarsearch.h"

#include <QDesktopServices>

QString EkMainWindowWebHost::homeUrl() const
{
    return m_window.initDoc.homeUrl;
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
    return m_window.manager && m_window.manager->geoDatabaseLoaded;
}

QString EkMainWindowWebHost::countryCodeOf(quint32 address) const
{
    return m_window.manager ? m_window.manager->geoLocation.countryCode(address) : QStringLiteral("-1");
}

void EkMainWindowWebHost::searchFinished()
{
    if (!m_window.searchRunning)
        return;
    if (m_window.toolbarSearch)
        m_window.toolbarSearch->stopSearchAnimation();
    m_window.searchRunning = false;
}

void EkMainWindowWebHost::enableSearch(bool enabled)
{
    if (m_window.toolbarSearch)
        m_window.toolbarSearch->setEnabled(enabled);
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
    const EkUtilities::DorvuDocs::EkInitDoc &doc = m_window.initDoc;
    return EkTaskStore(doc.organizationName, doc.shortName).isCommented(taskId);
}

void EkMainWindowWebHost::markTaskCommented(const QString &taskId)
{
    const EkUtilities::DorvuDocs::EkInitDoc &doc = m_window.initDoc;
    (void)EkTaskStore(doc.organizationName, doc.shortName).writeCommented(taskId);
}
