// The slider and the modern slider, their link to a field, and the level indicator.

#include "Platform/Views/Application.h"
#include "Platform/Views/Controls/LevelIndicator.h"
#include "Platform/Views/Window.h"
#include "Tests/Sliders/SliderFixture.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Sliders/Cocoa_ModernSlider.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Sliders/Cocoa_Slider.h"
#include "Vantakit/Source/Mac/Categories/Color+VantaframeAdditions.h"

#include <cmath>
#include <iomanip>
#include <sstream>

namespace Tavon::Ardenix::Testing {

namespace {

using Platform::kCommandKeyMask;

} // namespace

// Each kind gets a row of its own, linked to a percent field, and all the rows share one float
// source with the level indicator. A preview must stay within its row, while a write reaches the
// other rows and the meter.
TEST_F(SliderTest, ADragPreviewsInTheLinkedFieldAndWritesOnceForAllToFollow)
{
    const std::string kinds[] = {"slider", "modernslider", "drop-down-slider"};
    // The indicator stands outside the linked containers, so it moves when the source is written
    // and not with a preview.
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
    // The indicator is the first subview of its element's view. The cast to a reference throws if
    // that view is of another type, so the test cannot go on with a wrong meter.
    const auto& meter = dynamic_cast<Platform::LevelIndicator&>(*ui.view("level").subviews().front());

    for (const std::string& kind : kinds) {
        SCOPED_TRACE(kind);
        // From the second round on, the source still holds the 1 of the round before. Setting it
        // back counts as a write, so the counter is cleared after it and not before.
        value = 0.0f;
        writes.count = 0;
        user.press(ui[kind]);
        user.dragTo(Spot(ui[kind]).movedBy(300, 0));
        // The row is 200 wide, so both moves end beyond the track. The second changes the
        // pointer's place but not the value, and the preview must survive it.
        user.dragTo(Spot(ui[kind]).movedBy(310, 0));
        // Before the release, the dragged slider's own field reads 100% and the two others still
        // read 0%, because the source has not been written.
        for (const std::string& other : kinds)
            EXPECT_EQ(fieldOf(other).stringValue(), other == kind ? "100%" : "0%");
        EXPECT_EQ(writes.count, 0);
        user.release();
        EXPECT_EQ(writes.count, 1);
        // The source runs from 0 to 1 and the indicator from 0 to 100, so the written 1 is read as
        // 100.
        EXPECT_EQ(meter.doubleValue(), 100);
    }

    // Now the other way round: 25 typed as a percentage becomes 0.25 in the source, and sliders in
    // other rows take it from there. The tolerance allows for the rounding of a float.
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
    // Formats the slider's value as the field does, without decimals. It is narrowed to float
    // first, like the source, so that both texts round the same number: 0.574 gives 57%.
    const auto knob = [&] {
        std::ostringstream text;
        text << std::fixed << std::setprecision(0) << static_cast<float>(slider.doubleValue()) * 100.0f << '%';
        return text.str();
    };

    // A press beside the knob takes it there.
    user.press(ui["s"]);
    EXPECT_EQ(field(), knob());
    EXPECT_NE(field(), "0%");
    // Each step is measured from the same spot on the slider, not from the last one: the pointer
    // goes 15 to the right, then 25 further, then 60 back. The text must change each time, so a
    // preview that stuck would be noticed.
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

// The first move makes a preview and the second takes the value back to 0, which the source still
// holds. The release then has nothing to write, so the field cannot count on a change of the
// source to bring it back to 0%.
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
    // The host writes while the button is down, and the next move previews the far end. Disabling
    // the slider drops that preview, and what comes back must be 0.25, not the 0 from before the
    // press.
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
    // 0.375 lies halfway between the steps 0.25 and 0.5 and goes to the upper one.
    value = 0.375f;
    EXPECT_EQ(value.getValue(), 0.5f);
    // NaN has no nearest step and is unequal even to itself. It must be left as it is, and the
    // check needs isnan because a comparison would fail.
    value = NAN;
    EXPECT_TRUE(std::isnan(value.getValue()));

    showSlider("slider", "discrete='true' step='0.4'");
    // A step of 0.4 has no exact float, so a rounded value written back may look unrounded again.
    // Each such write is counted; the bound fails the test if the rounding goes on answering
    // itself.
    writes.count = 0;
    value = 0.7f;
    EXPECT_LT(writes.count, 10);
}

TEST_F(SliderTest, ADiscreteSliderRoundsAnExactHalfUpwards)
{
    auto& whole = host.addSource("whole", 0.0f);
    show(R"(<slider data-source="whole" discrete="true" min="-10" max="10"/>)");
    // Without a step the slider keeps whole numbers. A half goes towards the larger number: -1.5
    // becomes -1, where rounding away from zero would give -2, and 2.5 becomes 3, where rounding
    // to even would give 2. These fractions are exact in a float, so the halves are real ones.
    for (const auto& [written, kept] : {std::pair(-1.5f, -1.0f), {2.5f, 3.0f}, {-2.25f, -2.0f}, {0.75f, 1.0f}}) {
        whole = written;
        EXPECT_EQ(whole.getValue(), kept) << written;
    }
}

TEST_F(SliderTest, AnIntegerSourceIsFixedPointAndTicksNeedAStep)
{
    // An integer source holds 65536ths: 98304 / 65536 = 1.5.
    auto& fixed = host.addSource("fixed", 98304);
    auto& ui = show(R"(<slider id="a" data-source="fixed" max="100" step="5" ticks="true"/>
        <slider id="b" max="100" step="0" ticks="true"/><slider id="c" max="100" step="-5" ticks="true"/>)");
    EXPECT_EQ(ui.view<TASlider>("a").doubleValue(), 1.5);
    ui.get<Framework::Slider>("a").updateValue(0.3);
    // 0.3 * 65536 = 19660.8, which is rounded to 19661 and not cut off to 19660.
    EXPECT_EQ(fixed.getValue(), 19661);
    // 100 / 5 = 20 steps, and a tick at both ends makes 21.
    EXPECT_EQ(ui.view<TASlider>("a").numberOfTickMarks(), 21);
    // Ten steps, unless the range is shorter.
    EXPECT_EQ(ui.view<TASlider>("a").altIncrementValue(), 50);
    EXPECT_EQ(ui.view<TASlider>("b").altIncrementValue(), 0);
    // Neither a step of 0, by which the range cannot be divided, nor a negative one gives a number
    // of ticks, so none are drawn although ticks are asked for.
    EXPECT_EQ(ui.view<TASlider>("b").numberOfTickMarks(), 0);
    EXPECT_EQ(ui.view<TASlider>("c").numberOfTickMarks(), 0);
}

TEST_F(SliderTest, AHostValueOutOfRangeIsShownClampedAndNotWritten)
{
    auto& ui = showSlider("modernslider", "live='true'");
    // The slider is live and writes while it is dragged, yet the 100 it shows must not replace the
    // host's 150. The pixel in the middle has the colour of the range, so the clamped value is
    // drawn too.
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
    // Reads at half the height of a slider. With 50 of 100 on 200 points the knob is near 100, so
    // 3 and 80 lie on the filled part and 150 lies beyond it.
    const auto onTrack = [&](const char* id, double x) { return user.pixel({ui[id], {x, 10}}); };
    const Platform::Color red = colorWithPixel(0xFF0000);

    EXPECT_EQ(onTrack("red", 3), red);
    EXPECT_EQ(onTrack("red", 80), red);
    EXPECT_NE(onTrack("red", 150), red);
    EXPECT_EQ(onTrack("plain", 20), Platform::Color::keyboardFocusIndicatorColor());
    // Here min and max are both 5, so there is no range to take a share of. The track must stay
    // unfilled although the value, 50, is above both.
    EXPECT_NE(onTrack("empty", 20), red);
}

TEST_F(SliderTest, TheLevelIndicatorLiesAlongTheBottomAndItsZonesBeginExactly)
{
    auto& ui = show("<levelindicator id='level' data-source='value' width='200' height='30'/>");
    const Platform::View& meter = *ui.view("level").subviews().front();
    // The frame counts from the bottom and the spots below from the top: an indicator 18 high in
    // an element of 30 covers 12 to 30. So 25 is on it and 5 is above it.
    EXPECT_EQ(meter.frame(), Platform::Rect(0, 0, 197, 18));

    // Sets the level before it reads the pixel. At 10 from the left the bar is filled at each
    // level used here, so a new colour means a new zone, not a longer bar.
    const auto colourAt = [&](float level) {
        value = level;
        return user.pixel({ui["level"], {10, 25}});
    };
    const Platform::Color normal = colourAt(0.5f);
    const Platform::Color warning = colourAt(0.75f);
    const Platform::Color critical = colourAt(0.95f);
    EXPECT_NE(warning, normal);
    EXPECT_NE(critical, warning);
    // The zones begin at 0.75 and 0.95 themselves; a ten-thousandth less still has the colour of
    // the zone below.
    EXPECT_EQ(colourAt(0.9499f), warning);
    EXPECT_EQ(colourAt(0.7499f), normal);
    EXPECT_NE(user.pixel({ui["level"], {10, 5}}), normal);
}

TEST_F(SliderTest, AModernSliderWithoutARangeDrawsItsThumbAtTheStart)
{
    auto& ui = show("<modernslider id='s' width='200' height='20'/>");
    // The thumb shows while the pointer is over the slider, so it is hovered first, well away from
    // the start. Without a range there is no share to place the thumb by, and it must still be
    // drawn at 0.
    user.hover(at(ui, 100));
    EXPECT_EQ(user.pixel(at(ui, 1)), colorWithPixel(0x99FB07));
}

TEST_F(SliderTest, APrecisionDragIsCommittedAndKeysStepUnlessDisabled)
{
    auto& ui = showSlider("modernslider");
    user.drag(at(ui, 100), at(ui, 150), kCommandKeyMask);
    // The press at 100 gives 50. The 50 points that follow would add 25 in a plain drag; with
    // Command they add a fifth of that, 5.
    EXPECT_EQ(value.getValue(), 55);

    user.pressKey(Platform::KeyCharacter::RightArrow);
    user.pressKey(Platform::KeyCharacter::DownArrow, kCommandKeyMask);
    // 55 + 1 - 10 = 46: an arrow takes one step, and ten with Command.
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
    // Counted from 200, the end of the track, 50 points back at a fifth of the speed take off 5.
    // Counted from 250 it would be 100 points, and the value would be 90.
    EXPECT_EQ(value.getValue(), 95);
    user.holdKeys(0);
    user.dragTo(at(ui, -10));
    EXPECT_EQ(value.getValue(), 0);

    // Taken before the release, so that a write made by the release itself would show as a
    // difference.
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
    // The range ends at 100, so at 150 the line is seen on the bare track. The range covers 2.5 to
    // 17.5 of the height of 20, which is why a point at 1 lies above it.
    EXPECT_EQ(user.pixel({ui["s"], {150, 16.5}}), colorWithPixel(0xF0F0F0));
    EXPECT_NE(user.pixel({ui["s"], {50, 1}}), idle);
    EXPECT_NE(user.pixel(at(ui, 99)), thumb);

    user.hover(at(ui, 10));
    // Hovering at 10 is enough to show the thumb at 100. It reaches at least 2.5 to both sides of
    // its middle, but not 4.
    EXPECT_EQ(user.pixel(at(ui, 97.5)), thumb);
    EXPECT_EQ(user.pixel(at(ui, 102.5)), thumb);
    EXPECT_NE(user.pixel(at(ui, 104)), thumb);

    // The click falls on the thumb's own place, so the value stays 50 and the range still covers
    // the point read next. What changes is the keyboard, which the slider now has.
    user.click(at(ui, 100));
    user.hover(elsewhere);
    EXPECT_EQ(user.pixel(at(ui, 50)), dragged);
    auto& other = show("<checkbox id='other' caption='Other'/>");
    Platform::Window& otherWindow = *other.view("other").window();
    // The second window is moved aside so that it does not cover the pixels read from the first.
    // Clicking in it takes the keyboard from the slider.
    otherWindow.setFrameOrigin(otherWindow.frame().origin + Platform::Point(600, 0));
    user.click(other["other"]);
    EXPECT_EQ(user.pixel(at(ui, 50)), idle);
}

TEST_F(SliderTest, AModernSliderDrawsANewBackgroundFromItsSourceAtOnce)
{
    using Colors = std::vector<Utility::Color>;
    auto& background = host.addSource<Colors>("background", Colors{{255, 0, 0}, {255, 0, 0}});
    auto& ui = showSlider("modernslider", "background-colors-array='data-source:background'");
    // The value is 0, so no range covers the point at 150. Both colours of an array are the same,
    // so the pixel does not depend on how they are blended.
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
    // Checked before the button is released: disabling the slider ends the drag by itself, and the
    // release afterwards must not report a second end.
    EXPECT_EQ(completed.eventCount(), 1);
    user.release();

    ui["s"].enable();
    user.press(at(ui, 150));
    ui.destroy("s");
    int modifierChanges = 0;
    // Added after the slider is gone, while the button is still down. The change of keys must
    // arrive here once and must not call on the deleted slider, which was in the middle of a drag.
    const auto monitor =
        Platform::Application::shared().addLocalMonitor(Platform::eventMask(Platform::EventType::FlagsChanged),
            [&](const Platform::Event&) { return ++modifierChanges > 0; });
    user.holdKeys(kCommandKeyMask);
    EXPECT_EQ(modifierChanges, 1);
    user.holdKeys(0);
    user.release();
    EXPECT_EQ(started.eventCount(), 2);
    EXPECT_EQ(completed.eventCount(), 2); // It left its window before it was deleted.
    // The presses stood for 25 and 75, but both were broken off, so neither was written.
    EXPECT_EQ(writes.count, 0);
}

TEST_F(SliderTest, AModernSlidersCaptionTakesTheColourOfItsState)
{
    // Red when enabled, green when disabled, blue while dragged.
    auto& ui = showSlider("modernslider", R"(caption="Size" enabled-text-color="4294901760"
        disabled-text-color="4278255360" dragging-text-color="4278190335")");
    // The label is reached through the controller, because the second half of the test sets its
    // colours and states directly.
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
    // The dragging state was never taken back. The state set last decides the colour, so enabling
    // the label shows the enabled one.
    EXPECT_EQ(label.textColor(), blue);
}

} // namespace Tavon::Ardenix::Testing
