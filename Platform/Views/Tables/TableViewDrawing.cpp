// TableView: its background, the selection, the texts of a table that is not view-based, and the grid.

#include "Platform/Views/Tables/TableView.h"

#include "Platform/Graphics/Context.h"
#include "Platform/Views/Controls/TextField.h"

namespace Tavon::Ardenix::Platform {

namespace {

// The text colour at this opacity is laid over the background, so the stripes follow the text
// colour.
constexpr double kStripeAlpha = 0.05;
/// Of the selection of a disabled table.
constexpr double kMutedSelectionAlpha = 0.5;

} // namespace

void TableView::drawRect(const Rect& dirtyRect)
{
    // Each step paints over the one before, so the fill has to come first and the grid lines last.
    // The rows of a view-based table show their selection and texts through their own views.
    drawBackgroundInClipRect(dirtyRect);
    if (!mIsViewBased) {
        highlightSelectionInClipRect(dirtyRect);
        drawTexts(dirtyRect);
    }
    drawGridInClipRect(dirtyRect);
}

void TableView::drawBackgroundInClipRect(const Rect& rect)
{
    rectFill(rect, Color::textBackgroundColor());
    if (!mAlternates)
        return;
    const RowRange rows = rowsInRect(rect);
    // Setting the lowest bit gives the first odd row at or after the first one: 4 becomes 5, and 5
    // stays 5. The stripes thus depend on the row number and not on where the dirty rectangle
    // starts.
    for (int odd = rows.first | 1; odd < rows.end; odd += 2)
        rectFill(rectOfRow(odd), Color::textColor().withAlpha(kStripeAlpha));
}

void TableView::highlightSelectionInClipRect(const Rect& rect)
{
    const Color color =
        mEnabled ? Color::selectedControlColor() : Color::selectedControlColor().withAlpha(kMutedSelectionAlpha);
    for (auto [row, end] = rowsInRect(rect); row < end; ++row) {
        if (isRowSelected(row))
            rectFill(rectOfRow(row), color);
    }
}

Color TableView::textColorOfRow(int row) const
{
    // This comes before the selection is looked at, so a selected row of a disabled table has the
    // disabled text colour on its muted highlight.
    if (!mEnabled)
        return Color::disabledControlTextColor();
    return isRowSelected(row) ? Color::selectedControlTextColor() : Color::textColor();
}

void TableView::drawTexts(const Rect& rect)
{
    // One cell draws every text in turn. Its colour is set once for a row and its string once for
    // a column.
    TextFieldCell cell;
    cell.setLineBreakMode(LineBreakMode::TruncatingTail);
    for (auto [row, end] = rowsInRect(rect); row < end; ++row) {
        cell.setTextColor(textColorOfRow(row));
        for (int column = 0; column < numberOfColumns(); ++column) {
            cell.setStringValue(textOfCell(column, row));
            cell.drawWithFrame(frameOfCell(column, row), *this);
        }
    }
}

void TableView::drawGridInClipRect(const Rect& rect)
{
    if (!mGridColor)
        return;
    const RowRange rows = rowsInRect(rect);
    if (mGridStyleMask & SolidHorizontalGridLineMask) {
        // The line takes the last unit of the row's height: a row from 20 to 44 has it from 43 to
        // 44. It runs across the whole frame, also past the last column.
        for (int row = rows.first; row < rows.end; ++row)
            rectFill({0, rectOfRow(row).maxY() - 1, frame().width(), 1}, mGridColor);
    }
    // Only as far down as the rows go.
    if ((mGridStyleMask & SolidVerticalGridLineMask) && rows.first < rows.end) {
        const double top = rectOfRow(rows.first).minY();
        const double bottom = rectOfRow(rows.end - 1).maxY();
        // Lines stand between columns only, so three columns get two. Adding 1 to the column
        // instead of subtracting it from the count keeps the test plain when there are no columns.
        for (int column = 0; column + 1 < numberOfColumns(); ++column)
            rectFill({rectOfColumn(column).maxX() - 1, top, 1, bottom - top}, mGridColor);
    }
}

} // namespace Tavon::Ardenix::Platform
