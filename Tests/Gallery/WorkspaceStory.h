// The gallery's story of a painter's day with the docks (WorkspaceStoryTest.cpp, WorkspaceStoryDocksTest.cpp): the
// fixture that checks what a painter counts on after each step, and where its steps take hold of the workspace.
#pragma once

#include "Platform/Views/Application.h"
#include "Tests/Gallery/GalleryTest.h"
#include "Tests/Gallery/PaletteContents.h"
#include "Tests/Support/ExpectedLog.h"
#include "Tests/Support/Popups.h"
#include "Tests/Support/User.h"
#include "Tests/Support/WorkspaceInvariants.h"
#include "Vantaframe/Public/Cocoa/ICocoaObject.h"
#include "Vantaframe/Source/Layout/BarLayout.h"
#include "Vantaframe/Source/Layout/DockLayout.h"
#include "Vantaframe/Source/Layout/LayoutManager.h"
#include "Vantaframe/Source/Layout/LayoutSupport.h"
#include "Vantaframe/Source/Layout/LoadLayout.h"
#include "Vantaframe/Source/Layout/PaletteLayout.h"
#include "Vantaframe/Source/Layout/PanelLayout.h"
#include "Vantaframe/Source/Layout/TabGroupLayout.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Controllers/Palettes/TAPanelDragManager.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Containers/TAGroupBoxView.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Palettes/TADockingAreaView.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Palettes/TAPaletteContentView.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Palettes/TAPaletteView.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Palettes/TATabGroupView.h"
#include "Vantaframe/Source/Objects/Controls/Palettes/Base_Panel.h"
#include "Vantaframe/Source/Objects/Controls/Palettes/Base_TabGroupControl.h"

#include "Vantakit/Public/StringUtility.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <regex>

namespace Tavon::Ardenix::Testing {

namespace WorkspaceStory {

/// The middle of the panel itself.
Platform::Point bodyOf(const std::string& tag);
/// Every tab of every shown group of every shown palette and dock, in the order of the layout.
std::vector<Framework::PanelLayout*> shownTabs();
/// The window of the palette or dock, where it shows.
const Platform::Window* windowOfNode(const Framework::PaletteLayout& node);
/// A point of the screen that no window covers.
Platform::Point emptySpace();
/// The tab's tag, or what the host's own panel is called.
std::string nameOf(const Framework::PanelLayout& tab);

} // namespace WorkspaceStory

class GalleryWorkspaceStoryTest : public GalleryTest {
protected:
    /// Does it, and answers what no longer holds.
    std::vector<std::string> afterSettling(const std::function<void()>& step)
    {
        const auto before = WorkspaceInvariants::places();
        step();
        user.settle();
        auto problems = WorkspaceInvariants::all(
            [] { Platform::Application::shared().runLoopOneStep(); }, before, WorkspaceInvariants::Collapsing::Never);
        const auto broken = Framework::LayoutManager::instance()->tree().selfCheck();
        problems.insert(problems.end(), broken.begin(), broken.end());
        const auto round =
            WorkspaceInvariants::tabGoesRoundTheKeyViews([this] { user.pressKey(Platform::KeyCharacter::Tab); });
        problems.insert(problems.end(), round.begin(), round.end());
        return problems;
    }

    User user;
};

} // namespace Tavon::Ardenix::Testing
