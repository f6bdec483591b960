// The user's themes folder as a whole, which is read at every start and every switch of layouts.
#include "Tests/Support/ExpectedLog.h"
#include "Tests/Support/FrameworkTest.h"
#include "Vantaframe/Source/ControlTheme.h"

#include <gmock/gmock.h>

#include <string>

namespace Tavon::Ardenix::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using UsersThemesTest = FrameworkTest;

// Past 64 MB together, the first theme and those after it are not read, told once while the files stay as they are.
TEST_F(UsersThemesTest, ThemesPastTheBoundOfTheUsersFilesTogetherAreNotReadAndToldOnce)
{
    // Each within the bound of one file, and cheap to read.
    const auto theme = [](const std::string& name, std::size_t megabytes) {
        return "<ui-theme name=\"" + name + "\"><control type=\"palette\" palette-padding=\"3\"/></ui-theme><!--"
            + std::string(megabytes << 20, 'x') + "-->";
    };
    userFiles.write("UI/Themes/A.xml", theme("a", 30));
    userFiles.write("UI/Themes/B.xml", theme("b", 30));
    const std::string third = userFiles.write("UI/Themes/C.xml", theme("c", 5));
    userFiles.write("UI/Themes/D.xml", theme("d", 1));

    for (int reading = 0; reading < 2; ++reading) {
        Framework::ControlThemeSet::finalize();
        const Framework::ControlThemeSet& themes = *Framework::ControlThemeSet::instance();
        EXPECT_NE(themes.find("b"), nullptr);
        EXPECT_EQ(themes.find("c"), nullptr);
        EXPECT_EQ(themes.find("d"), nullptr);
        if (reading == 0)
            EXPECT_THAT(takeLog(),
                ElementsAre("The user's theme \"" + third
                    + "\" is not read, nor the 1 after it in its folder: together with those before it they would hold"
                      " more than 64 MB."));
        else
            EXPECT_THAT(takeLog(), IsEmpty());
    }
}

} // namespace
} // namespace Tavon::Ardenix::Testing
