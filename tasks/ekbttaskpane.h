#pragma once

#include "core/engine/bt/ekbttorrentview.h"
#include "core/engine/tasks/ekpolicingcommand.h"

#include <functional>
#include <memory>

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class EkBtPeerTable;
class EkDvuDownloadTaskThread;
class EkDvuManager;
class EkSliceProgressBar;
class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPoint;
class QSlider;
class QSpinBox;
class QTabWidget;
class QTableWidget;
class QTableWidgetItem;
class QToolButton;
class QWidget;
namespace EkUtilities::DorvuDocs {
struct EkInitDoc;
}

// What the BitTorrent pane reads and changes of the task it shows. The task thread and the
// supervisor work on the same task meanwhile, so values come as copies, and each change goes to
// the task's shared fields and, where the torrent has it, to the torrent. Window thread only.
class EkBtPaneSource
{
public:
    virtual ~EkBtPaneSource() = default;

    // Still the task registered under its key: one retired meanwhile, or replaced by another task
    // under the same key, is not acted on.
    virtual bool isCurrent() const = 0;
    virtual QString savePath() const = 0; // native separators; the task's key
    virtual QString taskId() const = 0;
    virtual int runState() const = 0;
    virtual qint64 size() const = 0;
    virtual qint64 completedSize() const = 0;

    // The user's choices. Bytes per second, -1 unlimited.
    virtual int downloadLimit() const = 0;
    virtual void setDownloadLimit(int bytesPerSecond) = 0;
    virtual int uploadLimit() const = 0;
    virtual void setUploadLimit(int bytesPerSecond) = 0;
    // 0 for none; libtorrent 2.0 has no per-torrent ratio: the supervisor stops seeding there.
    virtual float shareRatio() const = 0;
    virtual void setShareRatio(float ratio) = 0;
    virtual bool superSeeding() const = 0;
    virtual void setSuperSeeding(bool on) = 0;
    // Torrent indexes of the files left out.
    virtual QList<int> ignoredFiles() const = 0;
    // The files left out and the sizes that follow from them, not yet in the settings store.
    virtual void setFileSelection(const QList<int> &ignored, qint64 size, qint64 completedSize) = 0;

    // The first piece of a media file, as the task thread found it when it set the torrent up; -1
    // for other files.
    virtual int mediaHeadPiece(int file) const = 0;
    // Pieces of a media file's head needed before its preview.
    virtual int previewPieceCount() const = 0;
    virtual bool previewReadyFile(int file) const = 0;
    virtual void markPreviewReady(int file) = 0;

    // The torrent, as EkBtTorrentView gives it.
    virtual EkBtTorrentFacts facts() const = 0;
    virtual EkBtStatusView status() const = 0;
    virtual std::vector<int> pieceAvailability() const = 0;
    virtual QVector<qint64> fileProgress() const = 0;
    virtual QList<EkBtPeerView> peers() const = 0;
    virtual int filePriority(int file) const = 0;
    virtual void setFilePriority(int file, int priority) = 0;
    virtual void setAllFilePriorities(int priority) = 0;
    virtual void prioritiseHead(int firstPiece, int count) = 0;
};

// The BitTorrent detail pane: General (piece maps, limits, share ratio, save folder and the paged
// file list), Peers, User Comments and Statistics. It finds its widgets and actions by object name
// under the window. The task it shows is held weakly with its key: a task retired meanwhile
// leaves every slot doing nothing, and another task at the same key is a rebuild, not an update.
class EkBtTaskPane : public QObject
{
    Q_OBJECT
public:
    enum Tab { GeneralTab = 0, PeersTab = 1, CommentTab = 2, StatisticsTab = 3 };
    static constexpr int kFilesPerPage = 20;

    // What the pane asks of the window.
    struct Hooks
    {
        std::function<void()> requestRefresh;             // the supervisor refreshes soon
        std::function<bool()> refreshPending;             // such a refresh is still to come
        std::function<void(const EkPolicingCommand &)> postCommand;
        std::function<bool(const QString &question)> confirm; // true for OK
        std::function<void(const QString &program, const QStringList &arguments)> startProgram;
        std::function<void(const QString &path)> openTaskFile; // a file of the torrent
        std::function<void(const QString &path)> openFolder;
        std::function<void(const QString &infoHash, const QString &taskId)> showComments;
    };

    // `filled` points at four flags (one per tab) that the window clears on a new selection.
    EkBtTaskPane(QWidget *window, EkSliceProgressBar *downloadedBar, EkSliceProgressBar *availabilityBar,
                 bool *filled, QObject *parent = nullptr);
    ~EkBtTaskPane() override;

    void setManager(EkDvuManager *manager);
    void setInitDoc(const EkUtilities::DorvuDocs::EkInitDoc *initDoc) { m_initDoc = initDoc; }
    Hooks hooks;

    // The supervisor's refresh for a running torrent's thread: the current tab is rebuilt when
    // the thread is not the one shown last (or a rebuild was asked for), else updated.
    void display(const std::shared_ptr<EkDvuDownloadTaskThread> &thread);
    // The same for a task given as a source; the source shown last is an update.
    void display(const std::shared_ptr<EkBtPaneSource> &source);
    // The window showed something else: the next display rebuilds.
    void forgetShown();
    // After a language switch: the form has put its own words back into the fields the pane fills,
    // and rows keep the words they were built with; the shown task's texts are set again.
    void retranslate();
    // The task shown, while it is still the one registered under its key; null otherwise.
    std::shared_ptr<EkBtPaneSource> shownSource() const;
    // Its thread, when it was given as one.
    std::shared_ptr<EkDvuDownloadTaskThread> shownTask() const;
    int pageIndex() const { return m_page; }
    int pageCount() const;

    // Priority texts: in a page fill, and after the user's actions.
    static QString fillPriorityText(int priority);
    static QString actionPriorityText(int priority);
    // "h:m:s" without leading zeros.
    static QString announceText(qint64 seconds);
    // "37.00%" for 3 of 8; "0%" without any.
    static QString hitRateText(qint64 hits, qint64 total);

    // The form's slots, forwarded by the window.
    void tabChanged(int index);
    void downloadLimitChanged(int value);
    void uploadLimitChanged(int value);
    void shareRatioEdited();
    void superSeedingToggled(bool checked);
    void firstPage();
    void previousPage();
    void nextPage();
    void lastPage();
    void pageNumberEntered();
    void filesSelectionChanged();
    void fileItemClicked(QTableWidgetItem *item);
    void fileCellClicked(int row, int column);
    void fileDoubleClicked(QTableWidgetItem *item);
    void selectAllChanged(int state);
    void filesContextMenu(const QPoint &pos);
    void previewSelectedFile();
    void openSelectedFile();
    void openSelectedFileFolder();
    void raiseFilePriority();
    void lowerFilePriority();
    void peersContextMenu(const QPoint &pos);
    void lookUpPeerLocation();
    void blockSelectedPeer();
    void unblockAll();

    // Enables the files' and peers' menu entries for the selection, as their menus show them.
    void updateFileActions();
    void updatePeerActions();

private:
    void fillGeneral(EkBtPaneSource &task, bool rebuild);
    void fillStatistics(EkBtPaneSource &task);
    void fillPeers(EkBtPaneSource &task, bool rebuild);
    void fillFilesPage(EkBtPaneSource &task, const EkBtStatusView &status);
    void refreshFilesPage(EkBtPaneSource &task, const EkBtStatusView &status);
    void showPage(int page);
    // Row `row` of the page as a file that downloads (`shortcut`: a complete file may preview).
    void buildIncludedRow(EkBtPaneSource &task, int row, int file, qint64 done, int priority,
                          const QString &priorityText, const EkBtStatusView &status, bool shortcut);
    void buildIgnoredRow(int row);
    void setFilePriorityBoth(EkBtPaneSource &task, int file, int priority);
    bool previewReady(EkBtPaneSource &task, int file, const EkBtStatusView &status, bool complete);
    // The task leaves out the files `ignored`: its record's sizes and the settings store follow.
    void storeSelection(EkBtPaneSource &task, const QList<int> &ignored);
    // The torrent's index of the file on a row of the page (pad files have no row); -1 for none.
    int fileAtRow(int row) const;
    int selectedRow() const;
    int selectedFile() const;
    // The file's priority as last set here (libtorrent 2.0 applies a change later), else the torrent's.
    int filePriority(const EkBtPaneSource &task, int file) const;
    QString downloadFolder(const EkBtPaneSource &task) const;
    QString filePath(const EkBtPaneSource &task, int file) const;
    void setLimitLabel(QLabel *label, int value, int maximum);

    QWidget *m_window;
    EkSliceProgressBar *m_downloadedBar;
    EkSliceProgressBar *m_availabilityBar;
    bool *m_filled;
    EkDvuManager *m_manager = nullptr;
    const EkUtilities::DorvuDocs::EkInitDoc *m_initDoc = nullptr;
    std::unique_ptr<EkBtPeerTable> m_peerTable;

    std::shared_ptr<EkBtPaneSource> m_source; // a thread given to display is held weakly
    bool m_rebuild = true;
    bool m_filling = false; // the pane sets its own widgets: their slots apply nothing new
    EkBtTorrentFacts m_facts;
    QHash<int, int> m_setPriorities; // file -> priority set through the pane, for the task shown
    int m_page = 0;

    QTabWidget *m_tabs = nullptr;
    QWidget *m_tabPages[4] = {};
    QLabel *m_copiesCaption = nullptr;
    QLabel *m_copies = nullptr;
    QCheckBox *m_superSeeding = nullptr;
    QSlider *m_downloadSlider = nullptr;
    QLabel *m_downloadLimitLabel = nullptr;
    QSlider *m_uploadSlider = nullptr;
    QLabel *m_uploadLimitLabel = nullptr;
    QSpinBox *m_shareRatio = nullptr;
    QLabel *m_savePath = nullptr;
    QLabel *m_filePageTotal = nullptr;
    QToolButton *m_first = nullptr;
    QToolButton *m_previous = nullptr;
    QToolButton *m_next = nullptr;
    QToolButton *m_last = nullptr;
    QLineEdit *m_pageNumber = nullptr;
    QTableWidget *m_files = nullptr;
    QCheckBox *m_selectAll = nullptr;
    QTableWidget *m_peers = nullptr;
    QAction *m_previewAction = nullptr;
    QAction *m_openAction = nullptr;
    QAction *m_openFolderAction = nullptr;
    QAction *m_raiseAction = nullptr;
    QAction *m_lowerAction = nullptr;
    QAction *m_lookUpAction = nullptr;
    QAction *m_blockAction = nullptr;
    QAction *m_unblockAction = nullptr;
    QAction *m_ipFilterAction = nullptr;
};
