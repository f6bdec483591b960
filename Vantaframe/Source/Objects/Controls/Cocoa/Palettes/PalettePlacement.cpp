// Where the palettes of a layout that starts afresh go on a screen that is smaller than the one the layout was made
// for: each in turn from the front to the back, onto the screen and between the docks, to the nearest place where the
// palettes in front of it cover the least of it, and above all not its title bar, by which it is moved and raised.
#include "Platform/Views/Application.h"
#include "Platform/Views/Screen.h"
#include "Vantaframe/Source/ItemFactory.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Palettes/Cocoa_Palette.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Palettes/TAPalette.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Tavon::Ardenix::Framework {

namespace {

using Platform::Rect;

/// How finely the places that a palette might take are tried.
constexpr double kStep = 12;
/// What a palette's title bar is, for the palette above it.
constexpr double kTitleBarHeight = 14;
/// A palette that would hide another whole, or lie wholly under it, costs more than any other place; one that covers
/// the title bar of another costs more than any overlap of the rest.
constexpr double kHidesWhole = 1e15;
constexpr double kCoversTitleBar = 1e6;

double areaOf(const Rect& rect)
{
    return rect.isEmpty() ? 0 : rect.width() * rect.height();
}

Rect titleBarOf(const Rect& frame)
{
    return {frame.minX(), frame.maxY() - kTitleBarHeight, frame.width(), kTitleBarHeight};
}

/// What the palettes in front of a palette at `frame` hide of it.
double costOf(const Rect& frame, const std::vector<Rect>& inFront)
{
    double cost = 0;
    for (const Rect& other : inFront) {
        if (frame.contains(other) || other.contains(frame))
            cost += kHidesWhole;
        cost += kCoversTitleBar * areaOf(titleBarOf(frame).intersected(other));
        cost += areaOf(frame.intersected(other));
    }
    return cost;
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

/// The nearest of the places in the area where the palettes in front hide the least of it, and what they hide there.
std::pair<Rect, double> bestPlaceIn(const Rect& area, const Rect& frame, const std::vector<Rect>& inFront)
{
    const Rect start = TAPalette::movedInto(area, frame);
    const auto distanceOf = [&](const Rect& candidate) {
        return std::hypot(candidate.x() - start.x(), candidate.y() - start.y());
    };
    Rect best = start;
    double bestCost = costOf(start, inFront);
    for (double y = area.minY(); y + frame.height() <= area.maxY() + 0.5; y += kStep) {
        for (double x = area.minX(); x + frame.width() <= area.maxX() + 0.5; x += kStep) {
            const Rect candidate{x, y, frame.width(), frame.height()};
            const double cost = costOf(candidate, inFront);
            if (cost + distanceOf(candidate) < bestCost + distanceOf(best)) {
                best = candidate;
                bestCost = cost;
            }
        }
    }
    return {best, bestCost};
}

/// The room between the docks, grown over them, to the right and downwards first, as far as the frame needs and the
/// screen has: a palette larger than the room then covers as little of the bars at the top as it can.
Rect areaFor(const Rect& frame, const Rect& room, const Rect& visible)
{
    Rect area = room;
    if (const double missing = frame.width() - area.width(); missing > 0) {
        const double right = std::min(missing, visible.maxX() - area.maxX());
        area = {std::max(visible.minX(), area.minX() - (missing - right)), area.minY(), frame.width(), area.height()};
    }
    if (const double missing = frame.height() - area.height(); missing > 0) {
        const double below = std::min(missing, area.minY() - visible.minY());
        area = {area.minX(), area.minY() - below, area.width(), area.height() + below};
        area.size.height = std::min(visible.maxY(), area.maxY() + (missing - below)) - area.minY();
    }
    return area.intersected(visible);
}

/// Between the docks where it fits there, else over as little of them as it can.
Rect placed(const Rect& frame, const std::vector<Rect>& inFront)
{
    const auto screens = Platform::Screen::screens();
    const std::size_t screen = screenFor(frame, screens);
    const Rect area = areaFor(frame, roomOn(screens[screen], screen == 0), screens[screen].visibleFrame);
    if (area.contains(frame) && costOf(frame, inFront) == 0)
        return frame;
    return bestPlaceIn(area, frame, inFront).first;
}

/// Whether the palettes in front leave no point of the title bar to take hold of.
bool titleBarIsHidden(const Rect& frame, const std::vector<Rect>& inFront)
{
    const Rect bar = titleBarOf(frame);
    for (double x = bar.minX() + 2; x < bar.maxX() - 2; x += 4) {
        const Platform::Point grip(x, bar.midY());
        if (std::ranges::none_of(inFront, [&](const Rect& other) { return other.contains(grip); }))
            return false;
    }
    return true;
}

/// Front to back. Those that are not ordered in yet are shown after the others, in their order.
void sortFrontToBack(std::vector<Platform::Window*>& windows)
{
    const auto ordered = Platform::Application::shared().orderedWindows();
    const auto depth = [&](const Platform::Window* window) {
        const auto found = std::ranges::find_if(ordered, [&](const auto& each) { return each.get() == window; });
        return found == ordered.end() ? -1 : static_cast<int>(found - ordered.begin());
    };
    std::ranges::stable_sort(windows, {}, depth);
    std::ranges::reverse(std::ranges::subrange(windows.begin(),
        std::ranges::find_if(windows, [&](const Platform::Window* window) { return depth(window) >= 0; })));
}

/// Each in turn, clear of `inFront` and of those placed before it.
void placeInTurn(const std::vector<Platform::Window*>& windows, std::vector<Rect> inFront)
{
    std::vector<Platform::Window*> raised;
    for (Platform::Window* window : windows) {
        const Rect frame = window->frame();
        const Rect place = placed(frame, inFront);
        if (place != frame)
            window->setFrame(place);
        if (auto* palette = dynamic_cast<TAPalette*>(window))
            palette->setPutBack(false);
        // A small palette at the back, with no place left where it can be taken hold of, comes to the front instead.
        if (titleBarIsHidden(window->frame(), inFront))
            raised.push_back(window);
        inFront.push_back(window->frame());
    }
    for (Platform::Window* window : raised) {
        if (window->isVisible())
            window->orderFront();
    }
}

} // namespace

void Palette::placeOnTheScreens(const std::vector<Palette*>& palettes)
{
    if (Platform::Screen::screens().empty())
        return;
    std::vector<Platform::Window*> windows;
    for (Palette* each : palettes) {
        auto* palette = dynamic_cast<Cocoa::Palette*>(each);
        if (palette && palette->window() && !palette->isDocked() && palette->isVisible())
            windows.push_back(palette->window());
    }
    sortFrontToBack(windows);
    placeInTurn(windows, {});
}

void Palette::placeThosePutBack()
{
    if (Platform::Screen::screens().empty())
        return;
    // The shown ones first, clear of the other shown ones; then those that are not shown yet, clear of all of them.
    std::vector<Platform::Window*> putBack;
    std::vector<Rect> others;
    for (const auto& window : Platform::Application::shared().windows()) {
        const auto* palette = dynamic_cast<const TAPalette*>(window.get());
        if (!palette || palette->level() != Platform::WindowLevel::Floating)
            continue;
        if (palette->isPutBack())
            putBack.push_back(window.get());
        else if (palette->isVisible())
            others.push_back(palette->frame());
    }
    sortFrontToBack(putBack);
    std::ranges::stable_partition(putBack, &Platform::Window::isVisible);
    placeInTurn(putBack, std::move(others));
}

} // namespace Tavon::Ardenix::Framework
