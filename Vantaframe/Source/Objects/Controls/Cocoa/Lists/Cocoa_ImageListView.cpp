#include "Vantaframe/Source/Objects/Controls/Cocoa/Lists/Cocoa_ImageListView.h"

#include "Vantaframe/Source/ObjectCreator.h"
#include "Vantakit/Source/Mac/Categories/Color+VantaframeAdditions.h"

namespace Tavon::Ardenix::Framework::Cocoa {

namespace {
const ObjectCreator<ImageListView> sCreator{"imagelistview"};
}

ImageListView::ImageListView(IFrameworkObject* parent)
    : Object(parent)
    , CallAdapter(true, parent, false)
{
}

void ImageListView::postCreate()
{
    CallAdapter::postCreate();
    // The element may have disabled the list before there was a table.
    mController->tableView().setEnabled(Framework::Object::isEnabled());
    mController->updateColors();
    TAImageListRowView::setSelectionStartColor(colorWithPixel(colors().selectionStart));
    TAImageListRowView::setSelectionEndColor(colorWithPixel(colors().selectionEnd));
}

void ImageListView::enable()
{
    const auto alive = livenessToken();
    CallAdapter::enable();
    if (alive && mController)
        mController->tableView().setEnabled(true);
}

void ImageListView::disable()
{
    const auto alive = livenessToken();
    CallAdapter::disable();
    if (alive && mController)
        mController->tableView().setEnabled(false);
}

void ImageListView::updateItemsList()
{
    if (const List* list = getItems()) {
        mController->setItems(TAItemListController::rowsFor<TAImageListItem>(*list));
        updateSelection();
    }
}

} // namespace Tavon::Ardenix::Framework::Cocoa
