#include "Vantaframe/Source/Objects/Controls/Cocoa/Controllers/Lists/LayerViewController.h"

#include "Platform/Views/Application.h"
#include "Platform/Views/Window.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Lists/Cocoa_LayerView.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Lists/TAScrollView.h"
#include "Vantakit/Public/StringUtility.h"
#include "Vantakit/Source/Mac/Categories/CocoaGeometry.h"

#include <algorithm>

namespace Tavon::Ardenix {

using namespace Platform;

namespace {
constexpr double kVisibilityColumnWidth = 15;
constexpr double kIndentationPerLevel = 10;
} // namespace

LayerViewController::SelectionMessagesSuppressed::SelectionMessagesSuppressed(LayerViewController& controller)
    : mController(controller)
{
    mController.mSuppressSelectionMessages = true;
}

LayerViewController::SelectionMessagesSuppressed::~SelectionMessagesSuppressed()
{
    mController.mSuppressSelectionMessages = false;
}

LayerViewController::LayerViewController(Framework::Object* object)
    : ControllerOf(object)
{
}

void LayerViewController::loadView()
{
    mOutline->addTableColumn({.width = kVisibilityColumnWidth});
    mOutline->addTableColumn({.resizesWithTable = true});
    mOutline->addTableColumn({.width = kLockingColumnWidth});
    mOutline->setOutlineTableColumn(kInfoColumn);
    mOutline->setIndentationPerLevel(kIndentationPerLevel);
    mOutline->setRowHeight(kRowHeight);
    mOutline->setAllowsMultipleSelection(true);
    mOutline->setDataSource(std::static_pointer_cast<LayerViewController>(retain(this)));
    mOutline->setDelegate(std::static_pointer_cast<LayerViewController>(retain(this)));

    mScrollView = std::make_shared<TAScrollView>();
    mScrollView->setContentView(std::make_shared<TAClipView>());
    mScrollView->setBorderType(BorderType::BezelBorder);
    mScrollView->setVerticalScroller(std::make_shared<TAScroller>());
    mScrollView->setHasVerticalScroller(true);
    mScrollView->setAutohidesScrollers(true);
    mScrollView->setDocumentView(mOutline);
    setView(mScrollView);

    mOutline->setHighlightColor(Color::selectedControlColor());
    mOutline->setTableColumnAsBordered(kVisibilityColumn, true);
    mOutline->sizeToFit();
    mOutline->registerForDraggedTypes({kLayerPasteboardType});
    mOutline->setDoubleAction({std::static_pointer_cast<LayerViewController>(retain(this)),
        [](LayerViewController& controller, TableView& outline) { controller.doubleAction(outline); }});
    mOutline->setGridColor(mGridlineColor);
}

void LayerViewController::detach()
{
    ControllerOf::detach();
    detachAll(children());
}

// Appearance

void LayerViewController::updateColors()
{
    mScrollView->setBorderColor(mBoundingBoxColor);
    mScrollView->setScrollerBackgroundColor(mScrollerBackgroundColor);
    mScrollView->setScrollerKnobColor(mScrollerKnobColor);
    mScrollView->setScrollerBezelsColor(mScrollerBezelsColor);
    // The outline is built before the adapter has the colours.
    mOutline->setGridColor(mGridlineColor);
}

void LayerViewController::setPreviewsEnabled(bool enabled)
{
    TALayerDetailCellView::setPreviewsVisible(enabled);
    TALayerLockingCellView::setPreviewsVisible(enabled);
    mOutline->reloadData();
}

void LayerViewController::setPreviewSize(double size)
{
    invalidateThumbnailsAndMasks(children());
    setPreviewsEnabled(size > 0);
}

void LayerViewController::invalidateThumbnailsAndMasks(const TALayerItems& items)
{
    for (const auto& item : items) {
        if (const TAGroupItem* group = item->asGroup()) {
            invalidateThumbnailsAndMasks(group->children());
        } else {
            item->invalidateThumbnail();
            item->invalidateLayerMaskThumbnail();
        }
    }
}

// The wrapper tree

void LayerViewController::removeLayerItem(const TALayerListItem& item)
{
    {
        const SelectionMessagesSuppressed suppressed(*this);
        if (mInterpretSelectionState) {
            mSelectedIndexes.clear();
            mOutline->selectRowIndexes({});
        }
        removeLayerItemAtIndex(indexOfLayerItem(item));
    }
    reloadDataValidateGroupState(false, true);
}

std::shared_ptr<TALayerListItem> LayerViewController::wrapperLookupForNativeItem(
    const DataBinding::ILayerListItem* item) const
{
    return item ? modelItemFromFrameworkNative(item) : nullptr;
}

void LayerViewController::detachAll(const TALayerItems& items)
{
    for (const auto& item : items)
        item->detach();
}

// Selection and reloading

void LayerViewController::clearSelection()
{
    const SelectionMessagesSuppressed suppressed(*this);
    mSelectedIndexes.clear();
    mOutline->selectRowIndexes({});
}

void LayerViewController::updateSelectionFor(const std::shared_ptr<TALayerListItem>& wrapper)
{
    const SelectionMessagesSuppressed suppressed(*this);
    if (!wrapper)
        return;
    // A row inside a closed group is not shown, and its selection has no row to go to.
    const int row = mOutline->rowForItem(outlineItem(wrapper));
    if (row < 0)
        return;
    IndexSet rows = mOutline->selectedRowIndexes();
    rows.insert(mSelectedIndexes.begin(), mSelectedIndexes.end());
    if (wrapper->isSelected()) {
        mSelectedIndexes.insert(row);
        rows.insert(row);
    } else {
        mSelectedIndexes.erase(row);
        rows.erase(row);
    }
    mOutline->selectRowIndexes(std::move(rows));
    mOutline->reloadItem(outlineItem(wrapper));
}

void LayerViewController::dropSelections()
{
    mSelectedIndexes.clear();
    mOutline->selectRowIndexes({});
}

void LayerViewController::stopTextEditing()
{
    for (int row = 0; row < mOutline->numberOfRows(); ++row) {
        if (auto* cell = dynamic_cast<TALayerDetailCellView*>(mOutline->viewAtColumn(kInfoColumn, row)))
            cell->nameTextField().abortEditing();
    }
}

void LayerViewController::reset()
{
    {
        const SelectionMessagesSuppressed suppressed(*this);
        stopTextEditing();
        mSelectedIndexes.clear();
        const TALayerItems former = children();
        while (layerCount() > 0)
            removeLayerItemAtIndex(layerCount() - 1);
        detachAll(former);
        mOutline->reloadData();
    }
}

void LayerViewController::reloadDataValidateGroupState(bool validateGroupState, bool validateSelectedState)
{
    const auto self = retain(this);
    const SelectionMessagesSuppressed suppressedAtTheEnd(*this);
    mSuppressSelectionMessages = false;
    if (validateSelectedState && mInterpretSelectionState) {
        mSelectedIndexes.clear();
        mOutline->selectRowIndexes({});
    }
    mOutline->reloadData();
    // Expanding a group adds rows, so the count is asked each time.
    for (int row = 0; row < mOutline->numberOfRows(); ++row) {
        const OutlineItem item = mOutline->itemAtRow(row);
        const auto* wrapper = static_cast<const TALayerListItem*>(item.get());
        const TAGroupItem* group = wrapper ? wrapper->asGroup() : nullptr;
        if (validateGroupState && mInterpretSelectionState && group
            && group->isExpanded() != mOutline->isItemExpanded(item)) {
            if (mOutline->isItemExpanded(item))
                mOutline->collapseItem(item);
            else
                mOutline->expandItem(item);
        }
        if (validateSelectedState && mInterpretSelectionState && wrapper && wrapper->isSelected())
            updateSelectionFor(wrapperOf(item));
    }
}

void LayerViewController::layerViewSelectionChangedFor(const TALayerListItem& wrapper, bool select, bool extend)
{
    DataBinding::ILayerListItem* item = wrapper.layerListItem();
    if (!item)
        return;
    if (!extend)
        item->select(select);
    else if (select)
        item->extendSelection();
    else
        item->retractSelection();
}

void LayerViewController::tableViewSelectionDidChange(TableView&)
{
    if (mSuppressSelectionMessages)
        return;
    const auto self = retain(this);
    const auto outline = mOutline;

    const IndexSet now = outline->selectedRowIndexes();
    IndexSet gone = mSelectedIndexes;
    const std::size_t before = gone.size();
    for (const int row : now)
        gone.erase(row);

    // Each call may have the host change the tree, and reload the rows.
    for (const int row : gone) {
        if (const auto wrapper = wrapperOf(outline->itemAtRow(row))) {
            mSelectedIndexes.erase(row);
            layerViewSelectionChangedFor(*wrapper, false, true);
            outline->reloadItem(outlineItem(wrapper));
            Utility::dbg_printf("MultipleRetract: %p\n", static_cast<const void*>(wrapper.get()));
        }
    }
    mSelectedIndexes.clear();
    bool extend = before > gone.size();
    for (const int row : now) {
        if (const auto wrapper = wrapperOf(outline->itemAtRow(row))) {
            mSelectedIndexes.insert(row);
            layerViewSelectionChangedFor(*wrapper, true, extend);
            outline->reloadItem(outlineItem(wrapper));
            extend = true;
            Utility::dbg_printf("MultipleRetract: %p\n", static_cast<const void*>(wrapper.get()));
        }
    }
}

// The outline's data source

TALayerContainer* LayerViewController::containerOf(const OutlineItem& item)
{
    if (!item)
        return this;
    return static_cast<TALayerListItem*>(item.get())->asGroup();
}

int LayerViewController::numberOfChildrenOfItem(const OutlineItem& item)
{
    if (!item)
        return static_cast<int>(layerCount());
    const TAGroupItem* group = static_cast<const TALayerListItem*>(item.get())->asGroup();
    return group && group->isExpanded() ? static_cast<int>(group->layerCount()) : 0;
}

OutlineItem LayerViewController::outlineViewChildOfItem(int index, const OutlineItem& item)
{
    const TALayerContainer* container = containerOf(item);
    return container && index >= 0 ? outlineItem(container->layerItemAtIndex(static_cast<std::size_t>(index)))
                                   : nullptr;
}

bool LayerViewController::isItemExpandable(const OutlineItem& item)
{
    return item && static_cast<const TALayerListItem*>(item.get())->asGroup();
}

String LayerViewController::objectValueForTableColumn(int column, const OutlineItem& item)
{
    const auto wrapper = wrapperOf(item);
    return wrapper && column == kInfoColumn ? wrapper->name() : String();
}

// Drags

bool LayerViewController::writeItems(OutlineView&, const std::vector<OutlineItem>& items, Pasteboard& pasteboard)
{
    const auto wrapper = items.size() == 1 ? wrapperOf(items.front()) : nullptr;
    if (!wrapper || (wrapper->asGroup() && mOutline->isItemExpanded(items.front()))
        || wrapper->layerType() == DataBinding::ILayerListItem::kFixedLayerType)
        return false;
    pasteboard.declareTypes({kLayerPasteboardType});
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
        if (!target)
            return DragOperation::None;
    } else if (index >= static_cast<int>(layerCount())) {
        return DragOperation::None;
    }
    for (const auto& dragged : mDraggedItems) {
        const TAGroupItem* group = dragged->asGroup();
        if (group && (target == group || target->isDescendantOf(group)))
            return DragOperation::None;
    }
    return DragOperation::Move;
}

bool LayerViewController::itemIsPresentInContainer(const TALayerListItem& wrapper, const TALayerItems& items)
{
    return std::ranges::any_of(items, [&](const auto& item) {
        const TAGroupItem* group = item->asGroup();
        return item.get() == &wrapper || (group && itemIsPresentInContainer(wrapper, group->children()));
    });
}

bool LayerViewController::acceptDrop(OutlineView&, const DraggingInfo& info, const OutlineItem& item, int index)
{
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

// The outline's delegate

std::shared_ptr<TableCellView> LayerViewController::viewForItem(
    OutlineView& outline, int column, const OutlineItem& item)
{
    const auto wrapper = wrapperOf(item);
    if (!wrapper)
        return nullptr;
    const auto self = std::static_pointer_cast<LayerViewController>(retain(this));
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
    view->setDelegate(mOutline);
    view->setVerticalSeparatorColor(mVerticalSeparatorColor);
    return view;
}

std::optional<double> LayerViewController::heightOfRowByItem(const OutlineView&, const OutlineItem& item)
{
    const bool isGroup = item && static_cast<const TALayerListItem*>(item.get())->asGroup();
    return isGroup ? kRowHeight : mLayerRowHeight;
}

void LayerViewController::outlineViewWillReload(const OutlineView&)
{
    // Asked once a reload rather than once a row.
    const Framework::Cocoa::LayerView* list = adapter();
    mLayerRowHeight = list && list->GetIsLayerPreviewEnabled() ? list->GetLayerPreviewSize() + 4.0 : kRowHeight;
}

void LayerViewController::outlineViewItemWillExpand(OutlineView&, const OutlineItem& item)
{
    if (const auto group = std::dynamic_pointer_cast<TAGroupItem>(wrapperOf(item)))
        group->setExpanded(true);
}

void LayerViewController::outlineViewItemWillCollapse(OutlineView&, const OutlineItem& item)
{
    if (const auto group = std::dynamic_pointer_cast<TAGroupItem>(wrapperOf(item)))
        group->setExpanded(false);
}

bool LayerViewController::shouldSelectRow(const TableView& table, int)
{
    const int column = table.clickedColumn();
    return column >= 0 && column != kVisibilityColumn && column != kLockingColumn;
}

// What the outline asks

bool LayerViewController::handleChordedLeftClickForEvent(
    const Event&, const OutlineItem& item, bool control, bool shift, bool option)
{
    const auto wrapper = wrapperOf(item);
    DataBinding::ILayerListItem* host = wrapper ? wrapper->layerListItem() : nullptr;
    if (!host || !control)
        return false;
    if (shift && option)
        host->controlShiftOptionClick();
    else if (shift)
        host->controlShiftClick();
    else if (option)
        host->controlOptionClick();
    else
        host->controlClick();
    return true;
}

bool LayerViewController::acceptSelectionChangeForEvent(const Event& event, const OutlineItem& item)
{
    Framework::Cocoa::LayerView* list = adapter();
    if (!list || !list->ToolWillAcceptLayerSelectionChange())
        return false;
    list = adapter();
    if (!list || !event.hasModifier(kShiftKeyMask | kCommandKeyMask))
        return list != nullptr;
    const auto wrapper = wrapperOf(item);
    return list->DocumentWillAcceptLayerSelectionExtension(wrapper ? wrapper->layerListItem() : nullptr);
}

bool LayerViewController::shouldProcessContextMenuForEvent(const Event& event)
{
    return !event.hasModifier(kControlKeyMask | kOptionKeyMask);
}

bool LayerViewController::handleContextMenu(
    const Event& event, const OutlineItem& item, TAOutlineView& outline, TableCellView* cell, const Rect& cellFrame)
{
    auto* layer = dynamic_cast<TALayerItem*>(wrapperOf(item).get());
    auto* detail = dynamic_cast<TALayerDetailCellView*>(cell);
    if (!layer || !detail || !layer->isLayerMaskApplied() || !detail->layerMaskHitTest(event, outline, cellFrame))
        return false;

    const Window* window = outline.window();
    const Point onScreen = window ? window->convertPointToScreen(event.locationInWindow) : Point();
    const Point fromTop = translatedPointRelativeToPrimaryScreenWithX(onScreen.x, onScreen.y);
    if (Framework::Cocoa::LayerView* list = adapter())
        list->layerMaskContextMenu(static_cast<int>(fromTop.x), static_cast<int>(fromTop.y));
    return true;
}

std::optional<bool> LayerViewController::shouldHightlightCellForTableColumn(
    TAOutlineView&, int column, const OutlineItem&)
{
    return column == kInfoColumn || column == kLockingColumn;
}

// The cells

std::shared_ptr<TALayerListItem> LayerViewController::wrapperAtRowOf(const View& cell) const
{
    return wrapperOf(mOutline->itemAtRow(mOutline->rowForView(cell)));
}

void LayerViewController::visibilityCellViewDidChangeTo(TALayerVisibilityCellView& cell, bool visible)
{
    if (const auto wrapper = wrapperAtRowOf(cell))
        wrapper->setVisible(visible);
}

void LayerViewController::lockingCellViewDidChangeTo(TALayerLockingCellView& cell, bool locked)
{
    if (const auto wrapper = wrapperAtRowOf(cell))
        wrapper->setLocked(locked);
}

void LayerViewController::detailCellViewDidChangeNameTo(TALayerDetailCellView& cell, const String& name)
{
    const auto wrapper = wrapperAtRowOf(cell);
    if (!wrapper)
        return;
    if (name.isEmpty())
        Application::shared().beep();
    else
        wrapper->setName(name);
}

void LayerViewController::doubleAction(TableView& outline)
{
    if (outline.clickedRow() < 0 || outline.clickedColumn() != kInfoColumn)
        return;
    Utility::dbg_printf("The table view %p has been double-clicked!\n", static_cast<const void*>(&outline));
    if (const auto wrapper = wrapperOf(mOutline->itemAtRow(outline.clickedRow())); wrapper && wrapper->layerListItem())
        wrapper->layerListItem()->doubleClick();
}

} // namespace Tavon::Ardenix
