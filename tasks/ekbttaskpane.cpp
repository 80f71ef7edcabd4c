/*
 * Runs the BitTorrent details pane: it finds the widgets by name, fills the current tab from a
 * source object and passes the user's changes back to it. display() is the way in; on a rebuild it
 * reads the torrent's facts anew, otherwise it updates what is there, and tabChanged() asks for a
 * rebuild when a tab was not filled yet. Table rows stand for files through m_page and
 * m_facts.shownFiles, so these must match the rows on screen. Limit and file actions fetch the
 * task through shownSource() and do nothing when it gives null. Dialogs, commands and other
 * programs are reached through hooks, which may be unset.
 */
#include "tasks/ekbttaskpane.h"

#include "core/base/ekinitdoc.h"
#include "core/base/ekutilities.h"
#include "core/engine/ekdvudownloadtaskthread.h"
#include "core/engine/ekdvumanager.h"
#include "core/engine/tasks/ektaskstate.h"
#include "core/engine/tasks/ektaskstore.h"
#include "tasks/ekbtpeertable.h"
#include "tasks/ektasktable.h"
#include "tasks/ektaskthreadbtpanesource.h"
#include "widgets/ekdesktoputilities.h"
#include "widgets/eksliceprogressbar.h"

#include <algorithm>
#include <vector>

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QSlider>
#include <QSpinBox>
#include <QStyleFactory>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>

namespace {

// Gives null when the window has no child of that type and name, so the names here must match the
// object names of the widgets.
template <typename T> T *part(QWidget *root, const char *name)
{
    return root->findChild<T *>(QLatin1String(name));
}

QString sizeText(qint64 bytes)
{
    return EkUtilities::formatSize(float(bytes), 'f', 2);
}

QString speedText(qint64 bytesPerSecond)
{
    return EkUtilities::formatSpeed(float(bytesPerSecond), 'f', 2);
}

// Percent of a file done; an empty file is complete.
int filePercent(qint64 done, qint64 size)
{
    if (size <= 0)
        return 100;
    // Rounds down, so 100 means every byte is there: 999 of 1000 gives 99. The clamp covers counts
    // below zero or above the size.
    return int(std::clamp<qint64>(done * 100 / size, 0, 100));
}

void setLook(QTableWidgetItem *item, const QString &text, const char *icon)
{
    item->setText(text);
    item->setIcon(QIcon(QLatin1String(icon)));
    item->setToolTip(text);
}

} // namespace

// `filled` points to the caller's flags, one per tab. The pane sets a flag once it has filled that
// tab and does not clear it itself.
EkBtTaskPane::EkBtTaskPane(QWidget *window, EkSliceProgressBar *downloadedBar, EkSliceProgressBar *availabilityBar,
                           bool *filled, QObject *parent)
    : QObject(parent), m_window(window), m_downloadedBar(downloadedBar), m_availabilityBar(availabilityBar),
      m_filled(filled)
{
    m_tabs = part<QTabWidget>(window, "taskinfo_bt_tabWidget");
    const char *const tabs[] = {"taskinfo_bt_general_tab", "taskinfo_bt_peers_tab", "taskinfo_bt_comment_tab",
                                "taskinfo_bt_statistics_tab"};
    for (int i = 0; i < 4; ++i)
        m_tabPages[i] = part<QWidget>(window, tabs[i]);
    m_copiesCaption = part<QLabel>(window, "taskinfo_bt_copies_name_label");
    m_copies = part<QLabel>(window, "taskinfo_bt_copies_label");
    m_superSeeding = part<QCheckBox>(window, "taskinfo_bt_superseeding_checkBox");
    m_downloadSlider = part<QSlider>(window, "taskinfo_bt_downloadlimit_horizontalSlider");
    m_downloadLimitLabel = part<QLabel>(window, "taskinfo_bt_downloadlimitvalue_label");
    m_uploadSlider = part<QSlider>(window, "taskinfo_bt_uploadlimit_horizontalSlider");
    m_uploadLimitLabel = part<QLabel>(window, "taskinfo_bt_uploadlimitvalue_label");
    m_shareRatio = part<QSpinBox>(window, "taskinfo_bt_shareratio_spinBox");
    m_savePath = part<QLabel>(window, "taskinfo_bt_savepath_label");
    m_filePageTotal = part<QLabel>(window, "taskinfo_bt_pagenav_totalfilepageno_label");
    m_first = part<QToolButton>(window, "taskinfo_bt_pagenav_first_toolButton");
    m_previous = part<QToolButton>(window, "taskinfo_bt_pagenav_prev_toolButton");
    m_next = part<QToolButton>(window, "taskinfo_bt_pagenav_next_toolButton");
    m_last = part<QToolButton>(window, "taskinfo_bt_pagenav_last_toolButton");
    m_pageNumber = part<QLineEdit>(window, "taskinfo_bt_pagenav_pageno_lineEdit");
    m_files = part<QTableWidget>(window, "taskinfo_bt_files_tableWidget");
    m_selectAll = part<QCheckBox>(window, "taskinfo_bt_files_selectall_checkBox");
    m_peers = part<QTableWidget>(window, "taskinfo_bt_peers_tableWidget");
    m_previewAction = part<QAction>(window, "actionPreview_BT_Task_File");
    m_openAction = part<QAction>(window, "actionOpen_BT_Task_File");
    m_openFolderAction = part<QAction>(window, "actionOpen_BT_Task_File_Folder");
    m_raiseAction = part<QAction>(window, "actionIncrease_BT_File_Download_Priority");
    m_lowerAction = part<QAction>(window, "actionDecrease_BT_File_Download_Priority");
    m_lookUpAction = part<QAction>(window, "actionLook_up_for_Peer_Location");
    m_blockAction = part<QAction>(window, "actionBlock_Selected_Peer");
    m_unblockAction = part<QAction>(window, "actionUnblock_All_IP");
    m_ipFilterAction = part<QAction>(window, "actionConfigure_IP_Filter");
    // Comes after the lookup of m_peers, because the table object keeps that pointer.
    m_peerTable = std::make_unique<EkBtPeerTable>(m_peers);

    // Texts from torrents, trackers and peers are shown as they are, never as markup.
    for (QLabel *label : window->findChildren<QLabel *>())
        if (label->objectName().startsWith(QLatin1String("taskinfo_bt_")))
            label->setTextFormat(Qt::PlainText);
}

// Defined here, where EkBtPeerTable is a complete type, as deleting it through its smart pointer
// requires.
EkBtTaskPane::~EkBtTaskPane() = default;

void EkBtTaskPane::setManager(EkDvuManager *manager)
{
    m_manager = manager;
    // The table keeps a pointer into the manager, so the manager has to outlive its use here or be
    // replaced by null first.
    m_peerTable->setGeoLocation(manager ? &manager->geoLocation : nullptr);
}

// Null means there is nothing to act on: either no task has been displayed yet or the one shown is
// no longer current. Callers check for it before they touch the task.
std::shared_ptr<EkBtPaneSource> EkBtTaskPane::shownSource() const
{
    // A task removed from the registry (or replaced under its key) is not the one to act on.
    if (!m_source || !m_source->isCurrent())
        return nullptr;
    return m_source;
}

std::shared_ptr<EkDvuDownloadTaskThread> EkBtTaskPane::shownTask() const
{
    // The pointer outlives the temporary it comes from because m_source still holds the object. A
    // source of another kind gives null.
    const auto *source = dynamic_cast<const EkTaskThreadBtPaneSource *>(shownSource().get());
    return source ? source->thread() : nullptr;
}

void EkBtTaskPane::forgetShown()
{
    // The source is kept; the next display() refills the tab even if it is given the same one.
    m_rebuild = true;
}

// Sets again the texts that this class puts together itself, in the language now in use, without
// moving the sliders or changing the page.
void EkBtTaskPane::retranslate()
{
    const std::shared_ptr<EkBtPaneSource> task = shownSource();
    // A rebuild is due anyway with the next display.
    if (m_rebuild || !task)
        return;
    // Without a rebuild the sliders, the ratio and the page number are left alone.
    fillGeneral(*task, false);
    setLimitLabel(m_downloadLimitLabel, m_downloadSlider->value(), m_downloadSlider->maximum());
    setLimitLabel(m_uploadLimitLabel, m_uploadSlider->value(), m_uploadSlider->maximum());
    m_savePath->setText(downloadFolder(*task));
    m_filePageTotal->setText(tr("Total %1 Files - %2 Pages").arg(int(m_facts.shownFiles.size())).arg(pageCount()));
    // The page stays where the user left it.
    fillFilesPage(*task, task->status());
    if (m_filled[StatisticsTab])
        fillStatistics(*task);
    // A full rebuild, because translated cells such as the connection type are written just once,
    // when a row is added.
    if (m_filled[PeersTab])
        fillPeers(*task, true);
}

// Rounds up, so a partly filled last page counts. Without files the result is 0, and showPage()
// clamps the page that follows from it.
int EkBtTaskPane::pageCount() const
{
    const int n = int(m_facts.shownFiles.size());
    return n / kFilesPerPage + (n % kFilesPerPage > 0 ? 1 : 0);
}

// Wraps a thread in a source. Sources are compared by pointer, so a new wrapper on each update
// would look like another task and reset the page and sliders; the existing wrapper is reused for
// the same thread.
void EkBtTaskPane::display(const std::shared_ptr<EkDvuDownloadTaskThread> &thread)
{
    if (!thread)
        return;
    // The thread shown last keeps its source: an update, not a rebuild.
    const auto *shown = dynamic_cast<const EkTaskThreadBtPaneSource *>(m_source.get());
    if (shown && shown->thread() == thread)
        display(m_source);
    else
        display(std::make_shared<EkTaskThreadBtPaneSource>(thread, m_manager));
}

void EkBtTaskPane::display(const std::shared_ptr<EkBtPaneSource> &source)
{
    if (!source)
        return;
    const bool other = source != m_source;
    const bool rebuild = m_rebuild || other;
    // The remembered priorities go by file number, which means a different file in another
    // torrent.
    if (other)
        m_setPriorities.clear();
    m_source = source;
    EkBtPaneSource &task = *source;
    // Cleared before the filling, so that a forgetShown() arriving meanwhile still counts for the
    // next display.
    m_rebuild = false;
    // Whichever tab is current, what the others show of the files follows the new task.
    if (rebuild)
        m_facts = task.facts();
    // Just the tab in front is filled; the others get their turn through tabChanged().
    switch (m_tabs ? m_tabs->currentIndex() : -1) {
    case GeneralTab:
        fillGeneral(task, rebuild);
        break;
    case StatisticsTab:
        fillStatistics(task);
        break;
    case CommentTab:
        // Comments are requested once and not again with each update, until the flag is cleared
        // from outside.
        if (!m_filled[CommentTab]) {
            if (hooks.showComments)
                hooks.showComments(m_facts.infoHash, task.taskId());
            m_filled[CommentTab] = true;
        }
        break;
    case PeersTab:
        fillPeers(task, rebuild);
        break;
    default:
        break;
    }
}

void EkBtTaskPane::tabChanged(int index)
{
    // Also keeps the index inside the flags array; a tab already filled needs no extra refresh.
    if (index < 0 || index > StatisticsTab || m_filled[index])
        return;
    // An ordinary update is not enough for a tab never filled: on the general tab it changes
    // existing rows but creates none.
    m_rebuild = true;
    if (hooks.requestRefresh)
        hooks.requestRefresh();
}

// --- General ---

void EkBtTaskPane::setLimitLabel(QLabel *label, int value, int maximum)
{
    if (!label)
        return;
    // The slider's top position stands for no limit: with a maximum of 1000, 999 reads "999 KB/s"
    // and 1000 reads "Unlimited".
    label->setText(value == maximum ? tr("Unlimited") : QString::number(value) + QStringLiteral(" KB/s"));
}

// Fills the general tab. The bars and the seeding widgets follow the state on every call; the
// sliders, ratio, folder and file page are set on a rebuild, and otherwise the existing file rows
// are merely updated.
void EkBtTaskPane::fillGeneral(EkBtPaneSource &task, bool rebuild)
{
    // Read once and handed on, so that the bars and the file rows show the same moment.
    const EkBtStatusView status = task.status();
    if (status.state == EkBtStatusView::Seeding) {
        // A bar that never held slices shows only its frame, full or not: a torrent first shown
        // while it seeds gets its (complete) slices before the bars are marked full.
        const std::vector<int> complete(size_t(std::max(status.pieces.count, 1)), 1);
        for (EkSliceProgressBar *bar : {m_downloadedBar, m_availabilityBar}) {
            bar->setSegments(complete);
            bar->setFull();
        }
        m_copiesCaption->hide();
        m_copies->clear();
        // Setting the box emits the same signal as a click; the flag makes superSeedingToggled()
        // ignore it.
        m_filling = true;
        m_superSeeding->setChecked(task.superSeeding());
        m_filling = false;
        m_superSeeding->show();
    } else {
        m_downloadedBar->setPieces(status.pieces.bits.constData(), status.pieces.count);
        m_availabilityBar->setSegments(task.pieceAvailability());
        m_copiesCaption->show();
        m_copies->setText(QString::number(status.distributedCopies, 'f', 2));
        m_superSeeding->hide();
    }
    if (rebuild) {
        // Each slider's slot applies its value to the torrent again, as the user's move would.
        const auto placeSlider = [](QSlider *slider, int limit) {
            // Limits are in bytes per second and the slider in KB: 51200 gives 50. A negative
            // limit means none and goes to the top of the slider.
            const int value = limit < 0 ? slider->maximum() : limit / 1024;
            slider->setValue(std::clamp(value, slider->minimum(), slider->maximum()));
        };
        placeSlider(m_downloadSlider, task.downloadLimit());
        // Set explicitly, because a slider that already has the value emits no change signal and
        // its slot would not write the label.
        setLimitLabel(m_downloadLimitLabel, m_downloadSlider->value(), m_downloadSlider->maximum());
        placeSlider(m_uploadSlider, task.uploadLimit());
        setLimitLabel(m_uploadLimitLabel, m_uploadSlider->value(), m_uploadSlider->maximum());
        const float ratio = task.shareRatio();
        // The ratio is shown in percent: 1.5 becomes 150.
        m_shareRatio->setValue(ratio == 0.0f ? 0 : int(ratio * 100.0f));
        m_savePath->setText(downloadFolder(task));
        const int n = int(m_facts.shownFiles.size());
        m_filePageTotal->setText(tr("Total %1 Files - %2 Pages").arg(n).arg(pageCount()));
        // Reset before the page is filled, since fileAtRow() counts from it.
        m_page = 0;
        fillFilesPage(task, status);
        if (task.ignoredFiles().isEmpty())
            m_selectAll->setChecked(true);
    } else {
        // Works on the rows in place, so the user's selection and page survive the regular
        // updates.
        refreshFilesPage(task, status);
    }
    m_filled[GeneralTab] = true;
}

// Reverses the conversion in fillGeneral(): 50 becomes 51200 bytes per second and the top of the
// slider becomes -1. The label follows the slider even when no task can take the limit.
void EkBtTaskPane::downloadLimitChanged(int value)
{
    const bool unlimited = value == m_downloadSlider->maximum();
    setLimitLabel(m_downloadLimitLabel, value, m_downloadSlider->maximum());
    const std::shared_ptr<EkBtPaneSource> task = shownSource();
    if (!task)
        return;
    task->setDownloadLimit(unlimited ? -1 : value * 1024);
}

// Same mapping as for downloads; a change of unit has to be made in both slots and in
// fillGeneral().
void EkBtTaskPane::uploadLimitChanged(int value)
{
    const bool unlimited = value == m_uploadSlider->maximum();
    setLimitLabel(m_uploadLimitLabel, value, m_uploadSlider->maximum());
    const std::shared_ptr<EkBtPaneSource> task = shownSource();
    if (!task)
        return;
    task->setUploadLimit(unlimited ? -1 : value * 1024);
}

// Turns the percentage back into a ratio, 150 into 1.5; 0 is handed on as exactly 0.
void EkBtTaskPane::shareRatioEdited()
{
    const std::shared_ptr<EkBtPaneSource> task = shownSource();
    if (!task)
        return;
    const int v = m_shareRatio->value();
    // libtorrent 2.0 has no per-torrent ratio: the supervisor stops seeding at the record's.
    task->setShareRatio(v == 0 ? 0.0f : float(v) / 100.0f);
}

void EkBtTaskPane::superSeedingToggled(bool checked)
{
    const std::shared_ptr<EkBtPaneSource> task = shownSource();
    if (m_filling || !task)
        return;
    // Compared with the task's own state, so a signal that brings no change does nothing.
    const bool on = task->superSeeding();
    if (checked && !on) {
        // Without a confirm hook the answer counts as no.
        const bool ok = hooks.confirm
            && hooks.confirm(tr("Super seeding is recommended only for initial seeder. Are you sure to continue?"));
        if (!ok) {
            // The box is already ticked when this slot runs. Unticking it calls the slot again,
            // but with the mode still off neither branch applies, so it ends there.
            m_superSeeding->setChecked(false);
            return;
        }
        task->setSuperSeeding(true);
    } else if (!checked && on) {
        task->setSuperSeeding(false);
    }
}

// --- Statistics ---

QString EkBtTaskPane::announceText(qint64 seconds)
{
    // A negative time shows as 0:0:0. The parts are not padded: 3725 seconds read 1:2:5.
    seconds = std::max<qint64>(seconds, 0);
    return QString::number(seconds / 3600) + QLatin1Char(':') + QString::number((seconds / 60) % 60) + QLatin1Char(':')
        + QString::number(seconds % 60);
}

// Whole percent, shown with two decimals: 2 of 3 reads "66.00%". For the write cache, the hits are
// the blocks written less the write operations, so 100 blocks in 25 operations read "75.00%".
QString EkBtTaskPane::hitRateText(qint64 hits, qint64 total)
{
    // Nothing counted yet; this also avoids a division by zero.
    if (total <= 0)
        return QStringLiteral("0%");
    const qint64 percent = std::max<qint64>(hits, 0) * 100 / total;
    return QString::number(double(percent), 'f', 2) + QLatin1Char('%');
}

void EkBtTaskPane::fillStatistics(EkBtPaneSource &task)
{
    // A label missing from the window is skipped, so the other values are still shown.
    const auto set = [this](const char *name, const QString &text) {
        if (QLabel *label = part<QLabel>(m_window, name))
            label->setText(text);
    };
    const EkBtStatusView st = task.status();

    // Indexed by the state's number, so the order must follow the values of the state enum.
    static const char *const kStates[] = {QT_TR_NOOP("Queued"),      QT_TR_NOOP("Checking"),
                                          QT_TR_NOOP("Retrieving"),  QT_TR_NOOP("Downloading"),
                                          QT_TR_NOOP("Completed"),   QT_TR_NOOP("Seeding")};
    // An invalid status or a number outside the table leaves the label as it was.
    if (st.valid && st.state >= 0 && st.state < int(std::size(kStates)))
        set("taskinfo_bt_state_label", tr(kStates[st.state]));
    // Comes after the torrent's state and overwrites it, so a paused or stopped task reads as such
    // whatever the library reports.
    const int runState = task.runState();
    if (runState == EkTaskState::Paused)
        set("taskinfo_bt_state_label", tr("Paused"));
    else if (runState == EkTaskState::Stopped)
        set("taskinfo_bt_state_label", tr("Stopped"));

    set("taskinfo_bt_totalsize_label", sizeText(m_facts.totalSize));
    set("taskinfo_bt_downloadsize_label", sizeText(task.size()));
    set("taskinfo_bt_downloadrate_label", speedText(st.downloadRate));
    set("taskinfo_bt_uploadrate_label", speedText(st.uploadRate));
    set("taskinfo_bt_corrupted_label", sizeText(st.totalFailed));
    set("taskinfo_bt_downloaded_label", sizeText(st.totalDownload));
    set("taskinfo_bt_uploaded_label", sizeText(st.totalUpload));
    set("taskinfo_bt_wasted_label", sizeText(st.totalRedundant));
    set("taskinfo_bt_numberofconnections_label", QString::number(st.connections));
    set("taskinfo_bt_seeds_label", QString::number(st.seeds) + QLatin1Char('/') + QString::number(st.listSeeds));
    set("taskinfo_bt_peers_label", QString::number(st.peers) + QLatin1Char('/') + QString::number(st.listPeers));
    set("taskinfo_bt_activetime_label", EkUtilities::formatDuration(quint64(st.activeSeconds)));
    set("taskinfo_bt_seedingtime_label", EkUtilities::formatDuration(quint64(st.seedingSeconds)));
    set("taskinfo_bt_privatetorrent_label", m_facts.isPrivate ? tr("True") : tr("False"));
    set("taskinfo_bt_backuptrackers_label", QString::number(m_facts.trackerCount));
    set("taskinfo_bt_currenttracker_label", st.currentTracker);
    set("taskinfo_bt_nextannounce_label", announceText(st.nextAnnounceSeconds));

    // The session figures come from the manager rather than the task; without one their labels
    // keep their text.
    if (m_manager) {
        // The sample asked for now arrives with the supervisor's next alerts; this shows the last.
        m_manager->requestSessionStats();
        const EkBtSessionStats s = m_manager->sessionStats();
        set("taskinfo_bt_globaldownloadrate_label", speedText(s.downloadRate));
        set("taskinfo_bt_globaluploadrate_label", speedText(s.uploadRate));
        set("taskinfo_bt_globalcorrupted_label", sizeText(s.totalFailed));
        set("taskinfo_bt_globaldownloaded_label", sizeText(s.totalDownload));
        set("taskinfo_bt_globaluploaded_label", sizeText(s.totalUpload));
        set("taskinfo_bt_globalwasted_label", sizeText(s.totalRedundant));
        set("taskinfo_bt_globalnumberofconnections_label", QString::number(s.connections));
        set("taskinfo_bt_globallisteningport_label", QString::number(m_manager->btListenPort()));
        // libtorrent 2.0 counts no global DHT nodes and keeps no read cache.
        set("taskinfo_bt_globalactivedhtnodes_label", QString::number(s.dhtNodes) + QStringLiteral("/-"));
        set("taskinfo_bt_globalcachesize_label", sizeText(s.diskBlocksInUse * 16384));
        set("taskinfo_bt_globalreadcachehits_label", QStringLiteral("-"));
        set("taskinfo_bt_globalwritecachehits_label",
            hitRateText(s.blocksWritten - s.writeOperations, s.blocksWritten));
    }
    m_filled[StatisticsTab] = true;
}

// --- Peers ---

void EkBtTaskPane::fillPeers(EkBtPaneSource &task, bool rebuild)
{
    // Every new row looks its address up: nothing before the table is there.
    if (!m_manager || !m_manager->geoDatabaseLoaded)
        return;
    const QList<EkBtPeerView> peers = task.peers();
    if (rebuild)
        m_peerTable->fill(peers);
    else
        m_peerTable->refresh(peers);
    // Marked just here: a return before the address database is loaded leaves the tab unfilled, so
    // that switching to it asks for a refresh again.
    m_filled[PeersTab] = true;
}

// Looking up and blocking need a selected row, while unblocking depends on the active filter and
// not on the selection.
void EkBtTaskPane::updatePeerActions()
{
    const bool selected = !m_peers->selectedItems().isEmpty();
    m_lookUpAction->setEnabled(selected);
    m_blockAction->setEnabled(selected);
    m_unblockAction->setEnabled(m_manager && m_manager->ipFilterActive);
}

void EkBtTaskPane::peersContextMenu(const QPoint &pos)
{
    // Brought up to date right before the menu opens, since the selection and the filter may have
    // changed since the last time.
    updatePeerActions();
    QMenu menu(m_peers);
    menu.addAction(m_lookUpAction);
    menu.addSeparator();
    menu.addAction(m_blockAction);
    menu.addAction(m_unblockAction);
    menu.addAction(m_ipFilterAction);
    // The position is relative to the viewport, which excludes the table's headers, so it is
    // mapped from there.
    menu.exec(m_peers->viewport()->mapToGlobal(pos));
}

void EkBtTaskPane::lookUpPeerLocation()
{
    const QStringList arguments = m_peerTable->locationArguments();
    // No arguments means no usable selection.
    if (arguments.isEmpty() || !hooks.startProgram)
        return;
    hooks.startProgram(EkUtilities::siblingProgramPath(m_initDoc, EkUtilities::LocationViewerProgram), arguments);
}

void EkBtTaskPane::blockSelectedPeer()
{
    if (!hooks.confirm || !hooks.confirm(tr("Are you sure to block this peer?")))
        return;
    // Read after the question has been answered, because the rows may have changed while it was
    // open.
    const QList<QTableWidgetItem *> selected = m_peers->selectedItems();
    if (selected.isEmpty())
        return;
    const int row = selected.first()->row();
    // Taken before the row is removed, as the address comes from the selected row's key.
    const QString address = m_peerTable->selectedAddress();
    if (!address.isEmpty() && m_manager)
        m_manager->blockAddress(address);
    // The row goes at once instead of waiting for the next refresh.
    m_peers->removeRow(row);
}

void EkBtTaskPane::unblockAll()
{
    if (m_manager)
        m_manager->unblockManualAddresses();
}

// --- Files ---

QString EkBtTaskPane::fillPriorityText(int priority)
{
    // These are the words used when a page is built. After a user's change actionPriorityText()
    // names the same values "Higher" and "Highest", so text and number should not be matched
    // across the two.
    switch (priority) {
    case EkBtTorrentView::kNormalPriority:
        return tr("Normal");
    case EkBtTorrentView::kNormalPriority + 1:
        return tr("Medium");
    case EkBtTorrentView::kNormalPriority + 2:
        return tr("High");
    default:
        return QString();
    }
}

// Wording for rows just changed by the user; other values give an empty text, as in
// fillPriorityText().
QString EkBtTaskPane::actionPriorityText(int priority)
{
    switch (priority) {
    case EkBtTorrentView::kNormalPriority:
        return tr("Normal");
    case EkBtTorrentView::kNormalPriority + 1:
        return tr("Higher");
    case EkBtTorrentView::kNormalPriority + 2:
        return tr("Highest");
    default:
        return QString();
    }
}

QString EkBtTaskPane::downloadFolder(const EkBtPaneSource &task) const
{
    // The parent folder of the save path: "/data/film" gives "/data".
    return QDir::toNativeSeparators(QFileInfo(task.savePath()).absolutePath());
}

QString EkBtTaskPane::filePath(const EkBtPaneSource &task, int file) const
{
    // Also catches the -1 that fileAtRow() gives for a row without a file.
    if (file < 0 || file >= m_facts.files.size())
        return QString();
    // The library keeps the names inside the torrent's folder; a path that climbs out is not ours.
    const QString folder = QFileInfo(task.savePath()).absolutePath();
    // Cleaned before the test below, so that ".." is resolved first: with the folder "/data",
    // "../other/x" becomes "/other/x" and is refused. The slash added in that test keeps "/data2"
    // from passing as "/data".
    const QString path = QDir::cleanPath(folder + QLatin1Char('/') + m_facts.files.at(file).path);
    if (!path.startsWith(QDir::cleanPath(folder) + QLatin1Char('/')))
        return QString();
    return path;
}

// Tells whether enough of a media file's beginning is there to play it. A positive answer is
// stored in the task, so later calls return at the first test.
bool EkBtTaskPane::previewReady(EkBtPaneSource &task, int file, const EkBtStatusView &status, bool complete)
{
    if (task.previewReadyFile(file))
        return true;
    // A negative piece means the file offers no preview.
    const int first = task.mediaHeadPiece(file);
    if (first < 0)
        return false;
    // Either the caller knows that the data is complete, or the pieces needed from the head on
    // must all be present.
    const bool ready = complete || status.pieces.hasAll(first, task.previewPieceCount());
    if (ready)
        task.markPreviewReady(file);
    return ready;
}

// Turns an existing row into that of an ignored file. The item in column 0 must already be there,
// as fillFilesPage() creates it before calling.
void EkBtTaskPane::buildIgnoredRow(int row)
{
    QTableWidgetItem *status = m_files->item(row, 0);
    status->setCheckState(Qt::Unchecked);
    setLook(status, tr("Ignored"), ":/icons/cross.png");
    m_files->removeCellWidget(row, 3);
    // takeItem() hands ownership back, so the item is deleted here; an empty cell gives null,
    // which delete accepts.
    delete m_files->takeItem(row, 4);
    // Without this label updateFileActions() and fileCellClicked() find nothing to preview in the
    // row.
    m_files->removeCellWidget(row, 5);
}

// Gives a row its check mark, progress bar, priority and preview label, replacing those it had, so
// it serves both new rows and rows changing from ignored to included.
void EkBtTaskPane::buildIncludedRow(EkBtPaneSource &task, int row, int file, qint64 done, int priority,
                                    const QString &priorityText, const EkBtStatusView &status, bool shortcut)
{
    const qint64 size = m_facts.files.at(file).size;
    const int percent = filePercent(done, size);
    QTableWidgetItem *state = m_files->item(row, 0);
    state->setCheckState(Qt::Checked);
    if (percent == 100)
        setLook(state, tr("Completed"), ":/icons/ok.png");
    else
        setLook(state, tr("Downloading"), ":/icons/download.png");

    auto *bar = new QProgressBar;
    // Created once and shared by all bars, because setStyle() does not take ownership; with a
    // style per bar each one would have to be deleted separately.
    static QStyle *const barStyle = QStyleFactory::create(QStringLiteral("Fusion"));
    if (barStyle)
        bar->setStyle(barStyle);
    bar->setRange(0, 100);
    bar->setMaximumHeight(18);
    bar->setValue(percent);
    // The table owns the bar from here on and drops the one it replaces.
    m_files->setCellWidget(row, 3, bar);

    auto *priorityItem = new QTableWidgetItem(priorityText);
    priorityItem->setTextAlignment(Qt::AlignCenter);
    m_files->setItem(row, 4, priorityItem);
    Q_UNUSED(priority);

    auto *preview = new QLabel;
    preview->setPixmap(QPixmap(QStringLiteral(":/icons/play.png")));
    preview->setAlignment(Qt::AlignCenter);
    preview->setCursor(Qt::PointingHandCursor);
    // With `shortcut` a finished file or task counts as complete without a look at its pieces.
    // Page building passes true; rows rebuilt after a click pass false and rely on the pieces.
    const bool complete = shortcut && (done >= size || task.completedSize() >= task.size());
    preview->setEnabled(previewReady(task, file, status, complete));
    m_files->setCellWidget(row, 5, preview);
}

// Builds the rows of page m_page from nothing. Callers set m_page within range beforehand.
void EkBtTaskPane::fillFilesPage(EkBtPaneSource &task, const EkBtStatusView &status)
{
    const QVector<qint64> progress = task.fileProgress();
    // Removes the old rows with their items and cell widgets, and the selection with them.
    m_files->setRowCount(0);
    m_pageNumber->setText(QString::number(m_page + 1));
    const int n = int(m_facts.shownFiles.size());
    const int first = m_page * kFilesPerPage;
    m_first->setEnabled(m_page != 0);
    m_previous->setEnabled(m_page != 0);
    m_next->setEnabled(first + kFilesPerPage < n);
    m_last->setEnabled(first + kFilesPerPage < n);
    // Were a page 100 files, the third page of 250 files would start at 200 and get min(300, 250)
    // - 200 = 50 rows. An empty list gives 0.
    const int rows = std::max(std::min(first + kFilesPerPage, n) - first, 0);
    const QList<int> ignored = task.ignoredFiles();
    for (int i = 0; i < rows; ++i) {
        // The number in the torrent's full file list, which can differ from the row because the
        // table shows just the files in shownFiles.
        const int f = fileAtRow(i);
        const EkBtFileEntry &entry = m_facts.files.at(f);
        m_files->insertRow(i);
        // Numbered through all pages, not from 1 on each.
        m_files->setVerticalHeaderItem(i, new QTableWidgetItem(QString::number(first + i + 1)));
        auto *state = new QTableWidgetItem;
        state->setFlags(state->flags() | Qt::ItemIsUserCheckable);
        m_files->setItem(i, 0, state);
        auto *name = new QTableWidgetItem(QIcon(EkUtilities::fileTypeIcon(QFileInfo(entry.name).suffix(), 0)),
                                          entry.name);
        name->setToolTip(EkTaskTable::plainToolTip(entry.name));
        m_files->setItem(i, 1, name);
        auto *size = new QTableWidgetItem(sizeText(entry.size));
        size->setTextAlignment(Qt::AlignCenter);
        m_files->setItem(i, 2, size);
        if (ignored.contains(f)) {
            buildIgnoredRow(i);
            continue;
        }
        const int priority = filePriority(task, f);
        buildIncludedRow(task, i, f, progress.value(f), priority, fillPriorityText(priority), status, true);
    }
}

// Moves the progress of the visible rows on without rebuilding them. Ignored files, rows without a
// bar and bars already at 100 are passed over.
void EkBtTaskPane::refreshFilesPage(EkBtPaneSource &task, const EkBtStatusView &status)
{
    const QVector<qint64> progress = task.fileProgress();
    const QList<int> ignored = task.ignoredFiles();
    for (int row = 0; row < m_files->rowCount(); ++row) {
        const int f = fileAtRow(row);
        if (f < 0 || ignored.contains(f))
            continue;
        auto *bar = qobject_cast<QProgressBar *>(m_files->cellWidget(row, 3));
        if (!bar || bar->value() == 100)
            continue;
        const int percent = filePercent(progress.value(f), m_facts.files.at(f).size);
        bar->setValue(percent);
        // Done at the step to 100; later passes skip the row.
        if (percent == 100)
            setLook(m_files->item(row, 0), tr("Completed"), ":/icons/ok.png");
        if (auto *preview = qobject_cast<QLabel *>(m_files->cellWidget(row, 5)))
            if (!preview->isEnabled() && previewReady(task, f, status, false))
                preview->setEnabled(true);
    }
}

void EkBtTaskPane::showPage(int page)
{
    const std::shared_ptr<EkBtPaneSource> task = shownSource();
    if (!task)
        return;
    // Callers may pass a page out of range, such as -1 from previousPage() on the first page or
    // from lastPage() without files; the clamp brings it back.
    m_page = std::clamp(page, 0, std::max(pageCount() - 1, 0));
    fillFilesPage(*task, task->status());
}

void EkBtTaskPane::firstPage()
{
    showPage(0);
}

void EkBtTaskPane::previousPage()
{
    showPage(m_page - 1);
}

void EkBtTaskPane::nextPage()
{
    showPage(m_page + 1);
}

void EkBtTaskPane::lastPage()
{
    showPage(pageCount() - 1);
}

void EkBtTaskPane::pageNumberEntered()
{
    bool ok = false;
    const int c = m_pageNumber->text().toInt(&ok);
    const int pages = pageCount();
    // The field counts from 1 and showPage() from 0. Text that is no number, and zero or less,
    // lead to the first page; 7 of 5 pages leads to the fifth. Filling the page then writes the
    // real number back into the field.
    if (!ok || c <= 0)
        showPage(0);
    else if (c > pages)
        showPage(pages - 1);
    else
        showPage(c - 1);
}

// A priority set in this pane goes before the one the task reports, because the library applies
// changes later and could still give the old value.
int EkBtTaskPane::filePriority(const EkBtPaneSource &task, int file) const
{
    const auto it = m_setPriorities.constFind(file);
    return it != m_setPriorities.cend() ? it.value() : task.filePriority(file);
}

int EkBtTaskPane::fileAtRow(int row) const
{
    // Row 5 of the third page is entry 2 * kFilesPerPage + 5 of the shown files; a row outside the
    // list gives -1.
    return row < 0 ? -1 : m_facts.shownFiles.value(m_page * kFilesPerPage + row, -1);
}

int EkBtTaskPane::selectedRow() const
{
    const QList<QTableWidgetItem *> selected = m_files->selectedItems();
    // With several rows selected, the first selected item decides.
    return selected.isEmpty() ? -1 : selected.first()->row();
}

int EkBtTaskPane::selectedFile() const
{
    return fileAtRow(selectedRow());
}

void EkBtTaskPane::filesSelectionChanged()
{
    const std::shared_ptr<EkBtPaneSource> task = shownSource();
    if (!task)
        return;
    const int f = selectedFile();
    // Nothing selected: the label goes back to the folder of the whole task.
    if (f < 0) {
        m_savePath->setText(downloadFolder(*task));
        return;
    }
    // While a refresh is pending the label keeps its text.
    if (hooks.refreshPending && hooks.refreshPending())
        return;
    const QString path = filePath(*task, f);
    if (!path.isEmpty())
        m_savePath->setText(QDir::toNativeSeparators(QFileInfo(path).absolutePath()));
}

// Sets the priority in the task and in m_setPriorities, which filePriority() reads first; setting
// one alone would leave menus and rows with a stale value.
void EkBtTaskPane::setFilePriorityBoth(EkBtPaneSource &task, int file, int priority)
{
    task.setFilePriority(file, priority);
    m_setPriorities.insert(file, priority);
    const int firstPiece = task.mediaHeadPiece(file);
    // For a media file that is wanted, the pieces a preview needs are asked for early.
    if (firstPiece >= 0 && priority > 0 && m_manager)
        task.prioritiseHead(firstPiece, task.previewPieceCount());
}

// Puts a changed list of ignored files into effect: works out the new total and finished sizes,
// then gives them to the task and, when settings are present, to the task store, so that both hold
// the same selection.
void EkBtTaskPane::storeSelection(EkBtPaneSource &task, const QList<int> &ignored)
{
    // The library applies priorities later: the sizes follow from the files and the ignored list.
    const qint64 size = EkBtTorrentView::wantedBytes(m_facts.files, ignored);
    // Capped, so that the finished size cannot exceed the total.
    const qint64 done = std::min(EkBtTorrentView::wantedDoneBytes(m_facts.files, task.fileProgress(), ignored), size);
    task.setFileSelection(ignored, size, done);
    if (m_initDoc)
        EkTaskStore(m_initDoc->organizationName, m_initDoc->shortName)
            .writeFileSelection(task.taskId(), size, done, ignored);
}

// Slot for a click on a file row. A click may hit the cell without changing its check mark, so the
// mark is compared with the ignored list and a change is made just where the two disagree.
void EkBtTaskPane::fileItemClicked(QTableWidgetItem *item)
{
    const std::shared_ptr<EkBtPaneSource> task = shownSource();
    if (!task || !item || item->column() != 0 || item->tableWidget() != m_files)
        return;
    const int row = item->row();
    const int f = fileAtRow(row);
    if (f < 0)
        return;
    QList<int> ignored = task->ignoredFiles();
    const bool wasIgnored = ignored.contains(f);
    if (wasIgnored && item->checkState() == Qt::Checked) {
        // A file taken in again starts at normal priority; what it had before it was ignored is
        // not restored.
        setFilePriorityBoth(*task, f, EkBtTorrentView::kNormalPriority);
        ignored.removeOne(f);
        storeSelection(*task, ignored);
        buildIncludedRow(*task, row, f, task->fileProgress().value(f), EkBtTorrentView::kNormalPriority,
                         actionPriorityText(EkBtTorrentView::kNormalPriority), task->status(), false);
    } else if (!wasIgnored && item->checkState() == Qt::Unchecked) {
        task->setFilePriority(f, EkBtTorrentView::kIgnoredPriority);
        m_setPriorities.insert(f, EkBtTorrentView::kIgnoredPriority);
        ignored.append(f);
        // Stored before the row is rebuilt, so the task already has the new selection when the row
        // is drawn.
        storeSelection(*task, ignored);
        buildIgnoredRow(row);
    }
}

// Applies one choice to all files of the torrent, on every page. Any state other than checked
// means ignore all.
void EkBtTaskPane::selectAllChanged(int state)
{
    const std::shared_ptr<EkBtPaneSource> task = shownSource();
    if (!task)
        return;
    QList<int> ignored;
    if (state == Qt::Checked) {
        task->setAllFilePriorities(EkBtTorrentView::kNormalPriority);
        // The task was told in one call, but m_setPriorities needs an entry per file, or an older
        // one would still win in filePriority().
        for (const int f : std::as_const(m_facts.shownFiles)) {
            m_setPriorities.insert(f, EkBtTorrentView::kNormalPriority);
            const int firstPiece = task->mediaHeadPiece(f);
            if (firstPiece >= 0)
                task->prioritiseHead(firstPiece, task->previewPieceCount());
        }
        const EkBtStatusView status = task->status();
        const QVector<qint64> progress = task->fileProgress();
        // Just the rows on screen are rebuilt; the other pages are built from the stored selection
        // when they are opened.
        for (int row = 0; row < m_files->rowCount(); ++row) {
            const int f = fileAtRow(row);
            if (f < 0)
                continue;
            buildIncludedRow(*task, row, f, progress.value(f), EkBtTorrentView::kNormalPriority,
                             actionPriorityText(EkBtTorrentView::kNormalPriority), status, false);
        }
    } else {
        // The user's list names the user's files; pad files are never downloaded anyway.
        ignored = m_facts.shownFiles;
        task->setAllFilePriorities(EkBtTorrentView::kIgnoredPriority);
        for (const int f : std::as_const(m_facts.shownFiles))
            m_setPriorities.insert(f, EkBtTorrentView::kIgnoredPriority);
        for (int row = 0; row < m_files->rowCount(); ++row)
            buildIgnoredRow(row);
    }
    // Both branches end here: `ignored` is empty after selecting all and holds every shown file
    // otherwise.
    storeSelection(*task, ignored);
}

void EkBtTaskPane::updateFileActions()
{
    const std::shared_ptr<EkBtPaneSource> task = shownSource();
    const QList<QTableWidgetItem *> selected = m_files->selectedItems();
    // All are switched off first, so each early return below leaves the rest disabled.
    for (QAction *action : {m_previewAction, m_openAction, m_openFolderAction, m_raiseAction, m_lowerAction})
        action->setEnabled(false);
    if (!task || selected.isEmpty())
        return;
    const int row = selected.first()->row();
    m_openAction->setEnabled(true);
    m_openFolderAction->setEnabled(true);
    const QTableWidgetItem *state = m_files->item(row, 0);
    // A file that is not ticked can still be opened from disk, but has neither a preview nor a
    // priority to change.
    if (!state || state->checkState() != Qt::Checked)
        return;
    const auto *preview = qobject_cast<QLabel *>(m_files->cellWidget(row, 5));
    // The label's enabled state records whether the preview is ready; fileCellClicked() goes by
    // the same state.
    m_previewAction->setEnabled(preview && preview->isEnabled());
    const int priority = filePriority(*task, fileAtRow(row));
    m_raiseAction->setEnabled(priority < EkBtTorrentView::kHighestUserPriority);
    m_lowerAction->setEnabled(priority > EkBtTorrentView::kNormalPriority);
}

void EkBtTaskPane::filesContextMenu(const QPoint &pos)
{
    // Like the peers menu, it sets the actions' state for the current selection just before they
    // are shown.
    updateFileActions();
    QMenu menu(m_files);
    menu.addAction(m_previewAction);
    menu.addAction(m_openAction);
    menu.addAction(m_openFolderAction);
    menu.addSeparator();
    menu.addAction(m_raiseAction);
    menu.addAction(m_lowerAction);
    menu.exec(m_files->viewport()->mapToGlobal(pos));
}

void EkBtTaskPane::raiseFilePriority()
{
    const std::shared_ptr<EkBtPaneSource> task = shownSource();
    const int f = selectedFile();
    // An ignored file is turned away here, because the clamp below would lift it to normal while
    // it is still on the ignored list.
    if (!task || f < 0 || task->ignoredFiles().contains(f))
        return;
    // At the highest priority the value stays as it is.
    const int p = std::clamp(filePriority(*task, f) + 1, int(EkBtTorrentView::kNormalPriority),
                             int(EkBtTorrentView::kHighestUserPriority));
    setFilePriorityBoth(*task, f, p);
    // The row is not rebuilt; just the text of its priority cell changes.
    if (QTableWidgetItem *item = m_files->item(selectedRow(), 4))
        item->setText(actionPriorityText(p));
}

void EkBtTaskPane::lowerFilePriority()
{
    const std::shared_ptr<EkBtPaneSource> task = shownSource();
    const int f = selectedFile();
    if (!task || f < 0 || task->ignoredFiles().contains(f))
        return;
    // Stops at normal: leaving a file out is done with its check box, not by lowering it further.
    const int p = std::clamp(filePriority(*task, f) - 1, int(EkBtTorrentView::kNormalPriority),
                             int(EkBtTorrentView::kHighestUserPriority));
    setFilePriorityBoth(*task, f, p);
    if (QTableWidgetItem *item = m_files->item(selectedRow(), 4))
        item->setText(actionPriorityText(p));
}

void EkBtTaskPane::fileCellClicked(int row, int column)
{
    // Column 5 holds the preview label, and clicks elsewhere are not meant for it.
    if (column != 5)
        return;
    const auto *preview = qobject_cast<QLabel *>(m_files->cellWidget(row, 5));
    // Ignored rows have no label, and a disabled one means that the head of the file is not there
    // yet.
    if (!preview || !preview->isEnabled())
        return;
    const std::shared_ptr<EkBtPaneSource> task = shownSource();
    if (!task || !hooks.postCommand)
        return;
    const auto *bar = qobject_cast<QProgressBar *>(m_files->cellWidget(row, 3));
    // The preview itself is started by whoever receives the command; it carries the task's save
    // path as key, the file's number in the torrent and the percentage shown in the row.
    EkPolicingCommand command;
    command.code = EkPolicingCommand::Preview;
    command.keys = {task->savePath()};
    command.fileIndex = fileAtRow(row);
    command.progress = bar ? bar->value() : 0;
    hooks.postCommand(command);
}

void EkBtTaskPane::previewSelectedFile()
{
    const QList<QTableWidgetItem *> selected = m_files->selectedItems();
    // Passed on as a click in the preview column, so the menu follows the same conditions as the
    // label.
    if (!selected.isEmpty())
        fileCellClicked(selected.first()->row(), 5);
}

void EkBtTaskPane::fileDoubleClicked(QTableWidgetItem *item)
{
    const std::shared_ptr<EkBtPaneSource> task = shownSource();
    if (!task || !item || !hooks.openTaskFile)
        return;
    const QString path = filePath(*task, fileAtRow(item->row()));
    // Empty for a row without a file or a path outside the task's folder; nothing is opened then.
    if (!path.isEmpty())
        hooks.openTaskFile(path);
}

void EkBtTaskPane::openSelectedFile()
{
    const QList<QTableWidgetItem *> selected = m_files->selectedItems();
    // Takes the same way as a double click, with the first selected item.
    if (!selected.isEmpty())
        fileDoubleClicked(selected.first());
}

void EkBtTaskPane::openSelectedFileFolder()
{
    const std::shared_ptr<EkBtPaneSource> task = shownSource();
    const int f = selectedFile();
    if (!task || f < 0 || !hooks.openFolder)
        return;
    const QString path = filePath(*task, f);
    // Opens the folder that holds the file itself, which may lie below the task's download folder.
    if (!path.isEmpty())
        hooks.openFolder(QFileInfo(path).absolutePath());
}
