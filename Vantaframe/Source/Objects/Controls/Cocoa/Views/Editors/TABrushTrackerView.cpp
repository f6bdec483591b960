/*
 * Passes mouse events to the delegate and paints the dots that arrive through drawPointAtX while a
 * stroke is under way. A press opens the stroke and empties the dot list; a release closes it. No
 * handler here makes a dot from an event, so whoever follows the stroke has to send the dots back.
 * Without a delegate nothing is painted.
 */
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Editors/TABrushTrackerView.h"

#include "Platform/Graphics/BezierPath.h"
#include "Platform/Graphics/Context.h"
#include "Platform/Graphics/Text.h"
#include "Platform/Views/Window.h"
#include "Vantakit/Source/Mac/Categories/CocoaGeometry.h"
#include "Vantakit/Source/Mac/Categories/Color+VantaframeAdditions.h"

namespace Tavon::Ardenix {

using namespace Platform;

TABrushTrackerView::TABrushTrackerView(const Rect& frame)
    : TakesEnabledState(frame)
{
    // With InVisibleRect the empty rectangle is ignored and the area follows the visible part of
    // the view. MouseMoved is needed for mouseMoved to be called while no button is down.
    addTrackingArea({},
        TrackingArea::MouseEnteredAndExited | TrackingArea::MouseMoved | TrackingArea::CursorUpdate
            | TrackingArea::ActiveInActiveApp | TrackingArea::InVisibleRect);
}

void TABrushTrackerView::drawPointAtX(double x, double y, double radius, std::uint32_t rgb)
{
    if (!mIsDragging || !window())
        return;
    const Point onScreen = translatedPointRelativeToPrimaryScreenWithX(x, y);
    const Point center = convertPointFromView(window()->convertRectFromScreen({onScreen, {}}).origin, nullptr);
    // An empty rectangle inset by a negative radius grows about its centre: (50, 40) with radius 3
    // gives a 6 by 6 square from (47, 37).
    mDots.push_back({Rect(center, {}).inset(-radius, -radius), rgb});
    setNeedsDisplay();
}

void TABrushTrackerView::drawRect(const Rect& dirtyRect)
{
    const auto pad = delegate();
    if (!pad)
        return;
    rectFill(bounds(), pad->backgroundColor());
    BezierPath::withRect(bounds()).stroke(Color::blackColor());

    if (mIsDragging) {
        for (const Dot& dot : mDots) {
            if (dot.bounds.intersects(dirtyRect))
                BezierPath::withOvalInRect(dot.bounds).fill(colorWithPixel(dot.rgb));
        }
    } else if (mDots.empty()) {
        // Reached only between strokes, and only if no dots are kept from the last one.
        const AttributedString caption{pad->labelText()};
        caption.drawAtPoint(bounds().centered(caption.size()).origin);
    }
}

void TABrushTrackerView::mouseDown(const Event& event)
{
    if (!isEnabled())
        return;
    // Set before the delegate hears of the press: it may send a dot at once, and drawPointAtX
    // drops dots that come outside a stroke.
    mIsDragging = true;
    mDots.clear();
    if (const auto pad = delegate())
        pad->mouseDown(event);
}

void TABrushTrackerView::mouseDragged(const Event& event)
{
    if (!isEnabled())
        return;
    if (const auto pad = delegate())
        pad->mouseDrag(event);
}

void TABrushTrackerView::mouseMoved(const Event& event)
{
    if (!isEnabled())
        return;
    if (const auto pad = delegate())
        pad->mouseMove(event);
}

void TABrushTrackerView::mouseUp(const Event& event)
{
    if (!isEnabled())
        return;
    if (const auto pad = delegate())
        pad->mouseUp(event);
    // Cleared last, so that dots sent by the delegate while it handles the release are still
    // taken.
    mIsDragging = false;
}

} // namespace Tavon::Ardenix
