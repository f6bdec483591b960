/*
 * Keeps a menu's items, decides which are enabled, and sends the action for a key press or a
 * choice. An item is in one menu at a time: insertion sets its plain pointer back to the menu, and
 * removal or the menu's destruction clears it. Opening runs the delegate, then update(), which
 * validates each item; a key press gathers matches through the submenus and validates only those.
 * Both ways end in performItem(). Several methods hold the menu through shared_from_this(), which
 * throws if no shared_ptr owns it.
 */
#include "Platform/Views/Menus/Menu.h"

#include "Platform/Views/Window.h"

#include <algorithm>

namespace Tavon::Ardenix::Platform {

namespace {

/// A submenu of separators alone would open on nothing.
bool holdsAnEntry(const Menu& menu)
{
    return std::ranges::any_of(menu.itemArray(), [](const auto& item) { return !item->isSeparatorItem(); });
}

} // namespace

Menu::Menu(String title)
    : mTitle(std::move(title))
{
}

Menu::~Menu()
{
    // Items are shared and may outlive the menu, so their pointers back must not be left dangling.
    for (const auto& item : mItems)
        item->mMenu = nullptr;
}

std::shared_ptr<MenuItem> Menu::itemAtIndex(int index) const
{
    return index >= 0 && index < numberOfItems() ? mItems[static_cast<std::size_t>(index)] : nullptr;
}

int Menu::indexOfItem(const MenuItem* item) const
{
    const auto found = std::ranges::find(mItems, item, [](const auto& entry) { return entry.get(); });
    return found == mItems.end() ? -1 : static_cast<int>(found - mItems.begin());
}

void Menu::addItem(std::shared_ptr<MenuItem> item)
{
    insertItem(std::move(item), numberOfItems());
}

void Menu::insertItem(std::shared_ptr<MenuItem> item, int index)
{
    if (!item)
        return;
    // Removal comes before the clamp below, which then sees the smaller count when the item is
    // already in this menu: of three items, moving the first to index 3 clamps to 2 and puts it
    // last.
    if (Menu* owner = item->mMenu)
        owner->removeItemAtIndex(owner->indexOfItem(item.get()));
    item->mMenu = this;
    mItems.insert(mItems.begin() + std::clamp(index, 0, numberOfItems()), std::move(item));
    mItemsChanged.send();
}

MenuItem& Menu::addItemWithTitle(const String& title, Action<MenuItem> action, KeyEquivalent key)
{
    const auto item = std::make_shared<MenuItem>(title, std::move(action), key);
    addItem(item);
    return *item;
}

void Menu::removeItemAtIndex(int index)
{
    // This copy keeps the item alive past the erase.
    const auto item = itemAtIndex(index);
    if (!item)
        return;
    item->mMenu = nullptr;
    mItems.erase(mItems.begin() + index);
    mItemsChanged.send();
}

void Menu::validate(MenuItem& item)
{
    if (!mAutoenablesItems || item.isSeparatorItem())
        return;
    const auto validator = delegate();
    // A submenu outweighs an action: its contents alone decide, and the delegate is not asked.
    if (item.submenu())
        item.setEnabled(holdsAnEntry(*item.submenu()));
    else
        item.setEnabled(item.action() && (!validator || validator->validateMenuItem(item)));
}

void Menu::update()
{
    const auto self = shared_from_this();
    // The loop runs over a copy, since the delegate may add or remove items when asked. One that
    // has left the menu meanwhile is skipped.
    for (const auto& item : Items(mItems)) {
        if (item->mMenu == this)
            validate(*item);
    }
}

void Menu::prepareToOpen()
{
    const auto self = shared_from_this();
    if (const auto updater = delegate())
        updater->menuNeedsUpdate(*this);
    update();
}

void Menu::findItemsForKey(const Event& event, std::vector<const Menu*>& searched, Items& found) const
{
    // A menu can be reached through several items, or even from below itself; visiting it once
    // avoids duplicates and endless recursion.
    if (std::ranges::find(searched, this) != searched.end())
        return;
    searched.push_back(this);
    for (const auto& item : mItems) {
        if (item->submenu())
            item->submenu()->findItemsForKey(event, searched, found);
        else if (item->keyEquivalent().matches(event))
            found.push_back(item);
    }
}

bool Menu::performKeyEquivalent(const Event& event)
{
    const auto self = shared_from_this();
    std::vector<const Menu*> searched;
    Items candidates;
    findItemsForKey(event, searched, candidates);

    // Disabled matches are passed over, so if two items share a key and the first is disabled, the
    // second fires.
    for (const auto& item : candidates) {
        if (item->mMenu)
            item->mMenu->validate(*item);
        // The delegate may have removed the item during validation, hence the second look at
        // mMenu.
        if (item->mMenu && item->isEnabled()) {
            performItem(item);
            return true;
        }
    }
    return false;
}

// The item is held by value, since its action may remove it from the menu.
void Menu::performItem(std::shared_ptr<MenuItem> item) // NOLINT(performance-unnecessary-value-param)
{
    // An item that has left its menu since it was shown stands for something that has gone.
    if (item && item->mMenu && item->isEnabled())
        item->action().send(*item);
}

std::shared_ptr<MenuItem> Menu::popUpMenuPositioningItem(const MenuItem* item, Point location, View* view)
{
    if (view && !view->window())
        return nullptr;
    if (view)
        location = view->window()->convertPointToScreen(view->convertPointToView(location, nullptr));

    const auto self = shared_from_this();
    auto chosen = track(location, {.positioningItem = item});
    performItem(chosen);
    return chosen;
}

void Menu::popUpContextMenu(const std::shared_ptr<Menu>& menu, const Event& event, View* view)
{
    // The action may let go of the view, so it is held until the menu has closed.
    const auto heldView = retain(view);
    // A menu without items is how a view says that it has dealt with the click itself.
    if (menu && menu->numberOfItems() > 0)
        menu->popUpMenuPositioningItem(nullptr, event.locationOnScreen, nullptr);
}

} // namespace Tavon::Ardenix::Platform
