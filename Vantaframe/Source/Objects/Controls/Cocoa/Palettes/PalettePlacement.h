// What the placement of floating palettes keeps them clear of, for a palette that must know whether to be placed anew.
#pragma once

#include "Platform/Graphics/Geometry.h"

#include <set>
#include <vector>

namespace Tavon::Ardenix::Platform {
class Window;
}

namespace Tavon::Ardenix::Framework::Cocoa {

class Palette;

/// Whether the window lies over a shown dock, whose tabs it then hides, or over the menu bar of a window that is no
/// palette, such as the main window's, or over where those hidden all at once come back.
bool liesOverABarOrADock(const Platform::Window& palette);

/// Whether the palette holds another whole, or lies whole within one, shown or hidden.
bool liesWhollyOverOrUnderAnother(const Platform::Window& palette);

/// Whether the palette holds bars and no tab groups, as a tool bar does.
bool holdsBarsAlone(const Platform::Window& palette);

/// The adapter of the palette's window, if it is one of the palettes'.
Palette* adapterOf(const Platform::Window& palette);

/// Every palette that has a window, floating or docked, shown or not.
std::vector<Palette*> allPalettes();

/// The floating palettes that show enough of their title bars to be taken hold of.
std::set<const Platform::Window*> palettesInReach();

/// After the program made a palette larger, as a drop or another tab does, or brought it to the front: each palette
/// behind it that was in reach and is no longer is moved to where it can be seen and taken hold of again.
void placeThoseLeftOutOfReachBy(const Platform::Window& changed, const std::set<const Platform::Window*>& before);

/// Whether the layout started while no screen showed anything, and its palettes wait to be placed on the first that
/// comes as the start would have placed them there.
bool isPlacementOfTheStartLeftForAScreen();
/// Places them so, where they wait.
void placeAsAtTheStartOnceAScreenComes();

} // namespace Tavon::Ardenix::Framework::Cocoa
