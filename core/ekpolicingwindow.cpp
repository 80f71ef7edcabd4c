/*
 * Defines the defaulted destructor of EkPolicingWindow out of line.
 */
#include "ekpolicingwindow.h"

EkPolicingWindow::~EkPolicingWindow() = default;
