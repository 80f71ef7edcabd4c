/*
 * Assembles the main window and connects its parts to each other. The constructor runs a fixed
 * series of build steps: settings and language, the form, docks and panes, the download manager
 * and the supervisor, and after those the web views, their bridges and the network posts. Later
 * steps use pointers that earlier ones set, so the order of the calls is part of the design.
 * Afterwards control comes back through callbacks: the task pane's hooks, touches on utility
 * items, finished page loads, and messages from a second start of the program.
 */
#include "mainwindow/mainwindow.h"
#include "core/supervisor/ekschedulechecker.h"
#include "dialogs/ektorrentgenresultsdialog.h"
#include "core/supervisor/ekscheduledaction.h"
#include "core/supervisor/ekschedulewindow.h"
#include "ui_mainwindow.h"

#include "core/engine/tasks/ektaskrecords.h"
#include "tasks/ektaskfiles.h"

#include "widgets/borderlayout.h"
#include "core/base/ekcheckphrase.h"
#include "core/engine/ekdvumanager.h"
#include "core/base/ekipccommand.h"
#include "core/base/ekipcserver.h"
#include "widgets/eksliceprogressbar.h"
#include "core/supervisor/ekmediapreview.h"
#include "core/supervisor/ekpolicingthread.h"
#include "tasks/ekbttaskpane.h"
#include "tasks/ektaskcommands.h"
#include "tasks/ekmylibrary.h"
#include "tasks/ektaskloader.h"
#include "core/supervisor/ekupdaternotice.h"
#include "tasks/ekcompletionactions.h"
#include "tasks/ektasktable.h"
#include "widgets/ekspeedgui.h"
#include "widgets/ektoolbarsearch.h"
#include "core/base/ekutilities.h"
#include "mainwindow/ekmainwindowwebhost.h"
#include "mainwindow/ekspeedguifloating.h"
#include "mainwindow/ekstatusbar.h"
#include "web/eksearchviewresource.h"
#include "web/ekvideopluginhost.h"
#include "web/ekwebframetalker.h"
#include "web/webview.h"
#include "widgets/ekinfodialog.h"

#include "platform/eksingleinstance.h"

#include <QApplication>
#include <QClipboard>
#include <QCommandLinkButton>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QImage>
#include <QIntValidator>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QNetworkReply>
#include <QProcess>
#include <QProgressBar>
#include <QScreen>
#include <QSplitter>
#include <QStyle>
#include <QStyleFactory>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>
#include <QWebEngineProfile>
#include <QWebEngineSettings>

namespace {

// Widths apply from column 0 onwards. Because the last section stretches, the table's last column
// takes whatever room remains, whatever width is listed for it.
void setColumnWidths(QTableWidget *table, std::initializer_list<int> widths)
{
    QHeaderView *header = table->horizontalHeader();
    header->setVisible(true);
    header->setStretchLastSection(true);
    int column = 0;
    for (int width : widths)
        table->setColumnWidth(column++, width);
}

// The built-in offline page, shown from its text with a qrc: base.
bool isOfflinePage(const QUrl &url)
{
    // Qt WebEngine carries setHtml() content as a data: address, so that scheme counts as well as
    // the qrc: base.
    return url.scheme() == QLatin1String("qrc") || url.scheme() == QLatin1String("data");
}

} // namespace

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent), m_ui(std::make_unique<Ui::MainWindow>())
{
    // Widgets made in code carry their members' names, so that tools and tests find them.
    speedGui = new EkSpeedGui;
    speedGui->setObjectName(QStringLiteral("speedGui"));
    btDownloadedBar = new EkSliceProgressBar(652, 26, 12, 2, true, true, true, this);
    btDownloadedBar->setObjectName(QStringLiteral("btDownloadedBar"));
    btAvailabilityBar = new EkSliceProgressBar(652, 26, 12, 2, true, true, true, this);
    btAvailabilityBar->setObjectName(QStringLiteral("btAvailabilityBar"));
    httpFtpDownloadedBar = new EkSliceProgressBar(652, 26, 12, 2, true, true, true, this);
    httpFtpDownloadedBar->setObjectName(QStringLiteral("httpFtpDownloadedBar"));
    pageNumberValidator = new QIntValidator(1, 99999, this);

    // Comes first because the settings, the title, the web addresses and the download manager all
    // read initDoc.
    EkUtilities::fillInitDoc(&initDoc);

    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

    // The stored language is part of these settings, so they are loaded before installLanguage()
    // reads it.
    loadStoredSettings();

    // Has to run before setupUi(): the form then takes its texts through the installed translator,
    // and the layout direction is already known when placeSidePanel() asks for it.
    installLanguage();

    m_ui->setupUi(this);
    // setupUi() is what creates the form's widgets, so the flag goes up only once m_ui's pointers
    // can be used.
    m_formReady = true;

    connect(QApplication::clipboard(), &QClipboard::dataChanged, this, &MainWindow::clipboardDataChangedCallback);

    // The window's frame, tables and panes, then the engine: the stored tasks start downloading
    // before the web views, the dialogs and the posters are built, none of which they wait for.
    applyCheckMarks();
    setUpDocks();
    buildToolBox();
    buildCentralArea();
    setUpTaskTable();
    extendFormMenus();
    disablePendingEntries();
    buildMainToolBarButtons();
    buildSearchToolBar();
    placeWindow();
    restoreSplitterSizes();
    buildStatusBar();
    showLoadingPage();
    placeSliceBars();
    setUpBtPane();
    setUpHttpFtpPane();
    setUpLibraryPage();
    fitHeaderTexts();
    // Follows setUpBtPane(), because it hands the new manager to the pane through m_btPane.
    createDownloadManager();
    createSpeedGraph();
    m_toolBox->addFinalStretch();
    setTitle();
    startSupervisor();
    loadDownloadTasks();
    startIpcServer();

    applyWebSettings();
    createWebViews();
    // Needs both views and webHost from createWebViews(), as each bridge is built on a view's
    // page.
    createBridges();
    startSearchPageDownload();
    loadFavoritesPage();
    createSettingsDialog();
    createTorrentGeneration();
    startPosters();
}

MainWindow::~MainWindow()
{
    // The supervisor calls into the window: it ends before anything it calls goes.
    delete policingThread;
    // The pane's refresh hooks test this pointer, so after the delete they find null and not a
    // dead thread object while the rest of the window is taken down.
    policingThread = nullptr;
}

// Takes only the size from the stored rectangle; the window is centred on the screen whatever
// position was stored. On a 1920x1080 screen with nothing stored, the result is 1536x864 at (192,
// 108).
QRect MainWindow::startGeometry(const QRect &screen, const QRect &stored)
{
    const int screenWidth = screen.width();
    const int screenHeight = screen.height();
    int width;
    int height;
    // A stored height of 0 selects the default of 80 percent of the screen, with a floor of 550
    // for the height. A 1024x600 screen gives 819x480, raised to 819x550.
    if (stored.height() != 0) {
        width = stored.width();
        height = stored.height();
    } else {
        width = int(screenWidth * 0.8);
        height = int(screenHeight * 0.8);
        if (height <= 550)
            height = 550;
    }
    return QRect(screen.x() + (screenWidth - width) / 2, screen.y() + (screenHeight - height) / 2, width, height);
}

void MainWindow::loadStoredSettings()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    EkUtilities::loadMainWindowSettings(&initDoc, &windowSettings, screen ? screen->geometry() : QRect());
}

void MainWindow::installLanguage()
{
    // The resolved name replaces the stored one, so the translation file's name and the
    // right-to-left test below work from the same value.
    windowSettings.language = EkUtilities::resolveLanguage(windowSettings.language, QLocale::system().language());
    // A missing file leaves the translator empty: the texts stay English.
    (void)translator.load(windowSettings.language + QStringLiteral(".dvul"), languagesDir());
    // Qt keeps only a pointer to the translator, which is why it is a member and not a local
    // object.
    QCoreApplication::installTranslator(&translator);
    if (windowSettings.language == QLatin1String("arabic"))
        QApplication::setLayoutDirection(Qt::RightToLeft);
}

// Pages take from their profile the attributes they do not set themselves, so this runs before the
// views are created. The search view later overrides one attribute for itself.
void MainWindow::applyWebSettings()
{
    WebView::applySafeSettings(QWebEngineProfile::defaultProfile()->settings());
}

// Creates the favorites and search views and prepares what the comment views will need. The
// bridges are not made here but in createBridges().
void MainWindow::createWebViews()
{
    EkMainWindowWebHost::SearchHooks search;
    search.finished = [this] {
        // Without a running search there is nothing to end, so a call that comes at another time
        // leaves the tool bar alone.
        if (!searchRunning)
            return;
        if (toolbarSearch)
            toolbarSearch->stopSearchAnimation();
        searchRunning = false;
    };
    search.enable = [this](bool enabled) {
        if (toolbarSearch)
            toolbarSearch->setEnabled(enabled);
    };
    // Made before the views because each of them is given this pointer. The two hooks move into
    // the host and check toolbarSearch at every call.
    webHost = std::make_unique<EkMainWindowWebHost>(*this, std::move(search));
    videoPluginHost = new EkVideoPluginHost(this);
    favoritesView = new WebView(m_ui->favorites_stackedPage, webHost.get(), false);
    favoritesView->setObjectName(QStringLiteral("favorites_webView"));
    favoritesView->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    favoritesView->setAcceptDrops(false);
    m_ui->horizontalLayout_12->insertWidget(0, favoritesView);
    connect(favoritesView, &QWebEngineView::loadFinished, this, &MainWindow::favorites_webView_loadFinishedCallback);
    favoritesView->setContextMenuPolicy(Qt::NoContextMenu);

    searchView = new WebView(m_ui->search_stackedPage, webHost.get(), false);
    searchView->setObjectName(QStringLiteral("search_webView"));
    // The search page comes from the program's resource and asks the search servers itself.
    searchView->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, true);
    searchView->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    searchView->setAcceptDrops(false);
    m_ui->horizontalLayout_10->insertWidget(0, searchView);
    // With this policy the menu shows the actions added to the view, here Copy and Paste, in place
    // of the web engine's own menu. The favorites view has no context menu.
    searchView->setContextMenuPolicy(Qt::ActionsContextMenu);
    searchView->addAction(m_ui->actionSViewCopy);
    searchView->addAction(m_ui->actionSViewPaste);

    // The comment views follow when their tabs are first shown.
    m_ui->taskinfo_bt_comment_tab->installEventFilter(this);
    m_ui->taskinfo_httpftp_comment_tab->installEventFilter(this);
}

// Builds one comment view together with its bridge and hands the bridge back through talker. It
// uses webHost and videoPluginHost, so it may run only after createWebViews(), and the tab must
// already have a layout.
WebView *MainWindow::makeCommentView(QWidget *tab, const char *name, EkWebFrameTalker **talker, const char *talkerName,
                                     int commentTaskType)
{
    auto *view = new WebView(tab, webHost.get(), false);
    view->setObjectName(QString::fromLatin1(name));
    view->setContextMenuPolicy(Qt::NoContextMenu);
    view->setAcceptDrops(false);
    // The bridge first: it prepares the page before anything is loaded into it.
    *talker = new EkWebFrameTalker(this, view->page(), &initDoc, webHost.get(), EkWebFrameTalker::CommentPage);
    (*talker)->setObjectName(QString::fromLatin1(talkerName));
    (*talker)->setCommentTaskType(commentTaskType);
    (*talker)->setVideoPluginHost(videoPluginHost);
    // Starts the view on an empty page. For the BitTorrent tab the comment page itself is loaded
    // by the showComments hook, once a task is known.
    view->setUrl(QUrl(QStringLiteral("about:blank")));
    tab->layout()->addWidget(view);
    // The tab may be on screen already: the view appears with it, not a turn of the loop later.
    view->show();
    return view;
}

// Creates the view on the first call and returns the same one afterwards. The first call also sets
// btCommentTalker, so code that uses the talker has to call this method before it.
WebView *MainWindow::btCommentView()
{
    if (!m_btCommentView) {
        m_btCommentView = makeCommentView(m_ui->taskinfo_bt_comment_tab, "bt_comment_webView", &btCommentTalker, "btCommentTalker",
                                          EkWebFrameTalker::BitTorrentComments);
        // Connected by hand, despite the slot's on_ name: the automatic connection by name happens
        // in setupUi(), when this view does not exist yet. Sitting inside the branch, it is made
        // just once.
        connect(m_btCommentView, &QWebEngineView::loadFinished, this, &MainWindow::on_bt_comment_webView_loadFinished);
    }
    return m_btCommentView;
}

// Works like btCommentView(), with its own tab and bridge and the HTTP/FTP task type.
// httpFtpCommentTalker is likewise null-or-set by the first call here.
WebView *MainWindow::httpFtpCommentView()
{
    if (!m_httpFtpCommentView) {
        m_httpFtpCommentView = makeCommentView(m_ui->taskinfo_httpftp_comment_tab, "httpftp_comment_webView",
                                               &httpFtpCommentTalker, "httpFtpCommentTalker", EkWebFrameTalker::HttpFtpComments);
        connect(m_httpFtpCommentView, &QWebEngineView::loadFinished, this,
                &MainWindow::on_httpftp_comment_webView_loadFinished);
    }
    return m_httpFtpCommentView;
}

void MainWindow::applyCheckMarks()
{
    m_ui->actionRun_at_System_Startup->setChecked(windowSettings.autoStartup);
    m_ui->actionMonitor_Clipboard->setChecked(windowSettings.monitorClipboard);
    m_ui->actionCompletion_Popup_Dialog->setChecked(windowSettings.completionPopup);
    // The bandwidth limit begins at Auto on every start; unlike the three marks above, it is not
    // taken from windowSettings.
    m_ui->actionBandwidth_Limit_Auto->setChecked(true);
}

// Turns the two docks into tabs in one place and replaces their title bars with the form's own
// fold strips. The labels in those strips act as buttons through this window's event filter.
void MainWindow::setUpDocks()
{
    tabifyDockWidget(m_ui->main_dockWidget, m_ui->utilities_dockWidget);
    // Tabifying lays the second dock over the first, so the tasks dock has to be raised to start
    // in front.
    m_ui->main_dockWidget->raise();
    m_ui->foldtoolbox_tasksbutton_label->installEventFilter(this);
    m_ui->main_dockWidget->setTitleBarWidget(m_ui->foldtoolbox_tasks_widget);
    m_ui->foldtoolbox_utilitiesbutton_label->installEventFilter(this);
    m_ui->utilities_dockWidget->setTitleBarWidget(m_ui->foldtoolbox_utilities_widget);
    placeSidePanel();
}

// Puts the panel on the side where reading starts: left normally, right for a right-to-left
// language. It can be called again after the direction changes, since it compares the docks'
// present area with the wanted one.
void MainWindow::placeSidePanel()
{
    const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
    // The unfold strip stands beside the folded panel and points into the window.
    const QImage arrow(QStringLiteral(":/icons/unfold_arrow.png"));
    m_ui->unfoldtoolbox_toolButton->setIcon(QPixmap::fromImage(rightToLeft ? arrow.mirrored(true, false) : arrow));
    const Qt::DockWidgetArea area = rightToLeft ? Qt::RightDockWidgetArea : Qt::LeftDockWidgetArea;
    QDockWidget *tasks = m_ui->main_dockWidget;
    QDockWidget *utilities = m_ui->utilities_dockWidget;
    // The arrow is already updated at this point; what follows is needed only when the docks
    // really change sides.
    if (dockWidgetArea(tasks) == area)
        return;
    // The tab in front stays in front; a folded panel stays folded (docks keep their visibility).
    QDockWidget *front = tasks;
    // QMainWindow creates the tab bar for tabbed docks as its own direct child, so the search
    // skips tab bars deeper in the form. The front dock is recognised by its tab's text, which
    // equals the dock's window title.
    for (const QTabBar *tabs : findChildren<QTabBar *>(QString(), Qt::FindDirectChildrenOnly))
        if (tabs->count() == 2 && tabs->tabText(tabs->currentIndex()) == utilities->windowTitle())
            front = utilities;
    // Moving a dock takes it out of its tab group, so the two are tabified again, and the
    // remembered one is raised last because tabifying changes which is in front.
    addDockWidget(area, tasks);
    addDockWidget(area, utilities);
    tabifyDockWidget(tasks, utilities);
    front->raise();
}

// The position of a button in these lists is the index the tool box reports: filters are 0 all, 1
// downloading, 2 completed, 3 sharing; pages are 0 search, 1 favorites, 2 library. Inserting a
// button in the middle shifts the numbers after it.
void MainWindow::buildToolBox()
{
    m_toolBox = std::make_unique<EkToolBox>(
        this, m_ui->main_verticalLayout, m_ui->utilities_verticalLayout,
        QVector<QCommandLinkButton *>{m_ui->alltasks_commandLinkButton, m_ui->downloading_commandLinkButton,
                                      m_ui->completed_commandLinkButton, m_ui->sharingseeding_commandLinkButton},
        QVector<QCommandLinkButton *>{m_ui->search_commandLinkButton, m_ui->favorites_commandLinkButton,
                                      m_ui->mylibrary_commandLinkButton},
        static_cast<EkToolBoxHost *>(this));

    m_ui->main_dockWidget->setMinimumSize(0, 0);
    m_ui->utilities_dockWidget->setMinimumSize(0, 0);
    // With a minimum of zero and an ignored height hint, the boxes' contents do not force a
    // minimum height on the window.
    for (QWidget *widget : m_toolBox->columns() + QList<QWidget *>{m_ui->main_dockWidget, m_ui->utilities_dockWidget})
        widget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
}

// Does nothing until buildToolBox() has run, so it may be called at any stage of the start.
void MainWindow::retranslateToolBox()
{
    if (m_toolBox)
        m_toolBox->retranslate();
}

// Each value leads to the handler of the matching utility. There is no default branch, so that a
// compiler can warn when a new Utility value is not handled.
void MainWindow::utilityTouched(Utility utility)
{
    switch (utility) {
    case CaptureMedia:
        capturemediaLink_clicked();
        break;
    case DownloadWebImages:
        downloadwebimagesLink_clicked();
        break;
    case DownloadWebVideo:
        downloadwebvideoLink_clicked();
        break;
    case PlayMedia:
        playflvLink_clicked();
        break;
    case VerifyHash:
        hashverifierLink_clicked();
        break;
    case ConvertMedia:
        convertmediaLink_clicked();
        break;
    }
}

// The splitter holds the task list above and the lower pages below. It takes the centre of a
// border layout whose west edge is kept for the unfold button.
void MainWindow::buildCentralArea()
{
    mainSplitter = new QSplitter(Qt::Vertical, m_ui->frame);
    mainSplitter->setObjectName(QStringLiteral("mainSplitter"));
    borderLayout = new BorderLayout(m_ui->frame, 0, 0);
    borderLayout->addWidget(m_ui->unfoldtoolbox_toolButton, BorderLayout::West);
    // Hidden until a dock is folded away.
    m_ui->unfoldtoolbox_toolButton->setFixedWidth(0);
    foldedDock = 0;
    borderLayout->addWidget(mainSplitter, BorderLayout::Center);
    mainSplitter->addWidget(m_ui->top_stackedWidget);
    mainSplitter->addWidget(m_ui->bottom_stackedWidget);
    // Splitter sizes work as proportions: 120 to 230 in a space of 700 gives about 240 and 460.
    // restoreSplitterSizes() replaces them later when sizes were stored.
    mainSplitter->setSizes({120, 230});
    mainSplitter->setChildrenCollapsible(false);
}

void MainWindow::setUpTaskTable()
{
    setColumnWidths(m_ui->maindownloads_tableWidget, {95, 190, 70, 160, 90, 90, 70, 60, 50, 90, 90, 160});
    m_taskTable = new EkTaskTable(m_ui->maindownloads_tableWidget, nullptr);
}

// Makes the bridges for the search and favorites pages; those of the comment pages come from
// makeCommentView(). They all share one videoPluginHost.
void MainWindow::createBridges()
{
    EkWebHost *host = webHost.get();
    searchTalker = new EkWebFrameTalker(this, searchView->page(), &initDoc, host, EkWebFrameTalker::SearchPage);
    searchTalker->setObjectName(QStringLiteral("searchTalker"));
    favoritesTalker = new EkWebFrameTalker(this, favoritesView->page(), &initDoc, host, EkWebFrameTalker::FavoritesPage);
    favoritesTalker->setObjectName(QStringLiteral("favoritesTalker"));
    for (EkWebFrameTalker *talker : {searchTalker, favoritesTalker})
        talker->setVideoPluginHost(videoPluginHost);
}

// One action sits in both menus, placed before the named entry, so its text, state and handler are
// shared.
void MainWindow::extendFormMenus()
{
    m_ui->menuTasks->insertAction(m_ui->actionCreate_Torrent, m_ui->actionCapture_Media);
    m_ui->menuUtilities->insertAction(m_ui->actionWeb_Image_Download, m_ui->actionCapture_Media);
}

void MainWindow::buildMainToolBarButtons()
{
    // Makes a button that only opens a menu. A null in entries becomes a separator, and the new
    // menu is returned through the menu argument, so that the caller's member points to it.
    const auto makeButton = [this](const char *name, const char *icon, const QString &toolTip, QMenu **menu,
                                   std::initializer_list<QAction *> entries) {
        auto *button = new QToolButton(this);
        button->setObjectName(QString::fromLatin1(name));
        button->setIcon(QIcon(QString::fromLatin1(icon)));
        button->setToolTip(toolTip);
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        button->setPopupMode(QToolButton::InstantPopup);
        *menu = new QMenu(this);
        for (QAction *entry : entries) {
            if (entry)
                (*menu)->addAction(entry);
            else
                (*menu)->addSeparator();
        }
        button->setMenu(*menu);
        return button;
    };
    newTaskButton = makeButton("newTaskButton", ":/icons/new.png", tr("New Task"), &newTaskMenu,
                               {m_ui->actionOpen_Torrent_File_menu, m_ui->actionOpen_Torrent_Url, m_ui->actionOpen_MagnetUri_InfoHash, nullptr,
                                m_ui->actionWeb_Video_Download, m_ui->actionHttp_Ftp, m_ui->actionWeb_Image_Download, nullptr,
                                m_ui->actionCapture_Media, m_ui->actionCreate_Torrent});
    m_ui->mainToolBar->insertWidget(m_ui->actionOpen_Torrent_File, newTaskButton);

    deleteTaskButton = makeButton("deleteTaskButton", ":/icons/trash.png", tr("Delete Task"), &deleteTaskMenu, {m_ui->actionDelete, m_ui->actionDelete_Task_Files});
    // insertWidget() places a widget directly before the given action. Repeated inserts before
    // Full Screen therefore appear in call order: delete, separator, folders, tools, Full Screen.
    m_ui->mainToolBar->insertWidget(m_ui->actionFull_Screen, deleteTaskButton);
    m_ui->mainToolBar->insertSeparator(m_ui->actionFull_Screen);

    foldersButton = makeButton("foldersButton", ":/icons/folders.png", tr("Folders"), &foldersMenu,
                               {m_ui->actionDownload_Folder, nullptr, m_ui->actionMyRecentDocumentsFolder, m_ui->actionMyDocumentsFolder, m_ui->actionDesktopFolder});
    m_ui->mainToolBar->insertWidget(m_ui->actionFull_Screen, foldersButton);

    toolsButton = makeButton("toolsButton", ":/icons/tools.png", tr("Utility Tools"), &toolsMenu,
                             {m_ui->actionCapture_Media, m_ui->actionWeb_Video_Download, m_ui->actionWeb_Image_Download, m_ui->actionPlay_Media,
                              m_ui->actionVerify_Hash, m_ui->actionConvert_Media});
    m_ui->mainToolBar->insertWidget(m_ui->actionFull_Screen, toolsButton);

    // These entries sit only in the drop-down menus. A narrow window moves the buttons into the
    // tool bar's overflow, where their menus' keys (Del, Ctrl+D, Ctrl+Z) would stop working.
    addActions({m_ui->actionDelete, m_ui->actionDelete_Task_Files, m_ui->actionDownload_Folder});
}

// Fills the search tool bar with the input field and a button whose menu offers the kinds of
// search. Typed searches arrive in searchCallback().
void MainWindow::buildSearchToolBar()
{
    toolbarSearch = new EkToolbarSearch(m_ui->search_toolbar, initDoc.organizationName, initDoc.shortName);
    toolbarSearch->setObjectName(QStringLiteral("toolbarSearch"));
    connect(toolbarSearch, &EkToolbarSearch::search, this, &MainWindow::searchCallback);
    toolbarSearch->setMinimumHeight(26);
    toolbarSearch->setMinimumWidth(160);
    // Equal minimum and maximum widths fix the field at 160, so the tool bar cannot stretch or
    // squeeze it.
    toolbarSearch->setMaximumWidth(160);
    // Enabled once a search page is installed.
    toolbarSearch->setEnabled(false);
    m_ui->search_toolbar->addWidget(toolbarSearch);

    searchKindButton = new QToolButton(this);
    searchKindButton->setObjectName(QStringLiteral("searchKindButton"));
    searchKindButton->setIcon(QIcon(QStringLiteral(":/icons/go.png")));
    searchKindButton->setCursor(Qt::PointingHandCursor);
    searchKindButton->setPopupMode(QToolButton::InstantPopup);
    searchKindMenu = new QMenu(this);
    searchKindMenu->addAction(m_ui->actionSearch_BT);
    searchKindMenu->addAction(m_ui->actionSearch_Web_Video);
    searchKindMenu->addAction(m_ui->actionSearch_Music);
    searchKindMenu->addAction(m_ui->actionSearch_More_Online);
    searchKindButton->setMenu(searchKindMenu);
    m_ui->search_toolbar->addWidget(searchKindButton);
}

void MainWindow::placeWindow()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    // Without a primary screen a 1024x768 area is assumed, so that startGeometry() still has
    // something to compute from: with nothing stored that gives 819x614.
    const QRect screenRect = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    const QRect rect = startGeometry(screenRect, windowSettings.geometry);
    resize(rect.size());
    setGeometry(rect);
}

void MainWindow::restoreSplitterSizes()
{
    const QStringList &sizes = windowSettings.splitterSizes;
    // Sizes are applied only when there are at least two entries and the first is not empty;
    // otherwise the proportions from buildCentralArea() stay. Further entries are ignored, and
    // text that is not a number reads as 0.
    if (sizes.size() > 1 && !sizes.first().isEmpty())
        mainSplitter->setSizes({sizes.at(0).toInt(nullptr, 10), sizes.at(1).toInt(nullptr, 10)});
}

void MainWindow::buildStatusBar()
{
    m_statusBar = std::make_unique<EkStatusBar>(m_ui->statusbar, this,
                                                QList<QAction *>{m_ui->actionBandwidth_Limit_Low, m_ui->actionBandwidth_Limit_Medium,
                                                                 m_ui->actionBandwidth_Limit_High, m_ui->actionBandwidth_Limit_Auto});
}

void MainWindow::showLoadingPage()
{
    m_ui->bottom_stackedWidget->setCurrentWidget(m_ui->loading_stackedPage);
}

// The three signals are connected before startDownload(), so that even an immediate result or
// failure reaches its callback.
void MainWindow::startSearchPageDownload()
{
    m_searchPage = std::make_unique<EkSearchPage>(initDoc, static_cast<EkSearchPageHost *>(this), this);
    EkSearchViewResource *resource = m_searchPage->resource();
    connect(resource, &EkSearchViewResource::completed, this, &MainWindow::sviewDownloadedToDiskCallback);
    connect(resource, &EkSearchViewResource::progress, this, &MainWindow::sviewDownloadedProgressCallback);
    connect(resource, &EkSearchViewResource::failed, this, &MainWindow::sviewDownloadErrorMessageCallback);
    m_searchPage->startDownload();
}

// Both addresses carry the program's version number, so each version asks for its own pages:
// version 30 leads to a folder ending in views_pro_30. The favorites page is loaded here, while
// commentUrl is only stored for the showComments hook.
void MainWindow::loadFavoritesPage()
{
    const QString prefix = initDoc.homeUrl + QStringLiteral("/dvu/z_dvu_z/dorvu/views_pro_") + QString::number(initDoc.versionNumber);
    favoritesUrl = prefix + QStringLiteral("/win/favorites.html");
    // The view loads in the background; the window never waits for the network.
    favoritesView->load(QUrl(favoritesUrl));
    // Stays false until favorites_webView_loadFinishedCallback() sees the real page arrive.
    favoritesLoaded = false;
    searchRunning = false;
    commentUrl = prefix + QStringLiteral("/win/comment.html");
}

void MainWindow::placeSliceBars()
{
    btDownloadedBar->setColors(QColor(225, 113, 0), QColor(0, 147, 0));
    m_ui->taskinfo_bt_downloaded_horizontalLayout->addWidget(btDownloadedBar);
    btAvailabilityBar->setColors(QColor(0, 91, 136), QColor(0, 91, 136));
    m_ui->taskinfo_bt_availability_horizontalLayout->addWidget(btAvailabilityBar);
}

// The pane reaches the rest of the window through hooks. They capture the window and look at its
// members at each call, so they can be installed here, before the manager and the supervisor
// exist.
void MainWindow::setUpBtPane()
{
    m_btPane = new EkBtTaskPane(this, btDownloadedBar, btAvailabilityBar, btPaneTabFilled, this);
    m_btPane->setInitDoc(&initDoc);
    // Asks by raising a flag on the supervisor, and refreshPending below reads the same flag.
    // Without a supervisor the request is dropped and nothing counts as pending.
    m_btPane->hooks.requestRefresh = [this] {
        if (policingThread)
            policingThread->taskInfoRequested = true;
    };
    m_btPane->hooks.refreshPending = [this] { return policingThread && policingThread->taskInfoRequested; };
    m_btPane->hooks.postCommand = [this](const EkPolicingCommand &command) { postCommand(command); };
    // A dialog result of 0 is the one that counts as agreement; any other result means no.
    m_btPane->hooks.confirm = [this](const QString &question) { return showInfoDialog(this, question, 2) == 0; };
    m_btPane->hooks.startProgram = [this](const QString &program, const QStringList &arguments) {
        // A detached process keeps running after this program ends. It starts in the application's
        // folder, and an empty program name is ignored.
        if (!program.isEmpty())
            QProcess::startDetached(program, arguments, initDoc.applicationDir);
    };
    m_btPane->hooks.openTaskFile = [this](const QString &path) {
        if (m_taskFiles)
            m_taskFiles->openTaskFile(path);
    };
    m_btPane->hooks.openFolder = [this](const QString &path) {
        if (m_taskFiles)
            m_taskFiles->openLocal(path);
    };
    m_btPane->hooks.showComments = [this](const QString &infoHash, const QString &taskId) {
        // Must come before the next line: on first use this call creates btCommentTalker. The task
        // is then set before loading, so the bridge already holds it when the page's script runs.
        WebView *view = btCommentView();
        btCommentTalker->setCommentTask(infoHash, taskId);
        // The address is the same for every task and only the bridge's data changes, so after the
        // first load a reload is enough. The flag records that a load was started, not that it
        // succeeded.
        if (btCommentPageLoaded) {
            view->reload();
        } else {
            view->load(QUrl(commentUrl));
            btCommentPageLoaded = true;
        }
    };
    m_ui->taskinfo_bt_savepath_label->installEventFilter(this);
    // The validator limits typed page numbers to 1 through 99999.
    m_ui->taskinfo_bt_pagenav_pageno_lineEdit->setValidator(pageNumberValidator);
    setColumnWidths(m_ui->taskinfo_bt_files_tableWidget, {70, 230, 70, 140, 70, 70});
    setColumnWidths(m_ui->taskinfo_bt_peers_tableWidget, {140, 100, 60, 100, 80, 140, 90, 90, 80, 80, 90, 90});
}

// Runs before loadDownloadTasks(), so the proxy setting and the two test values are in place when
// stored tasks start.
void MainWindow::createDownloadManager()
{
    manager = new EkDvuManager(this, &initDoc);
    m_btPane->setManager(manager);
    manager->loadSystemProxySetting();
    // Test hook: keep the BitTorrent session on one address (empty: every interface).
    manager->btListenAddress = qEnvironmentVariable("DORVU_TEST_BT_LISTEN_ADDRESS");
    // Only the value 1 turns this on; a variable that is unset or not a number reads as 0.
    manager->btLimitLoopback = qEnvironmentVariableIntValue("DORVU_TEST_BT_LIMIT_LOOPBACK") == 1;
}

// Either object may still be missing during the start, in which case there is nothing to show yet.
void MainWindow::showManagerSettings()
{
    if (!manager || !m_statusBar)
        return;
    m_statusBar->setEncryptionShown(manager->engineSettings.encryption);
}

void MainWindow::createSpeedGraph()
{
    // The lambda fetches the tool tip's text from the engine whenever the graph asks, and it uses
    // manager without a check, so createDownloadManager() has to come first.
    speedGui->init([this] { return manager->engine.speedToolTip(); }, EkSpeedGui::DefaultTopRate, 40, 4);
    speedGui->setMinimumWidth(150);
    // speedGui was created without a parent; adding it to the tool bar gives it an owner.
    m_ui->speedgui_toolbar->addWidget(speedGui);
}

// Builds the floating window once; later calls return at the top. Both speed graphs get the same
// top rate from the settings, so that their curves can be compared.
void MainWindow::createFloatingWindow()
{
    if (floatingWindow)
        return;
    speedGui->setMaxRate(windowSettings.speedPanelTopRate);
    floatingWindow = std::make_unique<EkSpeedGuiFloating>();
    floatingWindow->init(this, windowSettings.speedPanelTopRate, 42, 4);
    QPixmap splash(QStringLiteral(":/icons/floating_splash.png"));
    floatingWindow->setSplashPixmap(splash);
    // Moved before it is made visible, so it does not appear in one place and jump to another.
    floatingWindow->move(windowSettings.floatingWindowPosition);
    floatingWindow->setVisible(windowSettings.showFloatingWindow);
    // Keeps the check mark in step with the visibility just applied.
    setShowDropWindowChecked(windowSettings.showFloatingWindow);
}

// The tray icon's text is read back from the window title, so the title has to be set first.
void MainWindow::setTitle()
{
    setWindowTitle(initDoc.applicationName + QLatin1Char(' ') + initDoc.version);
    setupTrayIcon(windowTitle());
}

// Each poster has its own network manager, so a finished signal goes to the right handler without
// inspecting the reply. The connections are made before the post is sent.
void MainWindow::startPosters()
{
    connect(keywordsSubmit.networkAccessManager(), &QNetworkAccessManager::finished, this,
            &MainWindow::keywordsSubmissionFinishedCallback);
    connect(selfIpSubmit.networkAccessManager(), &QNetworkAccessManager::finished, this,
            &MainWindow::selfipGettingFinishedCallback);
    const QString word = EkUtilities::checkPhrase(initDoc.organizationName, initDoc.shortName);
    // Percent-encoding keeps characters such as & or + from breaking the form field: a&b is sent
    // as a%26b.
    selfIpSubmit.post(initDoc.homeUrl + QStringLiteral("/dvu/z_dvu_z/separate_scripts/dvuselfip.php"),
                      QStringLiteral("checkphrase=") + QString::fromLatin1(QUrl::toPercentEncoding(word)));
}

// Derived from the short name and the program's path alone, so the name does not depend on the
// state of this window.
QString MainWindow::ipcServerName() const
{
    return EkSingleInstance(initDoc.shortName, QCoreApplication::applicationFilePath()).serverName();
}

// Receives what a second start of the program sends: a link is opened, the show command brings the
// window up, and other keys are ignored. The handlers are connected before listening begins. If
// listening fails, the window carries on without the server.
void MainWindow::startIpcServer()
{
    ipcServer = new EkIpcServer(QStringLiteral("link-url"), this);
    connect(ipcServer, &EkIpcServer::linkReceived, this, [this](const QString &link) { openLink(link, true); });
    connect(ipcServer, &EkIpcServer::otherCommandReceived, this, [this](const QString &key, const QStringList &) {
        if (key == QLatin1String(EkIpcCommand::kShowWindowCommand))
            showFromOtherInstance();
    });
    (void)ipcServer->listen(ipcServerName());
}

void MainWindow::showFromOtherInstance()
{
    // With a tray icon the user brings the window back from there; without one a second start
    // is the only way back to a hidden window.
    if (trayAvailable() || m_quitting)
        return;
    // showNormal() shows a hidden or minimised window, raise() lifts it above the others, and
    // activateWindow() asks for the keyboard focus; none of them does the whole job alone.
    showNormal();
    raise();
    activateWindow();
}

void MainWindow::setStartupLink(const QString &link)
{
    startupLink = link;
    // The delay lets the caller finish and the event loop start before the link is opened. The
    // timer's slot takes no argument, so the link waits in startupLink.
    QTimer::singleShot(500, this, &MainWindow::startupLoadLinkCallback);
}

void MainWindow::startupLoadLinkCallback()
{
    openLink(startupLink, false);
}


// The qrc: base lets relative references in the page resolve to built-in files. It also makes
// isOfflinePage() recognise the page, which the load handlers rely on. If the resource cannot be
// opened, the view is left as it is.
void MainWindow::showOfflinePage(QWebEngineView *view)
{
    QFile page(QStringLiteral(":/web/views/offline.html"));
    if (page.open(QIODevice::ReadOnly))
        view->setHtml(QString::fromUtf8(page.readAll()), QUrl(QStringLiteral("qrc:/web/views/")));
}

void MainWindow::favorites_webView_loadFinishedCallback(bool ok)
{
    // The offline page reports a successful load as well; only the real page counts.
    const bool offline = isOfflinePage(favoritesView->url());
    // A real page that loads sets the flag; a real page that fails brings up the offline page and
    // clears it. The offline page's own finish matches neither branch, so the flag stays false.
    if (ok && !offline) {
        favoritesLoaded = true;
    } else if (!ok && !offline) {
        showOfflinePage(favoritesView);
        favoritesLoaded = false;
    }
    // Reached in every case, so the busy sign ends after a failure too.
    if (m_statusBar)
        m_statusBar->setBusy(false);
}

// A failed load is replaced by the offline page. The address test stops a failure of the offline
// page itself from loading it again without end.
void MainWindow::on_bt_comment_webView_loadFinished(bool ok)
{
    if (!ok && !isOfflinePage(m_btCommentView->url()))
        showOfflinePage(m_btCommentView);
}

// Follows the same rule as the BitTorrent handler. The member is set by then, because the
// connection is made after the view is stored.
void MainWindow::on_httpftp_comment_webView_loadFinished(bool ok)
{
    if (!ok && !isOfflinePage(m_httpFtpCommentView->url()))
        showOfflinePage(m_httpFtpCommentView);
}

void MainWindow::keywordsSubmissionFinishedCallback(QNetworkReply *reply)
{
    // The network manager leaves its replies to the receiver. Deletion is deferred because the
    // reply is still in use while its signal is being delivered; the answer's content is not read.
    if (reply)
        reply->deleteLater();
}

