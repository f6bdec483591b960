// A control that shows one item of a menu and opens the menu to have another chosen. It sends its action after every
// choice, also of the item that was selected already.
#pragma once

#include "Platform/Views/Controls/Control.h"
#include "Platform/Views/Menus/Menu.h"

namespace Tavon::Ardenix::Platform {

class PopUpButton : public Control {
public:
    explicit PopUpButton(const Rect& frame = {});

    /// The items to choose from; never null. It has nothing to do with menu(), which is the context menu.
    const std::shared_ptr<Menu>& itemMenu() const { return mItemMenu; }
    /// Selects the first item, if there is one.
    void setItemMenu(std::shared_ptr<Menu> menu);
    int numberOfItems() const { return mItemMenu->numberOfItems(); }
    /// While this is off, the items' own enabled states count; while it is on, all items can be chosen.
    void setAutoenablesItems(bool autoenables) { mAutoenablesItems = autoenables; }

    /// Null, -1 and the empty text while nothing is selected.
    std::shared_ptr<MenuItem> selectedItem() const;
    int indexOfSelectedItem() const;
    String titleOfSelectedItem() const;
    /// An index out of range selects nothing.
    void selectItemAtIndex(int index);

    /// Opens the menu, unless the button is disabled, and returns when it has closed.
    void performClick();

    bool isFlipped() const override { return true; }
    bool acceptsFirstMouse(const Event&) const override { return true; }
    /// As the first responder, Space or an arrow opens the menu. Tab stops here in a dialog.
    void mouseDown(const Event& event) override;
    void keyDown(const Event& event) override;

private:
    void showSelection();

    std::shared_ptr<Menu> mItemMenu;
    std::weak_ptr<MenuItem> mSelectedItem;
    Handle mItemObserver;
    bool mAutoenablesItems = true;
};

} // namespace Tavon::Ardenix::Platform
