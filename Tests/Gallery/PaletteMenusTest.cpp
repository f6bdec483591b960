/*
 * Clicks two spots near the top right corner of the window that holds Canvas and checks the menu
 * each opens: an item chosen from the first must run its command once, and no item of the second
 * may contain a question mark.
 */
#include "Platform/Views/Window.h"
#include "Tests/Gallery/GalleryTest.h"
#include "Tests/Support/Popups.h"
#include "Tests/Support/User.h"
#include "Vantaframe/Public/Cocoa/ICocoaObject.h"
#include "Vantaframe/Public/IFrameworkObject.h"
#include "Vantaframe/Source/ItemFactory.h"

namespace Tavon::Ardenix::Testing {

using GalleryPaletteMenusTest = GalleryTest;

TEST_F(GalleryPaletteMenusTest, TheContextButtonOpensThePanelsMenuAndTheGearThePalettes)
{
    User user;
    user.settle();
    auto& panel = *Framework::ItemFactory::instance()->findObjectById("Canvas");
    const Platform::Window& window = *dynamic_cast<Framework::Cocoa::ICocoaObject&>(panel).window();
    const Spot topRight = Platform::Point(window.frame().maxX(), window.frame().maxY());

    // Handed over before the click, so that it is ready when the click opens the menu.
    user.meanwhile([] { chooseFromMenu({"New Document"}); });
    user.click(topRight.movedBy(-10, -24));
    EXPECT_EQ(gallery.host().command("Menus|NewDocument").runCount, 1);

    user.meanwhile([] {
        EXPECT_THAT(openMenuItems(), ::testing::Each(::testing::Not(::testing::HasSubstr("?"))));
        dismissMenu();
    });
    user.click(topRight.movedBy(-10, -6));
}

} // namespace Tavon::Ardenix::Testing
