/*
 * Checks the helpers that the framework adds to views, screens and controls against numbers worked
 * out by hand. The fixture replaces the real screens with two of known size, so results do not
 * depend on the machine that runs the tests.
 */
#include "Platform/Graphics/Text.h"
#include "Platform/Views/Controls/Control.h"
#include "Tests/Graphics/Pixels.h"
#include "Tests/Views/ViewsTest.h"
#include "Vantaframe/Source/Categories/Control+VantaframeAdditions.h"
#include "Vantaframe/Source/Categories/Screen+VantaframeAdditons.h"
#include "Vantaframe/Source/Categories/View+VantaframeAdditions.h"

#include <climits>

namespace Tavon::Ardenix::Platform {

namespace {

// The second screen stands to the right of the first and is 200 lower. Members are initialised in
// the order of their declaration, so both screens must come before the handle that uses them.
class AdditionsTest : public ViewsTest {
protected:
    const Screen first{{0, 0, 1000, 800}, {0, 0, 1000, 778}};
    const Screen second{{1000, 0, 800, 600}, {1000, 0, 800, 600}};
    const Handle screens = Screen::replaceScreens({first, second});
};

} // namespace

TEST_F(AdditionsTest, GlobalRectsFlipAgainstDifferentScreensAndTruncate)
{
    // The view's top is at 100 + 20 + 100 = 220. globalRect() takes it from the 600 of the screen
    // the view is on, giving 380, and realGlobalRect() from the 778 of the first screen's second
    // rectangle, giving 558. Fractions are cut off, not rounded: 1110.9 becomes 1110.
    const auto view = add(content, "view", {10.9, 20, 99.99, 100});
    window->setFrameOrigin({1100, 100});
    EXPECT_EQ(globalRect(*view), Utility::Rect(1110, 380, 99, 100));
    EXPECT_EQ(realGlobalRect(*view), Utility::Rect(1110, 558, 99, 100));

    // Without screens the height to flip against is zero for realGlobalRect(), hence 0 - 220.
    const Handle none = Screen::replaceScreens({});
    EXPECT_EQ(globalRect(*view), Utility::Rect());
    EXPECT_EQ(realGlobalRect(*view), Utility::Rect(1110, -220, 99, 100));

    view->removeFromSuperview();
    EXPECT_EQ(globalRect(*view), Utility::Rect(INT_MIN, INT_MIN, INT_MIN, INT_MIN));
    EXPECT_EQ(realGlobalRect(*view), globalRect(*view));
}

TEST_F(AdditionsTest, ScreenAtPointHasNoFallback)
{
    // A screen's left edge belongs to it and its right and top edges do not. At x = 1200 the
    // second screen ends at y = 600, so that point is on no screen.
    EXPECT_EQ(screenAtPoint({999.5, 799}), first);
    EXPECT_EQ(screenAtPoint({1000, 0}), second);
    EXPECT_EQ(screenAtPoint({1200, 600}), std::nullopt);
}

TEST_F(AdditionsTest, SnapshotHoldsTheWholeViewUpright)
{
    const auto view = add(content, "view", {390, 50, 40, 20});
    view->flipped = true;
    view->color = Color::redColor();
    add(view, "corner", {30, 0, 10, 10})->color = Color::blueColor();

    // The rectangle sets the size of the image, yet its pixels cover the whole view, so column 39
    // can be read. The view is flipped, which puts the blue corner in the top row.
    const Image image = snapshotFromRect(*view, {0, 0, 20, 20});
    EXPECT_EQ(image.size(), Size(20, 20));
    EXPECT_EQ(Testing::pixelAt(image, 39, 0), Testing::kBlue);
    EXPECT_EQ(Testing::pixelAt(image, 39, 19), Testing::kRed);
    EXPECT_EQ(view->snapshot(2).pixelsWide(), 80);
}

TEST_F(AdditionsTest, YOrderTreatsAMissingViewAsZeroAndNaNAsEqual)
{
    const View low({0, -10, 1, 1});
    const View high({0, 30, 1, 1});
    EXPECT_TRUE(std::is_lt(yOrderCompare(low, &high)));
    EXPECT_TRUE(std::is_gt(yOrderCompare(high, nullptr)));
    // A NaN would normally compare as unordered, for which is_eq() is false.
    EXPECT_TRUE(std::is_eq(yOrderCompare(View({0, NAN, 1, 1}), &low)));
}

TEST_F(AdditionsTest, ControlSizeChoosesCellSizeAndFont)
{
    using Framework::ControlSizes;
    const std::tuple<ControlSizes, ControlSize, double> cases[] = {{ControlSizes::Mini, ControlSize::Mini, 9},
        {ControlSizes::Small, ControlSize::Small, 11}, {ControlSizes::Toolbox, ControlSize::Regular, 13}};
    // One control serves all cases, so each size must also replace what the one before it set.
    const auto control = std::make_shared<Control>();
    for (const auto& [size, controlSize, fontSize] : cases) {
        setFrameworkObjectControlSize(*control, size);
        EXPECT_EQ(control->cell().controlSize(), controlSize);
        EXPECT_EQ(control->font().pointSize(), fontSize);
        EXPECT_EQ(measureCaption("Opacity", size), sizeWithAttributes("Opacity", {.font = control->font()}));
    }
}

} // namespace Tavon::Ardenix::Platform
