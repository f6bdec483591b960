// How deep in the stack of windows a palette lies, which a layout keeps so that a start stacks the palettes again as
// the user left them, unless one comes back where nothing of it can be seen.
#include "Platform/Views/Application.h"
#include "Platform/Views/Screen.h"
#include "Platform/Views/Window.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Palettes/Cocoa_Palette.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Palettes/PalettePlacement.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Palettes/PlacementCosts.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Palettes/TAPalette.h"

#include <algorithm>
#include <unordered_map>

namespace Tavon::Ardenix::Framework {

std::vector<std::optional<std::size_t>> Palette::depthsInTheStack(const std::vector<const Palette*>& palettes)
{
    // The front one first.
    std::unordered_map<const Platform::Window*, std::size_t> depths;
    const auto ordered = Platform::Application::shared().orderedWindows();
    for (std::size_t depth = 0; depth < ordered.size(); ++depth)
        depths.emplace(ordered[depth].get(), depth);

    std::vector<std::optional<std::size_t>> found;
    found.reserve(palettes.size());
    for (const Palette* palette : palettes) {
        const auto* shown = dynamic_cast<const Cocoa::Palette*>(palette);
        const Platform::Window* window = shown ? shown->window() : nullptr;
        const auto depth = window && window->isVisible() ? depths.find(window) : depths.end();
        found.push_back(depth != depths.end() ? std::optional(depth->second) : std::nullopt);
    }
    return found;
}

namespace {

/// The shown floating palettes, the front one first.
std::vector<Platform::Window*> shownFloatingPalettes()
{
    std::vector<Platform::Window*> shown;
    for (const auto& window : Platform::Application::shared().orderedWindows()) {
        if (window->isVisible() && window->level() == Platform::WindowLevel::Floating
            && dynamic_cast<const TAPalette*>(window.get()))
            shown.push_back(window.get());
    }
    return shown;
}

/// Whether too little of its title bar lies on any screen to take hold of it by.
bool isOutOfReachOfTheScreens(const Platform::Rect& frame)
{
    constexpr double kGrip = 40;
    const Platform::Rect bar = Cocoa::Placement::titleBarOf(frame);
    return std::ranges::none_of(Platform::Screen::screens(), [&](const Platform::Screen& screen) {
        const Platform::Rect seen = screen.visibleFrame.intersected(bar);
        return seen.height() > 0 && seen.width() >= std::min(kGrip, bar.width());
    });
}

} // namespace

void Palette::placeShownAgain(const std::vector<Palette*>& shown)
{
    using Cocoa::Placement::oneHoldsTheOther;
    const std::vector<Platform::Window*> stack = shownFloatingPalettes();
    std::vector<Palette*> placedAnew;
    for (Palette* each : shown) {
        const auto* palette = dynamic_cast<const Cocoa::Palette*>(each);
        const Platform::Window* window = palette ? palette->window() : nullptr;
        if (!window || std::ranges::find(stack, window) == stack.end())
            continue;
        const bool hidesOrIsHidden = std::ranges::any_of(stack, [&](const Platform::Window* other) {
            return other != window && oneHoldsTheOther(other->frame(), window->frame());
        });
        if (hidesOrIsHidden || Cocoa::liesOverABarOrADock(*window) || isOutOfReachOfTheScreens(window->frame()))
            placedAnew.push_back(each);
    }
    placeShownAnew(placedAnew);
}

// The painter may have left a palette under a larger one, brought in front of it by a click: a start gives it back so,
// where only the Window menu could reach it, and it would close it. It comes just in front of those that hide it.
void Palette::bringForwardThoseHiddenWhole()
{
    using Cocoa::Placement::holdsToTheEye;
    if (Platform::Screen::screens().empty())
        return;
    std::vector<Platform::Window*> placedAnew;
    const std::size_t count = shownFloatingPalettes().size();
    for (std::size_t round = 0; round < count; ++round) {
        const std::vector<Platform::Window*> stack = shownFloatingPalettes();
        Platform::Window* hidden = nullptr;
        Platform::Window* over = nullptr;
        // From the back, so that those brought forward keep their order among themselves.
        for (auto back = stack.rbegin(); back != stack.rend() && !hidden; ++back) {
            if (std::ranges::find(placedAnew, *back) != placedAnew.end())
                continue;
            for (auto front = back + 1; front != stack.rend(); ++front) {
                if (holdsToTheEye((*front)->frame(), (*back)->frame())) {
                    hidden = *back;
                    over = *front;
                }
            }
        }
        if (!hidden)
            break;
        // One as large as another that is seen and would come to lie behind it would only hide that one in turn.
        // Those in front of the one that hides it stay in front of it, and one hidden whole itself is brought forward
        // in a later round, in front of it.
        const auto behindOnceRaised = std::ranges::find(stack, over);
        const auto isHiddenWhole = [&](const Platform::Window* other) {
            const auto at = std::ranges::find(stack, other);
            return std::any_of(stack.begin(), at,
                [&](const Platform::Window* front) { return holdsToTheEye(front->frame(), other->frame()); });
        };
        const bool wouldHideAnother = std::any_of(behindOnceRaised, stack.end(), [&](const Platform::Window* other) {
            return other != hidden && holdsToTheEye(hidden->frame(), other->frame()) && !isHiddenWhole(other);
        });
        if (wouldHideAnother) {
            static_cast<TAPalette*>(hidden)->setPutBack(true);
            placedAnew.push_back(hidden);
        } else {
            hidden->orderWindow(Platform::Ordering::Above, over);
        }
    }
    if (!placedAnew.empty())
        placeThosePutBack(false);
}

} // namespace Tavon::Ardenix::Framework
