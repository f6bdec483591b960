#include "Tests/Gallery/GalleryTest.h"
#include "Tests/Support/Popups.h"
#include "Tests/Support/User.h"
#include "Vantaframe/Public/ISCKManager.h"
#include "Vantaframe/Source/ItemFactory.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>

namespace Tavon::Ardenix::Testing {

using ::testing::ElementsAre;
using GalleryMenusTest = GalleryTest;

namespace {

/// Each item of a menu, or of a menu bar, that leads to a submenu, and the submenus below them: "File > Documents" for
/// each one that can be opened while it holds nothing to choose, or that is greyed while it holds something.
void findWrongSubmenus(const QWidget& menu, const std::string& path, std::vector<std::string>& wrong, int& submenus)
{
    for (const QAction* action : menu.actions()) {
        QMenu* submenu = action->menu();
        if (!submenu)
            continue;
        ++submenus;
        // As it is filled when it opens.
        emit submenu->aboutToShow();
        const auto submenuActions = submenu->actions();
        const bool holds =
            std::ranges::any_of(submenuActions, [](const QAction* each) { return !each->isSeparator(); });
        const std::string name = path + action->text().remove('&').toStdString();
        if (action->isEnabled() != holds)
            wrong.push_back(name + (holds ? " is greyed" : " opens on nothing"));
        findWrongSubmenus(*submenu, name + " > ", wrong, submenus);
    }
}

std::vector<std::string> wrongSubmenusOfTheBar(int& submenus)
{
    std::vector<std::string> wrong;
    for (QWidget* widget : QApplication::allWidgets()) {
        if (qobject_cast<QMenuBar*>(widget) && widget->isVisible())
            findWrongSubmenus(*widget, "", wrong, submenus);
    }
    return wrong;
}

} // namespace

// Of the gallery's menus, the bar's alone have submenus (the context menus list the documents in themselves). File's
// Documents holds the open documents, of which there is one at the start.
TEST_F(GalleryMenusTest, EverySubmenuCanBeOpenedJustWhenItHoldsSomething)
{
    User user;
    user.settle();
    const auto expectRight = [&](int documents) {
        SCOPED_TRACE(std::to_string(documents) + " documents");
        int submenus = 0;
        EXPECT_THAT(wrongSubmenusOfTheBar(submenus), ::testing::IsEmpty());
        EXPECT_EQ(submenus, 6);
    };

    expectRight(1);
    chooseFromMenuBar({"File", "Close Document"});
    user.settle();
    EXPECT_THAT(menuBarItems({"File"}),
        ElementsAre("New Document\tCtrl+N", "(Documents)", "(Close Document\tCtrl+W)", "-", "Quit\tCtrl+Q"));
    expectRight(0);
    chooseFromMenuBar({"File", "New Document"});
    user.settle();
    expectRight(1);
}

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

// Both of the Window menu's toggles show their key, and each key does what its item does: the toggle of everything had
// none.
TEST_F(GalleryMenusTest, TheWindowMenusTogglesShowTheirKeysAndTheKeysToggle)
{
    User user;
    user.settle();
    EXPECT_THAT(menuBarItems({"Window"}),
        ::testing::IsSupersetOf({"Toggle Palettes\tF4", "Toggle Palettes, Bars and Docks\tShift+F4"}));

    auto& layouts = *gallery.framework().LayoutManager();
    const auto f4 = static_cast<char16_t>(Platform::KeyCharacter::F1 + 3);
    gallery.mainWindow().makeKeyAndOrderFront();
    user.pressKey(f4, Platform::kShiftKeyMask);
    EXPECT_FALSE(layouts.areAllObjectsVisible());
    EXPECT_FALSE(layouts.getVisibleStatus("workspace-bar"));
    user.pressKey(f4, Platform::kShiftKeyMask);
    EXPECT_TRUE(layouts.areAllObjectsVisible());
    EXPECT_TRUE(layouts.getVisibleStatus("workspace-bar"));
    user.pressKey(f4);
    EXPECT_FALSE(layouts.areAllPanelsVisible());
    EXPECT_TRUE(layouts.getVisibleStatus("workspace-bar"));
}

} // namespace Tavon::Ardenix::Testing
