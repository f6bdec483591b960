// The controls that answer keys of their own in the key view loop: the modern sliders of a panel, and every control
// of a dialog, so that a painter can do a panel's or a dialog's task without the pointer.
#include "Platform/Views/Application.h"
#include "Platform/Views/Controls/PopUpButton.h"
#include "Platform/Views/Controls/Slider.h"
#include "Tests/Gallery/KeysFixture.h"
#include "Vantaframe/Public/Cocoa/ICocoaObject.h"
#include "Vantaframe/Source/ItemFactory.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Buttons/TACheckBox.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Sliders/TAModernSliderView.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace Tavon::Ardenix::Testing {

// In Stroke, Tab from Name stops at the three percent fields and at both modern sliders, whose arrows step them, and
// at nothing else of the panel: the sliders took the arrows once clicked, and Tab passed them by.
TEST_F(GalleryKeysTest, InStrokeTabStopsAtEveryFieldAndAtBothModernSlidersWhoseArrowsStepThem)
{
    auto* panel = Framework::ItemFactory::instance()->findObjectById("Sliders");
    ASSERT_TRUE(panel);
    std::vector<Platform::TextField*> fields;
    collectFields(*panel, fields);
    ASSERT_EQ(fields.size(), 4u);
    Platform::Window& window = *fields.front()->window();
    window.makeKeyWindow();
    ASSERT_TRUE(window.makeFirstResponder(fields.front()));
    auto& opacity = source<float>("stroke-opacity");
    auto& hue = source<float>("stroke-hue");

    const Platform::View* panelView = dynamic_cast<Framework::Cocoa::ICocoaObject&>(*panel).view();
    ASSERT_TRUE(panelView);
    int fieldStops = 0;
    int sliderStops = 0;
    std::vector<std::string> others;
    // Round the window's loop, which goes on into the other panels of the dock, back to Name.
    for (int press = 0; press < 40; ++press) {
        user.pressKey(Platform::KeyCharacter::Tab);
        const Platform::Responder* now = window.firstResponder();
        const auto* view = dynamic_cast<const Platform::View*>(now);
        if (!view || !view->isDescendantOf(panelView))
            continue;
        const auto* field = dynamic_cast<const Platform::TextField*>(view);
        if (!field)
            field = dynamic_cast<const Platform::TextField*>(view->superview());
        if (field == fields.front())
            break;
        if (field && field->isEditable()) {
            ++fieldStops;
        } else if (dynamic_cast<const TAModernSliderView*>(view)) {
            ++sliderStops;
            const float before[] = {opacity.getValue(), hue.getValue()};
            user.pressKey(Platform::KeyCharacter::RightArrow);
            EXPECT_TRUE(opacity.getValue() > before[0] || hue.getValue() > before[1]) << describe(now);
        } else {
            others.push_back(describe(now));
        }
    }
    EXPECT_EQ(fieldStops, 3);
    EXPECT_EQ(sliderStops, 2);
    EXPECT_THAT(others, ::testing::IsEmpty());
}

// In Sharpen, Tab reaches the pop-up of the presets, the amount's slider, "Edges only" and the two buttons; Space
// checks the box and the arrows move the slider. Tab went between Cancel and OK alone.
TEST_F(GalleryKeysTest, InSharpenTabReachesEveryControlAndTheirKeysWork)
{
    auto& amount = source<float>("sharpen-amount");
    auto& edgesOnly = source<bool>("sharpen-edges-only");
    const bool edgesBefore = edgesOnly.getValue();
    int popUps = 0;
    int sliders = 0;
    int boxes = 0;
    int buttons = 0;
    user.meanwhile([&] {
        Platform::Window* dialog = Platform::Application::shared().modalWindow();
        ASSERT_TRUE(dialog);
        const std::size_t stops = dialog->keyViewLoop().size();
        for (std::size_t press = 0; press < stops; ++press) {
            user.pressKey(Platform::KeyCharacter::Tab);
            const Platform::Responder* now = dialog->firstResponder();
            if (dynamic_cast<const Platform::PopUpButton*>(now)) {
                ++popUps;
            } else if (dynamic_cast<const Platform::Slider*>(now)) {
                ++sliders;
                const float before = amount.getValue();
                user.pressKey(Platform::KeyCharacter::RightArrow);
                EXPECT_GT(amount.getValue(), before);
            } else if (dynamic_cast<const TACheckBox*>(now)) {
                ++boxes;
                user.pressKey(u' ');
                EXPECT_NE(edgesOnly.getValue(), edgesBefore);
            } else if (dynamic_cast<const Platform::Button*>(now)) {
                ++buttons;
            }
        }
        Platform::Application::shared().stopModal();
    });
    gallery.host().executeCommand("Effects|Sharpen", "");
    EXPECT_EQ(popUps, 1);
    EXPECT_EQ(sliders, 1);
    EXPECT_EQ(boxes, 1);
    // Cancel and OK.
    EXPECT_GE(buttons, 2);
}

} // namespace Tavon::Ardenix::Testing
