// What the tests of the palettes that the program moves aside look at: where the floating palettes are, and which of
// them hides more than a little of another.
#pragma once

#include "Platform/Graphics/Geometry.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace Tavon::Ardenix::Testing::PushedPalettes {

/// The frames of the floating palettes that show, by the names that WorkspaceInvariants gives them.
std::map<std::string, Platform::Rect> floating();

/// The names of those whose frames differ between the two.
std::set<std::string> movedBetween(
    const std::map<std::string, Platform::Rect>& before, const std::map<std::string, Platform::Rect>& after);

/// One sentence for each palette that one in front of it covers more than a quarter of, or that covers any tool of
/// a bar, where one of the two is named in `moved`, and for each one named there that several in front of it cover more
/// than a quarter of together.
std::vector<std::string> coveredMoreThanALittle(const std::set<std::string>& moved);

/// One sentence for each palette that a dock that came at `dock`'s side moved other than straight away from it, by
/// no more than the dock is wide, and for each that lay clear of the dock and of all that moved and moved all the same.
std::vector<std::string> movedOnlyOutOfTheWayOf(const Platform::Rect& dock,
    const std::map<std::string, Platform::Rect>& before, const std::map<std::string, Platform::Rect>& after);

/// One sentence for each palette named in `moved` that runs past the edges of the screen that holds the most of it,
/// where it would fit on that screen.
std::vector<std::string> runPastTheirScreens(const std::set<std::string>& moved);

/// One sentence for each tab of a floating palette's tab groups that a palette in front of it covers in part: a panel
/// is reached by its tab.
std::vector<std::string> tabsOfTheFloatingPalettesShow();

/// How a rectangle is told: "x, y, width x height".
std::string describe(const Platform::Rect& rect);

} // namespace Tavon::Ardenix::Testing::PushedPalettes
