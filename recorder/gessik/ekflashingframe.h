#pragma once

#include <QObject>
#include <QRect>
#include <QSplashScreen>
#include <QTimer>

#include <array>

namespace Gessik {

// Eight small bars that blink just outside the corners of the region being recorded, so that the
// user sees what is recorded without the marks ending up in the video.
class EkFlashingFrame : public QObject
{
    Q_OBJECT

public:
    static constexpr int kBarCount = 8;

    explicit EkFlashingFrame(QObject *parent = nullptr);

    // Places the bars around the rectangle given by inclusive pixel coordinates; does not show them.
    void setFrameRect(const QRect &rect);
    void setFrameRect(int left, int top, int right, int bottom);
    void startFlashing(int intervalMs);
    void stopFlashing();

    bool isFlashing() const { return m_flashing; }
    double opacity() const { return m_opacity; }
    QSplashScreen *bar(int index) { return &m_bars[index]; }

public slots:
    void flashingCallback();

protected:
    // A click on a splash screen hides it; the bars must stay.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::array<QSplashScreen, kBarCount> m_bars;
    QTimer m_timer;
    bool m_flashing = false;
    double m_opacity = 0.0;
    double m_step = 0.5;
    int m_direction = 1;
};

} // namespace Gessik
