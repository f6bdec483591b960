// What a palette that grows, or a dock that comes or widens, does to the floating palettes beside it: those that it
// comes to lie over move out of its way, and it stays in front of them.
#pragma once

#include "Platform/Graphics/Geometry.h"

namespace Tavon::Ardenix::Platform {
class Window;
}

namespace Tavon::Ardenix::Framework::Cocoa {

/// Each shown floating palette that the window lies over now, and did not at `before` (empty when it was not shown),
/// or over more of it than then, unless a palette covers only a little of it and leaves it its strip, moves to the
/// nearest place where it lies clear of the window, of the docks and of the menu bars, and where the palettes around it
/// hide the least of it. Nothing moves while a layout is built or placed.
void pushAsideThoseCoveredBy(const Platform::Window& window, const Platform::Rect& before);

/// Each shown floating palette behind the window that the user has just made so large that it holds that palette
/// whole, where it did not at `before`, moves as those covered by a palette that grows do; so does one that it now
/// hides more than a little of, or whose tabs it now comes over, where that one is seen there. One that it covers a
/// little of still shows, and is left where the painter put it.
void pushAsideThoseHeldWholeBy(const Platform::Window& window, const Platform::Rect& before);

/// A floating palette that grows past the edges of the screen that held it whole at `before`, shown or not yet, moves
/// back onto it, and one that grows over a dock that it lay clear of then moves back beside it, on the axes along which
/// it fits between the docks: past the screen its panels cannot be reached, and over a dock it would hide the dock's
/// panels and bars.
void keepClearOfTheDocks(Platform::Window& window, const Platform::Rect& before);

} // namespace Tavon::Ardenix::Framework::Cocoa
