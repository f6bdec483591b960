/*
 * Keeps a grid of item views in step with its content, its selection and what is in sight. The
 * content and the item slots have the same length, and a slot stays null until itemAtIndex fills
 * it through the factory. The setters for content and limits mark the view for layout, which
 * places the views of the rows in sight and takes out the rest. Keys and setSelected both end in
 * setSelectionIndexes, which tells the items first and the observers last.
 */
#include "Platform/Views/Tables/CollectionView.h"

#include "Platform/Views/Controls/ClipView.h"
#include "Platform/Views/Window.h"

#include <algorithm>
#include <cmath>

namespace Tavon::Ardenix::Platform {

namespace {

int limited(int count, int maximum)
{
    return maximum > 0 ? std::min(count, maximum) : count;
}

} // namespace

void CollectionViewItem::setSelected(bool selected)
{
    if (!mCollectionView)
        return;
    // Edits a copy and leaves mSelected alone: setSelectionIndexes flips it by comparing it with
    // the new set, and would tell nobody if it had changed already.
    std::set<int> indexes = mCollectionView->selectionIndexes();
    if (selected && !mCollectionView->allowsMultipleSelection())
        indexes = {mIndex};
    else if (selected)
        indexes.insert(mIndex);
    else
        indexes.erase(mIndex);
    mCollectionView->setSelectionIndexes(std::move(indexes));
}

CollectionView::~CollectionView()
{
    releaseItems();
}

void CollectionView::releaseItems()
{
    // Items are shared and may outlive the view, so their plain pointers back to it are cleared.
    for (const auto& item : std::exchange(mItems, {})) {
        if (item)
            item->mCollectionView = nullptr;
    }
}

void CollectionView::setItemFactory(ItemFactory factory)
{
    mItemFactory = std::move(factory);
    // The items that there are come from the former factory. They go, and the selection stays.
    std::set<int> selection = mSelection;
    // The same objects go back in, so the saved indexes still fit. setContent clears the
    // selection, hence the copy put back after it.
    setContent(std::exchange(mContent, {}));
    mSelection = std::move(selection);
}

void CollectionView::setContent(std::vector<std::any> content)
{
    // Walks a copy, as each removal changes the list of subviews.
    for (const auto& view : Subviews(subviews()))
        view->removeFromSuperview();
    releaseItems();
    mSelection.clear();
    mContent = std::move(content);
    mItems.resize(mContent.size());
    changeLayout();
}

void CollectionView::changeLayout()
{
    setNeedsLayout();
    setNeedsDisplay();
}

void CollectionView::setMinItemSize(Size size)
{
    mMinItemSize = size;
    changeLayout();
}

void CollectionView::setMaxItemSize(Size size)
{
    mMaxItemSize = size;
    changeLayout();
}

void CollectionView::setMaxNumberOfRows(int rows)
{
    mMaxRows = rows;
    changeLayout();
}

void CollectionView::setMaxNumberOfColumns(int columns)
{
    mMaxColumns = columns;
    changeLayout();
}

std::shared_ptr<CollectionViewItem> CollectionView::itemAtIndex(int index)
{
    if (index < 0 || index >= numberOfItems())
        return nullptr;
    const auto slot = static_cast<std::size_t>(index);
    // Without a factory, or after one that returned null, the slot stays empty and a later call
    // tries again.
    if (mItems[slot] || !mItemFactory)
        return mItems[slot];

    auto item = mItems[slot] = mItemFactory();
    if (item) {
        // The link, index and selected state come before the represented object, so an item that
        // reacts to its object can already rely on them.
        item->mCollectionView = this;
        item->mIndex = index;
        item->mSelected = mSelection.contains(index);
        item->setRepresentedObject(mContent[slot]);
    }
    return item;
}

void CollectionView::setSelectionIndexes(std::set<int> indexes)
{
    // Must come before the comparison: a set that differs only by indexes out of range is no
    // change.
    std::erase_if(indexes, [this](int index) { return index < 0 || index >= numberOfItems(); });
    if (indexes == mSelection)
        return;
    mSelection = std::move(indexes);

    // An item that is told may replace the content, or drop this view.
    const auto self = retain(this);
    for (const auto& item : decltype(mItems)(mItems)) {
        // Compared with mSelection as it is now, not as it was when the loop began, since an item
        // that is told may change the selection again. Items released meanwhile have lost their
        // link and are skipped. Going from {1} to {3} flips just those two.
        if (!item || !item->mCollectionView || item->mSelected == mSelection.contains(item->mIndex))
            continue;
        item->mSelected = !item->mSelected;
        item->selectedDidChange();
    }
    mSelectionChanged.send();
}

int CollectionView::columnsForWidth(double width) const
{
    // A width of 250 with a minimum of 100 gives 2 columns. A width of 50 gives 0, raised to 1
    // below, so callers can divide by the result.
    const int fitting = mMinItemSize.width > 0 ? static_cast<int>(width / mMinItemSize.width) : 1;
    return limited(std::max(fitting, 1), mMaxColumns);
}

int CollectionView::rowsForWidth(double width) const
{
    const int columns = columnsForWidth(width);
    // Rounds up: 7 items in 3 columns need (7 + 2) / 3 = 3 rows, and no items need 0.
    return limited((numberOfItems() + columns - 1) / columns, mMaxRows);
}

double CollectionView::desiredHeightForWidth(double width) const
{
    return rowsForWidth(width) * mMinItemSize.height;
}

Rect CollectionView::frameForItemAtIndex(int index) const
{
    const int columns = columnsForWidth(frame().width());
    const int row = index / columns;
    if (index < 0 || index >= numberOfItems() || row >= rowsForWidth(frame().width()))
        return {};
    // A width of 250 in 2 columns gives items of 125, or 110 under a maximum of 110. Item 5 then
    // lies in row 2, column 1. A grid narrower than the minimum still gets items of the minimum
    // width.
    double width = std::max(std::floor(frame().width() / columns), mMinItemSize.width);
    if (mMaxItemSize.width > 0)
        width = std::min(width, mMaxItemSize.width);
    return {index % columns * width, row * mMinItemSize.height, width, mMinItemSize.height};
}

void CollectionView::takeKeyboard()
{
    const auto self = retain(this);
    if (Window* shown = window()) {
        shown->makeKeyWindow();
        shown->makeFirstResponder(this);
    }
}

int CollectionView::pageOfItems(int columns) const
{
    // The rows in sight less one, as a list moves by, and at least one row.
    const double rowHeight = mMinItemSize.height;
    // A visible height of 200 with rows of 50 gives 3 rows, so 6 items in two columns. A height of
    // 60 gives 0, raised to 1 below.
    const int rows = rowHeight > 0 ? static_cast<int>(visibleRect().height() / rowHeight) - 1 : 1;
    return std::max(rows, 1) * columns;
}

void CollectionView::keyDown(const Event& event)
{
    if (Window* shown = window(); shown && shown->moveInKeyViewLoop(event))
        return;
    const int count = numberOfItems();
    const int columns = columnsForWidth(frame().width());
    // With several items selected, the lowest index is where the move starts.
    const int current = mSelection.empty() ? -1 : *mSelection.begin();
    std::optional<int> target;
    switch (event.hasModifier(kCommandKeyMask | kControlKeyMask | kOptionKeyMask) ? 0 : event.keyCharacter()) {
    case KeyCharacter::LeftArrow:
        target = current < 0 ? count - 1 : current - 1;
        break;
    case KeyCharacter::RightArrow:
        // Without a selection current is -1, so this gives the first item.
        target = current + 1;
        break;
    case KeyCharacter::UpArrow:
        target = current < 0 ? count - 1 : current - columns;
        break;
    case KeyCharacter::DownArrow:
        target = current < 0 ? 0 : current + columns;
        break;
    case KeyCharacter::PageUp:
        target = current < 0 ? 0 : std::max(current - pageOfItems(columns), 0);
        break;
    case KeyCharacter::PageDown:
        target = current < 0 ? 0 : std::min(current + pageOfItems(columns), count - 1);
        break;
    case KeyCharacter::Home:
        target = 0;
        break;
    case KeyCharacter::End:
        target = count - 1;
        break;
    default:
        View::keyDown(event);
        return;
    }
    // The page keys are clamped, but an arrow that would pass either end stops here and does not
    // wrap. In an empty grid every target fails this test.
    if (*target < 0 || *target >= count || *target == current)
        return;
    const auto self = retain(this);
    // Scrolls first, while the index still belongs to this content: whoever hears of the selection
    // may replace it.
    scrollRectToVisible(frameForItemAtIndex(*target));
    setSelectionIndexes({*target});
}

void CollectionView::viewDidMoveToSuperview()
{
    auto* clip = dynamic_cast<ClipView*>(superview());
    mScrollObserver = clip ? clip->observeScrolling([this] { setNeedsLayout(); }) : Handle();
    mClipObserver = clip ? clip->observeFrame([this] { setNeedsLayout(); }) : Handle();
}

// A grid that lay out of sight, in a group that was not yet given its room or a tab not yet chosen, shows its items
// once it is drawn.
void CollectionView::viewWillDraw()
{
    View::viewWillDraw();
    // Skips the work when layout has already placed the items for this rectangle.
    if (visibleRect() != mPlacedFor)
        layout();
}

void CollectionView::layout()
{
    // As a scroll view's document the grid is as tall as its items; elsewhere it keeps the frame it is given.
    if (dynamic_cast<ClipView*>(superview()))
        setFrameSize({frame().width(), desiredHeightForWidth(frame().width())});

    Subviews shown;
    const Rect visible = mPlacedFor = visibleRect();
    // Items without height take no room, and none is in sight.
    if (!visible.isEmpty() && mMinItemSize.height > 0) {
        const int columns = columnsForWidth(frame().width());
        // With rows of 50 and 120 to 260 in sight, rows 2 to 5 are placed, the partly visible ones
        // included. In 3 columns those are indexes 6 to 17; any past the content yield no item.
        const int first = static_cast<int>(visible.minY() / mMinItemSize.height) * columns;
        const int end = static_cast<int>(std::ceil(visible.maxY() / mMinItemSize.height)) * columns;
        for (int index = first; index < end; ++index) {
            if (const auto item = itemAtIndex(index))
                shown.emplace_back(item->view())->setFrame(frameForItemAtIndex(index));
        }
    }
    for (const auto& view : Subviews(subviews())) {
        // A view already in place is struck from shown and left where it is, so only new ones
        // remain to be added below.
        if (std::erase(shown, view) == 0)
            view->removeFromSuperview();
    }
    for (const auto& view : shown)
        addSubview(view);
}

} // namespace Tavon::Ardenix::Platform
