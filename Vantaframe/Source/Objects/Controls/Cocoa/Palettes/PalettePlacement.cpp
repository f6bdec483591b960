// Where the palettes of a layout that starts afresh go on a screen that is smaller than the one the layout was made
// for: each in turn from the front to the back, onto the screen and between the docks, to the nearest place where the
// palettes in front of it cover the least of it, and above all not its title bar, by which it is moved and raised; nor
// may it cover a window's menu bar or a dock, whose tabs would then be out of reach.
#include "Vantaframe/Source/Objects/Controls/Cocoa/Palettes/PalettePlacement.h"
#include "Platform/Views/Application.h"
#include "Platform/Views/Menus/MenuBar.h"
#include "Platform/Views/Screen.h"
#include "Vantaframe/Source/ItemFactory.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Palettes/Cocoa_Palette.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Palettes/TAPalette.h"

#include <algorithm>
#include <cmath>
#include <functional>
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
/// Nor should it cover the menu bar of a window, or a dock, where the screen has room elsewhere: a title bar that
/// another covers in part can still be taken hold of, a menu that a palette covers cannot be opened.
constexpr double kCoversBar = 1000 * kCoversTitleBar;

double areaOf(const Rect& rect)
{
    return rect.isEmpty() ? 0 : rect.width() * rect.height();
}

Rect titleBarOf(const Rect& frame)
{
    return {frame.minX(), frame.maxY() - kTitleBarHeight, frame.width(), kTitleBarHeight};
}

/// What a palette must keep clear of: the palettes in front of it, and the menu bars and docks below it.
struct Obstacles {
    std::vector<Rect> inFront;
    std::vector<Rect> bars;
};

/// What the palettes in front of a palette at `frame` hide of it, and what it hides of the bars and docks.
double costOf(const Rect& frame, const Obstacles& obstacles)
{
    double cost = 0;
    for (const Rect& other : obstacles.inFront) {
        if (frame.contains(other) || other.contains(frame))
            cost += kHidesWhole;
        cost += kCoversTitleBar * areaOf(titleBarOf(frame).intersected(other));
        cost += areaOf(frame.intersected(other));
    }
    for (const Rect& bar : obstacles.bars)
        cost += kCoversBar * areaOf(frame.intersected(bar));
    return cost;
}

/// The menu bars of the shown windows that are not palettes, such as the one along the top of a main window, and the
/// shown docks.
std::vector<Rect> barsAndDocks()
{
    std::vector<Rect> bars;
    const std::function<void(const Platform::View&)> visit = [&](const Platform::View& view) {
        if (view.isHidden())
            return;
        if (dynamic_cast<const Platform::MenuBar*>(&view))
            bars.push_back(view.window()->convertRectToScreen(view.convertRectToView(view.bounds(), nullptr)));
        for (const auto& child : view.subviews())
            visit(*child);
    };
    for (const auto& window : Platform::Application::shared().windows()) {
        if (!window->isVisible())
            continue;
        if (window->level() == Platform::WindowLevel::Docked)
            bars.push_back(window->frame());
        else if (window->level() == Platform::WindowLevel::Normal && window->contentView())
            visit(*window->contentView());
    }
    return bars;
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
std::pair<Rect, double> bestPlaceIn(const Rect& area, const Rect& frame, const Obstacles& obstacles)
{
    const Rect start = TAPalette::movedInto(area, frame);
    const auto distanceOf = [&](const Rect& candidate) {
        return std::hypot(candidate.x() - start.x(), candidate.y() - start.y());
    };
    Rect best = start;
    double bestCost = costOf(start, obstacles);
    for (double y = area.minY(); y + frame.height() <= area.maxY() + 0.5; y += kStep) {
        for (double x = area.minX(); x + frame.width() <= area.maxX() + 0.5; x += kStep) {
            const Rect candidate{x, y, frame.width(), frame.height()};
            const double cost = costOf(candidate, obstacles);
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
Rect placed(const Rect& frame, const Obstacles& obstacles)
{
    const auto screens = Platform::Screen::screens();
    const std::size_t screen = screenFor(frame, screens);
    const Rect area = areaFor(frame, roomOn(screens[screen], screen == 0), screens[screen].visibleFrame);
    if (area.contains(frame) && costOf(frame, obstacles) == 0)
        return frame;
    return bestPlaceIn(area, frame, obstacles).first;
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
    Obstacles obstacles{std::move(inFront), barsAndDocks()};
    std::vector<Platform::Window*> raised;
    for (Platform::Window* window : windows) {
        const Rect frame = window->frame();
        const Rect place = placed(frame, obstacles);
        if (place != frame)
            window->setFrame(place);
        if (auto* palette = dynamic_cast<TAPalette*>(window))
            palette->setPutBack(false);
        // A small palette at the back, with no place left where it can be taken hold of, comes to the front instead.
        if (titleBarIsHidden(window->frame(), obstacles.inFront))
            raised.push_back(window);
        obstacles.inFront.push_back(window->frame());
    }
    // So does one that a palette placed in front of it now hides whole, from the back to the front so that those keep
    // their order; the small ones whose title bars are hidden come last, to the very front.
    const auto ordered = Platform::Application::shared().orderedWindows();
    std::vector<Platform::Window*> hiddenWhole;
    for (auto other = ordered.rbegin(); other != ordered.rend(); ++other) {
        if ((*other)->level() != Platform::WindowLevel::Floating || !(*other)->isVisible()
            || std::ranges::find(raised, other->get()) != raised.end())
            continue;
        const bool hidden = std::any_of(other + 1, ordered.rend(), [&](const auto& front) {
            return std::ranges::find(windows, front.get()) != windows.end()
                && front->frame().contains((*other)->frame());
        });
        if (hidden)
            hiddenWhole.push_back(other->get());
    }
    for (const auto* each : {&hiddenWhole, &raised}) {
        for (Platform::Window* window : *each) {
            if (window->isVisible())
                window->orderFront();
        }
    }
    // What came to the front may lie over the title bar of another that was placed: that one comes in front of it.
    const auto placedOrRaised = [&](const Platform::Window* window) {
        return std::ranges::find(windows, window) != windows.end()
            || std::ranges::find(hiddenWhole, window) != hiddenWhole.end();
    };
    for (std::size_t round = 0; round <= windows.size() + hiddenWhole.size(); ++round) {
        std::vector<Rect> inFront;
        Platform::Window* hidden = nullptr;
        for (const auto& window : Platform::Application::shared().orderedWindows()) {
            if (window->level() != Platform::WindowLevel::Floating || !window->isVisible())
                continue;
            if (placedOrRaised(window.get()) && titleBarIsHidden(window->frame(), inFront)) {
                hidden = window.get();
                break;
            }
            inFront.push_back(window->frame());
        }
        if (!hidden)
            break;
        hidden->orderFront();
    }
}

} // namespace

bool Cocoa::liesOverABarOrADock(const Platform::Window& palette)
{
    return std::ranges::any_of(barsAndDocks(), [&](const Rect& bar) { return bar.intersects(palette.frame()); });
}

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
        if (palette->isPutBack() || (palette->isVisible() && Cocoa::liesOverABarOrADock(*palette)))
            putBack.push_back(window.get());
        else if (palette->isVisible())
            others.push_back(palette->frame());
    }
    sortFrontToBack(putBack);
    std::ranges::stable_partition(putBack, &Platform::Window::isVisible);
    placeInTurn(putBack, std::move(others));
}

} // namespace Tavon::Ardenix::Framework
