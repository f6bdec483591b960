// What a palette's frame view asks of the window's controller, and what it tells it. Sizes are those of the window,
// and points are on the screen.
#pragma once

#include "Platform/Graphics/Geometry.h"

namespace Tavon::Ardenix::Platform {
class Window;
}

namespace Tavon::Ardenix {

class TAPaletteDelegate {
public:
    virtual ~TAPaletteDelegate() = default;

    /// Escape was pressed in a palette that hides automatically.
    virtual void paletteShouldAutoHide() = 0;

    virtual bool paletteSizeIsValid(Platform::Size size) const = 0;
    virtual double paletteMinWidth() const = 0;
    virtual double paletteMinHeight() const = 0;
    virtual double paletteMaxWidth() const = 0;
    virtual double paletteMaxHeight() const = 0;

    /// True while the frame view puts the window at a place that it has already snapped.
    virtual bool isSnapping() const = 0;
    virtual void setSnapping(bool snapping) = 0;
    virtual bool supportsSnapping() const = 0;
    /// Where the window's top left corner goes instead of `topLeft`.
    virtual Platform::Point magneticWindowSnap(const Platform::Window& window, Platform::Point topLeft) const = 0;
    /// May correct the point.
    virtual bool palettePositionIsValid(Platform::Point& topLeft, Platform::Size size, double titleHeight) const = 0;

    virtual bool paletteShouldForwardKeyEvents() const = 0;

    virtual void paletteWindowDragBegin() = 0;
    virtual void paletteWindowDragUpdate() = 0;
    /// May dock the palette, and so delete it. False when docking is off or refused there.
    virtual bool paletteWindowDragComplete(Platform::Point mouseLocation) = 0;
    /// The move was given up, and the window is back where it began.
    virtual void paletteWindowDragCancelled() = 0;
};

} // namespace Tavon::Ardenix
