#include "mainwindow/mainwindow.h"

#include <QNetworkReply>

// Slots of the window shell: tray, languages, options, navigation, quit and utility actions.

