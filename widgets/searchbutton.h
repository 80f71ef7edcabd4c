#pragma once

#include <QLabel>

class QMenu;

// The search picture at the left of the search box; pops up the box's menu under the box.
class SearchButton : public QLabel
{
    Q_OBJECT
public:
    explicit SearchButton(QWidget *parent = nullptr);

    QMenu *menu() const { return m_menu; }
    void setMenu(QMenu *menu) { m_menu = menu; }

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    QMenu *m_menu;
};
