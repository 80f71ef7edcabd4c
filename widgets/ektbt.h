/*
 * Declares a frame that reports clicks through touchMade() and leaves the folding to whoever is
 * connected. The mouse handlers set the hover flag, makeFading() moves the fade level to match it
 * over several timer calls, and painting reads both.
 */
#pragma once

#include <QFrame>

class EkTBit;
class EkTBmst;
struct EkTBTextStyle;
class QLabel;

// The title bar of a tool-box box: asks its box to fold or unfold, and brightens while the mouse
// is over it.
class EkTBt : public QFrame
{
    Q_OBJECT
public:
    EkTBt(const QIcon &icon, const QString &title, bool collapsible, QWidget *parent = nullptr);

    EkTBit *item() const { return m_item; }
    bool isCollapsible() const { return m_collapsible; }
    bool isHovered() const { return m_hovered; }
    double fadeLevel() const { return m_fadeLevel; }
    QLabel *arrowArea() const { return m_arrowArea; }

signals:
    void touchMade();

public slots:
    void collapse();
    void makeFading();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    EkTBit *m_item;
    EkTBmst *m_style;
    // Points into m_style, so it is valid only as long as that object.
    const EkTBTextStyle *m_titleTextStyle;
    bool m_collapsible;
    bool m_hovered;
    // 0.1 at rest, rising to 0.99 under the mouse; it may pass that bound for one step.
    double m_fadeLevel;
    // Null unless the bar is collapsible.
    QLabel *m_arrowArea;
};
