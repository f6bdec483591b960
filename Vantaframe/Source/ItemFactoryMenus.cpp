// The item factory's menu operations, which are the host's short way to the menu factory.

#include "Vantaframe/Source/ItemFactory.h"
#include "Vantaframe/Source/Objects/Menus/MenuFactory.h"

namespace Tavon::Ardenix::Framework {

Menu* ItemFactory::initDynamicMenu(const std::string& guid)
{
    return MenuFactory::instance()->menuWithGUID(guid);
}

// A GUID that yields no menu leaves the current main menu installed.
void ItemFactory::installTopLevelMenu(const std::string& guid)
{
    if (Menu* menu = MenuFactory::instance()->menuWithGUID(guid))
        menu->installMainMenu();
}

void ItemFactory::appendTopLevelMenu(const std::string& guid)
{
    // The items go to the main menu before the GUID's menu is deleted, and the deletion happens
    // even when there is no main menu to take them.
    Menu* menu = MenuFactory::instance()->menuWithGUID(guid);
    if (Menu* mainMenu = Menu::mainMenu())
        mainMenu->appendTemporaryItems(menu);
    MenuFactory::instance()->deleteMenuWithGUID(guid);
}

// The GUID is ignored: the main menu is asked to drop its temporary items without being told which
// menu they came from.
void ItemFactory::removeTopLevelMenu(const std::string&)
{
    if (Menu* mainMenu = Menu::mainMenu())
        mainMenu->removeTemporaryItems();
}

void ItemFactory::showContextMenu(const std::string& guid)
{
    MenuFactory::instance()->showMenuWithGUID(guid);
}

void ItemFactory::deleteContextMenu(const std::string& guid)
{
    MenuFactory::instance()->deleteMenuWithGUID(guid);
}

} // namespace Tavon::Ardenix::Framework
