// Files that name many others that are missing: each of them would be a line of the log, and thousands of lines hide
// the one that matters. The reading of each file tells a few, and one line more counts the rest.
#include "Platform/Foundation/Log.h"
#include "Platform/Views/Screen.h"
#include "Tests/Files/Battery.h"
#include "Tests/Support/ExpectedLog.h"

#include <gmock/gmock.h>

namespace Tavon::Ardenix::Testing::Battery {

namespace {

constexpr int kNames = 40;

std::string repeated(const std::function<std::string(int)>& element)
{
    std::string elements;
    for (int index = 0; index < kNames; ++index)
        elements += element(index) + '\n';
    return elements;
}

struct Flood {
    std::string name;
    /// Relative to the user's folder.
    std::string file;
    /// Writes the file, which names kNames missing files, before the start.
    std::function<void(Run&)> plant;
    /// Whatever reads it after the start.
    std::function<void(Run&)> read;
    /// What each of the lines that are written says.
    std::string reason;
};

void writeUI(Run& run, const std::function<std::string(int)>& element)
{
    run.writeUser("UI/Mine.xml",
        "<ardenix-ui>\n<groupbox id=\"mine\" width=\"100\" height=\"40\">\n" + repeated(element)
            + "</groupbox>\n</ardenix-ui>\n");
}

void showUI(Run& run)
{
    run.gallery().showUI(run.user("UI/Mine.xml"));
}

const Flood kFloods[] = {
    {"LayoutPanels", "Layouts/Layout.xml",
        [](Run& run) {
            std::string layout = run.readUser("Layouts/Layout.xml");
            layout.insert(layout.rfind("</layout>"), "<palette>" + repeated([](int index) {
                return "<tab-group><panel tag=\"gone" + std::to_string(index) + "\" path=\"Panels/Gone"
                    + std::to_string(index) + ".xml\"/></tab-group>";
            }) + "</palette>");
            run.writeUser("Layouts/Layout.xml", layout);
        },
        {}, "which is not read: it does not exist"},
    {"ThemeImages", "UI/Themes/Images.xml",
        [](Run& run) {
            run.writeUser("UI/Themes/Images.xml", "<ui-theme name=\"default\">" + repeated([](int index) {
                return "<control type=\"gone" + std::to_string(index) + "\" src=\"Gone" + std::to_string(index)
                    + ".png\"/>";
            }) + "</ui-theme>");
        },
        {}, "which is not read: it does not exist"},
    {"UIIncludes", "UI/Mine.xml",
        [](Run& run) {
            writeUI(run, [](int index) { return "<include src=\"Gone" + std::to_string(index) + ".xml\"/>"; });
        },
        showUI, "does not exist"},
    {"UIImages", "UI/Mine.xml",
        [](Run& run) {
            writeUI(run, [](int index) {
                return "<static-image src=\"Gone" + std::to_string(index) + ".png\" width=\"4\" height=\"4\"/>";
            });
        },
        showUI, "is not shown: it does not exist"},
};

class FloodTest : public testing::TestWithParam<Flood> {};

TEST_P(FloodTest, TellsAFewAndCountsTheRest)
{
    const Flood& flood = GetParam();
    const Platform::Handle desktop = Platform::Screen::replaceScreens({{{0, 0, 1920, 1080}, {0, 0, 1920, 1080}}});
    Battery::Run run;
    run.setUp();
    flood.plant(run);
    run.start();
    if (flood.read)
        flood.read(run);
    run.quit();

    const std::vector<std::string> lines = takeLog();
    ASSERT_EQ(lines.size(), Platform::LogReading::kMostLines + 1) << testing::PrintToString(lines);
    for (std::size_t index = 0; index < Platform::LogReading::kMostLines; ++index) {
        EXPECT_THAT(lines[index], testing::HasSubstr(run.user(flood.file)));
        EXPECT_THAT(lines[index], testing::HasSubstr(flood.reason));
    }
    EXPECT_THAT(lines.back(),
        testing::HasSubstr("Reading \"" + run.user(flood.file) + "\" wrote "
            + std::to_string(kNames - Platform::LogReading::kMostLines) + " more lines like the 5 above"));
}

INSTANTIATE_TEST_SUITE_P(Floods, FloodTest, testing::ValuesIn(kFloods),
    [](const testing::TestParamInfo<Flood>& info) { return info.param.name; });

// Readings within a reading are held together on their own, and what is left out of one is told once, after it.
TEST(LogReadingTest, HoldsEachReadingOnItsOwn)
{
    {
        const Platform::LogReading outer("Outer.xml");
        for (int index = 0; index < 7; ++index)
            Platform::log("outer " + std::to_string(index));
        {
            const Platform::LogReading inner("Inner.xml");
            for (int index = 0; index < 6; ++index)
                Platform::log("inner " + std::to_string(index));
        }
    }
    {
        const Platform::LogReading few("Few.xml");
        Platform::log("few");
    }
    EXPECT_THAT(takeLog(),
        testing::ElementsAre("outer 0", "outer 1", "outer 2", "outer 3", "outer 4", "inner 0", "inner 1", "inner 2",
            "inner 3", "inner 4", "Reading \"Inner.xml\" wrote 1 more line like the 5 above, which are left out.",
            "Reading \"Outer.xml\" wrote 2 more lines like the 5 above, which are left out.", "few"));
}

} // namespace

} // namespace Tavon::Ardenix::Testing::Battery
