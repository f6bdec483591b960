#include "Tests/Editors/EditorsTest.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace Tavon::Ardenix::Testing {

namespace {

/// A curve that stays at one output, from input 0 to 256.
std::string level(int output)
{
    std::string text = std::to_string(output);
    for (int input = 1; input <= 256; ++input)
        text += "," + std::to_string(output);
    return text;
}

constexpr unsigned int kGrid = 0xAAAAAA;
constexpr unsigned int kWhite = 0xFFFFFF;
constexpr unsigned int kRed = 0xFF0000;
constexpr unsigned int kGreen = 0x00FF00;

} // namespace

class CurvesTest : public EditorsTest {};

TEST_F(CurvesTest, TheCurvesShowFromTheStartAndAPressSnapsToTheEditedOne)
{
    auto& select = host.addSource("select", "green");
    host.addSource("red", "100,100,100,100,100,100,100,100,100,100,1e99,junk");
    host.addSource("green", level(200).c_str());
    host.addSource("gray", level(30).c_str());
    record("pick");
    record("drag");
    showEditor(R"(rgbcurve color_select="data-source:select;" red_line="data-source:red;")"
               R"( green_line="data-source:green;" gray_line="data-source:gray" onPickCurveLine="pick")"
               R"( onMouseDrag="drag")",
        256, 256);

    // The edited curve has its anchors; the grey one is named without the closing ";", and is not there.
    EXPECT_EQ(rgbAt(7, 99.5), kRed);
    EXPECT_EQ(rgbAt(67, 203), kGreen);
    EXPECT_EQ(rgbAt(100, 200), kGreen);
    EXPECT_EQ(rgbAt(100, 203), kGrid);
    EXPECT_EQ(rgbAt(100, 30), kGrid);

    user.click(at(66, 202));
    user.click(at(5, 102));
    EXPECT_EQ(heard, (Texts{"pick 64 56", "drag 66 54", "drag -1000 -1000", "drag 5 154", "drag -1000 -1000"}));

    // Outside the grid, y stays in it and x does not.
    heard.clear();
    user.press(at(100, 100));
    user.dragTo(at(300, 300));
    user.dragTo(at(-20, -40));
    user.release();
    EXPECT_NE(std::ranges::find(heard, "drag 300 0"), heard.end());
    EXPECT_EQ(heard[heard.size() - 2], "drag -20 256");

    // Any other name edits no curve.
    select = std::string("purple");
    heard.clear();
    user.click(at(66, 202));
    EXPECT_EQ(heard, (Texts{"drag 66 54", "drag -1000 -1000"}));
    EXPECT_EQ(rgbAt(67, 203), kGrid);
    EXPECT_EQ(rgbAt(100, 200), kGreen);
}

// A press takes the first sample of the edited curve within 4 of it on both axes, counting from input 0, and only
// then an anchor within 4 of that sample.
TEST_F(CurvesTest, APressSnapsToTheFirstSampleNearItAndFromThereToAnAnchor)
{
    std::string rising = "0";
    for (int input = 1; input <= 256; ++input)
        rising += "," + std::to_string(input);
    auto& red = host.addSource("red", rising.c_str());
    record("pick");
    record("drag");
    showEditor(R"(rgbcurve red_line="data-source:red;" onPickCurveLine="pick" onMouseDrag="drag")", 256, 256);
    const auto pick = [&](Platform::Point point) {
        heard.clear();
        user.click(Spot(editorView(), point));
        return heard.empty() ? std::string() : heard.front();
    };

    // Snapped to the sample at 59, which lies 5 from the anchor at 64; the sample at 60 lies 4 from it.
    EXPECT_EQ(pick({63, 63}), "pick 59 197");
    EXPECT_EQ(pick({64, 64}), "pick 64 192");
    EXPECT_EQ(pick({100, 200}), "drag 100 56");

    // Entries are read up to what is no number, and an empty one is 0.
    red = std::string("50,50, 60x,,70");
    EXPECT_EQ(pick({2, 60}), "pick 2 196");
    EXPECT_EQ(pick({3, 2}), "pick 3 256");
}

TEST_F(CurvesTest, TheDiagonalLiesOverTheCurvesAndAnEmptyCurveIsOnePointAtTheOrigin)
{
    auto& select = host.addSource("select", "blue");
    host.addSource("blue", level(120).c_str());
    host.addSource("red", "");
    auto& ui = showEditor(R"(rgbcurve color_select="data-source:select;" blue_line="data-source:blue;")"
                          R"( red_line="data-source:red;")",
        256, 256);
    EXPECT_EQ(rgbAt(30, 120), 0x0000FFU);
    EXPECT_EQ(rgbAt(120, 120), 0x000000U);
    EXPECT_EQ(rgbAt(200, 200), 0x000000U);
    // The blue curve's anchor at 128; the empty red curve has no anchor while it is not edited, and one at the origin
    // when it is.
    EXPECT_EQ(rgbAt(131, 117), 0x0000FFU);
    EXPECT_EQ(rgbAt(3, 0.5), kGrid);

    select = std::string("red");
    EXPECT_EQ(rgbAt(131, 117), kGrid);
    EXPECT_EQ(rgbAt(3, 0.5), kRed);
    EXPECT_EQ(rgbAt(5, 0.5), kGrid);

    // Whatever a layout asks, the editor keeps the size it was given.
    ui["e"].moveAndSize(10, 10, 100, 40);
    EXPECT_EQ(editorView().frame().size, Platform::Size(256, 256));
}

// However steep, the curve is one line from sample to sample: a ramp of 18 a step, and a jump of 190 in one step.
TEST_F(CurvesTest, ASteepCurveIsDrawnWithoutGaps)
{
    std::vector<double> outputs(257, 20);
    for (std::size_t input = 200; input <= 256; ++input)
        outputs[input] = std::min(20.0 + 18.0 * static_cast<double>(input - 200), 200.0);
    for (std::size_t input = 31; input < 200; ++input)
        outputs[input] = 210;
    std::string text;
    for (const double output : outputs)
        // Whole numbers, written as a host writes them in any locale.
        text += (text.empty() ? "" : ",") + std::to_string(static_cast<int>(output));
    host.addSource("red", text.c_str());
    showEditor(R"(rgbcurve red_line="data-source:red;")", 256, 256);

    const struct {
        double from;
        double fromOutput;
        double toOutput;
        double perStep;
    } steps[] = {{200, 20, 200, 18}, {30, 20, 210, 190}};
    for (const auto& [from, fromOutput, toOutput, perStep] : steps) {
        for (double y = fromOutput + 3; y < toOutput - 3; ++y) {
            const double x = from + (y - fromOutput) / perStep;
            // The diagonal lies over the curve.
            if (std::abs(x - y) < 3)
                continue;
            const unsigned int shown = rgbAt(x, y);
            EXPECT_TRUE((shown >> 16) > 0xC0 && (shown & 0xFFFF) < 0x4040)
                << std::hex << shown << std::dec << " at " << x << ", " << y;
        }
    }
}

TEST_F(CurvesTest, GridLinesAreTwoWide)
{
    showEditor("rgbcurve", 256, 256);
    EXPECT_EQ(rgbAt(62, 30), kGrid);
    EXPECT_EQ(rgbAt(63, 30), kWhite);
    EXPECT_EQ(rgbAt(64, 30), kWhite);
    EXPECT_EQ(rgbAt(65, 30), kGrid);
    EXPECT_EQ(rgbAt(30, 191), kWhite);
    EXPECT_EQ(rgbAt(30, 193), kGrid);
}

TEST_F(CurvesTest, TheEditorOutlivesItsSources)
{
    for (const char* name : {"select", "red", "green", "blue", "gray"})
        host.addSource(name, level(100).c_str());
    auto& ui = showEditor(R"(rgbcurve color_select="data-source:select;" red_line="data-source:red;")"
                          R"( green_line="data-source:green;" blue_line="data-source:blue;")"
                          R"( gray_line="data-source:gray;")",
        256, 256);
    for (const char* name : {"select", "red", "green", "blue", "gray"})
        host.removeSource(name);
    editorView().setNeedsDisplay();
    EXPECT_NE(rgbAt(50, 100), kGrid);
    ui.destroy("e");
}

TEST_F(CurvesTest, ThePressureCurveFollowsItsScaleAndPower)
{
    auto& scale = host.addSource("scale", 1.0f);
    auto& power = host.addSource("power", 0.0f);
    showEditor(R"(pressurecurve scale-ds="scale" power-ds="power")", 100, 100);
    // The axes stand on the left and bottom edges, two wide, half of that inside the view.
    EXPECT_EQ(rgbAt(0.5, 50), 0x8A92A1U);
    EXPECT_EQ(rgbAt(50, 99.5), 0x8A92A1U);
    EXPECT_EQ(rgbAt(1.5, 50), kWhite);
    EXPECT_EQ(rgbAt(99.5, 50), kWhite);

    // Counted from the top left. A scale of 0 or below gives a step, the top edge from the second point on.
    const struct {
        float scale;
        float power;
        std::vector<Platform::Point> red;
        std::vector<Platform::Point> white;
    } cases[] = {
        {1, 1, {{50, 50}, {20, 80}}, {{50, 30}, {75, 0}}},
        {0.5f, 1, {{25, 50}, {75, 0}}, {{50, 50}, {75, 5}}},
        {1, 2, {{50, 75}}, {{50, 50}}},
        {0, 1, {{50, 0}, {90, 0}}, {{50, 50}, {20, 80}}},
        {-2, 1, {{50, 0}}, {{50, 50}}},
        {1, 0, {{50, 0}}, {{50, 50}}},
    };
    for (const auto& [scaleValue, powerValue, red, white] : cases) {
        SCOPED_TRACE(testing::Message() << "scale " << scaleValue << ", power " << powerValue);
        scale = scaleValue;
        power = powerValue > 0 ? std::log(powerValue) : -INFINITY;
        for (const Platform::Point point : red)
            EXPECT_NE(rgbAt(point.x, point.y), kWhite) << point.x << ", " << point.y;
        for (const Platform::Point point : white)
            EXPECT_EQ(rgbAt(point.x, point.y), kWhite) << point.x << ", " << point.y;
    }
}

} // namespace Tavon::Ardenix::Testing
