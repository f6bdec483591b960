// The drop-down slider: its button, and the panel with a slider that it opens.

#include "Platform/Views/Application.h"
#include "Platform/Views/Screen.h"
#include "Platform/Views/Window.h"
#include "Tests/Sliders/SliderFixture.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Sliders/Cocoa_DropDownSlider.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Sliders/Cocoa_ModernSlider.h"
#include "Vantakit/Source/Mac/Categories/Color+VantaframeAdditions.h"

namespace Tavon::Ardenix::Testing {

namespace {

using Platform::kCommandKeyMask;

} // namespace

TEST_F(SliderTest, TheDropDownPanelStaysOpenAfterAClickUntilOneElsewhere)
{
    auto& ui =
        show(R"(<drop-down-slider id="s" data-source="value" max="100" width="12" height="16"/><label id="other"/>)");
    auto& controller = *ui.get<Framework::Cocoa::DropDownSlider>("s").controller();
    // Where the panel has room under the button.
    Platform::Window& window = *ui.get<Framework::Cocoa::DropDownSlider>("s").window();
    window.setFrameOrigin(window.frame().origin + Platform::Point(200, 200));
    value = 40.0f;
    user.drag(ui["s"], Spot(ui["s"]).movedBy(50, 0), kCommandKeyMask);
    EXPECT_EQ(value.getValue(), 45);
    EXPECT_FALSE(controller.isPopupWindowOpen());

    user.click(ui["s"]);
    ASSERT_TRUE(controller.isPopupWindowOpen());
    const Platform::Point corner = Spot(ui["s"], {0, 16}).point;
    EXPECT_EQ(controller.modernSlider().window()->frame(), Platform::Rect(corner.x - 109, corner.y - 24, 218, 24));
    user.click(Spot(controller.modernSlider(), {150, 10}));
    EXPECT_EQ(value.getValue(), 75);
    EXPECT_TRUE(controller.isPopupWindowOpen());
    user.click(Spot(ui["other"], {190, 10}));
    EXPECT_FALSE(controller.isPopupWindowOpen());

    user.click(ui["s"]);
    const std::size_t windows = Platform::Application::shared().orderedWindows().size();
    ui.destroy("s");
    EXPECT_EQ(Platform::Application::shared().orderedWindows().size(), windows - 1);
    user.click(ui["other"]);
}

// At an edge of the screen the panel is moved onto it, whole, so that both ends of the range can be clicked.
TEST_F(SliderTest, TheDropDownPanelLiesWhollyOnTheScreenAtItsEdges)
{
    auto& ui = show(R"(<drop-down-slider id="s" data-source="value" max="100" width="12" height="16"/>)");
    auto& slider = ui.get<Framework::Cocoa::DropDownSlider>("s");
    auto& controller = *slider.controller();
    Platform::Window& window = *slider.window();
    const auto screen = Platform::Screen::screenOfRect(window.frame());
    ASSERT_TRUE(screen);
    const Platform::Rect area = screen->visibleFrame;
    // The button's left edge a few points from the right edge of the screen, then from the left one, at the bottom.
    for (const double x : {area.maxX() - 4, area.minX() + 4}) {
        const Platform::Point button = Spot(ui["s"], {0, 0}).point;
        window.setFrameOrigin(window.frame().origin + Platform::Point(x - button.x, area.minY() + 2 - button.y));
        user.click(ui["s"]);
        ASSERT_TRUE(controller.isPopupWindowOpen());
        const Platform::Rect panel = controller.modernSlider().window()->frame();
        EXPECT_TRUE(area.contains(panel)) << panel.minX() << ", " << panel.minY() << " at " << x;
        EXPECT_EQ(panel.size, Platform::Size(218, 24));
        user.pressKey(Platform::KeyCharacter::Escape);
        ASSERT_FALSE(controller.isPopupWindowOpen());
    }
}

TEST_F(SliderTest, EscapeClosesTheDropDownPanelAsAClickElsewhereDoes)
{
    auto& ui = show(R"(<drop-down-slider id="s" data-source="value" max="100" width="12" height="16"/>)");
    auto& controller = *ui.get<Framework::Cocoa::DropDownSlider>("s").controller();
    value = 40.0f;
    user.click(ui["s"]);
    user.click(Spot(controller.modernSlider(), {150, 10}));
    ASSERT_TRUE(controller.isPopupWindowOpen());
    user.pressKey(Platform::KeyCharacter::Escape);
    EXPECT_FALSE(controller.isPopupWindowOpen());
    EXPECT_EQ(value.getValue(), 75);

    // While the button is still held, too.
    user.press(ui["s"]);
    user.dragTo(Spot(ui["s"]).movedBy(20, 0));
    ASSERT_TRUE(controller.isPopupWindowOpen());
    user.pressKey(Platform::KeyCharacter::Escape);
    EXPECT_FALSE(controller.isPopupWindowOpen());
    user.release();
    EXPECT_EQ(value.getValue(), 85);
}

TEST_F(SliderTest, ALiveDropDownWritesEveryStepWhileItsPanelIsOpenAndShowsItIsOpen)
{
    // Blue when idle, red under the pointer, green while open and grey when disabled.
    auto& ui = show(R"(<drop-down-slider id="s" data-source="value" max="100" live="true" width="12" height="16"
        dds-active-background-start-color="4278190335" dds-active-background-end-color="4278190335"
        dds-mouseover-background-start-color="4294901760" dds-mouseover-background-end-color="4294901760"
        dds-opened-background-start-color="4278255360" dds-opened-background-end-color="4278255360"
        dds-inactive-background-start-color="4286611584" dds-inactive-background-end-color="4286611584"/>
        <masked-edit id="field" data-source="value" format="float" precision="0" width="60" height="20"/><label id="other"/>)");
    auto& controller = *ui.get<Framework::Cocoa::DropDownSlider>("s").controller();
    const TAModernSliderView& slider = controller.modernSlider();
    const auto button = [&] { return user.pixel(Spot(ui.view("s"), {3, 13})); };
    const auto field = [&] { return ui.view<Platform::TextField>("field").stringValue(); };
    value = 40.0f;
    writes.count = 0;

    // Open while pressed, whatever the pointer does, and each step of the drag reaches the host and its field.
    user.press(ui["s"]);
    ASSERT_TRUE(controller.isPopupWindowOpen());
    EXPECT_EQ(button(), colorWithPixel(0x00FF00));
    user.dragTo(Spot(ui["s"]).movedBy(50, 0));
    EXPECT_EQ(value.getValue(), 65);
    EXPECT_EQ(field(), "65");
    const int firstWrites = writes.count;
    EXPECT_GE(firstWrites, 1);
    // The panel's slider shows the value in its dragging colours, with its thumb where the value is.
    EXPECT_EQ(user.pixel(Spot(slider, {5, 10})), colorWithPixel(0xFBE307));
    EXPECT_EQ(user.pixel(Spot(slider, {130, 10})), colorWithPixel(0x99FB07));
    user.dragTo(Spot(ui["s"]).movedBy(-400, 0));
    EXPECT_EQ(value.getValue(), 0);
    EXPECT_EQ(field(), "0");
    EXPECT_GT(writes.count, firstWrites);
    EXPECT_TRUE(controller.isPopupWindowOpen());

    // Released away from the button: the panel closes on the value last shown, and the button looks idle again.
    user.dragTo(Spot(ui["s"]).movedBy(20, -40));
    EXPECT_EQ(value.getValue(), 50);
    user.release();
    EXPECT_FALSE(controller.isPopupWindowOpen());
    EXPECT_EQ(value.getValue(), 50);
    EXPECT_EQ(button(), colorWithPixel(0x0000FF));
    user.hover(ui["s"]);
    EXPECT_EQ(button(), colorWithPixel(0xFF0000));

    // Left open by a click, the panel's slider is worked directly, and its live drag writes as it goes.
    user.click(ui["s"]);
    ASSERT_TRUE(controller.isPopupWindowOpen());
    writes.count = 0;
    user.press(Spot(slider, {100, 10}));
    EXPECT_EQ(value.getValue(), 50);
    user.dragTo(Spot(slider, {150, 10}));
    EXPECT_EQ(value.getValue(), 75);
    EXPECT_GE(writes.count, 2);
    user.release();
    EXPECT_TRUE(controller.isPopupWindowOpen());
    EXPECT_EQ(button(), colorWithPixel(0x00FF00));
    user.click(ui["other"]);
    EXPECT_FALSE(controller.isPopupWindowOpen());
    EXPECT_EQ(value.getValue(), 75);

    // Disabled, the button draws its inactive colours and opens nothing.
    ui["s"].disable();
    EXPECT_EQ(button(), colorWithPixel(0x808080));
    user.drag(ui["s"], Spot(ui["s"]).movedBy(50, 0));
    EXPECT_FALSE(controller.isPopupWindowOpen());
    EXPECT_EQ(value.getValue(), 75);
}

TEST_F(SliderTest, ADropDownKeepsTheScaleOfItsPressAndAClickBesideItsSliderClosesIt)
{
    auto& ui =
        show(R"(<drop-down-slider id="s" data-source="value" max="100" width="12" height="16"/><label id="other"/>)");
    auto& controller = *ui.get<Framework::Cocoa::DropDownSlider>("s").controller();
    value = 40.0f;

    // Command taken after the press changes nothing: 50 points are a quarter of the range.
    user.press(ui["s"]);
    user.holdKeys(kCommandKeyMask);
    user.dragTo(Spot(ui["s"]).movedBy(50, 0));
    user.holdKeys(0);
    user.dragTo(Spot(ui["s"]).movedBy(50, -40));
    user.release();
    EXPECT_EQ(value.getValue(), 65);
    // And Command at one press is not kept for the next.
    user.drag(ui["s"], Spot(ui["s"]).movedBy(50, -40), kCommandKeyMask);
    EXPECT_EQ(value.getValue(), 70);
    user.drag(ui["s"], Spot(ui["s"]).movedBy(-50, -40));
    EXPECT_EQ(value.getValue(), 45);

    // Left open, the panel closes on a click in itself beside its slider, and keeps the value.
    user.click(ui["s"]);
    ASSERT_TRUE(controller.isPopupWindowOpen());
    const Platform::Rect panel = controller.modernSlider().window()->frame();
    EXPECT_TRUE(controller.modernSlider().window()->isKeyWindow());
    user.click(Spot(Platform::Point(panel.origin.x + 3, panel.origin.y + 12)));
    EXPECT_FALSE(controller.isPopupWindowOpen());
    EXPECT_EQ(value.getValue(), 45);
}

TEST_F(SliderTest, TheDropDownButtonDrawsItsTriangleAndBorderInTheColoursOfItsState)
{
    // A blue button with a red border and a green triangle, which turn yellow and white when disabled.
    auto& ui = show(R"(<drop-down-slider id="s" data-source="value" max="100" width="12" height="16"
        dds-active-background-start-color="4278190335" dds-active-background-end-color="4278190335"
        dds-active-border-color="4294901760" dds-active-triangle-color="4278255360"
        dds-inactive-border-color="4294967040" dds-inactive-triangle-color="4294967295"/><label id="other"/>)");
    // In the button's coordinates, which run down from its top.
    const auto at = [&](double x, double y) { return user.pixel(Spot(ui.view("s"), {x, y})); };
    ASSERT_TRUE(ui.view("s").isFlipped());
    EXPECT_EQ(at(6, 7), colorWithPixel(0x00FF00));
    EXPECT_EQ(at(6, 13), colorWithPixel(0x0000FF));
    EXPECT_EQ(at(0.5, 13), colorWithPixel(0xFF0000));

    ui["s"].disable();
    EXPECT_EQ(at(6, 7), colorWithPixel(0xFFFFFF));
    EXPECT_EQ(at(0.5, 13), colorWithPixel(0xFFFF00));
}

} // namespace Tavon::Ardenix::Testing
