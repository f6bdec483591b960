/*
 * Keeps the shared input state in step with the events: note() records each event's effects,
 * sendToDrag() feeds the running drag, and pressedViewFor() picks the slot for the button.
 */
#include "Platform/Views/Internal/ApplicationState.h"

#include "Platform/Views/Internal/DraggingSession.h"
#include "Platform/Views/Window.h"

namespace Tavon::Ardenix::Platform {

void Application::State::note(const Event& event)
{
    currentEvent = event;
    if (event.type == EventType::MouseExited)
        pointerLocation.reset();
    else if (!event.isKeyboard())
        pointerLocation = event.locationOnScreen;

    // A plain move counts as proof that no button is held, so a missed release is made good by the
    // next move. Keys and the wheel leave the flag alone.
    if (event.isMouseDown() || event.isDrag())
        isButtonDown = true;
    else if (event.isMouseUp() || event.type == EventType::MouseMoved)
        isButtonDown = false;
}

// The local pointer keeps the session alive while it handles the event, even if the slot is
// emptied meanwhile.
void Application::State::sendToDrag(const Event& event)
{
    // The drop may run a dialog or start another drag, so by then the events must take their usual road again.
    if (const auto session = DraggingSession::isEndedBy(event) ? std::exchange(drag, nullptr) : drag)
        session->handle(event);
}

void Application::State::modalityDidChange()
{
    for (const auto& window : retainAll(windows.all()))
        window->setNeedsDisplayInRect({{}, window->frame().size});
    modalityChanged.send();
}

std::weak_ptr<View>& Application::State::pressedViewFor(const Event& event)
{
    constexpr EventMask rightButton =
        eventMask(EventType::RightMouseDown, EventType::RightMouseDragged, EventType::RightMouseUp);
    return event.matches(rightButton) ? rightPressedView : leftPressedView;
}

} // namespace Tavon::Ardenix::Platform
