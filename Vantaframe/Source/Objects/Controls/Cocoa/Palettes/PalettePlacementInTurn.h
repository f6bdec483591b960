// How the palettes of a layout that starts afresh are placed together, and when a palette can be taken hold of.
#pragma once

#include "Platform/Graphics/Geometry.h"

#include <vector>

namespace Tavon::Ardenix::Platform {
class Window;
}

namespace Tavon::Ardenix::Framework::Cocoa {

/// Whether the windows in front, and the edges of the screens, leave less of the title bar than a grip to take hold
/// of: as wide as a thumb, or the whole bar of a narrow palette.
bool titleBarIsHidden(const Platform::Rect& frame, const std::vector<Platform::Rect>& inFront);

/// Each in turn from the front, clear of those placed before it, and then each where it and the others hide the least
/// of one another. The palettes of a layout that does not fit on the screen as it stands are stacked anew, with the
/// smaller ones in front.
void placeInTurnFromTheFront(std::vector<Platform::Window*> windows);

} // namespace Tavon::Ardenix::Framework::Cocoa
