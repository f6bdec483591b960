/*
 * Shows the host's recent items as rows with a caption and header colours. Each row is a wrapper
 * that refers to an item of the host, so wrappers are detached both when a new list replaces them
 * and when the control goes. Selection is single and starts empty after each update.
 */
#include "Vantaframe/Source/Objects/Controls/Cocoa/Libraries/Cocoa_RecentItemView.h"

#include "Vantaframe/Source/ObjectCreator.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Models/Libraries/TALibraryItem.h"
#include "Vantakit/Source/Mac/Categories/Color+VantaframeAdditions.h"

namespace Tavon::Ardenix::Framework::Cocoa {

namespace {
const ObjectCreator<RecentItemView> sCreator{"recent-items"};
}

RecentItemView::~RecentItemView()
{
    // A wrapper that a drag still holds must not reach for the host's item.
    if (mController) {
        for (const auto& wrapper : mController->libraryContent())
            wrapper->detachFromLibrary();
    }
}

void RecentItemView::postCreate()
{
    CallAdapter::postCreate();
    if (mController)
        mController->setHeaderBackgroundColorsStart(headerColorStart(), headerColorEnd());
}

void RecentItemView::initializeControl()
{
    mController->setAllowsMultipleSelection(false);
    // A caption set before the controller existed was not passed on, so it is shown now.
    updateCaption();
}

void RecentItemView::updateItemsList()
{
    // Without a list the old wrappers stay in place and attached.
    const List* list = getItems();
    if (!list || !mController)
        return;
    TALibraryItemColors colors;
    colors.textColor = colorWithPixel(textColor());
    RecentItemViewController::Content wrappers;
    for (std::size_t index = 0; index < list->count(); ++index) {
        auto wrapper = std::make_shared<TALibraryItem>(list->itemAt(index));
        wrapper->setColors(colors);
        wrappers.push_back(std::move(wrapper));
    }
    // The host's items of the old wrappers may be gone already.
    for (const auto& wrapper : mController->libraryContent())
        wrapper->detachFromLibrary();
    mController->setLibraryContent(std::move(wrappers));
    // A row number from the old list could point to a different item in the new one.
    mController->setSelectionIndexes({});
}

void RecentItemView::updateCaption()
{
    if (mController)
        mController->setLibraryName(getCaption());
}

} // namespace Tavon::Ardenix::Framework::Cocoa
