/*
 * Loads a web page in an unseen view, captures the pictures that pass the filters and saves them
 * to a time-stamped folder, listing each as a thumbnail. An address passes through
 * startWebPageLoading() and loadQueuedUrl() to the view; the page's end starts the capture, whose
 * signals run beginCapture(), saveCapturedImage() and at last endLoad(). m_loading says that the
 * window waits for a result, while m_pageBusy and m_stopping follow the engine itself, so that a
 * new address can wait for a stopped load to end. Each list item carries its file's path, from
 * which preview and removal work.
 */
#include "tools/imagegrab/dialog.h"

#include "core/base/ektextutilities.h"
#include "core/base/ekutilities.h"
#include "tools/frame/ekcompanionstartup.h"
#include "tools/frame/eklanguageloader.h"
#include "tools/frame/ekwebprofile.h"
#include "tools/imagegrab/ekimagenames.h"
#include "tools/imagegrab/ekpageimagecapture.h"
#include "ui_dialog.h"
#include "widgets/ekdesktoputilities.h"
#include "widgets/ekscreenannotation.h"

#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageWriter>
#include <QKeyEvent>
#include <QMenu>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QScreen>
#include <QSettings>
#include <QStyle>
#include <QStyleFactory>
#include <QTimer>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace Hurno {

namespace {

const char kSettingsGroupKey[] = "General/DownloadedTo";

void giveOwnStyle(QWidget *widget)
{
    // A style object of its own keeps the widget alike whatever the desktop's style.
    if (QStyle *style = QStyleFactory::create(QStringLiteral("Fusion"))) {
        // QWidget::setStyle() takes no ownership, so the widget is made the style's parent and
        // deletes it with itself.
        style->setParent(widget);
        widget->setStyle(style);
    }
}

} // namespace

Dialog::Dialog(QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::Dialog>())
{
    // The form's widgets must exist before anything else here touches ui. Their texts follow once
    // the installed translator's LanguageChange event reaches changeEvent().
    ui->setupUi(this);
    (void)EkLanguageLoader::load(&m_translator);
    // Comes after the translator, because the title is fetched with tr(), and before the settings
    // and the tray icon, which use these names.
    fillProgramInfo();
    EkCompanionStartup::setApplicationStyle();
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
                   | Qt::WindowCloseButtonHint);

    {
        QPalette palette = ui->todownload_info_label->palette();
        // Red in both the active and the inactive group, so that a message stays red when the
        // window loses the focus.
        palette.setColor(QPalette::Active, QPalette::WindowText, QColor(255, 0, 0));
        palette.setColor(QPalette::Inactive, QPalette::WindowText, QColor(255, 0, 0));
        palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(106, 104, 100));
        ui->todownload_info_label->setPalette(palette);
    }
    ui->todownload_info_label->clear();
    ui->todownload_loading_progressBar->hide();

    ui->todownload_files_listWidget->addAction(ui->actionPreview_Image);
    ui->todownload_files_listWidget->addAction(ui->actionOpen_Containing_Folder);
    ui->todownload_files_listWidget->addAction(ui->actionRemove_Image);
    ui->todownload_files_listWidget->addAction(ui->actionRemove_All_Images);

    giveOwnStyle(ui->todownload_webpageurl_lineEdit);
    giveOwnStyle(ui->todownload_loading_progressBar);
    giveOwnStyle(ui->todownload_download_pushButton);

    QString folder = QSettings(m_programInfo.organizationName, m_programInfo.shortName)
                         .value(QLatin1String(kSettingsGroupKey))
                         .toString();
    if (folder.isEmpty())
        folder = EkUtilities::productDocumentsDir() + QStringLiteral("/web");
    // The folder is made here with its parents, because beginCapture() uses QDir::mkdir(), which
    // makes one level only.
    if (!QFileInfo(folder).isDir())
        (void)QDir().mkpath(folder);
    ui->todownload_savepath_lineEdit->setText(QDir::toNativeSeparators(folder));

    // The pages' cookies and caches live in memory only and go with the process.
    m_profile = new EkWebProfile(this);
    // Set on the profile, these become the defaults of the page created on it below.
    QWebEngineSettings *settings = m_profile->settings();
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, true);
    settings->setAttribute(QWebEngineSettings::JavascriptEnabled, true);
    settings->setAttribute(QWebEngineSettings::PluginsEnabled, true);
    settings->setAttribute(QWebEngineSettings::DnsPrefetchEnabled, true);
    // The page is painted but never put on the screen: a window of its own, of a real size, that
    // the window system never maps.
    // A window from the start: had the view's GPU-drawn child ever been inside the dialog, the
    // dialog would be composed through OpenGL too, and show black where there is none.
    m_webView = new QWebEngineView;
    m_webView->setParent(this, Qt::Window);
    // Must be set before show(), since show() is what would put the window on the screen.
    m_webView->setAttribute(Qt::WA_DontShowOnScreen);
    m_webView->setObjectName(QStringLiteral("downloadwebpage_webView"));
    // The page is a child of the view, so deleting the view in the destructor deletes the page
    // too.
    m_webView->setPage(new QWebEnginePage(m_profile, m_webView));
    m_webView->resize(EkPageImageCapture::viewSize());
    m_webView->show();
    connect(m_webView, &QWebEngineView::loadProgress, this, &Dialog::downloadwebpage_webView_loadProgressCallback);
    // A load that was stopped, or replaced by the next one, ends nothing: only the current load's
    // end starts a capture.
    connect(m_webView->page(), &QWebEnginePage::loadingChanged, this, [this](const QWebEngineLoadingInfo &info) {
        if (info.status() == QWebEngineLoadingInfo::LoadStartedStatus) {
            // Noted for any load, so that stopWebPageLoading() knows whether an end is still to
            // come.
            m_pageBusy = true;
            return;
        }
        m_pageBusy = false;
        if (m_stopping) {
            // The stopped load's end, whatever it says.
            m_stopping = false;
            // Otherwise the timer could run out during a later stop and clear m_stopping too
            // early.
            m_stopTimeout->stop();
            loadQueuedUrl();
            return;
        }
        if (info.status() == QWebEngineLoadingInfo::LoadSucceededStatus)
            downloadwebpage_webView_loadFinishedCallback(true);
        else if (info.status() == QWebEngineLoadingInfo::LoadFailedStatus)
            downloadwebpage_webView_loadFinishedCallback(false);
    });
    // Should a stopped load never report its end, the next load still goes.
    m_stopTimeout = new QTimer(this);
    m_stopTimeout->setSingleShot(true);
    m_stopTimeout->setInterval(3000);
    connect(m_stopTimeout, &QTimer::timeout, this, [this] {
        // Cleared before the load starts, or the new load's end would be taken for the stopped
        // one's and start no capture.
        m_stopping = false;
        loadQueuedUrl();
    });

    m_capture = new EkPageImageCapture(m_webView, this);
    connect(m_capture, &EkPageImageCapture::elementsRead, this, &Dialog::beginCapture);
    connect(m_capture, &EkPageImageCapture::imageCaptured, this, &Dialog::saveCapturedImage);
    connect(m_capture, &EkPageImageCapture::finished, this, [this] {
        // The one path that reports success; a failed load and a cancel report false.
        if (!isActiveWindow())
            showTrayMessage(tr("Web Images Download Completed"));
        endLoad(true);
    });

    createTrayIcon();
}

Dialog::~Dialog()
{
    // The capture was built on the view, so it is stopped and deleted first. The profile is a
    // child of the dialog and goes later, in the base class's destructor.
    m_capture->cancel();
    // The page goes before the profile it uses.
    delete m_capture;
    delete m_webView;
}

void Dialog::fillProgramInfo()
{
    m_programInfo.organizationName = QStringLiteral("Dorvu");
    m_programInfo.shortName = QStringLiteral("hurno");
    m_programInfo.title = tr("Web Image Downloader");
    // Keep the number and the text below in step: 130 stands beside 1.3.0, which the tray tooltip
    // shows.
    m_programInfo.versionNumber = 130;
    m_programInfo.version = QStringLiteral("1.3.0");
    m_programInfo.executableExtension = QString();
}

QString Dialog::imageFileName(const QString &address)
{
    // The seconds are the fallback name, so two nameless pictures within one second get the same
    // one here; distinctFileName() sets them apart later.
    return EkImageNames::imageFileName(address, QDateTime::currentSecsSinceEpoch());
}

QString Dialog::saveFolder() const
{
    // Read from the field at each call, so a folder chosen later counts from the next capture on.
    return QDir::fromNativeSeparators(ui->todownload_savepath_lineEdit->text());
}

// --- Start-up and hand-over ---

void Dialog::startWithWebPageUrl(bool hasAddress, const QString &address)
{
    if (hasAddress) {
        if (EkImageNames::isPageAddress(address)) {
            ui->todownload_webpageurl_lineEdit->setText(address);
            // Raised before the load begins, since the end of a load is ignored while m_loading is
            // false.
            m_loading = true;
            startWebPageLoading(address);
        } else {
            ui->todownload_info_label->setText(tr("Incorrect Web Page URL"));
        }
    }
    show();
}

void Dialog::takeHandedOverUrl(const QString &address)
{
    // The running load or capture is stopped first, even when the new address is then refused.
    if (m_loading) {
        stopWebPageLoading();
        m_loading = false;
    }
    const QString trimmed = address.trimmed();
    if (!EkImageNames::isPageAddress(trimmed)) {
        ui->todownload_info_label->setText(tr("Incorrect Web Page URL"));
        return;
    }
    ui->todownload_webpageurl_lineEdit->setText(trimmed);
    m_loading = true;
    startWebPageLoading(trimmed);
    showDialog();
}

// --- Loading ---

void Dialog::startWebPageLoading(const QString &address)
{
    // Only readies the window and queues the address; setting m_loading is left to the caller.
    ui->todownload_info_label->clear();
    ui->todownload_urls_label->hide();
    ui->todownload_loading_progressBar->setValue(0);
    ui->todownload_loading_progressBar->show();
    ui->todownload_download_pushButton->setText(tr("Cancel"));
    ui->todownload_webpageurl_lineEdit->setEnabled(false);
    // A load asked for right after a stop is dropped by the engine unless the stop has ended.
    m_queuedUrl = EkImageNames::pageUrl(address);
    // While a stop is pending the address stays queued; the stopped load's end or the timeout
    // fetches it.
    if (!m_stopping)
        loadQueuedUrl();
}

void Dialog::loadQueuedUrl()
{
    // Empty when a load was stopped and no new one was asked for.
    if (m_queuedUrl.isEmpty())
        return;
    // Taking the address out of the queue as it is loaded keeps the end of a later stop from
    // loading it again.
    m_webView->load(std::exchange(m_queuedUrl, QUrl()));
}

void Dialog::stopWebPageLoading()
{
    m_capture->cancel();
    // A queued address belongs to the load being given up; left here, it would start when the stop
    // ends.
    m_queuedUrl.clear();
    // An end is awaited only if the page is loading: during a mere capture none would come, and
    // the next load would sit out the timeout. A second stop leaves the running timer alone.
    if (m_pageBusy && !m_stopping) {
        m_stopping = true;
        m_stopTimeout->start();
    }
    // Called after m_stopping is set, so an end reported at once is already known as the stopped
    // load's.
    m_webView->stop();
    ui->todownload_loading_progressBar->hide();
    ui->todownload_urls_label->show();
    ui->todownload_download_pushButton->setText(tr("Download"));
    ui->todownload_webpageurl_lineEdit->setEnabled(true);
}

void Dialog::downloadPushed()
{
    // The button means Cancel while m_loading is set, which covers the capture after the page has
    // loaded too.
    if (m_loading) {
        stopWebPageLoading();
        m_loading = false;
        emit loadEnded(false);
        return;
    }
    const QString address = ui->todownload_webpageurl_lineEdit->text().trimmed();
    if (!EkImageNames::isPageAddress(address)) {
        ui->todownload_info_label->setText(tr("Incorrect Web Page URL"));
        return;
    }
    m_loading = true;
    startWebPageLoading(address);
}

void Dialog::on_todownload_download_pushButton_clicked()
{
    downloadPushed();
}

void Dialog::on_todownload_webpageurl_lineEdit_returnPressed()
{
    // The field is disabled during a load, so Return can start a load but not cancel one.
    downloadPushed();
}

void Dialog::downloadwebpage_webView_loadProgressCallback(int progress)
{
    ui->todownload_loading_progressBar->setValue(progress);
}

// --- Capture ---

void Dialog::downloadwebpage_webView_loadFinishedCallback(bool ok)
{
    // The view's own first page and loads we no longer wait for end nothing.
    if (!m_loading || m_capture->isRunning())
        return;
    ui->todownload_loading_progressBar->hide();
    ui->todownload_urls_label->show();
    if (!ok) {
        const QString message = tr("Failed to load URL");
        ui->todownload_info_label->setText(message);
        if (!isActiveWindow())
            showTrayMessage(message);
        endLoad(false);
        return;
    }
    // Only the entries go; the files of the last capture stay in their folder.
    ui->todownload_files_listWidget->clear();
    m_typeFilter = EkImageNames::typeFilter(ui->todownload_jpg_checkBox->isChecked(),
                                            ui->todownload_gif_checkBox->isChecked(),
                                            ui->todownload_png_checkBox->isChecked(),
                                            ui->todownload_jpeg_checkBox->isChecked());
    const int side = ui->todownload_scaleview_horizontalSlider->value();
    ui->todownload_files_listWidget->setIconSize(QSize(side, side));
    const int minimumWidth = ui->todownload_imageminwidth_spinBox->value();
    const int minimumHeight = ui->todownload_imageminheight_spinBox->value();
    const QString filter = m_typeFilter;
    // The filter and the sizes are captured by value, so moving the controls during the capture
    // changes nothing. Both sides must reach their minimum: with 100 by 100, an element of 300 by
    // 80 is left out.
    m_capture->start([filter, minimumWidth, minimumHeight](const EkPageImageCapture::Element &element) {
        return EkImageNames::passesTypeFilter(element.src.trimmed(), filter)
               && element.rect.width() >= minimumWidth && element.rect.height() >= minimumHeight;
    });
}

void Dialog::beginCapture(int total)
{
    // Must run before the first picture arrives, which needs the folder and the counters set here.
    // Without pictures the folder name stays empty and no folder is made.
    m_total = total;
    m_saved = 0;
    m_takenNames.clear();
    m_captureFolder.clear();
    if (total < 1)
        return;
    // Year first and a 24-hour clock, so that sorting the folders by name puts them in order of
    // capture.
    const QString name = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd_hh-mm-ss"));
    const QDir save(saveFolder());
    // Two captures within one second share the folder; their files get distinct names.
    (void)save.mkdir(name);
    m_captureFolder = QDir::fromNativeSeparators(save.absoluteFilePath(name));
}

void Dialog::saveCapturedImage(const QString &src, const QImage &picture)
{
    const QString address = src.trimmed();
    // m_takenNames is kept across the pictures of one capture, so that a repeated name can be
    // noticed.
    const QString name = EkImageNames::distinctFileName(m_captureFolder, imageFileName(address), &m_takenNames);
    const QString path = m_captureFolder + QLatin1Char('/') + name;

    auto *item = new QListWidgetItem;
    // Scaled up as well as down: 400 by 300 becomes 2000 by 1500, and 4000 by 1000 becomes 2000 by
    // 500. QIcon does not enlarge a pixmap, so a small picture would otherwise stay small at a
    // high slider setting.
    item->setIcon(QIcon(QPixmap::fromImage(picture.scaled(2000, 2000, Qt::KeepAspectRatio, Qt::FastTransformation))));
    // The item's only link to its file; preview, removal and folder opening read it back.
    item->setData(Qt::UserRole, path);
    ui->todownload_files_listWidget->addItem(item);

    // A GIF is written as PNG under its own name; the rest in the format their suffix names.
    QString extension;
    (void)EkImageNames::extensionOf(address, &extension);
    // An address with the extension gif gives "png", while a name such as photo.JPG gives "jpg".
    // The writer is told the format, because a GIF's file name does not match what is written.
    const QByteArray format = extension.compare(QLatin1String("gif"), Qt::CaseInsensitive) == 0
                                  ? QByteArray("png")
                                  : QFileInfo(name).suffix().toLower().toLatin1();
    // Written whole or not at all; a failed write leaves the thumbnail without a file, unreported.
    if (EkUtilities::isPathInside(m_captureFolder, path)) {
        // Without commit() the QSaveFile drops its temporary data when it goes out of scope, and
        // nothing appears under the final name.
        QSaveFile file(path);
        if (file.open(QIODevice::WriteOnly)) {
            QImageWriter writer(&file, format);
            if (writer.write(picture))
                (void)file.commit();
        }
    }

    ++m_saved;
    // For the third of twelve pictures the label ends in (3/12).
    ui->todownload_urls_label->setText(tr("Saved Images:") + QStringLiteral(" (%1/%2)").arg(m_saved).arg(m_total));
}

void Dialog::endLoad(bool ok)
{
    ui->todownload_download_pushButton->setText(tr("Download"));
    ui->todownload_webpageurl_lineEdit->setEnabled(true);
    // Cleared before the signal, so a slot that starts the next load finds the window idle.
    m_loading = false;
    emit loadEnded(ok);
}

// --- The list ---

void Dialog::on_actionPreview_Image_triggered()
{
    const QList<QListWidgetItem *> selected = ui->todownload_files_listWidget->selectedItems();
    for (QListWidgetItem *item : selected)
        previewImage(item);
}

void Dialog::on_todownload_files_listWidget_itemDoubleClicked(QListWidgetItem *item)
{
    previewImage(item);
}

void Dialog::previewImage(QListWidgetItem *item)
{
    // Read anew from the file, as the item itself holds only a scaled icon.
    QPixmap picture(item->data(Qt::UserRole).toString());
    // A file that is gone or unreadable shows nothing.
    if (picture.isNull())
        return;
    // A corner's colour is taken as the background, so that only the picture's foreground floats.
    picture.setMask(picture.createHeuristicMask());
    auto *annotation = new EkScreenAnnotation(this);
    annotation->setPixmap(picture);
    annotation->setMask(picture.mask());

    // Seeded with the second: previews opened within one second lie on top of one another.
    QRandomGenerator random(quint32(QDateTime::currentSecsSinceEpoch()));
    // Four draws from 0 to 32767: two for the distance, two for the direction.
    int r[4];
    for (int &value : r)
        value = int(random.bounded(32768));
    // Scales a draw to 0 to 200 pixels: 16384 * 200 / 32767 gives 100, and only 32767 gives the
    // full 200. The largest product, 6553400, fits an int.
    const int dx = r[0] * 200 / 32767;
    const int dy = r[1] * 200 / 32767;
    // Draws from 16383 up move the preview right or down, lower ones left or up.
    const int signX = r[2] >= 16383 ? 1 : -1;
    const int signY = r[3] >= 16383 ? 1 : -1;
    annotation->move(annotation->pos() + QPoint(signX * dx, signY * dy));
    annotation->show();
}

void Dialog::on_actionRemove_Image_triggered()
{
    const QList<QListWidgetItem *> selected = ui->todownload_files_listWidget->selectedItems();
    // selectedItems() returned a list of its own, so deleting items does not disturb the loop.
    for (QListWidgetItem *item : selected) {
        (void)QFile::remove(item->data(Qt::UserRole).toString());
        // Deleting the item also takes it out of the list widget, whether or not the file could be
        // removed.
        delete item;
    }
}

void Dialog::on_actionRemove_All_Images_triggered()
{
    QListWidget *list = ui->todownload_files_listWidget;
    // Row 0 supplies the folder, so an empty list has to leave here. One row can stand for all
    // because the list is cleared before each capture.
    if (list->count() == 0)
        return;
    // Only what the list made goes: files the user put beside them stay, and so does their folder.
    const QString folder = EkUtilities::folderOfPath(list->item(0)->data(Qt::UserRole).toString());
    for (int row = 0; row < list->count(); ++row)
        (void)QFile::remove(list->item(row)->data(Qt::UserRole).toString());
    (void)QDir().rmdir(folder);
    // clear() deletes the items and the paths in them, so it comes last.
    list->clear();
}

void Dialog::on_actionOpen_Containing_Folder_triggered()
{
    QListWidget *list = ui->todownload_files_listWidget;
    // Without entries there is no row 0 to name a capture folder, so the save folder opens
    // instead.
    if (list->count() == 0)
        EkUtilities::openLocalPath(saveFolder());
    else
        EkUtilities::openLocalPath(EkUtilities::folderOfPath(list->item(0)->data(Qt::UserRole).toString()));
}

// --- Window ---

void Dialog::on_todownload_openfolder_toolButton_clicked()
{
    EkUtilities::openLocalPath(saveFolder());
}

void Dialog::on_todownload_savepath_toolButton_clicked()
{
    hide();
    const QString chosen = QFileDialog::getExistingDirectory(
        this, tr("Choose the folder to save downloaded files"), ui->todownload_savepath_lineEdit->text(),
        QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    // Shown again before the test below, so that cancelling the choice brings the window back too.
    show();
    if (chosen.isEmpty())
        return;
    ui->todownload_savepath_lineEdit->setText(QDir::toNativeSeparators(chosen));
    // Written only when a folder was chosen, so the default is not stored. The constructor reads
    // the same key at the next start.
    QSettings(m_programInfo.organizationName, m_programInfo.shortName).setValue(QLatin1String(kSettingsGroupKey), chosen);
}

void Dialog::on_todownload_scaleview_horizontalSlider_valueChanged(int value)
{
    ui->todownload_files_listWidget->setIconSize(QSize(value, value));
}

void Dialog::on_todownload_fullview_pushButton_clicked()
{
    toggleFullScreen();
}

void Dialog::toggleFullScreen()
{
    if (windowState() & Qt::WindowFullScreen) {
        ui->todownload_top_widget->show();
        ui->todownload_bottom_widget->show();
        // Only the full-screen bit is cleared: a window that was maximised before comes back
        // maximised.
        setWindowState(windowState() & ~Qt::WindowFullScreen);
        ui->todownload_fullview_pushButton->setText(tr("Full Screen"));
    } else {
        ui->todownload_top_widget->hide();
        ui->todownload_bottom_widget->hide();
        setWindowState(windowState() | Qt::WindowFullScreen);
        ui->todownload_fullview_pushButton->setText(tr("Restore"));
    }
}

void Dialog::keyPressEvent(QKeyEvent *event)
{
    // Esc only leaves full screen, while F11 goes both ways. Keys pressed with a modifier are
    // passed on.
    if (event->modifiers() == Qt::NoModifier) {
        if (event->key() == Qt::Key_Escape && (windowState() & Qt::WindowFullScreen)) {
            toggleFullScreen();
            event->accept();
            return;
        }
        if (event->key() == Qt::Key_F11) {
            toggleFullScreen();
            event->accept();
            return;
        }
    }
    // Not the dialog's handling: Esc never closes the window.
    QWidget::keyPressEvent(event);
}

void Dialog::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    ui->retranslateUi(this);
    // A stored translation does not follow the language by itself, and retranslateUi() reaches
    // only the form's texts.
    m_programInfo.title = tr("Web Image Downloader");
}

void Dialog::on_actionHelp_triggered()
{
    // The home address comes from the main program's settings store, not from this program's own.
    const QString home = EkUtilities::storedHomeUrl(QStringLiteral("Dorvu"), QStringLiteral("dorvu"));
    QDesktopServices::openUrl(QUrl(home + QStringLiteral("/dvu/pub/help/hurno.html")));
}

void Dialog::on_actionExit_triggered()
{
    hide();
    delete m_trayIcon;
    // updateTrayMenu() and showTrayMessage() test this pointer; a queued menu update may still
    // arrive after the icon is gone.
    m_trayIcon = nullptr;
    delete m_trayMenu;
    m_trayMenu = nullptr;
    QCoreApplication::exit(0);
}

// --- Tray ---

void Dialog::createTrayIcon()
{
    m_trayIcon = new QSystemTrayIcon(QIcon(QStringLiteral(":/icons/down.png")), this);
    // Needs fillProgramInfo() to have run; untranslated, it reads "Web Image Downloader 1.3.0".
    m_trayIcon->setToolTip(m_programInfo.title + QLatin1Char(' ') + m_programInfo.version);
    updateTrayMenu();
    connect(m_trayIcon, &QSystemTrayIcon::activated, this, &Dialog::trayIconActivated);
    m_trayIcon->show();
}

void Dialog::updateTrayMenu()
{
    if (!m_trayIcon)
        return;
    // setContextMenu() takes no ownership, so the old menu is deleted here. Its two form actions
    // are not the menu's own and live on.
    delete m_trayMenu;
    m_trayMenu = new QMenu(this);
    m_trayMenu->addAction(ui->actionHelp);
    m_trayMenu->addSeparator();
    m_trayMenu->addAction(ui->actionExit);
    m_trayIcon->setContextMenu(m_trayMenu);
}

void Dialog::trayIconActivated(QSystemTrayIcon::ActivationReason reason)
{
    switch (reason) {
    // The menu itself is being asked for; replacing it now could delete it while it is open.
    case QSystemTrayIcon::Context:
        return;
    case QSystemTrayIcon::DoubleClick:
    case QSystemTrayIcon::Trigger:
    case QSystemTrayIcon::MiddleClick:
        showDialog();
        break;
    default:
        break;
    }
    // The menu is replaced after the click that may have opened it has been handled.
    QMetaObject::invokeMethod(this, &Dialog::updateTrayMenu, Qt::QueuedConnection);
}

void Dialog::showDialog()
{
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        // Centres the window by the primary screen's size: 1920 by 1080 and a window of 800 by 600
        // give 560 and 240.
        const QRect area = screen->geometry();
        move((area.width() - width()) / 2, (area.height() - height()) / 2);
    }
    // Also restores a minimised window, which show() alone would leave minimised.
    showNormal();
    activateWindow();
}

void Dialog::showTrayMessage(const QString &text)
{
    // No icon is left after Exit. The 10000 is a display time in milliseconds, which the desktop
    // may ignore.
    if (m_trayIcon)
        m_trayIcon->showMessage(tr("Dorvu Download Notification"), text, QSystemTrayIcon::Information, 10000);
}

} // namespace Hurno
