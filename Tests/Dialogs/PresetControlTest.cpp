/*
 * Drives a preset control: a combo box over a named set of presets, with buttons to add and
 * delete. Choosing a preset writes its values to the host's data sources; a later change of such a
 * source makes a modified copy, which goes when another preset is chosen. The tests work through
 * the combo box, the buttons or the sources and then compare the set's list and its selected name.
 * The fixture writes the preset file and the two dialogs before it builds the control that uses
 * them.
 */
#include "DataBinding/Client/PresetsSerializer.h"
#include "Tests/Support/FrameworkTest.h"
#include "Tests/Support/Popups.h"
#include "Vantaframe/Source/Objects/Controls/Containers/Base_Divider.h"
#include "Vantaframe/Source/Objects/Controls/Selectors/Base_PresetControl.h"
#include "Vantaframe/Source/Objects/Utility/DataSet.h"

#include <gmock/gmock.h>

namespace Tavon::Ardenix::Testing {
namespace {

using Names = std::vector<std::wstring>;

class PresetControlTest : public FrameworkTest {
protected:
    PresetControlTest()
    {
        // The first list is protected, so Soft and Fog cannot be deleted; the second is empty and
        // unprotected. The add and delete buttons use the two dialogs written below.
        userFiles.write("Presets/Blur.xml", R"(<presets ID="Blur">
            <preset-format><datasource name="radius"/></preset-format>
            <preset-list protected="true">
                <preset name="Soft" default="true"><datasource name="radius">20</datasource></preset>
                <preset name="Fog" ><datasource name="radius">90</datasource></preset>
            </preset-list>
            <preset-list/>
        </presets>)");
        writeUI("Framework/Dialogs/Presets/Add Preset.xml",
            R"(<dialog width="200" height="22" flow="fill"><masked-edit data-source="Add-Preset-Name"/></dialog>)");
        writeUI("Framework/Dialogs/Presets/Delete Preset.xml", "<dialog/>");
        open();
    }

    void open()
    {
        ui = &show(R"(<container flow="equal-vertical" width="400" height="48">
            <preset-control ID="Blur" caption="none" entire-height="24" combo-height="20" combo-id="combo" add-id="add"
                minus-id="delete" button-src=""/>
            <slider id="slider" data-source="radius" min="0" max="100" height="24"/>
        </container>)");
    }

    void choose(const std::string& preset)
    {
        // The choice is queued first, because the menu it is made from opens during the click.
        user.meanwhile([&] { chooseFromMenu({preset}); });
        user.click((*ui)["combo"]);
    }

    void press(const std::string& button, const char* keys)
    {
        // The keys go to the dialog that the button opens; a newline among them accepts it.
        user.meanwhile([&] { user.type(keys); });
        user.click((*ui)[button]);
    }

    static Names presets()
    {
        const auto set = Framework::DataSet::Instance("Blur");
        return {set->getPresets().begin(), set->getPresets().end()};
    }

    std::wstring selection()
    {
        // The source that holds the selection takes its name from the set's ID, here Blur followed
        // by -Selected.
        return DataBinding::typedSource<std::wstring>(host.getDataSource("Blur-Selected", false))->getValue();
    }

    DataBinding::TypedDataSource<float>& radius = host.addSource("radius", 0.0f);
    LoadedUI* ui = nullptr;
};

TEST_F(PresetControlTest, AnEditMakesAModifiedCopyThatTheNextSelectionRemoves)
{
    choose("Fog");
    EXPECT_EQ(radius.getValue(), 90);

    user.click((*ui)["slider"]);
    EXPECT_EQ(selection(), L"Fog (modified)");
    // A second edit goes into the copy that is already there: the list still has three names and
    // radius keeps 33.
    radius = 33;
    EXPECT_EQ(presets(), (Names{L"Soft", L"Fog", L"Fog (modified)"}));
    EXPECT_EQ(radius.getValue(), 33);

    choose("Soft");
    EXPECT_EQ(radius.getValue(), 20);
    EXPECT_EQ(presets(), (Names{L"Soft", L"Fog"}));
    EXPECT_FALSE((*ui)["delete"].isEnabled());
}

TEST_F(PresetControlTest, ADefaultPresetWithAValueThatCannotBeReadStillOpensWithTheOthers)
{
    userFiles.write("Presets/Smudge.xml", R"(<presets ID="Smudge">
        <preset-format><datasource name="radius"/><datasource name="strength"/></preset-format>
        <preset-list><preset name="Wet" default="true">
            <datasource name="radius">much</datasource><datasource name="strength">0.5</datasource>
        </preset></preset-list>
    </presets>)");
    auto& strength = host.addSource("strength", 0.0f);
    radius = 7;

    auto& smudge = show(R"(<container flow="equal-vertical" width="400" height="24">
        <preset-control ID="Smudge" caption="none" combo-id="smudge"/></container>)");
    EXPECT_TRUE(logged(R"(Smudge.xml: the preset "Wet" holds "much" for "radius")"));
    // The value that cannot be read is skipped by itself, so radius keeps the 7 set above, while
    // the same preset's strength is still applied.
    EXPECT_EQ(radius.getValue(), 7);
    EXPECT_EQ(strength.getValue(), 0.5f);
    EXPECT_TRUE(smudge["smudge"].isVisible());
}

TEST_F(PresetControlTest, TheCopyIsNamedByTheHostsFormatIfThatAddsAnything)
{
    // The second format gives Fog again, which would not differ from the preset's own name, so the
    // ending (modified) is used instead.
    const std::pair<const char*, const wchar_t*> formats[] = {
        {"My {presetName}", L"My Fog"}, {"{presetName}", L"Fog (modified)"}};
    for (const auto& [format, name] : formats) {
        host.addStrings("PresetControlStrings", {{"PresetsModifiedString", format}});
        choose("Fog");
        radius = 1;
        EXPECT_EQ(selection(), name);
        choose("Soft");
        EXPECT_EQ(presets(), (Names{L"Soft", L"Fog"}));
    }
}

TEST_F(PresetControlTest, AnAddedPresetReplacesTheCopySurvivesARestartAndCanBeDeleted)
{
    choose("Fog");
    radius = 55;
    press("add", "Mist\n");
    EXPECT_EQ(selection(), L"Mist");
    EXPECT_EQ(presets(), (Names{L"Soft", L"Fog", L"Mist"}));

    restart();
    // With the serializer's instances gone, the set has to be read from the user's file again. The
    // radius is zeroed below so that the 55 can come from Mist alone.
    Framework::PresetsSerializer::FinalizeInstances();
    radius = 0;
    open();
    choose("Mist");
    EXPECT_EQ(radius.getValue(), 55);

    press("delete", "\n");
    EXPECT_EQ(selection(), L"Soft");
    EXPECT_EQ(presets(), (Names{L"Soft", L"Fog"}));
}

TEST_F(PresetControlTest, RefusesNamesThatAreTakenOrLookModifiedAndKeepsProtectedPresets)
{
    // A name is taken also when the text that it stands for is a preset's name or text.
    host.addStrings("Names", {{"Fog", "Fog"}, {"Mist", "Fog"}});
    // The first name is taken, the second ends like a modified copy, and the last two are keys
    // that both stand for Fog.
    for (const char* name : {"Fog\n", "Mine (modified)\n", "Names|Fog\n", "Names|Mist\n"}) {
        // Notices of the round before are dropped, or an old alert would pass for a new one.
        takeNotices();
        press("add", name);
        EXPECT_THAT(takeNotices(), ::testing::Contains("showAlert(604)")) << name;
    }

    choose("Fog");
    EXPECT_FALSE((*ui)["delete"].isEnabled()) << "a protected preset cannot be deleted, and its button says so";
    user.click((*ui)["delete"]);
    EXPECT_EQ(presets(), (Names{L"Soft", L"Fog"}));
    press("add", "Mine\n");
    EXPECT_TRUE((*ui)["delete"].isEnabled()) << "but one of the user's can";
}

TEST_F(PresetControlTest, TheElementChoosesItsChildrenAndTheComboBoxAlwaysShowsTheControlsToolTip)
{
    host.addStrings("PresetControlStrings", {{"PresetsComboCaption", "Preset:"}});
    // Of these values only the lower-case false takes the buttons away; False and 0 leave them. An
    // empty or absent caption falls back to PresetsComboCaption, and none builds no label.
    const struct {
        const char* attributes;
        bool buttons;
        const wchar_t* caption;
    } cases[] = {
        {R"(custom="False" caption="")", true, L"Preset:"},
        {R"(custom="0")", true, L"Preset:"},
        {R"(custom="false" caption="Blur")", false, L"Blur"},
        {R"(caption="none")", true, nullptr},
    };
    for (const auto& each : cases) {
        auto& built = show(std::string(R"(<container width="400" height="24"><preset-control ID="Blur" )")
            + R"(entire-id="row" label-id="label" combo-id="combo" add-id="add" minus-id="delete" tool-tip="Blurs" )"
            + R"(combo-tool-tip="Unseen" label-tool-tip="Names the set" )" + each.attributes + "/></container>)");
        const auto& children = built["row"].getChildren();
        const auto dividers = std::ranges::count_if(
            children, [](auto* child) { return dynamic_cast<Framework::Divider*>(child) != nullptr; });
        EXPECT_EQ(built.find("add") != nullptr, each.buttons) << each.attributes;
        EXPECT_EQ(built.find("delete") != nullptr, each.buttons) << each.attributes;
        EXPECT_EQ(dividers, each.buttons ? 2 : 0) << each.attributes;
        EXPECT_EQ(built["combo"].getTooltip(), L"Blurs") << each.attributes;
        if (!each.caption) {
            EXPECT_EQ(built.find("label"), nullptr);
            continue;
        }
        EXPECT_EQ(built["label"].getCaption(), each.caption) << each.attributes;
        EXPECT_EQ(built["label"].getTooltip(), L"Names the set") << each.attributes;
    }
}

TEST_F(PresetControlTest, TheButtonsAreSquaresOfSevenTenthsOfTheComboBoxBesideIt)
{
    for (const auto& [spacing, gap] : {std::pair{"", 2}, std::pair{R"(spacing="5,1")", 5}}) {
        auto& built =
            show(std::string(R"(<container flow="equal-vertical" width="400" height="24"><preset-control ID="Blur" )")
                + R"(caption="none" entire-height="24" combo-id="combo" add-id="add" minus-id="delete" button-src="" )"
                + spacing + "/></container>");
        // Read as 5, though no number: the host's own file is told of it, and built all the same.
        for (const auto& line : takeLog())
            EXPECT_THAT(line, ::testing::HasSubstr("the spacing \"5,1\" all the same"));
        const Utility::Rect combo = built["combo"].getObjectRect();
        // The numbers below rest on this height: seven tenths of 24 is 16.8, cut to 16, and (24 -
        // 16) / 2 puts the squares 4 below the top of the combo box. With a gap of 2, add stands
        // at right + 4 and delete at right + 22; with 5 they stand at right + 10 and right + 31.
        ASSERT_EQ(combo.height, 24);
        const int right = combo.x + combo.width;
        EXPECT_EQ(built["add"].getObjectRect(), Utility::Rect(right + 2 * gap, combo.y + 4, 16, 16)) << gap;
        EXPECT_EQ(built["delete"].getObjectRect(), Utility::Rect(right + 2 * gap + 16 + gap, combo.y + 4, 16, 16))
            << gap;
    }
}

TEST_F(PresetControlTest, TwoControlsOfOneSetMakeOneCopyAndADestroyedOneFollowsNoMore)
{
    // The lower-case id names the control, the upper-case ID the set that it belongs to.
    auto& other = show(R"(<container width="400" height="24"><preset-control id="other" ID="Blur" caption="none"/>
    </container>)");
    auto* second = &other.get<Framework::PresetControl>("other");
    EXPECT_EQ(Framework::PresetControl::find("Blur").size(), 2U);
    EXPECT_TRUE(Framework::PresetControl::find("Blur").contains(second));
    // The other control's window lies over this one's: the host chooses.
    auto& chosen = *DataBinding::typedSource<std::wstring>(host.getDataSource("Blur-Selected", false));
    chosen.setValue(L"Fog", nullptr);
    // Two controls follow the source, yet the first edit gives the set one copy, not two, and the
    // second edit adds none.
    radius = 3;
    radius = 4;
    EXPECT_EQ(selection(), L"Fog (modified)");
    EXPECT_EQ(presets(), (Names{L"Soft", L"Fog", L"Fog (modified)"}));
    chosen.setValue(L"Soft", nullptr);
    EXPECT_EQ(presets(), (Names{L"Soft", L"Fog"}));

    // From here on second is just an address to compare, as the control it pointed to is gone.
    other.destroy("other");
    EXPECT_EQ(Framework::PresetControl::find("Blur").size(), 1U);
    EXPECT_FALSE(Framework::PresetControl::find("Blur").contains(second));
    // The control that is left still follows the source and makes a copy of the preset now chosen,
    // Soft.
    radius = 5;
    EXPECT_EQ(selection(), L"Soft (modified)");
    EXPECT_EQ(presets(), (Names{L"Soft", L"Fog", L"Soft (modified)"}));
}

} // namespace
} // namespace Tavon::Ardenix::Testing
