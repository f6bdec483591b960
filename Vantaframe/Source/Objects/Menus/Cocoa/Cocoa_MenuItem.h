// A menu item that can be shown: it keeps a platform item in step with itself.
#pragma once

#include "Vantaframe/Source/Objects/Menus/MenuItem.h"

namespace Tavon::Ardenix::Platform {
class MenuItem;
}

namespace Tavon::Ardenix::Framework::Cocoa {

class MenuItem : public Framework::MenuItem {
public:
    /// Lets a host tell the framework's items from those it has put into a menu itself.
    static bool isFrameworkMenuItem(const Platform::MenuItem* item);

    /// A command item has a GUID, a dynamic one an info. The title kSeparatorGuid makes either a separator.
    MenuItem(std::string guid, std::weak_ptr<IDynamicMenuItemInfo> info, const std::wstring& title,
        Framework::Menu* submenu);
    ~MenuItem() override;

    void setTitle(const std::wstring& title) override;
    void setSubmenu(Framework::Menu* menu) override;
    void setShortcutKey(const shortcut_key& key) override;
    bool isEnabled() override;
    void setEnabled(bool enabled) override;
    bool isSelected() override;
    void setSelected(bool selected) override;

    virtual std::shared_ptr<Platform::MenuItem> getNSMenuItem() const { return mPlatformItem; }

private:
    std::shared_ptr<Platform::MenuItem> mPlatformItem;
};

} // namespace Tavon::Ardenix::Framework::Cocoa
