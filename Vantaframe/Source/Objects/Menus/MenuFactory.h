// The process's menu factory. It reads the menu files when it is first used, and owns the menus it has built by GUID.
#pragma once

#include "Vantaframe/Public/IMenuFactory.h"
#include "Vantaframe/Source/Objects/Menus/MenuFileReader.h"

#include <set>

namespace Tavon::Ardenix::Framework {

class MenuFactory final : public IMenuFactory {
public:
    static MenuFactory* instance();
    /// Deletes the factory and its menus, if there is one.
    static void finalize();
    /// Forgets this very menu, and answers whether it was the factory's. Creates no factory for the purpose.
    static bool menuDeleted(const Menu& menu);

    void initialize() override;
    void reinitialize() override {}
    void shutdown() override;

    void startConstruct(const std::string& name, const Attributes& attributes) override;
    void endConstruct(const std::string& name) override;
    bool load(const TVXStringUTF8& path) override;
    bool load(const std::wstring& path) override;

    Menu* mainMenu() override;
    Menu* menuWithGUID(const std::string& guid) override;
    Menu* menuWithGUIDAndTitle(const std::string& guid, const std::string& titleKey) override;
    Menu* createMenu(const std::string& guid, const std::wstring& title) override;
    Menu* produceDynamicMenu(const std::string& name) override;
    void showMenuWithGUID(const std::string& guid) override;
    void deleteMenuWithGUID(const std::string& guid) override;

    void addSck(const std::string& guid, const IMenuItem::shortcut_key& key) override;
    void clearSck() override;
    void updateSck(const std::string& guid, const IMenuItem::shortcut_key& key) override;
    void deleteSck(const std::string& guid) override;
    /// Gives the items of that GUID, in the factory's menus, the key that it has now or none.
    void updateMenuSck(const std::string& guid);
    /// The GUIDs that have a key.
    std::set<std::string> itemsWithSck() const;

    /// What to call a key, given its code without modifiers. A named key is looked up in the host's "FunctionKeys"
    /// strings, under a name such as "VK_F5".
    std::wstring keyName(wchar_t code) const;

private:
    MenuFactory() = default;

    std::shared_ptr<MenuItem> createItem(const std::string& guid);
    IMenuItem::shortcut_key shortcutKeyOf(const std::string& guid) const;

    static MenuFactory* mpInstance;
    MenuDescriptions mDescriptions;
    MenuFileReader mReader{mDescriptions};
    /// Null for a GUID that was asked for and names no bar.
    std::map<std::string, std::unique_ptr<Menu>> mMenus;
    std::set<std::string> mBarsBeingBuilt;
};

} // namespace Tavon::Ardenix::Framework
