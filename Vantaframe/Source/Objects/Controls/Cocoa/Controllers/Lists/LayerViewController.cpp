/*
 * Selection runs both ways between the outline and the host's items, and mSelectedIndexes is the
 * record that keeps the two apart. Changes from the host go through updateSelectionFor, which
 * alters the record and the outline while notices are suppressed. A change by the user arrives in
 * tableViewSelectionDidChange, which compares the outline's rows with the record and passes on the
 * difference. The record holds row numbers, which go stale when rows come or go, so
 * reloadDataValidateGroupState can empty it and build it again from what the wrappers say.
 */
#include "Vantaframe/Source/Objects/Controls/Cocoa/Controllers/Lists/LayerViewController.h"

#include "Vantaframe/Source/Objects/Controls/Cocoa/Lists/Cocoa_LayerView.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Lists/TAScrollView.h"
#include "Vantakit/Public/StringUtility.h"

namespace Tavon::Ardenix {

using namespace Platform;

namespace {
constexpr double kVisibilityColumnWidth = 15;
// A layer inside two nested groups is thus shifted by 20.
constexpr double kIndentationPerLevel = 10;
} // namespace

LayerViewController::SelectionMessagesSuppressed::SelectionMessagesSuppressed(LayerViewController& controller)
    : mController(controller)
{
    mController.mSuppressSelectionMessages = true;
}

LayerViewController::SelectionMessagesSuppressed::~SelectionMessagesSuppressed()
{
    // The flag is a single bool and not a count, so the end of an inner guard lifts the
    // suppression for an outer one too.
    mController.mSuppressSelectionMessages = false;
}

LayerViewController::LayerViewController(Framework::Object* object)
    : ControllerOf(object)
{
}

void LayerViewController::loadView()
{
    // The columns are added in the order of the Column enum, whose values serve as their indexes
    // from here on. Only the middle one resizes: the outer two keep their 15 and 16, and the names
    // get the rest.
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
    mScrollView->setThemedDocumentView(mOutline, BorderType::BezelBorder);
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
    // The adapter goes first, so anything that the wrappers call back while detaching finds
    // adapter() null.
    ControllerOf::detach();
    detachAll(children());
}

// Appearance

void LayerViewController::updateColors()
{
    // The scroll view exists only after loadView, so the view must be loaded before the colours
    // are applied.
    mScrollView->setBorderColor(mBoundingBoxColor);
    mScrollView->setScrollerBackgroundColor(mScrollerBackgroundColor);
    mScrollView->setScrollerKnobColor(mScrollerKnobColor);
    mScrollView->setScrollerBezelsColor(mScrollerBezelsColor);
    // The outline is built before the adapter has the colours.
    mOutline->setGridColor(mGridlineColor);
}

void LayerViewController::setPreviewsEnabled(bool enabled)
{
    // The switch is static in the cell classes, so it is not a setting of this one list. The
    // reload then has this outline ask for its cells again.
    TALayerDetailCellView::setPreviewsVisible(enabled);
    TALayerLockingCellView::setPreviewsVisible(enabled);
    mOutline->reloadData();
}

void LayerViewController::setPreviewSize(double size)
{
    // Old thumbnails are dropped before the reload below, so the cells it builds do not pick them
    // up. The size itself is not kept here; it only decides between on and off.
    invalidateThumbnailsAndMasks(children());
    setPreviewsEnabled(size > 0);
}

void LayerViewController::invalidateThumbnailsAndMasks(const TALayerItems& items)
{
    for (const auto& item : items) {
        // A group only passes the call down, so the layers at any depth are reached.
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
        // The guard ends with this block, before the reload. The selection is emptied because the
        // rows below the removed one move up and their recorded numbers would point at other
        // items; the reload sets it again from the wrappers.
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
    // The outline's rows and the record are joined first, so that changing one row keeps the
    // others. With rows 2 and 4 recorded, 2 selected in the outline and the item of row 4 no
    // longer selected, the union {2, 4} becomes {2}.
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
    // The record is emptied before the outline. A notice that follows then finds no row gone and
    // none new, so the host is not told, although there is no guard here.
    mSelectedIndexes.clear();
    mOutline->selectRowIndexes({});
}

void LayerViewController::stopTextEditing()
{
    for (int row = 0; row < mOutline->numberOfRows(); ++row) {
        // The cast gives null for a row without a view or with another kind of cell, and such rows
        // are passed over.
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
        // The copy keeps the wrappers alive and within reach after the container has let them go,
        // so they can be detached once the tree is empty.
        const TALayerItems former = children();
        while (layerCount() > 0)
            removeLayerItemAtIndex(layerCount() - 1);
        detachAll(former);
        mOutline->reloadData();
    }
}

void LayerViewController::reloadDataValidateGroupState(bool validateGroupState, bool validateSelectedState)
{
    // The controller holds on to itself, because calls made during the reload may release its last
    // other owner.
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
        // The wrapper's state wins over the outline's. If a closed group at row 0 with three
        // layers is expanded, the row count grows from 1 to 4 and the loop goes on to rows 1 to 3,
        // nested groups included.
        if (validateGroupState && mInterpretSelectionState && group
            && group->isExpanded() != mOutline->isItemExpanded(item)) {
            if (mOutline->isItemExpanded(item))
                mOutline->collapseItem(item);
            else
                mOutline->expandItem(item);
        }
        // Selecting in the same pass works because expanding or collapsing moves only the rows
        // further down, so the numbers recorded so far stay right.
        if (validateSelectedState && mInterpretSelectionState && wrapper && wrapper->isSelected())
            updateSelectionFor(wrapperOf(item));
    }
}

void LayerViewController::layerViewSelectionChangedFor(const TALayerListItem& wrapper, bool select, bool extend)
{
    DataBinding::ILayerListItem* item = wrapper.layerListItem();
    if (!item)
        return;
    // Without extend the item gets a plain select; with it, the item joins or leaves the selection
    // that the host already has.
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
    // The host may end the control during the calls below, so the controller and the outline are
    // both held until the end.
    const auto self = retain(this);
    const auto outline = mOutline;

    const IndexSet now = outline->selectedRowIndexes();
    // What remains is the rows that were recorded and are no longer selected. From {1, 2} to {2,
    // 3}, only row 1 is left in gone.
    IndexSet gone = mSelectedIndexes;
    const std::size_t before = gone.size();
    for (const int row : now)
        gone.erase(row);

    // Each call may have the host change the tree, and reload the rows.
    for (const int row : gone) {
        // The row is looked up afresh each time, and skipped if an earlier call has left no item
        // there.
        if (const auto wrapper = wrapperOf(outline->itemAtRow(row))) {
            mSelectedIndexes.erase(row);
            layerViewSelectionChangedFor(*wrapper, false, true);
            outline->reloadItem(outlineItem(wrapper));
            Utility::dbg_printf("MultipleRetract: %p\n", static_cast<const void*>(wrapper.get()));
        }
    }
    mSelectedIndexes.clear();
    // True if at least one recorded row is still selected. From {1, 2} to {2, 3} the sizes are 2
    // and 1, so rows 2 and 3 both extend. From {1} to {3} they are 1 and 1, so row 3 gets a plain
    // select, and rows after the first would extend.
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

} // namespace Tavon::Ardenix
