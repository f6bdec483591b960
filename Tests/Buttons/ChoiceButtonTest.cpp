// Check boxes and radio buttons.

#include "Tests/Support/FrameworkTest.h"
#include "Vantaframe/Source/Objects/Controls/Buttons/Base_RadioButton.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Buttons/TAThemedButton.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/ToolTips/TAToolTipPopover.h"
#include "Vantaframe/Source/Objects/Dialogs/Cocoa/Cocoa_NewDialog.h"
#include "Vantaframe/Source/Objects/Dialogs/Cocoa/DialogController.h"
#include "Vantakit/Source/Mac/Categories/Color+VantaframeAdditions.h"

namespace Tavon::Ardenix::Testing {
namespace {

using Utility::Color;
using Utility::Trait;

class ChoiceButtonTest : public FrameworkTest {
protected:
    /// The ids, of one letter each, whose views are on.
    static std::string checkedAmong(const LoadedUI& ui, const std::string& ids)
    {
        // The views are asked, not the sources, so this is what the user would see. The result
        // keeps the order of the ids given: "ab" means both are on, and an empty string means none
        // is.
        std::string checked;
        for (const char id : ids) {
            if (ui.view<Platform::Button>({id}).isOn())
                checked += id;
        }
        return checked;
    }

    /// On the screen, inside the box or the circle.
    unsigned int fillOf(Framework::Object& button) { return pixel(user.pixel({button, {9, 9}})); }
};

// Two boxes share one source, so the second shows that a view follows the source and not just its
// own click.
TEST_F(ChoiceButtonTest, ACheckBoxFollowsItsSourceAndAClickWritesItUnlessDisabled)
{
    auto& snap = host.addSource("snap", true);
    auto& ui = show(R"(<checkbox id="a" caption="Snap" data-source="snap"/><checkbox id="b" data-source="snap"/>)");
    EXPECT_EQ(checkedAmong(ui, "ab"), "ab");

    // Only a is clicked, yet b goes off too, because the value written to the source comes back to
    // both.
    user.click(ui["a"]);
    EXPECT_FALSE(snap.getValue());
    EXPECT_EQ(checkedAmong(ui, "ab"), "");

    ui["a"].disable();
    user.click(ui["a"]);
    EXPECT_FALSE(snap.getValue());

    // Being disabled stops a click from writing, but not the source from being shown: a is still
    // disabled here and turns on with b.
    snap.setValue(true, nullptr);
    EXPECT_EQ(checkedAmong(ui, "ab"), "ab");
}

TEST_F(ChoiceButtonTest, ASourceOfAnotherTypeIsNeitherShownNorWritten)
{
    // The value equals the command-id of the radio button, so b would be on if the number were
    // compared despite its type.
    auto& count = host.addSource("count", 1);
    auto& ui = show(R"(<checkbox id="a" data-source="count"/><radio id="b" data-source="count" command-id="1"/>)");
    EXPECT_EQ(checkedAmong(ui, "ab"), "");

    // With 5 in the source, any write would show: it is neither a truth value nor the radio
    // button's 1.
    count.setValue(5, nullptr);
    user.click(ui["a"]);
    user.click(ui["b"]);
    EXPECT_EQ(count.getValue(), 5);
    EXPECT_FALSE(ui.get<Framework::RadioButton>("b").queryDataSourceIsChecked());
}

// Radio buttons form a group by naming the same data source. Sharing a parent view does not join
// them, so each click below must leave the other pair as it was.
TEST_F(ChoiceButtonTest, TwoRadioGroupsInOneViewAreIndependent)
{
    auto& shape = host.addSource("shape", L"b");
    host.addSource("size", L"");
    auto& ui = show(R"(
        <radio id="a" data-source="shape" command-id="a"/>
        <radio id="b" data-source="shape" command-id="b"/>
        <radio id="x" data-source="size"/>
        <radio id="y" data-source="size" command-id="y"/>)");
    EXPECT_EQ(checkedAmong(ui, "abxy"), "bx");
    EXPECT_EQ(ui.view("a").tag() % 2, 1);

    user.click(ui["a"]);
    EXPECT_EQ(shape.getValue(), L"a");
    EXPECT_EQ(checkedAmong(ui, "abxy"), "ax");
    EXPECT_TRUE(ui.get<Framework::RadioButton>("a").queryDataSourceIsChecked());

    // Clicking a radio button that is already on keeps it on, unlike a check box, so a is still in
    // the result.
    user.click(ui["a"]);
    user.click(ui["y"]);
    EXPECT_EQ(checkedAmong(ui, "abxy"), "ay");

    // Values are compared with regard to case: "A" is neither "a" nor "b", so the group is left
    // with none on while y keeps its state.
    shape.setValue(L"A", nullptr);
    EXPECT_EQ(checkedAmong(ui, "abxy"), "y");
}

TEST_F(ChoiceButtonTest, DrawsInTheThemesColoursAndInTheDisabledOnesWhenDisabled)
{
    // Start and end of the gradient get the same colour, so the fill is even and the one pixel
    // read by fillOf stands for all of it.
    for (const Trait trait : {Trait::CheckboxActiveBackgroundColorStart, Trait::CheckboxActiveBackgroundColorEnd,
             Trait::RadiobuttonActiveBackgroundColorStart, Trait::RadiobuttonActiveBackgroundColorEnd})
        host.setTraitColor(trait, Color(0x20, 0x40, 0x60));

    for (const std::string element : {"checkbox", "radio"}) {
        SCOPED_TRACE(element);
        // Attributes are decimal: 0x00FF0000, 0x80AA5500 and 0xFFAA5500. Their alpha has no effect.
        auto& ui = show("<" + element + R"( id="a" caption="Snap" height="18" text-active-color="16711680"
            background-inactive-start-color="2158646528" background-incative-end-color="4289352960"/>)");
        // The title is read anew at each call, since disabling the button and changing its caption
        // both come between the two checks.
        const auto titleColor = [&] {
            return pixel(ui.view<TAButton>("a").attributedTitle().attributes.foregroundColor);
        };
        // The element names no active background, so the fill comes from the theme: 0xFF204060 is
        // the trait colour set above.
        EXPECT_EQ(fillOf(ui["a"]), 0xFF204060);
        EXPECT_EQ(titleColor(), 0xFFFF0000);

        ui["a"].disable();
        // The caption is set after disabling, so the new title must pick up the disabled colour
        // and not the active one of the element.
        ui["a"].setCaption(L"Grid");
        EXPECT_EQ(fillOf(ui["a"]), 0xFFAA5500);
        EXPECT_EQ(titleColor(), 0xFF606060);
    }
}

// The attributes carry the colours 1 to 8, and the getters below are listed in the same order, so
// two swapped colours give two wrong numbers.
TEST_F(ChoiceButtonTest, EachColourAttributeReachesItsPartOfTheShape)
{
    for (const auto& [element, mark] : {std::pair<std::string, std::string>{"checkbox", "tick"}, {"radio", "dot"}}) {
        SCOPED_TRACE(element);
        auto& ui = load("<" + element + " id='a' " + mark + "-active-color='1' " + mark + R"(-incative-color="2"
            border-active-color="3" border-inactive-color="4"
            background-active-start-color="5" background-active-end-color="6"
            background-inactive-start-color="7" background-incative-end-color="8"/>)");
        const auto& cell = ui.view<TAThemedButton>("a").cell();
        // It is raised before each comparison: the first colour must be 0xFF000001 and the last
        // 0xFF000008, all opaque although the attributes hold no alpha.
        unsigned int expected = 0xFF000000;
        for (const auto& color : {cell.checkMarkColor(), cell.disabledCheckMarkColor(), cell.bezelsColor(),
                 cell.disabledBezelsColor(), cell.backgroundColorStart(), cell.backgroundColorEnd(),
                 cell.disabledBackgroundColorStart(), cell.disabledBackgroundColorEnd()})
            EXPECT_EQ(pixel(color), ++expected);
    }
}

TEST_F(ChoiceButtonTest, MeasuresTheCaptionWithoutTheShape)
{
    auto& ui = load(R"(<checkbox id="tall" caption="Snap" height="40"/><radio id="low" caption="Snap" height="2"/>
                       <radio id="bare"/>)");
    const Platform::Size text = ui.view<TAButton>("tall").attributedTitle().size();
    // The height is the larger of the element's and the text's: 40 for tall, and the text's own
    // for low, whose 2 is too small. Fractions of the text size are cut off, not rounded.
    EXPECT_EQ(ui["tall"].measureCaption(), Utility::Size(static_cast<int>(text.width), 40));
    EXPECT_EQ(ui["low"].measureCaption().height, static_cast<int>(text.height));
    // Without a width, an element with a caption is 150 wide, and one without is 20, which is the
    // width of the shape alone.
    EXPECT_EQ(ui["tall"].getObjectRect().width, 150);
    EXPECT_EQ(ui["bare"].getObjectRect().width, 20);
    EXPECT_TRUE(ui["tall"].getTextAlignment().has(Utility::TextAlignment::kFit));
}

TEST_F(ChoiceButtonTest, TheLatestToolTipWinsAndAPressClosesItsPopover)
{
    auto& graphical = host.addSource("graphical-tooltips-enabled", false);
    auto& ui = show(R"(<checkbox id="a" caption="Snap" tool-tip="ExtendedTooltipStyle:{}{Hello}"/>)");
    // With graphical tool tips off, the text in the second pair of braces is shown as an ordinary
    // tool tip.
    EXPECT_EQ(user.toolTipAt(ui["a"]), "Hello");

    ui["a"].setTooltip(L"Plain");
    graphical.setValue(true, nullptr);
    EXPECT_EQ(user.toolTipAt(ui["a"]), "Plain");

    // Now that the source is true, the styled text gives no ordinary tool tip, hence the empty
    // string, and opens the popover instead.
    ui["a"].setTooltip(L"ExtendedTooltipStyle:{}{Again}");
    EXPECT_EQ(user.toolTipAt(ui["a"]), "");
    // The pointer is taken before the click and read after it, so closing has to hide the popover
    // without destroying it.
    const auto* popover = ui.view<TAButton>("a").extendedToolTip().popover();
    ASSERT_TRUE(popover && popover->isShown());
    user.click(ui["a"]);
    user.wait(1);
    EXPECT_FALSE(popover->isShown());
}

} // namespace

// A check box or a radio button that its element gives no height is as high as its shape is wide, wherever it is
// placed by its x and y alone, in a container or in a dialog: it was 0 high there, and a click reached nothing.
TEST_F(ChoiceButtonTest, OneGivenNoHeightIsAsHighAsItsShapeAndTakesAClick)
{
    auto& snap = host.addSource("snap", false);
    host.addSource<std::string>("shape", "round");
    const std::string boxes =
        R"(<checkbox id="c" caption="Snap" data-source="snap" x="10" y="10"/>)"
        R"(<radio id="r" caption="Square" data-source="shape" command-id="square" x="10" y="40"/>)";
    auto& ui = show(R"(<container width="300" height="100">)" + boxes + "</container>");
    for (const char* id : {"c", "r"})
        EXPECT_EQ(ui[id].getObjectRect().height, 20) << id;
    user.click(ui["c"]);
    EXPECT_TRUE(snap.getValue());

    host.addStrings("Dialogs", {{"OK", "OK"}, {"Cancel", "Cancel"}});
    writeUI("Framework/Dialogs/Snap.xml", R"(<dialog caption="Snap" width="300" height="100">)" + boxes + "</dialog>");
    // The test owns the dialog. One of another class would cast to null, which the assertion
    // catches before it is used.
    std::unique_ptr<Framework::Cocoa::NewDialog> dialog(
        dynamic_cast<Framework::Cocoa::NewDialog*>(factory().loadDialog(L"Snap", false)));
    ASSERT_TRUE(dialog);
    // The steps are handed over before doModal, which does not return until the dialog is closed.
    // The click on OK at their end is what lets the test go on.
    user.meanwhile([&] {
        for (const char* id : {"c", "r"})
            EXPECT_EQ(dialog->findById(id)->getObjectRect().height, 20) << id << " in the dialog";
        user.click(*dialog->findById("c"));
        user.click(dialog->controller()->okButton());
    });
    EXPECT_EQ(dialog->doModal(), 1);
    // The click in the container had made it true, so the click in the dialog has turned it back.
    // True here would mean that the second click was lost.
    EXPECT_FALSE(snap.getValue());
}

} // namespace Tavon::Ardenix::Testing
