// Where the palettes of a layout that starts afresh go: each in turn from the front to the back, and then each where it
// and the others hide the least of one another, until none finds a better place.
#include "Vantaframe/Source/Objects/Controls/Cocoa/Palettes/PalettePlacementInTurn.h"
#include "Platform/Views/Application.h"
#include "Platform/Views/Screen.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Palettes/PlacementCosts.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Palettes/TAPalette.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Tavon::Ardenix::Framework {

using Platform::Rect;
using namespace Cocoa::Placement;
using Cocoa::titleBarIsHidden;

bool Cocoa::titleBarIsHidden(const Rect& frame, const std::vector<Rect>& inFront)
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

namespace {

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

} // namespace

void Cocoa::placeInTurnFromTheFront(std::vector<Platform::Window*> windows)
{
    sortFrontToBack(windows);
    placeInTurn(std::move(windows));
}

} // namespace Tavon::Ardenix::Framework
