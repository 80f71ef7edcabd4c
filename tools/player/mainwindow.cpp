/*
 * Runs a media player window: a list of clips, a web page that plays them, and settings kept
 * between runs. List rows carry full paths in Qt::UserRole, and a play request takes a run of
 * those paths to play, which either goes straight to writeAndReload or waits in m_waitingPlay
 * until onConverted sees that no conversion is pending. reloadPage clears m_reportedPlaying and
 * clipProgress sets it again, so one page load gives at most one clipPlaying signal. The
 * constructor builds the data folder path, converter and page in that order, because the first
 * play at its end needs them all.
 */
#include "tools/player/mainwindow.h"

#include "core/base/ekutilities.h"
#include "tools/frame/ekcompanionstartup.h"
#include "tools/frame/eklanguageloader.h"
#include "tools/player/ekmediaconverter.h"
#include "tools/player/ekplayerpage.h"
#include "tools/player/ekplaylist.h"
#include "tools/player/ekwebframetalker.h"
#include "ui_mainwindow.h"

#include <algorithm>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QProcess>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QWebChannel>
#include <QWebEngineFullScreenRequest>
#include <QWebEngineSettings>

namespace Falmo {

namespace {

// Loading and saving both open the store here, so they agree on where the values live. QSettings
// cannot be copied; returning the temporary directly works because C++17 builds it in the caller's
// variable.
QSettings playerSettings()
{
    return QSettings(QStringLiteral("Dorvu"), QStringLiteral("falmo"));
}

} // namespace

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
    , m_ui(new Ui::MainWindow)
{
    m_ui->setupUi(this);
    // Loaded ahead of the tr call for the title below, which yields the text of the language in
    // force at that moment.
    EkLanguageLoader::load(&m_translator);

    m_info.organizationName = QStringLiteral("Dorvu");
    m_info.shortName = QStringLiteral("falmo");
    m_info.title = tr("MP4/FLV Media Player");
    m_info.versionNumber = 131;
    m_info.version = QStringLiteral("1.3.1");
    m_adsBaseUrl = siteAddress() + QStringLiteral("/ads/");

    EkCompanionStartup::setApplicationStyle();
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        // Half the leftover space goes on either side: on a screen 1920 wide, a window 800 wide
        // lands at x = (1920 - 800) / 2 = 560.
        move((area.width() - width()) / 2, (area.height() - height()) / 2);
    }

    // Must be set before preparePlayerFolder, since playlistFile and the page's folder are built
    // from it.
    m_dataFolder = QDir::fromNativeSeparators(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                                              + QStringLiteral("/Dorvu/falmo"));
    // Taken while the form's own limits are still in force: setPlayerFullScreen lifts the maximum
    // and puts this saved value back when it leaves full screen.
    m_minimumSize = minimumSize();
    m_maximumSize = maximumSize();
    preparePlayerFolder();
    loadSettings();

    m_ui->playlist_listWidget->installEventFilter(this);
    m_ui->dockWidget_playlist->setTitleBarWidget(m_ui->playlist_titlebar_widget);

    m_converter = new EkMediaConverter(
        QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QStringLiteral("/Dorvu/falmo"), this);
    // Connected before the first play, so no finished conversion can go unheard.
    connect(m_converter, &EkMediaConverter::finished, this, &MainWindow::onConverted);

    m_page = new EkPlayerPage(m_ui->player_webView);
    QWebEngineSettings *settings = m_page->settings();
    settings->setAttribute(QWebEngineSettings::JavascriptEnabled, true);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
    // Lets a clip start by itself after a reload; by default the engine may hold playback until
    // the user clicks in the page.
    settings->setAttribute(QWebEngineSettings::PlaybackRequiresUserGesture, false);
    settings->setAttribute(QWebEngineSettings::FullScreenSupportEnabled, true);
    // The engine raises this request only with full screen support switched on, and the page does
    // not enter or leave full screen until the request is accepted. The window then follows the
    // page through toggleOn.
    connect(m_page, &QWebEnginePage::fullScreenRequested, this, [this](QWebEngineFullScreenRequest request) {
        request.accept();
        setPlayerFullScreen(request.toggleOn());
    });
    m_talker = new EkWebFrameTalker(this, this);
    m_channel = new QWebChannel(this);
    m_channel->registerObject(QStringLiteral("webFrameTalker"), m_talker);
    // The channel carries m_talker to the page's script, so it is in place before the first load
    // at the end of the constructor.
    m_page->setWebChannel(m_channel);
    m_ui->player_webView->setPage(m_page);
    // Files dropped on the page are the window's: the web view would take them itself and
    // navigate, which the page refuses, so they would be lost.
    m_ui->player_webView->setAcceptDrops(false);
    // The view's inner widgets have a drop setting of their own, so turning off the view alone is
    // not enough. This reaches the children that exist now, which is why it follows setPage.
    for (QWidget *part : m_ui->player_webView->findChildren<QWidget *>())
        part->setAcceptDrops(false);
    // Without a file the default clip plays; a file from the command line takes its place.
    if (QFileInfo(defaultClip()).isFile())
        play({defaultClip()});
    else
        reloadPage();
}

MainWindow::~MainWindow()
{
    // The form object is not a QObject, so parent ownership does not cover it. The widgets it
    // points to are children of the window and go with it.
    delete m_ui;
}

QString MainWindow::siteAddress() const
{
    return EkUtilities::storedHomeUrl(QStringLiteral("Dorvu"), QStringLiteral("dorvu"));
}

QString MainWindow::playlistFile() const
{
    return m_dataFolder + QStringLiteral("/scripts/player/playlist.xml");
}

QString MainWindow::defaultClip()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/scripts/player/dorvu.flv");
}

// Runs at each start and overwrites the playlist file, so nothing from the last session is left in
// it. Without the installed clip the file is written with an empty list. The user's own list comes
// back separately, through loadSettings.
void MainWindow::preparePlayerFolder()
{
    // The page is read from the program's resources and the default clip is played where it was
    // installed: only the playlist lives here.
    QDir().mkpath(m_dataFolder + QStringLiteral("/scripts/player"));
    const QString clip = defaultClip();
    EkPlaylist::write(playlistFile(), QFileInfo(clip).isFile() ? QStringList{EkPlaylist::sourceFor(clip)} : QStringList{});
}

// Appends the stored paths to the list widget without clearing it first, so a second call would
// double the entries. A missing flag counts as not on top.
void MainWindow::loadSettings()
{
    QSettings settings = playerSettings();
    settings.beginGroup(QStringLiteral("General"));
    const QVariant topmost = settings.value(QStringLiteral("AlwaysOnTopFlag"));
    if (topmost.isValid() && topmost.toInt() == 1) {
        m_ui->actionTopmost->setChecked(true);
        // Changing window flags hides a visible window. During construction the window is not
        // shown yet, so no show call is needed here, unlike in on_actionTopmost_triggered.
        setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    } else {
        m_ui->actionTopmost->setChecked(false);
    }
    if (settings.contains(QStringLiteral("Playlist")))
        addPaths(settings.value(QStringLiteral("Playlist")).toStringList());
}

void MainWindow::saveSettings()
{
    QSettings settings = playerSettings();
    settings.beginGroup(QStringLiteral("General"));
    settings.setValue(QStringLiteral("AlwaysOnTopFlag"), m_ui->actionTopmost->isChecked() ? 1 : 0);
    settings.setValue(QStringLiteral("Playlist"), playlistPaths());
    // Writes the values out at once, because the callers quit right after, and
    // on_actionReload_triggered starts a new process that reads them.
    settings.sync();
}

// Index i in the result is row i in the widget; the play handlers rely on this when they cut the
// list at a row.
QStringList MainWindow::playlistPaths() const
{
    QStringList paths;
    for (int i = 0; i < m_ui->playlist_listWidget->count(); ++i)
        paths.append(m_ui->playlist_listWidget->item(i)->data(Qt::UserRole).toString());
    return paths;
}

// Reads the file back on every call, so the answer is what was last written for the page, not what
// the list widget shows. A file that cannot be opened gives an empty list.
QStringList MainWindow::playlistSources() const
{
    QFile file(playlistFile());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return EkPlaylist::parse(file.readAll());
}

// The row shows the bare file name, while the full path goes into Qt::UserRole, where the other
// methods fetch it. The icon tells whether the file existed when the row was made; it is not
// updated later.
void MainWindow::appendItem(const QString &path)
{
    const QFileInfo info(path);
    auto *item = new QListWidgetItem(info.exists() ? QIcon(QStringLiteral(":/icons/ok.png"))
                                                   : QIcon(QStringLiteral(":/icons/cross.png")),
                                     info.fileName());
    item->setToolTip(info.fileName());
    item->setData(Qt::UserRole, path);
    m_ui->playlist_listWidget->addItem(item);
}

void MainWindow::addPaths(const QStringList &paths)
{
    for (const QString &path : paths)
        appendItem(path);
}

void MainWindow::dropUrls(const QList<QUrl> &urls)
{
    if (urls.isEmpty())
        return;
    // A web address has no local file and gives an empty string, so it is ignored.
    const QString path = urls.first().toLocalFile();
    if (!path.isEmpty() && EkPlaylist::indexOfPath(playlistPaths(), path) < 0)
        appendItem(path);
}

// Stores the ads values first, so they take effect even when there is no file. An empty adsBaseUrl
// keeps the address already held. A path already in the list is not added twice but is still
// played, and it is played alone rather than with the rows after it.
void MainWindow::openFile(int mode, const QString &path, int hideAdsFlag, const QString &adsBaseUrl)
{
    m_hideAdsFlag = hideAdsFlag;
    if (!adsBaseUrl.isEmpty())
        m_adsBaseUrl = adsBaseUrl;
    if (path.isEmpty())
        return;
    if (EkPlaylist::indexOfPath(playlistPaths(), path) < 0)
        appendItem(path);
    play({path});
    // A file from a later start: the player comes to the front with it.
    if (mode == 1) {
        showNormal();
        raise();
        activateWindow();
    }
}

// Remembers the request before starting any conversion, because onConverted checks against
// m_waitingPlay. A newer request replaces an older one that is still waiting, so the older one no
// longer reaches the page.
void MainWindow::play(const QStringList &paths)
{
    m_waitingPlay = paths;
    bool waiting = false;
    for (const QString &path : paths) {
        // A file that is missing or already has a cached copy does not hold up the others.
        if (EkMediaConverter::needsConversion(path) && QFileInfo(path).isFile()
            && m_converter->cachedCopy(path).isEmpty()) {
            m_converter->convert(path);
            waiting = true;
        }
    }
    if (!waiting)
        writeAndReload(paths);
}

// A result for a clip outside the current request is ignored. Otherwise the last conversion to end
// releases the whole request: with two clips converting, the first signal returns at the pending
// check and the second goes on to write the playlist.
void MainWindow::onConverted(const QString &path, const QString &output)
{
    Q_UNUSED(output);
    if (!m_waitingPlay.contains(path))
        return;
    for (const QString &waiting : std::as_const(m_waitingPlay)) {
        if (m_converter->isPending(waiting))
            return;
    }
    // A copy is needed: writeAndReload takes a reference and clears m_waitingPlay first, so
    // passing the member itself would hand it an emptied list.
    const QStringList paths = m_waitingPlay;
    writeAndReload(paths);
}

void MainWindow::writeAndReload(const QStringList &paths)
{
    m_waitingPlay.clear();
    QStringList sources;
    for (const QString &path : paths) {
        // Both sides are compared as absolute paths, so a relative path to an unconverted clip is
        // not mistaken for a converted copy.
        const QString playable = QFileInfo(m_converter->playablePath(path)).absoluteFilePath();
        QString source = EkPlaylist::sourceFor(playable);
        if (playable != QFileInfo(path).absoluteFilePath()) {
            // A converted copy carries the clip's own name, for the page to show instead of the copy's.
            QUrl url(source);
            // For a clip named "my clip.mov" the source ends in "#my%20clip.mov". The fragment is
            // not part of the local path, so clipProgress can still match the file.
            url.setFragment(QFileInfo(path).fileName());
            source = url.toString(QUrl::FullyEncoded);
        }
        sources.append(source);
    }
    EkPlaylist::write(playlistFile(), sources);
    reloadPage();
}

// The flag is cleared before the page loads, so the new clip can be reported once.
void MainWindow::reloadPage()
{
    m_reportedPlaying = false;
    m_page->showPlayer(m_dataFolder + QStringLiteral("/scripts/player"));
}

// The offset arrives as text and counts from m_startRow, the row last started by double click or
// Return. Text that is not a decimal number counts as 0. This moves the current row and does not
// start a clip.
void MainWindow::gotoNextClip(const QString &offset)
{
    bool ok = false;
    int value = offset.trimmed().toInt(&ok, 10);
    if (!ok)
        value = 0;
    // With m_startRow 2 and an offset of "3", row 5 becomes current.
    m_ui->playlist_listWidget->setCurrentRow(m_startRow + value);
}

void MainWindow::setPlayerFullScreen(bool on)
{
    // A repeated request for the present state leaves the menu bar and dock as they are.
    if (on == isFullScreen())
        return;
    m_ui->menubar->setVisible(!on);
    m_ui->dockWidget_playlist->setVisible(!on);
    if (on) {
        // The form's maximum size could keep the window from covering the screen, so it is lifted
        // first.
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        showFullScreen();
    } else {
        showNormal();
        setMaximumSize(m_maximumSize);
    }
}

// Meant to be called repeatedly as a clip runs. The cheap tests come first, so once a clip has
// been reported the playlist file is not read again until the next reload.
void MainWindow::clipProgress(double currentTime, const QString &source)
{
    if (currentTime <= 0 || m_reportedPlaying)
        return;
    // A page that is being replaced may still report its old clip: only a clip of the list counts.
    const QString file = QUrl(source).toLocalFile();
    const QStringList listed = playlistSources();
    if (file.isEmpty()
        || std::none_of(listed.cbegin(), listed.cend(), [&](const QString &s) { return QUrl(s).toLocalFile() == file; }))
        return;
    m_reportedPlaying = true;
    emit clipPlaying(currentTime, source);
}

// The slots named on_object_signal have no connect call: setupUi connects them by name, so
// renaming a slot or its object in the form silently cuts the link.
void MainWindow::on_actionHelp_triggered()
{
    QDesktopServices::openUrl(QUrl(siteAddress() + QStringLiteral("/dvu/pub/help/falmo.html")));
}

void MainWindow::on_actionOpen_URL_triggered()
{
}

void MainWindow::on_actionOpen_Containing_Folder_triggered()
{
    const QList<QListWidgetItem *> selected = m_ui->playlist_listWidget->selectedItems();
    if (selected.isEmpty())
        return;
    const QString path = selected.first()->data(Qt::UserRole).toString();
    QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absolutePath()));
}

// Collects first and deletes afterwards, because removing an item during the loop would shift the
// later rows and skip some.
void MainWindow::on_actionRemove_Nonexist_triggered()
{
    QList<QListWidgetItem *> missing;
    for (int i = 0; i < m_ui->playlist_listWidget->count(); ++i) {
        QListWidgetItem *item = m_ui->playlist_listWidget->item(i);
        if (!QFileInfo::exists(item->data(Qt::UserRole).toString()))
            missing.append(item);
    }
    qDeleteAll(missing);
}

// Deleting a QListWidgetItem also takes it out of its list, and selectedItems returns a separate
// list, so it stays intact meanwhile. An empty selection does nothing.
void MainWindow::removeSelected()
{
    qDeleteAll(m_ui->playlist_listWidget->selectedItems());
}

void MainWindow::on_actionRemove_triggered()
{
    removeSelected();
}

void MainWindow::on_actionPlay_triggered()
{
    const QList<QListWidgetItem *> selected = m_ui->playlist_listWidget->selectedItems();
    if (selected.isEmpty())
        return;
    const int row = m_ui->playlist_listWidget->row(selected.first());
    // Plays from the selected row to the end: with four rows and row 2 selected, rows 2 and 3 are
    // played.
    play(playlistPaths().mid(row));
}

// Sets the actions' state just before the menu opens, because selection and contents may have
// changed since the last time.
void MainWindow::on_playlist_listWidget_customContextMenuRequested(const QPoint &pos)
{
    Q_UNUSED(pos);
    const bool any = m_ui->playlist_listWidget->count() > 0;
    const bool selected = !m_ui->playlist_listWidget->selectedItems().isEmpty();
    m_ui->actionPlay->setEnabled(selected);
    m_ui->actionOpen_Containing_Folder->setEnabled(selected);
    m_ui->actionRemove->setEnabled(selected);
    m_ui->actionRemove_Nonexist->setEnabled(any);
    // The menu lives for this call only. The actions belong to the form, and adding them here does
    // not pass ownership to the menu.
    QMenu menu(m_ui->playlist_listWidget);
    menu.addAction(m_ui->actionPlay);
    menu.addAction(m_ui->actionOpen_Containing_Folder);
    menu.addSeparator();
    menu.addAction(m_ui->actionRemove);
    menu.addAction(m_ui->actionRemove_Nonexist);
    menu.exec(QCursor::pos());
}

void MainWindow::on_actionExit_triggered()
{
    saveSettings();
    QCoreApplication::quit();
}

// Also called by eventFilter for the Return key. A file that no longer exists starts nothing and
// leaves m_startRow unchanged.
void MainWindow::on_playlist_listWidget_itemDoubleClicked(QListWidgetItem *item)
{
    if (!item || !QFileInfo::exists(item->data(Qt::UserRole).toString()))
        return;
    m_startRow = m_ui->playlist_listWidget->row(item);
    play(playlistPaths().mid(m_startRow));
}

// Starts in the folder of the last listed clip, or in the product's media folder when the list is
// empty. The window is hidden while the dialog is open, and cancelling gives an empty list, so
// nothing is added.
void MainWindow::chooseFiles()
{
    const QStringList paths = playlistPaths();
    const QString start = paths.isEmpty()
                              ? QDir::toNativeSeparators(EkUtilities::productDocumentsDir() + QStringLiteral("/media"))
                              : QFileInfo(paths.last()).absolutePath();
    hide();
    const QStringList chosen = QFileDialog::getOpenFileNames(
        nullptr, tr("Select media files"), start,
        tr("Streaming Media Files (*.mp4 *.flv *.mov *.mp3 *.mp4v *.m4v *.m4a *.3gp *.3g2);;All Files (*)"));
    show();
    addPaths(chosen);
}

void MainWindow::on_add_toolButton_clicked()
{
    chooseFiles();
}

void MainWindow::on_remove_toolButton_clicked()
{
    removeSelected();
}

void MainWindow::on_actionOpen_triggered()
{
    chooseFiles();
}

void MainWindow::on_actionDorvu_Home_triggered()
{
    QDesktopServices::openUrl(QUrl(siteAddress()));
}

void MainWindow::on_actionShowHidePlaylist_triggered()
{
    m_ui->dockWidget_playlist->setVisible(!m_ui->dockWidget_playlist->isVisible());
}

void MainWindow::on_actionTopmost_triggered()
{
    setWindowFlag(Qt::WindowStaysOnTopHint, m_ui->actionTopmost->isChecked());
    // Changing a window flag hides the window, so it has to be shown again.
    show();
}

// Settings are saved before the new process starts, so it can read the current list and flag.
void MainWindow::on_actionReload_triggered()
{
    saveSettings();
    QProcess::startDetached(QCoreApplication::applicationFilePath(), {}, QCoreApplication::applicationDirPath());
    QCoreApplication::quit();
}

// Handles plain Return and Delete for the list and passes the rest on. Returning true keeps the
// list from acting on the key as well. The keypad's Enter is a different key, Key_Enter, and is
// left to the list.
bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_ui->playlist_listWidget && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->modifiers() == Qt::NoModifier) {
            if (key->key() == Qt::Key_Return) {
                const QList<QListWidgetItem *> selected = m_ui->playlist_listWidget->selectedItems();
                if (!selected.isEmpty())
                    on_playlist_listWidget_itemDoubleClicked(selected.first());
                return true;
            }
            if (key->key() == Qt::Key_Delete) {
                removeSelected();
                return true;
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    // In full screen setPlayerFullScreen has charge of the dock, so a resize must not bring it
    // back.
    if (isFullScreen())
        return;
    m_ui->dockWidget_playlist->setVisible(!isMaximized());
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    saveSettings();
    event->accept();
    QCoreApplication::quit();
}

// Without accepting here, Qt would send neither the move events nor the drop. The mime data
// belongs to the drag, so a receiver of changed must not keep the pointer.
void MainWindow::dragEnterEvent(QDragEnterEvent *event)
{
    event->acceptProposedAction();
    emit changed(event->mimeData());
}

void MainWindow::dragMoveEvent(QDragMoveEvent *event)
{
    event->acceptProposedAction();
}

void MainWindow::dragLeaveEvent(QDragLeaveEvent *event)
{
    event->accept();
}

void MainWindow::dropEvent(QDropEvent *event)
{
    if (event->mimeData()->hasUrls())
        dropUrls(event->mimeData()->urls());
    event->acceptProposedAction();
}

void MainWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
    } else if (event->type() == QEvent::WindowStateChange) {
        // An exact comparison: full screen, or maximized combined with minimized, matches neither
        // branch and leaves the dock's limits alone.
        if (windowState() == Qt::WindowMaximized) {
            m_ui->dockWidget_playlist->setMinimumSize(0, 0);
            m_ui->dockWidget_playlist->setMaximumSize(0, 0);
        } else if (windowState() == Qt::WindowNoState) {
            m_ui->dockWidget_playlist->setMinimumSize(m_minimumSize);
            m_ui->dockWidget_playlist->setMaximumSize(m_maximumSize);
        }
    }
}

} // namespace Falmo
