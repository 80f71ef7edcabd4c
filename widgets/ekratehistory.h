#pragma once

#include <QList>
#include <QString>

class QColor;
class QPainter;

// What a rate panel shows: the recent total download and upload rates, one sample a step apart,
// newest at the right edge, kept only as far back as the panel is wide; and the last rate summary
// for the tool tip. The speed graph and the floating window draw from one of these each.
class EkRateHistory
{
public:
    static constexpr qint64 DefaultTopRate = 5 * 1048576;

    // A step below one pixel would never drop a sample.
    void setSampleStep(int step);
    int sampleStep() const { return m_sampleStep; }
    // Used from the next drawing on.
    void setTopRate(qint64 topRate) { m_topRate = topRate; }
    qint64 topRate() const { return m_topRate; }

    // Samples that lie past the left edge of a panel `panelWidth` wide go.
    void addDownloadRate(qint64 rate, int panelWidth);
    void addUploadRate(qint64 rate, int panelWidth);
    const QList<qint64> &downloadRates() const { return m_downloadRates; }
    const QList<qint64> &uploadRates() const { return m_uploadRates; }

    // Both curves, download over upload, into a panel w wide and h high.
    void draw(QPainter &painter, int w, int h) const;

    // The engine empties its summary for a moment on every refresh: the last one stands in meanwhile.
    QString toolTip(const QString &current);

private:
    void addRate(QList<qint64> &rates, qint64 rate, int panelWidth);
    void drawCurve(QPainter &painter, const QList<qint64> &rates, int w, int h, const QColor &fill) const;

    qint64 m_topRate = DefaultTopRate;
    int m_sampleStep = 4;
    QList<qint64> m_downloadRates;
    QList<qint64> m_uploadRates;
    QString m_lastToolTip;
};
