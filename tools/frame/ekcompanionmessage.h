#pragma once

#include <QString>

class QWidget;

// The companions' way to put a message to the user: the message window with OK always shown and
// Cancel added in mode 2. A visible parent steps aside while the message waits. Returns 0 for OK,
// 1 for Cancel or close.
int showCompanionMessage(QWidget *parent, const QString &text, int mode);
