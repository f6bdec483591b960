// A save that the disk has no room for, or that the process does not live to finish, leaves the earlier file whole.
#include "DataBinding/Client/PresetsSerializer.h"
#include "Tests/Gallery/GalleryTest.h"
#include "Tests/Support/CommaLocale.h"
#include "Tests/Support/RoomForAFewBytes.h"
#include "Vantaframe/Public/ISCKManager.h"
#include "Vantaframe/Public/KeyCodes.h"
#include "Vantaframe/Source/ItemFactory.h"
#include "Vantaframe/Source/Layout/LayoutManager.h"
#include "Vantakit/Public/VXStringUTF8.h"

#include <csignal>
#include <filesystem>
#include <functional>

namespace Tavon::Ardenix::Testing {

namespace {

namespace fs = std::filesystem;
using Framework::PresetsSerializer;

constexpr std::string_view kPresets = R"(<presets ID="Pen">
    <preset-format><datasource name="pen-scale"/></preset-format>
    <preset-list><preset name="Light"><datasource name="pen-scale">0.25</datasource></preset></preset-list>
</presets>)";

} // namespace

class SavesTest : public GalleryTest {
protected:
    struct Save {
        const char* what;
        /// In the user's folder.
        std::string name;
        /// Changes what the file will hold, and saves it.
        std::function<void()> run;
    };

    SavesTest()
    {
        Framework::LayoutManager::instance()->save();
        userFiles.write("Presets/Pen.xml", kPresets);
        keys().SaveSet(keySet);
        for (const auto& save : saves)
            earlier.push_back(userFiles.read(save.name));
    }

    Framework::ISCKManager& keys() { return *gallery.framework().SCKManager(); }

    /// The names in the user's folder and its folders, as a count.
    std::size_t fileCount() const
    {
        return static_cast<std::size_t>(std::distance(fs::recursive_directory_iterator(userFiles.path()), {}));
    }

    void expectTheEarlierFiles()
    {
        for (std::size_t i = 0; i < saves.size(); ++i)
            EXPECT_EQ(userFiles.read(saves[i].name), earlier[i]) << saves[i].what;
    }

    const std::string keySet = userFiles.path("Mine.keys");
    std::vector<Save> saves{
        {"layout", "Layouts/Layout.xml",
            [] {
                Framework::ItemFactory::instance()->handleCommand("sliders-panel");
                Framework::LayoutManager::instance()->save();
            }},
        {"presets", "Presets/Pen.xml", [] { PresetsSerializer::Instance("Pen")->AddNamedPreset(L"Heavy"); }},
        {"key set", "Mine.keys",
            [this] {
                keys().UpdateSCK(Framework::KeyCodes::kCommand | 'j', "Fuzz");
                keys().SaveSet(keySet);
            }},
    };
    std::vector<std::string> earlier;
};

TEST_F(SavesTest, AFullDiskLeavesTheEarlierFilesAndNothingElse)
{
    ASSERT_EQ(userFiles.read(saves[0].name).substr(0, 5), "<?xml");
    const std::size_t files = fileCount();
    for (const auto& save : saves) {
        SCOPED_TRACE(save.what);
        {
            const RoomForAFewBytes full(RoomForAFewBytes::Outcome::WriteFails);
            save.run();
        }
        EXPECT_FALSE(takeLog().empty());
    }
    expectTheEarlierFiles();
    EXPECT_EQ(fileCount(), files);

    // With room again, the changes that could not be saved go out with the next save.
    for (const auto& save : saves)
        save.run();
    EXPECT_THAT(userFiles.read(saves[1].name), ::testing::HasSubstr("Heavy"));
    EXPECT_THAT(userFiles.read(saves[2].name), ::testing::HasSubstr("Fuzz"));
    EXPECT_EQ(fileCount(), files);
}

TEST_F(SavesTest, AProcessKilledWhileItSavesLeavesTheEarlierFiles)
{
    // A forked copy of a program whose other threads (the web engine's among them) hold locks can hang on them, so
    // each dying save runs in a program started afresh.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const auto& save : saves) {
        SCOPED_TRACE(save.what);
        EXPECT_EXIT(
            {
                const RoomForAFewBytes full(RoomForAFewBytes::Outcome::ProcessIsKilled);
                save.run();
                std::_Exit(0);
            },
            ::testing::KilledBySignal(SIGXFSZ), "");
    }
    expectTheEarlierFiles();

    // What the killed saves began is no layout, key set or presets file, and the next run finds the earlier ones.
    PresetsSerializer::FinalizeInstances();
    std::vector<DataBinding::WString> names;
    PresetsSerializer::Instance("Pen")->GetPresetListNames(&names);
    EXPECT_EQ(names.size(), 1U);
    EXPECT_NE(keys().OpenSet(keySet, "Mine"), Framework::ISCKManager::kNoKeySet);
}

TEST_F(SavesTest, FilesWrittenInACommaLocaleAreThoseOfCAndReadBackThere)
{
    auto* scale = DataBinding::findTypedSource<float>("pen-scale");
    ASSERT_NE(scale, nullptr);
    PresetsSerializer& pen = *PresetsSerializer::Instance("Pen");
    const auto saveAll = [&] {
        scale->setValue(1234.75f, nullptr);
        pen.DeleteNamedPreset(L"Heavy");
        pen.AddNamedPreset(L"Heavy");
        Framework::LayoutManager::instance()->save();
        keys().SaveSet(keySet);
        std::vector<std::string> texts;
        for (const auto& save : saves)
            texts.push_back(userFiles.read(save.name));
        return texts;
    };
    std::vector<std::string> inComma;
    {
        const CommaLocale comma;
        inComma = saveAll();
    }
    const std::vector<std::string> inC = saveAll();
    for (std::size_t i = 0; i < saves.size(); ++i)
        EXPECT_EQ(inComma[i], inC[i]) << saves[i].what;
    EXPECT_THAT(inComma[1], ::testing::HasSubstr(">1234.75<"));

    // Read again from the file, here.
    PresetsSerializer::FinalizeInstances();
    scale->setValue(0, nullptr);
    EXPECT_TRUE(PresetsSerializer::Instance("Pen")->SelectNamedPreset(L"Heavy"));
    EXPECT_EQ(scale->getValue(), 1234.75f);
}

} // namespace Tavon::Ardenix::Testing
