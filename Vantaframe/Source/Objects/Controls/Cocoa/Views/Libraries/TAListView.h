// A single column of item views, stacked from the top without gaps, each as tall as its view asks for at the width
// that the enclosing scroll view leaves. It keeps a selection of content indexes, with the usual rules for single and
// multiple selection and for avoiding an empty one. The list view shares its items, and they point back at it.
//
// Items are made from an item prototype, or in another way by a subclass. A rebuild keeps the item of every object
// that stays in the content, so changing the content re-creates no view that is still shown.
#pragma once

#include "Platform/Foundation/Signal.h"
#include "Platform/Views/Delegation.h"
#include "Platform/Views/ViewController.h"

#include <set>

namespace Tavon::Ardenix {

class TAListView;

/// What a list view shows a row for. Objects are told apart by their addresses.
class TAListViewObject {
public:
    virtual ~TAListViewObject() = default;

    /// The view of the object's row, if the object knows it; the list view scrolls to it.
    virtual std::shared_ptr<Platform::View> view() const { return nullptr; }
};

class TAListViewItem : public Platform::ViewController {
public:
    using Object = std::shared_ptr<TAListViewObject>;

    /// Null until the item is shown, or made a prototype.
    TAListView* listView() const { return mListView; }
    void setListView(TAListView* listView) { mListView = listView; }
    /// The represented object, or null.
    Object object() const;

    bool isSelected() const { return mSelected; }
    /// Tells the list view of a change.
    void setSelected(bool selected);
    void setSelectedWithoutNotification(bool selected);

    /// The view that the list view places: the item's own view, unless it shows one that another controller owns.
    std::shared_ptr<Platform::View> rowView();
    /// Shows a view without standing behind it in the responder chain, where its own controller stays.
    void showView(std::shared_ptr<Platform::View> view) { mShownView = std::move(view); }

    /// As high as the row view wants to be at that width.
    double heightForWidth(double width);

    /// A new item of the same kind, whose view, built afresh, is wired to the copy rather than to this item. It has
    /// this item's represented object and selected state. The caller owns it.
    std::shared_ptr<TAListViewItem> copy() const;

protected:
    /// A new item of the item's own class. Each class of item that can be a prototype overrides it.
    virtual std::shared_ptr<TAListViewItem> makeCopy() const { return std::make_shared<TAListViewItem>(); }

private:
    TAListView* mListView = nullptr;
    std::shared_ptr<Platform::View> mShownView;
    bool mSelected = false;
    bool mSuppressSelectionChangedNotification = false;
};

/// The delegate may be any object: the list view keeps it for its owner and never asks it anything.
class TAListView : public Platform::View, public Platform::HasDelegate<void> {
public:
    using Object = TAListViewItem::Object;
    using Content = std::vector<Object>;
    using IndexSet = std::set<int>;

    using View::View;
    ~TAListView() override;

    const Content& content() const { return mContent; }
    /// Rebuilds the items and lays them out again. Objects that it shows already keep their items.
    void setContent(Content content);

    bool isSelectable() const { return mSelectable; }
    void setSelectable(bool selectable) { mSelectable = selectable; }
    /// Turning it off keeps the first selected index alone, and scrolls to it.
    bool allowsMultipleSelection() const { return mAllowsMultipleSelection; }
    void setAllowsMultipleSelection(bool allows);
    bool avoidsEmptySelection() const { return mAvoidsEmptySelection; }
    /// Turning it on with nothing selected selects the first index.
    void setAvoidsEmptySelection(bool avoids);

    const IndexSet& selectionIndexes() const { return mSelectionIndexes; }
    /// Applies the selection rules. An index beyond the content stays in the set, and marks no item.
    void setSelectionIndexes(IndexSet indexes);
    /// Calls `observer` after every change of the selection, whoever made it.
    Platform::Handle observeSelection(std::function<void()> observer)
    {
        return mSelectionChanged.connect(std::move(observer));
    }

    const std::shared_ptr<TAListViewItem>& itemPrototype() const { return mItemPrototype; }
    /// Drops the items shown. New ones are made from the prototype at the next change of the content.
    void setItemPrototype(std::shared_ptr<TAListViewItem> prototype);
    /// A new item for the object, which the caller owns. Throws std::invalid_argument without a prototype.
    virtual std::shared_ptr<TAListViewItem> newItemForRepresentedObject(const Object& object);

    /// The object at the index, or null beyond the content.
    Object itemAtIndex(int index) const;
    /// The frame of the object's view; empty beyond the content, and for an object without a view.
    Platform::Rect frameForItemAtIndex(int index) const;
    /// In display order: the items kept through rebuilds come first.
    const std::vector<std::shared_ptr<TAListViewItem>>& displayedItems() const { return mDisplayedItems; }

    /// Lays out again before the next redraw, and redraws.
    void setNeedsDisplayAndLayout();

    bool isFlipped() const override { return true; }

protected:
    void layout() override;
    void viewDidEndLiveResize() override;
    void resizeSubviewsWithOldSize(Platform::Size oldSize) override;
    void viewWillMoveToSuperview(View* superview) override;
    void viewDidMoveToSuperview() override;

private:
    friend class TAListViewItem;

    void rebuildContent();
    void selectionStateChanged(TAListViewItem& item);
    void selectObjectsAtIndexes(IndexSet indexes, bool avoidsEmptySelection);
    void applySelectionIndexes();
    void selectIndex(int index, bool scrollToVisible);
    void scrollToVisibleItemAtIndex(int index);
    double availableWidth() const;
    int indexOfObject(const Object& object) const;
    bool contains(const Object& object) const { return indexOfObject(object) >= 0; }

    std::shared_ptr<TAListViewItem> mItemPrototype;
    Content mContent;
    IndexSet mSelectionIndexes;
    std::vector<std::shared_ptr<TAListViewItem>> mDisplayedItems;
    std::vector<double> mViewHeights;
    Platform::Signal<> mSelectionChanged;
    Platform::Handle mSuperviewFrameObserver;
    bool mInvalidateItemViews = false;
    bool mSelectable = false;
    bool mAllowsMultipleSelection = false;
    bool mAvoidsEmptySelection = false;
    bool mSuperviewIsClipView = false;
};

} // namespace Tavon::Ardenix
