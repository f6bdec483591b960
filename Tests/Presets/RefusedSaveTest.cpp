#include "Tests/Support/ExpectedLog.h"
#include "Tests/Support/FrameworkTest.h"
#include "Vantaframe/Source/Objects/Utility/DataSet.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace Tavon::Ardenix::Testing {
namespace {

using Names = std::vector<std::wstring>;
using testing::Contains;
using testing::HasSubstr;

// A preset that the "+" button cannot save is not shown as saved: the painter is told, and the list and the choice
// stay what the file holds, which is what the next start shows.
class RefusedSaveTest : public FrameworkTest {
protected:
    RefusedSaveTest()
    {
        userFiles.write("Presets/Blur.xml", R"(<presets ID="Blur">
            <preset-format><datasource name="radius"/></preset-format>
            <preset-list><preset name="Soft" default="true"><datasource name="radius">20</datasource></preset>
                <preset name="Fog"><datasource name="radius">90</datasource></preset></preset-list>
        </presets>)");
        writeUI("Framework/Dialogs/Presets/Add Preset.xml",
            R"(<dialog width="200" height="22" flow="fill"><masked-edit data-source="Add-Preset-Name"/></dialog>)");
        ui = &show(R"(<container flow="equal-vertical" width="400" height="24">
            <preset-control ID="Blur" caption="none" entire-height="24" combo-height="20" combo-id="combo" add-id="add"
                minus-id="delete" button-src=""/></container>)");
    }

    void add(const char* typed)
    {
        user.meanwhile([&] { user.type(typed); });
        user.click((*ui)["add"]);
    }

    static Names presets()
    {
        const auto set = Framework::DataSet::Instance("Blur");
        set->resetDataList();
        return {set->getPresets().begin(), set->getPresets().end()};
    }

    std::wstring selection()
    {
        return DataBinding::typedSource<std::wstring>(host.getDataSource("Blur-Selected", false))->getValue();
    }

    DataBinding::TypedDataSource<float>& radius = host.addSource("radius", 40.0f);
    LoadedUI* ui = nullptr;
};

TEST_F(RefusedSaveTest, APresetThatCannotBeSavedIsNeitherListedNorChosen)
{
    std::filesystem::remove_all(userFiles.path("Presets"));
    takeNotices();
    add("Mist\n");

    EXPECT_THAT(takeNotices(), Contains("showAlert(605)"));
    EXPECT_THAT(takeLog(), Contains(HasSubstr("Blur.xml")));
    EXPECT_EQ(presets(), (Names{L"Soft", L"Fog"}));
    EXPECT_EQ(selection(), L"Soft");

    // Once the file can be written again, the name can be given again, and the file holds what it held.
    userFiles.makeFolder("Presets");
    add("Mist\n");
    takeLog();
    EXPECT_EQ(selection(), L"Mist");
    EXPECT_EQ(presets(), (Names{L"Soft", L"Fog", L"Mist"}));
    EXPECT_THAT(userFiles.read("Presets/Blur.xml"), HasSubstr("Mist"));
}

} // namespace
} // namespace Tavon::Ardenix::Testing
