#pragma once

#include "Vantaframe/Public/Host/Forward.h"

#include <cstdint>

namespace Tavon::Ardenix {

/// A rectangle on the screen by its edges, in pixels from the top left corner of the primary screen.
struct HostRect {
    std::int16_t top = 0;
    std::int16_t left = 0;
    std::int16_t bottom = 0;
    std::int16_t right = 0;
};

/// The host's say in where windows go. Rectangles are in screen coordinates, with the origin at the top left.
class IScreenGeometry {
public:
    virtual ~IScreenGeometry() = default;

    /// Where a flyout that belongs to the control at `anchor` goes, given where the framework would put it.
    virtual Utility::Rect placeRect(const Utility::Rect& anchor, const Utility::Rect& proposed) = 0;
    /// The area in which a layout places its palettes, given the main window's rectangle.
    virtual Utility::Rect transformRect(const Utility::Rect& mainWindow) = 0;
    /// A nominal length, such as the reach of a dock, in pixels.
    virtual double scaleLength(double length) = 0;
};

/// The metrics of the screen and of the host's main window.
class IScreenServices {
public:
    virtual ~IScreenServices() = default;

    /// Pixels in an inch, for the units "mm", "cm" and "in". The framework asks about screen 0.
    virtual float screenResolution(int index) = 0;
    /// Pixels in the unit "u".
    virtual float unitScale() = 0;

    /// The framework asks about window 0.
    virtual HostRect mainWindowBounds(int index) = 0;
    /// Lets the host cut its main window's rectangle down to the part that palettes may use.
    virtual void adjustMainWindowRect(Utility::Rect& rect) = 0;
    /// The screen that the user works on. The framework passes 0.
    virtual HostRect activeScreenBounds(int index) = 0;

    /// The host keeps the object. Never null.
    virtual IScreenGeometry* geometry() = 0;

    /// A dock, a docked palette or a panel came, went or changed size. The framework passes true, asking the host to
    /// fit its documents into the room that is left.
    virtual void layoutChanged(bool refit) = 0;
};

} // namespace Tavon::Ardenix
