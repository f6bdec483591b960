// What the workspace's checks share: the palettes, docks and bars that show, what each is called, and how their
// frames are told and compared.
#pragma once

#include "Platform/Graphics/Geometry.h"
#include "Platform/Views/View.h"
#include "Platform/Views/Window.h"
#include "Vantaframe/Source/Layout/PaletteLayout.h"
#include "Vantaframe/Source/Layout/PanelLayout.h"
#include "Vantaframe/Source/Objects/Controls/Palettes/Base_Palette.h"

#include <string>
#include <vector>

namespace Tavon::Ardenix::Testing::WorkspaceInvariants::Shared {

/// Edges may differ by the rounding of a point.
constexpr double kSlack = 1;

/// A palette, dock or bar that the layout shows, with the window it is in and what to call it.
struct Shown {
    std::string name;
    Framework::Palette* palette;
    Platform::Window* window;
    bool isDock;
};

/// How a rectangle is told: "x, y, width x height".
std::string describe(const Platform::Rect& rect);
/// The view of the object, if it has one.
const Platform::View* viewOf(Framework::IFrameworkObject* object);
/// The view's bounds, on the screen.
Platform::Rect onScreen(const Platform::View& view);
/// Whether `outer` holds `inner`, to within the slack.
bool holds(const Platform::Rect& outer, const Platform::Rect& inner);
bool isDock(const Framework::PaletteLayout& node);
/// A panel's tag, or a custom palette's number, which the palettes of one layout never share.
std::string nameOf(const Framework::PanelLayout& panel);
/// "the palette of" or "the dock of" the first of its panels or bars that has a name.
std::string nameOf(const Framework::PaletteLayout& node);
/// Every palette, dock and bar that shows, and every loaded file's palette that shows.
std::vector<Shown> shownPalettes();
/// The share of a floating palette that the floating palettes in front of it hide together.
double shareHidden(const Shown& palette, const std::vector<Shown>& shown);

} // namespace Tavon::Ardenix::Testing::WorkspaceInvariants::Shared
