// Every file that is saved, against what can befall a save.
#include "DataBinding/Client/PresetsSerializer.h"
#include "Platform/Views/Screen.h"
#include "Tests/Files/Battery.h"
#include "Tests/Support/ExpectedLog.h"
#include "Vantaframe/Source/ItemFactory.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <functional>
#include <tuple>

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
    {"layout", "leftover of a save killed before it named its file", ""},
    {"named layout", "leftover of a save killed before it named its file", ""},
    {"settings", "leftover of a save killed before it named its file", ""},
    {"presets", "leftover of a save killed before it named its file", ""},
    {"key set", "leftover of a save killed before it named its file", ""},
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
    // What the library does not know is kept across a save.
    {"settings", "unknown attribute", ""},
    {"presets", "unknown attribute", ""},
    {"settings", "comments", ""},
    {"presets", "comments", ""},
    // What the tree does not hold is kept in the file kept aside at the first save.
    {"settings", "entity outside the file",
        "hold a document type declaration and a reference to what is not read (\"file://"},
    // A file of another kind in the settings' place is not saved into.
    {"settings", "nothing to show", "cannot be read (its root element is <ardenix-ui>, not <settings>), and start"},
    // What another program wrote meanwhile is kept aside.
    {"layout", "changed by another program", "was changed by another program since it was read; that file is kept as"},
    // Saved with Replace once the list showed it.
    {"named layout", "changed by another program",
        "was changed by another program since it was listed; that file is kept as"},
    {"settings", "changed by another program", "were changed by another program since they were read"},
    {"presets", "changed by another program", "were changed by another program since they were read"},
    {"layout", "changed in place with its time put back",
        "was changed by another program since it was read; that file is kept as"},
    {"settings", "changed in place with its time put back", "were changed by another program since they were read"},
    {"presets", "changed in place with its time put back", "were changed by another program since they were read"},
    // What the user protected is left as it is.
    {"layout", "write-protected file", "it is write-protected"},
    {"named layout", "write-protected file", "it is write-protected"},
    {"settings", "write-protected file", "it is write-protected"},
    {"presets", "write-protected file", "it is write-protected"},
    {"key set", "write-protected file", "it is write-protected"},
    // A file that is not taken as it stands is kept where it is until a save that replaces it has gone through: one
    // that fails leaves it, and tells why besides what the reading told.
    {"layout", "refused and full disk", "\"collapsed\" of a tab group cannot be \"perhaps\"", std::nullopt,
        OtherLine{"Layouts/Layout.xml", "it is larger than the system lets this program write"}},
    {"layout", "damaged and full disk", "cannot be read", std::nullopt,
        OtherLine{"Layouts/Layout.xml", "it is larger than the system lets this program write"}},
    {"settings", "damaged and full disk", "cannot be read", std::nullopt,
        OtherLine{"Settings.xml", "it is larger than the system lets this program write"}},
    {"layout", "refused and read-only folder", "\"collapsed\" of a tab group cannot be \"perhaps\"", std::nullopt,
        OtherLine{"Layouts/Layout.xml", "the permissions of its folder do not let this program write there"}},
    {"layout", "damaged and read-only folder", "cannot be read", std::nullopt,
        OtherLine{"Layouts/Layout.xml", "the permissions of its folder do not let this program write there"}},
    {"settings", "damaged and read-only folder", "cannot be read", std::nullopt,
        OtherLine{"Settings.xml", "the permissions of its folder do not let this program write there"}},
    {"layout", "refused and write-protected", "taken as false. It is left as it is, since it is write-protected."},
    {"layout", "damaged and write-protected", "It is left as it is, since it is write-protected."},
    {"settings", "damaged and write-protected", "The file is left as it is, since it is write-protected."},
    // The link is neither followed by the read nor by the save.
    {"named layout", "link to outside", "it is a link to a file outside its folder"},
    {"key set", "link to outside", "it is a link to a file outside its folder"},
};

} // namespace

INSTANTIATE_TEST_SUITE_P(Saves, HostileFilesTest, testing::ValuesIn(kSaves), rowName);

// A file that the library writes anew from what it read gives a document type declaration and a CDATA section as the
// elements and texts that they stand for, and leaves them out: the first save keeps the file as it was aside, and says
// so, and the next start reads the saved file without a word.
TEST(SavesTest, WhatASaveLeavesOutOfAFileIsKeptInTheFileKeptAside)
{
    const Platform::Handle desktop = Platform::Screen::replaceScreens({{{0, 0, 1920, 1080}, {0, 0, 1920, 1080}}});
    // The file, what changes it, and what the line says besides its name.
    const std::tuple<std::string, std::function<void(Battery::Run&)>, std::string> cases[] = {
        {"Settings.xml",
            [](Battery::Run& run) {
                run.gallery()
                    .host()
                    .addSource("battery-setting", std::string("first"), true)
                    .setValue("changed", nullptr);
            },
            "\" hold a document type declaration and a CDATA section, which the saved file leaves out; the file as it "
            "was is kept as \""},
        {"Layouts/Layout.xml",
            [](Battery::Run&) { Framework::ItemFactory::instance()->handleCommand("sliders-panel"); },
            "\" holds 1 document type declaration and 1 CDATA section, which this version does not keep, so it is kept "
            "as \""},
        {"Presets/Pen.xml",
            [](Battery::Run&) { Framework::PresetsSerializer::Instance("Pen")->AddNamedPreset(L"Heavy"); },
            "\" hold a document type declaration and a CDATA section, which the saved file leaves out; the file as it "
            "was is kept as \""},
    };
    for (const auto& [file, change, reason] : cases) {
        SCOPED_TRACE(file);
        Battery::Run run;
        run.setUp();
        std::string text = run.readUser(file);
        const std::size_t declaration = text.find("?>");
        const std::size_t root = text.find('<', declaration == std::string::npos ? 0 : declaration + 2);
        text.insert(text.find('>', root) + 1, "<![CDATA[kept]]>&none;");
        text.insert(root, "<!DOCTYPE x [<!ENTITY none \"\">]>\n");
        run.writeUser(file, text);
        for (int time = 0; time < 2; ++time) {
            run.start();
            change(run);
            run.quit();
        }
        const std::vector<std::string> lines = takeLog();
        ASSERT_EQ(lines.size(), 1U) << testing::PrintToString(lines);
        EXPECT_THAT(lines.front(), testing::HasSubstr(run.user(file) + reason + run.user(file) + ".refused\"."));
        EXPECT_EQ(run.readUser(file + ".refused"), text);
        EXPECT_THAT(run.readUser(file), testing::Not(testing::HasSubstr("<!DOCTYPE")));
    }
}

// A settings file that is a link to another kind's file of the user's folder, such as the layout, is not read, and the
// link itself is what is kept aside, under the name that the line gives: the settings are saved in a file of their own,
// the layout stays a layout, and the next start keeps nothing aside again.
TEST(SavesTest, SettingsThatLeadToAnotherKindsFileKeepTheLinkAsideOnce)
{
    const Platform::Handle desktop = batteryScreen();
    Battery::Run run;
    run.setUp();
    const std::string layout = run.readUser("Layouts/Layout.xml");
    std::filesystem::remove(run.user("Settings.xml"));
    std::filesystem::create_symlink("Layouts/Layout.xml", run.user("Settings.xml"));
    for (int time = 0; time < 2; ++time) {
        run.start();
        run.gallery().host().addSource("battery-setting", std::string("first"), true).setValue("changed", nullptr);
        run.quit();
    }
    const std::vector<std::string> lines = takeLog();
    ASSERT_EQ(lines.size(), 1U) << testing::PrintToString(lines);
    EXPECT_THAT(lines.front(),
        testing::HasSubstr("its root element is <ardenix-ui>, not <settings>), and start afresh. The file is kept as \""
            + run.user("Settings.xml.refused") + "\" when they are saved."));
    const Snapshot after = snapshot(run.user());
    EXPECT_EQ(after.at("Settings.xml.refused"), (Entry{Entry::Type::Link, "Layouts/Layout.xml"}));
    EXPECT_EQ(after.at("Settings.xml").type, Entry::Type::File);
    EXPECT_THAT(after.at("Settings.xml").bytes, testing::HasSubstr("battery-setting"));
    EXPECT_EQ(after.at("Layouts/Layout.xml").bytes, layout);
    for (const auto& [name, entry] : after) {
        EXPECT_TRUE(name == "Settings.xml.refused" || name.find(".refused") == std::string::npos) << name;
        EXPECT_EQ(name.find(".unreadable"), std::string::npos) << name;
    }
}

} // namespace Tavon::Ardenix::Testing::Battery
