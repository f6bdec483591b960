// A flipped grid of equal items without spacing, usually as the document of a scroll view. It owns one item for each
// object of its content. An item is made when it is first asked for, and its view when it first comes into sight.
#pragma once

#include "Platform/Foundation/Signal.h"
#include "Platform/Views/Delegation.h"
#include "Platform/Views/ViewController.h"

#include <set>

namespace Tavon::Ardenix::Platform {

class CollectionView;

class CollectionViewItem : public ViewController {
public:
    /// Is known before the view is loaded. Null once the content has been replaced.
    CollectionView* collectionView() const { return mCollectionView; }

    bool isSelected() const { return mSelected; }
    /// Changes the collection view's selection. Without multiple selection, the item becomes the only one selected.
    void setSelected(bool selected);

protected:
    virtual void selectedDidChange() {}

private:
    friend class CollectionView;

    CollectionView* mCollectionView = nullptr;
    int mIndex = -1;
    bool mSelected = false;
};

/// What the items' views may want to tell whoever looks after the collection. It asks nothing of its own.
class CollectionViewDelegate {
public:
    virtual ~CollectionViewDelegate() = default;
};

class CollectionView : public View, public HasDelegate<CollectionViewDelegate> {
public:
    using ItemFactory = std::function<std::shared_ptr<CollectionViewItem>()>;

    using View::View;
    ~CollectionView() override;

    void setItemFactory(ItemFactory factory);
    const std::vector<std::any>& content() const { return mContent; }
    /// Each object becomes the represented object of an item. None is selected afterwards.
    void setContent(std::vector<std::any> content);
    int numberOfItems() const { return static_cast<int>(mContent.size()); }

    // Items are as high as the minimum, and share the width of a row within the two limits. A minimum width of 0 is
    // the whole row; a maximum width of 0 sets no limit.
    Size minItemSize() const { return mMinItemSize; }
    void setMinItemSize(Size size);
    Size maxItemSize() const { return mMaxItemSize; }
    void setMaxItemSize(Size size);
    // 0 is unlimited. Items beyond the last row are not shown.
    int maxNumberOfRows() const { return mMaxRows; }
    void setMaxNumberOfRows(int rows);
    int maxNumberOfColumns() const { return mMaxColumns; }
    void setMaxNumberOfColumns(int columns);

    // Null and an empty rectangle for an index out of range.
    std::shared_ptr<CollectionViewItem> itemAtIndex(int index);
    Rect frameForItemAtIndex(int index) const;

    bool allowsMultipleSelection() const { return mAllowsMultipleSelection; }
    void setAllowsMultipleSelection(bool allows) { mAllowsMultipleSelection = allows; }
    const std::set<int>& selectionIndexes() const { return mSelection; }
    /// Indexes out of range are left out.
    void setSelectionIndexes(std::set<int> indexes);
    /// Calls `observer` after every real change of the selection, whoever made it, but not for new content.
    Handle observeSelection(std::function<void()> observer) { return mSelectionChanged.connect(std::move(observer)); }

    bool isFlipped() const override { return true; }
    double desiredHeightForWidth(double width) const override;
    /// The arrows, the page keys, Home and End move the selection, as a click on the item there would.
    bool acceptsFirstResponder() const override { return true; }
    bool needsPanelToBecomeKey() const override { return true; }
    void keyDown(const Event& event) override;
    /// Whoever hands the items' clicks on calls this, as a click on the collection itself would.
    void takeKeyboard();

protected:
    void layout() override;
    void viewDidMoveToSuperview() override;
    void viewWillDraw() override;

private:
    int columnsForWidth(double width) const;
    /// How many items Page Up and Page Down move by.
    int pageOfItems(int columns) const;
    int rowsForWidth(double width) const;
    void releaseItems();
    void changeLayout();

    ItemFactory mItemFactory;
    std::vector<std::any> mContent;
    std::vector<std::shared_ptr<CollectionViewItem>> mItems;
    std::set<int> mSelection;
    Signal<> mSelectionChanged;
    Handle mScrollObserver;
    Handle mClipObserver;
    /// What was in sight when the items were last placed. Any view around may change it, not only the clip view.
    Rect mPlacedFor;
    Size mMinItemSize;
    Size mMaxItemSize;
    int mMaxRows = 0;
    int mMaxColumns = 0;
    bool mAllowsMultipleSelection = false;
};

} // namespace Tavon::Ardenix::Platform
