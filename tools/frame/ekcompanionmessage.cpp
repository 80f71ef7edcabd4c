#include "tools/frame/ekcompanionmessage.h"

#include "widgets/ekinfodialog.h"

#include <QPointer>
#include <QWidget>

int showCompanionMessage(QWidget *parent, const QString &text, int mode)
{
    QPointer<QWidget> hidden;
    if (parent && parent->isVisible()) {
        hidden = parent;
        parent->hide();
    }
    const int result = showInfoDialog(hidden ? nullptr : parent, text, mode, EkInfoDialog::ButtonRule::Companion);
    if (hidden)
        hidden->show();
    return result;
}
