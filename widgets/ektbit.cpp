/*
 * Shows an icon and text bound to an action owned by the entry, and turns clicks, Space and Return
 * into that action. Changes to the action come back through actionEvent to refreshOp, which copies
 * its enabled, visible and tool-tip state onto the widget. Measuring and painting both go through
 * look and iconPixmap, so the minimum size fits what is drawn. The text style is reached through
 * the holder's pointer and may be absent, in which case the entry's own values or defaults apply.
 */
#include "widgets/ektbit.h"

#include "widgets/ektbmst.h"

#include <QAction>
#include <QActionEvent>
#include <QApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

EkTBit::EkTBit(const QIcon &icon, const QString &text, QWidget *parent)
    : QWidget(parent),
      m_action(new QAction(icon, text, this)),
      m_focusPen(Qt::NoPen),
      m_textStyle(nullptr),
      m_hovered(false),
      m_handCursor(true),
      m_underlineOnHover(true),
      m_cursorOverridden(false)
{
    setFocusPolicy(Qt::StrongFocus);
    // Without this the action's changes would not arrive at actionEvent.
    addAction(m_action);
    refreshOp();
}

EkTBit::~EkTBit()
{
    // An entry deleted under the mouse gets no leave event; the hand cursor must not outlive it.
    if (m_cursorOverridden)
        QApplication::restoreOverrideCursor();
}

// The holder's pointer is read at each use, so it must stay valid as long as the entry can paint;
// until this call the entry has no style.
void EkTBit::setTextStyle(const EkTBTextStyle *const *textStyle)
{
    m_textStyle = textStyle;
    update();
}

const EkTBTextStyle *EkTBit::currentStyle() const
{
    return m_textStyle ? *m_textStyle : nullptr;
}

void EkTBit::refreshOp()
{
    setEnabled(m_action->isEnabled());
    // A parentless entry would pop up as a window of its own.
    if (parentWidget() || !m_action->isVisible())
        setVisible(m_action->isVisible());
    const QString tip = m_action->toolTip();
    // An action with no tip of its own answers with its text, which would just repeat the label.
    setToolTip(tip == m_action->text() ? QString() : tip);
    update();
}

void EkTBit::actionEvent(QActionEvent *event)
{
    QWidget::actionEvent(event);
    if (event->type() == QEvent::ActionChanged && event->action() == m_action)
        refreshOp();
}

QPixmap EkTBit::iconPixmap() const
{
    const EkTBTextStyle *style = currentStyle();
    const int extent = style ? style->iconSize : 16;
    return m_action->icon().pixmap(extent, isEnabled() ? QIcon::Normal : QIcon::Disabled, QIcon::Off);
}

EkTBit::Look EkTBit::look() const
{
    Look look;
    QColor normal = m_normalColor;
    QColor hover = m_hoverColor;
    QColor disabled = m_disabledColor;
    QFont font = m_font.value_or(QFont());
    QPen focusPen = m_focusPen;
    bool underline = m_underlineOnHover;
    if (const EkTBTextStyle *style = currentStyle()) {
        if (!normal.isValid())
            normal = style->normalColor;
        if (!hover.isValid())
            hover = style->hoverColor;
        if (!disabled.isValid())
            disabled = style->disabledColor;
        if (!m_font)
            font = style->font;
        // Qt::NoPen doubles as the mark for a pen that was not set.
        if (focusPen.style() == Qt::NoPen)
            focusPen = style->focusPen;
        // Unlike the colours, the style's setting replaces the entry's own flag, which counts just
        // when there is no style.
        underline = style->underlineOnHover;
    }
    // Disabled wins over hovered, since an entry can be disabled under the mouse.
    look.color = !isEnabled() ? disabled : (m_hovered ? hover : normal);
    font.setUnderline(isEnabled() && m_hovered && underline);
    look.font = font;
    look.focusPen = focusPen;
    return look;
}

QSize EkTBit::sizeHint() const
{
    return minimumSize();
}

QSize EkTBit::minimumSizeHint() const
{
    const QPixmap pixmap = iconPixmap();
    // A 16 x 16 icon with a text 50 wide and 15 high gives 76 x 22: 16 + 8 + 50 + 2 across, and
    // the larger of 20 and 19, plus 2, down.
    int width = pixmap.width() + 8;
    int height = pixmap.height() + 4;
    const QString text = m_action->text();
    if (!text.isEmpty()) {
        // Measured in the font the text is painted in, so a bold title is not cut short.
        const QFontMetrics metrics(look().font);
        width += metrics.horizontalAdvance(text);
        height = qMax(height, metrics.height() + 4);
    }
    return QSize(width + 2, height + 2);
}

void EkTBit::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QRect textBox = rect().adjusted(0, 0, -1, 0);
    textBox.setLeft(2);

    // Laid out from the left, then mirrored for right to left: the icon leads the text either way.
    const QPixmap pixmap = iconPixmap();
    if (!pixmap.isNull()) {
        const QRect icon(2, 0, pixmap.width(), pixmap.height());
        painter.drawPixmap(QStyle::visualRect(layoutDirection(), rect(), icon).topLeft(), pixmap);
        textBox.setLeft(pixmap.width() + 6);
    }
    const QString text = m_action->text();
    if (text.isEmpty())
        return;
    // In an entry 100 wide with a 16 wide icon the text box spans x 22 to 98 and is mirrored to 1
    // to 77.
    textBox = QStyle::visualRect(layoutDirection(), rect(), textBox);

    const Look current = look();
    painter.setPen(current.color);
    painter.setFont(current.font);
    const QString shown = QFontMetrics(current.font).elidedText(text, Qt::ElideRight, textBox.width());
    QRect drawn;
    // Set outright: a painter judges the direction by the text itself, so a Latin name would
    // stand away from its icon in a right-to-left window.
    painter.setLayoutDirection(layoutDirection());
    const Qt::Alignment start = layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft;
    // Also reports the rectangle the text really took, which the focus frame below is fitted to.
    painter.drawText(textBox, start | Qt::AlignAbsolute | Qt::AlignVCenter, shown, &drawn);

    if (hasFocus()) {
        painter.setPen(current.focusPen);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRect(drawn.topLeft() - QPoint(2, 1), drawn.bottomRight()));
    }
}

void EkTBit::activate()
{
    // Listeners of touchMade run before those of the action.
    emit touchMade();
    m_action->activate(QAction::Trigger);
}

void EkTBit::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        update();
}

void EkTBit::mouseReleaseEvent(QMouseEvent *event)
{
    // Letting go outside the entry cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        activate();
    update();
}

void EkTBit::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return)
        activate();
    // Keys go on to the body, which turns Up and Down into focus moves.
    QWidget::keyPressEvent(event);
}

void EkTBit::enterEvent(QEnterEvent *)
{
    m_hovered = true;
    // Override cursors stack for the whole application, so the flag pairs each set with one
    // restore.
    if (m_handCursor && !m_cursorOverridden) {
        QApplication::setOverrideCursor(Qt::PointingHandCursor);
        m_cursorOverridden = true;
    }
    m_action->activate(QAction::Hover);
    update();
}

void EkTBit::leaveEvent(QEvent *)
{
    m_hovered = false;
    update();
    if (m_cursorOverridden) {
        QApplication::restoreOverrideCursor();
        m_cursorOverridden = false;
    }
}
