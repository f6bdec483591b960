/*
 * Drives push buttons from their markup to their effects: a click or performAction goes in, and
 * the data source, the responders, the commands and the on state of the view are read afterwards.
 * A click writes the source, then fires the event, then runs the command, and the tests in which
 * the button is destroyed half-way depend on that order. Tests that use the mouse show their
 * markup, while those that only measure or call performAction just load it.
 */
#include "Examples/Host/PlainWindow.h"
#include "Platform/Views/Controls/Button.h"
#include "Tests/Support/FrameworkTest.h"
#include "Vantaframe/Source/Objects/Controls/Buttons/IButton.h"
#include "Vantakit/Public/VXStringUTF8.h"

#include <gmock/gmock.h>

namespace Tavon::Ardenix::Testing {
namespace {

using Platform::Button;
using ::testing::ElementsAre;

using SimpleButtonTest = FrameworkTest;

TEST_F(SimpleButtonTest, AClickWritesTheSourceThenFiresTheEventThenRunsTheCommand)
{
    auto& tool = host.addSource<short>("tool", 0);
    std::vector<std::string> steps;
    host.addCommand("apply", [&] { steps.push_back("command"); });
    // The responder notes the value at the moment of the event, so "event 7" proves that the
    // source had been written by then.
    auto& responder = host.addResponder("log", [&] { steps.push_back("event " + std::to_string(tool.getValue())); });
    auto& ui = show(R"(<button id="button" caption="Apply" data-source="tool" command-id="7" onClick="apply"/>)");
    auto& button = ui.get<Framework::IButton>("button");
    button.clickEventRegister(&responder);

    // Disabling has to stop both ways in, the mouse and a direct performAction.
    button.disable();
    user.click(button);
    ui["button"].performAction();
    EXPECT_THAT(steps, ElementsAre());

    button.enable();
    user.click(button);
    // Without the responder, the second click adds only "command", which is why that word ends the
    // list twice.
    button.clickEventUnregister(&responder);
    user.click(button);
    EXPECT_THAT(steps, ElementsAre("event 7", "command", "command"));
}

TEST_F(SimpleButtonTest, ANamedResponderLearnsWhereOnTheScreenANestedButtonIs)
{
    Utility::Point corner;
    host.addResponder("menu", [&](const auto*, const DataBinding::IEventArguments* arguments) {
        const auto& click = dynamic_cast<const Framework::ButtonArguments&>(*arguments);
        corner = {click.x, click.y};
    });
    auto& ui = show(R"(
        <checkbox x="30" y="40" width="200" height="100">
            <simple-button id="button" x="5" y="38" width="60" height="24" onClick="menu"/>
        </checkbox>)");

    user.click(ui["button"]);
    const double screenTop = Platform::Screen::screens().front().visibleFrame.maxY();
    // Offsets add up through the parent: 30 + 5 = 35 from the window's left edge.
    EXPECT_EQ(corner.x, Example::PlainWindow::kFrame.minX() + 35);
    // The platform counts y upwards and the event counts it down from the top of the screen.
    // Adding the button's height of 24 to 40 + 38 makes this its lower edge.
    EXPECT_EQ(corner.y, screenTop - Example::PlainWindow::kFrame.maxY() + 40 + 38 + 24);
    // The name in onClick belongs to a responder here, so no command is run for it.
    EXPECT_THAT(host.executedCommands(), ElementsAre());
}

TEST_F(SimpleButtonTest, ButtonsOnOneSourceAreARadioGroup)
{
    host.addSource<short>("number", 1);
    host.addSource("text", TVXStringUTF8("pen"));
    host.addSource("flag", true);
    // Each source starts at the value of the first button. The text pair differs only in case, and
    // for the bool, 1 stands for true and 0 for false.
    const std::pair<std::string, std::string> groups[] = {
        {"data-source='number' command-id='1'", "data-source='number' command-id='2'"},
        {"data-source='text' command='pen'", "data-source='text' command='Pen'"},
        {"data-source='flag' command-id='1'", "data-source='flag' command-id='0'"},
    };
    for (const auto& [first, second] : groups) {
        SCOPED_TRACE(first);
        auto& ui = show("<button id='a' toggle='true' " + first + "/><button id='b' toggle='true' " + second + "/>");
        EXPECT_TRUE(ui.view<Button>("a").isOn());
        EXPECT_FALSE(ui.view<Button>("b").isOn());

        user.click(ui["b"]);
        EXPECT_FALSE(ui.view<Button>("a").isOn());
        EXPECT_TRUE(ui.view<Button>("b").isOn());
    }
}

TEST_F(SimpleButtonTest, AToggleWithoutAValueMirrorsABoolSource)
{
    auto& bold = host.addSource("bold", false);
    auto& ui = show(R"(<button id="button" toggle="true" style="bevel" data-source="bold"/>)");
    EXPECT_EQ(ui.view<Button>("button").cell().bezelStyle(), Platform::BezelStyle::RegularSquare);

    user.click(ui["button"]);
    EXPECT_TRUE(bold.getValue());
    bold.setValue(false, nullptr);
    EXPECT_FALSE(ui.view<Button>("button").isOn());
}

TEST_F(SimpleButtonTest, ReadsTheCommandIdAsFarAsItIsAShort)
{
    auto& value = host.addSource<short>("value", 0);
    // Leading blanks and trailing letters are skipped, and no digits at all give 0. Numbers beyond
    // a short stop at its limits, so 65535 becomes 32767 and does not wrap to -1. Without a
    // command-id, or with a command beside it, -1 is written.
    const std::pair<std::string, short> cases[] = {{"command-id=' 12px'", 12}, {"command-id='abc'", 0},
        {"command-id='65535'", 32767}, {"command-id='-99999'", -32768}, {"command='x' command-id='3'", -1}, {"", -1}};
    for (const auto& [attributes, written] : cases) {
        // No case expects 99, so a button that wrote nothing would be noticed.
        value.setValue(99, nullptr);
        load("<button data-source='value' " + attributes + "/>").root().performAction();
        EXPECT_EQ(value.getValue(), written) << attributes;
    }
}

TEST_F(SimpleButtonTest, AutoSizeHoldsTheWidthAtTheCaptions)
{
    auto& ui = load(R"(
        <button id="blank" auto-size="true" width="minimum:50;maximum:60;"/>
        <button id="free" caption="Apply"/>
        <button id="fixed" caption="Apply" auto-size="true" spacing="x:10;y:0;"/>
        <button id="fit" caption="Apply" auto-size="true" text-style="fit" width="minimum:300;maximum:400;"/>)");
    const auto limits = [&](const char* id) { return std::pair(ui[id].Width().minimum(), ui[id].Width().maximum()); };
    const int caption = ui["free"].measureCaption().width;
    EXPECT_GT(caption, ui.view<Button>("free").attributedTitle().size().width);

    // With no caption to measure, auto-size does not keep the 50 and 60 of the markup. The fit
    // style of the last button does keep its limits.
    EXPECT_EQ(limits("blank"), std::pair(0, Utility::kNotSet));
    EXPECT_EQ(ui["blank"].Height().minimum(), 23);
    EXPECT_EQ(limits("free"), std::pair(Utility::kNotSet, Utility::kNotSet));
    EXPECT_EQ(limits("fixed"), std::pair(caption + 10, caption + 10));
    EXPECT_EQ(limits("fit"), std::pair(300, 400));
}

TEST_F(SimpleButtonTest, ItsCommandMayDeleteIt)
{
    auto& ui = show(R"(<button id="button" caption="Close" onClick="close"/>)");
    // The button is gone before its own click has finished, so nothing after the command may touch
    // it.
    host.addCommand("close", [&] { ui.destroy("button"); });
    user.click(ui["button"]);
    EXPECT_EQ(ui.find("button"), nullptr);
}

TEST_F(SimpleButtonTest, ItsCommandStillRunsWhenItsSourceHasDeletedIt)
{
    // Destroys the button at the first step of the click, as soon as the source is written, while
    // the command is still to come.
    struct Deleter : DataBinding::IDataListener {
        void onSourceChanged(const DataBinding::IDataSource*) override { ui->destroy("button"); }
        LoadedUI* ui = nullptr;
    } deleter;
    // The listener is attached while its ui is still null. That works only because the source does
    // not change until the click, after show has returned.
    deleter.listenTo(&host.addSource<short>("page", 0), false);
    deleter.ui = &show(R"(<button id="button" data-source="page" command-id="1" onClick="turned"/>)");

    user.click((*deleter.ui)["button"]);
    EXPECT_THAT(host.executedCommands(), ElementsAre("turned"));
}

} // namespace
} // namespace Tavon::Ardenix::Testing
