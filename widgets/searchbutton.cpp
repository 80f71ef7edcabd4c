/*
 * Shows a small picture label that opens an attached menu on a left click; until setMenu()
 * supplies one, a click opens nothing.
 */
#include "widgets/searchbutton.h"

#include <QMenu>
#include <QMouseEvent>
#include <QPixmap>

SearchButton::SearchButton(QWidget *parent)
    : QLabel(parent), m_menu(nullptr)
{
    setPixmap(QPixmap(QStringLiteral(":/icons/search.png")));
    setMaximumWidth(22);
    setMaximumHeight(22);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
}

void SearchButton::mousePressEvent(QMouseEvent *event)
{
    if (m_menu && event->button() == Qt::LeftButton) {
        if (QWidget *p = parentWidget()) {
            QPoint pos = p->mapToGlobal(QPoint(0, p->height()));
            // Shifted right by half the label's height, 11 pixels at a height of 22.
            pos.rx() += height() / 2;
            m_menu->exec(pos);
        }
        event->accept();
    }
    QLabel::mousePressEvent(event);
}
