/*
 * Blinks eight small windows around a rectangle by changing their opacity on a timer. setFrameRect
 * only moves them, while startFlashing shows them and starts the timer whose ticks run
 * flashingCallback. The bars share m_opacity, so they fade together, and stopFlashing hides them
 * and sets it back to 0.
 */
#include "recorder/gessik/ekflashingframe.h"

#include <QEvent>
#include <QPixmap>

namespace Gessik {

EkFlashingFrame::EkFlashingFrame(QObject *parent)
    : QObject(parent)
{
    for (int i = 0; i < kBarCount; ++i) {
        QSplashScreen &bar = m_bars[i];
        // Bars 1, 3, 5, 7 lie along the horizontal edges, 2, 4, 6, 8 along the vertical ones.
        bar.setPixmap(QPixmap(i % 2 == 0 ? QStringLiteral(":/icons/horbar.png") : QStringLiteral(":/icons/verbar.png")));
        bar.setWindowFlags(bar.windowFlags() | Qt::WindowStaysOnTopHint);
        bar.setWindowOpacity(m_opacity);
        bar.installEventFilter(this);
    }
    connect(&m_timer, &QTimer::timeout, this, &EkFlashingFrame::flashingCallback);
}

void EkFlashingFrame::setFrameRect(const QRect &rect)
{
    setFrameRect(rect.left(), rect.top(), rect.right(), rect.bottom());
}

void EkFlashingFrame::setFrameRect(int left, int top, int right, int bottom)
{
    auto place = [this](int index, int x, int y) { m_bars[index].move(x, y); };
    auto w = [this](int index) { return m_bars[index].width(); };
    auto h = [this](int index) { return m_bars[index].height(); };
    // Right and bottom are inclusive, hence the + 1 terms: with right = 399, a bar 30 wide starts
    // at 370 and ends at 399. The vertical bars reach one bar width past the top and bottom edges
    // to close the corners.
    place(0, left, top - h(0));
    place(1, left - w(1), top - w(1));
    place(2, right - w(2) + 1, top - h(2));
    place(3, right + 1, top - w(3));
    place(4, right - w(4) + 1, bottom + 1);
    place(5, right + 1, bottom + w(5) - h(5) + 1);
    place(6, left, bottom + 1);
    place(7, left - w(7), bottom + w(7) - h(7) + 1);
}

void EkFlashingFrame::startFlashing(int intervalMs)
{
    m_flashing = true;
    for (QSplashScreen &bar : m_bars)
        bar.show();
    m_timer.start(intervalMs);
}

void EkFlashingFrame::stopFlashing()
{
    m_flashing = false;
    for (QSplashScreen &bar : m_bars)
        bar.hide();
    m_opacity = 0.0;
    // Shown again, the bars then start invisible and appear with the first tick.
    for (QSplashScreen &bar : m_bars)
        bar.setWindowOpacity(m_opacity);
    m_timer.stop();
}

void EkFlashingFrame::flashingCallback()
{
    if (!m_flashing)
        return;
    // From 0 the ticks give 0.5, 1.0, 1.5, then 1.0, 0.5, 0.0, -0.5 and 0.0 again: eight ticks a
    // cycle.
    if (m_opacity > 1.1)
        m_direction = -1;
    else if (m_opacity < -0.1)
        m_direction = 1;
    m_opacity += m_direction * m_step;
    // Values beyond 0..1 hold the bars fully shown or hidden for a tick longer.
    for (QSplashScreen &bar : m_bars)
        bar.setWindowOpacity(m_opacity);
}

bool EkFlashingFrame::eventFilter(QObject *, QEvent *event)
{
    // A double click counts too, because QWidget passes it on to mousePressEvent by default.
    return event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
}

} // namespace Gessik
