#pragma once

#include <QPlainTextEdit>

// Read-only text without frame or background that reports presses instead of handling them,
// so that its owner decides what a click on the text means.
class EkTextDisplayPanel : public QPlainTextEdit
{
    Q_OBJECT

public:
    EkTextDisplayPanel(QWidget *parent, Qt::CursorShape cursor);
    ~EkTextDisplayPanel() override;

signals:
    void mousePressed();

protected:
    void mousePressEvent(QMouseEvent *event) override;
};
