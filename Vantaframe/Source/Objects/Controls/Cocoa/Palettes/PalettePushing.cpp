// A palette that a drop, another tab or an expand makes larger, and a dock that a drop makes or widens, would otherwise
// hide the palettes that stood clear of it: the tabs and the bars under it out of reach, and a panel half covered.
#include "Vantaframe/Source/Objects/Controls/Cocoa/Palettes/PalettePushing.h"
#include "Platform/Views/Application.h"
#include "Platform/Views/Screen.h"
#include "Vantaframe/Source/ItemFactory.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Palettes/PlacementCosts.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Palettes/TAPalette.h"
#include "Vantaframe/Source/Objects/Controls/Palettes/Base_Palette.h"

#include <algorithm>
#include <vector>

namespace Tavon::Ardenix::Framework::Cocoa {

namespace {

using Platform::Rect;
using namespace Placement;

/// A palette that hides itself lies above the others while it shows, and goes away at the next click.
bool isPushable(const Platform::Window& window)
{
    const auto* palette = dynamic_cast<const TAPalette*>(&window);
    return palette && window.isVisible() && window.level() == Platform::WindowLevel::Floating && !palette->autohides();
}

double overlapOf(const Rect& a, const Rect& b)
{
    return areaOf(a.intersected(b));
}

/// A palette that another comes over a little of, which leaves it enough of its strip to be taken hold of, is still
/// seen where the painter put it, and stays there: moved, it would come over others instead.
bool isCoveredALittle(const Rect& frame, const Platform::Window& pusher)
{
    // As wide as a thumb; more than this share of a palette hidden is more than a little.
    constexpr double kGrip = 40;
    constexpr double kALittle = 0.25;
    if (pusher.level() == Platform::WindowLevel::Docked)
        return false;
    const Rect over = frame.intersected(pusher.frame());
    const Rect strip = titleBarOf(frame);
    const double stripLeft = strip.width() - (over.intersects(strip) ? over.intersected(strip).width() : 0);
    return areaOf(over) <= kALittle * areaOf(frame) && stripLeft >= std::min(kGrip, strip.width());
}

/// Where the palette goes: the window that pushes it counts as a dock, which the placement keeps clear of.
Rect placeBeside(Platform::Window& palette, const Platform::Window& pusher, const std::vector<Platform::Window*>& stack)
{
    Bars bars = barsAndDocks();
    if (pusher.level() != Platform::WindowLevel::Docked)
        bars.docks.push_back(pusher.frame());
    Obstacles obstacles{{}, {}, bars.all(), {}};
    for (const auto& screen : Platform::Screen::screens())
        obstacles.screens.push_back(screen.visibleFrame);
    bool behind = false;
    for (const Platform::Window* other : stack) {
        if (other == &palette)
            behind = true;
        else if (other != &pusher)
            (behind ? obstacles.behind : obstacles.inFront).push_back(other->frame());
    }
    return placed(palette.frame(), obstacles, bars);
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
    for (Platform::Window* palette : stack) {
        const Rect frame = palette->frame();
        const double over = overlapOf(frame, now);
        if (over > 0 && over > overlapOf(frame, before) && palette->parentWindow() != &window
            && !isCoveredALittle(frame, window))
            covered.push_back(palette);
    }
    for (Platform::Window* palette : covered) {
        const Rect place = placeBeside(*palette, window, stack);
        if (place != palette->frame())
            palette->setFrame(place);
    }
}

void pushAsideThoseHeldWholeBy(const Platform::Window& window, const Rect& before)
{
    if (!isPushable(window) || !ItemFactory::instance()->isUIFrameworkLoaded() || Framework::Palette::isPlacedAfresh())
        return;
    const Rect now = window.frame();
    std::vector<Platform::Window*> stack;
    std::vector<Platform::Window*> held;
    bool behind = false;
    for (const auto& each : Platform::Application::shared().orderedWindows()) {
        behind = behind || each.get() == &window;
        if (each.get() == &window || !isPushable(*each))
            continue;
        stack.push_back(each.get());
        if (behind && holdsToTheEye(now, each->frame()) && !holdsToTheEye(before, each->frame())
            && each->parentWindow() != &window)
            held.push_back(each.get());
    }
    for (Platform::Window* palette : held) {
        const Rect place = placeBeside(*palette, window, stack);
        if (place != palette->frame())
            palette->setFrame(place);
    }
}

void keepClearOfTheDocks(Platform::Window& window, const Rect& before)
{
    if (!isPushable(window) || !ItemFactory::instance()->isUIFrameworkLoaded() || Framework::Palette::isPlacedAfresh())
        return;
    const Rect now = window.frame();
    const auto first = Platform::Screen::firstScreen();
    const std::vector<Rect> docks = barsAndDocks().docks;
    const bool comesOver = std::ranges::any_of(docks, [&](const Rect& dock) {
        const Rect inner = dock.inset(1, 1);
        return now.intersects(inner) && !before.intersects(inner);
    });
    if (!first || !comesOver)
        return;
    int top = 0, left = 0, bottom = 0, right = 0;
    ItemFactory::instance()->calculateDockingBounds(top, left, bottom, right);
    const Rect& visible = first->visibleFrame;
    const Rect room{visible.minX() + left, visible.minY() + bottom, visible.width() - left - right,
        visible.height() - top - bottom};
    Rect place = now;
    if (now.width() <= room.width())
        place.origin.x = std::clamp(now.x(), room.minX(), room.maxX() - now.width());
    if (now.height() <= room.height())
        place.origin.y = std::clamp(now.y(), room.minY(), room.maxY() - now.height());
    if (place != now)
        window.setFrame(place);
}

} // namespace Tavon::Ardenix::Framework::Cocoa
