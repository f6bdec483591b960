#include "DataBinding/Client/BrushTrackingPoint.h"
#include "Platform/Graphics/Bitmap.h"
#include "Platform/Views/Application.h"
#include "Tests/Editors/EditorsTest.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Editors/Cocoa_BrushDabPreview.h"
#include "Vantaframe/Source/Objects/Controls/Editors/Base_BrushTracker.h"

#include <array>

namespace Tavon::Ardenix::Testing {

using Platform::Color;
using Platform::EventType;

namespace {
constexpr double kScreenHeight = 1080;
}

TEST_F(EditorsTest, TrackerDrawsTheDotsThatTheHostMakesOfRawEvents)
{
    auto& dots = host.addSource("dots", DataBinding::BrushTrackingPoint());
    std::vector<EventType> raw;
    std::vector<double> pressures;
    const auto hook = Platform::Application::shared().addRawPointerHandler([&](const Platform::Event& event) {
        if (event.type != EventType::MouseMoved)
            raw.push_back(event.type);
        if (event.isMouseDown() || event.isDrag())
            pressures.push_back(event.pressure);
        dots = DataBinding::BrushTrackingPoint{
            event.locationOnScreen.x, kScreenHeight - event.locationOnScreen.y, 4 * event.pressure, 0x0000FF};
    });
    std::vector<Platform::Point> presses;
    host.addResponder("down", [&](const DataBinding::IEventSender*, const DataBinding::IEventArguments* arguments) {
        const auto& tablet = dynamic_cast<const Framework::TabletEventArguments&>(*arguments);
        presses.emplace_back(tablet.x, tablet.y);
    });
    record("drag");
    record("up");
    showEditor(R"(brushtracker data-source="dots" onMouseDown="down" onMouseDrag="drag" onMouseUp="up")", 200, 100);

    // Dots that come between strokes are dropped.
    user.hover(at(150, 20));
    EXPECT_EQ(user.pixel(at(150, 20)), Color::whiteColor());

    raw.clear();
    user.press(at(20, 20));
    user.dragTo(at(60, 20));
    EXPECT_EQ(user.pixel(at(60, 20)), Color::blueColor());
    EXPECT_EQ(user.pixel(at(62, 20)), Color::blueColor());
    EXPECT_EQ(user.pixel(at(65, 20)), Color::whiteColor());
    user.release();
    EXPECT_EQ(raw.front(), EventType::LeftMouseDown);
    EXPECT_EQ(raw[1], EventType::LeftMouseDragged);
    EXPECT_EQ(raw.back(), EventType::LeftMouseUp);

    // The press alone reaches the model, measured from the top of the screen.
    const Platform::Point pressed = at(20, 20).point;
    ASSERT_EQ(presses.size(), 1U);
    EXPECT_NEAR(presses[0].x, pressed.x, 0.5);
    EXPECT_NEAR(presses[0].y, kScreenHeight - pressed.y, 0.5);
    EXPECT_EQ(heard, Texts{});

    // The next stroke begins on a clean pad, and a pen's dots follow its pressure.
    pressures.clear();
    user.usePen(0.5);
    user.press(at(150, 80));
    user.dragTo(at(170, 80));
    EXPECT_EQ(user.pixel(at(170, 80)), Color::blueColor());
    EXPECT_EQ(user.pixel(at(173, 80)), Color::whiteColor());
    EXPECT_EQ(user.pixel(at(60, 20)), Color::whiteColor());
    user.release();
    ASSERT_FALSE(pressures.empty());
    EXPECT_EQ(pressures, std::vector<double>(pressures.size(), 0.5));
}

TEST_F(EditorsTest, TrackerShowsItsCaptionUntilAStrokeLeavesDotsAndIsFramedInBlack)
{
    auto& dots = host.addSource("dots", DataBinding::BrushTrackingPoint());
    bool answer = false;
    const auto hook = Platform::Application::shared().addRawPointerHandler([&](const Platform::Event& event) {
        if (answer && event.isDrag())
            dots = DataBinding::BrushTrackingPoint{
                event.locationOnScreen.x, kScreenHeight - event.locationOnScreen.y, 3, 0xFF0000};
    });
    showEditor(R"(brushtracker data-source="dots")", 200, 100);
    // The ink of the caption lies in the middle row of the pad, away from where the strokes go.
    const auto inkInTheMiddle = [&] {
        int ink = 0;
        for (double x = 20; x < 180; x += 1)
            for (double y = 40; y < 60; y += 1)
                ink += user.pixel(at(x, y)) == Color::whiteColor() ? 0 : 1;
        return ink;
    };
    EXPECT_GT(inkInTheMiddle(), 10);
    EXPECT_LT(user.pixel(at(0, 50)).red(), 0.6);
    EXPECT_EQ(user.pixel(at(2, 50)), Color::whiteColor());

    // A stroke for which the host sends no dots leaves the caption; one with dots replaces it until the next press.
    user.drag(at(20, 90), at(60, 90));
    EXPECT_GT(inkInTheMiddle(), 10);
    answer = true;
    user.drag(at(20, 90), at(60, 90));
    EXPECT_EQ(inkInTheMiddle(), 0);
    EXPECT_EQ(user.pixel(at(60, 90)), Color::redColor());
    EXPECT_EQ(user.pixel(at(61, 90)), Color::redColor());
    EXPECT_EQ(user.pixel(at(64.5, 90)), Color::whiteColor());
}

TEST_F(EditorsTest, TheDabComesWithOnLoadAndAClickReportsThePreviewsCorner)
{
    auto& dab = host.addSource<Utility::ImageBuffer*>("dab", nullptr);
    Utility::ImageBuffer early;
    early.makeSolidPicture(128, 128, 0x00FFFFFF);
    dab = &early;
    // Red on the left, transparent on the right, given with red and blue the other way round.
    std::vector<std::uint32_t> pixels(std::size_t{200} * 200, 0x000000FF);
    for (std::size_t row = 0; row < 200; ++row)
        std::fill_n(pixels.begin() + row * 200 + 64, 136, 0xFF00FF00);
    picture.fromRawPixels(200, 200, pixels.data(), 0);
    auto& loaded = host.addResponder("load", [&] { dab = &picture; });
    std::vector<Platform::Point> clicks;
    host.addResponder("click", [&](const DataBinding::IEventSender*, const DataBinding::IEventArguments* arguments) {
        const auto& click = dynamic_cast<const Framework::ButtonArguments&>(*arguments);
        clicks.emplace_back(click.x, click.y);
    });
    auto& ui =
        show(R"(<brushdabpreview id="e" data-source="dab" onLoad="load" onClick="click" width="200" height="60"/>)");
    EXPECT_EQ(ui.view("e").frame().size, Platform::Size(128, 128));

    const Spot left{ui.view("e"), {30, 60}};
    const Spot right{ui.view("e"), {100, 60}};
    EXPECT_EQ(user.pixel(left), Color::redColor());
    EXPECT_EQ(rgb(user.pixel(right)), 0xE3E3E3U);
    EXPECT_EQ(loaded.eventCount(), 1);

    user.click(right);
    const Platform::Point corner = Spot(ui["e"], {0, 0}).point;
    EXPECT_EQ(clicks, (std::vector<Platform::Point>{{corner.x, kScreenHeight - corner.y}}));
}

TEST_F(EditorsTest, TheTrackersPressCarriesTheTimeInSixtiethsOfASecond)
{
    host.addSource("dots", DataBinding::BrushTrackingPoint());
    std::vector<unsigned long> times;
    host.addResponder("down", [&](const DataBinding::IEventSender*, const DataBinding::IEventArguments* arguments) {
        times.push_back(dynamic_cast<const Framework::TabletEventArguments&>(*arguments).time);
    });
    showEditor(R"(brushtracker data-source="dots" onMouseDown="down")", 200, 100);

    user.click(at(20, 20));
    user.wait(1);
    user.click(at(20, 20));
    user.wait(0.5);
    user.click(at(20, 20));
    ASSERT_EQ(times.size(), 3U);
    EXPECT_EQ(times[1] - times[0], 60U);
    EXPECT_EQ(times[2] - times[1], 30U);
}

TEST_F(EditorsTest, TheDabIsKeptPremultipliedAndAClickCountsOnlyAsItIsReleased)
{
    auto& dab = host.addSource<Utility::ImageBuffer*>("dab", nullptr);
    record("click");
    auto& ui = show(R"(<brushdabpreview id="e" data-source="dab" onClick="click"/>)");
    user.settle();

    // In the buffer's form: opaque red, a transparent green, and grey at half opacity.
    std::vector<std::uint32_t> pixels = {0x000000FF, 0xFF00FF00, 0x7F808080};
    Utility::ImageBuffer three;
    three.fromRawPixels(3, 1, pixels.data(), 0);
    dab = &three;
    const auto bitmap = ui.get<Framework::Cocoa::BrushDabPreviewControl>("e").getPreviewBitmap();
    const std::array<std::array<int, 4>, 3> stored = {{{255, 255, 0, 0}, {0, 0, 0, 0}, {128, 64, 64, 64}}};
    for (int x = 0; x < 3; ++x) {
        const std::uint8_t* pixel = bitmap->pixelAt(x, 0);
        EXPECT_EQ((std::array<int, 4>{pixel[0], pixel[1], pixel[2], pixel[3]}), stored[static_cast<std::size_t>(x)])
            << x;
    }

    user.press(Spot(ui.view("e"), {60, 60}));
    EXPECT_EQ(heard, Texts{});
    user.release();
    EXPECT_EQ(heard.size(), 1U);
}

} // namespace Tavon::Ardenix::Testing
