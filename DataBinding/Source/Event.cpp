/*
 * Passes a fired event on to its registered responders. The tie is kept on both sides: the event
 * lists its responders, and each responder is told to list the event, so that the one that is
 * destroyed first can take itself off the other.
 */
#include "DataBinding/Client/Event.h"

#include "DataBinding/Client/EventResponder.h"

namespace Tavon::Ardenix::DataBinding {

Event::Event() = default;

Event::~Event()
{
    // One at a time, since a responder that hears of it may delete others.
    while (IEventResponder* responder = mResponders.first())
        Event::unregisterForEvent(responder, true);
}

void Event::fireEvent(const IEventSender* sender)
{
    fireEvent(sender, nullptr);
}

void Event::fireEvent(const IEventSender* sender, const IEventArguments* arguments)
{
    // Responders that register while the event is being fired do not hear of this firing.
    mResponders.forEach(
        Responders::Latecomers::Skip, [&](IEventResponder& responder) { responder.onEvent(this, sender, arguments); });
}

void Event::registerForEvent(IEventResponder* responder)
{
    if (!responder || mResponders.contains(responder))
        return;
    mResponders.add(responder);
    responder->registerAsSubscriber(this);
}

// Pass false when the responder itself is letting go, as EventResponder::clear does, so that it is
// not called back. A responder that was not registered is not called either.
void Event::unregisterForEvent(IEventResponder* responder, bool notifyResponder)
{
    if (mResponders.remove(responder) && notifyResponder)
        responder->unregisterAsSubscriber(this);
}

} // namespace Tavon::Ardenix::DataBinding
