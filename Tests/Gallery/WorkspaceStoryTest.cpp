// A painter's day with the docks of each stock layout: every tab is dragged out and back, dropped on palettes and tab
// bars, and the gallery quit and started again, with what a painter counts on checked after each step.

#include "Tests/Gallery/WorkspaceStory.h"

namespace Tavon::Ardenix::Testing {

using Framework::LayoutManager;
using Platform::Point;

namespace WorkspaceStory {

Point bodyOf(const std::string& tag)
{
    const auto* view = dynamic_cast<Framework::Cocoa::ICocoaObject*>(panelNode(tag).getPanel())->containerView();
    return onScreen(*view, view->bounds().center());
}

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

std::string nameOf(const Framework::PanelLayout& tab)
{
    return tab.getTag().empty() ? "the host's own panel" : tab.getTag();
}

} // namespace WorkspaceStory

using namespace WorkspaceStory;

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
