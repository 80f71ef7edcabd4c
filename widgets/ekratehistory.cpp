/*
 * Keeps two lists of rate samples, oldest first, and draws each as a filled curve running
 * leftwards from the panel's right edge. Adding a sample trims its list to the panel's width, so
 * drawing can walk the whole list.
 */
#include "widgets/ekratehistory.h"

#include <algorithm>

#include <QColor>
#include <QPainter>
#include <QPainterPath>

void EkRateHistory::setSampleStep(int step)
{
    m_sampleStep = std::max(step, 1);
}

void EkRateHistory::addDownloadRate(qint64 rate, int panelWidth)
{
    addRate(m_downloadRates, rate, panelWidth);
}

void EkRateHistory::addUploadRate(qint64 rate, int panelWidth)
{
    addRate(m_uploadRates, rate, panelWidth);
}

void EkRateHistory::addRate(QList<qint64> &rates, qint64 rate, int panelWidth)
{
    rates.append(rate);
    // Keeps one sample past the left edge so the curve reaches it: at step 4 and width 100, 27
    // samples stay, the oldest at x -4.
    while ((rates.size() - 2) * m_sampleStep > panelWidth)
        rates.removeFirst();
}

void EkRateHistory::draw(QPainter &painter, int w, int h) const
{
    drawCurve(painter, m_downloadRates, w, h, QColor(111, 169, 227, 160));
    drawCurve(painter, m_uploadRates, w, h, QColor(0, 170, 0, 160));
}

void EkRateHistory::drawCurve(QPainter &painter, const QList<qint64> &rates, int w, int h, const QColor &fill) const
{
    const qsizetype n = rates.size();
    if (n < 2)
        return;
    const qint64 topRate = m_topRate;
    // Idle samples and the bottom of the fill lie below the panel, so an idle curve stays hidden.
    const auto y = [h, topRate](qint64 v) -> qint64 {
        if (v == 0)
            return h + 4;
        // A stored bandwidth of 0 is allowed: then any traffic is over the top.
        if (topRate <= 0)
            return 0;
        // With h 60 and a top rate of 5 MiB, 1 MiB gives y 48. Rates above the top give a negative
        // y and leave the panel.
        return h - (h * v) / topRate;
    };

    QPainterPath path;
    path.moveTo(w + 4, h);
    path.lineTo(w, y(rates.at(n - 1)));
    qint64 x = w;
    for (qsizetype k = 1; k < n; ++k) {
        x = w - qint64(m_sampleStep) * k;
        path.lineTo(x, y(rates.at(n - 1 - k)));
    }
    path.lineTo(x, h + 4);
    path.lineTo(w, h + 4);

    painter.setPen(QPen(Qt::white, 4));
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.drawPath(path);
    // Filled after the outline, so the colour covers the inner half of the white line.
    painter.fillPath(path, fill);
}

QString EkRateHistory::toolTip(const QString &current)
{
    if (!current.isEmpty())
        m_lastToolTip = current;
    return m_lastToolTip;
}
