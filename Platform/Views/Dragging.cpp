/*
 * Starts drags and, where asked, waits for their end. beginDraggingSession() puts a session into
 * the application's state, and a filled slot there means that a drag is under way. dragImage()
 * then fetches events itself and passes them to the session until the slot is empty.
 */
#include "Platform/Views/Dragging.h"

#include "Platform/Graphics/Context.h"
#include "Platform/Views/Internal/ApplicationState.h"
#include "Platform/Views/Internal/DraggingSession.h"

namespace Tavon::Ardenix::Platform {

namespace {

constexpr Size kSwatchSize(12, 12);

} // namespace

void beginDraggingSession(View& source, const Image& image, Point location, const Event& event, Pasteboard pasteboard)
{
    Application& application = Application::shared();
    if (application.state().drag || !source.window())
        return;

    application.cancelMouseTracking();
    const auto session = std::make_shared<DraggingSession>(source, image, location, event, std::move(pasteboard));
    // Stored before begin(), which calls the source and the destination: a drag they try to start
    // finds the slot taken.
    application.state().drag = session;
    session->begin();
}

void dragImage(View& source, const Image& image, Point location, const Event& event, Pasteboard pasteboard)
{
    Application& application = Application::shared();
    Application::State& state = application.state();
    // Without this check, a refused drag would leave the loop below waiting for the other one.
    if (state.drag)
        return;

    beginDraggingSession(source, image, location, event, std::move(pasteboard));
    while (state.drag) {
        // With no event to be had, the drag is cancelled, or the loop would never end.
        if (const auto next = application.nextEvent(kAnyEventMask))
            state.sendToDrag(*next);
        else if (const auto abandoned = std::exchange(state.drag, nullptr))
            abandoned->cancel();
    }
}

void dragColor(View& source, const Color& color, const Event& event)
{
    const Image swatch = Image::draw(kSwatchSize, [&] {
        rectFill({{}, kSwatchSize}, color);
        frameRect({{}, kSwatchSize}, Color::blackColor());
    });
    Pasteboard pasteboard;
    pasteboard.setColor(color);

    // The corner lies 6 points from the pointer on both axes, which centres the swatch of 12 on
    // it.
    const Point toCorner(-kSwatchSize.width / 2, -kSwatchSize.height / 2);
    const Point corner = source.convertPointFromView(event.locationInWindow + toCorner, nullptr);
    dragImage(source, swatch, corner, event, std::move(pasteboard));
}

bool isDragCancelled()
{
    return Application::shared().state().isDragCancelled;
}

} // namespace Tavon::Ardenix::Platform
