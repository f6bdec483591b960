// The picture button model, which no element of the framework builds, through a small button of the tests' own whose
// hold timer is a real one.

#include "Platform/Foundation/Timer.h"
#include "Tests/Support/ExpectedLog.h"
#include "Tests/Support/FrameworkTest.h"
#include "Tests/Support/Pictures.h"
#include "Vantaframe/Public/NotificationMessages.h"
#include "Vantaframe/Source/ObjectCreator.h"
#include "Vantaframe/Source/Objects/Controls/Buttons/Base_Button.h"
#include "Vantakit/Public/VXStringUTF8.h"

#include <cmath>

namespace Tavon::Ardenix::Testing {
namespace {

using Framework::Button;
using Utility::NativePicture;

// It replaces what the model leaves to its surroundings: the place on the screen is fixed, the
// hold timer is real, and repaints and timer starts are only counted, so that a test can drive the
// model without a view.
class TestButton : public Button {
public:
    using Button::Button;
    using Button::dropPictureCaches;

    // The left edge of 300 is what a click must report as its x in the event arguments.
    Utility::Rect getGlobalRect() const override { return {300, 200, 40, 20}; }

    int refreshes = 0;
    int holdTimersStarted = 0;

protected:
    // Waits for the hold time once and then, if an interval is set, goes on at that interval. With
    // 200 and 100 the calls come 200, 300, 400 and 500 ms after the press. Both times are in
    // milliseconds, while the platform's timers take seconds.
    void startHoldTimer() override
    {
        ++holdTimersStarted;
        const double seconds = getHoldTime() / 1000.0;
        mTimer = Platform::callAfter(seconds, [this] {
            // The repeating timer is stored before the first call of onHoldTimer. If that call
            // stops the timer, the repetition ends with it; in the other order it would be started
            // after the stop and run on.
            if (getIntervalTime() > 0)
                mTimer = Platform::callEvery(getIntervalTime() / 1000.0, [this] { onHoldTimer(); });
            onHoldTimer();
        });
    }
    // Assigning an empty handle lets go of the held timer, whether it is still waiting for the
    // first call or already repeating.
    void stopHoldTimer() override { mTimer = {}; }
    void refreshView() override { ++refreshes; }
    void buildThumbnails() override {}

private:
    // One handle serves the single wait and the repetition after it, so stopping has just one
    // thing to clear.
    Platform::Handle mTimer;
};

// Makes the element name known to the loader before any test runs. Without it, the markup that
// button() writes could not be built into a TestButton.
const Framework::ObjectCreator<TestButton> sCreator{"test-picture-button"};

class PictureButtonTest : public FrameworkTest {
protected:
    // Each call loads a new element, always with the id b. Tests go on using the buttons of
    // earlier calls, as when they copy from one to another, so a later load must leave the earlier
    // ones alive.
    TestButton& button(const std::string& attributes)
    {
        return load("<test-picture-button id='b' " + attributes + "/>").get<TestButton>("b");
    }

    // The caller owns the picture, and setPicture is given only its raw pointer, so a test keeps
    // it in a local until its end.
    static std::unique_ptr<NativePicture> solid(int width, int height, std::uint32_t color = 0xFF808080)
    {
        const std::string bytes = solidPNG(width, height, color);
        return NativePicture::Load(bytes.data(), static_cast<int>(bytes.size()), 0, 0, 0, true, false, true);
    }
};

TEST_F(PictureButtonTest, TheElementsTextsSetItsBehaviourTypeAlignmentAndColours)
{
    // Behaviours may be separated by a semicolon, as here, or by a space alone, as in the test of
    // the sticky toggle. The opacity is held within 0 and 1: 1.5 becomes 1, and -2 below becomes
    // 0.
    auto& both = button(R"(behaviour="sticky; toggle" image-button-type="icon touchsmart" disabled-opacity="1.5")");
    EXPECT_TRUE(both.isToggle());
    EXPECT_TRUE(both.isSticky());
    EXPECT_EQ(both.getButtonType(), Button::kIconButton);
    EXPECT_EQ(both.getDisabledOpacity(), 1.0f);

    EXPECT_EQ(button(R"(disabled-opacity="-2")").getDisabledOpacity(), 0.0f);
    // The position counts only together with a scale: top-center with a scale of 0.5 fits and
    // scales at the top, while the same position without a scale is plain centring.
    EXPECT_EQ(button(R"(image-file="location:Tools;scale:0.5;position:top-center;")").getImageAlign(),
        Button::kAlignFitScaleTop);
    EXPECT_EQ(button(R"(image-file="location:Tools;position:top-center;")").getImageAlign(), Button::kAlignCenter);

    EXPECT_EQ(button(R"(bg-color="FF0000")").getBackgroundColor(), Utility::Color(255, 0, 0).ToPixel());
    EXPECT_EQ(button("").getBackgroundColor(), Utility::Color(0, 255, 255, 255).ToPixel());
    // The source holds the colour as a pixel value. Changing it after the load must change what
    // the button reports, with no reload between the two checks.
    auto& backdrop = host.addSource<unsigned int>("backdrop", Utility::Color(0, 0, 255).ToPixel());
    auto& bound = button(R"(bg-color="data-source:backdrop;")");
    EXPECT_EQ(bound.getBackgroundColor(), Utility::Color(0, 0, 255).ToPixel());
    backdrop = Utility::Color(0, 255, 0).ToPixel();
    EXPECT_EQ(bound.getBackgroundColor(), Utility::Color(0, 255, 0).ToPixel());
}

TEST_F(PictureButtonTest, AToggleIsPressedWhileDownOnWhenReleasedAndStaysOnWhenThePointerComesAndGoes)
{
    auto& toggle = button(R"(behaviour="toggle")");
    toggle.onButtonDown();
    EXPECT_EQ(toggle.getState(), Button::pressed);
    toggle.onButtonUp();
    EXPECT_TRUE(toggle.isToggled());
    EXPECT_EQ(toggle.getState(), Button::on);
    // The pointer's coming and going must not replace on by normal or hover, or the toggle would
    // look released while it is still toggled.
    toggle.onMouseLeave();
    EXPECT_EQ(toggle.getState(), Button::on);
    toggle.onMouseOver();
    EXPECT_EQ(toggle.getState(), Button::on);

    auto& sticky = button(R"(behaviour="toggle sticky")");
    sticky.onButtonDown();
    sticky.onButtonUp();
    EXPECT_EQ(sticky.getState(), Button::on);
    // Once a sticky toggle is on, another press and release leave it toggled and merely show it
    // pressed. The second round proves that it does not alternate.
    for (int round = 0; round < 2; ++round) {
        sticky.onButtonDown();
        sticky.onButtonUp();
        EXPECT_EQ(sticky.getState(), Button::pressed);
        EXPECT_TRUE(sticky.isToggled());
    }
}

TEST_F(PictureButtonTest, ADisabledButtonIgnoresItsOwnPressButShowsOneThatAChildReports)
{
    auto& disabled = button(R"(behaviour="toggle" enabled="false")");
    disabled.onButtonDown();
    EXPECT_EQ(disabled.getState(), Button::normal);
    // The report of a child takes another path than the button's own press and is not held back by
    // the disabled state. The reported release neither ends the pressed look nor toggles the
    // button.
    disabled.notify_onButtonDown(nullptr);
    EXPECT_EQ(disabled.getState(), Button::pressed);
    disabled.notify_onButtonUp(nullptr);
    EXPECT_EQ(disabled.getState(), Button::pressed);
    EXPECT_FALSE(disabled.isToggled());
}

TEST_F(PictureButtonTest, HoldingFiresOnceOrRepeatsUntilReleasedOrLeft)
{
    int holds = 0;
    auto& held = host.addResponder("held", [&] { ++holds; });

    // A negative hold time means no holding at all, so not even a timer is started. Zero, in the
    // next case, does start one.
    auto& none = button(R"(hold-time="-1")");
    none.onButtonDown();
    EXPECT_EQ(none.holdTimersStarted, 0);

    auto& once = button(R"(hold-time="0")");
    once.clickAndHoldEvent()->registerForEvent(&held);
    once.onButtonDown();
    EXPECT_EQ(once.holdTimersStarted, 1);
    // No interval is given, so a whole second of holding still yields a single event.
    user.wait(1);
    EXPECT_EQ(holds, 1);
    once.onButtonUp();

    // The same responder counts for both buttons, so the count starts again for the second one.
    holds = 0;
    auto& repeating = button(R"(hold-time="200" interval-time="100")");
    repeating.clickAndHoldEvent()->registerForEvent(&held);
    repeating.onButtonDown();
    // The checks fall between the timer's calls. At 0.15 s nothing has fired, at 0.25 s the call
    // at 0.2 has, and at 0.55 s those at 0.3, 0.4 and 0.5 have been added, which makes 4. Each
    // wait keeps about 50 ms of distance from the nearest call.
    user.wait(0.15);
    EXPECT_EQ(holds, 0);
    user.wait(0.1);
    EXPECT_EQ(holds, 1);
    user.wait(0.3);
    EXPECT_EQ(holds, 4);
    // Leaving ends the hold just as releasing would. If the timer ran on, the second of waiting
    // would add about ten events.
    repeating.onMouseLeave();
    user.wait(1);
    EXPECT_EQ(holds, 4);
}

TEST_F(PictureButtonTest, AClickWritesTheSourceFiresAtTheButtonAndRunsTheCommandAndADoubleClickWritesNoBool)
{
    auto& mode = host.addSource<short>("mode", 0);
    const auto& apply = host.addCommand("apply");
    auto& clicked = button(R"(data-source="mode" command-id="3" onClick="apply")");
    int x = 0;
    auto& responder = host.addResponder(
        "clicks", [&](const DataBinding::IEventSender*, const DataBinding::IEventArguments* arguments) {
            // The cast to a reference throws if the event brings arguments of another type, so the
            // test cannot pass by reading nothing.
            x = dynamic_cast<const Framework::ButtonArguments&>(*arguments).x;
        });
    clicked.clickEvent()->registerForEvent(&responder);
    clicked.onClick();
    EXPECT_EQ(mode.getValue(), 3);
    EXPECT_EQ(x, 300);
    EXPECT_EQ(apply.runCount, 1);

    auto& flag = host.addSource("flag", false);
    int doubles = 0;
    auto& counter = host.addResponder("doubles", [&] { ++doubles; });
    auto& twice = button(R"(data-source="flag" command-id="1")");
    twice.doubleClickEvent()->registerForEvent(&counter);
    // The event fires, but the bool source stays false, although a single click on a button with a
    // command-id other than 0 would write true.
    twice.onDoubleClick();
    EXPECT_EQ(doubles, 1);
    EXPECT_FALSE(flag.getValue());
}

TEST_F(PictureButtonTest, ABoolSourceFollowsTheToggleOrTheCommandIdOfWhichZeroStandsForFalse)
{
    auto& flag = host.addSource("flag", false);
    // Each case gives the command-id, whether the toggle is on while the source is false, and what
    // the source holds after a click that starts from false. With "0" the button stands for false:
    // it is on while the flag is false, and its click leaves the flag false. With "5" it stands
    // for true.
    const struct {
        const char* commandId;
        bool onWhileFalse;
        bool clickWrites;
    } cases[] = {{"", false, true}, {"0", true, false}, {"5", false, true}};
    for (const auto& [commandId, onWhileFalse, clickWrites] : cases) {
        SCOPED_TRACE(commandId);
        // The flag outlives each case and may have been left true by the last click, so it is put
        // back before the next button is loaded.
        flag = false;
        auto& toggle = button(R"(behaviour="toggle" data-source="flag" command-id=')" + std::string(commandId) + "'");
        EXPECT_EQ(toggle.isToggled(), onWhileFalse);
        flag = true;
        EXPECT_EQ(toggle.isToggled(), !onWhileFalse);

        flag = false;
        // The calls come in the order of a real click: press and release change the toggle, and
        // onClick then writes the source.
        toggle.onButtonDown();
        toggle.onButtonUp();
        toggle.onClick();
        EXPECT_EQ(flag.getValue(), clickWrites);
    }

    auto& tool = host.addSource("tool", TVXStringUTF8("Brush"));
    auto& pen = button(R"(behaviour="toggle" data-source="tool" command="Pen")");
    EXPECT_EQ(pen.getState(), Button::normal);
    tool = TVXStringUTF8("Pen");
    EXPECT_EQ(pen.getState(), Button::on);
    // The source is moved away from "Pen" first, as otherwise the check after the click would hold
    // even if nothing had been written.
    tool = TVXStringUTF8("Brush");
    pen.onClick();
    EXPECT_EQ(std::string(tool.getValue().GetUTF8()), "Pen");
}

TEST_F(PictureButtonTest, ADefaultPushedToggleStartsOnAndWritesItsValueOnLoadAndWhenItsGroupHasLoaded)
{
    auto& snap = host.addSource("snap", false);
    auto& pushed = button(R"(behaviour="toggle" default-pushed="true" data-source="snap")");
    EXPECT_EQ(pushed.getState(), Button::on);
    EXPECT_TRUE(snap.getValue());

    // The value is put back without going through setValue. Only then does the last check prove
    // that the message made the button write again, and not that the first write was still there.
    snap.getValueDirect() = false;
    Framework::AttributeMap none;
    pushed.notify(Framework::Messages::kGroup_FinishedLoading, none);
    EXPECT_TRUE(snap.getValue());
}

TEST_F(PictureButtonTest, PicturesArePlacedByAlignmentAndNothingIsEverNotFinite)
{
    auto& placed = button(R"(width="100" height="40")");
    // The four numbers after the alignment are the expected place and size in a button of 100 by
    // 40. The picture is 20 by 20 and unscaled unless a case says otherwise.
    struct Case {
        Button::ImageAlignOptions align;
        float x, y, width, height;
        float scale = 1;
        float pictureWidth = 20, pictureHeight = 20;
    };
    // The last two fit the picture, scale it, and keep it as far from the bottom or the top as the fit put it.
    for (const Case& each : {Case{Button::kAlignCenter, 40, 10, 20, 20}, Case{Button::kAlignLeft, 0, 10, 20, 20},
             Case{Button::kAlignRight, 78, 10, 20, 20}, Case{Button::kAlignBottomLeft, 2, 18, 20, 20},
             Case{Button::kAlignBottomRight, 78, 18, 20, 20}, Case{Button::kAlignFit, 30, 0, 40, 40},
             Case{Button::kAlignFitScaleTop, 25, 20, 50, 12.5f, 0.5f, 80, 20},
             Case{Button::kAlignFitScaleBottom, 37.5f, 7.5f, 25, 6.25f, 0.25f, 80, 20}}) {
        SCOPED_TRACE(static_cast<int>(each.align));
        // Width and height go in as the picture's size and come back as the size to draw, so they
        // are copies, made anew for each case.
        float x, y, ox, oy, width = each.pictureWidth, height = each.pictureHeight, scale = each.scale;
        // The 2 is the distance from the edge: at the right, x is 100 - 20 - 2 = 78, and at the
        // bottom, y is 40 - 20 - 2 = 18. For the scaled cases, 80 by 20 first fits as 100 by 25 at
        // y 7.5. Half of that is 50 by 12.5, and 7.5 above the bottom means y is 40 - 12.5 - 7.5 =
        // 20.
        placed.calculateImagePosition(each.align, 2, x, y, width, height, ox, oy, scale);
        EXPECT_EQ(std::tuple(x, y, width, height), std::tuple(each.x, each.y, each.width, each.height));
    }

    auto& square = button(R"(width="100" height="100")");
    float x, y, width, height;
    // The last argument is the aspect, width over height: at 2, a button of 100 by 100 holds 100
    // by 50, centred with 25 above and below.
    square.sizeToFit(x, y, width, height, 2);
    EXPECT_EQ(std::tuple(x, y, width, height), std::tuple(0.0f, 25.0f, 100.0f, 50.0f));

    // A picture of 0 by 0, and one of height 0 in a button of height 0, have no aspect.
    for (auto* flat : {&square, &button(R"(width="100" height="0")")}) {
        for (const auto align : {Button::kAlignFit, Button::kAlignFitWithOffsets, Button::kAlignFitScaleTop,
                 Button::kAlignFitScaleBottom}) {
            float ox, oy, scale = 1;
            // The sizes are set again for each alignment because the call before has overwritten
            // them. Dividing by these zeros would give infinity or NaN, which would then spread
            // into the positions.
            width = flat == &square ? 0 : 20;
            height = 0;
            flat->calculateImagePosition(align, 0, x, y, width, height, ox, oy, scale);
            for (const float value : {x, y, width, height, ox, oy})
                EXPECT_TRUE(std::isfinite(value));
        }
    }
}

TEST_F(PictureButtonTest, ASizeToFitButtonTakesTheSizeOfItsPictureItsOverlayAndItsBackgrounds)
{
    const auto picture = solid(30, 10);
    const auto overlay = solid(20, 25);
    auto& plain = button(R"(control-size="size-to-fit" image-button-type="no-background")");
    plain.setPicture(picture.get());
    EXPECT_EQ(std::pair(static_cast<int>(plain.Width()), static_cast<int>(plain.Height())), std::pair(30, 10));
    // Width and height are each the larger of the two pictures': 30 from the picture and 25 from
    // the overlay.
    plain.setOverlayImage(overlay.get());
    EXPECT_EQ(std::pair(static_cast<int>(plain.Width()), static_cast<int>(plain.Height())), std::pair(30, 25));

    // The stock backgrounds of the states; without them the glows of the picture would count.
    for (const char* state : {"normal", "hover", "active", "mousedown"})
        uiFiles.write("Images/toolbox/tb-" + std::string(state) + "-othertool.png", solidPNG(40, 8));
    auto& framed = button(R"(control-size="size-to-fit")");
    framed.setPicture(picture.get());
    // The backgrounds of 40 by 8 give the width, and the picture of 30 by 10 gives the height.
    EXPECT_EQ(std::pair(static_cast<int>(framed.Width()), static_cast<int>(framed.Height())), std::pair(40, 10));

    // Here the picture is to fit the button, so the button keeps its own 5 by 6 and does not grow
    // to 30 by 10.
    auto& fitted = button(R"(control-size="size-to-fit" image-align="size-to-fit" width="5" height="6")");
    fitted.setPicture(picture.get());
    EXPECT_EQ(std::pair(static_cast<int>(fitted.Width()), static_cast<int>(fitted.Height())), std::pair(5, 6));
}

TEST_F(PictureButtonTest, AnOverlayFolderGivesEachStateItsPictureAndATintedOneTwoPicturesForAll)
{
    // Every file has a width of its own, so the width of a loaded picture tells which file it came
    // from.
    const std::pair<const char*, int> files[] = {{"Overlay-normal", 4}, {"Overlay-over", 5}, {"Overlay-pressed", 6},
        {"Overlay-inactive", 7}, {"Overlay-Down", 8}, {"Overlay-Up", 9}};
    for (const auto& [name, width] : files)
        uiFiles.write("Images/Marks/" + std::string(name) + ".png", solidPNG(width, width));

    // The widths are listed by state number. In a plain folder, states 2 and 3 share the pressed
    // picture of width 6. With colorize, states 2 and 3 take the one of width 9, and the others
    // the one of width 8.
    const struct {
        const char* overlay;
        std::array<int, Button::kStateCount> widths;
    } cases[] = {{"location:Marks;", {4, 5, 6, 6, 7}}, {"location:Marks;colorize:yes;", {8, 8, 9, 9, 8}}};
    for (const auto& [overlay, widths] : cases) {
        auto& marked = button("overlay=\"" + std::string(overlay) + "\"");
        std::array<int, Button::kStateCount> loaded{};
        for (int state = 0; state < Button::kStateCount; ++state) {
            const NativePicture* picture = marked.getOverlay(static_cast<Button::ButtonStates>(state));
            // A state without a picture counts as 0, which no file has as its width, so it shows
            // up as a difference in the list.
            loaded[state] = picture ? picture->getWidth() : 0;
        }
        EXPECT_EQ(loaded, widths) << overlay;
    }
}

TEST_F(PictureButtonTest, ANewPictureOrNoneDropsWhatWasTintedAndGlowedFromTheOldOne)
{
    uiFiles.write("Images/Red.png", solidPNG(16, 16, 0xFFFF0000));
    uiFiles.write("Images/Wide.png", solidPNG(32, 16, 0xFF0000FF));
    auto& tinted = button(R"(image-button-type="colorize" image-file="Red.png" image-align="left")");
    tinted.loadPicture();
    ASSERT_NE(tinted.getPicture(Button::hover), nullptr);
    EXPECT_EQ(tinted.getPicture(Button::hover)->getWidth(), 16);

    // The hover picture is made from the button's own, so it must be made again: a width of 16
    // here would be the tinted copy of the old file.
    tinted.setImage(L"Wide.png");
    EXPECT_EQ(tinted.getPicture(Button::hover)->getWidth(), 32);

    const auto glowing = solid(16, 16);
    auto& plain = button(R"(image-up="Missing.png")");
    EXPECT_THAT(takeLog(),
        testing::ElementsAre(testing::HasSubstr("the image \"Missing.png\" is not shown: it does not exist.")));
    plain.setPicture(glowing.get());
    // This makes sure that there was a glow to drop, since the null expected after
    // setPicture(nullptr) would otherwise prove nothing.
    ASSERT_NE(plain.getBackground(plain.getRawPicture(), Button::hover), nullptr);
    plain.setPicture(nullptr);
    EXPECT_EQ(plain.getRawPicture(), nullptr);
    EXPECT_EQ(plain.getBackground(plain.getRawPicture(), Button::hover), nullptr);
    tinted.setPicture(nullptr);
    EXPECT_EQ(tinted.getPicture(Button::hover), nullptr);
    EXPECT_EQ(tinted.getDisabledPicture(), nullptr);
}

TEST_F(PictureButtonTest, ACopyTakesTheSettingsAndKeepsColoursOfItsOwn)
{
    auto& original = button(R"(behaviour="toggle sticky" command-id="4" bg-color="FF0000" tool-tip="Round")");
    auto& copy = button("");
    original.copyAttributesTo(&copy);
    EXPECT_TRUE(copy.isToggle());
    EXPECT_TRUE(copy.isSticky());
    EXPECT_EQ(copy.getCommandId(), 4);
    EXPECT_EQ(copy.getTooltip(), L"Round");
    EXPECT_EQ(copy.getBackgroundColor(), Utility::Color(255, 0, 0).ToPixel());

    // The original is changed only after the copying. If both buttons shared one set of traits,
    // the copy would turn blue as well.
    static_cast<Utility::DrawingTraits*>(original.getTraits())
        ->setColor(Utility::Trait::BackgroundColor, Utility::Color(0, 0, 255));
    EXPECT_EQ(copy.getBackgroundColor(), Utility::Color(255, 0, 0).ToPixel());
}

TEST_F(PictureButtonTest, ATextSourceNamesTheImagesInTheLocation)
{
    uiFiles.write("Images/Tools/pen.png", solidPNG(16, 16));
    uiFiles.write("Images/Tools/brush-normal.png", solidPNG(20, 20));
    // The type decides how a name becomes a file: with colorize, "pen" is pen.png itself, while
    // with 1-State, "brush" is brush-normal.png.
    auto& colorized = button(R"(image-file="data-source:tool-image;location:Tools;type:colorize;")");
    // The source is looked up after the load and not added by the test. The assertion guards the
    // writes through the pointer below.
    auto* name = DataBinding::typedSource<TVXStringUTF8>(host.getDataSource("tool-image", false));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(colorized.getRawPicture(), nullptr);

    *name = TVXStringUTF8("pen");
    ASSERT_NE(colorized.getRawPicture(), nullptr);
    EXPECT_EQ(colorized.getRawPicture()->getWidth(), 16);
    // A name without a file keeps the last picture and asks for no repaint, which the unchanged
    // count shows.
    const int refreshes = colorized.refreshes;
    *name = TVXStringUTF8("missing");
    EXPECT_EQ(colorized.getRawPicture()->getWidth(), 16);
    EXPECT_EQ(colorized.refreshes, refreshes);

    // This source has its value before the button is loaded, so the picture must be there at once,
    // without a change to set it off.
    host.addSource("brush-image", TVXStringUTF8("brush"));
    auto& single = button(R"(image-file="data-source:brush-image;location:Tools;type:1-State;")");
    ASSERT_NE(single.getRawPicture(), nullptr);
    EXPECT_EQ(single.getRawPicture()->getWidth(), 20);
}

} // namespace
} // namespace Tavon::Ardenix::Testing
