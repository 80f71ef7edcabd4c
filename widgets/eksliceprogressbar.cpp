/*
 * Turns per-piece or per-segment states into a pixmap one column wide per slice, then stretches
 * that pixmap over the inside of the bar when painting. setPieces and setSegments differ in how
 * they test one entry; buildPicture does the grouping, counts the done slices and asks for a
 * repaint. text and paintEvent work from those stored results, so the caller's data need not
 * outlive the call. The percentage counts slices, not pieces, once pieces share slices.
 */
#include "widgets/eksliceprogressbar.h"

#include <algorithm>
#include <cmath>

#include <QLinearGradient>
#include <QPainter>

namespace {

QBrush twoStopGradient(int h, const QColor &top, const QColor &bottom)
{
    QLinearGradient gradient(1, 1, 1, h - 1);
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    return gradient;
}

QBrush mirroredGradient(int h, const QColor &edge)
{
    QLinearGradient gradient(1, 1, 1, h - 1);
    gradient.setColorAt(0, edge);
    gradient.setColorAt(0.5, Qt::white);
    gradient.setColorAt(1, edge);
    return gradient;
}

} // namespace

EkSliceProgressBar::EkSliceProgressBar(int width, int height, int textPointSize, int precision, bool fixedSize,
                                       bool percentText, bool boldText, QWidget *parent)
    : QWidget(parent)
    , percentText(percentText)
    , m_textPointSize(textPointSize)
    , m_precision(precision)
    , m_fixedSize(fixedSize)
    , m_boldText(boldText)
{
    if (m_fixedSize)
        setFixedSize(width, height);
    else
        setFixedHeight(height);
}

EkSliceProgressBar::~EkSliceProgressBar() = default;

void EkSliceProgressBar::setColors(const QColor &done, const QColor &full)
{
    m_doneColor = done;
    m_fullColor = full;
}

// Sets the flag alone: slice picture and counts stay as they are, and the next content call works
// the flag out anew.
void EkSliceProgressBar::setFull()
{
    m_full = true;
    update();
}

void EkSliceProgressBar::setPieces(const char *bits, int pieceCount)
{
    if (!bits)
        pieceCount = 0;
    buildPicture(pieceCount, [bits](int i) {
        // Piece 10, for example, is tested in byte 10 / 8 = 1 with the mask 0x80 >> 2 = 0x20.
        return (static_cast<unsigned char>(bits[i / 8]) & (0x80u >> (i % 8))) != 0;
    });
}

void EkSliceProgressBar::setSegments(const std::vector<int> &values)
{
    buildPicture(static_cast<int>(values.size()), [&values](int i) { return values[i] >= 1; });
}

template <typename IsDone> void EkSliceProgressBar::buildPicture(int count, IsDone isDone)
{
    const int w = width();
    const int h = height();
    m_full = false;
    m_sliceCount = 0;
    m_doneSlices = 0;
    const QBrush doneBrush = mirroredGradient(h, m_doneColor);
    const QBrush notDoneBrush = twoStopGradient(h, Qt::white, QColor(110, 110, 110));

    std::vector<bool> slices;
    if (count <= w) {
        slices.reserve(std::max(count, 0));
        for (int i = 0; i < count; ++i)
            slices.push_back(isDone(i));
    } else {
        // Groups of pieces share one slice so that the picture stays about as wide as the inside
        // of the frame. A bar of three pixels or less (a narrowed table column) has at most one
        // pixel inside: one group of everything, never a division by zero or an empty group.
        const int inner = std::max(w - 2, 1);
        // A width of 102 leaves 100 inside, so 250 pieces go 2 to a slice and give 125 slices.
        // Rounding down yields at least as many slices as inside pixels, and painting squeezes
        // them in.
        const int per = std::max(1, static_cast<int>(std::floor(static_cast<double>(count) / inner)));
        slices.reserve(count / per + 1);
        for (int start = 0; start < count; start += per) {
            const int end = std::min(count, start + per);
            bool done = true;
            // One missing piece marks the whole group as not done, so a gap is not hidden by its
            // neighbours.
            for (int i = start; i < end && done; ++i)
                done = isDone(i);
            slices.push_back(done);
        }
    }

    const int n = static_cast<int>(slices.size());
    QPixmap picture;
    // A pixmap without width or height would be null and could not be painted on; the counts below
    // are stored either way, so the text still works.
    if (n > 0 && h > 2) {
        picture = QPixmap(n, h - 2);
        picture.fill(Qt::white);
        QPainter painter(&picture);
        for (int i = 0; i < n; ++i)
            painter.fillRect(QRect(i, 0, 1, h - 2), slices[i] ? doneBrush : notDoneBrush);
    }
    m_doneSlices = static_cast<int>(std::count(slices.begin(), slices.end(), true));
    m_sliceCount = n;
    m_slicePicture = picture;
    m_full = m_doneSlices == m_sliceCount;
    update();
}

QString EkSliceProgressBar::text() const
{
    if (m_sliceCount == 0)
        return QString();
    if (!percentText)
        return QStringLiteral("+");
    if (m_full)
        return QStringLiteral("100%");
    // With 1 of 3 slices done and a precision of 1 this gives 33.3%.
    return QStringLiteral("%1%").arg(m_doneSlices * 100.0 / m_sliceCount, 0, 'f', m_precision, QLatin1Char(' '));
}

void EkSliceProgressBar::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    const int w = width();
    const int h = height();
    {
        // The inner block ends this painter before the text painter opens, as a widget takes one
        // active painter at a time.
        QPainter painter(this);
        painter.setPen(QColor(120, 120, 120));
        painter.setBrush(twoStopGradient(h, Qt::white, QColor(110, 110, 110)));
        painter.drawRect(QRect(0, 0, w - 1, h - 1));
        if (m_sliceCount == 0)
            return;
        const QRect inside(1, 1, w - 2, h - 2);
        if (m_full)
            painter.fillRect(inside, mirroredGradient(h, m_fullColor));
        else if (!m_slicePicture.isNull())
            painter.drawPixmap(inside, m_slicePicture);
    }

    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    // Difference mode subtracts the pen from what lies beneath: the 120 grey turns white into 135
    // and the 110 grey into 10, so the text shade follows the slices.
    painter.setCompositionMode(QPainter::CompositionMode_Difference);
    QFont font(QStringLiteral("Arial"), m_textPointSize, m_boldText ? QFont::Bold : QFont::Normal, false);
    painter.setFont(font);
    painter.setPen(QColor(120, 120, 120));
    painter.drawText(QRectF(w / 2 - 50, 0, 100, h), Qt::AlignCenter, text());
}
