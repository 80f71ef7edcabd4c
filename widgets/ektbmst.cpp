/*
 * Fills in the colours, pens, sizes and timings that the tool-box widgets read when they paint or
 * animate, each instance holding its own set, so a change to one leaves the others as they are.
 */
#include "widgets/ektbmst.h"

#include <QLinearGradient>

namespace {
QPen focusPen()
{
    // Qt::NoPen draws no line whatever the colour, so a focus frame drawn with this pen leaves no
    // mark.
    return QPen(QBrush(Qt::white), 0, Qt::NoPen, Qt::SquareCap, Qt::BevelJoin);
}

QBrush titleGradient()
{
    QLinearGradient gradient(0, 0, 0, 25);
    gradient.setColorAt(0, QColor(249, 253, 255, 100));
    gradient.setColorAt(0.5, QColor(234, 247, 255, 20));
    gradient.setColorAt(0.51, QColor(234, 247, 255, 20));
    gradient.setColorAt(1, QColor(249, 253, 255, 100));
    return QBrush(gradient);
}
}

EkTBmst::EkTBmst(QObject *parent)
    : QObject(parent)
{
    // Gradient coordinates are pixels, not a share of the widget: the blend ends at y = 400 and
    // lower rows keep the last colour.
    QLinearGradient container(0, 0, 0, 400);
    container.setColorAt(0, QColor(14, 66, 95));
    container.setColorAt(1, QColor(205, 215, 224));
    containerBrush = QBrush(container);

    titleBrush = titleGradient();
    titleHoverBrush = titleGradient();

    titleText.normalColor = QColor(225, 225, 225);
    titleText.hoverColor = QColor(Qt::white);
    titleText.disabledColor = QColor(225, 225, 225);
    titleText.focusPen = focusPen();
    titleText.font = QFont();
    titleText.font.setWeight(QFont::Bold);
    titleText.iconSize = 20;
    titleText.underlineOnHover = false;
    titleText.handCursor = true;

    titlePen = QPen(QColor(121, 168, 166), 0);
    titleHoverPen = QPen(QColor(121, 168, 166), 0);
    titleHeight = 28;
    titleFade = true;
    titleButtonSize = QSize(22, 22);

    QLinearGradient group(0, 0, 300, 0);
    group.setColorAt(0, QColor(242, 242, 242));
    group.setColorAt(1, QColor(215, 235, 255));
    groupBrush = QBrush(group);
    groupPen = QPen(QColor(121, 168, 166), 0);

    // At 10 ms a tick, 20 steps take about 200 ms. The step count is also a divisor, so it must
    // not be zero.
    foldSteps = 20;
    foldInterval = 10;
    foldFade = true;

    itemText.normalColor = QColor(0, 115, 106);
    itemText.hoverColor = QColor(4, 79, 73);
    itemText.disabledColor = QColor(176, 176, 176);
    itemText.focusPen = focusPen();
    itemText.font = QFont();
    itemText.iconSize = 16;
    itemText.underlineOnHover = true;
    itemText.handCursor = true;
}
