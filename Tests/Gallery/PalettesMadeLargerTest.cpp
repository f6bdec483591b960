// Where the program moves the palettes when one is made larger, by a drop, by the Window menu or by its grip: every
// other palette stays where some of it can be seen and taken hold of, and the larger one's groups within it on a short
// screen.
#include "Tests/Gallery/PalettePlacesTest.h"

namespace Tavon::Ardenix::Testing {

namespace {

using Framework::LayoutManager;
using Platform::Point;
using Platform::Rect;

} // namespace

// A brush Shift-dragged out of its selector onto the top dock, beside the right one, lands on a palette of its own that
// the gallery makes where it was let go: it lies between the docks, as a tab let go there does, and does not hide the
// docks' bars and tabs.
TEST_F(PalettePlacesTest, APaletteThatTheHostMakesWhereAnItemIsDroppedLiesClearOfTheDocks)
{
    start();
    Framework::ItemFactory::instance()->handleCommand("selectors-panel");
    user.settle();
    auto* brush =
        dynamic_cast<Framework::Selector*>(Framework::ItemFactory::instance()->findObjectById("selectors-brush"));
    ASSERT_NE(brush, nullptr);
    std::optional<Rect> top;
    std::optional<Rect> right;
    for (const auto& [name, place] : WorkspaceInvariants::places()) {
        const auto window = place.window.lock();
        if (!window || window->level() != Platform::WindowLevel::Docked)
            continue;
        (place.frame.width() > place.frame.height() ? top : right) = place.frame;
    }
    ASSERT_TRUE(top && right);
    const auto before = WorkspaceInvariants::places();
    auto& palettes = gallery->framework().LayoutManager()->getCustomPaletteAccess()->getCustomPalettes();
    const std::size_t made = palettes.size();
    user.drag(*brush, Point(right->minX() - 30, top->midY()), Platform::kShiftKeyMask);
    user.settle();
    ASSERT_EQ(palettes.size(), made + 1);
    EXPECT_THAT(WorkspaceInvariants::nothingLiesOverTheDocks(before), testing::IsEmpty());
    EXPECT_THAT(WorkspaceInvariants::menuBarsAndDockedTabsAreFree(), testing::IsEmpty());
    EXPECT_THAT(WorkspaceInvariants::palettesAreSeen(before), testing::IsEmpty());
    EXPECT_THAT(takeLog(), testing::IsEmpty());
}

// Colour takes Lists, or Libraries onto its tab bar, and grows down over Shelf; Layers takes Lists and grows down
// past the bottom of the screen. Whatever a drop makes larger, every other palette can still be seen and taken hold of.
TEST_F(PalettePlacesTest, APaletteThatADropMakesLargerLeavesEveryOtherOneInReach)
{
    struct Case {
        const char* what;
        const char* tab;
        std::function<Point()> where;
    };
    const Case cases[] = {
        {"Lists onto the body of Colour", "lists-panel",
            [this] { return frameOf("the palette of colour-panel").center(); }},
        {"Libraries onto the tabs of Colour", "libraries-panel", [] { return tabOf("colour-panel") + Point(80, 0); }},
        {"Lists onto the body of Layers", "lists-panel",
            [this] { return frameOf("the palette of layers-panel").center(); }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        start();
        user.drag(tabOf(each.tab), each.where());
        ASSERT_THAT(WorkspaceInvariants::palettesAreSeen({}), testing::IsEmpty());
        EXPECT_THAT(WorkspaceInvariants::palettesCanBeTakenHoldOf(), testing::IsEmpty());
        EXPECT_THAT(takeLog(), testing::IsEmpty());
        gallery.reset();
        std::filesystem::remove(userFiles.path("Layouts/Layout.xml"));
    }
}

// The narrow palette of the painter's own tools put flush against the right dock takes Layers: it grows towards the
// dock, and moves back beside it rather than hide the dock's panels.
TEST_F(PalettePlacesTest, APaletteThatADropMakesLargerBesideADockStaysClearOfIt)
{
    const std::string tools = "the palette of custom palette 1";
    start();
    const Rect dock = frameOf("the dock of sliders-panel");
    const Rect before = frameOf(tools);
    dragByTheStrip(tools, Point(dock.minX() - 2 - before.width() / 2, before.maxY() - 4));
    ASSERT_THAT(WorkspaceInvariants::nothingLiesOverTheDocks({}), testing::IsEmpty());

    const auto window = WorkspaceInvariants::places().at(tools).window.lock();
    user.drag(tabOf("layers-panel"), frameOf(tools).center());
    ASSERT_GT(window->frame().width(), before.width());
    EXPECT_THAT(WorkspaceInvariants::nothingLiesOverTheDocks({}), testing::IsEmpty());
    EXPECT_THAT(takeLog(), testing::IsEmpty());
}

// A dock at the left that Colour, brought back by the Window menu, makes wider moves the palette put flush beside it
// out of its way, as a drop that widens it does.
TEST_F(PalettePlacesTest, ADockThatTheWindowMenuMakesWiderLeavesThePalettesBesideItClear)
{
    const std::string layers = "the palette of layers-panel";
    start();
    user.drag(tabOf("buttons-panel"), Point(2, 500));
    user.drag(tabOf("colour-panel"), Point(2, 900));
    chooseFromMenuBar({"Window", "Colour"});
    user.settle();
    const Rect dock = frameOf("the dock of buttons-panel");
    const Rect before = frameOf(layers);
    dragByTheStrip(layers, Point(dock.maxX() + 2 + before.width() / 2, before.maxY() - 4));
    ASSERT_THAT(WorkspaceInvariants::nothingLiesOverTheDocks({}), testing::IsEmpty());

    chooseFromMenuBar({"Window", "Colour"});
    user.settle();
    ASSERT_GT(frameOf("the dock of buttons-panel").width(), dock.width());
    EXPECT_THAT(WorkspaceInvariants::nothingLiesOverTheDocks({}), testing::IsEmpty());
    EXPECT_THAT(takeLog(), testing::IsEmpty());
}

// A palette that a drop gives a second tall group, on a screen too short for both at their heights, or on a screen
// that shrinks under it: its groups share the room there is, each within its palette and with room for its panel.
TEST_F(PalettePlacesTest, APaletteOfTwoTallGroupsKeepsThemWithinItOnAShortScreen)
{
    struct Case {
        const char* what;
        std::function<void()> drops;
    };
    const auto onto = [this](const char* tab, const char* palette) {
        return [=, this] { user.drag(tabOf(tab), frameOf(palette).center()); };
    };
    const Case cases[] = {
        {"Popups onto Editors", onto("popups-panel", "the palette of editors-panel")},
        {"Groups onto Colour", onto("groups-panel", "the palette of colour-panel")},
        {"Workspace onto Popups", onto("workspace-panel", "the palette of popups-panel")},
        {"Workspace onto the tabs of Popups, then into the body of their palette",
            [this] {
                user.drag(tabOf("workspace-panel"), tabOf("popups-panel") + Point(80, 0));
                user.drag(tabOf("workspace-panel"), frameOf("the palette of popups-panel").center());
            }},
    };
    const Rect shortScreens[] = {{0, 0, 960, 540}, {0, 0, 1862, 576}, {0, 0, 2070, 580}};
    for (const Case& each : cases) {
        for (const Rect& screen : shortScreens) {
            for (const bool shrinksAfter : {false, true}) {
                SCOPED_TRACE(std::string(each.what) + (shrinksAfter ? ", then the screen shrinks to " : " on ")
                    + std::to_string(static_cast<int>(screen.width())) + " x "
                    + std::to_string(static_cast<int>(screen.height())));
                std::optional<Platform::Handle> small;
                if (!shrinksAfter)
                    small = Platform::Screen::replaceScreens({{screen, screen}});
                start();
                each.drops();
                if (shrinksAfter)
                    small = Platform::Screen::replaceScreens({{screen, screen}});
                user.settle();
                EXPECT_THAT(WorkspaceInvariants::palettesAreSeen(WorkspaceInvariants::places()), testing::IsEmpty());
                EXPECT_THAT(WorkspaceInvariants::panelsHaveRoomAndTabs(WorkspaceInvariants::Collapsing::ByTheUser),
                    testing::IsEmpty());
                // And those that the palette folded for room open again once the screen is large enough.
                small.reset();
                user.settle();
                EXPECT_THAT(WorkspaceInvariants::panelsHaveRoomAndTabs(WorkspaceInvariants::Collapsing::Never),
                    testing::IsEmpty());
                takeLog();
                gallery.reset();
                std::filesystem::remove(userFiles.path("Layouts/Layout.xml"));
            }
        }
    }
}

// Colour, with Groups dropped on it, is left low on the usual screen, and so lies off a shorter one where the layout
// saved so is loaded or the next start shows it: that screen has room for its groups at their heights, but not for
// its frame as well, and the groups are fitted to what it shows of the palette rather than run past the palette.
TEST_F(PalettePlacesTest, APaletteOfTwoGroupsLeftOffAShorterScreenKeepsThemWithinIt)
{
    for (const bool restart : {false, true}) {
        SCOPED_TRACE(restart ? "a restart" : "the named layout loaded after a start afresh");
        start();
        user.drag(tabOf("groups-panel"), frameOf("the palette of colour-panel").center());
        std::string colour;
        for (const auto& [name, place] : WorkspaceInvariants::places()) {
            if (place.groups.contains("colour-panel") && place.groups.size() == 2)
                colour = name;
        }
        ASSERT_FALSE(colour.empty());
        const Rect frame = frameOf(colour);
        const double shorter = frame.height() - 8;
        dragByTheStrip(colour, Point(frame.midX(), kDesktop.maxY() - (shorter + 30) - 4));
        LayoutManager::instance()->saveLayout(L"Mine.xml", L"Mine");
        quit();
        if (!restart)
            std::filesystem::remove(userFiles.path("Layouts/Layout.xml"));
        {
            const Rect screen{0, 0, kDesktop.width(), shorter};
            const Platform::Handle screens = Platform::Screen::replaceScreens({{screen, screen}});
            start();
            if (!restart) {
                LayoutManager::instance()->loadLayout(0);
                user.settle();
            }
            EXPECT_THAT(WorkspaceInvariants::palettesAreSeen(WorkspaceInvariants::places()), testing::IsEmpty());
            EXPECT_THAT(WorkspaceInvariants::panelsHaveRoomAndTabs(WorkspaceInvariants::Collapsing::ByTheUser),
                testing::IsEmpty());
            takeLog();
            gallery.reset();
        }
        std::filesystem::remove(userFiles.path("Layouts/Layout.xml"));
        std::filesystem::remove(userFiles.path("Layouts/Mine.xml"));
    }
}

// Colour made taller by its grip, down to the bottom of the screen, would hide Shelf below it whole, and so would a
// quit and a start: Shelf moves to where it is seen, and stays there. Popups, which Colour comes over in part only,
// stays.
TEST_F(PalettePlacesTest, APaletteMadeLargerByItsGripLeavesNoneWhollyUnderIt)
{
    const std::string colour = "the palette of colour-panel";
    const std::string shelf = "the palette of collection-panel";
    start();
    const auto before = floating();
    const Rect frame = frameOf(colour);
    user.drag(Point(frame.midX(), frame.minY() + 2), Point(kDesktop.maxX() - 20, kDesktop.minY() + 1));
    user.settle();
    const auto grown = floating();
    ASSERT_GT(grown.at(colour).height(), frame.height() + 200);
    EXPECT_FALSE(grown.at(colour).inset(-1, -1).contains(grown.at(shelf))) << testing::PrintToString(grown);
    for (const auto& [name, place] : grown) {
        if (name != colour && name != shelf) {
            EXPECT_EQ(place, before.at(name)) << name;
        }
    }
    quit();
    start();
    EXPECT_EQ(floating(), grown);
    EXPECT_THAT(takeLog(), testing::IsEmpty());
}

// On a laptop's screen, Grid's tab let go on the body of Canvas' palette makes it grow down over a corner of Shelf and
// the top of Editors, whose strips still show: both stay where the painter had them, rather than move over Colour.
TEST_F(PalettePlacesTest, APaletteThatADropMakesLargerOverALittleOfOthersLeavesThemWhereTheyAre)
{
    constexpr Rect kLaptop{0, 0, 1366, 768};
    const Platform::Handle laptop = Platform::Screen::replaceScreens({{kLaptop, kLaptop}});
    const std::string canvas = "the palette of canvas-panel";
    start();
    const auto before = floating();
    ASSERT_TRUE(frameOf(canvas).contains(Point(700, kLaptop.height() - 200)));
    user.drag(tabOf("buttons-panel"), Point(700, kLaptop.height() - 200));
    user.settle();
    const auto after = floating();
    ASSERT_GT(after.at(canvas).height(), before.at(canvas).height());
    for (const auto& [name, frame] : before) {
        if (name != canvas) {
            EXPECT_EQ(after.at(name), frame) << name;
        }
    }
    EXPECT_THAT(WorkspaceInvariants::palettesCanBeTakenHoldOf(), testing::IsEmpty());
    EXPECT_THAT(takeLog(), testing::IsEmpty());
}

} // namespace Tavon::Ardenix::Testing
