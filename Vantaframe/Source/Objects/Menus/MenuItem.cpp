#include "Vantaframe/Source/Objects/Menus/MenuItem.h"

#include "Vantaframe/Public/IAppServices.h"
#include "Vantaframe/Source/Objects/Menus/Menu.h"

namespace Tavon::Ardenix::Framework {

MenuItem::MenuItem(std::string guid, std::weak_ptr<IDynamicMenuItemInfo> info, const std::wstring& title)
    : mGuid(std::move(guid))
    , mInfo(std::move(info))
    , mDefaultTitle(title)
    , mTitle(title)
{
}

MenuItem::~MenuItem()
{
    if (const auto info = mInfo.lock())
        info->Sever(this);
}

std::string MenuItem::menuGuid() const
{
    return mParent ? mParent->guid() : std::string();
}

void MenuItem::setSubmenu(Menu* menu)
{
    mSubmenu = menu;
    mSubmenuDeletion = menu ? menu->observeDeletion([this] { setSubmenu(nullptr); }) : Platform::Handle();
}

void MenuItem::performAction()
{
    // The host is given copies, which last even if the command deletes this item.
    if (isCommand())
        _AppServices()->executeCommand(getItemGuid(), menuGuid());
    else if (const auto info = mInfo.lock())
        info->performAction();
}

bool MenuItem::isCommandEnabled() const
{
    if (isCommand())
        return _AppServices()->isCommandEnabled(mGuid, menuGuid());
    const auto info = mInfo.lock();
    return !info || info->isCommandEnabled();
}

bool MenuItem::isItemChecked() const
{
    if (isCommand())
        return _AppServices()->isCommandChecked(mGuid, menuGuid());
    const auto info = mInfo.lock();
    return info && info->isItemChecked();
}

std::wstring MenuItem::getItemCaption() const
{
    if (isCommand())
        return _AppServices()->commandCaption(mGuid, menuGuid());
    const auto info = mInfo.lock();
    return info ? info->getItemCaption() : std::wstring();
}

void MenuItem::refreshProperties()
{
    setEnabled(isCommandEnabled());
    setSelected(isItemChecked());
    const std::wstring caption = getItemCaption();
    setTitle(caption.empty() ? mDefaultTitle : caption);
    if (mSubmenu)
        mSubmenu->refreshItemProperties();
}

} // namespace Tavon::Ardenix::Framework
