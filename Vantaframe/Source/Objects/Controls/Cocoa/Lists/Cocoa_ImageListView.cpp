/*
 * Sets up the image list once its view exists and rebuilds its rows from the bound items; the
 * controller holds the rows, and each rebuild ends by bringing the selection up to date.
 */
#include "Vantaframe/Source/Objects/Controls/Cocoa/Lists/Cocoa_ImageListView.h"

#include "Vantaframe/Source/ObjectCreator.h"
#include "Vantakit/Source/Mac/Categories/Color+VantaframeAdditions.h"

namespace Tavon::Ardenix::Framework::Cocoa {

namespace {
const ObjectCreator<ImageListView> sCreator{"imagelistview"};
}

ImageListView::ImageListView(IFrameworkObject* parent)
    : Object(parent)
    , ItemListAdapter(true, parent, false)
{
}

void ImageListView::postCreate()
{
    ItemListAdapter::postCreate();
    showEnabledStateInList();
    mController->updateColors();
    // Static setters: the selection colours are shared by the image rows of every such list.
    TAImageListRowView::setSelectionStartColor(colorWithPixel(colors().selectionStart));
    TAImageListRowView::setSelectionEndColor(colorWithPixel(colors().selectionEnd));
}

void ImageListView::updateItemsList()
{
    // Without a bound list the present rows stay.
    if (const List* list = getItems()) {
        mController->setItems(TAItemListController::rowsFor<TAImageListItem>(*list));
        updateSelection();
    }
}

} // namespace Tavon::Ardenix::Framework::Cocoa
