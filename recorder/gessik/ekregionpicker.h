#pragma once

namespace Gessik {

// What the new-recording dialog asks of the recorder window when the user wants to pick a region
// of the desktop: the window turns itself and the dialog nearly transparent and opens the capture
// window; when the pick ends it writes the result into the dialog. An interface, so that the
// dialog can be tried without the window.
class EkRegionPicker
{
public:
    virtual ~EkRegionPicker() = default;
    virtual void beginRegionSelection() = 0;
};

} // namespace Gessik
