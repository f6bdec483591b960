// The views that a view-based table is made of: one row view for each visible row, with one cell view for each column.
// The table owns them, and hands cell views out again as rows scroll by.
#pragma once

#include "Platform/Views/View.h"

namespace Tavon::Ardenix::Platform {

enum class BackgroundStyle { Normal = 0, Emphasized = 1 };
enum class SelectionHighlightStyle { None = -1, Regular = 0 };

class TableCellView : public View {
public:
    using View::View;

    /// A cell view with an identifier is kept for reuse under it.
    const std::string& identifier() const { return mIdentifier; }
    void setIdentifier(std::string identifier) { mIdentifier = std::move(identifier); }

    /// Emphasized while the row is selected.
    virtual void setBackgroundStyle(BackgroundStyle) {}

private:
    std::string mIdentifier;
};

class TableRowView : public View {
public:
    using View::View;

    bool isSelected() const { return mSelected; }
    SelectionHighlightStyle selectionHighlightStyle() const { return mHighlightStyle; }
    /// Null for a column out of range, or one without a view.
    TableCellView* viewAtColumn(int column) const;

    bool isFlipped() const override { return true; }
    void drawRect(const Rect& dirtyRect) override;

protected:
    virtual void drawSelectionInRect(const Rect& dirtyRect);

private:
    friend class TableView;

    void setSelected(bool selected);

    std::vector<std::shared_ptr<TableCellView>> mCells;
    SelectionHighlightStyle mHighlightStyle = SelectionHighlightStyle::Regular;
    bool mSelected = false;
};

} // namespace Tavon::Ardenix::Platform
