#pragma once

#include <functional>

#include <QList>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include "widgets/ekratehistory.h"

// Recent total download and upload rates as two filled curves, newest sample at the right edge,
// with the engine's rate summary as tool tip.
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

    qint64 maxRate() const { return m_history.topRate(); }
    const QList<qint64> &downloadRates() const { return m_history.downloadRates(); }
    const QList<qint64> &uploadRates() const { return m_history.uploadRates(); }

    static constexpr qint64 DefaultTopRate = EkRateHistory::DefaultTopRate;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void rebuildPicture();

    EkRateHistory m_history;
    ToolTipSource m_toolTipSource;
    int m_panelWidth;
    int m_panelHeight = 40;
    QPixmap m_picture;
};
