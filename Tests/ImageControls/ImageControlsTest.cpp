/*
 * Drives image buttons and static images with simulated gestures and checks which commands ran,
 * what their data sources hold and which pixels are drawn. The fixture writes two pictures of one
 * colour and registers commands that add their names to a shared list, so comparing that list
 * shows the order and the number of gestures that got through. A test builds markup, shows it, and
 * then acts on the controls by their ids. Where only sizes or positions matter, the markup is
 * loaded without being shown.
 */
#include "Platform/Views/Menus/Menu.h"
#include "Tests/Support/FrameworkTest.h"
#include "Tests/Support/Pictures.h"
#include "Tests/Support/Popups.h"
#include "Vantaframe/Source/Objects/Controls/Images/Base_ImageButton.h"
#include "Vantaframe/Source/Objects/Controls/Images/Base_StaticImage.h"

#include <gmock/gmock.h>

namespace Tavon::Ardenix::Testing {
namespace {

using Framework::ImageButton;
using Framework::StaticImage;
using ::testing::ElementsAre;

class ImageControlsTest : public FrameworkTest {
protected:
    ImageControlsTest()
    {
        uiFiles.write("Images/Icon.png", solidPNG(24, 24, 0xFF000000));
        uiFiles.write("Images/Wide.png", solidPNG(100, 50, 0xFF00FF00));
        // The name is captured by value, as the loop variable is gone when the command runs, and
        // it points to a literal that lasts.
        for (const char* name : {"click", "hold", "double", "right", "down"})
            host.addCommand(name, [this, name] { commands.push_back(name); });
    }

    // The attributes go into the markup as they are, quotes included. Source and size are fixed
    // here, so tests that need another picture or size write out their own element.
    static std::string button(const std::string& id, const std::string& attributes)
    {
        return R"(<image-button src="Icon.png" width="24" height="24" id=")" + id + "\" " + attributes + "/>";
    }

    // GoogleTest makes a new fixture for each test, so the list starts empty. A test that checks
    // it in several rounds has to clear it itself.
    std::vector<std::string> commands;
};

TEST_F(ImageControlsTest, AToolboxIsARadioGroupWhosePicturesAreTintedByState)
{
    auto& tool = host.addSource<short>("tool", 0);
    auto& ui = show(button("a", R"(data-source="tool" dispatch-index="0")")
        + button("b", R"(data-source="tool" dispatch-index="1" toggle-none="true")"));
    // The two states are sampled from the screen and compared later, so the test does not depend
    // on what tint a state has.
    const auto toggledColor = user.pixel(ui["a"]);
    const auto normalColor = user.pixel(ui["b"]);
    EXPECT_NE(toggledColor, normalColor);

    user.click(ui["b"]);
    EXPECT_EQ(tool.getValue(), 1);
    EXPECT_EQ(user.pixel(ui["a"]), normalColor);
    EXPECT_EQ(user.pixel(ui["b"]), toggledColor);

    // Clicked again, the chosen tool stays chosen, as the source holds.
    user.click(ui["b"]);
    EXPECT_TRUE(ui.get<ImageButton>("b").isToggled());
    EXPECT_EQ(user.pixel(ui["b"]), toggledColor);
    EXPECT_EQ(tool.getValue(), 1);

    // Button b is the chosen one and has toggle-none, so disabling it leaves the source at -1,
    // which is the index of neither button.
    ui["b"].disable();
    EXPECT_EQ(tool.getValue(), -1);
}

TEST_F(ImageControlsTest, AShortPressClicksALongOneHoldsOnceAndLeavingCallsBothOff)
{
    auto& ui = show(button("b", R"(onClick="click" onClickHold="hold" hold-time="750")"));
    // The hold time of 750 lies between the two waits: 0.6 seconds end in a click, and 3 seconds
    // in one hold, with no click on the release. The third press is dragged off the button and
    // adds nothing.
    for (const double seconds : {0.6, 3.0}) {
        user.press(ui["b"]);
        user.wait(seconds);
        user.release();
    }
    user.press(ui["b"]);
    user.dragTo(Spot(ui["b"]).movedBy(0, 60));
    user.wait(1);
    user.release();
    EXPECT_THAT(commands, ElementsAre("click", "hold"));
}

TEST_F(ImageControlsTest, ATriangleWhoseColoursTheThemeLeavesOutIsDarkGrey)
{
    uiFiles.write("Images/Green.png", solidPNG(24, 24, 0xFF00FF00));
    auto& ui = show(R"(<image-button id="b" src="Green.png" width="24" height="24" disclosure-triangle="true"/>)");
    // The triangle is looked for in the lower right corner of the 24 by 24 picture, and the second
    // sample, at 5 by 5, shows that the rest keeps its green.
    EXPECT_EQ(user.pixel({ui["b"], {23, 22.5}}), Platform::Color::fromRGB(63 / 255.0, 62 / 255.0, 62 / 255.0));
    EXPECT_EQ(user.pixel({ui["b"], {5, 5}}).green(), 1);
}

TEST_F(ImageControlsTest, EachGestureRunsItsCommandUnlessTheButtonIsDisabled)
{
    auto& ui =
        show(button("b", R"(onClick="click" onLeftButtonDown="down" onDoubleClick="double" onRightClick="right")"));
    for (int round = 0; round < 2; ++round) {
        user.doubleClick(ui["b"]);
        user.rightClick(ui["b"]);
        ui["b"].disable();
    }
    // All four come from the first round, as the button is disabled after it. A double click is
    // two presses, hence "down" twice, and "click" does not appear although onClick is set too.
    EXPECT_THAT(commands, ElementsAre("down", "down", "double", "right"));
}

TEST_F(ImageControlsTest, AResponderNamedByOnClickHearsEachClickAtTheMiddleOfTheBottomEdgeAndNoCommandRuns)
{
    std::vector<std::pair<int, int>> points;
    std::vector<const DataBinding::IEventSender*> senders;
    // A responder takes precedence over a command: the arguments carry an empty command, and the
    // host records no request.
    host.addResponder("pick", [&](const DataBinding::IEventSender* sender, const DataBinding::IEventArguments* a) {
        const auto& arguments = dynamic_cast<const Framework::ButtonArguments&>(*a);
        EXPECT_EQ(arguments.command, L"");
        points.emplace_back(arguments.x, arguments.y);
        senders.push_back(sender);
    });
    auto& ui = show(R"(<image-button id="b" src="Icon.png" width="25" height="21" onClick="pick"/>)");
    auto& button = ui.get<ImageButton>("b");
    EXPECT_TRUE(button.isClickHandled());

    user.click(button);
    user.click(button);
    const Utility::Rect rect = button.getGlobalRect();
    // The odd width makes the rounding visible: half of 25 is taken as 12. The point is in global
    // coordinates, on the line just under the last row of the button.
    const std::pair<int, int> bottomMiddle(rect.x + 12, rect.y + 21);
    EXPECT_THAT(points, ElementsAre(bottomMiddle, bottomMiddle));
    EXPECT_THAT(senders, ElementsAre(&button, &button));
    EXPECT_THAT(host.commandRequests(), ElementsAre());
}

TEST_F(ImageControlsTest, APressOutlivesNoDisablingOrHiding)
{
    auto& flag = host.addSource("flag", false);
    auto& ui = show(
        button("a", R"(data-source="flag" onClick="click" onClickHold="hold")") + button("b", R"(onClickHold="hold")"));
    user.press(ui["a"]);
    // The second of waiting would be enough for a hold, and the release for a click and a toggle.
    // Disabling must call off all three, and hiding must do the same for b.
    ui["a"].disable();
    user.wait(1);
    user.release();
    EXPECT_FALSE(flag.getValue()) << "the release of a disabled button toggles nothing";

    user.press(ui["b"]);
    ui["b"].hide();
    user.wait(1);
    user.release();
    EXPECT_THAT(commands, ElementsAre());
}

TEST_F(ImageControlsTest, AButtonMayBeDeletedByItsCommandOrWhilePressed)
{
    auto& ui = show(button("a", R"(onClick="delete")") + button("b", R"(onClickHold="hold")"));
    // The command is registered after the markup that names it has been shown, as it needs the
    // loaded controls to delete from. It adds nothing to the list, so an empty list at the end
    // means that the hold of b never ran.
    host.addCommand("delete", [&] { ui.destroy("a"); });
    user.click(ui["a"]);

    user.press(ui["b"]);
    // The button goes while its hold is still pending, and the wait lets the time run out, so a
    // timer that outlived the button would show here.
    ui.destroy("b");
    user.wait(1);
    user.release();
    EXPECT_THAT(commands, ElementsAre());
}

TEST_F(ImageControlsTest, APressOrAHoldThatNobodyHandlesPopsUpTheMenu)
{
    auto& ui = show(button("plain", "") + button("clickable", R"(onClick="click")"));
    const auto menu = std::make_shared<Platform::Menu>();
    menu->addItem(std::make_shared<Platform::MenuItem>("Rename"));
    for (const char* id : {"plain", "clickable"}) {
        ui.view<Platform::View>(id).setMenu(menu);
        std::size_t items = 0;
        // This is set up before the press, because it has to count and dismiss the menu while the
        // press is still under way. Without the dismissal the menu would stay open.
        user.meanwhile([&] {
            items = openMenuItems().size();
            dismissMenu();
        });
        user.press(ui[id]);
        user.wait(1);
        user.release();
        // The second button handles clicks but no holds, so holding it also brings up the menu.
        EXPECT_EQ(items, 1U) << id;
    }
}

TEST_F(ImageControlsTest, AButtonFollowsItsPictureSourceAndTakesItsOwnPictureBack)
{
    auto& name = host.addSource<std::wstring>("icon", L"Icon.png");
    auto& control = show(R"(<image-button id="b" src="data-source:icon;"/>)").get<ImageButton>("b");
    EXPECT_EQ(control.getDefaultWidth(), 24);
    name = std::wstring(L"Wide.png");
    // Handing a button its own picture must not free it or put back the first one. The width stays
    // at the 100 of Wide.png, not the 24 of Icon.png.
    control.setRawImage(control.getRawImage());
    EXPECT_EQ(control.getDefaultWidth(), 100);
}

TEST_F(ImageControlsTest, AButtonWithoutASizeTakesThatOfItsPicture)
{
    const auto rect = load(R"(<image-button id="b" src="Wide.png"/>)")["b"].getObjectRect();
    EXPECT_EQ(rect.width, 100);
    EXPECT_EQ(rect.height, 50);
}

TEST_F(ImageControlsTest, HoverShowsTheBorderPictureFilledWithTheSelectedBackground)
{
    constexpr int kSide = 24;
    std::vector<std::uint32_t> frame(std::size_t{kSide} * kSide, 0x00000000);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // The smallest distance to the four edges is below 2 in a rim two pixels wide, which
            // is blue. All the rest stays clear, so that a fill can show through.
            if (std::min({x, y, kSide - 1 - x, kSide - 1 - y}) < 2)
                frame[y * kSide + x] = 0xFF0000FF;
        }
    }
    const auto png =
        Platform::Image::fromPixels(frame.data(), kSide, kSide, std::size_t{kSide} * 4, Platform::PixelFormat::BGRA)
            .encode(Platform::ImageFileType::PNG);
    uiFiles.write("Images/Frame.png", std::string(png.begin(), png.end()));
    uiFiles.write("Images/Clear.png", solidPNG(kSide, kSide, 0x00000000));
    // The number is 0xFF00FF00, an opaque green, written in decimal.
    auto& ui = show(R"(<image-button id="a" src="Clear.png" border-src="Frame.png" width="24" height="24"
                                     selected-background-color="4278255360"/>)");
    const Spot middle(ui["a"], {12, 12});
    const Spot rim(ui["a"], {1, 12});
    const auto green = Platform::Color::fromRGB(0, 1, 0);
    EXPECT_NE(user.pixel(middle), green);

    // The middle is clear in both pictures, so green can come only from the fill, while the rim
    // shows that the frame is drawn and not covered by it.
    user.hover(middle);
    EXPECT_EQ(user.pixel(middle), green);
    EXPECT_EQ(user.pixel(rim), Platform::Color::fromRGB(0, 0, 1));
}

TEST_F(ImageControlsTest, APictureIsScaledAndAligned)
{
    // The picture of 100 by 50 shrinks by 0.4 to 40 by 20 and is centred at (40 - 20) / 2 = 10. At
    // the bottom it starts at 20. Unscaled and aligned to the right, it starts at 40 - 100 = -60,
    // outside the control.
    const std::pair<std::string, std::array<float, 4>> cases[] = {{"", {0, 10, 40, 20}},
        {R"(align="bottom-left")", {0, 20, 40, 20}}, {R"(scale="none" align="top-right")", {-60, 0, 100, 50}},
        {R"(scale="independently")", {0, 0, 40, 40}}};
    for (const auto& [attributes, expected] : cases) {
        auto& image = load(R"(<static-image id="i" width="40" height="40" )" + attributes + "/>").get<StaticImage>("i");
        std::array<float, 4> rect{};
        image.calculateImageSize(100, 50, rect[2], rect[3]);
        // The position is worked out from the size that the call before has filled in, so the
        // order of the two matters.
        image.calculateImagePosition(rect[0], rect[1], rect[2], rect[3]);
        EXPECT_EQ(rect, expected) << attributes;
    }
}

TEST_F(ImageControlsTest, AButtonAlignedToTheTopDrawsAndTakesPressesThere)
{
    uiFiles.write("Images/Bar.png", solidPNG(40, 20, 0xFF00FF00));
    for (const char* align : {"top", "bottom"}) {
        SCOPED_TRACE(align);
        commands.clear();
        auto& ui = show(R"(<image-button id="b" src="Bar.png" width="40" height="40" onLeftButtonDown="down" align=")"
            + std::string(align) + "\"/>");
        const bool top = std::string_view(align) == "top";
        // The picture is half as high as the button. At the top it covers 0 to 20, so 5 is on it
        // and 35 is bare; at the bottom it is the other way round.
        const Spot picture(ui["b"], {20, top ? 5.0 : 35.0});
        const Spot bare(ui["b"], {20, top ? 35.0 : 5.0});
        const auto isGreen = [&](const Spot& spot) {
            const Platform::Color color = user.pixel(spot);
            // The limits leave room for a slight tint, as the pointer may change how the picture
            // is drawn.
            return color.green() > 0.9 && color.red() < 0.1;
        };
        EXPECT_TRUE(isGreen(picture));
        EXPECT_FALSE(isGreen(bare));

        user.hover(bare);
        // A click inside the button but beside its picture must not count. The button's rectangle
        // alone does not decide what is hit.
        user.click(bare);
        EXPECT_THAT(commands, ElementsAre());
        user.hover(picture);
        user.click(picture);
        EXPECT_THAT(commands, ElementsAre("down"));
    }
}

TEST_F(ImageControlsTest, BesideItsPictureADoubleOrARightClickReportsNothing)
{
    uiFiles.write("Images/Bar.png", solidPNG(40, 20, 0xFF00FF00));
    auto& ui = show(R"(<image-button id="b" src="Bar.png" width="40" height="40" align="top" onClick="click"
        onLeftButtonDown="down" onDoubleClick="double" onRightClick="right"/>)");
    const Spot picture(ui["b"], {20, 5});
    const Spot bare(ui["b"], {20, 35});
    user.hover(bare);
    user.doubleClick(bare);
    user.rightClick(bare);
    EXPECT_THAT(commands, ElementsAre());

    user.hover(picture);
    user.doubleClick(picture);
    user.rightClick(picture);
    // As with a button that its picture fills, the presses of the double click report "down" and
    // no "click".
    EXPECT_THAT(commands, ElementsAre("down", "down", "double", "right"));
}

TEST_F(ImageControlsTest, AStaticImageShowsItsPictureScaledAsItsAttributeSays)
{
    // A 100 by 50 picture in a square of 40: whole and centred, or filling the square.
    const std::pair<const char*, bool> cases[] = {{"", false}, {R"(scale="proportionally")", false},
        {R"(scale="none")", true}, {R"(scale="independently")", true}};
    for (const auto& [attributes, fillsTheTop] : cases) {
        auto& ui =
            show(std::string(R"(<static-image id="i" src="Wide.png" width="40" height="40" )") + attributes + "/>");
        const auto isGreen = [&](double y) {
            const Platform::Color color = user.pixel(Spot(ui["i"], {20, y}));
            return color.green() > 0.9 && color.red() < 0.1;
        };
        // Scaled in proportion, the picture covers 10 to 30, so 3 is bare. Unscaled it is 50 high
        // and reaches from -5 to 45, and stretched it fills the square. The middle at 20 is
        // covered in every case.
        EXPECT_EQ(isGreen(3), fillsTheTop) << attributes;
        EXPECT_TRUE(isGreen(20)) << attributes;
    }
}

TEST_F(ImageControlsTest, WithInvisibleTogglingAPressShowsThePictureAsItIsAndIconEnabledPicksTheDisabledOne)
{
    auto& icons = host.addSource("icons", true);
    auto& ui = show(R"(<container width="100" height="30" flow="left-to-right">)"
        + button("plain", R"(onClick="click")") + button("bare", R"(invisible-toggling="true" onClick="click")")
        + button("dim", R"(icon-enabled="data-source:icons")") + "</container>");
    const auto pictureWhilePressed = [&](const char* id) {
        auto& model = ui.get<ImageButton>(id);
        user.press(ui[id]);
        // The picture has to be fetched between press and release, as the button goes back to its
        // normal one afterwards.
        const Utility::ImageBuffer* pressed = model.currentPicture();
        user.release();
        return pressed == model.getRawImage();
    };
    EXPECT_FALSE(pictureWhilePressed("plain"));
    EXPECT_TRUE(pictureWhilePressed("bare"));

    auto& dim = ui.get<ImageButton>("dim");
    const Utility::ImageBuffer* normal = dim.currentPicture();
    icons = false;
    EXPECT_NE(dim.currentPicture(), normal);
    icons = true;
    // The pointers are compared, so enabling the icon again must give the same buffer as before
    // and not an equal copy.
    EXPECT_EQ(dim.currentPicture(), normal);
}

TEST_F(ImageControlsTest, AStaticImageKeepsItsOwnPictureAndIsClearedByNone)
{
    auto& ui = show(R"(<static-image id="i" src="Wide.png" width="100" height="50"/>)");
    auto& image = ui.get<StaticImage>("i");
    const auto shown = user.pixel(image);
    // The control is given the very picture it owns. Freeing the old one before taking the new
    // would leave it with nothing to draw.
    image.setImage(image.getImage());
    EXPECT_EQ(user.pixel(image), shown);
    image.setImage(nullptr);
    EXPECT_NE(user.pixel(image), shown);
}

TEST_F(ImageControlsTest, AStaticImagePublishesItsRectangle)
{
    auto& rect = host.addSource("rect", Utility::Rect());
    auto& image =
        load(R"(<static-image id="i" rect-src="data-source:rect;" width="40" height="30"/>)").get<StaticImage>("i");
    image.move(5, 6);
    EXPECT_EQ(rect.getValue(), Utility::Rect(5, 6, 40, 30));

    Framework::AttributeMap arguments;
    // The arguments are still empty, and a missing "visible" counts as hidden, so the published
    // rectangle becomes zero. With "true" the rectangle from the move is published again, although
    // the image has not moved since.
    image.notify("palette-visibility-change", arguments);
    EXPECT_EQ(rect.getValue(), Utility::Rect(0, 0, 0, 0));
    arguments["visible"] = "true";
    image.notify("palette-visibility-change", arguments);
    EXPECT_EQ(rect.getValue(), Utility::Rect(5, 6, 40, 30));
}

} // namespace
} // namespace Tavon::Ardenix::Testing
