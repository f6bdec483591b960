// The view of a content library: a header with the library's name above a grid of items. The item views hand their
// mouse events to this view, which selects, reports hovering and double and command clicks, and drags items: within
// the library, to another view of it, onto the items of a library that takes them as its second kind, and out of all
// libraries with Shift. Its delegate, the view controller, answers every question about content, looks and drops.
#pragma once

#include "Platform/Views/Dragging.h"
#include "Platform/Views/Tables/CollectionView.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Libraries/TALibraryHeaderView.h"

#include <optional>

namespace Tavon::Ardenix {

class TALibraryItem;
class TALibraryItemDragView;
class TALibraryView;

/// Posted with the library view when its item prototype, or the size of its items, has changed.
inline constexpr char TALibraryViewPrototypeDidChange[] = "TALibraryViewPrototypeDidChange";
/// Every drag of a library item carries it; no library view registers it.
inline constexpr char TALibraryGenericPasteboardType[] = "com.tavon.ardenix.library";

class TALibraryViewDelegate {
public:
    virtual ~TALibraryViewDelegate() = default;

    virtual bool isEnabled() const = 0;
    // By value, since the delegate keeps the item.
    // NOLINTNEXTLINE(performance-unnecessary-value-param)
    virtual void libraryViewInsertObject(TALibraryView&, std::shared_ptr<TALibraryItem>, int) {}
    virtual void libraryViewRemoveObjectAtIndex(TALibraryView&, int) {}
    virtual std::shared_ptr<TALibraryItem> libraryViewObjectAtIndex(TALibraryView&, int) { return nullptr; }
    virtual void libraryViewMoveObjectAtIndex(TALibraryView&, int, int) {}
    virtual bool libraryViewCanDragItemsAtIndexes(TALibraryView&, const std::set<int>&, const Platform::Event&)
    {
        return true;
    }
    virtual std::string primaryDraggingType() const { return {}; }
    virtual std::string secondaryDraggingType() const { return {}; }
    /// Whether the brush variant may go into the category.
    virtual bool secondaryDropIsValidFor(const Platform::String&, const Platform::String&) { return false; }
    virtual bool libraryViewAcceptDrop(TALibraryView&, const Platform::DraggingInfo&, bool, int, int) { return false; }
    /// The point is on the screen, with y up.
    virtual void libraryViewItemDroppedAtPoint(TALibraryView&, TALibraryItem&, Platform::Point) {}
    virtual void libraryViewHoverItem(TALibraryView&, TALibraryItem&) {}
    /// A left click chose the item that a right click had selected quietly.
    virtual void libraryViewDidChooseQuietSelection(TALibraryView&, int) {}
    virtual bool hoverEnabled() const { return false; }
    virtual bool customPalettesEnabled() const { return false; }
    virtual bool isReadOnly() const { return false; }
    virtual bool allowCopy() const { return true; }
    virtual Platform::Color background() const { return {}; }
    virtual Platform::String caption() const { return {}; }
};

/// What the items of one display are made from.
class TALibraryItemPrototype {
public:
    virtual ~TALibraryItemPrototype() = default;
    virtual std::shared_ptr<Platform::CollectionViewItem> makeItem() const = 0;
    /// The size of an item when the collection view sets none.
    virtual Platform::Size itemSize() const { return {}; }
    /// Whether the items stand one above the other, so that a drop goes before or after an item by height.
    virtual bool stacksVertically() const { return false; }
};

class TALibraryView : public Platform::View, public Platform::DraggingSource, public Platform::DraggingDestination {
public:
    static constexpr int NSNotFound = -1;
    /// Where a drop would go, as the item views mark it.
    enum InsertionPoint { kNoInsertion, kInsertBefore, kInsertAfter, kInsertOnto };

    explicit TALibraryView(const Platform::Rect& frame = {});
    ~TALibraryView() override;

    const std::shared_ptr<TALibraryHeaderView>& titleView() const { return mTitleView; }
    const std::shared_ptr<Platform::CollectionView>& collectionView() const { return mCollectionView; }
    std::shared_ptr<TALibraryViewDelegate> delegate() const { return mDelegate.lock(); }
    void setDelegate(std::weak_ptr<TALibraryViewDelegate> delegate) { mDelegate = std::move(delegate); }

    /// Items move while a drag passes over them.
    bool isLiveDragMode() const { return mLiveDragMode; }
    void setLiveDragMode(bool live) { mLiveDragMode = live; }
    /// Whether the next selection that reaches the model fires its selection event.
    bool shouldFireEvent() const { return mFireEvent; }
    void setFireEvent(bool fire) { mFireEvent = fire; }
    /// A click on the selected item deselects and selects it again.
    bool shouldForceReselect() const { return mForceReselect; }
    void setForceReselect(bool force) { mForceReselect = force; }
    /// Set while a drag from this view is over a view that takes it as its second kind.
    bool draggingAuxType() const { return mDraggingAuxType; }
    void setDraggingAuxType(bool aux) { mDraggingAuxType = aux; }
    int originalDragIndex() const { return mOriginalDragIndex; }
    /// Read by the name item view to choose its layout.
    bool isListMode() const { return mDisplayAsList; }
    void setDisplayAsList(bool list) { mDisplayAsList = list; }
    /// A disabled view takes no mouse events from its items.
    bool isEnabled() const { return mEnabled; }
    /// Disabled, the header and the items fade over the view's background, and the items give up the keyboard and
    /// take it neither by a click nor by Tab.
    void setEnabled(bool enabled);
    std::shared_ptr<Platform::Menu> menuForEvent(const Platform::Event& event) override;
    bool validateProposedFirstResponder(
        const Platform::Responder& responder, const Platform::Event& event) const override;

    // The kinds of drag that the view takes; empty for none.
    const std::string& primaryPasteboardType() const { return mPrimaryPasteboardType; }
    const std::string& secondaryPasteboardType() const { return mSecondaryPasteboardType; }
    void registerPrimaryPasteboardType(const std::optional<std::string>& type);
    void registerSecondaryPasteboardType(const std::optional<std::string>& type);

    const std::shared_ptr<const TALibraryItemPrototype>& libraryPrototype() const { return mPrototype; }
    void setLibraryPrototype(std::shared_ptr<const TALibraryItemPrototype> prototype);
    void postPrototypeDidChangeNotification();

    double desiredHeightForWidth(double width) const override;
    /// In a scroll view, takes the height that the items need, and shows the selection.
    void resizeIfNeeded();
    void scrollToSelection();
    bool hoverEnabled() const;

    bool isFlipped() const override { return true; }
    void drawRect(const Platform::Rect& dirtyRect) override;

    // What the item views hand on, with the item that they show.
    void mouseDownOnRepresentedObject(const Platform::Event& event, const std::shared_ptr<TALibraryItem>& item);
    void mouseUpOnRepresentedObject(const Platform::Event& event, const std::shared_ptr<TALibraryItem>& item);
    void mouseMovedOnRepresentedObject(const Platform::Event& event, const std::shared_ptr<TALibraryItem>& item);
    void rightMouseDownOnRepresentedObject(const Platform::Event& event, const std::shared_ptr<TALibraryItem>& item);
    void mouseDraggedOnRepresentedObject(const Platform::Event& event, const std::shared_ptr<TALibraryItem>& item);

    /// Index of the item among those shown; NSNotFound for none.
    int indexOfRepresentedObject(const std::shared_ptr<TALibraryItem>& item) const;
    /// The item shown at the index; null for none.
    std::shared_ptr<TALibraryItem> representedObjectAtIndex(int index) const;
    /// The item view at the index, when the item has one.
    Platform::View* viewAtIndex(int index) const;
    /// Of the collection view; NSNotFound where there is none.
    int indexOfItemAtPoint(Platform::Point pointInCollectionView) const;

    // Dragging out of the view.
    bool beginMouseDrag();
    Platform::Image draggingImage() const;
    Platform::Image draggingImageForItemAtIndex(int index, Platform::Size* size) const;
    std::shared_ptr<TALibraryItem> draggingItem() const;
    Platform::DragOperation draggingSourceOperationMask() const override;
    void draggingSessionWillBegin(Platform::Point) override;
    void draggingSessionMoved(Platform::Point point) override;
    void draggingSessionEnded(Platform::Point point, Platform::DragOperation) override;

    // Dropping onto the view.
    Platform::DragOperation draggingEntered(const Platform::DraggingInfo& info) override;
    std::optional<Platform::DragOperation> draggingUpdated(const Platform::DraggingInfo& info) override;
    void draggingExited(const Platform::DraggingInfo& info) override;
    bool performDragOperation(const Platform::DraggingInfo& info) override;
    void concludeDragOperation(const Platform::DraggingInfo& info) override;

    /// The modifier keys as the drags read them: Shift alone, Option alone, or neither.
    static Platform::ModifierFlags currentKeyModifiers();

protected:
    void layout() override;
    void viewDidMoveToSuperview() override;
    void viewDidUnhide() override { scrollToSelection(); }

private:
    /// The view at the other end of the drag, when it is a library view.
    static std::shared_ptr<TALibraryView> sourceOf(const Platform::DraggingInfo& info);
    void setInsertionPointOfItemAtIndex(int index, int insertionPoint) const;
    void closeDragWindow();

    std::shared_ptr<TALibraryHeaderView> mTitleView;
    std::shared_ptr<Platform::CollectionView> mCollectionView;
    std::weak_ptr<TALibraryViewDelegate> mDelegate;
    std::shared_ptr<const TALibraryItemPrototype> mPrototype;
    Platform::Handle mScrollObserver;
    Platform::Handle mClipFrameObserver;
    bool mLiveDragMode = false;
    bool mFireEvent = false;
    bool mForceReselect = false;
    bool mMouseDragInProgress = false;
    bool mValidDrag = false;
    bool mDraggingAuxType = false;
    Platform::Point mDragStart;
    int mOriginalDragIndex = 0;
    int mCurrentDraggingIndex = 0;
    int mCurrentInsertionPoint = kNoInsertion;
    std::shared_ptr<Platform::Window> mDragWindow;
    std::shared_ptr<TALibraryItemDragView> mDragView;
    /// The item that a right click selected without the model's selection event, while it stays the selection.
    std::weak_ptr<TALibraryItem> mQuietSelection;
    Platform::Handle mSelectionObserver;
    bool mDisplayAsList = false;
    bool mEnabled = true;
    std::string mPrimaryPasteboardType;
    std::string mSecondaryPasteboardType;
};

} // namespace Tavon::Ardenix
