// TableView: row drags, with the table as the source of a drag of its rows and as the destination that shows
// where a drop would go.

#include "Platform/Views/Tables/TableView.h"

#include "Platform/Graphics/Context.h"
#include "Platform/Views/Window.h"

#include <algorithm>
#include <utility>

namespace Tavon::Ardenix::Platform {

namespace {

constexpr double kDragImageOpacity = 0.7;
constexpr double kDropLineWidth = 2;
// Differs from -1, which as a drop row stands for the table as a whole.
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
    // Lets the mouse through to the rows beneath.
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

bool TableView::startRowDrag(const Event& event)
{
    const auto self = retain(this);
    // A drag from a selected row takes the whole selection along; one from another row takes that
    // row alone and leaves the selection as it is.
    const IndexSet rows = isRowSelected(mClickedRow) ? mSelection : IndexSet{mClickedRow};
    Pasteboard pasteboard;
    // The row is checked first, so the data source is not asked about a press outside the rows.
    // The image is made only once the rows are written.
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
    // The area is one rectangle around the visible parts, so with rows 2 and 5 the rows between
    // them are in the image too.
    for (const int row : rows)
        area = area.united(rectOfRow(row).intersected(visibleRect()));
    if (area.isEmpty())
        area = rectOfRow(mClickedRow);
    const Image shown = snapshotOfRect(area);
    const Rect whole({}, area.size);
    const Image faded = Image::draw(
        area.size, [&] { shown.drawInRect(whole, {}, CompositingOperation::Copy, kDragImageOpacity); },
        window() ? window()->backingScaleFactor() : 1);
    // The table is flipped, so the bottom of the area is its maxY.
    return {faded, {area.minX(), area.maxY()}};
}

void TableView::draggingSessionEnded(Point, DragOperation)
{
    // The press has become a drag, so it must lead neither to another drag nor to an edit.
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
    // Moves x into the table, so that a point beside a row still counts for it. The inner max
    // keeps the upper bound from falling below 0 in a table narrower than 1 point, since
    // std::clamp needs its bounds in order.
    int row = rowAtPoint({std::clamp(point.x, 0.0, std::max(frame().width() - 1, 0.0)), point.y});
    // The outer quarters of a row mean the gaps, and the middle half means the row. In a row from
    // 40 to 60, y below 45 is the gap above it, 55 and more is the gap above the next row, and the
    // rest is onto it. Outside the rows it is the gap at the nearer end.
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

    // Has to come before validateDrop(), within which setDropRow() may replace this proposal. The
    // indicator and the drop then go by the members, not by the local values.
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
    // Clears the proposal first, so that the indicator is gone before acceptDrop() runs. The
    // operation is left in its member and read below.
    const int row = std::exchange(mDropRow, kNoDrop);
    showDropIndicator();
    return row != kNoDrop && acceptDrop(info, row, mDropOperation);
}

Rect TableView::dropIndicatorRect() const
{
    if (mDropRow == kNoDrop)
        return {};
    // Onto a row that does not exist, such as -1, frames all that is visible of the table.
    if (mDropOperation == TableViewDropOperation::On)
        return hasRow(mDropRow) ? rectOfRow(mDropRow) : visibleRect();
    // The row after the last has no rectangle, so its gap lies at the bottom edge. The line is
    // centred on the gap: at 38 it covers 37 to 39, and at the very top it is held at 0 to 2.
    const double y = hasRow(mDropRow) ? rectOfRow(mDropRow).minY() : mRowEdges.back();
    return {0, std::max(y - kDropLineWidth / 2, 0.0), frame().width(), kDropLineWidth};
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
    // The cast holds because the view is made just above as a DropIndicator. One view serves for
    // line and frame while the drag moves on.
    static_cast<DropIndicator&>(*mDropIndicator).setLine(isLine);
    mDropIndicator->setFrame(indicator);
    // Rows that came into sight since were added above it.
    if (subviews().empty() || subviews().back() != mDropIndicator)
        addSubview(mDropIndicator);
}

} // namespace Tavon::Ardenix::Platform
