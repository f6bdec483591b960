/*
 * Fills the channel list and hands its colours, context menu and eye images to the places that
 * draw the rows. Selection colours and eye images are shared by all channel views, so the view
 * created last sets them for every one.
 */
#include "Vantaframe/Source/Objects/Controls/Cocoa/Lists/Cocoa_ChannelView.h"

#include "Vantaframe/Source/Categories/Image+ImageBuffer.h"
#include "Vantaframe/Source/ObjectCreator.h"
#include "Vantakit/Public/ImageBuffer.h"
#include "Vantakit/Source/Mac/Categories/Color+VantaframeAdditions.h"

namespace Tavon::Ardenix::Framework::Cocoa {

namespace {
const ObjectCreator<ChannelView> sCreator{"channelview"};
}

ChannelView::ChannelView(IFrameworkObject* parent)
    : Object(parent)
    , ItemListAdapter(true, parent, false)
{
}

void ChannelView::postCreate()
{
    ItemListAdapter::postCreate();
    showEnabledStateInList();
    // The table exists only after the base class's postCreate, which therefore runs first.
    mController->tableView().setMenu(menuWhileEnabled());
    mController->setVerticalSeparatorColor(colorWithPixel(mSeparator.getValue()));
    mController->updateColors();
    TAChannelRowView::setSelectionStartColor(colorWithPixel(colors().selectionStart));
    TAChannelRowView::setSelectionEndColor(colorWithPixel(colors().selectionEnd));
    sVisibleImage = imageFromImageBuffer(&mChannelViewItemLayerVisibleImage);
    sInvisibleImage = imageFromImageBuffer(&mChannelViewItemLayerInvisibleImage);
}

void ChannelView::updateItemsList()
{
    // A missing list leaves the old rows; a present one replaces them all.
    if (const List* list = getItems())
        mController->setItems(TAItemListController::rowsFor<TAChannelItem>(*list));
}

} // namespace Tavon::Ardenix::Framework::Cocoa
