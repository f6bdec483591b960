// A painter's day with the docks of each stock layout: every tab is dragged out and back, dropped on palettes and tab
// bars, and the gallery quit and started again, with what a painter counts on checked after each step.

#include "Platform/Views/Application.h"
#include "Tests/Gallery/GalleryTest.h"
#include "Tests/Support/User.h"
#include "Tests/Support/WorkspaceInvariants.h"
#include "Vantaframe/Public/Cocoa/ICocoaObject.h"
#include "Vantaframe/Source/Layout/DockLayout.h"
#include "Vantaframe/Source/Layout/LayoutManager.h"
#include "Vantaframe/Source/Layout/PanelLayout.h"
#include "Vantaframe/Source/Layout/TabGroupLayout.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Palettes/TATabGroupView.h"
#include "Vantaframe/Source/Objects/Controls/Palettes/Base_Panel.h"
#include "Vantaframe/Source/Objects/Controls/Palettes/Base_TabGroupControl.h"

#include "Vantakit/Public/StringUtility.h"

#include <optional>

namespace Tavon::Ardenix::Testing {

namespace {

using Framework::LayoutManager;
using Platform::Point;

Framework::PanelLayout& panelNode(const std::string& tag)
{
    return dynamic_cast<Framework::PanelLayout&>(*LayoutManager::instance()->getLayoutObjectByGuid(tag));
}

const TATabGroupView& groupViewOf(const std::string& tag)
{
    auto* control = dynamic_cast<Framework::TabGroupControl*>(panelNode(tag).getTabGroup()->getFrameworkObject());
    return dynamic_cast<const TATabGroupView&>(
        *dynamic_cast<Framework::Cocoa::ICocoaObject&>(*control).containerView());
}

Point onScreen(const Platform::View& view, Point point)
{
    return view.window()->convertPointToScreen(view.convertPointToView(point, nullptr));
}

/// The middle of the panel's own tab.
Point tabOf(const std::string& tag)
{
    const TATabGroupView& view = groupViewOf(tag);
    const auto& tabs = view.tabGroup()->getTabs();
    const auto index = static_cast<std::size_t>(std::ranges::find(tabs, panelNode(tag).getPanel()) - tabs.begin());
    return onScreen(view, view.strip().tabs().at(index).titleRect.center());
}

/// Past the last tab of the panel's group, on its strip.
Point endOfTabBarOf(const std::string& tag)
{
    const TATabGroupView& view = groupViewOf(tag);
    const Platform::Rect last = view.strip().tabs().back().rect;
    return onScreen(view, {std::min(last.maxX() + 8, view.bounds().maxX() - 4), last.midY()});
}

/// The middle of the panel itself.
Point bodyOf(const std::string& tag)
{
    const auto* view = dynamic_cast<Framework::Cocoa::ICocoaObject*>(panelNode(tag).getPanel())->containerView();
    return onScreen(*view, view->bounds().center());
}

std::vector<std::string> dockedTags()
{
    std::vector<std::string> tags;
    for (const auto* dock : LayoutManager::instance()->tree().mDocks) {
        for (const auto* group : dock->getTabGroups()) {
            for (const auto* panel : group->getPanels())
                tags.push_back(panel->getTag());
        }
    }
    return tags;
}

} // namespace

class GalleryWorkspaceStoryTest : public GalleryTest {
protected:
    void loadStockLayout(const std::wstring& name)
    {
        const auto list = LayoutManager::instance()->getStockLayoutList();
        LayoutManager::instance()->loadDefaultLayout(std::distance(list.begin(), list.find(name)));
        user.settle();
    }

    /// Does it, and answers what no longer holds.
    std::vector<std::string> afterSettling(const std::function<void()>& step)
    {
        const auto before = WorkspaceInvariants::places();
        step();
        user.settle();
        auto problems = WorkspaceInvariants::all([] { Platform::Application::shared().runLoopOneStep(); }, before);
        const auto broken = LayoutManager::instance()->tree().selfCheck();
        problems.insert(problems.end(), broken.begin(), broken.end());
        return problems;
    }

    User user;
};

// Where a tab lands decides what it shows; whatever it shows is drawn once, and the loop is then idle, also after a
// start from the layout that this left.
TEST_F(GalleryWorkspaceStoryTest, ATabDroppedOutOrOnAPaletteOrATabBarIsDrawnOnce)
{
    EXPECT_THAT(afterSettling([&] { user.drag(tabOf("libraries-panel"), Point(700, 200)); }), ::testing::IsEmpty());
    EXPECT_THAT(afterSettling([&] { user.drag(tabOf("lists-panel"), bodyOf("colour-panel")); }), ::testing::IsEmpty());
    EXPECT_THAT(afterSettling([&] { user.drag(tabOf("libraries-panel"), endOfTabBarOf("colour-panel")); }),
        ::testing::IsEmpty());
    EXPECT_EQ(panelNode("libraries-panel").getTabGroup(), panelNode("colour-panel").getTabGroup());

    LayoutManager::instance()->save();
    EXPECT_THAT(
        afterSettling([&] { LayoutManager::instance()->loadLayout(LayoutManager::instance()->getNumberOfLayouts()); }),
        ::testing::IsEmpty());
}

// In each stock layout every tab of every dock goes out into the open and back onto the tab bar it came from.
TEST_F(GalleryWorkspaceStoryTest, EveryTabOfEveryDockGoesOutAndBackInEachStockLayout)
{
    for (const auto& [name, title] : LayoutManager::instance()->getStockLayoutList()) {
        loadStockLayout(name);
        for (const std::string& tag : dockedTags()) {
            SCOPED_TRACE(w_to_utf8(name) + ", " + tag);
            auto* home = panelNode(tag).getTabGroup();
            const bool alone = home->getPanels().size() == 1;
            const std::string neighbour = alone
                ? std::string()
                : (home->getPanels().front()->getTag() == tag ? home->getPanels().back()->getTag()
                                                              : home->getPanels().front()->getTag());
            EXPECT_THAT(afterSettling([&] { user.drag(tabOf(tag), Point(760, 240)); }), ::testing::IsEmpty());
            EXPECT_FALSE(panelNode(tag).getPanel()->isDocked());
            if (alone)
                continue;
            EXPECT_THAT(afterSettling([&] { user.drag(tabOf(tag), endOfTabBarOf(neighbour)); }), ::testing::IsEmpty());
            EXPECT_EQ(panelNode(tag).getTabGroup(), panelNode(neighbour).getTabGroup());
        }
    }
}

} // namespace Tavon::Ardenix::Testing
