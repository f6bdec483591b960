// Where a palette may go on its screen, and what each place costs it and the windows around it: what the palettes in
// front of it hide of it, what it hides of those behind it, and what it covers of the menu bars and the docks.
#pragma once

#include "Platform/Graphics/Geometry.h"

#include <optional>
#include <utility>
#include <vector>

namespace Tavon::Ardenix::Framework::Cocoa::Placement {

using Platform::Rect;

/// The area of the rectangle, none for an empty one.
double areaOf(const Rect& rect);

/// Whether `inner` lies within `outer` to within a point of its edges, where nothing of it can be seen or taken hold
/// of: a palette a point wider than the one over it is as hidden as one of the same width.
bool holdsToTheEye(const Rect& outer, const Rect& inner);

/// Whether either of the two lies so within the other.
bool oneHoldsTheOther(const Rect& a, const Rect& b);

/// The strip along the top of a palette's frame by which it is taken hold of.
Rect titleBarOf(const Rect& frame);

/// The strip and the row of tabs under it, by which each panel of the palette's first group is reached.
Rect headerOf(const Rect& frame);

/// What a palette must keep clear of: the palettes in front of it and behind it, and the menu bars and docks below it.
struct Obstacles {
    std::vector<Rect> inFront;
    std::vector<Rect> behind;
    std::vector<Rect> bars;
    std::vector<Rect> screens;
    /// Those of the palettes in front and behind that hold bars alone: each point of one is a tool that is taken hold
    /// of, as a strip is.
    std::vector<Rect> toolBars = {};
    /// Whether the palette placed is such a one.
    bool placesAToolBar = false;
};

/// Whether the palette in front hides more than a little of the one behind it: more than a quarter of it, or so much
/// of its strip that no grip is left, or any tool of a bar.
bool hidesMoreThanALittle(const Rect& front, const Rect& back, bool backIsAToolBar);

/// Whether those in front, each over a little of the one behind them, together hide more than a little of it: more
/// than a quarter.
bool hiddenMoreThanALittle(const Rect& back, const std::vector<Rect>& inFront);

/// The area that the rectangles cover together, each point counted once.
double areaCoveredTogether(const std::vector<Rect>& rects);

/// What the palettes in front of a palette at `frame` and the edges of the screens hide of it, and what it hides of
/// the palettes behind it, the bars and the docks.
double costOf(const Rect& frame, const Obstacles& obstacles);

/// What the palette in front hides of the one behind it: none where the two, and the strip of the one behind, lie
/// apart. Each tool of a bar is taken hold of, as a strip is.
double hidingCostOf(const Rect& front, const Rect& back, bool backIsAToolBar);

/// Whether the palette is one of those that hold bars alone.
bool isAToolBar(const Rect& frame, const Obstacles& obstacles);

/// `cost`, what the palettes around hide of a palette at `frame`, with what it hides of the bars and the docks and
/// what the edges of the screens hide of it.
double withBarsAndScreens(double cost, const Rect& frame, const Obstacles& obstacles);

/// The menu bars and the title bars of the shown windows that are not palettes, such as those along the top of a main
/// window, and the shown docks.
struct Bars {
    std::vector<Rect> menuBars;
    std::vector<Rect> docks;

    std::vector<Rect> all() const
    {
        std::vector<Rect> both = menuBars;
        both.insert(both.end(), docks.begin(), docks.end());
        return both;
    }
};

/// The menu bars, title bars and docks that are shown now.
Bars barsAndDocks();

/// The docks that are hidden with everything else, which come back where they were with it, and the menu bars and
/// title bars of the windows that make room for them again, where those come to lie then. A palette that shows while
/// they are away and that the program places leaves those places free.
std::vector<Rect> docksHiddenAllAtOnce();

/// The nearest of the places in the area to `from` where the palettes around hide the least of it, and what they
/// hide there.
std::pair<Rect, double> bestPlaceIn(const Rect& area, const Rect& frame, const Rect& from, const Obstacles& obstacles);

/// The nearest of the places in the area to `from` where the palette, in front of the others, hides no tool of a bar,
/// no more than a little of any palette, none of another's strip and tabs, and no menu bar or dock. None where every
/// place hides more. On whole pixels.
std::optional<Rect> nearestPlaceOverALittle(
    const Rect& area, const Rect& frame, const Rect& from, const Obstacles& obstacles);

/// Where the palette may go: on its screen, between the docks where it fits there.
Rect areaFor(const Rect& frame, const Bars& bars);

/// Whether some of the frame lies past the outer edges of the screens, beyond what a palette too tall for the room
/// below the menu bars hangs off the bottom.
bool runsPastTheScreens(const Rect& frame, const Bars& bars);

/// Whether the frame runs past the right edge of the screens over a dock, as a palette does that lay clear of the
/// dock on a wider screen, where that stood further right: none that the painter leaves on these screens lies so,
/// since a palette let go over a dock docks there or is moved beside it.
bool liesAsOnALargerScreen(const Rect& frame, const Bars& bars);

/// The frame moved to the nearest whole pixels, where the program puts palettes: one between two is drawn blurred, and
/// the layout keeps whole pixels, so that a quit and a start would move it.
Rect onWholePixels(const Rect& frame);

/// A palette's frame made larger by its edges or its corner from `original`, stopped at the edge of each menu bar or
/// dock that it did not lie over: over one, it would hide its tabs and buttons. Nor does it go past the edges of the
/// screen that held it. The edges that did not move stay.
Rect resizedUpToTheBars(const Rect& frame, const Rect& original, const Bars& bars);

/// Between the docks where it fits there, else over as little of them as it can; on whole pixels.
Rect placed(const Rect& frame, const Obstacles& obstacles, const Bars& bars);

} // namespace Tavon::Ardenix::Framework::Cocoa::Placement
