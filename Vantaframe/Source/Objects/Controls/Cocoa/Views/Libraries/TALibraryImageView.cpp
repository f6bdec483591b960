/*
 * Shows one library item as a picture, with gradients behind it when selected and a mark where a
 * drop would go. The collection view item owns the image view through a shared pointer, and the
 * view points back with a raw pointer, through which it finds the library item at the moment of
 * each event or drawing. Mouse events go from there to the item's library view, which decides what
 * they mean. The collection view item pushes tool tip, colours and selection into the view, once
 * when the view loads and again as they change.
 */
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Libraries/TALibraryImageView.h"

#include "Platform/Graphics/BezierPath.h"
#include "Platform/Graphics/Context.h"
#include "Platform/Graphics/Gradient.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Models/Libraries/TALibraryItem.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/DisabledLook.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Libraries/TALibraryView.h"

namespace Tavon::Ardenix {

using namespace Platform;

TALibraryImageView::TALibraryImageView(const Rect& frame)
    : View(frame)
{
}

TALibraryImageView::~TALibraryImageView()
{
    mCollectionViewItem = nullptr;
}

void TALibraryImageView::setImage(const Image& image)
{
    mImage = image;
    setNeedsDisplay();
}

// The old value is compared as it is replaced, so setting the same state again causes no redraw.
void TALibraryImageView::setSelected(bool selected)
{
    if (std::exchange(mSelected, selected) != selected)
        setNeedsDisplay();
}

void TALibraryImageView::setInsertionPoint(int insertionPoint)
{
    if (std::exchange(mInsertionPoint, insertionPoint) != insertionPoint)
        setNeedsDisplay();
}

std::shared_ptr<TALibraryItem> TALibraryImageView::representedItem() const
{
    if (!mCollectionViewItem)
        return nullptr;
    // The pointer form of any_cast gives null for an empty or differently typed object, where the
    // reference form would throw.
    const auto* item = std::any_cast<std::shared_ptr<TALibraryItem>>(&mCollectionViewItem->representedObject());
    return item ? *item : nullptr;
}

// Looks up the item and its library afresh, then calls the given member function on the library.
// The local shared pointer keeps the item alive during the call, even if the handler gives the
// collection view item another object. False means that nothing was called.
bool TALibraryImageView::forward(const Event& event, Gesture gesture)
{
    const auto item = representedItem();
    const auto library = item ? item->libraryView() : nullptr;
    if (!library || !library->isEnabled())
        return false;
    ((*library).*gesture)(event, item);
    return true;
}

void TALibraryImageView::mouseDown(const Event& event)
{
    forward(event, &TALibraryView::mouseDownOnRepresentedObject);
}

void TALibraryImageView::mouseMoved(const Event& event)
{
    forward(event, &TALibraryView::mouseMovedOnRepresentedObject);
}

void TALibraryImageView::mouseDragged(const Event& event)
{
    forward(event, &TALibraryView::mouseDraggedOnRepresentedObject);
}

void TALibraryImageView::mouseUp(const Event& event)
{
    forward(event, &TALibraryView::mouseUpOnRepresentedObject);
}

std::shared_ptr<Menu> TALibraryImageView::menuForEvent(const Event& event)
{
    const auto item = representedItem();
    const auto library = item ? item->libraryView() : nullptr;
    // The click on an item of a disabled library ends here, and shows no menu of a view around it either.
    if (library && !library->isEnabled())
        return DisabledLook::noMenu();
    // The library's right-click handler runs before the menu is fetched, so the item is already
    // selected when its menu appears. A true result also proves that the item is not null, which
    // the last line relies on.
    if (!forward(event, &TALibraryView::rightMouseDownOnRepresentedObject))
        return nullptr;
    return item->cntxtMenu();
}

void TALibraryImageView::updateTrackingAreas()
{
    const auto item = representedItem();
    const auto library = item ? item->libraryView() : nullptr;
    if (library && library->hoverEnabled() && library->isEnabled()) {
        // A tracking area keeps the bounds it was made with, so the old one is removed before one
        // for the current bounds is added; otherwise areas would pile up with each call.
        if (mHoverTrackingArea)
            removeTrackingArea(mHoverTrackingArea);
        mHoverTrackingArea = std::make_shared<TrackingArea>(
            bounds(), TrackingArea::MouseEnteredAndExited | TrackingArea::MouseMoved | TrackingArea::ActiveInActiveApp);
        addTrackingArea(mHoverTrackingArea);
    }
    View::updateTrackingAreas();
}

void TALibraryImageView::drawIcon(const Rect& rect) const
{
    // The layers are painted from the outside in, each covering all but the rim of the one before.
    // In a 32 by 32 rectangle the border gradient fills 32, the highlight 30 and the picture 28,
    // which leaves a 1-point border and a 1-point highlight. The picture has the same inset when
    // unselected, so it does not shift with the selection.
    if (mSelected && borderStartColor && borderEndColor && highlightStartColor && highlightEndColor) {
        Gradient(borderStartColor, borderEndColor).drawInRect(rect, 270);
        Gradient(highlightStartColor, highlightEndColor).drawInRect(rect.inset(1, 1), 270);
    }
    image().drawInRect(rect.inset(2, 2), {}, CompositingOperation::Copy, 1);
}

void TALibraryImageView::drawInsertionPoint(Arrangement arrangement) const
{
    const Rect box = bounds();
    const bool stacked = arrangement == Arrangement::Stacked;
    BezierPath path;
    // A line is stroked half to each side of its path. The 4-point bar runs 2 points inside the
    // edge, so it covers the outermost 4 points and is not clipped; the 2-point frame covers the
    // band from 1 to 3 points inside.
    switch (mInsertionPoint) {
    case TALibraryView::kInsertBefore:
        path = stacked ? BezierPath::withLine({box.minX(), box.maxY() - 2}, {box.maxX(), box.maxY() - 2})
                       : BezierPath::withLine({box.minX() + 2, box.minY()}, {box.minX() + 2, box.maxY()});
        path.setLineWidth(4);
        break;
    case TALibraryView::kInsertAfter:
        path = stacked ? BezierPath::withLine({box.minX(), box.minY() + 2}, {box.maxX(), box.minY() + 2})
                       : BezierPath::withLine({box.maxX() - 2, box.minY()}, {box.maxX() - 2, box.maxY()});
        path.setLineWidth(4);
        break;
    case TALibraryView::kInsertOnto:
        path = BezierPath::withPolygon({{box.minX() + 2, box.minY() + 2}, {box.minX() + 2, box.maxY() - 2},
            {box.maxX() - 2, box.maxY() - 2}, {box.maxX() - 2, box.minY() + 2}});
        path.setLineWidth(2);
        break;
    default:
        return;
    }
    Context::current().strokePath(path, Color::keyboardFocusIndicatorColor());
}

void TALibraryImageView::drawRect(const Rect&)
{
    drawIcon({{}, bounds().size});
    drawInsertionPoint();
}

const Image& TALibraryImageView::image() const
{
    // A picture that has been set wins over the item's. With neither, the function returns a
    // static empty image, since a reference to a local one would dangle.
    if (mImage)
        return mImage;
    static const Image sNone;
    const auto item = representedItem();
    return item ? item->image() : sNone;
}

// The image view is shared and may outlive this item, so its raw back pointer is cleared here.
// After that the view finds no represented item and ignores mouse events.
TALibraryIconViewItem::~TALibraryIconViewItem()
{
    if (mImageView)
        mImageView->setCollectionViewItem(nullptr);
}

std::shared_ptr<TALibraryItem> TALibraryIconViewItem::libraryItem() const
{
    const auto* item = std::any_cast<std::shared_ptr<TALibraryItem>>(&representedObject());
    return item ? *item : nullptr;
}

std::shared_ptr<TALibraryImageView> TALibraryIconViewItem::makeImageView() const
{
    return std::make_shared<TALibraryImageView>();
}

// The back pointer must be set before showItem, because the tracking areas updated there look up
// the library through it. The selection is copied last, since a change made before the view
// existed was not passed on.
void TALibraryIconViewItem::loadView()
{
    mImageView = makeImageView();
    mImageView->setCollectionViewItem(this);
    setView(mImageView);
    showItem();
    mImageView->setSelected(isSelected());
}

void TALibraryIconViewItem::setRepresentedObject(std::any object)
{
    // The base class stores the object first, as showItem reads it back from there. Before the
    // view is loaded nothing more is needed: loadView shows whatever is stored by then.
    CollectionViewItem::setRepresentedObject(std::move(object));
    if (mImageView)
        showItem();
}

void TALibraryIconViewItem::selectedDidChange()
{
    if (mImageView)
        mImageView->setSelected(isSelected());
}

void TALibraryIconViewItem::showItem()
{
    const auto item = libraryItem();
    if (!item)
        return;
    mImageView->setToolTip(item->name().isEmpty() ? String("Unknown") : item->name());
    const TALibraryItemColors& colors = item->colors();
    mImageView->borderStartColor = colors.borderStartColor;
    mImageView->borderEndColor = colors.borderEndColor;
    mImageView->highlightStartColor = colors.highlightStartColor;
    mImageView->highlightEndColor = colors.highlightEndColor;
    // Whether hovering is tracked depends on the item's library, so a new item calls for a new
    // decision.
    mImageView->updateTrackingAreas();
    mImageView->setNeedsDisplay();
}

} // namespace Tavon::Ardenix
