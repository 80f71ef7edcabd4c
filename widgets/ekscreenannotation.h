#pragma once

#include <QPoint>
#include <QSplashScreen>

// A borderless, always-on-top picture the user drags about with the mouse and closes with a
// double click. The recorder floats call-outs over the desktop with it so that they appear in a
// recording; the image downloader previews a picture with it. Nobody keeps a pointer to a shown
// one: a closed annotation deletes itself.
class EkScreenAnnotation : public QSplashScreen
{
    Q_OBJECT

public:
    // parent: owner only (deleted with it); the annotation stays a window of its own.
    explicit EkScreenAnnotation(QWidget *parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    QPoint m_pressOffset;
};
