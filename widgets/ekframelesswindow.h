#pragma once

#include <QCursor>
#include <QPoint>
#include <QSplashScreen>

class QLabel;

// The family's frameless windows (message windows, the completion pop-up, the floating speed
// window, the recorder): splash-screen windows shaped by their picture and dragged by the point the
// mouse grabbed. A press starts a drag and never hides the window, unlike the splash screen below.
class EkFramelessWindow : public QSplashScreen
{
    Q_OBJECT

public:
    explicit EkFramelessWindow(Qt::WindowFlags flags = {});

    bool isDragging() const { return dragging; }

protected:
    // Shows the picture with its transparent parts cut from the window's shape.
    void setShapePicture(QPixmap picture);
    // Only these buttons start a drag (all by default); the window shows the open hand and, while
    // dragged, the closed one.
    void setDragButtons(Qt::MouseButtons buttons, bool handCursors);
    // The picture that closes the window: it lights up under the mouse, and a press on it calls
    // closePictureClicked().
    void setClosePicture(QLabel *label);
    virtual void closePictureClicked() {}

    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    QPoint pressPosition; // where the mouse grabbed the window, in window coordinates
    bool dragging = false;
    Qt::MouseButtons dragButtons = Qt::AllButtons;
    bool handCursors = false;
    QLabel *closePicture = nullptr;
};
