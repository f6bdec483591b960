// The column of the library collection: one row for each of its library views, each as tall as the library view asks
// for at the column's width. A library view that changes how it shows its items has the column laid out again.
#pragma once

#include "Platform/Foundation/Liveness.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Libraries/TAListView.h"

namespace Tavon::Ardenix {

namespace Framework {
class LibraryView;
}

/// Stands for one library view of the collection, which owns it.
class TALibraryCollectionItem final : public TAListViewObject {
public:
    explicit TALibraryCollectionItem(Framework::LibraryView* libraryView);

    Framework::LibraryView* libraryView() const { return mLibraryViewAlive ? mLibraryView : nullptr; }
    /// The library view's own view; null once the library view has gone.
    std::shared_ptr<Platform::View> view() const override;

private:
    Framework::LibraryView* mLibraryView;
    Platform::Liveness::Token mLibraryViewAlive;
    std::weak_ptr<Platform::View> mView;
};

class TALibraryCollectionView final : public TAListView {
public:
    explicit TALibraryCollectionView(const Platform::Rect& frame = {});

    /// A plain item that shows the library view's own view; null for any other object.
    std::shared_ptr<TAListViewItem> newItemForRepresentedObject(const Object& object) override;

private:
    void prototypeDidChange(const void* object);

    Platform::Handle mPrototypeObserver;
};

} // namespace Tavon::Ardenix
