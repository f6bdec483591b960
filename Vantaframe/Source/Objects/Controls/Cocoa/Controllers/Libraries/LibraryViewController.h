// The controller of a library view. The adapter drives it: content, selection, display style and icon size, drag types
// and enabling. In return it answers the library view's questions, and reports the user's selection, hovering and
// drops to the model, and drops outside all libraries to the host.
#pragma once

#include "Platform/Views/Tables/ArrayController.h"
#include "Platform/Views/ViewController.h"
#include "Vantaframe/Source/CocoaBridge/IObjectController.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Models/Libraries/TALibraryItem.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Libraries/TALibraryView.h"

namespace Tavon::Ardenix {

namespace Framework::Cocoa {
class LibraryView;
}

class LibraryViewController : public Platform::ViewController,
                              public ControllerOf<Framework::Cocoa::LibraryView>,
                              public TALibraryViewDelegate {
public:
    using Prototype = std::shared_ptr<const TALibraryItemPrototype>;
    using Content = Platform::ArrayController<TALibraryItem>::Objects;

    /// The item of list and stroke display, for whoever builds it to give to every library view.
    static void registerNameViewItem(Prototype prototype);

    explicit LibraryViewController(Framework::Object* object);
    ~LibraryViewController() override;

    TALibraryView& libraryView();

    const Prototype& nameViewItem() const { return mNameViewItem; }
    const Prototype& iconViewItem() const { return mIconViewItem; }
    const Content& libraryContent() const { return mLibraryContentArrayController.content(); }
    Platform::ArrayController<TALibraryItem>& libraryContentArrayController() { return mLibraryContentArrayController; }
    const Platform::String& libraryName() const { return mLibraryName; }
    /// Shows the header with the name, or hides it for an empty one.
    void setLibraryName(const Platform::String& name);

    /// Detaches the wrappers that were shown, for good, and shows these.
    void assignArray(Content items);
    void setSelectionIndexes(const std::set<int>& indexes);
    void setAllowsMultipleSelection(bool allows);
    void setForceReselect(bool force);
    bool isEnabled() const override;
    void setEnabled(bool enabled);
    void setDisplayStyle(bool list, bool displayAsStroke);
    void setIconSize(double size);
    // A type that is already the view's is not registered again.
    void setPrimaryLibraryType(const std::string& type);
    void setSecondaryLibraryType(const std::string& type);

    void detach() override;

    // What the library view asks.
    std::string primaryDraggingType() const override { return mPrimaryDraggingType; }
    std::string secondaryDraggingType() const override { return mSecondaryDraggingType; }
    Platform::String caption() const override { return mLibraryName; }
    Platform::Color background() const override;
    bool hoverEnabled() const override;
    bool customPalettesEnabled() const override;
    bool isReadOnly() const override;
    bool allowCopy() const override;
    void libraryViewInsertObject(TALibraryView&, std::shared_ptr<TALibraryItem> item, int index) override;
    void libraryViewRemoveObjectAtIndex(TALibraryView&, int index) override;
    std::shared_ptr<TALibraryItem> libraryViewObjectAtIndex(TALibraryView&, int index) override;
    void libraryViewMoveObjectAtIndex(TALibraryView&, int from, int to) override;
    bool secondaryDropIsValidFor(const Platform::String& variantId, const Platform::String& categoryId) override;
    bool libraryViewAcceptDrop(
        TALibraryView& view, const Platform::DraggingInfo& info, bool copy, int index, int insertionPoint) override;
    void libraryViewItemDroppedAtPoint(TALibraryView&, TALibraryItem& item, Platform::Point point) override;
    void libraryViewHoverItem(TALibraryView&, TALibraryItem& item) override;
    void libraryViewDidChooseQuietSelection(TALibraryView&, int index) override;

protected:
    void loadView() override;

private:
    void libraryNameChanged();
    void selectionIndexesChanged();

    Prototype mNameViewItem;
    Prototype mIconViewItem;
    Platform::ArrayController<TALibraryItem> mLibraryContentArrayController;
    Platform::String mLibraryName;
    std::string mPrimaryDraggingType;
    std::string mSecondaryDraggingType;
    bool mListMode = false;
    double mIconSize = 0;
    Platform::Size mItemSize;
    std::shared_ptr<TALibraryView> mView;
    Platform::Handle mContentBinding;
    Platform::Handle mSelectionObserver;
};

} // namespace Tavon::Ardenix
