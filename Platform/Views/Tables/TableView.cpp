/*
 * Turns row heights into a list of edges, and answers from that list where rows lie, which row is
 * under a point and which rows a rectangle touches. A reload rebuilds the edges and marks the row
 * views stale; the next layout recycles them, then makes and places views for the visible rows.
 * Cells with an identifier wait in a pool between uses, so recycling comes before making.
 * Selection changes by click or by call meet in selectRowIndexes(), which updates the row views
 * before it tells the delegate.
 */
#include "Platform/Views/Tables/TableView.h"

#include "Platform/Views/Controls/ScrollView.h"
#include "Platform/Views/Menus/Menu.h"
#include "Platform/Views/Window.h"

#include <algorithm>
#include <span>
#include <utility>

namespace Tavon::Ardenix::Platform {

void TableView::reloadData()
{
    const auto source = dataSource();
    // resetRows() gets the present selection and can only take rows out of it, so comparing the
    // sizes is enough to notice a change.
    const std::size_t selectedBefore = mSelection.size();
    resetRows(source ? source->numberOfRowsInTableView(*this) : 0, mSelection);
    if (mSelection.size() != selectedBefore)
        selectionDidChange();
}

void TableView::reloadDataForRowIndexes(const IndexSet& rows)
{
    // Dropping the row view is enough, since layout() makes one for every visible row that has
    // none. Rows without a row view are passed over.
    for (const int row : rows)
        recycleRowView(row);
    setNeedsLayout();
    setNeedsDisplay();
}

void TableView::resetRows(int count, IndexSet selection)
{
    const auto measurer = delegate();
    // Keeps the leading edge at 0, so that n rows have n + 1 edges. Two rows of height 17 with a
    // spacing of 2 give 0, 19 and 38. The spacing thus belongs to the row's rectangle, and no gap
    // between rows goes unanswered.
    mRowEdges.resize(1);
    for (int row = 0; row < count; ++row) {
        const auto height = measurer ? measurer->heightOfRow(*this, row) : std::nullopt;
        mRowEdges.push_back(mRowEdges.back() + height.value_or(mRowHeight) + mSpacing.height);
    }
    mSelection = std::move(selection);
    // Has to follow the edges, because hasRow() counts the rows by them.
    std::erase_if(mSelection, [this](int row) { return !hasRow(row); });
    // The old row views stay in the map until the next layout. Meanwhile the flag makes
    // viewAtColumn() answer null, as their row numbers may no longer fit.
    mRowViewsAreStale = true;
    setNeedsLayout();
    setNeedsDisplay();
}

String TableView::textOfCell(int column, int row) const
{
    const auto source = dataSource();
    return source ? source->objectValueForTableColumn(*this, column, row) : String();
}

// Geometry

Rect TableView::rectOfRow(int row) const
{
    if (!hasRow(row))
        return {};
    const auto top = mRowEdges.begin() + row;
    return {0, top[0], frame().width(), top[1] - top[0]};
}

Rect TableView::rectOfColumn(int column) const
{
    if (column < 0 || column >= numberOfColumns())
        return {};
    // The width left once every column has its own width and spacing. In a table 300 wide with a
    // spacing of 3, a fixed column of 100 and a resizing one of 50 leave 300 - 103 - 53 = 144, so
    // the second column runs from 103 to 300.
    double spare = frame().width();
    double sharers = 0;
    for (const TableColumn& each : mColumns) {
        spare -= each.width + mSpacing.width;
        sharers += each.resizesWithTable ? 1 : 0;
    }
    Rect rect{0, 0, 0, frame().height()};
    for (const TableColumn& each : std::span(mColumns).first(static_cast<std::size_t>(column) + 1)) {
        rect.origin.x = rect.maxX();
        // Divides only for a column that resizes, so sharers is at least 1 here. When the columns
        // are wider than the table, spare is negative and counts as 0: columns keep their width
        // and run past the edge.
        rect.size.width = each.width + mSpacing.width + (each.resizesWithTable ? std::max(spare, 0.0) / sharers : 0);
    }
    return rect;
}

// With the default spacing of 3 by 2 a cell starts 1 point in from the left and the top, and is 3
// narrower and 2 lower than its slot. The odd point falls on the right.
Rect TableView::frameOfCell(int column, int row) const
{
    const Rect across = rectOfColumn(column);
    const Rect down = rectOfRow(row);
    if (across.width() <= 0 || down.height() <= 0)
        return {};
    // Whole points, so that what the cell shows stays sharp.
    return {across.x() + static_cast<int>(mSpacing.width / 2), down.y() + static_cast<int>(mSpacing.height / 2),
        across.width() - mSpacing.width, down.height() - mSpacing.height};
}

int TableView::rowAtPoint(Point point) const
{
    // Finds the last edge at or above the point. With edges 0, 19 and 38, y = 19 gives row 1, the
    // row that starts there. Above the table this gives -1 and below it 2, and rectOfRow() has an
    // empty rectangle for both.
    const int row = static_cast<int>(std::ranges::upper_bound(mRowEdges, point.y) - mRowEdges.begin()) - 1;
    return rectOfRow(row).contains(point) ? row : -1;
}

int TableView::columnAtPoint(Point point) const
{
    for (int column = 0; column < numberOfColumns(); ++column) {
        if (rectOfColumn(column).contains(point))
            return column;
    }
    return -1;
}

TableView::RowRange TableView::rowsInRect(const Rect& rect) const
{
    if (rect.isEmpty())
        return {};
    // With edges 0, 19, 38 and 57, a rectangle from 10 to 38 gives rows 0 and 1: row 2, which it
    // only touches, stays out. The clamping below makes the range empty for a rectangle wholly
    // above or below the rows.
    const auto first = std::ranges::upper_bound(mRowEdges, rect.minY()) - mRowEdges.begin() - 1;
    const auto end = std::ranges::lower_bound(mRowEdges, rect.maxY()) - mRowEdges.begin();
    return {std::max(static_cast<int>(first), 0), std::min(static_cast<int>(end), numberOfRows())};
}

double TableView::desiredHeightForWidth(double) const
{
    const auto* clip = dynamic_cast<const ClipView*>(superview());
    return std::max(mRowEdges.back(), clip ? clip->frame().height() : 0);
}

void TableView::sizeToFit()
{
    const auto* clip = dynamic_cast<ClipView*>(superview());
    if (!clip)
        return;
    setFrameSize({frame().width(), desiredHeightForWidth(frame().width())});
    // The height decides on the scroller, and the scroller on the width.
    if (ScrollView* scrollView = enclosingScrollView())
        scrollView->tile();
    setFrameSize({clip->frame().width(), frame().height()});
}

void TableView::viewDidMoveToSuperview()
{
    auto* clip = dynamic_cast<ClipView*>(superview());
    // Scrolling brings other rows into sight, and a new clip view size changes the table's own, so
    // either asks for a layout.
    const auto relayout = [this] { setNeedsLayout(); };
    mScrollObserver = clip ? clip->observeScrolling(relayout) : Handle();
    mClipObserver = clip ? clip->observeFrame(relayout) : Handle();
}

// Row views

// A list that lay out of sight, in a group that was not yet given its room or a tab not yet chosen, shows its rows once
// it is drawn.
void TableView::viewWillDraw()
{
    View::viewWillDraw();
    if (mIsViewBased && visibleRect() != mPlacedFor)
        layout();
}

void TableView::layout()
{
    // Comes first, since the new frame has a say in what is visible.
    sizeToFit();
    if (!mIsViewBased)
        return;

    mPlacedFor = visibleRect();
    const RowRange visible = rowsInRect(mPlacedFor);
    // An empty range recycles every row view after a reload. Otherwise only rows that left the
    // visible range go, and the others keep their views.
    recycleRowViewsOutside(std::exchange(mRowViewsAreStale, false) ? RowRange() : visible);
    for (int row = visible.first; row < visible.end; ++row) {
        if (!mRowViews.contains(row))
            mRowViews.emplace(row, makeRowView(row));
        placeRowView(*mRowViews[row], row);
    }
}

void TableView::recycleRowViewsOutside(RowRange kept)
{
    // Walks over a copy, because recycleRowView() erases from the map.
    for (const auto& [row, view] : decltype(mRowViews)(mRowViews)) {
        if (row < kept.first || row >= kept.end)
            recycleRowView(row);
    }
}

void TableView::recycleRowView(int row)
{
    const auto found = mRowViews.find(row);
    if (found == mRowViews.end())
        return;
    // Keeps the row view alive after the erase, as its cells are still to be read.
    const auto view = found->second;
    mRowViews.erase(found);
    view->removeFromSuperview();
    for (const auto& cell : view->mCells) {
        if (cell && !cell->identifier().empty())
            mSpareCells.emplace(cell->identifier(), cell);
    }
}

std::shared_ptr<TableRowView> TableView::makeRowView(int row)
{
    const auto supplier = delegate();
    auto view = supplier ? supplier->rowViewForRow(*this, row) : nullptr;
    if (!view)
        view = std::make_shared<TableRowView>();
    // Adds an entry even where the delegate gives no view, so that the index stays the column
    // number. Without a delegate the row has no cells at all.
    for (int column = 0; supplier && column < numberOfColumns(); ++column)
        view->addSubview(view->mCells.emplace_back(supplier->viewForTableColumn(*this, column, row)));
    // Also resets the style of a reused cell, which may come from a row that was selected.
    view->setSelected(isRowSelected(row));
    addSubview(view);
    didAddRowView(*view, row);
    return view;
}

void TableView::placeRowView(TableRowView& view, int row) const
{
    const Rect rowRect = rectOfRow(row);
    view.setFrame(rowRect);
    for (int column = 0; column < numberOfColumns(); ++column) {
        // frameOfCell() answers in the table's coordinates, while a cell lies in its row view. For
        // a row at y = 38 a cell at 39 moves to 1.
        if (View* cell = view.viewAtColumn(column))
            cell->setFrame(frameOfCell(column, row).offset(-rowRect.origin));
    }
}

TableCellView* TableView::viewAtColumn(int column, int row) const
{
    const auto found = mRowViews.find(row);
    return found == mRowViews.end() || mRowViewsAreStale ? nullptr : found->second->viewAtColumn(column);
}

int TableView::rowForView(const View& view) const
{
    for (const auto& [row, rowView] : mRowViews) {
        if (view.isDescendantOf(rowView.get()))
            return row;
    }
    return -1;
}

// Selection

void TableView::selectRowIndexes(IndexSet rows, bool extendSelection)
{
    std::erase_if(rows, [this](int row) { return !hasRow(row); });
    if (extendSelection)
        rows.insert(mSelection.begin(), mSelection.end());
    // A row that the keys chose is reported all the same when it is clicked.
    if (rows == mSelection && !mSelectionIsPending)
        return;

    mSelection = std::move(rows);
    // Everything is settled before the notice, so a delegate that selects the same rows again from
    // within it ends at the check above.
    mSelectionIsPending = false;
    for (const auto& [row, view] : mRowViews)
        view->setSelected(isRowSelected(row));
    setNeedsDisplay();
    selectionDidChange();
}

void TableView::selectionDidChange()
{
    // Keeps the table alive should the delegate let go of it during the notice.
    const auto self = retain(this);
    if (const auto listener = delegate())
        listener->tableViewSelectionDidChange(*this);
}

void TableView::selectForUser(int row, ModifierFlags keys)
{
    const auto judge = delegate();
    // A click below the rows comes with a row that does not exist. The delegate is not asked about
    // it, and selectRowIndexes() drops it, so a plain click there clears the selection.
    if (hasRow(row) && judge && !judge->shouldSelectRow(*this, row))
        return;

    IndexSet rows;
    if (mAllowsMultipleSelection && (keys & kShiftKeyMask) && hasRow(row) && !mSelection.empty()) {
        // The anchor stays put while Shift is held: from anchor 3, row 6 selects 3 to 6, and row 1
        // after that selects 1 to 3. If the anchor is no longer selected, the last selected row
        // takes its place.
        const int anchor = isRowSelected(mAnchorRow) ? mAnchorRow : selectedRow();
        for (int each = std::min(anchor, row); each <= std::max(anchor, row); ++each)
            rows.insert(each);
    } else {
        mAnchorRow = row;
        const bool toggles = keys & kCommandKeyMask;
        // Without multiple selection rows stays empty here, so Command on the selected row
        // deselects it and on another row replaces the selection.
        if (toggles && mAllowsMultipleSelection)
            rows = mSelection;
        if (toggles && isRowSelected(row))
            rows.erase(row);
        else
            rows.insert(row);
    }
    selectRowIndexes(std::move(rows));
}

// Enabled state

void TableView::setEnabled(bool enabled)
{
    if (std::exchange(mEnabled, enabled) == enabled)
        return;
    setNeedsDisplay();
    // Null when enabling, which leaves the first responder alone.
    Window* shown = enabled ? nullptr : window();
    const auto* first = shown ? dynamic_cast<const View*>(shown->firstResponder()) : nullptr;
    if (first && first->isDescendantOf(this))
        shown->makeFirstResponder(nullptr);
}

bool TableView::validateProposedFirstResponder(const Responder& responder, const Event& event) const
{
    return mEnabled && View::validateProposedFirstResponder(responder, event);
}

std::shared_ptr<Menu> TableView::menuForEvent(const Event& event)
{
    // A menu without items shows nothing, and ends the click here.
    static const auto sNone = std::make_shared<Menu>();
    return mEnabled ? View::menuForEvent(event) : sNone;
}

bool TableView::exposesBinding(ViewBinding binding) const
{
    return binding == ViewBinding::Enabled || View::exposesBinding(binding);
}

} // namespace Tavon::Ardenix::Platform
