/*
 * Wraps library views as list objects and shows each one's own view in a row. Each wrapper guards
 * its raw pointer with a liveness token. The column listens for prototype changes and lays itself
 * out again when one of its rows posted the change.
 */
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Libraries/TALibraryCollectionView.h"

#include "Platform/Foundation/NotificationCenter.h"
#include "Vantaframe/Public/Cocoa/ICocoaObject.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Libraries/TALibraryView.h"
#include "Vantaframe/Source/Objects/Controls/Libraries/Base_LibraryView.h"

#include <algorithm>

namespace Tavon::Ardenix {

using namespace Platform;

TALibraryCollectionItem::TALibraryCollectionItem(Framework::LibraryView* libraryView)
    : mLibraryView(libraryView)
    , mLibraryViewAlive(libraryView ? libraryView->livenessToken() : Liveness::Token())
{
    // The cast of a null library view gives null, so mView then stays empty.
    if (const auto* adapter = dynamic_cast<Framework::Cocoa::ICocoaObject*>(libraryView)) {
        if (View* view = adapter->view())
            mView = retain(view);
    }
}

std::shared_ptr<View> TALibraryCollectionItem::view() const
{
    // The weak pointer alone is not enough: something else may keep the view alive after its
    // library view has gone.
    return mLibraryViewAlive ? mView.lock() : nullptr;
}

TALibraryCollectionView::TALibraryCollectionView(const Rect& frame)
    : TAListView(frame)
{
    // The null sender takes the notice from any poster, so prototypeDidChange() has to sort out
    // its own rows.
    mPrototypeObserver = NotificationCenter::defaultCenter().addObserver(TALibraryViewPrototypeDidChange, nullptr,
        [this](const Notification& notice) { prototypeDidChange(notice.object); });
}

std::shared_ptr<TAListViewItem> TALibraryCollectionView::newItemForRepresentedObject(const Object& object)
{
    const auto wrapper = std::dynamic_pointer_cast<TALibraryCollectionItem>(object);
    if (!wrapper)
        return nullptr;
    auto item = std::make_shared<TAListViewItem>();
    item->setRepresentedObject(object);
    item->showView(wrapper->view());
    return item;
}

void TALibraryCollectionView::prototypeDidChange(const void* object)
{
    // A library view posts as a TALibraryView, which is first of all a View.
    const auto* poster = static_cast<const View*>(static_cast<const TALibraryView*>(object));
    // The poster is compared by address only and never dereferenced.
    if (std::ranges::any_of(subviews(), [poster](const auto& row) { return row.get() == poster; }))
        setNeedsDisplayAndLayout();
}

} // namespace Tavon::Ardenix
