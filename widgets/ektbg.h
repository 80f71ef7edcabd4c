#pragma once

#include <QFrame>

class EkTBit;
class EkTBmst;
struct EkTBTextStyle;
class QVBoxLayout;

// The framed body of a tool-box box. Up and Down move the focus between its entries.
class EkTBg : public QFrame
{
    Q_OBJECT
public:
    // hiddenTopBorder: rows of the frame's top edge drawn outside the widget (1 under a title bar).
    explicit EkTBg(QWidget *parent = nullptr, int hiddenTopBorder = 0);

    // With ownRow the entry gets a row of its own; otherwise the caller places it.
    void addItem(EkTBit *item, bool ownRow);
    QVBoxLayout *bodyLayout() const { return m_layout; }

    // Turns Up and Down into Shift+Tab and Tab sent to widget; false for any other key.
    static bool moveFocus(QWidget *widget, QKeyEvent *event);

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;

private:
    EkTBmst *m_style;
    const EkTBTextStyle *m_itemStyle;
    int m_hiddenTopBorder;
    QVBoxLayout *m_layout;
};
