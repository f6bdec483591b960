/*
 * Joins the array controller that holds the rows to the column that shows them, and passes the
 * chosen row to the model. New rows go into the array controller, and its observer refills the
 * column; a choice in the column goes back into the array controller, whose selection observer
 * then tells the model. With no adapter, colours and notifications are skipped.
 */
#include "Vantaframe/Source/Objects/Controls/Cocoa/Controllers/Libraries/LibraryCollectionViewController.h"

#include "Vantaframe/Source/Objects/Controls/Cocoa/Libraries/Cocoa_LibraryCollectionView.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Libraries/TALibraryCollectionView.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Lists/TAScrollView.h"
#include "Vantakit/Source/Mac/Categories/Color+VantaframeAdditions.h"

namespace Tavon::Ardenix {

using namespace Platform;

LibraryCollectionViewController::LibraryCollectionViewController(Framework::Object* object)
    : ControllerOf(object)
    , mCollectionView(std::make_shared<TALibraryCollectionView>())
    , mScrollView(std::make_shared<TAScrollView>())
{
}

void LibraryCollectionViewController::loadView()
{
    mScrollView->setThemedDocumentView(mCollectionView, BorderType::LineBorder);
    setView(mScrollView);
    establishBindings();
    updateColors();
}

void LibraryCollectionViewController::setLibraryCollectionContent(Content content)
{
    mLibraryCollectionContent = std::move(content);
    mLibraryCollectionContentArrayController.setContent(mLibraryCollectionContent);
}

void LibraryCollectionViewController::establishBindings()
{
    mSelectionObserver = mLibraryCollectionContentArrayController.observeSelection([this] { selectionChanged(); });
    mArrangedObserver =
        mLibraryCollectionContentArrayController.observeArrangedObjects([this] { showArrangedObjects(); });
    mColumnSelectionObserver = mCollectionView->observeSelection(
        [this] { mLibraryCollectionContentArrayController.setSelectionIndexes(mCollectionView->selectionIndexes()); });
    // Shows the rows that were set before the bindings, without waiting for a change to be
    // observed.
    showArrangedObjects();
}

void LibraryCollectionViewController::removeBindings()
{
    mSelectionObserver = {};
    mArrangedObserver = {};
    mColumnSelectionObserver = {};
}

void LibraryCollectionViewController::showArrangedObjects()
{
    const auto& arranged = mLibraryCollectionContentArrayController.arrangedObjects();
    mCollectionView->setContent(TAListView::Content(arranged.begin(), arranged.end()));
}

void LibraryCollectionViewController::updateColors()
{
    const auto* collection = adapter();
    if (!collection)
        return;
    const Color background = colorWithPixel(collection->background());
    // The border takes the background's colour, so the line border chosen in loadView() does not
    // stand out.
    mScrollView->setBorderColor(background);
    mScrollView->setBackgroundColor(background);
    mScrollView->setScrollerBackgroundColor(colorWithPixel(collection->getScrollerBackgroundColor()));
    mScrollView->setScrollerKnobColor(colorWithPixel(collection->getScrollerKnobColor()));
    mScrollView->setScrollerBezelsColor(colorWithPixel(collection->getScrollerBorderColor()));
}

void LibraryCollectionViewController::setSelectionIndexes(std::set<int> indexes)
{
    // Set on the column rather than on the array controller, which takes its selection from the
    // column through mColumnSelectionObserver.
    mCollectionView->setSelectionIndexes(std::move(indexes));
}

// An index of -1 means that nothing is selected and is not passed on, so the model does not hear
// of a cleared selection. The notification comes last, and nothing of this object is used after
// it.
void LibraryCollectionViewController::selectionChanged()
{
    // The model writes the host's list, which may rebuild the rows or end the control.
    if (const int index = mLibraryCollectionContentArrayController.selectionIndex(); index != -1) {
        if (auto* collection = adapter())
            collection->notifySelectionChanged(index);
    }
}

} // namespace Tavon::Ardenix
