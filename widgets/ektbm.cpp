/*
 * Paints the column's background gradient and stacks its boxes without margins or gaps, leaving
 * null widgets out; with the Maximum size policy a layout does not stretch the column beyond its
 * size hint.
 */
#include "widgets/ektbm.h"

#include "widgets/ektbmst.h"

#include <QPainter>
#include <QVBoxLayout>

EkTBm::EkTBm(QWidget *parent)
    : QWidget(parent), m_style(new EkTBmst(this)), m_layout(new QVBoxLayout(this))
{
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
}

void EkTBm::addWidget(QWidget *widget)
{
    if (widget)
        m_layout->addWidget(widget);
}

void EkTBm::addStretch(int stretch)
{
    m_layout->addStretch(stretch);
}

void EkTBm::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_style->containerBrush);
}
