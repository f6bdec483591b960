// A menu that can be shown: it keeps a platform menu in step with its entries. Views share that menu, which is left
// empty when this one is deleted.
#pragma once

#include "Vantaframe/Source/Objects/Menus/Menu.h"

namespace Tavon::Ardenix::Platform {
class Menu;
}

namespace Tavon::Ardenix::Framework::Cocoa {

class Menu : public Framework::Menu {
public:
    Menu(const std::string& guid, const std::wstring& title);
    ~Menu() override;

    using Framework::Menu::remove;
    void insertSeparator(std::size_t index) override;
    void insert(std::shared_ptr<Framework::MenuItem> item, std::size_t index) override;
    void remove(std::size_t index) override;
    void installMainMenu() override;
    void show() override;

    virtual std::shared_ptr<Platform::Menu> getNSMenu() const { return mPlatformMenu; }

private:
    std::shared_ptr<Platform::Menu> mPlatformMenu;
};

/// What a view shows for `menu`. Null for null, and for a menu that cannot be shown.
std::shared_ptr<Platform::Menu> platformMenuOf(const Framework::Menu* menu);

} // namespace Tavon::Ardenix::Framework::Cocoa
