/*
 * Keeps a tree of wrappers in step with the host's layers. onSourceChanged() fetches the current
 * change and apply() picks the edit by its type; inserts, removals and moves then work on the
 * containers of the tree, whose root is the controller itself. The private helpers use mController
 * without a test, because onSourceChanged() and postCreate() return early when there is none.
 * Colours and images reach the rows through static state, which all layer lists share.
 */
#include "Vantaframe/Source/Objects/Controls/Cocoa/Lists/Cocoa_LayerView.h"

#include "Vantaframe/Source/Categories/Image+ImageBuffer.h"
#include "Vantaframe/Source/ObjectCreator.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Lists/TAScrollView.h"
#include "Vantaframe/Source/Objects/Menus/Cocoa/Cocoa_Menu.h"
#include "Vantakit/Source/Mac/Categories/Color+VantaframeAdditions.h"

namespace Tavon::Ardenix::Framework::Cocoa {

namespace {
const ObjectCreator<LayerView> sCreator{"layerview"};
} // namespace

using DataBinding::Layers::ChangeType;

LayerView::LayerView(IFrameworkObject* parent)
    : Object(parent)
    , ScrolledListAdapter(true, parent, false)
{
}

void LayerView::postCreate()
{
    ScrolledListAdapter::postCreate();
    if (!mController)
        return;
    mController->layerOutlineView().setMenu(menuWhileEnabled());
    showEnabledStateInList();
    mController->setPreviewSize(GetLayerPreviewSize());
    applyTheme();
}

void LayerView::applyTheme()
{
    TAOutlineView& outline = mController->layerOutlineView();
    outline.setBackgroundColorStart(colorWithPixel(backgroundStartColor()));
    outline.setBackgroundColorEnd(colorWithPixel(backgroundEndColor()));
    mController->setNormalTextColor(colorWithPixel(regularTextColor()));
    mController->setSelectedItemTextColor(colorWithPixel(selectedTextColor()));
    mController->setBoundingBoxColor(colorWithPixel(boundingBoxColor()));
    mController->setScrollerBackgroundColor(colorWithPixel(getScrollerBackgroundColor()));
    mController->setScrollerKnobColor(colorWithPixel(getScrollerKnobColor()));
    mController->setScrollerBezelsColor(colorWithPixel(getScrollerBorderColor()));
    mController->setVerticalSeparatorColor(colorWithPixel(separatorColor()));
    mController->setGridlineColor(colorWithPixel(gridlineColor()));
    mController->updateColors();

    std::vector<Platform::Color> cycle;
    for (const Utility::Color& color : groupColors())
        cycle.push_back(colorWithTavonArdenixColor(color));
    // The row colours belong to the class, not to this list: a layer list created later replaces
    // them for the rows of the earlier ones too.
    TALayerRowView::setGroupColorCycle(std::move(cycle));
    TALayerRowView::setSelectionStartColor(colorWithPixel(selectionStartColor()));
    TALayerRowView::setSelectionEndColor(colorWithPixel(selectionEndColor()));

    sVisibleImage = imageFromImageBuffer(&mLayerViewItemLayerVisibleImage);
    sInvisibleImage = imageFromImageBuffer(&mLayerViewItemLayerInvisibleImage);
    sLockImage = imageFromImageBuffer(&mLayerViewItemLayerLockImage);
}

void LayerView::setContextMenu(Framework::Menu* menu)
{
    // If no platform menu comes back, the outline keeps the menu it has, such as the one from
    // postCreate().
    auto platformMenu = platformMenuOf(menu);
    if (platformMenu && mController)
        mController->layerOutlineView().setMenu(std::move(platformMenu));
}

void LayerView::enableLayerThumbnail()
{
    if (mController)
        mController->setPreviewsEnabled(true);
}

void LayerView::disableLayerThumbnail()
{
    if (mController)
        mController->setPreviewsEnabled(false);
}

bool LayerView::adjustSizeLimits(Utility::Size& minimum, Utility::Size& maximum)
{
    // Both limits are overwritten, whatever the caller passed in. The minimum of 100 by 100 equals
    // the default width and height.
    minimum = Utility::Size(kDefaultSide, kDefaultSide);
    maximum = Utility::Size(Utility::kNotSet, Utility::kNotSet);
    return true;
}

TALayerContainer* LayerView::TAParentContainerForNativeItem(const DataBinding::ILayerListItem* item) const
{
    if (!item || !mController)
        return nullptr;
    const DataBinding::IGroupItem* group = item->parent();
    // An item without a parent group is at the top level, where the controller is the container.
    if (!group)
        return mController.get();
    // The cast turns a missing wrapper into null. The result is borrowed: the temporary shared
    // pointer ends here, so it is valid only while the tree holds the group.
    return dynamic_cast<TAGroupItem*>(mController->wrapperLookupForNativeItem(group).get());
}

void LayerView::onSourceChanged(const DataBinding::IDataSource*)
{
    DataBinding::ILayersDataSource* source = layers();
    if (!source || !mController)
        return;
    const auto alive = livenessToken();
    // Applying a change can run host code that destroys this list. The local copy keeps the
    // controller alive meanwhile, and afterwards the token is tested before the source is touched.
    const auto controller = mController;
    // A notice without a current change edits nothing but still reloads the rows. In a batch only
    // this last reload is left out; inserting, removing and moving do their own.
    if (const auto* change = source->currentChange())
        apply(*change);
    // A host that answers a change by deleting the list has no list to reload.
    if (alive && !source->isBatchInProgress())
        controller->reloadDataValidateGroupState(false, true);
}

void LayerView::apply(const DataBinding::Layers::IChangeDescription& change)
{
    LayerViewController& controller = *mController;
    const auto wrapperOf = [&](const DataBinding::ILayerListItem* item) {
        return controller.wrapperLookupForNativeItem(item);
    };

    switch (change.changeType()) {
    case ChangeType::ItemInserted: {
        const auto [item, index] = change.insertion();
        insertItem(item, index, change.invalidIndex());
        break;
    }
    case ChangeType::ItemDeleted:
        removeItem(change.item());
        break;
    case ChangeType::ItemMoved:
        moveItem(change.move());
        break;
    case ChangeType::VisibilityChanged:
    // The flag is the new state. The wrapper hands it to the host only if the host's own state
    // differs, so a state already in force is not sent back.
    case ChangeType::LockedChanged: {
        const auto [item, flag] = change.itemAndFlag();
        if (const auto wrapper = wrapperOf(item)) {
            if (change.changeType() == ChangeType::VisibilityChanged)
                wrapper->setVisible(flag);
            else
                wrapper->setLocked(flag);
            controller.layerOutlineView().reloadItem(LayerViewController::outlineItem(wrapper));
        }
        break;
    }
    case ChangeType::ExpandedChanged: {
        const auto [item, flag] = change.itemAndFlag();
        const auto group = std::dynamic_pointer_cast<TAGroupItem>(wrapperOf(item));
        // An item that is not a group, or a group already in the wanted state, keeps its rows and
        // the selection untouched.
        if (group && group->isExpanded() != flag) {
            controller.dropSelections();
            group->setExpanded(flag);
            controller.reloadDataValidateGroupState(true, true);
        }
        break;
    }
    case ChangeType::NameChanged:
        // Wrappers store no name but read it from the host each time, so drawing the row again is
        // enough.
        if (const auto wrapper = wrapperOf(change.item()))
            controller.layerOutlineView().reloadItem(LayerViewController::outlineItem(wrapper));
        break;
    case ChangeType::SetSelection:
        // The old selection is cleared only when the item is still selected and has a wrapper;
        // otherwise it stays as it is.
        if (DataBinding::ILayerListItem* item = change.item(); item && item->isSelected()) {
            if (const auto wrapper = wrapperOf(item)) {
                controller.clearSelection();
                controller.updateSelectionFor(wrapper);
            }
        }
        break;
    case ChangeType::ExtendSelection:
        // Nothing is cleared first, in contrast to SetSelection.
        controller.updateSelectionFor(wrapperOf(change.item()));
        break;
    case ChangeType::Clear:
        controller.reset();
        break;
    case ChangeType::InvalidateThumbnail: {
        // Here the flag tells which cached picture is out of date: the layer mask's if true, the
        // layer's own if false.
        const auto [item, mask] = change.itemAndFlag();
        if (const auto wrapper = wrapperOf(item)) {
            if (mask)
                wrapper->invalidateLayerMaskThumbnail();
            else
                wrapper->invalidateThumbnail();
            controller.layerOutlineView().issueItemReload(LayerViewController::outlineItem(wrapper));
        }
        break;
    }
    case ChangeType::RefreshLayerMask:
        if (const auto wrapper = wrapperOf(change.itemAndFlag().first)) {
            wrapper->invalidateLayerMaskThumbnail();
            controller.layerOutlineView().reloadItem(LayerViewController::outlineItem(wrapper));
        }
        break;
    case ChangeType::ThumbnailSizeChanged:
        // The change carries no size; it is asked for anew.
        controller.setPreviewSize(GetLayerPreviewSize());
        break;
    case ChangeType::NotifyInterpretSelection:
        controller.setInterpretSelectionState(change.itemAndFlag().second);
        break;
    }
}

void LayerView::insertItem(DataBinding::ILayerListItem* item, std::size_t index, std::size_t invalidIndex)
{
    // A group's wrapper starts without children, and nothing here reads them from the host.
    const auto wrapper = TALayerListItemFromFrameworkItem(item);
    TALayerContainer* container = TAParentContainerForNativeItem(item);
    if (!wrapper || !container)
        return;
    // The source's invalid index means the front. Any other index is limited to the child count:
    // index 5 in a container of two puts the item at 2, the end.
    container->insertLayerItem(wrapper, index == invalidIndex ? 0 : index);
    mController->reloadDataValidateGroupState(true, true);
}

void LayerView::removeItem(DataBinding::ILayerListItem* item)
{
    const auto wrapper = mController->wrapperLookupForNativeItem(item);
    TALayerContainer* container = TAParentContainerForNativeItem(item);
    if (!wrapper || !container)
        return;
    // From here on only this copy is used, so the remaining steps do not depend on the member
    // while editing ends and the selection is dropped.
    const auto controller = mController;
    controller->stopTextEditing();
    controller->dropSelections();
    // The host lets the item go after this notice: the wrapper, which a click may still hold, must not reach it.
    wrapper->detach();
    // The wrapper is matched by its stored identity and class name, which needs nothing from the
    // host's item, so it can be detached beforehand.
    container->removeLayerItem(*wrapper);
    controller->reloadDataValidateGroupState(true, true);
}

void LayerView::moveItem(const DataBinding::Layers::IChangeDescription::Move& move)
{
    // Held here, so that the container does not let go of the wrapper in between.
    const auto wrapper = mController->wrapperLookupForNativeItem(move.item);
    TALayerContainer* from = TAParentContainerForNativeItem(move.item);
    // The top level is the target unless the new parent has a group wrapper.
    TALayerContainer* to = mController.get();
    if (move.newParent) {
        if (auto* group = dynamic_cast<TAGroupItem*>(
                mController->wrapperLookupForNativeItem(static_cast<DataBinding::ILayerListItem*>(move.newParent))
                    .get()))
            to = group;
    }
    if (!wrapper || !from)
        return;
    // Removing comes first for two reasons. It clears the wrapper's parent, which would undo the
    // one that the insertion sets. And the index counts the children without the moved item: in A,
    // B, C, moving A to 2 leaves B, C and then gives B, C, A.
    from->removeLayerItem(*wrapper);
    to->insertLayerItem(wrapper, move.index);
    mController->reloadDataValidateGroupState(false, true);
}

} // namespace Tavon::Ardenix::Framework::Cocoa
