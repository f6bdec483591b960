// Every file that is saved, against what can befall a save.
#include "Tests/Files/Battery.h"

namespace Tavon::Ardenix::Testing::Battery {

namespace {

const Row kSaves[] = {
    {"layout", "none", ""},
    {"named layout", "none", ""},
    {"settings", "none", ""},
    {"presets", "none", ""},
    {"key set", "none", ""},
};

} // namespace

INSTANTIATE_TEST_SUITE_P(Saves, HostileFilesTest, testing::ValuesIn(kSaves), rowName);

} // namespace Tavon::Ardenix::Testing::Battery
