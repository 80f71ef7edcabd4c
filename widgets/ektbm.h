#pragma once

#include <QWidget>

class EkTBmst;
class QVBoxLayout;

// The side tool box: a column of fold-out boxes on a gradient.
class EkTBm : public QWidget
{
public:
    explicit EkTBm(QWidget *parent = nullptr);

    void addWidget(QWidget *widget);
    void addStretch(int stretch = 0);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    EkTBmst *m_style;
    QVBoxLayout *m_layout;
};
