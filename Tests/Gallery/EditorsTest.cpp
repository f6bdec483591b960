#include "DataBinding/Client/DataSource.h"
#include "Tests/Gallery/GalleryTest.h"
#include "Tests/Support/ObjectTree.h"
#include "Tests/Support/Pictures.h"
#include "Tests/Support/User.h"
#include "Vantaframe/Public/IFrameworkObject.h"
#include "Vantaframe/Public/IItemFactory.h"
#include "Vantaframe/Public/ILayoutManager.h"
#include "Vantaframe/Source/ItemFactory.h"

#include <cmath>
#include <functional>
#include <sstream>

namespace Tavon::Ardenix::Testing {

namespace {

Framework::IFrameworkObject& editor(const std::string& name)
{
    auto* found = Framework::ItemFactory::instance()->findObjectById("editors-" + name);
    if (!found)
        throw std::runtime_error("The gallery has no editor \"" + name + "\"");
    return *found;
}

unsigned int rgb(const Platform::Color& color)
{
    const auto byte = [](double component) { return static_cast<unsigned int>(std::lround(component * 255)); };
    return byte(color.red()) << 16 | byte(color.green()) << 8 | byte(color.blue());
}

} // namespace

class GalleryEditorsTest : public GalleryTest {
protected:
    std::string text(const std::string& source)
    {
        return DataBinding::typedSource<std::string>(gallery.host().getDataSource(source, false))->getValue();
    }

    User user;
};

TEST_F(GalleryEditorsTest, EachEditorCanBeTriedInTheGallery)
{
    user.settle();

    // A stop is added to the strip, and the arrow keys move it.
    auto& gradient = editor("gradient");
    user.click(Spot(gradient, {8 + 60, 30}));
    EXPECT_THAT(text("gradient-map"), ::testing::HasSubstr("|0;60;127;255;|"));
    user.click(Spot(gradient, {8 + 60, 72 - 8}));
    user.pressKey(Platform::KeyCharacter::RightArrow);
    EXPECT_THAT(text("gradient-map"), ::testing::HasSubstr("|0;61;127;255;|"));
    user.pressKey(Platform::KeyCharacter::Delete);
    EXPECT_THAT(text("gradient-map"), ::testing::HasSubstr("|0;127;255;|"));

    // The middle point of the curve goes up with the pointer, and the others stay. A drag that starts off the curve
    // moves nothing.
    const auto outputAt = [&](std::size_t input) {
        std::vector<int> outputs;
        std::istringstream list(text("curve-red"));
        for (std::string entry; std::getline(list, entry, ',');)
            outputs.push_back(std::stoi(entry));
        EXPECT_EQ(outputs.size(), 256u);
        return outputs.at(input);
    };
    const int quarter = outputAt(64);
    const int threeQuarters = outputAt(192);
    const int middle = outputAt(128);
    user.drag(Spot(editor("curve"), {128, 256.0 - middle}), Spot(editor("curve"), {128, 256.0 - middle - 40}));
    EXPECT_EQ(outputAt(128), middle + 40);
    EXPECT_EQ(outputAt(64), quarter);
    EXPECT_EQ(outputAt(192), threeQuarters);
    EXPECT_EQ(outputAt(0), 0);
    user.drag(Spot(editor("curve"), {128, 250}), Spot(editor("curve"), {128, 200}));
    EXPECT_EQ(outputAt(128), middle + 40);
    // Nowhere is it steeper than three outputs to an input, so its dots touch.
    for (std::size_t input = 1; input < 256; ++input)
        EXPECT_LE(std::abs(outputAt(input) - outputAt(input - 1)), 3) << input;

    // The sliders under the pressure curve set how the pen responds.
    const auto& power = *DataBinding::typedSource<float>(gallery.host().getDataSource("pen-power", false));
    const float firmness = power.getValue();
    user.drag(Spot(editor("pen-power")), Spot(editor("pen-power")).movedBy(-100, 0));
    EXPECT_LT(power.getValue(), firmness);

    // A light is added where the picture is clicked.
    user.click(Spot(editor("lighting"), {200, 250}));
    EXPECT_EQ(std::ranges::count(text("lights"), '|'), 3);

    // The sketch takes dots, and the dab and the stroke show in their colour.
    user.drag(Spot(editor("sketch"), {40, 40}), Spot(editor("sketch"), {80, 40}));
    const Platform::Color ink = user.pixel(Spot(editor("sketch"), {60, 40}));
    EXPECT_NEAR(ink.red(), 0x2A / 255.0, 0.01);
    EXPECT_NEAR(ink.blue(), 0x5A / 255.0, 0.01);
    EXPECT_EQ(rgb(user.pixel(Spot(editor("dab"), {64, 64}))), 0x2060C0U);
    user.press(Spot(editor("tracker"), {20, 20}));
    user.dragTo(Spot(editor("tracker"), {60, 20}));
    EXPECT_EQ(rgb(user.pixel(Spot(editor("tracker"), {60, 20}))), 0x2060C0U);
    user.release();
}

// A quick stroke, of three steps of the pointer over eighty points or more, leaves a line without gaps on each editor
// that takes strokes: the mixer pad, the brush tracker and the sketch.
TEST_F(GalleryEditorsTest, AQuickStrokeIsContinuousOnEveryPadThatTakesStrokes)
{
    Framework::IItemFactory& factory = *gallery.framework().ItemFactory();
    showPanel("colour-panel");
    user.settle();
    ASSERT_NE(factory.findObjectById("Colour"), nullptr);
    Framework::IFrameworkObject* mixer = objectOfSourceUnder(*factory.findObjectById("Colour"), "colour-mixer-changed");
    ASSERT_NE(mixer, nullptr);

    const struct {
        const char* name;
        Framework::IFrameworkObject& pad;
        double y;
        double from;
        double to;
    } pads[] = {
        {"mixer", *mixer, 150, 20, 120},
        {"tracker", editor("tracker"), 30, 10, 110},
        {"sketch", editor("sketch"), 60, 20, 100},
    };
    for (const auto& each : pads) {
        SCOPED_TRACE(each.name);
        std::vector<Platform::Color> before;
        for (double x = each.from; x <= each.to; x += 2)
            before.push_back(user.pixel(Spot(each.pad, {x, each.y})));
        user.press(Spot(each.pad, {each.from, each.y}));
        // With the button held, each move of the pointer is one step of the drag.
        for (int step = 1; step <= 3; ++step)
            user.hover(Spot(each.pad, {each.from + (each.to - each.from) * step / 3, each.y}));
        // The tracker shows its dots until the release.
        std::vector<double> gaps;
        std::size_t at = 0;
        for (double x = each.from; x <= each.to; x += 2, ++at) {
            if (isNear(user.pixel(Spot(each.pad, {x, each.y})), before[at]))
                gaps.push_back(x);
        }
        user.release();
        EXPECT_THAT(gaps, ::testing::IsEmpty());
    }
}

} // namespace Tavon::Ardenix::Testing
