// The interfaces of menus and their items, and of the behaviour behind an item that is not a command.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace Tavon::Ardenix::Framework {

class Menu;
class MenuItem;

/// What a dynamic item does and shows. The item refers to it weakly, so whoever makes one must keep it.
class IDynamicMenuItemInfo {
public:
    virtual ~IDynamicMenuItemInfo() = default;

    virtual void performAction() = 0;
    virtual bool isCommandEnabled() const = 0;
    virtual bool isItemChecked() const = 0;
    /// Empty keeps the title that the item was made with.
    virtual std::wstring getItemCaption() const = 0;
    /// Is called by an item that is being destroyed.
    virtual void Sever(MenuItem*) {}
};

class IMenuItem {
public:
    /// The key that chooses an item. All zero is no key.
    struct shortcut_key {
        bool ctrl = false;
        bool shift = false;
        bool alt = false;
        bool cmd = false;
        /// A character, or for a named key (virtual key << 8) | character.
        std::uint32_t code = 0;

        bool operator==(const shortcut_key&) const = default;
    };

    virtual ~IMenuItem() = default;

    virtual std::wstring getTitle() = 0;
    virtual void setTitle(const std::wstring& title) = 0;
    /// For the menu to call, as it takes the item in or out.
    virtual void setParent(Menu* menu) = 0;

    virtual Menu* getSubmenu() const = 0;
    virtual Menu* accessSubmenu() = 0;
    /// The submenu is borrowed, and the item has none again once it is deleted.
    virtual void setSubmenu(Menu* menu) = 0;

    virtual void setShortcutKey(const shortcut_key& key) = 0;
    virtual bool isEnabled() = 0;
    virtual void setEnabled(bool enabled) = 0;
    /// The check mark.
    virtual bool isSelected() = 0;
    virtual void setSelected(bool selected) = 0;
};

class IMenu {
public:
    virtual ~IMenu() = default;

    /// Separators count.
    virtual std::size_t size() const = 0;
    /// Null for a separator. Throws std::out_of_range beyond the end.
    virtual IMenuItem* operator[](std::size_t index) = 0;
    virtual const IMenuItem* operator[](std::size_t index) const = 0;

    /// Both insert before `index`, and append when there is no such entry. An item leaves the menu that it was in.
    virtual void insertSeparator(std::size_t index) = 0;
    virtual void insert(std::shared_ptr<MenuItem> item, std::size_t index) = 0;
    /// An index out of range is logged and ignored.
    virtual void remove(std::size_t index) = 0;

    /// Makes this menu the application's menu bar.
    virtual void installMainMenu() = 0;
    /// Brings the dynamic items, and the state and title of every item, up to date: here and in all submenus.
    virtual void refreshItemProperties() = 0;
    /// Pops the menu up at the mouse, and returns once the choice has run. That may have deleted the menu.
    virtual void show() = 0;
};

} // namespace Tavon::Ardenix::Framework
