// Where the palettes of a layout that starts afresh go on a screen that is smaller than the one the layout was made
// for: each in turn from the front to the back, onto the screen and between the docks, to the nearest place where the
// palettes in front of it cover the least of it, and above all not its title bar, by which it is moved and raised; nor
// may it cover a window's menu bar or a dock, whose tabs would then be out of reach. A palette too tall for the room
// below the menu bar hangs off the bottom of the screen instead. Then each in turn takes the place where it and the
// others hide the least of one another, until none finds a better one.
#include "Vantaframe/Source/Objects/Controls/Cocoa/Palettes/PalettePlacement.h"
#include "Platform/Views/Application.h"
#include "Platform/Views/Screen.h"
#include "Vantaframe/Source/Layout/PaletteLayout.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Controllers/Palettes/TAPaletteController.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Palettes/Cocoa_Palette.h"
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

/// Each in turn, from the front, moves to where it and those around it hide the least of one another, near where it
/// was, until none finds a better place. One that lies clear of all stays where it is.
void settleTogether(
    std::vector<Rect>& frames, const std::vector<Rect>& original, const Bars& bars, const std::vector<Rect>& screens)
{
    constexpr int kRounds = 4;
    // Less than this is not worth a move.
    constexpr double kGain = 1;
    for (int round = 0; round < kRounds; ++round) {
        bool moved = false;
        for (std::size_t index = 0; index < frames.size(); ++index) {
            Obstacles obstacles{{frames.begin(), frames.begin() + static_cast<std::ptrdiff_t>(index)},
                {frames.begin() + static_cast<std::ptrdiff_t>(index) + 1, frames.end()}, bars.all(), screens};
            const double now = costOf(frames[index], obstacles);
            if (now == 0)
                continue;
            const Rect area = areaFor(original[index], bars);
            const auto [best, cost] = bestPlaceIn(area, frames[index], original[index], obstacles);
            const auto distance = [&](const Rect& frame) {
                return std::hypot(frame.x() - original[index].x(), frame.y() - original[index].y());
            };
            if (cost + distance(best) + kGain < now + distance(frames[index])) {
                frames[index] = onWholePixels(best);
                moved = true;
            }
        }
        if (!moved)
            return;
    }
}

/// Whether the windows in front, and the edges of the screens, leave less of the title bar than a grip to take hold
/// of: as wide as a thumb, or the whole bar of a narrow palette.
bool titleBarIsHidden(const Rect& frame, const std::vector<Rect>& inFront)
{
    constexpr double kGrip = 40;
    const Rect bar = titleBarOf(frame);
    const auto screens = Platform::Screen::screens();
    const double needed = std::min(kGrip, bar.width() - 4);
    double free = 0;
    for (double x = bar.minX() + 0.5; x < bar.maxX() && free < needed; ++x) {
        const Platform::Point grip(x, bar.midY());
        if (std::ranges::any_of(screens, [&](const auto& screen) { return screen.visibleFrame.contains(grip); })
            && std::ranges::none_of(inFront, [&](const Rect& other) { return other.contains(grip); }))
            ++free;
    }
    return free < needed;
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
    std::reverse(windows.begin(),
        std::ranges::find_if(windows, [&](const Platform::Window* window) { return depth(window) >= 0; }));
}

/// Those that the placement moves or may move, the smaller ones in front of the larger ones, which could not help
/// holding them whole; among those of a size, in the order they had.
void sortSmallerInFront(std::vector<Platform::Window*>& windows)
{
    std::ranges::stable_sort(windows, {}, [](const Platform::Window* window) { return areaOf(window->frame()); });
}

/// Each in turn, clear of those placed before it. The palettes of a layout that does not fit on the screen as it stands
/// are stacked anew, with the smaller ones in front.
void placeInTurn(std::vector<Platform::Window*> windows)
{
    const Bars bars = barsAndDocks();
    std::vector<Rect> screens;
    for (const auto& screen : Platform::Screen::screens())
        screens.push_back(screen.visibleFrame);
    std::vector<Rect> original;
    std::vector<Rect> frames;
    const auto placeGreedily = [&] {
        original.clear();
        frames.clear();
        Obstacles obstacles{{}, {}, bars.all(), screens};
        for (Platform::Window* window : windows) {
            original.push_back(window->frame());
            frames.push_back(placed(window->frame(), obstacles, bars));
            obstacles.inFront.push_back(frames.back());
        }
    };
    placeGreedily();
    // Moved to whole pixels only, they stay as they are stacked.
    const bool restacked = !std::ranges::equal(frames, original, {}, {}, onWholePixels);
    if (restacked) {
        sortSmallerInFront(windows);
        placeGreedily();
    }
    settleTogether(frames, original, bars, screens);

    std::vector<Platform::Window*> raised;
    std::vector<Rect> inFront;
    for (std::size_t index = 0; index < windows.size(); ++index) {
        Platform::Window* window = windows[index];
        if (frames[index] != window->frame())
            window->setFrame(frames[index]);
        if (auto* palette = dynamic_cast<TAPalette*>(window))
            palette->setPutBack(false);
        // A small palette at the back, with no place left where it can be taken hold of, comes to the front instead.
        if (titleBarIsHidden(window->frame(), inFront))
            raised.push_back(window);
        inFront.push_back(window->frame());
    }
    if (restacked) {
        for (auto window = windows.rbegin(); window != windows.rend(); ++window) {
            if ((*window)->isVisible())
                (*window)->orderFront();
        }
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
                && holdsToTheEye(front->frame(), (*other)->frame());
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
    // One that shows leaves free where the docks hidden all at once come back; one that is hidden comes back with them.
    if (window.isVisible()) {
        const std::vector<Rect> comingBack = docksHiddenAllAtOnce();
        obstacles.bars.insert(obstacles.bars.end(), comingBack.begin(), comingBack.end());
    }
    for (auto each = stack.begin(); each != stack.end(); ++each)
        (each < larger ? obstacles.inFront : obstacles.behind).push_back((*each)->frame());
    // Those hidden all at once come back together, in front of the rest.
    for (const auto& each : Platform::Application::shared().windows()) {
        if (each.get() != &window && !each->isVisible() && isPlacedAmongOthers(*each) && comesBack(*each))
            obstacles.inFront.push_back(each->frame());
    }
    const Rect frame = placed(window.frame(), obstacles, bars);
    if (frame != window.frame())
        window.setFrame(frame);
    if (auto* palette = dynamic_cast<TAPalette*>(&window))
        palette->setPutBack(false);
    if (!window.isVisible() || stack.empty())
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
            && !titleBarIsHidden(window->frame(), inFront))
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
    if (palette.isVisible()) {
        const std::vector<Rect> comingBack = docksHiddenAllAtOnce();
        bars.insert(bars.end(), comingBack.begin(), comingBack.end());
    }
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
    std::vector<Platform::Window*> windows =
        windowsOf(palettes, [](const Cocoa::Palette& palette) { return !palette.isDocked() && palette.isVisible(); });
    sortFrontToBack(windows);
    placeInTurn(windows);
}

// The painter may have moved a palette over the place of one taken away, or a change of the screens may have placed
// that one where there was no room: it would come back where it cannot be seen.
void Palette::placeClearOfTheShown(const std::vector<Palette*>& takenAway)
{
    if (Platform::Screen::screens().empty())
        return;
    placeEachIntoTheStack(windowsOf(takenAway, [](const Cocoa::Palette& palette) {
        const Platform::Window& window = *palette.window();
        return !window.isVisible() && isPlacedAmongOthers(window) && liesWhollyOverOrUnderAShownOne(window);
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
    // Where a palette that shows lies as on a larger screen, the layout was left on one, where none of them lay over a
    // dock or a menu bar that lies there on this one: those are placed anew, and so are those that run past this one.
    // One left so on these very screens is as the painter left it.
    const Bars bars = barsAndDocks();
    const bool fromALargerScreen = !leftOnTheseScreens && std::ranges::any_of(floating, [&](const TAPalette* palette) {
        return palette->isVisible() && liesAsOnALargerScreen(palette->frame(), bars);
    });
    alsoOverBars = alsoOverBars || fromALargerScreen;
    std::vector<Platform::Window*> putBack;
    for (TAPalette* palette : floating) {
        if (palette->isPutBack() || (alsoOverBars && palette->isVisible() && Cocoa::liesOverABarOrADock(*palette))
            || (fromALargerScreen && palette->isVisible() && runsPastTheScreens(palette->frame(), bars))
            || (palette->isPulledBack() && Cocoa::liesWhollyOverOrUnderAnother(*palette)))
            putBack.push_back(palette);
    }
    for (const auto& window : Platform::Application::shared().windows()) {
        if (auto* palette = dynamic_cast<TAPalette*>(window.get()))
            palette->setPulledBack(false);
    }
    placeEachIntoTheStack(putBack);
}

} // namespace Tavon::Ardenix::Framework
