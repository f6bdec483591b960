/*
 * Works on a palette's window as a user meets it: placing, dragging, snapping, resizing, painting,
 * the close button, the keyboard, focus, and recovery from positions off the screen. Tests put a
 * palette up, act with the simulated user, and compare window frames, cursor ids, pixels or log
 * lines. Palette positions count from the top left of the usable screen and platform frames from
 * the bottom left, hence the negated y in many drags. Several tests restart the framework to see
 * that the result was kept in the layout.
 */
#include "Platform/Views/Application.h"
#include "Tests/Palettes/PalettesTest.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Palettes/TACloseButton.h"
#include "Vantakit/Public/ImageBuffer.h"
#include "Vantakit/Source/Mac/Categories/Color+VantaframeAdditions.h"

namespace Tavon::Ardenix::Testing {

using namespace Framework;
using Platform::Rect;
using Utility::Point;

using PaletteWindowTest = PalettesTest;

TEST_F(PaletteWindowTest, KeepsItsPlaceBelowTheDesktopsPanel)
{
    const auto screens = Platform::Screen::replaceScreens({screenWithPanels()});
    auto& palette = loadPalette(R"(x="100" y="50" width="200" height="120" palette-padding="3")");

    EXPECT_FALSE(windowOf(palette).isVisible());
    EXPECT_EQ(palette.getObjectRect(), Utility::Rect(100, 50, 200, 120));
    // The panel at the top of the screen takes 30, so y goes from 50 to 80. The padding of 3
    // widens each side from 2 to 5, making the window 210 wide, and the height gains 14 above and
    // 2 below.
    EXPECT_EQ(palette.getGlobalRect(), Utility::Rect(100, 80, 210, 136));
    EXPECT_EQ(palette.view()->frame(), Rect(5, 14, 200, 120));

    palette.show();
    EXPECT_TRUE(windowOf(palette).isVisible());
    // An unset width leaves the 200 alone, while a height of 0 is taken at its word: the window
    // shrinks to the 16 of its frame.
    palette.moveAndSize(300, 0, Utility::kNotSet, 0);
    EXPECT_EQ(palette.getGlobalRect(), Utility::Rect(300, 30, 210, 16));
}

TEST_F(PaletteWindowTest, AFloatingBarIsLaidOutFromTheStart)
{
    const auto& snap = host.addSource("snap", false);
    writeBar("Tools", R"(<checkbox id="box" caption="Snap" data-source="snap"/>)");
    start(palette(300, 200, bar("Tools")));

    // Clicked straight after the start, with no move or resize before it. A bar whose controls had
    // not been laid out would miss the click.
    user.click(Spot(object("box"), {8, 8}));
    EXPECT_TRUE(snap.getValue());
}

TEST_F(PaletteWindowTest, MovesByItsTitleBarAndSnapsToPalettesAndTheScreen)
{
    const auto screens = Platform::Screen::replaceScreens({screenWithPanels()});
    start(palette(800, 500, group(panel("A"))) + palette(300, 200, group(panel("B"))));
    const int besideB = 300 + static_cast<int>(windowOf("B").frame().width());
    const int belowB = 200 + static_cast<int>(windowOf("B").frame().height());

    // Positions are those of palette A. Each move starts where the last one ended, so the drag is
    // worked out from A's present place.
    const struct {
        Point wanted;
        User::Keys keys;
        Point reached;
    } moves[] = {
        {{besideB + 15, 210}, 0, {besideB, 200}},
        {{besideB + 20, 210}, 0, {besideB + 20, 210}},
        {{290, belowB + 19}, 0, {300, belowB}},
        {{besideB + 15, 210}, Platform::kOptionKeyMask, {besideB + 15, 210}},
        {{12, 600}, 0, {0, 600}},
        {{700, -25}, Platform::kOptionKeyMask, {700, 10}},
        {{1200, 400}, 0, {1200, 400}},
    };
    for (const auto& [wanted, keys, reached] : moves) {
        const Point way = wanted - placeOf("A");
        user.drag(titleBarOf("A"), titleBarOf("A").movedBy(way.x, -way.y), keys);
        EXPECT_EQ(placeOf("A"), reached) << wanted.x << ", " << wanted.y;
    }

    // The last move ended in open space at (1200, 400), away from anything that snaps, and the
    // restart must bring back exactly that.
    restartAndReadLayout();
    EXPECT_EQ(placeOf("A"), Point(1200, 400));
}

// Each coordinate goes to the last palette in the window list that snaps it, and then to the screen.
TEST_F(PaletteWindowTest, SnapsToTheLaterOfTwoPalettesAndTheScreenHasTheLastWord)
{
    start(
        palette(800, 500, group(panel("A"))) + palette(300, 200, group(panel("B"))) + palette(0, 0, group(panel("C"))));
    const int besideB = 300 + static_cast<int>(windowOf("B").frame().width());
    // C now stands 10 to the right of B's right edge. A place 5 past that edge is within reach of
    // both, so the result tells which of them won.
    paletteOf("C").move(besideB + 10, 200);
    const auto moveA = [this](Point wanted) {
        const Point way = wanted - placeOf("A");
        user.drag(titleBarOf("A"), titleBarOf("A").movedBy(way.x, -way.y));
    };

    moveA({besideB + 5, 210});
    EXPECT_EQ(placeOf("A"), Point(besideB + 10, 200));
    // A hidden palette no longer attracts, so nearly the same move now ends at B's edge.
    paletteOf("C").hide();
    moveA({besideB + 5, 300});
    EXPECT_EQ(placeOf("A"), Point(besideB, 300));
    // B's top at 15 and the screen's at 0 are both within reach of 5, and the screen wins.
    paletteOf("B").move(300, 15);
    moveA({besideB + 5, 5});
    EXPECT_EQ(placeOf("A"), Point(besideB, 0));
    paletteOf("B").hide();
    moveA({besideB + 15, 300});
    EXPECT_EQ(placeOf("A"), Point(besideB + 15, 300));
}

// The corner's zone is as wide as it is high; the others are 6 wide, and each takes in its inner edge.
TEST_F(PaletteWindowTest, TheResizeZonesEndExactlyAtTheirInnerEdges)
{
    auto& palette = loadPalette(R"(x="100" y="100" width="196" height="184")");
    palette.show();
    // The frame adds 4 to the width and 16 to the height, which makes a square of 200. The
    // distances below depend on that.
    ASSERT_EQ(windowOf(palette).frame().size, Platform::Size(200, 200));
    // At the right corner the zone is 12 by 12: 188.5 across and 12 up is inside, while 188 across
    // falls to the bottom edge. The left corner has no such zone, so (3, 3) belongs to the left
    // edge.
    const struct {
        Platform::Point fromBottomLeft;
        int cursor;
    } places[] = {
        {{194, 100}, ICursorServices::kHorizontalResizeCursor},
        {{193.5, 100}, ICursorServices::kNoCursor},
        {{6, 100}, ICursorServices::kHorizontalResizeCursor},
        {{6.5, 100}, ICursorServices::kNoCursor},
        {{100, 6}, ICursorServices::kVerticalResizeCursor},
        {{100, 6.5}, ICursorServices::kNoCursor},
        {{188.5, 12}, ICursorServices::kCornerResizeCursor},
        {{188, 3}, ICursorServices::kVerticalResizeCursor},
        {{190, 12.5}, ICursorServices::kNoCursor},
        {{3, 3}, ICursorServices::kHorizontalResizeCursor},
    };
    for (const auto& [place, cursor] : places) {
        user.hover(spotIn(windowOf(palette), place.x, 200 - place.y));
        EXPECT_EQ(host.cursorId(), cursor) << place.x << ", " << place.y;
    }
}

TEST_F(PaletteWindowTest, ResizesFromThreeEdgesAndTheCornerWithinItsLimits)
{
    writePanel("A", {}, R"(width="value:200;minimum:150;maximum:300;" height="value:120;minimum:80;maximum:200;")");
    const struct {
        Platform::Point from; // As shares of the window's size, from its top left.
        Platform::Point drag;
        int cursor;
        int x;
        Utility::Size panel;
    } cases[] = {
        {{0.995, 0.5}, {40, 40}, 149, 400, {240, 120}},
        {{0.005, 0.5}, {90, 0}, 149, 450, {150, 120}},
        {{0.25, 0.995}, {40, 30}, 150, 400, {200, 150}},
        {{0.995, 0.995}, {500, -300}, 400, 400, {300, 80}},
    };
    for (const auto& [from, drag, cursor, x, size] : cases) {
        SCOPED_TRACE(cursor);
        start(palette(400, 400, group(panel("A"))));
        const Rect frame = windowOf("A").frame();
        const Spot edge = spotIn(windowOf("A"), from.x * frame.width(), from.y * frame.height());
        user.hover(edge);
        EXPECT_EQ(host.cursorId(), cursor);

        user.drag(edge, edge.movedBy(drag.x, -drag.y));
        EXPECT_EQ(placeOf("A"), Point(x, 400));
        EXPECT_EQ(panelOf("A").getActualSize(), size);
        // The cursor has to be given up when the pointer leaves, or the next round would start
        // with an old one.
        user.hover(Platform::Point(5, 5));
        EXPECT_EQ(host.cursorId(), ICursorServices::kNoCursor);
    }

    // The layout read here is that of the last case, 300 by 80.
    restartAndReadLayout();
    EXPECT_EQ(panelOf("A").getActualSize(), Utility::Size(300, 80));
}

TEST_F(PaletteWindowTest, DrawsTheHostsColoursAndClosesFromItsButton)
{
    const Utility::Color bar(0x20, 0x40, 0x60);
    const Utility::Color body(0x60, 0x20, 0x20);
    // Start and end of the gradient get the same colour, so the pixel read from the title bar does
    // not depend on its height within the bar.
    host.setTraitColor(Utility::Trait::PaletteGrabbersGradientStartColor, bar);
    host.setTraitColor(Utility::Trait::PaletteGrabbersGradientEndColor, bar);
    host.setTraitColor(Utility::Trait::PanelBackgroundColor, body);
    const std::string background = R"( layout-background-color="panel-background-color:ApplicationDefaults")";
    auto& palette = loadPalette(kClosable + background + R"( x="100" y="100" width="200" height="100")");
    palette.show();
    const TAPalette& window = windowOf(palette);
    user.settle();

    EXPECT_EQ(user.pixel(spotIn(window, 100, 6)), colorWithPixel(bar.ToValue()));
    EXPECT_EQ(user.pixel(spotIn(window, 100, 60)), colorWithPixel(body.ToValue()));
    EXPECT_EQ(user.pixel(*window.closeButton()), colorWithPixel(0xEAEAEA));
    user.hover(*window.closeButton());
    EXPECT_EQ(user.pixel(*window.closeButton()), colorWithPixel(0xFF5F5F));

    user.click(*window.closeButton());
    EXPECT_FALSE(palette.isVisible() || window.isVisible());
    // Shown again after closing, the window must paint its title bar anew in the host's colour.
    palette.show();
    user.settle();
    EXPECT_EQ(user.pixel(spotIn(window, 100, 6)), colorWithPixel(bar.ToValue()));
}

TEST_F(PaletteWindowTest, TheCloseButtonActsAtThePressAndLightsOnlyOverItsCircle)
{
    auto& palette = loadPalette(kClosable + std::string(R"( x="100" y="100" width="200" height="100")"));
    palette.show();
    TAPalette& window = windowOf(palette);
    TACloseButton& button = *window.closeButton();
    EXPECT_EQ(button.frame(), Rect(2, 2, 8, 8));
    const auto hoveredAt = [&](Platform::Point pointInFrame) {
        user.hover(spotIn(window, pointInFrame.x, pointInFrame.y));
        return button.fillColor() == button.highlightColor();
    };

    // In a button 20 wide and 8 high the circle sits in the middle, around x = 12. The spots at 5
    // and 19 are inside the button's frame but outside the circle, so they must not light it.
    button.setFrame({2, 2, 20, 8});
    EXPECT_FALSE(hoveredAt({5, 6}));
    EXPECT_TRUE(hoveredAt({12, 6}));
    EXPECT_FALSE(hoveredAt({19, 6}));
    // After the button has moved, its old place must no longer react and the new centre, 40 + 4 =
    // 44, must.
    button.setFrame({40, 2, 8, 8});
    EXPECT_FALSE(hoveredAt({6, 6}));
    EXPECT_TRUE(hoveredAt({44, 6}));

    // Without an action, the press is lost: it does not move the palette either.
    const auto close = button.action();
    button.setAction({});
    user.drag(spotIn(window, 44, 6), spotIn(window, 44, 6).movedBy(30, 0));
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(palette.getObjectRect().x, 100);
    button.setAction(close);
    user.wait(1);
    // Checked between press and release, since the palette has to be gone before the mouse button
    // comes up.
    user.press(spotIn(window, 44, 6));
    EXPECT_FALSE(palette.isVisible() || window.isVisible());
    user.release();
}

TEST_F(PaletteWindowTest, ClosedFromItsButtonItComesBackUnlitAndStaysClosedOverARestart)
{
    start(palette(300, 200, group(panel("A")), kClosable));
    const TACloseButton& button = *windowOf("A").closeButton();
    user.click(*windowOf("A").closeButton());
    // The pointer leaves while the window is hidden, so the button cannot count on seeing it go.
    // Its highlight must be gone by the time it is shown again.
    user.hover(Platform::Point(5, 5));
    paletteOf("A").show();
    user.settle();
    EXPECT_EQ(button.fillColor(), button.defaultColor());

    user.wait(1);
    user.click(*windowOf("A").closeButton());
    restartAndReadLayout();
    EXPECT_FALSE(isOnScreen("A"));
}

TEST_F(PaletteWindowTest, AFixedHeightLeavesNoZoneAtTheBottom)
{
    // Equal minimum and maximum leave nothing to resize downwards, so the bottom edge offers no
    // cursor. The width is free, and the side edge still does.
    auto& palette = loadPalette(R"(x="100" y="100" width="200" height="value:80;minimum:80;maximum:80;")");
    palette.show();
    const Rect frame = windowOf(palette).frame();

    user.hover(spotIn(windowOf(palette), 2, 50));
    EXPECT_EQ(host.cursorId(), ICursorServices::kHorizontalResizeCursor);
    user.hover(spotIn(windowOf(palette), 100, frame.height() - 2));
    EXPECT_EQ(host.cursorId(), ICursorServices::kNoCursor);
}

// The frame asks the view under the pointer for its cursor as the pointer moves.
TEST_F(PaletteWindowTest, OverAnActiveImageThePointerTakesTheCursorThatItsSourceNames)
{
    Utility::ImageBuffer picture;
    picture.makeSolidPicture(20, 20, 0xFF0000FF);
    host.addSource("image", &picture);
    auto& cursor = host.addSource("cursor", 7);
    writePanel("A", R"(<active-image id="picture" src="data-source:image;" cursor-source="data-source:cursor;"/>)");
    start(palette(300, 200, group(panel("A"))));

    user.hover(Spot(object("picture"), {30, 30}));
    EXPECT_EQ(host.cursorId(), 7);
    cursor = 9;
    // The pointer has to move, here by one point, before the new value of the source is asked for.
    user.hover(Spot(object("picture"), {31, 30}));
    EXPECT_EQ(host.cursorId(), 9);
    user.hover(titleBarOf("A"));
    EXPECT_EQ(host.cursorId(), ICursorServices::kNoCursor);
}

TEST_F(PaletteWindowTest, AnAutoHidingPaletteGoesWithEscapeOrTheKeyboardUnlessPinned)
{
    auto& palette =
        loadPalette(R"(x="100" y="100" width="80" height="80" style="auto-hide:true;" key-forwarding-enabled="false")");
    TAPalette& window = windowOf(palette);
    std::string forwarded;
    const auto handler = Platform::Application::shared().addKeyHandler([&](const Platform::Event& event) {
        if (event.type == Platform::EventType::KeyDown)
            forwarded += event.characters.utf8();
    });

    palette.show();
    // Typed keys go to the first responder, so the frame's view is given that role before anything
    // is typed.
    window.makeFirstResponder(&window.nonClientView());
    user.type("a");
    palette.setKeyboardForwardingEnabled(true);
    user.type("b");
    // The 'a' was typed while forwarding was off and the 'b' after it was switched on.
    EXPECT_EQ(forwarded, "b");
    user.pressKey(Platform::KeyCharacter::Escape);
    EXPECT_FALSE(window.isVisible());

    auto& other = loadPalette(R"(x="400" y="100" width="80" height="80")");
    palette.show();
    // Making another window key takes the keyboard away, which is what hides the palette. With the
    // pin set, the same step below leaves it up.
    windowOf(other).makeKeyAndOrderFront();
    EXPECT_FALSE(palette.isVisible());

    auto& pinned = host.addSource("pinned", true);
    palette.show();
    palette.toggleAutoHide(&pinned);
    windowOf(other).makeKeyAndOrderFront();
    EXPECT_TRUE(window.isVisible());

    palette.hide();
    // The palette is hidden before the dialog state begins. Removing the pin during that state
    // must not bring it back.
    host.setModal(true);
    pinned = false;
    palette.toggleAutoHide(&pinned);
    EXPECT_FALSE(window.isVisible());
}

TEST_F(PaletteWindowTest, EscapeGoesOnWhenOtherKeysDoNotAndTheTitleStripReachesIntoTheClientArea)
{
    auto& palette = loadPalette(R"(x="100" y="100" width="200" height="100" key-forwarding-enabled="false")");
    TAPalette& window = windowOf(palette);
    std::vector<std::uint16_t> forwarded;
    const auto handler = Platform::Application::shared().addKeyHandler([&](const Platform::Event& event) {
        if (event.type == Platform::EventType::KeyDown)
            forwarded.push_back(event.keyCode);
    });
    palette.show();
    window.makeKeyWindow();
    window.makeFirstResponder(&window.nonClientView());
    user.type("a");
    user.pressKey(Platform::KeyCharacter::Escape);
    // Forwarding is off, so 'a' is held back, yet Escape passes. This palette does not hide
    // automatically, and Escape leaves it open.
    EXPECT_EQ(forwarded, std::vector<std::uint16_t>{Platform::KeyCode::Escape});
    EXPECT_TRUE(window.isVisible());

    // The title strip reaches 2 points into the client area, where nothing else lies.
    user.drag(spotIn(window, 100, 15), spotIn(window, 100, 15).movedBy(30, 0));
    EXPECT_EQ(palette.getObjectRect().x, 130);
    user.drag(spotIn(window, 100, 17), spotIn(window, 100, 17).movedBy(30, 0));
    EXPECT_EQ(palette.getObjectRect().x, 130);
}

TEST_F(PaletteWindowTest, EachHideOfAShownPaletteTellsItsRespondersOnce)
{
    const auto& hidden = host.addResponder("hidden");
    auto& palette = loadPalette(R"(x="100" y="100" width="80" height="80" style="auto-hide:true;" onHide="hidden")");
    auto& other = loadPalette(R"(x="400" y="100" width="80" height="80")");
    TAPalette& window = windowOf(palette);
    // Shows the palette first, so that there is something to hide, and returns how many hide
    // events the action caused, not the running total.
    const auto hidesAfter = [&](const std::function<void()>& action) {
        palette.show();
        EXPECT_TRUE(window.isVisible());
        const int before = hidden.eventCount();
        action();
        EXPECT_FALSE(window.isVisible());
        return hidden.eventCount() - before;
    };

    EXPECT_EQ(hidesAfter([&] { palette.onLostFocus(); }), 1);
    EXPECT_EQ(hidesAfter([&] { palette.hide(); }), 1);
    EXPECT_EQ(hidesAfter([&] { windowOf(other).makeKeyAndOrderFront(); }), 1);
    // The palette is already gone after the first call, so the two that follow must not report it
    // again.
    EXPECT_EQ(hidesAfter([&] {
        palette.hide();
        palette.hide();
        palette.onLostFocus();
    }),
        1);
}

// A lost one goes to the nearest edge of the nearest screen, not to the middle, where every lost palette would meet.
TEST_F(PaletteWindowTest, AFrameThatHardlyShowsIsDrawnBackAndALostOneIsPutBackNearWhereItWas)
{
    const Platform::Screen screen = screenWithPanels();
    const auto screens = Platform::Screen::replaceScreens({screen});
    const auto constrained = [](const Rect& frame, double tolerance = TAPalette::kVisibleShare) {
        return TAPalette::constrainFrameRect(frame, std::nullopt, tolerance).origin;
    };

    // With 40 of its 200 points showing, the frame is left alone. With 20 it is drawn in until 65
    // show. These cases do not expect the log line that the lost frames below do.
    EXPECT_EQ(constrained({1880, 500, 200, 100}), Platform::Point(1880, 500));
    EXPECT_EQ(constrained({1900, 500, 200, 100}), Platform::Point(1855, 500));
    // A tolerance of 1 asks for the whole frame to be visible, which also lifts it above the panel
    // of 40 at the bottom of the screen.
    EXPECT_EQ(constrained({-180, 20, 200, 100}, 1), Platform::Point(0, 40));
    EXPECT_EQ(constrained({3000, 500, 200, 100}), Platform::Point(1720, 500));
    EXPECT_TRUE(logged("totally off screen"));
    EXPECT_EQ(constrained({-900, -700, 200, 100}), Platform::Point(0, 40));
    EXPECT_TRUE(logged("totally off screen"));
    // Too tall for the screen, the frame is placed with its top under the upper panel: 1050 - 1500
    // = -450. Its title bar stays in reach that way.
    EXPECT_EQ(constrained({3000, 500, 200, 1500}), Platform::Point(1720, -450));
    EXPECT_TRUE(logged("totally off screen"));
}

// A user's layout that leaves forty palettes off the screens is told in five lines and one that counts the rest, each
// naming the layout; a palette that its own UI file puts off them, loaded by the layout without a place, is told
// naming that file. Each palette was a line of its own, and the UI file's was blamed on the layout.
TEST_F(PaletteWindowTest, PalettesPutBackFromOffTheScreensAreToldInAFewLinesNamingTheFileThatPutThemThere)
{
    writeUI("Framework/Wheel.xml", R"(<palette id="wheel" x="1e9" width="80" height="80"/>)");
    std::string palettes = R"(<load path="Wheel.xml"/>)";
    for (int index = 0; index < 40; ++index)
        palettes += palette(30000, 30000, group(panel("P" + std::to_string(index))));
    start("");
    factory().shutdown();
    // Written between shutdown and restart, so that the restart reads this layout and not the
    // empty one the test began with.
    userFiles.write("Layouts/Layout.xml", layoutFile(palettes));
    restart();
    user.settle();

    using ::testing::AllOf;
    using ::testing::EndsWith;
    using ::testing::HasSubstr;
    const auto ofTheLayout = AllOf(HasSubstr(R"(totally off screen: the palette of "P)"), EndsWith(R"(Layout.xml".)"));
    // The match covers the whole log: five single lines and the count of 35 account for the forty
    // palettes, and the wheel has a line of its own. One line more or less fails the test.
    EXPECT_THAT(takeLog(),
        ::testing::UnorderedElementsAre(ofTheLayout, ofTheLayout, ofTheLayout, ofTheLayout, ofTheLayout,
            AllOf(::testing::StartsWith("35 more palettes are put back on the screen as those above, in the layout"),
                EndsWith(R"(Layouts/Layout.xml".)")),
            AllOf(HasSubstr(R"(the palette "wheel" is put back on the screen. It lay to the right of what the )"
                            R"(screens show, in the UI file ")"),
                EndsWith(R"(Framework/Wheel.xml".)"))));
    for (int index = 0; index < 40; ++index)
        EXPECT_TRUE(isOnScreen("P" + std::to_string(index)));
}

} // namespace Tavon::Ardenix::Testing
