/*
 * Shows the title of one menu item in a cell and opens the menu on a click or a key. The selection
 * is a weak reference to the item, not an index, and selectedItem() checks it against the current
 * menu at each use. Whatever changes the selection ends in showSelection(), which copies the title
 * into the cell.
 */
#include "Platform/Views/Controls/PopUpButton.h"

#include "Platform/Views/Window.h"

namespace Tavon::Ardenix::Platform {

namespace {

constexpr double kTitleMargin = 6;
constexpr double kArrowWidth = 20;

/// Its string value is the title of the selected item.
class PopUpButtonCell final : public Cell {
public:
    PopUpButtonCell() { setLineBreakMode(LineBreakMode::TruncatingTail); }

    Size cellSize() const override
    {
        return {Cell::cellSize().width + kTitleMargin + kArrowWidth, standardBezelHeight()};
    }

    Rect drawingRectForBounds(const Rect& bounds) const override
    {
        return {bounds.x() + kTitleMargin, bounds.y(), bounds.width() - kTitleMargin - kArrowWidth, bounds.height()};
    }

    void drawWithFrame(const Rect& frame, View&) override
    {
        Style::draw(Style::Part::PopUpBezel, standardBezelRect(frame), styleState());
        drawCenteredVertically({stringValue(), textAttributes()}, drawingRectForBounds(frame));
    }
};

} // namespace

PopUpButton::PopUpButton(const Rect& frame)
    : Control(frame, std::make_shared<PopUpButtonCell>())
{
    takeTheKeyboardInDialogs();
    setItemMenu(nullptr);
}

void PopUpButton::setItemMenu(std::shared_ptr<Menu> menu)
{
    mItemMenu = menu ? std::move(menu) : std::make_shared<Menu>();
    // The items have no actions to be validated by.
    mItemMenu->setAutoenablesItems(false);
    mItemObserver = mItemMenu->observeItems([this] { showSelection(); });
    selectItemAtIndex(0);
}

std::shared_ptr<MenuItem> PopUpButton::selectedItem() const
{
    // The item may have been destroyed or may live on in another menu; either way nothing counts
    // as selected.
    auto item = mSelectedItem.lock();
    return item && item->menu() == mItemMenu.get() ? item : nullptr;
}

int PopUpButton::indexOfSelectedItem() const
{
    return mItemMenu->indexOfItem(selectedItem().get());
}

String PopUpButton::titleOfSelectedItem() const
{
    const auto item = selectedItem();
    return item ? item->title() : String();
}

void PopUpButton::selectItemAtIndex(int index)
{
    mSelectedItem = mItemMenu->itemAtIndex(index);
    showSelection();
}

void PopUpButton::showSelection()
{
    cell().setStringValue(titleOfSelectedItem());
}

void PopUpButton::performClick()
{
    if (!isEnabled() || !window())
        return;
    // The menu is open for as long as track() runs, and the actions below can run anything. Button
    // and menu are held here so that neither goes away before the end.
    const auto self = retain(this);
    const auto menu = mItemMenu;
    if (mAutoenablesItems) {
        // Overwrites the items' own enabled states each time the menu opens; separators are the
        // ones left disabled.
        for (const auto& item : menu->itemArray())
            item->setEnabled(!item->isSeparatorItem());
    }

    const auto selected = selectedItem();
    const Rect onScreen = window()->convertRectToScreen(convertRectToView(bounds(), nullptr));
    cell().setHighlighted(true);
    const auto chosen =
        menu->track({onScreen.minX(), onScreen.maxY()}, {selected.get(), selected.get(), onScreen.width(), &font()});
    cell().setHighlighted(false);

    // The items may have been replaced while the menu was open.
    const int index = mItemMenu->indexOfItem(chosen.get());
    // Also covers a menu closed without a choice: a null item has the index -1.
    if (index < 0)
        return;
    // The selection changes before any action runs, so an action that asks for selectedItem() gets
    // the new one. The item's own action comes before the button's.
    selectItemAtIndex(index);
    Menu::performItem(chosen);
    sendAction();
}

void PopUpButton::mouseDown(const Event&)
{
    performClick();
}

void PopUpButton::keyDown(const Event& event)
{
    const char16_t key = event.keyCharacter();
    if (key == u' ' || key == KeyCharacter::UpArrow || key == KeyCharacter::DownArrow)
        performClick();
    else
        Control::keyDown(event);
}

} // namespace Tavon::Ardenix::Platform
