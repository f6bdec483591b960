#include "DataBinding/Client/DataFormatter.h"
#include "DataBinding/Client/PresetObjectList.h"
#include "DataBinding/Client/PresetsSerializer.h"
#include "Tests/Support/HostTest.h"
#include "Vantakit/Public/VXStringUTF8.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace Tavon::Ardenix::Testing {
namespace {

using Framework::PresetsSerializer;
using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

constexpr const char* kBrushFile = "Presets/Brush.xml";
constexpr std::string_view kBrushPresets = R"(<presets ID="Brush">
    <preset-format protected="true"><datasource name="opacity"/><datasource name="absent"/></preset-format>
    <preset-format><datasource name="tip"/></preset-format>
    <preset-list protected="true">
        <preset name="Hard" default="TRUE">
            <datasource name="opacity">1</datasource><datasource name="tip">chisel</datasource>
        </preset>
        <preset name="Wash" default="true"><datasource name="opacity">0.25</datasource></preset>
    </preset-list>
    <preset-list protected="yes">
        <preset name="Broken" default="true">
            <datasource name="opacity">much</datasource><datasource name="tip">flat</datasource>
        </preset>
    </preset-list>
</presets>)";

std::vector<std::wstring> presetNames(const PresetsSerializer& presets)
{
    std::vector<DataBinding::WString> names{L"stale"};
    presets.GetPresetListNames(&names);
    return {names.begin(), names.end()};
}

class PresetsTest : public HostTest {
protected:
    PresetsTest() { userFiles.write(kBrushFile, kBrushPresets); }

    static PresetsSerializer& brush() { return *PresetsSerializer::Instance("Brush"); }
    /// The presets as another run would find them at this moment.
    std::vector<std::wstring> savedNames()
    {
        const std::string copy = userFiles.write("Copy.xml", userFiles.read(kBrushFile));
        return presetNames(PresetsSerializer(TVXStringUTF8(copy).GetWide()));
    }

    DataBinding::DataSource<float>& opacity = host.addSource("opacity", 0.5f);
    DataBinding::DataSource<std::wstring>& tip = host.addSource("tip", L"round");
};

TEST_F(PresetsTest, ListsWhatTheFileHolds)
{
    EXPECT_EQ(&brush(), &brush());
    EXPECT_THAT(presetNames(brush()), ElementsAre(L"Hard", L"Wash", L"Broken"));
    EXPECT_EQ(brush().getDefault(), L"Wash");

    std::vector<DataBinding::WString> protectedNames;
    brush().GetProtectedPresetListNames(&protectedNames);
    EXPECT_THAT(protectedNames, ElementsAre(L"Hard", L"Wash"));

    const auto* sources = Framework::PresetObjectList::instance("Brush");
    EXPECT_THAT(sources->getPresetNames(), ElementsAre("opacity", "absent", "tip"));
    EXPECT_THAT(sources->getPresetSources(), ElementsAre(&opacity, nullptr, &tip));
}

TEST_F(PresetsTest, SelectingWritesTheSourcesThatThePresetHolds)
{
    EXPECT_TRUE(brush().SelectNamedPreset(L"Wash"));
    EXPECT_EQ(opacity.getValue(), 0.25f);
    EXPECT_EQ(tip.getValue(), L"round");

    EXPECT_FALSE(brush().SelectNamedPreset(L"Unknown"));
    EXPECT_FALSE(brush().SelectNamedPreset(L""));
    auto& other = host.addSource("other", 0.0);
    brush().SetDSObjectFromPreset(&other, "opacity");
    EXPECT_EQ(other.getValue(), 0.25);

    EXPECT_TRUE(brush().SelectNamedPreset(L"Broken"));
    EXPECT_TRUE(logged("Brush.xml: the preset \"Broken\" holds \"much\" for \"opacity\", which cannot be read"));
    EXPECT_EQ(opacity.getValue(), 0.25f);
    EXPECT_EQ(tip.getValue(), L"flat") << "the values after the damaged one are written";
}

TEST_F(PresetsTest, UserPresetsAreSavedAtOnceAndNeverTouchProtectedOnes)
{
    tip = L"<Fächer>";
    brush().AddNamedPreset(L"Hard");
    brush().AddNamedPreset(L"Öl");
    opacity = 1234567.0f;
    brush().AddNamedPreset(L"Öl");
    EXPECT_THAT(savedNames(), ElementsAre(L"Hard", L"Wash", L"Broken", L"Hard", L"Öl"));

    PresetsSerializer::FinalizeInstances();
    brush().SelectNamedPreset(L"Hard");
    EXPECT_EQ(tip.getValue(), L"chisel");
    brush().SelectNamedPreset(L"Öl");
    EXPECT_EQ(tip.getValue(), L"<Fächer>");
    EXPECT_EQ(opacity.getValue(), 1234567.0f);

    EXPECT_TRUE(brush().DeleteNamedPreset(L"Hard"));
    EXPECT_FALSE(brush().DeleteNamedPreset(L"Hard"));
    EXPECT_THAT(savedNames(), ElementsAre(L"Hard", L"Wash", L"Broken", L"Öl"));
}

TEST_F(PresetsTest, SourceIsAddedOnceAndOnlyToAnUnprotectedFormat)
{
    EXPECT_FALSE(brush().AddPresetDataSourceName("opacity"));
    EXPECT_TRUE(brush().AddPresetDataSourceName("grain"));
    EXPECT_THAT(userFiles.read(kBrushFile), HasSubstr("grain"));
    EXPECT_THAT(Framework::PresetObjectList::instance("Brush")->getPresetNames(),
        ElementsAre("opacity", "absent", "tip", "grain"));

    userFiles.write("Presets/Stock.xml",
        R"(<presets ID="Stock"><preset-format protected="true"/><preset-list protected="true"/></presets>)");
    PresetsSerializer& stock = *PresetsSerializer::Instance("Stock");
    EXPECT_FALSE(stock.AddPresetDataSourceName("grain"));
    stock.AddNamedPreset(L"Mine");
    EXPECT_THAT(presetNames(stock), IsEmpty());
}

TEST_F(PresetsTest, ListenersMayUseThePresetsOrDestroySourcesDuringASelection)
{
    struct Meddler : DataBinding::IDataListener {
        std::function<void()> action;
        void onSourceChanged(const DataBinding::IDataSource*) override
        {
            std::exchange(action, [] {})();
        }
    } meddler;
    meddler.listenTo(&opacity, false);

    meddler.action = [] { brush().SelectNamedPreset(L"Wash"); };
    brush().SelectNamedPreset(L"Hard");
    EXPECT_EQ(tip.getValue(), L"chisel");

    meddler.action = [this] { host.removeSource("tip"); };
    EXPECT_TRUE(brush().SelectNamedPreset(L"Hard"));
    EXPECT_EQ(host.getDataSource("tip", true), nullptr);
}

TEST_F(PresetsTest, MissingOrMalformedFileHasNoPresetsAndIsNeverWritten)
{
    const std::string_view truncated = kBrushPresets.substr(0, kBrushPresets.rfind("</preset-list>"));
    userFiles.write(kBrushFile, truncated);
    for (const char* kind : {"Brush", "Missing"}) {
        PresetsSerializer& presets = *PresetsSerializer::Instance(kind);
        presets.AddNamedPreset(L"Mine");
        EXPECT_THAT(presetNames(presets), IsEmpty());
        EXPECT_EQ(presets.getDefault(), L"");
        EXPECT_FALSE(presets.SelectNamedPreset(L"Hard"));
        EXPECT_FALSE(presets.AddPresetDataSourceName("grain"));
        EXPECT_FALSE(presets.DeleteNamedPreset(L"Broken"));
    }
    PresetsSerializer::FinalizeInstances();

    EXPECT_TRUE(logged("Brush.xml"));
    EXPECT_EQ(userFiles.read(kBrushFile), truncated);
    EXPECT_FALSE(std::filesystem::exists("Missing.xml"));
}

TEST_F(PresetsTest, ADeepFileIsSavedNoLargerThanItsDepthOrLeftWhole)
{
    const auto deepPresets = [](int depth) {
        std::string text(kBrushPresets.substr(0, kBrushPresets.rfind("</presets>")));
        for (int level = 0; level < depth; ++level)
            text += "<a>";
        for (int level = 0; level < depth; ++level)
            text += "</a>";
        return text + "</presets>";
    };

    userFiles.write(kBrushFile, deepPresets(4000));
    brush().AddNamedPreset(L"Mine");
    const std::string saved = userFiles.read(kBrushFile);
    EXPECT_LT(saved.size(), 4000u * 2 * (32 + 6) + kBrushPresets.size() * 2);
    EXPECT_THAT(savedNames(), ElementsAre(L"Hard", L"Wash", L"Broken", L"Mine"));
    PresetsSerializer::FinalizeInstances();

    const std::string tooDeep = deepPresets(10'000);
    userFiles.write(kBrushFile, tooDeep);
    brush().AddNamedPreset(L"Mine");
    EXPECT_THAT(presetNames(brush()), IsEmpty());
    PresetsSerializer::FinalizeInstances();
    EXPECT_THAT(takeLog(), ElementsAre(AllOf(HasSubstr(kBrushFile), HasSubstr("nest more than 4096 deep"))));
    EXPECT_EQ(userFiles.read(kBrushFile), tooDeep);
}

TEST_F(PresetsTest, ChangeThatCannotBeSavedIsLoggedAndGoesOutWithTheNextSave)
{
    PresetsSerializer& presets = brush();
    std::filesystem::remove_all(userFiles.path("Presets"));
    EXPECT_FALSE(presets.AddPresetDataSourceName("grain"));
    EXPECT_TRUE(logged("Brush.xml"));
    // Told once: the next save that fails for the same reason says nothing new.
    EXPECT_TRUE(presets.DeleteNamedPreset(L"Broken"));
    EXPECT_THAT(takeLog(), IsEmpty());

    userFiles.makeFolder("Presets");
    PresetsSerializer::FinalizeInstances();
    EXPECT_THAT(userFiles.read(kBrushFile), HasSubstr("grain"));
    EXPECT_THAT(savedNames(), ElementsAre(L"Hard", L"Wash"));
}

TEST(PresetsAcrossRunsTest, SettingAndPresetBothComeBack)
{
    const TemporaryFolder uiFiles;
    const TemporaryFolder userFiles;
    uiFiles.write("StringData.xml", R"(<category key="General"><string key="Percent" value="%"/></category>)");
    userFiles.write(kBrushFile, kBrushPresets);
    const auto run = [&](auto story) {
        Example::Host host(uiFiles.path(), userFiles.path());
        Framework::PercentDataFormatter percent;
        story(host.addSource("opacity", 1.0f, true), percent, *PresetsSerializer::Instance("Brush"));
    };

    run([](auto& opacity, auto& percent, auto& presets) {
        percent.parse(L"25.5", &opacity);
        presets.AddNamedPreset(L"Soft");
        opacity = 0.8f;
    });
    run([](auto& opacity, auto& percent, auto& presets) {
        EXPECT_EQ(opacity.getValue(), 0.8f);
        EXPECT_TRUE(presets.SelectNamedPreset(L"Soft"));
        EXPECT_EQ(percent.represent(&opacity, nullptr), L"25.5%");
    });
}

} // namespace
} // namespace Tavon::Ardenix::Testing
