#pragma once

#include <QColor>
#include <QFont>
#include <QPen>
#include <QWidget>

#include <optional>

struct EkTBTextStyle;
class QAction;

// A clickable tool-box entry (icon and text) bound to its own action. Unset own colours, font and
// focus pen fall back to the text style of the title bar or body that holds the entry.
class EkTBit : public QWidget
{
    Q_OBJECT
public:
    EkTBit(const QIcon &icon, const QString &text, QWidget *parent = nullptr);
    ~EkTBit() override;

    QAction *action() const { return m_action; }

    // textStyle points at the holder's style pointer, so the holder decides which style applies.
    void setTextStyle(const EkTBTextStyle *const *textStyle);

    // The look resolved for painting: own values first, the text style for the unset ones.
    struct Look
    {
        QColor color;
        QFont font;
        QPen focusPen;
    };
    Look look() const;
    bool isHovered() const { return m_hovered; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void touchMade();

public slots:
    void refreshOp();

protected:
    void actionEvent(QActionEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    const EkTBTextStyle *currentStyle() const;
    QPixmap iconPixmap() const;
    void activate();

    QAction *m_action;
    QColor m_normalColor;
    QColor m_hoverColor;
    QColor m_disabledColor;
    std::optional<QFont> m_font;
    QPen m_focusPen;
    const EkTBTextStyle *const *m_textStyle;
    bool m_hovered;
    bool m_handCursor;
    bool m_underlineOnHover;
    bool m_cursorOverridden;
};
