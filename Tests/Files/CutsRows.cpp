// Every file that is read, empty or cut off within a character: each is told once, by the reason its reader finds.
// The presets, which are saved too, are PresetSavesRows.cpp's.
#include "Tests/Files/Battery.h"

#include <utility>
#include <vector>

namespace Tavon::Ardenix::Testing::Battery {

namespace {

std::vector<Row> rows()
{
    // Each XML kind, and where the parser finds the cut: in a token, or past the last one.
    constexpr std::pair<const char*, const char*> kCuts[] = {
        {"layout", "line 29: partial character"},
        {"loaded named layout", "line 29: partial character"},
        // The gallery's settings grow as it stores more, and their lines with them.
        {"settings", "partial character"},
        {"read setting", "partial character"},
        {"selected preset", "line 3: partial character"},
        {"theme", "line 1: partial character"},
        {"UI file", "line 1: partial character"},
        {"given UI file", "line 1: partial character"},
        {"string table", "line 1: partial character"},
    };
    std::vector<Row> all;
    for (const auto& [kind, cut] : kCuts) {
        all.emplace_back(kind, "empty file", "cannot be read (it is empty)");
        all.emplace_back(kind, "cut in a character", std::string(cut) + ")");
    }
    all.emplace_back("opened key set", "empty file", "is empty, and is not opened");
    all.emplace_back("opened key set", "cut in a character",
        "is opened without a last line that has no end, as if the file were cut");
    return all;
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Cuts, HostileFilesTest, testing::ValuesIn(rows()), rowName);

} // namespace Tavon::Ardenix::Testing::Battery
