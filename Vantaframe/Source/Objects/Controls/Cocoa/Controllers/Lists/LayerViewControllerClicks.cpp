// LayerViewController: chorded and context clicks, which go to the host's items, and the edits of the cells.

#include "Vantaframe/Source/Objects/Controls/Cocoa/Controllers/Lists/LayerViewController.h"

#include "Platform/Views/Application.h"
#include "Platform/Views/Window.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Lists/Cocoa_LayerView.h"
#include "Vantakit/Public/StringUtility.h"
#include "Vantakit/Source/Mac/Categories/CocoaGeometry.h"

namespace Tavon::Ardenix {

using namespace Platform;

// What the outline asks

bool LayerViewController::handleChordedLeftClickForEvent(
    const Event&, const OutlineItem& item, bool control, bool shift, bool option)
{
    const auto wrapper = wrapperOf(item);
    DataBinding::ILayerListItem* host = wrapper ? wrapper->layerListItem() : nullptr;
    // False leaves the click to the outline. That covers clicks without control, clicks on no
    // item, and wrappers that have no host item.
    if (!host || !control)
        return false;
    // The fullest chord is tested first; otherwise the shift branch would also take control, shift
    // and option together.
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
    // The host is asked up to two questions: whether the tool allows a change at all, and for an
    // extending click, whether the document allows this item to join.
    Framework::Cocoa::LayerView* list = adapter();
    if (!list || !list->ToolWillAcceptLayerSelectionChange())
        return false;
    // The adapter is fetched again because the first question may have detached the control. A
    // plain click needs no second answer, only an adapter that is still there.
    list = adapter();
    if (!list || !event.hasModifier(kShiftKeyMask | kCommandKeyMask))
        return list != nullptr;
    const auto wrapper = wrapperOf(item);
    // A click on no item is still put to the host, with null for the item.
    return list->DocumentWillAcceptLayerSelectionExtension(wrapper ? wrapper->layerListItem() : nullptr);
}

bool LayerViewController::shouldProcessContextMenuForEvent(const Event& event)
{
    // Control chords belong to handleChordedLeftClickForEvent, although a control click on macOS
    // usually opens a context menu.
    return !event.hasModifier(kControlKeyMask | kOptionKeyMask);
}

bool LayerViewController::handleContextMenu(
    const Event& event, const OutlineItem& item, TAOutlineView& outline, TableCellView* cell, const Rect& cellFrame)
{
    // Both casts give null for the wrong kind or for none, so groups, clicks on no item and other
    // cells are declined before anything is dereferenced. Only a click on the thumbnail of an
    // applied mask goes further.
    auto* layer = dynamic_cast<TALayerItem*>(wrapperOf(item).get());
    auto* detail = dynamic_cast<TALayerDetailCellView*>(cell);
    if (!layer || !detail || !layer->isLayerMaskApplied() || !detail->layerMaskHitTest(event, outline, cellFrame))
        return false;

    const Window* window = outline.window();
    const Point onScreen = window ? window->convertPointToScreen(event.locationInWindow) : Point();
    // Screen points on macOS count upwards from the bottom, while the host is given a point
    // counted from the top of the primary screen. The casts below cut off the fraction, so 310.7
    // becomes 310.
    const Point fromTop = translatedPointRelativeToPrimaryScreenWithX(onScreen.x, onScreen.y);
    if (Framework::Cocoa::LayerView* list = adapter())
        list->layerMaskContextMenu(static_cast<int>(fromTop.x), static_cast<int>(fromTop.y));
    // The click counts as handled even if the adapter is gone and no menu was asked for.
    return true;
}

std::optional<bool> LayerViewController::shouldHightlightCellForTableColumn(
    TAOutlineView&, int column, const OutlineItem&)
{
    // There is an answer for every column, and for the eye column it is no.
    return column == kInfoColumn || column == kLockingColumn;
}

// The cells

std::shared_ptr<TALayerListItem> LayerViewController::wrapperAtRowOf(const View& cell) const
{
    // The row is looked up when the edit arrives, since a cell's row changes as others come and
    // go. Callers check for null.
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
    // An empty name is refused with a beep and never reaches the wrapper.
    if (name.isEmpty())
        Application::shared().beep();
    else
        wrapper->setName(name);
}

void LayerViewController::doubleAction(TableView& outline)
{
    // The clicked row is negative when the click hit no row. Two quick clicks on an eye or a lock
    // are two toggles, not a double click on the layer.
    if (outline.clickedRow() < 0 || outline.clickedColumn() != kInfoColumn)
        return;
    Utility::dbg_printf("The table view %p has been double-clicked!\n", static_cast<const void*>(&outline));
    // The local pointer keeps the wrapper alive during the call, in which the host may change the
    // tree.
    if (const auto wrapper = wrapperOf(mOutline->itemAtRow(outline.clickedRow())); wrapper && wrapper->layerListItem())
        wrapper->layerListItem()->doubleClick();
}

} // namespace Tavon::Ardenix
