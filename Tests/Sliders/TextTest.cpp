// Labels and masked edits.

#include "Platform/Graphics/Text.h"
#include "Platform/Views/Application.h"
#include "Platform/Views/Controls/FieldEditor.h"
#include "Tests/Support/CommaLocale.h"
#include "Tests/Support/FrameworkTest.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Text/Cocoa_Label.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Text/Cocoa_MaskedEdit.h"
#include "Vantakit/Source/Mac/Categories/Color+VantaframeAdditions.h"

namespace Tavon::Ardenix::Testing {

namespace {

namespace Key = Platform::KeyCharacter;

using LabelTest = FrameworkTest;

// One label writes a bool source and tells a responder, the other writes its dispatch index, 3,
// into a short. The click on the disabled label comes last: had it counted, the responder would
// have heard two events.
TEST_F(LabelTest, ShowsItsTextSourceAndAClickWritesItsActionSourceUnlessDisabled)
{
    auto& name = host.addSource("name", L"Ink");
    auto& open = host.addSource("open", false);
    auto& page = host.addSource<short>("page", 0);
    auto& responder = host.addResponder("clicked");
    auto& ui = show(R"(<label id="a" data-source="name" action-data-source="open" onClick="clicked"/>
        <label id="b" action-data-source="page" dispatch-index="3"/>)");
    name = L"Chalk";
    EXPECT_EQ(ui.view<TALabel>("a").title(), "Chalk");

    user.click(ui["a"]);
    user.click(ui["b"]);
    ui["a"].disable();
    user.click(ui["a"]);
    EXPECT_TRUE(open.getValue());
    EXPECT_EQ(page.getValue(), 3);
    EXPECT_EQ(responder.eventCount(), 1);
}

TEST_F(LabelTest, AClickReachesALinkedCheckBoxAndMayDeleteTheLabel)
{
    auto& snap = host.addSource("snap", false);
    auto& ui = show(R"(<container link="true" flow="equal-horizontal" width="200" height="24">
        <checkbox data-source="snap" height="24"/>
        <label id="a" caption="Snap" onClick="close" extern-delay="page" height="24"/></container>)");
    // The command needs the loaded UI and so is added after it. This works because the name is
    // looked up at the click. The command deletes the label in the middle of its own click, and
    // the linked check box must have been switched all the same.
    host.addCommand("close", [&] { ui.destroy("a"); });
    user.click(ui["a"]);
    EXPECT_TRUE(snap.getValue());
    EXPECT_EQ(ui.find("a"), nullptr);
}

TEST_F(LabelTest, AResponderThatDeletesTheLabelEndsTheClick)
{
    // The responder is added before the UI is loaded, so it reaches the UI through a pointer that
    // is filled in by the next statement. It runs at the click, when the pointer is set.
    LoadedUI* ui = nullptr;
    auto& responder = host.addResponder("close", [&] { ui->destroy("a"); });
    ui = &show(R"(<label id="a" caption="Close" onClick="close" extern-delay="page"/>)");
    user.click((*ui)["a"]);
    // After the responder has deleted the label, nothing more may be sent in its name, so the
    // count stays at one.
    EXPECT_EQ(responder.eventCount(), 1);
    EXPECT_EQ(ui->find("a"), nullptr);
}

TEST_F(LabelTest, ANameWithoutAResponderRunsAsACommandOnEveryClickAfterTheActionIsWritten)
{
    std::vector<std::string> happened;
    auto& page = host.addSource<short>("page", 0);
    // Writes into the same list as the command, so the list shows which came first. It holds the
    // list by reference, so the list must outlive it.
    struct Writes : DataBinding::IDataListener {
        explicit Writes(std::vector<std::string>& log)
            : happened(log)
        {
        }
        void onSourceChanged(const DataBinding::IDataSource*) override { happened.push_back("page"); }
        std::vector<std::string>& happened;
    } writes(happened);
    writes.listenTo(&page, false);
    host.addCommand("next-page", [&] { happened.push_back("next-page"); });
    auto& count = host.addSource("count", 5);
    auto& ui =
        show(R"(<label id="a" caption="Next" data-source="count" onClick="next-page" action-data-source="page"/>)");

    count = 7;
    // A caption given in the markup wins over the data source: the change of the count to 7 does
    // not reach the title.
    EXPECT_EQ(ui.view<TALabel>("a").title(), "Next");
    user.click(ui["a"]);
    user.click(ui["a"]);
    // The first click writes the page and then runs the command. The second writes the same number
    // again, which is no change for the listener, but the command runs once more.
    EXPECT_EQ(happened, (std::vector<std::string>{"page", "next-page", "next-page"}));
    // Without a dispatch index, the label writes -1.
    EXPECT_EQ(page.getValue(), -1);
}

TEST_F(LabelTest, AStaticLabelStillClicksButReportsNothingAndOneWithoutCaptionDoesNotTellItsParent)
{
    auto& snap = host.addSource("snap", false);
    auto& open = host.addSource("open", false);
    const auto& clicked = host.addResponder("clicked");
    auto& ui = show(R"(<container link="true" flow="equal-horizontal" width="300" height="24">
        <checkbox data-source="snap" height="24"/>
        <label id="static" caption="Snap" static="true" hot-track="true" onClick="clicked" height="24"
            color="foreground: 0xff000001; hot-track: 0xff000002; selected: 0xff000003;"/>
        <label id="blank" action-data-source="open" height="24"/></container>)");
    user.hover(ui["static"]);
    // Hovered, but static: it keeps its foreground colour, although it asks for hot tracking and
    // has a colour for it.
    EXPECT_EQ(ui.view<TALabel>("static").textColor(), colorWithPixel(1));
    user.click(ui["static"]);
    EXPECT_TRUE(snap.getValue());
    EXPECT_EQ(clicked.eventCount(), 1);

    // The blank label writes its own source but leaves the linked check box alone. A click passed
    // on would have switched snap back to false.
    user.click(Spot(ui["blank"], {2, 2}));
    EXPECT_TRUE(open.getValue());
    EXPECT_TRUE(snap.getValue());
}

TEST_F(LabelTest, HotTrackingFollowsThePointer)
{
    host.addResponder("clicked");
    auto& ui = show(R"(<label id="a" caption="More" onClick="clicked" hot-track="true"
        color="foreground: 0xff000001; hot-track: 0xff000002; selected: 0xff000003;"/><label id="b"/>)");
    // The three colours differ by a single unit of blue, which is enough to tell the states apart:
    // 1 at rest, 2 under the pointer, 3 while pressed.
    const auto shows = [&](unsigned int color) { return ui.view<TALabel>("a").textColor() == colorWithPixel(color); };
    EXPECT_TRUE(shows(1));
    user.hover(ui["a"]);
    EXPECT_TRUE(shows(2));
    user.press(ui["a"]);
    EXPECT_TRUE(shows(3));
    user.release();
    user.hover(ui["b"]);
    EXPECT_TRUE(shows(1));

    user.hover(ui["a"]);
    ui["a"].disable();
    // The pointer leaves while the label is disabled. The label must still notice this, or it
    // would come back in the hot-track colour, 2, when it is enabled again.
    user.hover(ui["b"]);
    EXPECT_TRUE(shows(0x6E6E6E));
    ui["a"].enable();
    EXPECT_TRUE(shows(1));
}

TEST_F(LabelTest, ScalesItsFontToFitAndWrapsOnlyWhenTooNarrow)
{
    auto& ui = show(R"(<label id="a" font-size="24"/><label id="b" width="100"/>)");
    ui["a"].setCaption(L"0123456789");
    ui.get<Framework::Label>("a").chooseBestFontSize(100, 20);
    // The font starts at 24 points and is made smaller until ten digits fit into 100 by 20.
    EXPECT_EQ(ui.view<TALabel>("a").font().pointSize(), 16);

    ui["b"].setTextAlignment(Utility::TextAlignment::kWrap);
    for (const auto& [caption, wraps] :
        {std::pair{L"Short", false}, {L"Far too long for one line of this label", true}}) {
        ui["b"].setCaption(caption);
        // Wrapping is decided by measuring, so each caption is measured after it is set. The same
        // label takes the short caption first and then the long one, and only the second is wider
        // than its 100 points.
        ui["b"].measureCaption();
        EXPECT_EQ(ui.view<TALabel>("b").cell().wraps(), wraps);
    }
}

TEST_F(LabelTest, NegotiatesItsSizeWithItsContainerByItsCaption)
{
    constexpr auto kLong = "A caption far too long for one line of this label";
    auto& ui = show(std::string(R"(
        <container flow="equal-horizontal" width="300" height="24">
            <label id="name" caption="Opacity:" auto-size="true" spacing="x:10;y:0;"/><masked-edit id="field"/>
        </container>
        <container flow="equal-vertical" width="100" height="200">
            <label id="wrapped" caption=")")
        + kLong + R"(" text-style="wrap" width="100" height="maximum:30;"/>
            <checkbox caption="Below" height="minimum:20;maximum:20;"/>
        </container>
        <container flow="equal-vertical" width="400" height="200">
            <label id="single" caption=")"
        + kLong + R"(" text-style="wrap" width="400" height="maximum:30;"/>
        </container>
        <container flow="fill" width="100" height="40">
            <label id="scaled" caption="0123456789" text-style="scale" font-size="24"/>
        </container>)");
    // Measures with the font that the label has at the moment of the call, so the expected sizes
    // follow the fonts of the machine. For the scaled label this is the font after scaling.
    const auto measured = [&](const char* id, const char* caption) {
        return Platform::sizeWithAttributes(caption, {.font = ui.view<TALabel>(id).font()});
    };

    // Sized to its caption, with its margin and its spacing; the field beside it takes the rest of the row.
    const int width = static_cast<int>(measured("name", "Opacity:").width + 5) + 10;
    EXPECT_EQ(ui["name"].Width().minimum(), width);
    EXPECT_EQ(ui["name"].Width().maximum(), width);
    EXPECT_EQ(ui["field"].getObjectRect().x, width);
    EXPECT_EQ(ui["field"].getObjectRect().width, 300 - width);

    // Too narrow for its caption, a wrapping label drops its height limit and keeps all that the column gives it;
    // one that has room keeps its limit and is the height of its line, in the middle of its share.
    EXPECT_EQ(ui["wrapped"].getObjectRect(), Utility::Rect(0, 0, 100, 180));
    EXPECT_TRUE(ui.view<TALabel>("wrapped").cell().wraps());
    const int line = static_cast<int>(measured("single", kLong).height);
    EXPECT_EQ(ui["single"].getObjectRect(), Utility::Rect(0, (30 - line) / 2, 400, line));
    EXPECT_FALSE(ui.view<TALabel>("single").cell().wraps());

    // A scaled caption takes the largest font that fits ten characters into 100 points, and the height of its line
    // at that size, centred.
    EXPECT_EQ(ui.view<TALabel>("scaled").font().pointSize(), 17);
    const int scaled = static_cast<int>(measured("scaled", "0123456789").height);
    EXPECT_LT(scaled, 40);
    EXPECT_EQ(ui["scaled"].getObjectRect(), Utility::Rect(0, (40 - scaled) / 2, 100, scaled));
    // The native view must have the same size as the element, or the text would be drawn in a box
    // that the layout does not know of.
    EXPECT_EQ(ui.view("scaled").frame().size, Platform::Size(100, scaled));
}

// Gives each test one field and the unit texts for percent and pixels. The tests reach the loaded
// UI through a pointer, which is null until edit() or the test itself has set it.
class MaskedEditTest : public FrameworkTest {
protected:
    MaskedEditTest() { host.addStrings("General", {{"Percent", "%"}, {"Pixels", "px"}}); }

    // Shows a field and selects its text, which starts editing: the first key typed replaces all
    // of the text, and currentEditor() can be used. The reference is good for as long as the field
    // is.
    TATextField& edit(const std::string& attributes)
    {
        ui = &show("<masked-edit id='field' " + attributes + "/>");
        auto& field = ui->view<TATextField>("field");
        field.selectText();
        return field;
    }

    LoadedUI* ui = nullptr;
};

TEST_F(MaskedEditTest, FiltersTypingAndPastingAndCommitsAtReturn)
{
    auto& opacity = host.addSource("opacity", 0.25f);
    auto& field = edit(R"(data-source="opacity" format="percent" min="0" max="1" step="0.01" precision="0")");
    // Typing is filtered key by key, so the x is dropped and 50 remains. A paste is taken whole or
    // not at all: "1a" does not leave its 1 behind.
    user.type("5x0");
    field.currentEditor()->insertText("1a");
    EXPECT_EQ(field.stringValue(), "50");
    // Until Return the source keeps its old value, although the field already holds a valid
    // number.
    EXPECT_EQ(opacity.getValue(), 0.25f);

    user.type("\n");
    EXPECT_NEAR(opacity.getValue(), 0.5, 1e-4);
    EXPECT_EQ(field.stringValue(), "50%");
    user.pressKey(Key::UpArrow);
    EXPECT_EQ(field.stringValue(), "51%");
    // Page Down goes back by the same single step of 0.01 that Up Arrow added. The field still
    // takes keys after the commit.
    user.pressKey(Key::PageDown);
    EXPECT_EQ(field.stringValue(), "50%");
}

TEST_F(MaskedEditTest, MistypedTextIsRefusedAndANumberBeyondTheBoundsIsClamped)
{
    auto& opacity = host.addSource("opacity", 0.6f);
    struct : DataBinding::IDataListener {
        void onSourceChanged(const DataBinding::IDataSource*) override { ++count; }
        int count = 0;
    } writes;
    writes.listenTo(&opacity, false);
    auto& field = edit(R"(data-source="opacity" format="percent" min="0" max="1" step="0.01")");
    const auto typeKeys = [&](const char* typed) {
        field.selectText();
        for (const char* key = typed; *key; ++key) {
            if (*key == '\b')
                user.pressKey(Key::Backspace);
            else
                user.type(std::string(1, *key));
        }
    };
    // Each of these characters may be typed, but together they make no number. At Return or Tab
    // the field goes back to what the source holds, shown with one decimal as no precision is
    // given, and writes nothing.
    for (const char* typed : {"5%5\n", "1.2.3\t", "-\n"}) {
        typeKeys(typed);
        EXPECT_EQ(field.stringValue(), "60.0%") << typed;
    }
    EXPECT_EQ(writes.count, 0);
    EXPECT_EQ(opacity.getValue(), 0.6f);

    const struct {
        const char* typed;
        float value;
        const char* shown;
    } numbers[] = {{"101\n", 1, "100.0%"}, {"-1\n", 0, "0.0%"}, {"33.3\n", 0.333f, "33.3%"}};
    // A number that can be read is kept within the bounds instead of refused: 101 becomes 1 and -1
    // becomes 0, while 33.3 is taken as it is and divided by 100.
    for (const auto& each : numbers) {
        typeKeys(each.typed);
        EXPECT_NEAR(opacity.getValue(), each.value, 1e-4) << each.typed;
        EXPECT_EQ(field.stringValue(), each.shown) << each.typed;
    }

    // The comma is not taken as it is typed, so the field never shows the text "33,3": what it holds, and commits, is
    // the number 333. The user hears that the comma was refused.
    int beeps = 0;
    // The handle is kept to the end of the test, so that both refusals below are counted.
    const Platform::Handle hearing = Platform::Application::replaceBeep([&beeps] { ++beeps; });
    typeKeys("33,3");
    EXPECT_EQ(field.stringValue(), "333");
    EXPECT_EQ(beeps, 1);
    // So does a paste that is refused whole.
    field.currentEditor()->insertText("1a");
    EXPECT_EQ(field.stringValue(), "333");
    // The paste has two characters but is refused as one, with a single beep.
    EXPECT_EQ(beeps, 2);
}

TEST_F(MaskedEditTest, AUnitMayStayButCannotBeTyped)
{
    host.addSource("size", 120.0f);
    auto& field = edit(R"(data-source="size" format="pixels")");
    const Platform::String shown = field.stringValue();
    // The steps below edit this very text, so the test stops here if the number or its unit is
    // missing.
    ASSERT_TRUE(shown.hasPrefix("120") && shown.hasSuffix("px")) << shown;
    user.type("x");
    // All of the text is selected when the x is typed. A refused key must not delete the selection
    // it would have replaced.
    EXPECT_EQ(field.stringValue(), shown);

    // Puts the insertion point right after 120. The 5 goes in there and makes 1205, with the unit
    // still behind it; the p is refused although the unit itself contains one.
    field.currentEditor()->setSelectedRange({3, 0});
    user.type("5p");
    EXPECT_EQ(field.stringValue(), shown.replacing("120", "1205"));
    user.pressKey(Key::Backspace);
    EXPECT_EQ(field.stringValue(), shown);
}

TEST_F(MaskedEditTest, ALiveFieldWritesEveryKeyAndGoesOnFollowingTheHost)
{
    auto& name = host.addSource("name", L"Ink");
    auto& changed = host.addResponder("changed");
    auto& field = edit(R"(data-source="name" live="true" password="true" onChanged="changed")");
    EXPECT_TRUE(field.cell().isSecure());
    // The field's first text has already been reported, so events are counted from here. Two keys
    // make two events, and Return adds none because the source already holds the text.
    const int before = changed.eventCount();
    user.type("ab");
    EXPECT_EQ(name.getValue(), L"ab");
    user.type("\n");
    EXPECT_EQ(changed.eventCount(), before + 2);

    // Having been typed into must not cut the field off from its source: a later write by the host
    // still shows.
    name = L"Chalk";
    EXPECT_EQ(field.stringValue(), "Chalk");
}

TEST_F(MaskedEditTest, ACommitWritesBeforeItTellsAndOneOfTheTextTheSourceHoldsDoesNeither)
{
    auto& name = host.addSource("name", L"Ink");
    std::vector<std::wstring> heard;
    host.addResponder("changed", [&](const DataBinding::IEventSender*, const DataBinding::IEventArguments* arguments) {
        // Joins the text of the event with what the source holds at that moment. If the field told
        // before it wrote, the last check would find "Oil in Ink".
        heard.push_back(
            dynamic_cast<const Framework::MaskedEditChangedArguments&>(*arguments).text + L" in " + name.getValue());
    });
    // The field's first text is a change too.
    auto& field = edit(R"(data-source="name" onChanged="changed")");
    EXPECT_EQ(heard, std::vector<std::wstring>{L"Ink in Ink"});

    heard.clear();
    // The typed text replaces the selected one but is equal to it, so Return has no change to
    // report.
    user.type("Ink\n");
    EXPECT_TRUE(heard.empty());

    field.selectText();
    user.type("Oil\n");
    EXPECT_EQ(heard, std::vector<std::wstring>{L"Oil in Oil"});
}

TEST_F(MaskedEditTest, TheArrowsOfAFieldOfTextMoveTheInsertionPointAndStepNothing)
{
    auto& name = host.addSource("name", L"Ink");
    auto& field = edit(R"(data-source="name")");
    user.type("abc");
    user.pressKey(Key::UpArrow);
    // In a field of plain text, Up goes to the start of the line and Down to its end, behind the
    // third letter. Without Return the source keeps its old text.
    EXPECT_EQ(field.currentEditor()->selectedRange().location, 0u);
    user.pressKey(Key::DownArrow);
    EXPECT_EQ(field.currentEditor()->selectedRange().location, 3u);
    EXPECT_EQ(field.stringValue(), "abc");
    EXPECT_EQ(name.getValue(), L"Ink");
}

TEST_F(MaskedEditTest, InACommaLocaleANumberShowsAndTakesTheCommaAndNoPointsBetweenThousands)
{
    auto& size = host.addSource("size", 1234.5f);
    const auto text = [&](const char* id) { return ui->view<TATextField>(id).stringValue(); };
    {
        // The locale holds for this block. The field of pixels is formatted again after it, by the
        // write that follows the block.
        const CommaLocale comma;
        ui = &show(R"(<masked-edit id="pixels" data-source="size" format="pixels" precision="1"/>
            <masked-edit id="float" data-source="size" format="float" precision="2" step="0.25" max="5000"/>)");
        // The user's comma in a field of pixels, a point in a plain number.
        EXPECT_EQ(text("pixels"), "1234,5 px");
        EXPECT_EQ(text("float"), "1234.50");

        ui->view<TATextField>("float").selectText();
        // The typed comma is read as the decimal sign, although this field itself shows a point.
        // The source becomes 2.75, which the field of pixels shows with its one decimal as 2,8; a
        // step of 0.25 then makes exactly 3.
        user.type("2,75\n");
        EXPECT_EQ(size.getValue(), 2.75f);
        EXPECT_EQ(text("pixels"), "2,8 px");
        user.pressKey(Key::UpArrow);
        EXPECT_EQ(size.getValue(), 3.0f);
    }
    size = 1234.5f;
    EXPECT_EQ(text("pixels"), "1234.5 px");
}

TEST_F(MaskedEditTest, TheBorderLiesInsideTheBoundsAndTakesTheColourOfTheFocus)
{
    // Red without the keyboard, blue with it, over a green field.
    const std::string colours = R"( border-color="16711680" keyboard-focused-border-color="255"
        background-active-start-color="65280" background-active-end-color="65280" width="80" height="24"/>)";
    auto& ui = show(R"(<masked-edit id="thick" border-thickness="2")" + colours
        + R"(<masked-edit id="none" border-thickness="0")" + colours);
    // Reads at half the height, away from the upper and lower border. With a thickness of 2, the
    // points 0.5 and 1.5 lie in the border and 2.5 is the first one on the background.
    const auto at = [&](const char* id, double x) { return user.pixel(Spot(ui.view(id), {x, 12})); };

    EXPECT_EQ(at("thick", 0.5), colorWithPixel(0xFF0000));
    EXPECT_EQ(at("thick", 1.5), colorWithPixel(0xFF0000));
    EXPECT_EQ(at("thick", 2.5), colorWithPixel(0x00FF00));
    // With a thickness of 0 the background reaches the edge, although a border colour is given.
    EXPECT_EQ(at("none", 0.5), colorWithPixel(0x00FF00));

    user.click(ui["thick"]);
    ASSERT_TRUE(ui.view<TATextField>("thick").isFocused());
    EXPECT_EQ(at("thick", 1.5), colorWithPixel(0x0000FF));
    // The focus changes the colour of the border but not its width: the background still begins at
    // 2.
    EXPECT_EQ(at("thick", 2.5), colorWithPixel(0x00FF00));
}

TEST_F(MaskedEditTest, ACommitMayDeleteTheField)
{
    auto& name = host.addSource("name", L"");
    host.addResponder("changed", [&] {
        // The responder can be told of the field's first text while the UI is still loading and
        // the pointer is null. After the deletion it may be called again, so it also looks for the
        // field first.
        if (ui && ui->find("field"))
            ui->destroy("field");
    });
    // The returned reference is not kept, because the field is gone after the commit.
    edit(R"(data-source="name" onChanged="changed")");
    user.type("a\n");
    // The text was written before the responder deleted the field, so the commit is not lost with
    // it.
    EXPECT_EQ(name.getValue(), L"a");
    EXPECT_EQ(ui->find("field"), nullptr);
}

} // namespace

} // namespace Tavon::Ardenix::Testing
