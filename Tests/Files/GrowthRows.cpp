// Every file that is saved, against what makes a save larger than what was read: what the writer escapes, and what
// it adds to a file that holds as much as a read takes. No save may write a file that the next start refuses, which
// would lose all that the file held.
#include "Tests/Files/Battery.h"
#include "Vantakit/Public/XMLUtility.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Tavon::Ardenix::Testing::Battery {

namespace {

/// Within what a read takes of one value or text, and six of them within the 32 MB of a file, but not when each
/// character became an entity.
constexpr std::size_t kLongText = 1'000'000;
constexpr int kLongTexts = 6;
/// The most elements that a read takes.
constexpr std::size_t kMostElements = 250'000;

/// A character that XML lets stand as it is in a text and in a value quoted by '"', which was written as an entity of
/// six bytes.
std::string quotes(std::size_t length)
{
    return std::string(length, '\'');
}

std::size_t elementsIn(const std::string& text)
{
    std::size_t count = 0;
    for (std::size_t at = text.find('<'); at != std::string::npos; at = text.find('<', at + 1)) {
        const char next = at + 1 < text.size() ? text[at + 1] : '/';
        count += next != '/' && next != '?' && next != '!' ? 1 : 0;
    }
    return count;
}

void insertBefore(std::string& text, const std::string& mark, const std::string& what)
{
    const std::size_t at = text.rfind(mark);
    if (at == std::string::npos)
        throw std::runtime_error("no " + mark + " to plant before");
    text.insert(at, what);
}

/// The kind's file, with six long texts or values where its reader keeps them as they are: entries of the settings
/// and notes of presets that the library does not know, and the tags of a layout's panels.
void plantQuotes(Run& run, const Kind& kind)
{
    std::string text = run.readUser(kind.file);
    if (kind.name == "settings" || kind.name == "presets") {
        const std::string root = kind.name == "settings" ? "</settings>" : "</presets>";
        for (int index = 0; index < kLongTexts; ++index)
            insertBefore(text, root, "<note>\">" + quotes(kLongText) + "</note>");
    } else {
        const char* tags[] = {
            "buttons-panel", "canvas-panel", "collection-panel", "colour-panel", "editors-panel", "groups-panel"};
        for (const char* tag : tags) {
            const std::string mark = std::string("tag=\"") + tag + '"';
            const std::size_t at = text.find(mark);
            if (at == std::string::npos)
                throw std::runtime_error(kind.file + " holds no " + mark);
            text.insert(at + mark.size() - 1, quotes(kLongText));
        }
    }
    run.writeUser(kind.file, text);
}

/// The kind's file grown by unknown elements to the most that a read takes, without the entry that the kind's change
/// adds, so that the save holds one more.
void plantElementsToTheBound(Run& run, const Kind& kind)
{
    std::string text = run.readUser(kind.file);
    const std::string root = kind.name == "settings" ? "</settings>" : "</presets>";
    if (kind.name == "settings") {
        const std::size_t entry = text.find(R"(<datasource name="battery-setting")");
        const std::size_t end = text.find("</datasource>", entry);
        if (entry == std::string::npos || end == std::string::npos)
            throw std::runtime_error(kind.file + " holds no battery-setting");
        text.erase(entry, end + std::string_view("</datasource>").size() - entry);
    }
    const std::size_t count = elementsIn(text);
    std::string more;
    for (std::size_t index = count; index < kMostElements; ++index)
        more += "<x/>";
    insertBefore(text, root, more);
    run.writeUser(kind.file, text);
}

/// The kind's file grown by unknown texts, written without the indentation that a save gives them, to a few bytes
/// under the most that a read takes, so that the save would be larger by its indentation alone.
void plantSizeToTheBound(Run& run, const Kind& kind)
{
    constexpr std::size_t kLargestFile = 32 << 20;
    constexpr std::size_t kRoom = 8;
    std::string text = run.readUser(kind.file);
    const std::string root = kind.name == "settings" ? "</settings>" : "</presets>";
    const auto note = [](std::size_t bytes) { return "<note>" + std::string(bytes - 13, 'n') + "</note>"; };
    std::string notes;
    std::size_t remaining = kLargestFile - kRoom - text.size();
    for (; remaining >= 2 * (kLongText + 13); remaining -= kLongText + 13)
        notes += note(kLongText + 13);
    notes += note(remaining / 2) + note(remaining - remaining / 2);
    insertBefore(text, root, notes);
    run.writeUser(kind.file, text);
}

const Row kGrowth[] = {
    {"settings", "quotes that need no entity", ""},
    {"presets", "quotes that need no entity", ""},
    {"layout", "quotes that need no entity", ""},
    {"settings", "elements up to the bound",
        "cannot be saved: the new file could not be read back (it holds more than 250000 elements), so the file as it "
        "was is kept"},
    {"presets", "elements up to the bound",
        "cannot be written: the new file could not be read back (it holds more than 250000 elements), so the file as "
        "it was is kept"},
    {"settings", "size up to the bound",
        "cannot be saved: the new file could not be read back (it is larger than 32 MB), so the file as it was is "
        "kept"},
    {"presets", "size up to the bound",
        "cannot be written: the new file could not be read back (it is larger than 32 MB), so the file as it was is "
        "kept"},
};

} // namespace

std::vector<Attack> growthAttacks()
{
    return {
        {.name = "quotes that need no entity",
            .userFolder = {},
            .plant = plantQuotes,
            .whileSaving = {},
            .saveGoesThrough = true,
            .nothingSaved = false,
            .readsAsSound = false,
            .mustKeep = quotes(1000)},
        {.name = "elements up to the bound",
            .userFolder = {},
            .plant = plantElementsToTheBound,
            .whileSaving = {},
            .saveGoesThrough = false,
            .nothingSaved = false,
            .leavesFileAsItWas = true},
        {.name = "size up to the bound",
            .userFolder = {},
            .plant = plantSizeToTheBound,
            .whileSaving = {},
            .saveGoesThrough = false,
            .nothingSaved = false,
            .leavesFileAsItWas = true},
    };
}

INSTANTIATE_TEST_SUITE_P(Growth, HostileFilesTest, testing::ValuesIn(kGrowth), rowName);

} // namespace Tavon::Ardenix::Testing::Battery
