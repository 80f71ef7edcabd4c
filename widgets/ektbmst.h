#pragma once

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QObject>
#include <QPen>
#include <QSize>

// How the entries of the side tool box paint their text; an entry finds it through its box.
struct EkTBTextStyle
{
    QColor normalColor;
    QColor hoverColor;
    QColor disabledColor;
    QPen focusPen;
    QFont font;
    int iconSize = 16;
    bool underlineOnHover = false;
    bool handCursor = false;
};

// Colours, brushes, pens, fonts and timings of the side tool box. Every container, box, title bar
// and body makes its own copy with the same fixed values.
class EkTBmst : public QObject
{
public:
    explicit EkTBmst(QObject *parent = nullptr);

    QBrush containerBrush;
    QBrush titleBrush;
    QBrush titleHoverBrush;
    EkTBTextStyle titleText;
    QPen titlePen;
    QPen titleHoverPen;
    int titleHeight;
    bool titleFade;
    QSize titleButtonSize;
    QBrush groupBrush;
    QPen groupPen;
    int foldSteps;
    int foldInterval; // milliseconds between fold steps
    bool foldFade;
    EkTBTextStyle itemText;
};
