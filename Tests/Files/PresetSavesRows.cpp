// A preset saved to a presets file that cannot be read: the save is refused, and told by a line of its own besides the
// reading's, and the file is kept as it is, whatever keeps it from being read.
#include "Platform/Views/Screen.h"
#include "Tests/Files/Battery.h"
#include "Tests/Support/ExpectedLog.h"
#include "Tests/Support/ObjectTree.h"
#include "Tests/Support/Popups.h"
#include "Tests/Support/User.h"
#include "Vantaframe/Public/IDialog.h"
#include "Vantaframe/Public/IItemFactory.h"
#include "Vantaframe/Source/Objects/Controls/Buttons/IButton.h"
#include "Vantaframe/Source/Objects/Controls/Selectors/Base_PresetControl.h"
#include "Vantakit/Public/StringTable.h"

#include <gmock/gmock.h>

#include <functional>
#include <vector>

namespace Tavon::Ardenix::Testing::Battery {

namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;

const OtherLine kNotSaved{"Presets/Pen.xml", "cannot be read, and is kept as it is"};

std::vector<Row> rows()
{
    constexpr std::pair<const char*, const char*> kUnread[] = {
        {"deep", "its elements nest more than 4096 deep"},
        {"wide", "it holds more than 250000 elements"},
        {"huge count", "it holds more than 1000000 attributes"},
        {"long token", "the value of \"v\" is longer than 1 MB"},
        {"huge size", "it is larger than 32 MB"},
        {"empty file", "cannot be read (it is empty)"},
        {"cut in a character", "cannot be read (line 3: partial character)"},
        {"cut short", "cannot be read (line 4: unclosed token)"},
        {"folder in its place", "it is not a regular file"},
        {"pipe in its place", "it is not a regular file"},
        {"unreadable file", "its permissions do not let this program read it"},
        {"link to outside", "it is a link to a file outside its folder"},
        {"link loop", "it is a link that leads round in a loop"},
    };
    std::vector<Row> all;
    for (const auto& [attack, reason] : kUnread)
        all.emplace_back("presets", attack, reason, std::nullopt, kNotSaved);
    return all;
}

INSTANTIATE_TEST_SUITE_P(PresetSaves, HostileFilesTest, testing::ValuesIn(rows()), rowName);

/// The object under `root` whose tool-tip is the string table's text of `key`.
Framework::IFrameworkObject* withToolTip(Run& run, Framework::IFrameworkObject& root, const wchar_t* key)
{
    const std::wstring text = run.gallery().host().stringTable()->getString(key, '|');
    const auto found = objectsUnder(root, [&](Framework::IFrameworkObject& object) {
        return dynamic_cast<Framework::IButton*>(&object) && object.getTooltip() == text;
    });
    return found.empty() ? nullptr : found.front();
}

// As the painter meets it: Sharpen's "+" takes a name, and the preset is not there afterwards. The painter is told so,
// where the dialog would otherwise have closed as if it were saved; nothing else that would write the file writes it,
// nor does the next start put the stock presets in its place.
TEST(UnreadablePresetsTest, APresetAddedInTheDialogIsRefusedWithAWordAndTheFileIsKept)
{
    const struct {
        const char* name;
        std::function<std::string(const std::string& sound)> damage;
        const char* reason;
    } cases[] = {
        {"cut short", [](const std::string& sound) { return sound.substr(0, 500); }, "cannot be read (line "},
        {"too many elements",
            [](const std::string& sound) {
                std::string many;
                for (int element = 0; element < 250'000; ++element)
                    many += "<a/>";
                return sound.substr(0, sound.rfind("</presets>")) + many + "</presets>";
            },
            "it holds more than 250000 elements"},
    };
    const Platform::Handle desktop = Platform::Screen::replaceScreens({{{0, 0, 1920, 1080}, {0, 0, 1920, 1080}}});
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        Battery::Run run;
        run.setUp();
        const std::string damaged = each.damage(run.readUser("Presets/Sharpen.xml"));
        run.writeUser("Presets/Sharpen.xml", damaged);
        run.start();
        User user;
        const std::unique_ptr<Framework::IDialog> dialog{
            run.gallery().framework().ItemFactory()->loadDialog(L"Sharpen", false)};
        ASSERT_TRUE(dialog);
        dialog->doNonModal(nullptr, nullptr);
        user.settle();
        auto* presets = firstOfKindUnder<Framework::PresetControl>(*dialog);
        ASSERT_TRUE(presets);
        Framework::IFrameworkObject* add = withToolTip(run, *dialog, L"PresetControlStrings|PresetsAddTooltip");
        ASSERT_TRUE(add);

        std::string told;
        user.meanwhile([&] {
            user.meanwhile([&] {
                told = alertText();
                answerAlert("OK");
            });
            user.type("Mine\n");
        });
        user.click(*add);
        user.settle();
        EXPECT_THAT(told, HasSubstr("The preset was not saved"));
        // A change of the settings, which would be stored as a modified copy of the preset chosen, if there were one.
        Framework::IFrameworkObject* amount = objectOfSourceUnder(*dialog, "sharpen-amount");
        ASSERT_TRUE(amount);
        user.click(Spot(*amount, {amount->getObjectRect().width * 0.8, amount->getObjectRect().height / 2.0}));
        dialog->hide();
        run.quit();

        const std::string file = run.user("Presets/Sharpen.xml");
        EXPECT_THAT(takeLog(),
            testing::UnorderedElementsAre(AllOf(HasSubstr(file), HasSubstr(each.reason)),
                "The preset \"Mine\" is not saved: its file \"" + file + "\" cannot be read, and is kept as it is."));
        EXPECT_EQ(run.readUser("Presets/Sharpen.xml"), damaged);
        run.start();
        run.quit();
        EXPECT_EQ(run.readUser("Presets/Sharpen.xml"), damaged);
    }
}

} // namespace

} // namespace Tavon::Ardenix::Testing::Battery
