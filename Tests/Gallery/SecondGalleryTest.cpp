// A second gallery on a user's folder that another program uses, which saves nothing there while that program runs.
#include "Examples/Gallery/Gallery.h"
#include "Platform/Views/Screen.h"
#include "Tests/Support/AnotherProgram.h"
#include "Tests/Support/ExpectedLog.h"
#include "Tests/Support/TemporaryFolder.h"
#include "Tests/Support/User.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace Tavon::Ardenix::Testing {

// A layout that the painter saves there is told at once as not saved, rather than seeming to be saved and missing from
// the list without a word, and the folder is left as it was.
TEST(SecondGalleryTest, ALayoutSavedWhileAnotherProgramUsesTheFolderIsToldAsNotSaved)
{
    const Platform::Handle desktop = Platform::Screen::replaceScreens({{{0, 0, 1920, 1080}, {0, 0, 1920, 1080}}});
    TemporaryFolder userFiles;
    const AnotherProgram other(userFiles.path());
    Example::Gallery gallery(userFiles.path());
    User user;
    user.settle();
    EXPECT_TRUE(logged("is in use by another program"));

    user.meanwhile([&] { user.type("Evening\n"); });
    gallery.host().executeCommand("save-my-layout", {});
    EXPECT_TRUE(logged("The layout \"Evening\" is not saved: nothing is saved in its folder."));
    EXPECT_FALSE(gallery.host().isCommandEnabled("Workspace|Mine", {}));
    EXPECT_FALSE(std::filesystem::exists(userFiles.path("Layouts/Mine.xml")));
}

} // namespace Tavon::Ardenix::Testing
