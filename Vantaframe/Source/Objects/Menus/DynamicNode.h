// The stretch of a menu that shows one of the host's lists, an item for each entry. The menu owns its nodes, and a
// node owns the behaviours of its items.
#pragma once

#include "DataBinding/Client/EventResponder.h"
#include "Vantaframe/Source/Objects/Menus/Menu.h"

namespace Tavon::Ardenix::DataBinding {
class IListDataSource;
}

namespace Tavon::Ardenix::Framework {

class DynamicItem;

class Menu::DynamicNode {
public:
    DynamicNode(DynamicMenuComponent component, std::size_t start, Menu& menu);
    ~DynamicNode();

    /// Binds the host's list of the node's name, and answers whether there is one. `refresh` goes to the host's lookup.
    bool Initialize(bool refresh);
    /// Keeps the items that still match the list from the top, and makes the rest anew.
    void updateMenuItems();

    /// For the menu to call when an earlier node has gained an item, and when any entry has gone.
    void moveDown() { ++mStart; }
    void entryRemoved(std::size_t index);

private:
    void onChange(const DataBinding::IEventSender* sender, const DataBinding::IEventArguments* arguments);
    void onFinish(DataBinding::IEvent* event);

    std::size_t countMatchingItems() const;
    void dropItemsFrom(std::size_t index);

    DynamicMenuComponent mComponent;
    /// The menu position of the first item.
    std::size_t mStart;
    DataBinding::IListDataSource* mSource = nullptr;
    Menu& mMenu;
    DataBinding::VirtualEventRelayer mRelayer;
    /// In the order of the list, from its first entry on.
    std::vector<std::shared_ptr<DynamicItem>> mItems;
};

} // namespace Tavon::Ardenix::Framework
