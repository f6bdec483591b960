/*
 * A slider is moved by code, keys and drags, and its value, actions and cell callbacks are
 * compared. The frame and the maximum of 100 make one point of knob travel equal one unit, so drag
 * distances can be read as values.
 */
#include "Platform/Views/Controls/Slider.h"

#include "Tests/StandardControls/ControlsTest.h"

#include <cmath>

namespace Tavon::Ardenix::Platform {

namespace {

/// The knob travels 100 points, one for each unit.
class SliderTest : public ControlsTest {
protected:
    SliderTest() { slider->setMaxValue(100); }

    Spot knob() const { return {*slider, slider->cell().knobRect().center()}; }

    std::shared_ptr<Slider> slider = add<Slider>({10, 10, 115, 21});
};

TEST_F(SliderTest, KeepsItsValueInRangeAndOnTickMarks)
{
    // Values outside the range go to the nearer end, and one that is not a number becomes the
    // minimum.
    for (const auto& [given, kept] : {std::pair{-5.0, 0.0}, {140.0, 100.0}, {NAN, 0.0}, {33.0, 33.0}}) {
        slider->setDoubleValue(given);
        EXPECT_EQ(slider->doubleValue(), kept);
    }
    slider->setNumberOfTickMarks(5);
    slider->setAllowsTickMarkValuesOnly(true);
    slider->setDoubleValue(33);
    // Five marks lie 25 apart, and 33 is nearer to 25 than to 50.
    EXPECT_EQ(slider->doubleValue(), 25);
    EXPECT_EQ(actions, 0);

    window->makeFirstResponder(slider.get());
    user.pressKey(KeyCharacter::RightArrow);
    EXPECT_EQ(slider->doubleValue(), 50);
}

TEST_F(SliderTest, ActsDuringADragOnlyIfContinuous)
{
    slider->setContinuous(false);
    // The press is 3 points beside the knob's centre, and that offset is kept, so 40 points of
    // movement give exactly 40.
    user.drag(knob().movedBy(3, 0), knob().movedBy(43, 0));
    EXPECT_DOUBLE_EQ(slider->doubleValue(), 40) << "the knob keeps its place under the pointer";
    EXPECT_EQ(actions, 1);

    slider->setContinuous(true);
    user.press(knob());
    user.dragTo(knob().movedBy(500, 0));
    // One action is left from the first drag, so at least two more were sent before the release.
    EXPECT_GT(actions, 2);
    EXPECT_EQ(slider->doubleValue(), 100);
    user.release();
}

TEST_F(SliderTest, ATallOneRisesUpwardsAndOptionMovesInSteps)
{
    // Being taller than wide makes the slider vertical. With Option held, 27 points upwards round
    // to the nearest step of 10, which is 30.
    slider->setFrameSize({21, 115});
    slider->setAltIncrementValue(10);
    user.drag(knob(), knob().movedBy(0, 27), kOptionKeyMask);
    EXPECT_EQ(slider->doubleValue(), 30);
}

TEST_F(SliderTest, TheCellSeesEachStepBeforeTheValueMoves)
{
    struct Previewing : SliderCell {
        bool continueTracking(Point, Point, View&) override
        {
            // Records the value as it stands before this step is applied: the first entry is still
            // 0, and the last is below the final value.
            values.push_back(doubleValue());
            return true;
        }
        std::vector<double> values;
    };
    const auto cell = std::make_shared<Previewing>();
    slider->setCell(cell);
    user.drag(knob(), knob().movedBy(100, 0));
    ASSERT_GT(cell->values.size(), 1U);
    EXPECT_EQ(cell->values.front(), 0);
    EXPECT_LT(cell->values.back(), slider->doubleValue());
}

} // namespace

} // namespace Tavon::Ardenix::Platform
