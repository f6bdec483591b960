/*
 * Translates between rows and items in both directions: reading skips rows without an item, and
 * writing skips items without a row.
 */
#include "Platform/Views/Tables/OutlineView+TavonArdenixSelectedObjects.h"

namespace Tavon::Ardenix::Platform {

std::vector<OutlineItem> ardenix_objectsAtIndexes(const OutlineView& outline, const IndexSet& rows)
{
    std::vector<OutlineItem> items;
    for (const int row : rows) {
        if (OutlineItem item = outline.itemAtRow(row))
            items.push_back(std::move(item));
    }
    return items;
}

std::vector<OutlineItem> ardenix_selectedItems(const OutlineView& outline)
{
    return ardenix_objectsAtIndexes(outline, outline.selectedRowIndexes());
}

void ardenix_setSelectedItems(OutlineView& outline, const std::vector<OutlineItem>& items)
{
    IndexSet rows;
    for (const auto& item : items) {
        // An item inside a folded parent has no row and drops out. If none is left, the empty set
        // is still passed on.
        if (const int row = outline.rowForItem(item); row != -1)
            rows.insert(row);
    }
    outline.selectRowIndexes(std::move(rows), false);
}

} // namespace Tavon::Ardenix::Platform
