// A table whose rows are the items of a tree, with triangles in its outline column that fold them. It holds the items
// that it shows until the next reload, and knows an item by its address: one that is still there afterwards stays
// expanded and selected.
//
// A view-based outline asks its delegate for views and heights by item rather than by row.
#pragma once

#include "Platform/Views/Tables/TableView.h"

namespace Tavon::Ardenix::Platform {

class OutlineView;
/// Null stands for the root, which has no row.
using OutlineItem = std::shared_ptr<void>;

class OutlineViewDataSource {
public:
    virtual ~OutlineViewDataSource() = default;
    /// Comes before the questions of each reload.
    virtual void outlineViewWillReload(const OutlineView&) {}
    virtual int numberOfChildrenOfItem(const OutlineItem& item) = 0;
    virtual OutlineItem outlineViewChildOfItem(int index, const OutlineItem& item) = 0;
    virtual bool isItemExpandable(const OutlineItem& item) = 0;
    virtual String objectValueForTableColumn(int column, const OutlineItem& item) = 0;

    // Drags of items. A drop goes into an item at a child index, or onto it with -1; the root is null.
    virtual bool writeItems(OutlineView&, const std::vector<OutlineItem>& /*items*/, Pasteboard&) { return false; }
    virtual DragOperation validateDrop(OutlineView&, const DraggingInfo&, const OutlineItem& /*item*/, int /*index*/)
    {
        return DragOperation::None;
    }
    virtual bool acceptDrop(OutlineView&, const DraggingInfo&, const OutlineItem& /*item*/, int /*index*/)
    {
        return false;
    }
};

/// The row-based questions of a table are answered from the item-based ones below.
class OutlineViewDelegate : public TableViewDelegate {
public:
    /// Comes before the outline asks for the item's children, so that the answer can depend on it.
    virtual void outlineViewItemWillExpand(OutlineView&, const OutlineItem&) {}
    virtual void outlineViewItemWillCollapse(OutlineView&, const OutlineItem&) {}
    /// Silence leaves the row with the outline's row height.
    virtual std::optional<double> heightOfRowByItem(const OutlineView&, const OutlineItem&) { return {}; }
    virtual std::shared_ptr<TableCellView> viewForItem(OutlineView&, int /*column*/, const OutlineItem&) { return {}; }
    virtual std::shared_ptr<TableRowView> rowViewForItem(OutlineView&, const OutlineItem&) { return {}; }

private:
    static OutlineView* asOutline(const TableView& table);

    std::optional<double> heightOfRow(const TableView& table, int row) final;
    std::shared_ptr<TableCellView> viewForTableColumn(TableView& table, int column, int row) final;
    std::shared_ptr<TableRowView> rowViewForRow(TableView& table, int row) final;
};

class OutlineView : public TableView, public HasDataSource<OutlineViewDataSource> {
public:
    using TableView::TableView;
    using HasDataSource<OutlineViewDataSource>::dataSource;
    using HasDataSource<OutlineViewDataSource>::setDataSource;

    double indentationPerLevel() const { return mIndentation; }
    void setIndentationPerLevel(double indentation) { mIndentation = indentation; }
    /// The column that is indented by level and has the triangles; the first unless set.
    int outlineTableColumn() const { return mOutlineColumn; }
    void setOutlineTableColumn(int column) { mOutlineColumn = column; }

    OutlineView* asOutlineView() override { return this; }
    void reloadData() override;
    /// Has the item's row views made anew at the next layout. Nothing for an item without a row.
    void reloadItem(const OutlineItem& item);

    // Null and -1 for what is not shown.
    OutlineItem itemAtRow(int row) const;
    int rowForItem(const OutlineItem& item) const;
    int levelForRow(int row) const;
    int levelForItem(const OutlineItem& item) const { return levelForRow(rowForItem(item)); }
    /// Whether the data source gives the item a triangle. False for null.
    bool isExpandable(const OutlineItem& item) const;

    bool isItemExpanded(const OutlineItem& item) const { return mExpanded.contains(item); }
    void expandItem(const OutlineItem& item);
    void collapseItem(const OutlineItem& item);
    /// The delegate, if it is one of an outline.
    std::shared_ptr<OutlineViewDelegate> outlineDelegate() const;

    Rect frameOfCell(int column, int row) const override;
    /// Of the triangle. Empty for a row that cannot be expanded.
    Rect frameOfOutlineCell(int row) const;

    void drawRect(const Rect& dirtyRect) override;
    void mouseDown(const Event& event) override;
    /// The right arrow expands the selected item; the left one collapses it, or else selects its parent.
    void keyDown(const Event& event) override;

protected:
    String textOfCell(int column, int row) const override;
    // A row drop becomes a drop into the parent of the row below the gap, or onto the row's item.
    bool writeRows(const IndexSet& rows, Pasteboard& pasteboard) override;
    DragOperation validateDrop(const DraggingInfo& info, int row, TableViewDropOperation operation) override;
    bool acceptDrop(const DraggingInfo& info, int row, TableViewDropOperation operation) override;
    /// Gives the row of an item that can be expanded its triangle.
    void didAddRowView(TableRowView& view, int row) override;

private:
    friend class OutlineViewDelegate;

    struct Row {
        OutlineItem item;
        OutlineItem parent;
        int level = 0;
        int index = 0;
        bool isExpandable = false;
    };

    /// The item and the child index of a drop at a row.
    std::pair<OutlineItem, int> dropTarget(int row, TableViewDropOperation operation) const;

    const Row* findRow(int row) const;
    void rebuildRows();
    void appendChildren(OutlineViewDataSource& source, const OutlineItem& parent, int level);

    std::vector<Row> mRows;
    std::set<std::weak_ptr<void>, std::owner_less<>> mExpanded;
    double mIndentation = 16;
    int mOutlineColumn = 0;
};

} // namespace Tavon::Ardenix::Platform
