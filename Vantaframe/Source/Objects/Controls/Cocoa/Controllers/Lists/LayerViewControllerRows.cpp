// LayerViewController: what the outline shows of the wrapper tree, and the rows and cells that show it.

#include "Vantaframe/Source/Objects/Controls/Cocoa/Controllers/Lists/LayerViewController.h"

#include "Vantaframe/Source/Objects/Controls/Cocoa/Lists/Cocoa_LayerView.h"

namespace Tavon::Ardenix {

using namespace Platform;

// The outline's data source

TALayerContainer* LayerViewController::containerOf(const OutlineItem& item)
{
    // A null item stands for the invisible root, which is the controller itself. A plain layer is
    // no container and yields null.
    if (!item)
        return this;
    return static_cast<TALayerListItem*>(item.get())->asGroup();
}

int LayerViewController::numberOfChildrenOfItem(const OutlineItem& item)
{
    if (!item)
        return static_cast<int>(layerCount());
    const TAGroupItem* group = static_cast<const TALayerListItem*>(item.get())->asGroup();
    // A collapsed group reports no children, however many it holds, so the outline sees them only
    // once the wrapper's own expanded flag is set.
    return group && group->isExpanded() ? static_cast<int>(group->layerCount()) : 0;
}

OutlineItem LayerViewController::outlineViewChildOfItem(int index, const OutlineItem& item)
{
    const TALayerContainer* container = containerOf(item);
    // A negative index is stopped before the cast, which would turn -1 into the largest
    // std::size_t.
    return container && index >= 0 ? outlineItem(container->layerItemAtIndex(static_cast<std::size_t>(index)))
                                   : nullptr;
}

bool LayerViewController::isItemExpandable(const OutlineItem& item)
{
    // This depends on neither the flag nor the count, so a collapsed or empty group can still be
    // opened.
    return item && static_cast<const TALayerListItem*>(item.get())->asGroup();
}

String LayerViewController::objectValueForTableColumn(int column, const OutlineItem& item)
{
    const auto wrapper = wrapperOf(item);
    // Only the info column has a text value; the others show their state through the cells from
    // viewForItem.
    return wrapper && column == kInfoColumn ? wrapper->name() : String();
}

// The outline's delegate

std::shared_ptr<TableCellView> LayerViewController::viewForItem(
    OutlineView& outline, int column, const OutlineItem& item)
{
    const auto wrapper = wrapperOf(item);
    if (!wrapper)
        return nullptr;
    const auto self = std::static_pointer_cast<LayerViewController>(retain(this));
    // Whatever depends on the row is set on each call, so a cell that had served another row would
    // keep nothing of it.
    switch (column) {
    case kVisibilityColumn: {
        const auto cell = outline.makeViewWithIdentifier<TALayerVisibilityCellView>("LayerVisibilityCell");
        cell->setVisibility(wrapper->isVisible());
        cell->setDelegate(self);
        return cell;
    }
    case kInfoColumn: {
        const auto cell = outline.makeViewWithIdentifier<TALayerDetailCellView>("LayerDetailCell");
        cell->setRepresentedObject(wrapper);
        cell->setDelegate(self);
        // The fixed layer cannot be renamed, just as writeItems does not let it be dragged.
        cell->setEditableName(wrapper->layerType() != DataBinding::ILayerListItem::kFixedLayerType);
        cell->setNormalTextColor(mNormalTextColor);
        cell->setSelectedItemTextColor(mSelectedItemTextColor);
        return cell;
    }
    case kLockingColumn: {
        const auto cell = outline.makeViewWithIdentifier<TALayerLockingCellView>("LayerLockingCell");
        cell->setRepresentedObject(wrapper);
        cell->setDelegate(self);
        return cell;
    }
    default:
        return nullptr;
    }
}

std::shared_ptr<TableRowView> LayerViewController::rowViewForItem(OutlineView&, const OutlineItem& item)
{
    const auto view = std::make_shared<TALayerRowView>();
    view->setRepresentedObject(item);
    // The row view reports to the outline itself, whereas the cells report to this controller.
    view->setDelegate(mOutline);
    view->setVerticalSeparatorColor(mVerticalSeparatorColor);
    return view;
}

std::optional<double> LayerViewController::heightOfRowByItem(const OutlineView&, const OutlineItem& item)
{
    const bool isGroup = item && static_cast<const TALayerListItem*>(item.get())->asGroup();
    // Only layers grow to fit a preview; a group row keeps the plain height.
    return isGroup ? kRowHeight : mLayerRowHeight;
}

void LayerViewController::outlineViewWillReload(const OutlineView&)
{
    // Asked once a reload rather than once a row.
    const Framework::Cocoa::LayerView* list = adapter();
    // A preview size of 32 gives rows of 36. The height is kept until the next reload, so a
    // changed preview setting does not show before then. Without a host or previews, layers are as
    // high as groups.
    mLayerRowHeight = list && list->GetIsLayerPreviewEnabled() ? list->GetLayerPreviewSize() + 4.0 : kRowHeight;
}

void LayerViewController::outlineViewItemWillExpand(OutlineView&, const OutlineItem& item)
{
    // The wrapper keeps the expanded state, and numberOfChildrenOfItem reads it: until it is set,
    // the group would open with no rows.
    if (const auto group = std::dynamic_pointer_cast<TAGroupItem>(wrapperOf(item)))
        group->setExpanded(true);
}

void LayerViewController::outlineViewItemWillCollapse(OutlineView&, const OutlineItem& item)
{
    // From here on the group counts as having no children, though its wrapper keeps them.
    if (const auto group = std::dynamic_pointer_cast<TAGroupItem>(wrapperOf(item)))
        group->setExpanded(false);
}

bool LayerViewController::shouldSelectRow(const TableView& table, int)
{
    // Clicks on the visibility and locking cells act on the layer without selecting it. With no
    // clicked column the index is negative, and the row is refused as well.
    const int column = table.clickedColumn();
    return column >= 0 && column != kVisibilityColumn && column != kLockingColumn;
}

} // namespace Tavon::Ardenix
