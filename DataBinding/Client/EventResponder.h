#pragma once

// The receiving ends of events. A responder belongs to whoever made it.

#include "DataBinding/Client/Event.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace Tavon::Ardenix::DataBinding {

class IEventResponder {
public:
    virtual ~IEventResponder() = default;

    virtual std::string getName() const = 0;

    virtual void onEvent(const IEvent* event, const IEventSender* sender, const IEventArguments* arguments) = 0;

    virtual void onClick(const IEventSender*, const IEventArguments*) {}
    virtual void onDoubleClick(const IEventSender*, const IEventArguments*) {}
    virtual void onClickAndHold(const IEventSender*, const IEventArguments*) {}
    virtual void onDrag(const IEventSender*, const IEventArguments*) {}
    virtual void onDragCompleted(const IEventSender*, const IEventArguments*) {}
    virtual void onDragStarted(const IEventSender*, const IEventArguments*) {}
    virtual void onRightClick(const IEventSender*, const IEventArguments*) {}

    /// For events to call, as they take the responder on and let it go.
    virtual void registerAsSubscriber(IEvent* event) = 0;
    virtual void unregisterAsSubscriber(IEvent* event) = 0;
};

/// Passes each event on to the handler of its kind. A named responder is in the host's event registry, where UI files
/// find it, until it is cleared or destroyed.
class EventResponder : public IEventResponder {
public:
    explicit EventResponder(const std::string& name = {});
    EventResponder(const EventResponder&) = delete;
    EventResponder& operator=(const EventResponder&) = delete;
    ~EventResponder() override;

    std::string getName() const override;
    void onEvent(const IEvent* event, const IEventSender* sender, const IEventArguments* arguments) override;
    void registerAsSubscriber(IEvent* event) override;
    void unregisterAsSubscriber(IEvent* event) override;

    /// Gives up the name and leaves every event.
    void clear();

private:
    /// Up to this many events, a look through them is quicker than an index, and takes no room.
    static constexpr std::size_t kIndexedFrom = 16;

    /// Where the event stands in mEvents, or none.
    std::optional<std::size_t> placeOf(const IEvent* event) const;

    /// The events that it has joined. A responder that many share, such as a host's that each control of a large file
    /// names, finds one through an index, so that joining and leaving each costs the same however many there are.
    std::vector<IEvent*> mEvents;
    std::unique_ptr<std::unordered_map<const IEvent*, std::size_t>> mPlaces;
    std::string mName;
};

/// Calls one member function of its owner for events of every kind. The finish procedure runs at most once: when an
/// event first lets the handler go, or is destroyed, without the handler having asked for it.
template <class Owner>
class EventHandler : public EventResponder {
public:
    using EventProc = void (Owner::*)(const IEventSender*, const IEventArguments*);
    using FinishProc = void (Owner::*)(IEvent*);

    explicit EventHandler(
        const std::string& name = {}, Owner* owner = nullptr, EventProc proc = nullptr, FinishProc finish = nullptr)
        : EventResponder(name)
        , mOwner(owner)
        , mEventProc(proc)
        , mFinishProc(finish)
    {
    }

    EventHandler(Owner* owner, EventProc proc, FinishProc finish = nullptr)
        : EventHandler({}, owner, proc, finish)
    {
    }

    void onEvent(const IEvent*, const IEventSender* sender, const IEventArguments* arguments) override
    {
        if (mOwner && mEventProc)
            (mOwner->*mEventProc)(sender, arguments);
    }

    void unregisterAsSubscriber(IEvent* event) override
    {
        EventResponder::unregisterAsSubscriber(event);
        // Cleared first, since the procedure may delete this handler.
        const FinishProc finish = mFinishProc;
        mFinishProc = nullptr;
        if (mOwner && finish)
            (mOwner->*finish)(event);
    }

private:
    Owner* mOwner;
    EventProc mEventProc;
    FinishProc mFinishProc;
};

/// Makes and owns any number of handlers.
class VirtualEventRelayer {
public:
    VirtualEventRelayer();
    virtual ~VirtualEventRelayer();

    /// Subscribes an anonymous handler to the event. Does nothing without an event or an owner.
    template <class Owner>
    void bind(IEvent* event, Owner* owner, typename EventHandler<Owner>::EventProc proc,
        typename EventHandler<Owner>::FinishProc finish = nullptr)
    {
        if (event && owner)
            event->registerForEvent(keep(std::make_unique<EventHandler<Owner>>(owner, proc, finish)));
    }

    /// Offers a named handler to the host. Does nothing without a name or an owner.
    template <class Owner>
    void bind(const std::string& name, Owner* owner, typename EventHandler<Owner>::EventProc proc,
        typename EventHandler<Owner>::FinishProc finish = nullptr)
    {
        if (!name.empty() && owner)
            keep(std::make_unique<EventHandler<Owner>>(name, owner, proc, finish));
    }

    /// Destroys the handlers, the newest first.
    void clear();
    /// Hands the handlers to `keeper` once they have given up their names and events, so that one of them can be
    /// released from within its own call and still live until that returns.
    void releaseInto(VirtualEventRelayer& keeper);
    bool empty() const { return mHandlers.empty(); }

private:
    EventResponder* keep(std::unique_ptr<EventResponder> handler);

    std::vector<std::unique_ptr<EventResponder>> mHandlers;
};

} // namespace Tavon::Ardenix::DataBinding
