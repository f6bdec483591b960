#include "Platform/Views/Window.h"
#include "Tests/Gallery/GalleryTest.h"
#include "Tests/Support/Popups.h"
#include "Tests/Support/User.h"
#include "Vantaframe/Public/Cocoa/ICocoaObject.h"
#include "Vantaframe/Source/ItemFactory.h"
#include "Vantaframe/Source/Objects/Controls/Palettes/Base_Panel.h"
#include "Vantaframe/Source/Objects/Controls/Palettes/Base_TabGroupControl.h"

namespace Tavon::Ardenix::Testing {

using GalleryPaletteMenusTest = GalleryTest;

TEST_F(GalleryPaletteMenusTest, TheContextButtonOpensThePanelsMenuAndTheGearThePalettes)
{
    User user;
    user.settle();
    auto& panel = dynamic_cast<Framework::Panel&>(*Framework::ItemFactory::instance()->findObjectById("Canvas"));
    auto& group = *panel.parentTabGroup();
    const Platform::Window& window = *dynamic_cast<Framework::Cocoa::ICocoaObject&>(group).window();

    user.meanwhile([] { chooseFromMenu({"New Document"}); });
    user.click(*group.contextButton());
    EXPECT_EQ(gallery.host().command("Menus|NewDocument").runCount, 1);

    user.meanwhile([] {
        EXPECT_THAT(openMenuItems(), ::testing::Each(::testing::Not(::testing::HasSubstr("?"))));
        dismissMenu();
    });
    user.click(Platform::Point(window.frame().maxX() - 10, window.frame().maxY() - 6));
}

} // namespace Tavon::Ardenix::Testing
