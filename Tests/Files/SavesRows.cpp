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
    {"key set naming odd commands", "none",
        "is saved without 7 bindings whose commands have names that a key set cannot hold"},
    {"layout", "full disk", "it is larger than the system lets this program write"},
    {"named layout", "full disk", "it is larger than the system lets this program write"},
    {"settings", "full disk", "it is larger than the system lets this program write"},
    {"presets", "full disk", "it is larger than the system lets this program write"},
    {"key set", "full disk", "it is larger than the system lets this program write"},
    {"layout", "read-only folder", "the permissions of its folder do not let this program write there"},
    {"named layout", "read-only folder", "the permissions of its folder do not let this program write there"},
    {"settings", "read-only folder", "the permissions of its folder do not let this program write there"},
    {"presets", "read-only folder", "the permissions of its folder do not let this program write there"},
    {"key set", "read-only folder", "the permissions of its folder do not let this program write there"},
    {"layout", "temporary file planted as a link", ""},
    {"named layout", "temporary file planted as a link", ""},
    {"settings", "temporary file planted as a link", ""},
    {"presets", "temporary file planted as a link", ""},
    {"key set", "temporary file planted as a link", ""},
    {"layout", "leftover of a killed save", ""},
    {"named layout", "leftover of a killed save", ""},
    {"settings", "leftover of a killed save", ""},
    {"presets", "leftover of a killed save", ""},
    {"key set", "leftover of a killed save", ""},
    {"layout", "user's file under the temporary name", ""},
    {"named layout", "user's file under the temporary name", ""},
    {"settings", "user's file under the temporary name", ""},
    {"presets", "user's file under the temporary name", ""},
    {"key set", "user's file under the temporary name", ""},
    {"layout", "second instance", "is in use by another program", ""},
    {"named layout", "second instance", "is in use by another program", ""},
    {"settings", "second instance", "is in use by another program", ""},
    {"presets", "second instance", "is in use by another program", ""},
    {"key set", "second instance", "is in use by another program", ""},
    {"layout", "user folder not named in UTF-8", "its name is not UTF-8", ""},
    {"settings", "user folder not named in UTF-8", "its name is not UTF-8", ""},
    {"named layout", "user folder not named in UTF-8", "its name is not UTF-8", ""},
    {"presets", "user folder not named in UTF-8", "its name is not UTF-8", ""},
    // The link is neither followed by the read nor by the save.
    {"named layout", "link to outside", "it is a link to a file outside its folder"},
    {"key set", "link to outside", "it is a link to a file outside its folder"},
};

} // namespace

INSTANTIATE_TEST_SUITE_P(Saves, HostileFilesTest, testing::ValuesIn(kSaves), rowName);

} // namespace Tavon::Ardenix::Testing::Battery
