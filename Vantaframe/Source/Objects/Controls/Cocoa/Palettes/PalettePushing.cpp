// A palette that a drop, another tab or an expand makes larger, and a dock that a drop makes or widens, would otherwise
// hide the palettes that stood clear of it: the tabs and the bars under it out of reach, and a panel half covered.
#include "Vantaframe/Source/Objects/Controls/Cocoa/Palettes/PalettePushing.h"
#include "Platform/Views/Application.h"
#include "Platform/Views/Screen.h"
#include "Vantaframe/Source/ItemFactory.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Palettes/Cocoa_Palette.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Palettes/PalettePlacement.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Palettes/PlacementCosts.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Palettes/TAPalette.h"
#include "Vantaframe/Source/Objects/Controls/Palettes/Base_Palette.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Tavon::Ardenix::Framework::Cocoa {

namespace {

using Platform::Rect;
using namespace Placement;

/// A palette that hides itself lies above the others while it shows, and goes away at the next click.
bool isFloating(const Platform::Window& window)
{
    const auto* palette = dynamic_cast<const TAPalette*>(&window);
    return palette && window.level() == Platform::WindowLevel::Floating && !palette->autohides();
}

bool isPushable(const Platform::Window& window)
{
    return window.isVisible() && isFloating(window);
}

double overlapOf(const Rect& a, const Rect& b)
{
    return areaOf(a.intersected(b));
}

/// A palette that another comes over a little of, which leaves it enough of its strip to be taken hold of, is still
/// seen where the painter put it, and stays there: moved, it would come over others instead.
bool isCoveredALittle(const Rect& frame, const Platform::Window& pusher)
{
    return pusher.level() != Platform::WindowLevel::Docked && !hidesMoreThanALittle(pusher.frame(), frame, false);
}

/// The row of tabs under the strip, by which each panel of the palette's first group is reached.
Rect tabsOf(const Rect& frame)
{
    const Rect header = headerOf(frame);
    return {header.minX(), header.minY(), header.width(), titleBarOf(frame).minY() - header.minY()};
}

/// Whether a palette at `frame`, behind those in front, shows its tabs and more than three quarters of itself.
bool isSeenThere(const Rect& frame, const std::vector<Rect>& inFront)
{
    return !hiddenMoreThanALittle(frame, inFront) && std::ranges::none_of(inFront, [&](const Rect& front) {
        return front.intersects(tabsOf(frame).inset(1, 1));
    });
}

/// Where the palette goes: the window that pushes it counts as a dock, which the placement keeps clear of.
Rect placeBeside(Platform::Window& palette, const Platform::Window& pusher, const std::vector<Platform::Window*>& stack)
{
    Bars bars = barsAndDocks();
    if (pusher.level() != Platform::WindowLevel::Docked)
        bars.docks.push_back(pusher.frame());
    Obstacles obstacles{{}, {}, bars.all(), {}};
    const std::vector<Rect> comingBack = docksHiddenAllAtOnce();
    obstacles.bars.insert(obstacles.bars.end(), comingBack.begin(), comingBack.end());
    for (const auto& screen : Platform::Screen::screens())
        obstacles.screens.push_back(screen.visibleFrame);
    obstacles.placesAToolBar = holdsBarsAlone(palette);
    bool behind = false;
    for (const Platform::Window* other : stack) {
        if (other == &palette) {
            behind = true;
            continue;
        }
        if (other == &pusher)
            continue;
        (behind ? obstacles.behind : obstacles.inFront).push_back(other->frame());
        if (holdsBarsAlone(*other))
            obstacles.toolBars.push_back(other->frame());
    }
    return placed(palette.frame(), obstacles, bars);
}

/// The way in which a dock pushes what it comes over: straight away from its side of the screen, across its length.
struct Away {
    bool across;
    double sign;

    /// The edge of the frame that the push comes to first, counted in the way of the push.
    double nearEdge(const Rect& frame) const
    {
        return across ? (sign > 0 ? frame.minX() : -frame.maxX()) : (sign > 0 ? frame.minY() : -frame.maxY());
    }
    double farEdge(const Rect& frame) const
    {
        return across ? (sign > 0 ? frame.maxX() : -frame.minX()) : (sign > 0 ? frame.maxY() : -frame.minY());
    }
    /// The frame moved back, against the push, as far as it takes to lie within the area along the way of the push.
    Rect keptWithin(const Rect& area, const Rect& frame) const
    {
        if (across && frame.width() <= area.width())
            return frame.offset(std::clamp(frame.x(), area.minX(), area.maxX() - frame.width()) - frame.x(), 0);
        if (!across && frame.height() <= area.height())
            return frame.offset(0, std::clamp(frame.y(), area.minY(), area.maxY() - frame.height()) - frame.y());
        return frame;
    }
    /// The frame moved on by the least that clears it of the pusher.
    Rect clearOf(const Rect& frame, const Rect& pusher) const
    {
        return movedOn(frame, std::max(0.0, farEdge(pusher) - nearEdge(frame)));
    }
    /// The frame moved on, in the way of the push, by that much.
    Rect movedOn(const Rect& frame, double by) const
    {
        return across ? frame.offset(sign * by, 0) : frame.offset(0, sign * by);
    }
};

Away awayFrom(const Platform::Window& dock)
{
    const Rect frame = dock.frame();
    const auto screen = dock.screen() ? dock.screen() : Platform::Screen::firstScreen();
    const Rect visible = screen ? screen->visibleFrame : frame;
    if (frame.height() >= frame.width())
        return {true, frame.midX() < visible.midX() ? 1.0 : -1.0};
    return {false, frame.midY() < visible.midY() ? 1.0 : -1.0};
}

/// A palette that the dock pushes, with where it goes and where it stood.
struct Pushed {
    Platform::Window* window;
    Rect frame;
    Rect was;
    bool isAToolBar;
    bool moved = false;
};

/// Whether the two, `front` in front of `back`, lie over each other more than a little.
bool lieOverEachOther(const Pushed& front, const Pushed& back)
{
    return hidesMoreThanALittle(front.frame, back.frame, back.isAToolBar);
}

/// How far the palettes ahead of one that moved are pushed on.
enum class Push {
    /// As far as keeps how they lay: those that lay clear of one another stay clear, and those that lay over one
    /// another lie over no more of each other than they did. Where the room allows it, the palettes only move.
    KeepingHowTheyLay,
    /// Where the room is too small for that, only as far as leaves none over another more than a little, in the order
    /// in which they lie, nor holding another whole.
    ToALittle,
};

/// Whether the palette ahead, at `frame`, is still in the way of the one that pushes it.
bool inTheWay(const std::vector<Pushed>& all, std::size_t pusher, std::size_t other, const Rect& frame, Push push)
{
    Pushed ahead = all[other];
    ahead.frame = frame;
    if (push == Push::KeepingHowTheyLay) {
        // Less than a point is nothing that the eye misses.
        constexpr double kAPoint = 1;
        return overlapOf(all[pusher].frame, frame) > overlapOf(all[pusher].was, ahead.was) + kAPoint;
    }
    // The one with the lower place in the stack is in front.
    const Pushed& front = pusher < other ? all[pusher] : ahead;
    const Pushed& back = pusher < other ? ahead : all[pusher];
    if (oneHoldsTheOther(front.frame, back.frame) || lieOverEachOther(front, back))
        return true;
    if (!front.frame.intersects(back.frame))
        return false;
    // Each over a little of it, those in front of it may hide more than a little together.
    std::vector<Rect> inFront;
    for (std::size_t index = 0; index < std::max(pusher, other); ++index)
        inFront.push_back(index == other ? frame : all[index].frame);
    return hiddenMoreThanALittle(back.frame, inFront);
}

/// The palette ahead moved on by the least that takes it out of the way of the one that pushes it, at most as far as
/// clears it.
Rect outOfTheWay(const Away& away, const std::vector<Pushed>& all, std::size_t pusher, std::size_t other, Push push)
{
    const Rect& frame = all[other].frame;
    const Rect clear = away.clearOf(frame, all[pusher].frame);
    const double distance = std::abs(clear.x() - frame.x()) + std::abs(clear.y() - frame.y());
    for (double by = 1; by < distance; ++by) {
        const Rect next = away.movedOn(frame, by);
        if (!inTheWay(all, pusher, other, next, push))
            return next;
    }
    return clear;
}

/// Those that the dock comes over move straight out of its way by the least that clears it; each that a moved one
/// is then in the way of, further on in the way of the push, is pushed on in turn, and the others stay.
std::vector<Pushed> pushedOn(const Away& away, const Rect& dock, std::vector<Pushed> all, Push push)
{
    std::vector<std::size_t> toPushOn;
    for (std::size_t index = 0; index < all.size(); ++index) {
        if (all[index].moved) {
            all[index].frame = away.clearOf(all[index].was, dock);
            toPushOn.push_back(index);
        }
    }
    // Each push moves a palette on, never back, so the pushes end; the bound is for frames that no push clears.
    for (std::size_t pushes = 0; !toPushOn.empty() && pushes < all.size() * all.size(); ++pushes) {
        const std::size_t pusher = toPushOn.front();
        toPushOn.erase(toPushOn.begin());
        for (std::size_t other = 0; other < all.size(); ++other) {
            const double ahead = away.nearEdge(all[other].was) - away.nearEdge(all[pusher].was);
            if (other == pusher || ahead < 0 || (ahead == 0 && other < pusher)
                || !inTheWay(all, pusher, other, all[other].frame, push))
                continue;
            const Rect next = outOfTheWay(away, all, pusher, other, push);
            if (next != all[other].frame) {
                all[other].frame = next;
                all[other].moved = true;
                toPushOn.push_back(other);
            }
        }
    }
    return all;
}

/// Whether the palette is where a push may leave it: on the screens, clear of the docks and the menu bars, and neither
/// holding another whole nor lying wholly under one. On a screen too small for all, it may lie over a part of another.
bool mayStayWherePushed(std::size_t index, const std::vector<Pushed>& all, const Bars& bars)
{
    const Rect frame = all[index].frame.inset(1, 1);
    if (runsPastTheScreens(all[index].frame, bars)
        || std::ranges::any_of(bars.all(), [&](const Rect& bar) { return bar.intersects(frame); }))
        return false;
    for (std::size_t other = 0; other < all.size(); ++other) {
        if (other != index && oneHoldsTheOther(all[other].frame, all[index].frame))
            return false;
    }
    return true;
}

/// Whether every palette that moved stays within the room between the docks, where it may stay.
bool fitsInTheRoom(const Away& away, const std::vector<Pushed>& all, const Bars& bars)
{
    for (std::size_t index = 0; index < all.size(); ++index) {
        if (all[index].moved
            && (away.keptWithin(areaFor(all[index].was, bars), all[index].frame) != all[index].frame
                || !mayStayWherePushed(index, all, bars)))
            return false;
    }
    return true;
}

/// Where the room left has no place for one clear of another that holds it whole, it comes in front of each that does,
/// to be seen: in front of the frontmost of them, and not only of the last, which may lie behind another of them.
void comeInFrontOfThoseThatHoldThem(const std::vector<Pushed>& all)
{
    const auto holds = [&](const Platform::Window& holder, const Pushed& palette) {
        return &holder != palette.window && holdsToTheEye(holder.frame(), palette.window->frame())
            && std::ranges::any_of(all, [&](const Pushed& each) { return each.window == &holder; });
    };
    // Each comes forward only, so the rounds end; one brought in front of a holder may bring another's holder over it.
    for (std::size_t round = 0; round <= all.size(); ++round) {
        bool changed = false;
        for (const Pushed& palette : all) {
            if (!palette.moved)
                continue;
            for (const auto& window : Platform::Application::shared().orderedWindows()) {
                if (window.get() == palette.window)
                    break;
                if (holds(*window, palette)) {
                    palette.window->orderWindow(Platform::Ordering::Above, window.get());
                    changed = true;
                    break;
                }
            }
        }
        if (!changed)
            return;
    }
}

/// A dock takes its side of the screen: each palette that it comes over moves straight out of its way by the least
/// that clears it, and keeps its place along the dock; those ahead that it comes to lie over are pushed on, keeping how
/// they lay where there is room for it, else only so far that none lies over another more than a little. One that
/// cannot stay where it is pushed, off the screen or over the dock at the other side, stops at the edge of the room
/// there; one that then holds another whole, or lies wholly under one, goes where the placement finds room.
void pushAlongTheDock(const Platform::Window& dock, const std::vector<Platform::Window*>& stack,
    const std::vector<Platform::Window*>& covered)
{
    const Away away = awayFrom(dock);
    std::vector<Pushed> start;
    for (Platform::Window* window : stack) {
        const bool isCovered = std::ranges::find(covered, window) != covered.end();
        start.push_back({window, window->frame(), window->frame(), holdsBarsAlone(*window), isCovered});
    }
    const Bars bars = barsAndDocks();
    std::vector<Pushed> all = pushedOn(away, dock.frame(), start, Push::KeepingHowTheyLay);
    if (!fitsInTheRoom(away, all, bars))
        all = pushedOn(away, dock.frame(), start, Push::ToALittle);
    // Pushed against the dock at the other side, it stops there.
    for (Pushed& palette : all) {
        if (palette.moved)
            palette.frame = away.keptWithin(areaFor(palette.was, bars), palette.frame);
    }
    std::vector<Platform::Window*> placedAnew;
    for (std::size_t index = 0; index < all.size(); ++index) {
        if (!all[index].moved)
            continue;
        all[index].frame = onWholePixels(all[index].frame);
        all[index].window->setFrame(all[index].frame);
        if (Palette* adapter = adapterOf(*all[index].window))
            adapter->movedByTheProgram(all[index].was, false);
        if (!mayStayWherePushed(index, all, bars))
            placedAnew.push_back(all[index].window);
    }
    for (Platform::Window* palette : placedAnew) {
        const Rect place = placeBeside(*palette, dock, stack);
        if (const Rect was = palette->frame(); place != was) {
            palette->setFrame(place);
            if (Palette* adapter = adapterOf(*palette))
                adapter->movedByTheProgram(was, false);
        }
    }
    comeInFrontOfThoseThatHoldThem(all);
}

} // namespace

void pushAsideThoseCoveredBy(const Platform::Window& window, const Rect& before)
{
    if (!window.isVisible() || !ItemFactory::instance()->isUIFrameworkLoaded() || Framework::Palette::isPlacedAfresh())
        return;
    const Rect now = window.frame();
    // From the front to the back.
    std::vector<Platform::Window*> stack;
    for (const auto& each : Platform::Application::shared().orderedWindows()) {
        if (each.get() != &window && isPushable(*each))
            stack.push_back(each.get());
    }
    std::vector<Platform::Window*> covered;
    // Those that it comes over only at their tabs move only to where they are seen better: moved to where others hide
    // them, they would be worse off than under its edge.
    std::vector<Platform::Window*> overTheTabs;
    for (Platform::Window* palette : stack) {
        const Rect frame = palette->frame();
        const double over = overlapOf(frame, now);
        if (over <= 0 || over <= overlapOf(frame, before) || palette->parentWindow() == &window)
            continue;
        if (!isCoveredALittle(frame, window))
            covered.push_back(palette);
        else if (window.level() != Platform::WindowLevel::Docked && tabsOf(frame).intersects(now.inset(1, 1))
            && !tabsOf(frame).intersects(before.inset(1, 1)))
            overTheTabs.push_back(palette);
    }
    if (window.level() == Platform::WindowLevel::Docked)
        return pushAlongTheDock(window, stack, covered);
    for (Platform::Window* palette : overTheTabs) {
        const Rect place = placeBeside(*palette, window, stack);
        std::vector<Rect> inFront{now};
        for (const Platform::Window* other : stack) {
            if (other == palette)
                break;
            inFront.push_back(other->frame());
        }
        if (isSeenThere(place, inFront))
            covered.push_back(palette);
    }
    for (Platform::Window* palette : covered) {
        const Rect place = placeBeside(*palette, window, stack);
        if (const Rect was = palette->frame(); place != was) {
            palette->setFrame(place);
            if (Palette* adapter = adapterOf(*palette))
                adapter->movedByTheProgram(was, false);
        }
    }
}

void pushAsideThoseHeldWholeBy(const Platform::Window& window, const Rect& before)
{
    if (!isPushable(window) || !ItemFactory::instance()->isUIFrameworkLoaded() || Framework::Palette::isPlacedAfresh())
        return;
    const Rect now = window.frame();
    std::vector<Platform::Window*> stack;
    std::vector<Platform::Window*> held;
    std::vector<Platform::Window*> overTheTabs;
    bool behind = false;
    for (const auto& each : Platform::Application::shared().orderedWindows()) {
        behind = behind || each.get() == &window;
        if (each.get() == &window || !isPushable(*each))
            continue;
        stack.push_back(each.get());
        const Rect frame = each->frame();
        if (!behind || each->parentWindow() == &window)
            continue;
        const bool isABar = holdsBarsAlone(*each);
        if (holdsToTheEye(now, frame) && !holdsToTheEye(before, frame))
            held.push_back(each.get());
        // One that it now hides more than a little of, or whose tabs it now comes over, is seen no longer where the
        // painter put it: it moves where it is, if it is seen better there.
        else if ((hidesMoreThanALittle(now, frame, isABar) && !hidesMoreThanALittle(before, frame, isABar))
            || (tabsOf(frame).intersects(now.inset(1, 1)) && !tabsOf(frame).intersects(before.inset(1, 1))))
            overTheTabs.push_back(each.get());
    }
    for (Platform::Window* palette : overTheTabs) {
        const Rect place = placeBeside(*palette, window, stack);
        std::vector<Rect> inFront{now};
        for (const Platform::Window* other : stack) {
            if (other == palette)
                break;
            inFront.push_back(other->frame());
        }
        if (isSeenThere(place, inFront))
            held.push_back(palette);
    }
    for (Platform::Window* palette : held) {
        const Rect place = placeBeside(*palette, window, stack);
        if (const Rect was = palette->frame(); place != was) {
            palette->setFrame(place);
            if (Palette* adapter = adapterOf(*palette))
                adapter->movedByTheProgram(was, false);
        }
    }
}

namespace {

/// Whether the frame runs past an edge of the screen, by more than a point.
bool runsPast(const Rect& frame, const Rect& screen)
{
    return !screen.inset(-1, -1).contains(frame);
}

/// The frame moved, on each axis along which it fits in the area, to the nearest place within it; along one where it
/// does not, it keeps its top or its left edge in the area, by which it is taken hold of.
Rect movedInto(const Rect& frame, const Rect& area)
{
    Rect place = frame;
    place.origin.x =
        frame.width() <= area.width() ? std::clamp(frame.x(), area.minX(), area.maxX() - frame.width()) : area.minX();
    place.origin.y = frame.height() <= area.height() ? std::clamp(frame.y(), area.minY(), area.maxY() - frame.height())
                                                     : area.maxY() - frame.height();
    return place;
}

} // namespace

void keepClearOfTheDocks(Platform::Window& window, const Rect& before)
{
    if (!isFloating(window) || !ItemFactory::instance()->isUIFrameworkLoaded() || Framework::Palette::isPlacedAfresh())
        return;
    const Rect now = window.frame();
    const auto first = Platform::Screen::firstScreen();
    if (!first)
        return;
    // Grown from its top left corner, as an opened group or a panel that shows more makes it, it would run past the
    // bottom or the right of the screen that held it whole, where its panels cannot be reached.
    Rect place = now;
    const auto screen = Platform::Screen::screenOfRect(before);
    // Held whole to within a point, as one made where the pointer let go at the edge is, it comes wholly onto it.
    if (screen && !runsPast(before, screen->visibleFrame) && !screen->visibleFrame.contains(now))
        place = movedInto(now, screen->visibleFrame);
    const std::vector<Rect> docks = barsAndDocks().docks;
    const bool comesOver = std::ranges::any_of(docks, [&](const Rect& dock) {
        const Rect inner = dock.inset(1, 1);
        return place.intersects(inner) && !before.intersects(inner);
    });
    if (comesOver) {
        int top = 0, left = 0, bottom = 0, right = 0;
        ItemFactory::instance()->calculateDockingBounds(top, left, bottom, right);
        const Rect& visible = first->visibleFrame;
        const Rect room{visible.minX() + left, visible.minY() + bottom, visible.width() - left - right,
            visible.height() - top - bottom};
        if (place.width() <= room.width())
            place.origin.x = std::clamp(place.x(), room.minX(), room.maxX() - place.width());
        if (place.height() <= room.height())
            place.origin.y = std::clamp(place.y(), room.minY(), room.maxY() - place.height());
    }
    if (onWholePixels(place) != now)
        window.setFrame(onWholePixels(place));
}

} // namespace Tavon::Ardenix::Framework::Cocoa
