// Rows that a sweep of every kind against every attack found missing: each kind that a reader shares with another is
// held to what the other is.
#include "Tests/Files/Battery.h"

#include <string>

namespace Tavon::Ardenix::Testing::Battery {

namespace {

const Row kSweep[] = {
    // The UI file that the user names is read as any other UI file.
    {"given UI file", "unknown element", ""},
    {"given UI file", "unknown attribute", ""},
    // A kind of presets whose file has a name that its saves could not name their own files beside: refused whole, and
    // its file kept as it stands.
    {"UI presets", "long kind of presets", "a kind of presets has a file of at most 239",
        "Presets/" + std::string(250, 'k') + ".xml"},
};

} // namespace

INSTANTIATE_TEST_SUITE_P(Sweep, HostileFilesTest, testing::ValuesIn(kSweep), rowName);

} // namespace Tavon::Ardenix::Testing::Battery
