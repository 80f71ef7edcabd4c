#include "widgets/ekspeedgui.h"

#include <algorithm>
#include <utility>

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStylePainter>
#include <QToolTip>

void EkSpeedGui::drawCurve(QPainter &painter, const QList<qint64> &rates, int w, int h, int step, qint64 topRate,
               const QColor &fill)
{
    const qsizetype n = rates.size();
    if (n < 2)
        return;
    // Idle samples and the bottom of the fill lie below the panel, so an idle curve stays hidden.
    const auto y = [h, topRate](qint64 v) -> qint64 {
        if (v == 0)
            return h + 4;
        // A stored bandwidth of 0 is allowed: then any traffic is over the top.
        if (topRate <= 0)
            return 0;
        return h - (h * v) / topRate;
    };

    QPainterPath path;
    path.moveTo(w + 4, h);
    path.lineTo(w, y(rates.at(n - 1)));
    qint64 x = w;
    for (qsizetype k = 1; k < n; ++k) {
        x = w - qint64(step) * k;
        path.lineTo(x, y(rates.at(n - 1 - k)));
    }
    path.lineTo(x, h + 4);
    path.lineTo(w, h + 4);

    painter.setPen(QPen(Qt::white, 4));
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.drawPath(path);
    painter.fillPath(path, fill);
}

EkSpeedGui::EkSpeedGui(QWidget *parent)
    : QWidget(parent)
    , m_panelWidth(width())
{
    setFixedHeight(m_panelHeight);
    setBackgroundRole(QPalette::Shadow);
    setAutoFillBackground(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setAttribute(Qt::WA_MouseTracking);
}

EkSpeedGui::~EkSpeedGui() = default;

void EkSpeedGui::init(ToolTipSource toolTipSource, qint64 topRate, int height, int sampleStep)
{
    m_toolTipSource = std::move(toolTipSource);
    m_topRate = topRate;
    m_panelHeight = height;
    // A step below one pixel would never drop a sample.
    m_sampleStep = std::max(sampleStep, 1);
    setFixedHeight(height);
}

void EkSpeedGui::setToolTipSource(ToolTipSource toolTipSource)
{
    m_toolTipSource = std::move(toolTipSource);
}

void EkSpeedGui::setMaxRate(qint64 topRate)
{
    m_topRate = topRate;
}

void EkSpeedGui::addDownloadRate(qint64 rate)
{
    addRate(m_downloadRates, rate);
}

void EkSpeedGui::addUploadRate(qint64 rate)
{
    addRate(m_uploadRates, rate);
}

void EkSpeedGui::addRate(QList<qint64> &rates, qint64 rate)
{
    rates.append(rate);
    while ((rates.size() - 2) * m_sampleStep > m_panelWidth)
        rates.removeFirst();
    rebuildPicture();
}

void EkSpeedGui::rebuildPicture()
{
    m_panelWidth = width();
    if (size().isEmpty()) {
        m_picture = QPixmap();
        update();
        return;
    }

    QPixmap picture(size());
    picture.fill(palette().color(backgroundRole()));
    QPainter painter(&picture);
    painter.setPen(palette().color(foregroundRole()));
    painter.setFont(font());

    painter.fillRect(QRect(0, 0, m_panelWidth, m_panelHeight), QColor(0, 51, 0));
    painter.setPen(QPen(QColor(0, 232, 0), 1));
    painter.drawLine(0, m_panelHeight / 2, m_panelWidth, m_panelHeight / 2);

    drawCurve(painter, m_downloadRates, m_panelWidth, m_panelHeight, m_sampleStep, m_topRate,
              QColor(111, 169, 227, 160));
    drawCurve(painter, m_uploadRates, m_panelWidth, m_panelHeight, m_sampleStep, m_topRate,
              QColor(0, 170, 0, 160));
    painter.end();

    m_picture = picture;
    update();
}

void EkSpeedGui::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QStylePainter painter(this);
    painter.drawPixmap(0, 0, m_picture);
}

void EkSpeedGui::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_panelWidth = width();
    rebuildPicture();
}

void EkSpeedGui::mouseMoveEvent(QMouseEvent *event)
{
    // The engine empties the text for a moment on every refresh: show the last one meanwhile.
    QString tip = m_toolTipSource ? m_toolTipSource() : QString();
    if (tip.isEmpty())
        tip = m_lastToolTip;
    else
        m_lastToolTip = tip;
    QToolTip::showText(event->globalPosition().toPoint(), tip, this);
}
