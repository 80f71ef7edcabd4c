/*
 * Keeps the screen size and the picked region in two file-local variables, handed out and stored
 * by copy without a lock, so callers stay on one thread.
 */
#include "recorder/gessik/ekrecorderglobals.h"

namespace Gessik {

namespace {
QSize g_screenSize;
EkRecorderGlobals::Region g_selectedRegion;
} // namespace

QSize EkRecorderGlobals::screenSize()
{
    return g_screenSize;
}

void EkRecorderGlobals::setScreenSize(const QSize &size)
{
    g_screenSize = size;
}

EkRecorderGlobals::Region EkRecorderGlobals::selectedRegion()
{
    return g_selectedRegion;
}

void EkRecorderGlobals::setSelectedRegion(const Region &region)
{
    g_selectedRegion = region;
}

} // namespace Gessik
