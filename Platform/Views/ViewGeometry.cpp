// A view's frame, its layout and its coordinates.
#include "Platform/Graphics/AffineTransform.h"
#include "Platform/Views/Internal/SubviewPass.h"
#include "Platform/Views/Internal/ViewExtras.h"
#include "Platform/Views/Window.h"

#include <algorithm>
#include <array>

namespace Tavon::Ardenix::Platform {

namespace {

/// Unless the rectangle is turned, its size comes through without rounding errors; callers truncate it.
Rect mapRect(const AffineTransform& transform, const Rect& rect)
{
    if (transform.m12 != 0 || transform.m21 != 0)
        return transform.transformRect(rect);
    // A negative scale swaps the edges, so the corner that lands at the minimum is the opposite
    // one. With m22 = -1 and tY = 100, a rectangle from y 10 to 30 is placed by its maxY: 100 - 30
    // = 70, with its height still 20. Keeping the size relies on scales of 1 or -1.
    const Point corner(transform.m11 > 0 ? rect.minX() : rect.maxX(), transform.m22 > 0 ? rect.minY() : rect.maxY());
    return {transform.transformPoint(corner), rect.size};
}

AffineTransform transformBetween(const View* from, const View* to)
{
    if (from == to)
        return {};
    // A null view stands for the window, whose coordinates are the common ground of both halves of
    // the conversion.
    const AffineTransform toWindow = from ? from->transformToWindow() : AffineTransform();
    return to ? toWindow.then(to->transformToWindow().inverted()) : toWindow;
}

/// Shares a change of the superview's length among the flexible ones of the near margin, the view and the far margin,
/// in proportion to their lengths.
void stretch(double& origin, double& length, double oldTotal, double newTotal, std::array<bool, 3> flexible)
{
    // With lengths 20, 60 and 20, a total going from 100 to 200 and the last two flexible, the
    // view gets 100 * 60 / 80 = 75 more and the far margin the other 25. The far margin is not
    // stored; it is whatever remains.
    const std::array lengths{origin, length, oldTotal - origin - length};
    double flexibleLength = 0;
    for (std::size_t part = 0; part < lengths.size(); ++part)
        flexibleLength += flexible[part] ? lengths[part] : 0;

    const auto growth = [&](std::size_t part) {
        if (!flexible[part])
            return 0.0;
        // If the flexible parts are all of length 0, there is no proportion to keep and they share
        // equally. The count is at least 1 here, because this part is flexible.
        const auto count = static_cast<double>(std::ranges::count(flexible, true));
        return (newTotal - oldTotal) * (flexibleLength != 0 ? lengths[part] / flexibleLength : 1 / count);
    };
    origin += growth(0);
    length += growth(1);
}

} // namespace

void View::setFrame(const Rect& frame)
{
    if (frame == mFrame)
        return;

    // Hooks and observers called below may drop the last reference to the view.
    const auto self = retain(this);
    // Marks the area the view leaves; the second call, after the exchange, marks the one it now
    // covers.
    setNeedsDisplay();
    const Size oldSize = std::exchange(mFrame, frame).size;
    setNeedsDisplay();

    mNeedsTrackingUpdate = true;
    if (mWindow)
        mWindow->setNeedsLayout();
    // A mere move leaves the subviews' frames valid, as they are relative to this view.
    if (oldSize != mFrame.size) {
        mNeedsLayout = true;
        resizeSubviewsWithOldSize(oldSize);
    }

    // Comes last, so that the hook and the observers find the subviews already resized.
    frameDidChange();
    if (mExtras)
        mExtras->frameChanged.send();
}

void View::setFrameOrigin(Point origin)
{
    setFrame({origin, mFrame.size});
}

void View::setFrameSize(Size size)
{
    setFrame({mFrame.origin, size});
}

Handle View::observeFrame(std::function<void()> observer)
{
    return extras().frameChanged.connect(std::move(observer));
}

void View::setBoundsOrigin(Point origin)
{
    if (std::exchange(mBoundsOrigin, origin) != origin)
        setNeedsDisplay();
}

Rect View::visibleRect() const
{
    if (!mSuperview)
        return bounds();
    // Goes up to the root, so each ancestor clips the result in turn.
    return bounds().intersected(mapRect(transformToSuperview().inverted(), mSuperview->visibleRect()));
}

void View::setFrameCenterRotation(double degrees)
{
    if (degrees == mRotation)
        return;
    setNeedsDisplay();
    mRotation = degrees;
    setNeedsDisplay();
}

bool View::inLiveResize() const
{
    return mWindow && mWindow->inLiveResize();
}

double View::desiredHeightForWidth(double) const
{
    return mFrame.height();
}

void View::setNeedsLayout()
{
    mNeedsLayout = true;
    if (mWindow)
        mWindow->setNeedsLayout();
}

void View::layoutSubtreeIfNeeded()
{
    // The flag is cleared before layout() runs, so a request made during the layout survives for
    // the next pass.
    if (std::exchange(mNeedsLayout, false))
        layout();
    // Without a window the flag stays set, and the tracking areas are brought up to date once
    // there is one.
    if (mWindow && std::exchange(mNeedsTrackingUpdate, false))
        updateTrackingAreas();
    forEachSubview(&View::layoutSubtreeIfNeeded);
}

void View::resizeSubviewsWithOldSize(Size oldSize)
{
    forEachSubview([oldSize](View& view) { view.resizeWithOldSuperviewSize(oldSize); });
}

void View::resizeWithOldSuperviewSize(Size oldSize)
{
    if (mAutoresizingMask == NotSizable)
        return;

    const auto has = [this](Autoresizing part) { return (mAutoresizingMask & part) != 0; };
    // The superview must exist and already have its new size: setFrame() stores the frame before
    // it calls resizeSubviewsWithOldSize(). The old size survives only in the argument.
    const Size newSize = mSuperview->mFrame.size;
    Rect frame = mFrame;
    stretch(frame.origin.x, frame.size.width, oldSize.width, newSize.width,
        {has(MinXMargin), has(WidthSizable), has(MaxXMargin)});
    stretch(frame.origin.y, frame.size.height, oldSize.height, newSize.height,
        {has(MinYMargin), has(HeightSizable), has(MaxYMargin)});
    // Passes the change on, since setFrame() resizes this view's own subviews in turn.
    setFrame(frame);
}

AffineTransform View::transformToSuperview() const
{
    AffineTransform transform = transformToFrame(mSuperview && mSuperview->isFlipped());
    transform.tX += mFrame.x();
    transform.tY += mFrame.y();
    if (mRotation == 0)
        return transform;

    const Point center = mFrame.center();
    // Turns about the middle of the frame, in the superview's coordinates, so the centre stays put
    // whatever the angle.
    return transform.then(
        AffineTransform().translate(center.x, center.y).rotateByDegrees(mRotation).translate(-center.x, -center.y));
}

AffineTransform View::transformToFrame(bool frameIsFlipped) const
{
    if (isFlipped() == frameIsFlipped)
        return {.tX = -mBoundsOrigin.x, .tY = -mBoundsOrigin.y};
    // The two y axes run in opposite directions. With a height of 100 and a bounds origin of 0, y
    // = 10 becomes 90; with a bounds origin of 20, y = 20 becomes 100, the opposite edge of the
    // frame.
    return {.m22 = -1, .tX = -mBoundsOrigin.x, .tY = mFrame.height() + mBoundsOrigin.y};
}

AffineTransform View::transformToWindow() const
{
    // The outermost view has no superview, so its frame is already in the window's coordinates and
    // ends the recursion.
    return mSuperview ? transformToSuperview().then(mSuperview->transformToWindow()) : transformToSuperview();
}

Point View::convertPointFromSuperview(Point point) const
{
    return transformToSuperview().inverted().transformPoint(point);
}

Point View::convertPointFromView(Point point, const View* view) const
{
    return transformBetween(view, this).transformPoint(point);
}

Point View::convertPointToView(Point point, const View* view) const
{
    return transformBetween(this, view).transformPoint(point);
}

Rect View::convertRectToView(const Rect& rect, const View* view) const
{
    return mapRect(transformBetween(this, view), rect);
}

} // namespace Tavon::Ardenix::Platform
