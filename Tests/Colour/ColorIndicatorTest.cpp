/*
 * Drives a colour indicator through the host's data sources and simulated mouse input, then checks
 * the pixels it draws, the sources it writes and the calls that reach the host. The fixture's
 * sources hold the primary, secondary and previous colours and the flag that says which colour is
 * targeted; markup binds the indicator to them by name. A click travels from a point in the view
 * to the indicator and on to the flag, a responder, a command or the host's picker callback. A
 * write to a source travels the other way and is read back as a pixel. Sources, images and
 * listeners that a test adds for itself are mostly set up before the markup is shown.
 */
#include "DataBinding/Client/Event.h"
#include "Tests/Colour/ColorTest.h"
#include "Tests/Support/Pictures.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Colour/TAColorIndicator.h"
#include "Vantaframe/Source/Objects/Controls/Colour/Base_ColorIndicator.h"
#include "Vantakit/Source/Mac/Categories/Color+VantaframeAdditions.h"

namespace Tavon::Ardenix::Testing {

using Platform::Color;
using Platform::Point;

/// A circular indicator of 60 by 60 points: the primary swatch is the circle of 43.8 at the bottom right, the
/// secondary one that of 36 at the top left, and the switch button lies below the latter.
class ColorIndicatorTest : public ColorTest {
protected:
    // Points are in the view's coordinates, with y growing upwards. The primary circle has its
    // centre at (38.1, 21.9) and a radius of 21.9, so this point lies about 9.8 from the centre,
    // well inside.
    static constexpr Point kPrimary{45.5, 15.5};
    // Left of the centre at x = 38.1, where the primary shows its own colour even while it is
    // targeted.
    static constexpr Point kPrimaryLeft{28.5, 21.5};
    // Right of the centre, in the half that shows the previous colour while the primary is
    // targeted.
    static constexpr Point kPreviousHalf{52.5, 21.5};
    // The secondary circle has its centre at (18, 42) and a radius of 18; this point is about 11.3
    // from it, in the left half and far from the primary circle.
    static constexpr Point kSecondary{10.5, 50.5};
    // Below the secondary circle, which ends at y = 24, and about 30 from the primary's centre, so
    // outside both swatches.
    static constexpr Point kSwitch{8.5, 16.5};

    // Primary, secondary and previous are pure red, blue and green, so a single pixel tells which
    // source it was drawn from.
    DataBinding::TypedDataSource<unsigned int>& rgb = host.addSource<unsigned int>("rgb", 0x00FF0000);
    DataBinding::TypedDataSource<unsigned int>& secondary = host.addSource<unsigned int>("paper", 0x000000FF);
    // The markup never mentions this source: the indicator finds the previous colour by this name.
    DataBinding::TypedDataSource<unsigned int>& previous = host.addSource<unsigned int>("previous-color", 0x0000FF00);
    DataBinding::TypedDataSource<bool>& targeted = host.addSource("primary-targeted", true);

    // Extra attributes are appended as they stand, after the space that ends the fixed part. A
    // source that a test adds for the indicator to find by name belongs before this call.
    TAColorIndicator& showIndicator(const std::string& attributes = {})
    {
        return showSized(R"(color-indicator id="ci" data-source="rgb" secondary-color="paper" )"
                         R"(primary-color-targeted="primary-targeted" ui-style="use-circular-swatches" )"
                + attributes,
            60, 60)
            .view<TAColorIndicator>("ci");
    }

    Color pixel(const TAColorIndicator& view, Point point) { return user.pixel(Spot(view, point)); }
};

// The wheel and the indicator share no source: the wheel writes "hsl", a listener converts the
// value into "rgb", and the indicator draws that.
TEST_F(ColorIndicatorTest, FollowsAWheelThroughTheHost)
{
    auto& hsl = host.addSource<unsigned int>("hsl", 0x55FF8000);
    journal.follow("hsl", hsl);
    // The host keeps its colour in both forms.
    struct InStep : DataBinding::IDataListener {
        void onSourceChanged(const DataBinding::IDataSource* source) override
        {
            *rgb = host->convertPixel(DataBinding::typedSource<unsigned int>(source)->getValue());
        }
        Example::Host* host;
        DataBinding::TypedDataSource<unsigned int>* rgb;
    } inStep;
    // Both pointers are set before listening starts, because the callback dereferences them.
    inStep.host = &host;
    inStep.rgb = &rgb;
    inStep.listenTo(&hsl, true);

    auto& ui = show("<colorwheel id='wheel' data-source='hsl' width=" + fixed(200) + " height=" + fixed(200)
        + "/><color-indicator id='ci' data-source='rgb' ui-style='use-circular-swatches' width=" + fixed(60)
        + " height=" + fixed(60) + "/>");
    const auto& indicator = ui.view<TAColorIndicator>("ci");
    EXPECT_TRUE(isNear(pixel(indicator, kPrimaryLeft), 1, 0, 0));

    // A quarter turn along the middle of the ring, 88 points from the centre, from the top to the
    // left. The hue is the top byte, so a quarter turn is 0x40: 0x75 at the top becomes 0x35 at
    // the left, while the lower bytes stay FF8000.
    user.drag(Spot(ui.view("wheel"), {100.5, 188.5}), Spot(ui.view("wheel"), {12.5, 100.5}));
    EXPECT_EQ(journal.lines.back(), "hsl 35FF8000");
    // The expected colour comes from the same host conversion that the listener uses, so the check
    // concerns the path and not the conversion.
    const Color picked = colorWithPixel(host.convertPixel(0x35FF8000));
    EXPECT_TRUE(isNear(pixel(indicator, kPrimaryLeft), picked.red(), picked.green(), picked.blue()));
}

TEST_F(ColorIndicatorTest, ShowsBothColoursAndThePreviousOneInTheActiveSwatch)
{
    const auto& indicator = showIndicator();
    EXPECT_TRUE(isNear(pixel(indicator, kPrimaryLeft), 1, 0, 0));
    EXPECT_TRUE(isNear(pixel(indicator, kPreviousHalf), 0, 1, 0));
    EXPECT_TRUE(isNear(pixel(indicator, kSecondary), 0, 0, 1));

    // With the secondary targeted, the primary gives up its previous half: the right point turns
    // from green to red, and the left one stays red.
    targeted = false;
    user.settle();
    EXPECT_FALSE(indicator.isPrimaryColorActive());
    EXPECT_TRUE(isNear(pixel(indicator, kPrimaryLeft), 1, 0, 0));
    EXPECT_TRUE(isNear(pixel(indicator, kPreviousHalf), 1, 0, 0));
}

TEST_F(ColorIndicatorTest, TheVariedPrimaryFillsThePreviousHalfOnlyWhileThePrimaryIsTargeted)
{
    // The style only permits the variation; this source switches it on, and it exists before the
    // indicator is built.
    host.addSource("color-variability-mode", true);
    const auto& indicator =
        showSized(R"(color-indicator id="ci" data-source="rgb" secondary-color="paper" )"
                  R"(primary-color-targeted="primary-targeted" ui-style="use-circular-swatches use-color-variability")",
            60, 60)
            .view<TAColorIndicator>("ci");
    // The right half of the secondary swatch, clear of the primary one.
    const Point secondaryPreviousHalf{28.5, 42.5};
    // The previous green has no red and fails this test, while a colour close to the primary's red
    // passes, so it tells which of the two fills the half.
    const auto isPattern = [&](Point point) {
        const Color shown = pixel(indicator, point);
        return shown.red() > 0.6 && shown.green() < 0.4;
    };
    EXPECT_TRUE(isPattern(kPreviousHalf));

    // The previous half moves to the secondary swatch, and there it holds the plain previous
    // colour. The point sampled is about 22.7 from the primary's centre, just beyond its radius of
    // 21.9.
    targeted = false;
    user.settle();
    EXPECT_TRUE(isNear(pixel(indicator, secondaryPreviousHalf), 0, 1, 0));
    // The secondary swatch shows its own colour, never the pattern.
    EXPECT_TRUE(isNear(pixel(indicator, kSecondary), 0, 0, 1));
    targeted = true;
    user.settle();
    EXPECT_TRUE(isPattern(kPreviousHalf));
}

TEST_F(ColorIndicatorTest, ClicksTargetSwitchAndPickOneColourAtATime)
{
    auto& switched = host.addResponder("OnAppSwitchPrimaryAndSecondaryColors");
    // The picture must be in place before the markup that shows the button is loaded.
    uiFiles.write("Framework/Images/Toolbox Palette/Color Switch.png", solidPNG(16, 16));
    auto& ui = show("<color-indicator id='ci' data-source='rgb' secondary-color='paper' "
                    "primary-color-targeted='primary-targeted' ui-style='use-circular-swatches color-switch-button' "
                    "width="
        + fixed(60) + " height=" + fixed(60) + "/>");
    // The model is needed to raise a notification directly, the view to aim clicks and read
    // pixels.
    auto& indicator = ui.get<Framework::ColorIndicator>("ci");
    const auto& view = ui.view<TAColorIndicator>("ci");
    // The button's picture fills its square below the secondary swatch.
    EXPECT_TRUE(isNear(pixel(view, kSwitch), 0x80 / 255.0, 0x80 / 255.0, 0x80 / 255.0));

    user.click(Spot(view, kSecondary));
    EXPECT_FALSE(targeted.getValue());
    user.click(Spot(view, kPrimary));
    EXPECT_TRUE(targeted.getValue());
    user.click(Spot(view, kSwitch));
    // Exactly one event also shows that the two clicks on the swatches raised none.
    EXPECT_EQ(switched.eventCount(), 1);

    // A second double click while the picker is open opens no second picker.
    std::vector<std::uint32_t> offered;
    // The colour comes in as the one to edit and goes out as the one picked; returning true
    // accepts it.
    host.onPickColor = [&](std::uint32_t& color) {
        offered.push_back(color);
        // Asks for a second picker from inside the first. Were that request honoured, this
        // callback would be entered again and again, and each entry would add a colour to the
        // list.
        indicator.notify_SecondaryColorDoubleClick();
        color = 0x00123456;
        return true;
    };
    user.doubleClick(Spot(view, kPrimary));
    EXPECT_EQ(offered, (std::vector<std::uint32_t>{0x00FF0000}));
    EXPECT_EQ(rgb.getValue(), 0x00123456U);

    // A cancelled pick: the colour is overwritten with 0 all the same, so an indicator that
    // ignored the false result would leave 0 in the source instead of 0x000000FF.
    host.onPickColor = [&](std::uint32_t& color) {
        offered.push_back(color);
        color = 0;
        return false;
    };
    user.doubleClick(Spot(view, kSecondary));
    EXPECT_EQ(offered.back(), 0x000000FFU);
    EXPECT_EQ(secondary.getValue(), 0x000000FFU);
}

TEST_F(ColorIndicatorTest, ThePrimaryLiesOverTheSecondaryAndADoubleClickFirstTargetsItsSwatch)
{
    std::vector<std::uint32_t> offered;
    // Records the colour offered and cancels, so no source changes through the picker.
    host.onPickColor = [&](std::uint32_t& color) {
        offered.push_back(color);
        return false;
    };
    journal.follow("targeted", targeted);
    const auto& view = showIndicator();
    // Where the two circles overlap the primary is chosen, whichever is targeted.
    const Point overlap{24.5, 32.5};
    targeted = false;
    // Drops the line that the test's own write may have left, so that what follows comes from the
    // click alone.
    journal.take();
    user.click(Spot(view, overlap));
    EXPECT_EQ(journal.take(), Lines{"targeted true"});
    // The primary is already targeted by now, so the same click writes nothing.
    user.click(Spot(view, overlap));
    EXPECT_TRUE(journal.take().empty());

    // The first press of a double click targets the swatch, the second opens the picker on its colour.
    user.doubleClick(Spot(view, kSecondary));
    // One line for two presses: the second press does not write the flag again.
    EXPECT_EQ(journal.take(), Lines{"targeted false"});
    EXPECT_EQ(offered, (std::vector<std::uint32_t>{0x000000FF}));

    // Without a switch button its corner is empty: a click there does nothing, and the swatches have no tips.
    EXPECT_EQ(pixel(view, kSwitch), pixel(view, {58.5, 58.5}));
    auto& switched = host.addResponder("OnAppSwitchPrimaryAndSecondaryColors");
    user.click(Spot(view, kSwitch));
    EXPECT_EQ(switched.eventCount(), 0);
    EXPECT_TRUE(journal.take().empty());
    EXPECT_EQ(user.toolTipAt(Spot(view, kPrimary)), "");
}

TEST_F(ColorIndicatorTest, TheTargetedSwatchLiesInsideItsRingsAndTheOtherInsideAThinBorder)
{
    uiFiles.write("Framework/Images/Toolbox Palette/Color Switch.png", solidPNG(16, 16));
    auto& ui = show("<color-indicator id='ci' data-source='rgb' secondary-color='paper' "
                    "primary-color-targeted='primary-targeted' ui-style='use-circular-swatches color-switch-button' "
                    "active-stroke-width='4' inactive-stroke-width='2' width="
        + fixed(60) + " height=" + fixed(60) + "/>");
    const auto& view = ui.view<TAColorIndicator>("ci");
    auto& indicator = ui.get<Framework::ColorIndicator>("ci");
    // Taken from the empty top right corner, for comparison with rings that are clear.
    const Color background = pixel(view, {58.5, 58.5});
    // Read from the indicator, so the test holds whatever this colour is.
    const Color thin = indicator.inactiveBorderColor().ToNSColor();
    const Color red = Color::fromRGB(1, 0, 0);
    const Color blue = Color::fromRGB(0, 0, 1);
    // Points inside the bottom of the primary circle, just left of its centre, and inside the top of the secondary.
    const auto primaryAt = [&](double depth) { return pixel(view, {35.5, depth}); };
    // The secondary touches the top of the view, so its depth is counted down from 60.
    const auto secondaryAt = [&](double depth) { return pixel(view, {16.5, 60 - depth}); };
    // The rings of the targeted swatch take its outer 3 points (without theme colours they are clear); the other has
    // a border as wide as the inactive stroke.
    EXPECT_TRUE(Testing::isNear(primaryAt(1.5), background));
    EXPECT_TRUE(Testing::isNear(primaryAt(2.5), background));
    // Depths of 1.5 and 2.5 fall within the 3 points of the rings, and 4.5 falls past them, on the
    // fill.
    EXPECT_TRUE(Testing::isNear(primaryAt(4.5), red));
    // The inactive border is 2 wide: a depth of 1.5 lies on it, and 3.5 lies on the fill.
    EXPECT_TRUE(Testing::isNear(secondaryAt(1.5), thin));
    EXPECT_TRUE(Testing::isNear(secondaryAt(3.5), blue));

    // Retargeting swaps the two treatments, so the same depths give mirrored results.
    targeted = false;
    user.settle();
    EXPECT_TRUE(Testing::isNear(secondaryAt(1.5), background));
    EXPECT_TRUE(Testing::isNear(secondaryAt(2.5), background));
    EXPECT_TRUE(Testing::isNear(secondaryAt(4.5), blue));
    EXPECT_TRUE(Testing::isNear(primaryAt(1.5), thin));
    EXPECT_TRUE(Testing::isNear(primaryAt(3.5), red));

    // The tips of the two swatches come from the string table.
    EXPECT_EQ(
        Platform::String(user.toolTipAt(Spot(view, kPrimary))), Platform::String(indicator.getPrimaryColorTooltip()));
    EXPECT_EQ(Platform::String(user.toolTipAt(Spot(view, kSecondary))),
        Platform::String(indicator.getSecondaryColorTooltip()));
}

// The border is taken from the width the swatches share: they stay in their corners and shrink.
TEST_F(ColorIndicatorTest, ABorderShrinksTheCircularSwatchesInTheirCorners)
{
    // With the secondary targeted, the primary is red across its whole width, so points in its
    // right half can be compared too. Both secondary points lie in that swatch's left half, clear
    // of the previous colour.
    targeted = false;
    auto& ui = show("<color-indicator id='plain' data-source='rgb' secondary-color='paper' "
                    "primary-color-targeted='primary-targeted' ui-style='use-circular-swatches' width="
        + fixed(60) + " height=" + fixed(60)
        + "/><color-indicator id='bordered' data-source='rgb' secondary-color='paper' "
          "primary-color-targeted='primary-targeted' ui-style='use-circular-swatches' border='10' width="
        + fixed(60) + " height=" + fixed(60) + "/>");
    const auto& plain = ui.view<TAColorIndicator>("plain");
    const auto& bordered = ui.view<TAColorIndicator>("bordered");
    const Color background = pixel(plain, {58.5, 58.5});
    const Color red = Color::fromRGB(1, 0, 0);
    const Color blue = Color::fromRGB(0, 0, 1);
    // Of 60 points less twice 10, the primary circle is 29.2 across at the bottom right, the secondary 24 at the top
    // left; without the border they are 43.8 and 36.
    const struct {
        Point point;
        Color plain;
        Color bordered;
    } cases[] = {
        {{45.5, 14.5}, red, red},
        {{22.5, 20.5}, red, background},
        {{6.5, 48.5}, blue, blue},
        {{12.5, 34.5}, blue, background},
    };
    // The first and third points lie in a swatch with or without the border; the second and fourth
    // only without it. For example, (22.5, 20.5) is about 15.7 from the plain primary's centre,
    // within 21.9, but about 23.7 from the bordered one's centre at (45.4, 14.6), beyond its
    // radius of 14.6.
    for (const auto& [point, inPlain, inBordered] : cases) {
        SCOPED_TRACE(testing::Message() << point.x << ", " << point.y);
        EXPECT_TRUE(Testing::isNear(pixel(plain, point), inPlain));
        EXPECT_TRUE(Testing::isNear(pixel(bordered, point), inBordered));
    }
}

TEST_F(ColorIndicatorTest, ASquareIndicatorShowsThePrimaryAndAPressGoesToTheTargetedColour)
{
    std::vector<std::uint32_t> offered;
    host.onPickColor = [&](std::uint32_t& color) {
        offered.push_back(color);
        return false;
    };
    const auto& view = showSized(R"(color-indicator id="ci" data-source="rgb" secondary-color="paper" )"
                                 R"(primary-color-targeted="primary-targeted")",
        40, 40)
                           .view<TAColorIndicator>("ci");
    // One rounded square of the primary colour, whichever colour is targeted.
    EXPECT_TRUE(isNear(pixel(view, {20.5, 20.5}), 1, 0, 0));
    // The rounding leaves the very corner outside the square.
    EXPECT_FALSE(isNear(pixel(view, {0.5, 0.5}), 1, 0, 0));
    targeted = false;
    user.settle();
    EXPECT_TRUE(isNear(pixel(view, {20.5, 20.5}), 1, 0, 0));

    // The places are crossed on purpose: this one would lie in the primary circle of the circular
    // style, yet the secondary's blue is offered. The next lies where the secondary circle would
    // be, and offers the primary's red. Only the flag decides.
    user.doubleClick(Spot(view, {30.5, 10.5}));
    targeted = true;
    user.doubleClick(Spot(view, {10.5, 30.5}));
    EXPECT_EQ(offered, (std::vector<std::uint32_t>{0x000000FF, 0x00FF0000}));
}

TEST_F(ColorIndicatorTest, TheDragsOfColourSlidersReachTheHostsFlag)
{
    // Starts as true, so the start of a drag has something to change and its end something to
    // restore.
    auto& complete = host.addSource("colorslider-complete-drag", true);
    showIndicator();
    DataBinding::EventDragStarted started;
    DataBinding::EventDragCompleted completed;
    // No slider takes part: the events are tied to responders looked up by name once the indicator
    // is shown, and are then fired by hand.
    started.registerForEvent(host.findResponder("OnSliderStartedDrag"));
    completed.registerForEvent(host.findResponder("OnSliderCompleteDrag"));

    started.fireEvent(nullptr);
    EXPECT_FALSE(complete.getValue());
    completed.fireEvent(nullptr);
    EXPECT_TRUE(complete.getValue());
}

TEST_F(ColorIndicatorTest, ADoubleClickCommandTakesThePlaceOfThePicker)
{
    host.addCommand("open-colors");
    // The return type is written out because a body that only throws would be deduced to return
    // void. The throw makes an opened picker fail the test.
    host.onPickColor = [](std::uint32_t&) -> bool { throw std::logic_error("The picker opened."); };
    const auto& view = showIndicator(R"(double-click-command="open-colors")");
    user.doubleClick(Spot(view, kPrimary));
    user.doubleClick(Spot(view, kSecondary));
    // One command for each double click, on either swatch, and none for the single presses within
    // them.
    EXPECT_EQ(host.executedCommands(), (std::vector<std::string>{"open-colors", "open-colors"}));
}

TEST_F(ColorIndicatorTest, GreyModeAndCloneSourceModeChangeWhatIsShown)
{
    // Both modes begin switched off, so each change below can be traced to one write.
    auto& gray = host.addSource("grayscale-color-mode", false);
    auto& cloning = host.addSource("clonesource-color-mode", false);
    journal.follow("targeted", targeted);
    auto& ui = show("<color-indicator id='plain' data-source='rgb' secondary-color='paper' "
                    "primary-color-targeted='primary-targeted' "
                    "ui-style='use-circular-swatches use-grayscale-mode use-clonesource-mode' width="
        + fixed(60) + " height=" + fixed(60)
        + "/><color-indicator id='chosen' data-source='rgb' default-disabled-color='0xFFFFFF00' "
          "ui-style='use-circular-swatches use-clonesource-mode' width="
        + fixed(60) + " height=" + fixed(60) + "/>");
    const auto& plain = ui.view<TAColorIndicator>("plain");
    const auto& chosen = ui.view<TAColorIndicator>("chosen");

    gray = true;
    user.settle();
    // The host's own rendering of a colour for an indicator serves as the reference, with or
    // without grey.
    const auto shownAs = [&](std::uint32_t color, bool grayscale) {
        return colorWithPixel(host.indicatorColor(color, grayscale));
    };
    EXPECT_EQ(pixel(plain, kPrimaryLeft), shownAs(0x00FF0000, true));
    EXPECT_EQ(pixel(plain, kSecondary), shownAs(0x000000FF, true));
    // This indicator's style does not ask for the grey mode, so the source leaves it red.
    EXPECT_TRUE(isNear(pixel(chosen, kPrimaryLeft), 1, 0, 0));

    gray = false;
    cloning = true;
    user.settle();
    EXPECT_FALSE(ui["plain"].isEnabled());
    EXPECT_EQ(pixel(plain, kPrimaryLeft), shownAs(0x00FF0000, false));
    // Its markup names a colour for the disabled state, 0xFFFFFF00, so it turns yellow, while the
    // other goes on showing its own colour as the host renders it.
    EXPECT_TRUE(isNear(pixel(chosen, kPrimaryLeft), 1, 1, 0));
    // A disabled indicator takes no click.
    user.click(Spot(plain, kSecondary));
    EXPECT_TRUE(journal.lines.empty());

    // Leaving the mode enables the indicator again, and the click that was ignored before now
    // targets the secondary.
    cloning = false;
    user.settle();
    EXPECT_TRUE(ui["plain"].isEnabled());
    EXPECT_TRUE(isNear(pixel(plain, kPrimaryLeft), 1, 0, 0));
    user.click(Spot(plain, kSecondary));
    EXPECT_EQ(journal.take(), Lines{"targeted false"});
}

TEST_F(ColorIndicatorTest, WithoutAParentItKeepsItsOwnBorderColours)
{
    Framework::ColorIndicator indicator(nullptr);
    EXPECT_EQ(indicator.activeOutterBorderColor(), Utility::Color::FromPixel(0xFF808080));
    EXPECT_EQ(indicator.activeInnerBorderColor(), Utility::Color::FromPixel(0xFF646464));
    // 127 differs by one from the 0x80, or 128, of the outer active border, so the two defaults
    // cannot be swapped unnoticed.
    EXPECT_EQ(indicator.inactiveBorderColor(), Utility::Color(127, 127, 127));
    // No source for the flag has been bound here, and the primary then counts as the focused
    // colour.
    EXPECT_TRUE(indicator.isPrimaryColorFocused());
}

} // namespace Tavon::Ardenix::Testing
