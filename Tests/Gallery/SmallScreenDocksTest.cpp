// On a screen too short for all the groups of a dock, the dock folds some of them to their tabs: every dock still lies
// on the screen, and every docked panel opens from its tab with the room that it needs, in each stock layout, after a
// switch, after a restart and while the screen changes.
#include "Examples/Gallery/Gallery.h"
#include "Platform/Views/Application.h"
#include "Platform/Views/Screen.h"
#include "Platform/Views/Window.h"
#include "Tests/Gallery/PaletteContents.h"
#include "Tests/Support/ExpectedLog.h"
#include "Tests/Support/TemporaryFolder.h"
#include "Tests/Support/User.h"
#include "Tests/Support/WorkspaceInvariants.h"
#include "Vantaframe/Public/Cocoa/ICocoaObject.h"
#include "Vantaframe/Source/Layout/DockLayout.h"
#include "Vantaframe/Source/Layout/LayoutManager.h"
#include "Vantaframe/Source/Layout/LayoutSupport.h"
#include "Vantaframe/Source/Layout/LayoutTree.h"
#include "Vantaframe/Source/Layout/PaletteLayout.h"
#include "Vantaframe/Source/Layout/PanelLayout.h"
#include "Vantaframe/Source/Layout/TabGroupLayout.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Palettes/TATabGroupView.h"
#include "Vantaframe/Source/Objects/Controls/Palettes/Base_Panel.h"
#include "Vantaframe/Source/Objects/Controls/Palettes/Base_TabGroupControl.h"

#include "Vantakit/Public/StringUtility.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>

namespace Tavon::Ardenix::Testing {

namespace {

using Framework::LayoutManager;
using Platform::Point;

Framework::TabGroupControl& groupOf(const std::string& tag)
{
    return dynamic_cast<Framework::TabGroupControl&>(*panelNode(tag).getTabGroup()->getFrameworkObject());
}

/// The shown groups of every shown dock, dock by dock.
std::vector<const Framework::TabGroupLayout*> shownDockedGroups()
{
    std::vector<const Framework::TabGroupLayout*> groups;
    for (const auto* dock : LayoutManager::instance()->tree().mDocks) {
        if (dock->isVisible())
            std::ranges::copy(dock->getVisibleTabGroups(), std::back_inserter(groups));
    }
    return groups;
}

std::vector<std::string> dockedTags()
{
    std::vector<std::string> tags;
    for (const auto* group : shownDockedGroups()) {
        for (const auto* panel : group->getVisibleTabs())
            tags.push_back(panel->getTag());
    }
    return tags;
}

/// Where each group of each shown dock lies on the screen, by the tag of its first panel.
std::map<std::string, std::string> dockedGroupFrames()
{
    std::map<std::string, std::string> frames;
    for (const auto* group : shownDockedGroups()) {
        const auto& view = *dynamic_cast<Framework::Cocoa::ICocoaObject&>(*group->getFrameworkObject()).containerView();
        const Platform::Rect frame = view.window()->convertRectToScreen(view.convertRectToView(view.bounds(), nullptr));
        std::ostringstream text;
        text << frame.x() << ", " << frame.y() << ", " << frame.width() << " x " << frame.height();
        frames[group->getPanels().front()->getTag()] = text.str();
    }
    return frames;
}

/// By the tag of its first panel, each group of each shown dock that the dock folded for room.
std::vector<std::string> foldedGroups()
{
    std::vector<std::string> tags;
    for (const auto* group : shownDockedGroups()) {
        if (group->getTabGroupControl() && group->getTabGroupControl()->isFolded())
            tags.push_back(group->getPanels().front()->getTag());
    }
    return tags;
}

/// Each pair of shown docks whose windows overlap: a dock at a side begins below the one at the top.
std::vector<std::string> overlappingDocks()
{
    std::vector<std::pair<std::string, Platform::Rect>> docks;
    for (const auto* dock : LayoutManager::instance()->tree().mDocks) {
        auto* object = dock->isVisible() ? dock->getFrameworkObject() : nullptr;
        const auto* window = object ? dynamic_cast<Framework::Cocoa::ICocoaObject&>(*object).containerView() : nullptr;
        if (window && window->window() && window->window()->isVisible())
            docks.emplace_back(Framework::LayoutSupport::toText(dock->getDockPosition()), window->window()->frame());
    }
    std::vector<std::string> overlaps;
    for (std::size_t each = 0; each < docks.size(); ++each) {
        for (std::size_t other = each + 1; other < docks.size(); ++other) {
            if (docks[each].second.intersected(docks[other].second).height() > 0.5
                && docks[each].second.intersected(docks[other].second).width() > 0.5)
                overlaps.push_back("the " + docks[each].first + " dock overlaps the " + docks[other].first + " dock");
        }
    }
    return overlaps;
}

std::vector<std::string> brokenPromises()
{
    auto problems = WorkspaceInvariants::all([] { Platform::Application::shared().runLoopOneStep(); },
        WorkspaceInvariants::places(), WorkspaceInvariants::Collapsing::ByTheUser);
    const auto overlaps = overlappingDocks();
    problems.insert(problems.end(), overlaps.begin(), overlaps.end());
    return problems;
}

std::string named(Platform::Size size, const std::wstring& layout)
{
    std::ostringstream text;
    text << size.width << " x " << size.height << ", " << w_to_utf8(layout);
    return text.str();
}

std::size_t stockLayout(const std::wstring& name)
{
    const auto list = LayoutManager::instance()->getStockLayoutList();
    return static_cast<std::size_t>(std::distance(list.begin(), list.find(name)));
}

} // namespace

class SmallScreenDocksTest : public ::testing::Test {
protected:
    void start() { gallery.emplace(userFiles.path()); }

    /// In place of the screen used so far, which a new one would otherwise bring back as it replaces it.
    void useScreen(const Platform::Rect& screen)
    {
        screens.reset();
        screens = Platform::Screen::replaceScreens({{screen, screen}});
    }

    void restart()
    {
        LayoutManager::instance()->save();
        gallery.reset();
        start();
        user.settle();
    }

    /// Every dock lies on the screen, and each tab of each of them, clicked, opens its panel with its room.
    void expectEveryDockedPanelReachedByItsTab()
    {
        EXPECT_THAT(brokenPromises(), testing::IsEmpty());
        for (const std::string& tag : dockedTags()) {
            SCOPED_TRACE(tag);
            user.click(tabOf(tag));
            EXPECT_TRUE(LayoutManager::instance()->isSelectedTab(tag));
            EXPECT_FALSE(groupOf(tag).isCollapsed());
            EXPECT_THAT(brokenPromises(), testing::IsEmpty());
        }
    }

    std::string savedLayout() const
    {
        std::ifstream file(userFiles.path() + "/Layouts/Layout.xml");
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }

    // Whose own screen the tests replace.
    User user;
    std::optional<Platform::Handle> screens;
    TemporaryFolder userFiles;
    std::optional<Example::Gallery> gallery;
};

TEST_F(SmallScreenDocksTest, EachTabOfEveryDockOpensItsPanelOnEveryScreenInEachStockLayoutAndAfterARestart)
{
    for (const Platform::Size size : {Platform::Size{960, 540}, Platform::Size{1280, 720}, Platform::Size{1366, 768},
             Platform::Size{1600, 900}, Platform::Size{1920, 1080}}) {
        const Platform::Rect screen{{0, 0}, size};
        useScreen(screen);
        start();
        for (const auto& [name, title] : LayoutManager::instance()->getStockLayoutList()) {
            SCOPED_TRACE(named(size, name));
            LayoutManager::instance()->loadDefaultLayout(stockLayout(name));
            user.settle();
            expectEveryDockedPanelReachedByItsTab();
            SCOPED_TRACE("restarted");
            restart();
            expectEveryDockedPanelReachedByItsTab();
        }
        gallery.reset();
        takeLog();
    }
}

// A quit and a start give back each docked group where it lay, and open or folded as it was, whether the dock was last
// laid out as it was built or after one of its groups changed: another tab shown, a tab dragged out into the open, or
// the tab of a group that the dock had folded for room clicked, which folds others in its place.
TEST_F(SmallScreenDocksTest, AQuitAndAStartGiveBackEveryDockedGroupWhereItLay)
{
    struct Change {
        const char* name;
        std::function<void(User&)> make;
    };
    const Change changes[] = {
        {"as built", [](User&) {}},
        {"another tab shown", [](User& user) { user.click(tabOf("groups-panel")); }},
        {"a tab dragged out", [](User& user) { user.drag(tabOf("selectors-panel"), Point(760, 300)); }},
        {"a folded group's tab clicked", [](User& user) { user.click(tabOf("lists-panel")); }},
    };
    for (const Platform::Size size :
        {Platform::Size{1920, 1080}, Platform::Size{1280, 720}, Platform::Size{1024, 600}, Platform::Size{960, 540}}) {
        for (const std::wstring layout : {L"Studio", L"Compact"}) {
            for (const Change& change : changes) {
                SCOPED_TRACE(named(size, layout) + ", " + change.name);
                useScreen({{0, 0}, size});
                start();
                LayoutManager::instance()->loadDefaultLayout(stockLayout(layout));
                user.settle();
                change.make(user);
                user.settle();
                const auto before = dockedGroupFrames();
                const auto folded = foldedGroups();
                restart();
                EXPECT_EQ(dockedGroupFrames(), before);
                EXPECT_EQ(foldedGroups(), folded);
                gallery.reset();
                takeLog();
            }
        }
    }
}

// On a laptop's screen, where the dock folds Grid's group and Workspace's for room, Grid's tab is taken hold of and
// dragged out onto another palette's body, its tab bar or into the open: the press that takes hold of it opens its
// group for no more than the drag, and every group of the dock stays open or folded as it was.
TEST_F(SmallScreenDocksTest, ATabDraggedOutOfAGroupFoldedForRoomLeavesEveryGroupOfTheDockAsItWas)
{
    struct Drop {
        const char* name;
        const char* tag;
        std::function<Point()> at;
    };
    const Drop drops[] = {
        {"on Canvas' body", "buttons-panel", [] { return onScreen(groupViewOf("canvas-panel")).center(); }},
        {"on Canvas' tab bar", "buttons-panel", [] { return endOfTabBarOf("canvas-panel"); }},
        {"into the open", "buttons-panel", [] { return Point(700, 120); }},
        // The press selects it, and the drag leaves Grid selected again.
        {"Choices, which is not selected, into the open", "selectors-panel", [] { return Point(700, 120); }},
    };
    for (const Drop& drop : drops) {
        SCOPED_TRACE(drop.name);
        useScreen({0, 0, 1366, 768});
        start();
        LayoutManager::instance()->loadDefaultLayout(stockLayout(L"Studio"));
        user.settle();
        ASSERT_THAT(foldedGroups(), testing::ElementsAre("workspace-panel", "buttons-panel"));
        const auto openOrFolded = [] {
            std::vector<std::string> states;
            for (const char* tag : {"sliders-panel", "lists-panel", "groups-panel", "workspace-panel"})
                states.push_back(std::string(tag) + (groupOf(tag).isCollapsed() ? " folded" : " open"));
            return states;
        };
        const auto before = openOrFolded();

        user.drag(tabOf(drop.tag), drop.at());
        user.settle();
        EXPECT_FALSE(panelNode(drop.tag).getPanel()->isDocked());
        EXPECT_EQ(openOrFolded(), before);
        EXPECT_THAT(brokenPromises(), testing::IsEmpty());
        gallery.reset();
        takeLog();
    }

    SCOPED_TRACE("a group that the user collapsed");
    useScreen({0, 0, 1920, 1080});
    start();
    LayoutManager::instance()->loadDefaultLayout(stockLayout(L"Studio"));
    user.settle();
    user.doubleClick(tabOf("lists-panel"));
    ASSERT_TRUE(groupOf("lists-panel").isCollapsed());
    user.drag(tabOf("libraries-panel"), Point(700, 500));
    user.settle();
    EXPECT_TRUE(groupOf("lists-panel").isCollapsed());
    EXPECT_FALSE(groupOf("libraries-panel").isCollapsed());
    EXPECT_THAT(brokenPromises(), testing::IsEmpty());
    gallery.reset();
    takeLog();
}

// A dock that loses room while the gallery runs folds groups, and opens them again when the room comes back; what
// the user collapsed stays collapsed, and the layout keeps only what the user did.
TEST_F(SmallScreenDocksTest, ADockFoldsItsGroupsAsTheScreenShrinksAndOpensThemAsItGrows)
{
    const Platform::Rect large{0, 0, 1920, 1080};
    // As short as the smallest screen, and as wide as the first, so that the floating palettes keep out of the dock.
    const Platform::Rect small{0, 0, 1920, 540};
    useScreen(large);
    start();
    LayoutManager::instance()->loadDefaultLayout(stockLayout(L"Studio"));
    user.settle();
    auto& libraries = groupOf("libraries-panel");
    user.doubleClick(tabOf("libraries-panel"));
    ASSERT_TRUE(libraries.isCollapsed());

    useScreen(small);
    user.settle();
    EXPECT_THAT(brokenPromises(), testing::IsEmpty());
    EXPECT_TRUE(groupOf("buttons-panel").isFolded());
    EXPECT_FALSE(libraries.isFolded());
    LayoutManager::instance()->save();
    const std::string saved = savedLayout();
    const std::string collapsed = R"(collapsed="true")";
    EXPECT_NE(saved.find(collapsed), std::string::npos);
    EXPECT_EQ(saved.find(collapsed), saved.rfind(collapsed)) << "Only the group that the user collapsed";

    // The folded group opens from its active tab, and another folds in its place.
    user.click(tabOf("buttons-panel"));
    EXPECT_FALSE(groupOf("buttons-panel").isCollapsed());
    EXPECT_TRUE(groupOf("workspace-panel").isFolded());
    EXPECT_THAT(brokenPromises(), testing::IsEmpty());

    useScreen(large);
    user.settle();
    EXPECT_THAT(brokenPromises(), testing::IsEmpty());
    for (const char* tag : {"sliders-panel", "buttons-panel", "workspace-panel"})
        EXPECT_FALSE(groupOf(tag).isCollapsed()) << tag;
    EXPECT_TRUE(libraries.isCollapsed());
    gallery.reset();
    takeLog();
}

// What the dock folded for room when the layout was saved is no collapse of the user's: a start on a screen with the
// room opens it, and the dock folds again once the screen is short again.
TEST_F(SmallScreenDocksTest, AGroupFoldedForRoomAtTheQuitOpensAtAStartWhereTheDockHasTheRoom)
{
    useScreen({0, 0, 960, 540});
    start();
    LayoutManager::instance()->loadDefaultLayout(stockLayout(L"Studio"));
    user.settle();
    user.click(tabOf("lists-panel"));
    user.settle();
    const auto folded = foldedGroups();
    ASSERT_THAT(folded, testing::Contains("sliders-panel"));
    LayoutManager::instance()->save();
    EXPECT_EQ(savedLayout().find(R"(collapsed="true")"), std::string::npos);

    gallery.reset();
    useScreen({0, 0, 1920, 1080});
    start();
    user.settle();
    EXPECT_THAT(foldedGroups(), testing::IsEmpty());
    for (const char* tag : {"sliders-panel", "lists-panel", "buttons-panel", "workspace-panel"})
        EXPECT_FALSE(groupOf(tag).isCollapsed()) << tag;
    EXPECT_THAT(brokenPromises(), testing::IsEmpty());

    useScreen({0, 0, 960, 540});
    user.settle();
    EXPECT_THAT(brokenPromises(), testing::IsEmpty());
    gallery.reset();
    takeLog();
}

// A floating palette that the screen is too short for, as when a tab is dropped on a tall palette, folds groups too.
TEST_F(SmallScreenDocksTest, AFloatingPaletteThatTheScreenIsTooShortForFoldsAGroup)
{
    useScreen({0, 0, 960, 540});
    start();
    LayoutManager::instance()->loadDefaultLayout(stockLayout(L"Studio"));
    user.settle();
    // As a drop on the lower half of the Colour panel does.
    auto* colour = panelNode("colour-panel").getTabGroup();
    colour->getPaletteLayout()->insertPanelBelow(&panelNode("sliders-panel"), colour);
    user.settle();
    ASSERT_EQ(panelNode("sliders-panel").getTabGroup()->getPaletteLayout(),
        panelNode("colour-panel").getTabGroup()->getPaletteLayout());
    EXPECT_NE(groupOf("sliders-panel").isCollapsed(), groupOf("colour-panel").isCollapsed());
    EXPECT_THAT(brokenPromises(), testing::IsEmpty());
    for (const char* tag : {"sliders-panel", "colour-panel", "sliders-panel"}) {
        SCOPED_TRACE(tag);
        user.click(tabOf(tag));
        EXPECT_FALSE(groupOf(tag).isCollapsed());
        EXPECT_THAT(brokenPromises(), testing::IsEmpty());
    }
    gallery.reset();
    takeLog();
}

// Layers and then Editors, docked at the left, on the smallest screen: Layers folds to its tab, and Editors, opened
// last, is cut short, since the dock is still too short for its panel. Back on a screen with the room, its panel has
// all it needs again.
TEST_F(SmallScreenDocksTest, AGroupCutShortForADockHasItsRoomAgainOnceTheDockHasIt)
{
    const Platform::Rect large{0, 0, 1920, 1080};
    useScreen(large);
    start();
    LayoutManager::instance()->loadDefaultLayout(stockLayout(L"Studio"));
    user.settle();
    user.drag(tabOf("layers-panel"), Point(2, 500));
    user.drag(tabOf("editors-panel"), Point(2, 900));
    user.settle();
    const auto* dock = LayoutManager::instance()->findDock(0, Framework::DockStyle::Left);
    ASSERT_TRUE(dock && dock->getVisibleTabGroups().size() == 2);
    ASSERT_THAT(brokenPromises(), testing::IsEmpty());

    useScreen({0, 0, 1920, 540});
    user.settle();
    useScreen(large);
    user.settle();
    EXPECT_THAT(brokenPromises(), testing::IsEmpty());
    gallery.reset();
    takeLog();
}

} // namespace Tavon::Ardenix::Testing
