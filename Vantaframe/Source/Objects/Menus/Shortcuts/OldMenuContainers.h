// Turns the shortcut-key manager's command bars into numbered menus: one for each entry of a container bar, filled from
// the bar that the entry opens. It is made for one call; the records of the menus and the ids are the process's.
#pragma once

#include "Vantaframe/Public/IOldMenu.h"
#include "Vantaframe/Public/ISCKManager.h"

namespace Tavon::Ardenix::Framework {

class OldMenuContainers {
public:
    /// The record of the menu that opens from an item, which is made empty if need be.
    static MENU_INFO& menuInfo(const std::string& guid);
    static void SetMenuInfo(const std::string& guid, const MENU_INFO& info);

    explicit OldMenuContainers(IOldMenuFactory& factory);

    /// An id is used up for each menu that is asked for, whether or not the factory makes it.
    void insert(const std::string& barGuid, bool listFlag, bool skipListing);
    void setEnabled(const std::string& barGuid, bool enable);
    void addMenuBar(const std::string& barGuid);
    void removeMenuBar(const std::string& barGuid);

private:
    struct Releaser {
        void operator()(IOldMenu* menu) const { menu->release(); }
    };
    using OldMenu = std::unique_ptr<IOldMenu, Releaser>;

    void InsertSubMenu(IOldMenu& menu, const BarData& bar);
    void attachFlyout(IOldMenu& menu, int index, const ItemData& item);
    /// Null for an item whose menu has not been made.
    OldMenu attachMenuOf(const std::string& guid);

    IOldMenuFactory& mFactory;
    std::set<const BarData*> mBarsBeingInserted;
};

} // namespace Tavon::Ardenix::Framework
