/*
 * Draws the cells, fills them from library wrappers and carries a press from the mouse to the
 * host. setRepresentedObject() copies the wrapper's looks into the cell and gives the cell a weak
 * way back to its item. mouseDown() arms the gesture, mouseDragged() may turn it into a drag
 * session, and mouseUp() or draggingSessionEnded() closes it through endGesture(). A drop goes
 * from cell to item to wrapper to find the id.
 */
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Libraries/TARecentItemCells.h"

#include "Platform/Graphics/Text.h"
#include "Platform/Views/Application.h"
#include "Platform/Views/Cursor.h"
#include "Platform/Views/Window.h"
#include "Vantaframe/Public/IAppServices.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Models/Libraries/TALibraryItem.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Libraries/TALibraryBadges.h"
#include "Vantakit/Public/StringUtility.h"
#include "Vantakit/Source/Mac/Categories/CocoaGeometry.h"

#include <cmath>
#include <cstdlib>

namespace Tavon::Ardenix {

using namespace Platform;

namespace {

/// How far the pointer must move with Shift held before the item is dragged.
constexpr int kDragThreshold = 7;
/// The drag image hangs this far left of and below the pointer.
constexpr double kDragImageOffset = 16;
constexpr double kNameFontSize = 7;
const String kUnknownName = "Unknown";

} // namespace

// The cell

TARecentItemImageView::~TARecentItemImageView()
{
    mCollectionViewItem.reset();
}

void TARecentItemImageView::setSecondaryImage(const Image& image)
{
    mSecondaryImage = image;
    setNeedsDisplay();
}

void TARecentItemImageView::setItemName(const String& name)
{
    mItemName = name;
    setNeedsDisplay();
}

void TARecentItemImageView::setTextColor(const Color& color)
{
    mTextColor = color;
    setNeedsDisplay();
}

void TARecentItemImageView::drawRect(const Rect&)
{
    mSecondaryImage.drawInRect({4, 10, 24, 24}, {}, CompositingOperation::Copy, 1.0);
    const TextAttributes attributes{
        Font::labelFontOfSize(kNameFontSize), mTextColor, TextAlignment::Natural, LineBreakMode::TruncatingTail};
    drawInRect(mItemName, {1, 0, 31, 10}, attributes);
}

void TARecentItemNameView::drawRect(const Rect&)
{
    const Rect bounds = this->bounds();
    // The icon is a square with 4 points free above and below. A row 32 high and 200 wide gives a
    // side of 24, text from x = 34 and 162 points for the name before it is cut with an ellipsis.
    const double side = bounds.height() - 8;
    secondaryImage().drawInRect({4, 4, side, side}, {}, CompositingOperation::Copy, 1.0);
    const TextAttributes attributes{Font::systemFontOfSize(Font::kSmallSystemFontSize), textColor(),
        TextAlignment::Natural, LineBreakMode::TruncatingTail};
    const double textHeight = sizeWithAttributes(itemName(), attributes).height;
    const double x = side + 10;
    drawInRect(itemName(), {x, (bounds.height() - textHeight) / 2, bounds.width() - x - 4, textHeight}, attributes);
}

void TARecentItemImageView::mouseDown(const Event& event)
{
    // A second press before the gesture has ended pushes nothing, so that the single pop in
    // endGesture() stays matched. The pushed cursor is what returns once the closed hand is
    // popped.
    if (!std::exchange(mCursorPushed, true))
        Cursor::currentCursor().push();
    if (event.hasModifier(kShiftKeyMask)) {
        mOriginalLocation = event.locationInWindow;
        mDragStarted = true;
    }
}

void TARecentItemImageView::mouseDragged(const Event& event)
{
    if (!mDragStarted || mMouseDragInProgress)
        return;
    // The casts drop the fraction and each axis counts alone: a move of 6.9 across and 6 up is
    // still a click, one of 7 across is a drag.
    const int dx = static_cast<int>(mOriginalLocation.x - event.locationInWindow.x);
    const int dy = static_cast<int>(mOriginalLocation.y - event.locationInWindow.y);
    if (std::abs(dx) < kDragThreshold && std::abs(dy) < kDragThreshold)
        return;

    // Raised before the session opens, since later moves must not open a second one and
    // draggingSessionEnded() drops nothing without it.
    mMouseDragInProgress = true;
    Cursor::closedHandCursor().set();
    const Point location = locationOf(event);
    // The drag keeps the release for itself, and ends in draggingSessionEnded().
    const auto self = retain(this);
    dragImage(*this, createCustomPaletteDragImage(), location - Point(kDragImageOffset, kDragImageOffset), event);
}

void TARecentItemImageView::mouseUp(const Event&)
{
    // A release without a drag selects, and that includes a Shift press that moved less than the
    // threshold.
    if (!mMouseDragInProgress) {
        if (const auto item = collectionViewItem()) {
            item->setSelected(true);
            if (CollectionView* collection = item->collectionView())
                collection->takeKeyboard();
        }
    }
    endGesture();
}

void TARecentItemImageView::draggingSessionEnded(Point, DragOperation)
{
    // Has to come before endGesture(), which lowers both flags.
    if (mDragStarted && mMouseDragInProgress && !isDragCancelled())
        dropAt(Application::shared().mouseLocation());
    endGesture();
}

void TARecentItemImageView::endGesture()
{
    // Can run twice for one gesture without harm: the exchange lets only the first call pop the
    // cursor.
    mDragStarted = false;
    mMouseDragInProgress = false;
    if (std::exchange(mCursorPushed, false))
        Cursor::pop();
}

void TARecentItemImageView::dropAt(Point screenPoint) const
{
    // A cell that has left its window, with the panel that held it, was released outside any.
    const Window* window = this->window();
    if (window && window->frame().contains(screenPoint))
        return;
    const auto item = collectionViewItem();
    const auto wrapper = item ? item->libraryItem() : nullptr;
    // A wrapper whose list has been replaced meanwhile no longer speaks for the host's item.
    if (!wrapper || wrapper->isDetached())
        return;
    const Point point = translatedPointRelativeToPrimaryScreenWithX(screenPoint.x, screenPoint.y);
    _AppServices()->itemDroppedOutside(
        CFStringGetWideString(wrapper->UUID()), static_cast<int>(point.x), static_cast<int>(point.y));
}

Image TARecentItemImageView::createCustomPaletteDragImage() const
{
    const double scale = window() ? window()->backingScaleFactor() : 1;
    return Image::draw(
        {40, 40},
        [this] {
            mSecondaryImage.drawInRect({0, 8, 32, 32}, {}, CompositingOperation::Copy, 0.75);
            libraryBadge("move_badge").drawInRect({24, 0, 16, 16}, {}, CompositingOperation::Copy, 1.0);
        },
        scale);
}

// The items

std::shared_ptr<TALibraryItem> TARecentItemViewItem::libraryItem() const
{
    // The pointer form of any_cast gives null, where the other would throw, for an empty object or
    // another type.
    const auto* wrapper = std::any_cast<std::shared_ptr<TALibraryItem>>(&representedObject());
    return wrapper ? *wrapper : nullptr;
}

void TARecentItemViewItem::setRepresentedObject(std::any object)
{
    // The base comes first, because libraryItem() reads back what it stores.
    CollectionViewItem::setRepresentedObject(std::move(object));
    const auto wrapper = libraryItem();
    if (!wrapper)
        return;
    TARecentItemImageView& cell = this->cell();
    // mouseUp() and dropAt() find the item through this. The cell holds it weakly, as the item
    // already owns the cell.
    cell.setCollectionViewItem(retain(this));
    const String name = wrapper->name().isEmpty() ? kUnknownName : wrapper->name();
    cell.setSecondaryImage(wrapper->secondaryImage());
    cell.setToolTip(name);
    cell.setItemName(name);
    cell.setTextColor(wrapper->colors().textColor);
}

void TARecentItemViewItem::selectedDidChange()
{
    if (isViewLoaded())
        view()->setNeedsDisplay();
}

std::shared_ptr<TARecentItemViewItem> TARecentItemIconViewItem::copy() const
{
    return std::make_shared<TARecentItemIconViewItem>();
}

void TARecentItemIconViewItem::loadView()
{
    // The panel takes its item size from the prototype's view: 36 wide makes 4 columns in a width
    // of 150, if the grid's limits allow.
    setView(std::make_shared<TARecentItemImageView>(Rect{0, 0, 36, 36}));
}

std::shared_ptr<TARecentItemViewItem> TARecentItemNameViewItem::copy() const
{
    return std::make_shared<TARecentItemNameViewItem>();
}

void TARecentItemNameViewItem::loadView()
{
    setView(std::make_shared<TARecentItemNameView>(Rect{0, 0, 0, 32}));
}

} // namespace Tavon::Ardenix
