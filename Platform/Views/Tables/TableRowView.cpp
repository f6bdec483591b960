/*
 * Shows a row's selection in two places: the row view fills its own highlight, and each cell view
 * is told which background style to take.
 */
#include "Platform/Views/Tables/TableRowView.h"

#include "Platform/Graphics/Color.h"
#include "Platform/Graphics/Context.h"

namespace Tavon::Ardenix::Platform {

TableCellView* TableRowView::viewAtColumn(int column) const
{
    return column >= 0 && column < std::ssize(mCells) ? mCells[static_cast<std::size_t>(column)].get() : nullptr;
}

void TableRowView::setSelected(bool selected)
{
    mSelected = selected;
    // A column without a view has a null entry here, which keeps positions in mCells equal to
    // column numbers.
    for (const auto& cell : mCells) {
        if (cell)
            cell->setBackgroundStyle(selected ? BackgroundStyle::Emphasized : BackgroundStyle::Normal);
    }
}

void TableRowView::drawRect(const Rect& dirtyRect)
{
    if (mSelected)
        drawSelectionInRect(dirtyRect);
}

void TableRowView::drawSelectionInRect(const Rect& dirtyRect)
{
    if (mHighlightStyle != SelectionHighlightStyle::None)
        rectFill(dirtyRect, Color::selectedControlColor());
}

} // namespace Tavon::Ardenix::Platform
