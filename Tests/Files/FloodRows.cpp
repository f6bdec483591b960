// Files that name many others that are missing, or hold many entries that are not taken: each of them would be a line
// of the log, or a name in one line, and thousands hide the one that matters. The reading of each file tells a few, and
// one line more counts the rest; a line that lists what it does not take names a few, and counts the rest.
#include "DataBinding/Client/PresetsSerializer.h"
#include "Platform/Foundation/Log.h"
#include "Tests/Files/Battery.h"
#include "Tests/Support/ExpectedLog.h"
#include "Vantaframe/Public/ISCKManager.h"
#include "Vantakit/Public/VXStringUTF8.h"

#include <gmock/gmock.h>

namespace Tavon::Ardenix::Testing::Battery {

namespace {

constexpr int kNames = 40;
/// What a file holds thousands of, each of which a line would name.
constexpr int kEntries = 3000;
/// No line is longer, whatever a file holds: the longest that the floods of one line may write.
constexpr std::size_t kLongestLine = 1500;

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
    /// What is told is one line, which counts what it does not name; else a few lines, and one that counts the rest.
    bool isOneLine = false;
};

std::string entries(const std::function<std::string(int)>& entry)
{
    std::string all;
    for (int index = 0; index < kEntries; ++index)
        all += entry(index) + '\n';
    return all;
}

/// The user's presets, whose list holds `presets` and whose format names `format`.
void writePresets(Run& run, const std::string& format, const std::string& presets)
{
    run.writeUser("Presets/Pen.xml",
        "<presets ID=\"Pen\">\n<preset-format><datasource name=\"pen-scale\"/>" + format
            + "</preset-format>\n<preset-list>" + presets + "</preset-list>\n</presets>\n");
}

Framework::PresetsSerializer& pen()
{
    return *Framework::PresetsSerializer::Instance("Pen");
}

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

/// Files that tell in one line what they do not take.
const Flood kOneLineFloods[] = {
    {"SettingsRepeated", "Settings.xml",
        [](Run& run) {
            std::string settings = run.readUser("Settings.xml");
            settings.insert(settings.rfind("</settings>"), entries([](int index) {
                const std::string entry = "<datasource name=\"twice-" + std::to_string(index) + "\">1</datasource>";
                return entry + entry;
            }));
            run.writeUser("Settings.xml", settings);
        },
        {}, "'twice-0', 'twice-1', 'twice-2', 'twice-3', 'twice-4' and 2995 more; only the first is read", true},
    {"PresetsStrangers", "Presets/Pen.xml",
        [](Run& run) {
            writePresets(run, {}, entries([](int index) {
                return "<preset name=\"p" + std::to_string(index) + "\"><datasource name=\"stranger-"
                    + std::to_string(index) + "\">1</datasource></preset>";
            }));
        },
        [](Run&) { pen(); },
        "presets hold values for \"stranger-0\", \"stranger-1\", \"stranger-2\", \"stranger-3\", \"stranger-4\" and "
        "2995 "
        "more, which no preset-format names",
        true},
    {"PresetSkipped", "Presets/Pen.xml",
        [](Run& run) {
            writePresets(run,
                entries([](int index) { return "<datasource name=\"gone-" + std::to_string(index) + "\"/>"; }),
                "<preset name=\"Light\">" + entries([](int index) {
                    return "<datasource name=\"gone-" + std::to_string(index) + "\">1</datasource>";
                }) + "</preset>");
        },
        [](Run&) { pen().SelectNamedPreset(L"Light"); },
        "holds a value for \"gone-0\", which no source of the host takes; a value for \"gone-1\"", true},
    {"PresetsUnnamed", "Presets/Pen.xml",
        [](Run& run) { writePresets(run, {}, entries([](int) { return "<preset name=\"\"/>"; })); },
        [](Run&) { pen(); }, "3000 presets have no name", true},
    {"KeySetLostLines", "Keys/Mine.keys",
        [](Run& run) {
            std::string lines;
            for (int index = 0; index < kEntries; ++index)
                lines += "Menus|Junk" + std::to_string(index) + '\r';
            run.writeUser("Keys/Mine.keys", run.readUser("Keys/Mine.keys") + lines);
        },
        [](Run& run) { run.gallery().framework().SCKManager()->OpenSet(run.user("Keys/Mine.keys"), "Mine"); },
        "is opened without 3000 lines that are no binding", true},
};

void PrintTo(const Flood& flood, std::ostream* out)
{
    *out << flood.name;
}

class FloodTest : public testing::TestWithParam<Flood> {};

TEST_P(FloodTest, TellsAFewAndCountsTheRest)
{
    const Flood& flood = GetParam();
    const Platform::Handle desktop = batteryScreen();
    Battery::Run run;
    startPlanted(run, flood.plant, flood.read);
    run.quit();

    const std::vector<std::string> lines = takeLog();
    for (const std::string& line : lines)
        EXPECT_LE(line.size(), kLongestLine) << line.substr(0, kLongestLine);
    if (flood.isOneLine) {
        ASSERT_EQ(lines.size(), 1U) << testing::PrintToString(lines);
        EXPECT_THAT(lines.front(), testing::HasSubstr(run.user(flood.file)));
        EXPECT_THAT(lines.front(), testing::HasSubstr(flood.reason));
        return;
    }
    ASSERT_EQ(lines.size(), Platform::LogReading::kMostLines + 1) << testing::PrintToString(lines);
    for (std::size_t index = 0; index < Platform::LogReading::kMostLines; ++index) {
        EXPECT_THAT(lines[index], testing::HasSubstr(run.user(flood.file)));
        EXPECT_THAT(lines[index], testing::HasSubstr(flood.reason));
    }
    EXPECT_THAT(lines.back(),
        testing::HasSubstr("Reading \"" + run.user(flood.file) + "\" wrote "
            + std::to_string(kNames - Platform::LogReading::kMostLines) + " more lines like the 5 above"));
}

INSTANTIATE_TEST_SUITE_P(Floods, FloodTest, testing::ValuesIn(kFloods), caseName<Flood>);
INSTANTIATE_TEST_SUITE_P(OneLineFloods, FloodTest, testing::ValuesIn(kOneLineFloods), caseName<Flood>);

// Every persistent source of the host reads its saved value as it is made, and each that cannot be read is told: a
// few are, and one line counts the rest of those that the start made.
TEST(SettingsFloodTest, TellsAFewValuesAndCountsTheRest)
{
    const Platform::Handle desktop = batteryScreen();
    Battery::Run run;
    run.setUp();
    std::string settings = run.readUser("Settings.xml");
    // But the lights', which the host keeps as text, and whose control reads it.
    for (std::size_t at = settings.find("\">"); at != std::string::npos; at = settings.find("\">", at + 1)) {
        if (!settings.substr(0, at).ends_with("\"lights"))
            settings.replace(at + 2, settings.find('<', at) - at - 2, "many");
    }
    run.writeUser("Settings.xml", settings);
    run.start();
    run.quit();

    const std::vector<std::string> lines = takeLog();
    ASSERT_EQ(lines.size(), Platform::LogReading::kMostLines + 1) << testing::PrintToString(lines);
    for (std::size_t index = 0; index < Platform::LogReading::kMostLines; ++index) {
        EXPECT_THAT(lines[index], testing::StartsWith(run.user("Settings.xml") + ": the saved value \"many\""));
        EXPECT_THAT(lines[index], testing::EndsWith(", and is ignored."));
    }
    EXPECT_THAT(lines.back(), testing::StartsWith(run.user("Settings.xml") + ": "));
    EXPECT_THAT(
        lines.back(), testing::EndsWith(" more saved values like the 5 above cannot be read, and are ignored."));
}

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
