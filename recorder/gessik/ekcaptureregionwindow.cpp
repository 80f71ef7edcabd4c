/*
 * Covers the primary screen with a still picture of it and lets the user drag out a capture
 * region. open takes the picture and resets the selection, the mouse handlers stretch m_region
 * from m_anchor to the pointer, and paintEvent draws the border and the size label. Releasing the
 * left button or pressing Esc ends in finish, which publishes the region to EkRecorderGlobals.
 * m_region is in global coordinates with exclusive right and bottom edges; paintEvent translates
 * it to the window's own.
 */
#include "recorder/gessik/ekcaptureregionwindow.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

namespace Gessik {

namespace {

// The edges are never sorted, so a drag to the left or upward counts as empty, just as a click
// without movement does.
bool isEmpty(const EkRecorderGlobals::Region &r)
{
    return r.right <= r.left || r.bottom <= r.top;
}

} // namespace

EkCaptureRegionWindow::EkCaptureRegionWindow(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::BypassWindowManagerHint)
{
    // Opened from the modal new-recording dialog: modal itself, or the dialog would keep the mouse.
    setWindowModality(Qt::ApplicationModal);
    setCursor(Qt::CrossCursor);
    setFocusPolicy(Qt::StrongFocus);
    if (QScreen *screen = QGuiApplication::primaryScreen())
        setGeometry(screen->geometry());
}

bool EkCaptureRegionWindow::open()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return false;
    setGeometry(screen->geometry());
    // Taken before show, or the window would be in its own picture.
    m_background = screen->grabWindow(0);
    m_region = {};
    m_selecting = false;
    show();
    raise();
    activateWindow();
    // Esc must reach the window although no window manager may give it the focus.
    grabKeyboard();
    update();
    return true;
}

QString EkCaptureRegionWindow::sizeText(const EkRecorderGlobals::Region &r)
{
    // The same test as isEmpty. Left 100, right 740, top 50 and bottom 530 give "640x480".
    if (r.right - r.left <= 0 || r.bottom - r.top <= 0)
        return QStringLiteral("0x0");
    return QStringLiteral("%1x%2").arg(r.right - r.left).arg(r.bottom - r.top);
}

void EkCaptureRegionWindow::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_anchor = event->globalPosition().toPoint();
    m_region = {m_anchor.x(), m_anchor.y(), m_anchor.x(), m_anchor.y()};
    m_selecting = true;
    m_selectionMade = true;
    update();
}

void EkCaptureRegionWindow::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_selecting)
        return;
    const QPoint p = event->globalPosition().toPoint();
    m_region = {m_anchor.x(), m_anchor.y(), p.x(), p.y()};
    update();
}

void EkCaptureRegionWindow::mouseReleaseEvent(QMouseEvent *event)
{
    // A release without a press in this window belongs to no selection and must not publish one.
    if (event->button() != Qt::LeftButton || !m_selecting)
        return;
    const QPoint p = event->globalPosition().toPoint();
    m_region = {m_anchor.x(), m_anchor.y(), p.x(), p.y()};
    finish();
}

void EkCaptureRegionWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() != Qt::Key_Escape) {
        QWidget::keyPressEvent(event);
        return;
    }
    // A cancelled pick keeps the region picked before; the region check publishes that one again.
    m_region = EkRecorderGlobals::selectedRegion();
    m_selectionMade = true;
    finish();
}

void EkCaptureRegionWindow::finish()
{
    m_selecting = false;
    // Published before the window hides, so code that runs on the hide already reads the new
    // region.
    EkRecorderGlobals::setSelectedRegion(m_region);
    // Pairs with grabKeyboard in open; a grab left in place would keep the keys from the dialog.
    releaseKeyboard();
    hide();
    m_background = QPixmap();
}

void EkCaptureRegionWindow::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (m_background.isNull())
        p.fillRect(rect(), Qt::black);
    else
        p.drawPixmap(0, 0, m_background);
    // Until the first press only the picture is shown.
    if (!m_selecting)
        return;
    const QPoint origin = mapToGlobal(QPoint(0, 0));
    // QRect takes its corner points as inclusive, hence the minus one: left 100 and right 740 span
    // 640 pixels.
    const QRect r = QRect(QPoint(m_region.left, m_region.top), QPoint(m_region.right - 1, m_region.bottom - 1))
                        .translated(-origin);
    if (!isEmpty(m_region)) {
        // A 4-pixel border inside the region, cross-hatched and inverted against the picture, so it
        // shows on any background.
        p.save();
        p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        const QBrush hatch(QColor(132, 132, 0), Qt::DiagCrossPattern);
        // The four strips must not overlap, because inverting a pixel twice restores it. Small
        // regions therefore get thinner strips: at height 6 the top takes 4 rows, the bottom 2,
        // and no middle is left for the sides.
        const int t = qMin(4, r.height());
        const int s = qMin(4, r.width());
        p.fillRect(QRect(r.left(), r.top(), r.width(), t), hatch);
        if (r.height() > t) {
            const int b = qMin(4, r.height() - t);
            p.fillRect(QRect(r.left(), r.bottom() - b + 1, r.width(), b), hatch);
            const int middle = r.height() - t - b;
            if (middle > 0) {
                p.fillRect(QRect(r.left(), r.top() + t, s, middle), hatch);
                if (r.width() > s)
                    p.fillRect(QRect(r.right() - qMin(4, r.width() - s) + 1, r.top() + t, qMin(4, r.width() - s), middle),
                               hatch);
            }
        }
        // Ends the inverting mode, which would otherwise apply to the label as well.
        p.restore();
    }
    // Left and top stay at the anchor, so the label hangs from the point where the drag began. It
    // is drawn for an empty region too and then reads 0x0.
    const QRect label(QPoint(m_region.left + 20, m_region.top + 20) - origin, QPoint(m_region.left + 100, m_region.top + 50) - origin);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    p.drawRoundedRect(label, 4, 4);
    p.setPen(QColor(0, 91, 0));
    p.drawText(label, Qt::AlignCenter, sizeText(m_region));
}

} // namespace Gessik
