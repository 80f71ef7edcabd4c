#pragma once

#include "core/base/ekinfosubmit.h"
#include "core/base/ekinitdoc.h"
#include "core/base/ekmainwindowsettings.h"
#include "core/engine/tasks/ekpolicingcommand.h"
#include "core/base/ekquickurldownloader.h"
#include "core/supervisor/ekpolicingwindow.h"
#include "mainwindow/eksearchpage.h"
#include "mainwindow/ektoolbox.h"

#include <QHash>
#include <QMainWindow>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QSystemTrayIcon>
#include <QStringList>
#include <QTranslator>
#include <QUrl>
#include <QVector>

#include <functional>
#include <memory>

class BorderLayout;
class EkBtTaskPane;
class EkConfigDialog;
class EkCreateTorrentPage;
class EkCompletionActions;
class EkCompletionActionsHost;
class EkMediaConversions;
class EkDvuDownloadTaskThread;
class EkDvuManager;
class EkHttpFtpPane;
class EkLibraryPrompter;
class EkMyLibrary;
class EkIpcServer;
class EkMediaPreview;
class EkNewTaskDialog;
class EkOpenLinkGui;
class EkTaskFiles;
class EkTaskRecords;
class EkPolicingThread;
class EkScheduleChecker;
class EkScheduledAction;
class EkScheduleWindow;
class EkSliceProgressBar;
class EkSpeedGui;
class EkSpeedGuiFloating;
class EkStatusBar;
class EkTaskCommands;
class EkTaskCommandsHost;
class EkTaskLoader;
class EkTaskLoaderHost;
class EkTaskTable;
class EkTorrentGenResultsDialog;
class EkUpdaterNotice;
class EkTBb;
class EkTBit;
class EkTBm;
class EkToolbarSearch;
class EkVideoPluginHost;
class EkWebFrameTalker;
class EkWebHost;
class QCommandLinkButton;
class QDialog;
class QIntValidator;
class QLabel;
class QMenu;
class QMimeData;
class QNetworkReply;
class QProcess;
class QProgressBar;
class QSettings;
class QSoundEffect;
class QSplitter;
class QThread;
class QTableWidgetItem;
class QToolButton;
class QTreeWidgetItem;
class QVBoxLayout;
class QWebEngineView;
class WebView;
struct EkStoredTask;
struct EkDownloadTaskDoc;
struct EkTaskRowDoc;
namespace Ui {
class MainWindow;
}
using EkTaskThreadPtr = std::shared_ptr<EkDvuDownloadTaskThread>;

// The only main window: built from its form, and owner of the program's long-lived objects. It is
// also the window side that the supervisor drives: the table, panes, labels and tray it calls on
// are its own.
class MainWindow : public QMainWindow, public EkPolicingWindow, private EkSearchPageHost, private EkToolBoxHost
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // Size and place of the window on a screen: the stored size when one is stored (a height
    // other than 0), else 80 % of the screen and at least 550 pixels high; always centred.
    static QRect startGeometry(const QRect &screen, const QRect &stored);

    // Entry point of a link from the command line or from another instance.
    void setStartupLink(const QString &link);
    void openLink(const QString &link, bool fromOtherInstance);
    QString ipcServerName() const;
    void showFromOtherInstance();

    void retranslateToolBox();
    // Widens the tables' columns whose header text needs more room than they have.
    void fitHeaderTexts();

    // Tray icon and its menu.
    void setupTrayIcon(const QString &toolTip);
    void rebuildTrayMenu();
    void populateTrayMenu(QMenu *menu, bool showHideText);
    // Shows a hidden window, else minimises it and, when nothing would be lost, hides it.
    void toggleWindow();
    // Hiding leaves the window unreachable without a tray icon to bring it back.
    bool trayAvailable() const;

    // Interface language.
    void setLanguage(int language, bool rightToLeft);
    // The folder of the compiled translations: "langs" beside the program.
    QString languagesDir() const;

    // Left panel.
    void filterTasksByState(int state);
    void refreshLibraryTree();

    // Ends the process with code 0. Returns only when a quit is already under way (events are
    // served while the supervisor stops), which then ends the process itself.
    void quit();
    // Saves the window settings and stops the supervisor through its own stopAndWait, which
    // serves the calls it makes into the window thread meanwhile. True when no supervisor was left
    // running.
    bool saveStateAndStopWorker(int timeoutMs = 20000);
    // The download manager's settings that show in the window: the encryption label. After the
    // session is created and after the settings dialog.
    void showManagerSettings();

    // The supervisor's calls, in the window thread (EkPolicingWindow says which are waited for).
    // A row's columns and state; a key without a row changes nothing.
    void updateMainDownloadsTableRow(const QString &key, const QVector<int> &columns, const EkTaskRowDoc &row,
                                     int state) override;
    void setCompletedDownloadTaskMainDownloadsTableRow(const QString &key) override;
    // Completion actions of a finished task, once per task: conversion, virus scan, sound and pop-up.
    void notifyTaskCompletion(const QString &savePath, const QString &taskId) override;
    // Refreshes the lower area from the selected row, only while the window is the active one.
    void displayDownloadTaskInfo() override;
    QString shownTaskKey() const override { return m_shownTaskKey; }
    // The lower area leaves a task's detail page for the page of the resource button pressed last.
    void showDefaultBottomStackedPage() override;
    // Runs the slot of the task-filter button pressed last again.
    void refreshMainDownloadsListings() override;
    void setStatusbarRates(const QString &downloadRateText, const QString &uploadRateText) override;
    // A hidden floating window gets no samples.
    void setSpeed(qint64 downloadRate, qint64 uploadRate) override;
    void setTrayIconToolTip(const QString &text) override;
    bool favoritesPageReady() const override;
    void showFavoritesPage() override;
    // Enables the check entries again, shows the text in the status bar and, with balloon 1, as a
    // tray balloon.
    void showUpdateNotifyMessage(const QString &text, int balloon) override;
    void updateStatusbarScheduleTaskInfo(const QString &text) override;
    // The due schedule's action: start, pause or stop all tasks, or stop and power off or log off.
    void handleScheduleTask(int mode, int action) override;
    // The running record a detail pane showed last; null when none, or when its task has been
    // retired since.
    const EkDownloadTaskDoc *shownTaskRecord() const;
    // Fills the HTTP/FTP pane's current tab for a task; `thread` is null when the task has no
    // running thread. Mode 1 rewrites the rows of the task shown last, 0 builds them anew.
    void displayHttpFtpTaskInfo(const EkTaskThreadPtr &thread, int mode, const QString &key, const QString &taskId);

    // Options: the settings-dialog groups that were saved decide what applyOptions takes over.
    struct SavedOptionGroups {
        bool general = false;
        bool proxy = false;
        bool security = false;
        bool network = false;
    };
    void applyOptions(const SavedOptionGroups &saved);
    // Runs the settings dialog (on the given page, -1 for the one shown last), then applies the
    // groups it has saved.
    void runSettingsDialog(int page = -1);
    void setShowDropWindowChecked(bool checked);
    // Once the window shows: the floating speed window as the stored settings place and show it,
    // with their top rate, which the speed graph takes too.
    void createFloatingWindow();
    // The supervisor's update notice ends a check: every entry that starts one works again.
    void updateCheckFinished();
    // Links and files dropped on the floating window, handled like the window's own drop.
    void handleDroppedData(const QMimeData *mimeData);
    // One completion notice: the pop-up is created on the first and reused afterwards.
    void showCompletionNotice(const QString &filePath, const QString &taskId, const QString &message);
    // Media conversion of a task's file (format "mp3" or "mp4"); at most one per task.
    void startConversion(const QString &inputPath, const QString &taskId, const QString &format, int iPhoneVideo,
                         bool deleteInput, bool showPopup);
    void playCompletionSound();
    // The outside antivirus product's offer, as far as the platform has one.
    void offerAntivirus();
    // The text between the first two "@[dvu]@" markers names the own address; empty when not.
    static QString parseSelfIpReply(const QString &reply);

    // The task table: one row per task, keyed by its native save path (column 1's user-role data).
    int addTaskRow(const EkTaskRowDoc &row);
    bool isSavePathInTable(const QString &path) const;
    // The lower area: a task's detail page.
    void showBtTaskInfoPage();
    void showHttpFtpTaskInfoPage();

    // The gate every stored task passes before it gets a row and reaches the supervisor.
    bool validateAndAddTask(const EkStoredTask &task, int *row, bool startup);
    bool addNewTask(const QString &taskId);
    void removeTaskData(const QString &taskId);
    // "State" as the last validation read it.
    int lastValidatedState() const;
    void postCommand(const EkPolicingCommand &command);

    // New tasks: the last step of every road once a task is stored (validation, row, start); false
    // when the validation refused it, whose stored data are then gone.
    bool handOverNewTask(const QString &taskId);
    // A magnet link or info hash stored and started without a window.
    bool addMagnetTaskSilently(const QString &text);
    // The torrent-address, magnet and HTTP/FTP actions (new-task dialog modes 1 to 3), pre-filled
    // from the clipboard.
    void openLinkAction(int mode);
    // The new-task dialog's entry by mode (0 torrent file, 1 torrent address, 2 magnet link or info
    // hash, 3 HTTP/FTP address); ends in the hand-over when a task was written.
    void openNewTask(int mode, const QString &text);
    // True while a dialog that takes new tasks is on screen: the clipboard then stays unwatched.
    bool newTaskDialogVisible() const;
    // Requests of web pages: a torrent (address, magnet link or info hash) and a file (convertType
    // 1 MP3, 2 MP4). Only the program's own pages add without asking; for any other page, or none
    // named, the new-task dialog opens filled in and the user confirms.
    void addTorrentTaskFromWeb(const QString &text, const QUrl &page = QUrl());
    void addFileTaskFromWeb(const QString &url, const QString &fileName, int convertType, const QUrl &page = QUrl());
    // The pages that get the bridge: qrc: and the maker's https origin.
    bool isOwnPage(const QUrl &page) const;
    // Every road that may use the new-task or open-link dialog runs through here, one after
    // another: a request that arrives while one runs (its dialog open, its fetch waiting) waits
    // its turn instead of re-entering the dialog.
    void runRoad(std::function<void()> road);
    bool roadRunning() const { return m_roadRunning; }
    int waitingRoads() const { return int(m_waitingRoads.size()); }
    // The writers of new task records; made with the task gate.
    EkTaskRecords *taskRecords() const { return m_taskRecords.get(); }
    // One task's files: open, play, verify, export.
    EkTaskFiles *taskFiles() const { return m_taskFiles.get(); }
    // The task table's menu for its first selected row (parent: the table); the caller runs and
    // deletes it.
    QMenu *buildTaskMenu();
    // The first selected row, -1 when none.
    int firstSelectedRow() const;
    // Where a task's content lies when its save path is gone: the save path's folder and its name.
    QString taskFallbackPath(int row) const;

    // The first selected row's task in the new-task dialog's read-only view.
    void showSelectedTaskProperties();

    // Start, pause, stop and delete of the selected rows (the slots of their actions forward here).
    void deleteSelectedTasks(bool deleteFiles);
    // The schedule is over: its status-bar icon and text go, its action reads "Schedule Task".
    void hideScheduleInfo();
    // The schedule the supervisor checks, and the runner of its due action (its wait before a
    // session end runs on a timer); both made with the supervisor.
    EkScheduleChecker *scheduleChecker() const { return m_scheduleChecker.get(); }
    EkScheduledAction *scheduledAction() const { return m_scheduledAction.get(); }
    // The detail panes' comment views (object names "bt_comment_webView" and
    // "httpftp_comment_webView"), each with its bridge: made when its tab is first shown or its
    // page is first needed, so that the web engine does not start before the stored tasks do.
    WebView *btCommentView();
    WebView *httpFtpCommentView();
    void on_bt_comment_webView_loadFinished(bool ok);
    void on_httpftp_comment_webView_loadFinished(bool ok);

    // The window's parts that others reach: the program record, the window's settings as read at
    // start and changed since, the engine's manager and supervisor, the task table with its loader
    // and commands, the BitTorrent pane, the search page and the tool box.
    const EkUtilities::DorvuDocs::EkInitDoc &programRecord() const { return initDoc; }
    const EkUtilities::DorvuDocs::EkMainWindowSettings &settingsDoc() const { return windowSettings; }
    EkDvuManager *downloadManager() const { return manager; }
    EkPolicingThread *supervisor() const { return policingThread; }
    EkTaskTable *taskTable() const { return m_taskTable; }
    EkTaskLoader *taskLoader() const { return m_taskLoader.get(); }
    EkTaskCommands *taskCommands() const { return m_taskCommands.get(); }
    EkBtTaskPane *btPane() const { return m_btPane; }
    EkSearchPage *searchPage() const { return m_searchPage.get(); }
    EkToolBox *toolBox() const { return m_toolBox.get(); }
    // True while the new-task, settings, schedule or create-torrent dialog runs.
    bool isModalDialogOpen() const { return modalDialogOpen; }
    bool isFavoritesLoaded() const { return favoritesLoaded; }
    // The poster that asks for the program's own address.
    EkInfoSubmit &selfIpPoster() { return selfIpSubmit; }

    // Seams for tests, which stand in for what the desktop, the user or the supervisor would do.
    // A desktop with (1) or without (0) a tray; -1 asks the desktop.
    void setTrayAvailableOverride(int available) { trayAvailableOverride = available; }
    // Where the companions and the compiled translations are looked for.
    void setApplicationDir(const QString &dir) { initDoc.applicationDir = dir; }
    // Puts a stand-in (or, with null, no supervisor) in the supervisor's place and returns the one it
    // replaced. Commands posted while there is none wait for the next one that startSupervisor
    // makes; takePendingCommands takes them out.
    EkPolicingThread *replaceSupervisor(EkPolicingThread *standIn);
    QList<EkPolicingCommand> takePendingCommands();
    void setModalDialogOpen(bool open) { modalDialogOpen = open; }
    void setFavoritesLoaded(bool loaded) { favoritesLoaded = loaded; }
    QString favoritesPageUrl() const { return favoritesUrl; }
    QString commentPageUrl() const { return commentUrl; }
    // Where the roads (drops, clipboard, other instances, command line) hand a text to the new-task
    // dialog, and where the update entries ask the supervisor for a check (mode 1); each returns
    // the one it replaced.
    using NewTaskGateway = std::function<void(int mode, const QString &text)>;
    NewTaskGateway replaceNewTaskGateway(NewTaskGateway gateway);
    using UpdateCheckRequest = std::function<void(int mode)>;
    UpdateCheckRequest replaceUpdateCheckRequest(UpdateCheckRequest request);
    // Which tabs of the detail panes were filled since the selection changed; a test marks every
    // tab of both filled to see a new selection clear those of the pane it shows.
    enum class Pane { BitTorrent, HttpFtp };
    bool isPaneTabFilled(Pane pane, int tab) const;
    void markPaneTabsFilled();

signals:
    void changed(const QMimeData *mimeData);
    // Every link that reaches the window, from the command line or another instance.
    void linkArrived(const QString &link);
    // Once per finished task, when its completion actions run.
    void taskCompletionNotified(const QString &savePath, const QString &taskId);

public slots:
    // Left panel and docks.
    void on_alltasks_commandLinkButton_clicked();
    void on_downloading_commandLinkButton_clicked();
    void on_completed_commandLinkButton_clicked();
    void on_sharingseeding_commandLinkButton_clicked();
    void on_search_commandLinkButton_clicked();
    void on_favorites_commandLinkButton_clicked();
    void on_mylibrary_commandLinkButton_clicked();
    void on_unfoldtoolbox_toolButton_clicked();

    // Task table, detail panes and My Library.
    void on_maindownloads_tableWidget_itemDoubleClicked(QTableWidgetItem *item);
    void on_maindownloads_tableWidget_customContextMenuRequested(const QPoint &pos);
    void on_maindownloads_tableWidget_itemSelectionChanged();
    void on_taskinfo_bt_tabWidget_currentChanged(int index);
    void on_taskinfo_httpftp_tabWidget_currentChanged(int index);
    void on_taskinfo_bt_files_tableWidget_itemDoubleClicked(QTableWidgetItem *item);
    void on_taskinfo_bt_files_tableWidget_customContextMenuRequested(const QPoint &pos);
    void on_taskinfo_bt_files_tableWidget_itemClicked(QTableWidgetItem *item);
    void on_taskinfo_bt_files_tableWidget_cellClicked(int row, int column);
    void on_taskinfo_bt_files_tableWidget_itemSelectionChanged();
    void on_taskinfo_bt_files_selectall_checkBox_stateChanged(int state);
    void on_taskinfo_bt_pagenav_first_toolButton_clicked();
    void on_taskinfo_bt_pagenav_prev_toolButton_clicked();
    void on_taskinfo_bt_pagenav_next_toolButton_clicked();
    void on_taskinfo_bt_pagenav_last_toolButton_clicked();
    void on_taskinfo_bt_pagenav_pageno_lineEdit_returnPressed();
    void on_taskinfo_bt_downloadlimit_horizontalSlider_valueChanged(int value);
    void on_taskinfo_bt_uploadlimit_horizontalSlider_valueChanged(int value);
    void on_taskinfo_bt_shareratio_spinBox_editingFinished();
    void on_taskinfo_bt_superseeding_checkBox_toggled(bool checked);
    void on_taskinfo_bt_peers_tableWidget_customContextMenuRequested(const QPoint &pos);
    void on_taskinfo_httpftp_preview_toolButton_clicked();
    void on_taskinfo_httpftp_urlhost_toolButton_clicked();
    void on_mylibrary_treeWidget_itemChanged(QTreeWidgetItem *item, int column);
    void on_mylibrary_treeWidget_customContextMenuRequested(const QPoint &pos);
    void on_filter_library_lineEdit_returnPressed();
    void on_add_library_pushButton_clicked();
    void on_remove_library_pushButton_clicked();

    // Actions.
    void on_actionExit_triggered();
    void on_actionAbout_Dorvu_triggered();
    void on_actionHelp_triggered();
    void on_actionContacts_triggered();
    void on_actionGerman_triggered();
    void on_actionEnglish_triggered();
    void on_actionSpanish_triggered();
    void on_actionFrench_triggered();
    void on_actionPortuguese_triggered();
    void on_actionChinese_triggered();
    void on_actionJapanese_triggered();
    void on_actionKorean_triggered();
    void on_actionStart_triggered();
    void on_actionStop_triggered();
    void on_actionDelete_triggered();
    void on_actionHome_triggered();
    void on_actionHttp_Ftp_triggered();
    void on_actionCreate_Torrent_triggered();
    void on_actionSettings_triggered();
    void on_actionFull_Screen_triggered();
    void on_actionCheck_Updates_triggered();
    void on_actionConvert_Media_triggered();
    void on_actionCapture_Media_triggered();
    void on_actionPlay_Media_triggered();
    void on_actionOpen_Torrent_File_triggered();
    void on_actionOpen_Torrent_Url_triggered();
    void on_actionOpen_MagnetUri_InfoHash_triggered();
    void on_actionDownload_Folder_triggered();
    void on_actionMove_Up_Queue_triggered();
    void on_actionMove_Down_Queue_triggered();
    void on_actionSearch_BT_triggered();
    void on_actionSearch_Web_Video_triggered();
    void on_actionPause_triggered();
    void on_actionVerify_Hash_triggered();
    void on_actionDownload_Task_Properties_triggered();
    void on_actionOpen_Task_File_Maindownloadtable_triggered();
    void on_actionOpen_Task_File_Folder_Maindownloadtable_triggered();
    void on_actionIncrease_BT_File_Download_Priority_triggered();
    void on_actionDecrease_BT_File_Download_Priority_triggered();
    void on_actionLook_up_for_Peer_Location_triggered();
    void on_actionBlock_Selected_Peer_triggered();
    void on_actionConfigure_IP_Filter_triggered();
    void on_actionOpen_BT_Task_File_triggered();
    void on_actionOpen_BT_Task_File_Folder_triggered();
    void on_actionRecheck_Torrent_Files_triggered();
    void on_actionReannounce_to_Tracker_triggered();
    void on_actionMove_To_Top_Of_Queue_triggered();
    void on_actionMove_To_Bottom_Of_Queue_triggered();
    void on_actionDelete_Task_Files_triggered();
    void on_actionWeb_Image_Download_triggered();
    void on_actionShow_Drop_Window_triggered();
    void on_actionRun_at_System_Startup_triggered();
    void on_actionMonitor_Clipboard_triggered();
    void on_actionTell_a_Friend_triggered();
    void on_actionLink_to_Us_triggered();
    void on_actionFAQs_triggered();
    void on_actionShow_Dorvu_triggered();
    void on_actionStart_All_triggered();
    void on_actionPause_All_triggered();
    void on_actionStop_All_triggered();
    void on_actionBandwidth_Limit_Low_triggered();
    void on_actionBandwidth_Limit_Medium_triggered();
    void on_actionBandwidth_Limit_High_triggered();
    void on_actionBandwidth_Limit_Auto_triggered();
    void on_actionSchedule_Task_triggered();
    void on_actionOpen_Torrent_File_menu_triggered();
    void on_actionSettings_menu_triggered();
    void on_actionShow_Dorvu_2_triggered();
    void on_actionMyRecentDocumentsFolder_triggered();
    void on_actionMyDocumentsFolder_triggered();
    void on_actionDesktopFolder_triggered();
    void on_actionRootFolder_triggered();
    void on_actionHomeFolder_triggered();
    void on_actionCompletion_Popup_Dialog_triggered();
    void on_actionExport_Torrent_triggered();
    void on_actionHelp_menu_triggered();
    void on_actionHome_menu_triggered();
    void on_actionCheck_Updates_menu_triggered();
    void on_actionFull_Screen_menu_triggered();
    void on_actionOpen_Torrent_File_quickmenu_triggered();
    void on_actionOpen_Torrent_Url_quickmenu_triggered();
    void on_actionOpen_MagnetUri_InfoHash_quickmenu_triggered();
    void on_actionHttp_Ftp_quickmenu_triggered();
    void on_actionCreate_Torrent_quickmenu_triggered();
    void on_actionExit_quickmenu_triggered();
    void on_actionDownload_Folder_quickmenu_triggered();
    void on_actionReport_Bugs_triggered();
    void on_actionShow_Search_Page_triggered();
    void on_actionUnblock_All_IP_triggered();
    void on_actionPreview_BT_Task_File_triggered();
    void on_actionRussian_triggered();
    void on_actionArabic_triggered();
    void on_actionSearch_More_Online_triggered();
    void on_actionAdd_Tracker_triggered();
    void on_actionSViewCopy_triggered();
    void on_actionReset_triggered();
    void on_actionWeb_Video_Download_triggered();
    void on_actionConvert_to_MP4_triggered();
    void on_actionConvert_to_MP3_triggered();
    void on_actionConvert_to_iPhone_iPod_Video_triggered();
    void on_actionAbort_Conversion_triggered();
    void on_actionRemove_Nonexistent_Tasks_triggered();
    void on_actionSearch_Music_triggered();
    void on_actionOpen_File_triggered();
    void on_actionOpen_Folder_triggered();
    void on_actionAdd_File_triggered();
    void on_actionAdd_Category_triggered();
    void on_actionRemove_triggered();
    void on_actionDutch_triggered();
    void on_actionItalian_triggered();
    void on_actionDanish_triggered();
    void on_actionFinnish_triggered();
    void on_actionNorwegian_triggered();
    void on_actionSwedish_triggered();
    void on_actionGreek_triggered();
    void on_actionPolish_triggered();
    void on_actionTurkish_triggered();
    void on_actionThai_triggered();
    void on_actionUkrainian_triggered();
    void on_actionSViewPaste_triggered();

    // Explicitly connected.
    void clipboardDataChangedCallback();
    void favorites_webView_loadFinishedCallback(bool ok);
    void searchCallback(const QString &keywords);
    void sviewDownloadedToDiskCallback(int sessionId);
    void sviewDownloadedProgressCallback(int sessionId, int bytesRead, int totalBytes);
    void sviewDownloadErrorMessageCallback(const QString &message);
    void keywordsSubmissionFinishedCallback(QNetworkReply *reply);
    void selfipGettingFinishedCallback(QNetworkReply *reply);
    void trayIconActivated(QSystemTrayIcon::ActivationReason reason);
    void dorvuQuitCallback();
    void finishGeneratingTorrentCallback(bool seedingFlag, const QString &torrentPathName, int superSeedingFlag);
    void startupLoadLinkCallback();
    void capturemediaLink_clicked();
    void downloadwebimagesLink_clicked();
    void downloadwebvideoLink_clicked();
    void playflvLink_clicked();
    void hashverifierLink_clicked();
    void convertmediaLink_clicked();

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void loadStoredSettings();
    void installLanguage();
    void applyWebSettings();
    void createWebViews();
    void applyCheckMarks();
    void setUpDocks();
    // The side panel stands where a line starts: at the right in a right-to-left language.
    void placeSidePanel();
    void buildToolBox();
    void buildCentralArea();
    void setUpTaskTable();
    void createBridges();
    void extendFormMenus();
    void buildMainToolBarButtons();
    void buildSearchToolBar();
    void placeWindow();
    void restoreSplitterSizes();
    void buildStatusBar();
    // The search page's host: the view, the search field and the lower area's pages.
    void loadSearchPage() override;
    void enableSearch() override;
    void showLoadingPage() override;
    void showSearchPage() override;
    // The tool box's host: its utility items run the entries of the same names.
    void utilityTouched(Utility utility) override;
    void startSearchPageDownload();
    void loadFavoritesPage();
    void placeSliceBars();
    void setUpBtPane();
    void setUpHttpFtpPane();
    void setUpLibraryPage();
    void createDownloadManager();
    void createSettingsDialog();
    void createSpeedGraph();
    void setTitle();
    void startPosters();
    void startSupervisor();
    void startIpcServer();
    void loadDownloadTasks();
    void createTaskGate();
    void createNewTaskDialogs();
    void createTorrentGeneration();
    void createConversions();
    void locateEncoder();
    // The conversion presets on the selected rows: completed, not running, with a media suffix;
    // seeding torrents' files are named to the user as not converted.
    void convertSelectedRows(const QString &format, int iPhoneVideo);
    // Disables the entries whose work is not built yet (one list, in mainwindowpending.cpp).
    void disablePendingEntries();
    void showOfflinePage(QWebEngineView *view);
    WebView *makeCommentView(QWidget *tab, const char *name, EkWebFrameTalker **talker, const char *talkerName,
                             int commentTaskType);

    void showTaskFilter(QCommandLinkButton *button, int state);
    void toggleFullScreen();

    // The window's state; the names are those of the program's description.
    EkUtilities::DorvuDocs::EkInitDoc initDoc;
    EkUtilities::DorvuDocs::EkMainWindowSettings windowSettings;
    EkDvuManager *manager = nullptr;
    EkPolicingThread *policingThread = nullptr;
    // Commands posted while there is no supervisor yet; whoever creates it hands them over.
    QList<EkPolicingCommand> pendingCommands;
    // Asks the supervisor for an update check at its next poll (mode 1); set with the supervisor.
    UpdateCheckRequest requestUpdateCheck;
    // openNewTask unless a test records the calls instead.
    NewTaskGateway newTaskGateway;
    int trayAvailableOverride = -1;
    bool modalDialogOpen = false;
    bool libraryLoaded = false;
    QTranslator translator;

    // The settings dialog, made once with the window and kept for the life of the process.
    EkConfigDialog *configDialog = nullptr;
    // The open-link dialog and the one new-task dialog, made with the task gate and kept for the
    // whole run.
    EkOpenLinkGui *openLinkDialog = nullptr;
    EkNewTaskDialog *newTaskDialog = nullptr;
    // Torrent creation: the dialog that hosts the create-torrent page, and the window that shows a
    // torrent being made. While one is made, the create-torrent entries stay disabled.
    QDialog *createTorrentDialog = nullptr;
    EkCreateTorrentPage *createTorrentPage = nullptr;
    std::unique_ptr<EkTorrentGenResultsDialog> genResultsDialog;
    // The floating speed window; made by createFloatingWindow.
    std::unique_ptr<EkSpeedGuiFloating> floatingWindow;

    EkSpeedGui *speedGui = nullptr;
    QSplitter *mainSplitter = nullptr;
    BorderLayout *borderLayout = nullptr;
    // The drop-down buttons of the tool bars, each with its menu.
    QToolButton *newTaskButton = nullptr;
    QMenu *newTaskMenu = nullptr;
    QToolButton *deleteTaskButton = nullptr;
    QMenu *deleteTaskMenu = nullptr;
    QToolButton *foldersButton = nullptr;
    QMenu *foldersMenu = nullptr;
    QToolButton *toolsButton = nullptr;
    QMenu *toolsMenu = nullptr;
    QToolButton *searchKindButton = nullptr;
    QMenu *searchKindMenu = nullptr;
    QSystemTrayIcon *trayIcon = nullptr;
    QMenu *trayMenu = nullptr;
    EkToolbarSearch *toolbarSearch = nullptr;
    bool searchRunning = false;
    // Which dock was folded away last: 0 tasks, 1 utilities.
    int foldedDock = 0;

    // Task views: rows per page of the torrent file list, the start-up link and the completion pop-up.
    int filesPerPage = 20;
    QString startupLink;
    bool completionPopupCreated = false;
    QWidget *completionPopup = nullptr;
    // Nothing posts through the first; the second asks for the program's own address.
    EkInfoSubmit keywordsSubmit;
    EkInfoSubmit selfIpSubmit;

    // The task table and the detail panes: the BitTorrent task's pane (General, Peers, User
    // Comments and Statistics) and the HTTP/FTP one, their slice bars, and which of their tabs were
    // filled since the selection changed.
    EkTaskTable *m_taskTable = nullptr;
    EkBtTaskPane *m_btPane = nullptr;
    EkHttpFtpPane *httpFtpPane = nullptr;
    EkSliceProgressBar *btDownloadedBar = nullptr;
    EkSliceProgressBar *btAvailabilityBar = nullptr;
    EkSliceProgressBar *httpFtpDownloadedBar = nullptr;
    QIntValidator *pageNumberValidator = nullptr;
    bool btPaneTabFilled[4] = {};
    bool httpFtpPaneTabFilled[2] = {};
    bool btCommentPageLoaded = false;
    bool httpFtpCommentPageLoaded = false;
    EkMediaConversions *conversions = nullptr;
    EkCompletionActions *completionActions = nullptr;
    EkMyLibrary *myLibrary = nullptr;

    // The web views and their bridges; what the views and bridges ask of the window, and the
    // plug-ins that resolve video pages.
    WebView *favoritesView = nullptr;
    WebView *searchView = nullptr;
    EkWebFrameTalker *searchTalker = nullptr;
    EkWebFrameTalker *favoritesTalker = nullptr;
    EkWebFrameTalker *btCommentTalker = nullptr;
    EkWebFrameTalker *httpFtpCommentTalker = nullptr;
    std::unique_ptr<EkWebHost> webHost;
    EkVideoPluginHost *videoPluginHost = nullptr;
    QString favoritesUrl;
    QString commentUrl;
    bool favoritesLoaded = false;

    EkIpcServer *ipcServer = nullptr;

    std::unique_ptr<Ui::MainWindow> m_ui;
    std::unique_ptr<EkStatusBar> m_statusBar;
    std::unique_ptr<EkSearchPage> m_searchPage;
    std::unique_ptr<EkToolBox> m_toolBox;
    WebView *m_btCommentView = nullptr;
    WebView *m_httpFtpCommentView = nullptr;
    // The task a detail pane shows: its key, and its running thread, held weakly so that a task
    // retired meanwhile is noticed (empty for a task without a thread).
    QString m_shownTaskKey;
    std::weak_ptr<EkDvuDownloadTaskThread> m_shownTask;
    // A pane refresh came while another window was active: it is asked for again on activation.
    bool m_paneRefreshOwed = false;
    bool m_formReady = false;
    bool m_quitting = false;
    bool m_roadRunning = false;
    QList<std::function<void()>> m_waitingRoads;
    std::unique_ptr<EkTaskRecords> m_taskRecords;
    std::unique_ptr<EkTaskFiles> m_taskFiles;
    std::unique_ptr<EkTaskLoaderHost> m_taskHost;
    std::unique_ptr<EkTaskLoader> m_taskLoader;
    std::unique_ptr<EkTaskCommandsHost> m_taskCommandsHost;
    std::unique_ptr<EkTaskCommands> m_taskCommands;
    std::unique_ptr<EkUpdaterNotice> m_updaterNotice;
    std::unique_ptr<EkScheduleChecker> m_scheduleChecker;
    std::unique_ptr<EkScheduleWindow> m_scheduleWindow;
    std::unique_ptr<EkScheduledAction> m_scheduledAction;
    std::unique_ptr<EkMediaPreview> m_mediaPreview;
    std::unique_ptr<EkCompletionActionsHost> m_completionHost;
    QSoundEffect *m_completionSound = nullptr;
    std::unique_ptr<EkLibraryPrompter> m_libraryPrompter;
};
