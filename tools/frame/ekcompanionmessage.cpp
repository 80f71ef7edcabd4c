/*
 * Fixes the Companion button rule and passes showInfoDialog's result through unchanged.
 */
#include "tools/frame/ekcompanionmessage.h"

#include "widgets/ekinfodialog.h"

int showCompanionMessage(QWidget *parent, const QString &text, int mode)
{
    return showInfoDialog(parent, text, mode, EkInfoDialog::ButtonRule::Companion);
}
