// The Colour panel's two colours: what the indicator targets is what the wheel, the colour set and the swatch strip
// edit.
#include "DataBinding/Client/DataSource.h"
#include "Tests/Gallery/GalleryTest.h"
#include "Tests/Gallery/PaletteContents.h"
#include "Tests/Support/ObjectTree.h"
#include "Tests/Support/Pictures.h"
#include "Tests/Support/User.h"
#include "Vantaframe/Public/Cocoa/ICocoaObject.h"
#include "Vantaframe/Source/Objects/Controls/Buttons/Base_Button.h"
#include "Vantaframe/Source/Objects/Controls/Colour/Base_ColorIndicator.h"
#include "Vantaframe/Source/Objects/Controls/Colour/Base_ColorMixerControl.h"
#include "Vantaframe/Source/Objects/Controls/Colour/Base_ColorSet.h"
#include "Vantaframe/Source/Objects/Controls/Colour/Base_ColorWheel.h"

#include <functional>
#include <optional>

namespace Tavon::Ardenix::Testing {

class GalleryColourTest : public GalleryTest {
protected:
    GalleryColourTest()
    {
        showPanel("colour-panel");
        user.settle();
    }

    Framework::IFrameworkObject& panel() { return *gallery.framework().ItemFactory()->findObjectById("Colour"); }

    DataBinding::TypedDataSource<unsigned int>& colour(const char* name)
    {
        return *DataBinding::typedSource<unsigned int>(gallery.host().getDataSource(name, false));
    }

    /// A point of the indicator that shows the colour, as the painter finds its swatch.
    Spot swatchOf(unsigned int rgb)
    {
        auto* indicator = firstOfKindUnder<Framework::ColorIndicator>(panel());
        const auto* shown = dynamic_cast<Framework::Cocoa::ICocoaObject*>(indicator);
        if (!shown || !shown->view())
            throw std::runtime_error("The Colour panel has no colour indicator");
        const Platform::View& view = *shown->view();
        for (double y = 2.5; y < view.bounds().height(); y += 2) {
            for (double x = 2.5; x < view.bounds().width(); x += 2) {
                const Platform::Color seen = user.pixel(Spot(view, {x, y}));
                if (isNear(seen,
                        Platform::Color::fromRGB(
                            (rgb >> 16 & 0xFF) / 255.0, (rgb >> 8 & 0xFF) / 255.0, (rgb & 0xFF) / 255.0)))
                    return Spot(view, {x, y});
            }
        }
        throw std::runtime_error("The indicator shows no swatch of that colour");
    }

    User user;
};

// A click on the second colour targets it: then a swatch of the set, one of the strip and a click on the wheel's ring
// each change it and leave the first as it was; once the first is targeted again, they change that one.
TEST_F(GalleryColourTest, TheTargetedColourIsTheOneThatTheWheelAndTheSwatchesChange)
{
    auto& first = colour("current-color-rgb");
    auto& second = colour("colour-paper");
    auto& set = *firstOfKindUnder<Framework::ColorSet>(panel());
    Framework::IFrameworkObject& strip = *objectOfSourceUnder(panel(), "colour-swatches");
    Framework::IFrameworkObject& wheel = *firstOfKindUnder<Framework::ColorWheel>(panel());
    const struct {
        const char* editor;
        std::function<void()> edit;
    } editors[] = {
        {"a swatch of the set", [&] { user.click(*set.swatches().at(4)); }},
        {"a swatch of the strip",
            [&] {
                user.click(Spot(strip, {30, 10}));
            }},
        {"the wheel's ring",
            [&] {
                user.click(Spot(wheel, {100, 8}));
            }},
    };

    for (const bool secondTargeted : {true, false}) {
        user.click(swatchOf(secondTargeted ? second.getValue() : first.getValue()));
        for (const auto& each : editors) {
            SCOPED_TRACE(std::string(each.editor) + (secondTargeted ? ", the second targeted" : ", the first"));
            auto& edited = secondTargeted ? second : first;
            auto& other = secondTargeted ? first : second;
            // A colour that none of the editors gives, with a hue that the ring changes.
            constexpr unsigned int kBefore = 0x00204060;
            edited.setValue(kBefore, nullptr);
            const unsigned int left = other.getValue();
            each.edit();
            user.settle();
            EXPECT_NE(edited.getValue(), kBefore);
            EXPECT_EQ(other.getValue(), left);
        }
    }
}

// Colour made wider and taller by its corner: the colour set, the swatch strip and the mixer take the width, and the
// mixer the height, where the room was left empty under it.
TEST_F(GalleryColourTest, ColourMadeLargerGivesTheRoomToWhatCanUseIt)
{
    Framework::Cocoa::Palette* colour = nullptr;
    for (Framework::Cocoa::Palette* palette : shownPalettes())
        colour = palette->findById("Colour") ? palette : colour;
    ASSERT_NE(colour, nullptr);
    auto* mixer = firstOfKindUnder<Framework::ColorMixerControl>(panel());
    ASSERT_NE(mixer, nullptr);
    const Utility::Rect before = mixer->getObjectRect();

    auto& window = dynamic_cast<TAPalette&>(*colour->window());
    const Platform::Rect frame = window.frame();
    const Spot corner(window.nonClientView(), {frame.width() - 2, frame.height() - 2});
    user.drag(corner, corner.movedBy(100, -100));
    user.settle();
    ASSERT_EQ(window.frame().width(), frame.width() + 100);
    ASSERT_EQ(window.frame().height(), frame.height() + 100);

    const Utility::Rect after = mixer->getObjectRect();
    EXPECT_EQ(after.width, before.width + 100);
    EXPECT_EQ(after.height, before.height + 100);
    EXPECT_LE(panel().getObjectRect().height - (after.y + after.height), 8) << "room left under the mixer";
    auto* set = firstOfKindUnder<Framework::ColorSet>(panel());
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->getObjectRect().width, after.width);
}

} // namespace Tavon::Ardenix::Testing
