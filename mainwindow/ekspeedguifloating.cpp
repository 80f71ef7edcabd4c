/*
 * Collects rates in a history and draws them over a copy of the splash picture. New samples, a
 * resize and a new splash picture all lead to rebuildPicture(), which stores the result in
 * picture; paintEvent() only copies that to the screen. Until init() has run, the main window and
 * engine pointers are null, and the handlers that use them test for that.
 */
#include "mainwindow/ekspeedguifloating.h"

#include "core/engine/ekdvumanager.h"
#include "mainwindow/mainwindow.h"

#include <QCursor>
#include <QDropEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

EkSpeedGuiFloating::EkSpeedGuiFloating(QWidget *parent)
    : EkFramelessWindow(Qt::SplashScreen | Qt::WindowStaysOnTopHint)
    , panelWidth(width())
{
    // Qt 6 splash screens take no parent in the constructor.
    if (parent)
        setParent(parent, windowFlags());
    setWindowTitle(QStringLiteral("dorvu"));
    setWindowOpacity(0.85);
    setFixedHeight(panelHeight);
    setBackgroundRole(QPalette::Shadow);
    setAutoFillBackground(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Without tracking, moves arrive only while a button is held, and the tool tip in
    // mouseMoveEvent() would not follow a plain hover.
    setMouseTracking(true);
    setDragButtons(Qt::LeftButton, true);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, &EkSpeedGuiFloating::customContextMenuRequestedCallback);
    setAcceptDrops(true);
}

EkSpeedGuiFloating::~EkSpeedGuiFloating() = default;

void EkSpeedGuiFloating::init(MainWindow *window, qint64 rate, int height, int step)
{
    mainWindow = window;
    // Points at the manager's engine, so it is valid only as long as that manager lives.
    engineDoc = window && window->downloadManager() ? &window->downloadManager()->engine : nullptr;
    history.setTopRate(rate);
    panelHeight = height;
    history.setSampleStep(step);
    // Comes last because a changed height triggers resizeEvent(), which redraws with panelHeight
    // and the history's new settings.
    setFixedHeight(height);
}

void EkSpeedGuiFloating::setSplashPixmap(QPixmap &pixmap)
{
    // The picture is read back from the base class and also returned through the caller's pixmap.
    // The parameter hides the method of the same name, hence this->.
    setShapePicture(pixmap);
    splashPicture = this->pixmap();
    pixmap = splashPicture;
    rebuildPicture();
}

void EkSpeedGuiFloating::setMaxRate(qint64 rate)
{
    history.setTopRate(rate);
}

void EkSpeedGuiFloating::addDownloadRate(qint64 rate)
{
    history.addDownloadRate(rate, panelWidth);
    rebuildPicture();
}

void EkSpeedGuiFloating::addUploadRate(qint64 rate)
{
    history.addUploadRate(rate, panelWidth);
    rebuildPicture();
}

void EkSpeedGuiFloating::rebuildPicture()
{
    panelWidth = width();
    // With no splash picture the result is a null pixmap, which paints nothing; update() still
    // clears what was shown before.
    if (splashPicture.isNull()) {
        picture = QPixmap();
        update();
        return;
    }
    // Drawing on a copy keeps splashPicture unmarked; otherwise each new curve would land on top
    // of the earlier ones.
    picture = splashPicture.copy();
    QPainter painter(&picture);
    painter.setPen(palette().color(foregroundRole()));
    painter.setFont(font());
    history.draw(painter, panelWidth, panelHeight);
    painter.end();
    update();
}

void EkSpeedGuiFloating::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture);
}

void EkSpeedGuiFloating::resizeEvent(QResizeEvent *event)
{
    EkFramelessWindow::resizeEvent(event);
    panelWidth = width();
    rebuildPicture();
}

void EkSpeedGuiFloating::mouseMoveEvent(QMouseEvent *event)
{
    const QString tip = history.toolTip(engineDoc ? engineDoc->speedToolTip() : QString());
    QToolTip::showText(event->globalPosition().toPoint(), tip, this);
    EkFramelessWindow::mouseMoveEvent(event);
}


void EkSpeedGuiFloating::mouseDoubleClickEvent(QMouseEvent *)
{
    if (mainWindow) {
        mainWindow->showNormal();
        mainWindow->activateWindow();
    }
}

// The menu is a child of this window, so a caller that does not delete it keeps it until the
// window is destroyed.
QMenu *EkSpeedGuiFloating::buildContextMenu()
{
    auto *menu = new QMenu(this);
    if (mainWindow)
        mainWindow->populateTrayMenu(menu, true);
    return menu;
}

void EkSpeedGuiFloating::customContextMenuRequestedCallback(const QPoint &)
{
    QMenu *menu = buildContextMenu();
    // exec() returns once the menu has closed, so it can be released afterwards. It needs a global
    // position, while the slot's argument is relative to the widget.
    menu->exec(QCursor::pos());
    menu->deleteLater();
}

void EkSpeedGuiFloating::dragEnterEvent(QDragEnterEvent *event)
{
    event->setDropAction(event->proposedAction());
    event->accept();
    // The mime data belongs to the drag, so a receiver must use it during the signal and not keep
    // the pointer.
    emit changed(event->mimeData());
}

void EkSpeedGuiFloating::dragMoveEvent(QDragMoveEvent *event)
{
    event->setDropAction(event->proposedAction());
    event->accept();
}

void EkSpeedGuiFloating::dragLeaveEvent(QDragLeaveEvent *event)
{
    event->accept();
}

void EkSpeedGuiFloating::dropEvent(QDropEvent *event)
{
    if (mainWindow)
        mainWindow->handleDroppedData(event->mimeData());
    event->acceptProposedAction();
}
