/*
 * Carries out the window's menu actions: it opens folders and web pages, starts companion
 * programs, and stores and applies options. The on/off options in the menu write their new value
 * to QSettings and set the check mark from it. The settings dialog works the other way round: it
 * reports which groups it saved, and applyOptions reads those back from the store into the window,
 * the floating window and the engine manager. The schedule and settings dialogs raise
 * modalDialogOpen while they run, which silences the clipboard watcher and the link actions.
 */
#include "mainwindow/mainwindow.h"
#include "ui_mainwindow.h"

#include "mainwindow/ekstatusbar.h"
#include "core/base/ekautostart.h"
#include "core/base/ekmainwindowsettings.h"
#include "dialogs/ekconfigdialog.h"
#include "mainwindow/ekcompletionpopup.h"
#include "widgets/ekdesktoputilities.h"
#include "core/engine/ekdvumanager.h"
#include "widgets/ekinfodialog.h"
#include "widgets/ekspeedgui.h"
#include "mainwindow/ekspeedguifloating.h"
#include "widgets/ektoolbarsearch.h"
#include "core/base/ekutilities.h"
#include "core/supervisor/ekschedulechecker.h"
#include "dialogs/ekscheduletaskdialog.h"
#include "web/ekwebframetalker.h"
#include "tasks/ektaskfiles.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QMimeData>
#include <QNetworkReply>
#include <QProcess>
#include <QSettings>
#include <QUrl>

#include <memory>

// Options, web links, search kinds, the own address and the utility actions.

namespace {

using WindowKeys = EkUtilities::DorvuDocs::EkMainWindowSettings;

void startCompanion(const EkUtilities::DorvuDocs::EkInitDoc &doc, const QString &program, const QStringList &arguments)
{
    // An empty path means there is no program to start. A detached process outlives this window
    // and takes the application directory as its working directory.
    if (program.isEmpty())
        return;
    QProcess::startDetached(program, arguments, doc.applicationDir);
}

} // namespace

// --- Web links and the About box ---

static void openHomePage(const EkUtilities::DorvuDocs::EkInitDoc &doc, const char *path)
{
    // The path is appended to homeUrl as it is, so it brings its own leading slash; an empty path
    // opens the home page itself.
    QDesktopServices::openUrl(QUrl(doc.homeUrl + QLatin1String(path)));
}

void MainWindow::on_actionHelp_triggered()
{
    openHomePage(initDoc, "/dvu/pub/help/dorvu.html");
}

void MainWindow::on_actionHelp_menu_triggered()
{
    on_actionHelp_triggered();
}

void MainWindow::on_actionHome_triggered()
{
    openHomePage(initDoc, "");
}

void MainWindow::on_actionHome_menu_triggered()
{
    on_actionHome_triggered();
}

void MainWindow::on_actionSearch_More_Online_triggered()
{
    openHomePage(initDoc, "/dvu/pub/res/btengines.html");
}

void MainWindow::on_actionFAQs_triggered()
{
    openHomePage(initDoc, "/dvu/pub/help/faqs.html");
}

void MainWindow::on_actionTell_a_Friend_triggered()
{
    openHomePage(initDoc, "/dvu/pub/help/tellafriend.html");
}

void MainWindow::on_actionLink_to_Us_triggered()
{
    openHomePage(initDoc, "/dvu/pub/help/linktous.html");
}

void MainWindow::on_actionReport_Bugs_triggered()
{
    openHomePage(initDoc, "/dvu/pub/help/reportbugs.html");
}

void MainWindow::on_actionContacts_triggered()
{
    openHomePage(initDoc, "/dvu/pub/help/contacts.html");
}

void MainWindow::on_actionAbout_Dorvu_triggered()
{
    auto *box = new QMessageBox(this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowTitle(tr("About Dorvu"));
    box->setText(QMessageBox::tr("<h3>Dorvu %1</h3>").arg(initDoc.version));
    // The text is shown as HTML, so homeUrl is escaped before it is put into the link.
    box->setInformativeText(
        QMessageBox::tr("<p>Dorvu is a multifunctional program to download and share files over "
                        "HTTP, FTP and BitTorrent.</p><p><a href=\"%1\">%1</a></p>")
            .arg(initDoc.homeUrl.toHtmlEscaped()));
    const QPixmap icon(QStringLiteral(":/icons/dorvu.png"));
    if (!icon.isNull())
        box->setIconPixmap(icon);
    // With WA_DeleteOnClose the box is deleted when exec ends, so it must not be touched after
    // this line.
    box->exec();
}

// --- Search kinds: exactly one stays checked ---

static void chooseSearchKind(QAction *chosen, const QList<QAction *> &all, EkToolbarSearch *search)
{
    // A click on the checked kind would leave none checked; the search needs one.
    chosen->setChecked(true);
    // setChecked emits toggled but not triggered, so clearing the other kinds does not run their
    // slots and start more searches.
    for (QAction *action : all) {
        if (action != chosen)
            action->setChecked(false);
    }
    // The search runs again at once, after the marks are settled, so that it can see the new kind.
    if (search)
        search->searchNow();
}

void MainWindow::on_actionSearch_BT_triggered()
{
    chooseSearchKind(m_ui->actionSearch_BT, {m_ui->actionSearch_BT, m_ui->actionSearch_Web_Video, m_ui->actionSearch_Music}, toolbarSearch);
}

void MainWindow::on_actionSearch_Web_Video_triggered()
{
    chooseSearchKind(m_ui->actionSearch_Web_Video, {m_ui->actionSearch_BT, m_ui->actionSearch_Web_Video, m_ui->actionSearch_Music},
                     toolbarSearch);
}

void MainWindow::on_actionSearch_Music_triggered()
{
    chooseSearchKind(m_ui->actionSearch_Music, {m_ui->actionSearch_BT, m_ui->actionSearch_Web_Video, m_ui->actionSearch_Music}, toolbarSearch);
}

// --- Own address ---

QString MainWindow::parseSelfIpReply(const QString &reply)
{
    // The value sits between two markers. For "junk@[dvu]@selfip=>abc@[dvu]@" the first is found
    // at 4 and the second at 22, so the payload is the 11 characters from 11 on, "selfip=>abc",
    // and the result is "abc". A missing marker or another key gives an empty string, which the
    // caller takes as no answer.
    static const QString marker = QStringLiteral("@[dvu]@");
    const qsizetype first = reply.indexOf(marker);
    if (first < 0)
        return QString();
    // The second search starts behind the first marker, or it would find the same one again.
    const qsizetype second = reply.indexOf(marker, first + marker.size());
    if (second < 0)
        return QString();
    const QString payload = reply.mid(first + marker.size(), second - first - marker.size());
    if (payload == QLatin1String("##"))
        return QString();
    // Empty parts are dropped, so "selfip=>" leaves one part only and fails the size test below.
    const QStringList parts = payload.split(QStringLiteral("=>"), Qt::SkipEmptyParts, Qt::CaseSensitive);
    if (parts.size() >= 2 && parts.at(0) == QLatin1String("selfip"))
        return parts.at(1);
    return QString();
}

void MainWindow::selfipGettingFinishedCallback(QNetworkReply *reply)
{
    if (!reply)
        return;
    // After a network error or an unreadable reply the address stored earlier stays in place.
    if (reply->error() == QNetworkReply::NoError) {
        const QString address = parseSelfIpReply(QString::fromUtf8(reply->readAll()));
        if (!address.isEmpty()) {
            QSettings store(initDoc.organizationName, initDoc.shortName);
            WindowKeys::selfIpKey.setValue(store, address);
        }
    }
    // Reached on success and failure alike, so the reply is always released. The delete waits for
    // the event loop, because the reply may still be in the middle of emitting its signal.
    reply->deleteLater();
}

// --- Options ---

void MainWindow::on_actionSchedule_Task_triggered()
{
    // The action is a toggle: with a schedule armed, a click cancels it and no dialog opens.
    if (m_scheduleChecker && m_scheduleChecker->isArmed()) {
        m_scheduleChecker->disarm();
        hideScheduleInfo();
        return;
    }
    const int storedMode = WindowKeys::scheduleTaskOptionKey.value(QSettings(initDoc.organizationName, initDoc.shortName), 0);
    auto dialog = std::make_unique<EkScheduleTaskDialog>(this, storedMode);
    modalDialogOpen = true;
    dialog->exec();
    modalDialogOpen = false;
    // Nothing is stored, shown or armed before this point, so a cancelled dialog leaves no trace.
    if (dialog->cancelled || !m_scheduleChecker)
        return;

    m_ui->actionSchedule_Task->setText(tr("Cancel Scheduled Task"));
    m_statusBar->showSchedule();
    QSettings store(initDoc.organizationName, initDoc.shortName);
    // The mode is kept so that the next dialog opens with it; action and time are not stored here.
    WindowKeys::scheduleTaskOptionKey.setValue(store, dialog->mode);
    if (dialog->mode == EkScheduleChecker::AfterAllDownloads) {
        m_scheduleChecker->arm(EkScheduleChecker::AfterAllDownloads);
        m_statusBar->setScheduleToolTip(tr("Turn off computer after download finish"));
        return;
    }
    // The checker takes the time as one number of minutes: 1 hour and 30 minutes become 90. The
    // mode for finished downloads above needs neither action nor time.
    m_scheduleChecker->arm(EkScheduleChecker::Timed, dialog->action, dialog->hours * 60 + dialog->minutes);
    const QStringList tips = {tr("Turn off computer"), tr("Log off"), tr("Start all tasks"), tr("Pause all tasks"),
                              tr("Stop all tasks")};
    // The order of the tips follows the action numbers, so 2 gives "Start all tasks". An action
    // outside the list is armed all the same and only leaves the tooltip as it was.
    if (dialog->action >= 0 && dialog->action < tips.size())
        m_statusBar->setScheduleToolTip(tips.at(dialog->action));
}

void MainWindow::on_actionDownload_Folder_triggered()
{
    const QString folder = WindowKeys::downloadFolder(QSettings(initDoc.organizationName, initDoc.shortName));
    // The folder may not have been made yet, or may have been deleted, so it is created before it
    // is opened.
    if (!QFileInfo::exists(folder))
        QDir().mkpath(folder);
    EkUtilities::openLocalPath(folder);
}

void MainWindow::on_actionDownload_Folder_quickmenu_triggered()
{
    on_actionDownload_Folder_triggered();
}

void MainWindow::on_actionMyRecentDocumentsFolder_triggered()
{
    EkUtilities::openLocalPath(EkUtilities::recentDir());
}

void MainWindow::on_actionMyDocumentsFolder_triggered()
{
    EkUtilities::openLocalPath(EkUtilities::documentsDir());
}

void MainWindow::on_actionDesktopFolder_triggered()
{
    EkUtilities::openLocalPath(EkUtilities::desktopDir());
}

void MainWindow::on_actionRootFolder_triggered()
{
    EkUtilities::openLocalPath(QDir::rootPath());
}

void MainWindow::on_actionHomeFolder_triggered()
{
    EkUtilities::openLocalPath(QDir::homePath());
}

void MainWindow::on_actionMonitor_Clipboard_triggered()
{
    // clipboardDataChangedCallback reads this flag at each change, so the switch works at once.
    // The check mark is set from the flag and cannot drift from it.
    windowSettings.monitorClipboard = !windowSettings.monitorClipboard;
    QSettings store(initDoc.organizationName, initDoc.shortName);
    WindowKeys::monitorClipboardFlag.setOn(store, windowSettings.monitorClipboard);
    m_ui->actionMonitor_Clipboard->setChecked(windowSettings.monitorClipboard);
}

void MainWindow::on_actionShow_Drop_Window_triggered()
{
    if (!floatingWindow)
        return;
    // The window's real visibility decides, not the check mark, so a window hidden in another way
    // is shown by the next click.
    const bool show = !floatingWindow->isVisible();
    floatingWindow->setVisible(show);
    QSettings store(initDoc.organizationName, initDoc.shortName);
    WindowKeys::showFloatingWindowFlag.setOn(store, show);
    setShowDropWindowChecked(show);
}

void MainWindow::setShowDropWindowChecked(bool checked)
{
    m_ui->actionShow_Drop_Window->setChecked(checked);
}

void MainWindow::on_actionRun_at_System_Startup_triggered()
{
    // The entry decides, not the check mark.
    QSettings settings(initDoc.organizationName, initDoc.shortName);
    // If the entry exists while autoStartup is false, the click removes the entry and the flag
    // stays false. Flag, store and check mark then agree again.
    if (EkUtilities::hasAutostartEntry()) {
        EkUtilities::removeAutostartEntry();
        windowSettings.autoStartup = false;
    } else {
        EkUtilities::writeAutostartEntry();
        windowSettings.autoStartup = true;
    }
    WindowKeys::autoStartupFlag.setOn(settings, windowSettings.autoStartup);
    m_ui->actionRun_at_System_Startup->setChecked(windowSettings.autoStartup);
}

void MainWindow::on_actionCompletion_Popup_Dialog_triggered()
{
    windowSettings.completionPopup = !windowSettings.completionPopup;
    QSettings store(initDoc.organizationName, initDoc.shortName);
    WindowKeys::completionPopupFlag.setOn(store, windowSettings.completionPopup);
    m_ui->actionCompletion_Popup_Dialog->setChecked(windowSettings.completionPopup);
}

// Checks the chosen entry, clears the others and passes the limit on. Without a manager only the
// check marks change.
static void chooseBandwidth(QAction *chosen, const QList<QAction *> &all, EkDvuManager *manager, int limit)
{
    chosen->setChecked(true);
    for (QAction *action : all) {
        if (action != chosen)
            action->setChecked(false);
    }
    if (manager)
        manager->setDownloadRateLimit(limit);
}

void MainWindow::on_actionBandwidth_Limit_Low_triggered()
{
    // This limit is 49152, below the 131072 of the medium entry and the 1048576 of the high one.
    chooseBandwidth(m_ui->actionBandwidth_Limit_Low,
                    {m_ui->actionBandwidth_Limit_Low, m_ui->actionBandwidth_Limit_Medium, m_ui->actionBandwidth_Limit_High,
                     m_ui->actionBandwidth_Limit_Auto},
                    manager, 0xC000);
}

void MainWindow::on_actionBandwidth_Limit_Medium_triggered()
{
    chooseBandwidth(m_ui->actionBandwidth_Limit_Medium,
                    {m_ui->actionBandwidth_Limit_Low, m_ui->actionBandwidth_Limit_Medium, m_ui->actionBandwidth_Limit_High,
                     m_ui->actionBandwidth_Limit_Auto},
                    manager, 0x20000);
}

void MainWindow::on_actionBandwidth_Limit_High_triggered()
{
    chooseBandwidth(m_ui->actionBandwidth_Limit_High,
                    {m_ui->actionBandwidth_Limit_Low, m_ui->actionBandwidth_Limit_Medium, m_ui->actionBandwidth_Limit_High,
                     m_ui->actionBandwidth_Limit_Auto},
                    manager, 1048576);
}

void MainWindow::on_actionBandwidth_Limit_Auto_triggered()
{
    // The automatic entry passes -1 where the other three pass a positive limit.
    chooseBandwidth(m_ui->actionBandwidth_Limit_Auto,
                    {m_ui->actionBandwidth_Limit_Low, m_ui->actionBandwidth_Limit_Medium, m_ui->actionBandwidth_Limit_High,
                     m_ui->actionBandwidth_Limit_Auto},
                    manager, -1);
}

void MainWindow::createSettingsDialog()
{
    configDialog = new EkConfigDialog(this);
    // Apply takes effect while the dialog stays open.
    connect(configDialog, &EkConfigDialog::groupsSaved, this, [this](bool general, bool proxy, bool security, bool network) {
        // The braces fill SavedOptionGroups by position. All four values are bool, so a changed
        // order would still compile and apply the wrong groups.
        applyOptions({general, proxy, security, network});
    });
    // The dialog gets a pointer to the window's own initDoc. As a child of the window it is
    // destroyed along with it.
    configDialog->setInitDoc(&initDoc);
}

void MainWindow::runSettingsDialog(int page)
{
    if (!configDialog)
        return;
    // A negative page leaves the dialog on its current page.
    if (page >= 0)
        configDialog->setCurrentPage(page);
    modalDialogOpen = true;
    configDialog->exec();
    modalDialogOpen = false;
    // exec has returned by now, and the dialog's saved flags say which groups to apply. Groups
    // applied earlier through groupsSaved can be applied again here, so applyOptions must bear
    // repeating.
    applyOptions({configDialog->generalGroupSaved, configDialog->proxyGroupSaved, configDialog->securityGroupSaved,
                  configDialog->networkGroupSaved});
}

void MainWindow::on_actionSettings_triggered()
{
    runSettingsDialog();
}

void MainWindow::on_actionSettings_menu_triggered()
{
    runSettingsDialog();
}

void MainWindow::on_actionConfigure_IP_Filter_triggered()
{
    runSettingsDialog(EkConfigDialog::SecurityPage);
}

void MainWindow::applyOptions(const SavedOptionGroups &saved)
{
    QSettings settings(initDoc.organizationName, initDoc.shortName);
    // The group stays open until endGroup at the bottom, so the manager's apply calls below
    // receive the settings object with "Config" already entered.
    settings.beginGroup(QStringLiteral("Config"));

    if (saved.general) {
        // A value that was never stored is skipped, which leaves the current rate alone instead of
        // setting a default.
        if (WindowKeys::speedPanelBandwidthKey.isStored(settings)) {
            const qint64 top = WindowKeys::storedSpeedPanelTopRate(settings);
            if (speedGui)
                speedGui->setMaxRate(top);
            if (EkSpeedGuiFloating *floating = floatingWindow.get())
                floating->setMaxRate(top);
        }
        if (WindowKeys::showFloatingWindowFlag.isStored(settings)) {
            const bool show = WindowKeys::showFloatingWindowFlag.isOn(settings);
            if (floatingWindow)
                floatingWindow->setVisible(show);
            setShowDropWindowChecked(show);
        }
        windowSettings.autoStartup = WindowKeys::autoStartupFlag.isOn(settings);
        m_ui->actionRun_at_System_Startup->setChecked(windowSettings.autoStartup);
        windowSettings.clipboardFileTypes = WindowKeys::storedClipboardFileTypes(settings);
        // The clipboard flag is taken over only if it is stored; otherwise the running value
        // stays. The check mark is set in both cases.
        if (WindowKeys::monitorClipboardFlag.isStored(settings))
            windowSettings.monitorClipboard = WindowKeys::monitorClipboardFlag.isOn(settings);
        m_ui->actionMonitor_Clipboard->setChecked(windowSettings.monitorClipboard);
        windowSettings.minToTray = WindowKeys::minToTrayFlag.isOn(settings);
        windowSettings.completionPopup = WindowKeys::completionPopupFlag.isOn(settings);
        m_ui->actionCompletion_Popup_Dialog->setChecked(windowSettings.completionPopup);
        // The engine's part of the group, read as at start-up.
        if (manager)
            manager->applyGeneralSettings(settings);
    }

    // Without a session the stored values are taken when it is created.
    const bool session = manager && manager->sessionCreated;
    // Three cases: with a session the full proxy settings are applied, with only a manager the web
    // pages get theirs, and without a manager nothing happens.
    if (saved.proxy && session)
        manager->applyProxySettings(settings);
    else if (saved.proxy && manager)
        manager->applyWebProxySettings(settings); // the web pages do not wait for a session
    if (saved.security && session)
        manager->applySecuritySettings(settings);
    if (saved.network && session)
        manager->applySessionSettings(settings);
    // Comes last, after both the security and the session settings have been applied.
    if (saved.security && session)
        showManagerSettings();
    settings.endGroup();
}

// --- Drops on the floating window ---

void MainWindow::handleDroppedData(const QMimeData *mimeData)
{
    if (!mimeData || !mimeData->hasUrls())
        return;
    // Only files: a dropped web address has no path of a torrent file to open.
    for (const QUrl &url : mimeData->urls()) {
        // The gateway is called once for each file, so dropping three files makes three calls. Web
        // addresses in the same drop are passed over.
        if (url.isLocalFile() && newTaskGateway)
            newTaskGateway(0, url.toLocalFile());
    }
}

// --- Completion notices ---

void MainWindow::showCompletionNotice(const QString &filePath, const QString &taskId, const QString &message)
{
    // The popup is built at the first notice and used again for later ones, so a new notice
    // replaces the contents of the last.
    if (!completionPopupCreated) {
        auto *created = new EkCompletionPopup(nullptr, this);
        // m_taskFiles is tested when the user opens the file, not when the popup is made.
        created->openLocal = [this](const QString &path) {
            if (m_taskFiles)
                m_taskFiles->openLocal(path);
        };
        completionPopup = created;
        completionPopupCreated = true;
    }
    // The cast fits because the pointer was set from an EkCompletionPopup above.
    auto *popup = static_cast<EkCompletionPopup *>(completionPopup);
    popup->setInfo(filePath, &initDoc, taskId, message);
    popup->popUp();
}

// --- Utility actions ---

void MainWindow::on_actionCapture_Media_triggered()
{
    startCompanion(initDoc, EkUtilities::siblingProgramPath(&initDoc, EkUtilities::RecorderProgram), {});
}

void MainWindow::on_actionWeb_Image_Download_triggered()
{
    startCompanion(initDoc, EkUtilities::siblingProgramPath(&initDoc, EkUtilities::ImageDownloaderProgram), {});
}

void MainWindow::on_actionConvert_Media_triggered()
{
    const QString program = EkUtilities::siblingProgramPath(&initDoc, EkUtilities::ConverterProgram);
    // The question is asked before the selection is read. Only the answer 0 opens the product
    // page, and in either case nothing is started.
    if (!QFileInfo::exists(program)) {
        if (showInfoDialog(this, tr("Pravel NOT found on your machine. Do you want to download and install it?"), 2)
            == 0)
            openHomePage(initDoc, "/products/pravel.html");
        return;
    }
    // Each path is an argument of its own: a path may hold any character, ":" included.
    QStringList arguments;
    const QList<QTableWidgetSelectionRange> ranges = m_ui->maindownloads_tableWidget->selectedRanges();
    for (const QTableWidgetSelectionRange &range : ranges) {
        for (int row = range.topRow(); row <= range.bottomRow(); ++row) {
            // A selected range can span rows that the task filter has hidden. With rows 2 to 4
            // selected and row 3 hidden, only the files of 2 and 4 are passed on.
            if (m_ui->maindownloads_tableWidget->isRowHidden(row))
                continue;
            const QTableWidgetItem *item = m_ui->maindownloads_tableWidget->item(row, 1);
            if (item)
                arguments.append(item->data(Qt::UserRole).toString());
        }
    }
    // The switch goes in front of the paths only if there are any; with nothing selected the
    // converter starts without arguments.
    if (!arguments.isEmpty())
        arguments.prepend(QStringLiteral("/files"));
    startCompanion(initDoc, program, arguments);
}

void MainWindow::on_actionWeb_Video_Download_triggered()
{
    m_ui->maindownloads_tableWidget->clearSelection();
    // The search page is brought up and the window restored first, so the user can see where the
    // request made through searchTalker belongs.
    m_ui->search_commandLinkButton->setChecked(true);
    m_ui->bottom_stackedWidget->setCurrentWidget(m_ui->search_stackedPage);
    m_toolBox->recordPressed(m_ui->search_commandLinkButton);
    showNormal();
    activateWindow();
    if (searchTalker)
        searchTalker->DownloadWebVideoFromUrl();
}

void MainWindow::on_actionCheck_Updates_triggered()
{
    // Without the supervisor nobody would run the check or enable the entries again.
    if (!requestUpdateCheck)
        return;
    // Both entries are disabled before the request goes out. If the check finished during the
    // call, disabling them afterwards would leave them off for good.
    m_ui->actionCheck_Updates->setEnabled(false);
    m_ui->actionCheck_Updates_menu->setEnabled(false);
    requestUpdateCheck(1);
}

void MainWindow::on_actionCheck_Updates_menu_triggered()
{
    on_actionCheck_Updates_triggered();
}

void MainWindow::updateCheckFinished()
{
    // The counterpart of on_actionCheck_Updates_triggered: until this runs, neither entry can
    // start another check.
    m_ui->actionCheck_Updates->setEnabled(true);
    m_ui->actionCheck_Updates_menu->setEnabled(true);
}

void MainWindow::capturemediaLink_clicked()
{
    // The link slots from here on forward to the menu actions, so a change to an action reaches
    // its link too.
    on_actionCapture_Media_triggered();
}

void MainWindow::downloadwebimagesLink_clicked()
{
    on_actionWeb_Image_Download_triggered();
}

void MainWindow::downloadwebvideoLink_clicked()
{
    on_actionWeb_Video_Download_triggered();
}

void MainWindow::playflvLink_clicked()
{
    on_actionPlay_Media_triggered();
}

void MainWindow::hashverifierLink_clicked()
{
    on_actionVerify_Hash_triggered();
}

void MainWindow::convertmediaLink_clicked()
{
    on_actionConvert_Media_triggered();
}
