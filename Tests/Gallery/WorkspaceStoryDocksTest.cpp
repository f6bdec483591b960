// A painter's day with the docks, along their sides: groups that come into a side dock span it, a dock widens for a
// wider panel, the strip along a side tells whether a palette docks there, and what a dock refuses or takes lies beside
// it or in it.

#include "Tests/Gallery/WorkspaceStory.h"

namespace Tavon::Ardenix::Testing {

using Framework::LayoutManager;
using Platform::Point;
using namespace WorkspaceStory;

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

// A dock widens whenever a wider panel comes into it, however the painter brings it there, and the palettes put flush
// beside the dock move out of its way each time, as they do for a drop on the screen's edge: Editors dropped on the
// tabs of Compact's left dock, or brought back there by the Window menu, and dropped on the tabs of Studio's right
// dock.
TEST_F(GalleryWorkspaceStoryTest, ADockThatThePainterWidensMovesThePalettesBesideItOutOfItsWay)
{
    const auto showEditors = [&] {
        if (!gallery.host().isCommandChecked("Editors|Title", {}))
            gallery.host().executeCommand("Editors|Title", {});
        user.settle();
    };
    struct Way {
        const char* what;
        const wchar_t* layout;
        Framework::DockStyle side;
        std::function<void()> prepare;
        std::function<void()> widen;
    };
    const std::vector<Way> ways{
        {"a drop of Editors' tab on the dock's tabs", L"Compact", Framework::DockStyle::Left, showEditors,
            [&] { user.drag(tabOf("editors-panel"), endOfTabBarOf("workspace-panel")); }},
        {"the Window menu bringing back Editors that was docked", L"Compact", Framework::DockStyle::Left,
            [&] {
                showEditors();
                user.drag(tabOf("editors-panel"), endOfTabBarOf("workspace-panel"));
                user.settle();
                ASSERT_TRUE(panelNode("editors-panel").getPanel()->isDocked());
                chooseFromMenuBar({"Window", "Editors"});
            },
            [] {
                chooseFromMenuBar({"Window", "Editors"});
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
