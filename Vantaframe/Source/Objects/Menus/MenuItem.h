// One item of a menu, without its view. It decides nothing itself: a command item asks the host's command services,
// with its own GUID and that of its menu, and a dynamic item asks its info. Items are shared, mostly by their menu.
#pragma once

#include "Platform/Foundation/Handle.h"
#include "Vantaframe/Public/IMenu.h"

#include <string_view>

namespace Tavon::Ardenix::Framework {

/// Stands for a separator where a bar names an item, or an item is given a title.
inline constexpr std::string_view kSeparatorGuid = "MenuFile|(-";

class MenuItem : public IMenuItem, public IDynamicMenuItemInfo, public std::enable_shared_from_this<MenuItem> {
public:
    /// An item that runs the host's command `guid`. The submenu may be null.
    static std::shared_ptr<MenuItem> create(const std::string& guid, const std::wstring& title, Menu* submenu);
    /// An item that does what `info` says for as long as that lives, and nothing afterwards.
    static std::shared_ptr<MenuItem> createDynamic(
        const std::shared_ptr<IDynamicMenuItemInfo>& info, const std::wstring& title, Menu* submenu);

    ~MenuItem() override;

    std::wstring getTitle() override { return mTitle; }
    void setTitle(const std::wstring& title) override { mTitle = title; }

    Menu* getParent() { return mParent; }
    const Menu* getParent() const { return mParent; }
    void setParent(Menu* menu) override { mParent = menu; }
    /// Empty while the item is in no menu.
    std::string menuGuid() const;

    Menu* getSubmenu() const override { return mSubmenu; }
    Menu* accessSubmenu() override { return mSubmenu; }
    void setSubmenu(Menu* menu) override;

    /// May delete the menu, and with it this item.
    void performAction() override;
    bool isCommandEnabled() const override;
    bool isItemChecked() const override;
    std::wstring getItemCaption() const override;

    /// Empty for a dynamic item.
    virtual std::string getItemGuid() const { return mGuid; }
    /// Asks again for the enabled state, the check mark and the title, and refreshes the submenu.
    virtual void refreshProperties();

protected:
    MenuItem(std::string guid, std::weak_ptr<IDynamicMenuItemInfo> info, const std::wstring& title);

private:
    bool isCommand() const { return !mGuid.empty(); }

    std::string mGuid;
    std::weak_ptr<IDynamicMenuItemInfo> mInfo;
    std::wstring mDefaultTitle;
    std::wstring mTitle;
    Menu* mParent = nullptr;
    Menu* mSubmenu = nullptr;
    Platform::Handle mSubmenuDeletion;
};

} // namespace Tavon::Ardenix::Framework
