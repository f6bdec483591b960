// Tabs, palettes and bars dragged to the sides of the screen and into docks, full or not, and torn out again.
#include "Tests/Palettes/PanelDragging.h"

namespace Tavon::Ardenix::Testing {

// The strip lies along the side of the visible frame, inside the desktop's panels, and a tab that no top or bottom
// dock takes shows those sides in red and is not docked there.
TEST_F(PanelDraggingTest, TheStripLinesTheSideOfTheVisibleFrameThatThePointerReaches)
{
    const auto screens = Platform::Screen::replaceScreens({screenWithPanels()});
    startTwoPalettes();
    const struct {
        Point pointer;
        Platform::Rect strip;
        bool accepted;
    } sides[] = {
        {{1919, 500}, {1900, 40, 20, 1010}, true},
        {{0, 500}, {0, 40, 20, 1010}, true},
        {{900, 1049}, {0, 1030, 1920, 20}, false},
        {{900, 40}, {0, 40, 1920, 20}, false},
    };
    carry(tab("D"), kThinAir);
    for (const auto& [pointer, strip, accepted] : sides) {
        user.dragTo(pointer);
        EXPECT_TRUE(indicator().isVisible()) << pointer.x << ", " << pointer.y;
        EXPECT_EQ(indicator().frame(), strip) << pointer.x << ", " << pointer.y;
        EXPECT_EQ(indicatorIsValid(), accepted) << pointer.x << ", " << pointer.y;
    }
    user.release();
    EXPECT_EQ(outline(), "palette([*A B C]) palette([*D])");
}

TEST_F(PanelDraggingTest, TabsDockAtAFreeSideUnlessOptionIsHeld)
{
    startTwoPalettes();
    carry(tab("D"), Point(1918, 500));
    EXPECT_TRUE(indicator().isVisible());
    user.holdKeys(Platform::kOptionKeyMask);
    EXPECT_FALSE(indicator().isVisible());
    user.release();
    user.holdKeys(0);
    user.click(tab("B"));
    EXPECT_EQ(drop(emptyStrip("A"), kLeftEdge), "left([A *B C]) palette([*D])");
}

// Where the strip lights up, the tab docks: into the dock that is there already, at its top.
TEST_F(PanelDraggingTest, ASideThatHasADockTakesTheTabIntoIt)
{
    start(dock("left", group(panel("A"))) + palette(400, 200, group(panel("B") + panel("C"))));
    // Out of the way, since a drop on the dock's window would join it there.
    windowOf("A").orderOut();
    carry(tab("B"), kLeftEdge);
    EXPECT_TRUE(indicator().isVisible() && indicatorIsValid());
    user.release();
    EXPECT_EQ(outline(), "left([*B] [*A]) palette([*C])");
}

// A dock without room says so in red, and what is dropped on its side then makes a palette of its own, on the screen.
TEST_F(PanelDraggingTest, ASideWhoseDockIsFullLightsUpRedAndLeavesTheTabAfloat)
{
    writePanel("Tall", {}, R"(width="200" height="1000")");
    start(dock("left", group(panel("Tall"))) + palette(400, 200, group(panel("B") + panel("C"))));
    windowOf("Tall").orderOut();
    carry(tab("B"), kLeftEdge);
    EXPECT_TRUE(indicator().isVisible());
    EXPECT_FALSE(indicatorIsValid());
    user.release();
    EXPECT_EQ(outline(), "left([*Tall]) palette([*C]) palette([*B])");
    EXPECT_TRUE(isOnScreen("B"));
}

TEST_F(PanelDraggingTest, InACornerTheSideThatAcceptsWins)
{
    startTwoPalettes();
    carry(titleBarOf("D"), Point(kLeftEdge.x, kTopEdge.y));
    EXPECT_EQ(indicator().frame(), Platform::Rect(0, 0, 20, 1080));
    EXPECT_TRUE(indicatorIsValid());
    user.release();
    EXPECT_EQ(outline(), "left([*D]) palette([*A B C])");
}

TEST_F(PanelDraggingTest, TheStripOfAFullDockRefusesWhatWouldMakeItsGroupTaller)
{
    writePanel("Tall", {}, R"(width="200" height="800")");
    writePanel("Big", {}, R"(width="200" height="value:600;minimum:600;")");
    start(dock("left", group(panel("Tall")) + group(panel("A"))) + palette(400, 200, group(panel("Big"))));
    carry(emptyStrip("Big"), leftHalf("A"));
    EXPECT_EQ(viewOf("A").insertionPoint(), std::nullopt);
    user.dragTo(leftHalf("Tall"));
    EXPECT_EQ(viewOf("Tall").insertionPoint(), 0U);
    user.release();
    EXPECT_EQ(outline(), "left([*Big Tall] [*A])");
}

TEST_F(PanelDraggingTest, APaletteMovedToTheSideOfAFullDockSeesItRefused)
{
    writePanel("Tall", {}, R"(width="200" height="1000")");
    start(dock("left", group(panel("Tall"))) + palette(700, 200, group(panel("D"))));
    carry(titleBarOf("D"), kLeftEdge);
    EXPECT_TRUE(indicator().isVisible());
    EXPECT_FALSE(indicatorIsValid());
    EXPECT_FALSE(liesWhollyOnScreen("D"));
    user.release();
    EXPECT_EQ(outline(), "left([*Tall]) palette([*D])");
    // It does not stay hanging over the edge.
    EXPECT_TRUE(liesWhollyOnScreen("D"));
}

// It draws no line where the tab would go, and the tab becomes a palette of its own where it is dropped.
TEST_F(PanelDraggingTest, AFullDockTakesNoNewGroup)
{
    writePanel("Tall", {}, R"(width="200" height="1000")");
    start(dock("left", group(panel("Tall"))) + palette(400, 200, group(panel("A") + panel("B"))));
    carry(tab("A"), body("Tall", 100));
    const auto* frame = dynamic_cast<TAPaletteView*>(viewOf("Tall").window()->contentView().get());
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(frame->clientView()->drawDropIndicator());
    user.release();
    EXPECT_EQ(outline(), "left([*Tall]) palette([*B]) palette([*A])");
    EXPECT_TRUE(liesWhollyOnScreen("A"));
}

// In a dock that has no room to spare, a tab alone in its group is dropped on the body of another group of the same
// dock: its own group leaves the dock, and the room that it had is the new group's. Dropped on its own body, it stays.
TEST_F(PanelDraggingTest, ATabAloneInItsGroupMovesWithinAFullDockByItsBody)
{
    writePanel("Tall", {}, R"(width="200" height="800")");
    start(dock("left", group(panel("Small")) + group(panel("Tall"))) + palette(600, 200, group(panel("A"))));
    const double full = windowOf("Tall").frame().height();
    EXPECT_EQ(drop(tab("Small"), body("Small", 20)), "left([*Small] [*Tall]) palette([*A])");
    EXPECT_EQ(drop(tab("Small"), body("Tall", 40)), "left([*Tall] [*Small]) palette([*A])");
    EXPECT_EQ(drop(tab("Small"), body("Tall", 700)), "left([*Small] [*Tall]) palette([*A])");
    EXPECT_EQ(windowOf("Tall").frame().height(), full);
    // Not so one that leaves a group with other tabs behind.
    EXPECT_EQ(drop(tab("A"), tab("Small")), "left([Small *A] [*Tall])");
    EXPECT_EQ(drop(tab("A"), body("Tall", 40)), "left([*Small] [*Tall]) palette([*A])");
}

// A tab that leaves a group with other tabs behind, dropped on the body of a group of its own dock, is taken where the
// dock can show it beside the group that it leaves, once that group is only as tall as its other tabs need.
TEST_F(PanelDraggingTest, ATabOfAGroupOfTwoMovesWithinADockThatCanShowItByItsBody)
{
    writePanel("Tall", {}, R"(width="200" height="value:480;minimum:480;")");
    writePanel("Long", {}, R"(width="200" height="value:300;minimum:300;")");
    start(dock("left", group(panel("Tall")) + group(panel("Long") + panel("Small")))
        + palette(600, 200, group(panel("A"))));
    const double full = windowOf("Tall").frame().height();
    EXPECT_EQ(drop(tab("Long"), body("Tall", 40)), "left([*Tall] [*Long] [*Small]) palette([*A])");
    EXPECT_EQ(windowOf("Tall").frame().height(), full);
    EXPECT_THAT(
        WorkspaceInvariants::panelsHaveRoomAndTabs(WorkspaceInvariants::Collapsing::ByTheUser), ::testing::IsEmpty());
    // Where the dock cannot show it, it is still refused.
    EXPECT_EQ(drop(tab("A"), body("Tall", 40)), "left([*Tall] [*Long] [*Small]) palette([*A])");
}

// The group that a tab leaves is counted as it is once the tab has gone, showing again the tab that was in front
// before the press, and not as the press made it, nor as the tab next to it would: the dock takes the tab where it
// shows it, on the strip or the body of another of its groups.
TEST_F(PanelDraggingTest, AGroupThatATabLeavesCountsInItsDockAsItIsOnceTheTabHasGone)
{
    writePanel("Tall", {}, R"(width="200" height="value:480;minimum:480;")");
    writePanel("Long", {}, R"(width="200" height="value:600;minimum:600;")");
    writePanel("Huge", {}, R"(width="200" height="value:700;minimum:700;")");
    const std::string layout =
        dock("left", group(panel("Tall")) + group(panel("A") + panel("B") + panel("Huge") + panel("Long")));
    start(layout);
    EXPECT_EQ(drop(tab("Long"), emptyStrip("Tall")), "left([Tall *Long] [*A B Huge])");
    start(layout);
    EXPECT_EQ(drop(tab("B"), body("Tall", 40)), "left([*Tall] [*B] [*A Huge Long])");
}

// A tab dropped on a strip is shown as a click on it would show it: its group takes the panel's own height, whether the
// panel that the group showed before was taller or shorter, in a dock or a palette, also after a click on another tab
// and back, and after a quit and a start.
TEST_F(PanelDraggingTest, ATabDroppedOnAStripShowsAtItsOwnHeight)
{
    writePanel("Short", {}, R"(width="200" height="value:100;minimum:60;")");
    writePanel("Long", {}, R"(width="200" height="value:400;minimum:200;")");
    const std::string layout = dock("left", group(panel("Grid")) + group(panel("Lists")))
        + palette(600, 100, group(panel("Short"))) + palette(900, 100, group(panel("Long")));
    const auto shownAtItsOwnHeight = [](const std::string& tag, int own) {
        const int strip = tabsOf(tag).stripHeight();
        EXPECT_EQ(panelOf(tag).getObjectRect().height, own) << tag;
        EXPECT_EQ(tabsOf(tag).getObjectRect().height, own + strip) << tag;
    };
    struct Case {
        std::string dragged;
        int own;
        std::string onto;
        /// Dropped onto it first, so that the group shows a panel of the other height.
        std::string shownThere;
    };
    for (const Case& each : {Case{"Short", 100, "Long", "Long"}, Case{"Long", 400, "Short", "Short"},
             Case{"Short", 100, "Grid", "Long"}, Case{"Long", 400, "Grid", "Short"}}) {
        SCOPED_TRACE(each.dragged + " onto " + each.onto);
        // From the stock layout, not from what the last case saved.
        std::filesystem::remove(userFiles.path("Layouts/Layout.xml"));
        start(layout);
        if (each.shownThere != each.onto)
            drop(tab(each.shownThere), emptyStrip(each.onto));
        drop(tab(each.dragged), emptyStrip(each.onto));
        ASSERT_EQ(&tabsOf(each.dragged), &tabsOf(each.onto)) << outline();
        ASSERT_EQ(tabsOf(each.dragged).activeTab(), &panelOf(each.dragged)) << outline();
        shownAtItsOwnHeight(each.dragged, each.own);
        user.click(tab(each.onto));
        user.click(tab(each.dragged));
        shownAtItsOwnHeight(each.dragged, each.own);
        restartAndReadLayout();
        shownAtItsOwnHeight(each.dragged, each.own);
    }
}

// Let go on a dock's empty foot, below its groups, a tab makes a group of its own there at its own height. The group
// that it leaves shows the tab in front before the press again, and not, until the drag is over, the tall one beside
// it, for which the dock would have cut the new group and the others short for good.
TEST_F(PanelDraggingTest, ATabLetGoOnTheFootOfADockMakesAGroupThereAtItsOwnHeight)
{
    writePanel("Long", {}, R"(width="200" height="value:400;minimum:200;")");
    writePanel("Huge", {}, R"(width="200" height="value:700;minimum:700;")");
    start(dock("left", group(panel("A")) + group(panel("B") + panel("Long") + panel("Huge"))));
    const Platform::Rect lowest =
        viewOf("B").window()->convertRectToScreen(viewOf("B").convertRectToView(viewOf("B").bounds(), nullptr));
    EXPECT_EQ(drop(tab("Long"), Point(lowest.midX(), lowest.minY() - 100)), "left([*A] [*B Huge] [*Long])");
    for (const auto& [tag, own] : {std::pair{"A", 120}, {"B", 120}, {"Long", 400}}) {
        EXPECT_EQ(panelOf(tag).getObjectRect().height, own) << tag;
        EXPECT_EQ(tabsOf(tag).getObjectRect().height, own + tabsOf(tag).stripHeight()) << tag;
    }
}

// Moved beside the dock that refused it, the new palette would hide the strips of those that stand there, by which
// they are moved and raised: it goes where it hides the least of them instead.
TEST_F(PanelDraggingTest, ATabThatAFullDockRefusesIsPutClearOfTheStripsOfThePalettesBesideIt)
{
    writePanel("Tall", {}, R"(width="200" height="800")");
    writePanel("A", {}, R"(width="200" height="value:300;minimum:300;")");
    start(dock("right", group(panel("Small")) + group(panel("Tall"))) + palette(1450, 0, group(panel("S")))
        + palette(400, 200, group(panel("A") + panel("B"))));
    const Platform::Rect dock = windowOf("Tall").frame();
    ASSERT_LT(windowOf("S").frame().maxX(), dock.minX() + 1);

    EXPECT_EQ(drop(tab("A"), tab("Small")), "right([*Small] [*Tall]) palette([*S]) palette([*B]) palette([*A])");
    const Platform::Rect placed = windowOf("A").frame();
    EXPECT_TRUE(liesWhollyOnScreen("A"));
    EXPECT_FALSE(placed.intersects(dock));
    EXPECT_FALSE(placed.intersects(Framework::Cocoa::Placement::titleBarOf(windowOf("S").frame())))
        << placed.x() << ", " << placed.y();
}

// Torn off near the edges of the screen, or dropped on a dock, the new palette ends whole on the screen.
TEST_F(PanelDraggingTest, ATabTornOffNearTheEdgesMakesAPaletteThatLiesOnTheScreen)
{
    writePanel("Tall", {}, R"(width="200" height="1000")");
    writePanel("Long", {}, R"(width="200" height="400")");
    for (const Point place : {Point(900, 12), Point(1880, 500), Point(1880, 30)}) {
        start(palette(300, 200, group(panel("A") + panel("Long") + panel("B"))));
        EXPECT_EQ(drop(tab("Long"), place), "palette([*A B]) palette([*Long])");
        EXPECT_TRUE(liesWhollyOnScreen("Long")) << place.x << " " << place.y;
    }
}

// Let go on the top row of the screen, above a desktop panel or not, the new palette hangs from the top of the visible
// frame where it was let go, and not in the middle of the screen.
TEST_F(PanelDraggingTest, ATabTornOffOnTheTopRowHangsFromTheTopOfTheScreenWhereItWasLetGo)
{
    const Point topRow(900, 1079);
    for (const Platform::Screen& screen :
        {Platform::Screen{{0, 0, 1920, 1080}, {0, 0, 1920, 1080}}, screenWithPanels()}) {
        SCOPED_TRACE(screen.visibleFrame.maxY());
        const auto screens = Platform::Screen::replaceScreens({screen});
        start(palette(300, 200, group(panel("A") + panel("B"))));
        EXPECT_EQ(drop(tab("B"), topRow), "palette([*A]) palette([*B])");
        EXPECT_EQ(windowOf("B").frame().maxY(), screen.visibleFrame.maxY());
        // Across, the tab stands where it was let go.
        EXPECT_NEAR(tab("B").point.x, topRow.x, 3);
    }
}

// A floating palette grows downwards by what it takes in; one that would then run off the screen leaves the panel
// to a palette of its own.
TEST_F(PanelDraggingTest, APaletteTakesInAPanelOnlyWhileItStaysOnTheScreen)
{
    writePanel("Long", {}, R"(width="200" height="400")");
    start(palette(300, 200, group(panel("A"))) + palette(700, 500, group(panel("Long") + panel("B"))));
    EXPECT_EQ(drop(tab("Long"), body("A", 20)), "palette([*A] [*Long]) palette([*B])");

    start(palette(300, 700, group(panel("A"))) + palette(700, 200, group(panel("Long") + panel("B"))));
    EXPECT_EQ(drop(tab("Long"), body("A", 20)), "palette([*A]) palette([*B]) palette([*Long])");
    EXPECT_TRUE(liesWhollyOnScreen("A"));
    EXPECT_TRUE(liesWhollyOnScreen("Long"));
}

TEST_F(PanelDraggingTest, TheLastBarIsTornOutOfItsDockByItsGrip)
{
    start(dock("top", bar("Tools")));
    EXPECT_EQ(drop({object("Tools"), {60, 10}}, kThinAir), "top(Tools)");
    EXPECT_EQ(drop({object("Tools"), {4, 10}}, kThinAir), "palette(Tools)");
    EXPECT_TRUE(isOnScreen("Tools"));

    // Near the right side of the screen, its new palette is moved onto it.
    start(dock("top", bar("Tools")));
    EXPECT_EQ(drop({object("Tools"), {4, 10}}, Point(1890, 500)), "palette(Tools)");
    EXPECT_TRUE(liesWhollyOnScreen("Tools"));
}

} // namespace Tavon::Ardenix::Testing
