/*
 * Flattens a tree of items into table rows and folds it. rebuildRows has appendChildren walk the
 * data source into mRows, going down only into expanded items, then hands the table the row count
 * and the selection. expandItem and collapseItem change mExpanded and rebuild. Drawing, clicks,
 * drops and the delegate's questions by row read mRows. Row numbers hold only until the next
 * rebuild, so the selection and the expanded state are carried over by item.
 */
#include "Platform/Views/Tables/OutlineView.h"

#include "Platform/Graphics/BezierPath.h"

#include <algorithm>

namespace Tavon::Ardenix::Platform {

namespace {

constexpr double kDisclosureWidth = 16;

void drawTriangle(Point center, bool pointsDown, const Color& color)
{
    // The first value runs along the way the triangle points. Its tip, corner(3, 0), lies 3 to the
    // right of the center, or 3 below it once the axes are swapped.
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

/// The triangle of a row view. The outline takes the clicks on it.
class DisclosureTriangle : public View {
public:
    DisclosureTriangle(const Rect& frame, bool expanded, const Color& color)
        : View(frame)
        , mExpanded(expanded)
        , mColor(color)
    {
    }

    bool isFlipped() const override { return true; }
    View* hitTest(Point) override { return nullptr; }
    void drawRect(const Rect&) override { drawTriangle(bounds().center(), mExpanded, mColor); }

private:
    bool mExpanded;
    Color mColor;
};

} // namespace

OutlineView* OutlineViewDelegate::asOutline(const TableView& table)
{
    // asOutlineView is not const, hence the cast. The result can be null, which each caller
    // checks.
    return const_cast<TableView&>(table).asOutlineView();
}

std::optional<double> OutlineViewDelegate::heightOfRow(const TableView& table, int row)
{
    // Asked for every row of every reload, so the item is not copied.
    const OutlineView* outline = asOutline(table);
    const OutlineView::Row* found = outline ? outline->findRow(row) : nullptr;
    return found ? heightOfRowByItem(*outline, found->item) : std::nullopt;
}

std::shared_ptr<TableCellView> OutlineViewDelegate::viewForTableColumn(TableView& table, int column, int row)
{
    OutlineView* outline = asOutline(table);
    return outline ? viewForItem(*outline, column, outline->itemAtRow(row)) : nullptr;
}

std::shared_ptr<TableRowView> OutlineViewDelegate::rowViewForRow(TableView& table, int row)
{
    OutlineView* outline = asOutline(table);
    return outline ? rowViewForItem(*outline, outline->itemAtRow(row)) : nullptr;
}

void OutlineView::reloadData()
{
    // Folding goes straight to rebuildRows, so the source hears this only for a reload.
    if (const auto source = dataSource())
        source->outlineViewWillReload(*this);
    rebuildRows();
}

void OutlineView::rebuildRows()
{
    std::set<OutlineItem> selectedItems;
    // Holding the items, not just their addresses, keeps them alive through the walk, so no new
    // item can turn up at the address of a selected one and pass for it.
    for (const int row : selectedRowIndexes())
        selectedItems.insert(itemAtRow(row));

    const auto formerRows = std::exchange(mRows, {});
    // Room for a row more, which is what a reload after an insertion needs.
    mRows.reserve(formerRows.size() + 1);
    if (const auto source = dataSource())
        appendChildren(*source, nullptr, 0);
    // The former rows live until this method returns, so an item that only they held expires after
    // this point and is dropped at the next rebuild. An item held elsewhere stays expanded even
    // while it has no row.
    std::erase_if(mExpanded, [](const auto& item) { return item.expired(); });

    const int count = static_cast<int>(mRows.size());
    IndexSet selection;
    for (int row = 0; row < count; ++row) {
        if (selectedItems.contains(itemAtRow(row)))
            selection.insert(row);
    }
    resetRows(count, selection);
    // Selected items that merely moved to other rows count as no change. With two selected and one
    // folded away, the sizes are 1 and 2, and the change is told.
    if (selection.size() != selectedItems.size())
        selectionDidChange();
}

void OutlineView::appendChildren(OutlineViewDataSource& source, const OutlineItem& parent, int level)
{
    const int count = source.numberOfChildrenOfItem(parent);
    // Each child is followed by its whole subtree before its next sibling. An open A with A1 and
    // A2, then B, gives the rows A, A1, A2, B with levels 0, 1, 1, 0 and child indexes 0, 0, 1, 1.
    for (int index = 0; index < count; ++index) {
        OutlineItem child = source.outlineViewChildOfItem(index, parent);
        // A null child gets no row but still uses up its index, so the indexes stored stay those
        // of the source, as drops need.
        if (!child)
            continue;
        const bool isExpandable = source.isItemExpandable(child);
        // Worked out before the child is moved into its row, which leaves it null.
        const bool opens = isExpandable && isItemExpanded(child);
        mRows.push_back({std::move(child), parent, level, index, isExpandable});
        // The vector may grow meanwhile: the item is taken by value.
        if (opens)
            appendChildren(source, OutlineItem(mRows.back().item), level + 1);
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
    // Compares addresses, row by row. Null gives -1, since no row holds a null item.
    const auto found = std::ranges::find(mRows, item, &Row::item);
    return found == mRows.end() ? -1 : static_cast<int>(found - mRows.begin());
}

int OutlineView::levelForRow(int row) const
{
    const Row* found = findRow(row);
    return found ? found->level : -1;
}

bool OutlineView::isExpandable(const OutlineItem& item) const
{
    const auto source = dataSource();
    return item && source && source->isItemExpandable(item);
}

std::shared_ptr<OutlineViewDelegate> OutlineView::outlineDelegate() const
{
    return std::dynamic_pointer_cast<OutlineViewDelegate>(delegate());
}

void OutlineView::expandItem(const OutlineItem& item)
{
    // Null is not expandable, so it never enters mExpanded, and callers may pass it when nothing
    // is selected.
    if (!isExpandable(item) || isItemExpanded(item))
        return;
    const auto self = retain(this);
    if (const auto listener = outlineDelegate())
        listener->outlineViewItemWillExpand(*this, item);
    // The listener may have expanded the item itself. The insertion then adds nothing, and the
    // rows are not built a second time.
    if (mExpanded.insert(item).second)
        rebuildRows();
}

void OutlineView::collapseItem(const OutlineItem& item)
{
    if (!isItemExpanded(item))
        return;
    const auto self = retain(this);
    if (const auto listener = outlineDelegate())
        listener->outlineViewItemWillCollapse(*this, item);
    // Only this item is taken out. Expanded items below it stay in the set and are open again when
    // it is next expanded.
    if (mExpanded.erase(item) != 0)
        rebuildRows();
}

void OutlineView::reloadItem(const OutlineItem& item)
{
    if (const int row = rowForItem(item); row >= 0)
        reloadDataForRowIndexes({row});
}

bool OutlineView::writeRows(const IndexSet& rows, Pasteboard& pasteboard)
{
    const auto source = dataSource();
    std::vector<OutlineItem> items;
    for (const int row : rows)
        items.push_back(itemAtRow(row));
    return source && source->writeItems(*this, items, pasteboard);
}

std::pair<OutlineItem, int> OutlineView::dropTarget(int row, TableViewDropOperation operation) const
{
    const Row* found = findRow(row);
    // Onto a row means its item with -1; where there is no row, it means the root.
    if (operation == TableViewDropOperation::On)
        return {found ? found->item : nullptr, -1};
    // The gap above a row belongs to that row's parent. With the rows A, A1 inside it, and B, the
    // gap above A1 is child 0 of A, and the gap above B is index 1 of the top level, not the end
    // of A.
    if (found)
        return {found->parent, found->index};
    // Below the last row: at the end of the top level.
    const auto source = dataSource();
    return {nullptr, source ? source->numberOfChildrenOfItem(nullptr) : 0};
}

DragOperation OutlineView::validateDrop(const DraggingInfo& info, int row, TableViewDropOperation operation)
{
    const auto source = dataSource();
    const auto [item, index] = dropTarget(row, operation);
    return source ? source->validateDrop(*this, info, item, index) : DragOperation::None;
}

bool OutlineView::acceptDrop(const DraggingInfo& info, int row, TableViewDropOperation operation)
{
    const auto source = dataSource();
    const auto [item, index] = dropTarget(row, operation);
    return source && source->acceptDrop(*this, info, item, index);
}

String OutlineView::textOfCell(int column, int row) const
{
    const auto source = dataSource();
    return source ? source->objectValueForTableColumn(column, itemAtRow(row)) : String();
}

Rect OutlineView::frameOfCell(int column, int row) const
{
    Rect frame = TableView::frameOfCell(column, row);
    if (column == mOutlineColumn && !frame.isEmpty()) {
        // At level 2 with 16 per level, the text starts 48 further right. A cell only 40 wide is
        // left with no width rather than a negative one.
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
    // Takes the table's frame, as this class's own is already indented. The triangle fills the
    // last 16 of the indent: 32 to 48 at level 2, just before the text.
    const Rect cell = TableView::frameOfCell(mOutlineColumn, row);
    return {cell.x() + found->level * mIndentation, cell.y(), kDisclosureWidth, cell.height()};
}

void OutlineView::didAddRowView(TableRowView& view, int row)
{
    if (const Rect triangle = frameOfOutlineCell(row); !triangle.isEmpty()) {
        // The triangle's frame is in the outline's coordinates, so the row's origin is subtracted
        // to place it inside the row view.
        view.addSubview(std::make_shared<DisclosureTriangle>(
            triangle.offset(-rectOfRow(row).origin), isItemExpanded(itemAtRow(row)), textColorOfRow(row)));
    }
}

void OutlineView::drawRect(const Rect& dirtyRect)
{
    TableView::drawRect(dirtyRect);
    // The row views of a view-based outline have triangles of their own.
    for (auto [row, end] = rowsInRect(isViewBased() ? Rect() : dirtyRect); row < end; ++row) {
        if (const Rect triangle = frameOfOutlineCell(row); !triangle.isEmpty())
            drawTriangle(triangle.center(), isItemExpanded(itemAtRow(row)), textColorOfRow(row));
    }
}

void OutlineView::mouseDown(const Event& event)
{
    if (!isEnabled())
        return;
    const Point point = locationOf(event);
    const int row = rowAtPoint(point);
    // A row that cannot be expanded has an empty triangle frame, so a click on it goes to the
    // table.
    if (!frameOfOutlineCell(row).contains(point))
        TableView::mouseDown(event);
    else if (const OutlineItem item = itemAtRow(row); isItemExpanded(item))
        collapseItem(item);
    else
        expandItem(item);
}

void OutlineView::keyDown(const Event& event)
{
    if (!isEnabled()) {
        TableView::keyDown(event);
        return;
    }
    const OutlineItem selected = itemAtRow(selectedRow());
    if (event.keyCharacter() == KeyCharacter::RightArrow) {
        // Does nothing for a leaf, an open item or no selection, and the table does not get the
        // key either.
        expandItem(selected);
    } else if (event.keyCharacter() == KeyCharacter::LeftArrow) {
        // As outlines do: an open item closes, and a closed one or a leaf hands the selection to its parent.
        const Row* row = findRow(selectedRow());
        if (isItemExpanded(selected))
            collapseItem(selected);
        else if (row && row->parent)
            selectRowByKey(rowForItem(row->parent), 0);
    } else {
        TableView::keyDown(event);
    }
}

} // namespace Tavon::Ardenix::Platform
