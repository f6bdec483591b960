// LayerViewController: dragging a row to another place in the tree, which the host then makes.

#include "Vantaframe/Source/Objects/Controls/Cocoa/Controllers/Lists/LayerViewController.h"

#include "Vantaframe/Source/Objects/Controls/Cocoa/Lists/Cocoa_LayerView.h"

#include <algorithm>

namespace Tavon::Ardenix {

using namespace Platform;

// Drags

bool LayerViewController::writeItems(OutlineView&, const std::vector<OutlineItem>& items, Pasteboard& pasteboard)
{
    // A drag carries exactly one row: with no item or several, the wrapper is null and no drag
    // starts. A group can be dragged only while it is collapsed.
    const auto wrapper = items.size() == 1 ? wrapperOf(items.front()) : nullptr;
    if (!wrapper || (wrapper->asGroup() && mOutline->isItemExpanded(items.front()))
        || wrapper->layerType() == DataBinding::ILayerListItem::kFixedLayerType)
        return false;
    pasteboard.declareTypes({kLayerPasteboardType});
    // The pasteboard is given only a type, so the rows themselves travel in this member, which
    // validateDrop and acceptDrop read back.
    mDraggedItems = {wrapper};
    return true;
}

DragOperation LayerViewController::validateDrop(
    OutlineView& outline, const DraggingInfo& info, const OutlineItem& item, int index)
{
    if (info.source.get() != &outline || !info.pasteboard.hasType(kLayerPasteboardType))
        return DragOperation::None;
    const TALayerContainer* target = this;
    if (item) {
        target = wrapperOf(item)->asGroup();
        // At the top level an index equal to the count is refused: with 4 layers, 0 to 3 pass and
        // 4 does not. An index of -1 passes too, and acceptDrop turns it into 0.
        if (!target)
            return DragOperation::None;
    } else if (index >= static_cast<int>(layerCount())) {
        return DragOperation::None;
    }
    for (const auto& dragged : mDraggedItems) {
        const TAGroupItem* group = dragged->asGroup();
        // A group dropped into itself or into one of its own descendants would become its own
        // ancestor.
        if (group && (target == group || target->isDescendantOf(group)))
            return DragOperation::None;
    }
    return DragOperation::Move;
}

bool LayerViewController::itemIsPresentInContainer(const TALayerListItem& wrapper, const TALayerItems& items)
{
    // Wrappers are compared by address, at every depth, so one that has left the tree since the
    // drag began is not found and acceptDrop gives up.
    return std::ranges::any_of(items, [&](const auto& item) {
        const TAGroupItem* group = item->asGroup();
        return item.get() == &wrapper || (group && itemIsPresentInContainer(wrapper, group->children()));
    });
}

bool LayerViewController::acceptDrop(OutlineView&, const DraggingInfo& info, const OutlineItem& item, int index)
{
    // Holds the controller through the host's move, since the reload after it still uses this
    // object.
    const auto self = retain(this);
    const TALayerItems dragged = mDraggedItems;
    if (!std::ranges::all_of(dragged, [&](const auto& each) { return itemIsPresentInContainer(*each, children()); }))
        return false;
    std::size_t position = index < 0 ? 0 : static_cast<std::size_t>(index);
    if (!info.pasteboard.hasType(kLayerPasteboardType)
        || (info.sourceOperationMask & DragOperation::Move) == DragOperation::None || dragged.empty())
        return false;
    // Without a layer source there is nobody to move the layer.
    Framework::Cocoa::LayerView* list = adapter();
    DataBinding::ILayersDataSource* source = list ? list->layers() : nullptr;
    if (!source)
        return false;

    TAGroupItem* group = item ? wrapperOf(item)->asGroup() : nullptr;
    const TALayerContainer* target = group ? static_cast<const TALayerContainer*>(group) : this;
    std::vector<DataBinding::ILayerListItem*> items;
    // With children A B C D and B dropped at 3, B's index 1 is below 3, so the host gets 2, the
    // place between C and D once B is out. D dropped at 1 keeps 1, and so does a row from another
    // parent.
    for (const auto& each : dragged) {
        // The index counts the children as if the dragged rows were already taken out.
        if (each->parent() == target && target->indexOfLayerItem(*each) < position)
            --position;
        items.push_back(each->layerListItem());
    }
    dropSelections();
    source->moveItems(items.data(), items.size(), group ? group->groupItem() : nullptr, position);
    reloadDataValidateGroupState(true, true);
    return true;
}

} // namespace Tavon::Ardenix
