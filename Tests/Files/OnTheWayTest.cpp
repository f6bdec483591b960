// A file that a user's file names, where a file of the user's stands on the way in the place of a folder: the line
// says so, rather than that the named file does not exist.
#include "Tests/Files/Battery.h"
#include "Tests/Support/ExpectedLog.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace Tavon::Ardenix::Testing::Battery {

namespace {

class OnTheWayTest : public testing::TestWithParam<std::string> {};

TEST_P(OnTheWayTest, AFileInThePlaceOfAFolderIsToldAsOne)
{
    const Kind& naming = kind(GetParam());
    const Platform::Handle desktop = batteryScreen();
    Battery::Run run;
    run.setUp();
    std::filesystem::remove_all(run.user("UI"));
    run.writeUser("UI", "not a folder");
    naming.names(
        run, std::filesystem::path(run.user("UI/Mine.xml")).lexically_relative(naming.namesFrom(run)).string());
    run.start();
    if (naming.read)
        naming.read(run);
    run.quit();

    // The user's themes, which the UI folder would hold, are told of on their own.
    EXPECT_THAT(takeLog(),
        testing::ElementsAre(testing::HasSubstr("The user's themes in \"" + run.user("UI/Themes") + "\" are not read"),
            testing::AllOf(testing::HasSubstr("UI/Mine.xml"),
                testing::HasSubstr("\"" + run.user("UI") + "\", on its way, is a file and not a folder"))));
    EXPECT_EQ(run.readUser("UI"), "not a folder");
}

INSTANTIATE_TEST_SUITE_P(
    Files, OnTheWayTest, testing::Values("layout panel", "layout bar", "layout load"), [](const auto& info) {
        std::string name = info.param;
        std::erase(name, ' ');
        return name;
    });

} // namespace

} // namespace Tavon::Ardenix::Testing::Battery
