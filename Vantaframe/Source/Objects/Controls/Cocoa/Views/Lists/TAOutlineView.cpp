#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Lists/TAOutlineView.h"

#include "Platform/Graphics/BezierPath.h"
#include "Platform/Graphics/Context.h"
#include "Platform/Views/Menus/Menu.h"
#include "Platform/Views/Window.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Models/Lists/TALayerListItem.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/DisabledLook.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Lists/TALayerCellViews.h"

#include <algorithm>

namespace Tavon::Ardenix {

using namespace Platform;

namespace {
/// The kind of layer whose row counts as a group for the nesting bars.
constexpr int kGroupLikeLayerType = 10;
} // namespace

TAOutlineView::TAOutlineView()
    : mEmptyMenu(std::make_shared<Menu>())
{
    setViewBased(true);
}

std::shared_ptr<TAOutlineViewDelegate> TAOutlineView::layerDelegate() const
{
    return std::dynamic_pointer_cast<TAOutlineViewDelegate>(delegate());
}

Rect TAOutlineView::frameOfCell(int column, int row) const
{
    Rect frame = OutlineView::frameOfCell(column, row);
    // A leaf has no triangle, and takes the room of one.
    if (column == outlineTableColumn() && !frame.isEmpty() && !isExpandable(itemAtRow(row))) {
        const double room = mBaseDisclosureWidth - indentationPerLevel();
        frame.origin.x -= room;
        frame.size.width += room;
    }
    return frame;
}

void TAOutlineView::mouseDown(const Event& event)
{
    if (!isEnabled())
        return;
    const auto self = retain(this);
    endEditingInCells();
    const Point point = locationOf(event);
    const int row = rowAtPoint(point);
    const int column = columnAtPoint(point);
    if (row < 0)
        return;

    const OutlineItem item = itemAtRow(row);
    if (const auto judge = layerDelegate()) {
        if (judge->handleChordedLeftClickForEvent(event, item, event.hasModifier(kControlKeyMask),
                event.hasModifier(kShiftKeyMask), event.hasModifier(kOptionKeyMask)))
            return;
        if (!judge->acceptSelectionChangeForEvent(event, item))
            return;
    }
    OutlineView::mouseDown(event);

    // A press that selects the row has it reloaded, and its cells are made anew at the next layout: the press on a
    // thumbnail still hands the focus on. A row that the host has given to another item since is not asked.
    if (itemAtRow(row) != item)
        return;
    layoutSubtreeIfNeeded();
    if (auto* cell = dynamic_cast<TALayerDetailCellView*>(viewAtColumn(column, row)))
        cell->handleMouseDown(point, frameOfCell(column, row));
}

std::shared_ptr<Menu> TAOutlineView::menuForEvent(const Event& event)
{
    const auto judge = layerDelegate();
    // An empty menu, so that the click does not go on to a view around the outline and show its menu there.
    if (!isEnabled() || (judge && !judge->shouldProcessContextMenuForEvent(event)))
        return mEmptyMenu;

    const Point point = locationOf(event);
    const int row = rowAtPoint(point);
    const int column = columnAtPoint(point);
    if (judge && row >= 0 && column >= 0
        && judge->handleContextMenu(event, itemAtRow(row), *this, viewAtColumn(column, row), frameOfCell(column, row)))
        return mEmptyMenu;
    return menu();
}

void TAOutlineView::highlightSelectionInClipRect(const Rect& rect)
{
    const Size spacing = intercellSpacing();
    const auto judge = layerDelegate();
    const RowRange rows = rowsInRect(rect);
    for (int column = 0; column < numberOfColumns(); ++column) {
        for (int row = rows.first; row < rows.end; ++row) {
            if (!isRowSelected(row))
                continue;
            const OutlineItem item = itemAtRow(row);
            Rect cell = frameOfCell(column, row);
            const double indent = indentationPerLevel();
            const double left = levelForRow(row) * indent + (isExpandable(item) ? mBaseDisclosureWidth : indent);
            cell = Rect(cell.x() - left, cell.y(), cell.width() + left, cell.height())
                       .inset(-spacing.width / 2, -spacing.height / 2);
            const std::optional<bool> shows =
                judge ? judge->shouldHightlightCellForTableColumn(*this, column, item) : std::nullopt;
            if (!shows)
                OutlineView::highlightSelectionInClipRect(cell);
            else if (*shows)
                rectFill(cell, highlightColor());
        }
    }
}

void TAOutlineView::drawGridInClipRect(const Rect& rect)
{
    // No lines below the last row.
    const Rect last = rectOfRow(numberOfRows() - 1);
    OutlineView::drawGridInClipRect(rect.intersected({0, 0, last.width(), last.maxY()}));
}

// Rows

void TALayerRowView::drawRect(const Rect& dirtyRect)
{
    TableRowView::drawRect(dirtyRect);
    drawVerticalSeparator(bounds());
    drawGroupIndicatorWithFrame(bounds());
}

void TALayerRowView::drawSelectionInRect(const Rect&)
{
    // Over the whole row, clipped to what is drawn: a gradient over the dirty part alone would show a band of other
    // colours wherever a cell is drawn again by itself.
    if (sSelectionStart && sSelectionEnd && selectionHighlightStyle() != SelectionHighlightStyle::None)
        Gradient(sSelectionStart, sSelectionEnd).drawInRect(bounds(), 90);
    drawGroupIndicatorWithFrame(bounds());
}

void TALayerRowView::drawVerticalSeparator(const Rect& frame) const
{
    if (!mSeparatorColor)
        return;
    const auto delegate = mDelegate.lock();
    const double spacing = delegate ? delegate->intercellSpacing().height : 0;
    BezierPath line;
    line.moveToPoint({frame.x() + kSeparatorX, 0});
    line.lineToPoint({frame.x() + kSeparatorX, frame.height() - spacing * 0.5 + 0.5});
    line.stroke(mSeparatorColor);
}

void TALayerRowView::drawGroupIndicatorWithFrame(const Rect& frame) const
{
    const auto delegate = mDelegate.lock();
    const auto* wrapper = static_cast<const TALayerListItem*>(mItem.get());
    if (sGroupColors.empty() || !delegate || !wrapper)
        return;
    const bool isGroup = dynamic_cast<const TAGroupItem*>(wrapper)
        || (dynamic_cast<const TALayerItem*>(wrapper) && wrapper->layerType() == kGroupLikeLayerType);
    if (!isGroup && !wrapper->parent())
        return;

    const int bars = delegate->levelForItem(mItem) + (isGroup ? 1 : 0);
    const double indent = delegate->indentationPerLevel();
    const double spacing = delegate->intercellSpacing().height;
    for (int bar = 0; bar < bars; ++bar) {
        rectFill({frame.x() + kGroupBarsX + bar * indent, frame.y() - spacing / 2, indent, frame.height() + spacing},
            sGroupColors[static_cast<std::size_t>(bar) % sGroupColors.size()]);
    }
}

} // namespace Tavon::Ardenix
