/*
 * Shows a small notice for one file or folder, fading in at the lower right of the screen. setInfo
 * stores the path, document and task id that the click handlers read later, so it has to run
 * before the popup is shown. A click on the text arrives through the mousePressed signal, one on
 * the folder link through eventFilter; both end in openPath, apart from videos, which can start a
 * player. Closing or pressing OK hides the window, so the same object can be filled and shown
 * again.
 */
#include "mainwindow/ekcompletionpopup.h"

#include "core/engine/tasks/ektaskstore.h"

#include "widgets/ekdesktoputilities.h"
#include "widgets/ektextdisplaypanel.h"
#include "core/base/ekutilities.h"

#include <QCloseEvent>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QToolTip>
#include <QVBoxLayout>

// A given parent is set together with the current window flags, because setParent() without flags
// would turn the popup into a child widget inside the parent.
EkCompletionPopup::EkCompletionPopup(QWidget *parent, MainWindow *window)
    : EkFramelessWindow()
    , mainWindow(window)
{
    // Qt 6 splash screens take no parent in the constructor.
    if (parent)
        setParent(parent, windowFlags());
    setObjectName(QStringLiteral("EkCompletionPopupClass"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/mime_file.png")));
    setLocale(QLocale(QLocale::English, QLocale::UnitedStates));

    auto *outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(5, 0, 5, 0);
    auto *top = new QHBoxLayout;
    top->setSpacing(0);
    top->setContentsMargins(-1, 1, 5, 8);
    top->addStretch();
    close_label = new QLabel(this);
    close_label->setObjectName(QStringLiteral("close_label"));
    close_label->setPixmap(QPixmap(QStringLiteral(":/icons/close_btn.png")));
    close_label->setAlignment(Qt::AlignCenter);
    top->addWidget(close_label);
    outer->addLayout(top);

    auto *panelWidget = new QWidget(this);
    panelWidget->setObjectName(QStringLiteral("textdisplaypanel_widget"));
    auto *panelLayout = new QHBoxLayout(panelWidget);
    panelLayout->setSpacing(8);
    panelLayout->setContentsMargins(5, 2, 2, 0);
    fileicon_label = new QLabel(panelWidget);
    fileicon_label->setObjectName(QStringLiteral("fileicon_label"));
    fileicon_label->setCursor(Qt::ArrowCursor);
    panelLayout->addWidget(fileicon_label);
    outer->addWidget(panelWidget);

    auto *line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    outer->addWidget(line);

    auto *bottom = new QHBoxLayout;
    bottom->setSpacing(6);
    bottom->setContentsMargins(-1, 5, 10, 5);
    bottom->addSpacerItem(new QSpacerItem(40, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    warningicon_label = new QLabel(this);
    warningicon_label->setObjectName(QStringLiteral("warningicon_label"));
    warningicon_label->setPixmap(QPixmap(QStringLiteral(":/icons/warning.png")));
    warningicon_label->setAlignment(Qt::AlignCenter);
    warningicon_label->setCursor(Qt::WhatsThisCursor);
    bottom->addWidget(warningicon_label);
    bottom->addSpacerItem(new QSpacerItem(20, 0, QSizePolicy::Fixed, QSizePolicy::Minimum));
    folder_label = new QLabel(this);
    folder_label->setObjectName(QStringLiteral("folder_label"));
    QPalette folderPalette = folder_label->palette();
    // Active and inactive colours are the same, so the link keeps its look when another window has
    // the focus.
    folderPalette.setColor(QPalette::Active, QPalette::WindowText, QColor(0, 85, 255));
    folderPalette.setColor(QPalette::Inactive, QPalette::WindowText, QColor(0, 85, 255));
    folderPalette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(106, 104, 100));
    folder_label->setPalette(folderPalette);
    QFont underlined = folder_label->font();
    underlined.setUnderline(true);
    folder_label->setFont(underlined);
    folder_label->setCursor(Qt::PointingHandCursor);
    bottom->addWidget(folder_label);
    bottom->addSpacerItem(new QSpacerItem(50, 0, QSizePolicy::Fixed, QSizePolicy::Minimum));
    ok_pushButton = new QPushButton(this);
    ok_pushButton->setObjectName(QStringLiteral("ok_pushButton"));
    ok_pushButton->setMaximumSize(16777215, 20);
    QPalette okPalette = ok_pushButton->palette();
    okPalette.setColor(QPalette::Active, QPalette::ButtonText, QColor(33, 71, 86));
    okPalette.setColor(QPalette::Inactive, QPalette::ButtonText, QColor(33, 71, 86));
    okPalette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(106, 104, 100));
    ok_pushButton->setPalette(okPalette);
    ok_pushButton->setCursor(Qt::PointingHandCursor);
    ok_pushButton->setDefault(true);
    bottom->addWidget(ok_pushButton);
    outer->addLayout(bottom);
    outer->addSpacerItem(new QSpacerItem(0, 20, QSizePolicy::Minimum, QSizePolicy::Fixed));
    retranslate();
    // Nothing in this constructor connects slots by name, so the on_..._clicked slot needs this
    // line.
    connect(ok_pushButton, &QPushButton::clicked, this, &EkCompletionPopup::on_ok_pushButton_clicked);

    setShapePicture(QPixmap(QStringLiteral(":/icons/infodlg.png")));
    setFixedSize(pixmap().size());

    textPanel = new EkTextDisplayPanel(panelWidget, Qt::PointingHandCursor);
    connect(textPanel, &EkTextDisplayPanel::mousePressed, this, &EkCompletionPopup::textDisplayPanelMousePressedCallback);
    textPanel->installEventFilter(this);
    panelLayout->addWidget(textPanel);

    folder_label->installEventFilter(this);
    warningicon_label->installEventFilter(this);
    setClosePicture(close_label);
    connect(&fadeTimer, &QTimer::timeout, this, &EkCompletionPopup::fadingCallback);
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
}

EkCompletionPopup::~EkCompletionPopup() = default;

void EkCompletionPopup::retranslate()
{
    // The form's texts belong to the form's own translation context, the tool tip to the class's.
    folder_label->setText(QCoreApplication::translate("EkCompletionPopupClass", "Open Folder"));
    ok_pushButton->setText(QCoreApplication::translate("EkCompletionPopupClass", "OK"));
}

bool EkCompletionPopup::isRunnable(const QString &path)
{
    return EkUtilities::isRunnableFile(path);
}

// doc is stored as a pointer and read again on later clicks, so it must stay valid as long as the
// popup can be clicked; null is allowed and switches off the task lookup and the player. A path
// that does not exist counts as a file here and gets its icon by suffix.
void EkCompletionPopup::setInfo(const QString &path, EkUtilities::DorvuDocs::EkInitDoc *doc, const QString &id,
                                const QString &message)
{
    filePath = path;
    initDoc = doc;
    taskId = id;
    textPanel->setPlainText(message);
    const QFileInfo info(path);
    if (info.isDir()) {
        fileicon_label->setPixmap(EkUtilities::fileTypeIcon(QString(), 1));
        warningicon_label->setVisible(false);
    } else {
        fileicon_label->setPixmap(EkUtilities::fileTypeIcon(info.suffix(), 0));
        warningicon_label->setVisible(isRunnable(path));
    }
}

QPoint EkCompletionPopup::cornerPosition(const QRect &screen)
{
    // On a 1920 x 1080 screen starting at (0, 0) this is (1630, 910); one starting at (1920, 0)
    // gives (3550, 910), because the offset is added to the screen's own corner.
    return screen.topLeft() + QPoint(screen.width() - 290, screen.height() - 170);
}

void EkCompletionPopup::popUp()
{
    // A call during the fade-in is ignored, so the fade does not start over.
    if (fading)
        return;
    if (screen.isNull())
        screen = QGuiApplication::primaryScreen()->geometry();
    move(cornerPosition(screen));
    // Transparent before show(), or the popup could flash up at full strength before the first
    // tick.
    setWindowOpacity(0.0);
    show();
    opacity = 0.0;
    fading = true;
    fadeTimer.start(100);
}

void EkCompletionPopup::fadingCallback()
{
    if (!fading)
        return;
    // One step each 100 ms, so the popup is opaque after about a second. Rounding in the sum can
    // cost one more step, which is why the end is found by comparison and sets exactly 1.0.
    opacity += 0.1;
    if (opacity < 1.0) {
        setWindowOpacity(opacity);
    } else {
        setWindowOpacity(1.0);
        fadeTimer.stop();
        fading = false;
    }
}

void EkCompletionPopup::on_ok_pushButton_clicked()
{
    hide();
}

void EkCompletionPopup::openPath(const QString &path)
{
    if (openLocal)
        openLocal(path);
}

void EkCompletionPopup::openTaskFolder()
{
    // For a missing /d/a/x.bin whose parent exists, cdUp() yields /d/a, and a stored task with
    // torrentName T makes it /d/a/T. Without a document or task the name stays empty and the
    // folder itself is opened. If the parent is gone as well, the file's own path is the base.
    QDir parent(filePath);
    QString folder = parent.cdUp() ? parent.absolutePath() : QFileInfo(filePath).absoluteFilePath();
    QString torrentName;
    if (initDoc) {
        if (const std::optional<EkStoredTask> task = EkTaskStore(initDoc->organizationName, initDoc->shortName).read(taskId))
            torrentName = task->torrentName;
    }
    openPath(folder + QLatin1Char('/') + torrentName);
}

void EkCompletionPopup::textDisplayPanelMousePressedCallback()
{
    const QFileInfo info(filePath);
    // The order matters: missing paths are sorted out first, then programs, so what reaches the
    // player or the last openPath exists and was not judged runnable.
    if (!info.exists()) {
        openTaskFolder();
        return;
    }
    // A program is never started from a notice: its folder is shown instead.
    if ((info.isFile() && info.suffix().isEmpty()) || isRunnable(filePath)) {
        openPath(info.absolutePath());
        return;
    }
    // The player's path comes from the document, so without one a video is opened like other
    // files. The arguments go as a list, which keeps a path with spaces in one piece.
    if (initDoc && EkUtilities::isPlayerVideoSuffix(info.suffix())) {
        QProcess::startDetached(EkUtilities::siblingProgramPath(initDoc, EkUtilities::MediaPlayerProgram),
                                {QStringLiteral("/file"), filePath, QStringLiteral("1"), QString()},
                                initDoc->applicationDir);
        return;
    }
    openPath(filePath);
}

bool EkCompletionPopup::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (watched == textPanel && (type == QEvent::Enter || type == QEvent::Leave)) {
        QFont font = textPanel->font();
        font.setUnderline(type == QEvent::Enter);
        textPanel->setFont(font);
        // Returning true keeps the event from the panel. Mouse presses are not caught here; the
        // panel's mousePressed signal brings them back.
        return true;
    }
    if (watched == folder_label && type == QEvent::MouseButtonPress) {
        const QFileInfo info(filePath);
        if (info.isDir())
            openPath(filePath);
        else if (info.exists())
            openPath(info.absolutePath());
        else
            openTaskFolder();
        return true;
    }
    if (watched == warningicon_label && type == QEvent::Enter) {
        QToolTip::showText(QCursor::pos(), tr("This is an executable file.\nPlease scan it before opening."));
        return true;
    }
    return EkFramelessWindow::eventFilter(watched, event);
}

void EkCompletionPopup::closeEvent(QCloseEvent *event)
{
    hide();
    // Ignoring the event keeps Qt from treating the window as closed, so a delete-on-close
    // attribute would not destroy it.
    event->ignore();
}

void EkCompletionPopup::changeEvent(QEvent *event)
{
    EkFramelessWindow::changeEvent(event);
    // Sets the link and the button again; the message came from the caller of setInfo and stays as
    // it is.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}
