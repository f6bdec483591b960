// The view of a tree: an outline of one striped column.
#pragma once

#include "Platform/Views/Tables/OutlineView.h"

namespace Tavon::Ardenix {

class TATreeView : public Platform::OutlineView {
public:
    explicit TATreeView(const Platform::Rect& frame = {})
        : OutlineView(frame)
    {
        setUsesAlternatingRowBackgroundColors(true);
        addTableColumn({.resizesWithTable = true});
    }

    /// Null unless exactly one row is selected.
    Platform::OutlineItem selectedItem() const
    {
        return selectedRowIndexes().size() == 1 ? itemAtRow(selectedRow()) : nullptr;
    }
};

} // namespace Tavon::Ardenix
