#include "Examples/Host/Responders.h"

namespace Tavon::Ardenix::Example {

using namespace DataBinding;

Responder::Responder(const std::string& name, Handler handler)
    : EventResponder(name)
    , mHandler(std::move(handler))
{
}

void Responder::onEvent(const IEvent*, const IEventSender* sender, const IEventArguments* arguments)
{
    ++mEventCount;
    // A copy, since the handler may destroy this responder.
    if (const Handler handler = mHandler)
        handler(sender, arguments);
}

Responder& Responders::addResponder(const std::string& name, Responder::Handler handler)
{
    return *mOwnedResponders.emplace_back(std::make_unique<Responder>(name, std::move(handler)));
}

Responder& Responders::addResponder(const std::string& name, std::function<void()> action)
{
    return addResponder(name, [action = std::move(action)](const IEventSender*, const IEventArguments*) { action(); });
}

void Responders::registerResponder(IEventResponder* responder)
{
    mRespondersByName.add(responder->getName(), responder);
}

void Responders::unregisterResponder(IEventResponder* responder)
{
    mRespondersByName.remove(responder->getName(), responder);
}

IEventResponder* Responders::findResponder(const std::string& name)
{
    return mRespondersByName.find(name);
}

bool Responders::connectEvent(const std::string& name, IEvent* event)
{
    IEventResponder* responder = findResponder(name);
    if (!responder || !event)
        return false;
    event->registerForEvent(responder);
    return true;
}

} // namespace Tavon::Ardenix::Example
