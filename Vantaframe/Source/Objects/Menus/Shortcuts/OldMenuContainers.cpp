/*
 * Builds numbered menus by walking from a container bar to its entries, from each entry's item to
 * the bar it opens, and so on down. The handle and id of a menu are recorded under its item's GUID
 * in a process-wide map. Inserting comes first, since enabling, adding and removing a bar's menus
 * find them only through those records. The menu objects themselves are short-lived wrappers,
 * released at the end of a scope and attached again from the record when needed.
 */
#include "Vantaframe/Source/Objects/Menus/Shortcuts/OldMenuContainers.h"

#include "Vantaframe/Source/Objects/Menus/MenuFiles.h"
#include "Vantaframe/Source/Objects/Menus/MenuItem.h"
#include "Vantaframe/Source/Objects/Menus/Shortcuts/SCKManager.h"

namespace Tavon::Ardenix::Framework {

namespace {

constexpr char kOpensSubmenu = 27;
constexpr int kWholeMenu = 0;

std::map<std::string, MENU_INFO> g_menuMap;
// Ids come from two runs: 216, 217 and on for the entries of a container bar, 100, 101 and on for
// the menus that open within them.
std::uint32_t s_startingTopMenuID = 216;
std::uint32_t s_startingSubMenuID = 100;

short takeId(std::uint32_t& counter)
{
    return static_cast<short>(counter++);
}

// Returns a copy, and an empty one for an unknown bar, so that callers then loop over nothing.
std::vector<std::string> entriesOf(const std::string& barGuid)
{
    const BarData* bar = CSCKManager::GetBarData(barGuid);
    return bar ? bar->entries : std::vector<std::string>();
}

const BarData* flyoutOf(const ItemData* item)
{
    return item && !item->flyoutBarRef.empty() ? CSCKManager::GetBarData(item->flyoutBarRef) : nullptr;
}

void record(const std::string& guid, IOldMenu& menu)
{
    OldMenuContainers::SetMenuInfo(guid, {menu.getMenuHandle(), menu.getMenuID()});
}

} // namespace

MENU_INFO& OldMenuContainers::menuInfo(const std::string& guid)
{
    return g_menuMap[guid];
}

void OldMenuContainers::SetMenuInfo(const std::string& guid, const MENU_INFO& info)
{
    g_menuMap[guid] = info;
}

OldMenuContainers::OldMenuContainers(IOldMenuFactory& factory)
    : mFactory(factory)
{
}

void OldMenuContainers::insert(const std::string& barGuid, bool listFlag, bool skipListing)
{
    for (const auto& entry : entriesOf(barGuid)) {
        const OldMenu menu(mFactory.createOldMenu(takeId(s_startingTopMenuID), MenuFiles::menuText(entry)));
        // GetItem() also fills in a flyout that the item takes from the one it is an alias for. An
        // entry that opens no bar is passed over here: its new menu is released, neither listed
        // nor recorded.
        const BarData* bar = menu ? flyoutOf(CSCKManager::Instance()->GetItem(entry)) : nullptr;
        if (!bar)
            continue;
        InsertSubMenu(*menu, *bar);
        if (!skipListing)
            mFactory.addToOldMenuList(menu.get(), listFlag);
        record(entry, *menu);
    }
}

// The set holds the bars on the way down to this one, not all bars met so far. If A opens B and B
// opens A, the entry for A within B is inserted but gets no submenu, while two neighbouring
// entries may both open B.
void OldMenuContainers::InsertSubMenu(IOldMenu& menu, const BarData& bar)
{
    CSCKManager& manager = *CSCKManager::Instance();
    mBarsBeingInserted.insert(&bar);
    int position = 0;
    for (const auto& entry : bar.entries) {
        if (entry == kSeparatorGuid)
            menu.insertSeparator(position);
        else
            menu.insertItem(MenuFiles::menuText(entry), position);
        // Insertion takes the position before this step and the other calls the one after it: the
        // first entry is inserted at 0 and then addressed as 1.
        ++position;

        if (ItemData* item = manager.GetItem(entry)) {
            menu.setItemData(position, item);
            menu.setItemShortcut(position, manager.GetSCKey(item->guid));
            // A bar that leads back to itself would be filled without end.
            if (!item->flyoutBarRef.empty() && !mBarsBeingInserted.contains(flyoutOf(item)))
                attachFlyout(menu, position, *item);
        }
    }
    mBarsBeingInserted.erase(&bar);
}

// An item that stands in several bars shares one menu: the first use takes an id, say 100, and
// fills it, and later ones attach the recorded menu under 100 without filling it again.
void OldMenuContainers::attachFlyout(IOldMenu& menu, int index, const ItemData& item)
{
    const auto known = g_menuMap.find(item.guid);
    // A record without a handle counts as new, because menuInfo() makes such empty records for
    // GUIDs that are merely asked about.
    const bool isNew = known == g_menuMap.end() || !known->second.handle;
    const short id = isNew ? takeId(s_startingSubMenuID) : known->second.id;
    const OldMenu submenu =
        isNew ? OldMenu(mFactory.createOldMenu(id, MenuFiles::menuText(item.guid))) : attachMenuOf(item.guid);
    if (!submenu)
        return;

    menu.setItemCommandChar(index, kOpensSubmenu);
    menu.setItemMark(index, id);
    const BarData* bar = flyoutOf(&item);
    if (!bar)
        return;
    if (isNew) {
        InsertSubMenu(*submenu, *bar);
        mFactory.addToOldMenuList(submenu.get(), false);
    }
    record(item.guid, *submenu);
}

OldMenuContainers::OldMenu OldMenuContainers::attachMenuOf(const std::string& guid)
{
    const MENU_INFO& info = menuInfo(guid);
    return OldMenu(info.handle ? mFactory.attachOldMenu(info.handle, info.id) : nullptr);
}

void OldMenuContainers::setEnabled(const std::string& barGuid, bool enable)
{
    for (const auto& entry : entriesOf(barGuid)) {
        const auto known = g_menuMap.find(entry);
        if (known == g_menuMap.end())
            continue;
        if (const OldMenu menu{mFactory.attachOldMenu(known->second.handle, known->second.id)})
            menu->enableItem(kWholeMenu, enable);
    }
}

void OldMenuContainers::addMenuBar(const std::string& barGuid)
{
    for (const auto& entry : entriesOf(barGuid)) {
        if (const OldMenu menu = attachMenuOf(entry))
            mFactory.addToOldMenuList(menu.get(), true);
    }
}

// The records stay, so that addMenuBar() can find the same menus later.
void OldMenuContainers::removeMenuBar(const std::string& barGuid)
{
    for (const auto& entry : entriesOf(barGuid)) {
        if (const OldMenu menu = attachMenuOf(entry))
            mFactory.deleteOldMenu(menu.get());
    }
}

} // namespace Tavon::Ardenix::Framework
