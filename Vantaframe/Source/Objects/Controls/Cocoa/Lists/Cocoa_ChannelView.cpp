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
    , CallAdapter(true, parent, false)
{
}

void ChannelView::postCreate()
{
    CallAdapter::postCreate();
    // The element may have disabled the list before there was a table.
    mController->tableView().setEnabled(Framework::Object::isEnabled());
    mController->tableView().setMenu(mView->menu());
    mController->setVerticalSeparatorColor(colorWithPixel(mSeparator.getValue()));
    mController->updateColors();
    TAChannelRowView::setSelectionStartColor(colorWithPixel(colors().selectionStart));
    TAChannelRowView::setSelectionEndColor(colorWithPixel(colors().selectionEnd));
    sVisibleImage = imageFromImageBuffer(&mChannelViewItemLayerVisibleImage);
    sInvisibleImage = imageFromImageBuffer(&mChannelViewItemLayerInvisibleImage);
}

void ChannelView::enable()
{
    const auto alive = livenessToken();
    CallAdapter::enable();
    if (alive && mController)
        mController->tableView().setEnabled(true);
}

void ChannelView::disable()
{
    const auto alive = livenessToken();
    CallAdapter::disable();
    if (alive && mController)
        mController->tableView().setEnabled(false);
}

void ChannelView::updateItemsList()
{
    if (const List* list = getItems())
        mController->setItems(TAItemListController::rowsFor<TAChannelItem>(*list));
}

} // namespace Tavon::Ardenix::Framework::Cocoa
