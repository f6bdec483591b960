#include "Tests/Gallery/GalleryTest.h"
#include "Tests/Support/Popups.h"
#include "Tests/Support/User.h"
#include "Vantaframe/Public/ISCKManager.h"
#include "Vantaframe/Source/ItemFactory.h"

namespace Tavon::Ardenix::Testing {

using ::testing::ElementsAre;
using GalleryMenusTest = GalleryTest;

TEST_F(GalleryMenusTest, TheMenuBarItsKeysAndTheContextMenuWorkOnTheDocuments)
{
    User user;
    user.settle();
    EXPECT_EQ(gallery.framework().SCKManager()->GetItem("Menus|File")->flyoutBarRef, "FileMenu");

    chooseFromMenuBar({"File", "New Document"});
    gallery.mainWindow().makeKeyAndOrderFront();
    user.pressKey('n', Platform::kCommandKeyMask);
    EXPECT_THAT(menuBarItems({"File", "Documents"}), ElementsAre("Untitled 1", "Untitled 2", "*Untitled 3"));

    for (int presses = 0; presses < 4; ++presses)
        user.pressKey('w', Platform::kCommandKeyMask);
    EXPECT_EQ(gallery.host().command("Menus|CloseDocument").runCount, 3);

    user.meanwhile([] {
        EXPECT_THAT(openMenuItems(), ElementsAre("New Document\tCtrl+N", "(Close Document\tCtrl+W)", "-"));
        chooseFromMenu({"New Document"});
    });
    user.rightClick(Spot(*gallery.mainWindow().contentView(), {20, 20}));
    EXPECT_THAT(menuBarItems({"File", "Documents"}), ElementsAre("*Untitled 1"));
}

TEST_F(GalleryMenusTest, ARightClickAnywhereOnTheGridPanelOpensItsMenu)
{
    User user;
    user.settle();
    Framework::IFrameworkObject* grid = Framework::ItemFactory::instance()->findObjectById("Buttons");
    ASSERT_NE(grid, nullptr);
    const auto& resets = gallery.host().command("Menus|ResetGrid").runCount;
    for (const Platform::Point place : {Platform::Point(130, 3), Platform::Point(200, 40)}) {
        user.meanwhile([] {
            EXPECT_THAT(openMenuItems(), ElementsAre("Reset Grid\tCtrl+Shift+G"));
            chooseFromMenu({"Reset Grid"});
        });
        user.rightClick(Spot(*grid, place));
    }
    EXPECT_EQ(resets, 2);
}

} // namespace Tavon::Ardenix::Testing
