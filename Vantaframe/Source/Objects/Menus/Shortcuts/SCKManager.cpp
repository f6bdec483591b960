/*
 * Holds the bars, the items and the named tables of key bindings, one of which is current. Key
 * lookups go through the current table to a GUID, and from there to the command host where a
 * command is wanted. Changes to bindings go to the table and to the menu factory together, so that
 * menus show the keys. Without a current table, lookups by key find nothing and changes to
 * bindings are dropped. Calls about container bars are handed to an object made for that call.
 */
#include "Vantaframe/Source/Objects/Menus/Shortcuts/SCKManager.h"

#include "Vantaframe/Public/IAppServices.h"
#include "Vantaframe/Public/KeyCodes.h"
#include "Vantaframe/Source/ItemFactory.h"
#include "Vantaframe/Source/Objects/Menus/MenuFactory.h"
#include "Vantaframe/Source/Objects/Menus/MenuFiles.h"
#include "Vantaframe/Source/Objects/Menus/Shortcuts/OldMenuContainers.h"
#include "Vantaframe/Source/Objects/Menus/Shortcuts/ShortcutFileReader.h"

#include <algorithm>

namespace Tavon::Ardenix::Framework {

namespace {

OldMenuContainers oldMenus()
{
    return OldMenuContainers(*ItemFactory::instance());
}

} // namespace

std::unique_ptr<CSCKManager> CSCKManager::s_pInstance;

// After ResetInstance() the next call makes a new, empty manager. Pointers to bars, items or
// tables of the former one are then dangling.
CSCKManager* CSCKManager::Instance()
{
    if (!s_pInstance)
        s_pInstance.reset(new CSCKManager);
    return s_pInstance.get();
}

void CSCKManager::ResetInstance()
{
    s_pInstance.reset();
}

ICommandHost* CSCKManager::CommandHost()
{
    return _AppServices();
}

void CSCKManager::AddBar(BarData* bar)
{
    Instance()->_AddBar(std::unique_ptr<BarData>(bar));
}

void CSCKManager::AddItem(ItemData* item)
{
    Instance()->_AddItem(std::unique_ptr<ItemData>(item));
}

void CSCKManager::AddHandler(unsigned keyCode, const char* guid)
{
    // Tested here because the call below turns the pointer into a std::string, which cannot be
    // made from null.
    if (guid)
        Instance()->_AddHandler(keyCode, guid);
}

BarData* CSCKManager::GetBarData(const std::string& guid)
{
    return Instance()->_GetBarData(guid);
}

// Starts over from the description files. When one of them fails, what the others gave stays in
// place, but no factory set is stored and no user's set is loaded.
bool CSCKManager::InitSCKHandlers()
{
    _CleanUp();
    mBars.clear();
    mItems.clear();

    std::vector<TVXStringUTF8> names{"Framework/ItemData.xml", MenuFiles::kCommandBars, MenuFiles::kShortcutKeyTable};
    for (const auto& path : MenuFiles::contextMenuFiles())
        names.push_back(TVXStringUTF8(MenuFiles::kContextMenuFolder) + "/" + path.GetFileNameFromPathName());

    bool readAll = true;
    for (const auto& name : names)
        readAll &= ShortcutFileReader::ReadConfigFile(name, *this);
    if (!readAll)
        return false;

    // Must come before the user's set is read, while the table still holds the bindings of the
    // description files. The other way round, the user's bindings would be stored as the factory
    // set.
    _SaveFactoryDefault();
    ReadFromSettings();
    return true;
}

void CSCKManager::_NewMap(const std::string& name)
{
    // The pointer stays good while other tables are added, since a std::map does not move its
    // elements.
    mCurrentTable = &mTables[name];
    mCurrentTable->clear();
}

void CSCKManager::_CleanUp()
{
    // Cleared along with the tables, as it points into them. Bars and items are kept.
    mCurrentTable = nullptr;
    mTables.clear();
}

bool CSCKManager::SwitchTable(const char* name)
{
    const auto found = name ? mTables.find(name) : mTables.end();
    mCurrentTable = found == mTables.end() ? nullptr : &found->second;
    if (mCurrentTable)
        UpdateCtrlAltModifiers();
    return mCurrentTable != nullptr;
}

void CSCKManager::_AddBar(std::unique_ptr<BarData> bar)
{
    // The swap leaves the former bar of that GUID in the parameter, which deletes it on return;
    // pointers to it must not be kept across this call.
    if (bar)
        mBars[bar->guid].swap(bar);
}

void CSCKManager::_AddItem(std::unique_ptr<ItemData> item)
{
    if (item)
        mItems[item->guid].swap(item);
}

BarData* CSCKManager::_GetBarData(const std::string& guid) const
{
    const auto found = mBars.find(guid);
    return found == mBars.end() ? nullptr : found->second.get();
}

ItemData* CSCKManager::GetItem(const std::string& guid)
{
    std::set<std::string> chain;
    return resolveItem(guid, chain);
}

// Fills an empty icon or flyout from the item that this one is an alias for, and keeps it in the
// item. With A an alias for B and B for C, B is completed from C before A is completed from B. The
// chain ends a loop: if A and B name each other, the second visit to A returns it as it stands.
ItemData* CSCKManager::resolveItem(const std::string& guid, std::set<std::string>& chain)
{
    const auto found = mItems.find(guid);
    if (found == mItems.end())
        return nullptr;
    ItemData& item = *found->second;
    if (item.aliasFor.empty() || !chain.insert(guid).second)
        return &item;

    if (const ItemData* original = resolveItem(item.aliasFor, chain)) {
        if (item.icon.empty())
            item.icon = original->icon;
        if (item.flyoutBarRef.empty())
            item.flyoutBarRef = original->flyoutBarRef;
    }
    return &item;
}

const std::string* CSCKManager::boundItem(unsigned keyCode) const
{
    if (!mCurrentTable)
        return nullptr;
    const auto found = mCurrentTable->find(keyCode);
    return found == mCurrentTable->end() ? nullptr : &found->second;
}

// Searches by ascending key code, so an item bound to 65 and 90 gives 65. Zero means that no key
// is bound.
unsigned CSCKManager::GetSCKey(const std::string& guid)
{
    if (!mCurrentTable)
        return 0;
    const auto found = std::ranges::find(*mCurrentTable, guid, &ShortcutTable::value_type::second);
    return found == mCurrentTable->end() ? 0 : found->first;
}

const std::string& CSCKManager::GetSCKGuid(unsigned keyCode)
{
    // Static because a reference to it is returned.
    static const std::string kUnbound;
    const std::string* guid = boundItem(keyCode);
    return guid ? *guid : kUnbound;
}

std::string CSCKManager::GetCommandGuid(unsigned keyCode)
{
    const std::string* guid = boundItem(keyCode);
    return guid ? CommandHost()->commandGuid(*guid) : std::string();
}

ICommandHandler* CSCKManager::GetHandler(unsigned keyCode)
{
    const std::string* guid = boundItem(keyCode);
    return guid ? CommandHost()->commandHandler(*guid) : nullptr;
}

int CSCKManager::GetCommandID(const std::string& guid)
{
    return CommandHost()->commandId(guid);
}

void CSCKManager::_AddHandler(unsigned keyCode, const std::string& guid)
{
    if (!mCurrentTable)
        return;
    // Keeps an earlier binding: 65 for Crop, then 65 for Trim, leaves Crop. When a set is loaded,
    // this makes the first binding of a repeated key win. UpdateSCK() overwrites instead.
    mCurrentTable->try_emplace(keyCode, guid);
    MenuFactory::instance()->addSck(guid, KeyCodes::toShortcutKey(keyCode));
}

void CSCKManager::UpdateSCK(unsigned keyCode, const std::string& guid)
{
    if (!mCurrentTable)
        return;
    (*mCurrentTable)[keyCode] = guid;
    MenuFactory::instance()->updateSck(guid, KeyCodes::toShortcutKey(keyCode));
}

int CSCKManager::DeleteKey(unsigned keyCode)
{
    if (mCurrentTable) {
        // Must precede the erasure, after which the key no longer leads to its GUID.
        MenuFactory::instance()->deleteSck(GetSCKGuid(keyCode));
        mCurrentTable->erase(keyCode);
    }
    return 1;
}

void CSCKManager::InsertContainer(const std::string& barGuid, bool listFlag, bool skipListing)
{
    oldMenus().insert(barGuid, listFlag, skipListing);
}

void CSCKManager::UpdateContainer(const std::string& barGuid, bool enable)
{
    oldMenus().setEnabled(barGuid, enable);
}

void CSCKManager::AddMenuBar(const std::string& barGuid)
{
    oldMenus().addMenuBar(barGuid);
}

void CSCKManager::RemoveMenuBar(const std::string& barGuid)
{
    oldMenus().removeMenuBar(barGuid);
}

// The reference leads into the process's records, so a change made through it affects which menu
// later container calls attach.
MENU_INFO& CSCKManager::GetMenuInfo(const std::string& guid)
{
    return OldMenuContainers::menuInfo(guid);
}

} // namespace Tavon::Ardenix::Framework
