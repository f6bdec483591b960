// Palette: the header of an enhanceable palette, and the menu of its gear button.

#include "Vantaframe/Source/Objects/Controls/Palettes/Base_Palette.h"

#include "Vantaframe/Public/IAppServices.h"
#include "Vantaframe/Source/ItemFactory.h"
#include "Vantaframe/Source/Layout/LayoutManager.h"
#include "Vantaframe/Source/Objects/Controls/Palettes/DynamicMenuItemInfo.h"
#include "Vantaframe/Source/Objects/Menus/Menu.h"
#include "Vantaframe/Source/Objects/Menus/MenuItem.h"
#include "Vantaframe/Source/Objects/Utility/Lengths.h"
#include "Vantakit/Public/StringTable.h"

namespace Tavon::Ardenix::Framework {

namespace {

// The entry returned is the very one handed to the menu item, so the palette can keep it and later
// change its check mark or enabled state.
std::shared_ptr<DynamicMenuItemInfo> appendEntry(
    Menu& menu, const std::wstring& key, DynamicMenuItemInfo::Action action, bool checked, bool enabled)
{
    const std::wstring caption = _AppServices()->menuStringTable()->getString(L"MenuEnhancedPaletteGear", key);
    auto entry = std::make_shared<DynamicMenuItemInfo>(caption, std::move(action), checked, enabled);
    menu.append(MenuItem::createDynamic(entry, caption, nullptr));
    return entry;
}

} // namespace

void Palette::createGearButton()
{
    AttributeMap attributes{
        {"src", "Common/settings.png"},
        {"width", "value:16; minimum:16; maximum:16;"},
        {"height", "value:10; minimum:10; maximum:10;"},
    };
    IFrameworkObject* button = ItemFactory::instance()->construct("image-button", nullptr, attributes, false);
    mGearButton.reset(button ? button->asObject() : nullptr);
}

// Without a gear button the menu is still built. The order matters: setEnhanced calls
// layoutConstraints(true) whatever the state, so setCollapsed must come last for a palette that
// starts collapsed to end with the right constraints.
void Palette::setUpHeader()
{
    if (mGearButton) {
        mGearButton->setParent(this);
        addGearButton(mGearButton.get());
    }
    createGearButtonMenu();
    setEnhanced(isEnhanced());
    setCollapsed(isCollapsed());
}

Menu* Palette::createGearButtonMenu()
{
    // Asks for the opposite of the present check mark, which setEnhanced then brings up to date.
    const auto toggleEnhanced = [this](DynamicMenuItemInfo& entry) { enhancedMenuItemHandler(!entry.isItemChecked()); };
    const auto rename = [this](DynamicMenuItemInfo&) { renameMenuItemHandler(); };

    std::unique_ptr<Menu> menu(Menu::create("EnhanceablePaletteGearMenu", {}));
    mEnhancedItem = appendEntry(*menu, L"EnhancedGroup", toggleEnhanced, isEnhanced(), true);
    menu->appendSeparator();
    mRenameItem = appendEntry(*menu, L"Rename", rename, false, isEnhanced());

    // The button gets the new menu before the assignment below destroys an earlier one, so it is
    // not left pointing at a deleted menu.
    if (mGearButton)
        mGearButton->setContextMenu(menu.get());
    mGearMenu = std::move(menu);
    return mGearMenu.get();
}

void Palette::enhancedMenuItemHandler(bool enhanced)
{
    setEnhanced(enhanced);
    if (enhanced)
        _AppServices()->recordUsageEvent(L"PaletteDrawerCreated");
}

void Palette::renameMenuItemHandler()
{
    if (isEnhanced())
        startRename();
}

void Palette::setEnhanced(bool enhanced)
{
    if (!isEnhanceable())
        return;

    const int header = enhanced ? kEnhancedHeaderHeight : kPlainHeaderHeight;
    // Only the difference from the header height already counted is added, so a repeated call with
    // the same value changes nothing. With heights of, say, 24 and 10, turning enhancement on adds
    // 14, turning it on again adds 0, and turning it off adds -14.
    mHeight = grownBy(mHeight, header - std::exchange(mHeaderExtraHeight, header));
    layoutConstraints(true);
    // createGearButtonMenu stores mGearMenu after both entries, so a menu here means that the
    // entries exist too.
    if (mGearMenu) {
        mEnhancedItem->setChecked(enhanced);
        mRenameItem->setEnabled(enhanced);
    }
    mEnhanced = enhanced;
    LayoutManager::instance()->updateEnhancedGroupsMenu();
}

void Palette::setCollapsed(bool collapsed)
{
    if (!isEnhanceable())
        return;

    const auto alive = livenessToken();
    mCollapsed = collapsed;
    if (!alive)
        return;
    // A collapsed palette cannot be made plain from the menu: expand and notifyHeaderDoubleClick
    // act only on an enhanced one, and could not open it again.
    if (mGearMenu)
        mEnhancedItem->setEnabled(!collapsed);
    layoutConstraints(!isCollapsed());
    flow();
}

void Palette::expand()
{
    if (isEnhanced() && isCollapsed())
        setCollapsed(false);
}

void Palette::notifyHeaderDoubleClick()
{
    if (isEnhanced())
        setCollapsed(!isCollapsed());
}

void Palette::notifyPaletteTitleChanged(const std::wstring& title)
{
    mPaletteTitle = title;
    LayoutManager::instance()->updateEnhancedGroupsMenu();
}

} // namespace Tavon::Ardenix::Framework
