#pragma once

#include "recorder/gessik/ekrecorderglobals.h"

#include <QPixmap>
#include <QPoint>
#include <QWidget>

namespace Gessik {

// The window in which the user picks a region of the desktop: frameless, over the whole primary
// screen, showing a grab of the screen taken when it opens, so that the rectangle and its size can
// be drawn without touching the real screen. A left-button drag picks the region; releasing the
// button or pressing Esc ends the pick and hides the window.
class EkCaptureRegionWindow : public QWidget
{
    Q_OBJECT

public:
    explicit EkCaptureRegionWindow(QWidget *parent = nullptr);

    // Grabs the screen and shows the window over it; false when there is no screen to pick on.
    bool open();

    bool isSelecting() const { return m_selecting; }
    bool isSelectionMade() const { return m_selectionMade; }
    void clearSelectionMade() { m_selectionMade = false; }
    EkRecorderGlobals::Region region() const { return m_region; }

    // "300x200"; "0x0" for an empty or reversed rectangle.
    static QString sizeText(const EkRecorderGlobals::Region &region);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void finish();

    QPixmap m_background;
    bool m_selecting = false;
    bool m_selectionMade = false;
    QPoint m_anchor;
    EkRecorderGlobals::Region m_region;
};

} // namespace Gessik
