#include "DataBinding/Client/PresetsSerializer.h"
#include "Tests/Support/ExpectedLog.h"
#include "Tests/Support/FrameworkTest.h"
#include "Tests/Support/Popups.h"
#include "Vantaframe/Source/Objects/Utility/DataSet.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <functional>

#include <sys/fsuid.h>
#include <unistd.h>

namespace Tavon::Ardenix::Testing {
namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::wstring>;
using testing::Contains;
using testing::HasSubstr;

constexpr const char* kFile = "Presets/Blur.xml";

/// Soft, the default, and Fog, in a list of the user's; `more` goes at the end of the root.
std::string blurPresets(const std::string& more = {}, const char* list = "<preset-list>")
{
    return std::string(R"(<?xml version="1.0" encoding="UTF-8"?>
<!-- the painter's own -->
<presets ID="Blur">
    <preset-format><datasource name="radius"/></preset-format>
    )") + list
        + R"(<preset name="Soft" default="true"><datasource name="radius">20</datasource></preset>
        <preset name="Fog"><datasource name="radius">90</datasource></preset></preset-list>
)" + more
        + "</presets>\n";
}

// A preset that the "+" button cannot save is not shown as saved: the painter is told, and the list and the choice
// stay what the file holds, which is what the next start shows.
class RefusedSaveTest : public FrameworkTest {
protected:
    RefusedSaveTest()
    {
        userFiles.write(kFile, blurPresets());
        writeUI("Framework/Dialogs/Presets/Add Preset.xml",
            R"(<dialog width="200" height="22" flow="fill"><masked-edit data-source="Add-Preset-Name"/></dialog>)");
        writeUI("Framework/Dialogs/Presets/Delete Preset.xml", "<dialog/>");
    }

    void open()
    {
        ui = &show(R"(<container flow="equal-vertical" width="400" height="24">
            <preset-control ID="Blur" caption="none" entire-height="24" combo-height="20" combo-id="combo" add-id="add"
                minus-id="delete" button-src=""/></container>)");
    }

    void add(const char* typed)
    {
        user.meanwhile([&] { user.type(typed); });
        user.click((*ui)["add"]);
    }

    void choose(const std::string& preset)
    {
        user.meanwhile([&] { chooseFromMenu({preset}); });
        user.click((*ui)["combo"]);
    }

    /// Chooses the preset and clicks "-", confirming it when a dialog asks.
    void remove(const std::string& preset, bool isConfirmed = true)
    {
        choose(preset);
        if (isConfirmed)
            user.meanwhile([&] { user.type("\n"); });
        user.click((*ui)["delete"]);
    }

    static Names presets()
    {
        const auto set = Framework::DataSet::Instance("Blur");
        set->resetDataList();
        return {set->getPresets().begin(), set->getPresets().end()};
    }

    std::wstring selection()
    {
        return DataBinding::typedSource<std::wstring>(host.getDataSource("Blur-Selected", false))->getValue();
    }

    DataBinding::TypedDataSource<float>& radius = host.addSource("radius", 40.0f);
    LoadedUI* ui = nullptr;
};

TEST_F(RefusedSaveTest, APresetThatCannotBeSavedIsNeitherListedNorChosen)
{
    open();
    fs::remove_all(userFiles.path("Presets"));
    takeNotices();
    add("Mist\n");

    EXPECT_THAT(takeNotices(), Contains("showAlert(605)"));
    EXPECT_THAT(takeLog(), Contains(HasSubstr("Blur.xml")));
    EXPECT_EQ(presets(), (Names{L"Soft", L"Fog"}));
    EXPECT_EQ(selection(), L"Soft");

    // Once the file can be written again, the name can be given again, and the file holds what it held.
    userFiles.makeFolder("Presets");
    add("Mist\n");
    takeLog();
    EXPECT_EQ(selection(), L"Mist");
    EXPECT_EQ(presets(), (Names{L"Soft", L"Fog", L"Mist"}));
    EXPECT_THAT(userFiles.read(kFile), HasSubstr("Mist"));
}

class RefusedChangeTest;

/// One way in which "+" or "-" is refused, or its save fails.
struct Refusal {
    const char* name;
    std::string file = blurPresets();
    /// What stands in the way, made once the presets are shown.
    std::function<void(const TemporaryFolder&)> plant = [](const TemporaryFolder&) {};
    std::function<void(RefusedChangeTest&)> change;
};

void PrintTo(const Refusal& refusal, std::ostream* out)
{
    *out << refusal.name;
}

class RefusedChangeTest : public RefusedSaveTest, public testing::WithParamInterface<Refusal> {
public:
    // Gives the table access to the fixture's steps.
    using RefusedSaveTest::add;
    using RefusedSaveTest::choose;
    using RefusedSaveTest::radius;
    using RefusedSaveTest::remove;
};

/// While it lives, the user's files are those of somebody who is not the superuser, whom no permission stops.
class NotTheSuperuser {
public:
    /// The UI files too, which that user reads.
    NotTheSuperuser(const TemporaryFolder& userFiles, const TemporaryFolder& uiFiles)
    {
        constexpr uid_t kNobody = 65534;
        if (::geteuid() != 0)
            return;
        for (const TemporaryFolder* files : {&userFiles, &uiFiles}) {
            for (const auto& entry : fs::recursive_directory_iterator(files->path()))
                (void)::lchown(entry.path().c_str(), kNobody, kNobody);
            (void)::lchown(files->path().c_str(), kNobody, kNobody);
        }
        ::setfsuid(kNobody);
        mWasSuperuser = true;
    }
    ~NotTheSuperuser()
    {
        if (mWasSuperuser)
            ::setfsuid(0);
    }
    NotTheSuperuser(const NotTheSuperuser&) = delete;
    NotTheSuperuser& operator=(const NotTheSuperuser&) = delete;

private:
    bool mWasSuperuser = false;
};

void withoutWriting(const std::string& path)
{
    fs::permissions(
        path, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write, fs::perm_options::remove);
}

/// As many empty elements as take the file to the most that a read takes, so that one preset more is past it.
std::string upToTheBound()
{
    std::string filler;
    for (int count = 0; count < 250'000 - 8; ++count)
        filler += "<m/>";
    return filler + '\n';
}

// Whatever refuses a change of the presets, or makes its save fail, the file is left byte for byte as the painter had
// it, then and at the quit.
TEST_P(RefusedChangeTest, LeavesTheFileAsItWas)
{
    const Refusal& refusal = GetParam();
    userFiles.write(kFile, refusal.file);
    open();
    {
        const NotTheSuperuser user(userFiles, uiFiles);
        refusal.plant(userFiles);
        refusal.change(*this);
    }
    EXPECT_EQ(userFiles.read(kFile), refusal.file) << "after the change";
    {
        const NotTheSuperuser user(userFiles, uiFiles);
        Framework::PresetsSerializer::FinalizeInstances();
    }
    EXPECT_EQ(userFiles.read(kFile), refusal.file) << "after the quit";
    takeLog();
    takeNotices();
}

const auto addMist = [](RefusedChangeTest& test) { test.add("Mist\n"); };
const auto removeFog = [](RefusedChangeTest& test) { test.remove("Fog"); };
const auto refuseFog = [](RefusedChangeTest& test) { test.remove("Fog", false); };

INSTANTIATE_TEST_SUITE_P(EveryRefusal, RefusedChangeTest,
    testing::Values(Refusal{.name = "NameTaken", .change = [](RefusedChangeTest& test) { test.add("Fog\n"); }},
        Refusal{.name = "OnePresetMoreIsPastWhatAReadTakes", .file = blurPresets(upToTheBound()), .change = addMist},
        Refusal{.name = "ModifiedCopyPastWhatAReadTakes",
            .file = blurPresets(upToTheBound()),
            .change =
                [](RefusedChangeTest& test) {
                    test.radius = 55.0f;
                    test.choose("Fog");
                }},
        Refusal{.name = "DamagedFile", .file = blurPresets().substr(0, 200), .change = addMist},
        Refusal{.name = "ReadOnlyFile",
            .plant = [](const TemporaryFolder& files) { withoutWriting(files.path(kFile)); },
            .change = addMist},
        Refusal{.name = "ReadOnlyFolder",
            .plant = [](const TemporaryFolder& files) { withoutWriting(files.path("Presets")); },
            .change = addMist},
        Refusal{.name = "FolderOutOfReach",
            .plant = [](const TemporaryFolder& files) { fs::permissions(files.path("Presets"), fs::perms::none); },
            .change = addMist},
        Refusal{.name = "DefaultTakenOut", .change = [](RefusedChangeTest& test) { test.remove("Soft", false); }},
        Refusal{.name = "ProtectedTakenOut",
            .file = blurPresets({}, R"(<preset-list protected="true">)"),
            .change = refuseFog},
        Refusal{.name = "LastTakenOut",
            .file = R"(<presets ID="Blur"><preset-format><datasource name="radius"/></preset-format>)"
                    R"(<preset-list><preset name="Fog"/></preset-list></presets>)",
            .change = refuseFog},
        Refusal{.name = "TakenOutOfAReadOnlyFile",
            .plant = [](const TemporaryFolder& files) { withoutWriting(files.path(kFile)); },
            .change = removeFog}),
    [](const testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

// A "-" that cannot be saved leaves the preset where the painter sees it, as the file keeps it, and says so; the quit
// does not try again behind the painter's back.
TEST_F(RefusedSaveTest, APresetThatCannotBeTakenOutOfItsFileStaysListedAndChosen)
{
    for (const char* blocked : {kFile, "Presets"}) {
        SCOPED_TRACE(blocked);
        userFiles.write(kFile, blurPresets());
        open();
        {
            const NotTheSuperuser user(userFiles, uiFiles);
            withoutWriting(userFiles.path(blocked));
            takeNotices();
            remove("Fog");
            EXPECT_THAT(takeNotices(), Contains("showAlert(606)"));
            EXPECT_THAT(takeLog(), testing::ElementsAre(HasSubstr("Blur.xml")));
            EXPECT_EQ(presets(), (Names{L"Soft", L"Fog"}));
            EXPECT_EQ(selection(), L"Fog");
            Framework::PresetsSerializer::FinalizeInstances();
            EXPECT_THAT(takeLog(), testing::IsEmpty()) << "at the quit";
        }
        fs::permissions(userFiles.path(blocked), fs::perms::owner_write, fs::perm_options::add);
        EXPECT_EQ(userFiles.read(kFile), blurPresets());
    }
}

} // namespace
} // namespace Tavon::Ardenix::Testing
