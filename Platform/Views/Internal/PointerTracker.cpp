/*
 * Finds the tracking areas under the pointer and turns the difference from the last update into
 * exit, entry, cursor and move messages. update() lays the window out, has collect() walk the view
 * tree for a fresh list of visits, stores that in mVisits and compares old with new through
 * continuesIn(). Exits go out before entries.
 */
#include "Platform/Views/Internal/PointerTracker.h"

#include "Platform/Views/Application.h"
#include "Platform/Views/Internal/ChainHold.h"
#include "Platform/Views/Window.h"

#include <algorithm>

namespace Tavon::Ardenix::Platform {

namespace {

bool isActive(const TrackingArea& area, const View& view)
{
    // This flag is tested first and decides alone when both are set. An area with neither flag is
    // active at all times.
    if (area.has(TrackingArea::ActiveInKeyWindow))
        return view.window()->isKeyWindow();
    return !area.has(TrackingArea::ActiveInActiveApp) || Application::shared().isActive();
}

Event retyped(Event event, EventType type, std::shared_ptr<const TrackingArea> area)
{
    event.type = type;
    event.trackingArea = std::move(area);
    return event;
}

} // namespace

void PointerTracker::update(Window* window, const Event& event)
{
    std::vector<Visit> visits;
    if (window && window->contentView()) {
        window->layoutIfNeeded();
        collect(window->contentView(), event.locationInWindow, visits);
    }
    // mVisits is replaced before a handler runs, and the loops below walk local lists, so a
    // handler that leads to another update() does not disturb them.
    const std::vector<Visit> previous = std::exchange(mVisits, visits);

    for (const Visit& old : previous) {
        if (std::ranges::any_of(visits, [&](const Visit& visit) { return old.continuesIn(visit); }))
            continue;
        const Event exited = retyped(event, EventType::MouseExited, old.area);
        old.tell(TrackingArea::MouseEnteredAndExited, &Responder::mouseExited, exited);
    }

    for (const Visit& visit : visits) {
        if (std::ranges::none_of(previous, [&](const Visit& old) { return old.continuesIn(visit); })) {
            const Event entered = retyped(event, EventType::MouseEntered, visit.area);
            visit.tell(TrackingArea::MouseEnteredAndExited, &Responder::mouseEntered, entered);
            visit.tell(TrackingArea::CursorUpdate, &Responder::cursorUpdate, entered);
        }
        // A move that brings the pointer into an area gives mouseEntered, cursorUpdate and then
        // mouseMoved, as far as its options ask for them.
        if (event.type == EventType::MouseMoved)
            visit.tell(TrackingArea::MouseMoved, &Responder::mouseMoved, event);
    }
}

void PointerTracker::collect(const std::shared_ptr<View>& view, Point pointInSuperview, std::vector<Visit>& visits)
{
    const Point point = view->convertPointFromSuperview(pointInSuperview);
    if (view->isHidden() || !view->mouseInRect(point, view->bounds()))
        return;

    for (const auto& area : view->trackingAreas()) {
        if (isActive(*area, *view)
            && (area->has(TrackingArea::InVisibleRect) || view->mouseInRect(point, area->rect())))
            visits.push_back({view, area});
    }
    // Subviews come after their superview in the list, so when several are entered at once the
    // deepest view's cursorUpdate comes last.
    for (const auto& subview : view->subviews())
        collect(subview, point, visits);
}

// Views rebuild their areas at will, and the pointer neither leaves the old one nor enters its replacement.
bool PointerTracker::Visit::continuesIn(const Visit& other) const
{
    const auto host = view.lock();
    if (!host || host != other.view.lock())
        return false;
    if (area == other.area)
        return true;
    // Two areas that are both still installed stay separate visits even with equal options and
    // owner; only one that is gone from the view can pass its visit on.
    const bool wasRemoved = std::ranges::count(host->trackingAreas(), area) == 0;
    return wasRemoved && area->options() == other.area->options() && area->ownerIn(host) == other.area->ownerIn(host);
}

void PointerTracker::Visit::tell(
    TrackingArea::Option option, void (Responder::*handler)(const Event&), const Event& event) const
{
    // The lock also keeps the view alive while the handler runs.
    const auto host = view.lock();
    if (host && area->has(option))
        deliver(area->ownerIn(host).get(), handler, event);
}

} // namespace Tavon::Ardenix::Platform
