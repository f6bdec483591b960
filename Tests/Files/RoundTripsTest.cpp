// Every file that is saved, against each character that its reader would change: a text read from the file, or given
// by the program, is saved, read back and saved again, and from the first read on it stays as it is, and so does the
// file. What a reader drops by design (line feeds and tabs in an element's text) is gone after the first read, and
// what no file can hold is left out of the first save, which says so.
#include "DataBinding/Client/DataSource.h"
#include "DataBinding/Client/PresetsSerializer.h"
#include "DataBinding/Client/TypedDataSource.h"
#include "Tests/Files/Battery.h"
#include "Tests/Support/ExpectedLog.h"
#include "Vantaframe/Public/ISCKManager.h"
#include "Vantaframe/Public/KeyCodes.h"
#include "Vantaframe/Source/Layout/LayoutManager.h"
#include "Vantaframe/Source/Objects/Menus/Shortcuts/KeySetFormats.h"
#include "Vantakit/Public/StringUtility.h"
#include "Vantakit/Public/XmlDocument.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <stdexcept>

namespace Tavon::Ardenix::Testing::Battery {

namespace {

/// The text as a file writes it, every character below a space as a reference.
std::string referenced(const std::string& text)
{
    std::string written;
    for (const char character : text) {
        if (static_cast<unsigned char>(character) < ' ')
            written += "&#" + std::to_string(static_cast<int>(character)) + ';';
        else
            written += character;
    }
    return written;
}

std::string replaced(std::string text, std::string_view from, std::string_view to)
{
    const std::size_t at = text.find(from);
    if (at == std::string::npos)
        throw std::logic_error("The file does not hold " + std::string(from));
    return text.replace(at, from.size(), to);
}

using Node = Utility::XML::Node;

const Node* firstIn(const Node& node, const std::function<bool(const Node&)>& matches)
{
    if (matches(node))
        return &node;
    for (const auto& child : node.mChildren) {
        if (const Node* found = firstIn(*child, matches))
            return found;
    }
    return nullptr;
}

/// What `take` finds in the first element that `matches` of the file read as the library reads its XML files.
std::string firstOf(const Run& run, const std::string& file, const std::function<bool(const Node&)>& matches,
    const std::function<std::string(const Node&)>& take)
{
    Utility::XML::Document document;
    EXPECT_TRUE(document.loadFromMemory(run.readUser(file))) << file;
    const Node* found = document.root() ? firstIn(*document.root(), matches) : nullptr;
    return found ? take(*found) : "(none)";
}

std::function<bool(const Node&)> named(std::string name, std::string attribute = {}, std::string value = {})
{
    return [=](const Node& node) {
        return node.mNodeName == name && (attribute.empty() || node.mAttributes[attribute] == value);
    };
}

std::string textOf(const Node& node)
{
    return node.mNodeValue;
}

std::function<std::string(const Node&)> valueOf(std::string attribute)
{
    return [=](const Node& node) { return node.mAttributes[attribute]; };
}

enum class Place { text, value };

/// A writer and one text of its files.
struct Writer {
    std::string name;
    std::string file;
    Place place;
    /// Before the first start: the file holding the text, with references. Empty when the program gives it.
    std::function<void(Run&, const std::string&)> plant;
    /// After the first start: the program's own text. Empty when the file holds it.
    std::function<void(Run&, const std::string&)> give;
    /// After each start, what reads the file that the start did not, and then what writes it.
    std::function<void(Run&, int time)> save;
    /// The text as the saved file holds it.
    std::function<std::string(Run&)> saved;
};

Framework::ISCKManager& keys(Run& run)
{
    return *run.gallery().framework().SCKManager();
}

Framework::PresetsSerializer& pen()
{
    return *Framework::PresetsSerializer::Instance("Pen");
}

/// With a change, since settings that nothing changed are not written.
void saveSettings(Run& run, int time)
{
    *DataBinding::typedSource<short>(run.gallery().host().getDataSource("grid-size", true)) =
        static_cast<short>(10 + time);
    (void)run.gallery().host().saveUsersSettings();
}

std::string strokeName(Run& run)
{
    return firstOf(run, "Settings.xml", named("datasource", "name", "stroke-name"), textOf);
}

const Writer kWriters[] = {
    {.name = "SettingsText",
        .file = "Settings.xml",
        .place = Place::text,
        .plant =
            [](Run& run, const std::string& text) {
                std::string settings = run.readUser("Settings.xml");
                const std::string start = "<datasource name=\"stroke-name\">";
                const std::size_t at = settings.find(start);
                ASSERT_NE(at, std::string::npos) << settings;
                const std::size_t from = at + start.size();
                settings.replace(from, settings.find('<', from) - from, referenced(text));
                run.writeUser("Settings.xml", settings);
            },
        .give = {},
        .save = saveSettings,
        .saved = strokeName},
    // As a painter types it into the stroke's name.
    {.name = "SettingsTyped",
        .file = "Settings.xml",
        .place = Place::text,
        .plant = {},
        .give =
            [](Run& run, const std::string& text) {
                *DataBinding::typedSource<std::wstring>(run.gallery().host().getDataSource("stroke-name", true)) =
                    utf8_to_w(text);
            },
        .save = saveSettings,
        .saved = strokeName},
    // Another program's element, which the settings keep.
    {.name = "SettingsValue",
        .file = "Settings.xml",
        .place = Place::value,
        .plant =
            [](Run& run, const std::string& text) {
                run.writeUser("Settings.xml",
                    replaced(run.readUser("Settings.xml"), "</settings>",
                        "<other-program note=\"" + referenced(text) + "\"/></settings>"));
            },
        .give = {},
        .save = saveSettings,
        .saved = [](Run& run) { return firstOf(run, "Settings.xml", named("other-program"), valueOf("note")); }},
    {.name = "LayoutValue",
        .file = "Layouts/Layout.xml",
        .place = Place::value,
        .plant =
            [](Run& run, const std::string& text) {
                run.writeUser("Layouts/Layout.xml",
                    replaced(run.readUser("Layouts/Layout.xml"), "tag=\"sliders-panel\"",
                        "tag=\"" + referenced(text) + '"'));
            },
        .give = {},
        .save = [](Run&, int) { Framework::LayoutManager::instance()->save(); },
        .saved =
            [](Run& run) {
                return firstOf(run, "Layouts/Layout.xml", named("panel", "path", "Panels/Sliders.xml"), valueOf("tag"));
            }},
    // The name that a painter gives a layout, and the one it is saved again by.
    {.name = "NamedLayoutName",
        .file = "Layouts/Mine.xml",
        .place = Place::value,
        .plant = {},
        .give =
            [](Run&, const std::string& text) {
                Framework::LayoutManager::instance()->saveLayout(L"Mine.xml", utf8_to_w(text));
            },
        .save =
            [](Run&, int time) {
                auto& layouts = *Framework::LayoutManager::instance();
                if (time == 0)
                    return;
                const auto list = layouts.getLayoutList();
                ASSERT_EQ(list.size(), 1U);
                layouts.saveLayout(L"Mine.xml", list.begin()->second);
            },
        .saved = [](Run& run) { return firstOf(run, "Layouts/Mine.xml", named("layout"), valueOf("name")); }},
    {.name = "PresetsText",
        .file = "Presets/Pen.xml",
        .place = Place::text,
        .plant =
            [](Run& run, const std::string& text) {
                run.writeUser("Presets/Pen.xml",
                    replaced(run.readUser("Presets/Pen.xml"), "</presets>",
                        "<note>" + referenced(text) + "</note></presets>"));
            },
        .give = {},
        .save = [](Run&, int time) { pen().AddNamedPreset(L"Heavy " + std::to_wstring(time)); },
        .saved = [](Run& run) { return firstOf(run, "Presets/Pen.xml", named("note"), textOf); }},
    // The name of a preset, as the "+" of a preset control gives it.
    {.name = "PresetName",
        .file = "Presets/Pen.xml",
        .place = Place::value,
        .plant = {},
        .give = [](Run&, const std::string& text) { pen().AddNamedPreset(utf8_to_w(text)); },
        .save =
            [](Run&, int time) {
                if (time > 0)
                    pen().AddNamedPreset(L"Heavy " + std::to_wstring(time));
            },
        .saved =
            [](Run& run) {
                const auto isChalk = [](const Node& node) {
                    return node.mNodeName == "preset" && node.mAttributes["name"].find("chalk") != std::string::npos;
                };
                return firstOf(run, "Presets/Pen.xml", isChalk, valueOf("name"));
            }},
    // A command's name, in a set of keys that is opened and saved again.
    {.name = "KeySetCommand",
        .file = "Keys/Mine.keys",
        .place = Place::value,
        .plant = {},
        .give = [](Run& run,
                    const std::string& text) { keys(run).UpdateSCK(Framework::KeyCodes::kCommand | 'j', text); },
        .save =
            [](Run& run, int time) {
                if (time > 0)
                    keys(run).OpenSet(run.user("Keys/Mine.keys"), "Mine");
                keys(run).SaveSet(run.user("Keys/Mine.keys"));
            },
        .saved =
            [](Run& run) {
                const auto read = Framework::KeySetFormats::fromText(run.readUser("Keys/Mine.keys"));
                for (const auto& [code, guid] : read.bindings) {
                    if (code == (Framework::KeyCodes::kCommand | 'j'))
                        return guid;
                }
                return std::string("(none)");
            }},
};

struct Character {
    std::string name;
    std::string text;
};

const Character kCharacters[] = {
    {"CarriageReturn", "Soft\rchalk"},
    {"CarriageReturnAndLineFeed", "Soft\r\nchalk"},
    {"LineFeed", "Soft\nchalk"},
    {"Tab", "Soft\tchalk"},
    {"Control",
        "Soft\x01\x1F"
        "chalk"},
    {"Spaces", "  Soft chalk  "},
};

struct Expected {
    std::string value;
    /// What the first save's one line says, when it says one.
    std::string told;
};

/// What the first read gives: a text loses its line feeds and tabs, and no XML file holds a control character. No
/// command's name in a key set holds a line end, and its binding is left out.
Expected expectedAfterTheFirstRead(const Writer& writer, const std::string& text)
{
    if (writer.name == "KeySetCommand") {
        const bool endsLine = text.find_first_of("\r\n") != std::string::npos;
        return endsLine ? Expected{"(none)", "is saved without 1 binding"} : Expected{text, {}};
    }
    std::string value = text;
    const auto isControl = [](char character) {
        return character != '\r' && character != '\n' && character != '\t' && character > 0 && character < ' ';
    };
    const bool isLeftOut = std::ranges::any_of(value, isControl);
    std::erase_if(value, [&](char character) {
        return isControl(character) || (writer.place == Place::text && (character == '\n' || character == '\t'));
    });
    return {value, isLeftOut ? "without the characters that XML cannot hold" : ""};
}

using RoundTrip = std::tuple<Writer, Character>;

void PrintTo(const Writer& writer, std::ostream* out)
{
    *out << writer.name;
}

void PrintTo(const Character& character, std::ostream* out)
{
    *out << character.name;
}

class RoundTripsTest : public testing::TestWithParam<RoundTrip> {};

TEST_P(RoundTripsTest, ATextReadsBackAsItWasReadAfterEachSave)
{
    const auto& [writer, character] = GetParam();
    const bool isPlanted = static_cast<bool>(writer.plant);
    if (isPlanted && character.name == "Control")
        GTEST_SKIP() << "No XML file can hold a control character, not even as a reference.";
    const Expected expected = expectedAfterTheFirstRead(writer, character.text);
    const Platform::Handle desktop = batteryScreen();
    Battery::Run run;
    run.setUp();
    if (isPlanted)
        writer.plant(run, character.text);

    std::vector<std::string> saved;
    for (int time = 0; time < 3; ++time) {
        run.start();
        if (time == 0 && writer.give)
            writer.give(run, character.text);
        writer.save(run, time);
        run.quit();
        saved.push_back(writer.saved(run));
        const std::vector<std::string> lines = takeLog();
        if (time == 0 && !expected.told.empty())
            EXPECT_THAT(lines,
                testing::ElementsAre(
                    testing::AllOf(testing::HasSubstr(run.user(writer.file)), testing::HasSubstr(expected.told))));
        else
            EXPECT_THAT(lines, testing::IsEmpty()) << "save " << time;
    }
    EXPECT_EQ(saved[0], expected.value);
    EXPECT_EQ(saved[1], saved[0]);
    EXPECT_EQ(saved[2], saved[1]);
}

std::string roundTripName(const testing::TestParamInfo<RoundTrip>& info)
{
    return std::get<0>(info.param).name + std::get<1>(info.param).name;
}

INSTANTIATE_TEST_SUITE_P(Writers, RoundTripsTest,
    testing::Combine(testing::ValuesIn(kWriters), testing::ValuesIn(kCharacters)), roundTripName);

} // namespace

} // namespace Tavon::Ardenix::Testing::Battery
