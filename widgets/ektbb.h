#pragma once

#include <QFrame>
#include <QPixmap>

class EkTBg;
class EkTBit;
class EkTBmst;
class EkTBt;
class QVBoxLayout;

// One fold-out box of the side tool box: a title bar over a framed body. A click on the title
// folds the body away, or brings it back, with a short shrinking or growing picture of the body.
class EkTBb : public QFrame
{
    Q_OBJECT
public:
    EkTBb(const QString &title, bool collapsible, QWidget *parent = nullptr);

    // For the owner to fill and to set spacing and margins.
    QVBoxLayout *bodyLayout() const;
    void addItem(EkTBit *item, bool ownRow);

    EkTBt *titleBar() const { return m_title; }
    EkTBg *body() const { return m_body; }
    QWidget *animationArea() const { return m_animationArea; }
    bool isAnimating() const { return m_stepsLeft != 0; }

public slots:
    void handleDisplayView();
    void foldView();
    void unfoldView();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    EkTBt *m_title;
    double m_stepsLeft;
    double m_stepHeight;
    double m_fullHeight;
    double m_currentHeight;
    int m_direction;
    QPixmap m_bodyPicture;
    EkTBg *m_body;
    QWidget *m_animationArea;
    EkTBmst *m_style;
};
