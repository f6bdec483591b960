// Where the palettes of a layout that starts afresh go on a screen that is smaller than the one the layout was made
// for: each in turn from the front to the back, onto the screen and between the docks, to the nearest place where the
// palettes in front of it cover the least of it, and above all not its title bar, by which it is moved and raised; nor
// may it cover a window's menu bar or a dock, whose tabs would then be out of reach. A palette too tall for the room
// below the menu bar hangs off the bottom of the screen instead. Then each in turn takes the place where it and the
// others hide the least of one another, until none finds a better one.
#include "Vantaframe/Source/Objects/Controls/Cocoa/Palettes/PalettePlacement.h"
#include "Platform/Views/Application.h"
#include "Platform/Views/Screen.h"
#include "Vantaframe/Source/Layout/LayoutManager.h"
#include "Vantaframe/Source/Layout/PaletteLayout.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Controllers/Palettes/TAPaletteController.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Palettes/Cocoa_Palette.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Palettes/PalettePlacementInTurn.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Palettes/PlacementCosts.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Palettes/TAPalette.h"
#include "Vantaframe/Source/Objects/Controls/Palettes/Base_TabGroupControl.h"
#include "Vantaframe/Source/Objects/Utility/Lengths.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <set>
#include <utility>

namespace Tavon::Ardenix::Framework {

namespace {

using Platform::Rect;
using namespace Cocoa::Placement;

/// The palette windows that other palettes are placed clear of: those shown and those hidden now, which may come back
/// all at once, but no docks, and none that hides itself, since it lies above the others while it shows.
bool isPlacedAmongOthers(const Platform::Window& window)
{
    return window.level() == Platform::WindowLevel::Floating && dynamic_cast<const TAPalette*>(&window);
}

/// Whether the palette, shown or not, holds a shown one whole, or lies whole within one.
bool liesWhollyOverOrUnderAShownOne(const Platform::Window& palette)
{
    return std::ranges::any_of(Platform::Application::shared().windows(), [&](const auto& other) {
        return other.get() != &palette && other->isVisible() && isPlacedAmongOthers(*other)
            && oneHoldsTheOther(other->frame(), palette.frame());
    });
}

/// The hidden palettes placed since they were hidden, which take their places in the stack when they come back. Only
/// compared with live windows, never followed.
std::set<const Platform::Window*> sPlacedWhileHidden;

/// Whether the palettes placed now make way for those that come back from being hidden, as those that a smaller screen
/// moved may: those that make way then go back with them once the screen is larger again.
bool sMakingWay = false;

/// Which of the hidden palettes a palette is placed clear of, besides those shown: those that come back in front.
using ComesBack = std::function<bool(const Platform::Window&)>;
/// All of them, as those hidden all at once may come back together; none.
const ComesBack kAllHidden = [](const Platform::Window&) { return true; };
const ComesBack kNoneHidden = [](const Platform::Window&) { return false; };

/// The palette goes into the stack in front of the larger ones, behind the smaller ones in front of those, and takes
/// the place where it and they hide the least of one another. One that is not shown yet comes to the front when it
/// is.
void placeIntoTheStack(Platform::Window& window, const ComesBack& comesBack)
{
    std::vector<Platform::Window*> stack;
    for (const auto& each : Platform::Application::shared().orderedWindows()) {
        if (each.get() != &window && each->isVisible() && isPlacedAmongOthers(*each))
            stack.push_back(each.get());
    }
    const auto larger = window.isVisible()
        ? std::ranges::find_if(
            stack, [&](const Platform::Window* other) { return areaOf(other->frame()) > areaOf(window.frame()); })
        : stack.begin();
    const Bars bars = barsAndDocks();
    Obstacles obstacles{{}, {}, bars.all(), {}};
    for (const auto& screen : Platform::Screen::screens())
        obstacles.screens.push_back(screen.visibleFrame);
    // It leaves free where the docks hidden all at once come back, be it shown meanwhile or hidden with them.
    const std::vector<Rect> docksComingBack = docksHiddenAllAtOnce();
    obstacles.bars.insert(obstacles.bars.end(), docksComingBack.begin(), docksComingBack.end());
    for (auto each = stack.begin(); each != stack.end(); ++each)
        (each < larger ? obstacles.inFront : obstacles.behind).push_back((*each)->frame());
    // Those hidden all at once come back together, in front of the rest. One hidden with them comes back among them
    // in front of the larger ones and behind the smaller ones (orderAmongThoseComingBack).
    for (const auto& each : Platform::Application::shared().windows()) {
        if (each.get() == &window || each->isVisible() || !isPlacedAmongOthers(*each) || !comesBack(*each))
            continue;
        const bool behind = !window.isVisible() && areaOf(each->frame()) > areaOf(window.frame());
        (behind ? obstacles.behind : obstacles.inFront).push_back(each->frame());
    }
    const Rect frame = placed(window.frame(), obstacles, bars);
    if (const Rect before = window.frame(); frame != before) {
        window.setFrame(frame);
        if (auto* palette = Cocoa::adapterOf(window))
            palette->movedByTheProgram(before, sMakingWay);
    }
    if (auto* palette = dynamic_cast<TAPalette*>(&window))
        palette->setPutBack(false);
    if (!window.isVisible()) {
        sPlacedWhileHidden.insert(&window);
        return;
    }
    sPlacedWhileHidden.erase(&window);
    if (stack.empty())
        return;
    if (larger != stack.end())
        window.orderWindow(Platform::Ordering::Above, *larger);
    else
        window.orderWindow(Platform::Ordering::Below, stack.back());
}

/// Each in turn, the larger ones first, so that the smaller ones find them in the stack.
void placeEachIntoTheStack(std::vector<Platform::Window*> windows, const ComesBack& comesBack = kAllHidden)
{
    std::ranges::stable_sort(windows, std::greater<>(),
        [](const Platform::Window* window) { return std::pair(window->isVisible(), areaOf(window->frame())); });
    for (Platform::Window* window : windows)
        placeIntoTheStack(*window, comesBack);
}

} // namespace

std::set<const Platform::Window*> Cocoa::palettesInReach()
{
    std::set<const Platform::Window*> inReach;
    std::vector<Rect> inFront;
    for (const auto& window : Platform::Application::shared().orderedWindows()) {
        if (!window->isVisible())
            continue;
        if (window->level() == Platform::WindowLevel::Floating && dynamic_cast<const TAPalette*>(window.get())
            && !Cocoa::titleBarIsHidden(window->frame(), inFront))
            inReach.insert(window.get());
        inFront.push_back(window->frame());
    }
    return inReach;
}

void Cocoa::placeThoseLeftOutOfReachBy(const Platform::Window& changed, const std::set<const Platform::Window*>& before)
{
    if (!changed.isVisible())
        return;
    const std::set<const Platform::Window*> now = palettesInReach();
    std::vector<Platform::Window*> outOfReach;
    bool behind = false;
    for (const auto& window : Platform::Application::shared().orderedWindows()) {
        behind = behind || window.get() == &changed;
        if (!window->isVisible() || window->level() != Platform::WindowLevel::Floating
            || !dynamic_cast<const TAPalette*>(window.get()))
            continue;
        if (behind && window.get() != &changed && before.contains(window.get()) && !now.contains(window.get())
            && window->frame().intersects(changed.frame()))
            outOfReach.push_back(window.get());
    }
    if (!outOfReach.empty())
        placeEachIntoTheStack(outOfReach);
}

bool Cocoa::liesWhollyOverOrUnderAnother(const Platform::Window& palette)
{
    return std::ranges::any_of(Platform::Application::shared().windows(), [&](const auto& other) {
        return other.get() != &palette && isPlacedAmongOthers(*other)
            && oneHoldsTheOther(other->frame(), palette.frame());
    });
}

bool Cocoa::holdsBarsAlone(const Platform::Window& palette)
{
    const auto controller = std::dynamic_pointer_cast<TAPaletteController>(palette.delegate());
    const Cocoa::Palette* adapter = controller ? controller->adapter() : nullptr;
    const auto* node = adapter ? dynamic_cast<const PaletteLayout*>(adapter->getLayoutObject()) : nullptr;
    return node && node->getTabGroups().empty() && !node->getBars().empty();
}

Cocoa::Palette* Cocoa::adapterOf(const Platform::Window& palette)
{
    const auto controller = std::dynamic_pointer_cast<TAPaletteController>(palette.delegate());
    return controller ? controller->adapter() : nullptr;
}

std::vector<Cocoa::Palette*> Cocoa::allPalettes()
{
    std::vector<Cocoa::Palette*> palettes;
    for (const auto& window : Platform::Application::shared().windows()) {
        const auto controller = std::dynamic_pointer_cast<TAPaletteController>(window->delegate());
        if (Cocoa::Palette* palette = controller ? controller->adapter() : nullptr)
            palettes.push_back(palette);
    }
    return palettes;
}

bool Cocoa::liesOverABarOrADock(const Platform::Window& palette)
{
    std::vector<Rect> bars = barsAndDocks().all();
    const std::vector<Rect> comingBack = docksHiddenAllAtOnce();
    bars.insert(bars.end(), comingBack.begin(), comingBack.end());
    return std::ranges::any_of(bars, [&](const Rect& bar) { return bar.intersects(palette.frame()); });
}

namespace {

/// The windows of those of the palettes that are to be placed.
std::vector<Platform::Window*> windowsOf(
    const std::vector<Palette*>& palettes, const std::function<bool(const Cocoa::Palette&)>& isPlaced)
{
    std::vector<Platform::Window*> windows;
    for (Palette* each : palettes) {
        const auto* palette = dynamic_cast<Cocoa::Palette*>(each);
        if (palette && palette->window() && isPlaced(*palette))
            windows.push_back(palette->window());
    }
    return windows;
}

} // namespace

namespace {

/// What a start without a screen left to be done once one comes: whether the shown palettes are placed on it as those
/// of a stock layout are, and whether those over a dock or a menu bar are placed anew, as those of a named layout are.
struct LeftForAScreen {
    bool placeOnTheScreens = false;
    bool alsoOverBars = false;
};
std::optional<LeftForAScreen> sLeftForAScreen;

} // namespace

bool Cocoa::isPlacementOfTheStartLeftForAScreen()
{
    return sLeftForAScreen.has_value();
}

void Cocoa::placeAsAtTheStartOnceAScreenComes()
{
    const auto left = std::exchange(sLeftForAScreen, std::nullopt);
    if (!left || Platform::Screen::screens().empty())
        return;
    if (left->placeOnTheScreens) {
        std::vector<Framework::Palette*> shown;
        for (Cocoa::Palette* palette : allPalettes())
            shown.push_back(palette);
        Framework::Palette::placeOnTheScreens(shown);
    }
    Framework::Palette::placeThosePutBack(left->alsoOverBars);
}

void Palette::placeOnTheScreens(const std::vector<Palette*>& palettes)
{
    if (Platform::Screen::screens().empty()) {
        sLeftForAScreen.emplace().placeOnTheScreens = true;
        return;
    }
    Cocoa::placeInTurnFromTheFront(
        windowsOf(palettes, [](const Cocoa::Palette& palette) { return !palette.isDocked() && palette.isVisible(); }));
}

namespace {

/// Whether the window lies over a dock that shows, or over one hidden all at once that comes back with it.
bool liesOverADock(const Platform::Window& window)
{
    std::vector<Rect> docks = barsAndDocks().docks;
    for (const auto& each : Platform::Application::shared().windows()) {
        if (!each->isVisible() && each->level() == Platform::WindowLevel::Docked
            && !LayoutManager::instance()->areAllObjectsVisible())
            docks.push_back(each->frame());
    }
    return std::ranges::any_of(docks, [&](const Rect& dock) { return dock.intersects(window.frame()); });
}

} // namespace

// The painter may have moved a palette over the place of one taken away, or made a dock where it lies, as by letting
// a bar go at an edge, or a change of the screens may have placed that one where there was no room: it would come
// back where it cannot be seen, or over the dock's panels and bars.
void Palette::placeClearOfTheShown(const std::vector<Palette*>& takenAway)
{
    if (Platform::Screen::screens().empty())
        return;
    placeEachIntoTheStack(windowsOf(takenAway, [](const Cocoa::Palette& palette) {
        const Platform::Window& window = *palette.window();
        return !window.isVisible() && isPlacedAmongOthers(window)
            && (liesWhollyOverOrUnderAShownOne(window) || liesOverADock(window));
    }));
}

void Palette::placeShownAnew(const std::vector<Palette*>& shown)
{
    if (Platform::Screen::screens().empty())
        return;
    placeEachIntoTheStack(windowsOf(shown,
                              [](const Cocoa::Palette& palette) {
                                  return palette.window()->isVisible() && isPlacedAmongOthers(*palette.window());
                              }),
        kNoneHidden);
}

void Palette::placeClearOfTheBars(const std::vector<Palette*>& shown)
{
    if (Platform::Screen::screens().empty())
        return;
    placeEachIntoTheStack(windowsOf(shown,
                              [](const Cocoa::Palette& palette) {
                                  const Platform::Window& window = *palette.window();
                                  return window.isVisible() && isPlacedAmongOthers(window)
                                      && Cocoa::liesOverABarOrADock(window);
                              }),
        kNoneHidden);
}

void Palette::makeWayFor(const std::vector<Palette*>& comingBack, const std::vector<Palette*>& shown)
{
    if (Platform::Screen::screens().empty())
        return;
    const std::vector<Platform::Window*> coming = windowsOf(comingBack, [](const Cocoa::Palette& palette) {
        return !palette.window()->isVisible() && isPlacedAmongOthers(*palette.window());
    });
    std::vector<Rect> inFront;
    for (const Platform::Window* window : coming)
        inFront.push_back(window->frame());
    const bool wasMakingWay = std::exchange(sMakingWay, true);
    placeEachIntoTheStack(windowsOf(shown,
                              [&](const Cocoa::Palette& palette) {
                                  const Platform::Window& window = *palette.window();
                                  if (!window.isVisible() || !isPlacedAmongOthers(window))
                                      return false;
                                  const bool isABar = Cocoa::holdsBarsAlone(window);
                                  return Cocoa::liesOverABarOrADock(window)
                                      || hiddenMoreThanALittle(window.frame(), inFront)
                                      || std::ranges::any_of(inFront, [&](const Rect& front) {
                                             return hidesMoreThanALittle(front, window.frame(), isABar);
                                         });
                              }),
        [&](const Platform::Window& window) { return std::ranges::find(coming, &window) != coming.end(); });
    sMakingWay = wasMakingWay;
}

void Palette::orderAmongThoseComingBack(const std::vector<Palette*>& cameBack)
{
    const std::vector<Platform::Window*> windows =
        windowsOf(cameBack, [](const Cocoa::Palette& palette) { return palette.window()->isVisible(); });
    std::vector<Platform::Window*> placed;
    for (Platform::Window* window : windows) {
        if (sPlacedWhileHidden.erase(window) > 0)
            placed.push_back(window);
    }
    std::ranges::stable_sort(
        placed, std::greater<>(), [](const Platform::Window* window) { return areaOf(window->frame()); });
    for (Platform::Window* window : placed) {
        std::vector<Platform::Window*> stack;
        for (const auto& each : Platform::Application::shared().orderedWindows()) {
            if (each.get() != window && std::ranges::find(windows, each.get()) != windows.end())
                stack.push_back(each.get());
        }
        const auto larger = std::ranges::find_if(
            stack, [&](const Platform::Window* other) { return areaOf(other->frame()) > areaOf(window->frame()); });
        if (larger != stack.end())
            window->orderWindow(Platform::Ordering::Above, *larger);
        else if (!stack.empty())
            window->orderWindow(Platform::Ordering::Below, stack.back());
    }
}

void Palette::placeThosePutBack(bool alsoOverBars, bool leftOnTheseScreens)
{
    if (Platform::Screen::screens().empty()) {
        if (isPlacedAfresh() || alsoOverBars)
            sLeftForAScreen.emplace(sLeftForAScreen.value_or(LeftForAScreen())).alsoOverBars |= alsoOverBars;
        return;
    }
    // The shown ones first, clear of the other shown ones; then those that are not shown yet, clear of all of them.
    // Those drawn back towards a screen, each by its own overhang, may have come to lie on one another.
    std::vector<TAPalette*> floating;
    for (const auto& window : Platform::Application::shared().windows()) {
        auto* palette = dynamic_cast<TAPalette*>(window.get());
        if (palette && palette->level() == Platform::WindowLevel::Floating)
            floating.push_back(palette);
    }
    // Where a palette lies as on a larger screen, the layout was left on one, where none of them lay over a dock or a
    // menu bar that lies there on this one: those are placed anew, and so are those that run past this one. Hidden ones
    // count as well, since they come back where they lie, with the docks hidden with them. One left so on these very
    // screens is as the painter left it.
    Bars bars = barsAndDocks();
    const std::vector<Rect> docksComingBack = docksHiddenAllAtOnce();
    bars.docks.insert(bars.docks.end(), docksComingBack.begin(), docksComingBack.end());
    const bool fromALargerScreen = !leftOnTheseScreens && std::ranges::any_of(floating, [&](const TAPalette* palette) {
        return liesAsOnALargerScreen(palette->frame(), bars);
    });
    alsoOverBars = alsoOverBars || fromALargerScreen;
    std::vector<Platform::Window*> putBack;
    for (TAPalette* palette : floating) {
        if (palette->isPutBack() || (alsoOverBars && palette->isVisible() && Cocoa::liesOverABarOrADock(*palette))
            || (fromALargerScreen && runsPastTheScreens(palette->frame(), bars))
            || (palette->isPulledBack() && Cocoa::liesWhollyOverOrUnderAnother(*palette)))
            putBack.push_back(palette);
    }
    for (const auto& window : Platform::Application::shared().windows()) {
        if (auto* palette = dynamic_cast<TAPalette*>(window.get()))
            palette->setPulledBack(false);
    }
    // Left on a larger screen, where none of them lay as on this one, the shown ones are placed for this one together
    // as a stock layout's are, so that every tab of each can be reached; the hidden ones then find them in the stack.
    if (fromALargerScreen) {
        std::vector<Platform::Window*> shown;
        for (TAPalette* palette : floating) {
            if (palette->isVisible())
                shown.push_back(palette);
        }
        Cocoa::placeInTurnFromTheFront(shown);
        std::erase_if(putBack, [](const Platform::Window* window) { return window->isVisible(); });
    }
    placeEachIntoTheStack(putBack);
}

} // namespace Tavon::Ardenix::Framework
