// Dragging library items: the view is both where a drag starts and where it may end.
#include "Platform/Graphics/Context.h"
#include "Platform/Views/Application.h"
#include "Platform/Views/Tables/CollectionView+VantaframeAdditions.h"
#include "Platform/Views/Window.h"
#include "Vantaframe/Public/IAppServices.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Models/Libraries/TALibraryItem.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Libraries/TALibraryImageView.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Libraries/TALibraryItemDragView.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Libraries/TALibraryView.h"

#include <cmath>

namespace Tavon::Ardenix {

using namespace Platform;

namespace {

/// How far the pointer goes before a drag starts, across or up and down.
constexpr int kDragThreshold = 7;
/// The item that a drop names lies this far left of the pointer.
constexpr double kTargetOffset = 16;

} // namespace

// Only these four keys count, so a caller may compare the result by equality. `== kOptionKeyMask`
// then means Option alone: Option with Shift fails it, while any flag outside the mask makes no
// difference.
ModifierFlags TALibraryView::currentKeyModifiers()
{
    return Application::shared().modifierFlags() & (kShiftKeyMask | kOptionKeyMask | kCommandKeyMask | kControlKeyMask);
}

// Null when the drag has no source or comes from another kind of object. The result may be this
// view itself, and the destination methods below write their findings into it, so the source can
// show them while the drag goes on.
std::shared_ptr<TALibraryView> TALibraryView::sourceOf(const DraggingInfo& info)
{
    return std::dynamic_pointer_cast<TALibraryView>(info.source);
}

void TALibraryView::setInsertionPointOfItemAtIndex(int index, int insertionPoint) const
{
    // The cast gives null both for a missing view and for a view of another class, so either is
    // passed over silently.
    if (auto* view = dynamic_cast<TALibraryImageView*>(viewAtIndex(index)))
        view->setInsertionPoint(insertionPoint);
}

// A press starts one drag at most: mValidDrag is cleared once the threshold is passed, whether or
// not a drag follows. A move below the threshold returns with it still set, so a later event can
// start the drag.
void TALibraryView::mouseDraggedOnRepresentedObject(const Event& event, const std::shared_ptr<TALibraryItem>& item)
{
    mFireEvent = false;
    if (!mValidDrag)
        return;
    if (_AppServices()->isFeatureEnabled("libraries-drag-and-drop")) {
        // Fractions are cut off before the test, and each axis is tested alone. A move of 6.9
        // counts as 6 and is too short, 7 across is enough, and 5 across with 5 down starts
        // nothing.
        const auto dx = std::trunc(event.locationInWindow.x - mDragStart.x);
        const auto dy = std::trunc(event.locationInWindow.y - mDragStart.y);
        if (std::abs(dx) < kDragThreshold && std::abs(dy) < kDragThreshold)
            return;
        // Both indexes start at the pressed item and then part: the original one goes on naming
        // what is dragged, while the current one follows the target under the pointer.
        mOriginalDragIndex = mCurrentDraggingIndex = indexOfRepresentedObject(item);
        const auto theDelegate = delegate();
        if (theDelegate && !theDelegate->isReadOnly()) {
            // Cleared before the call because beginMouseDrag runs its own event loop. A drag event
            // that reaches this method meanwhile stops at the check above instead of starting a
            // second drag.
            mValidDrag = false;
            beginMouseDrag();
        }
    }
    mValidDrag = false;
}

// Waits in a loop of its own for the first drag event, then runs the whole drag from it. The
// result is false if the button comes up first or the events run out, and true once a drag has
// been run.
bool TALibraryView::beginMouseDrag()
{
    // Event handling and the drag may release the view, yet its members are still written after
    // dragImage returns.
    const auto retained = retain(this);
    Application& application = Application::shared();
    const EventMask mask =
        eventMask(EventType::LeftMouseDown, EventType::LeftMouseUp, EventType::MouseMoved, EventType::LeftMouseDragged);
    while (const auto event = application.nextEvent(mask)) {
        if (event->type == EventType::LeftMouseUp)
            return false;
        if (event->type != EventType::LeftMouseDragged)
            continue;

        Pasteboard pasteboard;
        std::vector<std::string> types{TALibraryGenericPasteboardType};
        // The generic type is always declared. The loop stops at the first empty type, so a
        // secondary type is declared only along with a primary one.
        for (const std::string* type : {&mPrimaryPasteboardType, &mSecondaryPasteboardType}) {
            if (type->empty())
                break;
            types.push_back(*type);
        }
        pasteboard.declareTypes(types);
        const auto item = representedObjectAtIndex(mCurrentDraggingIndex);
        const String id = item ? item->UUID() : String();
        // Each type carries the same UUID, or an empty string without an item. A destination
        // therefore learns the kind of drag from which types are present, and the item from the
        // string.
        for (const std::string& type : types)
            pasteboard.setString(id, type);

        // The drag takes the release with it, so the loop ends with the drag.
        mMouseDragInProgress = true;
        dragImage(*this, draggingImage(), locationOf(*event), *event, std::move(pasteboard));
        mMouseDragInProgress = false;
        return true;
    }
    return false;
}

// A single clear point, because the picture the user sees is in the separate window that
// draggingSessionMoved creates and updates.
Image TALibraryView::draggingImage() const
{
    return Image::draw({1, 1}, [] { rectFill({0, 0, 1, 1}, Color::clearColor()); });
}

// Without a view at the index the image is empty and `size` is left untouched, so a caller should
// give it a usable value first.
Image TALibraryView::draggingImageForItemAtIndex(int index, Size* size) const
{
    View* view = viewAtIndex(index);
    if (!view)
        return {};
    const Size bounds = view->bounds().size;
    if (size)
        *size = bounds;
    // The picture shows the item, not the mark of a drop on it.
    auto* imageView = dynamic_cast<TALibraryImageView*>(view);
    // The mark is saved, taken off for the snapshot and put back, so a view that is a drop target
    // at that moment keeps showing it.
    const int insertion = imageView ? imageView->insertionPoint() : kNoInsertion;
    if (imageView)
        imageView->setInsertionPoint(kNoInsertion);
    const Image snapshot = view->snapshot();
    if (imageView)
        imageView->setInsertionPoint(insertion);
    return Image::draw(
        bounds,
        [&] {
            snapshot.drawInRect({{}, bounds}, {}, CompositingOperation::Copy, 1);
        },
        window() ? window()->backingScaleFactor() : 1);
}

std::shared_ptr<TALibraryItem> TALibraryView::draggingItem() const
{
    // Reads the index where the drag began, not mCurrentDraggingIndex, which changes with the
    // target.
    return viewAtIndex(mOriginalDragIndex) ? representedObjectAtIndex(mOriginalDragIndex) : nullptr;
}

DragOperation TALibraryView::draggingSourceOperationMask() const
{
    // Drags never leave the process, so the operations are those within the application.
    return DragOperation::Copy | DragOperation::Move;
}

void TALibraryView::draggingSessionWillBegin(Point)
{
    // Each session starts as a primary drag. The flag turns true when a destination's
    // draggingEntered takes the drag by its secondary type.
    mDraggingAuxType = false;
}

void TALibraryView::draggingSessionMoved(Point point)
{
    // The window is made at the first move and reused until closeDragWindow. The cast is
    // unchecked, so createDragWindowWithImage must give the window a TALibraryItemDragView as its
    // content view.
    if (!mDragWindow) {
        Size size;
        const Image image = draggingImageForItemAtIndex(mOriginalDragIndex, &size);
        mDragWindow = TALibraryItemDragView::createDragWindowWithImage(image, size);
        mDragView = std::static_pointer_cast<TALibraryItemDragView>(mDragWindow->contentView());
        mDragWindow->orderFront();
    }
    const auto theDelegate = delegate();
    const auto item = draggingItem();
    // Copying counts as allowed for a secondary drag, without a delegate, or when the delegate
    // says so. Custom palettes do need a delegate. The last argument passes on what the
    // destination last stored on the dragged item.
    mDragView->dragUpdate(point, theDelegate && theDelegate->customPalettesEnabled(),
        mDraggingAuxType || !theDelegate || theDelegate->allowCopy(), item && item->validDropTarget());
}

void TALibraryView::draggingSessionEnded(Point point, DragOperation)
{
    const auto retained = retain(this);
    const auto theDelegate = delegate();
    // Shift must be held alone. This has to come before the indexes are reset below, since
    // draggingItem looks the item up by mOriginalDragIndex.
    if (theDelegate && theDelegate->customPalettesEnabled() && currentKeyModifiers() == kShiftKeyMask) {
        if (const auto item = draggingItem())
            theDelegate->libraryViewItemDroppedAtPoint(*this, *item, point);
    }
    mOriginalDragIndex = mCurrentDraggingIndex = NSNotFound;
    closeDragWindow();
    mDraggingAuxType = false;
}

void TALibraryView::closeDragWindow()
{
    // The member is emptied before the window closes, so a second call, even one made during
    // close, finds nothing to do, and the next session makes a new window.
    if (const auto window = std::exchange(mDragWindow, nullptr))
        window->close();
    mDragView = nullptr;
}

DragOperation TALibraryView::draggingEntered(const DraggingInfo& info)
{
    const auto theDelegate = delegate();
    const auto source = sourceOf(info);
    const auto dragged = source ? source->draggingItem() : nullptr;
    const std::string primary = theDelegate ? theDelegate->primaryDraggingType() : std::string();
    const std::string secondary = theDelegate ? theDelegate->secondaryDraggingType() : std::string();

    DragOperation result = DragOperation::None;
    // The types are those of this view's delegate, not the source's. If the pasteboard has both,
    // the primary one wins and the source is marked as not dragging its secondary type.
    if (!primary.empty() && info.pasteboard.hasType(primary)) {
        if (source)
            source->mDraggingAuxType = false;
        result = DragOperation::Move;
    } else if (!secondary.empty() && info.pasteboard.hasType(secondary)) {
        if (source)
            source->mDraggingAuxType = true;
        result = DragOperation::Move;
    }
    if (result != DragOperation::None && dragged)
        dragged->setValidDropTarget(true);

    // Whatever an earlier drag left here has not been validated for this one.
    mCurrentInsertionPoint = kNoInsertion;
    // A drag from another library view has given this one no current index, so it takes the item
    // under the pointer or else the last: 4 of five items. An empty view gets NSNotFound, which
    // performDragOperation refuses. A drag of the view's own keeps the index it has.
    if (source && source.get() != this) {
        const int index = indexOfItemAtPoint(mCollectionView->convertPointFromView(info.location, nullptr));
        const int count = mCollectionView->numberOfItems();
        mCurrentDraggingIndex = index != NSNotFound ? index : count > 0 ? count - 1 : NSNotFound;
    }
    return result;
}

std::optional<DragOperation> TALibraryView::draggingUpdated(const DraggingInfo& info)
{
    const auto theDelegate = delegate();
    const auto source = sourceOf(info);
    const Point point = mCollectionView->convertPointFromView(info.location, nullptr);
    // Leaving here changes neither the mark nor the stored insertion point.
    if ((info.sourceOperationMask & DragOperation::Move) == DragOperation::None
        || !mCollectionView->mouseInRect(point, mCollectionView->bounds()))
        return DragOperation::None;

    const Point probe(point.x - kTargetOffset, point.y);
    // A probe that hits no item, as in a gap between two, keeps the last target and insertion
    // point, and the result at the end is judged by those.
    if (const int index = indexOfItemAtPoint(probe); index != NSNotFound) {
        int insertion = kNoInsertion;
        if (source && source->mDraggingAuxType) {
            // Option alone accepts a drop onto any item without asking the delegate.
            if (currentKeyModifiers() == kOptionKeyMask) {
                insertion = kInsertOnto;
            } else {
                // For a drag begun by beginMouseDrag this string is the dragged item's UUID. The
                // delegate weighs it against the target's UUID; without a delegate or a target
                // there is no insertion.
                const String variant = info.pasteboard.stringForType(mSecondaryPasteboardType).value_or(String());
                const auto target = representedObjectAtIndex(index);
                insertion = theDelegate && target && theDelegate->secondaryDropIsValidFor(variant, target->UUID())
                    ? kInsertOnto
                    : kNoInsertion;
            }
        } else {
            const Rect frame = ardenix_frameForItemAtIndex(*mCollectionView, index);
            const bool stacked = mPrototype && mPrototype->stacksVertically();
            // The probe is what gets compared, not the pointer. In a row, for a frame from x 100
            // to 140 the middle is 120: a pointer at 130 probes 114 and inserts before, one at 136
            // probes 120 and inserts after.
            const bool beforeMiddle = stacked ? probe.y < frame.midY() : probe.x < frame.midX();
            insertion = beforeMiddle ? kInsertBefore : kInsertAfter;
        }
        mCurrentInsertionPoint = insertion;

        if (index != mCurrentDraggingIndex) {
            // The old target loses its mark while mCurrentDraggingIndex still names it. In live
            // mode the delegate moves the object from the old index to the new one, and no mark is
            // set in that step.
            setInsertionPointOfItemAtIndex(mCurrentDraggingIndex, kNoInsertion);
            if (mLiveDragMode && theDelegate)
                theDelegate->libraryViewMoveObjectAtIndex(*this, mCurrentDraggingIndex, index);
            else
                setInsertionPointOfItemAtIndex(index, insertion);
            mCurrentDraggingIndex = index;
        } else {
            setInsertionPointOfItemAtIndex(index, insertion);
        }
    }

    const auto dragged = source ? source->draggingItem() : nullptr;
    const bool valid = mCurrentInsertionPoint != kNoInsertion;
    if (dragged)
        dragged->setValidDropTarget(valid);
    return valid ? DragOperation::Move : DragOperation::None;
}

void TALibraryView::draggingExited(const DraggingInfo& info)
{
    const auto theDelegate = delegate();
    const auto source = sourceOf(info);
    const std::string primary = theDelegate ? theDelegate->primaryDraggingType() : std::string();
    const std::string secondary = theDelegate ? theDelegate->secondaryDraggingType() : std::string();
    // Whichever of its kinds the view took the drag as, out of it the drag has no target until another view takes it.
    const auto takes = [&info](const std::string& type) { return !type.empty() && info.pasteboard.hasType(type); };
    if (takes(primary) || takes(secondary)) {
        if (const auto dragged = source ? source->draggingItem() : nullptr)
            dragged->setValidDropTarget(false);
    }
    // The mark has to go before the index is forgotten. After that, performDragOperation refuses a
    // drop until draggingUpdated hits an item or draggingEntered picks one.
    if (mCurrentDraggingIndex != NSNotFound)
        setInsertionPointOfItemAtIndex(mCurrentDraggingIndex, kNoInsertion);
    if (source) {
        mCurrentDraggingIndex = NSNotFound;
        source->mDraggingAuxType = false;
    }
    setNeedsDisplay();
}

bool TALibraryView::performDragOperation(const DraggingInfo& info)
{
    // A Shift drop makes a custom palette button, which the source sees to as the drag ends.
    if ((currentKeyModifiers() & kShiftKeyMask) != 0 || mCurrentDraggingIndex == NSNotFound)
        return false;
    const auto theDelegate = delegate();
    const auto retained = retain(this);
    // The flag is true for Option alone. The index and insertion point are those that
    // draggingUpdated last stored, so the delegate gets the target that was last settled on, not
    // one worked out anew from the drop location.
    return theDelegate
        && theDelegate->libraryViewAcceptDrop(
            *this, info, currentKeyModifiers() == kOptionKeyMask, mCurrentDraggingIndex, mCurrentInsertionPoint);
}

void TALibraryView::concludeDragOperation(const DraggingInfo& info)
{
    if (mCurrentDraggingIndex == NSNotFound)
        return;
    if (const auto source = sourceOf(info)) {
        // The item is found through the source's original index, so this works only while the
        // source's session has not yet reset it.
        if (const auto dragged = source->draggingItem())
            dragged->setValidDropTarget(false);
    }
    setInsertionPointOfItemAtIndex(mCurrentDraggingIndex, kNoInsertion);
}

} // namespace Tavon::Ardenix
