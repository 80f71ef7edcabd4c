#include "widgets/ekscreenannotation.h"

#include <QMouseEvent>

EkScreenAnnotation::EkScreenAnnotation(QWidget *parent)
    : QSplashScreen(QPixmap())
{
    // Qt 6 dropped the splash screen's parent constructor; re-parenting with the window's own
    // flags keeps it a top-level window that its owner still deletes.
    if (parent)
        setParent(parent, windowFlags());
    setCursor(Qt::PointingHandCursor);
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_DeleteOnClose);
}

void EkScreenAnnotation::mousePressEvent(QMouseEvent *event)
{
    // The splash screen would hide on any click; here a click only starts a drag.
    m_pressOffset = event->position().toPoint();
}

void EkScreenAnnotation::mouseDoubleClickEvent(QMouseEvent *)
{
    close();
}

void EkScreenAnnotation::mouseMoveEvent(QMouseEvent *event)
{
    move(event->globalPosition().toPoint() - m_pressOffset);
}
