// The host's dictionary of keyboard shortcuts, with the command items and bars that they belong to. KeyCodes.h says
// how a key is written as a number.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Tavon::Ardenix {
class ICommandHandler;
class TVXStringUTF8;
} // namespace Tavon::Ardenix

namespace Tavon::Ardenix::Framework {

/// A command item.
struct ItemData {
    std::string guid;
    /// The bar that opens from this item; empty for none.
    std::string flyoutBarRef;
    std::string icon;
    /// Another item, whose icon and flyout this one borrows if it has none.
    std::string aliasFor;
};

/// A command bar: a menu bar, a menu or a context menu.
struct BarData {
    std::string guid;
    /// The GUIDs of its items.
    std::vector<std::string> entries;
    std::set<std::string> nonCustomizable;
    std::set<std::string> indented;
    std::set<std::string> readOnly;
};

/// The numbered menu that opens from an item. Without a handle it has not been made.
struct MENU_INFO {
    void* handle = nullptr;
    short id = 0;
};

/// Item GUIDs by key code.
using ShortcutTable = std::map<std::uint32_t, std::string>;

/// One of its named tables is current, and lookups, edits and key sets all use that one. While none is, lookups find
/// nothing and everything else does nothing. Menus follow the edits.
class ISCKManager {
public:
    using BarList = std::map<std::string, std::unique_ptr<BarData>>;
    using ItemList = std::map<std::string, std::unique_ptr<ItemData>>;

    static constexpr unsigned kNoKeySet = 0xFFFFFFFF;

    virtual ~ISCKManager() = default;

    /// Reads the items, bars and tables afresh; the last table becomes current. If every file was read, stores that
    /// table as the factory set, loads the user's active set and answers true.
    virtual bool InitSCKHandlers() = 0;
    /// Deletes every table.
    virtual void FinalizeSCKManager() = 0;
    /// An unknown name leaves no table current. Menus keep their keys.
    virtual bool SwitchTable(const char* name) = 0;

    /// Null when there is no such item. Fills in what the item borrows.
    virtual ItemData* GetItem(const std::string& guid) = 0;
    virtual ItemList* GetItemList() = 0;
    virtual BarList* GetBarList() = 0;
    virtual ShortcutTable* GetSCKMap() = 0;

    /// The lowest code that is bound to the item, or 0.
    virtual unsigned GetSCKey(const std::string& guid) = 0;
    /// The item that the key is bound to, and what the host has behind that item. Empty or null for an unbound key.
    virtual const std::string& GetSCKGuid(unsigned keyCode) = 0;
    virtual std::string GetCommandGuid(unsigned keyCode) = 0;
    virtual ICommandHandler* GetHandler(unsigned keyCode) = 0;
    virtual int GetCommandID(const std::string& guid) = 0;

    /// Binds the key, in place of what it was bound to. To move an item to another key, delete the old one first.
    virtual void UpdateSCK(unsigned keyCode, const std::string& guid) = 0;
    /// Always answers 1.
    virtual int DeleteKey(unsigned keyCode) = 0;
    /// There is nothing to update on this platform.
    virtual void UpdateCtrlAltModifiers() = 0;

    // Key sets: the content of the current table, in a file or in the host's resource store. A set that is not there
    // changes nothing.

    virtual void SaveSet(const TVXStringUTF8& path) = 0;
    /// Loads the file and stores it as a new set of that name. Answers the set's id, or kNoKeySet.
    virtual unsigned OpenSet(const TVXStringUTF8& path, const TVXStringUTF8& name) = 0;
    /// Loads the set that the host has marked as active.
    virtual void ReadFromSettings() = 0;
    virtual void ReadFromSettings(short id) = 0;
    /// Writes over a stored set, unless the table is empty.
    virtual void WriteToSettings(short id) = 0;
    virtual void ResetToFactoryDefault() = 0;

    // Numbered menus, one for each entry of a bar: see IOldMenu.h.

    virtual void InsertContainer(const std::string& barGuid, bool listFlag, bool skipListing) = 0;
    virtual void UpdateContainer(const std::string& barGuid, bool enable) = 0;
    virtual void AddMenuBar(const std::string& barGuid) = 0;
    virtual void RemoveMenuBar(const std::string& barGuid) = 0;
    /// The item's record, which is made if need be.
    virtual MENU_INFO& GetMenuInfo(const std::string& guid) = 0;
};

} // namespace Tavon::Ardenix::Framework
