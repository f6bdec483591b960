// Numbered menus, which the shortcut-key manager can fill from its command bars. They exist on other platforms only:
// the item factory makes none, and its callers cope with the null.
#pragma once

#include <cstdint>
#include <string>

namespace Tavon::Ardenix::Framework {

struct ItemData;

/// A way into one menu, which outlasts it. Items count from 1.
class IOldMenu {
public:
    virtual ~IOldMenu() = default;
    /// Destroys this object and leaves the menu.
    virtual void release() = 0;

    virtual void* getMenuHandle() = 0;
    /// Both insert after item `position`; 0 is the top.
    virtual void insertSeparator(int position) = 0;
    virtual void insertItem(const std::wstring& title, int position) = 0;
    virtual void setItemData(int index, ItemData* item) = 0;
    /// 0 for no key.
    virtual void setItemShortcut(int index, std::uint32_t keyCode) = 0;
    /// The character 27 marks an item that opens a submenu, and the item's mark is then the id of that.
    virtual void setItemCommandChar(int index, char character) = 0;
    virtual void setItemMark(int index, short menuId) = 0;
    virtual short getMenuID() = 0;
    /// Index 0 is the whole menu.
    virtual void enableItem(int index, bool enable) = 0;
};

/// The caller releases the menus it is given.
class IOldMenuFactory {
public:
    virtual ~IOldMenuFactory() = default;

    virtual IOldMenu* createOldMenu(short /*id*/, const std::wstring& /*title*/) { return nullptr; }
    virtual IOldMenu* attachOldMenu(void* /*handle*/) { return nullptr; }
    virtual IOldMenu* attachOldMenu(void* /*handle*/, short /*id*/) { return nullptr; }
    virtual void addToOldMenuList(IOldMenu*, bool) {}
    virtual void deleteOldMenu(IOldMenu*) {}
};

} // namespace Tavon::Ardenix::Framework
