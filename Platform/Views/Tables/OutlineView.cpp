#include "Platform/Views/Tables/OutlineView.h"

#include "Platform/Graphics/BezierPath.h"

#include <algorithm>

namespace Tavon::Ardenix::Platform {

namespace {

constexpr double kDisclosureWidth = 16;

void drawTriangle(Point center, bool pointsDown, const Color& color)
{
    const auto corner = [&](double along, double across) {
        return center + (pointsDown ? Point(across, along) : Point(along, across));
    };
    BezierPath path;
    path.moveToPoint(corner(-3, -4));
    path.lineToPoint(corner(-3, 4));
    path.lineToPoint(corner(3, 0));
    path.closePath();
    path.fill(color);
}

} // namespace

void OutlineView::reloadData()
{
    if (const auto source = dataSource())
        source->outlineViewWillReload(*this);
    rebuildRows();
}

void OutlineView::rebuildRows()
{
    std::set<OutlineItem> selectedItems;
    for (const int row : selectedRowIndexes())
        selectedItems.insert(itemAtRow(row));

    const auto formerRows = std::exchange(mRows, {});
    if (const auto source = dataSource())
        appendChildren(*source, nullptr, 0);
    std::erase_if(mExpanded, [](const auto& item) { return item.expired(); });

    const int count = static_cast<int>(mRows.size());
    IndexSet selection;
    for (int row = 0; row < count; ++row) {
        if (selectedItems.contains(itemAtRow(row)))
            selection.insert(row);
    }
    resetRows(count, selection);
    if (selection.size() != selectedItems.size())
        selectionDidChange();
}

void OutlineView::appendChildren(OutlineViewDataSource& source, const OutlineItem& parent, int level)
{
    const int count = source.numberOfChildrenOfItem(parent);
    for (int index = 0; index < count; ++index) {
        const OutlineItem child = source.outlineViewChildOfItem(index, parent);
        if (!child)
            continue;
        mRows.push_back({child, level, source.isItemExpandable(child)});
        if (mRows.back().isExpandable && isItemExpanded(child))
            appendChildren(source, child, level + 1);
    }
}

const OutlineView::Row* OutlineView::findRow(int row) const
{
    return row >= 0 && row < std::ssize(mRows) ? &mRows[static_cast<std::size_t>(row)] : nullptr;
}

OutlineItem OutlineView::itemAtRow(int row) const
{
    const Row* found = findRow(row);
    return found ? found->item : nullptr;
}

int OutlineView::rowForItem(const OutlineItem& item) const
{
    const auto found = std::ranges::find(mRows, item, &Row::item);
    return found == mRows.end() ? -1 : static_cast<int>(found - mRows.begin());
}

int OutlineView::levelForRow(int row) const
{
    const Row* found = findRow(row);
    return found ? found->level : -1;
}

void OutlineView::expandItem(const OutlineItem& item)
{
    const auto source = dataSource();
    if (item && source && source->isItemExpandable(item) && mExpanded.insert(item).second)
        rebuildRows();
}

void OutlineView::collapseItem(const OutlineItem& item)
{
    if (mExpanded.erase(item) != 0)
        rebuildRows();
}

String OutlineView::textOfCell(int column, int row) const
{
    const auto source = dataSource();
    return source ? source->objectValueForTableColumn(column, itemAtRow(row)) : String();
}

Rect OutlineView::frameOfCell(int column, int row) const
{
    Rect frame = TableView::frameOfCell(column, row);
    if (column == 0 && !frame.isEmpty()) {
        const double indent = std::min(levelForRow(row) * mIndentation + kDisclosureWidth, frame.width());
        frame.origin.x += indent;
        frame.size.width -= indent;
    }
    return frame;
}

Rect OutlineView::frameOfOutlineCell(int row) const
{
    const Row* found = findRow(row);
    if (!found || !found->isExpandable)
        return {};
    const Rect cell = TableView::frameOfCell(0, row);
    return {cell.x() + found->level * mIndentation, cell.y(), kDisclosureWidth, cell.height()};
}

void OutlineView::drawRect(const Rect& dirtyRect)
{
    TableView::drawRect(dirtyRect);
    for (auto [row, end] = rowsInRect(dirtyRect); row < end; ++row) {
        if (const Rect triangle = frameOfOutlineCell(row); !triangle.isEmpty())
            drawTriangle(triangle.center(), isItemExpanded(itemAtRow(row)), textColorOfRow(row));
    }
}

void OutlineView::mouseDown(const Event& event)
{
    const Point point = locationOf(event);
    const int row = rowAtPoint(point);
    if (!frameOfOutlineCell(row).contains(point))
        TableView::mouseDown(event);
    else if (const OutlineItem item = itemAtRow(row); isItemExpanded(item))
        collapseItem(item);
    else
        expandItem(item);
}

void OutlineView::keyDown(const Event& event)
{
    if (event.keyCharacter() == KeyCharacter::RightArrow)
        expandItem(itemAtRow(selectedRow()));
    else if (event.keyCharacter() == KeyCharacter::LeftArrow)
        collapseItem(itemAtRow(selectedRow()));
    else
        TableView::keyDown(event);
}

} // namespace Tavon::Ardenix::Platform
