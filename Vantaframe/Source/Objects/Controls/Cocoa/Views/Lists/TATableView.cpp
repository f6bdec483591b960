/*
 * Draws the selection cell by cell, with the delegate choosing which cells of a selected row are
 * filled, and adds a separator line to channel rows. Rows outside the clip rectangle are not
 * visited.
 */
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Lists/TATableView.h"

#include "Platform/Graphics/Context.h"

namespace Tavon::Ardenix {

void TATableView::highlightSelectionInClipRect(const Platform::Rect& rect)
{
    const Platform::Size spacing = intercellSpacing();
    // A vertical line covers half a point on either side of the cell.
    const double verticalLine = gridStyleMask() & Platform::SolidVerticalGridLineMask ? 0.5 : 0;
    // Null also when the delegate is set but does not implement this interface; the standard
    // highlight is then used.
    const auto judge = std::dynamic_pointer_cast<TATableViewDelegate>(delegate());
    const RowRange rows = rowsInRect(rect);
    for (int column = 0; column < numberOfColumns(); ++column) {
        for (int row = rows.first; row < rows.end; ++row) {
            if (!isRowSelected(row))
                continue;
            // Negative insets enlarge the cell, so that neighbouring fills meet across the
            // spacing. With a spacing width of 4 and vertical grid lines, each side grows by 2.5
            // points.
            const Platform::Rect cell =
                frameOfCell(column, row).inset(-spacing.width / 2 - verticalLine, -spacing.height / 2);
            if (!judge)
                TableView::highlightSelectionInClipRect(cell);
            else if (judge->tableViewShouldHightlightCellForTableColumn(*this, column))
                Platform::rectFill(cell, highlightColor());
        }
    }
}

void TAChannelRowView::drawRect(const Platform::Rect& dirtyRect)
{
    TableRowView::drawRect(dirtyRect);
    _drawVerticalSeparator(bounds());
}

void TAChannelRowView::_drawVerticalSeparator(const Platform::Rect& frame) const
{
    // A frame at x 0 and 24 high gets a line from x 18 to 19, 23 high. A null colour draws none.
    if (mSeparatorColor)
        Platform::rectFill({frame.x() + kSeparatorX, 0, 1, frame.height() - 1}, mSeparatorColor);
}

} // namespace Tavon::Ardenix
