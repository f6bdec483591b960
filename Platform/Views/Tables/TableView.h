// Rows and columns without a header, usually as the document of a scroll view, which it then fills. It is flipped.
//
// A table draws the texts that its data source gives, unless it is view-based: then its delegate supplies views, for
// the visible rows only and not before the next layout.
#pragma once

#include "Platform/Graphics/Color.h"
#include "Platform/Views/Delegation.h"
#include "Platform/Views/Dragging.h"
#include "Platform/Views/Tables/TableRowView.h"

#include <map>
#include <optional>
#include <set>

namespace Tavon::Ardenix::Platform {

class OutlineView;
class TableView;
class TextField;
using IndexSet = std::set<int>;

/// Onto a row, or into the gap above it. The gap above the row after the last is the end of the table.
enum class TableViewDropOperation { On = 0, Above = 1 };

/// Which lines the grid colour draws.
enum GridStyleMask : unsigned { GridNone = 0, SolidVerticalGridLineMask = 1, SolidHorizontalGridLineMask = 2 };

struct TableColumn {
    double width = 0;
    /// Such columns share the width that the others leave.
    bool resizesWithTable = false;
};

class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;
    virtual int numberOfRowsInTableView(const TableView& table) = 0;
    virtual String objectValueForTableColumn(const TableView&, int /*column*/, int /*row*/) { return {}; }

    // Row drags. A drag starts once the rows are on the pasteboard; drops come only to a table registered for one of
    // the pasteboard's types.
    virtual bool writeRowsWithIndexes(TableView&, const IndexSet& /*rows*/, Pasteboard&) { return false; }
    /// May send the drop elsewhere with setDropRow().
    virtual DragOperation validateDrop(TableView&, const DraggingInfo&, int /*row*/, TableViewDropOperation)
    {
        return DragOperation::None;
    }
    virtual bool acceptDrop(TableView&, const DraggingInfo&, int /*row*/, TableViewDropOperation) { return false; }
};

class TableViewDelegate {
public:
    virtual ~TableViewDelegate() = default;
    /// Silence leaves the row with the table's row height.
    virtual std::optional<double> heightOfRow(const TableView&, int /*row*/) { return {}; }
    virtual std::shared_ptr<TableCellView> viewForTableColumn(TableView&, int /*column*/, int /*row*/) { return {}; }
    virtual std::shared_ptr<TableRowView> rowViewForRow(TableView&, int /*row*/) { return {}; }
    /// Is asked about the user's changes only.
    virtual bool shouldSelectRow(const TableView&, int /*row*/) { return true; }
    /// Comes at once after every real change, whoever made it.
    virtual void tableViewSelectionDidChange(TableView&) {}
};

class TableView : public View,
                  public DraggingSource,
                  public DraggingDestination,
                  public HasAction<TableView>,
                  public HasDelegate<TableViewDelegate>,
                  public HasDataSource<TableViewDataSource> {
public:
    /// From `first` up to, and without, `end`.
    struct RowRange {
        int first = 0;
        int end = 0;
    };

    using View::View;

    // The first layout after reloadData() follows these.
    void addTableColumn(TableColumn column) { mColumns.push_back(column); }
    void setViewBased(bool viewBased) { mIsViewBased = viewBased; }
    bool isViewBased() const { return mIsViewBased; }
    double rowHeight() const { return mRowHeight; }
    void setRowHeight(double height) { mRowHeight = height; }
    Size intercellSpacing() const { return mSpacing; }
    void setIntercellSpacing(Size spacing) { mSpacing = spacing; }
    void setUsesAlternatingRowBackgroundColors(bool alternates) { mAlternates = alternates; }
    /// There are no lines while it is null.
    void setGridColor(const Color& color) { mGridColor = color; }
    /// Lines below the rows, unless it is set otherwise. A line between columns stands right of each but the last.
    void setGridStyleMask(unsigned mask) { mGridStyleMask = mask; }
    unsigned gridStyleMask() const { return mGridStyleMask; }

    /// Null unless the table is an outline. It spares the delegate of an outline a cast for every row.
    virtual OutlineView* asOutlineView() { return nullptr; }

    /// Counts and measures the rows anew. Selected rows that are no longer there leave the selection.
    virtual void reloadData();
    /// Has the views of these rows made anew at the next layout, with their heights as they were.
    void reloadDataForRowIndexes(const IndexSet& rows);
    int numberOfRows() const { return static_cast<int>(mRowEdges.size()) - 1; }
    int numberOfColumns() const { return static_cast<int>(mColumns.size()); }

    // Outside the table the answers are an empty rectangle, -1 and null.
    Rect rectOfRow(int row) const;
    Rect rectOfColumn(int column) const;
    virtual Rect frameOfCell(int column, int row) const;
    int rowAtPoint(Point point) const;
    int columnAtPoint(Point point) const;
    RowRange rowsInRect(const Rect& rect) const;
    /// Null also for a row that is not in view.
    TableCellView* viewAtColumn(int column, int row) const;
    /// The row whose row view holds the view, or -1.
    int rowForView(const View& view) const;

    /// A cell view that has gone out of sight, or else a new one. An identifier stands for one class.
    template <class CellView>
    std::shared_ptr<CellView> makeViewWithIdentifier(const std::string& identifier)
    {
        if (auto spare = mSpareCells.extract(identifier))
            return std::static_pointer_cast<CellView>(spare.mapped());
        auto view = std::make_shared<CellView>();
        view->setIdentifier(identifier);
        return view;
    }

    void setAllowsMultipleSelection(bool allows) { mAllowsMultipleSelection = allows; }
    const IndexSet& selectedRowIndexes() const { return mSelection; }
    bool isRowSelected(int row) const { return mSelection.contains(row); }
    /// The last of the selected rows, or -1.
    int selectedRow() const { return mSelection.empty() ? -1 : *mSelection.rbegin(); }
    /// Rows out of range are left out.
    void selectRowIndexes(IndexSet rows, bool extendSelection = false);
    /// As in a list of results that pops up: the keys only move the selection, and Return or Enter then reports it,
    /// as a click does at once.
    void setSelectsOnReturn(bool selects) { mSelectsOnReturn = selects; }
    /// Selects the row alone for the keyboard: at once, or at the next Return where that is what counts.
    void selectRowForKeyboard(int row);

    /// Where the latest click was.
    int clickedRow() const { return mClickedRow; }
    int clickedColumn() const { return mClickedColumn; }
    const Action<TableView>& doubleAction() const { return mDoubleAction; }
    void setDoubleAction(Action<TableView> action) { mDoubleAction = std::move(action); }

    /// Takes the width of the clip view, and the height of the rows or of the clip view, whichever is more.
    void sizeToFit();

    /// As a control's. A disabled table takes no mouse, in its cells neither, and draws its texts in the disabled text
    /// colour and its selection muted. It gives up the keyboard, it or the cell that has it, and takes it by no click
    /// and no Tab.
    bool isEnabled() const { return mEnabled; }
    virtual void setEnabled(bool enabled);
    bool exposesBinding(ViewBinding binding) const override;
    /// A disabled table shows no menu, and keeps the click from showing the menu of a view around it.
    std::shared_ptr<Menu> menuForEvent(const Event& event) override;

    // Row drags
    void setDraggingSourceOperationMask(DragOperation mask) { mSourceOperationMask = mask; }
    /// Within validateDrop(), where the drop is to go instead. Row -1 onto is the table as a whole.
    void setDropRow(int row, TableViewDropOperation operation);
    DragOperation draggingSourceOperationMask() const override { return mSourceOperationMask; }
    void draggingSessionEnded(Point, DragOperation) override;
    DragOperation draggingEntered(const DraggingInfo& info) override;
    std::optional<DragOperation> draggingUpdated(const DraggingInfo& info) override;
    void draggingExited(const DraggingInfo&) override;
    bool performDragOperation(const DraggingInfo& info) override;

    bool isFlipped() const override { return true; }
    double desiredHeightForWidth(double) const override;
    void drawRect(const Rect& dirtyRect) override;
    View* hitTest(Point point) override;
    bool acceptsFirstResponder() const override { return mEnabled; }
    bool validateProposedFirstResponder(const Responder& responder, const Event& event) const override;
    /// A click gives it the keyboard, for the arrow keys, even in a panel that becomes key only if needed.
    bool needsPanelToBecomeKey() const override { return true; }
    bool acceptsFirstMouse(const Event&) const override { return true; }
    void mouseDown(const Event& event) override;
    void mouseDragged(const Event& event) override;
    void mouseUp(const Event& event) override;
    void keyDown(const Event& event) override;

protected:
    /// A press anywhere in the table ends an edit in one of its cells and keeps the text, as a click elsewhere does,
    /// even where the table does not take the keyboard itself.
    void endEditingInCells();

    /// Gives the table this many rows, and these of them as its selection, without a notice.
    void resetRows(int count, IndexSet selection);

    // These ask the data source and the delegate.
    virtual String textOfCell(int column, int row) const;
    virtual void selectionDidChange();

    /// The row view has its cells, and is about to be placed.
    virtual void didAddRowView(TableRowView&, int /*row*/) {}

    void takeBoundEnabled(bool enabled) override { setEnabled(enabled); }

    virtual void drawBackgroundInClipRect(const Rect& rect);
    /// A view-based table leaves this to its row views.
    virtual void highlightSelectionInClipRect(const Rect& rect);
    virtual void drawGridInClipRect(const Rect& rect);
    Color textColorOfRow(int row) const;

    // Row drags. These ask the data source; an outline asks its own about items.
    virtual bool writeRows(const IndexSet& rows, Pasteboard& pasteboard);
    virtual DragOperation validateDrop(const DraggingInfo& info, int row, TableViewDropOperation operation);
    virtual bool acceptDrop(const DraggingInfo& info, int row, TableViewDropOperation operation);
    /// The rows as they are on screen, faded, and where the image's bottom left corner stands in the table.
    virtual std::pair<Image, Point> dragImageForRowsWithIndexes(const IndexSet& rows);

    void layout() override;
    void viewDidMoveToSuperview() override;
    void viewWillDraw() override;
    /// Selects the row as a key that moves the selection does, by the road of a click. Shift extends the selection.
    void selectRowByKey(int row, ModifierFlags keys);

private:
    bool hasRow(int row) const { return row >= 0 && row < numberOfRows(); }
    void drawTexts(const Rect& rect);
    void selectForUser(int row, ModifierFlags keys);
    void recycleRowViewsOutside(RowRange kept);
    void recycleRowView(int row);
    std::shared_ptr<TableRowView> makeRowView(int row);
    void placeRowView(TableRowView& view, int row) const;
    /// Whether the rows went onto a pasteboard and a drag began.
    bool startRowDrag(const Event& event);
    void selectRowAlongDrag(Point point);
    DragOperation proposeDrop(const DraggingInfo& info);
    /// Empty while no drop is proposed.
    Rect dropIndicatorRect() const;
    /// Lies above the rows, whose views would hide what the table itself draws.
    void showDropIndicator();
    TextField* editableFieldAt(Point point) const;

    std::vector<TableColumn> mColumns;
    /// The top of each row, and the bottom of the last.
    std::vector<double> mRowEdges{0.0};
    std::map<int, std::shared_ptr<TableRowView>> mRowViews;
    std::multimap<std::string, std::shared_ptr<TableCellView>> mSpareCells;
    IndexSet mSelection;
    Action<TableView> mDoubleAction;
    Handle mScrollObserver;
    Handle mClipObserver;
    /// What was in sight when the row views were last placed. Any view around may change it, not only the clip view.
    Rect mPlacedFor;
    Color mGridColor;
    unsigned mGridStyleMask = SolidHorizontalGridLineMask;
    DragOperation mSourceOperationMask = DragOperation::Every;
    /// Where a press began that may become a drag, while it may.
    std::optional<Point> mDragStart;
    /// A row that a plain press on the selection is to select alone, unless the press becomes a drag.
    int mRowToSelectOnRelease = -1;
    /// The text of an already selected row that was pressed: its edit starts at the release, unless the press becomes
    /// a drag of the row.
    std::weak_ptr<TextField> mFieldToEditOnRelease;
    std::shared_ptr<View> mDropIndicator;
    // Where the drag over the table would drop: -2 while there is none.
    int mDropRow = -2;
    TableViewDropOperation mDropOperation = TableViewDropOperation::On;
    Size mSpacing{3, 2};
    double mRowHeight = 17;
    /// Where a selection with Shift starts from.
    int mAnchorRow = -1;
    int mClickedRow = -1;
    int mClickedColumn = -1;
    bool mIsViewBased = false;
    bool mEnabled = true;
    bool mRowViewsAreStale = false;
    bool mAlternates = false;
    bool mAllowsMultipleSelection = false;
    bool mSelectsOnReturn = false;
    /// A drag that moves the selection of a single-selection table with the pointer, until the release.
    bool mSelectsAlongDrag = false;
    /// A selection made by the keys that Return has yet to report.
    bool mSelectionIsPending = false;
};

} // namespace Tavon::Ardenix::Platform
