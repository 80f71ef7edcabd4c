/*
 * Passes the supervisor's calls on to the window behind m_window, which is neither owned nor
 * checked and so must outlive this object. Most calls go to a window method of the same name; the
 * rest write directly to the window's labels, graphs and tray icon. Those widgets are tested for
 * null first, so a text or sample that arrives before its widget exists is dropped, not kept for
 * later.
 */
#include "mainwindow/ekmainwindowpolicing.h"

#include "core/engine/tasks/ekdownloadtaskdoc.h"
#include "core/engine/ekdvumanager.h"
#include "widgets/ekspeedgui.h"
#include "mainwindow/ekspeedguifloating.h"
#include "core/engine/tasks/ektasktype.h"
#include "mainwindow/mainwindow.h"

#include <QLabel>
#include <QSystemTrayIcon>
#include <QTableWidget>

EkMainWindowPolicing::EkMainWindowPolicing(MainWindow *window)
    : m_window(window)
{
}

void EkMainWindowPolicing::updateMainDownloadsTableRow(const QString &key, const QVector<int> &columns,
                                                       const EkTaskRowDoc &row, int state)
{
    m_window->updateMainDownloadsTableRow(key, columns, row, state);
}

void EkMainWindowPolicing::setCompletedDownloadTaskMainDownloadsTableRow(const QString &key)
{
    m_window->setCompletedDownloadTaskMainDownloadsTableRow(key);
}

void EkMainWindowPolicing::notifyTaskCompletion(const QString &savePath, const QString &taskId)
{
    m_window->notifyTaskCompletion(savePath, taskId);
}

void EkMainWindowPolicing::displayDownloadTaskInfo()
{
    m_window->displayDownloadTaskInfo();
}

const EkDownloadTaskDoc *EkMainWindowPolicing::shownTaskRecord() const
{
    // The cast is not checked at run time: a non-null record must really be an EkDownloadTaskDoc.
    // Null stays null.
    return static_cast<const EkDownloadTaskDoc *>(m_window->shownTaskRecord);
}

void EkMainWindowPolicing::showDefaultBottomStackedPage()
{
    m_window->showDefaultBottomStackedPage();
}

void EkMainWindowPolicing::refreshMainDownloadsListings()
{
    m_window->refreshMainDownloadsListings();
}

void EkMainWindowPolicing::setStatusbarRates(const QString &downloadRateText, const QString &uploadRateText)
{
    if (m_window->downloadRateLabel)
        m_window->downloadRateLabel->setText(downloadRateText);
    if (m_window->uploadRateLabel)
        m_window->uploadRateLabel->setText(uploadRateText);
}

// Gives each graph one download and one upload sample per call, so both of its curves advance
// together. A missing floating window, or one of another type, makes the qobject_cast null and is
// skipped.
void EkMainWindowPolicing::setSpeed(qint64 downloadRate, qint64 uploadRate)
{
    if (m_window->speedGui) {
        m_window->speedGui->addDownloadRate(downloadRate);
        m_window->speedGui->addUploadRate(uploadRate);
    }
    // A hidden floating window gets no samples.
    if (auto *floating = qobject_cast<EkSpeedGuiFloating *>(m_window->floatingWindow); floating && floating->isVisible()) {
        floating->addDownloadRate(downloadRate);
        floating->addUploadRate(uploadRate);
    }
}

void EkMainWindowPolicing::setTrayIconToolTip(const QString &text)
{
    if (m_window->trayIcon)
        m_window->trayIcon->setToolTip(text);
}

bool EkMainWindowPolicing::favoritesPageReady() const
{
    // Both flags are needed: favorites that have loaded while no search page is installed still
    // give false.
    return m_window->favoritesLoaded && m_window->searchPageInstalled;
}

void EkMainWindowPolicing::showFavoritesPage()
{
    m_window->showFavoritesPage();
}

void EkMainWindowPolicing::showUpdateNotifyMessage(const QString &text, int balloonFlag)
{
    m_window->showUpdateNotifyMessage(text, balloonFlag);
}

void EkMainWindowPolicing::updateStatusbarScheduleTaskInfo(const QString &text)
{
    // Only the text changes; a hidden label stays hidden.
    if (m_window->scheduleTextLabel)
        m_window->scheduleTextLabel->setText(text);
}

void EkMainWindowPolicing::handleScheduleTask(int mode, int action)
{
    m_window->handleScheduleTask(mode, action);
}
