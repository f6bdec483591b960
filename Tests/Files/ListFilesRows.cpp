// The list files that a combo box of a user's file or theme names: only those that lie in the UI folders and the user's
// folder are read, and each that is not read is told with its reason. (The gallery ships no folder of lists, so that it
// reads none of them; what a list file holds is the combo box's tests'.)
#include "Tests/Files/Battery.h"
#include "Tests/Support/ExpectedLog.h"
#include "Vantaframe/Public/IItemFactory.h"
#include "Vantaframe/Source/Objects/Controls/Lists/Base_ComboBox.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <functional>

#include <sys/stat.h>

namespace Tavon::Ardenix::Testing::Battery {

namespace {

namespace fs = std::filesystem;

/// The name by which a combo box names the list file at `path`: relative to the host's folder of lists, without
/// ".xml".
std::string listNameOf(const std::string& path)
{
    const std::string name = fs::path(path).lexically_relative(GALLERY_FOLDER "/data-sources").string();
    return name.substr(0, name.size() - std::string_view(".xml").size());
}

struct ListCase {
    std::string name;
    /// Puts the list file in place, and returns the name by which the combo box names it.
    std::function<std::string(Run&)> plant;
    /// What the one line says.
    std::string reason;
};

constexpr const char* kNoFolder =
    "is not read: it is named from the folder of lists \"" GALLERY_FOLDER "/data-sources\", which does not exist";

/// A list file in the user's UI folder, by the name that a combo box gives it.
std::string listOfTheUser(Run& run, const std::string& text)
{
    run.writeUser("UI/List.xml", text);
    return listNameOf(run.user("UI/List.xml"));
}

std::string outsideList(Run& run)
{
    return run.writeOutside("List.xml", R"(<list><item key="k" value="OUTSIDE"/></list>)");
}

const ListCase kListCases[] = {
    {"Climbing", [](Run& run) { return listNameOf(outsideList(run)); },
        "is not read: it climbs with \"..\" out of the UI folders and the user's folder"},
    {"Absolute",
        [](Run& run) {
            const std::string path = outsideList(run);
            return path.substr(0, path.size() - 4);
        },
        "is not read: it is an absolute path, but the name is taken as relative to"},
    {"LinkToOutside",
        [](Run& run) {
            fs::create_directories(run.user("UI"));
            fs::create_symlink(outsideList(run), run.user("UI/List.xml"));
            return listNameOf(run.user("UI/List.xml"));
        },
        "outside the UI folders and the user's folder"},
    {"Missing", [](Run& run) { return listNameOf(run.user("UI/Gone.xml")); }, "is not read: it does not exist"},
    // The gallery ships no folder of lists, so that a name that climbs back out of it reaches nothing, whatever lies
    // there.
    {"InTheUsersFolder", [](Run& run) { return listOfTheUser(run, R"(<list><item key="k" value="MINE"/></list>)"); },
        kNoFolder},
    {"Fifo",
        [](Run& run) {
            const std::string name = listOfTheUser(run, "");
            fs::remove(run.user("UI/List.xml"));
            EXPECT_EQ(::mkfifo(run.user("UI/List.xml").c_str(), 0600), 0);
            return name;
        },
        kNoFolder},
    {"FortyMegabytes",
        [](Run& run) {
            return listOfTheUser(run, "<list>" + std::string(40 << 20, ' ') + R"(<item key="k" value="MINE"/></list>)");
        },
        kNoFolder},
    {"HundredThousandDeep",
        [](Run& run) {
            std::string deep;
            for (int level = 0; level < 100'000; ++level)
                deep += "<a>";
            return listOfTheUser(run, "<list>" + deep);
        },
        kNoFolder},
};

class ListFilesTest : public testing::TestWithParam<ListCase> {};

TEST_P(ListFilesTest, AUsersComboBoxReadsNoListFileOutsideAndTellsWhy)
{
    const ListCase& each = GetParam();
    const Platform::Handle desktop = batteryScreen();
    Battery::Run run;
    run.setUp();
    const std::string named = each.plant(run);
    run.writeUser("UI/Mine.xml",
        "<ardenix-ui>\n<palette id=\"mine\" x=\"300\" y=\"300\" width=\"200\" height=\"40\">\n<combo "
        "id=\"battery-combo\" "
        "items=\"file:"
            + named + "\" data-source=\"battery-list\" width=\"120\" height=\"20\"/>\n</palette>\n</ardenix-ui>\n");
    run.start();
    run.gallery().host().addSource("battery-list", std::wstring(L"k"));
    run.gallery().showUI(run.user("UI/Mine.xml"));
    auto* combo =
        dynamic_cast<Framework::ComboBox*>(run.gallery().framework().ItemFactory()->findObjectById("battery-combo"));
    ASSERT_TRUE(combo);
    const std::wstring shown = combo->getSelectedLabel();
    run.quit();

    const std::vector<std::string> lines = takeLog();
    EXPECT_EQ(shown, L"");
    ASSERT_THAT(lines, testing::ElementsAre(testing::HasSubstr(run.user("UI/Mine.xml"))));
    EXPECT_THAT(lines.front(), testing::HasSubstr("the list file \"" + named + ".xml\""));
    EXPECT_THAT(lines.front(), testing::HasSubstr(each.reason));
}

TEST_P(ListFilesTest, AUsersThemeGivesComboBoxesNoListFileOutsideAndTellsWhy)
{
    const ListCase& each = GetParam();
    const Platform::Handle desktop = batteryScreen();
    Battery::Run run;
    run.setUp();
    const std::string named = each.plant(run);
    run.writeUser("UI/Themes/Lists.xml",
        "<ui-theme name=\"default\"><control type=\"combo\" items=\"file:" + named + "\"/></ui-theme>");
    run.start();
    run.quit();

    const std::string reason = each.reason.substr(each.reason.starts_with("is not read: ") ? 13 : 0);
    EXPECT_THAT(takeLog(),
        testing::ElementsAre(testing::AllOf(testing::HasSubstr(run.user("UI/Themes/Lists.xml")),
            testing::HasSubstr("the items \"file:" + named + "\", which is not read"), testing::HasSubstr(reason))));
}

INSTANTIATE_TEST_SUITE_P(ListFiles, ListFilesTest, testing::ValuesIn(kListCases), caseName<ListCase>);

TEST(ManyItemsTest, AUsersComboBoxListsItsFirstTenThousandItemsAndTellsOfTheRest)
{
    const Platform::Handle desktop = batteryScreen();
    for (const int count : {10'000, 10'001, 60'000}) {
        SCOPED_TRACE(count);
        std::string items;
        for (int item = 0; item < count; ++item)
            items += (item == 0 ? "i" : ";i") + std::to_string(item);
        Battery::Run run;
        run.setUp();
        run.writeUser("UI/Mine.xml",
            "<ardenix-ui>\n<palette id=\"mine\" x=\"300\" y=\"300\" width=\"200\" height=\"40\">\n<combo "
            "id=\"battery-combo\" items=\""
                + items + "\" data-source=\"battery-list\" width=\"120\" height=\"20\"/>\n</palette>\n</ardenix-ui>\n");
        run.start();
        auto& choice = run.gallery().host().addSource("battery-list", std::wstring(L"i9999"));
        run.gallery().showUI(run.user("UI/Mine.xml"));
        auto* combo = dynamic_cast<Framework::ComboBox*>(
            run.gallery().framework().ItemFactory()->findObjectById("battery-combo"));
        ASSERT_TRUE(combo);
        EXPECT_EQ(combo->getSelectedLabel(), L"i9999");
        choice.setValue(L"i10000", nullptr);
        EXPECT_EQ(combo->getSelectedLabel(), L"");
        run.quit();

        const std::vector<std::string> lines = takeLog();
        if (count <= 10'000) {
            EXPECT_THAT(lines, testing::IsEmpty());
            continue;
        }
        ASSERT_THAT(lines, testing::ElementsAre(testing::HasSubstr(run.user("UI/Mine.xml"))));
        EXPECT_THAT(lines.front(),
            testing::HasSubstr("the combo box lists only the first 10000 of the " + std::to_string(count)
                + " items that its \"items\" give"));
    }
}

} // namespace

} // namespace Tavon::Ardenix::Testing::Battery
