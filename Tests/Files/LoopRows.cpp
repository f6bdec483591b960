// Files that show themselves: an extern of a user's UI file that names the file that holds it would read it again
// within itself, without end.
#include "Tests/Files/Battery.h"
#include "Tests/Support/ExpectedLog.h"

#include "Platform/Views/Screen.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace Tavon::Ardenix::Testing::Battery {

namespace {

TEST(LoopTest, AnExternOfItsOwnFileIsToldOnce)
{
    const Platform::Handle desktop = Platform::Screen::replaceScreens({{{0, 0, 1920, 1080}, {0, 0, 1920, 1080}}});
    Battery::Run run;
    run.setUp();
    const std::string mine = run.user("UI/Mine.xml");
    // Externs are named from the UI folder's Framework folder.
    const std::string named = std::filesystem::relative(mine, GALLERY_FOLDER "/Framework").string();
    run.writeUser("UI/Mine.xml",
        "<ardenix-ui>\n<groupbox id=\"mine\" width=\"100\" height=\"40\">\n<extern id=\"self\" src=\"" + named
            + "\"/>\n</groupbox>\n</ardenix-ui>\n");
    run.start();
    run.gallery().showUI(mine);
    run.quit();

    EXPECT_THAT(takeLog(),
        testing::ElementsAre(testing::AllOf(testing::HasSubstr(mine + ", line 3: \"" + named + "\""),
            testing::HasSubstr("is not read again: it is being read already"))));
}

} // namespace

} // namespace Tavon::Ardenix::Testing::Battery
