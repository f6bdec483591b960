/*
 * Changes to an item's title, enabled state or submenu are announced through the signal of the
 * menu it is in; outside a menu they are silent.
 */
#include "Platform/Views/Menus/MenuItem.h"

#include "Platform/Views/Menus/Menu.h"

namespace Tavon::Ardenix::Platform {

MenuItem::MenuItem(String title, Action<MenuItem> action, KeyEquivalent key)
    : mTitle(std::move(title))
    , mAction(std::move(action))
    , mKeyEquivalent(key)
{
}

std::shared_ptr<MenuItem> MenuItem::separatorItem()
{
    auto item = std::make_shared<MenuItem>();
    item->mIsSeparator = true;
    item->mEnabled = false;
    return item;
}

void MenuItem::setTitle(const String& title)
{
    // The exchange yields the old title, so setting an equal one announces nothing.
    if (std::exchange(mTitle, title) != title)
        didChange();
}

void MenuItem::setEnabled(bool enabled)
{
    if (std::exchange(mEnabled, enabled) != enabled)
        didChange();
}

void MenuItem::setSubmenu(std::shared_ptr<Menu> menu)
{
    // Announced without a comparison, even for the same submenu.
    mSubmenu = std::move(menu);
    didChange();
}

void MenuItem::didChange() const
{
    if (mMenu)
        mMenu->mItemsChanged.send();
}

} // namespace Tavon::Ardenix::Platform
