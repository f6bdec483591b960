/*
 * Repeats the insertions and removals of a framework menu in a platform menu, so that an index
 * means the same entry in both. The base class is changed first and the platform menu second, at
 * the same position. Choices and updates do not come back through this class but through the
 * shared delegate set in the constructor.
 */
#include "Vantaframe/Source/Objects/Menus/Cocoa/Cocoa_Menu.h"

#include "Platform/Views/Application.h"
#include "Vantaframe/Source/Objects/Menus/Cocoa/Cocoa_MenuItem.h"
#include "Vantaframe/Source/Objects/Menus/Cocoa/TAMenuItemDelegate.h"

#include <algorithm>

namespace Tavon::Ardenix::Framework {

Menu* Menu::create(const std::string& guid, const std::wstring& title)
{
    return new Cocoa::Menu(guid, title);
}

} // namespace Tavon::Ardenix::Framework

namespace Tavon::Ardenix::Framework::Cocoa {

using Platform::Application;

Menu::Menu(const std::string& guid, const std::wstring& title)
    : Framework::Menu(guid, title)
    , mPlatformMenu(std::make_shared<Platform::Menu>(title))
{
    mPlatformMenu->setDelegate(TAMenuItemDelegate::sharedDelegate());
    if (guid == "ServicesMenu")
        Application::shared().setServicesMenu(mPlatformMenu);
}

Menu::~Menu()
{
    auto& application = Application::shared();
    // The application is cleared only if it still has this menu; one installed since then stays.
    if (application.mainMenu() == mPlatformMenu)
        application.setMainMenu(nullptr);
    if (application.servicesMenu() == mPlatformMenu)
        application.setServicesMenu(nullptr);
    // Not left to the base destructor: by then mPlatformMenu is gone, and virtual calls no longer
    // reach this class.
    Finalize();
    releaseEntries();
}

void Menu::insertSeparator(std::size_t index)
{
    // An index past the end appends in both lists: with three entries, 10 becomes 3.
    index = std::min(index, size());
    Framework::Menu::insertSeparator(index);
    mPlatformMenu->insertItem(Platform::MenuItem::separatorItem(), static_cast<int>(index));
}

void Menu::insert(std::shared_ptr<Framework::MenuItem> item, std::size_t index)
{
    // Any other kind would have no platform item, and put the two lists out of step.
    const auto* shown = dynamic_cast<const MenuItem*>(item.get());
    if (!shown)
        return;
    Framework::Menu::insert(std::move(item), index);
    // The base list has grown by now, so its last position is size() - 1: for 10 into three
    // entries, the size is 4 and the item goes to 3.
    mPlatformMenu->insertItem(shown->getNSMenuItem(), static_cast<int>(std::min(index, size() - 1)));
}

void Menu::remove(std::size_t index)
{
    // Asked before the base class shrinks the list: for the last of three, 2 < 3 holds now, but 2
    // < 2 would not afterwards.
    const bool exists = index < size();
    Framework::Menu::remove(index);
    if (exists)
        mPlatformMenu->removeItemAtIndex(static_cast<int>(index));
}

void Menu::installMainMenu()
{
    Application::shared().setMainMenu(mPlatformMenu);
}

void Menu::show()
{
    // The refresh can reach the host, which may delete this menu, so what follows uses this copy
    // and no member.
    const auto menu = mPlatformMenu;
    refreshItemProperties();
    menu->popUpMenuPositioningItem(nullptr, Application::shared().mouseLocation(), nullptr);
}

std::shared_ptr<Platform::Menu> platformMenuOf(const Framework::Menu* menu)
{
    const auto* shown = dynamic_cast<const Menu*>(menu);
    return shown ? shown->getNSMenu() : nullptr;
}

} // namespace Tavon::Ardenix::Framework::Cocoa
