// The way back from the platform's menus to the framework's: the one delegate of every menu and target of every item.
#pragma once

#include "Platform/Views/Menus/Menu.h"

namespace Tavon::Ardenix {

namespace Framework {
class MenuItem;
}

/// What a platform item represents, for as long as the framework's item lives.
struct TAMenuItemWrapper {
    Framework::MenuItem* menuItem = nullptr;

    /// Null for an item that is not the framework's.
    static Framework::MenuItem* unwrap(const Platform::MenuItem& item);
};

class TAMenuItemDelegate final : public Platform::MenuDelegate {
public:
    static const std::shared_ptr<TAMenuItemDelegate>& sharedDelegate();

    void menuItemSelected(Platform::MenuItem& sender);
    bool validateMenuItem(Platform::MenuItem& item) override;
    void menuNeedsUpdate(Platform::Menu& menu) override;
};

} // namespace Tavon::Ardenix
