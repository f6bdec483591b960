#include "Tests/Colour/ColorTest.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Colour/TAColorWheelView.h"
#include "Vantaframe/Source/Objects/Controls/Colour/Base_ColorWheel.h"

#include <array>
#include <cmath>
#include <map>
#include <numbers>

namespace Tavon::Ardenix::Testing {

using Platform::Color;
using Platform::Point;

/// A wheel of 200 by 200 points, with a ring 20 wide: its centre is (100, 100), the middle of the ring 88 points from
/// it, and the triangle has A at (62, 165.8), B at (176, 100) and C at (62, 34.2).
class ColorWheelTest : public ColorTest {
protected:
    static constexpr Point kRingTop{100.5, 188.5};
    static constexpr Point kRingLeft{12.5, 100.5};
    static constexpr Point kNearB{160.5, 100.5};
    static constexpr Point kNearC{66.5, 40.5};
    static constexpr Point kMiddleOfAC{62.5, 100.5};
    static constexpr Point kDisc{37.5, 100.5};

    DataBinding::TypedDataSource<unsigned int>& hsl = host.addSource<unsigned int>("hsl", 0x55FF8000);
    DataBinding::TypedDataSource<bool>& dragDone = host.addSource("colorwheel-complete-drag", true);

    TAColorWheelView& showWheel(const std::string& attributes = {}, int width = 200, int height = 200)
    {
        return showSized(R"(colorwheel id="wheel" data-source="hsl" )" + attributes, width, height)
            .view<TAColorWheelView>("wheel");
    }

    Color pixel(const TAColorWheelView& view, Point point) { return user.pixel(Spot(view, point)); }
};

TEST_F(ColorWheelTest, RingAndTriangleShowTheirColours)
{
    const auto& wheel = showWheel();

    // Hue 0 lies up and to the left, and the hue grows clockwise.
    EXPECT_TRUE(isNear(pixel(wheel, kRingTop), 1, 0.749, 0));
    EXPECT_TRUE(isNear(pixel(wheel, kRingLeft), 1, 0, 0.749));
    // The triangle of red: the pure hue at B, black at C, and a grey of half brightness half way up AC.
    const Color nearB = pixel(wheel, kNearB);
    EXPECT_GT(nearB.red(), 0.8);
    EXPECT_LT(std::max(nearB.green(), nearB.blue()), 0.25);
    EXPECT_LT(pixel(wheel, kNearC).brightness(), 0.1);
    EXPECT_TRUE(isNear(pixel(wheel, kMiddleOfAC), 0.498, 0.498, 0.498));
    // Outside the ring, and between ring and triangle away from the disc.
    EXPECT_EQ(pixel(wheel, {2.5, 2.5}), pixel(wheel, {100.5, 40.5}));
}

TEST_F(ColorWheelTest, DragsWriteTheSourceBetweenTheDragFlagsFalseAndTrue)
{
    journal.follow("hsl", hsl);
    journal.follow("drag", dragDone);
    const auto& wheel = showWheel();
    user.drag(Spot(wheel, kRingTop), Spot(wheel, kRingLeft));
    Lines ring = journal.take();
    ASSERT_GE(ring.size(), 4U);
    EXPECT_EQ(ring.front(), "drag false");
    EXPECT_EQ(ring[1], "hsl 75FF8000");
    EXPECT_EQ(ring[ring.size() - 2], "hsl 35FF8000");
    EXPECT_EQ(ring.back(), "drag true");

    // The triangle keeps the hue; a drag beyond the edge BC near C lands on C.
    user.drag(Spot(wheel, {64.5, 100.5}), Spot(wheel, {40, 10}));
    Lines triangle = journal.take();
    ASSERT_GE(triangle.size(), 3U);
    EXPECT_EQ(triangle.front(), "drag false");
    EXPECT_EQ(triangle[1].substr(0, 6), "hsl 35");
    EXPECT_EQ(triangle[triangle.size() - 2], "hsl 35000000");
    EXPECT_EQ(triangle.back(), "drag true");
    for (std::size_t i = 1; i + 1 < triangle.size(); ++i)
        EXPECT_EQ(triangle[i].substr(0, 4), "hsl ");
}

TEST_F(ColorWheelTest, ADragPastAnEdgeOfTheTriangleRunsAlongThatEdge)
{
    auto& wheel = showWheel();
    // Past AB or BC the drag keeps its x and lands on the edge; past B it lands on B; left of AC it keeps its height
    // between A and C.
    const struct {
        Point to;
        double saturation;
        double brightness;
    } drags[] = {
        {{120, 160}, 0.509, 1},
        {{120, 40}, 1, 0.505},
        {{190, 100}, 1, 1},
        {{40, 100}, 0, 0.501},
        {{40, 180}, 0, 1},
        {{40, 20}, 0, 0},
    };
    for (const auto& drag : drags) {
        user.drag(Spot(wheel, {100.5, 100.5}), Spot(wheel, drag.to));
        EXPECT_NEAR(wheel.saturation(), drag.saturation, 0.005) << drag.to.x << ", " << drag.to.y;
        EXPECT_NEAR(wheel.brightness(), drag.brightness, 0.005) << drag.to.x << ", " << drag.to.y;
    }
}

TEST_F(ColorWheelTest, HostWriteMovesTheMarkersWithoutAnEcho)
{
    journal.follow("hsl", hsl);
    const auto& wheel = showWheel(R"(pen-width="4")");
    // The hue marker for a third of a turn, touched on its outer circle; the triangle marker for half brightness, which
    // sits half way along BC, touched likewise.
    constexpr double kAngle = std::numbers::pi / 12;
    const Point hueMarker(
        100.5 + 88 * std::cos(kAngle) - 10 * std::sin(kAngle), 99.5 + 88 * std::sin(kAngle) + 10 * std::cos(kAngle));
    const Point triangleMarker(119 - 6, 67.1);
    EXPECT_GT(pixel(wheel, hueMarker).brightness(), 0.5);
    EXPECT_GT(pixel(wheel, triangleMarker).brightness(), 0.3);

    hsl = 0xAAFF4000;
    user.settle();
    EXPECT_EQ(journal.take(), Lines{"hsl AAFF4000"});
    EXPECT_NEAR(wheel.hue(), 1.0 / 3, 0.01);
    EXPECT_LT(pixel(wheel, hueMarker).brightness(), 0.2);
    EXPECT_LT(pixel(wheel, triangleMarker).brightness(), 0.2);
    EXPECT_GT(pixel(wheel, kNearB).green(), 0.8);
}

TEST_F(ColorWheelTest, GreyInCloneSourceModeAndWhileDisabled)
{
    auto& cloning = host.addSource("clonesource-color-mode", true);
    auto& enabled = host.addSource("wheel-enabled", true);
    struct Case {
        const char* attributes;
        bool gray;
    };
    const Case cases[] = {
        {R"(id="w0")", true},
        {R"(id="w1" no-gray="true")", false},
        {R"(id="w2" no-gray="True")", true},
        {R"(id="w3" no-gray="true" enabled="false")", true},
        {R"(id="w4" no-gray="true" enabled="data-source:wheel-enabled")", false},
    };
    std::string markup;
    for (const Case& row : cases)
        markup += std::string("<colorwheel data-source='hsl' ") + row.attributes + " width=" + fixed(80)
            + " height=" + fixed(80) + "/>";
    auto& ui = show(markup);
    // The ring straight above the centre.
    const auto ringTop = [&](int index) {
        return user.pixel(Spot(ui.view("w" + std::to_string(index)), {40.5, 73.5}));
    };
    for (int i = 0; i < std::ssize(cases); ++i)
        EXPECT_EQ(isGray(ringTop(i)), cases[i].gray) << cases[i].attributes;

    cloning = false;
    user.settle();
    EXPECT_FALSE(isGray(ringTop(0)));
    EXPECT_TRUE(isGray(ringTop(3)));

    // Disabled while cloning, then the cloning ends: the wheel stays grey until it is enabled again.
    auto& wheel = ui.view("w0");
    cloning = true;
    enabled = false;
    ui["w0"].disable();
    cloning = false;
    user.settle();
    EXPECT_TRUE(isGray(user.pixel(Spot(wheel, {40.5, 73.5}))));
    EXPECT_TRUE(isGray(ringTop(4)));
    enabled = true;
    user.settle();
    EXPECT_FALSE(isGray(ringTop(4)));
}

TEST_F(ColorWheelTest, AColourDraggedFromTheDiscIsDroppedOnAnotherWheel)
{
    auto& green = host.addSource<unsigned int>("green", 0xAAFF8000);
    auto& greenDone = host.addSource("green-done", true);
    journal.follow("green-done", greenDone);
    journal.follow("hsl", hsl);
    auto& ui = show("<colorwheel id='from' data-source='green' onColorWheelCompleteDrag='green-done' width="
        + fixed(200) + " height=" + fixed(200) + "/><colorwheel id='to' data-source='hsl' width=" + fixed(200)
        + " height=" + fixed(200) + "/>");

    user.drag(Spot(ui.view("from"), kDisc), Spot(ui.view("to"), kNearB));
    // The drag from the disc ends without a release, and still ends the gesture.
    EXPECT_EQ(journal.take(), (Lines{"green-done false", "hsl AAFF8000", "green-done true"}));
    EXPECT_EQ(green.getValue(), 0xAAFF8000);
}

TEST_F(ColorWheelTest, LeftHandModePutsTheDiscBelowTheEdgeBC)
{
    host.addSource<unsigned int>("previous-color", 0x000000FF);
    auto& leftHanded = host.addSource("enable-left-mode", true);
    hsl = 0xAAFF8000;
    // 260 wide, so the wheel's square starts 32 points in.
    const auto& wheel = showWheel({}, 260, 200);
    const Point leftHalf(150.5, 50.5);
    const Point rightHalf(165.5, 50.5);
    EXPECT_TRUE(isNear(pixel(wheel, leftHalf), 0, 1, 0));
    EXPECT_TRUE(isNear(pixel(wheel, rightHalf), 0, 0, 1));

    leftHanded = false;
    user.settle();
    EXPECT_FALSE(isNear(pixel(wheel, leftHalf), 0, 1, 0));
    EXPECT_TRUE(isNear(pixel(wheel, {60.5, 100.5}), 0, 1, 0));
}

/// A host's own wheel, which draws through the model and keeps what it is given.
class PixelWheel : public Framework::ColorWheel {
public:
    using ColorWheel::ColorWheel;

    void OutputRingPixel(int x, int y, int alpha, int red, int green, int blue, bool) override
    {
        ring[{x, y}] = {alpha, red, green, blue};
    }
    void OutputTrianglePixel(int x, int y, int alpha, int red, int green, int blue, bool) override
    {
        triangle[{x, y}] = {alpha, red, green, blue};
    }
    void setBorder(float border) { mBorder = border; }

    std::map<std::pair<int, int>, std::array<int, 4>> ring;
    std::map<std::pair<int, int>, std::array<int, 4>> triangle;
};

TEST_F(ColorWheelTest, ModelPicksWithinTheTriangleEvenAtItsCorners)
{
    // Without a parent and a source, the wheel keeps its colour itself.
    PixelWheel wheel(nullptr);
    EXPECT_FALSE(wheel.MouseDown(50, 50));
    EXPECT_FALSE(wheel.MouseDown(0, 0));
    // A triangle without size has no saturation or lightness to give.
    EXPECT_EQ(wheel.GetTriangleHSVAtPosition(10, 0) & 0xFFFF00, 0U);

    // Size 100: the ring from 28 to 48 around (50, 50); the triangle with A at (76, 50), B at (37, 72.5) and C at
    // (37, 27.5).
    wheel.RenderRing(100, 20, 2, true);
    wheel.RenderTriangle(100, 20, 2, true);
    ASSERT_TRUE(wheel.MouseDown(5, 50));
    EXPECT_EQ(wheel.currentPixel(), 0x40000000U);

    struct Case {
        int x;
        int y;
        std::uint32_t picked;
    };
    for (const Case& drag : {Case{20, 95, 0x40000000}, Case{20, 5, 0x4000FF00}, Case{90, 50, 0x40FF8000}}) {
        ASSERT_TRUE(wheel.MouseDown(60, 50));
        ASSERT_TRUE(wheel.MouseDrag(drag.x, drag.y));
        EXPECT_EQ(wheel.currentPixel(), drag.picked) << drag.x << ", " << drag.y;
        EXPECT_TRUE(wheel.MouseUp());
    }
    EXPECT_EQ(wheel.GetTriangleHSVAtPosition(36, 50) & 0xFFFF00, 0x008000U);

    // A wheel too small for its triangle shows none, and a press at its centre picks nothing.
    wheel.triangle.clear();
    wheel.RenderRing(40, 20, 2, true);
    wheel.RenderTriangle(40, 20, 2, true);
    EXPECT_TRUE(wheel.triangle.empty());
    EXPECT_FALSE(wheel.MouseDown(20, 20));

    wheel.disable();
    EXPECT_FALSE(wheel.isEnabled());
}

TEST_F(ColorWheelTest, ModelRendersSoftEdgesUnlessItHasABorder)
{
    PixelWheel wheel(nullptr);
    wheel.RenderRing(100, 20, 2, true);
    wheel.RenderTriangle(100, 20, 2, true);
    EXPECT_LT(wheel.ring.at({3, 50})[0], 255);
    EXPECT_EQ(wheel.ring.at({12, 50})[0], 255);
    EXPECT_FALSE(wheel.ring.contains({22, 50}));
    EXPECT_LT(wheel.triangle.at({74, 50})[0], 255);
    EXPECT_EQ(wheel.triangle.at({37, 50})[0], 255);

    wheel.setBorder(1);
    wheel.RenderGrayRing(100, 20, 2);
    wheel.RenderTriangle(100, 20, 2, true);
    EXPECT_EQ(wheel.ring.at({3, 50})[0], 255);
    EXPECT_EQ(wheel.triangle.at({74, 50})[0], 255);
    for (const auto& [point, pixel] : wheel.ring)
        ASSERT_TRUE(pixel[1] == pixel[2] && pixel[2] == pixel[3]);
}

TEST_F(ColorWheelTest, ModelRingTakesNeitherOfItsRadiiAndItsHueWrapsToTheTopByte)
{
    // Size 100: the ring lies strictly between 28 and 48 points from (50, 50).
    PixelWheel wheel(nullptr);
    wheel.RenderRing(100, 20, 2, true);
    wheel.RenderTriangle(100, 20, 2, true);
    for (const auto& [x, y] : {std::pair{50, 78}, {50, 98}, {78, 50}, {2, 50}})
        EXPECT_FALSE(wheel.MouseDown(x, y)) << x << ", " << y;
    ASSERT_TRUE(wheel.MouseDown(50, 88));
    EXPECT_EQ(wheel.currentPixel() >> 24, 0U);
    EXPECT_TRUE(wheel.MouseUp());
    EXPECT_FALSE(wheel.MouseDrag(50, 90));

    // Half-way through the soft edge, the ring and the triangle are half covered: truncated and rounded.
    EXPECT_EQ(wheel.ring.at({3, 50})[0], 127);
    EXPECT_EQ(wheel.triangle.at({74, 50})[0], 147);
    const auto colour = wheel.ring;
    wheel.RenderGrayRing(100, 20, 2);
    for (const auto& [point, pixel] : colour) {
        const int gray = static_cast<int>(0.299 * pixel[1] + 0.587 * pixel[2] + 0.114 * pixel[3]);
        ASSERT_EQ(wheel.ring.at(point), (std::array{pixel[0], gray, gray, gray}));
    }

    // Just short of a full turn the hue rounds up to 255; a quarter turn towards -x is 64.
    PixelWheel big(nullptr);
    big.RenderRing(400, 20, 2, true);
    const struct {
        int x;
        std::uint32_t hue;
    } picks[] = {{201, 255}, {199, 0}};
    for (const auto& pick : picks) {
        ASSERT_TRUE(big.MouseDown(pick.x, 390));
        EXPECT_EQ(big.currentPixel() >> 24, pick.hue) << pick.x;
    }
    ASSERT_TRUE(big.MouseDown(10, 200));
    EXPECT_EQ(big.currentPixel() >> 24, 64U);
}

// A wheel that a user's file makes larger than a picture of 4096 pixels a side is drawn from pictures of that many at
// most, so that what it keeps stays bounded.
TEST_F(ColorWheelTest, AWheelLargerThanAScreenKeepsPicturesOfBoundedSize)
{
    auto& ui = show(R"(<container width="300" height="200"><colorwheel id="wheel" data-source="hsl" x="0" y="0")"
                    R"( width="8192" height="8192"/></container>)");
    const auto& wheel = ui.view<TAColorWheelView>("wheel");
    user.settle();
    ASSERT_TRUE(wheel.ringImage());
    ASSERT_TRUE(wheel.triangleImage());
    for (const Platform::Image* picture : {&wheel.ringImage(), &wheel.triangleImage()}) {
        EXPECT_LE(std::max(picture->pixelsWide(), picture->pixelsHigh()), 4096);
        EXPECT_GT(std::max(picture->pixelsWide(), picture->pixelsHigh()), 4000);
    }
}

} // namespace Tavon::Ardenix::Testing
