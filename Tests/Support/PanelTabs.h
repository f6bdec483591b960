// Where the workspace shows a panel's tab and its group, on the screen, for tests that click and drag them.
#pragma once

#include "Platform/Graphics/Geometry.h"
#include "Platform/Views/View.h"
#include "Vantaframe/Source/Layout/PanelLayout.h"

#include <string>
#include <vector>

namespace Tavon::Ardenix {
class TATabGroupView;
}

namespace Tavon::Ardenix::Testing {

/// The layout's node of the panel with the tag. Asking for one that is not there ends the test as a failure.
Framework::PanelLayout& panelNode(const std::string& tag);
/// The view of the tab group that holds the panel.
const TATabGroupView& groupViewOf(const std::string& tag);
const TATabGroupView& groupViewOf(const Framework::PanelLayout& node);
/// The point of the view's own coordinates, on the screen.
Platform::Point onScreen(const Platform::View& view, Platform::Point point);
/// The view's bounds, on the screen.
Platform::Rect onScreen(const Platform::View& view);
/// The middle of the panel's own tab, on the screen.
Platform::Point tabOf(const std::string& tag);
/// Also of a panel that has no tag, as the host's own palettes have.
Platform::Point tabOf(const Framework::PanelLayout& node);
/// Past the last tab of the panel's group, on its strip, on the screen.
Platform::Point endOfTabBarOf(const std::string& tag);
Platform::Point endOfTabBarOf(const Framework::PanelLayout& node);
/// The tags of the panels of every dock, shown or not, dock by dock and group by group.
std::vector<std::string> tagsOfEveryDock();

} // namespace Tavon::Ardenix::Testing
