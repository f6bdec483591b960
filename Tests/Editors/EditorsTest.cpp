/*
 * Drives the editors through their host: a test fills the sources, shows one element, plays mouse
 * and keys to it, and compares pixels, recorded events or the text that the editor writes back.
 * showEditor has to come before at, which dereferences the view that it sets. The expected
 * coordinates follow from the sizes given to showEditor, so a new size means new numbers.
 */
#include "DataBinding/Client/BrushTrackingPoint.h"
#include "DataBinding/Client/ReflectBinding.h"
#include "Platform/Views/Application.h"
#include "Tests/Support/ExpectedLog.h"
#include "Tests/Support/FrameworkTest.h"
#include "Vantaframe/Source/Objects/Controls/Buttons/IButton.h"
#include "Vantakit/Public/ImageBuffer.h"

namespace Tavon::Ardenix::Testing {

using Platform::Color;
using Texts = std::vector<std::string>;
namespace Key = Platform::KeyCharacter;

class EditorsTest : public FrameworkTest {
protected:
    /// The middle of a pixel, counted from the control's bottom left unless its view is flipped.
    Spot at(double x, double y) const { return {*mView, {x + 0.25, y + 0.25}}; }

    void showEditor(const std::string& element, int width, int height)
    {
        // Value, minimum and maximum are the same number, as in
        // "value:100;minimum:100;maximum:100;", so that positions can be worked out by hand.
        const auto fixed = [](int size) {
            return "\"value:" + std::to_string(size) + ";minimum:" + std::to_string(size)
                + ";maximum:" + std::to_string(size) + ";\"";
        };
        mView = &show("<" + element + " id=\"e\" width=" + fixed(width) + " height=" + fixed(height) + "/>").view("e");
    }

    void record(const std::string& responder)
    {
        // The name is captured by value because the responder runs after this call has returned.
        // The cast is to a reference and throws std::bad_cast for other arguments, so only mouse
        // events can be recorded.
        host.addResponder(responder,
            [this, responder](const DataBinding::IEventSender*, const DataBinding::IEventArguments* arguments) {
                const auto& point = dynamic_cast<const Framework::MouseEventArguments&>(*arguments);
                heard.push_back(responder + " " + std::to_string(point.x) + " " + std::to_string(point.y));
            });
    }

    Texts heard;
    Utility::ImageBuffer picture;

private:
    Platform::View* mView = nullptr;
};

TEST_F(EditorsTest, CurveShowsFromTheStartAndSnapsAPress)
{
    host.addSource("red", "100,100,100,100,100,100,100,100,100,100,1e99,junk");
    record("pick");
    record("drag");
    showEditor(R"(rgbcurve red_line="data-source:red;" onPickCurveLine="pick" onMouseDrag="drag")", 256, 256);

    EXPECT_EQ(user.pixel(at(7, 99.5)), Color::redColor());
    user.click(at(5, 102));
    // The pick is drawn to the first sample, 0 across and 256 - 100 = 156 down, while the drag
    // keeps the pressed height, 256 - 102 = 154.
    EXPECT_EQ(heard, (Texts{"pick 0 156", "drag 5 154", "drag -1000 -1000"}));
}

TEST_F(EditorsTest, PressureCurveFollowsItsScale)
{
    auto& scale = host.addSource("scale", 0.0f);
    host.addSource("power", 0.0f);
    showEditor(R"(pressurecurve scale-ds="scale" power-ds="power")", 100, 100);

    EXPECT_EQ(user.pixel(at(50, 49)), Color::whiteColor());
    scale = 1.0f;
    user.settle();
    EXPECT_NE(user.pixel(at(50, 49)), Color::whiteColor());
}

TEST_F(EditorsTest, ActiveImageReportsWhereThePictureIsDrawn)
{
    picture.makeBlankPicture(20, 20);
    host.addSource("image", &picture);
    record("down");
    record("up");
    showEditor(R"(active-image src="data-source:image;" align="top" scale="none" onMouseDown="down" onMouseUp="up")",
        100, 100);

    EXPECT_NE(user.pixel(at(45, 92)), user.pixel(at(45, 8)));
    EXPECT_GT(user.pixel(at(45, 92)).red(), 0.99);
    // The picture, 20 wide, is centred at the top from 40 to 60: 45 - 40 = 5 across, and 100 -
    // 92.25 = 7.75 down, told as 7.
    user.click(at(45, 92));
    EXPECT_EQ(heard, (Texts{"down 5 7", "up 5 7"}));
}

TEST_F(EditorsTest, DabComesWithOnLoad)
{
    auto& dab = host.addSource<Utility::ImageBuffer*>("dab", nullptr);
    picture.makeSolidPicture(200, 200, 0x00FF0000);
    // The source holds null until this responder fills it, so a dab on the screen proves that
    // onLoad was raised.
    auto& loaded = host.addResponder("load", [&] { dab = &picture; });
    record("click");
    showEditor(R"(brushdabpreview data-source="dab" onLoad="load" onClick="click")", 128, 128);

    user.click(at(60, 60));
    EXPECT_EQ(user.pixel(at(60, 60)), Color::redColor());
    EXPECT_EQ(loaded.eventCount(), 1);
    EXPECT_EQ(heard.size(), 1U);
}

TEST_F(EditorsTest, TrackerDrawsTheDotsThatTheHostMakesOfRawEvents)
{
    auto& dots = host.addSource("dots", DataBinding::BrushTrackingPoint());
    const auto hook = Platform::Application::shared().addRawPointerHandler([&](const Platform::Event& event) {
        dots = DataBinding::BrushTrackingPoint{event.locationOnScreen.x, 1080 - event.locationOnScreen.y, 4, 0x0000FF};
    });
    showEditor(R"(brushtracker data-source="dots")", 200, 100);

    // The handler makes a dot of whatever event it gets, button or not, so the pixel that stays
    // white here shows that the tracker draws none for a hover.
    user.hover(at(150, 20));
    user.press(at(20, 20));
    user.dragTo(at(60, 20));
    EXPECT_EQ(user.pixel(at(60, 20)), Color::blueColor());
    EXPECT_EQ(user.pixel(at(150, 20)), Color::whiteColor());
    user.release();
}

TEST_F(EditorsTest, GradientReportsEveryAction)
{
    struct Listener : DataBinding::IDataListener {
        void onSourceChanged(const DataBinding::IDataSource* source) override
        {
            messages.push_back(DataBinding::typedSource<std::string>(source)->getValue());
        }
        Texts messages;
    } listener;
    listener.listenTo(&host.addSource("messages", ""), false);
    auto& map = host.addSource("map", "255;255;255;|0;100;255;|255;|1|-1");
    showEditor(R"(editgradient gradient-map="map" on-key-or-mouse-event="messages")", 272, 80);
    // Strip and stops start 8 points in: the stop at 100 shows at 108, and is black because the
    // stop colours end after the first.
    EXPECT_EQ(user.pixel(at(9, 40)), Color::blueColor());
    EXPECT_EQ(user.pixel(at(108, 8)), Color::blackColor());

    user.click(at(48, 40));
    user.press(at(108, 8));
    user.dragTo(at(128, 8));
    // 48 - 8 = 40 lies after stop 0, and 128 - 8 = 120 is where stop 1 is dragged. Only the first
    // and last messages are compared, which leaves the drag's steps open.
    EXPECT_EQ(listener.messages.front(), "mouse-event|add-slider|40;0;");
    EXPECT_EQ(listener.messages.back(), "mouse-event|move-slider|1;120;");
    user.release();

    listener.messages.clear();
    for (const char16_t key : {Key::RightArrow, Key::RightArrow, Key::Backspace})
        user.pressKey(key);
    EXPECT_EQ(listener.messages,
        (Texts{"keyboard-event|right-arrow-button;", "keyboard-event|right-arrow-button;",
            "keyboard-event|delete-button;"}));

    // A single stop is an end stop, so the drag selects it but sends no move.
    map = std::string("|0;||-1|-1");
    user.drag(at(8, 8), at(50, 8));
    EXPECT_EQ(listener.messages.back(), "mouse-event|select-slider|0;");
}

TEST_F(EditorsTest, LightsAreAddedMovedTurnedAndDeleted)
{
    picture.makeBlankPicture(200, 100);
    host.addSource("image", &picture);
    auto& list = host.addSource("list", "0.50;0;1;1;0;0;1;1;255;2;|0;0;1;1;0;0;1;1;255;1");
    showEditor(R"(applylighting image-source="image" fireflies-list="list")", 400, 300);
    EXPECT_EQ(user.pixel(at(100, 200)), Color::blueColor());
    // The list as the editor writes it: light 1 before light 2, 0.5 for 0.50, and ";|" after the
    // last light too.
    const std::string two = "0;0;1;1;0;0;1;1;255;1;|0.5;0;1;1;0;0;1;1;255;2;|";

    // A list that cannot be read leaves the editor its two lights, and the click below writes them
    // back over it.
    list = std::string("1;2;3");
    EXPECT_TRUE(logged("list of lights"));
    user.click(at(200, 150));
    EXPECT_EQ(list.getValue(), two + "0.5;0.5;1;1;0;0;1;1;255;4;|");
    user.drag(at(200, 150), at(150, 125));
    EXPECT_EQ(list.getValue(), two + "0.25;0.75;1;1;0;0;1;1;255;4;|");
    // The handle stands 23 points right of the light at 150; pulled straight below it, it turns
    // the direction from 1;0 to 0;1.
    user.drag(at(173, 125), at(150, 60));
    EXPECT_EQ(list.getValue(), two + "0.25;0.75;1;0;1;0;1;1;255;4;|");
    user.pressKey(Key::Backspace);
    EXPECT_EQ(list.getValue(), two);

    list = std::string("0;0;1;1;0;0;1;1;255;1e20;|");
    EXPECT_TRUE(logged("list of lights"));
    list = std::string("0;0;1;1;0;7;1;1;255;1;|");
    // Adding a light inside the picture makes the editor write the whole list, including the light
    // whose direction, 1;0;7, is far from length 1.
    user.click(at(280, 120));
    EXPECT_EQ(list.getValue().find("nan"), std::string::npos);
}

} // namespace Tavon::Ardenix::Testing
