#include "Platform/Views/Tables/TableView.h"

#include "Platform/Graphics/Context.h"
#include "Platform/Views/Controls/ScrollView.h"
#include "Platform/Views/Controls/TextField.h"
#include "Platform/Views/Menus/Menu.h"
#include "Platform/Views/Window.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Tavon::Ardenix::Platform {

namespace {

constexpr double kStripeAlpha = 0.05;
/// Of the selection of a disabled table.
constexpr double kMutedSelectionAlpha = 0.5;
/// How far the pointer goes with the button down before the rows under it are dragged.
constexpr double kDragThreshold = 4;
constexpr double kDragImageOpacity = 0.7;
constexpr double kDropLineWidth = 2;
constexpr int kNoDrop = -2;

/// The line, or the frame, that shows where a drop would go.
class DropIndicator final : public View {
public:
    explicit DropIndicator(bool isLine)
        : mIsLine(isLine)
    {
    }

    void setLine(bool isLine)
    {
        if (std::exchange(mIsLine, isLine) != isLine)
            setNeedsDisplay();
    }

    bool isFlipped() const override { return true; }
    View* hitTest(Point) override { return nullptr; }
    void drawRect(const Rect&) override
    {
        if (mIsLine)
            rectFill(bounds(), Color::keyboardFocusIndicatorColor());
        else
            frameRect(bounds(), Color::keyboardFocusIndicatorColor(), kDropLineWidth);
    }

private:
    bool mIsLine;
};

} // namespace

void TableView::reloadData()
{
    const auto source = dataSource();
    const std::size_t selectedBefore = mSelection.size();
    resetRows(source ? source->numberOfRowsInTableView(*this) : 0, mSelection);
    if (mSelection.size() != selectedBefore)
        selectionDidChange();
}

void TableView::reloadDataForRowIndexes(const IndexSet& rows)
{
    for (const int row : rows)
        recycleRowView(row);
    setNeedsLayout();
    setNeedsDisplay();
}

void TableView::resetRows(int count, IndexSet selection)
{
    const auto measurer = delegate();
    mRowEdges.resize(1);
    for (int row = 0; row < count; ++row) {
        const auto height = measurer ? measurer->heightOfRow(*this, row) : std::nullopt;
        mRowEdges.push_back(mRowEdges.back() + height.value_or(mRowHeight) + mSpacing.height);
    }
    mSelection = std::move(selection);
    std::erase_if(mSelection, [this](int row) { return !hasRow(row); });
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
    double spare = frame().width();
    double sharers = 0;
    for (const TableColumn& each : mColumns) {
        spare -= each.width + mSpacing.width;
        sharers += each.resizesWithTable ? 1 : 0;
    }
    Rect rect{0, 0, 0, frame().height()};
    for (const TableColumn& each : std::span(mColumns).first(static_cast<std::size_t>(column) + 1)) {
        rect.origin.x = rect.maxX();
        rect.size.width = each.width + mSpacing.width + (each.resizesWithTable ? std::max(spare, 0.0) / sharers : 0);
    }
    return rect;
}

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
    const auto relayout = [this] { setNeedsLayout(); };
    mScrollObserver = clip ? clip->observeScrolling(relayout) : Handle();
    mClipObserver = clip ? clip->observeFrame(relayout) : Handle();
}

// Row views

void TableView::layout()
{
    sizeToFit();
    if (!mIsViewBased)
        return;

    const RowRange visible = rowsInRect(visibleRect());
    recycleRowViewsOutside(std::exchange(mRowViewsAreStale, false) ? RowRange() : visible);
    for (int row = visible.first; row < visible.end; ++row) {
        if (!mRowViews.contains(row))
            mRowViews.emplace(row, makeRowView(row));
        placeRowView(*mRowViews[row], row);
    }
}

void TableView::recycleRowViewsOutside(RowRange kept)
{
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
    for (int column = 0; supplier && column < numberOfColumns(); ++column)
        view->addSubview(view->mCells.emplace_back(supplier->viewForTableColumn(*this, column, row)));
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

// Drawing

void TableView::drawRect(const Rect& dirtyRect)
{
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
    if (!mEnabled)
        return Color::disabledControlTextColor();
    return isRowSelected(row) ? Color::selectedControlTextColor() : Color::textColor();
}

void TableView::setEnabled(bool enabled)
{
    if (std::exchange(mEnabled, enabled) == enabled)
        return;
    setNeedsDisplay();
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

void TableView::drawTexts(const Rect& rect)
{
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
        for (int row = rows.first; row < rows.end; ++row)
            rectFill({0, rectOfRow(row).maxY() - 1, frame().width(), 1}, mGridColor);
    }
    // Only as far down as the rows go.
    if ((mGridStyleMask & SolidVerticalGridLineMask) && rows.first < rows.end) {
        const double top = rectOfRow(rows.first).minY();
        const double bottom = rectOfRow(rows.end - 1).maxY();
        for (int column = 0; column + 1 < numberOfColumns(); ++column)
            rectFill({rectOfColumn(column).maxX() - 1, top, 1, bottom - top}, mGridColor);
    }
}

void TableView::showDropIndicator()
{
    const Rect indicator = dropIndicatorRect();
    if (indicator.isEmpty()) {
        if (const auto shown = std::exchange(mDropIndicator, nullptr))
            shown->removeFromSuperview();
        return;
    }
    const bool isLine = mDropOperation == TableViewDropOperation::Above;
    if (!mDropIndicator)
        mDropIndicator = std::make_shared<DropIndicator>(isLine);
    static_cast<DropIndicator&>(*mDropIndicator).setLine(isLine);
    mDropIndicator->setFrame(indicator);
    // Rows that came into sight since were added above it.
    if (subviews().empty() || subviews().back() != mDropIndicator)
        addSubview(mDropIndicator);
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
    mSelectionIsPending = false;
    for (const auto& [row, view] : mRowViews)
        view->setSelected(isRowSelected(row));
    setNeedsDisplay();
    selectionDidChange();
}

void TableView::selectRowForKeyboard(int row)
{
    if (!hasRow(row))
        return;
    const auto self = retain(this);
    scrollRectToVisible(rectOfRow(row));
    if (!mSelectsOnReturn) {
        selectForUser(row, 0);
        return;
    }
    const auto judge = delegate();
    if (judge && !judge->shouldSelectRow(*this, row))
        return;
    mSelection = {row};
    mAnchorRow = row;
    for (const auto& [shown, view] : mRowViews)
        view->setSelected(isRowSelected(shown));
    setNeedsDisplay();
    mSelectionIsPending = true;
}

void TableView::selectionDidChange()
{
    const auto self = retain(this);
    if (const auto listener = delegate())
        listener->tableViewSelectionDidChange(*this);
}

void TableView::selectForUser(int row, ModifierFlags keys)
{
    const auto judge = delegate();
    if (hasRow(row) && judge && !judge->shouldSelectRow(*this, row))
        return;

    IndexSet rows;
    if (mAllowsMultipleSelection && (keys & kShiftKeyMask) && hasRow(row) && !mSelection.empty()) {
        const int anchor = isRowSelected(mAnchorRow) ? mAnchorRow : selectedRow();
        for (int each = std::min(anchor, row); each <= std::max(anchor, row); ++each)
            rows.insert(each);
    } else {
        mAnchorRow = row;
        const bool toggles = keys & kCommandKeyMask;
        if (toggles && mAllowsMultipleSelection)
            rows = mSelection;
        if (toggles && isRowSelected(row))
            rows.erase(row);
        else
            rows.insert(row);
    }
    selectRowIndexes(std::move(rows));
}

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

void TableView::keyDown(const Event& event)
{
    if (!mEnabled) {
        View::keyDown(event);
        return;
    }
    if (Window* shown = window(); shown && shown->moveInKeyViewLoop(event))
        return;
    const int count = numberOfRows();
    const int first = mSelection.empty() ? count : *mSelection.begin();
    const int last = mSelection.empty() ? -1 : *mSelection.rbegin();
    const RowRange shown = rowsInRect(visibleRect());
    const int page = std::max(shown.end - shown.first - 1, 1);
    int row = -1;
    const char16_t key =
        event.hasModifier(kCommandKeyMask | kControlKeyMask | kOptionKeyMask) ? 0 : event.keyCharacter();
    if ((key == KeyCharacter::Return || key == KeyCharacter::Enter) && mSelectionIsPending) {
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

// Row drags

bool TableView::startRowDrag(const Event& event)
{
    const auto self = retain(this);
    const IndexSet rows = isRowSelected(mClickedRow) ? mSelection : IndexSet{mClickedRow};
    Pasteboard pasteboard;
    if (!hasRow(mClickedRow) || !writeRows(rows, pasteboard))
        return false;
    const auto [image, corner] = dragImageForRowsWithIndexes(rows);
    beginDraggingSession(*this, image, corner, event, std::move(pasteboard));
    return true;
}

bool TableView::writeRows(const IndexSet& rows, Pasteboard& pasteboard)
{
    const auto source = dataSource();
    return source && source->writeRowsWithIndexes(*this, rows, pasteboard);
}

DragOperation TableView::validateDrop(const DraggingInfo& info, int row, TableViewDropOperation operation)
{
    const auto source = dataSource();
    return source ? source->validateDrop(*this, info, row, operation) : DragOperation::None;
}

bool TableView::acceptDrop(const DraggingInfo& info, int row, TableViewDropOperation operation)
{
    const auto source = dataSource();
    return source && source->acceptDrop(*this, info, row, operation);
}

std::pair<Image, Point> TableView::dragImageForRowsWithIndexes(const IndexSet& rows)
{
    // Rows out of sight have no views to show; the one under the pointer always is in sight.
    Rect area;
    for (const int row : rows)
        area = area.united(rectOfRow(row).intersected(visibleRect()));
    if (area.isEmpty())
        area = rectOfRow(mClickedRow);
    const Image shown = snapshotOfRect(area);
    const Rect whole({}, area.size);
    const Image faded = Image::draw(
        area.size, [&] { shown.drawInRect(whole, {}, CompositingOperation::Copy, kDragImageOpacity); },
        window() ? window()->backingScaleFactor() : 1);
    return {faded, {area.minX(), area.maxY()}};
}

void TableView::draggingSessionEnded(Point, DragOperation)
{
    mDragStart.reset();
    mFieldToEditOnRelease.reset();
}

void TableView::setDropRow(int row, TableViewDropOperation operation)
{
    mDropRow = row;
    mDropOperation = operation;
}

DragOperation TableView::draggingEntered(const DraggingInfo& info)
{
    return proposeDrop(info);
}

std::optional<DragOperation> TableView::draggingUpdated(const DraggingInfo& info)
{
    return proposeDrop(info);
}

DragOperation TableView::proposeDrop(const DraggingInfo& info)
{
    const auto self = retain(this);
    const Point point = convertPointFromView(info.location, nullptr);
    int row = rowAtPoint({std::clamp(point.x, 0.0, std::max(frame().width() - 1, 0.0)), point.y});
    TableViewDropOperation operation = TableViewDropOperation::On;
    if (row < 0) {
        row = point.y < 0 ? 0 : numberOfRows();
        operation = TableViewDropOperation::Above;
    } else if (const Rect rect = rectOfRow(row); point.y < rect.minY() + rect.height() / 4) {
        operation = TableViewDropOperation::Above;
    } else if (point.y >= rect.maxY() - rect.height() / 4) {
        ++row;
        operation = TableViewDropOperation::Above;
    }

    setDropRow(row, operation);
    const DragOperation answer = validateDrop(info, row, operation);
    if (answer == DragOperation::None)
        mDropRow = kNoDrop;
    showDropIndicator();
    return answer;
}

void TableView::draggingExited(const DraggingInfo&)
{
    mDropRow = kNoDrop;
    showDropIndicator();
}

bool TableView::performDragOperation(const DraggingInfo& info)
{
    const auto self = retain(this);
    const int row = std::exchange(mDropRow, kNoDrop);
    showDropIndicator();
    return row != kNoDrop && acceptDrop(info, row, mDropOperation);
}

Rect TableView::dropIndicatorRect() const
{
    if (mDropRow == kNoDrop)
        return {};
    if (mDropOperation == TableViewDropOperation::On)
        return hasRow(mDropRow) ? rectOfRow(mDropRow) : visibleRect();
    const double y = hasRow(mDropRow) ? rectOfRow(mDropRow).minY() : mRowEdges.back();
    return {0, std::max(y - kDropLineWidth / 2, 0.0), frame().width(), kDropLineWidth};
}

} // namespace Tavon::Ardenix::Platform
