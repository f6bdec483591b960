// TableView: the arrows, the page keys, Home and End move the selection, and Return reports one that the keys made
// in a table that selects on Return.

#include "Platform/Views/Tables/TableView.h"

#include "Platform/Views/Window.h"

#include <algorithm>

namespace Tavon::Ardenix::Platform {

void TableView::selectRowForKeyboard(int row)
{
    if (!hasRow(row))
        return;
    // Scrolling and the delegate run other code, which could drop the last owner of the table.
    const auto self = retain(this);
    scrollRectToVisible(rectOfRow(row));
    if (!mSelectsOnReturn) {
        selectForUser(row, 0);
        return;
    }
    const auto judge = delegate();
    if (judge && !judge->shouldSelectRow(*this, row))
        return;
    // The selection is set here and not through selectForUser, because selectionDidChange has to
    // wait for Return. The flag below is what lets keyDown report it then.
    mSelection = {row};
    mAnchorRow = row;
    for (const auto& [shown, view] : mRowViews)
        view->setSelected(isRowSelected(shown));
    setNeedsDisplay();
    mSelectionIsPending = true;
}

void TableView::keyDown(const Event& event)
{
    if (!mEnabled) {
        View::keyDown(event);
        return;
    }
    if (Window* shown = window(); shown && shown->moveInKeyViewLoop(event))
        return;
    const int count = numberOfRows();
    // With nothing selected, these values make Up start from the bottom and Down from the top: in
    // a table of 10 rows, Up gives 9 and Down gives 0.
    const int first = mSelection.empty() ? count : *mSelection.begin();
    const int last = mSelection.empty() ? -1 : *mSelection.rbegin();
    const RowRange shown = rowsInRect(visibleRect());
    // A page is one row less than what shows, so that a row of the old page stays in sight: rows 5
    // up to but not including 15 give 9. It is at least 1, so the keys still move in a very low
    // table.
    const int page = std::max(shown.end - shown.first - 1, 1);
    int row = -1;
    // With Command, Control or Option held the key becomes 0, which matches no case and goes on to
    // View.
    const char16_t key =
        event.hasModifier(kCommandKeyMask | kControlKeyMask | kOptionKeyMask) ? 0 : event.keyCharacter();
    if ((key == KeyCharacter::Return || key == KeyCharacter::Enter) && mSelectionIsPending) {
        // Cleared before the report, so a further Return is not taken here until the keys move the
        // selection again.
        mSelectionIsPending = false;
        selectionDidChange();
        return;
    }
    switch (key) {
    case KeyCharacter::UpArrow:
        row = first - 1;
        break;
    case KeyCharacter::DownArrow:
        row = last + 1;
        break;
    case KeyCharacter::PageUp:
        row = std::max(std::min(first, count) - page, 0);
        break;
    case KeyCharacter::PageDown:
        row = std::min(last + page, count - 1);
        break;
    case KeyCharacter::Home:
        row = 0;
        break;
    case KeyCharacter::End:
        row = count - 1;
        break;
    default:
        View::keyDown(event);
        return;
    }
    // Up from row 0 gives -1 and Down from the last row gives the count. selectRowByKey ignores
    // both, so the selection stays at the end it has reached.
    selectRowByKey(row, event.modifierFlags & kShiftKeyMask);
}

void TableView::selectRowByKey(int row, ModifierFlags keys)
{
    if (!hasRow(row))
        return;
    if (mSelectsOnReturn) {
        selectRowForKeyboard(row);
        return;
    }
    const auto self = retain(this);
    scrollRectToVisible(rectOfRow(row));
    selectForUser(row, keys);
}

} // namespace Tavon::Ardenix::Platform
