/*
 * Shows the selector's picture in a state-coloured frame and turns the mouse into either a click
 * or a drag. mouseDown arms a drag if Shift is held, mouseDragged starts it past the threshold,
 * and draggingSessionEnded reports a drop outside the window. Without a drag, mouseUp takes the
 * keyboard and sends the action. The cursor pushed on the press is popped at whichever end is
 * reached.
 */
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Selectors/TASelectorView.h"

#include "Platform/Graphics/BezierPath.h"
#include "Platform/Graphics/Context.h"
#include "Platform/Views/Application.h"
#include "Platform/Views/Cursor.h"
#include "Platform/Views/Window.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Libraries/TALibraryBadges.h"

#include <cmath>

namespace Tavon::Ardenix {

using Platform::BezierPath;
using Platform::Event;
using Platform::Point;
using Platform::Rect;

namespace {

constexpr double kTriangleSide = 6;
constexpr double kTriangleOutlineWidth = 0.5;
/// The pointer must go further than this before a drag starts.
constexpr int kDragThreshold = 6;
constexpr double kDragImageSide = 40;
constexpr double kDragPictureAlpha = 0.75;

} // namespace

void TASelectorView::setImage(const Platform::Image& image)
{
    mImage = image;
    setNeedsDisplay();
}

void TASelectorView::setOpen(bool open)
{
    mOpen = open;
    setNeedsDisplay();
}

void TASelectorView::setCornerRadius(double radius)
{
    mCornerRadius = radius;
    setNeedsDisplay();
}

bool TASelectorView::becomeFirstResponder()
{
    setNeedsDisplay();
    if (const auto receiver = delegate())
        receiver->gotFocus();
    return true;
}

bool TASelectorView::resignFirstResponder()
{
    setNeedsDisplay();
    if (const auto receiver = delegate())
        receiver->lostFocus();
    return true;
}

void TASelectorView::updateTrackingAreas()
{
    // The area was added for the bounds of its time, so it is replaced rather than kept beside the
    // new one.
    if (mTrackingArea)
        removeTrackingArea(mTrackingArea);
    mTrackingArea = addTrackingArea(
        bounds(), Platform::TrackingArea::MouseEnteredAndExited | Platform::TrackingArea::ActiveInActiveApp);
    TAView::updateTrackingAreas();
}

// The open state wins over hovering, and hovering looks the same as having the keyboard. Since
// focus decides the look, both responder methods ask for a redraw.
const TASelectorView::Look& TASelectorView::currentLook() const
{
    if (mOpen)
        return mSelected;
    const Platform::Window* shown = window();
    if (mInTrackingRect || (shown && shown->firstResponder() == this))
        return mHover;
    return mActive;
}

void TASelectorView::drawRect(const Rect&)
{
    const Rect b = bounds();
    BezierPath frame = BezierPath::withRoundedRect(b, mCornerRadius, mCornerRadius);
    {
        // The clip must end with this block, or the stroke below would lose the half of its width
        // that lies outside the frame's path.
        const Platform::SavedGraphicsState saved;
        frame.addClip();
        mImage.drawInRect(b, {}, Platform::CompositingOperation::Copy, 1);
    }

    const Look& look = currentLook();
    frame.stroke(look.outline);

    const double right = b.origin.x + b.size.width;
    // With bounds 40 wide, the triangle has its corners at (34, 0), (40, 6) and (40, 0). Its
    // slanted side alone gets an outline.
    const Point foot(right - kTriangleSide, 0);
    const Point tip(right, kTriangleSide);
    BezierPath::withPolygon({foot, tip, {right, 0}}).fill(look.triangleFill);
    BezierPath edge = BezierPath::withLine(foot, tip);
    edge.setLineWidth(kTriangleOutlineWidth);
    edge.stroke(look.triangleOutline);
}

void TASelectorView::mouseDown(const Event& event)
{
    // Pushed even when the view is disabled, because mouseUp pops without a condition. The two
    // must stay in balance.
    Platform::Cursor::currentCursor().push();
    if (isEnabled() && event.hasModifier(Platform::kShiftKeyMask)) {
        mOriginalLocation = event.locationInWindow;
        mDragStarted = true;
    }
}

void TASelectorView::mouseDragged(const Event& event)
{
    if (!mDragStarted || !isEnabled())
        return;
    const Point moved = event.locationInWindow - mOriginalLocation;
    // Each axis is tested by itself and cut to a whole number first: a move of 6.9 counts as 6 and
    // starts nothing, while 7 starts the drag.
    if (std::abs(static_cast<int>(moved.x)) <= kDragThreshold && std::abs(static_cast<int>(moved.y)) <= kDragThreshold)
        return;

    // Held until the drag ends, since the drop may delete the control.
    const auto self = shared_from_this();
    Platform::Cursor::closedHandCursor().set();
    mDragImage = makeDragImage();
    // The image's origin is its corner, so half a side is taken off to centre it on the pointer: a
    // pointer at (100, 50) puts the corner at (80, 30).
    const Point centred = locationOf(event) - Point(kDragImageSide / 2, kDragImageSide / 2);
    Platform::dragImage(*this, mDragImage, centred, event);
}

Platform::Image TASelectorView::makeDragImage() const
{
    const auto draw = [this] {
        // The picture fills the upper left of the 40-point square and the badge the lower right.
        // They overlap by 8 points each way, so the badge is drawn last.
        mImage.drawInRect(Rect(0, 8, 32, 32), {}, Platform::CompositingOperation::Copy, kDragPictureAlpha);
        libraryBadge("move_badge").drawInRect(Rect(24, 0, 16, 16), {}, Platform::CompositingOperation::Copy, 1);
    };
    return Platform::Image::draw(
        Platform::Size(kDragImageSide, kDragImageSide), draw, window() ? window()->backingScaleFactor() : 1);
}

void TASelectorView::draggingSessionEnded(Point point, Platform::DragOperation)
{
    // Goes from the image's corner back to its centre, undoing the shift made in mouseDragged, so
    // that the test and the delegate get the pointer's place.
    if (!mDragImage.isNull())
        point = point + Point(mDragImage.size().width / 2, mDragImage.size().height / 2);
    const Platform::Window* shown = window();
    const Rect windowFrame = shown ? shown->frame() : Rect();
    // Escape gives the drag up, as it does the drag of a tab.
    if (!windowFrame.contains(point) && !Platform::isDragCancelled()) {
        if (const auto receiver = delegate())
            receiver->didDropSelector(*this, point);
    }
    mDragStarted = false;
    Platform::Cursor::pop();
}

void TASelectorView::mouseUp(const Event&)
{
    // Keeps the view alive through the focus change and the action, as the members are still used
    // after them.
    const auto self = shared_from_this();
    // mDragStarted is not looked at, so a press with Shift that stays within the threshold still
    // works as a click.
    if (isEnabled()) {
        if (Platform::Window* shown = window())
            shown->makeFirstResponder(this);
        if (action())
            action().send(*this);
    }
    mDragStarted = false;
    Platform::Cursor::pop();
}

void TASelectorView::mouseEntered(const Event&)
{
    mInTrackingRect = true;
    setNeedsDisplay();
}

void TASelectorView::mouseExited(const Event&)
{
    mInTrackingRect = false;
    setNeedsDisplay();
}

} // namespace Tavon::Ardenix
