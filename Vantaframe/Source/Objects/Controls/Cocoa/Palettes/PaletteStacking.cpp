// How deep in the stack of windows a palette lies, which a layout keeps so that a start stacks the palettes again as
// the user left them.
#include "Platform/Views/Application.h"
#include "Platform/Views/Window.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Palettes/Cocoa_Palette.h"

#include <algorithm>

namespace Tavon::Ardenix::Framework {

std::optional<std::size_t> Palette::depthInTheStack(const Palette& palette)
{
    const auto* shown = dynamic_cast<const Cocoa::Palette*>(&palette);
    const Platform::Window* window = shown ? shown->window() : nullptr;
    if (!window || !window->isVisible())
        return std::nullopt;
    // The front one first.
    const auto ordered = Platform::Application::shared().orderedWindows();
    const auto found = std::ranges::find_if(ordered, [&](const auto& each) { return each.get() == window; });
    if (found == ordered.end())
        return std::nullopt;
    return static_cast<std::size_t>(found - ordered.begin());
}

} // namespace Tavon::Ardenix::Framework
