// Every folder that the library and the gallery's host write into, against what keeps a save out of it: missing where
// it cannot be made, read-only, and a file in its place. A run changes and saves what each of them holds, and each
// folder that keeps its files out is told once, with the true reason, by the line of the file that is not saved there.
#include "DataBinding/Client/PresetsSerializer.h"
#include "Platform/Views/Screen.h"
#include "Tests/Files/Battery.h"
#include "Tests/Support/AnotherProgram.h"
#include "Tests/Support/ExpectedLog.h"
#include "Tests/Support/Popups.h"
#include "Tests/Support/User.h"
#include "Vantaframe/Public/ISCKManager.h"
#include "Vantaframe/Public/KeyCodes.h"
#include "Vantaframe/Source/ItemFactory.h"
#include "Vantaframe/Source/Layout/LayoutManager.h"
#include "Vantakit/Public/VXStringUTF8.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <functional>
#include <tuple>

namespace Tavon::Ardenix::Testing::Battery {

namespace {

namespace fs = std::filesystem;

constexpr const char* kNoWriting =
    "the permissions of the folder that would hold it do not let this program write there";

struct FolderCase {
    std::string name;
    /// Before the start, as whoever runs the test.
    std::function<void(Run&)> plant;
    /// Each line that the run writes: what it names, relative to the user's folder, and its reason.
    std::vector<OtherLine> lines;
};

void PrintTo(const FolderCase& folderCase, std::ostream* out)
{
    *out << folderCase.name;
}

void readOnly(const std::string& folder)
{
    fs::permissions(
        folder, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write, fs::perm_options::remove);
}

/// The folder, relative to the user's, is gone; its place is left empty or given to a file.
std::function<void(Run&)> without(
    const std::string& folder, bool fileInItsPlace = false, bool userFolderReadOnly = false)
{
    return [=](Run& run) {
        fs::remove_all(run.user(folder));
        if (fileInItsPlace)
            run.writeUser(folder, "A file of the user's.\n");
        if (userFolderReadOnly)
            readOnly(run.user());
    };
}

constexpr fs::perms writeAndLook = fs::perms::owner_write | fs::perms::owner_exec;
const std::string kSettings = "Settings.xml";
const std::string kLayout = "Layouts/Layout.xml";
constexpr const char* kLookedInto =
    "\" cannot be read (its permissions do not let this program look into it), so the files in it are not read, and "
    "nothing is saved in it.";
constexpr const char* kListed =
    "\" cannot be listed (its permissions let this program open the files in it that it "
    "knows by name, but not list them), so the files that only a listing finds are not read.";
constexpr const char* kNoWritingThere = "the permissions of its folder do not let this program write there";
const OtherLine kSettingsNotWritten{kSettings, kNoWritingThere};
constexpr const char* kLinkOutside = "a folder on its way is a link to a place outside the folder that it belongs to";

/// The folder, relative to the user's, is a link to a folder beside the user's that is not there.
std::function<void(Run&)> linkToNothingOutside(const std::string& folder)
{
    return [=](Run& run) {
        fs::remove_all(run.user(folder));
        fs::create_directory_symlink(run.outside(folder + "Out"), run.user(folder));
    };
}

const FolderCase kCases[] = {
    {"UserFolderMissing",
        [](Run& run) {
            fs::remove_all(run.user());
            readOnly(run.root());
        },
        {{"", std::string("\" cannot be made (") + kNoWriting + "), so nothing is saved in it."}}},
    {"UserFolderIsAFile",
        [](Run& run) {
            fs::remove_all(run.user());
            run.writeOutside("../User", "A file of the user's.\n");
        },
        {{"", "is a file and not a folder), so nothing is saved in it."}}},
    {"UserFolderReadOnly", [](Run& run) { readOnly(run.user()); }, {kSettingsNotWritten}},
    {"LayoutsMissing", without("Layouts", false, true),
        {kSettingsNotWritten, {kLayout, std::string("its folder does not exist, and cannot be made: ") + kNoWriting}}},
    {"LayoutsIsAFile", without("Layouts", true), {{kLayout, "Layouts\", on its way, is a file and not a folder"}}},
    {"PresetsMissing", without("Presets", false, true),
        {kSettingsNotWritten, {"Presets", std::string("\", which cannot be made (") + kNoWriting + ")"}}},
    {"PresetsIsAFile", without("Presets", true),
        {{"Presets", "is not a folder, so the presets of \"Pen\" cannot be read"}}},
    // One that lets this program write in it, but not list it, takes the save; the named layouts in it are not listed.
    {"LayoutsCannotBeListed", [](Run& run) { fs::permissions(run.user("Layouts"), writeAndLook); },
        {{"Layouts", kListed}}},
    {"PresetsCannotBeListed",
        [](Run& run) { fs::permissions(run.user("Presets"), fs::perms::owner_write | fs::perms::owner_exec); }, {}},
    // One that may not be looked into is no missing one: what it holds is not read, which is told at the read.
    {"ThemesCannotBeRead", [](Run& run) { fs::permissions(run.user("UI/Themes"), fs::perms::none); },
        {{"UI/Themes", kLookedInto}}},
    {"UserUIFolderCannotBeRead", [](Run& run) { fs::permissions(run.user("UI"), fs::perms::none); },
        {{"UI", kLookedInto}}},
    {"LayoutsCannotBeRead", [](Run& run) { fs::permissions(run.user("Layouts"), fs::perms::none); },
        {{"Layouts", kLookedInto}}},
    // The user's folder, and the others below it, that may not be looked into, listed or written. The line of one that
    // may not be looked into tells the saves there too; the stock presets' folder that would be made in it is told on
    // its own, as out of reach, which its own permissions do not say.
    {"UserFolderCannotBeRead", [](Run& run) { fs::permissions(run.user(), fs::perms::none); },
        {{"", kLookedInto}, {"Presets", "\" on its way does not let this program look into it"}}},
    {"UserFolderCannotBeListed", [](Run& run) { fs::permissions(run.user(), writeAndLook); }, {}},
    {"LayoutsReadOnly", [](Run& run) { readOnly(run.user("Layouts")); }, {{kLayout, kNoWritingThere}}},
    {"PresetsCannotBeRead", [](Run& run) { fs::permissions(run.user("Presets"), fs::perms::none); },
        {{"Presets", kLookedInto}}},
    {"UserUIFolderCannotBeListed", [](Run& run) { fs::permissions(run.user("UI"), writeAndLook); }, {}},
    {"UserUIFolderReadOnly", [](Run& run) { readOnly(run.user("UI")); }, {}},
    {"ThemesCannotBeListed", [](Run& run) { fs::permissions(run.user("UI/Themes"), writeAndLook); },
        {{"UI/Themes", kListed}}},
    {"ThemesReadOnly", [](Run& run) { readOnly(run.user("UI/Themes")); }, {}},
    {"KeysCannotBeRead", [](Run& run) { fs::permissions(run.user("Keys"), fs::perms::none); }, {{"Keys", kLookedInto}}},
    {"KeysCannotBeListed", [](Run& run) { fs::permissions(run.user("Keys"), writeAndLook); }, {}},
    {"KeysReadOnly", [](Run& run) { readOnly(run.user("Keys")); }, {{"Keys/Mine.keys", kNoWritingThere}}},
    {"PresetsReadOnly", [](Run& run) { readOnly(run.user("Presets")); },
        {{"Presets/Pen.xml", "the permissions of its folder do not let this program write there"}}},
    // A key set is saved where the host says, in a folder that it makes.
    {"KeysMissing", without("Keys"), {{"Keys/Mine.keys", "cannot be saved: its folder does not exist."}}},
    {"KeysIsAFile", without("Keys", true), {{"Keys/Mine.keys", "Keys\", on its way, is a file and not a folder"}}},
    // A link to a place outside that is not there yet: nothing is made there, and each is told as the link it is.
    {"PresetsLinkToNothingOutside", linkToNothingOutside("Presets"), {{"Presets", kLinkOutside}}},
    {"LayoutsLinkToNothingOutside", linkToNothingOutside("Layouts"), {{kLayout, kLinkOutside}}},
    {"KeysLinkToNothingOutside", linkToNothingOutside("Keys"), {{"Keys/Mine.keys", kLinkOutside}}},
};

/// A change to what each kind of file that the gallery saves holds, and the saves of those that it saves at once.
void changeAndSaveEveryKind(Battery::Run& run)
{
    Framework::ItemFactory::instance()->handleCommand("sliders-panel");
    auto& setting = run.gallery().host().addSource("battery-setting", std::string("first"), true);
    setting.setValue("changed", nullptr);
    Framework::PresetsSerializer::Instance("Pen")->AddNamedPreset(L"Heavy");
    run.gallery().framework().SCKManager()->UpdateSCK(Framework::KeyCodes::kCommand | 'j', "Battery");
    run.gallery().framework().SCKManager()->SaveSet(TVXStringUTF8(run.user("Keys/Mine.keys")));
}

/// The run wrote exactly these lines, in any order.
void expectLines(const Battery::Run& run, const std::vector<OtherLine>& expectedLines)
{
    std::vector<std::string> lines = takeLog();
    ASSERT_EQ(lines.size(), expectedLines.size()) << testing::PrintToString(lines);
    for (const OtherLine& expected : expectedLines) {
        // The user's folder is named without its last separator.
        const std::string named =
            expected.names.empty() ? run.user().substr(0, run.user().size() - 1) : run.user(expected.names);
        const auto found = std::ranges::find_if(lines, [&](const std::string& line) {
            return line.find(named) != std::string::npos && line.find(expected.reason) != std::string::npos;
        });
        ASSERT_NE(found, lines.end()) << "No line names " << named << " and says " << expected.reason << ": "
                                      << testing::PrintToString(lines);
        lines.erase(found);
    }
}

class FoldersTest : public testing::TestWithParam<FolderCase> {};

TEST_P(FoldersTest, TellEachFolderThatKeepsASaveOutOnceWithItsReason)
{
    const FolderCase& folderCase = GetParam();
    const Platform::Handle desktop = Platform::Screen::replaceScreens({{{0, 0, 1920, 1080}, {0, 0, 1920, 1080}}});
    Battery::Run run;
    run.setUp();
    folderCase.plant(run);
    // The run's folder must be emptied afterwards.
    const std::shared_ptr<void> writable(
        nullptr, [&run](void*) { fs::permissions(run.root(), fs::perms::owner_all, fs::perm_options::add); });
    const Snapshot outsideBefore = run.outsideSnapshot();
    {
        const NotTheSuperuser user(run);
        run.start();
        changeAndSaveEveryKind(run);
        run.quit();
    }
    expectLines(run, folderCase.lines);
    EXPECT_EQ(run.outsideSnapshot(), outsideBefore);
}

// The user's folder taken away while the gallery runs is where the user put it: the saves are told, and neither write
// into it there, nor make it again where it was, nor write into another folder that stands in its place now, or that a
// link in its place leads to.
TEST(MovedFolderTest, AUserFolderMovedAwayWhileTheGalleryRunsIsNotMadeAgain)
{
    const Platform::Handle desktop = Platform::Screen::replaceScreens({{{0, 0, 1920, 1080}, {0, 0, 1920, 1080}}});
    const std::string reason = "\" was moved away or replaced while this program ran";
    enum class InItsPlace { Nothing, AnotherFolder, ALink };
    for (const InItsPlace inItsPlace : {InItsPlace::Nothing, InItsPlace::AnotherFolder, InItsPlace::ALink}) {
        SCOPED_TRACE(static_cast<int>(inItsPlace));
        Battery::Run run;
        run.setUp();
        const std::string moved = run.root() + "Moved/";
        const std::string other = run.root() + "Other/";
        fs::create_directory(other);
        Snapshot movedBefore;
        {
            const NotTheSuperuser user(run);
            run.start();
            // Read before the folder goes, as the presets of a dialog that is open are.
            Framework::PresetsSerializer::Instance("Pen");
            fs::rename(run.user(), moved);
            if (inItsPlace == InItsPlace::AnotherFolder)
                fs::create_directory(run.user());
            if (inItsPlace == InItsPlace::ALink)
                fs::create_directory_symlink(other, run.user().substr(0, run.user().size() - 1));
            movedBefore = snapshot(moved);
            changeAndSaveEveryKind(run);
            run.quit();
        }
        EXPECT_EQ(snapshot(moved), movedBefore);
        EXPECT_TRUE(fs::is_empty(other));
        EXPECT_EQ(fs::exists(run.user()), inItsPlace != InItsPlace::Nothing);
        EXPECT_TRUE(inItsPlace != InItsPlace::AnotherFolder || fs::is_empty(run.user()));
        const std::string folder = "the folder \"" + run.user().substr(0, run.user().size() - 1);
        expectLines(run,
            {{kLayout, folder + reason}, {kSettings, folder + reason}, {"Presets/Pen.xml", folder + reason},
                {"Keys/Mine.keys", folder + reason}});
    }
}

// A named layout that the user asks to delete, and that stays, is told with the true reason.
TEST(DeletingTest, ALayoutThatCannotBeDeletedIsToldWithTheReason)
{
    const Platform::Handle desktop = Platform::Screen::replaceScreens({{{0, 0, 1920, 1080}, {0, 0, 1920, 1080}}});
    // What stands in the way, why the file stays, and whether the quit cannot save the user's layout either.
    const std::tuple<std::function<void(Battery::Run&)>, std::string, bool> cases[] = {
        {[](Battery::Run& run) { readOnly(run.user("Layouts")); },
            "the permissions of its folder do not let this program write there", false},
        // Put in its place by another program once the list was read; the folder and what it holds are the user's.
        {[](Battery::Run& run) {
             fs::remove(run.user("Layouts/Mine.xml"));
             fs::create_directory(run.user("Layouts/Mine.xml"));
             run.writeUser("Layouts/Mine.xml/Notes.txt", "The user's own notes.\n");
         },
            "it is a folder and not a file", false},
        {[](Battery::Run& run) {
             fs::remove(run.user("Layouts/Mine.xml"));
             fs::create_directory(run.user("Layouts/Mine.xml"));
         },
            "it is a folder and not a file", false},
        // Another program put a link to a folder outside in the place of the user's, which holds a copy.
        {[](Battery::Run& run) {
             const std::string copy = run.writeOutside("Layouts/Mine.xml", run.readUser("Layouts/Mine.xml"));
             fs::rename(run.user("Layouts"), run.user("Layouts.real"));
             fs::create_directory_symlink(fs::path(copy).parent_path(), run.user("Layouts"));
         },
            "a folder on its way is a link to a place outside the folder that it belongs to", true},
    };
    for (const auto& [plant, reason, alsoTheLayout] : cases) {
        SCOPED_TRACE(reason);
        Battery::Run run;
        run.setUp();
        {
            const NotTheSuperuser user(run);
            run.start();
            plant(run);
            const Snapshot before = snapshot(run.user("Layouts/"));
            Framework::LayoutManager::instance()->deleteLayout(L"Mine");
            EXPECT_EQ(snapshot(run.user("Layouts/")), before);
            run.quit();
        }
        std::vector<OtherLine> lines{{"Layouts/Mine.xml\" cannot be deleted", ": " + reason + "."}};
        if (alsoTheLayout)
            lines.push_back({kLayout + "\" cannot be saved", ": " + reason + "."});
        expectLines(run, lines);
        EXPECT_TRUE(fs::exists(run.user("Layouts/Mine.xml")));
    }
}

// The user is asked about the named layout that the list shows. What another program put in its place since, by a new
// file or by writing in it, is neither deleted nor saved over: it is kept aside, with one line.
TEST(DeletingTest, WhatAnotherProgramPutInThePlaceOfAListedLayoutIsKeptAside)
{
    const Platform::Handle desktop = Platform::Screen::replaceScreens({{{0, 0, 1920, 1080}, {0, 0, 1920, 1080}}});
    const std::string theirs = "<ardenix-ui><layout name=\"Theirs\" version=\"13.0.0.0\"/></ardenix-ui>\n";
    const std::string changed = "was changed by another program since it was listed";
    // What the other program does, what the user then does, and what the line says besides the file's name.
    const std::tuple<std::function<void(Battery::Run&)>, std::function<void()>, std::string> cases[] = {
        {[&](Battery::Run& run) {
             run.writeUser("Layouts/.Theirs", theirs);
             fs::rename(run.user("Layouts/.Theirs"), run.user("Layouts/Mine.xml"));
         },
            [] { Framework::LayoutManager::instance()->deleteLayout(L"Mine"); },
            changed + ", so it is not deleted: that file is kept as"},
        {[&](Battery::Run& run) { run.writeUser("Layouts/Mine.xml", theirs); },
            [] { Framework::LayoutManager::instance()->deleteLayout(L"Mine"); },
            changed + ", so it is not deleted: that file is kept as"},
        // Where the list showed none.
        {[&](Battery::Run& run) { run.writeUser("Layouts/Mine.xml", theirs); },
            [] { Framework::LayoutManager::instance()->saveLayout(L"Mine.xml", L"Mine"); },
            "was made by another program since the layouts were listed; that file is kept as"},
    };
    for (const auto& [otherProgram, command, reason] : cases) {
        SCOPED_TRACE(reason);
        Battery::Run run;
        run.setUp();
        const bool isListed = reason.starts_with(changed);
        if (!isListed)
            fs::remove(run.user("Layouts/Mine.xml"));
        {
            const NotTheSuperuser user(run);
            run.start();
            // As the Workspace menu shows it.
            EXPECT_EQ(Framework::LayoutManager::instance()->getLayoutList().contains(L"Mine"), isListed);
            otherProgram(run);
            command();
            run.quit();
        }
        expectLines(run, {{"Layouts/Mine.xml\" " + reason + " \"" + run.user("Layouts/Mine.xml.changed"), "."}});
        EXPECT_EQ(run.readUser("Layouts/Mine.xml.changed"), theirs);
        EXPECT_EQ(fs::exists(run.user("Layouts/Mine.xml")), !isListed);
    }
}

// Where the folder tells letter case apart, the named layout that the user asks to delete is the one of that name,
// not one whose name differs in case alone and comes first.
TEST(DeletingTest, TheLayoutDeletedIsTheOneOfTheNameAskedFor)
{
    const Platform::Handle desktop = Platform::Screen::replaceScreens({{{0, 0, 1920, 1080}, {0, 0, 1920, 1080}}});
    Battery::Run run;
    run.setUp();
    const std::string other = run.readUser("Layouts/Mine.xml") + "\n";
    run.writeUser("Layouts/MINE.xml", other);
    {
        const NotTheSuperuser user(run);
        run.start();
        Framework::LayoutManager::instance()->getLayoutList();
        Framework::LayoutManager::instance()->deleteLayout(L"Mine");
        run.quit();
    }
    expectLines(run, {});
    EXPECT_FALSE(fs::exists(run.user("Layouts/Mine.xml")));
    EXPECT_EQ(run.readUser("Layouts/MINE.xml"), other);
}

// A second program on the user's folder deletes nothing there, and says so, as the painter asks it to.
TEST(DeletingTest, ASecondProgramOnTheUsersFolderSaysThatItDeletesNothing)
{
    Battery::Run run;
    run.setUp();
    const Snapshot before = snapshot(run.user());
    {
        const AnotherProgram first(run.user());
        User user;
        run.start();
        user.meanwhile([] {
            EXPECT_THAT(alertText(), testing::HasSubstr("Delete the layout “Mine”?"));
            answerAlert("OK");
        });
        run.gallery().host().executeCommand("delete-my-layout", {});
        run.quit();
    }
    EXPECT_EQ(snapshot(run.user()), before);
    const std::string inUse = "is in use by another program";
    expectLines(run,
        {{"", inUse + ", so nothing is saved in it while this one runs."},
            {"Layouts/Mine.xml\" cannot be deleted", "the user's folder \"" + run.user() + "\" " + inUse}});
}

INSTANTIATE_TEST_SUITE_P(Folders, FoldersTest, testing::ValuesIn(kCases),
    [](const testing::TestParamInfo<FolderCase>& info) { return info.param.name; });

} // namespace

} // namespace Tavon::Ardenix::Testing::Battery
