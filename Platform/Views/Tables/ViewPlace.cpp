/*
 * Remembers where a view stands and looks it up again on demand. The constructor searches the
 * row's cells for the one that holds the view and notes the subview indices that lead down to it;
 * view() follows them from the cell that is there now. If no cell is found, the column stays -1
 * and view() answers with the original view while it lives. The pointers are weak, so a place
 * keeps nothing alive.
 */
#include "Platform/Views/Tables/ViewPlace.h"

#include "Platform/Views/Controls/ScrollView.h"
#include "Platform/Views/Tables/OutlineView.h"

#include <algorithm>
#include <ranges>

namespace Tavon::Ardenix::Platform {

namespace {

/// A table is the document of the scroll view around it.
TableView* enclosingTable(const View& view)
{
    const ScrollView* scroll = view.enclosingScrollView();
    return scroll ? dynamic_cast<TableView*>(scroll->documentView()) : nullptr;
}

} // namespace

ViewPlace::ViewPlace(View& view)
    : mView(retain(&view))
{
    TableView* table = enclosingTable(view);
    const int row = table ? table->rowForView(view) : -1;
    if (row < 0)
        return;
    for (int column = 0; column < table->numberOfColumns(); ++column) {
        const View* cell = table->viewAtColumn(column, row);
        if (!cell || (cell != &view && !view.isDescendantOf(cell)))
            continue;
        // The indices are gathered upwards and reversed afterwards: a view at index 0 within the
        // cell's subview 2 gives 0, 2 and is stored as 2, 0. For the cell itself the path is
        // empty.
        for (const View* step = &view; step != cell; step = step->superview()) {
            const auto& siblings = step->superview()->subviews();
            const auto at = std::ranges::find_if(siblings, [step](const auto& each) { return each.get() == step; });
            mPath.push_back(static_cast<std::size_t>(at - siblings.begin()));
        }
        std::ranges::reverse(mPath);
        mTable = retain(table);
        mRow = row;
        mColumn = column;
        if (const OutlineView* outline = table->asOutlineView())
            mItem = outline->itemAtRow(row);
        return;
    }
}

View* ViewPlace::view() const
{
    const auto table = mTable.lock();
    // A column that was set means the place was in a table, which has gone, so the old view is not
    // offered instead.
    if (!table)
        return mColumn < 0 ? mView.lock().get() : nullptr;
    const OutlineView* outline = table->asOutlineView();
    const int row = outline ? outline->rowForItem(mItem.lock()) : mRow;
    if (row < 0 || row >= table->numberOfRows())
        return nullptr;
    // The table makes the views of its rows at its next layout.
    table->layoutSubtreeIfNeeded();
    View* found = table->viewAtColumn(mColumn, row);
    for (const std::size_t index : mPath) {
        // The cell may be another one by now, with fewer subviews, so each index is checked before
        // it is used.
        if (!found || index >= found->subviews().size())
            return nullptr;
        found = found->subviews()[index].get();
    }
    return found;
}

} // namespace Tavon::Ardenix::Platform
