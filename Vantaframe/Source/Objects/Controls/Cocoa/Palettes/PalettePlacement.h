// What the placement of floating palettes keeps them clear of, for a palette that must know whether to be placed anew.
#pragma once

namespace Tavon::Ardenix::Platform {
class Window;
}

namespace Tavon::Ardenix::Framework::Cocoa {

/// Whether the window lies over a shown dock, whose tabs it then hides, or over the menu bar of a window that is no
/// palette, such as the main window's.
bool liesOverABarOrADock(const Platform::Window& palette);

} // namespace Tavon::Ardenix::Framework::Cocoa
