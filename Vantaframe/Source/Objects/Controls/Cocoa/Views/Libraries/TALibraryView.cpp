/*
 * Lays out a library's header above its item grid, fits its height to the items inside a scroll
 * view, and turns the mouse events of the item views into selection. A left press only prepares a
 * click or a drag; the selection is made on release, if no drag took place. The fire-event flag is
 * set before a selection changes, so that whoever handles the change can tell a user's choice from
 * a quiet one. A right click selects quietly and the item is remembered, so that a later left
 * click on it can still be reported to the delegate. The delegate is held weakly and is checked at
 * each use.
 */
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Libraries/TALibraryView.h"

#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/Graphics/Context.h"
#include "Platform/Views/Controls/ClipView.h"
#include "Platform/Views/Controls/ScrollView.h"
#include "Platform/Views/Tables/CollectionView+VantaframeAdditions.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Models/Libraries/TALibraryItem.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/DisabledLook.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Libraries/TALibraryImageView.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Libraries/TALibraryItemDragView.h"

#include <cmath>

namespace Tavon::Ardenix {

using namespace Platform;

namespace {

/// The item grid of a library view, where a choice made with the keys is the user's, and heard as a click's is.
class TALibraryGridView final : public CollectionView {
public:
    void keyDown(const Event& event) override
    {
        // The flag must be up before the base class handles the key, since that is where the
        // selection changes.
        if (auto* library = dynamic_cast<TALibraryView*>(superview()))
            library->setFireEvent(true);
        CollectionView::keyDown(event);
    }

    /// The header and the items lie over most of the border that says the library has the keyboard: a ring goes
    /// round the library's scroll view outside it, or, where several libraries share one, round this one within it.
    Rect focusRingMaskBounds() const override
    {
        const View* library = superview();
        const ScrollView* scroll = enclosingScrollView();
        if (!library || !scroll)
            return {};
        // The library has the scroll view to itself, so the ring can go round the whole scroll
        // view. Both results are converted to this grid's coordinates, in which the mask is
        // expected.
        if (scroll->documentView() == library)
            return scroll->convertRectToView(scroll->visibleRect(), this);
        // The inset leaves room for the ring, which is drawn outside the mask, within the visible
        // part of this library.
        return library->convertRectToView(library->visibleRect().inset(kFocusRingWidth, kFocusRingWidth), this);
    }
};

} // namespace

TALibraryView::TALibraryView(const Rect& frame)
    : View(frame)
    , mTitleView(std::make_shared<TALibraryHeaderView>(Rect(0, 0, frame.width(), TALibraryHeaderView::kHeight)))
    , mCollectionView(std::make_shared<TALibraryGridView>())
{
    addSubview(mTitleView);
    addSubview(mCollectionView);
    // A change of selection ends the quiet one. Code that selects quietly must therefore set
    // mQuietSelection after it changes the selection, not before.
    mSelectionObserver = mCollectionView->observeSelection([this] { mQuietSelection.reset(); });
}

TALibraryView::~TALibraryView()
{
    closeDragWindow();
    unregisterDraggedTypes();
    // The factory captures this view, while the grid is shared and may live longer, so the factory
    // is taken away first.
    mCollectionView->setItemFactory({});
}

void TALibraryView::registerPrimaryPasteboardType(const std::optional<std::string>& type)
{
    if (!type) {
        unregisterDraggedTypes();
        return;
    }
    if (*type == mPrimaryPasteboardType)
        return;
    unregisterDraggedTypes();
    // Both kinds are registered in one call, so that changing the primary type keeps a secondary
    // type already set.
    std::vector<std::string> types{*type};
    if (!mSecondaryPasteboardType.empty())
        types.push_back(mSecondaryPasteboardType);
    registerForDraggedTypes(types);
    mPrimaryPasteboardType = *type;
}

void TALibraryView::registerSecondaryPasteboardType(const std::optional<std::string>& type)
{
    unregisterDraggedTypes();
    if (type) {
        std::vector<std::string> types{*type};
        if (!mPrimaryPasteboardType.empty())
            types.push_back(mPrimaryPasteboardType);
        registerForDraggedTypes(types);
        mSecondaryPasteboardType = *type;
    } else if (!mPrimaryPasteboardType.empty()) {
        registerForDraggedTypes({mPrimaryPasteboardType});
    }
}

void TALibraryView::setLibraryPrototype(std::shared_ptr<const TALibraryItemPrototype> prototype)
{
    // The prototype is stored before the factory is set, because the factory reads the member each
    // time it makes an item. A null prototype makes null items. The height is fitted even when the
    // prototype is the same.
    if (prototype != mPrototype) {
        mPrototype = std::move(prototype);
        // The items are made anew from the new prototype, and keep the selection.
        mCollectionView->setItemFactory(
            [this] { return mPrototype ? mPrototype->makeItem() : std::shared_ptr<CollectionViewItem>(); });
        postPrototypeDidChangeNotification();
    }
    resizeIfNeeded();
}

void TALibraryView::postPrototypeDidChangeNotification()
{
    NotificationCenter::defaultCenter().post(TALibraryViewPrototypeDidChange, this);
}

// Works out the grid's height from columns and rows. With a width of 200, items of 64 by 64 and 10
// items, 200 / 64 gives 3 columns and (10 + 2) / 3 gives 4 rows, so 256 points plus a visible
// header. The cap of 1e9 keeps the conversion to int in range for very narrow items.
double TALibraryView::desiredHeightForWidth(double width) const
{
    const int count = mCollectionView->numberOfItems();
    const Size item = ardenix_itemSizeWithinLimits(*mCollectionView, mPrototype ? mPrototype->itemSize() : Size());

    // One column for a width, or an item width, of 0 or less: an unsized scroll view gives a negative width.
    int columns = width > 0 && item.width > 0 ? static_cast<int>(std::min(width / item.width, 1e9)) : 1;
    // An item wider than the view gives 0 columns, which would divide by zero below.
    columns = std::max(columns, 1);
    // A maximum of 0 means no limit, for columns as for rows.
    if (const int most = mCollectionView->maxNumberOfColumns(); most > 0)
        columns = std::min(columns, most);
    int rows = (count + columns - 1) / columns;
    if (const int most = mCollectionView->maxNumberOfRows(); most > 0)
        rows = std::min(rows, most);
    const double header = mTitleView->isHidden() ? 0 : mTitleView->bounds().height();
    return item.height * rows + header;
}

void TALibraryView::resizeIfNeeded()
{
    // Only a view directly inside a clip view sets its own height; elsewhere its frame is left
    // alone.
    if (dynamic_cast<ClipView*>(superview()))
        setFrameSize({frame().width(), desiredHeightForWidth(frame().width())});
    scrollToSelection();
}

void TALibraryView::scrollToSelection()
{
    auto* clip = dynamic_cast<ClipView*>(superview());
    if (!clip || mCollectionView->selectionIndexes().empty())
        return;
    // Item frames are valid only after layout, and the height may just have changed.
    layoutSubtreeIfNeeded();
    // The indexes are ordered, so with several items selected the first one is brought into sight.
    const Rect item = ardenix_frameForItemAtIndex(*mCollectionView, *mCollectionView->selectionIndexes().begin());
    if (item.isEmpty())
        return;
    // The item's origin is in the grid's coordinates and must be converted to the clip view's; the
    // constraint stops the scroll from running past the end of the content.
    clip->scrollToPoint(clip->constrainScrollPoint(clip->convertPointFromView(item.origin, mCollectionView.get())));
}

bool TALibraryView::hoverEnabled() const
{
    const auto theDelegate = delegate();
    return theDelegate && theDelegate->hoverEnabled();
}

void TALibraryView::setEnabled(bool enabled)
{
    mEnabled = enabled;
    setSubviewsAlphaValue(enabled ? 1 : DisabledLook::kDisabledAlpha);
    // The enabled flag is already false here, so validateProposedFirstResponder refuses to let a
    // click give the keyboard back.
    if (!enabled)
        DisabledLook::giveUpKeyboard(*this);
}

std::shared_ptr<Menu> TALibraryView::menuForEvent(const Event& event)
{
    return mEnabled ? View::menuForEvent(event) : DisabledLook::noMenu();
}

bool TALibraryView::validateProposedFirstResponder(const Responder& responder, const Event& event) const
{
    return mEnabled && View::validateProposedFirstResponder(responder, event);
}

void TALibraryView::drawRect(const Rect& dirtyRect)
{
    if (const auto theDelegate = delegate())
        rectFill(dirtyRect, theDelegate->background());
}

void TALibraryView::layout()
{
    // The view is flipped, so y grows downwards and the grid starts below the header, or at 0 when
    // that is hidden. A view shorter than its header gives the grid a height of 0, not a negative
    // one.
    const double header = mTitleView->isHidden() ? 0 : TALibraryHeaderView::kHeight;
    mTitleView->setFrame({0, 0, bounds().width(), TALibraryHeaderView::kHeight});
    mCollectionView->setFrame({0, header, bounds().width(), std::max(bounds().height() - header, 0.0)});
}

void TALibraryView::viewDidMoveToSuperview()
{
    // The items that come into sight as the clip view scrolls or grows need views.
    auto* clip = dynamic_cast<ClipView*>(superview());
    // Both handles are assigned on every move, and become empty when the new superview is no clip
    // view, so that no observer of a former clip view is kept.
    mScrollObserver = clip ? clip->observeScrolling([this] { mCollectionView->setNeedsLayout(); }) : Handle();
    mClipFrameObserver = clip ? clip->observeFrame([this] { mCollectionView->setNeedsLayout(); }) : Handle();
}

int TALibraryView::indexOfRepresentedObject(const std::shared_ptr<TALibraryItem>& item) const
{
    return ardenix_indexOfRepresentedObject(*mCollectionView, item);
}

std::shared_ptr<TALibraryItem> TALibraryView::representedObjectAtIndex(int index) const
{
    const auto item = ardenix_itemAtIndex(*mCollectionView, index);
    const auto* object = item ? std::any_cast<std::shared_ptr<TALibraryItem>>(&item->representedObject()) : nullptr;
    return object ? *object : nullptr;
}

View* TALibraryView::viewAtIndex(int index) const
{
    // Views are made as their items come into sight; an item out of sight has none to mark.
    const auto item = ardenix_itemAtIndex(*mCollectionView, index);
    return item && item->isViewLoaded() ? item->view().get() : nullptr;
}

// The result for a miss is this class's own NSNotFound, which is -1 and not the large value that
// Cocoa gives the name.
int TALibraryView::indexOfItemAtPoint(Point point) const
{
    const auto item = ardenix_itemAtPoint(*mCollectionView, point);
    return item ? ardenix_indexOfItem<TALibraryItem>(*mCollectionView, *item) : NSNotFound;
}

void TALibraryView::mouseDownOnRepresentedObject(const Event& event, const std::shared_ptr<TALibraryItem>& item)
{
    // Nothing is selected yet, as the press may still become a drag. The flag stays down until the
    // release.
    mFireEvent = false;
    mMouseDragInProgress = false;
    // A double click returns before the drag is armed, so it cannot start one. A third click in a
    // row counts as a double click again.
    if (event.clickCount >= 2) {
        item->doubleClick();
        return;
    }
    // A command click that the item does not handle goes on as an ordinary press.
    if (event.hasModifier(kCommandKeyMask) && item->commandClick())
        return;
    mValidDrag = true;
    mDragStart = event.locationInWindow;
}

void TALibraryView::mouseUpOnRepresentedObject(const Event&, const std::shared_ptr<TALibraryItem>& item)
{
    // The release that ends a drag selects nothing and only resets the state below.
    if (!mMouseDragInProgress) {
        mFireEvent = true;
        const int index = indexOfRepresentedObject(item);
        // Handlers of the selection change may release this view, so it is kept alive to the end
        // of the block. The test for a quiet selection must come before the changes below, which
        // clear it. For example, after a right click on item 3 the selection is already {3}; a
        // left click on it changes nothing, so the delegate is told of index 3.
        const auto retained = retain(this);
        // The selection does not change, so it is the model that must hear of the choice.
        const bool chosenAloud =
            !mForceReselect && mQuietSelection.lock() == item && mCollectionView->selectionIndexes() == std::set{index};
        // Selecting an item that is already selected would be no change, so the selection is
        // emptied first and the item then counts as newly chosen.
        if (mForceReselect && mCollectionView->selectionIndexes().contains(index))
            mCollectionView->setSelectionIndexes({});
        mCollectionView->setSelectionIndexes({index});
        // Cleared by hand as well, since selecting the same index again need not reach the
        // observer.
        mQuietSelection.reset();
        if (const auto theDelegate = chosenAloud ? delegate() : nullptr)
            theDelegate->libraryViewDidChooseQuietSelection(*this, index);
        mCollectionView->takeKeyboard();
    }
    mMouseDragInProgress = false;
    mValidDrag = false;
}

void TALibraryView::mouseMovedOnRepresentedObject(const Event&, const std::shared_ptr<TALibraryItem>& item)
{
    // Items passed over during a drag are not reported as hovered.
    if (mMouseDragInProgress)
        return;
    // Raises the flag again after a press or a right click has lowered it.
    mFireEvent = true;
    if (const auto theDelegate = delegate())
        theDelegate->libraryViewHoverItem(*this, *item);
}

void TALibraryView::rightMouseDownOnRepresentedObject(const Event& event, const std::shared_ptr<TALibraryItem>& item)
{
    // The flag is lowered before the selection changes, which is what makes this selection quiet.
    mFireEvent = false;
    if (event.clickCount == 1) {
        mCollectionView->setSelectionIndexes({indexOfRepresentedObject(item)});
        // Must follow the selection, whose observer clears this member.
        mQuietSelection = item;
    }
}

} // namespace Tavon::Ardenix
