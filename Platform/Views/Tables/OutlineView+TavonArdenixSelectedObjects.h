// An outline view's selection as items rather than rows, for hosts that keep their own items.
#pragma once

#include "Platform/Views/Tables/OutlineView.h"

namespace Tavon::Ardenix::Platform {

/// The items at the rows, in ascending row order; rows that show nothing are left out.
std::vector<OutlineItem> ardenix_objectsAtIndexes(const OutlineView& outline, const IndexSet& rows);
/// Empty for an empty selection.
std::vector<OutlineItem> ardenix_selectedItems(const OutlineView& outline);
/// Selects exactly the rows of those items that are shown. Nothing is expanded or scrolled.
void ardenix_setSelectedItems(OutlineView& outline, const std::vector<OutlineItem>& items);

} // namespace Tavon::Ardenix::Platform
