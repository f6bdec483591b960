// A list of commands: a context menu, a submenu, the items of a pop-up button or the main menu. Menus are made with
// std::make_shared and shared by whoever shows them. An item's action may change or drop the menu it is in.
#pragma once

#include "Platform/Foundation/Signal.h"
#include "Platform/Views/Delegation.h"
#include "Platform/Views/Menus/MenuItem.h"

#include <vector>

namespace Tavon::Ardenix::Platform {

class View;

class MenuDelegate {
public:
    virtual ~MenuDelegate() = default;

    /// The chance to change the items before the menu opens.
    virtual void menuNeedsUpdate(Menu&) {}
    /// Whether an item with an action is to be enabled. Is asked before it is shown and before its key fires.
    virtual bool validateMenuItem(MenuItem&) { return true; }
};

class Menu : public std::enable_shared_from_this<Menu>, public HasDelegate<MenuDelegate> {
public:
    using Items = std::vector<std::shared_ptr<MenuItem>>;

    explicit Menu(String title = {});
    Menu(const Menu&) = delete;
    Menu& operator=(const Menu&) = delete;
    ~Menu();

    const String& title() const { return mTitle; }
    void setTitle(const String& title) { mTitle = title; }

    const Items& itemArray() const { return mItems; }
    int numberOfItems() const { return static_cast<int>(mItems.size()); }
    /// Null for an index out of range.
    std::shared_ptr<MenuItem> itemAtIndex(int index) const;
    /// -1 for an item that is not in the menu.
    int indexOfItem(const MenuItem* item) const;

    /// Both take the item out of the menu it is in. Null is ignored, and an index beyond the end appends.
    void addItem(std::shared_ptr<MenuItem> item);
    void insertItem(std::shared_ptr<MenuItem> item, int index);
    MenuItem& addItemWithTitle(const String& title, Action<MenuItem> action = {}, KeyEquivalent key = {});
    /// An index out of range is ignored.
    void removeItemAtIndex(int index);

    /// Calls `observer` when items come or go, and when one gets another title, submenu or enabled state.
    Handle observeItems(std::function<void()> observer) { return mItemsChanged.connect(std::move(observer)); }

    /// While this is on, as it is at first, update() decides which items are enabled.
    void setAutoenablesItems(bool autoenables) { mAutoenablesItems = autoenables; }
    /// Enables the items that have a submenu with an entry in it, or an action that the delegate allows, and disables
    /// the others: an empty submenu is shown greyed, as its title leads nowhere.
    void update();
    /// Has the delegate bring the items up to date, and then calls update().
    void prepareToOpen();

    /// Sends the action of the first enabled item with the event's key, in this menu or below it.
    bool performKeyEquivalent(const Event& event);
    /// Sends the item's action, if it is enabled and in a menu.
    static void performItem(std::shared_ptr<MenuItem> item);

    /// Opens the menu with its top left corner, or that of `item`, at a point of the view, or of the screen if there is
    /// no view. Returns the chosen item, or null, once the menu has closed and the action has run. The release of a
    /// mouse button that is down reaches no view.
    std::shared_ptr<MenuItem> popUpMenuPositioningItem(const MenuItem* item, Point location, View* view);
    /// The same at the place of a mouse event. A null menu is ignored.
    static void popUpContextMenu(const std::shared_ptr<Menu>& menu, const Event& event, View* view);

private:
    friend class MenuItem;
    friend class PopUpButton;

    /// How a pop-up button wants its menu shown.
    struct Presentation {
        const MenuItem* positioningItem = nullptr;
        const MenuItem* checkedItem = nullptr;
        double minimumWidth = 0;
        const Font* font = nullptr;
    };

    /// Runs the open menu and answers the chosen item, without sending its action.
    std::shared_ptr<MenuItem> track(Point screenLocation, const Presentation& presentation);
    void validate(MenuItem& item);
    void findItemsForKey(const Event& event, std::vector<const Menu*>& searched, Items& found) const;

    String mTitle;
    Items mItems;
    Signal<> mItemsChanged;
    bool mAutoenablesItems = true;
};

} // namespace Tavon::Ardenix::Platform
