/*
 * Paints a title bar, runs its hover fade and turns input into the touchMade() signal; it folds
 * nothing itself. Entering or leaving sets m_hovered and starts a timer chain through
 * makeFading(), which moves m_fadeLevel one step, repaints and schedules itself again.
 * paintEvent() only reads that shared state. The constructor ties in the item and, on a
 * collapsible bar, an arrow label whose events pass through eventFilter().
 */
#include "widgets/ektbt.h"

#include "widgets/ektbg.h"
#include "widgets/ektbit.h"
#include "widgets/ektbmst.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

namespace {
constexpr double kRestLevel = 0.1;
constexpr double kHoverLevel = 0.99;
constexpr int kFadeInterval = 20;
}

EkTBt::EkTBt(const QIcon &icon, const QString &title, bool collapsible, QWidget *parent)
    : QFrame(parent),
      m_item(new EkTBit(icon, title, this)),
      m_style(new EkTBmst(this)),
      m_titleTextStyle(nullptr),
      m_collapsible(collapsible),
      m_hovered(false),
      m_fadeLevel(kRestLevel),
      m_arrowArea(nullptr)
{
    m_item->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    // collapse() drops this signal when the bar is not collapsible.
    connect(m_item, &EkTBit::touchMade, this, &EkTBt::collapse);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(m_item);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);

    setFixedHeight(m_style->titleHeight);
    if (m_collapsible && m_style->titleText.handCursor)
        setCursor(Qt::PointingHandCursor);
    m_titleTextStyle = &m_style->titleText;
    // The item receives the address of the member pointer, so the pointer is first set to the text
    // style inside m_style.
    m_item->setTextStyle(&m_titleTextStyle);

    // Without this branch m_arrowArea stays null, and eventFilter() then matches no label.
    if (m_collapsible) {
        m_arrowArea = new QLabel(this);
        m_arrowArea->setFixedWidth(m_style->titleButtonSize.width());
        m_arrowArea->installEventFilter(this);
        layout->addWidget(m_arrowArea);
    }
}

void EkTBt::collapse()
{
    if (m_collapsible)
        emit touchMade();
}

bool EkTBt::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_arrowArea) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            if (m_collapsible)
                emit touchMade();
            return true;
        // Swallowed, so the label's own enter and leave handling does not run; m_hovered is set by
        // the bar's handlers alone.
        case QEvent::Enter:
        case QEvent::Leave:
            return true;
        default:
            break;
        }
    }
    return QFrame::eventFilter(watched, event);
}

void EkTBt::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit touchMade();
}

void EkTBt::enterEvent(QEnterEvent *)
{
    m_hovered = true;
    if (isEnabled())
        QTimer::singleShot(kFadeInterval, this, &EkTBt::makeFading);
    update();
}

void EkTBt::leaveEvent(QEvent *)
{
    m_hovered = false;
    if (isEnabled())
        QTimer::singleShot(kFadeInterval, this, &EkTBt::makeFading);
    update();
}

void EkTBt::makeFading()
{
    if (!m_style->titleFade)
        return;
    // A bar disabled in mid-fade drops to the rest level, and its chain ends here.
    if (!isEnabled()) {
        m_fadeLevel = kRestLevel;
        update();
        return;
    }
    // Each enter or leave runs its own chain; a chain ends by itself at its bound.
    if (m_hovered) {
        if (m_fadeLevel >= kHoverLevel) {
            m_fadeLevel = kHoverLevel;
            return;
        }
        // From 0.1 the 23rd step gives 1.02; the next call sets 0.99 and stops, after roughly half
        // a second.
        m_fadeLevel += 0.04;
    } else {
        if (m_fadeLevel <= kRestLevel) {
            m_fadeLevel = kRestLevel;
            return;
        }
        m_fadeLevel = qMax(kRestLevel, m_fadeLevel - 0.05);
    }
    QTimer::singleShot(kFadeInterval, this, &EkTBt::makeFading);
    update();
}

void EkTBt::keyPressEvent(QKeyEvent *event)
{
    if (!EkTBg::moveFocus(this, event))
        QFrame::keyPressEvent(event);
}

void EkTBt::keyReleaseEvent(QKeyEvent *event)
{
    if (!EkTBg::moveFocus(this, event))
        QFrame::keyReleaseEvent(event);
}

void EkTBt::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Levels 0.1 to 0.99 become opacity 0.7 to 1.0, since QPainter caps it at 1; full opacity is
    // reached at level 0.4.
    if (m_style->titleFade)
        painter.setOpacity(m_fadeLevel + 0.6);
    painter.setPen(m_hovered ? m_style->titleHoverPen : m_style->titlePen);
    painter.setBrush(m_hovered ? m_style->titleHoverBrush : m_style->titleBrush);
    painter.drawRect(QRect(0, 0, width(), height()));
}
