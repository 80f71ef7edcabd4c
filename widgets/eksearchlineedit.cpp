/*
 * Keeps a picture button at the left of the line edit, sized from the box height, and passes on
 * the inner edit's text changes as its own signal.
 */
#include "widgets/eksearchlineedit.h"

#include "widgets/searchbutton.h"

#include <QLineEdit>
#include <QMenu>

EkSearchLineEdit::EkSearchLineEdit(QWidget *parent)
    : EkExLineEdit(parent), m_searchButton(new SearchButton(this))
{
    connect(lineEdit(), &QLineEdit::textChanged, this, &EkSearchLineEdit::textChanged);
    setLeftWidget(m_searchButton);
    QSizePolicy policy = sizePolicy();
    policy.setHorizontalPolicy(QSizePolicy::Preferred);
    setSizePolicy(policy);
}

QMenu *EkSearchLineEdit::menu()
{
    if (!m_searchButton->menu()) {
        m_searchButton->setMenu(new QMenu(m_searchButton));
        // On a shown box the line edit must follow the wider button at once, not at the next resize.
        if (isVisible()) {
            updateGeometries();
            EkExLineEdit::updateGeometries();
        }
    }
    return m_searchButton->menu();
}

void EkSearchLineEdit::updateGeometries()
{
    const int h = height();
    // Integer division comes first: at height 24 the button is 24 / 5 * 4 = 16 wide without a menu
    // and 25 with one.
    const int w = m_searchButton->menu() ? h + 1 : h / 5 * 4;
    m_searchButton->resize(w, h);
}

void EkSearchLineEdit::resizeEvent(QResizeEvent *event)
{
    updateGeometries();
    EkExLineEdit::resizeEvent(event);
}
