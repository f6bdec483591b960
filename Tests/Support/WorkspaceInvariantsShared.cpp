/*
 * Flattens the layout's tree into a list of what shows, and gives the checks their names and
 * rectangle tests. shownPalettes() gets each view through viewOf() and each label through
 * nameOf(), and the checks then measure with onScreen() and holds(). No state is kept between
 * calls: a list is as fresh as its call, and its raw pointers own nothing.
 */
#include "Tests/Support/WorkspaceInvariantsShared.h"

#include "Platform/Views/View.h"
#include "Platform/Views/Window.h"
#include "Vantaframe/Public/Cocoa/ICocoaObject.h"
#include "Vantaframe/Source/Layout/BarLayout.h"
#include "Vantaframe/Source/Layout/CustomPalettePanelLayout.h"
#include "Vantaframe/Source/Layout/DockLayout.h"
#include "Vantaframe/Source/Layout/LayoutManager.h"
#include "Vantaframe/Source/Layout/LayoutTree.h"
#include "Vantaframe/Source/Layout/LoadLayout.h"
#include "Vantaframe/Source/Layout/PanelLayout.h"
#include "Vantaframe/Source/Layout/TabGroupLayout.h"
#include "Vantaframe/Source/Objects/Controls/Palettes/Base_Palette.h"

#include <sstream>

namespace Tavon::Ardenix::Testing::WorkspaceInvariants::Shared {

using Platform::Rect;
using Platform::View;

std::string describe(const Rect& rect)
{
    std::ostringstream text;
    text << rect.x() << ", " << rect.y() << ", " << rect.width() << " x " << rect.height();
    return text.str();
}

const View* viewOf(Framework::IFrameworkObject* object)
{
    // The cast gives null for a null object too, so callers may pass on what they got and test
    // only the result.
    const auto* shown = dynamic_cast<Framework::Cocoa::ICocoaObject*>(object);
    return shown ? shown->containerView() : nullptr;
}

Rect onScreen(const View& view)
{
    // The view must be in a window, which is used here without a test; callers check that first.
    return view.window()->convertRectToScreen(view.convertRectToView(view.bounds(), nullptr));
}

bool holds(const Rect& outer, const Rect& inner)
{
    // With an outer edge at 100, an inner one at 101 is still held and one at 101.5 is not.
    return inner.minX() >= outer.minX() - kSlack && inner.minY() >= outer.minY() - kSlack
        && inner.maxX() <= outer.maxX() + kSlack && inner.maxY() <= outer.maxY() + kSlack;
}

bool isDock(const Framework::PaletteLayout& node)
{
    return dynamic_cast<const Framework::DockLayout*>(&node) != nullptr;
}

/// A panel's tag, or a custom palette's number, which the palettes of one layout never share.
std::string nameOf(const Framework::PanelLayout& panel)
{
    if (const auto* custom = dynamic_cast<const Framework::CustomPalettePanelLayout*>(&panel))
        return "custom palette " + std::to_string(custom->getCustomPaletteID());
    return panel.getTag();
}

std::string nameOf(const Framework::PaletteLayout& node)
{
    const std::string kind = isDock(node) ? "the dock of " : "the palette of ";
    // Follows the order of groups and panels, so the name changes when another named panel comes
    // first.
    for (const auto* group : node.getTabGroups()) {
        for (const auto* panel : group->getPanels()) {
            if (!nameOf(*panel).empty())
                return kind + nameOf(*panel);
        }
    }
    for (const auto* bar : node.getBars())
        return kind + bar->getTag();
    return isDock(node) ? "an empty dock" : "a palette without tags";
}

std::vector<Shown> shownPalettes()
{
    std::vector<Shown> shown;
    const auto add = [&](std::string name, Framework::Palette* palette, bool isDock) {
        const auto* view = viewOf(palette);
        // A palette counts only if it, its view and its window all exist and both palette and
        // window are visible.
        if (palette && palette->isVisible() && view && view->window() && view->window()->isVisible())
            shown.push_back({std::move(name), palette, view->window(), isDock});
    };
    const auto& tree = Framework::LayoutManager::instance()->tree();
    for (auto* node : tree.palettesAndDocks()) {
        if (node->isVisible())
            add(nameOf(*node), node->getPalette(), isDock(*node));
    }
    // These lie outside the list walked above. One whose object is no palette becomes null in the
    // cast and is dropped by add().
    for (auto* external : tree.mExternals)
        add(external->getTag(), dynamic_cast<Framework::Palette*>(external->getFrameworkObject()), false);
    return shown;
}

} // namespace Tavon::Ardenix::Testing::WorkspaceInvariants::Shared
