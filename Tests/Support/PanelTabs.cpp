/*
 * Turns a panel into points on the screen: a tag is looked up in the shared layout manager, the
 * node leads to the view of its tab group, and rectangles of that view's strip are converted
 * through the window to screen coordinates. The overloads that take a tag look up the node and
 * hand over to those that take a node, so both go through the same steps. Nothing is kept between
 * calls, so a point holds only until the layout or a window changes.
 */
#include "Tests/Support/PanelTabs.h"

#include "Platform/Views/Window.h"
#include "Vantaframe/Public/Cocoa/ICocoaObject.h"
#include "Vantaframe/Source/Layout/DockLayout.h"
#include "Vantaframe/Source/Layout/LayoutManager.h"
#include "Vantaframe/Source/Layout/LayoutTree.h"
#include "Vantaframe/Source/Layout/TabGroupLayout.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Palettes/TATabGroupView.h"
#include "Vantaframe/Source/Objects/Controls/Palettes/Base_TabGroupControl.h"

#include <algorithm>
#include <stdexcept>

namespace Tavon::Ardenix::Testing {

Framework::PanelLayout& panelNode(const std::string& tag)
{
    auto* node =
        dynamic_cast<Framework::PanelLayout*>(Framework::LayoutManager::instance()->getLayoutObjectByGuid(tag));
    if (!node)
        throw std::runtime_error("No panel of the layout has the tag \"" + tag + "\"");
    return *node;
}

const TATabGroupView& groupViewOf(const std::string& tag)
{
    return groupViewOf(panelNode(tag));
}

const TATabGroupView& groupViewOf(const Framework::PanelLayout& node)
{
    // Casts to references throw std::bad_cast where the control is of another kind, so a wrong
    // group ends the test at once.
    auto& control = dynamic_cast<Framework::TabGroupControl&>(*node.getTabGroup()->getFrameworkObject());
    return dynamic_cast<const TATabGroupView&>(*dynamic_cast<Framework::Cocoa::ICocoaObject&>(control).containerView());
}

Platform::Point onScreen(const Platform::View& view, Platform::Point point)
{
    return view.window()->convertPointToScreen(view.convertPointToView(point, nullptr));
}

Platform::Rect onScreen(const Platform::View& view)
{
    return view.window()->convertRectToScreen(view.convertRectToView(view.bounds(), nullptr));
}

Platform::Point tabOf(const std::string& tag)
{
    return tabOf(panelNode(tag));
}

Platform::Point tabOf(const Framework::PanelLayout& node)
{
    const TATabGroupView& view = groupViewOf(node);
    const auto& tabs = view.tabGroup()->getTabs();
    // The strip's tabs are taken to stand in the order of the group's panels. A panel that is not
    // found gives the number of panels as its index, at which at() throws if the strip has no more
    // tabs than that.
    const auto index = static_cast<std::size_t>(std::ranges::find(tabs, node.getPanel()) - tabs.begin());
    return onScreen(view, view.strip().tabs().at(index).titleRect.center());
}

Platform::Point endOfTabBarOf(const std::string& tag)
{
    return endOfTabBarOf(panelNode(tag));
}

Platform::Point endOfTabBarOf(const Framework::PanelLayout& node)
{
    const TATabGroupView& view = groupViewOf(node);
    const Platform::Rect last = view.strip().tabs().back().rect;
    // Eight points past the last tab, but kept four points inside the view's right edge: with a
    // tab that ends at 190 in a view that ends at 200, x is 196 and not 198.
    return onScreen(view, {std::min(last.maxX() + 8, view.bounds().maxX() - 4), last.midY()});
}

std::vector<std::string> tagsOfEveryDock()
{
    std::vector<std::string> tags;
    for (const auto* dock : Framework::LayoutManager::instance()->tree().mDocks) {
        for (const auto* group : dock->getTabGroups()) {
            for (const auto* panel : group->getPanels())
                tags.push_back(panel->getTag());
        }
    }
    return tags;
}

} // namespace Tavon::Ardenix::Testing
