/*
 * Gives a splash-screen window a picture's outline, lets the mouse drag it and turns a label into
 * its close button. Presses on the label are caught by an event filter before they reach the
 * window; other presses record the grabbed point, which the moves then use until a release.
 */
#include "widgets/ekframelesswindow.h"

#include <QBitmap>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>

EkFramelessWindow::EkFramelessWindow(Qt::WindowFlags flags)
    : QSplashScreen(QPixmap(), flags)
{
}

void EkFramelessWindow::setShapePicture(QPixmap picture)
{
    picture.setMask(picture.createHeuristicMask(true));
    // Setting the picture also resizes the window to it, so the mask set next fits.
    setPixmap(picture);
    setMask(picture.mask());
}

void EkFramelessWindow::setDragButtons(Qt::MouseButtons buttons, bool hands)
{
    dragButtons = buttons;
    handCursors = hands;
    if (handCursors)
        setCursor(Qt::OpenHandCursor);
}

void EkFramelessWindow::setClosePicture(QLabel *label)
{
    closePicture = label;
    label->installEventFilter(this);
}

bool EkFramelessWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Events of other watched objects, and those before a label is set, go to the base class.
    if (!closePicture || watched != closePicture)
        return QSplashScreen::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        closePictureClicked();
        // Consumed here, so a press on the label does not also start a drag.
        return true;
    case QEvent::Enter:
        closePicture->setPixmap(QPixmap(QStringLiteral(":/icons/closeover_btn.png")));
        return true;
    case QEvent::Leave:
        closePicture->setPixmap(QPixmap(QStringLiteral(":/icons/close_btn.png")));
        return true;
    default:
        return QSplashScreen::eventFilter(watched, event);
    }
}

void EkFramelessWindow::mousePressEvent(QMouseEvent *event)
{
    if (!(event->button() & dragButtons))
        return;
    dragging = true;
    pressPosition = event->position().toPoint();
    if (handCursors)
        setCursor(Qt::ClosedHandCursor);
}

void EkFramelessWindow::mouseReleaseEvent(QMouseEvent *)
{
    dragging = false;
    if (handCursors)
        setCursor(Qt::OpenHandCursor);
}

void EkFramelessWindow::mouseMoveEvent(QMouseEvent *event)
{
    // Keeps the grabbed point under the mouse: grabbed at (10, 5), with the mouse at (300, 200) on
    // the screen, the window moves to (290, 195).
    if (dragging)
        move(event->globalPosition().toPoint() - pressPosition);
}
