// Tabs that a full dock refuses, or a row that takes no tabs, make palettes of their own, and each of them is put where
// it is seen, clear of the others where the screen has room, rather than over the ones refused before it.

#include "Platform/Views/Application.h"
#include "Tests/Gallery/GalleryTest.h"
#include "Tests/Gallery/PaletteContents.h"
#include "Tests/Support/ExpectedLog.h"
#include "Tests/Support/PanelTabs.h"
#include "Tests/Support/PushedPalettes.h"
#include "Tests/Support/User.h"
#include "Tests/Support/WorkspaceInvariants.h"
#include "Vantaframe/Public/Cocoa/ICocoaObject.h"
#include "Vantaframe/Source/Layout/DockLayout.h"
#include "Vantaframe/Source/Layout/LayoutManager.h"
#include "Vantaframe/Source/Layout/TabGroupLayout.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Palettes/PlacementCosts.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Palettes/TAPalette.h"
#include "Vantaframe/Source/Objects/Controls/Palettes/Base_Panel.h"
#include "Vantakit/Public/StringUtility.h"

namespace Tavon::Ardenix::Testing {

namespace {

using Framework::LayoutManager;
using Platform::Point;

/// Each shown floating palette that those in front of it hide more than a little of, with how much of it they hide.
std::vector<std::string> palettesHiddenMoreThanALittle()
{
    std::vector<std::string> hidden;
    std::vector<Platform::Rect> inFront;
    for (const auto& window : Platform::Application::shared().orderedWindows()) {
        if (!window->isVisible() || window->level() != Platform::WindowLevel::Floating
            || !dynamic_cast<const TAPalette*>(window.get()))
            continue;
        const Platform::Rect frame = window->frame();
        if (Framework::Cocoa::Placement::hiddenMoreThanALittle(frame, inFront)) {
            std::vector<Platform::Rect> over;
            for (const Platform::Rect& each : inFront)
                over.push_back(each.intersected(frame));
            hidden.push_back("the palette at " + std::to_string(frame.x()) + ", " + std::to_string(frame.y()) + " is "
                + std::to_string(static_cast<int>(100 * Framework::Cocoa::Placement::areaCoveredTogether(over)
                    / Framework::Cocoa::Placement::areaOf(frame)))
                + " % hidden");
        }
        inFront.push_back(frame);
    }
    return hidden;
}

const Platform::Window* windowOfNode(const Framework::PaletteLayout& node)
{
    const auto* shown = dynamic_cast<Framework::Cocoa::ICocoaObject*>(node.getPalette());
    return shown ? shown->window() : nullptr;
}

} // namespace

class GalleryRefusedTabsTest : public GalleryTest {
protected:
    User user;
};

// In each stock layout, the tab at the top left of each dock goes out into the open and is let go back on the dock
// below its groups, twelve times: those that the full dock refuses make palettes that lie apart where the screen has
// room (in Compact, Colour was 58 % hidden by those refused after it, Libraries 45 % and Lists 38 %).
TEST_F(GalleryRefusedTabsTest, TabsThatAFullDockRefusesLieWhereTheyAreSeen)
{
    for (const auto& [name, title] : LayoutManager::instance()->getStockLayoutList()) {
        loadStockLayout(name);
        for (const Framework::DockLayout* dock : LayoutManager::instance()->tree().mDocks) {
            if (dock->getVisibleTabGroups().empty())
                continue;
            const Platform::Rect frame = windowOfNode(*dock)->frame();
            const Point out(frame.midX() < kScreen.midX() ? 1000 : 900, 180);
            for (int round = 0; round < 12; ++round) {
                Framework::PanelLayout& first = *dock->getVisibleTabGroups().front()->getVisibleTabs().front();
                SCOPED_TRACE(w_to_utf8(name) + ", " + w_to_utf8(first.getPanel()->getCaption()));
                user.drag(tabOf(first), out);
                user.settle();
                const auto before = WorkspaceInvariants::places();
                user.drag(tabOf(first), Point(frame.midX(), 40));
                user.settle();
                auto problems = palettesHiddenMoreThanALittle();
                for (auto more : {WorkspaceInvariants::palettesAreSeen(before),
                         WorkspaceInvariants::nothingLiesOverTheDocks(before)})
                    problems.insert(problems.end(), more.begin(), more.end());
                ASSERT_THAT(problems, ::testing::IsEmpty());
            }
        }
    }
}

// In each stock layout, each tab of each dock let go on the top bar's row, which takes no tab: the palette made of it
// is put below the row, and there it leaves every tab and strip of the other palettes free. Libraries lay over
// Colour's strip and tab.
TEST_F(GalleryRefusedTabsTest, ATabLetGoOnTheTopBarsRowLeavesTheTabsOfTheOthersFree)
{
    for (const auto& [name, title] : LayoutManager::instance()->getStockLayoutList()) {
        loadStockLayout(name);
        std::vector<std::string> tags;
        for (const Framework::DockLayout* dock : LayoutManager::instance()->tree().mDocks) {
            for (const auto* group : dock->getVisibleTabGroups()) {
                for (const auto* panel : group->getVisibleTabs())
                    tags.push_back(panel->getTag());
            }
        }
        for (const std::string& tag : tags) {
            SCOPED_TRACE(w_to_utf8(name) + ", " + tag);
            loadStockLayout(name);
            user.drag(tabOf(tag), Point(1000, kScreen.maxY() - 18));
            user.settle();
            EXPECT_THAT(PushedPalettes::tabsOfTheFloatingPalettesShow(), ::testing::IsEmpty());
            EXPECT_THAT(WorkspaceInvariants::palettesCanBeTakenHoldOf(), ::testing::IsEmpty());
            EXPECT_THAT(takeLog(), ::testing::IsEmpty());
        }
    }
}

// In each stock layout, the first tab of each group of each palette and each dock let go on the body of every palette,
// bar and dock, on the top bar's row and in empty space: where nothing takes it, the palette made of it lies on the
// screen, over no more than a little of another, its tabs and its strip, and over no tool of a bar. Editors let go on
// Colour's swatches went over a quarter of Layers while its own place stood empty, and Stroke let go on the Tools bar
// hid every tool.
TEST_F(GalleryRefusedTabsTest, ATabLetGoWhereNothingTakesItBecomesAPaletteClearOfTheOthers)
{
    using namespace PushedPalettes;
    for (const auto& [name, title] : LayoutManager::instance()->getStockLayoutList()) {
        loadStockLayout(name);
        std::vector<std::string> tags;
        std::vector<std::pair<std::string, Point>> targets{{"the top bar's row", Point(1000, kScreen.maxY() - 18)},
            {"empty space", Point(700, 300)}, {"empty space low", Point(1000, 210)}};
        for (const auto& [window, place] : WorkspaceInvariants::places()) {
            const auto shown = place.window.lock();
            if (!shown || !shown->isVisible())
                continue;
            const Platform::Rect frame = place.frame;
            targets.emplace_back(window + "'s body", Point(frame.midX(), frame.minY() + frame.height() / 3));
            // The host's own palettes hold buttons, which are not dragged by a tab.
            for (const auto& [tag, group] : place.groups) {
                if (tag.find(' ') == std::string::npos)
                    tags.push_back(tag);
            }
        }
        for (const std::string& tag : tags) {
            for (const auto& [target, point] : targets) {
                SCOPED_TRACE(w_to_utf8(name) + ": " + tag + " let go on " + target);
                loadStockLayout(name);
                const auto places = WorkspaceInvariants::places();
                user.drag(tabOf(tag), point);
                user.settle();
                // A palette's only tab makes a new window of the same name.
                std::set<std::string> made;
                for (const auto& [window, place] : WorkspaceInvariants::places()) {
                    const auto was = places.find(window);
                    if (floating().contains(window)
                        && (was == places.end() || was->second.window.lock() != place.window.lock()))
                        made.insert(window);
                }
                // Taken, by a palette or a dock, it is not made a palette of its own.
                if (made.empty())
                    continue;
                auto problems = coveredMoreThanALittle(made);
                for (auto more : {runPastTheirScreens(made), tabsOfTheFloatingPalettesShow(),
                         WorkspaceInvariants::palettesCanBeTakenHoldOf(), WorkspaceInvariants::palettesAreSeen(places),
                         WorkspaceInvariants::nothingLiesOverTheDocks(places)})
                    problems.insert(problems.end(), more.begin(), more.end());
                EXPECT_THAT(problems, ::testing::IsEmpty()) << WorkspaceInvariants::describeWindows();
                EXPECT_THAT(takeLog(), ::testing::IsEmpty());
            }
        }
    }
}

// Where the screen has room for it, the palette made of a refused tab lies clear of every other: Editors let go on
// Colour's swatches, on Layers' rows or on the Tools bar was put over a quarter of Layers, while its own place stood
// empty.
TEST_F(GalleryRefusedTabsTest, ARefusedTabLiesClearOfEveryPaletteWhereTheScreenHasRoom)
{
    for (const std::string target : {"colour-panel", "layers-panel", "tools-bar"}) {
        SCOPED_TRACE("Editors let go on " + target);
        loadStockLayout(L"Studio");
        const Platform::Rect body = PushedPalettes::floating().at("the palette of " + target);
        user.drag(tabOf("editors-panel"), Point(body.midX(), body.minY() + body.height() / 3));
        user.settle();
        const auto all = PushedPalettes::floating();
        ASSERT_TRUE(all.contains("the palette of editors-panel"));
        const Platform::Rect editors = all.at("the palette of editors-panel");
        for (const auto& [window, frame] : all) {
            EXPECT_TRUE(window == "the palette of editors-panel" || !frame.intersects(editors.inset(1, 1)))
                << window << " at " << PushedPalettes::describe(frame) << " lies under Editors at "
                << PushedPalettes::describe(editors);
        }
        EXPECT_THAT(takeLog(), ::testing::IsEmpty());
    }
}

} // namespace Tavon::Ardenix::Testing
