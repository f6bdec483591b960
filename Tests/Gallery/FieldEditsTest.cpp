// Edits in the gallery's fields as a painter makes them: Escape gives one up, and a field whose edit has ended shows
// what its source holds.
#include "Platform/Views/Application.h"
#include "Platform/Views/Controls/SearchField.h"
#include "Tests/Gallery/KeysFixture.h"
#include "Tests/Support/ObjectTree.h"
#include "Tests/Support/Popups.h"
#include "Tests/Support/WorkspaceInvariants.h"
#include "Vantaframe/Public/Cocoa/ICocoaObject.h"
#include "Vantaframe/Public/IDialog.h"
#include "Vantaframe/Public/IItemFactory.h"
#include "Vantaframe/Source/Objects/Controls/Palettes/Base_Panel.h"
#include "Vantaframe/Source/Objects/Controls/Selectors/Base_PresetControl.h"
#include "Vantakit/Public/StringUtility.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace Tavon::Ardenix::Testing {

// Escape gives up what was typed into any field, which shows what it showed before and writes nothing. Once an edit
// has ended, by Tab or by a click in another window, every field of a source shows what the source holds.
// The field keeps the keyboard, as the platform's fields do: what is typed next goes into it, and Tab goes on from it
// to the next view that takes typing. So it is for every kind of field, the preset's name among them.
TEST_F(GalleryKeysTest, EscapeGivesUpAnEditAndAnEndedEditLeavesEveryFieldShowingItsSource)
{
    const auto giveUp = [&](Platform::TextField& field, const Platform::String& before) {
        user.pressKey(Platform::KeyCharacter::Escape);
        // The search box first closes its results.
        if (dynamic_cast<Platform::SearchField*>(&field) && field.stringValue() != before)
            user.pressKey(Platform::KeyCharacter::Escape);
    };
    const auto giveUpEach = [&](const std::vector<Platform::TextField*>& fields) {
        for (Platform::TextField* field : fields) {
            const Platform::String before = field->stringValue();
            SCOPED_TRACE(describe(field) + " showing " + before.utf8());
            retype(*field, "Wet ink 33");
            ASSERT_TRUE(field->currentEditor());
            giveUp(*field, before);
            EXPECT_EQ(field->stringValue(), before);
            Platform::Window& window = *field->window();
            EXPECT_EQ(window.firstResponder(), field) << "with " << describe(window.firstResponder());
            EXPECT_TRUE(field->currentEditor());

            user.type("7");
            EXPECT_EQ(field->stringValue(), "7");
            giveUp(*field, before);
            EXPECT_EQ(field->stringValue(), before);

            const std::vector<Platform::View*> loop = window.keyViewLoop();
            const auto at = std::ranges::find(loop, field);
            ASSERT_NE(at, loop.end());
            const std::string next = describe(std::next(at) == loop.end() ? loop.front() : *std::next(at));
            user.pressKey(Platform::KeyCharacter::Tab);
            EXPECT_EQ(describe(window.firstResponder()), next);
            window.makeFirstResponder(nullptr);
        }
    };
    const std::vector<Platform::TextField*> fields = fieldsOfThePanels();
    ASSERT_GE(fields.size(), 5u);
    giveUpEach(fields);

    EXPECT_EQ(source<std::wstring>("stroke-name").getValue(), L"Soft chalk");

    // The three fields of the opacity, one with each slider.
    auto& opacity = source<float>("stroke-opacity");
    std::vector<Platform::TextField*> percents;
    for (Platform::TextField* field : fields) {
        if (field->stringValue().utf8().ends_with("%"))
            percents.push_back(field);
    }
    ASSERT_EQ(percents.size(), 3u);
    const auto showTheSource = [&](const char* how) {
        for (const Platform::TextField* field : percents)
            EXPECT_EQ(field->stringValue(), percents.back()->stringValue()) << how;
        EXPECT_FALSE(percents.front()->currentEditor()) << how;
    };
    retype(*percents.front(), "33");
    user.pressKey(Platform::KeyCharacter::Tab);
    EXPECT_NEAR(opacity.getValue(), 0.33, 1e-4);
    showTheSource("after Tab");
    retype(*percents.front(), "abc");
    user.pressKey(Platform::KeyCharacter::Tab);
    EXPECT_NEAR(opacity.getValue(), 0.33, 1e-4);
    showTheSource("after a text that is no number");
    retype(*percents.front(), "45");
    // Where no palette covers the main window.
    Platform::Point canvas = gallery.mainWindow().frame().center();
    while (Platform::Application::shared().windowAtPoint(canvas) != &gallery.mainWindow() && canvas.y > 0)
        canvas.y -= 10;
    user.click(Spot(canvas));
    EXPECT_NEAR(opacity.getValue(), 0.45, 1e-4);
    showTheSource("after a click on the main window");

    const std::unique_ptr<Framework::IDialog> naming{
        gallery.framework().ItemFactory()->loadDialog(L"Presets/Add Preset", false)};
    ASSERT_TRUE(naming);
    naming->doNonModal(nullptr, nullptr);
    user.settle();
    std::vector<Platform::TextField*> name;
    collectFields(*naming, name);
    ASSERT_EQ(name.size(), 1u);
    giveUpEach(name);
    naming->hide();
}

// A name is typed from the left, in the dialog that names a preset as in the input box, as in the Stroke panel. The
// masked edit itself centres its text unless told otherwise.
TEST_F(GalleryKeysTest, TheFieldsOfTheDialogsThatAskForANameShowItFromTheLeft)
{
    for (const wchar_t* name : {L"Presets/Add Preset", L"InputBox"}) {
        const std::unique_ptr<Framework::IDialog> dialog{gallery.framework().ItemFactory()->loadDialog(name, false)};
        ASSERT_TRUE(dialog);
        std::vector<Platform::TextField*> fields;
        collectFields(*dialog, fields);
        ASSERT_EQ(fields.size(), 1u);
        EXPECT_EQ(fields.front()->alignment(), Platform::TextAlignment::Left) << w_to_utf8(name);
    }
}

// A name that a preset has already is refused with a word to the painter, rather than without one, as if saved.
TEST_F(GalleryKeysTest, APresetNameThatIsTakenIsRefusedWithAWord)
{
    const std::unique_ptr<Framework::IDialog> dialog{gallery.framework().ItemFactory()->loadDialog(L"Sharpen", false)};
    ASSERT_TRUE(dialog);
    dialog->doNonModal(nullptr, nullptr);
    user.settle();
    auto* presets = firstOfKindUnder<Framework::PresetControl>(*dialog);
    ASSERT_TRUE(presets);

    std::string told;
    user.meanwhile([&] {
        user.meanwhile([&] {
            told = alertText();
            answerAlert("OK");
        });
        user.type("Crisp\n");
    });
    presets->launchAddPresetDialog();
    user.settle();
    EXPECT_THAT(told, ::testing::HasSubstr("A preset of that name is there already."));
    dialog->hide();
}

// The amount of Sharpen is a whole number wherever the slider is let go, so that a preset keeps what the painter sees.
TEST_F(GalleryKeysTest, SharpensAmountIsAWholeNumberWhereverItsSliderIsClicked)
{
    const std::unique_ptr<Framework::IDialog> dialog{gallery.framework().ItemFactory()->loadDialog(L"Sharpen", false)};
    ASSERT_TRUE(dialog);
    dialog->doNonModal(nullptr, nullptr);
    user.settle();
    Framework::IFrameworkObject* slider = objectOfSourceUnder(*dialog, "sharpen-amount");
    ASSERT_TRUE(slider);
    auto& amount = source<float>("sharpen-amount");
    const double width = slider->getObjectRect().width;
    for (const double at : {0.37, 0.7021, 0.913}) {
        user.click(Spot(*slider, {width * at, slider->getObjectRect().height / 2.0}));
        EXPECT_EQ(amount.getValue(), std::round(amount.getValue())) << at;
        EXPECT_GT(amount.getValue(), 0);
    }
    dialog->hide();
}

// A non-modal dialog keeps the rest of the program from the painter while its run lasts, as a modal one does: an edit
// under way when it comes is taken as ended, and once its run has ended, by its owner or with the dialog, the fields
// take typing again. Either way every field of the opacity then shows what its source holds.
TEST_F(GalleryKeysTest, APercentFieldShowsItsSourceWhateverNonModalDialogCameAndWent)
{
    auto& opacity = source<float>("stroke-opacity");
    std::vector<Platform::TextField*> percents;
    for (Platform::TextField* field : fieldsOfThePanels()) {
        if (field->stringValue().utf8().ends_with("%"))
            percents.push_back(field);
    }
    ASSERT_EQ(percents.size(), 3u);
    const auto showTheSource = [&] {
        for (const Platform::TextField* field : percents)
            EXPECT_EQ(field->stringValue(), percents.back()->stringValue());
    };
    for (const bool editsFirst : {true, false}) {
        for (const bool endsTheRun : {true, false}) {
            SCOPED_TRACE(std::string(editsFirst ? "edited before" : "edited after") + " a dialog "
                + (endsTheRun ? "whose run its owner ended" : "that was let go"));
            opacity = 0.6f;
            Platform::TextField& field = *percents.front();
            if (editsFirst)
                retype(field, "33");
            {
                const std::unique_ptr<Framework::IDialog> dialog{
                    gallery.framework().ItemFactory()->loadDialog(L"Presets/Add Preset", false)};
                ASSERT_TRUE(dialog);
                dialog->doNonModal(nullptr, nullptr);
                user.settle();
                EXPECT_FALSE(field.isEnabled());
                dialog->hide();
                if (endsTheRun)
                    dialog->endNonModal();
            }
            user.settle();
            ASSERT_TRUE(field.isEnabled());
            if (!editsFirst)
                retype(field, "33");
            user.pressKey(Platform::KeyCharacter::Tab);
            EXPECT_NEAR(opacity.getValue(), 0.33, 1e-3);
            EXPECT_FALSE(field.currentEditor());
            showTheSource();
        }
    }
}

// In each panel of both stock layouts, and in each dialog: from every view that takes typing, Tab and Shift-Tab go
// round them all and never leave the keyboard where typing reaches nothing; Escape gives up what was typed into any
// field, which keeps the keyboard; and once an edit has ended, the field shows what its source holds, as it does when
// the source tells it anew.
TEST_F(GalleryKeysTest, FromEveryViewThatTakesTypingInEveryPanelAndDialogTheKeysKeepTheKeyboardAndTheFieldsTheirSources)
{
    int fields = 0;
    const auto check = [&](Platform::Window& window, Framework::IFrameworkObject& root) {
        const std::size_t count = window.keyViewLoop().size();
        for (std::size_t start = 0; start < count; ++start) {
            for (const bool forwards : {true, false}) {
                window.makeKeyWindow();
                const std::vector<Platform::View*> loop = window.keyViewLoop();
                ASSERT_LT(start, loop.size());
                const std::string from = describe(loop[start]);
                window.makeFirstResponder(loop[start]);
                EXPECT_THAT(WorkspaceInvariants::tabGoesRoundTheKeyViews([&] {
                    user.pressKey(Platform::KeyCharacter::Tab, forwards ? 0 : Platform::kShiftKeyMask);
                }),
                    ::testing::IsEmpty())
                    << (forwards ? "Tab" : "Shift-Tab") << " from " << from;
            }
        }
        window.makeFirstResponder(nullptr);

        FieldObjects found;
        collectFieldObjects(root, found);
        for (const auto& [owner, field] : found) {
            if (field->window() != &window)
                continue;
            ++fields;
            const Platform::String before = field->stringValue();
            SCOPED_TRACE(describe(field) + " showing " + before.utf8());
            retype(*field, "Wet ink 33");
            user.pressKey(Platform::KeyCharacter::Escape);
            // The search box first closes its results.
            if (dynamic_cast<Platform::SearchField*>(field) && field->stringValue() != before)
                user.pressKey(Platform::KeyCharacter::Escape);
            EXPECT_EQ(field->stringValue(), before);
            EXPECT_EQ(window.firstResponder(), field) << "with " << describe(window.firstResponder());

            for (const char* typed : {"7", "Wet ink 33"}) {
                retype(*field, typed);
                user.pressKey(Platform::KeyCharacter::Tab);
                EXPECT_THAT(WorkspaceInvariants::theKeyboardIsHeld(), ::testing::IsEmpty());
                const Platform::String ended = field->stringValue();
                auto* source = gallery.host().getDataSource(owner->getDataSourceName(), true);
                if (!source)
                    continue;
                source->notify(nullptr);
                user.settle();
                EXPECT_EQ(field->stringValue(), ended) << "once " << typed << " was typed and Tab pressed";
            }
            window.makeFirstResponder(nullptr);
        }
    };
    forEachPanelOfBothStockLayouts(check);

    for (const wchar_t* name : {L"Presets/Add Preset", L"InputBox", L"Sharpen"}) {
        SCOPED_TRACE(w_to_utf8(name));
        const std::unique_ptr<Framework::IDialog> dialog{gallery.framework().ItemFactory()->loadDialog(name, false)};
        ASSERT_TRUE(dialog);
        dialog->doNonModal(nullptr, nullptr);
        user.settle();
        const auto* shown = dynamic_cast<Framework::Cocoa::ICocoaObject*>(dialog.get());
        Platform::Window* window = shown ? shown->window() : nullptr;
        ASSERT_TRUE(window && window->isVisible());
        window->makeKeyWindow();
        check(*window, *dialog);
        dialog->hide();
        dialog->endNonModal();
        user.settle();
    }
    EXPECT_GE(fields, 10);
}

} // namespace Tavon::Ardenix::Testing
