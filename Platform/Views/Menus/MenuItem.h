// One entry of a menu. The menu shares its ownership; the item points back at the menu and shares its submenu.
#pragma once

#include "Platform/Views/Action.h"
#include "Platform/Views/Controls/Cell.h"
#include "Platform/Views/KeyEquivalent.h"

#include <any>

namespace Tavon::Ardenix::Platform {

class Menu;

class MenuItem {
public:
    explicit MenuItem(String title = {}, Action<MenuItem> action = {}, KeyEquivalent key = {});
    static std::shared_ptr<MenuItem> separatorItem();

    bool isSeparatorItem() const { return mIsSeparator; }
    Menu* menu() const { return mMenu; }

    /// Plain text: no character in it means anything.
    const String& title() const { return mTitle; }
    void setTitle(const String& title);
    bool isEnabled() const { return mEnabled; }
    void setEnabled(bool enabled);
    ControlState state() const { return mState; }
    void setState(ControlState state) { mState = state; }

    /// One menu may be the submenu of several items.
    const std::shared_ptr<Menu>& submenu() const { return mSubmenu; }
    void setSubmenu(std::shared_ptr<Menu> menu);

    const KeyEquivalent& keyEquivalent() const { return mKeyEquivalent; }
    void setKeyEquivalent(KeyEquivalent key) { mKeyEquivalent = key; }

    const Action<MenuItem>& action() const { return mAction; }
    void setAction(Action<MenuItem> action) { mAction = std::move(action); }
    const std::any& representedObject() const { return mRepresentedObject; }
    void setRepresentedObject(std::any object) { mRepresentedObject = std::move(object); }

private:
    friend class Menu;

    void didChange() const;

    String mTitle;
    Action<MenuItem> mAction;
    std::any mRepresentedObject;
    std::shared_ptr<Menu> mSubmenu;
    Menu* mMenu = nullptr;
    KeyEquivalent mKeyEquivalent;
    ControlState mState = ControlState::Off;
    bool mEnabled = true;
    bool mIsSeparator = false;
};

} // namespace Tavon::Ardenix::Platform
