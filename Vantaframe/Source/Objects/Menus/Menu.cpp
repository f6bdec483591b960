#include "Vantaframe/Source/Objects/Menus/Menu.h"

#include "Platform/Foundation/Log.h"
#include "Vantaframe/Source/Objects/Menus/DynamicNode.h"
#include "Vantaframe/Source/Objects/Menus/MenuFactory.h"
#include "Vantaframe/Source/Objects/Menus/MenuItem.h"

#include <algorithm>
#include <utility>

namespace Tavon::Ardenix::Framework {

namespace {

Menu* gpMainMenu = nullptr;

} // namespace

Menu* Menu::mainMenu()
{
    if (!gpMainMenu)
        gpMainMenu = MenuFactory::instance()->mainMenu();
    return gpMainMenu;
}

Menu::Menu(std::string guid, std::wstring title)
    : mGuid(std::move(guid))
    , mTitle(std::move(title))
{
}

Menu::~Menu()
{
    Finalize();
    // Whatever the factory did not hold is emptied too, so that no item that outlives its menu points back at it.
    releaseEntries();
    mDeleted.send();
}

void Menu::Finalize()
{
    if (gpMainMenu == this)
        gpMainMenu = nullptr;
    if (MenuFactory::menuDeleted(*this))
        releaseEntries();
}

void Menu::releaseEntries()
{
    while (!mDynamicNodes.empty()) {
        // The node removes its items as it goes, which walks the list of nodes: it must be off that list by then.
        const auto node = std::move(mDynamicNodes.back());
        mDynamicNodes.pop_back();
    }
    removeAll();
    mTemporaryItems.clear();
}

IMenuItem* Menu::operator[](std::size_t index)
{
    return mEntries.at(index).item.get();
}

const IMenuItem* Menu::operator[](std::size_t index) const
{
    return mEntries.at(index).item.get();
}

std::size_t Menu::find(const MenuItem* item) const
{
    const auto holdsItem = [item](const MenuEntry& entry) { return !entry.isSeparator() && entry.item.get() == item; };
    return static_cast<std::size_t>(std::ranges::find_if(mEntries, holdsItem) - mEntries.begin());
}

std::size_t Menu::index_of(const MenuItem* item) const
{
    const std::size_t index = find(item);
    return index < size() ? index : 0;
}

void Menu::insertEntry(MenuEntry entry, std::size_t index)
{
    mEntries.insert(mEntries.begin() + static_cast<std::ptrdiff_t>(std::min(index, size())), std::move(entry));
}

void Menu::insertSeparator(std::size_t index)
{
    insertEntry({nullptr, ++mSeparatorsMade}, index);
}

void Menu::insert(std::shared_ptr<MenuItem> item, std::size_t index)
{
    if (!item)
        return;
    if (Menu* previous = item->getParent())
        previous->remove(item.get());
    insertEntry({item}, index);
    item->setParent(this);
}

void Menu::append(std::shared_ptr<MenuItem> item)
{
    insert(std::move(item), size());
}

void Menu::appendSeparator()
{
    insertSeparator(size());
}

void Menu::append_dynamic(const DynamicMenuComponent& component)
{
    const auto node = std::make_shared<DynamicNode>(component, size(), *this);
    mDynamicNodes.push_back(node);
    node->Initialize(false);
}

void Menu::insertDynamicItem(const DynamicNode& node, std::shared_ptr<MenuItem> item, std::size_t index)
{
    insert(std::move(item), index);
    // By order and not by position, since an empty node starts where the next one does.
    for (auto later = mDynamicNodes.rbegin(); later != mDynamicNodes.rend() && later->get() != &node; ++later)
        (*later)->moveDown();
}

void Menu::remove(std::size_t index)
{
    if (index >= size()) {
        Platform::log(
            "Out of range menu item removed: there is no entry " + std::to_string(index) + " in menu " + mGuid);
        return;
    }
    const auto item = mEntries[index].item;
    if (item)
        item->setParent(nullptr);
    mEntries.erase(mEntries.begin() + static_cast<std::ptrdiff_t>(index));
    for (const auto& node : mDynamicNodes)
        node->entryRemoved(index);
}

void Menu::remove(const MenuItem* item)
{
    if (const std::size_t index = find(item); index < size())
        remove(index);
}

void Menu::removeAll()
{
    while (size() > 0)
        remove(size() - 1);
}

void Menu::appendTemporaryItems(Menu* other)
{
    if (!other)
        return;
    for (const MenuEntry& entry : std::vector(other->mEntries)) {
        other->remove(std::size_t{0});
        if (entry.isSeparator())
            appendSeparator();
        else
            append(entry.item);
        mTemporaryItems.push_back(mEntries.back());
    }
    refreshItemProperties();
}

void Menu::removeTemporaryItems()
{
    for (const MenuEntry& entry : std::exchange(mTemporaryItems, {})) {
        if (const auto found = std::ranges::find(mEntries, entry); found != mEntries.end())
            remove(static_cast<std::size_t>(found - mEntries.begin()));
    }
}

void Menu::refreshItemProperties()
{
    const auto entries = mEntries;
    for (const auto& node : mDynamicNodes)
        node->updateMenuItems();
    for (const MenuEntry& entry : entries) {
        if (entry.item)
            entry.item->refreshProperties();
    }
}

} // namespace Tavon::Ardenix::Framework
