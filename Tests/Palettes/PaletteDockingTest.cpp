/*
 * Drives palettes as a user would, by dragging title bars to screen edges, and also calls their
 * docking and measuring methods directly. A test describes a layout as text, starts the framework
 * with it, changes something (a drop, the screens, the main window), then compares outline(),
 * which writes the resulting tree as text, or the frames of the windows. Window frames count y
 * upwards from the bottom of the screen, while the rectangles and origins of palettes count it
 * downwards from the top. Objects returned by replaceScreens() are held for as long as their
 * screens are needed.
 */
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/Views/Application.h"
#include "Tests/Palettes/PalettesTest.h"
#include "Vantaframe/Public/Cocoa/ICocoaObject.h"
#include "Vantaframe/Public/NotificationMessages.h"

namespace Tavon::Ardenix::Testing {

using namespace Framework;
using Utility::Rect;

namespace {

using PaletteDockingTest = PalettesTest;

// Both points lie just inside the vertical edges of a screen 1920 wide, with 1918 being two short
// of the right one.
constexpr Platform::Point kLeftEdge{1, 300};
constexpr Platform::Point kRightEdge{1918, 300};
constexpr Rect kScreen{0, 0, 1920, 1080};

} // namespace

TEST_F(PaletteDockingTest, DroppedAtAnEdgeItsGroupsDockInOrderAndThePaletteGoes)
{
    start(palette(400, 200, group(panel("A")) + group(panel("B")) + group(panel("C")))
        + palette(900, 200, group(panel("D")) + group(panel("E"))));
    // A weak pointer does not keep the window alive, so it can tell that the palette's window is
    // gone once its groups have moved to the dock.
    const std::weak_ptr<TAPalette> window = Platform::retain(&windowOf("A"));

    user.drag(titleBarOf("A"), kRightEdge);
    EXPECT_EQ(outline(), "right([*A] [*B] [*C]) palette([*D] [*E])");
    EXPECT_TRUE(window.expired());
    EXPECT_EQ(windowOf("A").frame().maxX(), 1920);
    EXPECT_EQ(windowOf("A").frame().maxY(), 1080);
    EXPECT_EQ(windowOf("A").level(), Platform::WindowLevel::Docked);
    EXPECT_EQ(windowOf("A").closeButton(), nullptr);

    // The dock exists by now, so the second palette's groups join it after the ones already there,
    // in their own order.
    user.drag(titleBarOf("D"), kRightEdge);
    EXPECT_EQ(outline(), "right([*A] [*B] [*C] [*D] [*E])");
}

// As for a tab that is dragged: the move ends, the palette is back where it began, and the rest of the press does
// nothing, not even over a dock's edge.
TEST_F(PaletteDockingTest, EscapeGivesUpAMoveByTheStripAndPutsThePaletteBack)
{
    start(palette(400, 200, group(panel("A"))) + palette(900, 200, group(panel("D"))));
    const Platform::Rect before = windowOf("A").frame();
    const Spot strip = titleBarOf("A");

    user.press(strip);
    user.dragTo(strip.movedBy(300, -200));
    // Unless the window has really moved by now, finding it at its old place after Escape would
    // prove nothing.
    ASSERT_NE(windowOf("A").frame(), before);
    user.pressKey(Platform::KeyCharacter::Escape);
    EXPECT_EQ(windowOf("A").frame(), before);
    // The button is still down here. Reaching the edge and letting go would dock the palette if
    // the move were still under way.
    user.dragTo(Spot(kRightEdge));
    user.release();

    EXPECT_EQ(windowOf("A").frame(), before);
    EXPECT_EQ(windowOf("A").alphaValue(), 1);
    EXPECT_EQ(outline(), "palette([*A]) palette([*D])");
    // The saved position is checked as well as the window's, because a move given up halfway must
    // not leave its last place in the layout.
    EXPECT_NE(restartAndReadLayout().find("x: 400; y: 200;"), std::string::npos);

    user.drag(titleBarOf("A"), titleBarOf("A").movedBy(40, 0));
    EXPECT_EQ(windowOf("A").frame(), before.offset(40, 0)) << "the next move is whole";
}

TEST_F(PaletteDockingTest, ADockTakesItsLengthFromTheScreenAndLinesItsChildrenUpAlongIt)
{
    start(dock("left", group(panel("A"))) + dock("top", bar("Top") + bar("Next")));

    Palette& side = paletteOf("A");
    const Utility::Size size = side.layoutConstraints(true);
    // A left dock is as wide as its tabs and as long as dockSize() allows. Across the dock the
    // minimum and maximum are therefore the same width, while along it the range stays open, from
    // 0 to kNotSet.
    const int width = tabsOf("A").Width().value();
    EXPECT_EQ(size, Utility::Size(width, side.dockSize(0, DockStyle::Left)));
    EXPECT_EQ(std::pair(side.Height().minimum(), side.Height().maximum()), std::pair(0, Utility::kNotSet));
    EXPECT_EQ(std::pair(side.Width().minimum(), side.Width().maximum()), std::pair(width, width));
    const Utility::Point origin = side.dockOrigin(0, DockStyle::Left);
    EXPECT_EQ(side.getObjectRect(), Rect(origin.x, origin.y, size.width, size.height));

    Palette& strip = paletteOf("Top");
    // flow() places the bars one after another: the first at the initial offset, the second after
    // the first one's width and the control spacing, on the same y.
    strip.flow();
    const Rect first = object("Top").getObjectRect();
    const Rect second = object("Next").getObjectRect();
    EXPECT_EQ(Utility::Point(first.x, first.y), Utility::Point(strip.getInitialOffsetX(), strip.getInitialOffsetY()));
    EXPECT_EQ(Utility::Point(second.x, second.y),
        Utility::Point(first.x + first.width + strip.getControlSpacingX(), first.y));
    // For a dock along the top the roles swap: the height is fixed and the width is left open.
    const int height = strip.layoutConstraints(true).height;
    EXPECT_EQ(std::pair(strip.Height().minimum(), strip.Height().maximum()), std::pair(height, height));
    EXPECT_EQ(std::pair(strip.Width().minimum(), strip.Width().maximum()), std::pair(0, Utility::kNotSet));
}

TEST_F(PaletteDockingTest, StaysAfloatWithOptionWithoutSupportOnASecondScreenOrAtAFullDock)
{
    const Platform::Rect second{1920, 0, 1000, 1080};
    const auto screens = Platform::Screen::replaceScreens({screenWithPanels(), {second, second}});
    // A panel 950 high fills the left dock so far that the group of A no longer fits, which is
    // what the last drop below relies on.
    writePanel("Tall", {}, R"(width="200" height="950")");
    const std::string layout = dock("left", group(panel("Tall"))) + palette(400, 200, group(panel("A")))
        + palette(900, 200, group(panel("B")), R"(supports-docking="false")");

    // The drops go through the reasons in turn: A with the Option key held, B whose palette does
    // not support docking, A near the right edge of the second screen (1920 + 1000 = 2920, so 2918
    // is two short), and A at the left dock that is full.
    const struct {
        std::string tag;
        Platform::Point drop;
        User::Keys keys;
    } drops[] = {
        {"A", kRightEdge, Platform::kOptionKeyMask}, {"B", kRightEdge, 0}, {"A", {2918, 300}, 0}, {"A", kLeftEdge, 0}};
    for (const auto& [tag, drop, keys] : drops) {
        // Each drop starts from the layout afresh, so a palette moved by one case cannot influence
        // the next.
        start(layout);
        user.drag(titleBarOf(tag), drop, keys);
        EXPECT_EQ(outline(), "left([*Tall]) palette([*A]) palette([*B])") << tag << " at " << drop.x;
        EXPECT_TRUE(isOnScreen(tag));
    }
}

TEST_F(PaletteDockingTest, ASideMustSuitThePalettesOrientationAndContent)
{
    start(dock("right", group(panel("A")))
        + palette(400, 200, bar("Flat"), R"(style="bar:true;orientation:horizontal;")")
        + palette(400, 400, bar("Upright", R"(orientation="vertical")"), R"(style="bar:true;")"));

    // Both start as Fill so that the first call can show that it leaves accepted untouched when
    // the geometry is near no edge.
    DockStyle accepted = DockStyle::Fill;
    DockStyle rejected = DockStyle::Fill;
    EXPECT_FALSE(paletteOf("Flat").dockZonesForGeometry({900, 500, 1, 1}, kScreen, accepted, rejected));
    EXPECT_EQ(accepted, DockStyle::Fill);
    // A rectangle at 0, 0 touches the left and the top edge at once. The horizontal bar can take
    // just the top, so that side is accepted and the left one is reported as rejected.
    EXPECT_TRUE(paletteOf("Flat").dockZonesForGeometry({0, 0, 1, 1}, kScreen, accepted, rejected));
    EXPECT_EQ(accepted, DockStyle::Top);
    EXPECT_EQ(rejected, DockStyle::Left);

    // The right edge is within reach, but the dock there holds a group of tabs and the palette
    // holds a bar, so tryDock() returns false.
    EXPECT_FALSE(paletteOf("Upright").tryDock({1919, 500, 1, 1}, 0, kScreen));
    // Away from the edges tryDock() returns true although nothing docks, as the outline below
    // shows. Its result alone does not tell that a palette was docked.
    EXPECT_TRUE(paletteOf("Upright").tryDock({900, 500, 1, 1}, 0, kScreen));
    EXPECT_EQ(outline(), "right([*A]) palette(Flat) palette(Upright)");

    // The same corner sends the two palettes to different sides, the upright one to the left and
    // the flat one to the top.
    paletteOf("Upright").tryDock({0, 0, 1, 1}, 0, kScreen);
    paletteOf("Flat").tryDock({0, 0, 1, 1}, 0, kScreen);
    EXPECT_EQ(outline(), "right([*A]) left(Upright) top(Flat)");
}

// The windows, frames and all, line the visible frame's edges and meet without overlapping.
TEST_F(PaletteDockingTest, DocksLeaveEachOtherRoomAndFollowTheScreen)
{
    const auto screens = Platform::Screen::replaceScreens({screenWithPanels()});
    start(dock("top", bar("Top") + bar("Next")) + dock("bottom", bar("Bottom")) + dock("right", group(panel("A"))));
    // The top and bottom docks take the whole width of the visible frame. The side dock gets what
    // remains between them, from the bottom dock's upper edge to the top dock's lower edge.
    const auto expectDocksIn = [&](const Platform::Rect& visible) {
        const Platform::Rect top = windowOf("Top").frame();
        const Platform::Rect bottom = windowOf("Bottom").frame();
        const Platform::Rect side = windowOf("A").frame();
        EXPECT_EQ(top, Platform::Rect(visible.minX(), visible.maxY() - top.height(), visible.width(), top.height()));
        EXPECT_EQ(bottom, Platform::Rect(visible.minX(), visible.minY(), visible.width(), bottom.height()));
        EXPECT_EQ(side,
            Platform::Rect(visible.maxX() - side.width(), bottom.maxY(), side.width(), top.minY() - bottom.maxY()));
        // Each is its content and a frame of one pixel around it.
        EXPECT_EQ(top.height(), paletteOf("Top").Height() + 2);
        EXPECT_EQ(bottom.height(), paletteOf("Bottom").Height() + 2);
        // The panel's width of 200 and one pixel of frame on either side.
        EXPECT_EQ(side.width(), 202);
        EXPECT_EQ(side.height(), paletteOf("A").Height() + 2);
    };
    expectDocksIn(screenWithPanels().visibleFrame);
    EXPECT_GE(object("Next").getObjectRect().x, object("Top").getObjectRect().width);

    for (const auto notification :
        {Platform::kScreensDidChangeNotification, Platform::kActiveSpaceDidChangeNotification}) {
        const Platform::Rect smaller(0, 0, 1600, 800);
        const auto smallerScreens = Platform::Screen::replaceScreens({{smaller, smaller}});
        // The dock is pushed out of place after the screens have changed, so it is the
        // notification posted next that has to bring it back.
        paletteOf("Top").move(40, 40);
        Platform::NotificationCenter::defaultCenter().post(notification);
        expectDocksIn(smaller);
    }
}

TEST_F(PaletteDockingTest, DocksTakeTheScreenAgainWhenTheHostsMainFrameIsResized)
{
    const auto screens = Platform::Screen::replaceScreens({screenWithPanels()});
    // Low enough to lie on the smaller screens too.
    start(dock("right", group(panel("A"))) + palette(100, 500, group(panel("B"))));
    const Platform::Rect floating = windowOf("B").frame();
    // Each message gets a height of its own, 800 and then 700, so a dock that missed the second
    // message would still have the size from the first and fail.
    for (const auto& [message, height] :
        {std::pair{Messages::kMainFrame_Resize, 800}, std::pair{Messages::kMainFrame_ResizeComplete, 700}}) {
        SCOPED_TRACE(message);
        const Platform::Rect smaller(0, 0, 1600, height);
        const auto smallerScreens = Platform::Screen::replaceScreens({{smaller, smaller}});
        factory().notify(message);
        EXPECT_EQ(windowOf("A").frame(), Platform::Rect(1600 - 202, 0, 202, height));
        // As far from the top of the screen, whose bottom moved up under it.
        EXPECT_EQ(windowOf("B").frame(), floating.offset(0, height - screenWithPanels().frame.height()))
            << "a floating palette stays where it is";
    }
}

// Palettes left on a screen that goes come back on the one that stays, beside its dock rather than over it, and neither
// wholly under the other.
TEST_F(PaletteDockingTest, PalettesLeftOnAScreenThatGoesComeBackBesideTheDocks)
{
    const Platform::Screen first = screenWithPanels();
    const Platform::Rect beside(first.frame.maxX(), 0, 1920, 1080);
    const auto one = Platform::Screen::replaceScreens({first});
    auto two = Platform::Screen::replaceScreens({first, {beside, beside}});
    // B and C start on the second screen, 10 apart across and 20 down, so they overlap almost
    // entirely and could easily end up one under the other.
    start(dock("right", group(panel("A"))) + palette(3600, 200, group(panel("B")))
        + palette(3610, 220, group(panel("C"))));
    // Cancelling takes the second screen away again and leaves the first, which is what brings B
    // and C back.
    two.cancel();
    EXPECT_TRUE(logged("totally off screen"));
    EXPECT_TRUE(logged("totally off screen"));

    const Platform::Rect dock = windowOf("A").frame();
    // Both directions are tried because contains() is not symmetric: B may not cover C, nor C
    // cover B, though they may overlap in part.
    for (const auto& [tag, other] : {std::pair{"B", "C"}, std::pair{"C", "B"}}) {
        SCOPED_TRACE(tag);
        const Platform::Rect frame = windowOf(tag).frame();
        EXPECT_TRUE(first.visibleFrame.contains(frame));
        EXPECT_FALSE(frame.intersects(dock)) << frame.x() << " beside the dock at " << dock.x();
        EXPECT_FALSE(frame.contains(windowOf(other).frame()));
    }
}

// A group that a floating palette folded for want of room is no collapse of the user's: docked, it is folded only while
// the dock lacks the room for it, and opens as soon as the screen gives that room.
TEST_F(PaletteDockingTest, AGroupThatAPaletteFoldedForRoomOpensInTheDockOnceThereIsRoom)
{
    // The palette starts 20 below the top of a screen 400 high, which leaves 380. Two panels need
    // at least 200 each, 400 together, so the second group has to fold.
    const Platform::Rect short_{0, 0, 1920, 400};
    const auto screens = Platform::Screen::replaceScreens({{short_, short_}});
    for (const char* tag : {"A", "B"})
        writePanel(tag, {}, R"(width="200" height="value:300;minimum:200;")");
    start(palette(400, 20, group(panel("A")) + group(panel("B"))));
    ASSERT_TRUE(tabsOf("B").isFolded());

    user.drag(titleBarOf("A"), kLeftEdge);
    ASSERT_EQ(outline().substr(0, 5), "left(");
    // A group that the user collapsed would be collapsed without being folded. Equal answers mean
    // that any collapse here comes from the lack of room.
    for (const char* tag : {"A", "B"})
        EXPECT_EQ(tabsOf(tag).isCollapsed(), tabsOf(tag).isFolded()) << tag << " is collapsed as if by the user";

    // No message is posted here: the change of screens alone has to make the dock lay itself out
    // and open the folded group.
    const auto larger = Platform::Screen::replaceScreens({screenWithPanels()});
    EXPECT_EQ(outline(), "left([*A] [*B])");
}

// A palette that a change of the screens leaves where it is keeps that place in the layout, which measures from the top
// of the first screen's visible frame: the next start shows it there. The window stays as far from the top of the
// screen, whose bottom moved down under it, and the panel along the top that went leaves it further from the top of
// what the screen shows.
TEST_F(PaletteDockingTest, APaletteThatATallerScreenLeavesInPlaceIsSavedWhereItIs)
{
    const Platform::Screen first = screenWithPanels();
    const auto screens = Platform::Screen::replaceScreens({first});
    start(palette(100, 200, group(panel("B"))));
    const Platform::Rect frame = windowOf("B").frame();
    const Platform::Rect taller(0, 0, 1920, 1200);
    const auto tallerScreens = Platform::Screen::replaceScreens({{taller, taller}});
    EXPECT_EQ(windowOf("B").frame(), frame.offset(0, taller.height() - first.frame.height()));
    // The old screen's visible frame ended below the panel along its top, and the new one's does
    // not. With a panel 30 high, the palette that was 200 from the top of the visible frame is now
    // 230 from it.
    EXPECT_EQ(paletteOf("B").getObjectRect().y, 200 + (first.frame.maxY() - first.visibleFrame.maxY()));
}

TEST_F(PaletteDockingTest, ADockIsLaidOutTwiceAStartHoweverManyGroupsItHolds)
{
    // Two sizes are compared so that a layout made once per group would show: the count must be 2
    // for 40 groups as well as for 2.
    for (const int groups : {2, 40}) {
        std::string contents;
        for (int index = 0; index < groups; ++index)
            contents += group(panel("G" + std::to_string(index)));
        // Once built, and once more when all is built, when the docks take their room from each other.
        start(dock("right", contents) + palette(100, 100, group(panel("Floating"))));
        const Palette& dock = paletteOf("G0");
        EXPECT_EQ(dock.wholeLayouts(), 2u) << groups << " groups";

        // A host tells of each change of its main window's size twice, and each message reaches a dock twice.
        for (const std::string& message : {Messages::kMainFrame_Resize, Messages::kMainFrame_ResizeComplete})
            factory().notify(message);
        EXPECT_EQ(dock.wholeLayouts(), 2u) << "the dock does not depend on that window";
    }
}

TEST_F(PaletteDockingTest, ADockIsLaidOutAgainWhenTheMainWindowOrWhatItHoldsHasChanged)
{
    // The button's width is half of the main window's, which makes this dock depend on that
    // window, unlike one whose panels do not refer to it.
    writePanel("Wide", R"(<button id="half" caption="Half" width="value:50%aw;" height="20"/>)",
        R"(flow="none" width="200" height="120")");
    start(dock("right", group(panel("Wide")) + group(panel("Other"))));
    // Reads the width from the view and not from the object, so the checks prove that the layout
    // has reached what is shown.
    const auto widthOfHalf = [] { return dynamic_cast<Cocoa::ICocoaObject&>(object("half")).view()->frame().width(); };
    const Palette& dock = paletteOf("Wide");
    const std::size_t first = dock.wholeLayouts();

    host.setMainWindowRect({0, 0, 300, 300});
    factory().notify(Messages::kMainFrame_ResizeComplete);
    // Half of the main window's 300.
    EXPECT_EQ(widthOfHalf(), 150);
    EXPECT_EQ(dock.wholeLayouts(), first + 1);

    // The new width marks the contents as changed. The first message lays the dock out and the
    // second finds nothing new, so the total is first + 2 and not first + 3.
    object("half").setWidth(70);
    factory().notify(Messages::kMainFrame_ResizeComplete);
    factory().notify(Messages::kMainFrame_ResizeComplete);
    EXPECT_EQ(widthOfHalf(), 70);
    EXPECT_EQ(dock.wholeLayouts(), first + 2);

    tabsOf("Other").closeTabIndex(0);
    // Counted after the tab is closed, since closing lays the dock out at once. The message that
    // follows must add nothing to it.
    const std::size_t afterClosing = dock.wholeLayouts();
    factory().notify(Messages::kMainFrame_ResizeComplete);
    EXPECT_EQ(dock.wholeLayouts(), afterClosing) << "closing laid it out already";
}

TEST_F(PaletteDockingTest, ABarPutLeftOfAnotherInADockStandsThere)
{
    start(dock("top", bar("A") + bar("B")) + dock("bottom", bar("C")));
    // The first bar given is the one that moves and the second is the one it is placed before. C
    // leaves the bottom dock, which held nothing else and so disappears from the outline.
    paletteNodeOf("A").insertBarLeft(&barNode("C"), &barNode("B"));
    EXPECT_EQ(outline(), "top(A C B)");
    // The outline gives the order in the tree; the positions show that the bars have also been
    // laid out in that order.
    EXPECT_LT(object("A").getObjectRect().x, object("C").getObjectRect().x);
    EXPECT_LT(object("C").getObjectRect().x, object("B").getObjectRect().x);
}

TEST_F(PaletteDockingTest, WithoutAScreenADockHasNoLength)
{
    auto& palette = loadPalette({});
    // The palette is loaded while there still is a screen, and the list is emptied afterwards.
    // With no screen to fall back on, dockSize() gives 0.
    const auto screens = Platform::Screen::replaceScreens({});
    EXPECT_EQ(palette.dockSize(3, DockStyle::Right), 0);
}

TEST_F(PaletteDockingTest, ADockOnAScreenThatIsNotThereIsMeasuredOnTheFirstAndEveryDockStandsOnTheFirst)
{
    // The first screen's visible frame is 23 lower than the screen itself, 877 against 900, so a
    // measure taken from the wrong rectangle would show.
    const auto screens = Platform::Screen::replaceScreens({Platform::Screen{{0, 0, 1440, 900}, {0, 0, 1440, 877}},
        Platform::Screen{{1440, 0, 1000, 800}, {1440, 0, 1000, 800}}});
    auto& palette = loadPalette(R"(width="200" height="100")");
    const Utility::Point frame = palette.getPadding();
    EXPECT_EQ(palette.dockSize(1, DockStyle::Top), 1000 - frame.x);
    // Index 2 names no screen here, so the first one's width of 1440 is used. The palette's
    // padding is taken off either way.
    EXPECT_EQ(palette.dockSize(2, DockStyle::Top), 1440 - frame.x);
    // The length follows the screen asked for, but the origin does not: with index 1 the dock
    // still stands at the bottom of the first screen, at 877 less the palette's height of 100 and
    // the padding.
    EXPECT_EQ(palette.dockOrigin(1, DockStyle::Bottom), Utility::Point(0, 877 - 100 - frame.y));
    EXPECT_EQ(palette.dockOrigin(1, DockStyle::Fill), Utility::Point(0, 0));
}

} // namespace Tavon::Ardenix::Testing
