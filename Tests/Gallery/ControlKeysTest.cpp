// The controls that answer keys of their own in the key view loop: the modern sliders of a panel, and every control
// of a dialog, so that a painter can do a panel's or a dialog's task without the pointer.
#include "Platform/Views/Application.h"
#include "Platform/Views/Controls/PopUpButton.h"
#include "Platform/Views/Controls/Slider.h"
#include "Tests/Gallery/KeysFixture.h"
#include "Vantaframe/Public/Cocoa/ICocoaObject.h"
#include "Vantaframe/Source/ItemFactory.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Buttons/TACheckBox.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Images/TAImageButton.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Sliders/TAModernSliderView.h"

#include <gmock/gmock.h>

#include <set>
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

namespace {

/// The views of the window that can take the keyboard: enabled and shown.
void collectKeyViews(Platform::View& view, std::set<const Platform::View*>& found)
{
    if (view.isHiddenOrHasHiddenAncestor())
        return;
    if (view.acceptsFirstResponder())
        found.insert(&view);
    for (const auto& subview : view.subviews())
        collectKeyViews(*subview, found);
}

/// Round the dialog's loop by Tab: what it reached, and what it did not of what can take the keyboard. The keyboard
/// is never lost on the way.
std::vector<std::string> keyViewsTabPassesBy(
    User& user, Platform::Window& dialog, int& reachedImageButtons, std::string (*describe)(const Platform::Responder*))
{
    std::set<const Platform::View*> keyViews;
    collectKeyViews(*dialog.contentView(), keyViews);
    std::set<const Platform::View*> reached;
    for (std::size_t press = 0; press <= keyViews.size() + 1; ++press) {
        user.pressKey(Platform::KeyCharacter::Tab);
        const auto* now = dynamic_cast<const Platform::View*>(dialog.firstResponder());
        EXPECT_TRUE(now) << "Tab lost the keyboard";
        // A field being edited has the keyboard through its editor.
        for (; now && !keyViews.contains(now); now = now->superview()) {}
        if (now && reached.insert(now).second && dynamic_cast<const TAImageButton*>(now))
            ++reachedImageButtons;
    }
    std::vector<std::string> passedBy;
    for (const Platform::View* view : keyViews) {
        if (!reached.contains(view))
            passedBy.push_back(describe(view));
    }
    return passedBy;
}

} // namespace

// In every dialog of the gallery, Tab reaches each view that can take the keyboard: fields, the pop-up of the presets,
// sliders, check boxes, the preset's + and -, Cancel and OK. Space on + opens the preset's name dialog, where it does
// too. + and - were passed by, so a preset could not be added without the pointer.
TEST_F(GalleryKeysTest, InEveryDialogTabReachesEveryViewThatCanTakeTheKeyboard)
{
    const auto modal = [] { return Platform::Application::shared().modalWindow(); };
    struct Row {
        const char* command;
        int imageButtons;
    };
    for (const auto& [command, imageButtons] : {Row{"Effects|Sharpen", 1}, Row{"Effects|InputBox", 0}}) {
        SCOPED_TRACE(command);
        bool named = false;
        user.meanwhile([&] {
            Platform::Window* dialog = modal();
            ASSERT_TRUE(dialog);
            int reached = 0;
            EXPECT_THAT(keyViewsTabPassesBy(user, *dialog, reached, &describe), ::testing::IsEmpty());
            EXPECT_GE(reached, imageButtons);
            if (imageButtons > 0) {
                // + opens the dialog that names the new preset.
                for (int press = 0; press < 20 && !dynamic_cast<const TAImageButton*>(dialog->firstResponder());
                     ++press)
                    user.pressKey(Platform::KeyCharacter::Tab);
                ASSERT_TRUE(dynamic_cast<const TAImageButton*>(dialog->firstResponder()));
                user.meanwhile([&] {
                    Platform::Window* naming = modal();
                    ASSERT_TRUE(naming && naming != dialog);
                    named = true;
                    int none = 0;
                    EXPECT_THAT(keyViewsTabPassesBy(user, *naming, none, &describe), ::testing::IsEmpty());
                    Platform::Application::shared().stopModal();
                });
                user.pressKey(u' ');
                EXPECT_TRUE(named);
            }
            Platform::Application::shared().stopModal();
        });
        gallery.host().executeCommand(command, "");
        EXPECT_FALSE(modal());
    }
}

} // namespace Tavon::Ardenix::Testing
