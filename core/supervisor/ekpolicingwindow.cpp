#include "core/supervisor/ekpolicingwindow.h"

EkPolicingWindow::~EkPolicingWindow() = default;
