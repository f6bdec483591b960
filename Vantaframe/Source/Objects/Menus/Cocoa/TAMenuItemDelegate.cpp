/*
 * Carries the platform's menu callbacks over to the framework's items. Each callback turns the
 * represented object into a raw pointer, takes a share in the item and only then calls it. Items
 * without a wrapper, such as a host's own, are passed over.
 */
#include "Vantaframe/Source/Objects/Menus/Cocoa/TAMenuItemDelegate.h"

#include "Platform/Foundation/Clock.h"
#include "Platform/Views/Application.h"
#include "Vantaframe/Public/IAppServices.h"
#include "Vantaframe/Source/Objects/Menus/MenuItem.h"

namespace Tavon::Ardenix {

namespace {

/// The framework's item, held because whatever is asked of it goes to the host, which may delete its menu.
std::shared_ptr<Framework::MenuItem> heldItemOf(const Platform::MenuItem& item)
{
    auto* wrapped = TAMenuItemWrapper::unwrap(item);
    return wrapped ? wrapped->shared_from_this() : nullptr;
}

} // namespace

Framework::MenuItem* TAMenuItemWrapper::unwrap(const Platform::MenuItem& item)
{
    // Given a pointer, any_cast answers null for an empty or foreign object instead of throwing.
    const auto* wrapper = std::any_cast<TAMenuItemWrapper>(&item.representedObject());
    return wrapper ? wrapper->menuItem : nullptr;
}

const std::shared_ptr<TAMenuItemDelegate>& TAMenuItemDelegate::sharedDelegate()
{
    static const auto sDelegate = std::make_shared<TAMenuItemDelegate>();
    return sDelegate;
}

void TAMenuItemDelegate::menuItemSelected(Platform::MenuItem& sender)
{
    // One reading serves both, so the two timestamps agree, and they are set before the action
    // runs.
    const Platform::TimeInterval now = Platform::monotonicTime();
    Platform::Application::shared().setLastMenuActionTimestamp(now);
    _AppServices()->setLastMenuActionTimestamp(now);
    if (const auto item = heldItemOf(sender))
        item->performAction();
}

bool TAMenuItemDelegate::validateMenuItem(Platform::MenuItem& item)
{
    const auto held = heldItemOf(item);
    if (!held)
        return false;
    // Refreshed first, so that the answer reflects the state as it is now.
    held->refreshProperties();
    return held->isEnabled();
}

void TAMenuItemDelegate::menuNeedsUpdate(Platform::Menu& menu)
{
    // Loops over a list of its own, since a refresh can reach the host and change the menu.
    for (const auto& item : Platform::Menu::Items(menu.itemArray())) {
        if (const auto held = heldItemOf(*item))
            held->refreshProperties();
    }
}

} // namespace Tavon::Ardenix
