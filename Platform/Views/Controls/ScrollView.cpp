/*
 * Scrolls a document by moving a clip view over it and keeps two scrollers in step. Offsets in
 * this class count from the document's top left as it is seen; scrollOffset() and
 * setScrollOffset() translate them from and to the clip view's coordinates. A scroller or the
 * wheel ends in setScrollOffset(), and updateScrollers() carries the position back to the
 * scrollers. What changes the layout must be followed by tile().
 */
#include "Platform/Views/Controls/ScrollView.h"

#include "Platform/Graphics/Context.h"
#include "Platform/Views/Controls/ValueRange.h"
#include "Platform/Views/Window.h"

#include <algorithm>
#include <cmath>

namespace Tavon::Ardenix::Platform {

namespace {

/// What stays in view when a page is turned.
constexpr double kPageOverlap = 10;
/// A document may answer a new width with a new height, which may in turn call for a scroller.
constexpr int kMaximumTilingPasses = 3;

void showPosition(Scroller* scroller, double offset, double range, double visibleLength)
{
    if (!scroller)
        return;
    // Visible length and range add up to the document's length: 100 visible points with a range of
    // 300 give 100 / 400 = 0.25. Without a range the proportion is 1, at which the scroller has no
    // knob.
    scroller->setKnobProportion(range > 0 ? visibleLength / (visibleLength + range) : 1);
    scroller->setDoubleValue(fractionOfRange(offset, 0, range));
}

double offsetAskedBy(const Scroller& scroller, double offset, double range, double visibleLength)
{
    // In a small view the overlap would eat up most of the page, so at least half of the view is
    // turned: 100 visible points give 90, but 12 give 6 and not 2.
    const double page = std::max(visibleLength - kPageOverlap, visibleLength / 2);
    switch (scroller.hitPart()) {
    case ScrollerPart::DecrementPage:
        return offset - page;
    case ScrollerPart::IncrementPage:
        return offset + page;
    default:
        // A dragged knob has already set the scroller's value, so the offset is read from it, in
        // whole points.
        return std::round(scroller.doubleValue() * range);
    }
}

} // namespace

double ScrollView::Axis::thickness() const
{
    // A scroller that is installed but not wanted takes no room, and placeSubviews() hides
    // whatever has a thickness of 0.
    return scroller && isWanted ? Scroller::scrollerWidthForControlSize(scroller->controlSize()) : 0;
}

ScrollView::ScrollView(const Rect& frame)
    : View(frame)
    , mClipView(std::make_shared<ClipView>(bounds()))
{
    addSubview(mClipView);
}

void ScrollView::setContentView(std::shared_ptr<ClipView> view)
{
    if (!view || view == mClipView)
        return;
    // From here on documentView() asks the new clip view. The old one is held to the end, because
    // its frame and its document are still needed.
    const auto old = std::exchange(mClipView, std::move(view));
    old->removeFromSuperview();
    mClipView->setFrame(old->frame());
    addSubview(mClipView, Ordering::Below, nullptr);
    if (!documentView())
        setDocumentView(retain(old->documentView()));
    tile();
}

void ScrollView::install(Axis& axis, std::shared_ptr<Scroller> scroller)
{
    if (axis.scroller)
        axis.scroller->removeFromSuperview();
    axis.scroller = std::move(scroller);
    if (Scroller* installed = axis.scroller.get()) {
        installed->setVertical(&axis == &mVertical);
        // The action belongs to the scroller, so a shared pointer in it would keep the scroller
        // alive for good. The owner is looked up at each call; once the scroller is taken out of
        // its scroll view, the action does nothing.
        installed->setAction([installed] {
            if (auto* owner = dynamic_cast<ScrollView*>(installed->superview()))
                owner->scrollerDidAct(*installed);
        });
        addSubview(axis.scroller);
    }
    tile();
}

void ScrollView::setWanted(Axis& axis, bool wanted)
{
    axis.isWanted = wanted;
    // install() tiles by itself. A scroller that is no longer wanted stays installed, so its
    // settings are still there when it is wanted again.
    if (wanted && !axis.scroller)
        install(axis, std::make_shared<Scroller>());
    else
        tile();
}

void ScrollView::setAutohidesScrollers(bool autohides)
{
    mAutohidesScrollers = autohides;
    tile();
}

void ScrollView::setBorderType(BorderType type)
{
    mBorderType = type;
    tile();
    setNeedsDisplay();
}

void ScrollView::setDrawsBackground(bool draws)
{
    mDrawsBackground = draws;
    setNeedsDisplay();
}

Color ScrollView::backgroundColor() const
{
    return mBackgroundColor ? mBackgroundColor : Color::controlBackgroundColor();
}

void ScrollView::setBackgroundColor(const Color& color)
{
    mBackgroundColor = color;
    setNeedsDisplay();
}

void ScrollView::resizeSubviewsWithOldSize(Size)
{
    tile();
}

void ScrollView::tile()
{
    // A new clip view frame can make the document change its size, which can lead back here. The
    // inner call returns at once, and the loop of the outer one picks up the new size.
    if (std::exchange(mIsTiling, true))
        return;
    for (int pass = 0; pass < kMaximumTilingPasses; ++pass) {
        const Size document = mClipView->documentRect().size;
        placeSubviews();
        if (mClipView->documentRect().size == document)
            break;
    }
    mIsTiling = false;
    // Comes after the last pass, since the range and the knob's proportion depend on the final
    // size of the clip view.
    updateScrollers();
}

void ScrollView::placeSubviews()
{
    const double border = mBorderType == BorderType::NoBorder ? 0 : 1;
    const Rect inside = bounds().inset(border, border);
    double right = mVertical.thickness();
    double bottom = mHorizontal.thickness();
    if (mAutohidesScrollers) {
        // Either scroller takes room that may make the other one necessary.
        const Size document = mClipView->documentRect().size;
        // A document of 100 by 95 in a room of 90 by 100 is too wide. With scrollers 15 thick, the
        // horizontal one leaves a height of 85, less than 95, so the vertical one is needed too.
        const bool isTooHigh = document.height > inside.height() - (document.width > inside.width() ? bottom : 0);
        right = isTooHigh ? right : 0;
        bottom = document.width > inside.width() - right ? bottom : 0;
    }

    const Rect clip(inside.origin, {std::max(inside.width() - right, 0.0), std::max(inside.height() - bottom, 0.0)});
    if (const auto& scroller = mVertical.scroller) {
        scroller->setHidden(right == 0);
        scroller->setFrame({clip.maxX(), clip.y(), right, clip.height()});
    }
    if (const auto& scroller = mHorizontal.scroller) {
        scroller->setHidden(bottom == 0);
        scroller->setFrame({clip.x(), clip.maxY(), clip.width(), bottom});
    }
    mClipView->setFrame(clip);
}

Size ScrollView::scrollRange() const
{
    const Size document = mClipView->documentRect().size;
    // A document smaller than the view would give a negative range; 0 means that there is nothing
    // to scroll.
    return {std::max(document.width - contentSize().width, 0.0), std::max(document.height - contentSize().height, 0.0)};
}

Point ScrollView::scrollOffset() const
{
    const Point offset = mClipView->bounds().origin - mClipView->documentRect().origin;
    // In a clip view that is not flipped, y grows upwards and the top is at the end of the range:
    // with a range of 300, an origin 300 above the document's gives the offset 0.
    return {offset.x, mClipView->isFlipped() ? offset.y : scrollRange().height - offset.y};
}

void ScrollView::setScrollOffset(Point offset)
{
    // The reverse of what scrollOffset() does; the two must change together.
    if (!mClipView->isFlipped())
        offset.y = scrollRange().height - offset.y;
    mClipView->scrollToPoint(mClipView->documentRect().origin + offset);
}

void ScrollView::reflectScrolledClipView(ClipView&)
{
    updateScrollers();
}

void ScrollView::updateScrollers()
{
    const Point offset = scrollOffset();
    const Size range = scrollRange();
    showPosition(verticalScroller(), offset.y, range.height, contentSize().height);
    showPosition(horizontalScroller(), offset.x, range.width, contentSize().width);
}

void ScrollView::scrollerDidAct(Scroller& scroller)
{
    // Starts from the present offset, so the axis that the scroller does not control stays where
    // it is.
    Point offset = scrollOffset();
    if (scroller.isVertical())
        offset.y = offsetAskedBy(scroller, offset.y, scrollRange().height, contentSize().height);
    else
        offset.x = offsetAskedBy(scroller, offset.x, scrollRange().width, contentSize().width);
    setScrollOffset(offset);
}

void ScrollView::scrollWheel(const Event& event)
{
    const Size range = scrollRange();
    // Movement along an axis without a range is dropped. If nothing remains, the event is passed
    // on; at the end of a range it is still taken here and goes no further.
    const Point delta(range.width > 0 ? event.deltaX : 0, range.height > 0 ? event.deltaY : 0);
    if (delta == Point())
        View::scrollWheel(event);
    else
        setScrollOffset(scrollOffset() - delta);
}

void ScrollView::drawRect(const Rect&)
{
    if (mDrawsBackground)
        rectFill(bounds(), backgroundColor());
    if (mBorderType == BorderType::LineBorder)
        frameRect(bounds(), Color::grayColor());
    else if (mBorderType == BorderType::BezelBorder)
        Style::draw(Style::Part::SunkenFrame, bounds());
    // A list or a grid that has the keyboard draws nothing of its own to say so: its border does.
    if (mBorderType != BorderType::NoBorder && holdsKeyboard())
        frameRect(bounds(), Color::keyboardFocusIndicatorColor());
}

bool ScrollView::holdsKeyboard() const
{
    const Window* shown = window();
    // The first responder need not be a view, hence the cast. Without a window, or in one that is
    // not key, the result is null and no focus border is drawn.
    const auto* first = shown && shown->isKeyWindow() ? dynamic_cast<const View*>(shown->firstResponder()) : nullptr;
    return first && documentView() && first->isDescendantOf(documentView());
}

} // namespace Tavon::Ardenix::Platform
