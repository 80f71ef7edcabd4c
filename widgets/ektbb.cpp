/*
 * Folds and unfolds a body under a title bar, moving a picture instead of the live widgets. A
 * title click starts handleDisplayView, which chooses the direction; foldView or unfoldView then
 * re-arms a single-shot timer for itself until m_stepsLeft reaches zero. During the run the body
 * is hidden, the empty animation area holds its place in the layout, and paintEvent draws the
 * picture there. Unfolding reuses the picture, full height and step height that the fold before it
 * stored.
 */
#include "widgets/ektbb.h"

#include "widgets/ektbg.h"
#include "widgets/ektbit.h"
#include "widgets/ektbmst.h"
#include "widgets/ektbt.h"

#include <QIcon>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

EkTBb::EkTBb(const QString &title, bool collapsible, QWidget *parent)
    : QFrame(parent),
      m_title(new EkTBt(QIcon(QPixmap()), title, collapsible, this)),
      m_stepsLeft(0),
      m_stepHeight(0),
      m_fullHeight(0),
      m_currentHeight(0),
      m_direction(1),
      m_body(new EkTBg(this, 1)),
      m_animationArea(new QWidget(this)),
      m_style(new EkTBmst(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_title);
    layout->addWidget(m_body);
    layout->addWidget(m_animationArea);
    m_animationArea->hide();

    connect(m_title, &EkTBt::touchMade, this, &EkTBb::handleDisplayView);
}

QVBoxLayout *EkTBb::bodyLayout() const
{
    return m_body->bodyLayout();
}

void EkTBb::addItem(EkTBit *item, bool ownRow)
{
    if (item)
        m_body->addItem(item, ownRow);
}

void EkTBb::handleDisplayView()
{
    // A click during a run is ignored; a second timer chain would count the same steps down twice
    // as fast.
    if (m_stepsLeft != 0)
        return;
    const int steps = m_style->foldSteps;
    // Asks about the body's own hidden state, so the direction comes out right even while the tool
    // box itself is not on screen.
    if (m_body->isVisibleTo(this)) {
        // Taken before hide(), while the body still has its children showing to render.
        m_bodyPicture = QPixmap(m_body->size());
        m_bodyPicture.fill(Qt::transparent);
        m_body->render(&m_bodyPicture, QPoint(0, 0), QRegion(m_body->rect()),
                       QWidget::DrawChildren | QWidget::IgnoreMask);

        m_fullHeight = m_currentHeight = m_body->height();
        // A body 200 high with 20 steps shrinks by 10 a tick: 19 ticks bring it to 10, and the
        // 20th hides the area.
        m_stepHeight = m_fullHeight / steps;
        m_direction = -1;
        m_stepsLeft = steps;

        m_body->hide();
        m_animationArea->setFixedSize(m_body->width(), m_body->height());
        m_animationArea->show();
        QTimer::singleShot(m_style->foldInterval, this, &EkTBb::foldView);
    } else {
        m_direction = 1;
        m_stepsLeft = steps;
        m_currentHeight = 0;
        m_animationArea->show();
        QTimer::singleShot(m_style->foldInterval, this, &EkTBb::unfoldView);
    }
}

void EkTBb::foldView()
{
    m_stepsLeft -= 1;
    if (m_stepsLeft == 0) {
        m_animationArea->setFixedHeight(0);
        m_animationArea->hide();
        setFixedHeight(m_title->height());
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        return;
    }
    // Two heights change in one tick; holding updates back keeps the state between them off the
    // screen.
    setUpdatesEnabled(false);
    m_currentHeight -= m_stepHeight;
    m_animationArea->setFixedHeight(int(m_currentHeight));
    setFixedHeight(m_title->height() + m_animationArea->height());
    QTimer::singleShot(m_style->foldInterval, this, &EkTBb::foldView);
    setUpdatesEnabled(true);
}

void EkTBb::unfoldView()
{
    m_stepsLeft -= 1;
    if (m_stepsLeft == 0) {
        m_animationArea->hide();
        m_bodyPicture = QPixmap();
        m_body->show();
        setFixedHeight(m_title->height() + int(m_fullHeight));
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        // Free to follow its contents again.
        setMaximumHeight(9999);
        setMinimumHeight(0);
        return;
    }
    setUpdatesEnabled(false);
    m_currentHeight += m_stepHeight;
    m_animationArea->setFixedHeight(int(m_currentHeight));
    setFixedHeight(m_title->height() + m_animationArea->height());
    QTimer::singleShot(m_style->foldInterval, this, &EkTBb::unfoldView);
    setUpdatesEnabled(true);
}

void EkTBb::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    if (!m_animationArea->isVisible())
        return;
    QPainter painter(this);
    if (m_style->foldFade) {
        const double steps = m_style->foldSteps;
        // With 15 of 20 steps left a fold paints at 0.75 and an unfold at 0.25.
        painter.setOpacity(m_direction < 0 ? m_stepsLeft / steps : (steps - m_stepsLeft) / steps);
    }
    painter.drawPixmap(m_animationArea->pos(), m_bodyPicture);
}
