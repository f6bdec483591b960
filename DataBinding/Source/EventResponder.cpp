#include "DataBinding/Client/EventResponder.h"

#include "Vantaframe/Public/IAppServices.h"

#include <algorithm>
#include <utility>

namespace Tavon::Ardenix::DataBinding {

namespace {

template <class Kind>
bool isOfKind(const IEvent* event)
{
    return dynamic_cast<const Kind*>(event) != nullptr;
}

struct Route {
    bool (*matches)(const IEvent*);
    void (IEventResponder::*handler)(const IEventSender*, const IEventArguments*);
};

constexpr Route kRoutes[] = {
    {isOfKind<EventClick>, &IEventResponder::onClick},
    {isOfKind<EventDoubleClick>, &IEventResponder::onDoubleClick},
    {isOfKind<EventClickAndHold>, &IEventResponder::onClickAndHold},
    {isOfKind<EventDrag>, &IEventResponder::onDrag},
    {isOfKind<EventRightClick>, &IEventResponder::onRightClick},
    {isOfKind<EventDragCompleted>, &IEventResponder::onDragCompleted},
    {isOfKind<EventDragStarted>, &IEventResponder::onDragStarted},
};

} // namespace

EventResponder::EventResponder(const std::string& name)
    : mName(name)
{
    if (IEventRegistry* registry = _AppServices(); registry && !mName.empty())
        registry->registerResponder(this);
}

EventResponder::~EventResponder()
{
    clear();
}

std::string EventResponder::getName() const
{
    return mName;
}

void EventResponder::onEvent(const IEvent* event, const IEventSender* sender, const IEventArguments* arguments)
{
    for (const Route& route : kRoutes) {
        if (route.matches(event))
            return (this->*route.handler)(sender, arguments);
    }
}

void EventResponder::registerAsSubscriber(IEvent* event)
{
    if (std::ranges::find(mEvents, event) == mEvents.end())
        mEvents.push_back(event);
}

void EventResponder::unregisterAsSubscriber(IEvent* event)
{
    std::erase(mEvents, event);
}

void EventResponder::clear()
{
    if (IEventRegistry* registry = _AppServices(); registry && !mName.empty())
        registry->unregisterResponder(this);
    mName.clear();
    for (IEvent* event : std::exchange(mEvents, {}))
        event->unregisterForEvent(this, false);
}

VirtualEventRelayer::VirtualEventRelayer() = default;

VirtualEventRelayer::~VirtualEventRelayer()
{
    clear();
}

void VirtualEventRelayer::clear()
{
    while (!mHandlers.empty())
        mHandlers.pop_back();
}

void VirtualEventRelayer::releaseInto(VirtualEventRelayer& keeper)
{
    for (auto& handler : mHandlers) {
        handler->clear();
        keeper.mHandlers.push_back(std::move(handler));
    }
    mHandlers.clear();
}

EventResponder* VirtualEventRelayer::keep(std::unique_ptr<EventResponder> handler)
{
    return mHandlers.emplace_back(std::move(handler)).get();
}

} // namespace Tavon::Ardenix::DataBinding
