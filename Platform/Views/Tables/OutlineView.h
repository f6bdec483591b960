// A table whose rows are the items of a tree, with triangles in the first column that fold them. It holds the items
// that it shows until the next reload, and knows an item by its address: one that is still there afterwards stays
// expanded and selected.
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
};

class OutlineView : public TableView, public HasDataSource<OutlineViewDataSource> {
public:
    using TableView::TableView;
    using HasDataSource<OutlineViewDataSource>::dataSource;
    using HasDataSource<OutlineViewDataSource>::setDataSource;

    double indentationPerLevel() const { return mIndentation; }
    void setIndentationPerLevel(double indentation) { mIndentation = indentation; }

    void reloadData() override;

    // Null and -1 for what is not shown.
    OutlineItem itemAtRow(int row) const;
    int rowForItem(const OutlineItem& item) const;
    int levelForRow(int row) const;

    bool isItemExpanded(const OutlineItem& item) const { return mExpanded.contains(item); }
    void expandItem(const OutlineItem& item);
    void collapseItem(const OutlineItem& item);

    Rect frameOfCell(int column, int row) const override;
    /// Of the triangle. Empty for a row that cannot be expanded.
    Rect frameOfOutlineCell(int row) const;

    void drawRect(const Rect& dirtyRect) override;
    void mouseDown(const Event& event) override;
    /// The right and the left arrow expand and collapse the selected item.
    void keyDown(const Event& event) override;

protected:
    String textOfCell(int column, int row) const override;

private:
    struct Row {
        OutlineItem item;
        int level = 0;
        bool isExpandable = false;
    };

    const Row* findRow(int row) const;
    void rebuildRows();
    void appendChildren(OutlineViewDataSource& source, const OutlineItem& parent, int level);

    std::vector<Row> mRows;
    std::set<std::weak_ptr<void>, std::owner_less<>> mExpanded;
    double mIndentation = 16;
};

} // namespace Tavon::Ardenix::Platform
