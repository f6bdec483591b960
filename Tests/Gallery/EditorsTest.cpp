#include "DataBinding/Client/DataSource.h"
#include "Tests/Gallery/GalleryTest.h"
#include "Tests/Support/User.h"
#include "Vantaframe/Public/IFrameworkObject.h"
#include "Vantaframe/Source/ItemFactory.h"

#include <cmath>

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

    // The curve bends through the pointer.
    const std::string curve = text("curve-red");
    user.drag(Spot(editor("curve"), {128, 160}), Spot(editor("curve"), {128, 100}));
    EXPECT_NE(text("curve-red"), curve);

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

} // namespace Tavon::Ardenix::Testing
