#pragma once

#include "widgets/ekexlineedit.h"

class QMenu;
class SearchButton;

// The search box: the search picture at the left opens a menu that the owner fills.
class EkSearchLineEdit : public EkExLineEdit
{
    Q_OBJECT
public:
    explicit EkSearchLineEdit(QWidget *parent = nullptr);

    // Created on first use, as a child of the search button.
    QMenu *menu();
    SearchButton *searchButton() const { return m_searchButton; }

signals:
    // Also fires when the hint is put in or taken out.
    void textChanged(const QString &text);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void updateGeometries();

private:
    SearchButton *m_searchButton;
};
