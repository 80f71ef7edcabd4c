/*
 * Makes a line edit and a neighbouring widget look and act like one input box. The outer widget
 * holds the focus, draws the common frame and hands key, focus and input-method events to the
 * inner line edit, which keeps the text. The hint is real text in that line edit, put in and taken
 * out as the focus changes, so reading the text of an unfocused empty box yields the hint.
 */
#include "widgets/ekexlineedit.h"

#include <QCompleter>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

EkExLineEdit::EkExLineEdit(QWidget *parent)
    : QWidget(parent), m_leftWidget(nullptr), m_lineEdit(new QLineEdit(this))
{
    // Layouts and focus handling deal with the outer widget, so it takes over the line edit's
    // policies and look.
    setFocusPolicy(m_lineEdit->focusPolicy());
    setSizePolicy(m_lineEdit->sizePolicy());
    setBackgroundRole(m_lineEdit->backgroundRole());
    setAttribute(Qt::WA_InputMethodEnabled);
    setMouseTracking(true);
    setAcceptDrops(true);
    setAttribute(Qt::WA_MacShowFocusRect, true);
    setPalette(m_lineEdit->palette());

    // The composite takes the focus and forwards the events, so the frame it draws shows focus.
    m_lineEdit->setFrame(false);
    // A click into the inner edit gives the focus to the composite, whose focus handlers then swap
    // the hint and pass the event on.
    m_lineEdit->setFocusProxy(this);
    m_lineEdit->setAttribute(Qt::WA_MacShowFocusRect, false);

    setTextColour(Qt::gray);
    m_lineEdit->setText(tr("Search..."));
    m_lineEdit->setFont(QFont(QStringLiteral("Arial"), 10));
}

EkExLineEdit::~EkExLineEdit() = default;

void EkExLineEdit::setLeftWidget(QWidget *widget)
{
    // Only the pointer is stored: the widget is neither reparented nor placed here, and gets its
    // position at the next resize.
    m_leftWidget = widget;
}

void EkExLineEdit::setTextColour(const QColor &colour)
{
    QPalette palette;
    palette.setColor(m_lineEdit->foregroundRole(), colour);
    m_lineEdit->setPalette(palette);
}

void EkExLineEdit::initStyleOption(QStyleOptionFrame *option) const
{
    option->initFrom(this);
    option->rect = contentsRect();
    option->lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, option, this);
    option->midLineWidth = 0;
    if (m_lineEdit->isReadOnly())
        option->state |= QStyle::State_ReadOnly;
    option->features = QStyleOptionFrame::None;
}

void EkExLineEdit::updateGeometries()
{
    if (!m_leftWidget)
        return;
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect r = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);

    const int leftHeight = m_leftWidget->height();
    const int leftWidth = m_leftWidget->width();
    // The left widget keeps its size and is centred vertically; the line edit takes the rest, with
    // 2 pixels free at either end. For contents at x 2, 196 wide, and a left widget 16 wide, that
    // one stands at x 4 and the line edit runs from 20 to 196.
    m_leftWidget->setGeometry(r.x() + 2, r.y() + (r.height() - leftHeight) / 2, leftWidth, leftHeight);
    m_lineEdit->setGeometry(m_leftWidget->x() + leftWidth, 3, r.width() - leftWidth - 4, height() - 6);
}

QSize EkExLineEdit::sizeHint() const
{
    // The inner edit has no frame, but the composite draws one. Turning it on for the query makes
    // the hint include the room for it.
    m_lineEdit->setFrame(true);
    const QSize size = m_lineEdit->sizeHint();
    m_lineEdit->setFrame(false);
    return size;
}

QVariant EkExLineEdit::inputMethodQuery(Qt::InputMethodQuery property) const
{
    // The input method asks the focused composite; the cursor position and surrounding text are
    // known to the line edit alone.
    return m_lineEdit->inputMethodQuery(property);
}

bool EkExLineEdit::event(QEvent *event)
{
    // Lets the line edit claim its own keys (Delete, Ctrl+A, ...) before window shortcuts take them.
    if (event->type() == QEvent::ShortcutOverride)
        return m_lineEdit->event(event);
    return QWidget::event(event);
}

void EkExLineEdit::keyPressEvent(QKeyEvent *event)
{
    m_lineEdit->event(event);
}

void EkExLineEdit::inputMethodEvent(QInputMethodEvent *event)
{
    m_lineEdit->event(event);
}

void EkExLineEdit::focusInEvent(QFocusEvent *event)
{
    m_lineEdit->event(event);
    // The hint is recognised by its text, ignoring case, so a typed text that reads the same is
    // cleared too.
    if (m_lineEdit->text().compare(tr("Search..."), Qt::CaseInsensitive) == 0) {
        m_lineEdit->clear();
        setTextColour(Qt::black);
    }
    QWidget::focusInEvent(event);
}

void EkExLineEdit::focusOutEvent(QFocusEvent *event)
{
    // Must come before the connections below: handling this event is what removes them.
    m_lineEdit->event(event);
    // The line edit drops its completer connections when it loses the focus; a completion chosen
    // in the pop-up must still reach it.
    if (QCompleter *completer = m_lineEdit->completer()) {
        connect(completer, SIGNAL(activated(QString)), m_lineEdit, SLOT(setText(QString)));
        connect(completer, SIGNAL(highlighted(QString)), m_lineEdit, SLOT(_q_completionHighlighted(QString)));
    }
    QWidget::focusOutEvent(event);
    // Checked after the line edit has seen the event; any text left in the box stays as it is.
    if (m_lineEdit->text().isEmpty()) {
        setTextColour(Qt::gray);
        m_lineEdit->setText(tr("Search..."));
    }
}

void EkExLineEdit::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        m_lineEdit->setText(tr("Search..."));
}

void EkExLineEdit::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    // Paints only the panel and frame; the line edit and the left widget paint themselves on top
    // as children.
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
}

void EkExLineEdit::resizeEvent(QResizeEvent *event)
{
    updateGeometries();
    QWidget::resizeEvent(event);
}
