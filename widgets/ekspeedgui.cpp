/*
 * Draws the rate curves into an off-screen pixmap, which painting then just copies. Each new rate
 * or resize goes through rebuildPicture, which stores the current width, fills the background,
 * adds the middle line and lets the history draw its curves on top. That width is handed to the
 * history with the next sample. The tool tip is put together on mouse moves.
 */
#include "widgets/ekspeedgui.h"

#include <algorithm>
#include <utility>

#include <QMouseEvent>
#include <QPainter>
#include <QStylePainter>
#include <QToolTip>

EkSpeedGui::EkSpeedGui(QWidget *parent)
    : QWidget(parent)
    , m_panelWidth(width())
{
    setFixedHeight(m_panelHeight);
    setBackgroundRole(QPalette::Shadow);
    setAutoFillBackground(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Reports moves with no button held, which the tool tip depends on.
    setAttribute(Qt::WA_MouseTracking);
}

EkSpeedGui::~EkSpeedGui() = default;

void EkSpeedGui::init(ToolTipSource toolTipSource, qint64 topRate, int height, int sampleStep)
{
    m_toolTipSource = std::move(toolTipSource);
    m_history.setTopRate(topRate);
    m_panelHeight = height;
    m_history.setSampleStep(sampleStep);
    setFixedHeight(height);
}

void EkSpeedGui::setToolTipSource(ToolTipSource toolTipSource)
{
    m_toolTipSource = std::move(toolTipSource);
}

void EkSpeedGui::setMaxRate(qint64 topRate)
{
    m_history.setTopRate(topRate);
}

void EkSpeedGui::addDownloadRate(qint64 rate)
{
    m_history.addDownloadRate(rate, m_panelWidth);
    rebuildPicture();
}

void EkSpeedGui::addUploadRate(qint64 rate)
{
    m_history.addUploadRate(rate, m_panelWidth);
    rebuildPicture();
}

void EkSpeedGui::rebuildPicture()
{
    m_panelWidth = width();
    // A widget without area would give a null pixmap, on which no painter can be opened, so the
    // old picture is dropped instead.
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

    m_history.draw(painter, m_panelWidth, m_panelHeight);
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
    // The source is asked anew on each move, so the tip shows the current summary; without a
    // source the history gets an empty string.
    const QString tip = m_history.toolTip(m_toolTipSource ? m_toolTipSource() : QString());
    QToolTip::showText(event->globalPosition().toPoint(), tip, this);
}
