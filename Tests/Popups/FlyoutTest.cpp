// The flyout: a tool button whose hold opens a window of further tools, and which stands for the tool last picked.

#include "Tests/Support/FrameworkTest.h"
#include "Tests/Support/Pictures.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Popups/Cocoa_Flyout.h"
#include "Vantaframe/Source/Objects/Controls/Images/Base_ImageButton.h"
#include "Vantaframe/Source/Objects/Controls/Popups/Base_Flyout.h"
#include "Vantakit/Public/VXStringUTF8.h"

namespace Tavon::Ardenix::Testing {
namespace {

using Framework::Flyout;
using Framework::ImageButton;

// Sets up a tool window with a pen and a brush, both bound to the source "tool" with the dispatch
// indexes 1 and 2. The flyouts under test share that source, so a pick in the window and a value
// set from a test reach the button the same way. Each picture has a single colour, so its first
// pixel tells which one a button shows.
class FlyoutTest : public FrameworkTest {
protected:
    FlyoutTest()
    {
        uiFiles.write("Images/Pen.png", solidPNG(24, 24, 0xFFFF0000));
        uiFiles.write("Images/Brush.png", solidPNG(24, 24, 0xFF0000FF));
        uiFiles.write("Images/Own.png", solidPNG(24, 24, 0xFF00FF00));
        writeUI("Framework/Popups/Tools.xml", R"(
            <palette id="window" width="60" height="30" flow="fill">
              <container flow="equal-horizontal">
                <image-button id="pen" src="Pen.png" width="24" height="24" data-source="tool" dispatch-index="1"
                              tool-tip="Pen"/>
                <image-button id="brush" src="Brush.png" width="24" height="24" data-source="tool"
                              dispatch-index="2" tool-tip="Brush"/>
              </container>
            </palette>)");
    }

    /// Holds the button down for longer than its hold time.
    void hold(ImageButton& button)
    {
        user.press(button);
        user.wait(0.3);
        user.release();
    }

    // Answers 0 for a button without a picture, while colorOf() answers 1 for a file that cannot
    // be read. The two failures therefore never compare as equal.
    static std::uint32_t firstPixelOf(const ImageButton& button)
    {
        const Utility::ImageBuffer* picture = button.getRawImage();
        return picture ? picture->getPixels()[0] : 0;
    }

    // Loads the file through ImageBuffer instead of using the colour constants, so that the
    // comparison does not depend on the order of the bytes in a pixel.
    std::uint32_t colorOf(const std::string& file)
    {
        Utility::ImageBuffer picture;
        return picture.fromFile(TVXStringUTF8(host.resolveImagePath(file))) ? picture.getPixels()[0] : 1;
    }

    // Starts at 1, the pen. It is initialised before the body of the constructor runs and thus
    // exists before any markup refers to it.
    DataBinding::DataSource<short>& tool = host.addSource<short>("tool", 1);
};

// Follows one flyout through its whole cycle: closed, opened by a hold, closed by a pick, by a
// second hold and by Escape.
TEST_F(FlyoutTest, HoldingTheButtonOpensTheWindowBesideItAndPickingAToolClosesItAndShowsThatTool)
{
    auto& ui = show(R"(<flyout id="tools" flyout="Tools.xml" data-source="tool" width="24" height="24"/>)");
    auto& flyout = ui.get<Flyout>("tools");
    ImageButton& button = *flyout.button();
    // The window exists from the start and is merely hidden, so the reference holds through all
    // the opening and closing below.
    Framework::IFrameworkObject& window = *flyout.flyoutWindow();
    EXPECT_FALSE(window.isVisible());
    // Nothing has been picked yet. The source stands at 1, so the button has taken over tool tip
    // and picture from the pen.
    EXPECT_EQ(button.getTooltip(), L"Pen");
    EXPECT_EQ(firstPixelOf(button), colorOf("Pen.png"));

    // A short click must not open the window.
    user.click(button);
    EXPECT_FALSE(window.isVisible());

    hold(button);
    ASSERT_TRUE(window.isVisible());
    const Utility::Rect at = button.getGlobalRect();
    // By default the window's left edge meets the button's right edge and their tops are level.
    EXPECT_EQ(window.getObjectRect().x, at.x + at.width);
    EXPECT_EQ(window.getObjectRect().y, at.y);

    auto& brush = *dynamic_cast<ImageButton*>(window.findById("brush"));
    user.click(brush);
    EXPECT_EQ(tool.getValue(), 2);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(button.getTooltip(), L"Brush");
    // The button takes over the brush's dispatch index too. It then matches the source's value of
    // 2, and the button shows as toggled.
    EXPECT_EQ(button.getDispatchIndex(), 2);
    EXPECT_EQ(firstPixelOf(button), colorOf("Brush.png"));
    EXPECT_TRUE(button.isToggled());

    // A hold opens a closed window and closes an open one.
    hold(button);
    EXPECT_TRUE(window.isVisible());
    hold(button);
    EXPECT_FALSE(window.isVisible());

    hold(button);
    // Escape closes without picking, so the source keeps its 2.
    user.pressKey(Platform::KeyCharacter::Escape);
    EXPECT_FALSE(window.isVisible()) << "Escape closes it";
    EXPECT_EQ(tool.getValue(), 2);
}

// One press covers opening, sliding and picking. The button that was pressed must pass the pointer
// on to the window, so that the tools light up although the mouse button is down.
TEST_F(FlyoutTest, AHoldSlidToAToolPicksItAtTheReleaseAsInAMenu)
{
    auto& ui = show(R"(<flyout id="tools" flyout="Tools.xml" data-source="tool" width="24" height="24"/>)");
    auto& flyout = ui.get<Flyout>("tools");
    ImageButton& button = *flyout.button();
    Framework::IFrameworkObject& window = *flyout.flyoutWindow();
    auto& pen = *dynamic_cast<ImageButton*>(window.findById("pen"));
    auto& brush = *dynamic_cast<ImageButton*>(window.findById("brush"));

    user.press(button);
    user.wait(0.3);
    ASSERT_TRUE(window.isVisible());
    // Passing over the pen first shows that the highlight moves on and that the tool under the
    // pointer at the release counts.
    user.dragTo(pen);
    user.dragTo(brush);
    EXPECT_TRUE(brush.isHovering()) << "the tool under the pointer lights up";
    EXPECT_FALSE(pen.isHovering());
    user.release();
    EXPECT_EQ(tool.getValue(), 2);
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(brush.isHovering());

    // Let go elsewhere, the window stays for a click; a click picks, and nothing else is picked.
    user.press(button);
    user.wait(0.3);
    // 200 away from the button, over neither tool. Such a release picks nothing and leaves the
    // window open for an ordinary click.
    user.dragTo(Spot(button).movedBy(0, -200));
    user.release();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(tool.getValue(), 2);
    user.click(pen);
    EXPECT_EQ(tool.getValue(), 1);
    EXPECT_FALSE(window.isVisible());
}

// The names are matched exactly: "Bottom-Left" with capitals is not recognised and falls back to
// the top right, as an empty value does.
TEST_F(FlyoutTest, TheAnchorPutsTheWindowAtACornerOfTheButton)
{
    struct Case {
        const char* anchor;
        Flyout::Anchor expected;
    };
    for (const Case& each :
        {Case{"", Flyout::kTopRight}, Case{"top-right", Flyout::kTopRight}, Case{"Bottom-Left", Flyout::kTopRight},
            Case{"bottom-right", Flyout::kBottomRight}, Case{"bottom-left", Flyout::kBottomLeft}}) {
        SCOPED_TRACE(each.anchor);
        std::string markup = R"(<flyout id="tools" flyout="Tools.xml" data-source="tool" flyout-anchor=")";
        markup.append(each.anchor).append(R"("/>)");
        auto& ui = show(markup);
        auto& flyout = ui.get<Flyout>("tools");
        EXPECT_EQ(flyout.anchor(), each.expected);

        hold(*flyout.button());
        const Utility::Rect at = flyout.button()->getGlobalRect();
        const Utility::Rect window = flyout.flyoutWindow()->getObjectRect();
        // The bottom left anchor starts at the button's left edge, the two right ones at its right
        // edge. The bottom anchors put the window's top at the button's lower edge, the top one
        // level with its upper edge.
        EXPECT_EQ(window.x, each.expected == Flyout::kBottomLeft ? at.x : at.x + at.width);
        EXPECT_EQ(window.y, each.expected == Flyout::kTopRight ? at.y : at.y + at.height);
    }
}

// A flyout with a picture and tool tip of its own keeps both, where others take them from the tool
// picked.
TEST_F(FlyoutTest, AnOwnPictureStaysWhenAToolIsPicked)
{
    auto& ui = show(R"(<flyout id="tools" flyout="Tools.xml" data-source="tool" src="Own.png" tool-tip="Mine"/>)");
    auto& flyout = ui.get<Flyout>("tools");
    ImageButton& button = *flyout.button();
    hold(button);

    // Set while the window is open: a change of the source closes it just as a click on a tool
    // does.
    tool = 2;
    EXPECT_FALSE(flyout.flyoutWindow()->isVisible());
    EXPECT_EQ(button.getTooltip(), L"Mine");
    EXPECT_EQ(firstPixelOf(button), colorOf("Own.png"));
}

TEST_F(FlyoutTest, AToolThatIsNotInTheWindowLeavesTheLastPicture)
{
    auto& ui = show(R"(<flyout id="tools" flyout="Tools.xml" data-source="tool"/>)");
    ImageButton& button = *ui.get<Flyout>("tools").button();
    // 2 is the brush. No tool in the window has the index 7, so the second change finds nothing to
    // show, and tool tip and picture stay with the brush.
    tool = 2;
    tool = 7;
    EXPECT_EQ(button.getTooltip(), L"Brush");
    EXPECT_EQ(firstPixelOf(button), colorOf("Brush.png"));
}

// The attribute counts in milliseconds. After 0.3 seconds the default of 0.25 has passed but 500
// has not; after 0.6 both have.
TEST_F(FlyoutTest, TheButtonGetsTheHoldTimeOrAQuarterOfASecond)
{
    auto& ui = show(R"(<flyout id="quick" flyout="Tools.xml" data-source="tool"/>)"
                    R"(<flyout id="slow" flyout="Tools.xml" data-source="tool" hold-time="500"/>)");
    for (const auto& [id, opensAfterAQuarter] : {std::pair{"quick", true}, std::pair{"slow", false}}) {
        SCOPED_TRACE(id);
        auto& flyout = ui.get<Flyout>(id);
        user.press(*flyout.button());
        user.wait(0.3);
        EXPECT_EQ(flyout.flyoutWindow()->isVisible(), opensAfterAQuarter);
        user.wait(0.3);
        EXPECT_TRUE(flyout.flyoutWindow()->isVisible());
        user.release();
        // The release over the button leaves the window open, so it is put away before the next
        // flyout is tried.
        flyout.flyoutWindow()->hide();
    }
}

// A window file that is not found leaves flyoutWindow() null. The hold has to bear that, and the
// button keeps its own picture.
TEST_F(FlyoutTest, WithoutItsFileTheButtonIsThereAndHoldingItDoesNothing)
{
    auto& ui = show(R"(<flyout id="tools" flyout="Missing.xml" data-source="tool" src="Own.png"/>)");
    auto& flyout = ui.get<Flyout>("tools");
    EXPECT_EQ(flyout.flyoutWindow(), nullptr);
    hold(*flyout.button());
    EXPECT_EQ(firstPixelOf(*flyout.button()), colorOf("Own.png"));
}

// The value is set directly here, without a click. The button stays toggled because its dispatch
// index moves from 1 to 2 together with the source.
TEST_F(FlyoutTest, ARespectedToggleStateFollowsTheSourceOnClick)
{
    auto& ui = show(R"(<flyout id="tools" flyout="Tools.xml" data-source="tool" respect-toggle-state="true"/>)");
    ImageButton& button = *ui.get<Flyout>("tools").button();
    EXPECT_TRUE(button.isToggled());
    tool = 2;
    EXPECT_TRUE(button.isToggled());
    EXPECT_EQ(button.getDispatchIndex(), 2);
}

TEST_F(FlyoutTest, AFlyoutOutlivesItsButtonAndAViewlessOneHasAnEmptyRectangle)
{
    auto& ui = show(R"(<flyout id="tools" flyout="Tools.xml" data-source="tool"/>)");
    auto& flyout = ui.get<Flyout>("tools");
    Framework::IFrameworkObject* button = flyout.button();
    // Taken out of its parent before it is deleted, so that the parent is not left with a pointer
    // to it.
    button->getParentPtr()->removeChild(button);
    delete button;
    EXPECT_EQ(flyout.button(), nullptr);
    // Both a change of the source and a request to open now meet a flyout without a button.
    // Neither may fail, and the window stays hidden.
    tool = 2;
    flyout.showFlyout();
    EXPECT_FALSE(flyout.flyoutWindow()->isVisible());

    // Built with a null argument and never given a view, it answers an empty rectangle instead of
    // reaching for one.
    const Framework::Cocoa::Flyout unbuilt(nullptr);
    EXPECT_EQ(unbuilt.getGlobalRect(), Utility::Rect(0, 0, 0, 0));
}

} // namespace
} // namespace Tavon::Ardenix::Testing
