// The three sliders, their link to a field, and the level indicator.

#include "Platform/Views/Application.h"
#include "Platform/Views/Controls/LevelIndicator.h"
#include "Platform/Views/Screen.h"
#include "Platform/Views/Window.h"
#include "Tests/Support/FrameworkTest.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Sliders/Cocoa_DropDownSlider.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Sliders/Cocoa_ModernSlider.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Sliders/Cocoa_Slider.h"
#include "Vantakit/Source/Mac/Categories/Color+VantaframeAdditions.h"

#include <cmath>
#include <iomanip>
#include <sstream>

namespace Tavon::Ardenix::Testing {

namespace {

using Platform::kCommandKeyMask;

class SliderTest : public FrameworkTest {
protected:
    struct WriteCounter : DataBinding::IDataListener {
        void onSourceChanged(const DataBinding::IDataSource*) override { ++count; }
        int count = 0;
    };

    SliderTest()
    {
        host.addStrings("General", {{"Percent", "%"}});
        writes.listenTo(&value, false);
    }

    /// From 0 to 100, and 200 wide.
    LoadedUI& showSlider(const std::string& element, const std::string& attributes = {})
    {
        return show(
            "<" + element + " id='s' data-source='value' max='100' width='200' height='20' " + attributes + "/>");
    }

    /// From 0 to 1, beside a percent field.
    LoadedUI& showLinked(const std::string& element)
    {
        return show("<container link='true' flow='equal-horizontal' width='200' height='24'><" + element
            + " id='s' data-source='value' max='1' filled='true' height='24'/><masked-edit id='field'"
              " data-source='value' format='percent' min='0' max='1' precision='0' height='24'/></container>");
    }

    static Spot at(LoadedUI& ui, double x) { return {ui["s"], {x, 10}}; }

    DataBinding::DataSource<float>& value = host.addSource("value", 0.0f);
    WriteCounter writes;
};

TEST_F(SliderTest, ADragPreviewsInTheLinkedFieldAndWritesOnceForAllToFollow)
{
    const std::string kinds[] = {"slider", "modernslider", "drop-down-slider"};
    std::string markup = "<levelindicator id='level' data-source='value'/>";
    for (const std::string& kind : kinds) {
        markup += "<container link='true' flow='equal-horizontal' width='200' height='24'><" + kind + " id='" + kind
            + "' data-source='value' max='1' filled='true' height='24'/><masked-edit id='" + kind
            + "-field' data-source='value' format='percent' min='0' max='1' precision='0' height='24'/></container>";
    }
    auto& ui = show(markup);
    const auto fieldOf = [&](const std::string& kind) -> auto&
    {
        return ui.view<Platform::TextField>(kind + "-field");
    };
    const auto& meter = dynamic_cast<Platform::LevelIndicator&>(*ui.view("level").subviews().front());

    for (const std::string& kind : kinds) {
        SCOPED_TRACE(kind);
        value = 0.0f;
        writes.count = 0;
        user.press(ui[kind]);
        user.dragTo(Spot(ui[kind]).movedBy(300, 0));
        user.dragTo(Spot(ui[kind]).movedBy(310, 0));
        for (const std::string& other : kinds)
            EXPECT_EQ(fieldOf(other).stringValue(), other == kind ? "100%" : "0%");
        EXPECT_EQ(writes.count, 0);
        user.release();
        EXPECT_EQ(writes.count, 1);
        EXPECT_EQ(meter.doubleValue(), 100);
    }

    user.click(ui["slider-field"]);
    fieldOf("slider").selectText();
    user.type("25\n");
    EXPECT_NEAR(ui.view<TASlider>("slider").doubleValue(), 0.25, 1e-4);
    EXPECT_NEAR(ui.view<TAModernSliderView>("modernslider").doubleValue(), 0.25, 1e-4);
}

TEST_F(SliderTest, TheLinkedFieldShowsWhereTheKnobIsAfterEveryStepOfADrag)
{
    auto& ui = showLinked("slider");
    const auto& slider = ui.view<TASlider>("s");
    const auto field = [&] { return ui.view<Platform::TextField>("field").stringValue(); };
    const auto knob = [&] {
        std::ostringstream text;
        text << std::fixed << std::setprecision(0) << static_cast<float>(slider.doubleValue()) * 100.0f << '%';
        return text.str();
    };

    // A press beside the knob takes it there.
    user.press(ui["s"]);
    EXPECT_EQ(field(), knob());
    EXPECT_NE(field(), "0%");
    for (const double step : {15.0, 40.0, -20.0}) {
        const auto before = field();
        user.dragTo(Spot(ui["s"]).movedBy(step, 0));
        EXPECT_EQ(field(), knob()) << step;
        EXPECT_NE(field(), before) << step;
    }
    EXPECT_EQ(writes.count, 0);
    user.release();
    EXPECT_EQ(writes.count, 1);
    EXPECT_EQ(field(), knob());
}

TEST_F(SliderTest, ADragThatEndsWhereItBeganLeavesNoPreviewBehind)
{
    auto& ui = showLinked("slider");
    user.press(ui["s"]);
    user.dragTo(Spot(ui["s"]).movedBy(20, 0));
    user.dragTo(Spot(ui["s"]).movedBy(-300, 0));
    user.release();
    EXPECT_EQ(writes.count, 0);
    EXPECT_EQ(ui.view<Platform::TextField>("field").stringValue(), "0%");
}

TEST_F(SliderTest, ACancelledDragGoesBackToTheLatestValueOfTheSource)
{
    auto& ui = showLinked("modernslider");
    user.press(ui["s"]);
    value = 0.25f;
    user.dragTo(Spot(ui["s"]).movedBy(300, 0));
    ui["s"].disable();
    user.release();
    EXPECT_EQ(value.getValue(), 0.25f);
    EXPECT_EQ(ui.view<TAModernSliderView>("s").doubleValue(), 0.25);
    EXPECT_EQ(ui.view<Platform::TextField>("field").stringValue(), "25%");
}

TEST_F(SliderTest, DiscreteSlidersRoundTheSourceAndAlwaysComeToRest)
{
    showSlider("slider", "discrete='true' step='0.25'");
    value = 0.375f;
    EXPECT_EQ(value.getValue(), 0.5f);
    value = NAN;
    EXPECT_TRUE(std::isnan(value.getValue()));

    showSlider("slider", "discrete='true' step='0.4'");
    writes.count = 0;
    value = 0.7f;
    EXPECT_LT(writes.count, 10);
}

TEST_F(SliderTest, ADiscreteSliderRoundsAnExactHalfUpwards)
{
    auto& whole = host.addSource("whole", 0.0f);
    show(R"(<slider data-source="whole" discrete="true" min="-10" max="10"/>)");
    for (const auto& [written, kept] : {std::pair(-1.5f, -1.0f), {2.5f, 3.0f}, {-2.25f, -2.0f}, {0.75f, 1.0f}}) {
        whole = written;
        EXPECT_EQ(whole.getValue(), kept) << written;
    }
}

TEST_F(SliderTest, AnIntegerSourceIsFixedPointAndTicksNeedAStep)
{
    auto& fixed = host.addSource("fixed", 98304);
    auto& ui = show(R"(<slider id="a" data-source="fixed" max="100" step="5" ticks="true"/>
        <slider id="b" max="100" step="0" ticks="true"/><slider id="c" max="100" step="-5" ticks="true"/>)");
    EXPECT_EQ(ui.view<TASlider>("a").doubleValue(), 1.5);
    ui.get<Framework::Slider>("a").updateValue(0.3);
    EXPECT_EQ(fixed.getValue(), 19661);
    EXPECT_EQ(ui.view<TASlider>("a").numberOfTickMarks(), 21);
    // Ten steps, unless the range is shorter.
    EXPECT_EQ(ui.view<TASlider>("a").altIncrementValue(), 50);
    EXPECT_EQ(ui.view<TASlider>("b").altIncrementValue(), 0);
    EXPECT_EQ(ui.view<TASlider>("b").numberOfTickMarks(), 0);
    EXPECT_EQ(ui.view<TASlider>("c").numberOfTickMarks(), 0);
}

TEST_F(SliderTest, AHostValueOutOfRangeIsShownClampedAndNotWritten)
{
    auto& ui = showSlider("modernslider", "live='true'");
    value = 150.0f;
    EXPECT_EQ(ui.view<TAModernSliderView>("s").doubleValue(), 100);
    EXPECT_EQ(value.getValue(), 150);
    EXPECT_EQ(user.pixel(at(ui, 100)), colorWithPixel(0x387CA2));
}

TEST_F(SliderTest, AFilledSliderFillsItsTrackUpToTheKnobInItsColourOrTheFocusColour)
{
    value = 50.0f;
    const std::string size = " width='200' height='20'";
    auto& ui = show("<slider id='red' data-source='value' max='100' filled='true' fill-color='16711680'" + size
        + "/><slider id='plain' data-source='value' max='100' filled='true'" + size
        + "/><slider id='empty' data-source='value' min='5' max='5' filled='true' fill-color='16711680'" + size + "/>");
    const auto onTrack = [&](const char* id, double x) { return user.pixel({ui[id], {x, 10}}); };
    const Platform::Color red = colorWithPixel(0xFF0000);

    EXPECT_EQ(onTrack("red", 3), red);
    EXPECT_EQ(onTrack("red", 80), red);
    EXPECT_NE(onTrack("red", 150), red);
    EXPECT_EQ(onTrack("plain", 20), Platform::Color::keyboardFocusIndicatorColor());
    EXPECT_NE(onTrack("empty", 20), red);
}

TEST_F(SliderTest, TheLevelIndicatorLiesAlongTheBottomAndItsZonesBeginExactly)
{
    auto& ui = show("<levelindicator id='level' data-source='value' width='200' height='30'/>");
    const Platform::View& meter = *ui.view("level").subviews().front();
    EXPECT_EQ(meter.frame(), Platform::Rect(0, 0, 197, 18));

    const auto colourAt = [&](float level) {
        value = level;
        return user.pixel({ui["level"], {10, 25}});
    };
    const Platform::Color normal = colourAt(0.5f);
    const Platform::Color warning = colourAt(0.75f);
    const Platform::Color critical = colourAt(0.95f);
    EXPECT_NE(warning, normal);
    EXPECT_NE(critical, warning);
    EXPECT_EQ(colourAt(0.9499f), warning);
    EXPECT_EQ(colourAt(0.7499f), normal);
    EXPECT_NE(user.pixel({ui["level"], {10, 5}}), normal);
}

TEST_F(SliderTest, AModernSliderWithoutARangeDrawsItsThumbAtTheStart)
{
    auto& ui = show("<modernslider id='s' width='200' height='20'/>");
    user.hover(at(ui, 100));
    EXPECT_EQ(user.pixel(at(ui, 1)), colorWithPixel(0x99FB07));
}

TEST_F(SliderTest, APrecisionDragIsCommittedAndKeysStepUnlessDisabled)
{
    auto& ui = showSlider("modernslider");
    user.drag(at(ui, 100), at(ui, 150), kCommandKeyMask);
    EXPECT_EQ(value.getValue(), 55);

    user.pressKey(Platform::KeyCharacter::RightArrow);
    user.pressKey(Platform::KeyCharacter::DownArrow, kCommandKeyMask);
    EXPECT_EQ(value.getValue(), 46);
    ui["s"].disable();
    user.pressKey(Platform::KeyCharacter::RightArrow);
    EXPECT_EQ(value.getValue(), 46);
}

TEST_F(SliderTest, ALiveModernSliderStaysInItsRangeAndWritesEachStepButNothingMoreAtTheRelease)
{
    auto& ui = showSlider("modernslider", "live='true'");
    user.press(at(ui, 50));
    EXPECT_EQ(value.getValue(), 25);
    user.dragTo(at(ui, 250));
    EXPECT_EQ(value.getValue(), 100);
    // The slow drag starts from the last place of the pointer within the track, not from beyond its end.
    user.holdKeys(kCommandKeyMask);
    user.dragTo(at(ui, 150));
    EXPECT_EQ(value.getValue(), 95);
    user.holdKeys(0);
    user.dragTo(at(ui, -10));
    EXPECT_EQ(value.getValue(), 0);

    const int written = writes.count;
    EXPECT_GT(written, 4);
    user.release();
    EXPECT_EQ(writes.count, written);
    EXPECT_EQ(value.getValue(), 0);
}

TEST_F(SliderTest, AModernSlidersControlPointShowsUnderThePointerAndItsRangeLooksDraggedWhileItHasTheKeyboard)
{
    auto& ui = showSlider("modernslider");
    value = 50.0f;
    const Spot elsewhere(Platform::Point(1900, 1000));
    const auto thumb = colorWithPixel(0x99FB07);
    const auto idle = colorWithPixel(0x387CA2);
    const auto dragged = colorWithPixel(0xFBE307);
    user.hover(elsewhere);
    // The range fills the track, 15 high in the middle, up to the value; the line runs along the bottom of the track.
    EXPECT_EQ(user.pixel(at(ui, 50)), idle);
    EXPECT_EQ(user.pixel({ui["s"], {150, 16.5}}), colorWithPixel(0xF0F0F0));
    EXPECT_NE(user.pixel({ui["s"], {50, 1}}), idle);
    EXPECT_NE(user.pixel(at(ui, 99)), thumb);

    user.hover(at(ui, 10));
    EXPECT_EQ(user.pixel(at(ui, 97.5)), thumb);
    EXPECT_EQ(user.pixel(at(ui, 102.5)), thumb);
    EXPECT_NE(user.pixel(at(ui, 104)), thumb);

    user.click(at(ui, 100));
    user.hover(elsewhere);
    EXPECT_EQ(user.pixel(at(ui, 50)), dragged);
    auto& other = show("<checkbox id='other' caption='Other'/>");
    Platform::Window& otherWindow = *other.view("other").window();
    otherWindow.setFrameOrigin(otherWindow.frame().origin + Platform::Point(600, 0));
    user.click(other["other"]);
    EXPECT_EQ(user.pixel(at(ui, 50)), idle);
}

TEST_F(SliderTest, AModernSliderDrawsANewBackgroundFromItsSourceAtOnce)
{
    using Colors = std::vector<Utility::Color>;
    auto& background = host.addSource<Colors>("background", Colors{{255, 0, 0}, {255, 0, 0}});
    auto& ui = showSlider("modernslider", "background-colors-array='data-source:background'");
    EXPECT_EQ(user.pixel(at(ui, 150)), colorWithPixel(0xFF0000));
    background.setValue(Colors{{0, 0, 255}, {0, 0, 255}}, nullptr);
    EXPECT_EQ(user.pixel(at(ui, 150)), colorWithPixel(0x0000FF));
}

TEST_F(SliderTest, APressEndsWithoutAValueWhenTheSliderIsDisabledOrDeleted)
{
    auto& started = host.addResponder("started");
    auto& completed = host.addResponder("completed");
    auto& ui = showSlider("modernslider", "onDragStarted='started' onDragCompleted='completed'");
    user.press(at(ui, 50));
    ui["s"].disable();
    EXPECT_EQ(completed.eventCount(), 1);
    user.release();

    ui["s"].enable();
    user.press(at(ui, 150));
    ui.destroy("s");
    int modifierChanges = 0;
    const auto monitor =
        Platform::Application::shared().addLocalMonitor(Platform::eventMask(Platform::EventType::FlagsChanged),
            [&](const Platform::Event&) { return ++modifierChanges > 0; });
    user.holdKeys(kCommandKeyMask);
    EXPECT_EQ(modifierChanges, 1);
    user.holdKeys(0);
    user.release();
    EXPECT_EQ(started.eventCount(), 2);
    EXPECT_EQ(completed.eventCount(), 2); // It left its window before it was deleted.
    EXPECT_EQ(writes.count, 0);
}

TEST_F(SliderTest, AModernSlidersCaptionTakesTheColourOfItsState)
{
    // Red when enabled, green when disabled, blue while dragged.
    auto& ui = showSlider("modernslider", R"(caption="Size" enabled-text-color="4294901760"
        disabled-text-color="4278255360" dragging-text-color="4278190335")");
    auto& label = ui.get<Framework::Cocoa::ModernSlider>("s").controller()->labelTextField();
    const auto red = colorWithPixel(0xFF0000);
    const auto green = colorWithPixel(0x00FF00);
    const auto blue = colorWithPixel(0x0000FF);
    EXPECT_EQ(label.textColor(), red);

    user.press(at(ui, 50));
    EXPECT_EQ(label.textColor(), blue);
    user.release();
    EXPECT_EQ(label.textColor(), red);
    ui["s"].disable();
    EXPECT_EQ(label.textColor(), green);
    ui["s"].enable();
    EXPECT_EQ(label.textColor(), red);

    // The disabled colour shows as soon as it is given; a new state shows its own colour, even during a drag.
    label.setEnabledTextColor(blue);
    EXPECT_EQ(label.textColor(), blue);
    label.setDisabledTextColor(green);
    label.setDraggingTextColor(red);
    EXPECT_EQ(label.textColor(), green);
    label.setDraggingState(true);
    EXPECT_EQ(label.textColor(), red);
    label.setEnabled(true);
    EXPECT_EQ(label.textColor(), blue);
}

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

} // namespace

} // namespace Tavon::Ardenix::Testing
