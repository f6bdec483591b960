/*
 * Receives events and hands them to the handler for their kind, and keeps track of the events it
 * is subscribed to. Event calls registerAsSubscriber and unregisterAsSubscriber to keep that
 * record in step with its own list, and clear breaks all these ties from the responder's side.
 * VirtualEventRelayer owns a set of such responders and destroys them or hands them on.
 */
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

// Tried from top to bottom, and the first match wins, so an event that fits two rows goes to the
// upper one. An event that fits none is ignored.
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
    // A responder without a name is not entered in the registry; clear makes the same test before
    // it takes the responder out.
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

// Searches the list while it is short and uses the map once there is one; both must give the same
// place.
std::optional<std::size_t> EventResponder::placeOf(const IEvent* event) const
{
    if (mPlaces) {
        const auto place = mPlaces->find(event);
        return place == mPlaces->end() ? std::nullopt : std::optional(place->second);
    }
    const auto place = std::ranges::find(mEvents, event);
    return place == mEvents.end() ? std::nullopt : std::optional(static_cast<std::size_t>(place - mEvents.begin()));
}

void EventResponder::registerAsSubscriber(IEvent* event)
{
    if (placeOf(event))
        return;
    mEvents.push_back(event);
    if (mPlaces) {
        mPlaces->emplace(event, mEvents.size() - 1);
    } else if (mEvents.size() > kIndexedFrom) {
        // Built once the list grows beyond kIndexedFrom, and kept from then on until clear, even
        // if the list shrinks again.
        mPlaces = std::make_unique<std::unordered_map<const IEvent*, std::size_t>>();
        for (std::size_t place = 0; place < mEvents.size(); ++place)
            mPlaces->emplace(mEvents[place], place);
    }
}

// The last event takes the place of the one that leaves: the order of the events matters to none of them.
void EventResponder::unregisterAsSubscriber(IEvent* event)
{
    const std::optional<std::size_t> place = placeOf(event);
    if (!place)
        return;
    if (mPlaces)
        mPlaces->erase(event);
    // With events A, B, C, D, removing B moves D to place 1 and leaves C at 2. When the last event
    // itself leaves, nothing may be moved, or the map would get back the entry just erased.
    if (*place + 1 != mEvents.size()) {
        mEvents[*place] = mEvents.back();
        if (mPlaces)
            (*mPlaces)[mEvents[*place]] = *place;
    }
    mEvents.pop_back();
}

void EventResponder::clear()
{
    if (IEventRegistry* registry = _AppServices(); registry && !mName.empty())
        registry->unregisterResponder(this);
    // Without a name, a second clear, such as the one in the destructor, does not go to the
    // registry again.
    mName.clear();
    mPlaces.reset();
    // The list is emptied before the loop, so nothing that runs during it can change what is being
    // walked. Passing false keeps the events from calling back.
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

// Detaches the handlers from their events but keeps them alive in keeper, so pointers handed out
// by keep stay valid until keeper drops them.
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
