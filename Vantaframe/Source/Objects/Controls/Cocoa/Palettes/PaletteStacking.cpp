// How deep in the stack of windows a palette lies, which a layout keeps so that a start stacks the palettes again as
// the user left them.
#include "Platform/Views/Application.h"
#include "Platform/Views/Window.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Palettes/Cocoa_Palette.h"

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

} // namespace Tavon::Ardenix::Framework
