#include "Vantaframe/Source/Objects/Menus/MenuFactory.h"

#include "Vantaframe/Public/IAppServices.h"
#include "Vantaframe/Public/KeyCodes.h"
#include "Vantaframe/Source/Objects/Menus/MenuFiles.h"
#include "Vantaframe/Source/Objects/Menus/MenuItem.h"
#include "Vantakit/Public/StringTable.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <utility>

namespace Tavon::Ardenix::Framework {

namespace {

constexpr const char* kMainMenuGuid = "MainArdenixMenuBar";

} // namespace

MenuFactory* MenuFactory::mpInstance = nullptr;

MenuFactory* MenuFactory::instance()
{
    if (!mpInstance) {
        mpInstance = new MenuFactory;
        mpInstance->initialize();
    }
    return mpInstance;
}

void MenuFactory::finalize()
{
    if (mpInstance)
        mpInstance->shutdown();
    delete std::exchange(mpInstance, nullptr);
}

bool MenuFactory::menuDeleted(const Menu& menu)
{
    if (!mpInstance)
        return false;
    auto& menus = mpInstance->mMenus;
    const auto found = menus.find(menu.guid());
    if (found == menus.end() || found->second.get() != &menu)
        return false;
    // Whoever finalizes a menu of the factory's has taken it over.
    std::ignore = found->second.release();
    menus.erase(found);
    return true;
}

void MenuFactory::initialize()
{
    if (const TVXStringUTF8 items = _AppServices()->uiFolder() + L"ItemData.xml"; _AppServices()->fileExists(items))
        load(items);
    for (const char* name : {MenuFiles::kCommandBars, MenuFiles::kShortcutKeyTable}) {
        if (const auto path = MenuFiles::find(name))
            load(*path);
    }
    for (const auto& path : MenuFiles::contextMenuFiles())
        load(path);
}

void MenuFactory::shutdown()
{
    while (!mMenus.empty())
        deleteMenuWithGUID(mMenus.begin()->first);
}

void MenuFactory::startConstruct(const std::string& name, const Attributes& attributes)
{
    mReader.startElement(name, attributes);
}

void MenuFactory::endConstruct(const std::string& name)
{
    mReader.endElement(name);
}

bool MenuFactory::load(const TVXStringUTF8& path)
{
    return mReader.read(path);
}

bool MenuFactory::load(const std::wstring& path)
{
    return load(TVXStringUTF8(path));
}

Menu* MenuFactory::mainMenu()
{
    return menuWithGUID(kMainMenuGuid);
}

Menu* MenuFactory::menuWithGUID(const std::string& guid)
{
    return menuWithGUIDAndTitle(guid, guid);
}

Menu* MenuFactory::menuWithGUIDAndTitle(const std::string& guid, const std::string& titleKey)
{
    // Not remembered as "no such bar": the menu is about to exist.
    if (mBarsBeingBuilt.contains(guid))
        return nullptr;
    if (const auto found = mMenus.find(guid); found != mMenus.end())
        return found->second.get();

    std::unique_ptr<Menu> menu(createMenu(guid, MenuFiles::menuText(titleKey)));
    return (mMenus[guid] = std::move(menu)).get();
}

Menu* MenuFactory::createMenu(const std::string& guid, const std::wstring& title)
{
    // A bar that leads back to itself would be built without end.
    const auto bar = mDescriptions.bars.find(guid);
    if (bar == mDescriptions.bars.end() || !mBarsBeingBuilt.insert(guid).second)
        return nullptr;
    const Platform::Handle building([&] { mBarsBeingBuilt.erase(guid); });

    std::unique_ptr<Menu> menu(Menu::create(guid, title));
    // A copy, since the flyouts of a list add to the bars.
    for (const MenuComponent& component : MenuDescriptions::menu_data(bar->second)) {
        if (component.guidRef == kSeparatorGuid)
            menu->appendSeparator();
        else if (!component.guidRef.empty())
            menu->append(createItem(component.guidRef));
        else if (!component.dynamic.datasource.empty())
            menu->append_dynamic(component.dynamic);
    }
    return menu.release();
}

std::shared_ptr<MenuItem> MenuFactory::createItem(const std::string& guid)
{
    const auto found = mDescriptions.itemFlyouts.find(guid);
    const std::string flyout = found == mDescriptions.itemFlyouts.end() ? std::string() : found->second;
    Menu* submenu = flyout.empty() ? nullptr : menuWithGUIDAndTitle(flyout, guid);
    auto item = MenuItem::create(guid, MenuFiles::menuText(guid), submenu);
    item->setShortcutKey(shortcutKeyOf(guid));
    return item;
}

Menu* MenuFactory::produceDynamicMenu(const std::string& name)
{
    const MenuComponent list{{}, {name, "select"}};
    if (auto& bar = mDescriptions.bars[name]; std::ranges::find(bar, list) == bar.end())
        bar.push_back(list);
    return createMenu(name, L"flyout-non-localizable");
}

void MenuFactory::showMenuWithGUID(const std::string& guid)
{
    if (Menu* menu = menuWithGUID(guid))
        menu->show();
}

void MenuFactory::deleteMenuWithGUID(const std::string& guid)
{
    // Unlike erase(), this has left the map in order by the time the menu goes and calls menuDeleted().
    mMenus.extract(guid);
}

void MenuFactory::addSck(const std::string& guid, const IMenuItem::shortcut_key& key)
{
    mDescriptions.shortcutKeys[guid] = key;
    updateMenuSck(guid);
}

void MenuFactory::clearSck()
{
    mDescriptions.shortcutKeys.clear();
}

void MenuFactory::updateSck(const std::string& guid, const IMenuItem::shortcut_key& key)
{
    const auto& keys = mDescriptions.shortcutKeys;
    const auto holder = std::ranges::find_if(keys, [&](const auto& entry) { return entry.second == key; });
    if (holder != keys.end())
        deleteSck(std::string(holder->first));
    addSck(guid, key);
}

void MenuFactory::deleteSck(const std::string& guid)
{
    if (mDescriptions.shortcutKeys.erase(guid) > 0)
        updateMenuSck(guid);
}

void MenuFactory::updateMenuSck(const std::string& guid)
{
    const auto key = shortcutKeyOf(guid);
    for (const auto& [menuGuid, menu] : mMenus) {
        for (std::size_t index = 0; menu && index < menu->size(); ++index) {
            if (auto* item = dynamic_cast<MenuItem*>((*menu)[index]); item && item->getItemGuid() == guid)
                item->setShortcutKey(key);
        }
    }
}

std::set<std::string> MenuFactory::itemsWithSck() const
{
    std::set<std::string> guids;
    for (const auto& [guid, key] : mDescriptions.shortcutKeys)
        guids.insert(guid);
    return guids;
}

IMenuItem::shortcut_key MenuFactory::shortcutKeyOf(const std::string& guid) const
{
    const auto found = mDescriptions.shortcutKeys.find(guid);
    return found == mDescriptions.shortcutKeys.end() ? IMenuItem::shortcut_key() : found->second;
}

std::wstring MenuFactory::keyName(wchar_t code) const
{
    // A wide character is a whole code point, not a byte that sign extension could spoil.
    const auto key = static_cast<std::uint32_t>(code); // NOLINT(bugprone-signed-char-misuse)
    if (KeyCodes::virtualKeyOf(key) == 0)
        return {key <= UCHAR_MAX ? static_cast<wchar_t>(std::toupper(code)) : code};
    const std::string_view name = KeyCodes::nameOf(key);
    return _AppServices()->stringTable()->getString(L"FunctionKeys", std::wstring(name.begin(), name.end()));
}

} // namespace Tavon::Ardenix::Framework
