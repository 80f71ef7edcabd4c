#pragma once

#include <functional>

#include <QList>
#include <QPixmap>
#include <QString>
#include <QWidget>

// Recent total download and upload rates as two filled curves, newest sample at the right edge,
// with the engine's rate summary as tool tip.
class QPainter;

class EkSpeedGui : public QWidget
{
    Q_OBJECT

public:
    // Returns the current summary text. The engine writes it from its own thread, so the source
    // must hand out a copy taken under its lock.
    using ToolTipSource = std::function<QString()>;

    explicit EkSpeedGui(QWidget *parent = nullptr);
    ~EkSpeedGui() override;

    void init(ToolTipSource toolTipSource, qint64 topRate, int height, int sampleStep);
    void setToolTipSource(ToolTipSource toolTipSource);
    // Used from the next sample on.
    void setMaxRate(qint64 topRate);
    void addDownloadRate(qint64 rate);
    void addUploadRate(qint64 rate);

    qint64 maxRate() const { return m_topRate; }
    const QList<qint64> &downloadRates() const { return m_downloadRates; }
    const QList<qint64> &uploadRates() const { return m_uploadRates; }

    static constexpr qint64 DefaultTopRate = 5 * 1048576;

    // One filled rate curve, newest sample at the right edge w; also draws the floating window.
    static void drawCurve(QPainter &painter, const QList<qint64> &rates, int w, int h, int step, qint64 topRate,
                          const QColor &fill);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void addRate(QList<qint64> &rates, qint64 rate);
    void rebuildPicture();

    qint64 m_topRate = DefaultTopRate;
    int m_sampleStep = 4;
    QList<qint64> m_downloadRates;
    QList<qint64> m_uploadRates;
    ToolTipSource m_toolTipSource;
    QString m_lastToolTip;
    int m_panelWidth;
    int m_panelHeight = 40;
    QPixmap m_picture;
};
