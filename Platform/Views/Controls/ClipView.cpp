/*
 * Scrolls a document by moving the bounds origin of the view around it. The ways of scrolling here
 * all end in scrollToPoint(), which constrains the origin and, only if it moved, redraws, tells
 * the scroll view and then the observers. A new frame of the clip view or of the document sends
 * the current origin through it again. The View methods at the end find the nearest clip view
 * above them and convert to its coordinates first.
 */
#include "Platform/Views/Controls/ClipView.h"

#include "Platform/Views/Controls/ScrollView.h"
#include "Platform/Views/Controls/ValueRange.h"

namespace Tavon::Ardenix::Platform {

namespace {

/// Where a span that starts at `start` has to start in order to cover as much as it can of another.
double startShowing(double start, double length, double minimum, double maximum)
{
    // A target that fits may start anywhere between the two limits, and a larger one has to fill
    // the span, which swaps them. With a length of 100 and a start of 0, a target from 150 to 180
    // gives 80, and one from 50 to 250 gives 50.
    const bool fits = maximum - minimum <= length;
    return fits ? limitToRange(start, maximum - length, minimum) : limitToRange(start, minimum, maximum - length);
}

ClipView* enclosingClipView(const View& view)
{
    // The search begins at the superview, so a clip view that asks finds the one around it and not
    // itself.
    for (View* ancestor = view.superview(); ancestor; ancestor = ancestor->superview()) {
        if (auto* clipView = dynamic_cast<ClipView*>(ancestor))
            return clipView;
    }
    return nullptr;
}

} // namespace

ClipView::ClipView(const Rect& frame)
    : View(frame)
{
}

View* ClipView::documentView() const
{
    View* document = mDocument.lock().get();
    return document && document->superview() == this ? document : nullptr;
}

void ClipView::setDocumentView(std::shared_ptr<View> view)
{
    // Setting the same document again does not take it out first.
    if (View* old = documentView(); old && old != view.get())
        old->removeFromSuperview();
    // addSubview() takes the pointer away, so the weak reference and the observer have to be set
    // before it.
    mDocument = view;
    mDocumentObserver = view ? view->observeFrame([this] { documentDidChange(); }) : Handle();
    addSubview(std::move(view));

    const Rect document = documentRect();
    // Starts at the top of the document. In an unflipped one 500 high, seen through 200, maxY()
    // asks for 500 and the constraint makes it 300.
    scrollToPoint({document.minX(), isFlipped() ? document.minY() : document.maxY()});
    // The observer reports only later changes, so the scroll view is made to tile for the new
    // document here.
    documentDidChange();
}

Rect ClipView::documentRect() const
{
    const View* document = documentView();
    return document ? document->frame() : Rect();
}

Rect ClipView::documentVisibleRect() const
{
    const View* document = documentView();
    return document ? convertRectToView(bounds(), document) : Rect();
}

bool ClipView::isFlipped() const
{
    const View* document = documentView();
    return document && document->isFlipped();
}

Point ClipView::constrainScrollPoint(Point origin) const
{
    const Rect document = documentRect();
    return {limitToRange(origin.x, document.minX(), document.maxX() - bounds().width()),
        limitToRange(origin.y, document.minY(), document.maxY() - bounds().height())};
}

void ClipView::scrollToPoint(Point origin)
{
    origin = constrainScrollPoint(origin);
    // Callers may pass the current origin just to have it constrained, and nobody is told if it
    // holds.
    if (origin == bounds().origin)
        return;
    setBoundsOrigin(origin);
    setNeedsDisplay();
    if (auto* scrollView = dynamic_cast<ScrollView*>(superview()))
        scrollView->reflectScrolledClipView(*this);
    mScrolled.send();
}

bool ClipView::scrollToShow(const Rect& rect)
{
    const Rect before = bounds();
    scrollToPoint({startShowing(before.x(), before.width(), rect.minX(), rect.maxX()),
        startShowing(before.y(), before.height(), rect.minY(), rect.maxY())});
    // Compares what was reached, so the answer is false if the constraint kept the origin where it
    // was.
    return bounds().origin != before.origin;
}

void ClipView::frameDidChange()
{
    scrollToPoint(bounds().origin);
}

void ClipView::documentDidChange()
{
    if (auto* scrollView = dynamic_cast<ScrollView*>(superview()))
        scrollView->tile();
    // Comes after tile(), so that the origin is constrained to the size that the clip view has by
    // then.
    scrollToPoint(bounds().origin);
}

// The part of View that knows of scrolling.

ScrollView* View::enclosingScrollView() const
{
    const ClipView* clipView = enclosingClipView(*this);
    return clipView ? dynamic_cast<ScrollView*>(clipView->superview()) : nullptr;
}

bool View::scrollRectToVisible(const Rect& rect)
{
    ClipView* clipView = enclosingClipView(*this);
    return clipView && clipView->scrollToShow(convertRectToView(rect, clipView));
}

void View::scrollPoint(Point point)
{
    if (ClipView* clipView = enclosingClipView(*this))
        clipView->scrollToPoint(convertPointToView(point, clipView));
}

} // namespace Tavon::Ardenix::Platform
