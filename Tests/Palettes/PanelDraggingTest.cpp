// Tabs and groups dragged within a strip, to another palette, onto a body and into thin air; what the drag shows.
#include "Tests/Palettes/PanelDragging.h"

namespace Tavon::Ardenix::Testing {

TEST_F(PanelDraggingTest, ATabMovesWithinItsStripToAnotherPaletteAndIntoThinAir)
{
    startTwoPalettes();
    carry(tab("B"), leftHalf("C"));
    EXPECT_EQ(viewOf("B").insertionPoint(), std::nullopt);
    user.dragTo(rightHalf("C"));
    EXPECT_EQ(viewOf("B").insertionPoint(), 3U);
    user.release();
    EXPECT_EQ(viewOf("B").insertionPoint(), std::nullopt);
    EXPECT_EQ(outline(), "palette([A C *B]) palette([*D])");

    // The tab that was selected before the press on A is selected again once A has gone.
    EXPECT_EQ(drop(tab("A"), leftHalf("D")), "palette([C *B]) palette([*A D])");
    EXPECT_EQ(drop(tab("D"), kThinAir), "palette([C *B]) palette([*A]) palette([*D])");
    EXPECT_TRUE(isOnScreen("D"));

    const std::weak_ptr<TAPalette> emptied = Platform::retain(&windowOf("A"));
    EXPECT_EQ(drop(tab("A"), emptyStrip("D")), "palette([C *B]) palette([D *A])");
    EXPECT_TRUE(emptied.expired());
    restartAndReadLayout();
    EXPECT_EQ(outline(), "palette([C *B]) palette([D *A])");
}

TEST_F(PanelDraggingTest, ADraggedTabShowsItAndTheBodyFadedAndADraggedGroupItsOtherTabsToo)
{
    writePanel("A", R"(<button id="inside" caption="Inside" height="24"/>)");
    startTwoPalettes();
    TATabGroupView& view = viewOf("A");
    const Platform::Size size = view.bounds().size;
    const Point onA = tabOf("A").titleRect.center();
    const Point onB = tabOf("B").titleRect.center();
    const Point onBody(100, 100);
    const auto& button = *dynamic_cast<Framework::Cocoa::ICocoaObject&>(*factory().findObjectById("inside")).view();
    const Point onButton = view.convertPointFromView(button.bounds().center(), &button);
    const auto faded = [&](Point point) { return user.pixel(Spot(view, point)).withAlpha(0.3); };
    const Platform::Color a = faded(onA);
    const Platform::Color b = faded(onB);
    const Platform::Color body = faded(onBody);
    // The panel's controls come along, faded in their turn over the faded body.
    const Platform::Color top = faded(onButton);
    const double alpha = top.alpha() + body.alpha() * (1 - top.alpha());
    const auto over = [&](double above, double below) {
        return (above * top.alpha() + below * body.alpha() * (1 - top.alpha())) / alpha;
    };
    const Platform::Color inside = Platform::Color::fromRGB(
        over(top.red(), body.red()), over(top.green(), body.green()), over(top.blue(), body.blue()), alpha);
    ASSERT_FALSE(isNear(top, body));
    const auto shown = [&](Point point) { return user.pixel(Spot(floatingViewOfSize(size), point)); };
    const auto giveUp = [&] {
        user.pressKey(Platform::KeyCharacter::Escape);
        user.release();
    };

    carry(tab("A"), kThinAir);
    EXPECT_TRUE(isNear(shown(onA), a));
    EXPECT_TRUE(isNear(shown(onBody), body));
    EXPECT_TRUE(isNear(shown(onButton), inside));
    EXPECT_TRUE(isNear(shown(onB), Platform::Color::clearColor())) << "the other tabs stay behind";
    giveUp();

    carry(emptyStrip("A"), kThinAir);
    EXPECT_TRUE(isNear(shown(onA), a));
    EXPECT_TRUE(isNear(shown(onBody), body));
    EXPECT_TRUE(isNear(shown(onB), b));
    giveUp();
    EXPECT_EQ(outline(), "palette([*A B C]) palette([*D])");
}

TEST_F(PanelDraggingTest, AGroupMovesAsAWhole)
{
    startTwoPalettes();
    carry(emptyStrip("A"), rightHalf("B"));
    EXPECT_EQ(viewOf("A").insertionPoint(), std::nullopt) << "not onto itself";
    user.pressKey(Platform::KeyCharacter::Escape);
    user.release();
    EXPECT_EQ(drop(emptyStrip("A"), kThinAir), "palette([*D]) palette([*A B C])");
    EXPECT_EQ(drop(emptyStrip("A"), body("D", 10)), "palette([*D] [A B *C])");
    EXPECT_EQ(drop(emptyStrip("A"), leftHalf("D")), "palette([A B *C D])");
}

TEST_F(PanelDraggingTest, ADropOnABodyMakesAGroupAboveOrBelow)
{
    startTwoPalettes();
    const Platform::Rect group = viewOf("D").frame();
    carry(tab("A"), body("D", group.height() / 2 - 1));
    const TAPaletteContentView& client = *windowOf("D").nonClientView().clientView();
    EXPECT_TRUE(client.drawDropIndicator());
    EXPECT_EQ(client.dropIndicatorLocation(), group.minY() - 1);
    // From the middle up, the panel goes above.
    user.dragTo(body("D", group.height() / 2));
    EXPECT_EQ(client.dropIndicatorLocation(), group.maxY());
    user.release();
    EXPECT_FALSE(client.drawDropIndicator());
    EXPECT_EQ(outline(), "palette([*B C]) palette([*A] [*D])");

    EXPECT_EQ(drop(tab("B"), body("A", 10)), "palette([*C]) palette([*A] [*B] [*D])");
    EXPECT_EQ(drop(tab("A"), body("A", 10)), "palette([*C]) palette([*A] [*B] [*D])");
}

TEST_F(PanelDraggingTest, WhatNoViewTakesIsTornOffUnlessTheDragIsCancelledOrTooShort)
{
    startTwoPalettes(R"(supports-dragdrop="false")");
    user.drag(tab("A"), tab("A").movedBy(1, 0));
    carry(tab("B"), kLeftEdge);
    user.pressKey(Platform::KeyCharacter::Escape);
    user.release();
    EXPECT_FALSE(indicator().isVisible());
    EXPECT_EQ(drop(tab("D"), kThinAir), "palette([A *B C]) palette([*D])");

    EXPECT_EQ(drop(tab("C"), leftHalf("D")), "palette([A *B]) palette([*D]) palette([*C])");
}

TEST_F(PanelDraggingTest, ATornOffPanelStandsOnTheDropPointWhereverTheScreenBegins)
{
    const auto screens = Platform::Screen::replaceScreens({screenWithPanels()});
    startTwoPalettes();
    // The group stands where its picture was let go, which kept its place under the pointer since the press.
    const Point corner = Spot(viewOf("A"), {0, 0}).point + kThinAir - tab("A").point;
    const double height = viewOf("A").bounds().height();
    drop(tab("A"), kThinAir);
    EXPECT_NEAR(placeOf("A").x, corner.x - 4, 1);
    EXPECT_NEAR(placeOf("A").y, 1050 - corner.y - height - 14, 1);
}

// Each tab of a group torn off into thin air, wherever it stood in its strip, lands under the pointer in its new
// palette, where it is the first tab: the second and third ended as far left of the pointer as they had stood from the
// first.
TEST_F(PanelDraggingTest, ATornOffTabLandsUnderThePointerWhereverItStoodInItsStrip)
{
    for (const char* tag : {"A", "B", "C"}) {
        SCOPED_TRACE(tag);
        startTwoPalettes();
        drop(tab(tag), kThinAir);
        // The new palette's frame may stand a few points from the old one's.
        EXPECT_NEAR(tab(tag).point.x, kThinAir.x, 3);
        EXPECT_NEAR(tab(tag).point.y, kThinAir.y, 3);
    }
}

TEST_F(PanelDraggingTest, TheIndicatorFollowsAPaletteWhichDocksAndIsTornOffAgain)
{
    start(palette(400, 200, group(panel("A")) + group(panel("B"))));
    carry(titleBarOf("A"), kTopEdge);
    EXPECT_EQ(indicator().frame(), Platform::Rect(0, 1060, 1920, 20));
    EXPECT_FALSE(indicatorIsValid());
    user.dragTo(kLeftEdge);
    EXPECT_EQ(indicator().frame(), Platform::Rect(0, 0, 20, 1080));
    EXPECT_TRUE(indicator().isVisible() && indicatorIsValid());
    user.release();
    EXPECT_FALSE(indicator().isVisible());
    EXPECT_EQ(outline(), "left([*A] [*B])");

    EXPECT_EQ(drop(tab("A"), kThinAir), "left([*B]) palette([*A])");
    EXPECT_EQ(drop(tab("B"), leftHalf("A")), "palette([*B A])");
}

} // namespace Tavon::Ardenix::Testing
