// TableView: a press selects, and may begin a drag of the rows or an edit of a cell's text; a drag of a
// single-selection table whose rows cannot be dragged moves the selection along.

#include "Platform/Views/Tables/TableView.h"

#include "Platform/Views/Controls/TextField.h"
#include "Platform/Views/Window.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Tavon::Ardenix::Platform {

namespace {

/// How far the pointer goes with the button down before the rows under it are dragged.
constexpr double kDragThreshold = 4;

} // namespace

View* TableView::hitTest(Point point)
{
    View* hit = View::hitTest(point);
    if (hit && !mEnabled)
        return this;
    // A press on a text selects or drags its row; only the text being edited takes the mouse itself.
    const auto* field = dynamic_cast<TextField*>(hit);
    if (field && !field->currentEditor())
        return this;
    return hit;
}

TextField* TableView::editableFieldAt(Point point) const
{
    const int row = rowAtPoint(point);
    const int column = columnAtPoint(point);
    View* cell = hasRow(row) && column >= 0 ? viewAtColumn(column, row) : nullptr;
    if (!cell)
        return nullptr;
    View* hit = cell->hitTest(cell->superview()->convertPointFromView(point, this));
    auto* field = dynamic_cast<TextField*>(hit);
    return field && field->isEditable() && field->acceptsFirstResponder() ? field : nullptr;
}

void TableView::endEditingInCells()
{
    Window* shown = window();
    const auto* field = shown ? dynamic_cast<TextField*>(shown->firstResponder()) : nullptr;
    if (field && field->currentEditor() && field->isDescendantOf(this))
        shown->makeFirstResponder(acceptsFirstResponder() ? this : nullptr);
}

void TableView::mouseDown(const Event& event)
{
    if (!mEnabled)
        return;
    const auto self = retain(this);
    endEditingInCells();
    const Point point = locationOf(event);
    mClickedRow = rowAtPoint(point);
    mClickedColumn = columnAtPoint(point);
    mDragStart.reset();
    mSelectsAlongDrag = false;
    mRowToSelectOnRelease = -1;
    mFieldToEditOnRelease.reset();
    const bool isPlainClick =
        !event.hasModifier(kShiftKeyMask | kControlKeyMask | kOptionKeyMask | kCommandKeyMask) && event.clickCount == 1;
    if (isPlainClick && isRowSelected(mClickedRow))
        if (TextField* field = editableFieldAt(point))
            mFieldToEditOnRelease = retain(field);

    // Several selected rows stay selected under a plain press, so that they can be dragged together.
    const bool isPlain = !(event.modifierFlags & (kShiftKeyMask | kCommandKeyMask));
    if (isPlain && event.clickCount == 1 && mSelection.size() > 1 && isRowSelected(mClickedRow))
        mRowToSelectOnRelease = mClickedRow;
    else
        selectForUser(mClickedRow, event.modifierFlags);
    if (hasRow(mClickedRow))
        mDragStart = point;
    (event.clickCount == 2 && mDoubleAction ? mDoubleAction : action()).send(*this);
}

void TableView::mouseDragged(const Event& event)
{
    if (!mEnabled)
        return;
    const Point point = locationOf(event);
    if (mSelectsAlongDrag) {
        selectRowAlongDrag(point);
        return;
    }
    if (!mDragStart)
        return;
    if (std::hypot(point.x - mDragStart->x, point.y - mDragStart->y) < kDragThreshold)
        return;
    mDragStart.reset();
    mRowToSelectOnRelease = -1;
    mFieldToEditOnRelease.reset();
    const auto self = retain(this);
    // Rows that cannot be dragged leave the drag to the selection of a single-selection table, which follows the
    // pointer until the release.
    if (startRowDrag(event) || mAllowsMultipleSelection)
        return;
    mSelectsAlongDrag = true;
    selectRowAlongDrag(point);
}

void TableView::selectRowAlongDrag(Point point)
{
    if (numberOfRows() == 0)
        return;
    // Above the first row or below the last, the pointer stands for the row at that end.
    const int row = std::clamp(
        static_cast<int>(std::ranges::upper_bound(mRowEdges, point.y) - mRowEdges.begin()) - 1, 0, numberOfRows() - 1);
    if (mSelection == IndexSet{row})
        return;
    const auto self = retain(this);
    scrollRectToVisible(rectOfRow(row));
    selectForUser(row, 0);
}

void TableView::mouseUp(const Event&)
{
    if (!mEnabled)
        return;
    const auto self = retain(this);
    mDragStart.reset();
    mSelectsAlongDrag = false;
    if (const int row = std::exchange(mRowToSelectOnRelease, -1); hasRow(row))
        selectForUser(row, 0);
    const auto field = std::exchange(mFieldToEditOnRelease, {}).lock();
    if (Window* shown = window(); field && shown && field->window() == shown && field->isDescendantOf(this)) {
        shown->makeKeyWindow();
        field->selectText();
    }
}

} // namespace Tavon::Ardenix::Platform
