// Where a palette may go on its screen, and what each place costs it and the windows around it.
#include "Vantaframe/Source/Objects/Controls/Cocoa/Palettes/PlacementCosts.h"
#include "Platform/Views/Application.h"
#include "Platform/Views/Menus/MenuBar.h"
#include "Platform/Views/Screen.h"
#include "Vantaframe/Source/ItemFactory.h"
#include "Vantaframe/Source/Layout/LayoutManager.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Palettes/TAPalette.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>

namespace Tavon::Ardenix::Framework::Cocoa::Placement {

namespace {

/// What a palette's title bar is, for the palette above it.
constexpr double kTitleBarHeight = 14;
/// The row of tabs under it, by which each panel of its first group is reached, which is as dear.
constexpr double kTabRowHeight = 24;
/// A palette that would lie wholly under another costs more than any other place; one that covers the title bar of
/// another costs more than any overlap of the rest.
constexpr double kHidesWhole = 1e15;
constexpr double kCoversTitleBar = 1e6;
/// Nor should it cover the menu bar of a window, or a dock, where the screen has room elsewhere: a title bar that
/// another covers in part can still be taken hold of, a menu that a palette covers cannot be opened.
constexpr double kCoversBar = 1000 * kCoversTitleBar;
/// One that a palette behind it would hide whole, were that brought to the front by a click, costs as much as a little
/// of a menu bar: on a small screen a large palette cannot help holding smaller ones.
constexpr double kHiddenWhenRaised = 100 * kCoversBar;

/// What lies off the screens hides a palette more than another palette in front of it does, which a click takes away.
constexpr double kOffTheScreens = 4;
/// However tall, a palette hangs no more than this share of itself off the bottom of the screen.
constexpr double kMostHangingOff = 0.5;

/// A palette that another covers to within a point of its edges shows nothing that can be seen or taken hold of.
constexpr double kUnseen = 1;

/// As wide as a thumb: a strip that keeps this much free can still be taken hold of.
constexpr double kGrip = 40;
/// More than this share of a palette hidden is more than a little.
constexpr double kALittle = 0.25;
/// The widest part of the strip that the palette in front leaves free.
double gripLeftBy(const Rect& front, const Rect& strip)
{
    const Rect over = strip.intersected(front);
    if (over.isEmpty())
        return strip.width();
    return std::max(over.minX() - strip.minX(), strip.maxX() - over.maxX());
}

/// The screen's visible frame, less what the docks take of it on the first screen.
Rect roomOn(const Platform::Screen& screen, bool isFirst)
{
    Rect room = screen.visibleFrame;
    if (!isFirst)
        return room;
    int top = 0, left = 0, bottom = 0, right = 0;
    ItemFactory::instance()->calculateDockingBounds(top, left, bottom, right);
    room = {room.minX() + left, room.minY() + bottom, room.width() - left - right, room.height() - top - bottom};
    return room;
}

/// The screen that holds the most of the frame, or else the one nearest to it.
std::size_t screenFor(const Rect& frame, const std::vector<Platform::Screen>& screens)
{
    std::size_t nearest = 0;
    double nearestDistance = std::numeric_limits<double>::max();
    for (std::size_t index = 0; index < screens.size(); ++index) {
        const Rect& visible = screens[index].visibleFrame;
        const double dx = std::max({visible.minX() - frame.maxX(), frame.minX() - visible.maxX(), 0.0});
        const double dy = std::max({visible.minY() - frame.maxY(), frame.minY() - visible.maxY(), 0.0});
        const double overlap = areaOf(frame.intersected(visible));
        const double distance = overlap > 0 ? -overlap : std::hypot(dx, dy);
        if (distance < nearestDistance) {
            nearest = index;
            nearestDistance = distance;
        }
    }
    return nearest;
}

/// The room between the docks, grown over those at both sides as far as the frame needs and the screen has, so that it
/// may lie over a part of each rather than the whole of one. One too tall for the room below the menu bars that cross
/// it hangs off the bottom instead, over a dock there first, by no more than it needs; one taller than the screen has
/// its top edge at the screen's.
Rect areaFor(const Rect& frame, const Rect& room, const Rect& visible, const std::vector<Rect>& menuBars)
{
    double minX = room.minX();
    double maxX = room.maxX();
    if (const double missing = frame.width() - (maxX - minX); missing > 0) {
        maxX = std::min(visible.maxX(), maxX + missing);
        minX = std::max(visible.minX(), minX - missing);
    }
    if (frame.height() >= visible.height())
        return {minX, visible.maxY() - frame.height(), std::max(0.0, maxX - minX), frame.height()};
    double clearTop = room.maxY();
    for (const Rect& bar : menuBars) {
        if (bar.intersects(room))
            clearTop = std::min(clearTop, bar.minY());
    }
    double bottom = room.minY();
    if (const double missing = frame.height() - (clearTop - bottom); missing > 0)
        bottom = std::max(bottom - missing, visible.minY() - frame.height() * kMostHangingOff);
    return {minX, bottom, std::max(0.0, maxX - minX), std::max(0.0, room.maxY() - bottom)};
}

} // namespace

bool holdsToTheEye(const Rect& outer, const Rect& inner)
{
    return outer.inset(-kUnseen, -kUnseen).contains(inner);
}

bool hidesMoreThanALittle(const Rect& front, const Rect& back, bool backIsAToolBar)
{
    const Rect over = back.intersected(front);
    if (over.isEmpty())
        return false;
    // Less than a point along an edge is nothing that the eye misses.
    if (backIsAToolBar)
        return over.width() > kUnseen && over.height() > kUnseen;
    const Rect strip = titleBarOf(back);
    return areaOf(over) > kALittle * areaOf(back) || gripLeftBy(front, strip) < std::min(kGrip, strip.width());
}

double areaCoveredTogether(const std::vector<Rect>& rects)
{
    // Slab by slab between the left and right edges, the spans that the rectangles cover there.
    std::vector<double> edges;
    for (const Rect& rect : rects) {
        edges.push_back(rect.minX());
        edges.push_back(rect.maxX());
    }
    std::ranges::sort(edges);
    double area = 0;
    for (std::size_t slab = 0; slab + 1 < edges.size(); ++slab) {
        const double left = edges[slab];
        const double right = edges[slab + 1];
        std::vector<std::pair<double, double>> spans;
        for (const Rect& rect : rects) {
            if (right > left && rect.minX() <= left && rect.maxX() >= right && !rect.isEmpty())
                spans.emplace_back(rect.minY(), rect.maxY());
        }
        std::ranges::sort(spans);
        double covered = 0;
        double reached = -std::numeric_limits<double>::infinity();
        for (const auto& [bottom, top] : spans) {
            covered += std::max(0.0, top - std::max(bottom, reached));
            reached = std::max(reached, top);
        }
        area += covered * (right - left);
    }
    return area;
}

bool hiddenMoreThanALittle(const Rect& back, const std::vector<Rect>& inFront)
{
    std::vector<Rect> over;
    for (const Rect& front : inFront) {
        if (const Rect part = back.intersected(front); !part.isEmpty())
            over.push_back(part);
    }
    return areaCoveredTogether(over) > kALittle * areaOf(back);
}

bool oneHoldsTheOther(const Rect& a, const Rect& b)
{
    return holdsToTheEye(a, b) || holdsToTheEye(b, a);
}

double areaOf(const Rect& rect)
{
    return rect.isEmpty() ? 0 : rect.width() * rect.height();
}

Rect titleBarOf(const Rect& frame)
{
    return {frame.minX(), frame.maxY() - kTitleBarHeight, frame.width(), kTitleBarHeight};
}

Rect headerOf(const Rect& frame)
{
    return {
        frame.minX(), frame.maxY() - kTitleBarHeight - kTabRowHeight, frame.width(), kTitleBarHeight + kTabRowHeight};
}

double hidingCostOf(const Rect& front, const Rect& back, bool backIsAToolBar)
{
    double cost = 0;
    if (holdsToTheEye(front, back))
        cost += kHidesWhole;
    else if (holdsToTheEye(back, front))
        cost += kHiddenWhenRaised;
    const double over = areaOf(back.intersected(front));
    cost += kCoversTitleBar * (backIsAToolBar ? over : areaOf(headerOf(back).intersected(back).intersected(front)));
    return cost + over;
}

bool isAToolBar(const Rect& frame, const Obstacles& obstacles)
{
    return std::ranges::find(obstacles.toolBars, frame) != obstacles.toolBars.end();
}

double withBarsAndScreens(double cost, const Rect& frame, const Obstacles& obstacles)
{
    // A dock held whole shows nothing of itself, where one covered in part still shows some of its tabs.
    for (const Rect& bar : obstacles.bars)
        cost += kCoversBar * areaOf(frame.intersected(bar)) + (frame.contains(bar) ? kHidesWhole : 0);
    double onTheScreens = 0;
    for (const Rect& screen : obstacles.screens)
        onTheScreens += areaOf(frame.intersected(screen));
    cost += kOffTheScreens * std::max(0.0, areaOf(frame) - onTheScreens);
    return cost;
}

double costOf(const Rect& frame, const Obstacles& obstacles)
{
    double cost = 0;
    for (const Rect& other : obstacles.inFront)
        cost += hidingCostOf(other, frame, obstacles.placesAToolBar);
    for (const Rect& other : obstacles.behind)
        cost += hidingCostOf(frame, other, isAToolBar(other, obstacles));
    return withBarsAndScreens(cost, frame, obstacles);
}

namespace {

/// Where a window that makes room for the docks comes to lie once those hidden all at once come back: each that lies
/// over it, or over its title bar, takes its side of the screen from it.
Rect roomLeftBy(const std::vector<Rect>& docks, const Platform::Window& window, double titleBar)
{
    const Rect frame = window.frame();
    const Rect withTitle{frame.minX(), frame.minY(), frame.width(), frame.height() + titleBar};
    const auto screen = window.screen() ? window.screen() : Platform::Screen::firstScreen();
    const Rect visible = screen ? screen->visibleFrame : frame;
    double minX = frame.minX(), maxX = frame.maxX(), minY = frame.minY(), maxY = frame.maxY();
    for (const Rect& dock : docks) {
        if (!dock.intersects(withTitle))
            continue;
        if (dock.width() >= dock.height() && dock.midY() >= visible.midY())
            maxY = std::min(maxY, dock.minY() - titleBar);
        else if (dock.width() >= dock.height())
            minY = std::max(minY, dock.maxY());
        else if (dock.midX() < visible.midX())
            minX = std::max(minX, dock.maxX());
        else
            maxX = std::min(maxX, dock.minX());
    }
    return {minX, minY, std::max(0.0, maxX - minX), std::max(0.0, maxY - minY)};
}

/// A bar of the window at `was` where it lies in the window at `now`: as far from the top left corner, and no wider
/// than the window.
Rect movedWith(const Rect& bar, const Rect& was, const Rect& now)
{
    const double left = bar.minX() + now.minX() - was.minX();
    return {left, bar.minY() + now.maxY() - was.maxY(),
        std::max(0.0, std::min(bar.maxX() - was.minX() + now.minX(), now.maxX()) - left), bar.height()};
}

} // namespace

Bars barsAndDocks()
{
    Bars bars;
    const std::function<void(const Platform::View&)> visit = [&](const Platform::View& view) {
        if (view.isHidden())
            return;
        if (dynamic_cast<const Platform::MenuBar*>(&view))
            bars.menuBars.push_back(view.window()->convertRectToScreen(view.convertRectToView(view.bounds(), nullptr)));
        for (const auto& child : view.subviews())
            visit(*child);
    };
    for (const auto& window : Platform::Application::shared().windows()) {
        if (!window->isVisible())
            continue;
        if (window->level() == Platform::WindowLevel::Docked)
            bars.docks.push_back(window->frame());
        if (window->level() != Platform::WindowLevel::Normal || !window->contentView())
            continue;
        visit(*window->contentView());
        // Its title bar, by which it is moved, lies above its frame.
        if (const double title = window->titleBarHeight().value_or(0); title > 0) {
            const Rect frame = window->frame();
            bars.menuBars.push_back({frame.minX(), frame.maxY(), frame.width(), title});
        }
    }
    return bars;
}

std::vector<Rect> docksHiddenAllAtOnce()
{
    std::vector<Rect> docks;
    if (LayoutManager::instance()->areAllObjectsVisible())
        return docks;
    for (const auto& window : Platform::Application::shared().windows()) {
        if (!window->isVisible() && window->level() == Platform::WindowLevel::Docked)
            docks.push_back(window->frame());
    }
    if (docks.empty())
        return docks;
    // The windows that made room for them make room again, and their menu bars and title bars move with them.
    std::vector<Rect> places = docks;
    Bars bars = barsAndDocks();
    for (const auto& window : Platform::Application::shared().windows()) {
        if (!window->isVisible() || window->level() != Platform::WindowLevel::Normal)
            continue;
        const Rect frame = window->frame();
        const double title = std::max(0.0, window->titleBarHeight().value_or(0));
        const Rect room = roomLeftBy(docks, *window, title);
        if (room == frame)
            continue;
        const Rect withTitle{frame.minX(), frame.minY(), frame.width(), frame.height() + title};
        for (const Rect& bar : bars.menuBars) {
            if (withTitle.contains(bar))
                places.push_back(movedWith(bar, frame, room));
        }
    }
    return places;
}

Rect areaFor(const Rect& frame, const Bars& bars)
{
    const auto screens = Platform::Screen::screens();
    const std::size_t screen = screenFor(frame, screens);
    return areaFor(frame, roomOn(screens[screen], screen == 0), screens[screen].visibleFrame, bars.menuBars);
}

namespace {

/// The smallest rectangle that holds the visible frames of all screens; none without screens.
std::optional<Rect> visibleExtent()
{
    const auto screens = Platform::Screen::screens();
    if (screens.empty())
        return std::nullopt;
    Rect extent = screens.front().visibleFrame;
    for (const Platform::Screen& screen : screens)
        extent = extent.united(screen.visibleFrame);
    return extent;
}

} // namespace

// Past their outer edges only: a palette left across two screens of different sizes may lie partly on neither.
bool runsPastTheScreens(const Rect& frame, const Bars& bars)
{
    const auto extent = visibleExtent();
    // Less than a point along its edges is nothing that the eye misses.
    return extent && !extent->united(areaFor(frame, bars)).contains(frame.inset(kUnseen, kUnseen));
}

bool liesAsOnALargerScreen(const Rect& frame, const Bars& bars)
{
    const auto extent = visibleExtent();
    return extent && frame.maxX() > extent->maxX() + kUnseen
        && std::ranges::any_of(bars.docks, [&](const Rect& dock) { return dock.intersects(frame); });
}

Rect onWholePixels(const Rect& frame)
{
    return {std::round(frame.x()), std::round(frame.y()), frame.width(), frame.height()};
}

Rect placed(const Rect& frame, const Obstacles& obstacles, const Bars& bars)
{
    const Rect area = areaFor(frame, bars);
    if (area.contains(frame) && costOf(frame, obstacles) == 0)
        return onWholePixels(frame);
    const Rect start = TAPalette::movedInto(area, frame);
    return onWholePixels(bestPlaceIn(area, start, start, obstacles).first);
}

} // namespace Tavon::Ardenix::Framework::Cocoa::Placement
