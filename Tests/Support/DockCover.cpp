#include "Tests/Support/DockCover.h"

#include "Platform/Views/Window.h"
#include "Vantaframe/Public/Cocoa/ICocoaObject.h"
#include "Vantaframe/Source/Layout/DockLayout.h"
#include "Vantaframe/Source/Layout/LayoutManager.h"
#include "Vantaframe/Source/Layout/LayoutTree.h"
#include "Vantaframe/Source/Layout/PaletteLayout.h"
#include "Vantaframe/Source/Objects/Controls/Palettes/Base_Palette.h"

#include <sstream>

namespace Tavon::Ardenix::Testing {

namespace {

/// The window of the palette or dock that the node shows, when it shows.
const Platform::Window* shownWindowOf(const Framework::PaletteLayout& node)
{
    const auto* shown = dynamic_cast<Framework::Cocoa::ICocoaObject*>(node.getPalette());
    const Platform::Window* window = shown ? shown->window() : nullptr;
    return node.isVisible() && window && window->isVisible() ? window : nullptr;
}

std::string describe(const Platform::Rect& frame)
{
    std::ostringstream text;
    text << frame.x() << ", " << frame.y() << ", " << frame.width() << " x " << frame.height();
    return text.str();
}

} // namespace

std::vector<std::string> whatLiesOverTheDocks()
{
    std::vector<std::string> problems;
    const auto& tree = Framework::LayoutManager::instance()->tree();
    for (const Framework::DockLayout* dock : tree.mDocks) {
        const Platform::Window* docked = shownWindowOf(*dock);
        for (const Framework::PaletteLayout* palette : docked ? tree.mPalettes : decltype(tree.mPalettes){}) {
            const Platform::Window* floating = shownWindowOf(*palette);
            if (floating && floating->frame().intersects(docked->frame().inset(1, 1)))
                problems.push_back("the palette at " + describe(floating->frame()) + " lies over the dock at "
                    + describe(docked->frame()));
        }
    }
    return problems;
}

} // namespace Tavon::Ardenix::Testing
