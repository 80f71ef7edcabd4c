#pragma once

#include <QSize>

namespace Gessik {

// Values the recorder's windows share for the life of the process: the primary screen's size as
// the recorder window read it at start, and the region last picked on the screen (right and bottom
// exclusive, all zero before the first pick). The new-recording dialog reads both when it fills the
// capture-settings record.
namespace EkRecorderGlobals {

struct Region
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

QSize screenSize();
void setScreenSize(const QSize &size);

Region selectedRegion();
void setSelectedRegion(const Region &region);

} // namespace EkRecorderGlobals

} // namespace Gessik
