/*
 * Paints the framed body, lays entries out in rows and turns arrow keys into focus moves, with the
 * entries reading their colours and fonts through this body's style pointer.
 */
#include "widgets/ektbg.h"

#include "widgets/ektbit.h"
#include "widgets/ektbmst.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QVBoxLayout>

EkTBg::EkTBg(QWidget *parent, int hiddenTopBorder)
    : QFrame(parent),
      m_style(new EkTBmst(this)),
      m_itemStyle(&m_style->itemText),
      m_hiddenTopBorder(hiddenTopBorder),
      m_layout(new QVBoxLayout(this))
{
    m_layout->setContentsMargins(4, 4, 4, 4);
    m_layout->setSpacing(0);
}

void EkTBg::addItem(EkTBit *item, bool ownRow)
{
    if (!item)
        return;
    if (ownRow) {
        auto *row = new QHBoxLayout;
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(0);
        row->addWidget(item);
        row->addStretch();
        m_layout->addLayout(row);
    }
    // Hands over the address of the member, not the style itself, so pointing m_itemStyle
    // elsewhere restyles the entries at their next paint.
    item->setTextStyle(&m_itemStyle);
}

void EkTBg::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setBrush(m_style->groupBrush);
    painter.setPen(m_style->groupPen);
    // The outline lands one pixel beyond the rectangle's right and bottom, hence the 2; with one
    // hidden row the top line falls at y = -1 and is clipped.
    painter.drawRect(QRect(QPoint(0, -m_hiddenTopBorder), QPoint(width() - 2, height() - 2)));
}

bool EkTBg::moveFocus(QWidget *widget, QKeyEvent *event)
{
    if (event->key() != Qt::Key_Up && event->key() != Qt::Key_Down)
        return false;
    // A synthetic Tab walks the focus chain the way the user expects from the arrows.
    const Qt::KeyboardModifiers modifiers = event->key() == Qt::Key_Up ? Qt::ShiftModifier : Qt::NoModifier;
    // Keeps the press or release type, so each half of the keystroke becomes the same half of a
    // Tab.
    QKeyEvent tab(event->type(), Qt::Key_Tab, modifiers);
    QCoreApplication::sendEvent(widget, &tab);
    return true;
}

void EkTBg::keyPressEvent(QKeyEvent *event)
{
    if (!moveFocus(this, event))
        QFrame::keyPressEvent(event);
}

void EkTBg::keyReleaseEvent(QKeyEvent *event)
{
    if (!moveFocus(this, event))
        QFrame::keyReleaseEvent(event);
}
