#pragma once

#include <QString>

class QWidget;

// The companions' way to put a message to the user: showInfoDialog with OK always shown and
// Cancel added in mode 2, over the parent, which stays as it is. Returns 0 for OK, 1 for Cancel or
// close.
int showCompanionMessage(QWidget *parent, const QString &text, int mode);
