/*
 * Boxes, image views, level indicators and popovers are checked by the pixels and frames they
 * produce. Each test adds its views to the white window of ControlsTest, whose screen origin of
 * (100, 100) enters into the popover's expected positions.
 */
#include "Platform/Graphics/Context.h"
#include "Platform/Views/Controls/Box.h"
#include "Platform/Views/Controls/Button.h"
#include "Platform/Views/Controls/ImageView.h"
#include "Platform/Views/Controls/LevelIndicator.h"
#include "Platform/Views/Controls/Popover.h"
#include "Platform/Views/ViewController.h"
#include "Tests/StandardControls/ControlsTest.h"

namespace Tavon::Ardenix::Platform {

namespace {

using DisplayTest = ControlsTest;

TEST_F(DisplayTest, ABoxDrawsOverAButtonButLetsClicksThrough)
{
    const auto button = add<Button>({20, 20, 60, 24});
    const auto box = add<Box>({10, 10, 100, 60});
    box->setBoxType(BoxType::Custom);
    box->setBorderWidth(2);
    box->setBorderColor(Color::redColor());
    box->setFillColor(Color::blueColor());
    // A border 2 points wide covers columns 0 and 1, so the fill begins at column 2.
    EXPECT_EQ(pixel(*box, {1, 30}), Color::redColor());
    EXPECT_EQ(pixel(*box, {2, 30}), Color::blueColor());
    user.click(button);
    EXPECT_EQ(actions, 1);
}

TEST_F(DisplayTest, AnImageViewFitsItsPicture)
{
    const auto view = add<ImageView>({0, 0, 100, 100});
    view->setImage(Image::draw({20, 10}, [] { rectFill({0, 0, 20, 10}, Color::redColor()); }));
    // The 20 by 10 picture is centred at its own size, stretched to the whole view, or enlarged
    // five times to 100 by 50, which leaves 25 points above and below.
    for (const auto& [scaling, rect] : {std::pair{ImageScaling::ProportionallyDown, Rect(40, 45, 20, 10)},
             {ImageScaling::AxesIndependently, Rect(0, 0, 100, 100)},
             {ImageScaling::ProportionallyUpOrDown, Rect(0, 25, 100, 50)}}) {
        view->setImageScaling(scaling);
        EXPECT_EQ(view->imageRect(), rect);
        EXPECT_EQ(pixel(*view, rect.origin + Point(1, 1)), Color::redColor());
    }
}

TEST_F(DisplayTest, ALevelChangesColourAtItsThresholds)
{
    const auto meter = add<LevelIndicator>({10, 10, 100, 18});
    meter->cell().setWarningValue(0.75);
    meter->cell().setCriticalValue(0.95);
    // A level equal to a threshold already takes the new colour: 0.75 gives the warning hue, 0.95
    // the critical one.
    for (const auto& [level, degrees] : {std::pair{0.5, 120}, {0.75, 50}, {0.95, 0}}) {
        meter->setDoubleValue(level);
        EXPECT_NEAR(pixel(*meter, {20, 9}).hue() * 360, degrees, 15);
        // Three points past the level the meter must be uncoloured, so the bar ends where the
        // value says.
        EXPECT_LT(pixel(*meter, {level * 100 + 3, 9}).saturation(), 0.1);
    }
}

TEST_F(DisplayTest, APopoverTakesTheOtherEdgeWhereTheScreenEnds)
{
    const auto anchor = add<View>({10, 10, 40, 20});
    Popover popover;
    popover.setContentViewController(std::make_shared<ViewController>());
    popover.contentViewController()->view()->setFrameSize({60, 40});

    popover.showRelativeToRect({}, *anchor, RectEdge::MinY);
    // The anchor's lower edge is at 100 + 10 = 110 on the screen, and the popover hangs below it.
    EXPECT_LT(popover.window()->frame().maxY(), 110);
    // Now the anchor spans 10 to 30 in height, too low for 40 points of content beneath it. The
    // popover goes above instead, and is kept from running off the left side of the screen.
    window->setFrameOrigin({-20, 0});
    popover.showRelativeToRect({}, *anchor, RectEdge::MinY);
    EXPECT_GT(popover.window()->frame().minY(), 30);
    EXPECT_EQ(popover.window()->frame().minX(), 0);
    EXPECT_TRUE(window->isKeyWindow());

    popover.close();
    EXPECT_FALSE(popover.isShown());
}

} // namespace

} // namespace Tavon::Ardenix::Platform
