/*
 * Gives the interface's virtual destructor a single out-of-line definition.
 */
#include "ekpolicingbtside.h"

EkPolicingBtSide::~EkPolicingBtSide() = default;
