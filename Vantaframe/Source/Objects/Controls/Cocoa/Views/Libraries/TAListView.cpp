/*
 * Keeps one item per row in step with the content, stacks the rows, and carries selection both
 * ways between the items and a set of indexes. New content is matched against the items already
 * shown, and the layout pass then measures and places the rows. An item whose state changes
 * reports to the list, which applies the selection rules, writes the result back to the items
 * silently and then signals its observers. With the default way of making items, a prototype has
 * to be set before content can get rows.
 */
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Libraries/TAListView.h"

#include "Platform/Foundation/Log.h"
#include "Platform/Views/Controls/ScrollView.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace Tavon::Ardenix {

using namespace Platform;

// Items

TAListViewItem::Object TAListViewItem::object() const
{
    // The pointer form of any_cast gives null for an empty value or one of another type, where the
    // reference form would throw.
    const auto* object = std::any_cast<Object>(&representedObject());
    return object ? *object : nullptr;
}

void TAListViewItem::setSelected(bool selected)
{
    // The exchange stores the new state and returns the old one, so setting the same state again
    // tells nobody.
    if (std::exchange(mSelected, selected) == selected)
        return;
    if (!mSuppressSelectionChangedNotification && mListView)
        mListView->selectionStateChanged(*this);
}

void TAListViewItem::setSelectedWithoutNotification(bool selected)
{
    // Muted for this one call, so that when the list writes its selection to the items, the change
    // does not come back through selectionStateChanged.
    mSuppressSelectionChangedNotification = true;
    setSelected(selected);
    mSuppressSelectionChangedNotification = false;
}

std::shared_ptr<View> TAListViewItem::rowView()
{
    return mShownView ? mShownView : view();
}

double TAListViewItem::heightForWidth(double width)
{
    const auto view = rowView();
    return view ? view->desiredHeightForWidth(width) : 0;
}

std::shared_ptr<TAListViewItem> TAListViewItem::copy() const
{
    // makeCopy supplies an item of the right class, and only the represented object and selected
    // state are carried over. The copy has no list view until one is set.
    auto item = makeCopy();
    item->setRepresentedObject(representedObject());
    item->setSelectedWithoutNotification(mSelected);
    return item;
}

// The list view

TAListView::~TAListView()
{
    // The observer goes first because its callback holds a bare pointer to this view. Items are
    // shared and may outlive the list, so their pointers back to it are cleared too.
    mSuperviewFrameObserver = {};
    for (const auto& item : std::exchange(mDisplayedItems, {})) {
        // A row view that has since moved to another superview is left there.
        if (const auto view = item->rowView(); view && view->superview() == this)
            view->removeFromSuperview();
        item->setListView(nullptr);
    }
    if (mItemPrototype)
        mItemPrototype->setListView(nullptr);
}

void TAListView::setContent(Content content)
{
    // A content handed over is always a new one. Objects that stay keep their items, so a rebuild makes rows only
    // for objects that have none, such as all of them after a new prototype.
    mContent = std::move(content);
    rebuildContent();
    setNeedsLayout();
}

int TAListView::indexOfObject(const Object& object) const
{
    const auto found = std::ranges::find(mContent, object);
    return found == mContent.end() ? -1 : static_cast<int>(found - mContent.begin());
}

// Splits the shown items into kept and removed, then makes items for objects without one. If a and
// b are shown and the content becomes c, b, then b is kept, a is removed and c is added, and the
// rows run b, c.
void TAListView::rebuildContent()
{
    const auto snapshot = mDisplayedItems;
    std::vector<std::shared_ptr<TAListViewItem>> kept;
    std::vector<std::shared_ptr<TAListViewItem>> removed;
    for (const auto& item : snapshot)
        (contains(item->object()) ? kept : removed).push_back(item);

    std::vector<std::shared_ptr<TAListViewItem>> added;
    for (const auto& object : mContent) {
        if (std::ranges::any_of(kept, [&](const auto& item) { return item->object() == object; }))
            continue;
        try {
            if (auto item = newItemForRepresentedObject(object))
                added.push_back(std::move(item));
        } catch (const std::invalid_argument& error) {
            // Without a prototype the remaining objects would fail the same way, so the loop
            // stops. Kept items and those made so far are still shown.
            log(error.what());
            break;
        }
    }

    mDisplayedItems = kept;
    mDisplayedItems.insert(mDisplayedItems.end(), added.begin(), added.end());
    // layout indexes the heights by item position, so both vectors must have the same length. The
    // zeros stand until the next layout.
    mViewHeights.assign(mDisplayedItems.size(), 0.0);

    for (const auto& item : removed) {
        if (const auto view = item->rowView(); view && view->superview() == this)
            view->removeFromSuperview();
        item->setListView(nullptr);
    }
    for (const auto& item : added) {
        addSubview(item->rowView());
        item->setListView(this);
        item->rowView()->setNeedsDisplay();
    }
}

void TAListView::setItemPrototype(std::shared_ptr<TAListViewItem> prototype)
{
    if (prototype == mItemPrototype)
        return;
    mItemPrototype = std::move(prototype);
    if (mItemPrototype)
        mItemPrototype->setListView(this);
    mInvalidateItemViews = true;
    // Dropping the items is what makes the new prototype take effect, since rebuildContent keeps
    // any item whose object is still in the content.
    for (const auto& item : std::exchange(mDisplayedItems, {})) {
        if (const auto view = item->rowView(); view && view->superview() == this)
            view->removeFromSuperview();
        item->setListView(nullptr);
    }
    mViewHeights.clear();
}

std::shared_ptr<TAListViewItem> TAListView::newItemForRepresentedObject(const Object& object)
{
    if (!mItemPrototype)
        throw std::invalid_argument("TAListViewItem prototype must not be nil");
    auto item = mItemPrototype->copy();
    item->setRepresentedObject(object);
    // The pointer back is set here, after the represented object, because a copy carries none.
    item->setListView(this);
    return item;
}

TAListView::Object TAListView::itemAtIndex(int index) const
{
    return index >= 0 && index < std::ssize(mContent) ? mContent[static_cast<std::size_t>(index)] : nullptr;
}

Rect TAListView::frameForItemAtIndex(int index) const
{
    const Object object = itemAtIndex(index);
    // Asks the object for its view, not the item for its row view. An object that does not
    // override view() gives an empty frame.
    const auto view = object ? object->view() : nullptr;
    return view ? view->frame() : Rect();
}

// Layout

void TAListView::setNeedsDisplayAndLayout()
{
    setNeedsLayout();
    setNeedsDisplay();
}

double TAListView::availableWidth() const
{
    // The scroll view is used unchecked, so callers must make sure there is one, as layout does. A
    // frame 200 wide with a 15 wide scroller leaves 183, and with the scroller hidden 198.
    const ScrollView* scrollView = enclosingScrollView();
    const Scroller* scroller = scrollView->verticalScroller();
    const double scrollerWidth =
        !scroller || scroller->isHidden() ? 0 : Scroller::scrollerWidthForControlSize(scroller->controlSize());
    return scrollView->frame().width() - (scrollerWidth + 2.0);
}

void TAListView::layout()
{
    // Without a scroll view there is no width to lay out for.
    if (!enclosingScrollView())
        return;
    const double width = availableWidth();
    // Heights are all measured first, because the list's own size needs their sum before the rows
    // are placed. Heights of 20 and 30 give a list 50 high with rows at 0 and 20; an item without
    // a view takes no room.
    for (std::size_t index = 0; index < mDisplayedItems.size(); ++index)
        mViewHeights[index] = mDisplayedItems[index]->heightForWidth(width);
    setFrameSize({width, std::accumulate(mViewHeights.begin(), mViewHeights.end(), 0.0)});

    double y = 0;
    for (std::size_t index = 0; index < mDisplayedItems.size(); ++index) {
        if (const auto view = mDisplayedItems[index]->rowView())
            view->setFrame({0, y, width, mViewHeights[index]});
        y += mViewHeights[index];
    }
    if (mSuperviewIsClipView)
        enclosingScrollView()->setNeedsDisplay();
}

void TAListView::viewDidEndLiveResize()
{
    setNeedsLayout();
}

void TAListView::resizeSubviewsWithOldSize(Size oldSize)
{
    View::resizeSubviewsWithOldSize(oldSize);
    setNeedsLayout();
}

void TAListView::viewWillMoveToSuperview(View*)
{
    // Ends the watch on the old superview; viewDidMoveToSuperview starts one on the new superview,
    // if there is one.
    mSuperviewFrameObserver = {};
}

void TAListView::viewDidMoveToSuperview()
{
    View* superview = this->superview();
    if (!superview)
        return;
    mSuperviewIsClipView = dynamic_cast<ClipView*>(superview) != nullptr;
    setNeedsLayout();
    mSuperviewFrameObserver = superview->observeFrame([this] { setNeedsLayout(); });
}

// Selection

void TAListView::setAllowsMultipleSelection(bool allows)
{
    if (std::exchange(mAllowsMultipleSelection, allows) == allows)
        return;
    // Two or more selected indexes at this point mean that multiple selection has just been turned
    // off.
    if (mSelectionIndexes.size() >= 2)
        selectIndex(*mSelectionIndexes.begin(), true);
}

void TAListView::setAvoidsEmptySelection(bool avoids)
{
    mAvoidsEmptySelection = avoids;
    if (avoids && mSelectionIndexes.empty())
        setSelectionIndexes({0});
}

void TAListView::setSelectionIndexes(IndexSet indexes)
{
    selectObjectsAtIndexes(std::move(indexes), mAvoidsEmptySelection);
}

void TAListView::selectObjectsAtIndexes(IndexSet indexes, bool avoidsEmptySelection)
{
    // The set is ordered, so the lowest index survives: {3, 1} becomes {1}.
    if (!mAllowsMultipleSelection && indexes.size() >= 2)
        indexes = {*indexes.begin()};
    if (mContent.empty())
        indexes.clear();
    // Comes after the clearing for empty content, so a list that avoids an empty selection holds
    // {0} even with no objects.
    if (indexes.empty() && avoidsEmptySelection)
        indexes.insert(0);
    if (indexes == mSelectionIndexes)
        return;
    mSelectionIndexes = std::move(indexes);
    // The items are marked before the signal goes out, so an observer finds them already updated.
    applySelectionIndexes();
    mSelectionChanged.send();
}

void TAListView::applySelectionIndexes()
{
    for (std::size_t position = 0; position < mDisplayedItems.size(); ++position) {
        const bool selected = mSelectionIndexes.contains(static_cast<int>(position));
        if (const auto& item = mDisplayedItems[position]; item->isSelected() != selected)
            item->setSelectedWithoutNotification(selected);
    }
}

void TAListView::selectionStateChanged(TAListViewItem& item)
{
    const int index = indexOfObject(item.object());
    if (index < 0)
        return;
    // Works on a copy, because selectObjectsAtIndexes detects a change by comparing with the
    // stored set. In single selection, with {2} stored, selecting the item of object 4 passes on
    // {4}.
    IndexSet indexes = mSelectionIndexes;
    if (item.isSelected()) {
        if (!mAllowsMultipleSelection)
            indexes.clear();
        indexes.insert(index);
    } else {
        indexes.erase(index);
        if (indexes.empty() && mAvoidsEmptySelection)
            indexes.insert(index);
    }
    setSelectionIndexes(std::move(indexes));
}

void TAListView::selectIndex(int index, bool scrollToVisible)
{
    // Observers of the selection run inside this call, so they may change the content before the
    // scroll.
    selectObjectsAtIndexes({index}, mAvoidsEmptySelection);
    if (scrollToVisible)
        scrollToVisibleItemAtIndex(index);
}

void TAListView::scrollToVisibleItemAtIndex(int index)
{
    // An index that the content no longer has is left where it is.
    if (mSuperviewIsClipView && index < std::ssize(mContent))
        scrollRectToVisible(frameForItemAtIndex(index));
}

} // namespace Tavon::Ardenix
