/*
 * Shows the data source's picture in a grey frame and passes the mouse to the delegate as points
 * in the view. Entering switches on the window's mouse-moved events and remembers the previous
 * setting and the cursor; leaving puts both back. The delegate hears of the mouse only while the
 * view is enabled, and is not told when it leaves.
 */
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Colour/TAColorMixerView.h"

#include "Platform/Graphics/Context.h"
#include "Platform/Views/Cursor.h"
#include "Platform/Views/Window.h"

#include <utility>

namespace Tavon::Ardenix {

using Platform::Event;

namespace {
constexpr double kFrameWidth = 2.0;
constexpr double kFrameGray = 160.0 / 255;
} // namespace

TAColorMixerView::TAColorMixerView(const Platform::Rect& frame)
    : TakesEnabledState(frame)
{
    // Sets up tracking at once, so the first entry is noticed without waiting for the system to
    // ask for an update.
    updateTrackingAreas();
}

void TAColorMixerView::setBackgroundColor(const Platform::Color& color)
{
    mBackgroundColor = color;
    setNeedsDisplay();
}

void TAColorMixerView::drawRect(const Platform::Rect&)
{
    Platform::SavedGraphicsState saved;
    // Painted first, so it shows where the picture is transparent or when there is no data source.
    Platform::rectFill(bounds(), mBackgroundColor);
    // The picture's top row is the pad's.
    if (const auto source = dataSource())
        source->mixerForColorMixer(*this).drawInRect(bounds());
    auto& context = Platform::Context::current();
    context.setLineWidth(kFrameWidth);
    context.setStrokeColor(Platform::Color::fromWhite(kFrameGray));
    // The stroke is centred on the edge, so 1 of its 2 points falls inside the bounds. It comes
    // last to lie over the picture.
    context.strokeRect(bounds());
}

void TAColorMixerView::updateTrackingAreas()
{
    // Without this the area for the old bounds would remain, and the mouse would be reported
    // against both.
    removeAllTrackingAreas();
    addTrackingArea(
        bounds(), Platform::TrackingArea::MouseEnteredAndExited | Platform::TrackingArea::ActiveInActiveApp);
}

void TAColorMixerView::mouseEntered(const Event& event)
{
    if (Platform::Window* window = this->window()) {
        // Read before the next line overwrites it; mouseExited needs the old value to restore the
        // window.
        mWasAcceptingMouseEvents = window->acceptsMouseMovedEvents();
        window->setAcceptsMouseMovedEvents(true);
        // Mouse-moved events go to the window's first responder, so without the focus mouseMoved
        // would not be called. A disabled view reports nothing and leaves the focus where it is.
        if (isEnabled())
            window->makeFirstResponder(this);
    }
    report(&TAColorMixerDelegate::colorMixerMouseEntered, event);
    // Kept from the first entry: a second one without an exit between must not replace the cursor
    // to restore.
    if (!mCursorBefore)
        mCursorBefore = Platform::Cursor::currentCursor();
}

void TAColorMixerView::mouseMoved(const Event& event)
{
    report(&TAColorMixerDelegate::colorMixerMouseMoveAtPoint, event);
}

void TAColorMixerView::mouseExited(const Event&)
{
    // Taking the cursor out while restoring it lets the next entry save a new one. This does not
    // depend on the enabled state, so a view disabled under the mouse still restores it.
    if (mCursorBefore)
        std::exchange(mCursorBefore, std::nullopt)->set();
    if (Platform::Window* window = this->window())
        window->setAcceptsMouseMovedEvents(mWasAcceptingMouseEvents);
}

void TAColorMixerView::mouseDown(const Event& event)
{
    report(&TAColorMixerDelegate::colorMixerMouseDownAtPoint, event);
    // Follows the report so that the redraw fetches the picture after the delegate has reacted.
    // Dragging and releasing ask for no redraw, so a delegate that changes the picture then must
    // do so itself.
    setNeedsDisplay();
}

void TAColorMixerView::mouseDragged(const Event& event)
{
    report(&TAColorMixerDelegate::colorMixerMouseDraggedAtPoint, event);
}

void TAColorMixerView::mouseUp(const Event& event)
{
    report(&TAColorMixerDelegate::colorMixerMouseUpAtPoint, event);
}

void TAColorMixerView::report(
    void (TAColorMixerDelegate::*message)(TAColorMixerView&, Platform::Point), const Event& event)
{
    // Held in a local so that the delegate tested is the one called.
    const auto receiver = delegate();
    if (receiver && isEnabled())
        (*receiver.*message)(*this, locationOf(event));
}

} // namespace Tavon::Ardenix
