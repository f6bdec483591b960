#pragma once

// Events, which a control owns, one for each gesture it reports. An event and its responders do not own each other:
// either may be destroyed first, also while the event is firing. Main thread only.

#include "DataBinding/Client/ObserverList.h"

namespace Tavon::Ardenix::DataBinding {

class IEventResponder;

class IEventSender {
public:
    virtual ~IEventSender() = default;
};

class IEventArguments {
public:
    virtual ~IEventArguments() = default;
};

class IEvent {
public:
    virtual ~IEvent() = default;

    virtual void fireEvent(const IEventSender* sender) = 0;

    /// Calls the responders in the order of registration. One that registers meanwhile waits for the next firing.
    virtual void fireEvent(const IEventSender* sender, const IEventArguments* arguments) = 0;

    /// Does nothing for a responder that is registered already.
    virtual void registerForEvent(IEventResponder* responder) = 0;

    /// Pass true for `notifyResponder`, unless you are the responder and forget the event by yourself.
    virtual void unregisterForEvent(IEventResponder* responder, bool notifyResponder) = 0;
};

class Event : public IEvent {
public:
    Event();
    ~Event() override;

    void fireEvent(const IEventSender* sender) override;
    void fireEvent(const IEventSender* sender, const IEventArguments* arguments) override;
    void registerForEvent(IEventResponder* responder) override;
    void unregisterForEvent(IEventResponder* responder, bool notifyResponder) override;

private:
    using Responders = ObserverList<IEventResponder>;

    Responders mResponders;
};

// An event's class alone tells a responder what happened.
class EventClick : public Event {};
class EventDoubleClick : public Event {};
class EventClickAndHold : public Event {};
class EventDrag : public Event {};
class EventRightClick : public Event {};
class EventDragCompleted : public Event {};
class EventDragStarted : public Event {};
class EventLeftButtonDown : public Event {};
class EventLoaded : public Event {};

} // namespace Tavon::Ardenix::DataBinding
