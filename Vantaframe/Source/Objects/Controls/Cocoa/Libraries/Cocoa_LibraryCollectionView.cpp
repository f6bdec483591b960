/*
 * Shows the libraries of a collection as rows of a controller and mirrors the model's selection
 * there. Both updates do nothing until the controller exists. A new list replaces all rows, and
 * the selection is set by a separate call.
 */
#include "Vantaframe/Source/Objects/Controls/Cocoa/Libraries/Cocoa_LibraryCollectionView.h"

#include "Vantaframe/Source/ObjectCreator.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Libraries/TALibraryCollectionView.h"

namespace Tavon::Ardenix::Framework::Cocoa {

namespace {
const ObjectCreator<LibraryCollectionView> sCreator{"librarycollectionview"};
}

// Object is a virtual base, so this class has to construct it itself.
LibraryCollectionView::LibraryCollectionView(IFrameworkObject* parent)
    : Object(parent)
    , CallAdapter(true, parent, false)
{
}

bool LibraryCollectionView::adjustSizeLimits(Utility::Size& minimum, Utility::Size& maximum)
{
    minimum = {kDefaultSize, kDefaultSize};
    maximum = {static_cast<int>(0x80000000U), static_cast<int>(0x80000000U)};
    return true;
}

void LibraryCollectionView::updateItemsList()
{
    if (!mController)
        return;
    LibraryCollectionViewController::Content rows;
    for (Framework::LibraryView* library : libraryViews())
        rows.push_back(std::make_shared<TALibraryCollectionItem>(library));
    // The content is exchanged while no bindings are in place, so they are set up again for the
    // new rows.
    mController->removeBindings();
    mController->setLibraryCollectionContent(std::move(rows));
    mController->establishBindings();
    mController->updateColors();
}

void LibraryCollectionView::updateSelection()
{
    // The rows are the visible libraries; a hidden selected one shows none.
    if (!mController)
        return;
    const int position = selectedPosition();
    // Position 2 selects row 2, and a negative one clears the selection.
    mController->setSelectionIndexes(position < 0 ? std::set<int>() : std::set{position});
}

} // namespace Tavon::Ardenix::Framework::Cocoa
