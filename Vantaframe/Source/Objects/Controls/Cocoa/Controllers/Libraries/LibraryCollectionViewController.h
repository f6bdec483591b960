// The controller of the library collection. It builds the themed scroll view around the column of library views,
// keeps the rows, and tells the model which library was chosen.
#pragma once

#include "Platform/Views/Tables/ArrayController.h"
#include "Platform/Views/ViewController.h"
#include "Vantaframe/Source/CocoaBridge/IObjectController.h"

namespace Tavon::Ardenix {

class TALibraryCollectionItem;
class TALibraryCollectionView;
class TAScrollView;

namespace Framework::Cocoa {
class LibraryCollectionView;
}

class LibraryCollectionViewController : public Platform::ViewController,
                                        public ControllerOf<Framework::Cocoa::LibraryCollectionView> {
public:
    using Content = std::vector<std::shared_ptr<TALibraryCollectionItem>>;

    explicit LibraryCollectionViewController(Framework::Object* object);

    TALibraryCollectionView& libraryCollectionCollectionView() const { return *mCollectionView; }
    const std::shared_ptr<TAScrollView>& scrollView() const { return mScrollView; }

    const Content& libraryCollectionContent() const { return mLibraryCollectionContent; }
    void setLibraryCollectionContent(Content content);

    /// The column follows the rows, and the model the chosen row, until removeBindings().
    void establishBindings();
    void removeBindings();
    /// Takes the model's background and scroller colours.
    void updateColors();
    void setSelectionIndexes(std::set<int> indexes);

protected:
    void loadView() override;

private:
    void showArrangedObjects();
    void selectionChanged();

    std::shared_ptr<TALibraryCollectionView> mCollectionView;
    std::shared_ptr<TAScrollView> mScrollView;
    Content mLibraryCollectionContent;
    Platform::ArrayController<TALibraryCollectionItem> mLibraryCollectionContentArrayController;
    Platform::Handle mArrangedObserver;
    Platform::Handle mSelectionObserver;
    Platform::Handle mColumnSelectionObserver;
};

} // namespace Tavon::Ardenix
