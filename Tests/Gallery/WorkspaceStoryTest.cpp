// A painter's day with the docks of each stock layout: every tab is dragged out and back, dropped on palettes and tab
// bars, and the gallery quit and started again, with what a painter counts on checked after each step.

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

namespace {

using Framework::LayoutManager;
using Platform::Point;

/// The middle of the panel itself.
Point bodyOf(const std::string& tag)
{
    const auto* view = dynamic_cast<Framework::Cocoa::ICocoaObject*>(panelNode(tag).getPanel())->containerView();
    return onScreen(*view, view->bounds().center());
}

} // namespace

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
        const auto broken = LayoutManager::instance()->tree().selfCheck();
        problems.insert(problems.end(), broken.begin(), broken.end());
        const auto round =
            WorkspaceInvariants::tabGoesRoundTheKeyViews([this] { user.pressKey(Platform::KeyCharacter::Tab); });
        problems.insert(problems.end(), round.begin(), round.end());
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
        for (const std::string& tag : tagsOfEveryDock()) {
            SCOPED_TRACE(w_to_utf8(name) + ", " + tag);
            auto* home = panelNode(tag).getTabGroup();
            const bool alone = home->getPanels().size() == 1;
            const std::string neighbour = alone
                ? std::string()
                : (home->getPanels().front()->getTag() == tag ? home->getPanels().back()->getTag()
                                                              : home->getPanels().front()->getTag());
            EXPECT_THAT(afterSettling([&] { user.drag(tabOf(tag), Point(760, 240)); }), ::testing::IsEmpty());
            EXPECT_FALSE(panelNode(tag).getPanel()->isDocked());
            // Out of the dock, it goes no narrower than what it shows.
            auto& palette = dynamic_cast<Framework::Cocoa::Palette&>(
                *panelNode(tag).getTabGroup()->getPaletteLayout()->getPalette());
            narrowAsFarAsItGoes(user, palette);
            EXPECT_THAT(viewsCutByTheirPalette(palette), ::testing::IsEmpty());
            if (alone)
                continue;
            EXPECT_THAT(afterSettling([&] { user.drag(tabOf(tag), endOfTabBarOf(neighbour)); }), ::testing::IsEmpty());
            EXPECT_EQ(panelNode(tag).getTabGroup(), panelNode(neighbour).getTabGroup());
        }
    }
}

namespace {

/// The height of each panel of a shown group as the layout gives it, and what its group adds to it for the tabs.
struct OwnHeights {
    std::map<std::string, int> panels;
    std::map<const Framework::TabGroupLayout*, int> strips;
};

std::vector<Framework::TabGroupLayout*> shownGroups()
{
    std::vector<Framework::TabGroupLayout*> groups;
    for (const auto* node : LayoutManager::instance()->tree().palettesAndDocks()) {
        for (auto* group : node->isVisible() ? node->getVisibleTabGroups() : std::vector<Framework::TabGroupLayout*>{})
            groups.push_back(group);
    }
    return groups;
}

OwnHeights ownHeights()
{
    OwnHeights own;
    for (const auto* group : shownGroups()) {
        const auto* control = group->getTabGroupControl();
        own.strips[group] = control->stripHeight();
        for (const auto* panel : group->getPanels()) {
            if (panel->getPanel())
                own.panels[panel->getTag()] = panel->getPanel()->Height();
        }
    }
    return own;
}

/// Each shown group whose panel is not as high as its own, or that is not as high as that panel and its tabs, and each
/// floating palette that is not as high as what it holds.
std::vector<std::string> groupsThatDoNotFit(const OwnHeights& own)
{
    std::vector<std::string> problems;
    for (const auto* group : shownGroups()) {
        const auto* control = group->getTabGroupControl();
        const Framework::Panel* shown = control ? control->activeTab() : nullptr;
        if (!shown || control->isCollapsed() || !own.panels.contains(shown->getPanelLayout()->getTag()))
            continue;
        const std::string tag = shown->getPanelLayout()->getTag();
        const int height = own.panels.at(tag);
        const int strip = control->stripHeight();
        const auto* view = dynamic_cast<const Framework::Cocoa::ICocoaObject*>(shown)->containerView();
        if (shown->Height() != height || view->frame().height() != height || control->Height() != height + strip)
            problems.push_back(tag + " is shown " + std::to_string(static_cast<int>(view->frame().height()))
                + " high in a group of " + std::to_string(static_cast<int>(control->Height())) + ", not "
                + std::to_string(height) + " in one of " + std::to_string(height + strip));
    }
    for (auto* palette : shownPalettes()) {
        const auto* node = dynamic_cast<const Framework::PaletteLayout*>(palette->getLayoutObject());
        if (!node || palette->isDocked() || node->getVisibleTabGroups().empty())
            continue;
        // The groups, the spacing between them and the padding around each.
        int held = palette->getInitialOffsetY() + palette->panelPadding();
        for (const auto* group : node->getVisibleTabGroups())
            held += group->getTabGroupControl()->Height() + palette->getControlSpacingY() + palette->panelPadding();
        held -= palette->getControlSpacingY();
        if (palette->Height() != held)
            problems.push_back("the palette of " + node->getTabGroups().front()->getPanels().front()->getTag() + " is "
                + std::to_string(static_cast<int>(palette->Height())) + " high for " + std::to_string(held));
    }
    return problems;
}

} // namespace

namespace {

/// Every tab of every shown group of every shown palette and dock, in the order of the layout.
std::vector<Framework::PanelLayout*> shownTabs()
{
    std::vector<Framework::PanelLayout*> tabs;
    for (const auto* node : LayoutManager::instance()->tree().palettesAndDocks()) {
        for (const auto* group :
            node->isVisible() ? node->getVisibleTabGroups() : std::vector<Framework::TabGroupLayout*>{})
            std::ranges::copy(group->getVisibleTabs(), std::back_inserter(tabs));
    }
    return tabs;
}

const Platform::Window* windowOfNode(const Framework::PaletteLayout& node)
{
    const auto* shown = dynamic_cast<Framework::Cocoa::ICocoaObject*>(node.getPalette());
    const Platform::Window* window = shown ? shown->window() : nullptr;
    return node.isVisible() && window && window->isVisible() ? window : nullptr;
}

/// A point of the screen that no window covers.
Point emptySpace()
{
    for (const Point point : {Point(1500, 780), Point(1300, 780), Point(760, 240), Point(1300, 300), Point(600, 600)}) {
        const auto windows = Platform::Application::shared().orderedWindows();
        if (std::ranges::none_of(windows, [&](const auto& window) {
                return window->isVisible() && window->frame().inset(-40, -40).contains(point);
            }))
            return point;
    }
    return {1500, 780};
}

/// The middle of a shown group of another palette than the tab's own, floating where there is one.
std::optional<Point> anotherGroupThan(const Framework::PanelLayout& tab)
{
    const Framework::PaletteLayout* home = tab.getTabGroup()->getPaletteLayout();
    std::optional<Point> docked;
    for (const auto* node : LayoutManager::instance()->tree().palettesAndDocks()) {
        if (node == home || !windowOfNode(*node) || node->getVisibleTabGroups().empty())
            continue;
        const auto* control = node->getVisibleTabGroups().front()->getTabGroupControl();
        const auto* view =
            control ? dynamic_cast<const Framework::Cocoa::ICocoaObject*>(control)->containerView() : nullptr;
        if (!view)
            continue;
        const Point middle = onScreen(*view, view->bounds().center());
        if (!dynamic_cast<const Framework::DockLayout*>(node))
            return middle;
        docked = docked.value_or(middle);
    }
    return docked;
}

std::string nameOf(const Framework::PanelLayout& tab)
{
    return tab.getTag().empty() ? "the host's own panel" : tab.getTag();
}

} // namespace

// Every tab of every group of each stock layout, docked or floating, dragged out into the open, onto a group of
// another palette and onto each dock in turn, leaves a whole workspace each time: drawn once, seen, every panel with
// room and a tab, the keyboard held, and nothing over a dock.
TEST_F(GalleryWorkspaceStoryTest, EveryTabOfEveryGroupLeavesTheWorkspaceWholeWhereverItIsDropped)
{
    for (const auto& [name, title] : LayoutManager::instance()->getStockLayoutList()) {
        loadStockLayout(name);
        const std::size_t count = shownTabs().size();
        ASSERT_GT(count, 10u);
        for (std::size_t at = 0; at < count; ++at) {
            loadStockLayout(name);
            Framework::PanelLayout& tab = *shownTabs().at(at);
            SCOPED_TRACE(w_to_utf8(name) + ", " + nameOf(tab));
            const auto expectWhole = [&](const std::string& where, const std::function<Point()>& to) {
                SCOPED_TRACE(where);
                EXPECT_THAT(afterSettling([&] { user.drag(tabOf(tab), to()); }), ::testing::IsEmpty());
                EXPECT_THAT(WorkspaceInvariants::nothingLiesOverTheDocks({}), ::testing::IsEmpty());
            };
            expectWhole("into the open", [] { return emptySpace(); });
            EXPECT_FALSE(tab.getPanel()->isDocked());
            if (anotherGroupThan(tab))
                expectWhole("onto another group", [&] { return *anotherGroupThan(tab); });
            // A dock that the tab leaves empty goes.
            std::vector<Framework::DockStyle> sides;
            for (const auto* dock : LayoutManager::instance()->tree().mDocks)
                sides.push_back(dock->getDockPosition());
            for (const Framework::DockStyle side : sides) {
                const auto* dock = LayoutManager::instance()->findDock(0, side);
                if (const Platform::Window* window = dock ? windowOfNode(*dock) : nullptr)
                    expectWhole("onto a dock", [&] { return window->frame().center(); });
            }
        }
    }
}

// A tab group and its palette are as high as the panel that the group shows and its tabs, whichever tab showed before:
// after a click on another tab, and after the shown tab went out into the open or onto another palette, in every group
// of every dock and in a floating palette's group of two, in each stock layout.
TEST_F(GalleryWorkspaceStoryTest, AGroupThatShowsAnotherTabOrLosesOneFitsThePanelItThenShows)
{
    for (const auto& [name, title] : LayoutManager::instance()->getStockLayoutList()) {
        loadStockLayout(name);
        // A floating palette, which takes a tab on its tab bar, and another, onto which a tab is dropped.
        const bool studio = !panelNode("colour-panel").getPanel()->isDocked();
        const std::string floating = studio ? "colour-panel" : "editors-panel";
        const std::string onto = studio ? "layers-panel" : "editors-panel";
        const std::vector<std::string> tags = tagsOfEveryDock();
        for (std::size_t at = 0; at < tags.size(); ++at) {
            const std::string& tag = tags[at];
            for (const bool inAFloatingGroup : {false, true}) {
                loadStockLayout(name);
                if (!gallery.host().isCommandChecked("Editors|Title", {}))
                    gallery.host().executeCommand("Editors|Title", {});
                user.settle();
                OwnHeights own = ownHeights();
                SCOPED_TRACE(w_to_utf8(name) + ", " + tag + (inAFloatingGroup ? ", beside " + floating : ""));
                if (inAFloatingGroup) {
                    user.drag(tabOf(tag), endOfTabBarOf(floating));
                    ASSERT_EQ(panelNode(tag).getTabGroup(), panelNode(floating).getTabGroup());
                    // A tab that joins a group takes the room that the group gives its panels.
                    own.panels[tag] = panelNode(tag).getPanel()->Height();
                }
                const auto& panels = panelNode(tag).getTabGroup()->getPanels();
                if (panels.size() < 2)
                    continue;
                const std::string other = (panels.front()->getTag() == tag ? panels.back() : panels.front())->getTag();

                user.click(tabOf(tag));
                EXPECT_THAT(groupsThatDoNotFit(own), ::testing::IsEmpty());
                user.click(tabOf(other));
                EXPECT_THAT(groupsThatDoNotFit(own), ::testing::IsEmpty()) << "after a click on " << other;
                user.click(tabOf(tag));
                const bool intoTheOpen = at % 2 == 0 || panelNode(tag).getTabGroup() == panelNode(onto).getTabGroup();
                user.drag(tabOf(tag), intoTheOpen ? Point(760, 240) : bodyOf(onto));
                EXPECT_NE(panelNode(tag).getTabGroup(), panelNode(other).getTabGroup());
                EXPECT_THAT(groupsThatDoNotFit(own), ::testing::IsEmpty())
                    << (intoTheOpen ? "once it went into the open" : "once it went onto " + onto);
            }
        }
    }
}

// A docked panel that opens or closes a part of itself, as Canvas does with its symmetry options, takes the room for it
// within its dock, which keeps the length of its edge: in Compact's left dock, and in Studio's right dock once Canvas
// is dropped on the tab bar of its topmost group.
TEST_F(GalleryWorkspaceStoryTest, ADockedPanelThatOpensAPartOfItselfStaysWithinItsDock)
{
    for (const auto& [name, title] : LayoutManager::instance()->getStockLayoutList()) {
        loadStockLayout(name);
        SCOPED_TRACE(w_to_utf8(name));
        if (!panelNode("canvas-panel").getPanel()->isDocked())
            user.drag(tabOf("canvas-panel"), endOfTabBarOf("buttons-panel"));
        user.click(tabOf("canvas-panel"));
        user.settle();
        auto& canvas = *panelNode("canvas-panel").getPanel();
        ASSERT_TRUE(canvas.isDocked());
        const auto& dock = *dynamic_cast<Framework::Cocoa::ICocoaObject&>(canvas).window();
        const Platform::Rect frame = dock.frame();
        const auto children = canvas.getChildren();
        ASSERT_GE(children.size(), 3u);
        auto& symmetry = **std::next(children.begin());
        // The options' box has no view of its own: its first check box stands for it.
        auto* container = *std::next(children.begin(), 2);
        ASSERT_FALSE(container->getChildren().empty());
        auto* options = dynamic_cast<Framework::Cocoa::ICocoaObject*>(container->getChildren().front());
        ASSERT_TRUE(options && options->containerView());
        // Shown at first, they close and open again.
        for (const bool opens : {false, true}) {
            SCOPED_TRACE(opens ? "opened" : "closed");
            ASSERT_EQ(options->containerView()->isHiddenOrHasHiddenAncestor(), opens);
            EXPECT_THAT(afterSettling([&] { user.click(Spot(symmetry, Point(8, 10))); }), ::testing::IsEmpty());
            EXPECT_TRUE(dock.frame() == frame)
                << "The dock lies from y " << dock.frame().minY() << " to " << dock.frame().maxY() << ", not from "
                << frame.minY() << " to " << frame.maxY();
            const auto* shown = options->containerView();
            ASSERT_EQ(shown->isHiddenOrHasHiddenAncestor(), !opens);
            const auto* panel = dynamic_cast<Framework::Cocoa::ICocoaObject&>(canvas).containerView();
            const Platform::Rect room =
                panel->window()->convertRectToScreen(panel->convertRectToView(panel->bounds(), nullptr));
            const Platform::Rect place =
                shown->window()->convertRectToScreen(shown->convertRectToView(shown->bounds(), nullptr));
            if (opens) {
                EXPECT_TRUE(room.contains(place)) << "The options lie outside the panel";
            }
        }
    }
}

// Whatever a stock layout holds and however it holds it, each item of the Window menu shows the panel it names with
// room to be used, and a quit and a start keep it so.
TEST_F(GalleryWorkspaceStoryTest, EveryPanelOfTheWindowMenuIsShownByItInEachStockLayout)
{
    const std::pair<const char*, const char*> items[] = {{"Canvas|Title", "canvas-panel"},
        {"Editors|Title", "editors-panel"}, {"Layers|Title", "layers-panel"}, {"Popups|Title", "popups-panel"},
        {"Colour|Title", "colour-panel"}, {"Collection|Title", "collection-panel"}, {"Sliders|Title", "sliders-panel"},
        {"Lists|Title", "lists-panel"}, {"Libraries|Title", "libraries-panel"}, {"Buttons|Title", "buttons-panel"},
        {"Groups|Title", "groups-panel"}, {"Selectors|Title", "selectors-panel"},
        {"Workspace|Title", "workspace-panel"}};
    for (const auto& [name, title] : LayoutManager::instance()->getStockLayoutList()) {
        for (const bool restarted : {false, true}) {
            loadStockLayout(name);
            if (restarted) {
                LayoutManager::instance()->save();
                LayoutManager::instance()->loadLayout(LayoutManager::instance()->getNumberOfLayouts());
            }
            for (const auto& [item, tag] : items) {
                SCOPED_TRACE(w_to_utf8(name) + (restarted ? ", restarted, " : ", ") + item);
                EXPECT_THAT(afterSettling([&, item = item, tag = tag] {
                    if (!LayoutManager::instance()->isSelectedTab(tag) || !gallery.host().isCommandChecked(item, {}))
                        gallery.host().executeCommand(item, {});
                }),
                    ::testing::IsEmpty());
                EXPECT_TRUE(gallery.host().isCommandChecked(item, {}));
                EXPECT_TRUE(LayoutManager::instance()->isSelectedTab(tag));
                EXPECT_FALSE(LayoutManager::instance()->isCollapsed(tag));
            }
        }
    }
}

// The quick palette comes up around the pointer, but wholly on the screen, however near its edge the pointer is.
TEST_F(GalleryWorkspaceStoryTest, TheQuickPaletteComesUpWhollyOnTheScreenAtItsEdges)
{
    for (const Point pointer : {Point(1915, 500), Point(4, 1076), Point(960, 3), Point(1919, 1079)}) {
        SCOPED_TRACE(::testing::PrintToString(pointer.x) + ", " + ::testing::PrintToString(pointer.y));
        user.hover(Spot(pointer));
        EXPECT_THAT(afterSettling([&] { gallery.host().executeCommand("Palettes|Quick", {}); }), ::testing::IsEmpty());
        ASSERT_TRUE(gallery.host().isCommandChecked("Palettes|Quick", {}));
        const auto* quick = dynamic_cast<Framework::Cocoa::ICocoaObject*>(
            LayoutManager::instance()->getExternalObjectByGuid("quick-palette")->getFrameworkObject());
        EXPECT_TRUE(kScreen.contains(quick->window()->frame()));
        gallery.host().executeCommand("Palettes|Quick", {});
        user.settle();
    }
}

// Palettes that a painter kept on the right half of a desktop twice as wide come back on the narrower one each where
// it can be seen: near where it was, and none wholly under another.
TEST_F(GalleryWorkspaceStoryTest, PalettesSavedOffTheNarrowerDesktopComeBackEachWhereTheyAreSeen)
{
    auto& layouts = *LayoutManager::instance();
    layouts.save();
    const std::string file = userFiles.path() + "/Layouts/Layout.xml";
    std::string text;
    {
        std::ifstream in(file);
        text.assign(std::istreambuf_iterator<char>(in), {});
    }
    // As the wider desktop left them: every floating palette moved by its width.
    const std::regex floating(R"((<palette [^>]*bounds="x: )(-?\d+))");
    std::string wide;
    auto last = text.cbegin();
    for (std::sregex_iterator match(text.cbegin(), text.cend(), floating), end; match != end; ++match) {
        wide.append(last, (*match)[2].first).append(std::to_string(std::stoi((*match)[2].str()) + 1920));
        last = (*match)[2].second;
    }
    wide.append(last, text.cend());
    ASSERT_NE(wide, text);
    userFiles.write("Layouts/Layout.xml", wide);

    EXPECT_THAT(afterSettling([&] { layouts.loadLayout(layouts.getNumberOfLayouts()); }), ::testing::IsEmpty());
    EXPECT_TRUE(logged("totally off screen"));
    takeLog();
}

} // namespace Tavon::Ardenix::Testing

namespace Tavon::Ardenix::Testing {

namespace {

Framework::PanelLayout& hostsOwnPanel()
{
    for (Framework::PanelLayout* tab : shownTabs()) {
        if (tab->getTag().empty())
            return *tab;
    }
    throw std::runtime_error("The host's own panel is not shown");
}

/// The widths of the shown groups of the dock at that side, by the names of their first panels.
std::map<std::string, int> groupWidthsOf(Framework::DockStyle side)
{
    std::map<std::string, int> widths;
    for (const auto* group : LayoutManager::instance()->findDock(0, side)->getVisibleTabGroups())
        widths[nameOf(*group->getPanels().front())] = group->getTabGroupControl()->getObjectRect().width;
    return widths;
}

} // namespace

// The host's own palette, narrower than the groups of Compact's left dock, spans the dock once it is in it, however it
// came there: dropped by its strip or by its tab, brought back by the Window menu, after a start from a layout that
// holds it at its own width, as one saved before it took the dock's did, and after a switch to Studio and back.
TEST_F(GalleryWorkspaceStoryTest, AGroupThatComesIntoASideDockSpansItHoweverItCame)
{
    const Point belowTheGroups(130, 480);
    const auto expectItToSpanTheDock = [](const std::string& how) {
        SCOPED_TRACE(how);
        const auto widths = groupWidthsOf(Framework::DockStyle::Left);
        ASSERT_TRUE(widths.contains(nameOf(hostsOwnPanel())));
        const int mine = widths.at(nameOf(hostsOwnPanel()));
        for (const auto& [name, width] : widths)
            EXPECT_EQ(mine, width) << name;
    };
    auto& layouts = *LayoutManager::instance();
    const std::string file = userFiles.path() + "/Layouts/Layout.xml";

    // Colour, wider than the other panels, widens its group and with it the dock and the other group.
    loadStockLayout(L"Compact");
    user.click(tabOf("colour-panel"));
    const auto widths = groupWidthsOf(Framework::DockStyle::Left);
    EXPECT_EQ(widths.begin()->second, widths.rbegin()->second) << "once Colour is shown";

    loadStockLayout(L"Compact");
    const Platform::Rect frame = windowOfNode(*hostsOwnPanel().getTabGroup()->getPaletteLayout())->frame();
    user.drag(Point(frame.midX(), frame.maxY() - 4), belowTheGroups);
    expectItToSpanTheDock("dropped by its strip");

    loadStockLayout(L"Compact");
    user.drag(tabOf(hostsOwnPanel()), belowTheGroups);
    expectItToSpanTheDock("dropped by its tab");
    gallery.host().executeCommand("Selectors|MyPalette", {});
    user.settle();
    ASSERT_FALSE(gallery.host().isCommandChecked("Selectors|MyPalette", {}));
    gallery.host().executeCommand("Selectors|MyPalette", {});
    user.settle();
    expectItToSpanTheDock("brought back by the Window menu");

    layouts.save();
    std::string text;
    {
        std::ifstream in(file);
        text.assign(std::istreambuf_iterator<char>(in), {});
    }
    const std::regex spanning(R"(width="value:\d+;minimum:116;)");
    ASSERT_TRUE(std::regex_search(text, spanning));
    userFiles.write("Layouts/Layout.xml", std::regex_replace(text, spanning, R"(width="value:150;minimum:116;)"));
    layouts.loadLayout(layouts.getNumberOfLayouts());
    user.settle();
    expectItToSpanTheDock("started from a layout that holds it narrower");

    loadStockLayout(L"Studio");
    userFiles.write("Layouts/Layout.xml", std::regex_replace(text, spanning, R"(width="value:150;minimum:116;)"));
    layouts.loadLayout(layouts.getNumberOfLayouts());
    user.settle();
    expectItToSpanTheDock("back from Studio");

    // A group that needs more widens the dock and every group in it, which narrow again once it leaves.
    const int narrow = groupWidthsOf(Framework::DockStyle::Left).begin()->second;
    if (!gallery.host().isCommandChecked("Editors|Title", {}))
        gallery.host().executeCommand("Editors|Title", {});
    user.settle();
    user.drag(tabOf("editors-panel"), belowTheGroups);
    ASSERT_TRUE(panelNode("editors-panel").getPanel()->isDocked());
    expectItToSpanTheDock("beside the editors");
    EXPECT_GE(groupWidthsOf(Framework::DockStyle::Left).at("editors-panel"), 700);
    user.drag(tabOf("editors-panel"), Point(1300, 500));
    ASSERT_FALSE(panelNode("editors-panel").getPanel()->isDocked());
    expectItToSpanTheDock("once the editors left");
    EXPECT_EQ(groupWidthsOf(Framework::DockStyle::Left).begin()->second, narrow);
}

// A dock widens whenever a wider panel comes to the front in it, however the painter brings it there, and the palettes
// put flush beside the dock move out of its way each time, as they do for a drop on the screen's edge: Colour, the
// widest panel of Compact's left dock, and Editors dropped on the tabs of Studio's right dock.
TEST_F(GalleryWorkspaceStoryTest, ADockThatThePainterWidensMovesThePalettesBesideItOutOfItsWay)
{
    const auto closeButtonOf = [](const std::string& tag) {
        const TATabGroupView& view = groupViewOf(tag);
        return onScreen(view, view.strip().closeButtonRect().center());
    };
    struct Way {
        const char* what;
        const wchar_t* layout;
        Framework::DockStyle side;
        std::function<void()> prepare;
        std::function<void()> widen;
    };
    const std::vector<Way> ways{
        {"a click on Colour's tab", L"Compact", Framework::DockStyle::Left, [] {},
            [&] { user.click(tabOf("colour-panel")); }},
        {"the close button of the tab before Colour", L"Compact", Framework::DockStyle::Left,
            [&] { user.click(tabOf("canvas-panel")); }, [&] { user.click(closeButtonOf("canvas-panel")); }},
        {"the Window menu putting away the tab before Colour", L"Compact", Framework::DockStyle::Left,
            [&] { user.click(tabOf("canvas-panel")); },
            [] {
                chooseFromMenuBar({"Window", "Canvas"});
            }},
        // The group of Buttons, taken out of the dock as a whole, leaves it room for Editors.
        {"a drop of Editors' tab on the dock's tabs", L"Studio", Framework::DockStyle::Right,
            [&] { user.drag(endOfTabBarOf("buttons-panel"), emptySpace()); },
            [&] { user.drag(tabOf("editors-panel"), endOfTabBarOf("sliders-panel")); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.what);
        loadStockLayout(way.layout);
        way.prepare();
        user.settle();
        const auto dockFrame = [&] { return windowOfNode(*LayoutManager::instance()->findDock(0, way.side))->frame(); };
        const Platform::Rect narrow = dockFrame();
        double top = narrow.maxY() - 40;
        for (const char* name : {"the palette of tools-bar", "the palette of custom palette 1"}) {
            const Platform::Rect frame = WorkspaceInvariants::places().at(name).frame;
            const double middle = way.side == Framework::DockStyle::Left ? narrow.maxX() + 2 + frame.width() / 2
                                                                         : narrow.minX() - 2 - frame.width() / 2;
            user.drag(Point(frame.midX(), frame.maxY() - 4), Point(middle, top), Platform::kOptionKeyMask);
            top -= frame.height() + 20;
        }
        user.settle();
        ASSERT_THAT(WorkspaceInvariants::nothingLiesOverTheDocks({}), ::testing::IsEmpty());

        way.widen();
        user.settle();
        ASSERT_GT(dockFrame().width(), narrow.width());
        EXPECT_THAT(WorkspaceInvariants::nothingLiesOverTheDocks({}), ::testing::IsEmpty());
        const Platform::Rect main = gallery.mainWindow().frame();
        EXPECT_FALSE(main.intersects(dockFrame().inset(1, 1)))
            << "the main window at " << main.x() << ", " << main.width();
    }
}

namespace {

/// The window of the palette or dock that holds the bar.
const Platform::Window& barWindowOf(const std::string& tag)
{
    const auto& bar = dynamic_cast<Framework::BarLayout&>(*LayoutManager::instance()->getLayoutObjectByGuid(tag));
    return *windowOfNode(*bar.getPaletteLayout());
}

/// A point of the palette's strip, by which it is moved.
Point stripOf(const Platform::Window& window)
{
    const auto* frame = dynamic_cast<const TAPaletteView*>(window.contentView().get());
    const Platform::Rect bounds({}, window.frame().size);
    for (double y = bounds.maxY() - 1; frame && y > bounds.minY(); y -= 2) {
        // Near the middle where the strip runs along the top, as a hand takes it.
        for (double x = std::floor(bounds.midX()); x < bounds.maxX() + bounds.midX(); x += 3) {
            const double at = x < bounds.maxX() ? x : x - bounds.maxX() + bounds.minX() + 2;
            const Platform::View* hit = window.contentView()->hitTest({at, y});
            if (frame->isInMoveArea({at, y}) && (!hit || !hit->isDescendantOf(frame->clientView())))
                return window.convertPointToScreen({at, y});
        }
    }
    throw std::runtime_error("The palette has no strip");
}

} // namespace

// While a palette is moved by its strip to a side of the screen, the strip along that side says what letting it go
// there does, in the colour of the keyboard's sign where it docks and in red where it does not: the options bar, once
// out of the top dock, goes back into it; Layers, which Studio's right dock has no room for, moves beside it; Layers at
// the left makes a dock of its own.
TEST_F(GalleryWorkspaceStoryTest, TheStripAlongASideShowsWhetherAPaletteLetGoThereDocks)
{
    loadStockLayout(L"Studio");
    const auto layers = []() -> const Platform::Window& {
        return *windowOfNode(*panelNode("layers-panel").getTabGroup()->getPaletteLayout());
    };
    const struct {
        const char* what;
        std::function<Point()> strip;
        Point side;
        /// A point of the strip along the side, away from the palette.
        Point ofTheStrip;
        bool docks;
        std::function<bool()> docked;
    } moves[] = {
        {"the options bar to the top", [] { return stripOf(barWindowOf("options-bar")); }, Point(800, 1079),
            Point(1500, 1072), true,
            [] {
                return LayoutManager::instance()->findDock(0, Framework::DockStyle::Top)
                    == dynamic_cast<Framework::BarLayout&>(
                        *LayoutManager::instance()->getLayoutObjectByGuid("options-bar"))
                           .getPaletteLayout();
            }},
        {"Layers to the right", [&] { return stripOf(layers()); }, Point(1918, 500), Point(1912, 60), false,
            [] { return panelNode("layers-panel").getPanel()->isDocked(); }},
        {"Layers to the left", [&] { return stripOf(layers()); }, Point(2, 500), Point(8, 60), true,
            [] { return panelNode("layers-panel").getPanel()->isDocked(); }},
    };
    // The options bar leaves its dock by its grip first.
    {
        const auto& bar =
            dynamic_cast<Framework::BarLayout&>(*LayoutManager::instance()->getLayoutObjectByGuid("options-bar"));
        const auto& view = dynamic_cast<const TAGroupBoxView&>(
            *dynamic_cast<Framework::Cocoa::ICocoaObject&>(*bar.getFrameworkObject()).containerView());
        user.drag(onScreen(view, view.gripRect().center()), Point(900, 300));
        ASSERT_FALSE(bar.getPaletteLayout()->getPalette()->isDocked());
    }
    const Platform::Window& band = TAPanelDragManager::sharedManager().dockWindow();
    const Platform::Color focus = Platform::Color::keyboardFocusIndicatorColor();
    for (const auto& move : moves) {
        SCOPED_TRACE(move.what);
        user.press(move.strip());
        user.dragTo(move.strip() + Point(-20, -20));
        user.dragTo(move.side);
        ASSERT_TRUE(band.isVisible());
        EXPECT_EQ(dynamic_cast<TADockingAreaView&>(*band.contentView()).validDockRegion(), move.docks);
        // Drawn over the dark docks and screen, the two are told apart by their hue.
        const Platform::Color seen = user.pixel(Spot(move.ofTheStrip));
        const bool blueish = seen.blue() > seen.red() + 0.1;
        const bool reddish = seen.red() > seen.blue() + 0.1;
        EXPECT_TRUE(move.docks ? blueish : reddish) << seen.red() << ", " << seen.green() << ", " << seen.blue();
        EXPECT_TRUE(focus.blue() > focus.red());
        user.release();
        user.settle();
        EXPECT_FALSE(band.isVisible());
        EXPECT_EQ(move.docked(), move.docks);
        EXPECT_THAT(WorkspaceInvariants::nothingLiesOverTheDocks({}), ::testing::IsEmpty());
    }
}

} // namespace Tavon::Ardenix::Testing

namespace Tavon::Ardenix::Testing {

// A tab that a dock refuses makes a palette that the dock puts beside itself, and where that would lie wholly over
// another palette, the palette goes where it hides the least of the others: Editors let go below Studio's right dock's
// groups hid Shelf whole.
TEST_F(GalleryWorkspaceStoryTest, APalettePutBesideADockHidesNoOtherWhole)
{
    loadStockLayout(L"Studio");
    EXPECT_THAT(afterSettling([&] { user.drag(tabOf("editors-panel"), Point(1700, 80)); }), ::testing::IsEmpty());
    ASSERT_FALSE(panelNode("editors-panel").getPanel()->isDocked());
    const Platform::Window& editors = *windowOfNode(*panelNode("editors-panel").getTabGroup()->getPaletteLayout());
    for (const auto* node : LayoutManager::instance()->tree().mPalettes) {
        const Platform::Window* other = windowOfNode(*node);
        if (other && other != &editors) {
            EXPECT_FALSE(editors.frame().contains(other->frame()))
                << "the editors at " << editors.frame().x() << ", " << editors.frame().y() << " hide the palette at "
                << other->frame().x() << ", " << other->frame().y();
        }
    }
    EXPECT_THAT(WorkspaceInvariants::nothingLiesOverTheDocks({}), ::testing::IsEmpty());
}

} // namespace Tavon::Ardenix::Testing

namespace Tavon::Ardenix::Testing {

namespace {

/// The first panels of the groups of the dock at that side that show their panels.
std::vector<std::string> openGroupsOf(Framework::DockStyle side)
{
    std::vector<std::string> open;
    for (const auto* group : LayoutManager::instance()->findDock(0, side)->getVisibleTabGroups()) {
        if (!group->getTabGroupControl()->isCollapsed())
            open.push_back(nameOf(*group->getPanels().front()));
    }
    return open;
}

} // namespace

// A docked tab that the Window menu puts away and brings back comes back where it was among the tabs of its group, as
// a quit and a start then show it.
TEST_F(GalleryWorkspaceStoryTest, ATabThatTheWindowMenuBringsBackComesBackWhereItWas)
{
    loadStockLayout(L"Studio");
    const auto tabs = [] {
        return WorkspaceInvariants::places().at("the dock of sliders-panel").tabs.at("lists-panel");
    };
    const auto before = tabs();
    ASSERT_EQ(before.size(), 2U);
    for (int twice = 0; twice < 2; ++twice) {
        chooseFromMenuBar({"Window", "Lists"});
        user.settle();
    }
    EXPECT_EQ(tabs(), before);

    const auto atTheQuit = WorkspaceInvariants::places();
    LayoutManager::instance()->save();
    LayoutManager::instance()->loadLayout(LayoutManager::instance()->getNumberOfLayouts());
    user.settle();
    EXPECT_THAT(WorkspaceInvariants::theWorkspaceComesBack(atTheQuit), ::testing::IsEmpty());
}

// The group that the painter opened last keeps its panel when the screen grows too short for all the groups of the
// dock, and a quit and a start in between change nothing of that. The layout names that group, and one that names none,
// as those written before did, has the first open group keep its panel, as a fresh start does.
TEST_F(GalleryWorkspaceStoryTest, TheGroupOpenedLastKeepsItsPanelAlsoAfterAQuitAndAStart)
{
    const std::string file = userFiles.path() + "/Layouts/Layout.xml";
    const std::regex openedLast(R"( opened-last="true")");
    enum class Start { None, FromTheLayout, FromTheLayoutWithoutIt, Fresh };
    std::map<Start, std::vector<std::string>> open;
    for (const Start start : {Start::None, Start::FromTheLayout, Start::FromTheLayoutWithoutIt, Start::Fresh}) {
        loadStockLayout(L"Studio");
        if (start != Start::Fresh)
            user.click(tabOf("libraries-panel"));
        if (start == Start::FromTheLayout || start == Start::FromTheLayoutWithoutIt) {
            LayoutManager::instance()->save();
            std::ifstream in(file);
            const std::string text{std::istreambuf_iterator<char>(in), {}};
            const auto named = std::distance(std::sregex_iterator(text.begin(), text.end(), openedLast), {});
            EXPECT_EQ(named, 1) << text;
            EXPECT_TRUE(std::regex_search(
                text, std::regex(R"(<tab-group[^>]* opened-last="true"[^>]*>\s*<panel[^>]*tag="lists-panel")")))
                << text;
            if (start == Start::FromTheLayoutWithoutIt)
                userFiles.write("Layouts/Layout.xml", std::regex_replace(text, openedLast, ""));
            LayoutManager::instance()->loadLayout(LayoutManager::instance()->getNumberOfLayouts());
            user.settle();
        }
        const Platform::Rect shorter(0, 0, 1280, 560);
        const Platform::Handle screens = Platform::Screen::replaceScreens({{shorter, shorter}});
        user.settle();
        // Palettes off the smaller screen are put back on it, each with a line.
        takeLog();
        open[start] = openGroupsOf(Framework::DockStyle::Right);
    }
    EXPECT_THAT(open[Start::None], ::testing::Contains("lists-panel"));
    EXPECT_EQ(open[Start::FromTheLayout], open[Start::None]);
    EXPECT_THAT(open[Start::Fresh], ::testing::Not(::testing::Contains("lists-panel")));
    EXPECT_EQ(open[Start::FromTheLayoutWithoutIt], open[Start::Fresh]);
}

} // namespace Tavon::Ardenix::Testing

namespace Tavon::Ardenix::Testing {

// Onto each dock of each stock layout, a palette by its strip, a whole group by the bare end of its tab bar, a bar by
// its grip and a bar's palette by its strip: each joins the dock where the dock takes it, or comes to lie beside it,
// and the workspace stays whole.
TEST_F(GalleryWorkspaceStoryTest, WhateverIsDraggedOntoADockJoinsItOrLiesBesideIt)
{
    const auto barNode = [](const char* tag) -> Framework::BarLayout& {
        return dynamic_cast<Framework::BarLayout&>(*LayoutManager::instance()->getLayoutObjectByGuid(tag));
    };
    const auto floating = [] {
        for (Framework::PanelLayout* tab : shownTabs()) {
            if (!tab->getPanel()->isDocked())
                return tab;
        }
        throw std::runtime_error("No panel floats");
    };
    using Holder = std::function<const Framework::PaletteLayout*()>;
    const auto heldBy = [](const Framework::PanelLayout* tab) -> Holder {
        return [tab] { return tab->getTabGroup()->getPaletteLayout(); };
    };
    const auto barHeldBy = [&](const char* tag) -> Holder {
        const Framework::BarLayout* bar = &barNode(tag);
        return [bar] { return bar->getPaletteLayout(); };
    };
    const struct {
        const char* what;
        std::function<Point()> from;
        /// What holds the dragged thing, wherever it goes.
        std::function<Holder()> holder;
    } kinds[] = {
        {"a palette by its strip",
            [&] { return stripOf(*windowOfNode(*floating()->getTabGroup()->getPaletteLayout())); },
            [&] { return heldBy(floating()); }},
        {"a group by its tab bar", [&] { return endOfTabBarOf(*floating()); }, [&] { return heldBy(floating()); }},
        {"a bar by its grip",
            [&] {
                const auto& view = dynamic_cast<const TAGroupBoxView&>(
                    *dynamic_cast<Framework::Cocoa::ICocoaObject&>(*barNode("workspace-bar").getFrameworkObject())
                         .containerView());
                return onScreen(view, view.gripRect().center());
            },
            [&] { return barHeldBy("workspace-bar"); }},
        {"a bar's palette by its strip", [&] { return stripOf(barWindowOf("tools-bar")); },
            [&] { return barHeldBy("tools-bar"); }},
    };
    for (const auto& [name, title] : LayoutManager::instance()->getStockLayoutList()) {
        for (const auto& kind : kinds) {
            loadStockLayout(name);
            std::vector<Framework::DockStyle> sides;
            for (const auto* dock : LayoutManager::instance()->tree().mDocks)
                sides.push_back(dock->getDockPosition());
            for (const Framework::DockStyle side : sides) {
                loadStockLayout(name);
                const auto* dock = LayoutManager::instance()->findDock(0, side);
                const Platform::Window* window = dock ? windowOfNode(*dock) : nullptr;
                const Holder holder = kind.holder();
                if (!window || holder() == dock)
                    continue;
                SCOPED_TRACE(
                    w_to_utf8(name) + ", " + kind.what + " onto the dock at " + Framework::LayoutSupport::toText(side));
                const Point to = window->frame().center();
                EXPECT_THAT(afterSettling([&] { user.drag(kind.from(), to); }), ::testing::IsEmpty());
                EXPECT_THAT(WorkspaceInvariants::nothingLiesOverTheDocks({}), ::testing::IsEmpty());
            }
        }
    }
}

} // namespace Tavon::Ardenix::Testing

namespace Tavon::Ardenix::Testing {

// Beside a taller second screen the pointer can be let go above the first one, on no screen at all, while the palette
// it moves is held over the top bar: the palette then goes below the bar, as it does when let go on the bar.
TEST_F(GalleryWorkspaceStoryTest, APaletteLetGoAboveTheScreenLiesBelowTheTopBar)
{
    const Platform::Rect first(0, 0, 1920, 1000);
    const Platform::Rect second(1920, 0, 1920, 1080);
    const Platform::Handle screens = Platform::Screen::replaceScreens({{first, first}, {second, second}});
    loadStockLayout(L"Studio");
    takeLog();
    const Platform::Window& layers = *windowOfNode(*panelNode("layers-panel").getTabGroup()->getPaletteLayout());
    EXPECT_THAT(afterSettling([&] { user.drag(stripOf(layers), Point(900, 1060)); }), ::testing::IsEmpty());
    EXPECT_THAT(WorkspaceInvariants::nothingLiesOverTheDocks({}), ::testing::IsEmpty());
    EXPECT_LE(layers.frame().maxY(), first.maxY());
}

} // namespace Tavon::Ardenix::Testing
